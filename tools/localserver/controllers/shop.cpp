// The "shop" controller: the lists of every shop kind the client shows, buying from the three item
// shops, selling to the pawn shop and reshuffling the normal shop's lineup. What each shop holds,
// its prices and limits come from the shop table; the gem packs from the store table.
//
// - Normal: a lineup of a few entries of the table's pool, chosen by the account's lineup number;
//   a reshuffle costs gems, picks the next lineup and forgets what was bought from the last one.
// - Guerrilla: entries open between two hours of each day; a purchase after the hour is refused
//   as expired.
// - Consumption: always open, no limit.
// - Pawn: the items the account holds that the table prices, with the number it may sell: an
//   accessory a unit wears is not for sale.
// - Accounting: the gem packs, with what is left of their limit; a pack without a limit is left
//   at -1, as an item entry without one is.
#include <algorithm>
#include <numeric>
#include <random>
#include <sstream>

#include "accounts.h"
#include "challenges.h"
#include "goods.h"
#include "router.h"
#include "server/actions/shop_actions.h"
#include "server/records/shop_records.h"

namespace Braxo::Local {
namespace {

namespace A = Network::Actions;
using GM::eShop;
using Network::cErrorCode;
using Network::cShopInfo;

constexpr const char* kShop = "shop";
constexpr const char* kShopSettings = "shop_settings";
constexpr int32_t kUnlimited = -1;  // an entry or a gem pack that may be bought without end
constexpr int64_t kCategoryAccessory = 5;
constexpr const char* kListChanged = "2024-01-01 00:00:00";  // when the gem packs last changed

int64_t lineupNumber(Call& call, int64_t user) {
    return call.store.integer("SELECT lineup FROM shop_lineups WHERE user_id = ?1", {user}).value_or(0);
}

int64_t bought(Call& call, int64_t user, int64_t entry) {
    return call.store
        .integer("SELECT bought FROM shop_bought WHERE user_id = ?1 AND entry_id = ?2", {user, entry})
        .value_or(0);
}

// The table's rows of one kind, in table order.
std::vector<Table::Row> rowsOf(Call& call, eShop kind) {
    std::vector<Table::Row> rows;
    const Table& table = call.tables.table(kShop);
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].integer("shop_id") == static_cast<int64_t>(kind)) rows.push_back(table[i]);
    return rows;
}

