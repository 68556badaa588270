/*
 * Reads the time stop from the HUD, treating a missing HUD as running time, and reads parameter
 * floats with a fallback for short records and non-finite values.
 */
#include "battle/enemies/battle_time.h"

#include "battle/hud/ui_man.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

bool battleTimeStopped() {
    const mbUIMan* hud = mbUIMan::Instance();
    return hud && hud->m_TimeStop;
}

float battleDeltaTime() {
    return battleTimeStopped() ? 0.0f : gameTime().deltaTime();
}

float paramAt(const std::vector<float>& vals, size_t index, float fallback) {
    if (index >= vals.size()) return fallback;
    const float v = vals[index];
    return std::isfinite(v) ? v : fallback;
}

}  // namespace Braxo::Play
