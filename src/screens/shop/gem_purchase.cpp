#include "screens/shop/gem_purchase.h"

#include <memory>

#include "content/localize.h"
#include "core/debug.h"
#include "engine/base/format.h"
#include "screens/framework/common_dialog.h"
#include "screens/framework/window_controller.h"
#include "screens/shop/shop_manager.h"
#include "server/purchase.h"

namespace Braxo::View {

using GM::cLocalize;

Routine cGemPurchase::Buy(Ref<mbWindow_Base> win, int32_t storeId) {
    if (cShopManager::instance()->checkGemLimit(storeId))
        co_await buySeq(win, storeId);
    else
        co_await limitWarning(win);
}

Routine cGemPurchase::buySeq(Ref<mbWindow_Base> win, int32_t storeId) {
    auto& purchase = Common::cPurchase::instance();
    if (auto* w = win.get()) {
        auto task = w->startRoutine(purchase.StartPurchaseEnumerator(storeId));
        co_await task;
    }
    if (purchase.purchaseStatus == Common::cPurchase::PurchaseStatus::PurchaseCompleteWithResultSuccess) {
        Sys::cDebug::LogWarning("購入成功:" + std::to_string(storeId));
        int64_t price = purchase.GetProductPrice(storeId);
        cShopManager::instance()->buyPurchase(storeId, price);
        if (purchase.presentCount >= 1) co_await PresentInfo(win, purchase.presentCount);
    } else {
        Sys::cDebug::LogWarning("購入失敗:" + std::to_string(storeId));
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
