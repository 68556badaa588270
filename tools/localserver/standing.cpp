/*
 * Turns an account's best stage scores into a ranking entry and places it among the accounts that
 * are not deleted and a table of made-up rivals. The rivals are rebuilt from the table at each
 * call and nothing is stored, so their points must follow from the week and the row alone.
 */
#include "standing.h"

namespace Braxo::Local {

namespace {

// A well-spread number from a week and a rival, the same on every run.
uint64_t weekSeeded(int64_t weekStart, size_t index) {
    // Counting from index + 1 keeps the second product from vanishing for the first row. The
    // unsigned products wrap by design.
    uint64_t x =
        static_cast<uint64_t>(weekStart) * 0x9E3779B97F4A7C15ull ^ (index + 1) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    x *= 0xD6E8FEDA8A5F2C2Bull;
    x ^= x >> 29;
    return x;
}

}  // namespace

std::vector<WeeklyRival> weeklyRivals(const Call& call, int64_t weekStart) {
    const Table& table = call.tables.table("weekly_rivals");
    std::vector<WeeklyRival> rivals;
    for (size_t i = 0; i < table.size(); ++i) {
        WeeklyRival r;
        r.name = table[i].text("name");
        r.avatar = table[i].integer("avatar");
        r.level = static_cast<int32_t>(table[i].integer("level"));
        // A past week takes 80 to 120 percent of these points: a remainder of 5 turns 1000 into
        // 850, with fractions dropped.
        r.point = table[i].integer("point");
        // An earlier week's points lie within a fifth of the table's either way.
        if (weekStart < call.weekStart())
            r.point = r.point * (80 + static_cast<int64_t>(weekSeeded(weekStart, i) % 41)) / 100;
        rivals.push_back(std::move(r));
    }
    return rivals;
}

Network::cRankingUserInfo standing(Call& call, int64_t user) {
    Network::cRankingUserInfo info;
    info.is_current_user = true;
    info.name = call.store.text("SELECT name FROM users WHERE user_id = ?1", {user}).value_or("");
    info.avatar_id = call.store.integer("SELECT avatar_id FROM users WHERE user_id = ?1", {user}).value_or(0);
    // A sum over no rows is NULL, which coalesce makes 0.
    info.point =
        call.store.integer("SELECT coalesce(sum(high_score), 0) FROM stage_clears WHERE user_id = ?1", {user})
            .value_or(0);
    // Only strictly higher totals count, so equal ones share a rank: of 500, 300 and 300, both
    // 300s come second.
    if (info.point > 0)
        info.rank = 1 + call.store
                            .integer(
                                "SELECT count(*) FROM (SELECT c.user_id, sum(c.high_score) AS total "
                                "FROM stage_clears c JOIN users u ON u.user_id = c.user_id "
                                "WHERE u.deleted = 0 GROUP BY c.user_id) WHERE total > ?1",
                                {info.point})
                            .value_or(0);
    if (info.point > 0)
        for (const WeeklyRival& rival : weeklyRivals(call, call.weekStart()))
            if (rival.point > info.point) ++info.rank;
    return info;
}

}  // namespace Braxo::Local
