// Action rows of the purchase actions, and the local server's developer action that credits what
// the stand-in store sold.
#pragma once

#include "server/action.h"
#include "server/purchase_records.h"
#include "server/user_records.h"

namespace Braxo::Network::Actions {

inline constexpr cAction<cRegistPurchaseParam, cRegistPurchaseResultInfo> registPurchaseInfo{
    "purchase", "registPurchaseInfo", eListenerType::RegistPurchaseInfo};
inline constexpr cAction<cResultPurchaseParam, cGemShopBuyInfo> resultPurchaseInfo{
    "purchase", "resultPurchaseInfo", eListenerType::ResultPurchaseInfo};
inline constexpr cAction<cGetPurchaseLimitParam, cPurchaseLimitInfo> getPurchaseLimitInfo{
    "purchase", "getPurchaseLimitInfo", eListenerType::GetPurchaseLimitInfo};
inline constexpr cAction<cUserIdParam, cArrayOf<ResponseGetPurchaseInfo>> getPurchaseInfo{
    "purchase", "getPurchaseInfo", eListenerType::GetPurchaseInfo};
inline constexpr cAction<cUserIdParam, ResponseGetTotalCharge> getTotalCharge{"purchase", "getTotalCharge",
                                                                              eListenerType::GetTotalCharge};
inline constexpr cAction<cUserIdParam, cArrayOf<ResponseCheckWeeklyPackage>> checkWeeklyPackage{
    "purchase", "checkWeeklyPackage", eListenerType::CheckWeeklyPackage};
inline constexpr cAction<cUserIdParam, cArrayOf<ResponseCheckDailyPackage>> checkDailyPackage{
    "purchase", "checkDailyPackage", eListenerType::CheckDailyPackage};

// Sent by the stand-in store; the reply is the gem result, heard as a purchase's result is.
inline constexpr cAction<cCreditPurchaseParam, cGemShopBuyInfo> creditPurchase{
    "debug", "creditPurchase", eListenerType::ResultPurchaseInfo};

}  // namespace Braxo::Network::Actions
