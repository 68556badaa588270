/*
 * Paces repeated launches by counting an interval down in game time, frame by frame, with the stop
 * flag read before every step and launch.
 */
#include "devtools/repeat_fire.h"

#include "engine/scene/engine.h"

namespace Braxo::Tool {

float repeatInterval(float launchInterval) {
    return launchInterval == 0 ? kRepeatFireDefaultInterval : launchInterval;
}

Routine repeatFire(float launchInterval, const bool* stop, std::function<bool()> launch) {
    const float interval = repeatInterval(launchInterval);
    float timer = interval;
    for (;;) {
        while (timer > 0) {
            if (*stop) co_return;
            timer -= gameTime().deltaTime();
            co_await nextFrame();
        }
        if (*stop || !launch()) co_return;
        co_await nextFrame();
        // Overshoot is dropped: 0.06 with frames of 0.05 takes two steps, then starts from 0.06
        // again.
        timer = interval;
    }
}

}  // namespace Braxo::Tool
