// The boards of the ranked events as the players see them: the accounts' records together with the
// event's rivals, players of the sample game's own invention whose records come from a seeded table
// (assets/server/event_rivals.csv), the same for every run on the same event and day. Best first;
// equal records share a rank, as competitions count.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "call.h"
#include "event_standing.h"
#include "server/records/ranking_records.h"

namespace Braxo::Local {

struct RivalRecord {
    std::string name;
    int64_t avatar = 0;
    int32_t level = 0;
    int64_t point = 0;
    int64_t score = 0;
    double clearTime = 0;
};

// The rivals of a board on a day (0 for the whole event), in table order.
std::vector<RivalRecord> eventRivals(const Call& call, int64_t eventId, int64_t day, Board board);
// How many rivals hold a better record than the one given, and the nearest such record.
int64_t rivalsAhead(const Call& call, int64_t eventId, int64_t day, Board board, Value record);
std::optional<double> nearestRivalAhead(const Call& call, int64_t eventId, int64_t day, Board board,
                                        Value record);

// Every ranked entry of a board, best first, with its competition rank; the user's own entry is
// marked as the current user's.
std::vector<Network::cRankingUserInfo> boardEntries(Call& call, int64_t eventId, int64_t day, Board board,
                                                    int64_t user);
// Keeps the avatars of a ranking's leading places only (entries best first), each with its unit's
// element, class and rarity.
void dressLeadingAvatars(const Call& call, std::vector<Network::cRankingUserInfo>& entries);
// A board's ranking as the boards list it: every entry best first, avatars (with their unit's
// element, class and rarity) on the leading places only; absent while the board has no entries.
std::optional<std::vector<Network::cRankingUserInfo>> boardRanking(Call& call, int64_t eventId, int64_t day,
                                                                   Board board, int64_t user);
// The user's entry on a board that has no entries at all: unranked, named as the account is.
Network::cRankingUserInfo unrankedEntry(Call& call, int64_t user);
// The user's own entry (rank 0 and no record while unranked), named as the account is.
Network::cRankingUserInfo ownEntry(Call& call, int64_t eventId, int64_t day, Board board, int64_t user);
// The entries around the user's: `around` places above and below, the user's own included; none
// while the user is unranked.
std::vector<Network::cRankingUserInfo> nearEntries(Call& call, int64_t eventId, int64_t day, Board board,
                                                   int64_t user, int around);

// Ranks of records best first, equal neighbours sharing a rank: 100, 90, 90, 80 give 1, 2, 2, 4.
std::vector<int64_t> competitionRanks(const std::vector<double>& sortedRecords);

}  // namespace Braxo::Local
