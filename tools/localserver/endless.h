// The endless-floor events on the server: a tower of floors climbed in sets of a few floors a battle,
// with checkpoints that reward the first arrival and from which a climb may start again. A set
// cleared is kept as a clear of its first floor's stage; the floor reached is the last floor of the
// furthest set cleared.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "calendar.h"
#include "server/records/event_records.h"
#include "server/records/item_records.h"

namespace Braxo::Local {

struct Tower {
    EventTerm term;
    int battleCount = 1;    // floors a battle
    int64_t lapFloors = 0;  // floors a lap
    int64_t laps = 1;
    int levelCorrect = 0;  // enemy levels added each lap after the first
    GM::eDifficulty difficulty = GM::eDifficulty::Easy;

    int64_t floors() const { return lapFloors * laps; }
    int64_t eventId() const { return term.eventId(); }
    // The stage id of a floor: chapter of the event, order the floor, difficulty Easy.
    int64_t stageOfFloor(int64_t floor) const { return eventId() + floor * kStageOrderStep + 1; }
};

// The tower of an endless-floor event; for id 0 the open one. None when the tables lack it.
std::optional<Tower> towerOf(const Call& call, int64_t eventId);

// Checkpoint floors, lowest first, with the items the first arrival at each brings.
struct Checkpoint {
    int64_t floor = 0;
    std::vector<Network::cItemInfo> items;
};
std::vector<Checkpoint> checkpoints(const Call& call, const Tower& tower);

// The highest floor the user has reached, 0 before the first set.
int64_t floorReached(Call& call, int64_t user, const Tower& tower);

// The event record the endless-floor screen shows.
Network::cInfiniteEventInfo towerInfo(Call& call, int64_t user, const Tower& tower);
Network::cInfiniteEventRewardList towerRewards(const Call& call, const Tower& tower);

// Whether a stage id ends the set that began with the play's stage: a floor of the same set.
bool floorOfSet(const Tower& tower, int64_t setStart, int64_t stageId);

// What the end of a set gives: the floor reached, the checkpoint's reward on the first arrival (added
// to the account) and the next checkpoint. `cleared` is false for a play that timed out.
void endSet(Call& call, int64_t user, const Tower& tower, int64_t setStart, int64_t lastStage, bool cleared,
            GM::eResultRank rank, Network::cStageResultInfo& result);

}  // namespace Braxo::Local
