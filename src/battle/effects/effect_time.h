// The clocks that effects count by: scaled, unscaled, fixed-step, and stop-aware frame time (0
// while the HUD's time stop holds the hostile side still).
#pragma once

namespace Braxo::Play {

float FrameTime();
float UnscaledFrameTime();
float FixedFrameTime();
bool HudTimeStop();
float StopAwareFrameTime();

}  // namespace Braxo::Play
