/*
 * Keeps the state of the running session: the user record, the chosen stage and the settings of
 * the current play. The stage id and the play settings are worked out on demand and cached;
 * setters that change what they depend on drop the cached value, with -1 marking a stale id and
 * null marking missing settings. The session is created at first use, and a working copy can be
 * pushed over it and later discarded.
 */
#include "server/global_value.h"

#include "content/localize.h"
#include "content/master/enemy_data.h"
#include "content/master/master_data.h"
#include "content/master/stage_data.h"
#include "content/resources.h"
#include "core/local_value.h"
#include "core/misc.h"
#include "engine/base/random.h"
#include "server/stage_id_converter.h"
#include "server/start_up_names.h"
#include "server/user_records.h"

namespace Braxo::Sys {
namespace {

using GM::eDifficulty;
using GM::eStageCategory;

// Ids of at least this size carry a category.
constexpr int64_t kCategoryUnit = 1000000000;

int randomNumber() {
    return Random::shared().range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
}

// The stage record of stage id 0, once the stage master data is there.
std::shared_ptr<GM::cStageData> initialStage() {
    // Both checks come before GetData so that a session can be created before the master data is
    // there; its stage is then null.
    if (!cResources::exists() || !cResources::Load(GM::cStageData::RES_PATH)) return nullptr;
    return GM::cStageData::GetData(0);
}

}  // namespace

// s_inst is the session in use, w_inst the one set aside by PushInstance.
std::unique_ptr<cGlobalValue> cGlobalValue::s_inst;
std::unique_ptr<cGlobalValue> cGlobalValue::w_inst;

cGlobalValue::cGlobalValue()
    : setting(std::make_shared<cGameSetting>()),
      htmlNum(randomNumber()),
      versionNum(randomNumber()),
      m_userInfo(std::make_shared<Network::cUserInfo>()),
      m_stage(initialStage()) {}

// Members held by shared_ptr are shared with the copy, not duplicated. After PushInstance, setCoin
// changes the user record that both sessions point to, and PopInstance doesn't undo it. Plain
// values such as the gem offset are separate.
cGlobalValue::cGlobalValue(const cGlobalValue&) = default;
cGlobalValue::~cGlobalValue() = default;

cGlobalValue& cGlobalValue::instance() {
    if (!s_inst) s_inst = std::make_unique<cGlobalValue>();
    return *s_inst;
}

// Asks without creating, unlike instance().
bool cGlobalValue::exists() {
    return s_inst != nullptr;
}

// Only one level is kept: a second push replaces w_inst and destroys the session set aside first.
// A reference taken from instance() before the push still points to the set-aside session, not to
// the new copy.
void cGlobalValue::PushInstance() {
    w_inst = std::move(s_inst);
    if (w_inst) s_inst = std::make_unique<cGlobalValue>(*w_inst);
}

// Destroys the current session and brings back the one set aside. If nothing was pushed, s_inst
// becomes null and the next instance() starts a fresh session.
void cGlobalValue::PopInstance() {
    s_inst = std::move(w_inst);
}

void cGlobalValue::Release() {
    if (!s_inst && !w_inst) return;
    GM::cStageData::Release();
    // Both sessions are cleared, since a pushed copy holds the same stage record as its source.
    for (auto* state : {s_inst.get(), w_inst.get()}) {
        if (!state) continue;
        state->m_stage.reset();
        state->m_settingPlay.reset();
    }
    s_inst.reset();
    w_inst.reset();
}

void cGlobalValue::setLaunchError(int v) {
    // Negative values are ignored and leave the last code in place; 0 is accepted.
    if (v >= 0) m_launchError = v;
}

void cGlobalValue::setUserInfo(std::shared_ptr<Network::cUserInfo> info) {
    m_userInfo = std::move(info);
    // The offset was measured against the old record's gems, so it would falsify the total of the
    // new one.
    m_gemoffset = 0;
}

int64_t cGlobalValue::userId() const {
    return m_userInfo ? m_userInfo->user_id : 0;
}

int64_t cGlobalValue::coin() const {
    return m_userInfo ? m_userInfo->coin : 0;
}

void cGlobalValue::setCoin(int64_t v) {
    if (m_userInfo) m_userInfo->coin = v;
}

int64_t cGlobalValue::gem() const {
    if (!m_userInfo) return m_gemoffset;
    return m_gemoffset + m_userInfo->free_gem + m_userInfo->charge_gem;
}

void cGlobalValue::setGem(int64_t v) {
    // Only the difference is stored; the record's free and charged gems stay untouched. With 30
    // free and 20 charged, setGem(45) stores -5, and gem() gives -5 + 30 + 20 = 45. The cast
    // widens the sum before the addition, so it can't overflow a narrower type.
    m_gemoffset = v - (m_userInfo ? static_cast<int64_t>(m_userInfo->free_gem) + m_userInfo->charge_gem : 0);
}

void cGlobalValue::setTutorialState(int64_t v) {
    if (!m_userInfo || m_userInfo->user_id == 0) return;
    m_userInfo->tutorial_state.flag = v;
    cLocalValue::setTutorialState(v);
}

bool cGlobalValue::checkClearTutorial(int64_t type) const {
    // Without a user every tutorial counts as cleared.
    if (!m_userInfo || m_userInfo->user_id == 0) return true;
    // The type is folded into 64 bits, so types 2 and 66 share bit 2. A negative remainder is
    // caught by the mask: -1 becomes bit 63.
    const int bit = static_cast<int>(type % 64);
    return (m_userInfo->tutorial_state.flag & (int64_t{1} << (bit & 63))) != 0;
}

int cGlobalValue::PartyId() const {
    return cLocalValue::partyId();
}

void cGlobalValue::setPlayCategory(eStageCategory v) {
    m_playCategory = v;
    m_stageId = -1;
}

void cGlobalValue::setPlayChapter(int v) {
    m_playChapter = v;
    m_stageId = -1;
}

void cGlobalValue::setPlayOrder(int v) {
    m_playOrder = v;
    m_stageId = -1;
}

eDifficulty cGlobalValue::effectiveDifficulty() const {
    // Infinite try has a difficulty of its own, which wins unless it is None. The normal choice
    // stays stored and applies again in other categories.
    if (m_playCategory == eStageCategory::InfiniteTry && infiniteTryDifficulty != eDifficulty::None)
        return infiniteTryDifficulty;
    return m_playDifficulty;
}

eDifficulty cGlobalValue::playDifficulty() const {
    return effectiveDifficulty();
}

void cGlobalValue::setPlayDifficulty(eDifficulty v) {
    m_playDifficulty = v;
    m_stageId = -1;
    m_settingPlay.reset();
}

int64_t cGlobalValue::getStageId(eStageCategory category, int chapter, int order, eDifficulty difficulty) {
    return Network::cStageIdConverter::getStageId(static_cast<int64_t>(category), chapter, order,
                                                  static_cast<int64_t>(difficulty));
}

int64_t cGlobalValue::getStageId() {
    // Any negative value counts as stale and causes the id to be rebuilt from category, chapter,
    // order and difficulty.
    if (m_stageId >= 0) return m_stageId;
    m_stageId = getStageId(m_playCategory, m_playChapter, m_playOrder, effectiveDifficulty());
    return m_stageId;
}

void cGlobalValue::setStageId(int64_t id) {
    // -1 only drops the cached id; the selection stays, and getStageId() rebuilds the id from it.
    if (id == -1) {
        m_stageId = -1;
        return;
    }
    // 1000000000 is split into its four parts, while 999999999 carries no category: category,
    // chapter and order keep their values and the difficulty becomes Easy.
    if (id >= kCategoryUnit || id <= -kCategoryUnit) {
        const auto parts = Network::cStageIdConverter::extract(id);
        m_playCategory = static_cast<eStageCategory>(parts.category);
        m_playChapter = static_cast<int>(parts.chapter);
        m_playOrder = static_cast<int>(parts.order);
        m_playDifficulty = static_cast<eDifficulty>(parts.difficulty);
    } else {
        m_playDifficulty = eDifficulty::Easy;
    }
    m_settingPlay.reset();
    m_stageId = id;
}

void cGlobalValue::setStage(std::shared_ptr<GM::cStageData> stage) {
    m_stage = std::move(stage);
    // The cached settings had the old stage's conditions applied to them.
    m_settingPlay.reset();
}

std::shared_ptr<GM::cSettingPlayData> cGlobalValue::settingPlayData() {
    // A null result isn't remembered, so with an empty table each call tries again.
    if (!m_settingPlay) m_settingPlay = GetSettingPlayData(effectiveDifficulty());
    return m_settingPlay;
}

std::shared_ptr<GM::cSettingPlayData> cGlobalValue::GetSettingPlayData(eDifficulty difficulty) const {
    const auto& table = GM::cSettingData::playData();
    if (table.empty()) return nullptr;
    // The first record is the fallback when no record has the wanted difficulty.
    const GM::cSettingPlayData* chosen = &table.front();
    for (const auto& record : table)
        if (record.difficulty == difficulty) {
            chosen = &record;
            break;
        }
    // The stage's conditions change a copy; the shared record stays as the master data has it.
    auto copy = cMisc::CloneDeep(*chosen);
    if (m_stage && copy) m_stage->ApplyCondition(*copy);
    return copy;
}

std::string cGlobalValue::stageName() {
    return GM::cLocalize::GetStageName(getStageId());
}

int64_t cGlobalValue::costOfContinuePlay() const {
    return GM::cSettingData::costData().continuePlay;
}

int64_t cGlobalValue::costOfRecoverStamina() const {
    return GM::cSettingData::costData().recoverStamina;
}

int64_t cGlobalValue::costOfOpenDailyStage() const {
    return GM::cSettingData::costData().openDailyStage;
}

// Enemies read the current play from the session: named to them at start-up.
void nameSessionForEnemies() {
    GM::setSessionPlaySource([] {
        GM::cSessionPlay out;
        // The session is looked up at each call, so enemies follow a push or pop. The lookup
        // creates a session if there is none.
        cGlobalValue& session = cGlobalValue::instance();
        if (auto settings = session.settingPlayData()) out.settings = *settings;
        out.coinSupport = session.isUseSupportItem01();
        return out;
    });
}

}  // namespace Braxo::Sys
