// The present box and the login bonus that fills it: sending a present to an account, the welcome
// presents of a new account, and the login bonus day given at the first visit of a calendar day.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "call.h"
#include "server/records/home_records.h"

namespace Braxo::Local {

// The calendar day of a moment on the server's clock, counted in the server's local time.
int64_t calendarDay(int64_t seconds);

// Puts a present into the account's box; `expires` in seconds since 1970, none for no limit.
int64_t sendGift(Call& call, int64_t user, int64_t category, int64_t itemId, int64_t count,
                 const std::string& message, std::optional<int64_t> expires = std::nullopt);

// The day records of every login bonus that gave a day at this visit (none when today's days were
// given already): the days given so far, today's, and the next one.
std::vector<Network::cLoginBonusItem> loginBonusToday(Call& call, int64_t user);

}  // namespace Braxo::Local
