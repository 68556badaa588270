/*
 * Keeps a player's account in the database: making and retiring it, reporting it to the client,
 * and moving stamina, gems, coins and items. Each function reads what it needs through the Call,
 * so no state is held here between calls. Stamina is stored as a count and a time, and the present
 * value is worked out on reading; changeStamina writes it back. Gifts of every category go through
 * addItem, which sends gems, coins and units to their own places and the rest to the items table.
 */
#include "accounts.h"

#include <algorithm>
#include <limits>

#include "units.h"

namespace Braxo::Local {
namespace {

using Network::cErrorCode;

constexpr std::string_view kAccount = "account";

// A setting the server was given while it runs stands in for the table's.
int64_t setting(Call& call, std::string_view key) {
    // Read from the database at each call, so a changed setting takes effect at once.
    if (auto kept =
            call.store.integer("SELECT value FROM account_settings WHERE key = ?1", {std::string(key)}))
        return *kept;
    return call.tables.setting(kAccount, key);
}

void checkId(int64_t id) {
    // The client keeps user ids in 32 bits in places.
    if (id <= 0 || id > std::numeric_limits<int32_t>::max()) refuse(cErrorCode::Error_UserCreateFailed);
}

}  // namespace

// Retired accounts do not match: retireAccount marks them deleted and clears their key.
std::optional<int64_t> findAccount(Call& call, const std::string& deviceKey) {
    return call.store.integer("SELECT user_id FROM users WHERE device_key = ?1 AND deleted = 0", {deviceKey});
}

// Makes the user row first, since the units, parties and items that follow are stored under its
// id. Coins, gems and items come from the settings and the start tables, and stamina starts at the
// maximum of level 1.
int64_t createAccount(Call& call, const std::string& deviceKey, const std::string& deviceInfo) {
    if (deviceKey.empty() || deviceKey == "0") refuse(cErrorCode::Error_UserCreateFailed);
    int64_t stamina = call.master.userLevel(1).stamina;
    call.store.run(
        "INSERT INTO users (device_key, name, level, coin, free_gem, stamina, stamina_since, device_info, "
        "created) "
        "VALUES (?1, ?2, 1, ?3, ?4, ?5, ?6, ?7, ?6)",
        {deviceKey, call.tables.settingText(kAccount, "start_name"), setting(call, "start_coin"),
         setting(call, "start_free_gem"), stamina, call.now, deviceInfo});
    int64_t user = call.store.lastInsertId();
    // The database assigns the id, so it can be checked only after the insert.
    checkId(user);

    const Table& units = call.tables.table("start_units");
    for (size_t i = 0; i < units.size(); ++i) addUnit(call, user, units[i].integer("unit_id"));
    // The first starting unit is also the avatar; without starting units the avatar is left as the
    // insert made it.
    if (units.size() > 0)
        call.store.run("UPDATE users SET avatar_id = ?1 WHERE user_id = ?2",
                       {units[0].integer("unit_id"), user});
    // Every party starts with the first starting units, the rest of the slots empty.
    for (int64_t party = 0; party < setting(call, "parties"); ++party) {
        // -1 marks an empty slot. With two starting units, 101 and 102, each party holds 101, 102,
        // -1, -1.
        int64_t members[4] = {-1, -1, -1, -1};
        for (size_t i = 0; i < std::min<size_t>(4, units.size()); ++i)
            members[i] = units[i].integer("unit_id");
        call.store.run(
            "INSERT INTO parties (user_id, party_no, member01, member02, member03, member04) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
            {user, party, members[0], members[1], members[2], members[3]});
    }
    const Table& items = call.tables.table("start_items");
    // Going through addItem lets the table hand out gems, coins and units as well, by their
    // categories.
    for (size_t i = 0; i < items.size(); ++i)
        addItem(call, user, items[i].integer("category"), items[i].integer("item_id"),
                items[i].integer("count"));
    return user;
}

// The user row stays, marked as deleted, so the id still leads to its data. With the key cleared,
// findAccount finds nothing for the device, which can then get a new account.
void retireAccount(Call& call, int64_t user) {
    call.closeSessions(user);
    call.store.run("DELETE FROM links WHERE user_id = ?1", {user});
    call.store.run("UPDATE users SET device_key = NULL, deleted = 1 WHERE user_id = ?1", {user});
}

// An unknown user counts as not locked.
bool isLocked(Call& call, int64_t user) {
    return call.store.integer("SELECT locked FROM users WHERE user_id = ?1", {user}).value_or(0) != 0;
}

// Gathers the account row, the level's figures, the stamina and the purchases into one answer. A
// missing row is refused as a timed-out session, while a retired account is still reported, with
// is_deleted set.
Network::cUserInfo userInfo(Call& call, int64_t user) {
    Statement row = call.store.prepare(
        "SELECT name, level, exp, avatar_id, coin, free_gem, charge_gem, tutorial_flag, created, deleted "
        "FROM users WHERE user_id = ?1");
    row.bind({user});
    if (!row.step()) refuse(cErrorCode::Error_SessionTimeOut);
    Network::cUserInfo info;
    info.id = user;
    info.user_id = user;
    info.name = row.text(0);
    info.level = static_cast<int32_t>(row.integer(1));
    info.exp = row.integer(2);
    info.avatar_id = row.integer(3);
    info.coin = row.integer(4);
    info.free_gem = static_cast<int32_t>(row.integer(5));
    info.charge_gem = static_cast<int32_t>(row.integer(6));
    info.tutorial_state.flag = row.integer(7);
    info.create_date = call.timeText(row.integer(8));
    info.is_deleted = row.integer(9) != 0;
    info.app_version = Sys::cGameConfig::VERSION;
    info.coin_limit = setting(call, "coin_limit");
    info.gem_limit = static_cast<int32_t>(setting(call, "gem_limit"));
    const GM::sUserExpData& level = call.master.userLevel(info.level);
    info.party_cost = level.partyCost;
    info.current_level_exp = level.exp;
    // At the top level there is no next one.
    info.next_level_exp =
        info.level < call.master.userLevelCount() ? call.master.userLevel(info.level + 1).exp : 0;
    info.stamina_info = staminaInfo(call, user);

    Statement bought = call.store.prepare(
        "SELECT DISTINCT store_id FROM purchases WHERE user_id = ?1 AND credited IS NOT NULL");
    bought.bind({user});
    const Table& store = call.tables.table("store");
    // Any credited purchase sets is_purchased, even if its store entry has since left the table;
    // the beginner packs are recognised by that entry's "pack" text.
    while (bought.step()) {
        info.is_purchased = true;
        if (auto entry = store.find("store_id", bought.integer(0))) {
            if (entry->text("pack") == "beginner1") info.buy_beginner_pack1 = true;
            if (entry->text("pack") == "beginner2") info.buy_beginner_pack2 = true;
        }
    }
    return info;
}

// An unknown user gets the maximum of level 1.
int64_t staminaMax(Call& call, int64_t user) {
    int64_t level = call.store.integer("SELECT level FROM users WHERE user_id = ?1", {user}).value_or(1);
    return call.master.userLevel(level).stamina;
}

namespace {

struct Stamina {
    int64_t now = 0;    // the points at this moment
    int64_t since = 0;  // when the partial point now filling began
    int64_t max = 0;
};

// Works out the stamina at this moment without writing it back, so it can be called for reading
// alone. With 5 points of 20, a period of 300 seconds and 700 elapsed, 2 points are gained,
// `since` moves on by 600, and the other 100 seconds stay counted towards the next point. The
// period is a divisor and must not be zero.
Stamina countStamina(Call& call, int64_t user) {
    Statement row = call.store.prepare("SELECT stamina, stamina_since FROM users WHERE user_id = ?1");
    row.bind({user});
    if (!row.step()) refuse(cErrorCode::Error_SessionTimeOut);
    Stamina s{row.integer(0), row.integer(1), staminaMax(call, user)};
    int64_t period = setting(call, "stamina_seconds");
    // Stamina above the maximum is kept as it is; it just does not grow.
    if (s.now >= s.max) {
        s.since = call.now;
        return s;
    }
    // A clock set back counts as no time passed, so points are not lost.
    int64_t elapsed = std::max<int64_t>(0, call.now - s.since);
    int64_t gained = elapsed / period;
    if (s.now + gained >= s.max) {
        s.now = s.max;
        s.since = call.now;
    } else {
        s.now += gained;
        s.since += gained * period;
    }
    return s;
}

}  // namespace

Network::cStaminaInfo staminaInfo(Call& call, int64_t user) {
    Stamina s = countStamina(call, user);
    int64_t period = setting(call, "stamina_seconds");
    Network::cStaminaInfo info;
    info.stamina = s.now;
    info.stamina_max = s.max;
    info.last_update = call.timeText(s.since);
    // Seconds until full, less the part of the current point already waited for: 7 of 20 points at
    // 300 seconds each, 100 of them gone, leaves 13 * 300 - 100 = 3800.
    info.recover_time = s.now >= s.max ? 0 : (s.max - s.now) * period - (call.now - s.since);
    return info;
}

// `delta` is negative to spend and positive to give, and giving may go past the maximum.
// `shortCode` is the refusal used when the result would fall below zero.
void changeStamina(Call& call, int64_t user, int64_t delta, int shortCode) {
    Stamina s = countStamina(call, user);
    int64_t after = s.now + delta;
    if (after < 0) refuse(shortCode);
    // A refill starts counting afresh when the stamina drops below its maximum.
    int64_t since = s.now >= s.max ? call.now : s.since;
    // Both columns are written together: storing the points without the matching time would count
    // the same refill twice.
    call.store.run("UPDATE users SET stamina = ?1, stamina_since = ?2 WHERE user_id = ?3",
                   {after, since, user});
}

Network::cGemInfo gemInfo(Call& call, int64_t user) {
    Network::cUserInfo info = userInfo(call, user);
    return Network::cGemInfo(user, info.free_gem, info.charge_gem);
}

Network::cCoinInfo coinInfo(Call& call, int64_t user) {
    return Network::cCoinInfo(
        user, call.store.integer("SELECT coin FROM users WHERE user_id = ?1", {user}).value_or(0));
}

// Free gems go first and charged ones cover the rest: with 30 free and 50 charged, spending 40
// leaves 0 and 40. A negative amount is refused, as it would add gems.
void spendGems(Call& call, int64_t user, int64_t amount) {
    Statement row = call.store.prepare("SELECT free_gem, charge_gem FROM users WHERE user_id = ?1");
    row.bind({user});
    if (!row.step()) refuse(cErrorCode::Error_SessionTimeOut);
    int64_t freeGems = row.integer(0), charged = row.integer(1);
    if (amount < 0 || freeGems + charged < amount) refuse(cErrorCode::Error_GemNotWorth);
    int64_t fromFree = std::min(freeGems, amount);
    call.store.run("UPDATE users SET free_gem = ?1, charge_gem = ?2 WHERE user_id = ?3",
                   {freeGems - fromFree, charged - (amount - fromFree), user});
}

void addGems(Call& call, int64_t user, int64_t freeGems, int64_t chargedGems) {
    call.store.run(
        "UPDATE users SET free_gem = free_gem + ?1, charge_gem = charge_gem + ?2 WHERE user_id = ?3",
        {freeGems, chargedGems, user});
}

int64_t itemCount(Call& call, int64_t user, int64_t category, int64_t itemId) {
    return call.store
        .integer("SELECT count FROM items WHERE user_id = ?1 AND category = ?2 AND item_id = ?3",
                 {user, category, itemId})
        .value_or(0);
}

// Gems given this way are free ones. Coins stop at the limit: 990 plus 50 under a limit of 1000
// gives 1000. A unit is added once per count, so a count of zero adds none.
void addItem(Call& call, int64_t user, int64_t category, int64_t itemId, int64_t count) {
    if (category == kCategoryGem) return addGems(call, user, count, 0);
    if (category == kCategoryCoin) {
        call.store.run("UPDATE users SET coin = min(coin + ?1, ?2) WHERE user_id = ?3",
                       {count, setting(call, "coin_limit"), user});
        return;
    }
    if (category == kCategoryUnit) {
        for (int64_t i = 0; i < count; ++i) addUnit(call, user, itemId);
        return;
    }
    // The conflict clause needs a unique key over user, category and item. A repeated gift adds to
    // the count and marks the item as new again.
    call.store.run(
        "INSERT INTO items (user_id, category, item_id, count) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (user_id, category, item_id) DO UPDATE SET count = count + excluded.count, is_new = 1",
        {user, category, itemId, count});
}

// Works on the items table alone, where addItem puts no gems, coins or units. A count below 1 is
// refused, since a negative one would add items.
void takeItem(Call& call, int64_t user, int64_t category, int64_t itemId, int64_t count) {
    if (count < 1 || itemCount(call, user, category, itemId) < count) refuse(cErrorCode::Error_ItemNotEnough);
    call.store.run(
        "UPDATE items SET count = count - ?1 WHERE user_id = ?2 AND category = ?3 AND item_id = ?4",
        {count, user, category, itemId});
    // Used-up rows are removed, so having none of an item means having no row, which itemCount
    // reads as 0.
    call.store.run("DELETE FROM items WHERE user_id = ?1 AND count <= 0", {user});
}

}  // namespace Braxo::Local
