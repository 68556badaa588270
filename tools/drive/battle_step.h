// The driver's way into a battle and its pilot. `battle STAGE PARTY` signs in, takes the user's
// units and parties, sends the real stage start for the stage with that party (its number in the
// party list, from 1) and loads the battle scene beside the screens. The pilot plays the battle
// through the touch input alone: it keeps a finger on the field and drags the unit away from the
// enemy bullets nearest to it, back toward the middle when nothing threatens.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "engine/base/math.h"
#include "engine/device/events.h"

namespace Braxo::Drive {

// What the battle commands need of the driver: one frame with some input, and the screen's size.
struct BattleHost {
    std::function<void(std::span<const DeviceEvent>)> frame;
    std::function<Vector2()> screen;
};

// Steps frames until the battle scene is loaded; throws std::runtime_error with what failed.
void enterBattle(const BattleHost& host, int64_t stageId, int party, int timeoutFrames);

// Plays at most `frames` frames, ending early once the battle is won or lost. The battle's status
// name when it ended ("Win" and the statuses after it, "Lose", "UIContinue"), or empty on time.
std::string pilotBattle(const BattleHost& host, int frames);

}  // namespace Braxo::Drive
