// Listener interfaces of the purchase actions.
#pragma once

#include <string>

#include "server/listener.h"

namespace Braxo::Network {

struct cRegistPurchaseResultInfo;
struct cGemShopBuyInfo;
struct cPurchaseLimitInfo;
struct ResponseGetPurchaseInfo;
struct ResponseGetTotalCharge;
struct ResponseCheckWeeklyPackage;
struct ResponseCheckDailyPackage;

class iPurchaseInfoListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessRegistPurchaseInfo(cReply<cRegistPurchaseResultInfo> info) = 0;
    virtual void onFailedRegistPurchaseInfo(int errorCode) = 0;
    virtual void onSuccessResultPurchaseInfo(cReply<cGemShopBuyInfo> info) = 0;
    virtual void onFailedResultPurchaseInfo(int errorCode) = 0;
};
class iGetPurchaseLimitListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetPurchaseLimit(cReply<cPurchaseLimitInfo> info) = 0;
    virtual void onFailedGetPurchaseLimit(int errorCode) = 0;
};
// A failure is heard too (doing nothing unless a listener says otherwise), so that a screen
// waiting for the purchases can go on without them.
class IGetPurchaseInfoListener : public virtual iNetworkListenerBase {
  public:
    virtual void OnSuccessGetPurchaseInfo(cReplyArray<ResponseGetPurchaseInfo> responseArray) = 0;
    virtual void OnFailedGetPurchaseInfo(int) {}
};
// The total-charge failure is answered too, so that a purchase waiting for the total can end.
class IRuvoResultPurchaseListener : public virtual iNetworkListenerBase {
  public:
    virtual void OnRuvoResultPurchaseResponse(const std::string& response) = 0;
    virtual void OnGetTotalChargeResponse(cReply<ResponseGetTotalCharge> response) = 0;
    virtual void OnGetTotalChargeFailure(int errorCode) = 0;
};
// The package checks are heard when they fail too, so that a screen waiting for them can go on
// with what it knew before.
class ICheckWeeklyPackageListener : public virtual iNetworkListenerBase {
  public:
    virtual void GetAvailableWeeklyPackages(cReplyArray<ResponseCheckWeeklyPackage> responseArray) = 0;
    virtual void OnFailedCheckWeeklyPackage(int) {}
};
class ICheckDailyPackageListener : public virtual iNetworkListenerBase {
  public:
    virtual void GetAvailableDailyPackages(cReplyArray<ResponseCheckDailyPackage> responseArray) = 0;
    virtual void OnFailedCheckDailyPackage(int) {}
};

}  // namespace Braxo::Network