// The normal shop's lineup: the same pool drawn the same way for the same lineup number.
std::vector<Table::Row> normalLineup(Call& call, int64_t user) {
    std::vector<Table::Row> pool = rowsOf(call, eShop::Normal);
    std::vector<size_t> order(pool.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::mt19937_64 random(static_cast<uint64_t>(user) * 7919u +
                           static_cast<uint64_t>(lineupNumber(call, user)));
    std::shuffle(order.begin(), order.end(), random);
    size_t size =
        std::min(pool.size(), static_cast<size_t>(call.tables.setting(kShopSettings, "normal_lineup")));
    order.resize(size);
    std::sort(order.begin(), order.end());
    std::vector<Table::Row> lineup;
    for (size_t i : order) lineup.push_back(pool[i]);
    return lineup;
}

struct Period {
    int64_t start = 0;
    int64_t end = 0;
};

// Today's opening of a guerrilla entry, or nothing for an entry that is always open.
std::optional<Period> opening(Call& call, const Table::Row& row) {
    if (row.text("from_hour").empty()) return std::nullopt;
    int64_t day = call.dayStart();
    return Period{day + row.integer("from_hour") * 3600, day + row.integer("to_hour") * 3600};
}

// A list of whole numbers written with spaces between them ("4 1").
std::vector<int32_t> numbers(const std::string& text) {
    std::vector<int32_t> values;
    std::istringstream in(text);
    for (int32_t value = 0; in >> value;) values.push_back(value);
    return values;
}

// How many of an item the account may sell: what it holds, less the accessories its units wear.
int64_t sellable(Call& call, int64_t user, int64_t category, int64_t itemId) {
    int64_t held = itemCount(call, user, category, itemId);
    if (category != kCategoryAccessory) return held;
    int64_t worn =
        call.store
            .integer("SELECT count(*) FROM unit_accessories WHERE user_id = ?1 AND accessory_id = ?2",
                     {user, itemId})
            .value_or(0);
    return std::max<int64_t>(0, held - worn);
}

bool shopOpenNow(Call& call, const Table::Row& row) {
    auto period = opening(call, row);
    return !period || (period->start <= call.now && call.now < period->end);
}

cShopInfo itemEntry(Call& call, int64_t user, const Table::Row& row) {
    cShopInfo entry;
    entry.id = row.integer("id");
    entry.shop_id = static_cast<eShop>(row.integer("shop_id"));
    entry.item_category = static_cast<GM::eItemCategory>(row.integer("category"));
    entry.item_id = row.integer("item_id");
    entry.item_count = static_cast<int32_t>(row.integer("count"));
    entry.coin = static_cast<int32_t>(row.integer("coin"));
    entry.gem = static_cast<int32_t>(row.integer("gem"));
    entry.discount = static_cast<int32_t>(row.integer("discount"));
    entry.limit = static_cast<int32_t>(row.integer("limit"));
    entry.item_remain =
        entry.limit > 0 ? static_cast<int32_t>(entry.limit - bought(call, user, entry.id)) : kUnlimited;
    entry.item_possession =
        static_cast<int32_t>(itemCount(call, user, row.integer("category"), entry.item_id));
    entry.rarity = GM::eRarity::None;
    entry.special = numbers(row.text("special"));
    entry.special_frame = numbers(row.text("special_frame"));
    if (auto period = opening(call, row)) {
        entry.start_date = call.timeText(period->start);
        entry.end_date = call.timeText(period->end);
    }
    return entry;
}

std::vector<cShopInfo> pawnEntries(Call& call, int64_t user) {
    std::vector<cShopInfo> list;
    for (const Table::Row& row : rowsOf(call, eShop::Pawn)) {
        int64_t held = sellable(call, user, row.integer("category"), row.integer("item_id"));
        if (held < 1) continue;
        cShopInfo entry = itemEntry(call, user, row);
        entry.item_remain = static_cast<int32_t>(held);
        // An accessory's entry names the units that wear one, which its sale leaves alone.
        if (row.integer("category") == kCategoryAccessory) {
            Statement wearers = call.store.prepare(
                "SELECT DISTINCT unit_id FROM unit_accessories WHERE user_id = ?1 AND accessory_id = ?2 "
                "ORDER BY unit_id");
            wearers.bind({user, entry.item_id});
            while (wearers.step()) entry.units.push_back(wearers.integer(0));
        }
        list.push_back(std::move(entry));
    }
    return list;
}

std::vector<cShopInfo> gemPacks(Call& call, int64_t user) {
    std::vector<cShopInfo> list;
    const Table& store = call.tables.table("store");
    for (size_t i = 0; i < store.size(); ++i) {
        int64_t storeId = store[i].integer("store_id");
        auto price = call.master.price(storeId);
        if (!price) continue;
        cShopInfo entry;
        entry.id = static_cast<int64_t>(eShop::Accounting) * 1000 + storeId;
        entry.shop_id = eShop::Accounting;
        entry.item_category = GM::eItemCategory::Gem;
        entry.item_id = storeId;
        entry.item_count = static_cast<int32_t>(store[i].integer("gems"));
        entry.item_bonus = static_cast<int32_t>(store[i].integer("bonus_gems"));
        entry.price_android = static_cast<int32_t>(*price);
        entry.price_usd = store[i].real("price_usd");
        entry.discount = 100;
        entry.modify_date = kListChanged;
        // A campaign set: gems and the goods of the store entry, sold until the week ends.
        entry.campaign_id = static_cast<int32_t>(store[i].integer("campaign_id"));
        entry.campaign_set_id = static_cast<int32_t>(store[i].integer("campaign_set_id"));
        if (entry.campaign_set_id != 0) {
            for (const Goods& g : goodsOf(store[i].text("items"), "store"))
                entry.campaign_set.emplace_back(static_cast<GM::eItemCategory>(g.category), g.id,
                                                static_cast<int32_t>(g.count), 0);
            entry.start_date = call.timeText(call.weekStart());
            entry.end_date = call.timeText(call.weekStart() + 7 * 24 * 3600);
        }
        const std::string& limit = store[i].text("limit");
        if (limit == "none") {
            entry.item_remain = kUnlimited;
        } else {
            int64_t since = limit == "daily" ? call.dayStart() : limit == "weekly" ? call.weekStart() : 0;
            bool taken = call.store
                             .integer(
                                 "SELECT count(*) FROM purchases WHERE user_id = ?1 AND store_id = ?2 AND "
                                 "credited IS NOT NULL AND credited >= ?3",
                                 {user, storeId, since})
                             .value_or(0) > 0;
            entry.item_remain = taken ? 0 : 1;
            entry.limit = 1;
        }
        list.push_back(std::move(entry));
    }
    return list;
}

std::vector<cShopInfo> allLists(Call& call, int64_t user) {
    std::vector<cShopInfo> list;
    std::vector<Table::Row> normal = normalLineup(call, user);
    for (size_t i = 0; i < normal.size(); ++i) {
        cShopInfo entry = itemEntry(call, user, normal[i]);
        if (i == 0)
            entry.shuffle_cost = static_cast<int32_t>(call.tables.setting(kShopSettings, "shuffle_cost"));
        list.push_back(std::move(entry));
    }
    for (const Table::Row& row : rowsOf(call, eShop::Guerrilla))
        if (shopOpenNow(call, row)) list.push_back(itemEntry(call, user, row));
    for (const Table::Row& row : rowsOf(call, eShop::Consumption)) list.push_back(itemEntry(call, user, row));
    for (cShopInfo& entry : gemPacks(call, user)) list.push_back(std::move(entry));
    for (cShopInfo& entry : pawnEntries(call, user)) list.push_back(std::move(entry));
    return list;
}

// The row of an entry the account can buy from now, or a refusal saying why not.
Table::Row buyable(Call& call, int64_t user, int64_t entryId) {
    auto row = call.tables.table(kShop).find("id", entryId);
    if (!row) refuse(cErrorCode::Error_ItemNotExist);
    switch (static_cast<eShop>(row->integer("shop_id"))) {
        case eShop::Normal: {
            std::vector<Table::Row> lineup = normalLineup(call, user);
            bool listed = std::any_of(lineup.begin(), lineup.end(),
                                      [&](const Table::Row& r) { return r.integer("id") == entryId; });
            if (!listed) refuse(cErrorCode::Error_ItemNotExist);
            return *row;
        }
        case eShop::Guerrilla:
            if (!shopOpenNow(call, *row)) refuse(cErrorCode::Error_Shop_Expiration);
            return *row;
        case eShop::Consumption:
            return *row;
        default:
            refuse(cErrorCode::Error_ItemNotExist);
    }
}

void payFor(Call& call, int64_t user, const Table::Row& row, int64_t count) {
    int64_t discount = row.integer("discount");
    int64_t coins = row.integer("coin") * count * discount / 100;
    int64_t gems = row.integer("gem") * count * discount / 100;
    if (coins > 0) {
        if (coinInfo(call, user).coin < coins) refuse(cErrorCode::Error_CoinNotWorth);
        call.store.run("UPDATE users SET coin = coin - ?1 WHERE user_id = ?2", {coins, user});
    }
    if (gems > 0) spendGems(call, user, gems);
}

}  // namespace

