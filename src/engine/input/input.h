// What the player does with the screen and the keys, as the game reads it once a frame.
//
// The platform pump and the script driver push device events between frames through feed(); the
// frame's input stage turns everything pushed so far into this frame's state, so that every reader
// in a frame sees the same touches, edges and text. Fingers have ids 0 to 9; the first finger that
// touches an empty screen also drives mouse button 0, and on a desktop the mouse is finger 0.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/base/math.h"
#include "engine/device/events.h"
#include "engine/reflect/enum.h"

namespace Braxo {

class Engine;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
BRAXO_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled)

struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen pixels, origin at the lower left
    Vector2 deltaPosition;  // since the previous frame
    Vector2 pressPosition;  // where the finger came down
    TouchPhase phase = TouchPhase::Began;
    double pressTime = 0;  // real seconds of the frame in which the finger came down
};

class Input {
  public:
    // Queues one device event for the next frame. Events that are not input are ignored.
    static void feed(const DeviceEvent& event);
    static void feed(std::span<const DeviceEvent> events);

    // Applies what was queued since the last frame. A finger, button or key changes state at most
    // once a frame: a press and release pushed together show as a press this frame and a release
    // the next, so that no reader misses either. `realTime` stamps the presses.
    static void beginFrame(double realTime);
    // Counts the player's acts: every finger, button or key that went down since the program
    // began. It only grows (a reset keeps it), so that an act can be told from the ones before it.
    static uint64_t pressCount() { return s_Presses; }

    // Touches of this frame in the order the fingers came down; a finger that lifted is listed in
    // the frame it lifted (phase Ended) and gone in the next. Without multi-touch only the first
    // finger is listed.
    static int touchCount();
    static const Touch& touch(int index);  // checked; throws std::out_of_range
    static std::span<const Touch> touches();
    static bool touchSupported() { return s_TouchSupported; }
    static void setTouchSupported(bool supported) { s_TouchSupported = supported; }
    static bool multiTouchEnabled() { return s_MultiTouch; }
    static void setMultiTouchEnabled(bool enabled);

    // Mouse button 0 is the first finger (and the mouse itself on a desktop); other buttons are
    // never held.
    static bool mouseButton(int button);
    static bool mouseButtonDown(int button);
    static bool mouseButtonUp(int button);
    static Vector2 mousePosition();

    // The first finger, or with no touch the mouse button, as the game's own helpers read it:
    // held is false in the frame the touch began and in the frame it ended; a cancelled touch never
    // counts as released. `position` receives the point, or zero when the query is false.
    static bool pointerHeld(Vector2* position = nullptr);
    static bool pointerPressed(Vector2* position = nullptr);
    static bool pointerReleased(Vector2* position = nullptr);

    static bool key(Key key);
    static bool keyDown(Key key);
    static bool keyUp(Key key);
    // The back key: Escape on a desktop.
    static bool backDown() { return keyDown(Key::Back); }
    static bool backReleased() { return keyUp(Key::Back); }
    // Whether any key, button or finger went down this frame.
    static bool anyKeyDown();
    // Text committed this frame, UTF-8.
    static const std::string& inputString();

    // The screen the game sees, in pixels.
    static int screenWidth();
    static int screenHeight();
    static void setScreenSize(int width, int height);

    // Real seconds of the current frame, from the engine's injected clock.
    static double frameTime();

    // Forgets every queued event and every held finger and key.
    static void reset();

  private:
    static inline uint64_t s_Presses = 0;
    static inline bool s_TouchSupported = true;
    static inline bool s_MultiTouch = true;
};

// Registers the input stage with the engine and starts from a clean state.
void installInput(Engine& engine);

}  // namespace Braxo
