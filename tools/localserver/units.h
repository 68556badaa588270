// Owned units: adding one (a second copy of a unit raises its composition count and its skill
// experience) and the records the client shows, with every stat worked out from the game's master
// data: the level's values between the table's level steps, the grade's factors, the level cap of
// the over-limit count, the skills at the unit's skill level, and the experience bounds of the level.
#pragma once

#include <cstdint>
#include <vector>

#include "call.h"
#include "server/records/accessory_records.h"
#include "server/records/growth_records.h"
#include "server/records/sprite_records.h"
#include "server/records/unit_records.h"

namespace Braxo::Local {

// Refused as an unknown unit when the master data has no such unit.
void addUnit(Call& call, int64_t user, int64_t unitId);
bool ownsUnit(Call& call, int64_t user, int64_t unitId);

// Refused as an unknown unit when the user does not own it.
Network::cUnitData unitData(Call& call, int64_t user, int64_t unitId);
std::vector<Network::cUnitData> unitList(Call& call, int64_t user);

std::vector<Network::cPartyInfo> partyList(Call& call, int64_t user);

// ---- growth

// The custom-skill slots a unit can have, and its accessory slots: weapon, guard and one accessory
// slot, and one more accessory slot for each over limit reached (six at most).
constexpr int32_t kCustomSkillSlots = 3;
int32_t accessorySlotCount(const Network::cUnitData& unit);

// The level tables the compose lists preview with: entry k is the experience at which level k + 1
// begins, one entry past the cap, each entry above the one before.
std::vector<Network::cUnitExpInfo> unitLevelTable(const Master& master, const Network::cUnitData& unit);
std::vector<Network::cUnitExpInfo> skillLevelTable(const Master& master, const Network::cUnitData& unit);

// Adds experience or skill experience, never past the first experience of the cap, and raises the
// level to match; answers the change as the growth window plays it.
Network::cUnitAddExpInfo addExperience(Call& call, int64_t user, int64_t unitId, int64_t exp);
Network::cUnitAddExpInfo addSkillExperience(Call& call, int64_t user, int64_t unitId, int64_t exp);

// The owned unit as it would be with one more rarity up (over limits starting anew) or one more
// grade; refused as an unknown unit when not owned.
Network::cUnitData grownUnit(Call& call, int64_t user, int64_t unitId, int64_t rarityUps, int64_t grades);

// One entry a slot of the unit, in slot order; an empty slot holds accessory id 0.
std::vector<Network::cSlotInfo> accessorySlots(Call& call, int64_t user, const Network::cUnitData& unit);

// An accessory kind as the lists show it: its values and restrictions, the free pieces and the units
// that wear one (`except` left out).
Network::cAbleEquipAccessory accessoryPiece(Call& call, int64_t user, const GM::cAccessoryBaseData& row,
                                            int64_t except);

// The full record of a unit the user need not own, at the level, skill level, over-limit count and
// special spec asked for; an unknown unit or id -1 gives an empty slot (unit id -1).
Network::cUnitData previewUnit(const Master& master, const Network::cUnitData& asked);

}  // namespace Braxo::Local
