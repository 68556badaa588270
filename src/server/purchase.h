// The real-money purchase sequence: the one sequencer that registers a purchase with the game
// server, reads the total spend, buys through the publisher's SDK and tracks the spend thresholds.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "server/purchase_listeners.h"
#include "server/request_dropped.h"

namespace Braxo::Common {

// The player's total spend.
struct UserTotalCharge {
    int64_t userId = 0;
    int32_t totalChargeLocal = 0;
    double totalChargeUsd = 0;
    UserTotalCharge(int64_t user, int32_t local, double usd)
        : userId(user), totalChargeLocal(local), totalChargeUsd(usd) {}
};

class cPurchase final : public Network::iPurchaseInfoListener,
                        public Network::IRuvoResultPurchaseListener,
                        public Network::iRequestDroppedListener {
  public:
    enum class PurchaseStatus {
        Default = 0,
        RegistPurchaseComplete = 1,
        PurchaseCompleteWithResultFailure = 2,
        PurchaseCompleteWithResultSuccess = 3,
    };

    static constexpr double TOTAL_CHARGE_SMALLPAY = 2.99;
    static constexpr double TOTAL_CHARGE_MIDDLEPAY = 43.0;
    static constexpr double TOTAL_CHARGE_HIGHPAY = 210.0;
    static constexpr int64_t INVALID_VALUE = -1;

    static cPurchase& instance();

    PurchaseStatus purchaseStatus = PurchaseStatus::Default;
    int presentCount = 0;
    bool isPurchaseUnderProcess = false;
    bool hasInitialized = false;
    std::vector<std::string> productList;
    int storeId = 0;
    std::optional<UserTotalCharge> userTotalCharge;
    // How a purchase that did not succeed went: a request of it given up in the retry window before
    // the store was asked (nothing was sold); the credit of a sale the store took given up twice,
    // which leaves the sale kept (below); or the error code with which the server refused the
    // registration or the credit (nothing was sold, no money moved). All are cleared as the next
    // purchase starts.
    bool requestGivenUp = false;
    bool creditGivenUp = false;
    int refusedCode = 0;

    // A sale the store has taken stays on the device (its registration handle, and the product sold
    // as its receipt) until the server has credited or refused it: a credit given up, or a game
    // ended while it was out, loses no gems that were paid for. It is finished after sign-in, when
    // the gem shop opens, and before the next purchase starts.
    enum class SaleEnd { None, Credited, Refused, Unfinished };
    struct FinishedSale {
        SaleEnd end = SaleEnd::None;
        int storeId = 0;
        int errorCode = 0;
    };
    bool hasUnfinishedSale() const;
    // Sends the kept sale's credit again and ends once the server has answered it or the player has
    // given it up; `finished` then says how (None when there was no sale, or when another caller's
    // finish was already out and ended it: that caller tells the player).
    Routine FinishUnfinishedSale(std::shared_ptr<FinishedSale> finished);
    // How a kept sale finished at the start of the purchase that ended last.
    FinishedSale keptSale;

    // The pack's name and price as the shop lists it, for the store's question and the notices;
    // empty when the shop does not list it. Set by the shop.
    std::function<std::string(int storeId)> describeProduct;
    std::string ProductLabel(int storeId) const;
    // The store id of a product id; 0 for one no store id sells.
    static int StoreIdOfProduct(const std::string& productId);

    // What the player is told of a kept sale finished, and of a sale the server refused (`earlier`:
    // one kept from before); an empty text when there is nothing to tell, or when the system's own
    // dialog has told it.
    struct SaleNotice {
        std::string title;
        std::string text;
    };
    SaleNotice FinishedSaleNotice(const FinishedSale& finished) const;
    static SaleNotice RefusalNotice(int errorCode, bool earlier);

    // Where the purchase settings come from (the master data's purchase table); none while it
    // cannot be read.

    void Initialize();
    void InitializeProducts(const std::vector<int>& productIds);
    // The purchase of one store id; the caller starts it on itself and waits for it, then reads the
    // status and calls EndPurchase.
    Routine StartPurchaseEnumerator(int id);
    void EndPurchase();
    int64_t GetProductPrice(int productId) const;
    static std::string MakeProductNameByProductId(int id);
    static int MakeProductIdCodeFromProductName(const std::optional<std::string>& productName);
    void SendResultPurchaseInfo(bool success, const std::string& tid, int productIdCode);

    void OnRuvoResultPurchaseResponse(const std::string& response) override;
    void OnGetTotalChargeResponse(Network::cReply<Network::ResponseGetTotalCharge> response) override;
    void OnGetTotalChargeFailure(int errorCode) override;
    void onSuccessRegistPurchaseInfo(Network::cReply<Network::cRegistPurchaseResultInfo> info) override;
    void onFailedRegistPurchaseInfo(int errorCode) override;
    void onSuccessResultPurchaseInfo(Network::cReply<Network::cGemShopBuyInfo> info) override;
    void onFailedResultPurchaseInfo(int errorCode) override;
    // A registration given up in the retry window ends the purchase before the store is asked:
    // nothing is bought. A result once the store has taken the money is not given up here.
    void onRequestDropped(Network::eListenerType type) override;

  private:
    cPurchase() = default;
    Routine InitializeEnumerator();
    Routine SendTotalChargeTrackingEventLogEnumerator();
    Routine FinishAfterSignInEnumerator();
    void clearLocalValues();
    void startSpendTracking();
    bool hasProduct(const std::string& productId) const;

    bool m_totalChargeFailed = false;
    bool m_Finishing = false;
};

// Has the game server credit what the stand-in store sold, for the purchase registered last.
void creditStandInPurchase(const std::string& productId, std::function<void(bool credited)> done);
// The name and price of a product for the stand-in store's question; empty when the shop does not
// list it.
std::string describeStandInProduct(const std::string& productId);

}  // namespace Braxo::Common
