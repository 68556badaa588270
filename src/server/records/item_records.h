// Owned items and reward items, the item list with its sort orders.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/reflect/type.h"
#include "server/records/item_reference.h"
#include "server/records/master_types.h"
#include "server/records/unit_records.h"

namespace Braxo::Network {

// One owned item, or one item of a reward list.
struct cItemInfo {
    int64_t id = 0;
    GM::eItemCategory item_category = GM::eItemCategory::None;
    int64_t item_id = 0;
    int32_t item_count = 0;
    int64_t item_option = 0;
    GM::eRarity rarity = GM::eRarity::None;
    int64_t price = 0;  // selling price
    bool is_usable = false;
    bool is_sellable = false;
    bool is_new = false;
    std::string limit_date;
    int64_t target_unit = 0;
    std::shared_ptr<cUnitData> unit_info;  // the unit the item carries
    std::shared_ptr<cStrengthStoneInfo> strength_stone;

    static std::vector<cItemInfo>& sortAscendingRarity(std::vector<cItemInfo>& items);
    static std::vector<cItemInfo>& sortDescendingRarity(std::vector<cItemInfo>& items);
    static GM::cRewardItem Convert(const cItemInfo& item);
    static std::optional<std::vector<GM::cRewardItem>> Convert(const std::vector<cItemInfo>* items);

    static void describe(Type<cItemInfo>& type);
};

enum class eSortCondition {
    ID_Ascending = 0,
    ID_Descending = 1,
    Category_Ascending = 2,
    Category_Descending = 3,
    Rarity_Ascending = 4,
    Rarity_Descending = 5,
    Sell_Ascending = 6,
    Sell_Descending = 7,
};

// The item order. The conditions named ascending put the higher value first, those named
// descending the lower; the first condition that tells two items apart decides.
class cItemInfoSortComparer {
  public:
    // Shared by every comparer; each sort sets it first.
    static std::vector<eSortCondition> SortCondition;

    int Compare(const cItemInfo& x, const cItemInfo& y) const;
    // Sets the conditions and sorts the items in place.
    static void sort(std::span<cItemInfo> items, std::vector<eSortCondition> conditions);
};

struct cItemInfoList {
    std::vector<cItemInfo> item_list;

    cItemInfo* getItemInfo(GM::eItemCategory category, int64_t itemId);
    // The units the items carry (those with a unit id above 0); none for an empty list.
    std::optional<std::vector<cUnitData>> getAbleExchangeUnitList() const;

    void sortAscendingId() { sort({eSortCondition::ID_Ascending}); }
    void sortDescendingId() { sort({eSortCondition::ID_Descending}); }
    void sortAscendingCategory() { sort({eSortCondition::Category_Ascending}); }
    void sortDescendingCategory() { sort({eSortCondition::Category_Descending}); }
    void sortAscendingRarity() { sort({eSortCondition::Rarity_Ascending}); }
    void sortDescendingRarity() { sort({eSortCondition::Rarity_Descending}); }
    void sortAscendingSell() { sort({eSortCondition::Sell_Ascending}); }
    void sortDescendingSell() { sort({eSortCondition::Sell_Descending}); }
    void sortAscendingCategoryAndId() {
        sort({eSortCondition::Category_Ascending, eSortCondition::ID_Ascending});
    }
    void sortDescendingCategoryAndId() {
        sort({eSortCondition::Category_Descending, eSortCondition::ID_Descending});
    }
    void sort(std::vector<eSortCondition> conditions) {
        cItemInfoSortComparer::sort(item_list, std::move(conditions));
    }

    static void describe(Type<cItemInfoList>& type) { type.field("item_list", &cItemInfoList::item_list); }
};

}  // namespace Braxo::Network
