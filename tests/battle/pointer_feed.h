// The mouse (finger 0) fed to the engine's input as the window would give it.
#pragma once

#include "drive/touch.h"
#include "engine/input/input.h"

namespace Braxo::Test {

inline void feedPointer(EventKind kind, Vector2 at) {
    Input::feed(Drive::touchEvent(kind, at, PointerSource::Mouse));
}

}  // namespace Braxo::Test
