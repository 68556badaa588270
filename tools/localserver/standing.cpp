#include "standing.h"

namespace Braxo::Local {

Network::cRankingUserInfo standing(Call& call, int64_t user) {
    Network::cRankingUserInfo info;
    info.is_current_user = true;
    info.name = call.store.text("SELECT name FROM users WHERE user_id = ?1", {user}).value_or("");
    info.avatar_id = call.store.integer("SELECT avatar_id FROM users WHERE user_id = ?1", {user}).value_or(0);
    info.point =
        call.store.integer("SELECT coalesce(sum(high_score), 0) FROM stage_clears WHERE user_id = ?1", {user})
            .value_or(0);
    if (info.point > 0)
        info.rank = 1 + call.store
                            .integer(
                                "SELECT count(*) FROM (SELECT c.user_id, sum(c.high_score) AS total "
                                "FROM stage_clears c JOIN users u ON u.user_id = c.user_id "
                                "WHERE u.deleted = 0 GROUP BY c.user_id) WHERE total > ?1",
                                {info.point})
                            .value_or(0);
    return info;
}

}  // namespace Braxo::Local
