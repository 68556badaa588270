/*
 * Copies a shop entry and works out what its raw fields do not state directly: the store id, the
 * change date as a number and whether the price fits the purchase limit. The price check goes
 * through store_id(), and both it and the date conversion ask RecordServices, so their results
 * depend on more than the entry itself.
 */
#include "server/records/shop_records.h"

#include "server/records/record_dates.h"
#include "server/records/record_services.h"

namespace Braxo::Network {

// A null source leaves the member defaults in place. The copy is member by member, so a member
// added to cShopInfo carries over only if it also gets a line here.
cShopInfo::cShopInfo(const cShopInfo* source) {
    if (!source) return;
    id = source->id;
    shop_id = source->shop_id;
    discount = source->discount;
    item_category = source->item_category;
    item_id = source->item_id;
    rarity = source->rarity;
    item_count = source->item_count;
    item_remain = source->item_remain;
    item_possession = source->item_possession;
    coin = source->coin;
    gem = source->gem;
    limit = source->limit;
    price_android = source->price_android;
    price_ios = source->price_ios;
    price_usd = source->price_usd;
    end_date = source->end_date;
    start_date = source->start_date;
    units = source->units;
    modify_date = source->modify_date;
}

// Keeps the low 32 bits of item_id, so 4294967301 (2^32 + 5) gives 5.
int32_t cShopInfo::store_id() const {
    if (shop_id != GM::eShop::Accounting) return 0;
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(item_id)));
}

int64_t cShopInfo::ModfyDate() const {
    // An empty text skips the parser, and a parse without a result ends at the same fallback date
    // below.
    const auto date = modify_date.empty() ? std::nullopt : parseRecordDate(modify_date);
    return RecordServices::serverSeconds(date.value_or(DateTime::maxValue()));
}

// The bound is inclusive: a limit of 5000 admits a price of 5000. Without network models
// MAXPURCHASELIMIT applies. Outside the Accounting shop the price asked for is that of store id 0.
bool cShopInfo::IsAvailProduct() const {
    const iNetworkModels* models = networkModels();
    const int64_t limit = models ? models->PurchaseLimit() : MAXPURCHASELIMIT;
    return limit >= RecordServices::productPrice(store_id());
}

void cShopInfo::describe(Type<cShopInfo>& type) {
    type.field("id", &cShopInfo::id);
    type.field("shop_id", &cShopInfo::shop_id);
    type.field("shuffle_cost", &cShopInfo::shuffle_cost);
    type.field("start_date", &cShopInfo::start_date);
    type.field("end_date", &cShopInfo::end_date);
    type.field("discount", &cShopInfo::discount);
    type.field("item_category", &cShopInfo::item_category);
    type.field("item_id", &cShopInfo::item_id);
    type.field("item_count", &cShopInfo::item_count);
    type.field("rarity", &cShopInfo::rarity);
    type.field("item_bonus", &cShopInfo::item_bonus);
    type.field("item_remain", &cShopInfo::item_remain);
    type.field("item_possession", &cShopInfo::item_possession);
    type.field("campaign_id", &cShopInfo::campaign_id);
    type.field("campaign_set_id", &cShopInfo::campaign_set_id);
    type.field("campaign_set", &cShopInfo::campaign_set);
    type.field("coin", &cShopInfo::coin);
    type.field("gem", &cShopInfo::gem);
    type.field("limit", &cShopInfo::limit);
    type.field("price_android", &cShopInfo::price_android);
    type.field("price_ios", &cShopInfo::price_ios);
    type.field("price_usd", &cShopInfo::price_usd);
    type.field("units", &cShopInfo::units);
    type.field("special", &cShopInfo::special);
    type.field("special_frame", &cShopInfo::special_frame);
    type.field("modify_date", &cShopInfo::modify_date);
}

}  // namespace Braxo::Network
