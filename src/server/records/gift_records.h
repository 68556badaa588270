// The present box: gifts, receipts, card exchange and custom-skill gifts, the developer gift, and
// the coupon request.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/type.h"
#include "server/records/growth_records.h"
#include "server/records/master_types.h"
#include "server/request_param_base.h"

namespace Braxo::Network {

// The state of a gift or of one receipt.
using _eGiftState = GM::eGiftState;

// One present in the box. The dates are kept as plain text and nothing here parses them; a
// default-built gift has id 0 and state None.
struct cGiftItem {
    int64_t id = 0;
    GM::eItemCategory item_category = GM::eItemCategory::None;
    int32_t item_id = 0;
    GM::eRarity rarity = GM::eRarity::None;
    int32_t item_count = 0;
    int32_t item_option = 0;
    std::string message;
    std::string limit_date;
    std::string create_date;
    _eGiftState gift_state = _eGiftState::None;
    bool is_card = false;
    GM::eElement element = GM::eElement::None;
    GM::eUnitClass class_ = GM::eUnitClass::None;

    // Explicit, so a gift never turns into a reward silently in an argument or an assignment; the
    // caller has to write the cast.
    explicit operator GM::cRewardItem() const;
    // Reads only the stored state and accepts two of its values, so a default gift with state None
    // is not active. limit_date is not compared with the clock: when that date passes, the answer
    // stays the same until gift_state itself is changed.
    bool isActive() const {
        return gift_state == _eGiftState::Successful || gift_state == _eGiftState::Expiration;
    }

    // The strings passed to field are the names reflection sees, separate from the C++ members.
    // Renaming a member leaves the record's outward names alone; changing a string does not.
    static void describe(Type<cGiftItem>& type);
};

// The state is held per gift, so gifts received together can end differently.
struct cReceiveGiftResult {
    int32_t gift_id = 0;
    _eGiftState gift_state = _eGiftState::None;

    static void describe(Type<cReceiveGiftResult>& type) {
        type.field("gift_id", &cReceiveGiftResult::gift_id);
        type.field("gift_state", &cReceiveGiftResult::gift_state);
    }
};

// The two lists are independent. An entry of unit carries no gift id, so nothing in the record
// ties it to an entry of result.
struct cReceiveGiftResultSet {
    std::vector<cReceiveGiftResult> result;
    std::vector<cGetUnitDirectionParameter> unit;

    static void describe(Type<cReceiveGiftResultSet>& type) {
        type.field("result", &cReceiveGiftResultSet::result);
        type.field("unit", &cReceiveGiftResultSet::unit);
    }
};

struct cReceiveGiftParam : cRequestParamBase {
    BRAXO_RECORD(cReceiveGiftParam, cRequestParamBase)
    int64_t user_id = 0;
    std::vector<int64_t> gift_list;

    cReceiveGiftParam() = default;
    // The list is taken by value and moved in, so a caller that hands over a temporary pays for no
    // copy of the ids. An empty list is accepted as it is.
    cReceiveGiftParam(int64_t userId, std::vector<int64_t> giftIds)
        : user_id(userId), gift_list(std::move(giftIds)) {}

    static void describe(Type<cReceiveGiftParam>& type) {
        type.field("user_id", &cReceiveGiftParam::user_id);
        type.field("gift_list", &cReceiveGiftParam::gift_list);
    }
};

// One record serves three forms of exchange: the gift alone, the gift with a chosen item, or the
// gift with a unit and slot. Whatever a constructor does not take keeps its zero or None, and
// describe registers all the fields in every form.
struct cGiftExchangeParam : cRequestParamBase {
    BRAXO_RECORD(cGiftExchangeParam, cRequestParamBase)
    int64_t user_id = 0;
    int64_t gift_id = 0;
    GM::eItemCategory item_category = GM::eItemCategory::None;
    int64_t item_id = 0;
    int64_t unit_id = 0;
    int32_t slot = 0;

