// A finger on the screen (finger 0; a touch unless the mouse is asked for), as the window gives it
// to the game.
#pragma once

#include "engine/device/events.h"

namespace Braxo::Drive {

inline DeviceEvent touchEvent(EventKind kind, Vector2 at, PointerSource source = PointerSource::Touch) {
    DeviceEvent event;
    event.kind = kind;
    event.finger = 0;
    event.source = source;
    event.position = at;
    return event;
}

}  // namespace Braxo::Drive
