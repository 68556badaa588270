// What the window hands to the input system and the frame loop: plain events, in the order the
// platform delivered them, with positions already in the game's screen pixels.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

namespace Braxo {

enum class EventKind {
    PointerDown,    // a finger touched, or the left mouse button went down
    PointerMove,    // a finger that is down moved
    PointerUp,      // a finger lifted
    PointerCancel,  // the platform took a finger away; not a lift
    KeyDown,
    KeyUp,
    Text,         // committed text from the keyboard or an input method, UTF-8
    FocusGained,  // the window has the keyboard again
    FocusLost,
    Pause,    // the application goes to the background: save what must survive
    Resume,   // back from the background
    Resized,  // the screen size changed; the new size is in position
    Quit,     // the window was closed or the application asked to end
};

enum class PointerSource { Mouse, Touch };

// Keys the game reads by name. Other keys arrive as Key::Other with their character in code.
enum class Key {
    Other,
    Back,  // Escape on a desktop
    Enter,
    Backspace,
    Delete,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
};

struct DeviceEvent {
    EventKind kind = EventKind::Quit;
    // Finger slot 0..9, given in the order fingers touched; the mouse is always finger 0.
    int finger = 0;
    PointerSource source = PointerSource::Mouse;
    // Screen pixels, origin at the lower left, y up. For Resized the new screen width and height.
    Vector2 position;
    Key key = Key::Other;
    int code = 0;         // for Key::Other, the key's Unicode character when it has one, else 0
    bool repeat = false;  // a key held down repeats KeyDown with this set
    std::string text;
};

using DeviceEvents = std::vector<DeviceEvent>;

inline constexpr int kMaxFingers = 10;

}  // namespace Braxo
