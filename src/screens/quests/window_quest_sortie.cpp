/*
 * Shows a stage before it is played and starts it with the chosen party and items. The stage comes
 * from the session's adventure list for Regular quests and from a server request for the others; a
 * record from either goes to setStageBaseData, which fills the labels. A play tap runs the start
 * animation, writes stage, party and items into the shared session, and asks for the start.
 * Success goes through the pre-stage story to the Play view, failure rolls the animation back and
 * explains why. Flags for an open window, a window on its way and the shop keep the sub-windows
 * from overlapping.
 */
#include "screens/quests/window_quest_sortie.h"

#include <algorithm>
#include <cmath>

#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/localize.h"
#include "content/story_sources.h"
#include "core/debug.h"
#include "core/local_value.h"
#include "core/misc.h"
#include "core/sound/bgm.h"
#include "core/sound/se.h"
#include "core/support.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/layout.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/back_button_manager.h"
#include "framework/common_dialog.h"
#include "framework/swipe_scroller.h"
#include "framework/view_base.h"
#include "framework/view_controller.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "screens/quests/start_stage_manager.h"
#include "screens/quests/ui_widgets.h"
#include "screens/quests/window_reward.h"
#include "screens/quests/window_stage_story.h"
#include "screens/rankings/window_score_ranking.h"
#include "screens/screen_kit.h"
#include "screens/shop/window_shop.h"
#include "screens/units/element_color.h"
#include "screens/units/unit_info.h"
#include "screens/units/unit_simple_info.h"
#include "screens/units/window_unit_detail.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/pellorin_ui_manager.h"
#include "server/records/battle_params.h"
#include "server/records/event_records.h"
#include "server/records/item_records.h"
#include "server/records/stage_play_records.h"
#include "server/records/stage_records.h"
#include "server/records/unit_records.h"
#include "server/server_time.h"
#include "server/support.h"
#include "server/user_records.h"

