// A tiny scene for driver tests, built on the real game after each boot: an orthographic camera
// that shows a world unit as two pixels with the origin mid-screen, a pad that follows the finger
// that pressed it and shows its child "Touched" once lifted, a goal to drag it to, a canvas with a
// button, and a bell that answers keys with alerts, errors, a caption and a request to a test server.
#pragma once

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/game.h"
#include "driver.h"
#include "engine/base/math.h"

namespace Braxo::Testing {

// What the fixture saw during a run.
struct DriveRecord {
    std::vector<std::string> events;  // "down X,Y@F", "up X,Y@F" in screen pixels, at frame F
    int moves = 0;                    // frames the pad followed a held finger
    int clicks = 0;                   // of the UI button
    std::vector<int> boots;           // the boot count each boot found in the save
    std::vector<int> answers;         // alert answers, by button index
    double transferDoneAt = -1;       // game seconds when the bell's request ended
    std::string settingSeen;          // the "server_url" setting at the last boot
    std::string requestUrl;           // where the bell sends its request (End key)
};

DriveRecord& driveRecord();

// World positions of the fixture's objects, and their screen points.
inline constexpr Vector2 kPadWorld{-100, 200};
inline constexpr Vector2 kGoalWorld{100, -150};
inline constexpr float kPixelsPerWorldUnit = 2;
// The button's centre in canvas units, which are screen pixels from the centre on a 576 x 1024 screen.
inline constexpr Vector2 kButtonCanvas{0, -400};
inline Vector2 screenOf(Vector2 world) {
    return world * kPixelsPerWorldUnit + Vector2{288, 512};
}

// Builds the fixture into a freshly booted game.
void buildFixture(App::GameApp& game);

// Runs a script text on the fixture scene, its report kept in `report`; `alsoOnBoot` adds to the
// scene after each boot.
Drive::Result driveFixture(const std::string& script, std::ostringstream& report,
                           const std::filesystem::path& out = {}, Drive::LocalServerFactory server = {},
                           std::function<void(App::GameApp&)> alsoOnBoot = {});

}  // namespace Braxo::Testing
