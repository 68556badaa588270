// The "purchase" controller: real-money purchases are registered here before the store takes
// them, and counted here once the store has sold them (see the crediting action in debug.cpp).
// Prices, what each store id gives and how often it may be bought come from the store table.
#include "accounts.h"
#include "router.h"
#include "sales.h"
#include "server/purchase_actions.h"

namespace Braxo::Local {
namespace {

namespace A = Network::Actions;
using Network::cErrorCode;

// Store ids of the user's credited purchases since a time, with the given limit kind.
std::vector<int32_t> boughtSince(Call& call, int64_t user, int64_t since, std::string_view limit) {
    // Only credited rows count, so a purchase that was registered but not yet credited is not seen
    // here. DISTINCT lists an id once however often it was bought, and a since of 0 takes in every
    // credited purchase.
    std::vector<int32_t> ids;
    Statement rows = call.store.prepare(
        "SELECT DISTINCT store_id FROM purchases WHERE user_id = ?1 AND credited IS NOT NULL AND credited >= "
        "?2 "
        "ORDER BY store_id");
    rows.bind({user, since});
    while (rows.step()) {
        auto id = static_cast<int32_t>(rows.integer(0));
        // An id that is no longer in the store table is dropped, since its limit kind cannot be
        // read. An empty limit lets every kind through.
        auto entry = call.tables.table("store").find("store_id", id);
        if (entry && (limit.empty() || entry->text("limit") == limit)) ids.push_back(id);
    }
    return ids;
}

bool contains(const std::vector<int32_t>& ids, int64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// Hands back a copy of the row, so callers can use it without testing for a missing id. This
// relies on refuse not returning, as the optional is dereferenced right after it.
Table::Row storeEntry(Call& call, int64_t storeId) {
    auto entry = call.tables.table("store").find("store_id", storeId);
    if (!entry) refuse(cErrorCode::Error_PurchaseFailed);
    return *entry;
}

// Works out the gems from the entry and the user's credited history without storing anything. With
// gems 100 and bonus_gems 20, a first purchase gives {120, 100} and a later one {20, 100}: the
// first-purchase bonus is the gem amount once more, added to the first value.
SaleGems saleGems(Call& call, int64_t user, const Table::Row& entry) {
    // A campaign set shows no first-purchase bonus, and gets none.
    const int64_t storeId = entry.integer("store_id");
    // Only credited purchases end the first-purchase state, so a registration that is never
    // credited does not use up the bonus. For a campaign entry the && stops before the query runs.
    bool first = entry.integer("campaign_id") == 0 &&
                 call.store
                         .integer(
                             "SELECT count(*) FROM purchases WHERE user_id = ?1 AND store_id = ?2 AND "
                             "credited IS NOT NULL",
                             {user, storeId})
                         .value_or(0) == 0;
    return {entry.integer("bonus_gems") + (first ? entry.integer("gems") : 0), entry.integer("gems")};
}

// Returns normally only when the sale may go ahead; each failed check leaves through refuse. It
// writes nothing, so the caller can run it before it stores anything.
void checkSale(Call& call, int64_t user, const Table::Row& entry) {
    const int64_t storeId = entry.integer("store_id");
    const std::string& limit = entry.text("limit");
    // The limit kind picks the start of the period. Any kind other than "daily", "weekly" and
    // "none" gets 0, which makes the entry sellable once per user for good.
    int64_t since = limit == "daily" ? call.dayStart() : limit == "weekly" ? call.weekStart() : 0;
    // The limit holds for each store id by itself: buying one weekly entry does not block another.
    // Passing the entry's own limit kind keeps its id in the filtered list.
    if (limit != "none" && contains(boughtSince(call, user, since, limit), storeId))
        refuse(cErrorCode::Error_PurchaseCompleted);
    Network::cUserInfo held = userInfo(call, user);
    SaleGems gems = saleGems(call, user, entry);
    // The sum is made in 64 bits. Landing exactly on the limit is allowed: with a limit of 1000
    // and 950 gems held, a sale of 50 in all passes and one of 51 is refused.
    if (int64_t{held.free_gem} + held.charge_gem + gems.freeGems + gems.chargedGems > held.gem_limit)
        refuse(cErrorCode::Error_ItemCountOverLimit);
}

void addPurchaseActions(Router& router) {
    router.on(A::registPurchaseInfo, Access::Session,
              [](Call& call, const Network::cRegistPurchaseParam& request) {
                  int64_t user = call.user(request.user_id);
                  Table::Row entry = storeEntry(call, request.store_id);
                  // Only what the game's settings price is sold.
                  if (!call.master.price(request.store_id)) refuse(cErrorCode::Error_PurchaseFailed);
                  checkSale(call, user, entry);
                  // The row is stored without a credited time, so the bonus, the limits and the
                  // totals, which all ask for one, ignore it until that is set.
                  call.store.run("INSERT INTO purchases (user_id, store_id, registered) VALUES (?1, ?2, ?3)",
                                 {user, static_cast<int64_t>(request.store_id), call.now});
                  Network::cRegistPurchaseResultInfo info;
                  // The handle is the id of the row just inserted, so it must be read before
                  // anything else is inserted through the store.
                  info.handle = call.store.lastInsertId();
                  return info;
              });

    router.on(A::getTotalCharge, Access::Session, [](Call& call, const Network::cUserIdParam& request) {
        int64_t user = call.user(request.user_id);
        Network::ResponseGetTotalCharge total;
        total.user_id = user;
        // No DISTINCT here, unlike in boughtSince: an entry bought three times has to add its
        // price three times.
        Statement rows =
            call.store.prepare("SELECT store_id FROM purchases WHERE user_id = ?1 AND credited IS NOT NULL");
        rows.bind({user});
        while (rows.step()) {
            auto entry = call.tables.table("store").find("store_id", rows.integer(0));
            if (!entry) continue;
            // The local price comes from the master data and the dollar price from the store
            // table. An id without a local price adds 0 here but still adds its dollar price.
            total.total_charge_local += static_cast<int32_t>(call.master.price(rows.integer(0)).value_or(0));
            total.total_charge_usd += entry->real("price_usd");
        }
        return total;
    });

    // What was spent this month, against the monthly limit of the declared age bracket.
    router.on(
        A::getPurchaseLimitInfo, Access::Session,
        [](Call& call, const Network::cGetPurchaseLimitParam& request) {
            int64_t user = call.user(request.user_id);
            auto bracket =
                call.tables.table("purchase_limits").find("old_type", static_cast<int64_t>(request.old_type));
            if (!bracket) refuse(cErrorCode::Error_InvalidParams);
            Network::cPurchaseLimitInfo info;
            info.old_limit = bracket->integer("monthly_limit");
            Statement rows = call.store.prepare(
                "SELECT store_id FROM purchases WHERE user_id = ?1 AND credited IS NOT NULL AND credited >= "
                "?2");
            // The sum starts at the beginning of the month and uses local prices, counting repeat
            // purchases each time. Ids without a price add nothing.
            rows.bind({user, call.monthStart()});
            while (rows.step()) info.paid_amount += call.master.price(rows.integer(0)).value_or(0);
            return info;
        });

    router.on(A::getPurchaseInfo, Access::Session, [](Call& call, const Network::cUserIdParam& request) {
        std::vector<Network::ResponseGetPurchaseInfo> bought;
        // Since 0 and an empty limit ask for every store id ever credited to the user, each listed
        // once.
        for (int32_t id : boughtSince(call, call.user(request.user_id), 0, {})) bought.push_back({id});
        return bought;
    });

    router.on(A::checkWeeklyPackage, Access::Session, [](Call& call, const Network::cUserIdParam& request) {
        std::vector<Network::ResponseCheckWeeklyPackage> unavailable;
        // Uses the same period start and limit kind as checkSale, so the ids listed are the weekly
        // ones that it would refuse now.
        for (int32_t id : boughtSince(call, call.user(request.user_id), call.weekStart(), "weekly"))
            unavailable.push_back({id});
        return unavailable;
    });

    router.on(A::checkDailyPackage, Access::Session, [](Call& call, const Network::cUserIdParam& request) {
        std::vector<Network::ResponseCheckDailyPackage> unavailable;
        for (int32_t id : boughtSince(call, call.user(request.user_id), call.dayStart(), "daily"))
            unavailable.push_back({id});
        return unavailable;
    });
}

}  // namespace Braxo::Local
