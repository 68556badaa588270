// The game's boot seeds its random source from the device, so that one start of the game does not
// draw what the last one drew; a harness that seeds the source itself keeps it as it stands.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/game.h"
#include "engine/base/random.h"

namespace Braxo {
namespace {

// The shared source's state once a game, booted from the source seeded with 7, has closed.
Random::State afterBoot(const std::filesystem::path& folder, bool seedRandom) {
    Random::shared().reseed(7);
    App::GameOptions options;
    options.dataFolder = folder;
    options.bootScene = false;
    options.seedRandom = seedRandom;
    std::string error;
    auto game = App::GameApp::boot(std::move(options), error);
    EXPECT_TRUE(game) << error;
    return Random::shared().state();
}

TEST(BootRandom, EachStartDrawsAnewUnlessTheHarnessSeedsTheSourceItself) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("braxo-boot-random-" + std::to_string(std::random_device{}()));
    const Random::State kept = afterBoot(folder, false);
    const Random::State first = afterBoot(folder, true);
    const Random::State second = afterBoot(folder, true);
    EXPECT_EQ(afterBoot(folder, false), kept);
    EXPECT_NE(first, kept);
    EXPECT_NE(first, second);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace
}  // namespace Braxo
