// Owned units: adding one (a second copy of a unit raises its composition count) and the records
// the client shows, with every stat worked out from the game's master data: the level's values
// between the table's level steps, the grade's factors, the level cap of the over-limit count, the
// skills at the unit's skill level, and the experience bounds of the level.
#pragma once

#include <cstdint>
#include <vector>

#include "call.h"
#include "server/records/unit_records.h"

namespace Braxo::Local {

// Refused as an unknown unit when the master data has no such unit.
void addUnit(Call& call, int64_t user, int64_t unitId);
bool ownsUnit(Call& call, int64_t user, int64_t unitId);

// Refused as an unknown unit when the user does not own it.
Network::cUnitData unitData(Call& call, int64_t user, int64_t unitId);
std::vector<Network::cUnitData> unitList(Call& call, int64_t user);

std::vector<Network::cPartyInfo> partyList(Call& call, int64_t user);

// The full record of a unit the user need not own, at the level, skill level, over-limit count and
// special spec asked for; an unknown unit or id -1 gives an empty slot (unit id -1).
Network::cUnitData previewUnit(const Master& master, const Network::cUnitData& asked);

}  // namespace Braxo::Local
