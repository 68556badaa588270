// A finger on the screen (finger 0, a touch), as the window gives it to the game.
#pragma once

#include "engine/device/events.h"

namespace Braxo::Drive {

inline DeviceEvent touchEvent(EventKind kind, Vector2 at) {
    DeviceEvent event;
    event.kind = kind;
    event.finger = 0;
    event.source = PointerSource::Touch;
    event.position = at;
    return event;
}

}  // namespace Braxo::Drive
