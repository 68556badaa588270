/*
 * Merges the accounts' event records with the rivals of a seeded table into one ranked board.
 * boardEntries does the central work: it gathers both kinds of entry, blanks the records the board
 * does not rank by, sorts and gives out ranks. The full ranking, the user's own entry and the
 * entries around it are all cut from its result, so they agree on order and rank. rivalsAhead and
 * nearestRivalAhead look at the rivals alone, for callers that count the accounts themselves.
 */
#include "event_board.h"

#include <algorithm>

#include "units.h"

namespace Braxo::Local {
namespace {

constexpr const char* kRivalTable = "event_rivals";
constexpr size_t kAvatarPlaces = 10;  // the leading places a board shows with their avatars

// A well-spread number from an event, a day and a rival, so that a day's records vary by day and
// rival but are the same on every run.
uint64_t seeded(int64_t eventId, int64_t day, size_t index) {
    // Unsigned arithmetic wraps on overflow, which the mixing relies on. The index is raised by 1
    // so that the first rival's term is not zero.
    uint64_t x = static_cast<uint64_t>(eventId) * 0x9E3779B97F4A7C15ull ^
                 static_cast<uint64_t>(day) * 0xBF58476D1CE4E5B9ull ^ (index + 1) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    x *= 0xD6E8FEDA8A5F2C2Bull;
    x ^= x >> 29;
    return x;
}

double recordOf(Board board, const Network::cRankingUserInfo& e) {
    switch (board) {
        case Board::Point:
            return static_cast<double>(e.point);
        case Board::Score:
            return static_cast<double>(e.score);
        case Board::Time:
            return e.clear_time;
    }
    return 0;
}

double recordOf(Board board, const RivalRecord& r) {
    switch (board) {
        case Board::Point:
            return static_cast<double>(r.point);
        case Board::Score:
            return static_cast<double>(r.score);
        case Board::Time:
            return r.clearTime;
    }
    return 0;
}

double asNumber(const Value& v) {
    if (auto* i = std::get_if<int64_t>(&v)) return static_cast<double>(*i);
    if (auto* d = std::get_if<double>(&v)) return *d;
    return 0;
}

// A better record ranks higher: more points or score, a shorter time.
bool better(Board board, double a, double b) {
    // Strict on purpose: equal records are not ahead of each other, which lets them share a rank
    // and keeps the sort's ordering valid.
    return board == Board::Time ? a < b : a > b;
}

// Zero means no record on every board. For times this matters most, since 0 would otherwise be the
// shortest and rank first.
bool rankedRecord(Board board, double record) {
    (void)board;
    return record > 0;
}

Network::cRankingUserInfo rankingEntryOf(const RivalRecord& r) {
    Network::cRankingUserInfo e;
    e.name = r.name;
    e.point = r.point;
    e.score = r.score;
    e.clear_time = static_cast<float>(r.clearTime);
    e.avatar_id = r.avatar;
    e.level = r.level;
    return e;
}

}  // namespace

// Only neighbours are compared, so the records must come sorted. After a tie the rank goes back to
// position plus one, which leaves a gap as wide as the tie.
std::vector<int64_t> competitionRanks(const std::vector<double>& sortedRecords) {
    std::vector<int64_t> ranks;
    for (size_t i = 0; i < sortedRecords.size(); ++i)
        ranks.push_back(i > 0 && sortedRecords[i] == sortedRecords[i - 1] ? ranks.back()
                                                                          : static_cast<int64_t>(i + 1));
    return ranks;
}

std::vector<RivalRecord> eventRivals(const Call& call, int64_t eventId, int64_t day, Board /*board*/) {
    std::vector<RivalRecord> out;
    const Table& table = call.tables.table(kRivalTable);
    for (size_t i = 0; i < table.size(); ++i) {
        const auto row = table[i];
        RivalRecord r;
        r.name = row.text("name");
        r.avatar = row.integer("avatar");
        r.level = static_cast<int32_t>(row.integer("level"));
        r.point = row.integer("point");
        r.score = row.integer("score");
        r.clearTime = row.real("clear_time");
        if (day != 0) {
            // A day's share of the event: a part of the points, most of the best score, a slower time.
            const uint64_t h = seeded(eventId, day, i);
            // The day's points are 15 to 44 percent of the event's, the score 70 to 94 percent and
            // the time 100 to 134 percent. With h % 30 = 10, 2000 points become 2000 * 25 / 100 =
            // 500. Multiplying before dividing keeps the percentage from being cut to 0 in whole
            // numbers.
            r.point = r.point * static_cast<int64_t>(15 + h % 30) / 100;
            r.score = r.score * static_cast<int64_t>(70 + h % 25) / 100;
            r.clearTime = r.clearTime * static_cast<double>(100 + h % 35) / 100.0;
        }
        out.push_back(r);
    }
    return out;
}

int64_t rivalsAhead(const Call& call, int64_t eventId, int64_t day, Board board, Value record) {
    const double mine = asNumber(record);
    int64_t ahead = 0;
    for (const auto& r : eventRivals(call, eventId, day, board))
        if (better(board, recordOf(board, r), mine)) ++ahead;
    return ahead;
}

std::optional<double> nearestRivalAhead(const Call& call, int64_t eventId, int64_t day, Board board,
                                        Value record) {
    const double mine = asNumber(record);
    std::optional<double> nearest;
    for (const auto& r : eventRivals(call, eventId, day, board)) {
        const double theirs = recordOf(board, r);
        if (!better(board, theirs, mine)) continue;
        // Among the records ahead the worst one is the nearest, so a record replaces the one held
        // when the held one is better. For 100 points against rivals with 300, 150 and 90, it
        // takes 300, then 150, and skips 90.
        if (!nearest || better(board, *nearest, theirs)) nearest = theirs;
    }
    return nearest;
}

std::vector<Network::cRankingUserInfo> boardEntries(Call& call, int64_t eventId, int64_t day, Board board,
                                                    int64_t user) {
    std::vector<Network::cRankingUserInfo> entries;
    auto rows = call.store.prepare(
        "SELECT r.user_id, u.name, u.level, u.avatar_id, r.point, r.score, r.clear_time FROM event_records r "
        "JOIN users u ON u.user_id = r.user_id WHERE u.deleted = 0 AND r.event_id = ?1 AND r.day = ?2");
    rows.bind({eventId, day});
    while (rows.step()) {
        Network::cRankingUserInfo e;
        e.is_current_user = rows.integer(0) == user;
        e.name = rows.text(1);
        e.level = static_cast<int32_t>(rows.integer(2));
        e.avatar_id = rows.integer(3);
        e.point = rows.integer(4);
        e.score = rows.integer(5);
        e.clear_time = static_cast<float>(rows.real(6));
        // Accounts without a record of this board's kind stay off it, even if they hold another
        // kind for the same event and day.
        if (rankedRecord(board, recordOf(board, e))) entries.push_back(e);
    }
    for (const auto& r : eventRivals(call, eventId, day, board)) entries.push_back(rankingEntryOf(r));
    // A board shows the record it ranks by and no other.
    for (auto& e : entries) {
        if (board != Board::Point) e.point = 0;
        if (board != Board::Score) e.score = 0;
        if (board != Board::Time) e.clear_time = 0;
    }
    // Best first; equal records by name, so that the order is the same on every run.
    std::sort(entries.begin(), entries.end(), [board](const auto& a, const auto& b) {
        const double ra = recordOf(board, a), rb = recordOf(board, b);
        if (ra != rb) return better(board, ra, rb);
        return a.name < b.name;
    });
    // Ranks are given only now, after the sort, and go back to the entries by position.
    std::vector<double> records;
    for (const auto& e : entries) records.push_back(recordOf(board, e));
    const auto ranks = competitionRanks(records);
    for (size_t i = 0; i < entries.size(); ++i) entries[i].rank = ranks[i];
    return entries;
}

// Goes by position in the list, not by rank, so a tie across the tenth place still ends the
// avatars there. Later entries get avatar 0. When no unit comes back for an avatar, the entry
// keeps the avatar id but its element, class and rarity are left as they were.
void dressLeadingAvatars(const Call& call, std::vector<Network::cRankingUserInfo>& entries) {
    for (size_t i = 0; i < entries.size(); ++i) {
        auto& e = entries[i];
        if (i >= kAvatarPlaces || e.avatar_id <= 0) {
            e.avatar_id = 0;
            continue;
        }
        Network::cUnitData asked;
        asked.unit_id = e.avatar_id;
        asked.level = e.level;
        const Network::cUnitData unit = previewUnit(call.master, asked);
        if (unit.unit_id <= 0) continue;
        e.element = unit.element;
        e.class_ = unit.class_;
        e.rarity = static_cast<GM::eRarity>(unit.getRarity());
    }
}

std::optional<std::vector<Network::cRankingUserInfo>> boardRanking(Call& call, int64_t eventId, int64_t day,
                                                                   Board board, int64_t user) {
    auto entries = boardEntries(call, eventId, day, board, user);
    if (entries.empty()) return std::nullopt;
    dressLeadingAvatars(call, entries);
    return entries;
}

// If the account has no row, the entry carries only the current-user mark.
Network::cRankingUserInfo unrankedEntry(Call& call, int64_t user) {
    Network::cRankingUserInfo none;
    none.is_current_user = true;
    auto row = call.store.prepare("SELECT name, level, avatar_id FROM users WHERE user_id = ?1");
    row.bind({user});
    if (row.step()) {
        none.name = row.text(0);
        none.level = static_cast<int32_t>(row.integer(1));
        none.avatar_id = row.integer(2);
    }
    return none;
}

// Builds the whole board, because a rank depends on every other entry. A user without a ranked
// record is not on the board and gets the unranked entry instead.
Network::cRankingUserInfo ownEntry(Call& call, int64_t eventId, int64_t day, Board board, int64_t user) {
    for (const auto& e : boardEntries(call, eventId, day, board, user))
        if (e.is_current_user) return e;
    return unrankedEntry(call, user);
}

std::vector<Network::cRankingUserInfo> nearEntries(Call& call, int64_t eventId, int64_t day, Board board,
                                                   int64_t user, int around) {
    const auto entries = boardEntries(call, eventId, day, board, user);
    auto mine = std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.is_current_user; });
    if (mine == entries.end()) return {};
    const auto at = static_cast<int>(mine - entries.begin());
    // The window is clipped at the ends of the board and not widened on the other side. At index 1
    // of 8 entries with 2 around, it runs from 0 to 3 and gives four entries.
    const int first = std::max(0, at - around);
    const int last = std::min(static_cast<int>(entries.size()) - 1, at + around);
    return {entries.begin() + first, entries.begin() + last + 1};
}

}  // namespace Braxo::Local
