#include "server/purchase.h"

#include <algorithm>
#include <array>
#include <memory>

#include "content/localize.h"
#include "content/master/master_data.h"
#include "core/game_manager.h"
#include "core/local_value.h"
#include "core/platform.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/device/system.h"
#include "server/error_code.h"
#include "server/network_listener_manager.h"
#include "server/network_send.h"
#include "server/purchase_actions.h"
#include "server/torvane_manager.h"

namespace Braxo::Common {

using Network::TorvaneManager;

namespace {

struct Product {
    int storeId;
    const char* name;
};
constexpr std::array<Product, 21> kProducts = {{
    {7, "com.torvane.qmrx.3usd"},         {8, "com.torvane.qmrx.5usd"},
    {9, "com.torvane.qmrx.10usd"},        {10, "com.torvane.qmrx.25usd"},
    {11, "com.torvane.qmrx.43usd"},       {12, "com.torvane.qmrx.90usd"},
    {13, "com.torvane.qmrx.9usd.thlbx"},  {14, "com.torvane.qmrx.25usd.thlbd"},
    {35, "com.torvane.qmrx.25usd.hdlbr"}, {36, "com.torvane.qmrx.25usd.hdlbb"},
    {37, "com.torvane.qmrx.25usd.hdlbg"}, {101, "com.torvane.qmrx.2usd.sclb"},
    {102, "com.torvane.qmrx.26usd.xssl"}, {103, "com.torvane.qmrx.5usd.mzlb"},
    {104, "com.torvane.qmrx.1usd.mrlb1"}, {105, "com.torvane.qmrx.2usd.mrlb2"},
    {106, "com.torvane.qmrx.3usd.mrlb3"}, {107, "com.torvane.qmrx.13usd.qxlb"},
    {108, "com.torvane.qmrx.25usd.mylb"}, {109, "com.torvane.qmrx.13usd.zqlb"},
    {110, "com.torvane.qmrx.25usd.sslb"},
}};
constexpr int kFallbackStoreId = 7;
constexpr int kFirstPlainGem = 7;
constexpr int kLastPlainGem = 14;

// Whether an error reply to a credit is the server's word on the sale. A session ended, a
// maintenance or an update stops every request alike and says nothing of it.
bool answersTheSale(int errorCode) {
    using Network::cErrorCode;
    switch (errorCode) {
        case cErrorCode::Error_SessionTimeOut:
        case cErrorCode::Error_DoingMaintenance:
        case cErrorCode::Error_UpdateAppVersion:
        case cErrorCode::Error_UpdateAssetBundle:
        case cErrorCode::Error_SystemUpdate:
        case cErrorCode::Error_ServiceStopped:
        case cErrorCode::Error_HttpTimeOut:
        case cErrorCode::Error_WWWError:
            return false;
        default:
            return true;
    }
}

}  // namespace

cPurchase& cPurchase::instance() {
    static cPurchase* s_inst = new cPurchase();  // lives for the whole run, as requests may hold it
    return *s_inst;
}

void cPurchase::Initialize() {
    auto* host = Sys::mbGameManager::instance();
    if (!host) return;
    host->startRoutine(InitializeEnumerator());
    // Signed in again: a sale kept from before is finished now.
    if (hasUnfinishedSale()) host->startRoutine(FinishAfterSignInEnumerator());
}

Routine cPurchase::FinishAfterSignInEnumerator() {
    auto finished = std::make_shared<FinishedSale>();
    co_await FinishUnfinishedSale(finished);
    if (finished->end == SaleEnd::Credited) Network::cNetworkListenerManager::getUserInfo(nullptr);
    SaleNotice notice = FinishedSaleNotice(*finished);
    if (!notice.text.empty())
        Sys::Platform::alerts().show(
            {notice.title, notice.text, {GM::cLocalize::Get("WindowButtonText_Confirm")}}, [](int) {});
}

cPurchase::SaleNotice cPurchase::FinishedSaleNotice(const FinishedSale& finished) const {
    using GM::cLocalize;
    switch (finished.end) {
        case SaleEnd::Credited: {
            std::string label = ProductLabel(finished.storeId);
            return {cLocalize::Get("ShopUIGemShopTitle"),
                    label.empty() ? cLocalize::Get("ShopUIPurchaseFinishedPlain")
                                  : format(cLocalize::Get("ShopUIPurchaseFinished"), label)};
        }
        case SaleEnd::Refused:
            return RefusalNotice(finished.errorCode, true);
        default:
            return {};
    }
}

cPurchase::SaleNotice cPurchase::RefusalNotice(int errorCode, bool earlier) {
    using GM::cLocalize;
    using Network::cErrorCode;
    // Nothing refused, or the system's own dialog has told it: the failed-purchase dialog of 59, and
    // those of the codes that stop every request.
    if (errorCode == 0 || errorCode == cErrorCode::Error_PurchaseValidateFailed || !answersTheSale(errorCode))
        return {};
    const char* reason = errorCode == cErrorCode::Error_PurchaseCompleted    ? "ShopUIPurchaseRefusedLimit"
                         : errorCode == cErrorCode::Error_ItemCountOverLimit ? "ShopUIPurchaseRefusedGemLimit"
                                                                             : "ShopUIPurchaseRefusedOther";
    return {cLocalize::Get("ShopUIErrorTitle"),
            format(cLocalize::Get(earlier ? "ShopUIPurchaseEarlierRefused" : "ShopUIPurchaseRefused"),
                   cLocalize::Get(reason))};
}

Routine cPurchase::InitializeEnumerator() {
    // The gem packs of the master data; none while it is not there.
    const auto& settings = GM::cSettingData::purchaseData();
    if (settings.empty()) co_return;
    std::vector<int> ids;
    for (const auto& setting : settings) ids.push_back(setting.storeId);
    InitializeProducts(ids);
    co_await until([this] { return hasInitialized; });
}

void cPurchase::InitializeProducts(const std::vector<int>& productIds) {
    bool needed = std::any_of(productIds.begin(), productIds.end(),
                              [this](int id) { return !hasProduct(MakeProductNameByProductId(id)); });
    if (!needed) {
        std::string list;
        for (int id : productIds) list += (list.empty() ? "" : ", ") + std::to_string(id);
        logDebug("[cPurchase] >>>>>> This product don't have to be initialized " + list);
        return;
    }
    for (int id : productIds) productList.push_back(MakeProductNameByProductId(id));
    hasInitialized = true;
}

bool cPurchase::hasProduct(const std::string& productId) const {
    return std::find(productList.begin(), productList.end(), productId) != productList.end();
}

bool cPurchase::hasUnfinishedSale() const {
    return Sys::cLocalValue::purchaseRegist() >= 0 && !Sys::cLocalValue::purchaseReceipt().empty();
}

int cPurchase::StoreIdOfProduct(const std::string& productId) {
    for (const auto& product : kProducts)
        if (productId == product.name) return product.storeId;
    return 0;
}

std::string cPurchase::ProductLabel(int storeId) const {
    return describeProduct && storeId != 0 ? describeProduct(storeId) : std::string();
}

// A sale the store took is no purchase value to clear: it stays until the server has answered it.
void cPurchase::clearLocalValues() {
    if (hasUnfinishedSale()) return;
    Sys::cLocalValue::setPurchaseRegist(INVALID_VALUE);
    Sys::cLocalValue::setPurchaseResult(INVALID_VALUE);
    Sys::cLocalValue::setPurchaseTransactionID("");
    Sys::cLocalValue::setPurchaseReceipt("");
}

Routine cPurchase::StartPurchaseEnumerator(int id) {
    if (isPurchaseUnderProcess) co_return;
    isPurchaseUnderProcess = true;
    requestGivenUp = false;
    creditGivenUp = false;
    refusedCode = 0;
    keptSale = {};
    // A sale the store took earlier is finished before another is made; while the server cannot
    // be reached for it, nothing new is sold.
    if (hasUnfinishedSale()) {
        auto finished = std::make_shared<FinishedSale>();
        co_await FinishUnfinishedSale(finished);
        keptSale = *finished;
        if (hasUnfinishedSale()) {
            keptSale.end = SaleEnd::Unfinished;
            purchaseStatus = PurchaseStatus::PurchaseCompleteWithResultFailure;
            co_return;
        }
    }
    TorvaneManager::SendTrackingEventLog("ad_clicktopay", TorvaneManager::sdkTimeText());
    clearLocalValues();
    storeId = id;
    Network::cNetworkListenerManager::registPurchaseInfo(this, storeId);

    co_await until([this] {
        return purchaseStatus == PurchaseStatus::RegistPurchaseComplete ||
               purchaseStatus == PurchaseStatus::PurchaseCompleteWithResultFailure;
    });
    if (purchaseStatus == PurchaseStatus::PurchaseCompleteWithResultFailure) co_return;

    // Nothing could take the purchase: end now rather than wait for a result that never comes.
    if (!TorvaneManager::isAndroidRuntime()) {
        logError("[cPurchase] no store takes purchases on this platform");
        purchaseStatus = PurchaseStatus::PurchaseCompleteWithResultFailure;
        co_return;
    }

    // The total before this purchase: one kept from an earlier purchase would not do.
    userTotalCharge.reset();
    m_totalChargeFailed = false;
    Network::cNetworkListenerManager::getUserTotalCharge(this);
    co_await until([this] { return userTotalCharge.has_value() || m_totalChargeFailed; });
    if (!userTotalCharge) {
        purchaseStatus = PurchaseStatus::PurchaseCompleteWithResultFailure;
        co_return;
    }

    TorvaneManager::BuyProduct(MakeProductNameByProductId(storeId));
    co_await until([this] {
        return purchaseStatus == PurchaseStatus::PurchaseCompleteWithResultSuccess ||
               purchaseStatus == PurchaseStatus::PurchaseCompleteWithResultFailure;
    });
}

void cPurchase::EndPurchase() {
    isPurchaseUnderProcess = false;
    purchaseStatus = PurchaseStatus::Default;
    storeId = 0;
    clearLocalValues();
}

int64_t cPurchase::GetProductPrice(int productId) const {
    for (const auto& setting : GM::cSettingData::purchaseData())
        if (setting.storeId == productId) return setting.price;
    return -1;
}

std::string cPurchase::MakeProductNameByProductId(int id) {
    for (const auto& product : kProducts)
        if (product.storeId == id) return product.name;
    return MakeProductNameByProductId(kFallbackStoreId);
}

int cPurchase::MakeProductIdCodeFromProductName(const std::optional<std::string>& productName) {
    if (!productName) return 0;
    for (int id = kFirstPlainGem; id <= kLastPlainGem; ++id)
        if (*productName == MakeProductNameByProductId(id)) return id;
    return 0;
}

void cPurchase::SendResultPurchaseInfo(bool success, const std::string& tid, int productIdCode) {
    Network::cNetworkListenerManager::resultPurchaseInfo(this, Sys::cLocalValue::purchaseResult(), tid,
                                                         Sys::cLocalValue::purchaseReceipt(), success,
                                                         productIdCode);
}

void cPurchase::OnRuvoResultPurchaseResponse(const std::string& response) {
    std::string result = lowerAscii(response);
    std::string product = MakeProductNameByProductId(storeId);
    if (result == "success") {
        logDebug("[cPurchase] >>>>>> All Purchase Sequence Completed with SUCCESS!! " + product);
        if (hasProduct(product)) {
            logDebug("[cPurchase] >>>>>> Set Local Push : " + product);
            if (auto* bridge = TorvaneManager::Instance())
                bridge->SetPurchaseSuccessLocalPushNotification(product, storeId);
        }
        TorvaneManager::SendTrackingEventLog("ad_Buyprops", product);
        purchaseStatus = PurchaseStatus::PurchaseCompleteWithResultSuccess;
        startSpendTracking();
    } else if (result == "failure") {
        logDebug("[cPurchase] >>>>>> All Purchase Sequence Completed with FAILURE " + product);
        if (!hasUnfinishedSale()) Sys::cLocalValue::setPurchaseRegist(INVALID_VALUE);
        purchaseStatus = PurchaseStatus::PurchaseCompleteWithResultFailure;
    }
}

void cPurchase::OnGetTotalChargeResponse(Network::cReply<Network::ResponseGetTotalCharge> response) {
    if (!response) {
        m_totalChargeFailed = true;
        return;
    }
    userTotalCharge.emplace(response->user_id, response->total_charge_local, response->total_charge_usd);
}

void cPurchase::OnGetTotalChargeFailure(int errorCode) {
    logError("[cPurchase] the total charge could not be read: " + std::to_string(errorCode));
    m_totalChargeFailed = true;
}

void cPurchase::onSuccessRegistPurchaseInfo(Network::cReply<Network::cRegistPurchaseResultInfo> info) {
    if (!info) {
        logError("onSuccessRegistPurchaseInfo:\ninfo is null");
        // Without a registration nothing may be bought.
        purchaseStatus = PurchaseStatus::PurchaseCompleteWithResultFailure;
        return;
    }
    Sys::cLocalValue::setPurchaseRegist(info->handle);
    purchaseStatus = PurchaseStatus::RegistPurchaseComplete;
}

void cPurchase::onFailedRegistPurchaseInfo(int errorCode) {
    logError("onFailedRegistPurchaseInfo:\nerrorCode=" + std::to_string(errorCode));
    refusedCode = errorCode;
    purchaseStatus = PurchaseStatus::PurchaseCompleteWithResultFailure;
}

void cPurchase::onRequestDropped(Network::eListenerType type) {
    if (type == Network::eListenerType::RegistPurchaseInfo) {
        purchaseStatus = PurchaseStatus::PurchaseCompleteWithResultFailure;
        requestGivenUp = true;
    }
    if (type == Network::eListenerType::GetTotalCharge) {
        m_totalChargeFailed = true;
        // The total read after a sale only feeds the spend tracking; before the store is asked it
        // ends the purchase.
        if (isPurchaseUnderProcess && purchaseStatus != PurchaseStatus::PurchaseCompleteWithResultSuccess)
            requestGivenUp = true;
    }
}

void cPurchase::onSuccessResultPurchaseInfo(Network::cReply<Network::cGemShopBuyInfo> info) {
    if (info) {
        presentCount = info->present_count;
        std::string product = MakeProductNameByProductId(info->store_id);
        if (hasProduct(product))
            if (auto* bridge = TorvaneManager::Instance())
                bridge->SetPurchaseSuccessLocalPushNotification(product, info->store_id);
    }
    TorvaneManager::SendTrackingEventLog("ad_Buyprops", MakeProductNameByProductId(storeId));
    purchaseStatus = PurchaseStatus::PurchaseCompleteWithResultSuccess;
    startSpendTracking();
}

void cPurchase::onFailedResultPurchaseInfo(int) {
    purchaseStatus = PurchaseStatus::PurchaseCompleteWithResultFailure;
}

void cPurchase::startSpendTracking() {
    if (auto* host = Sys::mbGameManager::instance())
        host->startRoutine(SendTotalChargeTrackingEventLogEnumerator());
}

Routine cPurchase::SendTotalChargeTrackingEventLogEnumerator() {
    auto before = userTotalCharge;
    userTotalCharge.reset();
    m_totalChargeFailed = false;
    Network::cNetworkListenerManager::getUserTotalCharge(this);
    co_await until([this] { return userTotalCharge.has_value() || m_totalChargeFailed; });
    auto after = userTotalCharge;
    userTotalCharge.reset();
    if (!before || !after) co_return;
    struct Threshold {
        double usd;
        const char* event;
    };
    for (Threshold t :
         {Threshold{TOTAL_CHARGE_SMALLPAY, "SmallPay"}, Threshold{TOTAL_CHARGE_MIDDLEPAY, "MiddlePay"},
          Threshold{TOTAL_CHARGE_HIGHPAY, "HighPay"}})
        if (before->totalChargeUsd < t.usd && after->totalChargeUsd >= t.usd)
            TorvaneManager::SendTrackingEventLog(t.event, TorvaneManager::sdkTimeText());
}

namespace {

// Hears the stand-in store's credit. Like every other request, a reply lost on the way opens the
// retry window, and Retry sends the same registration again, which the server credits once: a
// credit that went through but whose answer was lost is never reported as a failed purchase that
// the player would then buy again.
//
// A credit that the player gives up in the retry window is a sale the store has taken, and only the
// server knows whether it ran before the answer was lost. The store asks once more with the same
// registration, so that its answer says what the server holds: credited now, or the credit it made
// before, never twice. Given up a second time, the sale stays kept on the device, to be finished
// once the server answers again; the purchase ends so that the shop takes input again.
class cStandInCredit final : public Network::iPurchaseInfoListener, public Network::iRequestDroppedListener {
  public:
    using Done = std::function<void(cPurchase::SaleEnd end, int errorCode)>;
    cStandInCredit(Network::cCreditPurchaseParam record, Done done)
        : m_Record(std::move(record)), m_Done(std::move(done)) {}
    void send() { Network::send(Network::Actions::creditPurchase, m_Record, this); }

