// `monkey COUNT [seed N]`: a seeded stream of careless input played into the game through the same
// path as every other command: taps on what can be tapped and anywhere at all, drags, long presses,
// the back key, and trips to the background and back. An alert that comes is answered with one of its
// buttons at random. Whenever the game quits (its quit dialog answered, in whatever frame of an act
// that dialog ends its closing), the game is started again on the same save.
//
// It looks for what a careless player finds: a crash, an error logged (the driver judges those after
// every frame), and a screen that no longer takes input.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "engine/base/math.h"
#include "engine/device/events.h"

namespace Braxo {
class Alerts;
}

namespace Braxo::Drive {

// What the monkey needs of the run.
struct MonkeyHands {
    std::function<void(std::span<const DeviceEvent>)> frame;  // one frame with this input
    std::function<Vector2()> screen;                          // the screen's size in pixels
    std::function<Alerts&()> alerts;
    std::function<bool()> quit;                         // whether the game has quit
    std::function<void()> restart;                      // boots the game again on the same save
    std::function<void(int act, int frames)> progress;  // now and then, for the report
};

// What was done, for the report.
struct MonkeyTally {
    int aimedTaps = 0;  // on something that takes a tap
    int blindTaps = 0;  // anywhere
    int drags = 0;
    int longPresses = 0;
    int backs = 0;
    int trips = 0;  // to the background and back
    int waits = 0;
    int answers = 0;  // alerts answered
    int restarts = 0;
    int frames = 0;
};

// How long the screen may take no input before the run fails: longer than any loading, boss
// warning or page the game shows for a set time.
constexpr int kMonkeyStuckFrames = 60 * 60;

// Plays `count` acts from the seed. Throws std::runtime_error, saying what covers the screen, when
// nothing has taken input for kMonkeyStuckFrames.
MonkeyTally playMonkey(const MonkeyHands& hands, int count, uint32_t seed);

// Whether a tap at the screen point (pixels from the lower left) reaches something that answers it:
// the topmost UI graphic there, or an object above it, handles a press, a click or a drag, and is
// not a widget that is switched off.
bool takesTapAt(Vector2 point);

}  // namespace Braxo::Drive
