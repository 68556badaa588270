// The "accessory" controller: the accessories a user owns and what each unit wears. A piece stays
// counted among the items while it is worn; the free pieces are those no unit wears. A slot takes the
// accessories of its kind (0 weapons, 1 guards, 2 and on the other accessories) that the unit may
// wear by the piece's restrictions; a change that breaks a rule is refused whole.
#include "accounts.h"
#include "router.h"
#include "server/actions/unit_actions.h"
#include "server/records/accessory_records.h"
#include "units.h"

namespace Braxo::Local {
namespace {

namespace AccessoryActions = Network::Actions::Accessory;
using Network::cErrorCode;

// Answers the accessory requests from two tables of the store, the user's item counts and
// unit_accessories with a row for each filled slot, joined with the master data. The changing
// actions write to unit_accessories alone, through wear and takeOff, so putting a piece on or off
// never alters what the user owns. How many pieces are free is worked out anew at each question,
// and no stored number has to follow a change. Checks come first and the write last, which relies
// on refuse not returning: code after a refused null row goes on to use the row.
constexpr int64_t kAccessory = static_cast<int64_t>(GM::eItemCategory::Accessory);
constexpr int64_t kTakeOff = -1;

// AccessoryActions restriction of the master data (-1 = any) as the client reads it (0 = no restriction).
int64_t clientFlag(int32_t flag) {
    // The cast through uint32_t keeps a flag with its top bit set positive: -2147483648 goes out
    // as 2147483648 and is not widened to a negative 64-bit number.
    return flag == GM::cRestrict::ALL ? 0 : static_cast<int64_t>(static_cast<uint32_t>(flag));
}

// Slot numbers start at 0 and categories at 1, so slot 0 takes category 1, slot 1 category 2, and
// slots 2, 3 and up all take category 3.
int64_t slotCategory(int64_t slot) {
    return slot <= 0 ? 1 : slot == 1 ? 2 : 3;
}

// Each row is one slot, so a unit that wears the same piece in two slots counts twice here.
int64_t wornCount(Call& call, int64_t user, int64_t accessoryId) {
    return call.store
        .integer("SELECT count(*) FROM unit_accessories WHERE user_id = ?1 AND accessory_id = ?2",
                 {user, accessoryId})
        .value_or(0);
}

// With 3 owned and 2 worn, 1 is free. The floor of 0 holds when the stock falls below the number
// worn, so callers never see a negative count.
int64_t freeCount(Call& call, int64_t user, int64_t accessoryId) {
    return std::max<int64_t>(
        0, itemCount(call, user, kAccessory, accessoryId) - wornCount(call, user, accessoryId));
}

// The flag is a bit set indexed by the value: 6 has bits 1 and 2, so it allows 1 and 2 and refuses
// 0 and 3. The range test must come before the shift, because shifting a 32-bit number by 32 or
// more, or by a negative count, is undefined.
bool allows(int32_t flag, int64_t value) {
    return flag == GM::cRestrict::ALL ||
           (value >= 0 && value < 32 && ((static_cast<uint32_t>(flag) >> value) & 1u));
}

// Whether the unit may wear the piece in the slot; refused with the rule it breaks.
void checkWearer(const GM::cAccessoryBaseData& row, const Network::cUnitData& unit, int64_t slot) {
    // The order of the tests decides which error the client sees when several rules are broken,
    // since the first refusal ends the check.
    if (static_cast<int64_t>(row.category) != slotCategory(slot)) refuse(cErrorCode::Error_InvalidParams);
    const GM::cEquipUnitRestrict& r = row.unitRestrict;
    // The zero unit id means the piece is not bound to one unit; any other value must match
    // exactly.
    if (r.unitId != GM::eUnitId{} && static_cast<int64_t>(r.unitId) != unit.unit_id)
        refuse(cErrorCode::Error_InvalidParams);
    // The rarity tested is the one the unit has now, with its raises added: a unit of rarity 3
    // raised twice is looked up as bit 5.
    if (!allows(r.rarityFlag, static_cast<int64_t>(unit.rarity) + unit.rarityup_count))
        refuse(cErrorCode::Error_UnitRarityLimitFailed);
    if (!allows(r.classFlag, static_cast<int64_t>(unit.class_)))
        refuse(cErrorCode::Error_UnitClassLimitFailed);
    if (!allows(r.elementFlag, static_cast<int64_t>(unit.element)))
        refuse(cErrorCode::Error_UnitElementLimitFailed);
    if (!allows(r.familyFlag, static_cast<int64_t>(unit.family)))
        refuse(cErrorCode::Error_UnitFamilyLimitFailed);
    if (!allows(r.genderFlag, static_cast<int64_t>(unit.gender)))
        refuse(cErrorCode::Error_UnitGenderLimitFailed);
}

// Slots run from 0 to the unit's slot count less one: with three slots, 2 passes and 3 is refused.
// The number comes straight from the request, so each action that takes a slot calls this before
// using it.
void checkSlot(const Network::cUnitData& unit, int64_t slot) {
    if (slot < 0 || slot >= accessorySlotCount(unit)) refuse(cErrorCode::Error_InvalidParams);
}

// Fills or overwrites the slot in one statement; the piece worn there before becomes free because
// its row no longer names it. The conflict clause needs a unique key on user, unit and slot. No
// rule is tested here, so callers must have run checkSlot and checkWearer and made sure of a piece
// to put on.
void wear(Call& call, int64_t user, int64_t unitId, int64_t slot, int64_t accessoryId) {
    call.store.run(
        "INSERT INTO unit_accessories (user_id, unit_id, slot, accessory_id) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (user_id, unit_id, slot) DO UPDATE SET accessory_id = excluded.accessory_id",
        {user, unitId, slot, accessoryId});
}

// Deleting the row is all it takes to free the piece. An empty slot matches no row, and the call
// then changes nothing.
void takeOff(Call& call, int64_t user, int64_t unitId, int64_t slot) {
    call.store.run("DELETE FROM unit_accessories WHERE user_id = ?1 AND unit_id = ?2 AND slot = ?3",
                   {user, unitId, slot});
}

}  // namespace

// Builds the client's entry for one accessory kind. `except` is a unit to leave out of the
// wearers, and 0 is passed when none is meant. It narrows the wearer list alone: the free count
// still treats that unit's pieces as worn.
Network::cAbleEquipAccessory accessoryPiece(Call& call, int64_t user, const GM::cAccessoryBaseData& row,
                                            int64_t except) {
    Network::cAbleEquipAccessory a;
    a.item_category = kAccessory;
    a.item_id = static_cast<int64_t>(row.accessoryId);
    a.category = static_cast<int64_t>(row.category);
    a.rarity = row.rarity;
    a.effect = row.effect;
    a.effect_value = static_cast<float>(row.effectValue);
    a.attack = row.attack;
    a.life = row.life;
    a.score_point = row.scorePoint;
    a.equip_rarity_flag = clientFlag(row.unitRestrict.rarityFlag);
    a.equip_class_flag = clientFlag(row.unitRestrict.classFlag);
    a.equip_element_flag = clientFlag(row.unitRestrict.elementFlag);
    a.equip_family_flag = clientFlag(row.unitRestrict.familyFlag);
    a.equip_gender_flag = clientFlag(row.unitRestrict.genderFlag);
    a.equip_unit = static_cast<int64_t>(row.unitRestrict.unitId);
    a.count = freeCount(call, user, a.item_id);
    // One entry per worn piece and not per unit, so a unit with the piece in two slots appears
    // twice in a row.
    Statement wearers = call.store.prepare(
        "SELECT unit_id FROM unit_accessories WHERE user_id = ?1 AND accessory_id = ?2 AND unit_id != ?3 "
        "ORDER BY unit_id, slot");
    wearers.bind({user, a.item_id, except});
    while (wearers.step()) a.equiping_unit_list.push_back(wearers.integer(0));
    return a;
}

// What the master data and the user's stock say of an owned piece: its rarity and effect, its recipe
// with the materials held, what making one costs, its price in gems, and whether every piece is
// worn.
void describeOwned(Call& call, int64_t user, Network::cAccessoryStatus& accessory) {
    const GM::cAccessoryBaseData* row = call.master.accessory(accessory.accessory_id);
    // An item without a master row keeps the id, count and level its caller set, and the other
    // fields stay as they were.
    if (!row) return;
    accessory.category = row->category;
    accessory.rarity = row->rarity;
    accessory.effect = row->effect;
    // Negative costs become 0 before the cast; otherwise -1 would reach the client as 4294967295.
    // The gem price below is guarded the same way.
    accessory.creating_coin = static_cast<uint32_t>(std::max<int64_t>(0, row->creatingCoin));
    if (auto price = call.tables.table("accessory_prices").find("accessory_id", accessory.accessory_id))
        accessory.purchase_gem = static_cast<uint32_t>(std::max<int64_t>(0, price->integer("gem")));
    for (const auto& material : row->materials) {
        Network::cAccessoryComposeMaterial need;
        need.item_id = material.id;
        need.item_need = material.count;
        // This is what the user holds of the material, beside item_need which the recipe asks for;
        // the client gets both numbers.
        need.item_count =
            static_cast<int32_t>(itemCount(call, user, static_cast<int64_t>(material.category), material.id));
        accessory.materials.push_back(need);
    }
    // The two flags speak of the whole stock, not of one piece: with 3 owned and 2 worn the
    // accessory can still be equipped and does not count as equipped; with all 3 worn both flags
    // turn.
    const bool free = freeCount(call, user, accessory.accessory_id) > 0;
    accessory.is_equiped = !free;
    accessory.can_equip = free;
    // Says that a recipe exists, not that the materials or the coins for it are at hand.
    accessory.can_compose = !row->materials.empty();
}

void addAccessoryActions(Router& router) {
    router.on(AccessoryActions::getAccessory, Access::Session,
              [](Call& call, const Network::cUserIdParam& request) {
                  int64_t user = call.user(request.user_id);
                  // This list starts from the user's items, so an owned id that the master data
                  // lacks still appears, with few fields filled. The two lists below start from
                  // the master table and leave such an id out.
                  Statement rows = call.store.prepare(
                      "SELECT item_id, count FROM items WHERE user_id = ?1 AND category = ?2 AND count > 0 "
                      "ORDER BY "
                      "item_id");
                  rows.bind({user, kAccessory});
                  std::vector<Network::cAccessoryStatus> list;
                  while (rows.step()) {
                      Network::cAccessoryStatus accessory;
                      accessory.accessory_id = rows.integer(0);
                      accessory.accessory_count = static_cast<uint32_t>(rows.integer(1));
                      accessory.level = 1;
                      accessory.level_max = 1;
                      describeOwned(call, user, accessory);
                      list.push_back(std::move(accessory));
                  }
                  return list;
              });

    // Every accessory kind the user owns, with its free pieces and its wearers.
    router.on(AccessoryActions::getAccessoryInfoList, Access::Session,
              [](Call& call, const Network::cUserIdParam& request) {
                  int64_t user = call.user(request.user_id);
                  Network::cAbleEquipAccessoryList list;
                  for (const auto& row : call.master.accessories.data)
                      if (itemCount(call, user, kAccessory, static_cast<int64_t>(row.accessoryId)) > 0)
                          list.accessory_list.push_back(accessoryPiece(call, user, row, 0));
                  return list;
              });

    // The owned kinds of the slot's category, the unit's own pieces left out of the wearers.
    router.on(AccessoryActions::getAbleEquipList, Access::Session,
              [](Call& call, const Network::cChangeUnitAccessoryParam& request) {
                  int64_t user = call.user(request.user_id);
                  const Network::cUnitData unit = unitData(call, user, request.unit_id);
                  // The slot is tested before it chooses a category, since slotCategory gives an
                  // answer for any number, even one the unit does not have.
                  checkSlot(unit, request.slot_id);
                  Network::cAbleEquipAccessoryList list;
                  for (const auto& row : call.master.accessories.data)
                      if (static_cast<int64_t>(row.category) == slotCategory(request.slot_id) &&
                          itemCount(call, user, kAccessory, static_cast<int64_t>(row.accessoryId)) > 0)
                          list.accessory_list.push_back(accessoryPiece(call, user, row, unit.unit_id));
                  return list;
              });

    // Puts a free piece into the slot (the one worn there before is free again), or with accessory id
    // -1 takes the slot's piece off.
    router.on(AccessoryActions::changeUnitAccessory, Access::Session,
              [](Call& call, const Network::cChangeUnitAccessoryParam& request) {
                  int64_t user = call.user(request.user_id);
                  const Network::cUnitData unit = unitData(call, user, request.unit_id);
                  checkSlot(unit, request.slot_id);
                  // Taking off comes before the master lookup because -1 names no accessory.
                  // Neither the restrictions nor the stock matter here, and an empty slot is
                  // accepted too.
                  if (request.accessory_id == kTakeOff) {
                      takeOff(call, user, unit.unit_id, request.slot_id);
                      return;
                  }
                  const GM::cAccessoryBaseData* row = call.master.accessory(request.accessory_id);
                  if (!row) refuse(cErrorCode::Error_InvalidParams);
                  checkWearer(*row, unit, request.slot_id);
                  // Stock is tested after the restrictions, so a unit that may not wear the piece
                  // gets that error even when no piece is free.
                  if (freeCount(call, user, request.accessory_id) < 1)
                      refuse(cErrorCode::Error_ItemNotEnough);
                  wear(call, user, unit.unit_id, request.slot_id, request.accessory_id);
              });

    // Moves a piece another unit wears into this unit's slot.
    router.on(AccessoryActions::swapUnitAccessory, Access::Session,
              [](Call& call, const Network::cChangeUnitAccessoryParam& request) {
                  int64_t user = call.user(request.user_id);
                  const Network::cUnitData unit = unitData(call, user, request.unit_id);
                  checkSlot(unit, request.slot_id);
                  // The source must be another unit; a move between two slots of one unit is
                  // refused here.
                  if (request.source_unit_id == unit.unit_id) refuse(cErrorCode::Error_InvalidParams);
                  unitData(call, user, request.source_unit_id);
                  const GM::cAccessoryBaseData* row = call.master.accessory(request.accessory_id);
                  if (!row) refuse(cErrorCode::Error_InvalidParams);
                  // The restrictions are tested against the receiving unit, and its slot may be of
                  // another number than the one the piece leaves.
                  checkWearer(*row, unit, request.slot_id);
                  // The request does not say which slot the piece leaves, so the lowest one is
                  // taken: worn in slots 2 and 3, it leaves slot 2.
                  auto slot = call.store.integer(
                      "SELECT slot FROM unit_accessories WHERE user_id = ?1 AND unit_id = ?2 AND "
                      "accessory_id = ?3 ORDER BY slot "
                      "LIMIT 1",
                      {user, request.source_unit_id, request.accessory_id});
                  if (!slot) refuse(cErrorCode::Error_ItemNotEnough);
                  // No free piece is needed, since one row for this accessory goes before one is
                  // written and the number worn does not rise. What the receiving slot held before
                  // becomes free; it does not pass to the source unit.
                  takeOff(call, user, request.source_unit_id, *slot);
                  wear(call, user, unit.unit_id, request.slot_id, request.accessory_id);
              });
}

}  // namespace Braxo::Local
