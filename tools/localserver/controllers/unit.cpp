// The "unit" controller: the owned units and the parties, and the growth steps decided here: over
// limit (runes from the over-limit table, at the level cap), rarity up (after every over limit of the
// rarity, for the materials and coins of rarity_up.csv) and grade up (grade_up.csv). Each takes what
// it costs or refuses whole: too few coins (16), too few items (25), a level short of the cap (30),
// nothing further to reach (20, 23, 32).
#include <optional>
#include <set>

#include "accounts.h"
#include "router.h"
#include "server/actions/unit_actions.h"
#include "units.h"

namespace Braxo::Local {
namespace {

namespace UnitActions = Network::Actions::Unit;
using Network::cErrorCode;

// The stored form of an empty slot. Requests may also send 0, which storeParty turns into this
// value.
constexpr int64_t kEmptySlot = -1;

// Party numbers start at 0, so the highest valid one is this count minus 1.
int64_t partyCount(Call& call) {
    return call.tables.setting("account", "parties");
}

// UnitActions party as the client may write it: owned units, each once, the slots 0 or -1 when empty, at
// least one unit, within the user's party cost.
void checkPartyInfo(Call& call, int64_t user, const Network::cPartyInfo& party) {
    // storeParty writes under `user` and ignores the id inside the party, so the two have to agree
    // here.
    if (party.user_id != user) refuse(cErrorCode::Error_InvalidParams);
    if (party.party_no < 0 || party.party_no >= partyCount(call)) refuse(cErrorCode::Error_InvalidParams);
    std::set<int64_t> seen;
    int64_t cost = 0;
    for (int slot = 0; slot < Network::cPartyInfo::kSlotCount; ++slot) {
        int64_t unit = party.GetUnitId(slot);
        // Empty slots are skipped before the duplicate test, otherwise two of them would count as
        // the same unit twice.
        if (unit == 0 || unit == kEmptySlot) continue;
        // insert reports false for a unit already seen, so slots 7, 0, 7, 0 are refused.
        if (!seen.insert(unit).second) refuse(cErrorCode::Error_InvalidParams);
        // The cost comes from the user's stored unit, as the request carries only ids.
        cost += unitData(call, user, unit).cost;
    }
    if (seen.empty()) refuse(cErrorCode::Error_InvalidParams);
    // A party that costs exactly the limit passes.
    if (cost > userInfo(call, user).party_cost) refuse(cErrorCode::Error_PartyCostOver);
}

// Overwrites all four members of an existing party row and checks nothing itself, so
// checkPartyInfo has to run first. The statement names its slots one by one and must change along
// with kSlotCount.
void storeParty(Call& call, int64_t user, const Network::cPartyInfo& party) {
    auto slot = [&](int index) {
        int64_t unit = party.GetUnitId(index);
        return unit == 0 ? kEmptySlot : unit;
    };
    call.store.run(
        "UPDATE parties SET member01 = ?1, member02 = ?2, member03 = ?3, member04 = ?4 "
        "WHERE user_id = ?5 AND party_no = ?6",
        {slot(0), slot(1), slot(2), slot(3), user, static_cast<int64_t>(party.party_no)});
}

// Finds the master row for the unit's next over limit at its current rarity, or nullptr when there
// is none. A unit of base rarity 3 with one rarity up and two over limits needs the row with
// rarity 4 and overlimit 3. The loop has to bind by reference, because the returned pointer refers
// to the row in the master data and not to a copy.
const GM::cUnitOverlimitData* nextOverLimit(Call& call, const Network::cUnitData& unit) {
    const int64_t rarity = static_cast<int64_t>(unit.rarity) + unit.rarityup_count;
    for (const auto& row : call.master.units.unitOverlimit)
        if (static_cast<int64_t>(row.unitId) == unit.unit_id && static_cast<int64_t>(row.rarity) == rarity &&
            row.overlimit == unit.overlimit_count + 1)
            return &row;
    return nullptr;
}

// The price of one growth step, filled by tableCost or overLimitCost and charged by payCost.
struct Cost {
    std::vector<Network::cItemInfo> items;
    int64_t coin = 0;
};

// UnitActions row of rarity_up.csv or grade_up.csv: what the step to `step` costs.
std::optional<Cost> tableCost(Call& call, std::string_view table, std::string_view column, int64_t step) {
    const Table& rows = call.tables.table(table);
    for (size_t i = 0; i < rows.size(); ++i) {
        // The first row that matches decides the cost. It holds a single item kind, so further
        // rows for the same step would be ignored.
        if (rows[i].integer(column) != step) continue;
        Cost cost;
        Network::cItemInfo item;
        item.item_category = static_cast<GM::eItemCategory>(rows[i].integer("category"));
        item.item_id = rows[i].integer("item_id");
        item.item_count = static_cast<int32_t>(rows[i].integer("count"));
        cost.items.push_back(item);
        cost.coin = rows[i].integer("coin");
        return cost;
    }
    // No row means no price: the preview actions then leave the cost fields unfilled, while the
    // actions that change the unit refuse.
    return std::nullopt;
}

// Tests the coins and every item before taking anything, so a refusal here leaves the user's
// holdings as they were. Callers run it after their own checks and before updating the unit.
void payCost(Call& call, int64_t user, const Cost& cost) {
    if (userInfo(call, user).coin < cost.coin) refuse(cErrorCode::Error_CoinNotWorth);
    for (const auto& item : cost.items)
        if (itemCount(call, user, static_cast<int64_t>(item.item_category), item.item_id) < item.item_count)
            refuse(cErrorCode::Error_ItemNotEnough);
    for (const auto& item : cost.items)
        takeItem(call, user, static_cast<int64_t>(item.item_category), item.item_id, item.item_count);
    call.store.run("UPDATE users SET coin = coin - ?1 WHERE user_id = ?2", {cost.coin, user});
}

// Copies the needed items out of the master row. The coin field stays 0, so payCost charges an
// over limit in items alone.
Cost overLimitCost(const GM::cUnitOverlimitData& row) {
    Cost cost;
    for (const auto& need : row.cost) {
        Network::cItemInfo item;
        item.item_category = need.category;
        item.item_id = need.id;
        item.item_count = need.count;
        cost.items.push_back(item);
    }
    return cost;
}

// Rarity ups are counted apart from the base rarity: base 3 with two rarity ups gives 5.
// nextOverLimit matches its rows on the same sum.
int64_t shownRarity(const Network::cUnitData& unit) {
    return static_cast<int64_t>(unit.rarity) + unit.rarityup_count;
}

}  // namespace

// Registers the unit and party actions. The growth handlers share one order: load the unit, refuse
// if the step is not open, pay, raise the stored counter, then load the unit again for the reply.
// They rely on refuse not returning, since the code after it uses the value just tested.
void addUnitActions(Router& router) {
    router.on(UnitActions::getUserUnitInfo, Access::Session,
              [](Call& call, const Network::cSendUnitInfo& request) {
                  return unitData(call, call.user(request.user_id), request.unit_id);
              });

    router.on(UnitActions::getUserUnitList, Access::Session,
              [](Call& call, const Network::cUserIdParam& request) {
                  Network::cUserUnitList list;
                  list.unit_list = unitList(call, call.user(request.user_id));
                  return list;
              });

    router.on(UnitActions::getUserAllUnitInfoList, Access::Session,
              [](Call& call, const Network::cUserIdParam& request) {
                  int64_t user = call.user(request.user_id);
                  Network::cAllUserUnitInfo all;
                  all.unit_list = unitList(call, user);
                  all.party_list = partyList(call, user);
                  return all;
              });

    router.on(UnitActions::lookNewUnit, Access::Session,
              [](Call& call, const Network::cSendUnitInfo& request) {
                  int64_t user = call.user(request.user_id);
                  // Without this test, the update for a unit the user lacks would match no row and
                  // still look like a success.
                  if (!ownsUnit(call, user, request.unit_id)) refuse(cErrorCode::Error_UnitNotExist);
                  call.store.run("UPDATE units SET is_new = 0 WHERE user_id = ?1 AND unit_id = ?2",
                                 {user, request.unit_id});
              });

    // The request type is a whole party, but only its user_id is read.
    router.on(UnitActions::getPartyList, Access::Session, [](Call& call, const Network::cPartyInfo& request) {
        Network::cPartyList list;
        list.party_list = partyList(call, call.user(request.user_id));
        return list;
    });

    router.on(UnitActions::getPartyInfo, Access::Session, [](Call& call, const Network::cPartyInfo& request) {
        for (const auto& party : partyList(call, call.user(request.user_id)))
            if (party.party_no == request.party_no) return party;
        // Reached when none of the user's parties has the requested number.
        refuse(cErrorCode::Error_InvalidParams);
    });

    router.on(UnitActions::setPartyUnit, Access::Session, [](Call& call, const Network::cPartyInfo& request) {
        int64_t user = call.user(request.user_id);
        checkPartyInfo(call, user, request);
        storeParty(call, user, request);
    });

    // Every party of the list is checked before any is stored.
    router.on(UnitActions::updatePartyList, Access::Session,
              [](Call& call, const Network::cPartyList& request) {
                  // The list has no user id of its own, so the user comes from the call and each
                  // party's id is checked against it below.
                  int64_t user = call.user();
                  if (request.party_list.empty()) refuse(cErrorCode::Error_InvalidParams);
                  for (const auto& party : request.party_list) {
                      call.user(party.user_id);
                      checkPartyInfo(call, user, party);
                  }
                  for (const auto& party : request.party_list) storeParty(call, user, party);
              });

    router.on(UnitActions::getOverLimitItem, Access::Session,
              [](Call& call, const Network::cSendUnitInfo& request) {
                  const Network::cUnitData unit = unitData(call, call.user(request.user_id), request.unit_id);
                  Network::cOverLimitCostList list;
                  // The unit's present cap is the answer when no over limit is left; the item list
                  // then stays empty. Otherwise the next row replaces both values.
                  list.overlimit_level_max = unit.max_level;
                  if (const auto* row = nextOverLimit(call, unit)) {
                      list.item_list = overLimitCost(*row).items;
                      list.overlimit_level_max = row->maxLevel;
                  }
                  return list;
              });

    router.on(UnitActions::overLimit, Access::Session, [](Call& call, const Network::cSendUnitInfo& request) {
        int64_t user = call.user(request.user_id);
        const Network::cUnitData unit = unitData(call, user, request.unit_id);
        const GM::cUnitOverlimitData* row = nextOverLimit(call, unit);
        // Has to come before the row is dereferenced for its cost.
        if (!row) refuse(cErrorCode::Error_OverLimitOver);
        // The level must have reached the present cap: level 39 of 40 is refused, 40 of 40 goes
        // on.
        if (unit.level < unit.max_level) refuse(cErrorCode::Error_LevelNotEnough);
        payCost(call, user, overLimitCost(*row));
        // Only the counter is stored. The row's maxLevel is not written here.
        call.store.run(
            "UPDATE units SET overlimit_count = overlimit_count + 1 WHERE user_id = ?1 AND unit_id = ?2",
            {user, unit.unit_id});
        // `unit` still holds the values from before the step, so the reply needs a fresh load.
        return unitData(call, user, unit.unit_id);
    });

    router.on(UnitActions::getRarityUpState, Access::Session,
              [](Call& call, const Network::cSendUnitInfo& request) {
                  int64_t user = call.user(request.user_id);
                  const Network::cUnitData unit = unitData(call, user, request.unit_id);
                  if (unit.rarityup_count >= unit.max_rarity_up) refuse(cErrorCode::Error_RarityUpOver);
                  // Computes the unit as it would be with one more rarity up and no extra grade,
                  // without storing anything. Neither the over limits nor the level are tested, so
                  // the preview is available before rarityUp would accept the unit.
                  const Network::cUnitData next = grownUnit(call, user, unit.unit_id, 1, 0);
                  Network::cRarityUpParam param;
                  param.unit_id = unit.unit_id;
                  param.rarity = static_cast<GM::eRarity>(shownRarity(next));
                  param.level = next.level;
                  // Life, attack and score point are sent as gains, while rarity, level and
                  // max_level are the new totals. Life going from 1200 to 1500 is sent as 300.
                  param.life = next.life - unit.life;
                  param.attack = next.attack - unit.attack;
                  param.score_point = next.score_point - unit.score_point;
                  param.max_level = next.max_level;
                  // Empty entries are dropped, so an effect's place in the reply need not match
                  // its place in the unit's own list.
                  for (const auto& effect : next.composition_correct)
                      if (effect) param.composition_correct.push_back(*effect);
                  // The row is keyed by the rarity being left: going from 4 to 5 reads row 4.
                  if (auto cost = tableCost(call, "rarity_up", "rarity", shownRarity(unit))) {
                      param.item_list = cost->items;
                      param.coin = cost->coin;
                  }
                  return param;
              });

    // UnitActions unit goes up a rarity once every over limit of its rarity is done.
    router.on(UnitActions::rarityUp, Access::Session, [](Call& call, const Network::cSendUnitInfo& request) {
        int64_t user = call.user(request.user_id);
        const Network::cUnitData unit = unitData(call, user, request.unit_id);
        if (unit.rarityup_count >= unit.max_rarity_up) refuse(cErrorCode::Error_RarityUpOver);
        // Both conditions must hold, and either one failing gives the same error. With all 4 of 4
        // over limits done, level 59 of 60 is still refused.
        if (unit.overlimit_count < unit.max_over_limit || unit.level < unit.max_level)
            refuse(cErrorCode::Error_LevelNotEnough);
        auto cost = tableCost(call, "rarity_up", "rarity", shownRarity(unit));
        // A rarity with no cost row is handled as the top one, so the step is never given for
        // free.
        if (!cost) refuse(cErrorCode::Error_RarityUpOver);
        payCost(call, user, *cost);
        // Over limits are counted within a rarity, so the count restarts. A unit at rarity 3 with
        // 4 over limits becomes rarity 4 with 0, and nextOverLimit then looks for rarity 4,
        // overlimit 1. One statement changes both counters, so they cannot get out of step.
        call.store.run(
            "UPDATE units SET rarityup_count = rarityup_count + 1, overlimit_count = 0 WHERE user_id = ?1 "
            "AND "
            "unit_id = ?2",
            {user, unit.unit_id});
        return unitData(call, user, unit.unit_id);
    });

    router.on(UnitActions::getGradeUpParam, Access::Session,
              [](Call& call, const Network::cSendUnitInfo& request) {
                  int64_t user = call.user(request.user_id);
                  const Network::cUnitData unit = unitData(call, user, request.unit_id);
                  if (unit.grade_up >= unit.max_grade_up) refuse(cErrorCode::Error_GradeUpLimitOver);
                  // The last two arguments are swapped from the rarity preview: no extra rarity
                  // up, one more grade.
                  const Network::cUnitData next = grownUnit(call, user, unit.unit_id, 0, 1);
                  Network::cGradeUpParam param;
                  param.unit_id = unit.unit_id;
                  param.grade_up = next.grade_up;
                  param.life = next.life - unit.life;
                  param.attack = next.attack - unit.attack;
                  param.score_point = next.score_point - unit.score_point;
                  // Unlike rarity_up, this table is keyed by the grade being reached: a unit at
                  // grade 2 reads row 3.
                  if (auto cost = tableCost(call, "grade_up", "grade", unit.grade_up + 1)) {
                      param.item_list = cost->items;
                      param.coin = cost->coin;
                  }
                  return param;
              });

    router.on(UnitActions::gradeUp, Access::Session, [](Call& call, const Network::cSendUnitInfo& request) {
        int64_t user = call.user(request.user_id);
        const Network::cUnitData unit = unitData(call, user, request.unit_id);
        // Level and over limits play no part in a grade up; the grade cap, the cost row and the
        // payment decide.
        if (unit.grade_up >= unit.max_grade_up) refuse(cErrorCode::Error_GradeUpLimitOver);
        auto cost = tableCost(call, "grade_up", "grade", unit.grade_up + 1);
        if (!cost) refuse(cErrorCode::Error_GradeUpLimitOver);
        // Paying first means that a refusal for coins or items leaves the grade unchanged.
        payCost(call, user, *cost);
        call.store.run("UPDATE units SET grade_up = grade_up + 1 WHERE user_id = ?1 AND unit_id = ?2",
                       {user, unit.unit_id});
        return unitData(call, user, unit.unit_id);
    });
}

}  // namespace Braxo::Local
