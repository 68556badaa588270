// The user record and the small user records that the sign-in, stamina, gem, coin and tutorial
// replies carry. Field names are the JSON keys.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/debug_setting.h"
#include "engine/reflect/type.h"
#include "server/request_param_base.h"

namespace Braxo::Network {

// Plain data records, each with defaults on its members and a static describe that ties a JSON key
// to a member pointer. The describe functions are the only link between text and members here, so
// a new member needs both its declaration and a field call; without the call it is not part of the
// described record. cUserInfo is the large one and nests cStaminaInfo and cTutorialState, while
// the others stand alone. The records that derive from cRequestParamBase also carry the
// BRAXO_RECORD line with their own name and that base.
struct cStaminaInfo {
    int64_t stamina = 0;
    int64_t stamina_max = 0;
    std::string last_update;
    int64_t recover_time = 0;

    // Both sides are cast before dividing, so 50 of 120 gives about 0.417 and not the integer 0.
    // The result is not clamped: 150 of 100 gives 1.5. It is meaningful only once stamina_max is
    // above zero.
    float getStaminaRate() const { return static_cast<float>(stamina) / static_cast<float>(stamina_max); }
    static void describe(Type<cStaminaInfo>& type) {
        type.field("stamina", &cStaminaInfo::stamina);
        type.field("stamina_max", &cStaminaInfo::stamina_max);
        type.field("last_update", &cStaminaInfo::last_update);
        type.field("recover_time", &cStaminaInfo::recover_time);
    }
};

// Bit n of `flag` set: tutorial n is done.
struct cTutorialState {
    int64_t flag = 0;

    // A template, so that any enum or integer type that casts to int64_t can name the tutorial,
    // and this header needs no tutorial enum.
    template <class E>
    bool Has(E type) const {
        // The shift is done unsigned, so bit 63 is read like the others with no sign bits moving
        // in, and the mask keeps the shift count within 0 to 63. With flag 5 (binary 101), number
        // 2 gives 5 >> 2 = 1, done, and number 1 gives 5 >> 1 = 2, whose lowest bit is 0, not
        // done.
        return (static_cast<uint64_t>(flag) >> (static_cast<int64_t>(type) & 63)) & 1;
    }
    static void describe(Type<cTutorialState>& type) { type.field("flag", &cTutorialState::flag); }
};

struct cUserPasswordLength {
    int64_t password_length = 0;
    static void describe(Type<cUserPasswordLength>& type) {
        type.field("password_length", &cUserPasswordLength::password_length);
    }
};

struct cCoinInfo : cRequestParamBase {
    BRAXO_RECORD(cCoinInfo, cRequestParamBase)
    int64_t user_id = 0;
    int64_t coin = 0;

    // Declared because the two-argument constructor would otherwise suppress it.
    cCoinInfo() = default;
    cCoinInfo(int64_t user, int64_t coins) : user_id(user), coin(coins) {}
    static void describe(Type<cCoinInfo>& type) {
        type.field("user_id", &cCoinInfo::user_id);
        type.field("coin", &cCoinInfo::coin);
    }
};

// The free and the charged gems are kept apart, with no field for their sum. The keys here are
// gem_free and gem_charge, but cUserInfo calls its own pair free_gem and charge_gem, so the two
// records cannot be matched by key.
struct cGemInfo : cRequestParamBase {
    BRAXO_RECORD(cGemInfo, cRequestParamBase)
    int64_t user_id = 0;
    int32_t gem_free = 0;
    int32_t gem_charge = 0;

