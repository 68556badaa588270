#include "screens/shop/gem_purchase.h"

#include <memory>

#include "content/localize.h"
#include "core/debug.h"
#include "engine/base/format.h"
#include "framework/common_dialog.h"
#include "framework/window_controller.h"
#include "screens/shop/shop_manager.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/purchase.h"
#include "server/request_dropped.h"
#include "server/user_listeners.h"
#include "server/user_records.h"

namespace Braxo::View {

using GM::cLocalize;

namespace {

// The gems of the user record as the server last told them, without the local correction that a
// fresh record drops.
int64_t recordGems() {
    const auto& info = Sys::cGlobalValue::instance().userInfo();
    return info ? static_cast<int64_t>(info->free_gem) + info->charge_gem : -1;
}

// A fresh user record, read to learn what the server holds; `read` is false once the request has
// failed or been given up.
class cUserInfoCheck final : public Network::iUserInfoListener, public Network::iRequestDroppedListener {
  public:
    void send() { Network::cNetworkListenerManager::getUserInfo(this); }
    void onSuccessGetUserInfo(Network::cReply<Network::cUserInfo> info) override { end(info != nullptr); }
    void onFailedGetUserInfo(int) override { end(false); }
    void onRequestDropped(Network::eListenerType type) override {
        if (type == Network::eListenerType::Login) end(false);
    }
    bool done = false;
    bool read = false;

  private:
    void end(bool got) {
        read = got;
        done = true;
    }
};

// The check in flight, kept until the next one: the request holds its listener by address only.
std::shared_ptr<cUserInfoCheck> s_check;

}  // namespace

Routine cGemPurchase::Buy(Ref<mbWindow_Base> win, int32_t storeId, std::shared_ptr<bool> told) {
    if (cShopManager::instance()->checkGemLimit(storeId))
        co_await buySeq(win, storeId, std::move(told));
    else
        co_await limitWarning(win);
}

Routine cGemPurchase::buySeq(Ref<mbWindow_Base> win, int32_t storeId, std::shared_ptr<bool> told) {
    auto& purchase = Common::cPurchase::instance();
    const int64_t gemsBefore = recordGems();
    if (auto* w = win.get()) {
        auto task = w->startRoutine(purchase.StartPurchaseEnumerator(storeId));
        co_await task;
    }
    bool made =
        purchase.purchaseStatus == Common::cPurchase::PurchaseStatus::PurchaseCompleteWithResultSuccess;
    int presents = made ? purchase.presentCount : 0;
    // The credit of a sale the store took was given up: only a fresh user record says whether the
    // server made it. A request given up before the store was asked sold nothing.
    const char* outcome = nullptr;
    if (!made && purchase.creditGivenUp) {
        auto check = std::make_shared<cUserInfoCheck>();
        s_check = check;
        check->send();
        while (!check->done) co_await nextFrame();
        if (!check->read || gemsBefore < 0) {
            outcome = "ShopUIPurchaseUnchecked";
        } else if (recordGems() > gemsBefore) {
            made = true;
            outcome = "ShopUIPurchaseArrived";
        } else {
            outcome = "ShopUIPurchaseNotMade";
        }
    } else if (!made && purchase.requestGivenUp) {
        outcome = "ShopUIPurchaseNotMade";
    }
    if (made) {
        Sys::cDebug::LogWarning("購入成功:" + std::to_string(storeId));
        int64_t price = purchase.GetProductPrice(storeId);
        cShopManager::instance()->buyPurchase(storeId, price);
        if (presents >= 1) co_await PresentInfo(win, presents);
    } else {
        Sys::cDebug::LogWarning("購入失敗:" + std::to_string(storeId));
    }
    if (outcome) {
        if (told) *told = true;
        co_await OneButtonDialog(win, cLocalize::Get("ShopUIGemShopTitle"), cLocalize::Get(outcome));
    }
    purchase.EndPurchase();
}

Routine cGemPurchase::OneButtonDialog(Ref<mbWindow_Base> win, std::string title, std::string text) {
    auto* w = win.get();
    auto* windows = mbWindowController::instance();
    if (!w || !windows) co_return;
    w->OpenWindow("Common", {});
    Ref<GameObject> opened = windows->windowObj();
    Ref<mbWindow_CommonDialog> dialog;
    while (opened && !(dialog = opened->getComponent<mbWindow_CommonDialog>())) co_await nextFrame();
    auto* d = dialog.get();
    if (!d) co_return;
    auto tapped = std::make_shared<bool>(false);
    d->setText(title, text);
    d->setTapFunction([tapped] { *tapped = true; }, "", false);
    // The dialog's object going counts as an answer too, so that nothing waits for ever.
    while (!*tapped && opened) co_await nextFrame();
}

Routine cGemPurchase::limitWarning(Ref<mbWindow_Base> win) {
    co_await OneButtonDialog(win, cLocalize::Get("ShopUIErrorTitle"), cLocalize::Get("ShopUIErrorGemLimit"));
}

Routine cGemPurchase::PresentInfo(Ref<mbWindow_Base> win, int count) {
    co_await OneButtonDialog(win, cLocalize::Get("ShopUIInfoPresentTitle"),
                             format(cLocalize::Get("ShopUIInfoPresent"), count));
}

}  // namespace Braxo::View