    void onSuccessRegistPurchaseInfo(Network::cReply<Network::cRegistPurchaseResultInfo>) override {}
    void onFailedRegistPurchaseInfo(int) override {}
    // An answer without its record is no word of the credit: the sale is kept, and its resend
    // gets the answer the server kept.
    void onSuccessResultPurchaseInfo(Network::cReply<Network::cGemShopBuyInfo> info) override {
        finish(info ? cPurchase::SaleEnd::Credited : cPurchase::SaleEnd::Unfinished, 0);
    }
    void onFailedResultPurchaseInfo(int errorCode) override {
        if (!answersTheSale(errorCode)) {
            logWarning("[cPurchase] the credit of registration " + std::to_string(m_Record.handle) +
                       " went unanswered (" + std::to_string(errorCode) + "): the sale is kept");
            finish(cPurchase::SaleEnd::Unfinished, 0);
            return;
        }
        logWarning("[cPurchase] the credit of registration " + std::to_string(m_Record.handle) +
                   " was refused: " + std::to_string(errorCode));
        finish(cPurchase::SaleEnd::Refused, errorCode);
    }
    void onRequestDropped(Network::eListenerType type) override {
        if (type != Network::Actions::creditPurchase.type || !m_Done) return;
        if (m_Resent) {
            logWarning("[cPurchase] the credit of registration " + std::to_string(m_Record.handle) +
                       " was given up again: the sale is kept until the server answers");
            finish(cPurchase::SaleEnd::Unfinished, 0);
            return;
        }
        m_Resent = true;
        logInfo("[cPurchase] the credit of registration " + std::to_string(m_Record.handle) +
                " was given up: asking the server once more");
        send();
    }

