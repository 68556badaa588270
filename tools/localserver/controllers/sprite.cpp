// The "sprite" controller: growth by sprites. A sprite is an item of the Sprite category; its kind
// (unit experience, skill experience, slot) and values come from the sprite table, its price per
// use from the sprite cost table. A compose takes the sprites and the coins and grows the unit, or
// refuses whole: too few coins (16), too few sprites (25), a unit at the cap it would raise (30).
#include <algorithm>

#include "accounts.h"
#include "challenges.h"
#include "router.h"
#include "server/actions/tool_actions.h"
#include "server/records/sprite_records.h"
#include "units.h"

namespace Braxo::Local {
namespace {

namespace SpriteActions = Network::Actions::Sprite;
using GM::eSpriteType;
using Network::cErrorCode;

// The sprite category as the plain integer that itemCount and takeItem are given in this
// controller.
constexpr int64_t kSprite = static_cast<int64_t>(GM::eItemCategory::Sprite);
// Upper bound on the count of one compose; usable refuses anything above it before the count is
// multiplied by a price or an experience value.
constexpr int64_t kMostAtOnce = 999;
constexpr int kElements = 5;  // Flame to Dark; the lists are indexed by element, 0 standing empty

// A bit below 0 or above 62 reads as not set, so the shift never gets an out-of-range amount. With
// flag 6 (binary 110), bits 1 and 2 are held and bit 0 is not.
bool hasBit(int64_t flag, int64_t bit) {
    return bit >= 0 && bit < 63 && ((flag >> bit) & 1) != 0;
}

// Joins a sprite's table row with what depends on the account and the cost table: the number held
// and the coins for one use.
Network::cExpSpriteInfo entry(Call& call, int64_t user, const GM::cSpriteBaseData& row) {
    Network::cExpSpriteInfo info;
    info.sprite_id = static_cast<int64_t>(row.spriteId);
    info.type = row.type;
    info.value = row.value;
    info.value2 = row.value2;
    info.target_rarity_flag = row.targetRarityFlag;
    info.effect_element_flag = row.effectElementFlag;
    info.has_count = itemCount(call, user, kSprite, info.sprite_id);
    info.coin = call.master.spriteCoin(info.sprite_id);
    info.target_unit = static_cast<int64_t>(row.targetUnit);
    // An empty date in the table is replaced by the record's own no-limit value, so the reply does
    // not carry an empty one.
    info.limit_date = row._limitDate.empty() ? Network::cExpSpriteInfo::kNoLimit : row._limitDate;
    return info;
}

// Keeps table order and includes sprites the account holds none of; those show a has_count of 0.
std::vector<Network::cExpSpriteInfo> spritesOf(Call& call, int64_t user, eSpriteType type) {
    std::vector<Network::cExpSpriteInfo> list;
    for (const auto& row : call.master.sprites.data)
        if (row.type == type) list.push_back(entry(call, user, row));
    return list;
}

// The first element of 1 to 5 whose bit the sprite's element flag holds, 0 for none.
int elementOf(const GM::cSpriteBaseData& row) {
    // The lowest set bit wins: flag 12 (bits 2 and 3) gives 2. A flag with only bit 0 set gives 0,
    // since the search starts at 1.
    for (int e = 1; e <= kElements; ++e)
        if (hasBit(row.effectElementFlag, e)) return e;
    return 0;
}

// The checks every compose shares; answers the sprite's row. Nothing is taken until all pass.
const GM::cSpriteBaseData& usable(Call& call, int64_t user, const Network::cSpriteComposeParam& request,
                                  const Network::cUnitData& unit, eSpriteType type) {
    const GM::cSpriteBaseData* row = call.master.sprite(request.sprite_id);
    // The type must match the action called, so a skill sprite can't be spent through the unit
    // experience compose.
    if (!row || row->type != type) refuse(cErrorCode::Error_InvalidParams);
    // This has to come before the checks on holdings and coins: a zero or negative count would
    // pass both of them.
    if (request.count < 1 || request.count > kMostAtOnce) refuse(cErrorCode::Error_InvalidParams);
    // The rarity tested is the base rarity plus the raises made so far: a unit of rarity value 3
    // raised twice is tested against bit 5.
    const int64_t shown = static_cast<int64_t>(unit.rarity) + unit.rarityup_count;
    // A flag of -1 stands for every rarity and skips the test.
    if (row->targetRarityFlag != -1 && !hasBit(row->targetRarityFlag, shown))
        refuse(cErrorCode::Error_InvalidParams);
    // A value-initialised target unit means the sprite suits any unit; otherwise only the named
    // one may use it.
    if (row->targetUnit != GM::eUnitId{} && static_cast<int64_t>(row->targetUnit) != unit.unit_id)
        refuse(cErrorCode::Error_InvalidParams);
    if (itemCount(call, user, kSprite, request.sprite_id) < request.count)
        refuse(cErrorCode::Error_ItemNotEnough);
    // The price is per use: at 200 coins each, 3 sprites need 600. An account short of both
    // sprites and coins is told about the sprites, as they are checked first.
    const int64_t coins = call.master.spriteCoin(request.sprite_id) * request.count;
    if (userInfo(call, user).coin < coins) refuse(cErrorCode::Error_CoinNotWorth);
    return *row;
}

// Call only after usable has passed for the same request: the coin update has no lower bound of
// its own. The cost is worked out with the same price and count that usable compared with the
// user's coins.
void pay(Call& call, int64_t user, const Network::cSpriteComposeParam& request) {
    takeItem(call, user, kSprite, request.sprite_id, request.count);
    call.store.run("UPDATE users SET coin = coin - ?1 WHERE user_id = ?2",
                   {call.master.spriteCoin(request.sprite_id) * request.count, user});
}

// Experience from one sprite; callers multiply by the count. A unit whose element bit is in the
// flag gets value2, others get value. With value 100, value2 150 and flag 4, a unit of element 2
// gets 150, so 3 sprites give 450.
int64_t experienceFor(const GM::cSpriteBaseData& row, const Network::cUnitData& unit) {
    return hasBit(row.effectElementFlag, static_cast<int64_t>(unit.element)) ? row.value2 : row.value;
}

}  // namespace

// Each kind of sprite has a pair of actions: one that only reads what the compose screen needs,
// and one that composes. The composing ones share an order: load the unit, run usable, check the
// cap, pay, then grow.
void addSpriteActions(Router& router) {
    router.on(SpriteActions::getExpSpriteComposeInfo, Access::Session,
              [](Call& call, const Network::cSendUnitInfo& request) {
                  int64_t user = call.user(request.user_id);
                  Network::cUnitData unit = unitData(call, user, request.unit_id);
                  Network::cExpSpriteComposeInfo info;
                  // One extra place lets the element number index the list directly; index 0 stays
                  // empty.
                  info.exp_sprite_list.resize(kElements + 1);
                  for (const auto& row : call.master.sprites.data) {
                      if (row.type != eSpriteType::UnitExp) continue;
                      int e = elementOf(row);
                      // A sprite with none of the element bits 1 to 5 is left out of the reply,
                      // and one with several appears only under its lowest.
                      if (e > 0)
                          info.exp_sprite_list[static_cast<size_t>(e)].element_sprite_list.push_back(
                              entry(call, user, row));
                  }
                  info.exp_info = unitLevelTable(call.master, unit);
                  return info;
              });

    router.on(SpriteActions::addExpSpriteCompose, Access::Session,
              [](Call& call, const Network::cSpriteComposeParam& request) {
                  int64_t user = call.user(request.user_id);
                  Network::cUnitData unit = unitData(call, user, request.unit_id);
                  const GM::cSpriteBaseData& row = usable(call, user, request, unit, eSpriteType::UnitExp);
                  // Checked before pay, so a unit already at its level cap costs the user neither
                  // sprites nor coins.
                  if (unit.level >= unit.max_level) refuse(cErrorCode::Error_LevelNotEnough);
                  pay(call, user, request);
                  // Counts one per compose, whatever the number of sprites used.
                  countChallenge(call, user, GM::eChallengeType::LevelUp, 1);
                  return addExperience(call, user, unit.unit_id, experienceFor(row, unit) * request.count);
              });

    router.on(SpriteActions::getSkillSpriteComposeInfo, Access::Session,
              [](Call& call, const Network::cSendUnitInfo& request) {
                  int64_t user = call.user(request.user_id);
                  Network::cUnitData unit = unitData(call, user, request.unit_id);
                  Network::cSkillExpSpriteComposeInfo info;
                  // Skill sprites go out as one flat list, not grouped by element as the unit
                  // experience sprites are.
                  info.sprite_list = spritesOf(call, user, eSpriteType::SkillExp);
                  info.exp_info = skillLevelTable(call.master, unit);
                  return info;
              });

    router.on(SpriteActions::addSkillExpSpriteCompose, Access::Session,
              [](Call& call, const Network::cSpriteComposeParam& request) {
                  int64_t user = call.user(request.user_id);
                  Network::cUnitData unit = unitData(call, user, request.unit_id);
                  const GM::cSpriteBaseData& row = usable(call, user, request, unit, eSpriteType::SkillExp);
                  if (unit.skill_level >= unit.max_skill_level) refuse(cErrorCode::Error_LevelNotEnough);
                  pay(call, user, request);
                  countChallenge(call, user, GM::eChallengeType::SkillLevelUp, 1);
                  // The element bonus applies to skill experience too, through the same value and
                  // value2 choice.
                  return addSkillExperience(call, user, unit.unit_id,
                                            experienceFor(row, unit) * request.count);
              });

    router.on(SpriteActions::getSlotSpriteComposeInfo, Access::Session,
              [](Call& call, const Network::cSendUnitInfo& request) {
                  int64_t user = call.user(request.user_id);
                  Network::cUnitData unit = unitData(call, user, request.unit_id);
                  Network::cSlotSpriteComposeInfo info;
                  info.sprite_list = spritesOf(call, user, eSpriteType::EquipSlot);
                  info.slot_info = accessorySlots(call, user, unit);
                  info.skill_slot_info = unit.custom_skills;
                  info.slot_max = unit.max_custom_skill;
                  return info;
              });

    // One sprite opens the unit's next custom-skill slot, empty.
    router.on(SpriteActions::extendSlotSpriteCompose, Access::Session,
              [](Call& call, const Network::cSpriteComposeParam& request) {
                  int64_t user = call.user(request.user_id);
                  Network::cUnitData unit = unitData(call, user, request.unit_id);
                  // Stricter than usable, which accepts up to 999: each request opens exactly one
                  // slot.
                  if (request.count != 1) refuse(cErrorCode::Error_InvalidParams);
                  // Called for its refusals alone; the row it answers isn't needed, as a slot
                  // sprite's values play no part here.
                  usable(call, user, request, unit, eSpriteType::EquipSlot);
                  // The new slot's number is the current size plus one: with 2 slots and a maximum
                  // of 4, slot 3 is added; with 4 the request is refused before anything is paid.
                  const int64_t open = static_cast<int64_t>(unit.custom_skills.size());
                  if (open >= unit.max_custom_skill) refuse(cErrorCode::Error_InvalidParams);
                  pay(call, user, request);
                  call.store.run(
                      "INSERT INTO unit_custom_skills (user_id, unit_id, slot) VALUES (?1, ?2, ?3)",
                      {user, unit.unit_id, open + 1});
              });
}

}  // namespace Braxo::Local
