// The real-money purchase sequence: the one sequencer that registers a purchase with the game
// server, reads the total spend, buys through the publisher's SDK and tracks the spend thresholds.
#pragma once

#include <cstdint>
#include <functional>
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
    // the store was asked (nothing was sold), or the credit of a sale the store took given up twice,
    // which the server may or may not have made. Both are cleared as the next purchase starts.
    bool requestGivenUp = false;
    bool creditGivenUp = false;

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
    void clearLocalValues();
    void startSpendTracking();
    bool hasProduct(const std::string& productId) const;

    bool m_totalChargeFailed = false;
};

// Has the game server credit what the stand-in store sold, for the purchase registered last.
void creditStandInPurchase(const std::string& productId, std::function<void(bool credited)> done);

}  // namespace Braxo::Common
