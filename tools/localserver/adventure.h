// The adventure's progress on the server: how far each difficulty is open, which clears release
// the next difficulty, and the refusals of a stage start that the stage's requirements make.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "call.h"
#include "content/master/master_records.h"
#include "server/records/stage_records.h"
#include "server/records/unit_records.h"

namespace Braxo::Local {

inline constexpr int kAdventureDifficulties = 4;  // Easy to Ultra

// The next stage of each difficulty, element d - 1 for difficulty d; chapter 0 when not released.
std::vector<Network::cNextStageInfo> adventureProgress(Call& call, int64_t user);

// Whether an adventure stage is open to the user; other categories are not judged here.
bool adventureStageOpen(Call& call, int64_t user, const GM::cStageBaseData& stage);

// What a clear of an adventure stage changes: the progress of its difficulty moves on to the
// stage's next one, and a clear that releases a difficulty opens it. The result: which
// difficulties this clear released, element d - 1 for difficulty d.
std::array<bool, kAdventureDifficulties> clearAdventureStage(Call& call, int64_t user,
                                                             const GM::cStageBaseData& stage);

// Releases every difficulty that has stages, open to its last stage.
void openWholeAdventure(Call& call, int64_t user);

// The adventure list with every stage's best rank and score.
Network::cStageInfoList adventureStageList(Call& call, int64_t user);

// The refusal that a stage's requirements give a party, 0 when it meets them all: the party's cost
// over the user's limit or the stage's (45), a unit above the stage's rarity (47) or of another
// rarity than the one it asks for (65), and a unit that a restriction leaves out: the code of the
// one attribute it limits (rarity 65, class 66, element 67, kin 68, gender 69), or 70 when it
// limits several. The requirements are taken in their order, the units in slot order.
int stageRequirementRefusal(const std::vector<GM::cStageRequireData>& requirements,
                            const std::vector<Network::cUnitData>& units, int64_t partyCostLimit);

// Refuses the start with the first of the stage's requirements that the party fails.
void checkStageRequirements(Call& call, int64_t user, const GM::cStageBaseData& stage, int64_t partyId);

}  // namespace Braxo::Local
