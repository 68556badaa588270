// A tiny scene for driver tests, built on the real game after each boot: an orthographic camera
// that shows one world unit as one pixel with the origin mid-screen, a pad that follows the finger
// that pressed it and shows its child "Touched" once lifted, a goal to drag it to, and a bell that
// answers keys with alerts, errors and a request to a test server.
#pragma once

#include <filesystem>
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
    std::vector<int> boots;           // the boot count each boot found in the save
    std::vector<int> answers;         // alert answers, by button index
    double transferDoneAt = -1;       // game seconds when the bell's request ended
    std::string settingSeen;          // the "server_url" setting at the last boot
    std::string requestUrl;           // where the bell sends its request (End key)
};

DriveRecord& driveRecord();

// World positions of the fixture's objects, and their screen points.
inline constexpr Vector2 kPadWorld{-100, 200};
inline constexpr Vector2 kGoalWorld{150, -300};
inline Vector2 screenOf(Vector2 world) {
    return {world.x + 288, world.y + 512};
}

// Builds the fixture into a freshly booted game.
void buildFixture(App::GameApp& game);

// Runs a script text on the fixture scene, its report kept in `report`.
Drive::Result driveFixture(const std::string& script, std::ostringstream& report,
                           const std::filesystem::path& out = {}, Drive::LocalServerFactory server = {});

}  // namespace Braxo::Testing
