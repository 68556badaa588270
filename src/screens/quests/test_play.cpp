/*
 * Runs a test battle on a pushed copy of the global values and puts the old ones back afterwards.
 * Start hands startSeq to the game manager; it downloads behind a loading window, then switches to
 * the test-play view. That view enters battle mode, waits for the battle managers and polls for
 * the end of the battle in onUpdate. The push made by Setup is undone by one Remove, either when
 * the download fails or at the end of waitFadeOut.
 */
#include "screens/quests/test_play.h"

#include "battle/hud/ui_man.h"
#include "battle/party/player_man.h"
#include "battle/runtime/test_main.h"
#include "core/game_manager.h"
#include "framework/back_button_manager.h"
#include "framework/view_controller.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "screens/quests/start_stage_manager.h"
#include "server/global_value.h"

namespace Braxo::View {

void cTestPlay::Setup(int64_t unitId) {
    // The push comes before instance() is read, so the stage and unit ids land on the pushed
    // values and not on the session's own.
    Sys::cGlobalValue::PushInstance();
    auto& copy = Sys::cGlobalValue::instance();
    copy.setStageId(TEST_STAGE_ID);
    if (unitId > 0) copy.testUnitId = static_cast<int>(unitId);
}

void cTestPlay::Remove() {
    Sys::cGlobalValue::PopInstance();
}

void cTestPlay::Start(GameObject* transform, int64_t unitId) {
    if (auto* host = Sys::mbGameManager::instance())
        host->startRoutine(startSeq(Ref<GameObject>(transform), unitId));
}

Routine cTestPlay::startSeq(Ref<GameObject> transform, int64_t unitId) {
    Setup(unitId);
    auto* windows = mbWindowController::instance();
    auto* views = mbViewController::instance();
    GameObject* at = transform ? transform.get() : (views ? &views->gameObject() : nullptr);
    if (windows) windows->OpenLoading(at, {});
    auto manager = cStartStageManager::startStageTestPlay();
    while (!manager->isFinish()) co_await nextFrame();
    if (auto* w = mbWindowController::instance()) w->CloseLoading();
    // Its downloads given up, the try-out does not begin: the player is back where it was asked for.
    if (manager->errorCode() != 0) {
        // Undoes the push of Setup, since waitFadeOut, which does it otherwise, does not run on
        // this path.
        Remove();
        co_return;
    }
    if (auto* v = mbViewController::instance()) v->ChangeViewToTestPlay();
}

void mbView_TestPlay::describe(Type<mbView_TestPlay>& type) {
    type.field("m_fadeDirection", &mbView_TestPlay::m_fadeDirection);
}

void mbView_TestPlay::setEnable(bool enable) {
    if (enable) {
        cBattleHost::EnterBattleMode();
        return;
    }
    if (auto* views = mbViewController::instance()) views->setEnableMultiTouch(false);
    cBattleHost::LeaveBattleMode();
    Sys::mbBackButtonManager::enableBackButton(true);
}

bool mbView_TestPlay::checkEnablePlay() {
    return Play::mbPlayerMan::Instance() && Play::mbUIMan::Instance() && Play::mbTestMain::Instance();
}

void mbView_TestPlay::OnEnter(OnEnterHandler handler) {
    setEnable(true);
    cBattleHost::LoadBattle();
    mbView_Base::OnEnter(std::move(handler));
    startRoutine(waitFadeIn());
}

void mbView_TestPlay::OnLeave(OnLeaveHandler handler) {
    setEnable(false);
    cBattleHost::UnloadBattle();
    mbView_Base::OnLeave(std::move(handler));
}

Routine mbView_TestPlay::waitFadeIn() {
    while (!checkEnablePlay()) co_await nextFrame();
    if (auto* fade = m_fadeDirection.get()) fade->startDirection(false, true, true);
    // Raised once the battle managers exist, so onUpdate does not look for the end of a battle
    // that is still loading.
    m_shouldCheckEnd = true;
}

void mbView_TestPlay::onUpdate() {
    if (!m_shouldCheckEnd) return;
    auto* main = Play::mbTestMain::Instance();
    if (main && main->isEndTestRoom()) {
        startRoutine(waitFadeOut());
        // Lowered so that later frames do not start a second waitFadeOut, which would pop the
        // global values twice.
        m_shouldCheckEnd = false;
    }
}

Routine mbView_TestPlay::waitFadeOut() {
    if (auto* fade = m_fadeDirection.get()) {
        fade->gameObject().setActive(true);
        fade->startDirection(true, false, true);
        while (m_fadeDirection && m_fadeDirection->isRunDirection()) co_await nextFrame();
    }
    // Ending and exiting are separate states: the first starts the fade, the second must hold
    // before the session is restored.
    while (true) {
        auto* main = Play::mbTestMain::Instance();
        if (main && main->isExitTestRoom()) break;
        co_await nextFrame();
    }
    cTestPlay::Remove();
    if (auto* views = mbViewController::instance()) views->BackViewFromTestPlay();
}

}  // namespace Braxo::View
