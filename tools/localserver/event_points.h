// The points of the running point event, which the exchange counter spends.
#pragma once

#include <cstdint>

#include "call.h"

namespace Braxo::Local {

// The event whose points the exchange counter spends: the point-collection event that runs, or
// without one the exchange table's own.
int64_t pointEvent(const Call& call);
// The points an account holds for the counter in that event.
int64_t eventPoints(Call& call, int64_t user, int64_t event);
// Adds points to the account's points of an event.
void awardEventPoints(Call& call, int64_t user, int64_t event, int64_t points);
// What a won stage outside the events brings.
int64_t pointsPerClear(const Call& call);

}  // namespace Braxo::Local
