#include "screens/quests/battle_host.h"

#include "battle/hud/ui_man.h"
#include "core/game_manager.h"
#include "engine/render/camera.h"
#include "framework/back_button_manager.h"
#include "framework/view_controller.h"

namespace Braxo::View {

namespace {
Camera* uiCamera() {
    auto* views = mbViewController::instance();
    return views ? views->m_UiCamera.get() : nullptr;
}
}  // namespace

void cBattleHost::EnterBattleMode() {
    if (auto* views = mbViewController::instance()) {
        views->setEnableMultiTouch(true);
        views->EnableTapSign(false);
        views->GoIntoPlay(true);
    }
    Sys::mbBackButtonManager::enableBackButton(false);
}

void cBattleHost::LeaveBattleMode() {
    if (auto* views = mbViewController::instance()) {
        views->GoIntoPlay(false);
        views->EnableTapSign(true);
    }
}

Camera* cBattleHost::LoadBattle() {
    Sys::cSceneManager::LoadSceneAdditive(PLAY_SCENE_NAME);
    Camera* camera = uiCamera();
    if (camera) camera->setDepth(playingCameraDepth);
    return camera;
}

void cBattleHost::UnloadBattle() {
    // The battle's scene goes at the start of the next frame. The game sent to the background
    // before then must not pause a battle that is over: its time scale of 0 would hold the next
    // screen still (a lesson's wait never ends). The HUD takes no more input from here, and lets
    // the unit icons go now: the screen that follows may ask for them in this frame, and a HUD that
    // dropped them with its scene would leave that screen waiting for icons that never come.
    if (auto* hud = Play::mbUIMan::Instance()) {
        hud->setProhibitInput(true);
        hud->releaseUnitIcons();
    }
    Sys::cSceneManager::UnloadScene(PLAY_SCENE_NAME);
    if (auto* camera = uiCamera()) camera->setDepth(defaultCameraDepth);
}

}  // namespace Braxo::View