namespace Braxo::View {

using GM::eStageCategory;
using Network::cErrorCode;
using Network::cNetworkListenerManager;
using Sys::cGlobalValue;

namespace {

// The animator state failedStartStage plays to put the start button back after a refused start.
constexpr const char* START_WAIT_STATE = "WINDOW_QuestSortiePreparations_Button-StageStartWait";
// The part of a stage's unit experience shown as one unit's gain.
constexpr float kUnitExpShare = 0.2f;

using ScreenKit::logError;
using ScreenKit::setText;
using ScreenKit::show;

void hideLoadingImage() {
    if (auto* overlay = Network::PellorinUIManager::Instance())
        if (auto* loading = overlay->loadingPrefab.get()) loading->setActive(false);
}

// The key's text, or none when the table has no such key.
std::optional<std::string> localized(const std::string& key) {
    // The lookup hands back the key itself for a missing entry, which is how absence is told here.
    // A text identical to its key would count as missing too.
    std::string text = GM::cLocalize::Get(key);
    if (text == key) return std::nullopt;
    return text;
}

}  // namespace

void mbWindow_QuestSortiePreparations::cPartyInfo::describe(Type<cPartyInfo>& type) {
    type.field("m_unitInfos", &cPartyInfo::m_unitInfos);
}

// The names are plain strings beside the member pointers, so the compiler does not notice when one
// of them drifts away from its member. Change both together.
void mbWindow_QuestSortiePreparations::describe(Type<mbWindow_QuestSortiePreparations>& type) {
    type.field("m_partyInfos", &mbWindow_QuestSortiePreparations::m_partyInfos);
    type.link("m_partyScroll", &mbWindow_QuestSortiePreparations::m_partyScroll);
    type.link("m_preparationWindowObj", &mbWindow_QuestSortiePreparations::m_preparationWindowObj);
    type.field("m_weekElements", &mbWindow_QuestSortiePreparations::m_weekElements);
    type.link("m_noneWeekElement", &mbWindow_QuestSortiePreparations::m_noneWeekElement);
    type.link("m_stageTitleText", &mbWindow_QuestSortiePreparations::m_stageTitleText);
    type.link("m_rankImage", &mbWindow_QuestSortiePreparations::m_rankImage);
    type.link("m_difficultyText", &mbWindow_QuestSortiePreparations::m_difficultyText);
    type.link("m_recommendationText", &mbWindow_QuestSortiePreparations::m_recommendationText);
    type.link("m_storyText", &mbWindow_QuestSortiePreparations::m_storyText);
    type.link("m_storyScroll", &mbWindow_QuestSortiePreparations::m_storyScroll);
    type.link("m_partyNumberText", &mbWindow_QuestSortiePreparations::m_partyNumberText);
    type.link("m_consumeStaminaText", &mbWindow_QuestSortiePreparations::m_consumeStaminaText);
    type.field("m_consumeItemCheckImages", &mbWindow_QuestSortiePreparations::m_consumeItemCheckImages);
    type.field("m_consumeItemDisabledImages", &mbWindow_QuestSortiePreparations::m_consumeItemDisabledImages);
    type.field("m_consumeItemCountTexts", &mbWindow_QuestSortiePreparations::m_consumeItemCountTexts);
    type.link("m_backgroundObj", &mbWindow_QuestSortiePreparations::m_backgroundObj);
    type.link("m_defaultBackGroundObj", &mbWindow_QuestSortiePreparations::m_defaultBackGroundObj);
    type.link("m_noticeWindow", &mbWindow_QuestSortiePreparations::m_noticeWindow);
    type.link("m_scoreRankingButtonObj", &mbWindow_QuestSortiePreparations::m_scoreRankingButtonObj);
    type.link("m_rankingRewardButtonObj", &mbWindow_QuestSortiePreparations::m_rankingRewardButtonObj);
    type.link("m_rengokuKeyObj", &mbWindow_QuestSortiePreparations::m_rengokuKeyObj);
    type.field("m_ConsumeItemIcons", &mbWindow_QuestSortiePreparations::m_ConsumeItemIcons);
    type.link("m_startStageDirection", &mbWindow_QuestSortiePreparations::m_startStageDirection);
    type.link("m_startStageBgDirection", &mbWindow_QuestSortiePreparations::m_startStageBgDirection);
    type.link("m_startStageStartBtnAnim", &mbWindow_QuestSortiePreparations::m_startStageStartBtnAnim);
    type.field("m_difficultColors", &mbWindow_QuestSortiePreparations::m_difficultColors);
    type.link("m_consumeItemInfoText", &mbWindow_QuestSortiePreparations::m_consumeItemInfoText);
    type.field("m_page", &mbWindow_QuestSortiePreparations::m_page);
    type.link("m_LongNameTextBGColor", &mbWindow_QuestSortiePreparations::m_LongNameTextBGColor);
    type.link("m_ButtonStoryPlay", &mbWindow_QuestSortiePreparations::m_ButtonStoryPlay);
    type.field("m_costTexts", &mbWindow_QuestSortiePreparations::m_costTexts);
    type.link("m_SummonerExp", &mbWindow_QuestSortiePreparations::m_SummonerExp);
    type.link("m_UnitExp", &mbWindow_QuestSortiePreparations::m_UnitExp);
    type.link("m_StageHighScore", &mbWindow_QuestSortiePreparations::m_StageHighScore);
    type.method("OnClick_Play", &mbWindow_QuestSortiePreparations::OnClick_Play);
    type.method("OnClick_Reward", &mbWindow_QuestSortiePreparations::OnClick_Reward);
    type.method("OnClick_ScoreRanking", &mbWindow_QuestSortiePreparations::OnClick_ScoreRanking);
    type.method("OnClick_ItemShop", &mbWindow_QuestSortiePreparations::OnClick_ItemShop);
    type.method("OnClick_StoryPlay", &mbWindow_QuestSortiePreparations::OnClick_StoryPlay);
    type.method("OnClick_Close", &mbWindow_QuestSortiePreparations::OnClick_Close);
    type.method("OnClick_Return", &mbWindow_QuestSortiePreparations::OnClick_Return);
    type.method("OnClick_SwitchParty", &mbWindow_QuestSortiePreparations::OnClick_SwitchParty);
    type.method("OnClick_ConsumeItem", &mbWindow_QuestSortiePreparations::OnClick_ConsumeItem);
    type.method("OnClick_NoneUnit", &mbWindow_QuestSortiePreparations::OnClick_NoneUnit);
}

// ---------------------------------------------------------------- small rules

std::string mbWindow_QuestSortiePreparations::unitExpText(int64_t unitExp) {
    // The share is cut to a whole number, not rounded: 1234 gives 246.8 and is shown as 246.
    const float share = static_cast<float>(unitExp) * kUnitExpShare;
    return format(GM::cLocalize::Get("QuestSortie_UnitExpEach"), static_cast<int64_t>(share));
}

// Bit e of the flags stands for element e, and bit 0 is not looked at. Flags of 18, which is 2 +
// 16, give elements 1 and 4, in ascending order.
std::vector<int> mbWindow_QuestSortiePreparations::advantageElements(int flags) {
    std::vector<int> elements;
    for (int e = 1; e <= 5; ++e)
        if (flags & (1 << e)) elements.push_back(e);
    return elements;
}

// Accepts a value with exactly one of the five lowest bits set and returns that bit's index: 8
// gives slot 3. Zero, a mix such as 3, or a bit beyond the fifth gives -1.
int mbWindow_QuestSortiePreparations::bannedSlot(double value) {
    const int64_t v = toLong(value);
    for (int slot = 0; slot < 5; ++slot)
        if (v == (int64_t{1} << slot)) return slot;
    return -1;
}

bool mbWindow_QuestSortiePreparations::loadingOpen() const {
    auto* w = ScreenKit::windows();
    return w && w->IsOpenLoading();
}

// ---------------------------------------------------------------- creation and the stage

void mbWindow_QuestSortiePreparations::onCreate() {
    m_IsWindowOpening = false;
    m_isOpenShop = false;
    Init();
    cNetworkListenerManager::getUserAllUnitInfoList(this);
    // Items are asked for only when no list is held yet, unlike the units, which are requested on
    // each creation.
    if (!m_itemList) cNetworkListenerManager::GetUserItemList(this);
    transform().setAsLastSibling();
    if (auto* w = ScreenKit::windows()) w->OpenLoading(&gameObject(), nullptr);
    m_currentPartyId = cGlobalValue::instance().PartyId();
    m_isCostOver = false;
    setText(m_consumeItemInfoText, GM::cLocalize::Get("QuestSortiePreparations_NoneConsumeItem"));
    m_isPlayButtonFlag = false;
}

void mbWindow_QuestSortiePreparations::onEnable() {
    auto& session = cGlobalValue::instance();
    // Fills the window once: after the first pass the stage id is no longer 0, so enabling the
    // window again leaves its contents alone. Without a user nothing is filled at all.
    if (session.userId() == 0 || m_stageId != 0) return;
    m_stageId = session.getStageId();
    const eStageCategory category = session.playCategory();
    const std::string name = GM::cLocalize::Get(format("StageName_{0}", m_stageId));
    std::string title = name;
    // For these two categories the localized stage name is itself a format, completed with the
    // boss level or with the order.
    if (category == eStageCategory::Ranking) title = format(name, session.pointRankingBossLevel);
    if (category == eStageCategory::InfiniteTry) {
        title = format(name, session.playOrder());
        auto* views = mbViewController::instance();
        // Coming straight from the Play view, the title gives a range of floors instead of one.
        // Order 11 with a battle count of 5 reads from 11 to 15, since the first floor is part of
        // the count.
        if (views && views->beforeView() == eView::Play && session.stageData)
            title = format(GM::cLocalize::Get("InfiniteTry_FloorText2"), session.playOrder(),
                           session.playOrder() + session.stageData->battle_count - 1);
    }
    setText(m_stageTitleText, title);
    const int difficulty = static_cast<int>(session.playDifficulty());
    if (auto* text = m_difficultyText.get()) {
        text->setText(GM::cLocalize::Get(format("DifficultyName_{0:D4}", difficulty)));
        // A difficulty without an entry in the colour list keeps the colour the text already has.
        if (difficulty >= 0 && static_cast<size_t>(difficulty) < m_difficultColors.size())
            text->setColor(m_difficultColors[static_cast<size_t>(difficulty)]);
    }
    show(m_ButtonStoryPlay, Common::cPreStageStory::IsShowButton(m_stageId));
    setText(m_storyText, GM::cLocalize::Get(format("StageFlavor_{0}", m_stageId)));
    // Must come after the story text is set, because the routine measures that text to decide on
    // scrolling.
    startRoutine(SetStageStory());
    // Both ranking buttons stay hidden until the stage list or the stage reply says that they are
    // open.
    show(m_rankingRewardButtonObj, false);
    show(m_scoreRankingButtonObj, false);
    show(m_rengokuKeyObj, category == eStageCategory::Ranking);
    m_currentPartyId = session.PartyId();
    // A Regular stage is already in the session's adventure list, so this branch finishes without
    // a request and returns before the loading screen opens.
    if (category == eStageCategory::Regular) {
        auto list = session.adventureStageList;
        const GM::cStageBaseData* stage =
            list
                ? list->getStageBaseData(session.playChapter(), session.playOrder(), session.playDifficulty())
                : nullptr;
        int64_t highScore = 0;
        if (list)
            if (const auto* entry = list->getStageBaseData(m_stageId)) highScore = entry->high_score;
        // A missing list or entry passes null here, which marks the stage as failed and opens the
        // time limit dialog. Rank and score are looked up by stage id, the record by chapter,
        // order and difficulty.
        setStageBaseData(stage, list ? list->getClearRank(m_stageId) : GM::eResultRank::None, highScore);
        if (list) {
            show(m_scoreRankingButtonObj, list->open_ranking);
            show(m_rankingRewardButtonObj, list->open_ranking_reward);
        }
        return;
    }
    // Boss levels have consecutive ids from the base stage on: base 500 at level 3 asks for 502,
    // and level 1 asks for the base itself. m_stageId keeps the base id.
    int64_t asked = m_stageId;
    if (category == eStageCategory::Ranking) asked += session.pointRankingBossLevel - 1;
    cNetworkListenerManager::GetStageInfo(this, asked);
    if (auto* w = ScreenKit::windows()) w->OpenLoading(&gameObject(), nullptr);
    // Until the reply comes the cost reads as unknown and the state is Wait, so the window does
    // not pass off an old cost as this stage's.
    setText(m_consumeStaminaText, kUnknownCost);
    m_stageDataState = eStageDataState::Wait;
}

void mbWindow_QuestSortiePreparations::onSuccessGetStageInfo(Network::cReply<Network::cStageInfo> info) {
    // A success without a record is handled as a failure, so the code below can rely on info being
    // there.
    if (!info) {
        onFailedGetStageInfo(cErrorCode::Error_Unknown);
        return;
    }
    show(m_scoreRankingButtonObj, info->open_ranking);
    show(m_rankingRewardButtonObj, info->open_ranking_reward);
    // Kept beyond this call because checkEvent and OnClick_Close read its limit date later to tell
    // whether the stage is still open.
    m_StageInfo = info;
    setSupportItemFlag(info->condition);
    setStageBaseData(info.get(), info->result_rank, info->high_score);
}

void mbWindow_QuestSortiePreparations::onFailedGetStageInfo(int errorCode) {
    logError(errorCode);
    settleWithout(Network::eListenerType::GetStageInfo);
}

void mbWindow_QuestSortiePreparations::setStageBaseData(const GM::cStageBaseData* stage,
                                                        GM::eResultRank clearRank, int64_t highScore) {
    auto& session = cGlobalValue::instance();
    // No record means that the stage cannot be played. The state becomes Failed and the dialog's
    // button leaves the window through OnClick_Return, unlike the dialog in checkEvent, whose
    // button only clears the current window.
    if (!stage) {
        m_stageDataState = eStageDataState::Failed;
        setText(m_consumeStaminaText, kUnknownCost);
        Ref<mbWindow_QuestSortiePreparations> self(this);
        openTimeLimitDialog(nullptr, [self] {
            if (auto* w = self.get()) w->OnClick_Return();
        });
        return;
    }
    // A Ranking stage costs keys, and their number is in the event's data. The state is therefore
    // not set to Success here but in onSuccessGetPointRankingEventInfo, while the labels below are
    // filled without waiting for it.
    if (session.playCategory() == eStageCategory::Ranking) {
        cNetworkListenerManager::getPointRankingEventInfo(this, 0);
    } else {
        m_stageDataState = eStageDataState::Success;
        // A stage with any clear rank uses its cleared cost instead of the first-time one. The
        // amount is kept because failedStartStage compares it with the user's maximum stamina.
        m_consumeStamina = clearRank != GM::eResultRank::None ? stage->staminaCleared : stage->stamina;
        setText(m_consumeStaminaText,
                format(GM::cLocalize::Get("QuestSortiePreparations_UseStamina"), m_consumeStamina));
    }
    // In this category the record's own difficulty replaces the one onEnable showed from the
    // session, and it is written back to the session as well.
    if (session.playCategory() == eStageCategory::InfiniteTry) {
        const int difficulty = static_cast<int>(stage->difficulty);
        if (auto* text = m_difficultyText.get()) {
            text->setText(GM::cLocalize::Get(format("DifficultyName_{0:D4}", difficulty)));
            if (difficulty >= 0 && static_cast<size_t>(difficulty) < m_difficultColors.size())
                text->setColor(m_difficultColors[static_cast<size_t>(difficulty)]);
        }
        session.infiniteTryDifficulty = stage->difficulty;
    }
    setText(m_SummonerExp, std::to_string(stage->userExp));
    setText(m_UnitExp, unitExpText(stage->unitExp));
    // A high score of 0 counts as none and shows the text for that instead of a number.
    if (m_StageHighScore)
        setText(m_StageHighScore,
                highScore != 0
                    ? format("<color=#FFFF66FF>{0}</color>",
                             format(GM::cLocalize::Get("EventPointInfo"), highScore))
                    : format("<color=#FFFF66FF>{0}</color>", GM::cLocalize::Get("QuestSortie_NoHighScore")));
    const auto elements = advantageElements(static_cast<int>(stage->advantageElement));
    bool anyShown = false;
    // Elements fill the slots from the front, whatever their number. With elements 1 and 4 and
    // three slots, slots 0 and 1 show them and slot 2 is hidden; elements beyond the last slot are
    // not shown.
    for (size_t k = 0; k < m_weekElements.size(); ++k) {
        auto* slot = m_weekElements[k].get();
        if (!slot) continue;
        const bool used = k < elements.size();
        slot->gameObject().setActive(used);
        if (used) {
            Common::cIconManager::GetElementIcon(slot, static_cast<GM::eElement>(elements[k]));
            anyShown = true;
        }
    }
    // This depends on the slots actually filled, so the "none" mark also appears when there are
    // elements but no slot to put them in.
    show(m_noneWeekElement, !anyShown);
    std::string recommendation = stage->recommendation;
    // Each search resumes at the place just replaced. The line feed put there cannot form part of
    // another tag, so the loop ends after the last one.
    for (size_t at = recommendation.find("<br>"); at != std::string::npos;
         at = recommendation.find("<br>", at))
        recommendation.replace(at, 4, "\n");
    setText(m_recommendationText, recommendation);
    if (auto* rank = m_rankImage.get()) {
        const int r = static_cast<int>(clearRank);
        // An icon is loaded only for ranks from S to C inclusive. Any other value, such as that of
        // a stage not yet cleared, hides the image.
        const bool shown =
            r >= static_cast<int>(GM::eResultRank::S) && r <= static_cast<int>(GM::eResultRank::C);
        rank->gameObject().setActive(shown);
        if (shown) Common::cIconManager::GetClearRankIcon(rank, clearRank);
    }
}

// A point-ranking stage shows its key cost once the event lists it. An event that does not list
// the stage, or no event reply, ends like a stage with no record: the window cannot start it.
void mbWindow_QuestSortiePreparations::onSuccessGetPointRankingEventInfo(
    Network::cReply<Network::cPointRankingEventInfo> info) {
    // The entries are compared with m_stageId, the base id, and not with the id raised by the boss
    // level that onEnable asked for.
    if (info)
        for (const auto& entry : info->stage_list)
            if (entry.stage_id == m_stageId) {
                setText(
                    m_consumeStaminaText,
                    format(GM::cLocalize::Get("QuestSortiePreparations_UseRengokuKey"), entry.rengoku_key));
                m_stageDataState = eStageDataState::Success;
                return;
            }
    failedRecordLookup();
}

void mbWindow_QuestSortiePreparations::onFailedGetPointRankingEventInfo(int errorCode) {
    logError(errorCode);
    settleWithout(Network::eListenerType::GetPointRankingEventInfo);
}

// Takes the path of a stage without a record: the null stage sets the Failed state and opens the
// dialog. The rank and score passed along are not read in that case.
void mbWindow_QuestSortiePreparations::failedRecordLookup() {
    if (auto* w = ScreenKit::windows()) w->CloseLoading();
    setStageBaseData(nullptr, GM::eResultRank::None, 0);
}

void mbWindow_QuestSortiePreparations::onSuccessGetDailyPointRankingInfo(
    Network::cReply<Network::cPointRankingInfo>) {}

void mbWindow_QuestSortiePreparations::onFailedGetDailyPointRankingInfo(int errorCode) {
    logError(errorCode);
    settleWithout(Network::eListenerType::GetDailyPointRankingInfo);
}

// Returns true when the stage may still be used. Regular stages have no limit here; the others
// need a received record with at least one whole second left, so a stage whose record has not come
// counts as over.
bool mbWindow_QuestSortiePreparations::checkEvent() {
    if (cGlobalValue::instance().playCategory() == eStageCategory::Regular) return true;
    if (m_StageInfo && Sys::mbServerTimeManager::getRemainSeconds(m_StageInfo->limit_date) >= 1) return true;
    auto* w = ScreenKit::windows();
    Ref<GameObject> current = w ? w->windowObj() : Ref<GameObject>();
    // A common dialog that is already up is left as it is, so repeated taps do not stack a second
    // one on it.
    if (current && current->getComponent<mbWindow_CommonDialog>()) return false;
    openTimeLimitDialog(current, [] {
        if (auto* ws = ScreenKit::windows()) ws->setWindowObj(nullptr);
    });
    return false;
}

void mbWindow_QuestSortiePreparations::openTimeLimitDialog(const Ref<GameObject>& returnWindow,
                                                           std::function<void()> button) {
    // The window has to be opened first, because the text and the button are then set on whatever
    // window the controller holds as current.
    OpenWindow("Common", returnWindow);
    auto* w = ScreenKit::windows();
    mbWindow_CommonDialog::SetTimeLimitOver(w ? w->windowObj() : Ref<GameObject>(),
                                            "Window_TimeLimitOverQuestSortiePreparationsText",
                                            std::move(button));
}

// ---------------------------------------------------------------- the start

void mbWindow_QuestSortiePreparations::OnClick_Play() {
    if (m_direction && m_direction->isRunDirection()) return;
    if (!checkEvent()) {
        Sys::cSe::PlayOneShot(Sys::eSeId::UI_PUB_tap_general);
        return;
    }
    // Set by the first tap to swallow further ones while a start is under way. A failed start
    // clears it; a successful one ends with the window destroyed.
    if (m_isPlayButtonFlag) return;
    m_isPlayButtonFlag = true;
    auto& session = cGlobalValue::instance();
    // Without a user there is no server start and no start animation: the story and the Play view
    // follow directly. From SelectEvent3 nothing is started.
    if (session.userId() == 0) {
        auto* views = mbViewController::instance();
        if (views && views->GetCurrentView() == eView::SelectEvent3) return;
        startRoutine(Execplay(true));
        return;
    }
    Sys::cTracker::SendStageStart(m_stageId);
    // Input stays off through the animation and the request that follows. failedStartStage is what
    // switches it on again when the start is refused.
    Sys::cEventSystemManager::Instance().setEnableEventSystem(false);
    startRoutine(startStageDirection());
}

// A slot counts as chosen when its check image is enabled, so the image itself holds the choice.
// Missing images are skipped without shifting the indices of the others.
std::vector<int> mbWindow_QuestSortiePreparations::checkedSlots() const {
    std::vector<int> slots;
    for (size_t i = 0; i < m_consumeItemCheckImages.size(); ++i)
        if (auto* check = m_consumeItemCheckImages[i].get(); check && check->enabled())
            slots.push_back(static_cast<int>(i));
    return slots;
}

Routine mbWindow_QuestSortiePreparations::startStageDirection() {
    // Holding a shared pointer keeps this object alive across the waits. The scene objects can
    // still go away between frames, which is why the loops below test their references each time.
    auto self = std::static_pointer_cast<mbWindow_QuestSortiePreparations>(shared_from_this());
    if (auto* animator = self->m_startStageStartBtnAnim.get()) {
        animator->setTrigger("Start");
        // Gives the trigger a frame to take effect before the progress is read; otherwise the time
        // of the state before it could end the wait at once.
        co_await nextFrame();
        while (self->m_startStageStartBtnAnim && self->m_startStageStartBtnAnim->normalizedTime() < 1)
            co_await nextFrame();
    }
    if (auto* panel = self->m_startStageDirection.get()) panel->startDirection(false, false, true);
    if (auto* bg = self->m_startStageBgDirection.get()) {
        bg->gameObject().setActive(true);
        bg->startDirection(true, false, true);
    }
    while (self->m_startStageDirection && self->m_startStageDirection->isRunDirection()) co_await nextFrame();
    if (auto* w = ScreenKit::windows()) w->OpenLoading(&self->gameObject(), nullptr);
    auto items = std::make_shared<std::vector<Network::cConsumeItemInfo>>();
    // Item ids follow the slot positions from 1 on, one piece of each: checked slots 0 and 2 send
    // items 1 and 3.
    for (int slot : self->checkedSlots()) {
        Network::cConsumeItemInfo item;
        item.item_category = GM::eItemCategory::ConsumerGoods;
        item.item_id = slot + 1;
        item.item_count = 1;
        items->push_back(item);
    }
    auto& session = cGlobalValue::instance();
    // The window starts the stage it shows. The session's play selection is shared: a list opened
    // since (the quest list's time-limited quests, which put their event's id there) may have
    // written another, and the start would ask for a stage that does not exist.
    if (self->m_stageId != 0 && session.getStageId() != self->m_stageId) session.setStageId(self->m_stageId);
    // The call below takes only the two callbacks, so party and items travel through the session
    // and must be written before it.
    session.setPartyId(self->m_currentPartyId);
    session.consumeItemList = items;
    // The reply may come after the window is gone. A Ref lets the callbacks notice that and do
    // nothing, where the routine's shared pointer would keep the object alive for them.
    Ref<mbWindow_QuestSortiePreparations> held(self.get());
    cStartStageManager::startStage(
        [held] {
            if (auto* w = held.get()) w->successStartStage();
        },
        [held](int code) {
            if (auto* w = held.get()) w->failedStartStage(code);
        });
}

void mbWindow_QuestSortiePreparations::successStartStage() {
    if (auto* w = ScreenKit::windows()) w->CloseLoading();
    Sys::cSe::PlayOneShot(Sys::eSeId::UI_PUB_quest);
    startRoutine(Execplay());
}

Routine mbWindow_QuestSortiePreparations::Execplay(bool fromStory) {
    auto self = std::static_pointer_cast<mbWindow_QuestSortiePreparations>(shared_from_this());
    // Climbs from the window behind this one to the nearest unit detail above it and closes that,
    // so it is not left open under the Play view. A start without a user skips the search.
    if (Ref<GameObject> back = fromStory ? Ref<GameObject>() : self->GetReturnBackWin())
        for (Transform* t = &back->transform(); t; t = t->parent())
            if (auto detail = t->gameObject().getComponent<mbWindow_UnitDetail>()) {
                detail->CloseUnitDetail();
                break;
            }
    // The story gets this window as its owner, so the window is hidden only once the story has
    // ended.
    co_await Story::mbWindow_StageStory::ExecutePre(Ref<mbWindow_Base>(self.get()), self->m_stageId, false);
    self->gameObject().setActive(false);
    auto* views = mbViewController::instance();
    // Read before BackView, which can change what the current view is. The answer is needed again
    // afterwards for the change to Play.
    const bool fromResult = views && views->GetCurrentView() == eView::Result;
    if (views && fromResult) views->BackView(false, false, {});
    Sys::cLocalValue::setInfiniteNewRecodeFlag(false);
    if (views) views->Change(eView::Play, !fromResult);
    // Comes last, since it destroys the branch of the scene that this window belongs to.
    self->destroyView();
}

void mbWindow_QuestSortiePreparations::destroyView() {
    // Climbs until the parent's name starts with "VIEW" and destroys the object just below it:
    // under VIEW_A/B/C/window, B goes with all it holds and VIEW_A stays. If no such parent is
    // found, the root is destroyed only when its own name starts that way.
    Transform* t = &transform();
    while (t->parent() && !t->parent()->gameObject().name().starts_with("VIEW")) t = t->parent();
    if (t->parent() || t->gameObject().name().starts_with("VIEW")) destroy(Ref<GameObject>(&t->gameObject()));
}

void mbWindow_QuestSortiePreparations::showNotice(const std::string& key) {
    auto* notice = m_noticeWindow.get();
    if (!notice) return;
    notice->setText(GM::cLocalize::Get(key));
    notice->gameObject().setActive(true);
}

void mbWindow_QuestSortiePreparations::failedStartStage(int errorCode) {
    // From here to the switch, everything the start had set up is taken back: the button's state,
    // both panels, the tap guard, the loading screen and the input lock. It happens for every
    // error code, even those without a message.
    if (auto* animator = m_startStageStartBtnAnim.get()) animator->play(START_WAIT_STATE);
    if (auto* bg = m_startStageBgDirection.get()) bg->startDirection(false, true, true);
    if (auto* panel = m_startStageDirection.get()) panel->startDirection(true, false, true);
    m_isPlayButtonFlag = false;
    if (auto* w = ScreenKit::windows()) w->CloseLoading();
    hideLoadingImage();
    Sys::cEventSystemManager::Instance().setEnableEventSystem(true);
    auto& session = cGlobalValue::instance();
    switch (errorCode) {
        case cErrorCode::Error_StaminaNotWorth: {
            // The shortage window is offered only if the user's maximum could hold the cost. For a
            // cost of 40, a maximum of 50 opens it, while a maximum of 30 gets the plain notice,
            // since even full stamina would not be enough.
            const auto& user = session.userInfo();
            if (user && user->stamina_info.stamina_max >= m_consumeStamina &&
                CheckWindowList(WINDOW_CONFIRM_STAMINA_SHORTAGE))
                OpenWindow(WINDOW_CONFIRM_STAMINA_SHORTAGE, Ref<GameObject>(&gameObject()));
            else
                showNotice("Error_StaminaNotWorth");
            break;
        }
        case cErrorCode::Error_StageNotFound:
            showNotice("Error_StageNotFound");
            break;
        case cErrorCode::Error_ItemNotEnough:
            showNotice("Error_ItemNotEnough");
            break;
        case cErrorCode::Error_PartyCostOver:
            Sys::mbBackButtonManager::enableBackButton(false);
            Sys::cDebug::LogError("パーティのコストが上限を超えている");
            showNotice("Error_PartyCostOver");
            // Makes onUpdate wait until the notice has been closed and then move on to the party
            // formation.
            m_isCostOver = true;
            break;
        case cErrorCode::Error_UnitCostOver:
            break;
        case cErrorCode::Error_UnitRarityOver:
            Sys::cDebug::LogError("パーティのレアリティが上限を超えている");
            showNotice("Error_UnitRarityOver");
            break;
        case cErrorCode::Error_StageHourLimitOver: {
            Sys::cDebug::LogError("ステージの開催期間を過ぎている");
            auto* w = ScreenKit::windows();
            Ref<GameObject> current = w ? w->windowObj() : Ref<GameObject>();
            // As in checkEvent, a common dialog already on screen is kept and no second one is
            // opened.
            if (!current || !current->getComponent<mbWindow_CommonDialog>())
                openTimeLimitDialog(current, [] {
                    if (auto* ws = ScreenKit::windows()) ws->setWindowObj(nullptr);
                });
            break;
        }
        case cErrorCode::Error_UnitRarityLimitFailed:
            Sys::cDebug::LogError("レアリティ制限を満たしていない");
            showNotice("Error_UnitRarityOver");
            break;
        case cErrorCode::Error_UnitClassLimitFailed:
            Sys::cDebug::LogError("クラス制限を満たしていない");
            showNotice("Error_UnitClassLimitFailed");
            break;
        case cErrorCode::Error_UnitElementLimitFailed:
            Sys::cDebug::LogError("属性制限を満たしていない");
            showNotice("Error_UnitElementLimitFailed");
            break;
        case cErrorCode::Error_UnitFamilyLimitFailed:
            Sys::cDebug::LogError("種族制限を満たしていない");
            showNotice("Error_UnitFamilyLimitFailed");
            break;
        case cErrorCode::Error_UnitGenderLimitFailed:
            Sys::cDebug::LogError("性別制限を満たしていない");
            showNotice("Error_UnitGenderLimitFailed");
            break;
        case cErrorCode::Error_MeeetStageRequireFailed: {
            Sys::cDebug::LogError("出撃条件を満たしていない");
            // A stage can have its own wording: stage 120 looks for the key ending in _120 first
            // and falls back to the general text when the table has none.
            const std::string key = format("Error_UnitStageRequireFailed_{0}", session.getStageId());
            showNotice(localized(key) ? key : std::string("Error_UnitStageRequireFailed"));
            break;
        }
        default:
            break;
    }
}

// ---------------------------------------------------------------- story

void mbWindow_QuestSortiePreparations::OnClick_StoryPlay() {
    startRoutine(PlayStory());
}

Routine mbWindow_QuestSortiePreparations::PlayStory() {
    auto self = std::static_pointer_cast<mbWindow_QuestSortiePreparations>(shared_from_this());
    // The back button and the input are both switched off for the whole story and restored at the
    // very end. A new way out of this routine has to restore both.
    Sys::mbBackButtonManager::enableBackButton(false);
    if (auto* bg = self->m_backgroundObj.get()) {
        // The background is raised above its siblings to cover the window during the story, and is
        // lowered and hidden again once the panels have run back.
        bg->setActive(true);
        bg->transform().setAsLastSibling();
    }
    Sys::cEventSystemManager::Instance().setEnableEventSystem(false);
    if (auto* panel = self->m_startStageDirection.get()) panel->startDirection(false, false, true);
    if (auto* bg = self->m_startStageBgDirection.get()) bg->gameObject().setActive(true);
    while (self->m_startStageDirection && self->m_startStageDirection->isRunDirection()) co_await nextFrame();
    show(self->m_ButtonStoryPlay, false);
    co_await Story::mbWindow_StageStory::ExecutePre(Ref<mbWindow_Base>(self.get()), self->m_stageId, true);
    // Starts the home music again after the story, before the panels open the window to view.
    Sys::cBgm::Play(Sys::eBgmId::SysHome, 0.5f);
    show(self->m_ButtonStoryPlay, true);
    if (auto* bg = self->m_startStageBgDirection.get()) bg->startDirection(false, true, true);
    if (auto* panel = self->m_startStageDirection.get()) panel->startDirection(true, false, true);
    while (self->m_startStageDirection && self->m_startStageDirection->isRunDirection()) co_await nextFrame();
    if (auto* bg = self->m_backgroundObj.get()) {
        bg->transform().setAsFirstSibling();
        bg->setActive(false);
    }
    Sys::cEventSystemManager::Instance().setEnableEventSystem(true);
    Sys::mbBackButtonManager::enableBackButton(true);
}

// Scrolls the flavour text only when it does not fit; otherwise the box shrinks to the text.
Routine mbWindow_QuestSortiePreparations::SetStageStory() {
    auto self = std::static_pointer_cast<mbWindow_QuestSortiePreparations>(shared_from_this());
    Text* text = self->m_storyText.get();
    ScrollRect* scroll = self->m_storyScroll.get();
    if (!text || !scroll) co_return;
    auto textRect = text->gameObject().getComponent<RectTransform>();
    // The text box takes the full height its content wants, so that the scroll area has the real
    // extent of the text to work with.
    if (textRect) textRect->setSizeDelta({textRect->sizeDelta().x, text->preferredHeight()});
    // The scroll box is measured only after the preparation window is active in the scene, as its
    // size is not relied on before that.
    while (!self->m_preparationWindowObj || !self->m_preparationWindowObj->activeInHierarchy())
        co_await nextFrame();
    auto scrollRect = scroll->gameObject().getComponent<RectTransform>();
    if (!scrollRect) co_return;
    const float height = scrollRect->rect().height;
    float top = 0, bottom = 0, left = 0, right = 0;
    auto content = scroll->content();
    Ref<VerticalLayoutGroup> group =
        content ? content->gameObject().getComponent<VerticalLayoutGroup>() : Ref<VerticalLayoutGroup>();
    if (group) {
        top = static_cast<float>(group->padding().top);
        bottom = static_cast<float>(group->padding().bottom);
        left = static_cast<float>(group->padding().left);
        right = static_cast<float>(group->padding().right);
    }
    const float h = text->preferredHeight();
    const float w = text->preferredWidth();
    // An estimate of one line's height, used to compare whole lines instead of raw heights. With a
    // result of 0 or less the comparison is skipped, which avoids dividing by it.
    const float line = static_cast<float>(text->fontSize()) + text->lineSpacing();
    bool scrolls = false;
    // Say 80 units are free and a line takes 20. A text 90 high still counts as 4 lines against 4,
    // so the box is resized to its content and does not scroll; at 100 it is 5 against 4 and
    // scrolls. Text wider than the box scrolls at once, and text that fits changes nothing.
    if (h > height - (top + bottom)) {
        if (w > scrollRect->rect().width - (left + right))
            scrolls = true;
        else if (line > 0)
            scrolls = std::floor((height - (top + bottom)) / line) < std::floor(h / line);
        if (!scrolls && group)
            scrollRect->setSizeDelta({scrollRect->sizeDelta().x, group->preferredHeight()});
    }
    scroll->setVertical(scrolls);
}

// ---------------------------------------------------------------- sub-windows

void mbWindow_QuestSortiePreparations::setBackGroundObj(GameObject* parent, bool active) {
    auto* bg = m_backgroundObj.get();
    if (!bg || !parent) return;
    // One background is shared by this window and its sub-windows, and moves under whichever is in
    // front, as its first child so that it lies behind the rest. The default background shows
    // exactly when this one does not.
    bg->transform().setParent(&parent->transform(), false);
    bg->transform().setLocalScale(Vector3::one());
    bg->transform().setAsFirstSibling();
    bg->setActive(active);
    show(m_defaultBackGroundObj, !active);
}

// The reward window has no close of its own: its close button closes it through this window.
void mbWindow_QuestSortiePreparations::bindSubWindowClose(GameObject& window) {
    // The button is looked up by its path, so renaming either object in the window's layout leaves
    // its close button without this binding.
    Transform* close = window.transform().find("Panel/Close");
    auto button = close ? close->gameObject().getComponent<Button>() : Ref<Button>();
    if (!button) return;
    // Clearing first means that binding the same window again still leaves a single close action.
    button->onClick().removeAllListeners();
    Ref<mbWindow_QuestSortiePreparations> self(this);
    button->onClick().addListener([self] {
        if (auto* w = self.get()) w->OnClick_Close();
    });
}

void mbWindow_QuestSortiePreparations::OnClick_Reward() {
    // The same test guards the ranking and the shop: the stage must still be open, and no other
    // window may be open or on its way.
    if (!checkEvent() || m_IsWindowOpening || m_isOpenShop || subWindowOpen()) return;
    m_isOpenWindow = true;
    // Once the rewards have been received they are kept for the life of this window, so later taps
    // open it without another request.
    if (m_rewardItemList) {
        OpenWindow(WINDOW_REWARD, Ref<GameObject>(&gameObject()));
        if (auto* w = ScreenKit::windows())
            if (auto window = w->windowObj()) {
                bindSubWindowClose(*window);
                setBackGroundObj(window.get(), true);
            }
        Sys::mbBackButtonManager::enableBackButton(false);
        return;
    }
    Sys::cDebug::Log(format("reward of stage {0}", m_stageId));
    cNetworkListenerManager::GetStageDropRewardList(this, m_stageId);
    if (auto* w = ScreenKit::windows()) w->OpenLoading(&gameObject(), nullptr);
    // Holds the other buttons between the request and the moment the reward window appears.
    startWaitOpenWindow();
}

void mbWindow_QuestSortiePreparations::onSuccessGetStageDropReward(
    Network::cReply<Network::cStageDropRewardInfo> itemList) {
    if (!itemList) {
        onFailedGetStageDropReward(cErrorCode::Error_Unknown);
        return;
    }
    // Stored before openReward, which reads the list from this member.
    m_rewardItemList = itemList;
    openReward();
}

void mbWindow_QuestSortiePreparations::openReward() {
    OpenWindow(WINDOW_REWARD, Ref<GameObject>(&gameObject()));
    auto* w = ScreenKit::windows();
    Ref<GameObject> window = w ? w->windowObj() : Ref<GameObject>();
    if (window) {
        bindSubWindowClose(*window);
        if (auto reward = window->getComponent<mbWindow_Reward>())
            reward->setRewardParameter(*m_rewardItemList);
    }
    transform().setAsLastSibling();
    if (window) setBackGroundObj(window.get(), true);
    Sys::mbBackButtonManager::enableBackButton(false);
}

// No reward window comes: the wait for it ends, or the window could be neither closed nor asked
// for its rewards again.
void mbWindow_QuestSortiePreparations::onFailedGetStageDropReward(int errorCode) {
    logError(errorCode);
    settleWithout(Network::eListenerType::GetStageDropRewardList);
}

// A window opened over this one and closed since counts as closed: the score ranking closes itself,
// by its own Close button or when its list does not come, without going through this window. (While
// a window is still on its way, `m_IsWindowOpening` holds the buttons.)
bool mbWindow_QuestSortiePreparations::subWindowOpen() {
    auto* w = ScreenKit::windows();
    Ref<GameObject> current = w ? w->windowObj() : Ref<GameObject>();
    // The flag is dropped when the controller has no window, when it holds this one again, or when
    // the one it holds is no longer visible. Asking therefore also updates the state that onUpdate
    // and the buttons use.
    if (m_isOpenWindow && (!current || current.get() == &gameObject() || !current->activeInHierarchy()))
        m_isOpenWindow = false;
    return m_isOpenWindow;
}

void mbWindow_QuestSortiePreparations::OnClick_ScoreRanking() {
    if (!checkEvent() || m_IsWindowOpening || m_isOpenShop || subWindowOpen()) return;
    // Tested before the flag is set, so a ranking window that is not available does not leave this
    // one marked as covered.
    if (!CheckWindowList("ScoreRanking")) return;
    m_isOpenWindow = true;
    OpenWindow("ScoreRanking", Ref<GameObject>(&gameObject()));
    transform().setAsLastSibling();
    if (auto* w = ScreenKit::windows())
        if (auto window = w->windowObj()) {
            setBackGroundObj(window.get(), true);
            if (auto ranking = window->getComponent<mbWindow_ScoreRanking>()) ranking->getScoreRankingParam();
        }
    startWaitOpenWindow();
}

void mbWindow_QuestSortiePreparations::OnClick_ItemShop() {
    if (!checkEvent() || m_IsWindowOpening || m_isOpenShop || subWindowOpen()) return;
    // m_isOpenWindow is not set for the shop; WaitOpenWindow recognizes the shop when it appears
    // and sets m_isOpenShop instead.
    mbWindow_Shop::ConsumptionShopAtWin(Ref<mbWindow_Base>(this));
    startWaitOpenWindow();
}

void mbWindow_QuestSortiePreparations::startWaitOpenWindow() {
    // Ends an earlier wait first, so that two of them never run side by side and change the same
    // flags.
    m_waitOpenWindow.stop();
    m_waitOpenWindow = startRoutine(WaitOpenWindow());
}

Routine mbWindow_QuestSortiePreparations::WaitOpenWindow() {
    auto self = std::static_pointer_cast<mbWindow_QuestSortiePreparations>(shared_from_this());
    // Stays set for as long as the controller has no window or still has this one, that is, until
    // the requested window has really come.
    self->m_IsWindowOpening = true;
    auto current = [] {
        // Asks the controller anew on each call, since the current window is what changes while
        // the routine waits.
        auto* w = ScreenKit::windows();
        return w ? w->windowObj() : Ref<GameObject>();
    };
    while (!current() || current().get() == &self->gameObject()) co_await nextFrame();
    if (current()->getComponent<mbWindow_Shop>()) self->m_isOpenShop = true;
    self->m_IsWindowOpening = false;
}

void mbWindow_QuestSortiePreparations::OnClick_Close() {
    auto reward = gameObject().getComponentInChildren<mbWindow_Reward>(true);
    auto& session = cGlobalValue::instance();
    auto* w = ScreenKit::windows();
    // The reward window is found even when it is hidden, so being found is not enough: it must
    // also be switched on to count as the one being closed.
    if (reward && reward->gameObject().activeSelf()) {
        reward->disableItemInfoWindow();
        // The stage ran out while its rewards were on screen. The reward window is hidden and the
        // time limit dialog takes its place, unless a common dialog is already up, and the normal
        // close below is skipped.
        if (session.playCategory() != eStageCategory::Regular && m_StageInfo &&
            Sys::mbServerTimeManager::getRemainSeconds(m_StageInfo->limit_date) < 1) {
            if (w)
                if (auto current = w->windowObj()) current->setActive(false);
            setBackGroundObj(&gameObject(), false);
            Ref<GameObject> current = w ? w->windowObj() : Ref<GameObject>();
            if (!current || !current->getComponent<mbWindow_CommonDialog>()) {
                Ref<mbWindow_QuestSortiePreparations> self(this);
                openTimeLimitDialog(nullptr, [self] {
                    if (auto* ws = ScreenKit::windows()) ws->setWindowObj(nullptr);
                    // The flag and the back button, which the normal close resets at once, are
                    // reset here only when the dialog is answered.
                    if (auto* s = self.get()) s->m_isOpenWindow = false;
                    Sys::mbBackButtonManager::enableBackButton(true);
                });
            }
            return;
        }
    }
    if (w) {
        // Hidden while the controller still holds the window, and let go of afterwards; the other
        // way round there would be no current window left to hide.
        w->ActiveWindow(false);
        w->setWindowObj(nullptr);
    }
    m_isOpenWindow = false;
    // Brings the shared background home, so that it does not stay a child of the window just
    // closed.
    setBackGroundObj(&gameObject(), false);
    Sys::mbBackButtonManager::enableBackButton(true);
}

void mbWindow_QuestSortiePreparations::OnClick_Return() {
    // Leaving is refused while a window is on its way, while the shop is open or during a screen
    // transition. The dialog for a stage without a record goes through this as well.
    if (m_IsWindowOpening || m_isOpenShop || (m_direction && m_direction->isRunDirection())) return;
    Return();
}

void mbWindow_QuestSortiePreparations::SetInfiniteStageName(int battleCount) {
    auto& session = cGlobalValue::instance();
    // Both ends count: order 6 with 5 battles reads from 6 to 10. This is the same range onEnable
    // works out when the player comes from the Play view.
    setText(m_stageTitleText, format(GM::cLocalize::Get("InfiniteTry_FloorText2"), session.playOrder(),
                                     battleCount + session.playOrder() - 1));
}

void mbWindow_QuestSortiePreparations::play() {
    // Goes straight to the story and the Play view, without the start animation, the tap checks or
    // the start request.
    startRoutine(Execplay());
}

// ---------------------------------------------------------------- the frame

void mbWindow_QuestSortiePreparations::onUpdate() {
    // The second half of the cost error: once the player has closed the notice, the party
    // formation opens, and this window is destroyed.
    if (m_isCostOver && m_noticeWindow && !m_noticeWindow->gameObject().activeSelf()) {
        m_isCostOver = false;
        auto* views = mbViewController::instance();
        if (views) {
            // Read before the change of view, and passed on inverted, as Execplay does for the
            // Play view.
            const bool fromResult = views->GetCurrentView() == eView::Result;
            views->Change(eView::PartyFormation, !fromResult);
        }
        destroyView();
        // Nothing more may run this frame, as the window has just been handed over for
        // destruction.
        return;
    }
    updateDirection();
    // The shared back button is switched off while the reward window is up, so the key is read
    // here and closes the sub-window. It is ignored during loading and screen transitions.
    if (m_isOpenWindow && !loadingOpen() && Input::backDown() &&
        !(m_direction && m_direction->isRunDirection()))
        OnClick_Close();
    checkChangeUnitParam();
    checkConsumeItemCount();
}

}  // namespace Braxo::View
