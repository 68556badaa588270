// The weekly standing of an account: the sum of its best stage scores, and its rank among all
// accounts by that sum.
#pragma once

#include <cstdint>

#include "call.h"
#include "server/records/ranking_records.h"

namespace Braxo::Local {

// Rank 0 and no points for a user who has cleared nothing yet.
Network::cRankingUserInfo standing(Call& call, int64_t user);

}  // namespace Braxo::Local
