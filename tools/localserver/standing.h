// The weekly standing of an account: the sum of its best stage scores, and its rank among all
// accounts by that sum.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "call.h"
#include "server/records/ranking_records.h"

namespace Braxo::Local {

// Rank 0 and no points for a user who has cleared nothing yet. The week's rivals rank beside the
// accounts.
Network::cRankingUserInfo standing(Call& call, int64_t user);

// The players of the sample game's own invention on the weekly ranking of the week starting then
// (local midnight of its Monday), from a seeded table (assets/server/weekly_rivals.csv): the table's
// points in the running week, points that vary by week but are the same on every run before it.
struct WeeklyRival {
    std::string name;
    int64_t avatar = 0;
    int32_t level = 0;
    int64_t point = 0;
};
std::vector<WeeklyRival> weeklyRivals(const Call& call, int64_t weekStart);

}  // namespace Braxo::Local
