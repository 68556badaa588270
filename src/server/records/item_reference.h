// The short item references that requests, custom skills and items carry: an item by category, id
// and count, and the strength stone an item or an acquisition brings.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/reflect/type.h"
#include "server/records/master_types.h"
#include "server/request_param_base.h"

namespace Braxo::Network {

// A list of true and false values on the wire; an entry the reply leaves null stays empty.
using cFlagList = std::vector<std::optional<bool>>;

struct cItemInfoLightness : cRequestParamBase {
    BRAXO_RECORD(cItemInfoLightness, cRequestParamBase)
    int64_t user_id = 0;
    GM::eItemCategory item_category = GM::eItemCategory::None;
    int64_t item_id = 0;
    int32_t item_count = 0;

    cItemInfoLightness() = default;
    cItemInfoLightness(GM::eItemCategory category, int64_t itemId, int32_t count)
        : item_category(category), item_id(itemId), item_count(count) {}

    // The rune of a conversion: a consumer good of the user.
    static cItemInfoLightness GetRuneInfo(int64_t userId, int64_t itemId, int32_t count) {
        cItemInfoLightness rune(GM::eItemCategory::ConsumerGoods, itemId, count);
        rune.user_id = userId;
        return rune;
    }

    static void describe(Type<cItemInfoLightness>& type) {
        type.field("user_id", &cItemInfoLightness::user_id);
        type.field("item_category", &cItemInfoLightness::item_category);
        type.field("item_id", &cItemInfoLightness::item_id);
        type.field("item_count", &cItemInfoLightness::item_count);
    }
};

struct cStrengthStoneInfo {
    GM::eItemCategory item_category = GM::eItemCategory::None;
    int64_t item_id = 0;
    GM::eRarity rarity = GM::eRarity::None;

    static void describe(Type<cStrengthStoneInfo>& type) {
        type.field("item_category", &cStrengthStoneInfo::item_category);
        type.field("item_id", &cStrengthStoneInfo::item_id);
        type.field("rarity", &cStrengthStoneInfo::rarity);
    }
};

}  // namespace Braxo::Network
