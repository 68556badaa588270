// The entry keys of the point-ranking events: each day of an event the user holds a few keys, and a
// fight against the event's boss spends what its level costs.
#pragma once

#include <cstdint>

#include "call.h"
#include "content/master/master_records.h"

namespace Braxo::Local {

inline constexpr int64_t kDailyEventKeys = 5;

// The keys the user has left today in the event.
int64_t eventKeysLeft(Call& call, int64_t user, int64_t eventId);
// Spends the keys a point-ranking stage costs; refused with 25 (not enough items) when too few are
// left. Other stages cost no keys.
void spendEventKeys(Call& call, int64_t user, const GM::cStageBaseData& stage);

}  // namespace Braxo::Local
