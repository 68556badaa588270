// The game itself killed while it saves: the real game program, offscreen, boots on an empty save
// against the real local server (it downloads and caches the boot's bundles, stores its device id
// and saves its preferences) and is killed with SIGKILL at a seeded random moment of that boot.
// The save it leaves is what its next start reads: the preferences whole, the device id whole or
// absent, and every cached bundle one that opens and passes its checksums.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/assets/bundle.h"
#include "engine/device/files.h"
#include "engine/device/prefs.h"
#include "engine/scratch_folder.h"
#include "kill_moments.h"
#include "server_process.h"

namespace Braxo::Testing {
namespace {

// Fewer kills than the other tests make: each is a boot of the whole game, of several seconds.
constexpr int kGameKills = 20;

// Starts the game on the save folder under `home`, for at most `frames` frames (60 a second).
pid_t startGame(const std::filesystem::path& home, const std::string& server, int frames) {
    std::filesystem::create_directories(home);
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    ::setenv("BRAXO_GAME_SERVER", server.c_str(), 1);
    ::setenv("BRAXO_CONTENT_SERVER", server.c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    return spawnProgram(BRAXO_GAME, {"--frames", std::to_string(frames)}, home / "game.out");
}

struct SaveFound {
    int bundles = 0;
    bool prefs = false;
    bool deviceId = false;
};

// Reads the save as the game's next start does and fails on anything torn.
SaveFound checkSave(const std::filesystem::path& save) {
    SaveFound found;
    std::error_code code;
    if (std::filesystem::exists(save / "prefs.json", code)) {
        Prefs prefs(save / "prefs.json");
        EXPECT_TRUE(prefs.damagedCopy().empty()) << "the preferences were damaged";
        found.prefs = true;
    }
    if (auto id = readWholeFile(save / "device-id")) {
        EXPECT_EQ(id->size(), 33u) << "a torn device id: " << *id;
        found.deviceId = true;
    }
    for (const auto& entry : std::filesystem::directory_iterator(save / "bundles", code)) {
        auto name = entry.path().filename().string();
        // A temporary file is a write that never finished; nothing reads it.
        if (name.ends_with(".tmp")) continue;
        auto bytes = readWholeFile(entry.path()).value_or("");
        std::string error;
        EXPECT_TRUE(Bundle::open(std::vector<uint8_t>(bytes.begin(), bytes.end()), error))
            << "the cached bundle " << name << " is torn: " << error;
        ++found.bundles;
    }
    return found;
}

TEST(GameKill, TheGameKilledAtAnyMomentOfItsBootLeavesAWholeSave) {
    ScratchFolder scratch;
    std::filesystem::create_directories(scratch / "server");
    ServerProcess server(scratch / "server");
    ASSERT_TRUE(server.ready());

    // A boot left to run: how long until its save is complete, and what a whole save holds.
    const auto reference = scratch / "reference";
    const auto started = std::chrono::file_clock::now();
    pid_t game = startGame(reference, server.address(), 600);
    ASSERT_GT(game, 0);
    EXPECT_FALSE(reapKilled(game));
    auto last = started;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(reference / "braxo"))
        if (entry.is_regular_file() && entry.path().filename() != "braxo.log")
            last = std::max(last, entry.last_write_time());
    const int64_t bootTime = std::chrono::duration_cast<std::chrono::microseconds>(last - started).count();
    SaveFound whole = checkSave(reference / "braxo");
    ASSERT_GT(whole.bundles, 0) << readText(reference / "game.out");
    ASSERT_TRUE(whole.prefs && whole.deviceId);
    ASSERT_GT(bootTime, 0);

    KillMoments moments;
    int complete = 0, empty = 0;
    for (int kill = 0; kill < kGameKills; ++kill) {
        const auto home = scratch / ("kill-" + std::to_string(kill));
        const int64_t delay = moments.next(bootTime + bootTime / 4);
        SCOPED_TRACE("kill " + std::to_string(kill) + " after " + std::to_string(delay) + " us (seed " +
                     std::to_string(killSeed()) + ")");
        pid_t pid = startGame(home, server.address(), 100'000);
        ASSERT_GT(pid, 0);
        {
            KillAfter killer(pid, delay);
        }
        EXPECT_TRUE(reapKilled(pid));
        SaveFound found = checkSave(home / "braxo");
        if (found.bundles == whole.bundles && found.prefs) ++complete;
        if (found.bundles == 0) ++empty;
        std::filesystem::remove_all(home);
    }
    std::cout << "kills: " << kGameKills << " within " << bootTime
              << " us of the start; saves with no bundle yet " << empty << ", complete " << complete
              << ", part-way " << kGameKills - empty - complete << "\n";
    // Moments that all fell after the boot's writes would not have tested them.
    EXPECT_LT(complete, kGameKills);
}

}  // namespace
}  // namespace Braxo::Testing