void addShopActions(Router& router) {
    router.on(A::Shop::shopInfo, Access::Session, [](Call& call, const Network::cUserIdParam& request) {
        return allLists(call, call.user(request.user_id));
    });

    router.on(A::Shop::shopBuyConsumption, Access::Session,
              [](Call& call, const Network::cShopBuyParam& request) {
                  int64_t user = call.user(request.user_id);
                  if (request.count < 1) refuse(cErrorCode::Error_InvalidParams);
                  Table::Row row = buyable(call, user, request.id);
                  int64_t limit = row.integer("limit");
                  int64_t already = bought(call, user, request.id);
                  if (limit > 0 && already + request.count > limit)
                      refuse(cErrorCode::Error_ItemCountOverLimit);
                  payFor(call, user, row, request.count);
                  addItem(call, user, row.integer("category"), row.integer("item_id"),
                          row.integer("count") * request.count);
                  call.store.run(
                      "INSERT INTO shop_bought (user_id, entry_id, bought) VALUES (?1, ?2, ?3) "
                      "ON CONFLICT (user_id, entry_id) DO UPDATE SET bought = bought + excluded.bought",
                      {user, request.id, static_cast<int64_t>(request.count)});
                  countChallenge(call, user, GM::eChallengeType::ItemBuy, 1);
                  Network::cShopBuyInfo info;
                  Network::cUserInfo after = userInfo(call, user);
                  info.coin = static_cast<int32_t>(after.coin);
                  info.gem = static_cast<int32_t>(after.free_gem + after.charge_gem);
                  info.count = request.count;
                  info.buy_result = itemEntry(call, user, row);
                  if (info.buy_result.shop_id == eShop::Normal) {
                      std::vector<Table::Row> lineup = normalLineup(call, user);
                      if (!lineup.empty() && lineup.front().integer("id") == request.id)
                          info.buy_result.shuffle_cost =
                              static_cast<int32_t>(call.tables.setting(kShopSettings, "shuffle_cost"));
                  }
                  return info;
              });

    // The reply's coins are those the sale brought in.
    router.on(A::Shop::shopSell, Access::Session, [](Call& call, const Network::cShopSellParam& request) {
        int64_t user = call.user(request.user_id);
        if (request.item_list.empty()) refuse(cErrorCode::Error_InvalidParams);
        int64_t received = 0;
        for (const Network::cShopItem& item : request.item_list) {
            auto category = static_cast<int64_t>(item.item_category);
            std::optional<Table::Row> priced;
            for (const Table::Row& row : rowsOf(call, eShop::Pawn))
                if (row.integer("category") == category && row.integer("item_id") == item.item_id)
                    priced = row;
            if (!priced || item.item_count < 1) refuse(cErrorCode::Error_ItemNotExist);
            if (sellable(call, user, category, item.item_id) < item.item_count)
                refuse(cErrorCode::Error_ItemNotEnough);
            takeItem(call, user, category, item.item_id, item.item_count);
            received += priced->integer("coin") * priced->integer("discount") / 100 * item.item_count;
        }
        addItem(call, user, kCategoryCoin, 0, received);
        Network::cShopSell sale;
        sale.coin = static_cast<int32_t>(received);
        Network::cUserInfo after = userInfo(call, user);
        sale.gem = static_cast<int32_t>(after.free_gem + after.charge_gem);
        return sale;
    });

    router.on(A::Shop::shopShuffle, Access::Session, [](Call& call, const Network::cUserIdParam& request) {
        int64_t user = call.user(request.user_id);
        spendGems(call, user, call.tables.setting(kShopSettings, "shuffle_cost"));
        for (const Table::Row& row : rowsOf(call, eShop::Normal))
            call.store.run("DELETE FROM shop_bought WHERE user_id = ?1 AND entry_id = ?2",
                           {user, row.integer("id")});
        call.store.run(
            "INSERT INTO shop_lineups (user_id, lineup) VALUES (?1, 1) "
            "ON CONFLICT (user_id) DO UPDATE SET lineup = lineup + 1",
            {user});
        return allLists(call, user);
    });
}

}  // namespace Braxo::Local
