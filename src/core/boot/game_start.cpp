#include "core/boot/game_start.h"

#include "core/game_manager.h"
#include "core/global_value.h"
#include "engine/net/bundle_cache.h"

namespace Braxo::Sys {

void startGame(PlatformServices services, bool loadBootScene) {
    if (!services.bundleCache)
        services.bundleCache = std::make_shared<BundleCache>(services.dataFolder / "bundles");
    Platform::install(std::move(services));
    if (loadBootScene) cSceneManager::LoadScene("00Entry");
}

// What the game keeps for the process goes with it, so that a game started again in the same
// process (as the script driver restarts it) begins as a cold start does.
void stopGame() {
    cGlobalValue::Release();
    mbGameManager::setIsReboot(false);
    Platform::install({});
}

}  // namespace Braxo::Sys
