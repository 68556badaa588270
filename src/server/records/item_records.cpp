/*
 * Orders item records by a list of conditions, turns them into reward items, and looks up items
 * and carried units in an item list. Every sort here goes through cItemInfoSortComparer::sort,
 * which first stores its conditions in the static SortCondition; Compare then walks that list and
 * asks compareBy about each condition. The conditions must therefore be in place before the first
 * comparison.
 */
#include "server/records/item_records.h"

#include "engine/base/sort.h"

namespace Braxo::Network {

// Starts empty, and then Compare finds all items equal. The conditions of the last sort stay here
// until the next one replaces them.
std::vector<eSortCondition> cItemInfoSortComparer::SortCondition;

namespace {

// The sign of a difference taken over 32 bits, as the comparers have always compared.
int signOfDifference(int64_t a, int64_t b) {
    const int32_t difference = static_cast<int32_t>(static_cast<int32_t>(a) - static_cast<int32_t>(b));
    return difference > 0 ? 1 : (difference < 0 ? -1 : 0);
}

// The operand order decides the direction. For ID_Ascending with x.item_id 3 and y.item_id 8 the
// difference is 8 - 3, the result is 1, and x goes behind y, so the higher id comes first.
int compareBy(eSortCondition condition, const cItemInfo& x, const cItemInfo& y) {
    switch (condition) {
        case eSortCondition::ID_Ascending:
            return signOfDifference(y.item_id, x.item_id);
        case eSortCondition::ID_Descending:
            return signOfDifference(x.item_id, y.item_id);
        case eSortCondition::Category_Ascending:
            return signOfDifference(static_cast<int64_t>(y.item_category),
                                    static_cast<int64_t>(x.item_category));
        case eSortCondition::Category_Descending:
            return signOfDifference(static_cast<int64_t>(x.item_category),
                                    static_cast<int64_t>(y.item_category));
        case eSortCondition::Rarity_Ascending:
            return signOfDifference(static_cast<int64_t>(y.rarity), static_cast<int64_t>(x.rarity));
        case eSortCondition::Rarity_Descending:
            return signOfDifference(static_cast<int64_t>(x.rarity), static_cast<int64_t>(y.rarity));
        case eSortCondition::Sell_Ascending:
            return signOfDifference(y.price, x.price);
        case eSortCondition::Sell_Descending:
            return signOfDifference(x.price, y.price);
    }
    // A value outside the enumeration counts as a tie, which leaves the decision to the next
    // condition.
    return 0;
}

}  // namespace

int cItemInfoSortComparer::Compare(const cItemInfo& x, const cItemInfo& y) const {
    for (eSortCondition condition : SortCondition) {
        // With Category_Ascending and ID_Ascending, the ids are compared only for two items of the
        // same category.
        if (int result = compareBy(condition, x, y); result != 0) return result;
    }
    return 0;
}

void cItemInfoSortComparer::sort(std::span<cItemInfo> items, std::vector<eSortCondition> conditions) {
    SortCondition = std::move(conditions);
    cItemInfoSortComparer comparer;
    stableSortBy(items,
                 [&comparer](const cItemInfo& x, const cItemInfo& y) { return comparer.Compare(x, y); });
}

std::vector<cItemInfo>& cItemInfo::sortAscendingRarity(std::vector<cItemInfo>& items) {
    cItemInfoSortComparer::sort(items, {eSortCondition::Rarity_Ascending});
    return items;
}

std::vector<cItemInfo>& cItemInfo::sortDescendingRarity(std::vector<cItemInfo>& items) {
    cItemInfoSortComparer::sort(items, {eSortCondition::Rarity_Descending});
    return items;
}

// Carries over category, id, count and option only; rarity, price and the carried unit have no
// place in the result.
GM::cRewardItem cItemInfo::Convert(const cItemInfo& item) {
    GM::cRewardItem reward;
    reward.category = item.item_category;
    reward.id = item.item_id;
    reward.count = item.item_count;
    reward.option = item.item_option;
    return reward;
}

// A null list gives no value, while an empty list gives an empty vector, so callers can tell the
// two apart.
std::optional<std::vector<GM::cRewardItem>> cItemInfo::Convert(const std::vector<cItemInfo>* items) {
    if (!items) return std::nullopt;
    std::vector<GM::cRewardItem> rewards;
    rewards.reserve(items->size());
    for (const cItemInfo& item : *items) rewards.push_back(Convert(item));
    return rewards;
}

void cItemInfo::describe(Type<cItemInfo>& type) {
    type.field("id", &cItemInfo::id);
    type.field("item_category", &cItemInfo::item_category);
    type.field("item_id", &cItemInfo::item_id);
    type.field("item_count", &cItemInfo::item_count);
    type.field("item_option", &cItemInfo::item_option);
    type.field("rarity", &cItemInfo::rarity);
    type.field("price", &cItemInfo::price);
    type.field("is_usable", &cItemInfo::is_usable);
    type.field("is_sellable", &cItemInfo::is_sellable);
    type.field("is_new", &cItemInfo::is_new);
    type.field("limit_date", &cItemInfo::limit_date);
    type.field("target_unit", &cItemInfo::target_unit);
    type.field("unit_info", &cItemInfo::unit_info);
    type.field("strength_stone", &cItemInfo::strength_stone);
}

// Returns the first match, or null. The pointer leads into item_list: adding or removing items can
// invalidate it, and a sort can put another item behind it.
cItemInfo* cItemInfoList::getItemInfo(GM::eItemCategory category, int64_t itemId) {
    for (auto& item : item_list)
        if (item.item_category == category && item.item_id == itemId) return &item;
    return nullptr;
}

// An empty item list gives no value; a list whose items carry no unit gives an empty vector. The
// units are copies.
std::optional<std::vector<cUnitData>> cItemInfoList::getAbleExchangeUnitList() const {
    if (item_list.empty()) return std::nullopt;
    std::vector<cUnitData> units;
    for (const auto& item : item_list)
        if (item.unit_info && item.unit_info->unit_id > 0) units.push_back(*item.unit_info);
    return units;
}

}  // namespace Braxo::Network
