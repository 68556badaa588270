/*
 * Hands effects the current frame's step from the game clock; with no HUD instance time counts as
 * running, so the stop-aware step equals the scaled one.
 */
#include "battle/effects/effect_time.h"

#include "battle/hud/ui_man.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

float FrameTime() {
    return gameTime().deltaTime();
}

float UnscaledFrameTime() {
    return gameTime().unscaledDeltaTime();
}

float FixedFrameTime() {
    return gameTime().fixedDeltaTime();
}

bool HudTimeStop() {
    const mbUIMan* hud = mbUIMan::Instance();
    return hud && hud->m_TimeStop;
}

float StopAwareFrameTime() {
    return HudTimeStop() ? 0.0f : FrameTime();
}

}  // namespace Braxo::Play
