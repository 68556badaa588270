#include "screens/quests/battle_host.h"

#include "core/game_manager.h"
#include "engine/render/camera.h"
#include "screens/framework/back_button_manager.h"
#include "screens/framework/view_controller.h"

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
    Sys::cSceneManager::UnloadScene(PLAY_SCENE_NAME);
    if (auto* camera = uiCamera()) camera->setDepth(defaultCameraDepth);
}

}  // namespace Braxo::View
