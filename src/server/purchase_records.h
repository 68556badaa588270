// Records of the real-money purchase actions. Request records carry the base fields first; field
// names are the JSON keys.
#pragma once

#include <cstdint>
#include <string>

#include "engine/reflect/type.h"
#include "server/request_param_base.h"

namespace Braxo::Network {

// The declared age bracket.
enum class eOldType : int32_t { UNDER_15 = 0, BETWEEN_16_19 = 1, OVER_20 = 2 };
BRAXO_ENUM(eOldType, UNDER_15, BETWEEN_16_19, OVER_20)

struct cRegistPurchaseParam : cRequestParamBase {
    BRAXO_RECORD(cRegistPurchaseParam, cRequestParamBase)
    int64_t user_id = 0;
    int32_t store_id = 0;
    static void describe(Type<cRegistPurchaseParam>& type) {
        type.field("user_id", &cRegistPurchaseParam::user_id);
        type.field("store_id", &cRegistPurchaseParam::store_id);
    }
};

// The store's result of a purchase, as reported to the server. Its first three fields are those of
// the shop's buy request.
struct cResultPurchaseParam : cRequestParamBase {
    BRAXO_RECORD(cResultPurchaseParam, cRequestParamBase)
    int64_t user_id = 0;
    int64_t id = 0;  // product id code
    int32_t count = 0;
    int64_t handle = 0;
    bool result = false;
    std::string receipt;
    std::string order;
    static void describe(Type<cResultPurchaseParam>& type) {
        type.field("user_id", &cResultPurchaseParam::user_id);
        type.field("id", &cResultPurchaseParam::id);
        type.field("count", &cResultPurchaseParam::count);
        type.field("handle", &cResultPurchaseParam::handle);
        type.field("result", &cResultPurchaseParam::result);
        type.field("receipt", &cResultPurchaseParam::receipt);
        type.field("order", &cResultPurchaseParam::order);
    }
};

struct cGetPurchaseLimitParam : cRequestParamBase {
    BRAXO_RECORD(cGetPurchaseLimitParam, cRequestParamBase)
    int64_t user_id = 0;
    eOldType old_type = eOldType::UNDER_15;
    static void describe(Type<cGetPurchaseLimitParam>& type) {
        type.field("user_id", &cGetPurchaseLimitParam::user_id);
        type.field("old_type", &cGetPurchaseLimitParam::old_type);
    }
};

struct cRegistPurchaseResultInfo {
    int64_t handle = 0;  // the server's registration handle
    static void describe(Type<cRegistPurchaseResultInfo>& type) {
        type.field("handle", &cRegistPurchaseResultInfo::handle);
    }
};

struct cPurchaseLimitInfo {
    int64_t paid_amount = 0;  // spent in the current period
    int64_t old_limit = 0;    // limit of the declared bracket
    static void describe(Type<cPurchaseLimitInfo>& type) {
        type.field("paid_amount", &cPurchaseLimitInfo::paid_amount);
        type.field("old_limit", &cPurchaseLimitInfo::old_limit);
    }
};

// One package the player has bought (an element of an array reply).
struct ResponseGetPurchaseInfo {
    int32_t store_id = 0;
    static void describe(Type<ResponseGetPurchaseInfo>& type) {
        type.field("store_id", &ResponseGetPurchaseInfo::store_id);
    }
};

struct ResponseGetTotalCharge {
    int64_t user_id = 0;
    int32_t total_charge_local = 0;
    double total_charge_usd = 0;
    static void describe(Type<ResponseGetTotalCharge>& type) {
        type.field("user_id", &ResponseGetTotalCharge::user_id);
        type.field("total_charge_local", &ResponseGetTotalCharge::total_charge_local);
        type.field("total_charge_usd", &ResponseGetTotalCharge::total_charge_usd);
    }
};

struct ResponseCheckWeeklyPackage {
    int32_t unavailable_store_id = 0;
    static void describe(Type<ResponseCheckWeeklyPackage>& type) {
        type.field("unavailable_store_id", &ResponseCheckWeeklyPackage::unavailable_store_id);
    }
};

struct ResponseCheckDailyPackage {
    int32_t unavailable_store_id = 0;
    static void describe(Type<ResponseCheckDailyPackage>& type) {
        type.field("unavailable_store_id", &ResponseCheckDailyPackage::unavailable_store_id);
    }
};

// The local server's developer action that credits a purchase the stand-in store has taken: no money
// moves, the server gives what the store id sells. Answered only by a server started for development.
struct cCreditPurchaseParam : cRequestParamBase {
    BRAXO_RECORD(cCreditPurchaseParam, cRequestParamBase)
    int64_t user_id = 0;
    int64_t handle = 0;  // the registration handle of the purchase
    std::string product_id;
    static void describe(Type<cCreditPurchaseParam>& type) {
        type.field("user_id", &cCreditPurchaseParam::user_id);
        type.field("handle", &cCreditPurchaseParam::handle);
        type.field("product_id", &cCreditPurchaseParam::product_id);
    }
};

}  // namespace Braxo::Network
