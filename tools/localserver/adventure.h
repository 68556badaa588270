// The adventure's progress on the server: how far each difficulty is open, which clears release
// the next difficulty, and the refusals of a stage start that the stage's requirements make.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "call.h"
#include "server/records/stage_records.h"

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

// The stage's requirements against the party: cost (45), rarity (47, 65) and the unit
// restrictions (66 to 70). Refuses with the first that fails.
void checkStageRequirements(Call& call, int64_t user, const GM::cStageBaseData& stage, int64_t partyId);

}  // namespace Braxo::Local