    cGemInfo() = default;
    // The last two arguments have the same type, so swapping them compiles: free comes first, then
    // charged.
    cGemInfo(int64_t user, int32_t free, int32_t charged)
        : user_id(user), gem_free(free), gem_charge(charged) {}
    static void describe(Type<cGemInfo>& type) {
        type.field("user_id", &cGemInfo::user_id);
        type.field("gem_free", &cGemInfo::gem_free);
        type.field("gem_charge", &cGemInfo::gem_charge);
    }
};

// The result of a registered gem purchase.
struct cGemShopBuyInfo {
    int32_t store_id = 0;
    bool no_track = false;
    int32_t present_count = 0;
    static void describe(Type<cGemShopBuyInfo>& type) {
        type.field("store_id", &cGemShopBuyInfo::store_id);
        type.field("no_track", &cGemShopBuyInfo::no_track);
        type.field("present_count", &cGemShopBuyInfo::present_count);
    }
};

struct ResponseRegisterCoupon {
    // Starts at 0, so a record that was never filled looks the same as one that carried code 0.
    int32_t code = 0;
    std::string message;
    static void describe(Type<ResponseRegisterCoupon>& type) {
        type.field("code", &ResponseRegisterCoupon::code);
        type.field("message", &ResponseRegisterCoupon::message);
    }
};

struct ResponseAddSocialShareCompleteReward {
    std::string message;
    static void describe(Type<ResponseAddSocialShareCompleteReward>& type) {
        type.field("message", &ResponseAddSocialShareCompleteReward::message);
    }
};

// The signed-in user: the reply of sign-in and user info, and the request of the name change.
class cUserInfo : public cRequestParamBase {
    BRAXO_RECORD(cUserInfo, cRequestParamBase)
  public:
    int64_t id = 0;
    int64_t user_id = 0;
    std::string name;
    int32_t level = 0;
    int64_t exp = 0;
    bool account_lock = false;
    int64_t avatar_id = 0;
    bool is_deleted = false;
    int32_t app_version = 0;
    std::string device_id;
    // A record of its own: its keys sit one level down, inside "stamina_info", as the flag does
    // inside "tutorial_state".
    cStaminaInfo stamina_info;
    int64_t coin = 0;
    int64_t coin_limit = 0;
    int32_t free_gem = 0;
    int32_t charge_gem = 0;
    int32_t gem_limit = 0;
    int64_t current_level_exp = 0;
    int64_t next_level_exp = 0;
    int32_t party_cost = 0;
    cTutorialState tutorial_state;
    // An enum and not a bool like its neighbours, so test it against Sys::eSwitch values.
    Sys::eSwitch no_gemshop = Sys::eSwitch::Off;
    bool is_purchased = false;
    std::vector<std::string> shortcut_update_date;
    std::string create_date;
    bool buy_beginner_pack1 = false;
    bool buy_beginner_pack2 = false;
    int32_t cleared_infinite_try_floor = 0;  // highest cleared floor of the endless challenge

    // The string is the key on the wire and the pointer is where the value lives. The compiler
    // checks only the pointer, so a misspelt or repeated key still builds; rename a member and its
    // key together only when the server's key changes too.
    static void describe(Type<cUserInfo>& type) {
        type.field("id", &cUserInfo::id);
        type.field("user_id", &cUserInfo::user_id);
        type.field("name", &cUserInfo::name);
        type.field("level", &cUserInfo::level);
        type.field("exp", &cUserInfo::exp);
        type.field("account_lock", &cUserInfo::account_lock);
        type.field("avatar_id", &cUserInfo::avatar_id);
        type.field("is_deleted", &cUserInfo::is_deleted);
        type.field("app_version", &cUserInfo::app_version);
        type.field("device_id", &cUserInfo::device_id);
        type.field("stamina_info", &cUserInfo::stamina_info);
        type.field("coin", &cUserInfo::coin);
        type.field("coin_limit", &cUserInfo::coin_limit);
        type.field("free_gem", &cUserInfo::free_gem);
        type.field("charge_gem", &cUserInfo::charge_gem);
        type.field("gem_limit", &cUserInfo::gem_limit);
        type.field("current_level_exp", &cUserInfo::current_level_exp);
        type.field("next_level_exp", &cUserInfo::next_level_exp);
        type.field("party_cost", &cUserInfo::party_cost);
        type.field("tutorial_state", &cUserInfo::tutorial_state);
        type.field("no_gemshop", &cUserInfo::no_gemshop);
        type.field("is_purchased", &cUserInfo::is_purchased);
        type.field("shortcut_update_date", &cUserInfo::shortcut_update_date);
        type.field("create_date", &cUserInfo::create_date);
        type.field("buy_beginner_pack1", &cUserInfo::buy_beginner_pack1);
        type.field("buy_beginner_pack2", &cUserInfo::buy_beginner_pack2);
        type.field("cleared_infinite_try_floor", &cUserInfo::cleared_infinite_try_floor);
    }
};

}  // namespace Braxo::Network
