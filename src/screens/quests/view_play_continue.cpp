// The play view's sequences with the game server: the continue, the tutorial revive, retiring,
// retrying and the period check of timed stages.
#include <algorithm>

#include "battle/bullets/bullet_man.h"
#include "battle/hud/ui_continue.h"
#include "battle/hud/ui_man.h"
#include "battle/party/player_man.h"
#include "battle/runtime/challenge.h"
#include "content/localize.h"
#include "core/debug.h"
#include "core/misc.h"
#include "core/sound/bgm.h"
#include "core/sound/se.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/scene/engine.h"
#include "framework/back_button_manager.h"
#include "framework/common_dialog.h"
#include "framework/generic_shortcut.h"
#include "framework/view_controller.h"
#include "framework/window_controller.h"
#include "screens/quests/ui_widgets.h"
#include "screens/quests/view_play.h"
#include "screens/quests/window_quest_sortie.h"
#include "screens/screen_kit.h"
#include "screens/shop/window_shop_gem_shop.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/records/event_records.h"
#include "server/records/stage_play_records.h"
#include "server/records/stage_records.h"
#include "server/server_time.h"

namespace Braxo::View {

namespace {
using ScreenKit::currentWindowName;
using ScreenKit::logError;
using ScreenKit::views;
using ScreenKit::windows;

// Falls back to 0 when the session holds no stage data. setNotice builds localization keys from
// this number, so a missing stage ends up asking for the 0000 text.
int stageCategory() {
    auto& data = session().stageData;
    return data ? static_cast<int>(data->category) : 0;
}
// Switches the clock that drives the player unit's animator. ReviveAct sets Unscaled so that the
// revive animation keeps moving while the countdown holds the time scale at 0, and goes back to
// Normal before play resumes. Does nothing when the bullet manager, its player object or the
// animator is missing.
void animatorOfUnit(UpdateMode mode) {
    auto* bullets = Play::mbBulletMan::Instance();
    if (!bullets || !bullets->m_PlayerObj) return;
    if (auto animator = bullets->m_PlayerObj->getComponentInChildren<Animator>(true))
        animator->setUpdateMode(mode);
}
}  // namespace

// The balance is worked out locally: the cost of each continue already counted is taken off the
// last received coins. With 100 coins, a cost of 10 and two continues counted, 100 - 10 * 2 leaves
// 80. continueAct compares the result with the cost of one more continue before it sends the
// request.
int64_t mbView_Play::coinsNow() {
    auto& s = session();
    return s.coin() - s.costOfContinuePlay() * s.continueCount;
}

// Categories without a selection view of their own, Regular among them, end in the default and go
// to SelectAdv. PrepareRetry uses this when the window behind the retry was not the sortie
// preparation.
eView mbView_Play::selectionViewOf(int playCategory) {
    switch (static_cast<GM::eStageCategory>(playCategory)) {
        case GM::eStageCategory::Daily:
            return eView::SelectDaily;
        case GM::eStageCategory::Hours:
            return eView::SelectGuerrilla;
        case GM::eStageCategory::InfiniteTry:
            return eView::SelectEvent1;
        case GM::eStageCategory::Punitive:
            return eView::SelectEvent2;
        case GM::eStageCategory::Ranking:
            return eView::SelectEvent3;
        case GM::eStageCategory::TimeAttack:
            return eView::SelectEvent4;
        case GM::eStageCategory::Ranking2:
            return eView::SelectEventScore;
        case GM::eStageCategory::GetPoint:
            return eView::SelectEventGetPoint;
        default:
            return eView::SelectAdv;
    }
}

// The end itself is already outside the period: 1 second left still passes, 0 does not.
bool mbView_Play::CheckPeriod(const std::string& endDate) {
    return Sys::mbServerTimeManager::getRemainSeconds(endDate) > 0;
}

// The key carries its own format slot, which takes the stage category padded to four digits:
// category 3 turns "Continue_RetireConfirmText{0:D4}" into "Continue_RetireConfirmText0003". It
// writes into the current window, so the caller has to open the confirm window first. A window
// without a notice is left alone.
void mbView_Play::setNotice(const std::string& key) {
    auto* w = windows();
    if (!w || !w->windowObj()) return;
    if (auto notice = w->windowObj()->getComponentInChildren<mbUI_Notice>(true))
        notice->setText(GM::cLocalize::Get(format(key, stageCategory())));
}

// ---- continue

Routine mbView_Play::continueAct() {
    // actEnd is false from here until ReviveAct or TutorialReviveAct sets it again, so a second
    // start during a running continue ends at once. Without this the second run would save the
    // emptied pause area over the real one.
    if (!actEnd) co_return;
    auto party = Play::mbPlayerMan::Instance();
    if (party) {
        // The pause area is emptied for the length of the continue, so that a tap there cannot
        // open the pause window over it. The saved rectangle goes back at the end of ReviveAct.
        m_PauseRect = party->m_PauseRect;
        party->m_PauseRect = Rect();
    }
    actEnd = false;
    float wait = CONTINUE_WAIT;
    while (wait > 0) {
        // The wait follows game time, so at half speed the 1.5 seconds last 3 real ones. With the
        // battle stopped deltaTime is 0 and the loop would never end, which is why real time is
        // counted below a scale of 0.001.
        wait -= gameTime().deltaTime();
        if (gameTime().timeScale() < 0.001f) wait -= gameTime().unscaledDeltaTime();
        co_await nextFrame();
    }
    Sys::cSe::Pause();
    gameTime().setTimeScale(0);
    if (m_Filter) m_Filter->setActive(true);
    SetActiveUICamera(true);
    auto& s = session();
    // Without stage data no continue is allowed. With 3 allowed and 2 used, 3 - 2 = 1 still opens
    // the continue window; with 3 used the result is 0 and the window without a continue opens
    // instead.
    int allowed = s.stageData ? s.stageData->_continue : 0;
    bool left = allowed - s.continueCount >= 1;
    openWindow(left ? WINDOW_CONTINUE : WINDOW_NOT_CONTINUE, {});
    auto* w = windows();
    Ref<GameObject> window = w ? w->windowObj() : Ref<GameObject>();
    Ref<Play::mbUIContinue> widget =
        window ? window->getComponentInChildren<Play::mbUIContinue>(true) : Ref<Play::mbUIContinue>();
    if (widget) {
        widget->Set(left);
        widget->Init();
    }
    m_ContinueState = eContinueState::Input;
    // Polls the window once a frame. Input means a tap on the widget is awaited; Decide means a
    // tap was handled and another window or a request has taken over. The loop does not end on the
    // answer itself but when the revive sets actEnd.
    while (!actEnd) {
        std::string name = currentWindowName();
        // Coming back to either continue window, from a cancel, a closed dialog or a failed
        // request, arms it again. The widget is fetched anew because the window now on screen may
        // not be the one the old reference came from.
        if (m_ContinueState == eContinueState::Decide &&
            (name == WINDOW_CONTINUE || name == WINDOW_NOT_CONTINUE)) {
            m_ContinueState = eContinueState::Input;
            if (auto* w2 = windows(); w2 && w2->windowObj())
                widget = w2->windowObj()->getComponentInChildren<Play::mbUIContinue>(true);
            if (widget) widget->Init();
        }
        if (m_ContinueState == eContinueState::Input && widget && widget->IsClick()) {
            bool yes = widget->IsContinue();
            if (auto* hud = Play::mbUIMan::Instance()) hud->setIsContinue(yes);
            Ref<GameObject> continueWindow = windows() ? windows()->windowObj() : Ref<GameObject>();
            // The shortage is caught here before anything is sent. With 25 coins received, a cost
            // of 10 and two continues counted, 5 are left, less than the 10 needed, so the dialog
            // opens with the continue window as the one to return to.
            if (yes && coinsNow() < s.costOfContinuePlay()) {
                openWindow(WINDOW_COMMON, continueWindow);
                if (auto* w2 = windows(); w2 && w2->windowObj())
                    if (auto dialog = w2->windowObj()->getComponent<mbWindow_CommonDialog>()) {
                        dialog->setText(GM::cLocalize::Get("Continue_Title"),
                                        GM::cLocalize::Get("Continue_ShortageCoinText"));
                        Ref<mbView_Play> self(this);
                        Ref<GameObject> dialogObj = w2->windowObj();
                        // The button goes back once, and only while the dialog is still the
                        // current window: the back key may have gone back already while the
                        // dialog's close ran, and a second return would close the continue
                        // window again, leaving the battle with nothing to answer.
                        dialog->setTapFunction(
                            [self, dialogObj] {
                                auto* w3 = mbWindowController::instance();
                                if (!dialogObj || !w3 || w3->windowObj() != dialogObj) return;
                                mbWindowController::putAway(dialogObj);
                                if (auto* v = self.get()) v->OnClick_Cancel();
                            },
                            "", false);
                        w2->windowObj()->transform().setAsLastSibling();
                    }
                Sys::mbBackButtonManager::enableBackButton(false);
            } else if (yes) {
                // The continue is only requested here. Success goes on in ReviveAct through
                // onSuccessContinueStage; a failure or a dropped request goes through
                // continueOfferBack, which brings the offer back.
                ActiveWin(false);
                if (auto* w2 = windows()) w2->OpenLoading(&gameObject(), {});
                Network::cNetworkListenerManager::ContinueStage(this, s.getStageId());
            } else {
                openWindow(WINDOW_RETIRE, continueWindow);
                setNotice("Continue_RetireConfirmText{0:D4}");
            }
            // Leaving Input keeps the following frames from handling this same tap again, which
            // would open the window or send the request a second time.
            m_ContinueState = eContinueState::Decide;
            widget->Init();
        }
        co_await nextFrame();
    }
}

// actEnd stays false here, so continueAct keeps running until ReviveAct has revived the party and
// finished the countdown.
void mbView_Play::onSuccessContinueStage() {
    if (auto* w = windows()) w->CloseLoading();
    Sys::mbBackButtonManager::enableBackButton(false);
    startRoutine(ReviveAct());
}

void mbView_Play::onFailedContinueStage(int errorCode) {
    logError(errorCode);
    continueOfferBack();
}

void mbView_Play::continueOfferBack() {
    if (auto* w = windows()) w->CloseLoading();
    // The battle would wait for ever: the continue window comes back so that the player can try
    // again or give up.
    openWindow(session().stageData && session().stageData->_continue - session().continueCount >= 1
                   ? WINDOW_CONTINUE
                   : WINDOW_NOT_CONTINUE,
               {});
    // Decide rather than Input: on its next pass continueAct then sees the reopened window,
    // fetches its widget and initialises it before reading taps. Input would make it go on reading
    // the widget it held before.
    m_ContinueState = eContinueState::Decide;
}

void mbView_Play::currentWindowBack() {
    // The loading window hid the window the player asked from; without it the paused battle has
    // nothing to tap, so it comes back for the player to try again or cancel.
    auto* w = windows();
    // Acts only on a window that is still current but hidden. One that is already showing is not
    // opened again.
    if (w && w->windowObj() && !w->windowObj()->activeSelf()) w->ActiveWindow(false);
    // Input comes back with the window the player was on.
    if (auto* v = views()) v->setEnableMultiTouch(true);
}

// Each dropped request has to release whoever waits for it. The continue and the retire bring
// their window back directly, while the retry and the stage info only set flags, because
// PrepareRetry, retireCoroutine or checkRetryCoroutine is still looping on them and does its own
// clean-up.
void mbView_Play::onRequestDropped(Network::eListenerType type) {
    using T = Network::eListenerType;
    auto* w = windows();
    switch (type) {
        case T::ContinueStage:
            continueOfferBack();
            break;
        case T::RetireStage:
            if (w) w->CloseLoading();
            currentWindowBack();
            break;
        case T::RetryStage:
            if (w) w->CloseLoading();
            m_retryFailed = true;
            break;
        case T::GetStageInfo:
            if (w) w->CloseLoading();
            // Both flags are needed: m_GetEventStageFlag ends the wait, and m_periodDropped tells
            // the waiting routine that there was no answer. With the first alone, a given-up
            // request would look like an expired stage and open the time-limit window.
            m_periodDropped = true;
            m_GetEventStageFlag = true;
            break;
        default:
            break;
    }
    // The retry window gave the back key back to the screens; in a battle it stays this view's.
    Sys::mbBackButtonManager::enableBackButton(false);
}

// Runs after the server has accepted the continue. Time runs again until the party's total health
// is above 0, then stops for the countdown, and is released only after that. Setting actEnd near
// the end is what lets continueAct leave its loop.
Routine mbView_Play::ReviveAct() {
    if (m_Filter) m_Filter->setActive(false);
    gameTime().setTimeScale(1);
    animatorOfUnit(UpdateMode::Unscaled);
    if (auto* hud = Play::mbUIMan::Instance()) {
        hud->setIsPlayUI(false);
        hud->setIsReviveAction(true);
    }
    // A party that no longer exists also ends the wait, so the routine does not hang when the
    // battle goes away during the revive.
    co_await until([] {
        auto party = Play::mbPlayerMan::Instance();
        return !party || party->HPAll() > 0;
    });
    gameTime().setTimeScale(0);
    auto countdown = startRoutine(Countdown());
    co_await countdown;
    // The back key or a trip away stops the countdown and pauses the battle again: the revive ends
    // once play resumes from the pause window, so that the battle stays still under it.
    while (m_Pause || m_CancelCountDown != eCancelCountDown::None) co_await nextFrame();
    animatorOfUnit(UpdateMode::Normal);
    if (auto* hud = Play::mbUIMan::Instance()) hud->setIsReviveAction(false);
    actEnd = true;
    gameTime().setTimeScale(1);
    Sys::cSe::UnPause();
    if (auto* w = windows()) w->setWindowObj({});
    if (auto party = Play::mbPlayerMan::Instance()) party->m_PauseRect = m_PauseRect;
}

// Works in step with the battle display through the TutorialRevive number: waits for it to reach
// 2, answers with 3, runs the countdown, then sets 0. A missing display ends the wait too.
Routine mbView_Play::TutorialReviveAct() {
    co_await until([] {
        auto* hud = Play::mbUIMan::Instance();
        return !hud || hud->TutorialRevive() == 2;
    });
    if (auto* hud = Play::mbUIMan::Instance()) hud->setTutorialRevive(3);
    auto countdown = startRoutine(Countdown());
    co_await countdown;
    actEnd = true;
    if (auto* hud = Play::mbUIMan::Instance()) hud->setTutorialRevive(0);
}

void mbView_Play::OnClick_GemShortage() {
    auto* w = windows();
    if (!w) return;
    // Called for its effect, not its result: it steps back from the shortage dialog, so that the
    // current window read next is the continue window and not the dialog.
    w->GetBackWin();
    // The gem shop opens over the continue window, which comes back once the shop has closed.
    Ref<GameObject> continueWindow = w->windowObj();
    View::mbWindow_ShopGemShop::GemShop(Ref<mbView_Base>(this), continueWindow);
}

// ---- the period check

bool mbView_Play::beginPeriodCheck(bool requestFirst) {
    // Prepares the flags that the waiting routines read. A Regular stage has no period, so it
    // passes at once: both flags become true, no request is sent and the function returns false.
    // For other categories both start false, and the reply decides.
    m_periodDropped = false;
    m_RetryStage = session().playCategory() == GM::eStageCategory::Regular;
    m_GetEventStageFlag = m_RetryStage;
    if (m_RetryStage) return false;
    auto* w = windows();
    Ref<GameObject> kept = w ? w->windowObj() : Ref<GameObject>();
    if (requestFirst) Network::cNetworkListenerManager::GetStageInfo(this, session().getStageId());
    if (w) {
        w->OpenLoading(&gameObject(), {});
        // Puts the asking window back as the current one behind the loading display. The routines
        // read windowObj() after the wait and hand it on as the window to return to, and
        // currentWindowBack shows it again when the request is dropped.
        w->setWindowObj(kept);
    }
    if (!requestFirst) Network::cNetworkListenerManager::GetStageInfo(this, session().getStageId());
    return true;
}

Routine mbView_Play::periodCheck(bool requestFirst) {
    beginPeriodCheck(requestFirst);
    while (!m_GetEventStageFlag) co_await nextFrame();
}

// The common end of a period check. m_RetryStage holds the verdict, used for retiring as well as
// for retrying, and m_GetEventStageFlag ends the wait, so a reply handler that skipped it would
// leave the loading window's routine waiting for ever.
void mbView_Play::answered(bool retryStage, bool keepBackKey) {
    if (auto* w = windows()) w->CloseLoading();
    if (keepBackKey) Sys::mbBackButtonManager::enableBackButton(false);
    m_GetEventStageFlag = true;
    m_RetryStage = retryStage;
}

void mbView_Play::onSuccessGetStageInfo(Network::cReply<Network::cStageInfo> info) {
    // A reply without data counts as an ended period, the same as a failed request.
    answered(info && CheckPeriod(info->limit_date), true);
}

void mbView_Play::onFailedGetStageInfo(int /*errorCode*/) {
    answered(false, true);
}

// A missing or empty list gives false, and finding the current stage in it gives true. A list that
// holds only other stages leaves the earlier verdict, which is false when beginPeriodCheck has
// sent a request.
void mbView_Play::onSuccessGetEventStageList(Network::cReply<Network::cEventStageList> stageList) {
    bool retry = m_RetryStage;
    if (!stageList || stageList->event_stage_list.empty()) retry = false;
    if (stageList)
        for (const auto& entry : stageList->event_stage_list)
            if (entry.stage_id == session().getStageId()) retry = true;
    answered(retry, true);
}

void mbView_Play::onFailedGetEventStageList(int errorCode) {
    logError(errorCode);
    // The flag is set on failure too, or the waiting routine would never go on. m_RetryStage is
    // not touched, so the value from before the request stands.
    m_GetEventStageFlag = true;
    if (auto* w = windows()) w->CloseLoading();
}

void mbView_Play::onSuccessGetGuerrillaStageList(Network::cReply<Network::cDailyStageList> stageList) {
    answered(stageList && stageList->checkEnableHourStage(session().getStageId()), true);
}

void mbView_Play::onFailedGetGuerrillaStageList(int /*errorCode*/) {
    Sys::cDebug::LogError("ゲリラクエストリスト取得に失敗.");
    m_GetEventStageFlag = true;
    if (auto* w = windows()) w->CloseLoading();
}

void mbView_Play::onSuccessGetPointRankingEventInfo(Network::cReply<Network::cPointRankingEventInfo> info) {
    answered(info && CheckPeriod(info->end_date), true);
}

void mbView_Play::onFailedGetPointRankingEventInfo(int errorCode) {
    logError(errorCode);
    m_GetEventStageFlag = true;
    if (auto* w = windows()) w->CloseLoading();
}

// Leaves the check's flags alone, so a daily ranking reply neither ends nor decides a period
// check.
void mbView_Play::onSuccessGetDailyPointRankingInfo(Network::cReply<Network::cPointRankingInfo>) {}

void mbView_Play::onFailedGetDailyPointRankingInfo(int errorCode) {
    logError(errorCode);
}

namespace {
// The end's day, read as its first moment: the server clock's date-time reading takes no date alone.
std::string dayText(const DateTime& date) {
    // Pads month and day to two digits: 5 March 2024 becomes "2024-03-05 00:00:00".
    return format("{0}-{1:D2}-{2:D2} 00:00:00", date.year(), date.month(), date.day());
}
}  // namespace

void mbView_Play::onSuccessGetDefeatBossEventInfo(Network::cReply<Network::cDefeatBossEventInfo> info) {
    answered(info && CheckPeriod(dayText(info->EndDate())), true);
}

void mbView_Play::onFailedGetDefeatBossEventInfo(int errorCode) {
    logError(errorCode);
    m_GetEventStageFlag = true;
    if (auto* w = windows()) w->CloseLoading();
}

void mbView_Play::onSuccessGetScoreRankingEventInfo(Network::cReply<Network::cScoreRankingEventInfo> info) {
    answered(info && CheckPeriod(dayText(Sys::cMisc::DateTimeParse(info->end_date, DateTime()))), true);
}

void mbView_Play::onFailedGetScoreRankingEventInfo(int errorCode) {
    logError(errorCode);
    m_GetEventStageFlag = true;
    if (auto* w = windows()) w->CloseLoading();
}

void mbView_Play::onSuccessGetDailyScoreRankingInfo(Network::cReply<Network::cScoreRankingInfo>) {}
void mbView_Play::onFailedGetDailyScoreRankingInfo(int) {}
void mbView_Play::onSuccessGetScoreRankingInfo(Network::cReply<Network::cScoreRankingInfo>) {}
void mbView_Play::onFailedGetScoreRankingInfo(int) {}

// ---- retire

void mbView_Play::OnClick_Retire() {
    startRoutine(retireCoroutine());
}

// After the check there are three ways on: a dropped request shows the asking window again, a
// stage still in its period gets the confirm window, and one past it gets the time-limit window.
// The dropped case must be tested first, since m_RetryStage is false there as well.
Routine mbView_Play::retireCoroutine() {
    co_await periodCheck(false);
    if (m_periodDropped) {
        currentWindowBack();
        co_return;
    }
    Ref<GameObject> current = windows() ? windows()->windowObj() : Ref<GameObject>();
    if (m_RetryStage) {
        openWindow(WINDOW_RETIRE, current);
        setNotice("Continue_RetireConfirmText{0:D4}");
    } else {
        openTimeLimitOverWindow(current);
    }
}

void mbView_Play::OnClick_DecideRetire() {
    // Sounds may still be paused from the continue, so the pause is lifted before they are stopped
    // and does not carry over to what plays next.
    Sys::cSe::UnPause();
    Sys::cSe::StopAll();
    if (auto* w = windows()) w->OpenLoading(&gameObject(), {});
    Network::cNetworkListenerManager::RetireStage(this, session().getStageId());
    if (auto* v = views()) v->setEnableMultiTouch(false);
}

void mbView_Play::onSuccessRetireStage() {
    auto* w = windows();
    if (w) {
        w->CloseLoading();
        if (w->windowObj()) w->windowObj()->setActive(false);
        w->setWindowObj({});
        w->ClearBackWin();
    }
    Sys::mbBackButtonManager::enableBackButton(false);
    // The windows are cleared before the view goes back, and the stage id is reset only
    // afterwards, so it is still set while BackView is called.
    BackView();
    session().setStageId(-1);
}

void mbView_Play::onFailedRetireStage(int errorCode) {
    if (auto* w = windows()) w->CloseLoading();
    logError(errorCode);
    currentWindowBack();
}

// ---- retry

void mbView_Play::OnClick_Retry() {
    startRoutine(checkRetryCoroutine());
}

// Only decides whether the confirm window may open. PrepareRetry asks for the period again,
// because the stage can run out while the player is looking at that window.
Routine mbView_Play::checkRetryCoroutine() {
    co_await periodCheck(true);
    if (m_periodDropped) {
        currentWindowBack();
        co_return;
    }
    if (m_RetryStage) {
        Ref<GameObject> current = windows() ? windows()->windowObj() : Ref<GameObject>();
        openWindow(WINDOW_RETRY, current);
        setNotice("Continue_RetryConfirmText{0:D4}");
    } else {
        openTimeLimitOverWindow({});
    }
}

void mbView_Play::OnClick_DecideRetry(bool openQuestSortie) {
    Sys::cSe::UnPause();
    Sys::cSe::StopAll();
    startRoutine(PrepareRetry(openQuestSortie));
}

void mbView_Play::onSuccessRetryStage() {
    Sys::cDebug::Log("succeed retry stage.");
    cChallenge::instance().reset();
    // PrepareRetry loops until this flag or m_retryFailed is set, so each outcome of the request
    // has to set one of the two.
    m_IsRetryStage = true;
    if (auto* w = windows()) w->CloseLoading();
}

void mbView_Play::onFailedRetryStage(int errorCode) {
    logError(errorCode);
    if (auto* w = windows()) w->CloseLoading();
    m_retryFailed = true;
}

// Runs as numbered states: check the period, ask the server for the retry, then either leave for
// the sortie preparation or fade out and start the battle again in this view. The result flags are
// cleared before any request goes out, so an old answer cannot end a new wait.
Routine mbView_Play::PrepareRetry(bool openQuestSortie) {
    auto& s = session();
    // State 0.
    if (auto* v = views()) v->setEnableMultiTouch(false);
    int64_t stageBefore = s.getStageId();
    bool rewound = false;
    m_RetryStage = s.playCategory() == GM::eStageCategory::Regular;
    m_GetEventStageFlag = m_RetryStage;
    m_periodDropped = false;
    m_retryFailed = false;
    // An endless run is retried from its first stage, so the id is changed before the period and
    // the retry are asked for. If the player stands at 1007 in a run begun at 1001, both requests
    // name 1001, and a failed or dropped retry puts 1007 back.
    if (s.playCategory() == GM::eStageCategory::InfiniteTry) {
        s.setStageId(s.infiniteTryStartStageId);
        rewound = true;
    }
    if (!m_RetryStage) {
        Network::cNetworkListenerManager::GetStageInfo(this, s.getStageId());
        if (auto* w = windows()) {
            Ref<GameObject> kept = w->windowObj();
            w->OpenLoading(&gameObject(), {});
            w->setWindowObj(kept);
        }
    }
    // State 1.
    while (!m_GetEventStageFlag) co_await nextFrame();
    // A dropped check is let through here on purpose: it skips the retry request below and ends in
    // the branch that restores the pause window.
    if (!m_RetryStage && !m_periodDropped) {
        openTimeLimitOverWindow({});
        co_return;
    }
    m_IsRetryStage = false;
    if (!m_periodDropped) {
        if (openQuestSortie) Sys::cBgm::Play(Sys::eBgmId::SysHome, 0.5f);
        Network::cNetworkListenerManager::RetryStage(this, s.getStageId());
        if (auto* w = windows()) {
            Ref<GameObject> kept = w->windowObj();
            w->OpenLoading(&gameObject(), {});
            w->setWindowObj(kept);
        }
        while (!m_IsRetryStage && !m_retryFailed) co_await nextFrame();
    }
    if (m_retryFailed || m_periodDropped) {
        // The retry did not go through, or was given up: the stage stays as it was and the pause
        // window is back.
        if (rewound) s.setStageId(stageBefore);
        if (auto* v = views()) v->setEnableMultiTouch(true);
        if (auto* w = windows()) {
            w->ClearBackWin();
            if (w->windowObj()) w->windowObj()->setActive(false);
            w->setWindowObj({});
        }
        openWindow(WINDOW_PAUSE, {});
        co_return;
    }
    if (openQuestSortie) {
        // State 2.
        auto* w = windows();
        auto* v = views();
        if (!w || !v) co_return;
        // The window behind has to be read before ClearBackWin. If it was the sortie preparation,
        // the target is the view behind this one; otherwise the play category picks the selection
        // view.
        Ref<GameObject> last = w->GetBackWin();
        eView target = last && last->getComponent<mbWindow_QuestSortiePreparations>()
                           ? v->GetBackView(1)
                           : selectionViewOf(static_cast<int>(s.playCategory()));
        w->ClearBackWin();
        cChallenge::instance().reset();
        changeViewOpenWin(target, GM::cLocalize::Get("WindowName_QuestSortiePreparations"));
        if (auto current = v->GetCurrentViewBase()) current->updateGenericShortcut();
        v->BackView(false, false, nullptr);
        v->BackView(false, false, nullptr);
        co_return;
    }
    // State 3.
    s.continueCount = 0;
    // Reached only once the server has accepted the retry. The fade is awaited before the windows
    // are cleared and the battle is left, so the player does not see the change.
    auto fade = startRoutine(FadeOutAction());
    // State 4.
    co_await fade;
    if (auto* w = windows()) {
        w->ClearBackWin();
        if (w->windowObj()) w->windowObj()->setActive(false);
        w->setWindowObj({});
    }
    cChallenge::instance().reset();
    Ref<mbView_Play> self(this);
    // The battle is started again through the view's own leave and enter, since entering is what
    // loads the battle scene. The handler stops the music and hides the fade object, and holds a
    // Ref that it tests because the view may be gone by then.
    OnLeave([self] {
        Sys::cBgm::Stop();
        if (auto* v = self.get())
            if (v->m_FadeObj) v->m_FadeObj->setActive(false);
    });
    OnEnter([] {});
}

// ---- the time-limit-over window and leaving for the quest screen

void mbView_Play::openTimeLimitOverWindow(const Ref<GameObject>& backWin) {
    // The common dialog must be the current window before its component can be fetched and filled.
    // The tap puts that very dialog away through the captured object, then leaves for the quest
    // screen if the view still exists.
    openWindow(WINDOW_COMMON, backWin);
    auto* w = windows();
    if (!w || !w->windowObj()) return;
    auto dialog = w->windowObj()->getComponent<mbWindow_CommonDialog>();
    if (!dialog) return;
    dialog->setText(GM::cLocalize::Get("Window_TimeLimitOverTitle"),
                    GM::cLocalize::Get("Window_TimeLimitOverText"));
    Ref<mbView_Play> self(this);
    Ref<GameObject> dialogObj = w->windowObj();
    dialog->setTapFunction(
        [self, dialogObj] {
            mbWindowController::putAway(dialogObj);
            if (auto* v = self.get()) v->OnClick_BackQuestView();
        },
        GM::cLocalize::Get("Window_TimeLimitOverButton"), false);
}

void mbView_Play::OnClick_BackQuestView() {
    auto* w = windows();
    auto* v = views();
    if (w) {
        w->ClearBackWin();
        if (w->windowObj()) w->windowObj()->setActive(false);
        w->setWindowObj({});
    }
    Sys::cSe::UnPause();
    Sys::cSe::StopAll();
    Sys::cBgm::Play(Sys::eBgmId::SysHome, 0.5f);
    Sys::mbBackButtonManager::enableBackButton(true);
    // Goes no further when the view stack cannot be cut back to the quest screen; windows, sounds
    // and the back key have already been reset by then.
    if (!v || !v->DropStackToQuest()) return;
    changeView(eView::Quest, nullptr, false);
    // The stamina the start paid is counted only by the server, and no result comes to fetch the
    // user's values: the quest screen's bar is given the record the server reports now. The change
    // of view runs on after this call, so the bar is the quest view's, not the current one's.
    Ref<mbView_Base> quest = v->GetViewBase(eView::Quest);
    Ref<GameObject> bar = quest ? quest->GetShortcut() : Ref<GameObject>();
    Ref<mbGenericShortcut> shortcut = bar ? bar->getComponent<mbGenericShortcut>() : Ref<mbGenericShortcut>();
    Network::cNetworkListenerManager::getUserInfo(shortcut.get());
}

// Returns to the window the current one was opened from, for instance from the retire confirmation
// to the continue window, where continueAct then arms the widget again. With nothing behind, the
// current window is just closed.
void mbView_Play::OnClick_Cancel() {
    auto* w = windows();
    if (!w) return;
    if (Ref<GameObject> back = w->GetBackWin())
        reopenByName(back);
    else
        ActiveWin(false);
}

}  // namespace Braxo::View
