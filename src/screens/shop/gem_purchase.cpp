#include "screens/shop/gem_purchase.h"

#include <memory>

#include "content/localize.h"
#include "core/debug.h"
#include "engine/base/format.h"
#include "framework/common_dialog.h"
#include "framework/window_controller.h"
#include "screens/shop/shop_manager.h"
#include "server/network_listener_manager.h"
#include "server/purchase.h"
#include "server/records/shop_records.h"

namespace Braxo::View {

using GM::cLocalize;

namespace {

// The entry of the paid shop that sells a store id, or none.
const Network::cShopInfo* paidEntry(int32_t storeId) {
    const auto* paid = cShopManager::instance()->AccountingShop();
    if (!paid) return nullptr;
    for (const auto& entry : *paid)
        if (entry.store_id() == storeId) return &entry;
    return nullptr;
}

// A pack as its row names it, or a set by its name.
std::string productName(const Network::cShopInfo& entry) {
    if (entry.IsCampaign()) return cLocalize::Get(format("CampaignSet{0:D4}", entry.campaign_set_id));
    return cShopManager::getItemName(entry.item_category, entry.item_id) +
           format(" x {0}", entry.item_count + entry.item_bonus);
}

// The name and price of what a store id sells, as the store's question shows it.
std::string productLabel(int storeId) {
    const Network::cShopInfo* entry = paidEntry(storeId);
    if (!entry) return {};
    std::string name = productName(*entry);
    if (entry->price_usd < 0) return name;
    return name + format(" (US${0:0.00})", entry->price_usd);
}

// A kept sale credited: the shop counts it as bought; the gems come with a fresh user record,
// which the shop asks for, or this when the shop no longer lists the product.
void countCredited(int storeId) {
    auto& purchase = Common::cPurchase::instance();
    if (cShopManager::instance()->buyPurchase(storeId, purchase.GetProductPrice(storeId)) != eShopError::None)
        Network::cNetworkListenerManager::getUserInfo(nullptr);
}

Routine tell(Ref<mbWindow_Base> win, Common::cPurchase::SaleNotice notice) {
    if (!notice.text.empty()) co_await cGemPurchase::OneButtonDialog(win, notice.title, notice.text);
}

}  // namespace

void cGemPurchase::NameProducts() {
    Common::cPurchase::instance().describeProduct = &productLabel;
}

Routine cGemPurchase::Buy(Ref<mbWindow_Base> win, int32_t storeId, std::shared_ptr<bool> told) {
    if (cShopManager::instance()->checkGemLimit(storeId))
        co_await buySeq(win, storeId, std::move(told));
    else
        co_await limitWarning(win);
}

Routine cGemPurchase::FinishKeptSale(Ref<mbWindow_Base> win) {
    NameProducts();
    auto& purchase = Common::cPurchase::instance();
    if (!purchase.hasUnfinishedSale() || purchase.isPurchaseUnderProcess) co_return;
    auto finished = std::make_shared<Common::cPurchase::FinishedSale>();
    co_await purchase.FinishUnfinishedSale(finished);
    if (finished->end == Common::cPurchase::SaleEnd::Credited) countCredited(finished->storeId);
    co_await tell(win, purchase.FinishedSaleNotice(*finished));
}

Routine cGemPurchase::buySeq(Ref<mbWindow_Base> win, int32_t storeId, std::shared_ptr<bool> told) {
    NameProducts();
    auto& purchase = Common::cPurchase::instance();
    // A sale kept from before is finished, and told, before the store is asked again; while the
    // server cannot be reached for it nothing new is sold.
    if (purchase.hasUnfinishedSale() && !purchase.isPurchaseUnderProcess) {
        co_await FinishKeptSale(win);
        if (purchase.hasUnfinishedSale()) {
            if (told) *told = true;
            co_await OneButtonDialog(win, cLocalize::Get("ShopUIGemShopTitle"),
                                     cLocalize::Get("ShopUIPurchaseEarlierKept"));
            co_return;
        }
    }
    if (auto* w = win.get()) {
        auto task = w->startRoutine(purchase.StartPurchaseEnumerator(storeId));
        co_await task;
    }
    bool made =
        purchase.purchaseStatus == Common::cPurchase::PurchaseStatus::PurchaseCompleteWithResultSuccess;
    int presents = made ? purchase.presentCount : 0;
    // A sale kept from before was finished first: the player hears how, before the new one.
    const Common::cPurchase::FinishedSale kept = purchase.keptSale;
    if (kept.end == Common::cPurchase::SaleEnd::Credited) countCredited(kept.storeId);
    co_await tell(win, purchase.FinishedSaleNotice(kept));
    Common::cPurchase::SaleNotice outcome;
    if (!made) {
        if (kept.end == Common::cPurchase::SaleEnd::Unfinished) {
            outcome = {cLocalize::Get("ShopUIGemShopTitle"), cLocalize::Get("ShopUIPurchaseEarlierKept")};
        } else if (purchase.creditGivenUp) {
            // The store took the sale and the server could not be told: the sale is kept.
            outcome = {cLocalize::Get("ShopUIGemShopTitle"), cLocalize::Get("ShopUIPurchaseKept")};
        } else if (purchase.requestGivenUp) {
            outcome = {cLocalize::Get("ShopUIGemShopTitle"), cLocalize::Get("ShopUIPurchaseNotMade")};
        } else {
            outcome = Common::cPurchase::RefusalNotice(purchase.refusedCode, false);
        }
    }
    if (made) {
        Sys::cDebug::LogWarning("購入成功:" + std::to_string(storeId));
        int64_t price = purchase.GetProductPrice(storeId);
        const Network::cShopInfo* entry = paidEntry(storeId);
        // A set leaves the list once bought out: the player hears what it brought.
        std::string boughtSet = entry && entry->IsCampaign() ? productName(*entry) : std::string();
        cShopManager::instance()->buyPurchase(storeId, price);
        if (!boughtSet.empty())
            co_await OneButtonDialog(win, cLocalize::Get("ShopUIGemShopTitle"),
                                     format(cLocalize::Get("ShopUICampaignBought"), boughtSet));
        if (presents >= 1) co_await PresentInfo(win, presents);
    } else {
        Sys::cDebug::LogWarning("購入失敗:" + std::to_string(storeId));
    }
    if (!outcome.text.empty()) {
        if (told) *told = true;
        co_await OneButtonDialog(win, outcome.title, outcome.text);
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
