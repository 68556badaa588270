// Owned units: adding one (a second copy of a unit raises its composition count) and reading the
// records the client shows, with every stat worked out from the unit table.
#pragma once

#include <cstdint>

#include "call.h"

namespace Braxo::Local {

// Refused as an unknown unit when the unit table has no such unit.
void addUnit(Call& call, int64_t user, int64_t unitId);
bool ownsUnit(Call& call, int64_t user, int64_t unitId);

}  // namespace Braxo::Local
