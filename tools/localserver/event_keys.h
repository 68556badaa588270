// The entry keys and the points of the point events: each day of a point-ranking event the user
// holds a few keys, and a fight against the event's boss spends what its level costs.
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

// The points a won fight of a point event gives on top of what the battle counted: the boss level's
// points in the point-ranking event, a hundred a difficulty in the point-collection event.
int64_t eventClearPoints(const Call& call, const GM::cStageBaseData& stage);

}  // namespace Braxo::Local