    cGiftExchangeParam() = default;
    cGiftExchangeParam(int64_t userId, int64_t giftId) : user_id(userId), gift_id(giftId) {}
    cGiftExchangeParam(int64_t userId, int64_t giftId, GM::eItemCategory category, int64_t itemId)
        : user_id(userId), gift_id(giftId), item_category(category), item_id(itemId) {}
    // Also four arguments, so the type of the third one selects the overload: an eItemCategory
    // picks the item form, and an integer, which never converts to an enum by itself, picks this
    // one. For example (7, 40, 1200, 2) gives user 7, gift 40, unit 1200 and slot 2, with
    // item_category None and item_id 0.
    cGiftExchangeParam(int64_t userId, int64_t giftId, int64_t unitId, int32_t slotId)
        : user_id(userId), gift_id(giftId), unit_id(unitId), slot(slotId) {}

    static void describe(Type<cGiftExchangeParam>& type) {
        type.field("user_id", &cGiftExchangeParam::user_id);
        type.field("gift_id", &cGiftExchangeParam::gift_id);
        type.field("item_category", &cGiftExchangeParam::item_category);
        type.field("item_id", &cGiftExchangeParam::item_id);
        type.field("unit_id", &cGiftExchangeParam::unit_id);
        type.field("slot", &cGiftExchangeParam::slot);
    }
};

// Declares no constructor that fills it, unlike the other requests here, so the members are set
// one by one after construction; those left out stay zero or None.
struct cDebugGiftParam : cRequestParamBase {
    BRAXO_RECORD(cDebugGiftParam, cRequestParamBase)
    int64_t user_id = 0;
    GM::eItemCategory item_category = GM::eItemCategory::None;
    int64_t item_id = 0;
    int32_t item_count = 0;
    int64_t item_set = 0;
    int32_t limit_days = 0;

    static void describe(Type<cDebugGiftParam>& type) {
        type.field("user_id", &cDebugGiftParam::user_id);
        type.field("item_category", &cDebugGiftParam::item_category);
        type.field("item_id", &cDebugGiftParam::item_id);
        type.field("item_count", &cDebugGiftParam::item_count);
        type.field("item_set", &cDebugGiftParam::item_set);
        type.field("limit_days", &cDebugGiftParam::limit_days);
    }
};

// A coupon code of the publisher's user; it carries no game user id.
struct RegisterCouponParameter : cRequestParamBase {
    BRAXO_RECORD(RegisterCouponParameter, cRequestParamBase)
    std::string ruvoUserId;
    std::string code;

    RegisterCouponParameter() = default;
    RegisterCouponParameter(std::string publisherUserId, std::string couponCode)
        : ruvoUserId(std::move(publisherUserId)), code(std::move(couponCode)) {}

    static void describe(Type<RegisterCouponParameter>& type) {
        // This key is in camel case, unlike the user_id of the other requests, and must keep
        // exactly this spelling.
        type.field("ruvoUserId", &RegisterCouponParameter::ruvoUserId);
        type.field("code", &RegisterCouponParameter::code);
    }
};

// An experience item for a unit; no action of the game sends it.
struct cSendItemInfo : cRequestParamBase {
    BRAXO_RECORD(cSendItemInfo, cRequestParamBase)
    int64_t user_id = 0;
    int64_t unit_id = 0;
    int64_t item_id = 0;
    int64_t provisionalAddExp = 0;
    bool isAdd = false;

    cSendItemInfo() = default;
    // The first four parameters share one type, so swapped arguments compile without a word. The
    // order is user, unit, item, then experience.
    cSendItemInfo(int64_t userId, int64_t unitId, int64_t itemId, int64_t addExp, bool add)
        : user_id(userId), unit_id(unitId), item_id(itemId), provisionalAddExp(addExp), isAdd(add) {}

    static void describe(Type<cSendItemInfo>& type) {
        type.field("user_id", &cSendItemInfo::user_id);
        type.field("unit_id", &cSendItemInfo::unit_id);
        type.field("item_id", &cSendItemInfo::item_id);
        type.field("provisionalAddExp", &cSendItemInfo::provisionalAddExp);
        type.field("isAdd", &cSendItemInfo::isAdd);
    }
};

}  // namespace Braxo::Network