  private:
    // The kept sale ends with the server's answer, credited or refused, and with nothing else.
    void finish(cPurchase::SaleEnd end, int errorCode) {
        if (end == cPurchase::SaleEnd::Credited || end == cPurchase::SaleEnd::Refused) {
            Sys::cLocalValue::setPurchaseRegist(cPurchase::INVALID_VALUE);
            Sys::cLocalValue::setPurchaseReceipt("");
        }
        auto done = std::move(m_Done);
        m_Done = nullptr;
        if (done) done(end, errorCode);
    }
    Network::cCreditPurchaseParam m_Record;
    Done m_Done;
    bool m_Resent = false;
};

// The credit in flight, kept until the next one: the request holds its listener by address only.
std::shared_ptr<cStandInCredit> s_credit;

// Sends the credit of the sale kept on the device.
void sendKeptCredit(cStandInCredit::Done done) {
    Network::cCreditPurchaseParam record;
    record.user_id = Network::sessionUserId();
    record.handle = Sys::cLocalValue::purchaseRegist();
    record.product_id = Sys::cLocalValue::purchaseReceipt();
    s_credit = std::make_shared<cStandInCredit>(std::move(record), std::move(done));
    s_credit->send();
}

}  // namespace

Routine cPurchase::FinishUnfinishedSale(std::shared_ptr<FinishedSale> finished) {
    *finished = {};
    if (m_Finishing) {
        co_await until([this] { return !m_Finishing; });
        co_return;
    }
    if (!hasUnfinishedSale() || !Sys::mbGameManager::instance()) co_return;
    m_Finishing = true;
    const int sold = StoreIdOfProduct(Sys::cLocalValue::purchaseReceipt());
    logInfo("[cPurchase] finishing the sale of registration " +
            std::to_string(Sys::cLocalValue::purchaseRegist()) + " that the store took earlier");
    auto answer = std::make_shared<std::optional<FinishedSale>>();
    sendKeptCredit(
        [answer, sold](SaleEnd end, int errorCode) { *answer = FinishedSale{end, sold, errorCode}; });
    co_await until([answer] { return answer->has_value(); });
    *finished = **answer;
    m_Finishing = false;
}

void creditStandInPurchase(const std::string& productId, std::function<void(bool credited)> done) {
    if (!Sys::mbGameManager::instance()) {
        done(false);
        return;
    }
    // The store has taken the sale: it is kept from now until the server has answered its credit.
    Sys::cLocalValue::setPurchaseReceipt(productId);
    sendKeptCredit([done = std::move(done)](cPurchase::SaleEnd end, int errorCode) {
        auto& purchase = cPurchase::instance();
        if (end == cPurchase::SaleEnd::Unfinished) purchase.creditGivenUp = true;
        if (end == cPurchase::SaleEnd::Refused) purchase.refusedCode = errorCode;
        done(end == cPurchase::SaleEnd::Credited);
    });
}

std::string describeStandInProduct(const std::string& productId) {
    return cPurchase::instance().ProductLabel(cPurchase::StoreIdOfProduct(productId));
}

}  // namespace Braxo::Common
