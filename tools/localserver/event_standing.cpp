/*
 * Keeps each account's record for an event and day, and works out its rank and its distance to the
 * next place. A rank is not read from storage but counted afresh, accounts through SQL and rivals
 * through the event board. The rank column holds the rank after the last recorded play, so that
 * the next play can tell how far the user moved. recordEventPlay returns the new standing, which
 * the rank info functions compare with an earlier one.
 */
#include "event_standing.h"

#include "event_board.h"

#include <algorithm>

namespace Braxo::Local {
namespace {

// The SQL twin of the strict comparison the rivals get; both must agree or the two counts would
// not add up to one rank. The caller binds the record as ?3.
const char* betterOrder(Board board) {
    switch (board) {
        case Board::Point:
            return "point > ?3";
        case Board::Score:
            return "score > ?3";
        case Board::Time:
            return "clear_time > 0 AND clear_time < ?3";
    }
    return "0";
}

bool ranked(Board board, const EventStanding& s) {
    switch (board) {
        case Board::Point:
            return s.point > 0;
        case Board::Score:
            return s.score > 0;
        case Board::Time:
            return s.clearTime > 0;
    }
    return false;
}

Value standingRecordOf(Board board, const EventStanding& s) {
    switch (board) {
        case Board::Point:
            return s.point;
        case Board::Score:
            return s.score;
        case Board::Time:
            return s.clearTime;
    }
    return int64_t{0};
}

// One more than everyone strictly ahead: 3 accounts and 2 rivals ahead give rank 6. Equal records
// share a rank, and the user's own row is not counted against itself. Rank 0 means unranked.
int64_t standingRankOf(Call& call, int64_t eventId, int64_t day, Board board, const EventStanding& s) {
    if (!ranked(board, s)) return 0;
    const std::string sql = std::string(
                                "SELECT count(*) FROM event_records r JOIN users u ON u.user_id = "
                                "r.user_id WHERE u.deleted = 0 AND r.event_id = ?1 AND r.day = ?2 AND ") +
                            betterOrder(board);
    auto ahead = call.store.prepare(sql);
    ahead.bind({eventId, day, standingRecordOf(board, s)});
    ahead.step();
    return 1 + ahead.integer(0) + rivalsAhead(call, eventId, day, board, standingRecordOf(board, s));
}

// The record of the nearest account ahead; nothing for the first.
std::optional<double> nextAhead(Call& call, int64_t eventId, int64_t day, Board board,
                                const EventStanding& s) {
    if (!ranked(board, s)) return std::nullopt;
    // The nearest record ahead is the worst of the better ones: the fewest points or score, the
    // longest time.
    const char* pick = board == Board::Point   ? "min(point)"
                       : board == Board::Score ? "min(score)"
                                               : "max(clear_time)";
    const std::string sql =
        std::string("SELECT ") + pick +
        " FROM event_records r JOIN users u ON u.user_id = r.user_id WHERE u.deleted = 0 AND "
        "r.event_id = ?1 AND r.day = ?2 AND " +
        betterOrder(board);
    auto row = call.store.prepare(sql);
    row.bind({eventId, day, standingRecordOf(board, s)});
    std::optional<double> account;
    // An aggregate gives a row even when nothing matches, with NULL in it, so the null test is
    // what tells that no account is ahead.
    if (row.step() && !row.isNull(0)) account = row.real(0);
    const std::optional<double> rival =
        nearestRivalAhead(call, eventId, day, board, standingRecordOf(board, s));
    if (!account) return rival;
    if (!rival) return account;
    // The same choice between account and rival: for 400 points with 500 and 420 ahead it gives
    // 420, for a time of 40 with 31 and 35 ahead it gives 35.
    return board == Board::Time ? std::max(*account, *rival) : std::min(*account, *rival);
}

}  // namespace

EventStanding eventStanding(Call& call, int64_t user, int64_t eventId, int64_t day, Board board) {
    EventStanding s;
    auto row = call.store.prepare(
        "SELECT point, score, clear_time, rank, best_point FROM event_records WHERE user_id = ?1 AND "
        "event_id = ?2 AND day = "
        "?3");
    row.bind({user, eventId, day});
    if (row.step()) {
        s.point = row.integer(0);
        s.score = row.integer(1);
        s.clearTime = row.real(2);
        s.lastRank = row.integer(3);
        s.bestPoint = row.integer(4);
    }
    // Counted now, so it can differ from lastRank when others have played since.
    s.rank = standingRankOf(call, eventId, day, board, s);
    return s;
}

// Points add up over plays, while score, time and bestPoint keep the best single play. With 300
// points and a best of 120, a play of 90 gives 390 and leaves 120. Negative points add nothing,
// and a clearTime of 0 or less leaves the time as it was.
EventStanding recordEventPlay(Call& call, int64_t user, int64_t eventId, int64_t day, Board board,
                              int64_t points, int64_t score, double clearTime) {
    const EventStanding before = eventStanding(call, user, eventId, day, board);
    EventStanding after = before;
    after.point = before.point + std::max<int64_t>(points, 0);
    after.bestPoint = std::max(before.bestPoint, points);
    after.score = std::max(before.score, score);
    if (clearTime > 0 && (before.clearTime <= 0 || clearTime < before.clearTime)) after.clearTime = clearTime;
    call.store.run(
        "INSERT INTO event_records (user_id, event_id, day, point, score, clear_time, best_point) VALUES "
        "(?1, ?2, "
        "?3, ?4, ?5, ?6, ?7) ON CONFLICT (user_id, event_id, day) DO UPDATE SET point = ?4, score = ?5, "
        "clear_time = ?6, best_point = ?7",
        {user, eventId, day, after.point, after.score, after.clearTime, after.bestPoint});
    after.rank = standingRankOf(call, eventId, day, board, after);
    after.lastRank = before.lastRank;
    // Needs the row written above. The upsert leaves the rank column alone; this stores the new
    // rank as the next play's lastRank.
    call.store.run("UPDATE event_records SET rank = ?4 WHERE user_id = ?1 AND event_id = ?2 AND day = ?3",
                   {user, eventId, day, after.rank});
    return after;
}

namespace {
// Old rank minus new; with no rank before, the old rank counts as 0.
int64_t rankDelta(const EventStanding& after) {
    // Positive for a climb: from rank 12 to 9 gives 3. A first ranking at 9 gives -9.
    return after.rank > 0 ? after.lastRank - after.rank : 0;
}
}  // namespace

Network::cUserPointRankInfo pointRankInfo(Call& call, int64_t eventId, int64_t day,
                                          const EventStanding& before, const EventStanding& after) {
    Network::cUserPointRankInfo info;
    info.rank = after.rank;
    info.rank_delta = rankDelta(after);
    info.point = after.point;
    info.point_delta = after.point - before.point;
    // The points still missing to draw level with the next place; left unset for the leader.
    if (auto ahead = nextAhead(call, eventId, day, Board::Point, after))
        info.next_rank_delta = static_cast<int64_t>(*ahead) - after.point;
    return info;
}

Network::cUserScoreRankInfo scoreRankInfo(Call& call, int64_t eventId, int64_t day,
                                          const EventStanding& before, const EventStanding& after) {
    Network::cUserScoreRankInfo info;
    info.rank = after.rank;
    info.rank_delta = rankDelta(after);
    info.score = after.score;
    info.score_delta = after.score - before.score;
    if (auto ahead = nextAhead(call, eventId, day, Board::Score, after))
        info.next_rank_delta = static_cast<int64_t>(*ahead) - after.score;
    return info;
}

Network::cUserTimeRankInfo timeRankInfo(Call& call, int64_t eventId, int64_t day, const EventStanding& before,
                                        const EventStanding& after) {
    Network::cUserTimeRankInfo info;
    info.rank = after.rank;
    info.rank_delta = rankDelta(after);
    info.clear_time = static_cast<float>(after.clearTime);
    // Negative when the time improved: from 40 to 36.5 gives -3.5. Without an earlier time there
    // is nothing to compare, so it is 0.
    info.clear_time_delta =
        before.clearTime > 0 ? static_cast<float>(after.clearTime - before.clearTime) : 0.f;
    if (auto ahead = nextAhead(call, eventId, day, Board::Time, after))
        info.next_rank_delta = static_cast<float>(after.clearTime - *ahead);
    return info;
}

}  // namespace Braxo::Local
