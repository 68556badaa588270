/*
 * Fills one row of a stage list from one of several record sources and keeps its countdown
 * running. The setParameter forms write the heading, title, end time and group id, then pass the
 * stages to setOpenDifficulty, which shows a button for each stage that has a matching slot and
 * sizes the row to fit. The banner comes last, either at once or through a routine that waits for
 * the download. From then on onUpdate rewrites the time left from m_timeStamp until that string is
 * emptied, and updateParameter raises a slot's rank after a battle.
 */
#include "screens/quests/daily_stage_info.h"

#include <algorithm>

#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/localize.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/layout.h"
#include "engine/ui/picture.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/screen_kit.h"
#include "server/global_value.h"
#include "server/records/event_records.h"
#include "server/records/stage_play_records.h"
#include "server/records/stage_records.h"
#include "server/server_time.h"

namespace Braxo::UI {

using GM::cLocalize;
using GM::eDifficulty;
using GM::eResultRank;
using Network::cStageSimpleInfo;

namespace {

// A stage id is its group times 1000 plus the difficulty: 12003 is group 12, difficulty 3.
// Dividing gives the group, the remainder gives the difficulty.
constexpr int64_t kDifficultyDivisor = 1000;
// Daily rows share one banner per chapter, the chapter being group / 1000: group 21005 gives
// chapter 21 and banner 21000000.
constexpr int64_t kChapterBannerScale = 1000000;

using ScreenKit::setText;
using ScreenKit::show;

// A lower enum value is the better rank. None is ruled out first, so it never beats a rank
// whatever its own number is.
bool better(eResultRank rank, eResultRank than) {
    return rank != eResultRank::None && static_cast<int>(rank) < static_cast<int>(than);
}

// The pointers aim into the caller's vector and hold only while it lives. That is enough here,
// because setOpenDifficulty reads them during the call and its button listeners keep the id, not
// the pointer.
std::vector<const cStageSimpleInfo*> simple(const std::vector<cStageSimpleInfo>& stages) {
    std::vector<const cStageSimpleInfo*> out;
    for (const auto& stage : stages) out.push_back(&stage);
    return out;
}

// Converts each pointer to its base record. A null entry stays null, and the loops further down
// skip it.
template <class Stage>
std::vector<const cStageSimpleInfo*> simple(const std::vector<const Stage*>& stages) {
    return {stages.begin(), stages.end()};
}

}  // namespace

// ---------------------------------------------------------------- one difficulty button

void mbUI_DailyStageInfo::cStageDifficultyInfo::describe(Type<cStageDifficultyInfo>& type) {
    type.link("m_rank", &cStageDifficultyInfo::m_rank);
    type.field("m_difficulty", &cStageDifficultyInfo::m_difficulty);
    type.link("m_object", &cStageDifficultyInfo::m_object);
    type.link("m_notClearImage", &cStageDifficultyInfo::m_notClearImage);
    type.link("m_consumeStaminaText", &cStageDifficultyInfo::m_consumeStaminaText);
}

Picture* mbUI_DailyStageInfo::cStageDifficultyInfo::RankImage() const {
    return m_rank.get();
}
GameObject* mbUI_DailyStageInfo::cStageDifficultyInfo::Object() const {
    return m_object.get();
}
Picture* mbUI_DailyStageInfo::cStageDifficultyInfo::NotClear() const {
    return m_notClearImage.get();
}

void mbUI_DailyStageInfo::cStageDifficultyInfo::setStaminaInfo(int cost, int costCleared) {
    stamina = cost;
    stamina_cleared = costCleared;
}

int mbUI_DailyStageInfo::cStageDifficultyInfo::getStamina(eResultRank rank) const {
    switch (rank) {
        case eResultRank::S:
        case eResultRank::A:
        case eResultRank::B:
        case eResultRank::C:
            return stamina_cleared;
        default:
            return stamina;
    }
}

// On rank D the rank object stays active with its picture switched off, and the not-clear mark
// shows as well; on None the whole rank object goes.
void mbUI_DailyStageInfo::cStageDifficultyInfo::setRank(eResultRank rank) {
    m_currentRank = rank;
    if (auto* image = m_rank.get()) {
        image->gameObject().setActive(rank != eResultRank::None);
        image->setEnabled(rank != eResultRank::None && rank != eResultRank::D);
    }
    if (auto* notClear = m_notClearImage.get())
        notClear->gameObject().setActive(rank == eResultRank::None || rank == eResultRank::D);
    // The cost shown depends on the rank, so setStaminaInfo has to run before this or the text
    // shows the earlier costs.
    setText(m_consumeStaminaText, format(cLocalize::Get("Daily_ConsumeStamina"), getStamina(rank)));
}

// ---------------------------------------------------------------- the row

void mbUI_DailyStageInfo::describe(Type<mbUI_DailyStageInfo>& type) {
    type.link("m_stageTypeIcon", &mbUI_DailyStageInfo::m_stageTypeIcon);
    type.link("m_dayOfWeekLimitText", &mbUI_DailyStageInfo::m_dayOfWeekLimitText);
    type.link("m_stageTitleText", &mbUI_DailyStageInfo::m_stageTitleText);
    type.link("m_timeLimitText", &mbUI_DailyStageInfo::m_timeLimitText);
    type.link("m_bannerImage", &mbUI_DailyStageInfo::m_bannerImage);
    type.field("m_difficultyList", &mbUI_DailyStageInfo::m_difficultyList);
    type.field("m_defaultHeight", &mbUI_DailyStageInfo::m_defaultHeight);
    type.field("m_difficultyButtonHeight", &mbUI_DailyStageInfo::m_difficultyButtonHeight);
    type.method("OnClick_Difficulty", &mbUI_DailyStageInfo::OnClick_Difficulty);
}

void mbUI_DailyStageInfo::setParameter(int dayOfWeek, int64_t group, const Network::cDailyStageList& list,
                                       OnClickStage onClick) {
    // D4 pads with zeros: day 3 looks up "DayOfWeekLimitQuest_0003".
    setText(m_dayOfWeekLimitText, cLocalize::Get(format("DayOfWeekLimitQuest_{0:D4}", dayOfWeek)));
    setTitle(cLocalize::Get(format("StageName_{0}", group)));
    // The day is used as an index into the release list. A day outside it leaves the end time
    // empty, and onUpdate then writes no countdown at all.
    m_timeStamp = dayOfWeek >= 0 && static_cast<size_t>(dayOfWeek) < list.release_day_of_week.size()
                      ? list.release_day_of_week[static_cast<size_t>(dayOfWeek)].end_date
                      : std::string();
    // Note the negation: the flag is set when the check answers false, and it makes onUpdate count
    // with releaseTimeText instead of the server manager's own text.
    m_isReleaseDaily = !list.checkOpenDailyStageCategoryChapterOrder(group);
    Common::cIconManager::GetDailyIcon(m_stageTypeIcon.get(), static_cast<GM::eDayOfWeek>(dayOfWeek));
    m_stageId = group;
    setOpenDifficulty(simple(list.getDailyStageInfoList(group)), std::move(onClick), dayOfWeek);
    // The integer division has to come first, as it drops the group's last three digits. Passing
    // false sets the banner at once, without waiting for a download.
    setStageBannerButton(group / kDifficultyDivisor * kChapterBannerScale, false);
}

void mbUI_DailyStageInfo::setParameter(int64_t group, const Network::cDailyStageList& list,
                                       OnClickStage onClick) {
    setText(m_dayOfWeekLimitText, cLocalize::Get("HourLimitQuest"));
    setTitle(cLocalize::Get(format("StageName_{0}", group)));
    const auto stages = list.getGuerrillaStageInfoList(group);
    // The end time of the first stage stands for the whole row; with no stages it stays empty and
    // nothing counts down.
    const Network::cHourStageInfo* first =
        stages.empty() ? nullptr : list.getGuerrillaStageInfo(stages.front().stage_id);
    m_timeStamp = first ? first->end_time : std::string();
    m_isReleaseDaily = false;
    Common::cIconManager::GetGuerrillaIcon(m_stageTypeIcon.get());
    m_stageId = group;
    // These rows belong to no weekday, so the tap callback receives 0 as its day.
    setOpenDifficulty(simple(stages), std::move(onClick), 0);
    // Here the banner belongs to the group itself, not to its chapter: group 31002 uses banner
    // 31002000.
    setStageBannerButton(group * kDifficultyDivisor, true);
}

void mbUI_DailyStageInfo::setParameter(int64_t /*defeatTargetUnitId*/,
                                       const std::vector<const Network::cDefeatBossStageInfo*>& stages,
                                       OnClickStage onClick) {
    Common::cIconManager::GetDefeatBossIcon(m_stageTypeIcon.get());
    setCommonParameter(kDefeatBossEventType, simple(stages), std::move(onClick));
}

void mbUI_DailyStageInfo::setParameter(const std::vector<const Network::cGetPointStageInfo*>& stages,
                                       OnClickStage onClick) {
    Common::cIconManager::GetPointGetIcon(m_stageTypeIcon.get());
    setCommonParameter(kGetPointEventType, simple(stages), std::move(onClick));
}

// A group without an Easy stage takes its title, end date and banner from its first stage present.
void mbUI_DailyStageInfo::setCommonParameter(int eventType,
                                             const std::vector<const cStageSimpleInfo*>& stages,
                                             OnClickStage onClick) {
    // Null entries mark difficulties the event lacks, so the first usable stage may sit anywhere
    // in the list. With none at all the row keeps what it showed, apart from the type icon set by
    // the caller.
    auto found = std::find_if(stages.begin(), stages.end(), [](const cStageSimpleInfo* s) { return s; });
    if (found == stages.end()) return;
    const cStageSimpleInfo& first = **found;
    setText(m_dayOfWeekLimitText, cLocalize::Get(format("EventDetail{0:D3}_Title", eventType)));
    m_timeStamp = first.end_date;
    m_isReleaseDaily = false;
    // Dropping the difficulty makes every stage of a group give the same result: 12003 and 12001
    // both give 12, title key "StageName_0012" and banner 12000.
    m_stageId = first.stage_id / kDifficultyDivisor;
    setTitle(cLocalize::Get(format("StageName_{0:D4}", m_stageId)));
    setOpenDifficulty(stages, std::move(onClick), 0);
    setStageBannerButton(m_stageId * kDifficultyDivisor, true);
}

void mbUI_DailyStageInfo::setOpenDifficulty(const std::vector<const cStageSimpleInfo*>& stages,
                                            OnClickStage onClick, int dayOfWeek) {
    // All slots are hidden first, so a row that is filled again does not keep buttons of its
    // earlier group.
    for (auto& slot : m_difficultyList) show(slot.Object(), false);
    int shown = 0;
    for (const cStageSimpleInfo* stage : stages)
        if (stage)
            shown += setDifficultyState(dayOfWeek, stage->stage_id, stage->stamina, stage->stamina_cleared,
                                        stage->result_rank, onClick);
    auto element = getComponent<LayoutElement>();
    if (!element) element = gameObject().addComponent<LayoutElement>();
    // The minimum height grows with the buttons placed: with the default sizes, three of them give
    // 140 + 3 * 70 = 350.
    element->setMinHeight(m_defaultHeight + static_cast<float>(shown) * m_difficultyButtonHeight);
}

int mbUI_DailyStageInfo::setDifficultyState(int dayOfWeek, int64_t stageId, int cost, int costCleared,
                                            eResultRank rank, OnClickStage onClick) {
    const auto difficulty = static_cast<eDifficulty>(stageId % kDifficultyDivisor);
    auto slot =
        std::find_if(m_difficultyList.begin(), m_difficultyList.end(),
                     [difficulty](const cStageDifficultyInfo& s) { return s.m_difficulty == difficulty; });
    // A difficulty without a slot in the template is left out and adds no height to the row.
    if (slot == m_difficultyList.end()) return 0;
    show(slot->Object(), true);
    slot->setStaminaInfo(cost, costCleared);
    slot->setRank(rank);
    Common::cIconManager::GetResultClearRankIcon(slot->RankImage(), rank);
    if (GameObject* object = slot->Object())
        if (auto button = object->getComponentInChildren<Button>(true)) {
            // Without this, a row filled twice would call back twice for one tap, the first time
            // with the old stage id.
            button->onClick().removeAllListeners();
            // Everything is captured by value, so a tap still works after the stage records are
            // gone.
            button->onClick().addListener([onClick, dayOfWeek, stageId] {
                if (onClick) onClick(dayOfWeek, stageId);
            });
        }
    return 1;
}

// Relies on the session still holding the stage id and difficulty of the battle just played; a row
// of another group ignores the result.
void mbUI_DailyStageInfo::updateParameter(const Network::cStageResultInfo& resultInfo) {
    auto& session = Sys::cGlobalValue::instance();
    if (m_stageId != session.getStageId() / kDifficultyDivisor) return;
    for (auto& slot : m_difficultyList) {
        if (slot.m_difficulty != session.playDifficulty()) continue;
        // A slot without a rank takes any result; otherwise only a strictly better one counts, so
        // an equal or worse replay changes nothing. setRank below also updates the stamina text,
        // which drops to the cleared cost when D becomes B.
        if (slot.Rank() != eResultRank::None && !better(resultInfo.result_rank, slot.Rank())) continue;
        Common::cIconManager::GetResultClearRankIcon(slot.RankImage(), resultInfo.result_rank);
        slot.setRank(resultInfo.result_rank);
    }
}

void mbUI_DailyStageInfo::setTitle(const std::string& text) {
    setText(m_stageTitleText, text);
}

void mbUI_DailyStageInfo::setBanner(int64_t bannerId) {
    auto* title = m_stageTitleText.get();
    // Without a banner the text title has to name the stage, so it is switched back on;
    // downloadBanner may have hidden it.
    if (!Common::cStageBanner::IsExistBannaer(bannerId)) {
        if (title) title->gameObject().setActive(true);
        return;
    }
    if (auto* banner = m_bannerImage.get()) {
        banner->setMaterial(Common::cStageBanner::GetBannerMaterial(bannerId));
        banner->setSprite(Common::cStageBanner::GetButtonSprite(bannerId));
        // The row's place-holder tint would darken the banner's own colours and its title.
        banner->setColor(Color(1, 1, 1, 1));
    }
    if (title) title->gameObject().setActive(false);
}

void mbUI_DailyStageInfo::setStageBannerButton(int64_t bannerId, bool waitLoad) {
    if (waitLoad)
        startRoutine(downloadBanner(bannerId));
    else
        setBanner(bannerId);
}

Routine mbUI_DailyStageInfo::downloadBanner(int64_t bannerId) {
    // Holding a shared pointer keeps the row alive across the waits, even if the list lets go of
    // it before the download ends.
    auto self = std::static_pointer_cast<mbUI_DailyStageInfo>(shared_from_this());
    // Hides the text during the wait so that it does not flash up just before the banner replaces
    // it.
    if (auto* title = self->m_stageTitleText.get()) title->gameObject().setActive(false);
    Common::cStageBanner::Download(false);
    while (!Common::cStageBanner::IsDownloaded()) co_await nextFrame();
    self->setBanner(bannerId);
}

// Registered by name in describe but does nothing itself: taps are handled by the listeners that
// setDifficultyState adds.
void mbUI_DailyStageInfo::OnClick_Difficulty(int /*difficulty*/) {}

std::string mbUI_DailyStageInfo::releaseTimeText(int64_t secondsLeft) {
    if (secondsLeft < 0) return cLocalize::Get("TimeLimitOver");
    // The limit is also the divisor: 125 seconds read as 2 minutes and 61 as 1 minute, while 60
    // down to 0 are shown as seconds.
    if (secondsLeft > kSecondsShownAsSeconds)
        return format(cLocalize::Get("DailyReleaseLimitMinutes"), secondsLeft / kSecondsShownAsSeconds);
    return format(cLocalize::Get("DailyReleaseLimitSeconds"), secondsLeft);
}

void mbUI_DailyStageInfo::onUpdate() {
    if (m_timeStamp.empty()) return;
    std::string text;
    if (m_isReleaseDaily) {
        const int64_t left = Sys::mbServerTimeManager::getRemainSeconds(m_timeStamp);
        text = releaseTimeText(left);
        // Clearing the time stops later updates, but this frame still writes the over text below,
        // which then stays on screen.
        if (left < 0) m_timeStamp.clear();
    } else {
        text = Sys::mbServerTimeManager::getRemainTimeText(m_timeStamp);
    }
    setText(m_timeLimitText, text);
    // The server manager's branch yields only a text, so the end is recognised by comparing it
    // with the localized over text.
    if (text == cLocalize::Get("TimeLimitOver")) m_timeStamp.clear();
}

}  // namespace Braxo::UI
