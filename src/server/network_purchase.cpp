// The purchase actions of the facade, and their routes.
#include "core/local_value.h"
#include "server/network_listener_manager.h"
#include "server/network_send.h"
#include "server/purchase_actions.h"
#include "server/purchase_listeners.h"
#include "server/reply_routes.h"

namespace Braxo::Network {

namespace A = Actions;
using T = eListenerType;

// The caller supplies only the item, which is sent as store_id; the user always comes from the
// session. The reply reaches the listener through the RegistPurchaseInfo route below.
void cNetworkListenerManager::registPurchaseInfo(iPurchaseInfoListener* listener, int32_t itemId) {
    cRegistPurchaseParam record;
    record.user_id = sessionUserId();
    record.store_id = itemId;
    send(A::registPurchaseInfo, record, listener);
}

// Several arguments change name on the way into the record. With handle 7, number "A1", receipt
// "r", false and product code 30, the record holds handle 7, order "A1", receipt "r", result false
// and id 30.
void cNetworkListenerManager::resultPurchaseInfo(iPurchaseInfoListener* listener, int64_t handle,
                                                 const std::string& purchaseNumber,
                                                 const std::string& receipt, bool isSucceed,
                                                 int64_t productIdCode) {
    cResultPurchaseParam record;
    record.user_id = sessionUserId();
    record.id = productIdCode;
    // The count is fixed, so one call reports one unit of one product.
    record.count = 1;
    record.handle = handle;
    record.result = isSucceed;
    record.receipt = receipt;
    record.order = purchaseNumber;
    send(A::resultPurchaseInfo, record, listener);
}

void cNetworkListenerManager::getPurchaseLimitInfo(iGetPurchaseLimitListener* listener, eOldType oldType) {
    cGetPurchaseLimitParam record;
    record.user_id = sessionUserId();
    record.old_type = oldType;
    send(A::getPurchaseLimitInfo, record, listener);
}

void cNetworkListenerManager::getPurchaseInfo(IGetPurchaseInfoListener* listener) {
    // The record is a temporary that ends with this statement, so anything needed for the later
    // reply has to be taken over inside send.
    send(A::getPurchaseInfo, cUserIdParam(sessionUserId()), listener);
}

void cNetworkListenerManager::getUserTotalCharge(IRuvoResultPurchaseListener* listener) {
    send(A::getTotalCharge, cUserIdParam(sessionUserId()), listener);
}

void cNetworkListenerManager::CheckWeeklyPackage(ICheckWeeklyPackageListener* listener) {
    send(A::checkWeeklyPackage, cUserIdParam(sessionUserId()), listener);
}

void cNetworkListenerManager::CheckDailyPackage(ICheckDailyPackageListener* listener) {
    send(A::checkDailyPackage, cUserIdParam(sessionUserId()), listener);
}

// A route must name the same listener interface that its operation accepts above. Changing one
// side means changing the other.
void addPurchaseRoutes(cReplyRoutes& routes) {
    routes.record(T::RegistPurchaseInfo, &iPurchaseInfoListener::onSuccessRegistPurchaseInfo,
                  &iPurchaseInfoListener::onFailedRegistPurchaseInfo);
    // Written out as handlers because failure has work beyond calling the listener. The success
    // handler reads the reply before it looks for the listener, and a missing listener simply ends
    // the handler.
    routes.add(T::ResultPurchaseInfo, {[](const cListenerParameter& p, cHttpClient& c) {
                                           auto info = c.GetResponse<cGemShopBuyInfo>();
                                           if (auto* l = p.as<iPurchaseInfoListener>())
                                               l->onSuccessResultPurchaseInfo(info);
                                       },
                                       [](const cListenerParameter& p, cHttpClient&, int code) {
                                           // Runs before the listener lookup, so the stored handle
                                           // is reset to 0 even without a listener, and a listener
                                           // that is called already finds it reset.
                                           Sys::cLocalValue::setPurchaseHandle(0);
                                           if (auto* l = p.as<iPurchaseInfoListener>())
                                               l->onFailedResultPurchaseInfo(code);
                                       }});
    routes.record(T::GetPurchaseLimitInfo, &iGetPurchaseLimitListener::onSuccessGetPurchaseLimit,
                  &iGetPurchaseLimitListener::onFailedGetPurchaseLimit);
    // Registered with array, like the two package checks below, while the limit and the total use
    // record.
    routes.array(T::GetPurchaseInfo, &IGetPurchaseInfoListener::OnSuccessGetPurchaseInfo,
                 &IGetPurchaseInfoListener::OnFailedGetPurchaseInfo);
    // A failed total reaches the purchase sequence, which would otherwise wait for it for ever.
    routes.record(T::GetTotalCharge, &IRuvoResultPurchaseListener::OnGetTotalChargeResponse,
                  &IRuvoResultPurchaseListener::OnGetTotalChargeFailure);
    // An empty route: this type is registered, but no listener method is tied to it here.
    routes.add(T::RuvoResultPurchase, {});
    routes.array(T::CheckWeeklyPackage, &ICheckWeeklyPackageListener::GetAvailableWeeklyPackages,
                 &ICheckWeeklyPackageListener::OnFailedCheckWeeklyPackage);
    routes.array(T::CheckDailyPackage, &ICheckDailyPackageListener::GetAvailableDailyPackages,
                 &ICheckDailyPackageListener::OnFailedCheckDailyPackage);
}

}  // namespace Braxo::Network
