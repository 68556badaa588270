/*
 * Shows the outcome of an endless climb and leads the player into the next one. SetStageResultInfo
 * stores the result and OnEnter starts a routine that waits for it before filling the texts and
 * reward rows. OnClick_Next then asks the server about the following floor; the reply supplies the
 * time limit and the stamina cost, and opens the confirmation window. OnClick_Restart and
 * OnClick_StartNextStage rely on those two values, so they belong after that reply. Both write the
 * chosen stage into the session, which also carries the party, the floor counts and the restart
 * floor between screens.
 */
#include "screens/quests/view_get_reward_event1.h"
#include "screens/quests/event_reward_common.h"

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
#include "screens/quests/reward_item.h"
#include "screens/quests/start_stage_manager.h"
#include "screens/quests/view_get_reward.h"
#include "screens/quests/view_select_event1.h"
#include "screens/screen_kit.h"
#include "screens/shop/window_recovery_stamina.h"
#include "screens/units/window_unit_simple_detail.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/records/ranking_records.h"
#include "server/records/stage_play_records.h"
#include "server/records/stage_records.h"
#include "server/server_time.h"
#include "server/user_records.h"

namespace Braxo::View {

namespace {

using E = Network::cErrorCode;

// Floor f of the tower is stage 4,001,000,001 + f x 1000 (category 4, chapter 1, order f, Easy).
constexpr int64_t kFloorOneBase = 4'001'000'001;
constexpr int64_t kFloorStep = 1000;

void setEndlessText(const Ref<Text>& text, const std::string& content) {
    if (auto* t = text.get()) t->setText(content);
}

using ScreenKit::show;

// Stamina for playing the current stage again once it is cleared; 0 when the session holds no
// stage data.
int playedStaminaCleared() {
    const auto& data = session().stageData;
    return data ? data->staminaCleared : 0;
}

}  // namespace

// Members are registered under string names, so renaming a member in the class leaves its key here
// unchanged.
void mbView_GetRewardEvent1::describe(Type<mbView_GetRewardEvent1>& type) {
    type.link("m_ReachCheckPointObj", &mbView_GetRewardEvent1::m_ReachCheckPointObj);
    type.link("m_NotCheckPointObj", &mbView_GetRewardEvent1::m_NotCheckPointObj);
    type.field("m_ReachFloor", &mbView_GetRewardEvent1::m_ReachFloor);
    type.link("m_CountdownUnreachTxt", &mbView_GetRewardEvent1::m_CountdownUnreachTxt);
    type.link("m_NextCheckPointFloorTxt", &mbView_GetRewardEvent1::m_NextCheckPointFloorTxt);
    type.link("m_UnreachItemInfoWin", &mbView_GetRewardEvent1::m_UnreachItemInfoWin);
    type.link("m_ReachItemInfoWin", &mbView_GetRewardEvent1::m_ReachItemInfoWin);
    type.link("m_CheckPointRewardReachTxt", &mbView_GetRewardEvent1::m_CheckPointRewardReachTxt);
    type.link("m_NextCheckPointReachTxt", &mbView_GetRewardEvent1::m_NextCheckPointReachTxt);
    type.field("m_EndResultConfirmTxts", &mbView_GetRewardEvent1::m_EndResultConfirmTxts);
    type.field("m_NoneRewardObj", &mbView_GetRewardEvent1::m_NoneRewardObj);
    type.link("m_InterruptionTxt", &mbView_GetRewardEvent1::m_InterruptionTxt);
    type.method("OnClick_Next", &mbView_GetRewardEvent1::OnClick_Next);
    type.method("OnClick_Restart", &mbView_GetRewardEvent1::OnClick_Restart);
    type.method("OnClick_StartNextStage", &mbView_GetRewardEvent1::OnClick_StartNextStage);
    type.method("OnClick_Interruption", &mbView_GetRewardEvent1::OnClick_Interruption);
    type.method("OnClick_DecideInterruption", &mbView_GetRewardEvent1::OnClick_DecideInterruption);
    type.method("OnClick_DecideInterruptionCancel",
                &mbView_GetRewardEvent1::OnClick_DecideInterruptionCancel);
    type.method("OnClick_BackQuestSelect", &mbView_GetRewardEvent1::OnClick_BackQuestSelect);
    type.method("OnClick_ItemInfoWin", &mbView_GetRewardEvent1::OnClick_ItemInfoWin);
    type.method("OnClick_UnitIcon", &mbView_GetRewardEvent1::OnClick_UnitIcon);
    type.method("OnClick_Close", &mbView_GetRewardEvent1::OnClick_Close);
}

// Floor 7 with a checkpoint at 10 puts 3 into the text. A next checkpoint of 0 means there is
// none, and testing for it first keeps a negative difference off the screen.
std::string mbView_GetRewardEvent1::countdownText(int64_t currentFloor, int64_t nextCheckpointFloor) {
    return format(
        GM::cLocalize::Get(CHECKPOINT_COUNT_TEXT),
        nextCheckpointFloor == 0 ? std::string("--") : std::to_string(nextCheckpointFloor - currentFloor));
}

// A checkpoint at floor 10 gives 11, while floor 1 stays 1.
int64_t mbView_GetRewardEvent1::restartFloorAfter(int64_t currentFloor) {
    return currentFloor == 1 ? 1 : currentFloor + 1;
}

// The order is a contract with SetEndResultConfirmTexts, which matches the texts to
// m_EndResultConfirmTxts by index and treats all but the first as ways to climb on. After floor 12
// both climbing texts name floor 13, but just the last one states the stamina.
std::vector<std::string> mbView_GetRewardEvent1::endResultConfirmTexts(int staminaAgain, int64_t currentFloor,
                                                                       int nextStamina) {
    return {format(GM::cLocalize::Get("Endless_FightAgain"), staminaAgain),
            format(GM::cLocalize::Get("Endless_ClimbFromSortie"), currentFloor + 1),
            format(GM::cLocalize::Get("Endless_ClimbNow"), currentFloor + 1, nextStamina)};
}

// Keeps its own copy, so the caller's record may go away. Setting the pointer is also what ends
// the wait in setUpRoutine.
void mbView_GetRewardEvent1::SetStageResultInfo(const Network::cStageResultInfo& info) {
    m_StageResultInfo = std::make_shared<Network::cStageResultInfo>(info);
}

int64_t mbView_GetRewardEvent1::totalFloors() const {
    // The climb's reply carries the floors of a lap; the event screen kept the laps.
    return session().infiniteTryMaxFloor();
}

// The screen can be entered before its result is handed over, so the routine yields a frame at a
// time until the pointer is set.
Routine mbView_GetRewardEvent1::setUpRoutine() {
    while (!m_StageResultInfo) co_await nextFrame();
    const auto& info = *m_StageResultInfo;
    auto& s = session();
    // Stored before totalFloors() is called below, because the total is worked out from the
    // session's floors per lap and its laps.
    s.infiniteTryMaxLoopFloor = info.max_floor;
    for (const auto& text : m_ReachFloor) setEndlessText(text, std::to_string(info.current_floor));
    // The presence of the reward list decides, not its contents: an empty list still counts as a
    // checkpoint reached.
    const bool reached = info.infinite_try_reward.has_value();
    show(m_NotCheckPointObj, !reached);
    show(m_ReachCheckPointObj, reached);
    const std::string nextFloor =
        info.next_checkpoint_floor == 0 ? std::string("--") : std::to_string(info.next_checkpoint_floor);
    if (reached) {
        Sys::cLocalValue::setInfiniteNewRecodeFlag(true);
        // On the top floor there is nothing higher to start from, so the session keeps its earlier
        // value. With 50 floors, a checkpoint at 10 stores 11, which OnClick_Interruption later
        // shows.
        if (info.current_floor < totalFloors())
            s.infiniteTryOneBefourCheckPoint = restartFloorAfter(info.current_floor);
        show(m_ReachItemInfoWin, false);
        // Both rows end by switching the shared m_NoneRewardObj objects, so the later call has the
        // last word. With this order they follow the reward of the checkpoint just reached;
        // swapping the calls would make them follow the next one.
        setRewardRow(m_NextCheckPointReachTxt, format(GM::cLocalize::Get(NEXT_CHECKPOINT_TEXT), nextFloor),
                     info.infinite_try_next_reward, m_ReachItemInfoWin);
        setRewardRow(m_CheckPointRewardReachTxt,
                     format(GM::cLocalize::Get(CHECKPOINT_TEXT), info.current_floor),
                     info.infinite_try_reward, m_ReachItemInfoWin);
    } else {
        show(m_UnreachItemInfoWin, false);
        // Short of a checkpoint there is a single row, for the next reward, and the countdown
        // stands beside it.
        setEndlessText(m_CountdownUnreachTxt, countdownText(info.current_floor, info.next_checkpoint_floor));
        setRewardRow(m_NextCheckPointFloorTxt, format(GM::cLocalize::Get(NEXT_CHECKPOINT_TEXT), nextFloor),
                     info.infinite_try_next_reward, m_UnreachItemInfoWin);
    }
}

// Fills the reward row that a text sits in. The row is found by searching upwards from the text,
// so the text must stay somewhere below an mbUI_RewardItem in the scene; otherwise the method
// returns with nothing changed, the m_NoneRewardObj objects included.
void mbView_GetRewardEvent1::setRewardRow(const Ref<Text>& text, const std::string& rowText,
                                          const std::optional<std::vector<Network::cItemInfo>>& items,
                                          const Ref<GameObject>& balloon) {
    auto* t = text.get();
    if (!t) return;
    auto row = t->gameObject().getComponentInParent<UI::mbUI_RewardItem>();
    if (!row) return;
    row->Clear();
    // SetDisplay takes a ranking reward record, so the items are wrapped in a temporary one. It is
    // a local, and its address is good only until this method returns.
    Network::cWeeklyRankingRewardInfo reward;
    if (items) reward.item_list = *items;
    row->SetDisplay(rowText, &reward, balloon);
    // A missing list and an empty one look the same to the player.
    const bool none = !items || items->empty();
    for (const auto& object : m_NoneRewardObj) show(object, none);
}

// Prepares the confirmation window for the floor just played and remembers the price of the next
// one. Without a result the floor counts as 0, so the climbing texts name floor 1.
void mbView_GetRewardEvent1::SetEndResultConfirmTexts(int nextStamina) {
    const int64_t floor = m_StageResultInfo ? m_StageResultInfo->current_floor : 0;
    const auto texts = endResultConfirmTexts(playedStaminaCleared(), floor, nextStamina);
    // On the last floor this is false and fighting again is the one choice left.
    const bool climbOn = floor < totalFloors();
    // Stops at the shorter of the two lists, so a scene with fewer texts linked than the three
    // built here is not overrun.
    for (size_t i = 0; i < m_EndResultConfirmTxts.size() && i < texts.size(); ++i) {
        auto* t = m_EndResultConfirmTxts[i].get();
        if (!t) continue;
        t->setText(texts[i]);
        // The parent is switched rather than the text, so whatever surrounds the text disappears
        // with it. Index 0, fighting again, is left alone on every floor.
        if (i > 0) t->gameObject().transform().parent()->gameObject().setActive(climbOn);
    }
    // OnClick_StartNextStage passes this to startOrRecover as the cost to compare with the
    // player's stamina.
    m_NextStamina = nextStamina;
}

// More than a query: when the time is up, or no limit date has arrived yet, it opens the time-over
// dialog before returning false. Callers therefore just return and show nothing of their own.
bool mbView_GetRewardEvent1::isInfiniteEvent() {
    if (m_LimitDate && Sys::mbServerTimeManager::getRemainSeconds(*m_LimitDate) > 0) return true;
    OpenWin("Common", {});
    Ref<GameObject> window = windowObj();
    auto dialog = window ? window->getComponent<mbWindow_CommonDialog>() : Ref<mbWindow_CommonDialog>();
    if (!dialog) return false;
    dialog->setText(GM::cLocalize::Get("Window_TimeLimitOverTitle"),
                    GM::cLocalize::Get("Window_TimeLimitOverText"));
    window->transform().setAsLastSibling();
    // The tap can come long after this method has returned, so the callback holds a Ref and checks
    // it instead of using a bare this.
    Ref<mbView_GetRewardEvent1> self(this);
    dialog->setTapFunction(
        [self] {
            if (auto* v = self.get()) v->OnClick_BackQuestSelect();
        },
        GM::cLocalize::Get("Window_TimeLimitOverButton"), false);
    return false;
}

void mbView_GetRewardEvent1::OnClick_Next() {
    const int64_t floor = m_StageResultInfo ? m_StageResultInfo->current_floor : 0;
    auto& s = session();
    // Category 4, chapter 1 and floor 12 give 4,000,000,000 + 1,000,000 + 13 x 1000 + 1 =
    // 4,001,013,001. The casts come before the multiplications because the category term alone
    // exceeds a 32-bit int.
    const int64_t stageId = static_cast<int64_t>(s.playCategory()) * 1'000'000'000 +
                            static_cast<int64_t>(s.playChapter()) * 1'000'000 + (floor + 1) * kFloorStep + 1;
    Network::cNetworkListenerManager::GetStageInfo(this, stageId);
    // Both replies, success and failure, close this loading display again.
    if (auto* w = windows()) w->OpenLoading(&gameObject(), {});
}

void mbView_GetRewardEvent1::onSuccessGetStageInfo(Network::cReply<Network::cStageInfo> info) {
    // Closed before the reply is tested, so an empty reply cannot leave the loading display up.
    if (auto* w = windows()) w->CloseLoading();
    if (!info) return;
    m_LimitDate = info->limit_date;
    // Ranks None and D count as not cleared. A floor that is cleared is charged staminaCleared,
    // any other the full stamina.
    const bool cleared =
        info->result_rank != GM::eResultRank::None && info->result_rank != GM::eResultRank::D;
    SetEndResultConfirmTexts(cleared ? info->staminaCleared : info->stamina);
    OpenWin(WINDOW_END_RESULT_CONFIRM, {});
    // The confirmation window is kept here and then detached from the window controller, so
    // windows opened later do not take it for the current one. In exchange this class must hide it
    // itself, as OnClick_DecideInterruption and OnLeave do.
    m_KeepWin = windowObj();
    if (auto* w = windows()) w->setWindowObj({});
    CreateGenericShortcut(&gameObject());
    updateGenericShortcut();
    ActiveGenericShortcutBottomItem(false);
}

void mbView_GetRewardEvent1::onFailedGetStageInfo(int errorCode) {
    Sys::cDebug::LogError(E::GetErrorInfo(errorCode));
    if (auto* w = windows()) w->CloseLoading();
}

// Floor 12 becomes 4,001,000,001 + 12 x 1000 = 4,001,012,001.
void mbView_GetRewardEvent1::setFloorStage(int64_t floor) {
    session().setStageId(kFloorOneBase + floor * kFloorStep);
}

// The sortie window opens without a stamina check here. For a direct start, stamina equal to the
// cost is enough; a missing user record counts as 0 stamina and leads to the recovery window
// unless the cost is 0.
void mbView_GetRewardEvent1::startOrRecover(bool openQuestSortie, int cost) {
    if (openQuestSortie) {
        OpenWin(WINDOW_QUEST_SORTIE_PREPARATIONS, {});
        return;
    }
    const auto& user = session().userInfo();
    const int64_t stamina = user ? user->stamina_info.stamina : 0;
    if (stamina >= cost)
        Restart();
    else
        OpenWin(WINDOW_RECOVERY_STAMINA, {});
}

void mbView_GetRewardEvent1::OnClick_Restart(bool openQuestSortie) {
    // Checked before the session is touched, so an ended event leaves the stage id as it was.
    if (!isInfiniteEvent()) return;
    setFloorStage(m_StageResultInfo ? m_StageResultInfo->current_floor : 1);
    startOrRecover(openQuestSortie, playedStaminaCleared());
}

void mbView_GetRewardEvent1::OnClick_StartNextStage(bool openQuestSortie) {
    if (!isInfiniteEvent()) return;
    // Without a result this selects floor 1, where OnClick_Restart falls back to floor 1 as well.
    setFloorStage((m_StageResultInfo ? m_StageResultInfo->current_floor : 0) + 1);
    startOrRecover(openQuestSortie, m_NextStamina);
}

void mbView_GetRewardEvent1::Restart() {
    // Guards against a second tap while a start is under way. The flag is released by a failed
    // start or by entering the screen again.
    if (m_IsRestart) return;
    m_IsRestart = true;
    auto& s = session();
    s.setPartyId(m_PartyId);
    // A fresh empty list, so consumables left in the session by an earlier start are not carried
    // into this one.
    s.consumeItemList = std::make_shared<std::vector<Network::cConsumeItemInfo>>();
    Ref<mbView_GetRewardEvent1> self(this);
    cStartStageManager::startStage(
        [self] {
            auto* v = self.get();
            if (!v) return;
            v->setEnable(false);
            // The previous battle's challenge state is reset before the play view is entered.
            cChallenge::instance().reset();
            if (auto* views = mbViewController::instance()) views->Change(eView::Play, false);
        },
        [self](int code) {
            auto* v = self.get();
            if (!v) return;
            v->m_IsRestart = false;
            Sys::cDebug::LogError(E::GetErrorInfo(code));
            if (auto* w = v->windows()) w->CloseLoading();
            // This error alone gets a window; the others are logged, and the player may simply try
            // again.
            if (code == E::Error_StageNotFound) v->OpenWin(WINDOW_ANNOUNCE, {});
        });
}

void mbView_GetRewardEvent1::OnClick_Interruption() {
    setEndlessText(m_InterruptionTxt, format(GM::cLocalize::Get("ResultEvent1_Interruption"),
                                             session().infiniteTryOneBefourCheckPoint));
    OpenWin(WINDOW_INTERRUPTION, {});
}

void mbView_GetRewardEvent1::OnClick_DecideInterruption() {
    if (auto* w = windows()) {
        // Hides the current window and then each one behind it, until the controller has no more
        // to hand out.
        for (Ref<GameObject> window = w->windowObj(); window;) {
            window->setActive(false);
            window = w->GetBackWin();
        }
        w->ClearBackWin();
        w->setWindowObj({});
    }
    // The loop above does not reach this window, because it was detached from the controller when
    // it opened.
    if (auto* k = m_KeepWin.get()) k->setActive(false);
    // The quest view comes through the close transition, which needs the screen still shown; the
    // event screen replaces it at once.
    if (!m_LimitDate || Sys::mbServerTimeManager::getRemainSeconds(*m_LimitDate) < 1) {
        OnClick_BackQuestSelect();
        return;
    }
    setEnable(false);
    auto* views = mbViewController::instance();
    if (!views) return;
    views->Change(eView::SelectEvent1, false);
    // The cast gives null if another kind of view is current; the refresh calls are then skipped,
    // but the stack entry is still dropped.
    auto* select = dynamic_cast<mbView_SelectEvent1*>(views->GetCurrentViewBase().get());
    if (select) select->updateShortcutInfo();
    views->BackView(false, false, {});
    if (select) select->getEventStageList();
}

void mbView_GetRewardEvent1::OnClick_DecideInterruptionCancel() {
    // Fetched before the close, so that it can be made the current window again afterwards.
    Ref<GameObject> back = GetBackWin();
    if (auto* w = windows()) {
        w->closeWindow({});
        w->setWindowObj(back);
    }
}

void mbView_GetRewardEvent1::OnClick_BackQuestSelect() {
    Sys::cBgm::Play(Sys::eBgmId::SysHome, 0.5f);
    changeView(eView::Quest, nullptr, false);
    auto* views = mbViewController::instance();
    if (!views) return;
    // With SelectEvent1 on top of Quest on top of Home, both upper entries are dropped and the
    // loop breaks after Quest. Without a Quest entry it ends when Home is next or the stack is
    // empty.
    while (!views->viewStack().empty() && views->GetBackView(1) != eView::Home) {
        const eView top = views->GetBackView(1);
        views->BackView(false, false, {});
        if (top == eView::Quest) break;
    }
}

void mbView_GetRewardEvent1::OnClick_ItemInfoWin() {
    // The same test as in setUpRoutine, so the balloon that is hidden belongs to the half on
    // display.
    const bool reached = m_StageResultInfo && m_StageResultInfo->infinite_try_reward.has_value();
    show(reached ? m_ReachItemInfoWin : m_UnreachItemInfoWin, false);
}

// The leader of the party that climbed.
void mbView_GetRewardEvent1::OnClick_UnitIcon() {
    // The unit is handed over through a static call, so it has to be set before the window opens.
    mbWindow_UnitSimpleDetail::SetUnit(mbView_GetRewardBase::leaderUnitId());
    OpenWin(WINDOW_UNIT_SIMPLE_DETAIL, {});
}

void mbView_GetRewardEvent1::OnClick_Close() {
    if (auto* w = windows()) w->closeWindow({});
}

void mbView_GetRewardEvent1::changeToPlayView(GM::eDifficulty difficulty) {
    setEnable(false);
    session().setPlayDifficulty(difficulty);
    changeView(eView::Play, nullptr, true);
}

void mbView_GetRewardEvent1::OnEnter(OnEnterHandler handler) {
    mbView_Base::OnEnter(std::move(handler));
    m_IsRestart = false;
    Ref<GameObject> window = windowObj();
    // Read only when no window is open. Coming back with one open keeps the party that made the
    // climb, which Restart puts back into the session.
    if (!window) m_PartyId = session().PartyId();
    // Coming back from the stamina recovery window, the texts and rows still stand, so they are
    // not built again.
    if (window && window->getComponent<mbWindow_RecoveryStamina>()) {
        updateGenericShortcut();
        return;
    }
    startRoutine(setUpRoutine());
}

void mbView_GetRewardEvent1::OnLeave(OnLeaveHandler handler) {
    mbView_Base::OnLeave(std::move(handler));
    ActiveGenericShortcut(false);
    cEventRewardCommon::leaveRewardScreen(m_StageResultInfo);
    if (auto* k = m_KeepWin.get()) k->setActive(false);
    m_KeepWin = {};
    // Both halves are hidden so that the next entry does not show the old outcome while
    // setUpRoutine waits for a new one.
    show(m_ReachCheckPointObj, false);
    show(m_NotCheckPointObj, false);
    if (auto* t = m_NextCheckPointReachTxt.get())
        if (auto* parent = t->gameObject().transform().parent()) parent->gameObject().setActive(true);
}

}  // namespace Braxo::View
