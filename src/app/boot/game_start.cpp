#include "app/boot/game_start.h"

#include "content/resources.h"
#include "core/game_manager.h"
#include "engine/device/sdk_interface.h"
#include "engine/net/bundle_cache.h"
#include "framework/generic_shortcut.h"
#include "screens/gacha/gacha_manager.h"
#include "screens/shop/shop_manager.h"
#include "screens/title_home/home_manager.h"
#include "screens/title_home/view_home.h"
#include "server/global_value.h"
#include "server/http_client.h"
#include "server/records/record_services.h"
#include "server/torvane_manager.h"
#include "story/ui_tutorial.h"

namespace Braxo::Sys {

namespace {

// What the server's records and replies read of the screens' models: the first-draw prices of the
// gacha, the purchase limit of the shop, the home's played-a-game flag and challenge badge.
class cGameModels final : public Network::iNetworkModels {
  public:
    void SetPlayGame() override { View::mbView_Home::SetPlayGame(); }
    void SetChallengeCount(const Network::cChallengeStateList* list) override {
        View::cHomeManager::instance()->SetChallengeCount(list);
    }
    bool checkDiscountOne(uint32_t gachaId) const override {
        return View::cGachaManager::instance()->checkDiscountOne(gachaId);
    }
    bool checkDiscount11(uint32_t gachaId) const override {
        return View::cGachaManager::instance()->checkDiscount11(gachaId);
    }
    int64_t PurchaseLimit() const override { return View::cShopManager::instance()->PurchaseLimit(); }
};

cGameModels s_gameModels;

}  // namespace

void startGame(PlatformServices services, bool loadBootScene) {
    if (!services.bundleCache)
        services.bundleCache = std::make_shared<BundleCache>(services.dataFolder / "bundles");
    Platform::install(std::move(services));
    // On the desktop a stand-in plays the publisher's SDK, so that its sign-in and store run the
    // game's real paths; its answers go to the receiver of the boot scene.
    Network::installPublisherSdkStandIn(PUBLISHER_RECEIVER);
    Network::setNetworkModels(&s_gameModels);
    if (loadBootScene) cSceneManager::LoadScene("00Entry");
}

// What the game keeps for the process goes with it, so that a game started again in the same
// process (as the script driver restarts it) begins as a cold start does.
void stopGame() {
    Network::setNetworkModels(nullptr);
    // The bundles and caches it loaded are let go as a restart lets them go.
    mbGameManager::RemoveBeforeStartup();
    cGlobalValue::Release();
    cResources::Release();
    mbGameManager::setIsReboot(false);
    // A lesson on the screen when the game closed is over: the next start shows the lessons afresh,
    // and the shortcut bar that the lesson held is free again.
    Story::mbUI_Tutorial::setEnableTutorial(false);
    View::mbGenericShortcut::setEnebleViewChange(true);
    // Requests of the stopped game that never ended must not hold back those of the next.
    Network::cHttpClient::forgetAll();
    PublisherSdk::install(nullptr);
    Platform::install({});
}

}  // namespace Braxo::Sys
