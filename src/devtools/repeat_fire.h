// The developer tools' repeated launch: one launch pattern fired again each time its interval has
// run out, until a stop request is seen. The stage editor's pattern test and both tests of the
// attack-pattern tool fire through it.
#pragma once

#include <functional>

#include "engine/scene/routine.h"

namespace Braxo::Tool {

// Seconds between launches of a pattern whose own interval is 0.
constexpr float kRepeatFireDefaultInterval = 0.06f;

// A pattern's launch interval, or the default for a pattern without one.
float repeatInterval(float launchInterval);

// Waits out the interval in game time, then calls `launch` and waits one frame, over and over. Ends
// when `*stop` is set before a wait or a launch, or when `launch` answers false. `stop` belongs to
// the component that runs the routine (it awaits it inline), so it outlives the routine.
Routine repeatFire(float launchInterval, const bool* stop, std::function<bool()> launch);

}  // namespace Braxo::Tool
