// The shop lists, buying, selling and the item and point exchanges.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/reflect/type.h"
#include "server/records/event_records.h"
#include "server/records/growth_records.h"
#include "server/records/item_records.h"
#include "server/records/master_types.h"
#include "server/request_param_base.h"

namespace Braxo::Network {

// An item in a sell request and in a campaign set. The unit price stays on the client.
struct cShopItem {
    // These four members are the described ones; m_coin below is the only member that describe
    // leaves out.
    GM::eItemCategory item_category = GM::eItemCategory::None;
    int64_t item_id = 0;
    int32_t item_count = 0;
    GM::eRarity rarity = GM::eRarity::None;

    cShopItem() = default;
    // Sets the unit price but not the rarity, which stays None until the caller assigns it.
    cShopItem(GM::eItemCategory category, int64_t itemId, int32_t count, int32_t cost)
        : item_category(category), item_id(itemId), item_count(count), m_coin(cost) {}

    // Total for the whole stack: 3 items at a unit price of 50 give 150. The product is an
    // int32_t, so count and price together must stay within that range.
    int32_t coin() const { return item_count * m_coin; }

    static void describe(Type<cShopItem>& type) {
        type.field("item_category", &cShopItem::item_category);
        type.field("item_id", &cShopItem::item_id);
        type.field("item_count", &cShopItem::item_count);
        type.field("rarity", &cShopItem::rarity);
    }

  private:
    // Only the four-argument constructor sets this. An item filled through the described fields
    // keeps 0, and coin() then returns 0 whatever its count.
    int32_t m_coin = 0;
};

// One entry of a shop list.
struct cShopInfo {
    // The two bounds split campaign ids into three ranges: below 1000 in the counter only, 1000 to
    // 1999 over the counter only, and from 2000 in both places.
    static constexpr int CAMPAIGNOVERCOUNTER = 1000;
    static constexpr int CAMPAIGNEVERYWHERE = 2000;

    int64_t id = 0;
    // Decides whether store_id() yields anything, and is the base of entrance_id() and
    // banner_id().
    GM::eShop shop_id = GM::eShop::None;
    int32_t shuffle_cost = 0;
    std::string start_date;
    std::string end_date;
    int32_t discount = 0;
    GM::eItemCategory item_category = GM::eItemCategory::None;
    // For an entry of the Accounting shop the low 32 bits of this value serve as the store id.
    int64_t item_id = 0;
    int32_t item_count = 0;
    GM::eRarity rarity = GM::eRarity::None;
    int32_t item_bonus = 0;
    int32_t item_remain = 0;
    int32_t item_possession = 0;
    int32_t campaign_id = 0;
    int32_t campaign_set_id = 0;
    // Held by value, so each entry owns its set. The copy from a pointer leaves it empty, along
    // with the campaign ids.
    std::vector<cShopItem> campaign_set;
    int32_t coin = 0;
    int32_t gem = 0;
    int32_t limit = 0;
    int32_t price_android = 0;
    int32_t price_ios = 0;
    double price_usd = 0;
    std::vector<int64_t> units;
    std::vector<int32_t> special;
    std::vector<int32_t> special_frame;
    // Kept as text; ModfyDate() parses it anew on each call.
    std::string modify_date;

    cShopInfo() = default;
    // The entry without its shuffle cost, bonus, campaign and special marks; empty for none.
    explicit cShopInfo(const cShopInfo* source);

    // The real-money store id of a gem pack, 0 for anything else.
    int32_t store_id() const;
    int32_t price() const { return price_android; }
    // Gives each shop value its own block of 1000 ids: a shop value of 3 gives 3000.
    int32_t entrance_id() const { return static_cast<int32_t>(shop_id) * 1000; }
    // Equals entrance_id() wherever store_id() is 0. In the Accounting shop the store id is added,
    // so an entrance of 3000 and a store id of 7 would give 3007.
    int32_t banner_id() const { return entrance_id() + store_id(); }
    // The change date as the server clock's date number; the largest date without one.
    int64_t ModfyDate() const;
    // Ids start at 1; the default 0 means that the entry belongs to no campaign.
    bool IsCampaign() const { return campaign_id > 0; }
    // The same test as campaign_id >= 1000, so it holds for the ids from 2000 as well.
    bool IsOverTheCounter() const { return campaign_id > CAMPAIGNOVERCOUNTER - 1; }
    // True for 500 and 2000, false for 1500. It is also true for an id of 0, so a caller that
    // wants campaigns only must ask IsCampaign() too.
    bool IsInTheCounter() const {
        return campaign_id <= CAMPAIGNOVERCOUNTER - 1 || campaign_id > CAMPAIGNEVERYWHERE - 1;
    }
    // Whether the declared age bracket still allows the product's price.
    bool IsAvailProduct() const;

    static void describe(Type<cShopInfo>& type);
};

// Names the entry by its id and carries no price, so the cost has to be found from the entry
// itself.
struct cShopBuyParam : cRequestParamBase {
    BRAXO_RECORD(cShopBuyParam, cRequestParamBase)
    int64_t user_id = 0;
    int64_t id = 0;  // the shop entry
    int32_t count = 0;

    cShopBuyParam() = default;
    // The entry id is the second argument and the count the third. Both are integers, so swapped
    // arguments can still compile.
    cShopBuyParam(int64_t userId, int64_t entryId, int32_t n) : user_id(userId), id(entryId), count(n) {}

