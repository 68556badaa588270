// The driver's way into a battle by the game's own path: `sortie STAGE PARTY` signs in, then
// starts the stage with the screens' stage start (its downloads, the request, the session's stage
// data) and enters the play view, which loads the battle scene. It stands in for the sortie
// window's start button.
#pragma once

#include <cstdint>

#include "battle_step.h"

namespace Braxo::Drive {

// Steps frames until the battle scene of the play view is there; throws std::runtime_error with
// what failed.
void enterBattleBySortie(const BattleHost& host, int64_t stageId, int party, int timeoutFrames);

}  // namespace Braxo::Drive
