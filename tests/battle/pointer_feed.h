// A finger (the mouse, finger 0) fed to the engine's input as the window would give it.
#pragma once

#include "engine/device/events.h"
#include "engine/input/input.h"

namespace Braxo::Test {

inline void feedPointer(EventKind kind, Vector2 at) {
    DeviceEvent e;
    e.kind = kind;
    e.finger = 0;
    e.source = PointerSource::Mouse;
    e.position = at;
    Input::feed(e);
}

}  // namespace Braxo::Test