    static void describe(Type<cShopBuyParam>& type) {
        type.field("user_id", &cShopBuyParam::user_id);
        type.field("id", &cShopBuyParam::id);
        type.field("count", &cShopBuyParam::count);
    }
};

// Reuses cShopItem for its lines; since describe there omits the unit price, the described request
// holds category, id, count and rarity only.
struct cShopSellParam : cRequestParamBase {
    BRAXO_RECORD(cShopSellParam, cRequestParamBase)
    int64_t user_id = 0;
    std::vector<cShopItem> item_list;

    cShopSellParam() = default;
    // Copies the items out of the span, so the caller's array need not outlive the constructor
    // call.
    cShopSellParam(int64_t userId, std::span<const cShopItem> items)
        : user_id(userId), item_list(items.begin(), items.end()) {}

    static void describe(Type<cShopSellParam>& type) {
        type.field("user_id", &cShopSellParam::user_id);
        type.field("item_list", &cShopSellParam::item_list);
    }
};

// Here shop_id is a plain 64-bit number, of the same type as cExchangeInfo::shop_id, and not the
// GM::eShop value that cShopInfo has under that name.
struct cExchangeParam : cRequestParamBase {
    BRAXO_RECORD(cExchangeParam, cRequestParamBase)
    int64_t user_id = 0;
    int64_t shop_id = 0;
    int64_t event_id = 0;
    int64_t count = 0;

    cExchangeParam() = default;
    // Four integers of the same type in a row: the compiler cannot catch a wrong order, so keep to
    // user, shop, event, count.
    cExchangeParam(int64_t userId, int64_t shopId, int64_t eventId, int64_t n)
        : user_id(userId), shop_id(shopId), event_id(eventId), count(n) {}

    static void describe(Type<cExchangeParam>& type) {
        type.field("user_id", &cExchangeParam::user_id);
        type.field("shop_id", &cExchangeParam::shop_id);
        type.field("event_id", &cExchangeParam::event_id);
        type.field("count", &cExchangeParam::count);
    }
};

struct cShopBuyInfo {
    int32_t coin = 0;
    int32_t gem = 0;
    int32_t count = 0;
    // A full entry held by value, so it exists even when nothing fills it; it then has id 0 and
    // the shop None.
    cShopInfo buy_result;
    std::vector<cShopInfo> shop_list;

    static void describe(Type<cShopBuyInfo>& type) {
        type.field("coin", &cShopBuyInfo::coin);
        type.field("gem", &cShopBuyInfo::gem);
        type.field("count", &cShopBuyInfo::count);
        type.field("buy_result", &cShopBuyInfo::buy_result);
        type.field("shop_list", &cShopBuyInfo::shop_list);
    }
};

struct cShopSell {
    int32_t coin = 0;
    int32_t gem = 0;

    static void describe(Type<cShopSell>& type) {
        type.field("coin", &cShopSell::coin);
        type.field("gem", &cShopSell::gem);
    }
};

// An item with one extra number. Its describe names value alone; the fields of cItemInfo are not
// repeated here.
struct cExchangeItem : cItemInfo {
    BRAXO_RECORD(cExchangeItem, cItemInfo)
    float value = 0;

    static void describe(Type<cExchangeItem>& type) { type.field("value", &cExchangeItem::value); }
};

// One exchange offer. The source side holds plain items, while the result side holds cExchangeItem
// entries, each with its own value.
struct cExchangeInfo {
    int64_t shop_id = 0;
    std::vector<cItemInfo> source_item_list;
    std::vector<cExchangeItem> exchange_item_list;
    int64_t point = 0;
    int64_t limit = 0;
    int64_t count = 0;
    // Both dates are text and default to empty, so code that compares them has to parse them and
    // handle the empty case first.
    std::string start_date;
    std::string end_date;

    static void describe(Type<cExchangeInfo>& type) {
        type.field("shop_id", &cExchangeInfo::shop_id);
        type.field("source_item_list", &cExchangeInfo::source_item_list);
        type.field("exchange_item_list", &cExchangeInfo::exchange_item_list);
        type.field("point", &cExchangeInfo::point);
        type.field("limit", &cExchangeInfo::limit);
        type.field("count", &cExchangeInfo::count);
        type.field("start_date", &cExchangeInfo::start_date);
        type.field("end_date", &cExchangeInfo::end_date);
    }
};

// Keeps the offers and the event points side by side as separate lists.
struct cExchangeInfoList {
    std::vector<cExchangeInfo> exchange_list;
    std::vector<cEventPointInfo> point_list;
    std::string limit_date;

    static void describe(Type<cExchangeInfoList>& type) {
        type.field("exchange_list", &cExchangeInfoList::exchange_list);
        type.field("point_list", &cExchangeInfoList::point_list);
        type.field("limit_date", &cExchangeInfoList::limit_date);
    }
};

// Extends the offer list, so code that takes a cExchangeInfoList can also read the lists of a
// result. Its describe adds only the two members declared here.
struct cExchangeResultInfo : cExchangeInfoList {
    BRAXO_RECORD(cExchangeResultInfo, cExchangeInfoList)
    std::vector<cItemInfo> item_list;
    std::vector<cGetUnitDirectionParameter> result;

    static void describe(Type<cExchangeResultInfo>& type) {
        type.field("item_list", &cExchangeResultInfo::item_list);
        type.field("result", &cExchangeResultInfo::result);
    }
};

}  // namespace Braxo::Network
