/*
 * Presents the points and ranks of a point-ranking play and decides where the player goes next.
 * SetStageResultInfo fills the texts at once from the result, while OnEnter asks the server for
 * the event's end date. That date, kept in m_EndData, steers the exits: a restart or the sortie
 * window needs it to lie ahead, and OnClick_OkBack uses it to choose between the event screen and
 * the quest view. OnClick_Next refreshes the date through a stage request and then takes the same
 * way out as OK.
 */
#include "screens/quests/view_get_reward_event3.h"
#include "screens/quests/event_reward_common.h"

#include <cstdlib>

#include "battle/runtime/challenge.h"
#include "content/localize.h"
#include "core/debug.h"
#include "core/local_value.h"
#include "core/sound/bgm.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "framework/common_dialog.h"
#include "framework/view_controller.h"
#include "framework/window_controller.h"
#include "screens/quests/event_result_texts.h"
#include "screens/quests/start_stage_manager.h"
#include "screens/quests/ui_widgets.h"
#include "screens/quests/view_select_event3.h"
#include "screens/screen_kit.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/records/event_records.h"
#include "server/records/stage_play_records.h"
#include "server/records/stage_records.h"
#include "server/server_time.h"
#include "server/stage_id_converter.h"
#include "server/user_records.h"

namespace Braxo::View {

namespace {

using E = Network::cErrorCode;

constexpr Color kRankUpColour{0, 1, 1, 1};

using ScreenKit::setText;

// Picks the text key for a refused start. Codes not listed here go to the party refusal keys, and
// an empty key tells failedStartStage to show no notice.
std::string noticeKey(int code) {
    switch (code) {
        case E::Error_StaminaNotWorth:
            return "Error_StaminaNotWorth";
        case E::Error_StageNotFound:
            return "Error_StageNotFound";
        default:
            return cEventRewardCommon::partyRefusalKey(code);
    }
}

// Drops view-stack entries without changing view until the home is next below, stopping after a
// quest entry has gone.
void trimToQuest() {
    auto* views = mbViewController::instance();
    if (!views) return;
    // From the top, SelectEvent3, Quest, Home loses its first two entries and the loop breaks. The
    // entry is read before BackView drops it, since afterwards the same call would give the one
    // below.
    while (!views->viewStack().empty() && views->GetBackView(1) != eView::Home) {
        const eView top = views->GetBackView(1);
        views->BackView(false, false, {});
        if (top == eView::Quest) break;
    }
}

}  // namespace

// The key strings repeat the members' spelling exactly, m_TotalRankng included; both sides have to
// stay in step with whatever looks the names up.
void mbView_GetRewardEvent3::describe(Type<mbView_GetRewardEvent3>& type) {
    type.link("m_NewRecodeObj", &mbView_GetRewardEvent3::m_NewRecodeObj);
    type.link("m_GetScore", &mbView_GetRewardEvent3::m_GetScore);
    type.link("m_NewRecordDiff", &mbView_GetRewardEvent3::m_NewRecordDiff);
    type.link("m_TotalRankng", &mbView_GetRewardEvent3::m_TotalRankng);
    type.link("m_TotalRankUp", &mbView_GetRewardEvent3::m_TotalRankUp);
    type.link("m_TotalOneRankUpScore", &mbView_GetRewardEvent3::m_TotalOneRankUpScore);
    type.link("m_Daily", &mbView_GetRewardEvent3::m_Daily);
    type.link("m_DailyRanking", &mbView_GetRewardEvent3::m_DailyRanking);
    type.link("m_DailyRankUp", &mbView_GetRewardEvent3::m_DailyRankUp);
    type.link("m_DailyOneRankUpScore", &mbView_GetRewardEvent3::m_DailyOneRankUpScore);
    type.link("m_BossLvText", &mbView_GetRewardEvent3::m_BossLvText);
    type.method("OnClick_Restart", &mbView_GetRewardEvent3::OnClick_Restart);
    type.method("OnClick_Next", &mbView_GetRewardEvent3::OnClick_Next);
    type.method("OnClick_OkBack", &mbView_GetRewardEvent3::OnClick_OkBack);
    type.method("OnClick_Close", &mbView_GetRewardEvent3::OnClick_Close);
}

// The delta is the old rank minus the new one, so a positive value is a climb. Rank 40 with delta
// 15 means the player was 55th and shows 15 in cyan; rank 40 with delta -5 means 35th before and
// shows 5 in red. When rank plus delta is 0 or less there was no earlier rank, and the text is
// hidden.
void mbView_GetRewardEvent3::setRankChange(Text* text, const Network::cUserPointRankInfo& info) {
    if (!text) return;
    text->setText(std::to_string(std::llabs(info.rank_delta)));
    text->setColor(info.rank_delta < 0 ? Color::red() : kRankUpColour);
    text->gameObject().setActive(info.rank + info.rank_delta > 0);
}

// Floor 4 gives order 5; the last argument, 1, is the difficulty.
int64_t mbView_GetRewardEvent3::nextStageId(int category, int chapter, int64_t currentFloor) {
    return Network::cStageIdConverter::getStageId(category, chapter, currentFloor + 1, 1);
}

// Writes the texts immediately instead of waiting for OnEnter, and keeps a copy of the result for
// OnClick_Next and OnLeave.
void mbView_GetRewardEvent3::SetStageResultInfo(const Network::cStageResultInfo& info) {
    m_StageResultInfo = std::make_shared<Network::cStageResultInfo>(info);
    const auto& total = info.total_point_rank_info;
    const auto& daily = info.daily_point_rank_info;
    setText(m_GetScore, format(GM::cLocalize::Get("EventPointInfo"), daily.point_delta));
    if (auto* diff = m_NewRecordDiff.get()) {
        // Formatted twice: the inner call groups the digits, so 12345 becomes +12,345, and the
        // outer one places that string in the localized sentence.
        diff->setText(
            format(GM::cLocalize::Get("Ranking_CompareBest"), format("+{0:#,0}", daily.point_delta)));
        // Strictly less, so equalling the best score stored on the device does not show the line.
        diff->gameObject().setActive(Sys::cLocalValue::pointrankingMaxScore() < info.add_point);
    }
    // This mark follows the flag in the server's reply, whereas the line above compares with the
    // locally stored best.
    if (auto* mark = m_NewRecodeObj.get()) mark->setActive(info.is_add_point_new_record);
    setText(m_TotalRankng, format(GM::cLocalize::Get("Ranking_Place"), total.rank));
    setRankChange(m_TotalRankUp.get(), total);
    setText(m_TotalOneRankUpScore, "+" + format(GM::cLocalize::Get("EventPointInfo"), total.next_rank_delta));
    setText(m_Daily, cEventTexts::todayText());
    setText(m_DailyRanking, format(GM::cLocalize::Get("Ranking_Place"), daily.rank));
    setRankChange(m_DailyRankUp.get(), daily);
    setText(m_DailyOneRankUpScore, "+" + format(GM::cLocalize::Get("EventPointInfo"), daily.next_rank_delta));
    setText(m_BossLvText,
            format(GM::cLocalize::Get("PointEvent_BossLevel"), session().pointRankingBossLevel));
}

bool mbView_GetRewardEvent3::isEvent() {
    // An empty date counts as an event that is over. Testing for it first also keeps the empty
    // string away from the time calculation.
    if (!m_EndData.empty() && Sys::mbServerTimeManager::getRemainSeconds(m_EndData) > 0) return true;
    openTimeLimitOverDialog();
    return false;
}

void mbView_GetRewardEvent3::openTimeLimitOverDialog() {
    OpenWin("Common", {});
    Ref<GameObject> window = windowObj();
    auto dialog = window ? window->getComponent<mbWindow_CommonDialog>() : Ref<mbWindow_CommonDialog>();
    if (!dialog) return;
    dialog->setText(GM::cLocalize::Get("Window_TimeLimitOverTitle"),
                    GM::cLocalize::Get("Window_TimeLimitOverText"));
    window->transform().setAsLastSibling();
    Ref<mbView_GetRewardEvent3> self(this);
    // The tap runs later, so the view is reached through a checked Ref. The home music starts in
    // any case; only leaving the screen depends on the view still being there.
    dialog->setTapFunction(
        [self] {
            Sys::cBgm::Play(Sys::eBgmId::SysHome, 0.5f);
            if (auto* v = self.get()) v->leaveForQuest();
        },
        GM::cLocalize::Get("Window_TimeLimitOverButton"), false);
}

// The view changes first and the stack is trimmed after it, so going back from the quest view does
// not lead into the finished event again.
void mbView_GetRewardEvent3::leaveForQuest() {
    changeView(eView::Quest, nullptr, false);
    trimToQuest();
}

void mbView_GetRewardEvent3::OnClick_Restart(bool isOpenQuestSortie) {
    if (!isEvent()) return;
    // Handled before m_IsRestart is set, so opening the sortie window does not block a later
    // direct restart.
    if (isOpenQuestSortie) {
        // The controller lets go of its current window first, so the sortie window is not opened
        // on top of it as a follow-up.
        if (auto* w = windows()) w->setWindowObj({});
        OpenWin(WINDOW_QUEST_SORTIE_PREPARATIONS, {});
        return;
    }
    if (m_IsRestart) return;
    // Stays set through a successful start until OnEnter clears it; a failed start clears it at
    // once. Further taps in between are ignored.
    m_IsRestart = true;
    auto& s = session();
    // The session's stage id is left alone, which is what makes this a replay of the same stage.
    // The party is the one noted on entry, and the consumables start from an empty list.
    s.setPartyId(m_PartyId);
    s.consumeItemList = std::make_shared<std::vector<Network::cConsumeItemInfo>>();
    Ref<mbView_GetRewardEvent3> self(this);
    cStartStageManager::startStage(
        [self] {
            if (auto* v = self.get()) v->successStartStage();
        },
        [self](int code) {
            if (auto* v = self.get()) v->failedStartStage(code);
        });
}

void mbView_GetRewardEvent3::OnClick_Next() {
    // Without a result the floor is 0 and the request is for order 1.
    const int64_t floor = m_StageResultInfo ? m_StageResultInfo->current_floor : 0;
    auto& s = session();
    Network::cNetworkListenerManager::GetStageInfo(
        this, nextStageId(static_cast<int>(s.playCategory()), s.playChapter(), floor));
    if (auto* w = windows()) w->OpenLoading(&gameObject(), {});
}

void mbView_GetRewardEvent3::OnClick_OkBack() {
    // Tests the date directly rather than through isEvent(), which would open the time-over
    // dialog. Here an ended event just leads to the quest view.
    if (!m_EndData.empty() && Sys::mbServerTimeManager::getRemainSeconds(m_EndData) > 0) {
        setEnable(false);
        auto* views = mbViewController::instance();
        if (!views) return;
        views->Change(eView::SelectEvent3, false);
        // The refresh runs only if the view now current really is the event screen; the stack
        // entry is dropped either way.
        if (auto* select = dynamic_cast<mbView_SelectEvent3*>(views->GetCurrentViewBase().get())) {
            select->updateShortcutInfo();
            select->getEventStageList();
        }
        views->BackView(false, false, {});
        return;
    }
    leaveForQuest();
}

void mbView_GetRewardEvent3::OnClick_Close() {
    ActiveWin(false);
}

// The window is closed and the old challenge state reset before the play view takes over.
void mbView_GetRewardEvent3::successStartStage() {
    ActiveWin(false);
    setEnable(false);
    cChallenge::instance().reset();
    if (auto* views = mbViewController::instance()) views->Change(eView::Play, false);
}

void mbView_GetRewardEvent3::failedStartStage(int errorCode) {
    // Cleared ahead of the branches below, so the player can try again after whichever error came.
    m_IsRestart = false;
    Sys::cDebug::LogError(E::GetErrorInfo(errorCode));
    if (auto* w = windows()) w->CloseLoading();
    // A shortage of items has a dialog of its own with a title and a button, and returns before
    // the general notice is considered.
    if (errorCode == E::Error_ItemNotEnough) {
        OpenWin("Common", {});
        Ref<GameObject> window = windowObj();
        if (auto dialog =
                window ? window->getComponent<mbWindow_CommonDialog>() : Ref<mbWindow_CommonDialog>()) {
            dialog->setText(GM::cLocalize::Get("Error_MessageBox_Ok"),
                            GM::cLocalize::Get("Error_ItemNotEnough"));
            dialog->setTapFunction([] {}, std::string(), false);
            window->transform().setAsLastSibling();
        }
        return;
    }
    const std::string key = noticeKey(errorCode);
    if (!key.empty()) showNotice(key);
}

// The window opens even if it carries no mbUI_Notice component; in that case its text is left as
// it was.
void mbView_GetRewardEvent3::showNotice(const std::string& key) {
    OpenWin(WINDOW_NOTICE, {});
    Ref<GameObject> window = windowObj();
    if (auto notice = window ? window->getComponent<mbUI_Notice>() : Ref<mbUI_Notice>())
        notice->setText(GM::cLocalize::Get(key));
}

void mbView_GetRewardEvent3::onSuccessGetStageInfo(Network::cReply<Network::cStageInfo> info) {
    if (auto* w = windows()) w->CloseLoading();
    // The date must be stored before OnClick_OkBack, which judges the event by it. An empty reply
    // keeps the earlier date and still leaves the screen.
    if (info) m_EndData = info->limit_date;
    OnClick_OkBack();
}

// Shared by the failed stage, event and daily ranking requests. m_EndData is not touched, so a
// date received earlier stays in force, and without one the event still counts as over.
void mbView_GetRewardEvent3::failedRequest(int errorCode) {
    Sys::cDebug::LogError(E::GetErrorInfo(errorCode));
    if (auto* w = windows()) w->CloseLoading();
}

void mbView_GetRewardEvent3::onFailedGetStageInfo(int errorCode) {
    failedRequest(errorCode);
}

void mbView_GetRewardEvent3::onSuccessGetPointRankingEventInfo(
    Network::cReply<Network::cPointRankingEventInfo> info) {
    if (auto* w = windows()) w->CloseLoading();
    // From here on isEvent() and OnClick_OkBack can treat the event as running.
    if (info) m_EndData = info->end_date;
}

void mbView_GetRewardEvent3::onFailedGetPointRankingEventInfo(int errorCode) {
    failedRequest(errorCode);
}

void mbView_GetRewardEvent3::onFailedGetDailyPointRankingInfo(int errorCode) {
    failedRequest(errorCode);
}

void mbView_GetRewardEvent3::OnEnter(OnEnterHandler handler) {
    mbView_Base::OnEnter(std::move(handler));
    // Noted only when no window is open, so returning with one open keeps the party of the
    // finished play.
    if (!windowObj()) m_PartyId = session().PartyId();
    m_IsRestart = false;
    // The end date that guards a restart and the sortie window comes with the event being played.
    const int64_t eventId = Network::cStageIdConverter::getEventId(session().getStageId());
    Network::cNetworkListenerManager::getPointRankingEventInfo(this, eventId);
    // Closed again by whichever reply arrives, so the date has normally been settled before the
    // player can act.
    if (auto* w = windows()) w->OpenLoading(&gameObject(), {});
}

void mbView_GetRewardEvent3::OnLeave(OnLeaveHandler handler) {
    mbView_Base::OnLeave(std::move(handler));
    cEventRewardCommon::leaveRewardScreen(m_StageResultInfo);
}

}  // namespace Braxo::View
