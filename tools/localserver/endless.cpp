/*
 * Turns the master tables' rows for an endless-floor event into a Tower, then measures a user's
 * climb against it from the rows in stage_clears. towerOf comes first, as the other functions take
 * the Tower it builds. The floor reached is worked out from the cleared sets on every call, so the
 * row endSet writes is what moves a climb forward. The event record, the reward list and endSet
 * share one checkpoint list and so agree on it.
 */
#include "endless.h"

#include <algorithm>

#include "accounts.h"
#include "server/records/stage_play_records.h"

namespace Braxo::Local {
namespace {

constexpr int64_t kRewardFloorTypes = 1000;  // a tower's reward type is 1000 + the floor

// Both bounds are exclusive: type 1001 is floor 1 and 1999 is floor 999, while 1000 and 2000 name
// no floor.
bool isFloorReward(const GM::cStageRankingRewardData& row, const Tower& tower) {
    const int64_t type = static_cast<int64_t>(row.type);
    return row.stageId == tower.eventId() && type > kRewardFloorTypes && type < 2 * kRewardFloorTypes;
}

Network::cItemInfo rewardItemOf(const GM::cRewardItem& reward) {
    Network::cItemInfo item;
    item.item_category = reward.category;
    item.item_id = reward.id;
    item.item_count = reward.count;
    return item;
}

// The furthest floor of each set the user has cleared, by the set's first stage.
std::vector<Network::cInfiniteClearInfo> clearedSets(Call& call, int64_t user, const Tower& tower) {
    auto rows = call.store.prepare(
        "SELECT stage_id, best_rank FROM stage_clears WHERE user_id = ?1 AND stage_id > ?2 AND stage_id < ?3 "
        "AND clear_count > 0 ORDER BY stage_id");
    rows.bind({user, tower.eventId(), tower.eventId() + kStageChapterStep});
    std::vector<Network::cInfiniteClearInfo> sets;
    while (rows.step()) {
        Network::cInfiniteClearInfo set;
        set.stage_id = rows.integer(0);
        set.result_rank = static_cast<GM::eResultRank>(rows.integer(1));
        sets.push_back(set);
    }
    return sets;
}

}  // namespace

// Takes the first row that fits, so id 0 gives the first open event in table order. Another id may
// be that of any stage of the event, and it matches whether or not the event is open.
std::optional<Tower> towerOf(const Call& call, int64_t eventId) {
    for (const auto& row : call.master.stages.infiniteTry) {
        auto term = eventTerm(call, row.eventId);
        if (!term) continue;
        if (eventId == 0 ? !term->openAt(call.now) : eventIdOf(eventId) != term->eventId()) continue;
        Tower tower;
        tower.term = *term;
        tower.laps = std::max<int64_t>(1, row.lapCount);
        tower.levelCorrect = row.levelCorrect;
        tower.difficulty = row.difficulty;
        if (auto settings = call.tables.table("endless").find("event_id", term->eventId()))
            tower.battleCount = static_cast<int>(std::max<int64_t>(1, settings->integer("battle_count")));
        int64_t stages = 0;
        for (const auto& stage : call.master.stages.stage)
            if (eventIdOf(stage.stageId) == tower.eventId()) ++stages;
        // The stages counted cover all laps: 100 stages in 2 laps give 50 floors a lap. The
        // division drops a remainder, so 101 would give 50 too.
        tower.lapFloors = stages / tower.laps;
        return tower;
    }
    return std::nullopt;
}

std::vector<Checkpoint> checkpoints(const Call& call, const Tower& tower) {
    std::vector<Checkpoint> list;
    for (const auto& row : call.master.stages.rankingReward) {
        if (!isFloorReward(row, tower)) continue;
        const int64_t floor = static_cast<int64_t>(row.type) - kRewardFloorTypes;
        if (floor > tower.floors()) continue;
        // Several rows may reward one floor; their items gather in a single checkpoint.
        auto same =
            std::find_if(list.begin(), list.end(), [&](const Checkpoint& c) { return c.floor == floor; });
        if (same == list.end()) {
            list.push_back({floor, {}});
            same = list.end() - 1;
        }
        same->items.push_back(rewardItemOf(row.item));
    }
    std::sort(list.begin(), list.end(),
              [](const Checkpoint& a, const Checkpoint& b) { return a.floor < b.floor; });
    return list;
}

// A cleared set counts up to its last floor: with 3 floors a battle, the set begun at floor 4
// gives 4 + 3 - 1 = 6. The cap holds back a set that would run past the top.
int64_t floorReached(Call& call, int64_t user, const Tower& tower) {
    int64_t reached = 0;
    for (const auto& set : clearedSets(call, user, tower))
        reached = std::max(reached, orderOf(set.stage_id) + tower.battleCount - 1);
    return std::min(reached, tower.floors());
}

Network::cInfiniteEventInfo towerInfo(Call& call, int64_t user, const Tower& tower) {
    Network::cInfiniteEventInfo info;
    info.start_date = call.timeText(tower.term.start);
    info.end_date = call.timeText(tower.term.end - 1);
    info.current_floor = floorReached(call, user, tower);
    info.battle_count = tower.battleCount;
    info.clear_info = clearedSets(call, user, tower);
    // Floor 1 is always a place to start from; each checkpoint reached is another.
    info.check_point_list.push_back(1);
    // With checkpoints at 5, 10 and 15 and floor 10 reached, the starting places are 1, 5 and 10
    // and the next point is 15. The list is lowest first, so the first floor above is the nearest.
    for (const auto& checkpoint : checkpoints(call, tower)) {
        if (checkpoint.floor <= info.current_floor) {
            info.check_point_list.push_back(checkpoint.floor);
        } else if (info.next_point == 0) {
            info.next_point = checkpoint.floor;
            info.next_point_rewards = checkpoint.items;
        }
    }
    info.loop_floor_count = tower.lapFloors;
    info.max_lap_count = tower.laps;
    return info;
}

Network::cInfiniteEventRewardList towerRewards(const Call& call, const Tower& tower) {
    Network::cInfiniteEventRewardList list;
    for (const auto& checkpoint : checkpoints(call, tower)) {
        Network::cInfiniteEventReward reward;
        reward.check_point_rewards = checkpoint.items;
        reward.type = kRewardFloorTypes + checkpoint.floor;
        list.reward_list.push_back(reward);
    }
    return list;
}

// The remainders must match, so the same floor in another difficulty is refused. With 3 floors a
// battle, a set from floor 4 takes floors 4, 5 and 6 but not 7.
bool floorOfSet(const Tower& tower, int64_t setStart, int64_t stageId) {
    if (eventIdOf(stageId) != tower.eventId() || stageId % kStageOrderStep != setStart % kStageOrderStep)
        return false;
    const int64_t first = orderOf(setStart), floor = orderOf(stageId);
    return floor >= first && floor < first + tower.battleCount;
}

void endSet(Call& call, int64_t user, const Tower& tower, int64_t setStart, int64_t lastStage, bool cleared,
            GM::eResultRank rank, Network::cStageResultInfo& result) {
    // Read before the clear is stored; afterwards the new set would already count and its first
    // arrival would go unpaid.
    const int64_t before = floorReached(call, user, tower);
    // A floor that was not cleared does not count: a play that ends uncleared on floor 5 has
    // reached 4.
    const int64_t reached = std::min(orderOf(lastStage) - (cleared ? 0 : 1), tower.floors());
    const bool wholeSet = cleared && orderOf(lastStage) == orderOf(setStart) + tower.battleCount - 1;
    // Only a set cleared to its last floor is kept. The lower rank value is the better one, and a
    // stored 0 counts as no rank, so any new rank replaces it.
    if (wholeSet)
        call.store.run(
            "INSERT INTO stage_clears (user_id, stage_id, clear_count, high_score, best_rank) VALUES (?1, "
            "?2, 1, "
            "0, ?3) ON CONFLICT (user_id, stage_id) DO UPDATE SET clear_count = clear_count + 1, "
            "best_rank = CASE WHEN best_rank = 0 OR ?3 < best_rank THEN ?3 ELSE best_rank END",
            {user, setStart, static_cast<int64_t>(rank)});
    result.current_floor = std::max<int64_t>(reached, 0);
    // The floors of one lap, as the event reply counts them (loop_floor_count).
    result.max_floor = tower.lapFloors;
    for (const auto& checkpoint : checkpoints(call, tower)) {
        if (checkpoint.floor == reached && wholeSet) {
            result.infinite_try_reward = checkpoint.items;
            // Only the first arrival brings the reward.
            if (before < checkpoint.floor)
                for (const auto& item : checkpoint.items)
                    addItem(call, user, static_cast<int64_t>(item.item_category), item.item_id,
                            item.item_count);
        } else if (checkpoint.floor > reached && result.next_checkpoint_floor == 0) {
            result.next_checkpoint_floor = checkpoint.floor;
            result.infinite_try_next_reward = checkpoint.items;
        }
    }
}

}  // namespace Braxo::Local
