// The exchange counter of the shop: items traded for owned items, and items traded for the points
// of the running point event. The entries come from the exchange table; the points come from stage
// clears while the event runs (see awardEventPoints and pointEvent). An exchange is one transaction: what it
// takes, what it gives and the count it adds stand or fall together.
#include <algorithm>

#include "accounts.h"
#include "calendar.h"
#include "event_points.h"
#include "goods.h"
#include "router.h"
#include "server/actions/shop_actions.h"
#include "server/records/shop_records.h"
#include "units.h"

namespace Braxo::Local {
namespace {

namespace A = Network::Actions;
using Network::cErrorCode;

constexpr const char* kTable = "exchanges";
constexpr const char* kSettings = "exchange_settings";
constexpr int64_t kMaxCount = 100;  // the most exchanges one request may ask for
constexpr int64_t kWeek = 7 * 24 * 3600;

std::vector<Goods> goodsOf(const std::string& list) {
    return Local::goodsOf(list, kTable);
}

Network::cItemInfo itemOf(const Goods& g) {
    Network::cItemInfo item;
    item.item_category = static_cast<GM::eItemCategory>(g.category);
    item.item_id = g.id;
    item.item_count = static_cast<int32_t>(g.count);
    return item;
}

// The weekly exchanges end with the week.
int64_t periodEnd(Call& call) {
    return call.weekStart() + kWeek;
}

// The point exchanges close with the point-collection event that runs (a week at a time when none
// does): only a weekly entry, whose count starts again each week, ends with the week.
int64_t pointPeriodEnd(Call& call) {
    const auto open = openEvents(call, GM::eStageCategory::GetPoint);
    return open.empty() ? periodEnd(call) : open.front().end - 1;
}

}  // namespace

// The point-collection event that runs, whose points the counter spends; without one, the points of
// the exchange table's own event.
int64_t pointEvent(const Call& call) {
    const auto open = openEvents(call, GM::eStageCategory::GetPoint);
    if (!open.empty()) return open.front().eventId();
    return call.tables.setting(kSettings, "event_id");
}

namespace {

int64_t madeCount(Call& call, int64_t user, int64_t entry, int64_t since) {
    return call.store
        .integer("SELECT count FROM exchange_counts WHERE user_id = ?1 AND entry_id = ?2 AND since = ?3",
                 {user, entry, since})
        .value_or(0);
}

// A weekly entry counts its exchanges from the week's start; the others from the beginning.
int64_t countSince(Call& call, const Table::Row& row) {
    return row.text("ends") == "week" ? call.weekStart() : 0;
}

Network::cExchangeInfo exchangeEntryOf(Call& call, int64_t user, const Table::Row& row) {
    Network::cExchangeInfo info;
    info.shop_id = row.integer("id");
    for (const Goods& g : goodsOf(row.text("source"))) info.source_item_list.push_back(itemOf(g));
    for (const Goods& g : goodsOf(row.text("gives"))) {
        Network::cExchangeItem item;
        static_cast<Network::cItemInfo&>(item) = itemOf(g);
        // A unit comes with its level-1 values, which its detail window shows before the exchange.
        if (g.category == kCategoryUnit) {
            Network::cUnitData asked;
            asked.unit_id = g.id;
            item.unit_info = std::make_shared<Network::cUnitData>(previewUnit(call.master, asked));
        }
        info.exchange_item_list.push_back(std::move(item));
    }
    info.point = row.integer("point");
    info.limit = row.integer("limit");
    info.count = madeCount(call, user, info.shop_id, countSince(call, row));
    info.start_date = call.timeText(call.weekStart());
    // A weekly entry lasts the week (a point one no longer than its event), any other point exchange
    // the counter's period.
    if (row.text("ends") == "week")
        info.end_date = call.timeText(
            row.text("kind") == "point" ? std::min(periodEnd(call), pointPeriodEnd(call)) : periodEnd(call));
    else if (row.text("kind") == "point")
        info.end_date = call.timeText(pointPeriodEnd(call));
    return info;
}

}  // namespace

int64_t eventPoints(Call& call, int64_t user, int64_t event) {
    return call.store
        .integer("SELECT point FROM event_points WHERE user_id = ?1 AND event_id = ?2", {user, event})
        .value_or(0);
}

namespace {

Network::cExchangeInfoList listOf(Call& call, int64_t user, bool points) {
    Network::cExchangeInfoList list;
    const Table& table = call.tables.table(kTable);
    for (size_t i = 0; i < table.size(); ++i)
        if ((table[i].text("kind") == "point") == points)
            list.exchange_list.push_back(exchangeEntryOf(call, user, table[i]));
    if (points) {
        int64_t event = pointEvent(call);
        list.point_list.push_back({event, eventPoints(call, user, event)});
        list.limit_date = call.timeText(pointPeriodEnd(call));
    }
    return list;
}

std::vector<Network::cItemInfo> ownedItems(Call& call, int64_t user) {
    std::vector<Network::cItemInfo> items;
    Statement rows = call.store.prepare(
        "SELECT id, category, item_id, count FROM items WHERE user_id = ?1 AND count > 0 ORDER BY category, "
        "item_id");
    rows.bind({user});
    while (rows.step()) {
        Network::cItemInfo item;
        item.id = rows.integer(0);
        item.item_category = static_cast<GM::eItemCategory>(rows.integer(1));
        item.item_id = rows.integer(2);
        item.item_count = static_cast<int32_t>(rows.integer(3));
        items.push_back(std::move(item));
    }
    return items;
}

// Takes what `count` exchanges of the entry cost, gives what they give and counts them; refused,
// changing nothing, when the entry is not of this kind, the count is out of range, the limit is
// reached or the account is short.
Network::cExchangeResultInfo exchange(Call& call, const Network::cExchangeParam& request, bool points) {
    int64_t user = call.user(request.user_id);
    auto row = call.tables.table(kTable).find("id", request.shop_id);
    if (!row || (row->text("kind") == "point") != points) refuse(cErrorCode::Error_ExchangeNotFound);
    if (request.count < 1 || request.count > kMaxCount) refuse(cErrorCode::Error_InvalidParams);
    int64_t since = countSince(call, *row);
    int64_t made = madeCount(call, user, request.shop_id, since);
    int64_t limit = row->integer("limit");
    if (limit > 0 && made + request.count > limit) refuse(cErrorCode::Error_ExchangeCountOver);
    if (points) {
        int64_t event = pointEvent(call);
        if (request.event_id != event) refuse(cErrorCode::Error_ExchangeNotFound);
        int64_t cost = row->integer("point") * request.count;
        if (eventPoints(call, user, event) < cost) refuse(cErrorCode::Error_PointNotEnough);
        call.store.run("UPDATE event_points SET point = point - ?3 WHERE user_id = ?1 AND event_id = ?2",
                       {user, event, cost});
    } else {
        for (const Goods& g : goodsOf(row->text("source")))
            takeItem(call, user, g.category, g.id, g.count * request.count);
    }
    for (const Goods& g : goodsOf(row->text("gives"))) {
        if (g.category == kCategoryCoin)
            addItem(call, user, kCategoryCoin, 0, g.count * request.count);
        else if (g.category == kCategoryGem)
            addGems(call, user, g.count * request.count, 0);
        else
            addItem(call, user, g.category, g.id, g.count * request.count);
    }
    call.store.run(
        "INSERT INTO exchange_counts (user_id, entry_id, since, count) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (user_id, entry_id, since) DO UPDATE SET count = count + ?4",
        {user, request.shop_id, since, request.count});
    Network::cExchangeResultInfo result;
    static_cast<Network::cExchangeInfoList&>(result) = listOf(call, user, points);
    result.item_list = ownedItems(call, user);
    return result;
}

}  // namespace

void awardEventPoints(Call& call, int64_t user, int64_t event, int64_t points) {
    call.store.run(
        "INSERT INTO event_points (user_id, event_id, point) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (user_id, event_id) DO UPDATE SET point = point + ?3",
        {user, event, points});
}

int64_t pointsPerClear(const Call& call) {
    return call.tables.setting(kSettings, "points_per_clear");
}

void addExchangeActions(Router& router) {
    router.on(A::Shop::getExchangeItemList, Access::Session,
              [](Call& call, const Network::cUserIdParam& request) {
                  return listOf(call, call.user(request.user_id), false);
              });
    router.on(A::Shop::getExchangePointList, Access::Session,
              [](Call& call, const Network::cUserIdParam& request) {
                  return listOf(call, call.user(request.user_id), true);
              });
    router.on(A::Shop::exchangeItem, Access::Session, [](Call& call, const Network::cExchangeParam& request) {
        return exchange(call, request, false);
    });
    router.on(
        A::Shop::exchangePoint, Access::Session,
        [](Call& call, const Network::cExchangeParam& request) { return exchange(call, request, true); });
}

}  // namespace Braxo::Local
