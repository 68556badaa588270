// An account's standing in a ranked event (points, best score or best time, over the whole event and
// on each day) and its rank among the accounts, counted as competitions count: one more than the
// number of accounts strictly ahead, so that equal records share a rank. Each board keeps the rank
// it last gave the account, so that a play can tell how far it moved.
#pragma once

#include <cstdint>

#include "call.h"
#include "server/records/ranking_records.h"

namespace Braxo::Local {

enum class Board { Point, Score, Time };

// Day 0 is the whole event; another day is that day's local midnight.
struct EventStanding {
    int64_t point = 0;
    int64_t bestPoint = 0;  // the most points one play brought
    int64_t score = 0;
    double clearTime = 0;  // 0 = none yet
    int64_t rank = 0;      // 0 = not ranked
    int64_t lastRank = 0;  // the rank the board gave at the account's last play
};

EventStanding eventStanding(Call& call, int64_t user, int64_t eventId, int64_t day, Board board);

// Adds a play: points add up, the score and the time keep the better. Returns the standing after,
// with the rank of the account's last play in lastRank; the new rank is kept.
EventStanding recordEventPlay(Call& call, int64_t user, int64_t eventId, int64_t day, Board board,
                              int64_t points, int64_t score, double clearTime);

// What a play's result shows of a board: rank and its change (old − new; none before a first rank),
// the record and its change, and how far the record is from the next rank up.
Network::cUserPointRankInfo pointRankInfo(Call& call, int64_t eventId, int64_t day,
                                          const EventStanding& before, const EventStanding& after);
Network::cUserScoreRankInfo scoreRankInfo(Call& call, int64_t eventId, int64_t day,
                                          const EventStanding& before, const EventStanding& after);
Network::cUserTimeRankInfo timeRankInfo(Call& call, int64_t eventId, int64_t day, const EventStanding& before,
                                        const EventStanding& after);

}  // namespace Braxo::Local
