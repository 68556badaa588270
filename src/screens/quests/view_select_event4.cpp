/*
 * Runs two event quest screens, one ranked by clear time and one by score, along with the row
 * texts and reward list both share. Entering a screen can request the event from the server; the
 * reply is kept in m_Info, handed to the static data of mbView_Ranking, and then changeMode
 * redraws the difficulty rows and the reward list from there. The total or daily choice is static
 * in mbView_Ranking as well, so it outlives a screen and carries over to the ranking board.
 * Tapping a difficulty copies the stage into the global session before the sortie window opens,
 * while the ranking board opens only once a reply is held.
 */
#include "screens/quests/view_select_event4.h"

#include <algorithm>

#include "content/icon_classes.h"
#include "content/localize.h"
#include "content/master/master_stage_records.h"
#include "core/debug.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/back_button_manager.h"
#include "framework/common_dialog.h"
#include "framework/view_controller.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "screens/quests/event_result_texts.h"
#include "screens/quests/reward_item.h"
#include "screens/quests/view_get_reward_event4.h"
#include "screens/quests/window_rule.h"
#include "screens/screen_kit.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/records/event_records.h"
#include "server/server_time.h"
#include "story/ui_tutorial.h"

namespace Braxo::View {

namespace {

using Mode = mbView_Ranking::eMode;

// Each id goes out with its screen's info request and so decides which event the server describes.
constexpr int64_t kTimeAttackEventId = 7;
constexpr int64_t kScoreEventId = 9;
// An index of 9 or more reaching OnClick_Difficulty is turned into 0 before the stage lookup.
constexpr int kDifficultyNames = 9;  // the names of eDifficulty before its "above" values
// These two values bound an inclusive range of conditions, so the filter in the score reply relies
// on the enum order: a value placed between them is picked up too.
constexpr int kRestrictFirst = static_cast<int>(GM::eStageCondition::ScorePointCorrectForRestrictUnit);
constexpr int kRestrictLast = static_cast<int>(GM::eStageCondition::PointCorrectForRestrictUnit);

using ScreenKit::setText;
using ScreenKit::show;

// Ranks count from 1, so 0 or a negative value means unranked and gives "---", while 1 gives "1".
std::string rankText(int64_t rank) {
    return rank < 1 ? std::string("---") : std::to_string(rank);
}

// Recognises the window by its object name, the prefix "WINDOW_" followed by the reward window's
// key. An empty reference gives false, which is why closing the window also clears the stored
// object.
bool isRewardWindow(const Ref<GameObject>& window) {
    return window && window->name() == std::string("WINDOW_") + mbView_SelectEventCommon::WINDOW_REWARD;
}

}  // namespace

// ---------------------------------------------------------------- shared texts

std::string cRankingEventRows::requirementText(const std::vector<GM::cStageRequireData>& requirements) {
    // Texts are collected in list order with a colon between them, so a cost and a rarity
    // requirement read as "cost:rarity".
    std::string text;
    for (const auto& r : requirements) {
        if (!text.empty()) text += ":";
        switch (r.require) {
            case GM::eStageRequire::PartyCost:
                text += format(GM::cLocalize::Get("StageRequire_PartyCost"), r.cost);
                break;
            case GM::eStageRequire::PartyRarity_EqualOrLess:
                // The rarity becomes a two-digit suffix of the text key: a value of 3 looks up
                // StageRequire_RarityEqualOrLess03, so each rarity needs a text of its own.
                text += GM::cLocalize::Get(
                    format("StageRequire_RarityEqualOrLess{0:D2}", static_cast<int>(r.rarity)));
                break;
            case GM::eStageRequire::PartyRarity_Equal:
                text +=
                    GM::cLocalize::Get(format("StageRequire_RarityEqual{0:D2}", static_cast<int>(r.rarity)));
                break;
            default:
                break;
        }
    }
    // An event without requirements still fills its label, with the text for none.
    return text.empty() ? GM::cLocalize::Get("StageRequire_None") : text;
}

// Zero and negative times mean no clear yet; initUI relies on this by starting from -1.
std::string cRankingEventRows::bestTimeText(float clearTime) {
    return clearTime > 0 ? cEventTexts::minuteSecondsText(clearTime) : GM::cLocalize::Get("Ranking_NoTime");
}

// A score has to be at least 1 to count as a result, so 0 shows the not-found text.
std::string cRankingEventRows::bestScoreText(int64_t score) {
    return score >= 1 ? format("{0}", score) : GM::cLocalize::Get("RankingScoreNotFound");
}

// Rebuilds the reward list from nothing on every call. The old rows go before the prefab and tiers
// are checked, so a caller can empty the list by passing nulls for both; only a missing parent
// leaves everything untouched.
void cRankingEventRows::fillRewards(GameObject* parent, GameObject* prefab, ScrollRect* scroll,
                                    const std::vector<Network::cWeeklyRankingRewardInfo>* tiers,
                                    const Ref<UI::mbItemInfoWindowController>& controller) {
    if (!parent) return;
    for (Transform* child : parent->transform().children()) destroy(Ref<GameObject>(&child->gameObject()));
    if (!prefab || !tiers) return;
    for (const auto& tier : *tiers) {
        Ref<GameObject> row = instantiate(*prefab, &parent->transform());
        UI::placeEntry(row->transform(), parent->transform());
        row->setActive(true);
        // The row is handed a pointer to the tier inside the caller's list, not a copy made here.
        // The label is built from the tier's lowest and highest rank.
        if (auto reward = row->getComponent<UI::mbUI_RewardItem>())
            reward->SetDisplay2(cEventTexts::rankTierLabel(tier.min_value, tier.max_value), &tier,
                                controller);
    }
    // The scroll position would otherwise stay where the former list left it, so a new list starts
    // at its top.
    if (scroll) scroll->setVerticalNormalizedPosition(1);
}

// ================================================================ time attack

void mbView_SelectEvent4::cSelectionItem::describe(Type<cSelectionItem>& type) {
    type.link("Base", &cSelectionItem::Base);
    type.link("Rank", &cSelectionItem::Rank);
    type.link("Time", &cSelectionItem::Time);
    type.link("Period", &cSelectionItem::Period);
    type.link("LimitInfo", &cSelectionItem::LimitInfo);
}

// Registers members under string names: link for single object references, field for lists, method
// for handlers. Code that finds a member by name depends on the string, so renaming the C++ member
// alone does not change the registered name.
void mbView_SelectEvent4::describe(Type<mbView_SelectEvent4>& type) {
    type.field("SelectionItem", &mbView_SelectEvent4::SelectionItem);
    type.link("Period", &mbView_SelectEvent4::Period);
    type.field("BtnTotal", &mbView_SelectEvent4::BtnTotal);
    type.field("BtnDaily", &mbView_SelectEvent4::BtnDaily);
    type.link("RewardItemPrefab", &mbView_SelectEvent4::RewardItemPrefab);
    type.link("RewardParent", &mbView_SelectEvent4::RewardParent);
    type.field("RewardDifficulty", &mbView_SelectEvent4::RewardDifficulty);
    type.field("RewardDifficultyOFF", &mbView_SelectEvent4::RewardDifficultyOFF);
    type.link("RewardScroll", &mbView_SelectEvent4::RewardScroll);
    type.link("m_ItemInfoWin", &mbView_SelectEvent4::m_ItemInfoWin);
    type.link("m_itemWindowController", &mbView_SelectEvent4::m_itemWindowController);
    type.method("OnClick_Total", &mbView_SelectEvent4::OnClick_Total);
    type.method("OnClick_Daily", &mbView_SelectEvent4::OnClick_Daily);
    type.method("OnClick_ItemInfoWin", &mbView_SelectEvent4::OnClick_ItemInfoWin);
    type.method("OnClick_Difficulty", &mbView_SelectEvent4::OnClick_Difficulty);
    type.method("OnClick_Ranking", &mbView_SelectEvent4::OnClick_Ranking);
    type.method("OnClick_Reward", &mbView_SelectEvent4::OnClick_Reward);
    type.method("OnRewardDifficulty", &mbView_SelectEvent4::OnRewardDifficulty);
    type.method("OnRewardTotal", &mbView_SelectEvent4::OnRewardTotal);
    type.method("OnRewardDaily", &mbView_SelectEvent4::OnRewardDaily);
    type.method("OnRewardClose", &mbView_SelectEvent4::OnRewardClose);
}

void mbView_SelectEvent4::OnEnter(OnEnterHandler handler) {
    mbView_SelectEventCommon::OnEnter(std::move(handler));
    // OnLeave clears m_IsEnterView, so coming back after a proper leave requests the event again.
    // Entering twice without leaving keeps the data, unless the event has ended in the meantime.
    if (!m_IsEnterView || isEventEnd()) {
        _getStageList();
        m_IsEnterView = true;
    }
    startRoutine(Story::mbUI_Tutorial::CoCreate(GM::eTutorialType::TimeQuestFirst, 1.0f, "", -1, false));
    // OnClick_Ranking turns the fade off on the way to the board, so a return can find it disabled
    // and has to start the routine that brings it back.
    if (!bgFadeEnabled()) startRoutine(waitEnableFadeScript());
}

void mbView_SelectEvent4::OnLeave(OnLeaveHandler handler) {
    DeleteWin();
    mbView_SelectEventCommon::OnLeave(std::move(handler));
    m_IsEnterView = false;
}

void mbView_SelectEvent4::_getStageList() {
    // Dropping the old reply first makes updateTime skip its work and keeps waitReplyThenBoard
    // waiting until the new one arrives.
    m_Info.reset();
    if (auto* w = windows()) w->OpenLoading(&gameObject(), {});
    // The rows read their stages from mbView_Ranking rather than m_Info, so its static copy has to
    // be cleared as well or old stages would still be found.
    mbView_Ranking::ClearRankingInfo();
    Network::cNetworkListenerManager::getTimeAttackEventInfo(this, kTimeAttackEventId);
}

void mbView_SelectEvent4::onSuccessGetTimeAttackEventInfo(
    Network::cReply<Network::cTimeAttackEventInfo> info) {
    // The dates are replaced only by a reply with content; an empty one leaves the former dates
    // standing.
    m_Info = info;
    if (m_Info) {
        StartDate = m_Info->start_date;
        EndDate = m_Info->end_date;
    }
    mbView_Ranking::SetRankingInfo(m_Info);
    // The board needs the first day and the hardest difficulty to offer its terms and buttons.
    if (m_Info) {
        mbView_Ranking::StartDate = StartDate;
        int hardest = 0;
        // The last two decimal digits of a stage id give its difficulty, so 1203 counts as 3. The
        // maximum starts at 0, which is also the result for an empty stage list.
        for (const auto& stage : m_Info->stage_list)
            hardest = std::max(hardest, static_cast<int>(stage.stage_id % 100));
        mbView_Ranking::m_maxDifficulty = static_cast<GM::eDifficulty>(hardest);
    }
    // The Easy stage serves as the test for a usable reply, and without it nothing is redrawn.
    // This has to follow SetRankingInfo, because the lookup reads what that call stored.
    // Mode::None redraws in the mode already chosen.
    if (mbView_Ranking::GetInfoTime(static_cast<int>(GM::eDifficulty::Easy)))
        changeMode(Mode::None);
    else
        Sys::cDebug::Log("stage not found");
    // Matches the OpenLoading of _getStageList and runs whether or not a stage was found.
    if (auto* w = windows()) w->CloseLoading();
}

void mbView_SelectEvent4::onFailedGetTimeAttackEventInfo(int errorCode) {
    Sys::cDebug::LogError(Network::cErrorCode::GetErrorInfo(errorCode));
    failedServerAccess();
}

// A failed daily ranking is only logged; the screen keeps the data it has.
void mbView_SelectEvent4::onFailedGetDailyTimeAttackRanking(int errorCode) {
    Sys::cDebug::LogError(Network::cErrorCode::GetErrorInfo(errorCode));
}

// Less than one whole second left already counts as ended. EndDate is the event's own end, not
// that of a single stage.
bool mbView_SelectEvent4::isEventEnd() {
    return Sys::mbServerTimeManager::getRemainSeconds(EndDate) < 1;
}

// None means redraw without switching and is never stored. The reward list is redrawn too, because
// its tiers depend on the mode.
void mbView_SelectEvent4::changeMode(Mode mode) {
    if (mode != Mode::None) mbView_Ranking::Mode = mode;
    initUI();
    initRewardUI();
}

void mbView_SelectEvent4::initUI() {
    const Mode mode = mbView_Ranking::Mode;
    // Each of these is hidden while its own mode is active, so the player is offered the other
    // one. If neither time mode is set, both groups show.
    for (auto& b : BtnTotal) show(b, mode != Mode::TimeTotal);
    for (auto& b : BtnDaily) show(b, mode != Mode::TimeDaily);
    // Difficulties count from 1 and the rows from 0, so difficulty 3 uses SelectionItem[2]. The
    // loop stops early when fewer rows are set up than there are difficulties.
    for (int d = 1; d <= cRankingEventRows::kDifficulties; ++d) {
        if (static_cast<size_t>(d - 1) >= SelectionItem.size()) break;
        auto& row = SelectionItem[static_cast<size_t>(d - 1)];
        const auto* stage = mbView_Ranking::GetInfoTime(d);
        show(row.Base, stage != nullptr);
        if (!stage) continue;
        setText(row.LimitInfo, cRankingEventRows::requirementText(stage->stage_require));
        Network::cRankingUserInfo own;
        // Mode is shared and may hold something other than a time mode, in which case neither
        // branch below fills this record. The -1 then makes bestTimeText show its no-time text.
        own.clear_time = -1;
        if (mode == Mode::TimeTotal)
            own = stage->total_ranking_info.user_info;
        else if (mode == Mode::TimeDaily)
            own = stage->daily_ranking_info.user_info;
        setText(row.Rank, rankText(own.rank));
        setText(row.Time, cRankingEventRows::bestTimeText(own.clear_time));
    }
    setText(Period, cEventTexts::periodText(mbView_SelectEventCommon::PERIOD_FORMAT, StartDate, EndDate));
    // Fills the remaining time of each row at once instead of leaving it to the next update.
    updateTime();
}

void mbView_SelectEvent4::updateTime() {
    // Between request and reply m_Info is empty, and updates keep running during that time.
    if (!m_Info || m_Info->stage_list.empty()) return;
    for (int d = 1; d <= cRankingEventRows::kDifficulties; ++d) {
        const auto* stage = mbView_Ranking::GetInfoTime(d);
        if (!stage || static_cast<size_t>(d - 1) >= SelectionItem.size()) continue;
        // The term comes from the stage's own end date, which may differ from the event's EndDate.
        // It is worked out from server time on each call, so no counter has to be kept in step.
        setText(SelectionItem[static_cast<size_t>(d - 1)].Period,
                Sys::mbServerTimeManager::getRemainTermText(stage->end_date));
    }
}

void mbView_SelectEvent4::onUpdate() {
    updateTime();
}

void mbView_SelectEvent4::OnClick_Total() {
    // The item window is hidden first because changeMode destroys the reward rows, and the window
    // would otherwise stay open over rows that are gone.
    OnClick_ItemInfoWin();
    changeMode(Mode::TimeTotal);
}

void mbView_SelectEvent4::OnClick_Daily() {
    OnClick_ItemInfoWin();
    changeMode(Mode::TimeDaily);
}

void mbView_SelectEvent4::OnClick_ItemInfoWin() {
    show(m_ItemInfoWin, false);
}

// Stores the chosen stage for the rest of the session. An ended event or a difficulty without a
// stage leaves the session untouched.
void mbView_SelectEvent4::OnClick_Difficulty(int difficulty) {
    if (isEventEnd()) {
        openTimeLimitOverDialog();
        return;
    }
    if (difficulty >= kDifficultyNames) difficulty = 0;
    const auto* stage = mbView_Ranking::GetInfoTime(difficulty);
    if (!stage) return;
    auto& session = Sys::cGlobalValue::instance();
    session.setPlayDifficulty(static_cast<GM::eDifficulty>(difficulty));
    session.setStageId(stage->stage_id);
    // The best time always comes from the total ranking, even while the daily one is on screen.
    // All session values are written before OpenWin so that they are in place when the sortie
    // window opens.
    session.timeAttackFastestTime = stage->total_ranking_info.user_info.clear_time;
    mbView_GetRewardEvent4::SetEndDate(EndDate);
    OpenWin(WINDOW_QUEST_SORTIE_PREPARATIONS, {});
}

void mbView_SelectEvent4::OnClick_Ranking() {
    if (isEventEnd()) {
        openTimeLimitOverDialog();
        return;
    }
    // The fade is switched off before the change of view; OnEnter looks for exactly this state on
    // return.
    setBgFade(false);
    startRoutine(waitReplyThenBoard());
}

Routine mbView_SelectEvent4::waitReplyThenBoard() {
    // A tap can come while a request is still running, and the board needs the stage data, so the
    // change of view waits for the reply.
    co_await until([this] { return m_Info != nullptr; });
    // The callback may run after this view is gone, so it goes through a reference it can test
    // rather than a bare this.
    Ref<mbView_SelectEvent4> self(this);
    changeView(
        eView::TimeRanking,
        [self] {
            if (auto* v = self.get()) v->activeGenericShortcutDelegate();
        },
        true);
}

void mbView_SelectEvent4::OnClick_Reward() {
    // The window is opened before the direction and the list, since OnRewardOpen only moves the
    // screen out and fills the rows.
    OpenWin(WINDOW_REWARD, {});
    OnRewardOpen();
}

void mbView_SelectEvent4::OnRewardOpen() {
    startCurrentViewDirection(false, false);
    initRewardUI();
}

void mbView_SelectEvent4::initRewardUI() {
    for (int d = 1; d <= cRankingEventRows::kDifficulties; ++d) {
        const auto i = static_cast<size_t>(d - 1);
        if (i < RewardDifficulty.size()) show(RewardDifficulty[i], mbView_Ranking::GetInfoTime(d) != nullptr);
        // The OFF object marks a difficulty that is not selected: with m_RMode at 2, the entry at
        // index 1 is hidden and the others show. Lists shorter than the number of difficulties are
        // tolerated.
        if (i < RewardDifficultyOFF.size()) show(RewardDifficultyOFF[i], static_cast<int>(m_RMode) != d);
    }
    setupRewarItems();
}

void mbView_SelectEvent4::OnRewardDifficulty(int difficulty) {
    // Tapping the current difficulty skips the rebuild, which would also throw the scroll position
    // back to the top, but still hides the item window.
    if (static_cast<int>(m_RMode) != difficulty) {
        m_RMode = static_cast<GM::eDifficulty>(difficulty);
        initRewardUI();
    }
    OnClick_ItemInfoWin();
}

void mbView_SelectEvent4::OnRewardTotal() {
    OnClick_ItemInfoWin();
    changeMode(Mode::TimeTotal);
}

void mbView_SelectEvent4::OnRewardDaily() {
    OnClick_ItemInfoWin();
    changeMode(Mode::TimeDaily);
}

void mbView_SelectEvent4::setupRewarItems() {
    const auto* stage = mbView_Ranking::GetInfoTime(static_cast<int>(m_RMode));
    if (!stage) {
        // Null prefab and tiers make fillRewards clear the rows of the former difficulty and add
        // none.
        cRankingEventRows::fillRewards(RewardParent.get(), nullptr, nullptr, nullptr, {});
        return;
    }
    // Any mode other than TimeTotal falls to the daily tiers.
    const auto& tiers = mbView_Ranking::Mode == Mode::TimeTotal ? stage->total_ranking_info.ranking_reward
                                                                : stage->daily_ranking_info.ranking_reward;
    cRankingEventRows::fillRewards(RewardParent.get(), RewardItemPrefab.get(), RewardScroll.get(), &tiers,
                                   m_itemWindowController);
}

void mbView_SelectEvent4::OnRewardClose() {
    startRoutine(closeRewardWindow());
    startCurrentViewDirection(true, false);
    // Clearing the stored window keeps onTapBackButton from taking the closed window for an open
    // one and playing the direction again.
    if (auto* w = windows()) w->setWindowObj({});
}

Routine mbView_SelectEvent4::closeRewardWindow() {
    ActiveWin(false);
    co_await nextFrame();
}

bool mbView_SelectEvent4::onTapBackButton() {
    // Opening the rewards moved the screen out, so the back button has to bring it in again just
    // as OnRewardClose does. Other windows get no direction here, and the result is false in both
    // cases.
    if (isRewardWindow(windowObj())) startCurrentViewDirection(true, false);
    return false;
}

void mbView_SelectEvent4::startCurrentViewDirection(bool isInDirection, bool isAuto) {
    startDirectionOverWindows(isInDirection, isAuto);
}

// ================================================================ score ranking

void mbView_SelectEventScore::cSelectionItem::describe(Type<cSelectionItem>& type) {
    type.link("Base", &cSelectionItem::Base);
    type.link("Rank", &cSelectionItem::Rank);
    type.link("Score", &cSelectionItem::Score);
    type.link("Period", &cSelectionItem::Period);
    type.link("LimitInfo", &cSelectionItem::LimitInfo);
    type.link("LimitRule", &cSelectionItem::LimitRule);
    type.link("LimitRuleText", &cSelectionItem::LimitRuleText);
}

void mbView_SelectEventScore::describe(Type<mbView_SelectEventScore>& type) {
    // This screen registers a fade script of its own, which setBgFade and bgFadeEnabled act on;
    // both cope with it being absent.
    type.link("m_bgFadeScript", &mbView_SelectEventScore::m_bgFadeScript);
    type.field("SelectionItem", &mbView_SelectEventScore::SelectionItem);
    type.link("Period", &mbView_SelectEventScore::Period);
    type.field("BtnTotal", &mbView_SelectEventScore::BtnTotal);
    type.field("BtnDaily", &mbView_SelectEventScore::BtnDaily);
    type.field("m_totalButtonParent", &mbView_SelectEventScore::m_totalButtonParent);
    type.field("m_dailyButtonParent", &mbView_SelectEventScore::m_dailyButtonParent);
    type.link("RewardItemPrefab", &mbView_SelectEventScore::RewardItemPrefab);
    type.link("RewardParent", &mbView_SelectEventScore::RewardParent);
    type.field("RewardDifficulty", &mbView_SelectEventScore::RewardDifficulty);
    type.field("RewardDifficultyOFF", &mbView_SelectEventScore::RewardDifficultyOFF);
    type.link("RewardScroll", &mbView_SelectEventScore::RewardScroll);
    type.link("m_ItemInfoWin", &mbView_SelectEventScore::m_ItemInfoWin);
    type.link("m_itemWindowController", &mbView_SelectEventScore::m_itemWindowController);
    type.method("OnClick_Back", &mbView_SelectEventScore::OnClick_Back);
    type.method("OnClick_Rule", &mbView_SelectEventScore::OnClick_Rule);
    type.method("OnClick_Total", &mbView_SelectEventScore::OnClick_Total);
    type.method("OnClick_Daily", &mbView_SelectEventScore::OnClick_Daily);
    type.method("OnClick_ItemInfoWin", &mbView_SelectEventScore::OnClick_ItemInfoWin);
    type.method("OnClick_Difficulty", &mbView_SelectEventScore::OnClick_Difficulty);
    type.method("OnClick_Ranking", &mbView_SelectEventScore::OnClick_Ranking);
    type.method("OnClick_Reward", &mbView_SelectEventScore::OnClick_Reward);
    type.method("OnRewardDifficulty", &mbView_SelectEventScore::OnRewardDifficulty);
    type.method("OnRewardTotal", &mbView_SelectEventScore::OnRewardTotal);
    type.method("OnRewardDaily", &mbView_SelectEventScore::OnRewardDaily);
    type.method("OnRewardClose", &mbView_SelectEventScore::OnRewardClose);
}

void mbView_SelectEventScore::setBgFade(bool enable) {
    if (auto* fade = m_bgFadeScript.get()) fade->setEnabled(enable);
}

bool mbView_SelectEventScore::bgFadeEnabled() const {
    auto* fade = m_bgFadeScript.get();
    return fade && fade->enabled();
}

Routine mbView_SelectEventScore::waitEnableFadeScript() {
    // OnEnter may disable the fade in the same frame, so it is enabled again only one frame later.
    co_await nextFrame();
    setBgFade(true);
}

void mbView_SelectEventScore::OnEnter(OnEnterHandler handler) {
    mbView_Base::OnEnter(std::move(handler));
    CreateGenericShortcut(nullptr);
    ActiveGenericShortcut(false);
    setEnableView(true);
    Common::cQuestAtlas::Download(false);
    auto* views = mbViewController::instance();
    // Coming back from the ranking board keeps the stages already loaded, while arriving from
    // elsewhere requests them anew. An event that has ended is requested again in either case.
    if ((views && views->beforeView() != eView::TimeRanking) || IsEnd()) _getStageList();
    startRoutine(Story::mbUI_Tutorial::CoCreate(GM::eTutorialType::ScoreQuestFirst, 1.0f, "", -1, false));
    if (auto* fade = m_bgFadeScript.get(); fade && fade->enabled()) {
        // A fade still enabled from before is skipped and then switched off, so it does not run
        // over the entry; the routine started below enables it again.
        fade->skipDirection(true, false, false);
        setBgFade(false);
    }
    startRoutine(waitEnableFadeScript());
}

void mbView_SelectEventScore::OnLeave(OnLeaveHandler handler) {
    DeleteWin();
    mbView_Base::OnLeave(std::move(handler));
}

void mbView_SelectEventScore::_getStageList() {
    m_Info.reset();
    if (auto* w = windows()) w->OpenLoading(&gameObject(), {});
    mbView_Ranking::ClearRankingInfo();
    // Which rankings have rewards is known only from the reply, so both groups of buttons stay
    // hidden until then.
    for (auto& p : m_totalButtonParent) show(p, false);
    for (auto& p : m_dailyButtonParent) show(p, false);
    Network::cNetworkListenerManager::getScoreRankingEventInfo(this, kScoreEventId);
}

void mbView_SelectEventScore::getStageList() {
    // Only runs the delayed background fade; the request itself is made in _getStageList.
    if (auto* fade = m_bgFadeScript.get())
        fade->delayRunDirection(true, false, mbView_SelectEventCommon::BG_FADE_DELAY, true);
}

void mbView_SelectEventScore::onSuccessGetScoreRankingEventInfo(
    Network::cReply<Network::cScoreRankingEventInfo> info) {
    m_Info = info;
    if (m_Info) {
        StartDate = m_Info->start_date;
        EndDate = m_Info->end_date;
        mbView_Ranking::StartDate = StartDate;
        const bool hasStage = !m_Info->stage_list.empty();
        // Without a stage, an empty record stands in, so the code below can read conditions and
        // rewards without a further check. The const reference keeps that temporary alive to the
        // end of the block.
        const auto& first = hasStage ? m_Info->stage_list.front() : Network::cScoreRankingStageInfo{};
        // The first stage speaks for the whole event: a ranking's buttons show only if that stage
        // has reward tiers for it.
        for (auto& p : m_totalButtonParent)
            show(p, hasStage && !first.total_ranking_info.ranking_reward.empty());
        for (auto& p : m_dailyButtonParent)
            show(p, hasStage && !first.daily_ranking_info.ranking_reward.empty());
        // The list is a member and would keep the conditions of the previous reply. Only those
        // inside the restrict range are copied.
        StageCondition.clear();
        for (const auto& c : first.condition) {
            const int kind = static_cast<int>(c.condition);
            if (kind >= kRestrictFirst && kind <= kRestrictLast) StageCondition.push_back(c);
        }
        // The result may hold no text, and IsLimited records whether it does. initUI then applies
        // this one text to all rows.
        LimitedDocument = GM::cLocalize::Get(&StageCondition);
        IsLimited = LimitedDocument.has_value();
    }
    mbView_Ranking::SetInfo(m_Info, static_cast<GM::eDifficulty>(m_MaxDifficulty));
    if (mbView_Ranking::GetInfoScore(static_cast<int>(GM::eDifficulty::Easy))) {
        // Starting again from 0 keeps a harder stage of an earlier reply from raising the limit.
        // It has to be done before changeMode, because initUI and updateTime look up no stage
        // above m_MaxDifficulty. Ids 901 and 904 would give 4.
        m_MaxDifficulty = 0;
        for (const auto& stage : m_Info->stage_list)
            m_MaxDifficulty = std::max(m_MaxDifficulty, static_cast<int>(stage.stage_id % 100));
        changeMode(Mode::None);
    } else {
        Sys::cDebug::Log("stage not found");
    }
    if (auto* w = windows()) w->CloseLoading();
}

void mbView_SelectEventScore::onFailedGetScoreRankingEventInfo(int errorCode) {
    Sys::cDebug::LogError(Network::cErrorCode::GetErrorInfo(errorCode));
    // Loading is closed before the dialog opens. Any failure of this request shows the same dialog
    // as an ended event, and its button leads back to the quest view.
    if (auto* w = windows()) w->CloseLoading();
    openTermDialog();
}

void mbView_SelectEventScore::onFailedGetDailyScoreRankingInfo(int errorCode) {
    Sys::cDebug::LogError(Network::cErrorCode::GetErrorInfo(errorCode));
}

bool mbView_SelectEventScore::IsEnd() {
    return Sys::mbServerTimeManager::getRemainSeconds(EndDate) < 1;
}

// True means the event is over and the dialog is already open, so a caller has to return at once
// without opening a window of its own.
bool mbView_SelectEventScore::CheckTerm() {
    if (!IsEnd()) return false;
    openTermDialog();
    return true;
}

void mbView_SelectEventScore::openTermDialog() {
    // The back button is blocked while the dialog is up, leaving its own button as the way out;
    // the tap function enables it again.
    Sys::mbBackButtonManager::enableBackButton(false);
    OpenWin(WINDOW_DIALOG, {});
    Ref<GameObject> window = windowObj();
    auto dialog = window ? window->getComponent<mbWindow_CommonDialog>() : Ref<mbWindow_CommonDialog>();
    if (!dialog) return;
    dialog->setText(GM::cLocalize::Get("Window_TimeLimitOverTitle"),
                    GM::cLocalize::Get("Window_TimeLimitOverText"));
    // The tap comes later, when the view or the window may be gone, so both are held as references
    // and tested before use.
    Ref<mbView_SelectEventScore> self(this);
    dialog->setTapFunction(
        [self, window] {
            if (auto* object = window.get()) destroy(Ref<GameObject>(object));
            // Done before the view is tested, so the back button works again even if the view no
            // longer exists. The stored window is cleared next, and only then does the screen
            // change.
            Sys::mbBackButtonManager::enableBackButton(true);
            auto* v = self.get();
            if (!v) return;
            if (auto* w = v->windows()) w->setWindowObj({});
            v->OnClick_Back();
        },
        GM::cLocalize::Get("Window_TimeLimitOverButton"), false);
}

void mbView_SelectEventScore::OnClick_Back() {
    Ref<mbView_SelectEventScore> self(this);
    changeView(
        eView::Quest,
        [self] {
            if (auto* v = self.get()) v->activeGenericShortcutDelegate();
        },
        true);
}

void mbView_SelectEventScore::OnClick_Rule() {
    if (CheckTerm()) return;
    OpenWin(WINDOW_RULE, {});
    if (Ref<GameObject> window = windowObj())
        if (auto rule = window->getComponent<mbWindow_Rule>()) rule->SetEventDetailText(kEventDetailKind);
    // Hides the screen's content behind the rule window, since a direction that is not automatic
    // simply disables the view.
    startCurrentViewDirection(false, false);
}

void mbView_SelectEventScore::changeMode(Mode mode) {
    if (mode != Mode::None) mbView_Ranking::Mode = mode;
    initUI();
    initRewardUI();
}

void mbView_SelectEventScore::initUI() {
    const Mode mode = mbView_Ranking::Mode;
    for (auto& b : BtnTotal) show(b, mode != Mode::ScoreTotal);
    for (auto& b : BtnDaily) show(b, mode != Mode::ScoreDaily);
    // Every row stands for a difficulty; one the event has no stage of is hidden.
    for (int d = 1; static_cast<size_t>(d - 1) < SelectionItem.size(); ++d) {
        auto& row = SelectionItem[static_cast<size_t>(d - 1)];
        // Rows above m_MaxDifficulty are not even looked up: with a maximum of 3 and five rows,
        // the last two are hidden.
        const auto* stage = d <= m_MaxDifficulty ? mbView_Ranking::GetInfoScore(d) : nullptr;
        show(row.Base, stage != nullptr);
        if (!stage) continue;
        setText(row.LimitInfo, cRankingEventRows::requirementText(stage->stage_require));
        Network::cRankingUserInfo own;
        if (mode == Mode::ScoreTotal)
            own = stage->total_ranking_info.user_info;
        else if (mode == Mode::ScoreDaily)
            own = stage->daily_ranking_info.user_info;
        setText(row.Rank, rankText(own.rank));
        setText(row.Score, cRankingEventRows::bestScoreText(own.score));
        // The text is written only when there is one, while the visibility is set every time, so a
        // restriction from an earlier event disappears.
        if (LimitedDocument) setText(row.LimitRuleText, *LimitedDocument);
        show(row.LimitRule, LimitedDocument.has_value());
    }
    setText(Period, cEventTexts::periodText(mbView_SelectEventCommon::PERIOD_FORMAT, StartDate, EndDate));
    updateTime();
}

void mbView_SelectEventScore::updateTime() {
    if (!m_Info || m_Info->stage_list.empty()) return;
    // Bounded by the reply's hardest difficulty, and the index test covers a screen with fewer
    // rows than that.
    for (int d = 1; d <= m_MaxDifficulty; ++d) {
        const auto* stage = mbView_Ranking::GetInfoScore(d);
        if (!stage || static_cast<size_t>(d - 1) >= SelectionItem.size()) continue;
        setText(SelectionItem[static_cast<size_t>(d - 1)].Period,
                Sys::mbServerTimeManager::getRemainTermText(stage->end_date));
    }
}

void mbView_SelectEventScore::onUpdate() {
    updateTime();
}

void mbView_SelectEventScore::OnClick_Total() {
    OnClick_ItemInfoWin();
    changeMode(Mode::ScoreTotal);
}

void mbView_SelectEventScore::OnClick_Daily() {
    OnClick_ItemInfoWin();
    changeMode(Mode::ScoreDaily);
}

void mbView_SelectEventScore::OnClick_ItemInfoWin() {
    show(m_ItemInfoWin, false);
}

void mbView_SelectEventScore::OnClick_Difficulty(int difficulty) {
    if (CheckTerm()) return;
    if (difficulty >= kDifficultyNames) difficulty = 0;
    const auto* stage = mbView_Ranking::GetInfoScore(difficulty);
    if (!stage) return;
    auto& session = Sys::cGlobalValue::instance();
    session.setPlayDifficulty(static_cast<GM::eDifficulty>(difficulty));
    session.setStageId(stage->stage_id);
    // As with the time attack, the session takes the total best even in daily mode, and it does so
    // before the sortie window opens.
    session.scoreAttackHighestScore = stage->total_ranking_info.user_info.score;
    mbView_GetRewardEventScore::SetEndDate(EndDate);
    OpenWin(WINDOW_QUEST_SORTIE_PREPARATIONS, {});
}

void mbView_SelectEventScore::OnClick_Ranking() {
    if (CheckTerm()) return;
    setBgFade(false);
    // The reply handler calls SetInfo before it works out m_MaxDifficulty, so the board's data is
    // stored again here with the value taken from the stage ids.
    mbView_Ranking::SetInfo(m_Info, static_cast<GM::eDifficulty>(m_MaxDifficulty));
    startRoutine(waitReplyThenBoard());
}

Routine mbView_SelectEventScore::waitReplyThenBoard() {
    // Holds the change of view back while m_Info is empty, which it is from _getStageList until
    // the reply.
    co_await until([this] { return m_Info != nullptr; });
    Ref<mbView_SelectEventScore> self(this);
    changeView(
        eView::TimeRanking,
        [self] {
            if (auto* v = self.get()) v->activeGenericShortcutDelegate();
        },
        true);
}

void mbView_SelectEventScore::OnClick_Reward() {
    OpenWin(WINDOW_REWARD, {});
    OnRewardOpen();
}

void mbView_SelectEventScore::OnRewardOpen() {
    startCurrentViewDirection(false, false);
    initRewardUI();
}

void mbView_SelectEventScore::initRewardUI() {
    // Goes through the fixed number of difficulties rather than m_MaxDifficulty, so an entry
    // without a stage is hidden explicitly.
    for (int d = 1; d <= cRankingEventRows::kDifficulties; ++d) {
        const auto i = static_cast<size_t>(d - 1);
        if (i < RewardDifficulty.size())
            show(RewardDifficulty[i], mbView_Ranking::GetInfoScore(d) != nullptr);
        if (i < RewardDifficultyOFF.size()) show(RewardDifficultyOFF[i], static_cast<int>(m_RMode) != d);
    }
    setupRewarItems();
}

void mbView_SelectEventScore::OnRewardDifficulty(int difficulty) {
    // The selected difficulty needs no rebuild, and its scroll position stays where it was.
    if (static_cast<int>(m_RMode) == difficulty) return;
    m_RMode = static_cast<GM::eDifficulty>(difficulty);
    initRewardUI();
}

void mbView_SelectEventScore::OnRewardTotal() {
    OnClick_ItemInfoWin();
    changeMode(Mode::ScoreTotal);
}

void mbView_SelectEventScore::OnRewardDaily() {
    OnClick_ItemInfoWin();
    changeMode(Mode::ScoreDaily);
}

void mbView_SelectEventScore::setupRewarItems() {
    const auto* stage = mbView_Ranking::GetInfoScore(static_cast<int>(m_RMode));
    if (!stage) {
        // Leaves the list empty instead of showing the tiers of the difficulty selected before.
        cRankingEventRows::fillRewards(RewardParent.get(), nullptr, nullptr, nullptr, {});
        return;
    }
    // The daily tiers also serve a shared mode that is not ScoreTotal, such as one left by the
    // time attack.
    const auto& tiers = mbView_Ranking::Mode == Mode::ScoreTotal ? stage->total_ranking_info.ranking_reward
                                                                 : stage->daily_ranking_info.ranking_reward;
    cRankingEventRows::fillRewards(RewardParent.get(), RewardItemPrefab.get(), RewardScroll.get(), &tiers,
                                   m_itemWindowController);
}

void mbView_SelectEventScore::OnRewardClose() {
    startRoutine(closeRewardWindow());
    startCurrentViewDirection(true, false);
    // After this windowObj is empty, so a later back tap is no longer treated as closing the
    // rewards.
    if (auto* w = windows()) w->setWindowObj({});
}

Routine mbView_SelectEventScore::closeRewardWindow() {
    ActiveWin(false);
    co_await nextFrame();
}

bool mbView_SelectEventScore::onTapBackButton() {
    if (isRewardWindow(windowObj())) startCurrentViewDirection(true, false);
    return false;
}

void mbView_SelectEventScore::startCurrentViewDirection(bool isInDirection, bool isAuto) {
    // The screen's windows lie under the view, so a direction of the view's own (not a window's)
    // shows or hides the screen's content rather than fading the view that holds them.
    if (!isAuto) {
        // Opening a window passes false and hides the content; closing passes true and shows it
        // again. Each opening therefore needs its closing call, or the screen stays hidden.
        // Automatic directions go on to the base class.
        setEnableView(isInDirection);
        return;
    }
    mbView_Base::startCurrentViewDirection(isInDirection, isAuto);
}

}  // namespace Braxo::View
