// The points of the running point event, which the exchange counter spends.
#pragma once

#include <cstdint>

#include "call.h"

namespace Braxo::Local {

// Adds the points one stage clear earns to the account's points of the running exchange event.
void awardEventPoints(Call& call, int64_t user);

}  // namespace Braxo::Local
