// The game's saves killed in the middle: a child process keeps saving as the game does, its
// preference store (every value of the store changed together, then saved) and a bundle into
// its bundle cache, and is killed with SIGKILL at a seeded random moment. What the next start
// reads, as the game reads it on boot, is the last save that finished or the one under way, whole:
// never a store of mixed saves, a damaged store set aside, or a cached bundle of torn bytes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "engine/device/files.h"
#include "engine/device/prefs.h"
#include "engine/net/bundle_cache.h"
#include "engine/scratch_folder.h"
#include "kill_moments.h"

namespace Braxo::Testing {
namespace {

// A store about as large as a played save: values of each kind, the texts long enough that a
// write of the store takes several system calls.
constexpr int kKeys = 400;
constexpr const char* kBundle = "http://127.0.0.1/ZarvokAssetBundle-live/Android/master";

std::string textOf(int generation, int key) {
    return std::string(150, static_cast<char>('a' + (generation + key) % 26)) + std::to_string(generation);
}

std::string bundleOf(int generation) {
    std::string bytes(96 * 1024, static_cast<char>(generation));
    bytes += std::to_string(generation);
    return bytes;
}

void fill(Prefs& prefs, int generation) {
    for (int key = 0; key < kKeys; ++key) {
        auto name = "key" + std::to_string(key);
        switch (key % 3) {
            case 0:
                prefs.setInt(name, generation);
                break;
            case 1:
                prefs.setFloat(name, static_cast<float>(generation) + 0.5f);
                break;
            default:
                prefs.setString(name, textOf(generation, key));
        }
    }
}

// The generation that every value of the store holds; nothing when they differ or one is missing.
std::optional<int> generationOf(const Prefs& prefs) {
    const int generation = prefs.getInt("key0", -1);
    for (int key = 0; key < kKeys; ++key) {
        auto name = "key" + std::to_string(key);
        bool same = key % 3 == 0   ? prefs.getInt(name, -1) == generation
                    : key % 3 == 1 ? prefs.getFloat(name, -1) == static_cast<float>(generation) + 0.5f
                                   : prefs.getString(name) == textOf(generation, key);
        if (!same) return std::nullopt;
    }
    return generation;
}

// The child: saves generation after generation, and writes the number of each that finished into
// the pipe. It never returns.
[[noreturn]] void keepSaving(const std::filesystem::path& folder, int reported) {
    Prefs prefs(folder / "prefs.json");
    BundleCache cache(folder / "cache");
    int generation = generationOf(prefs).value_or(0);
    for (;;) {
        ++generation;
        fill(prefs, generation);
        if (!prefs.save() || !cache.store(kBundle, static_cast<uint32_t>(generation), bundleOf(generation)))
            ::_exit(3);
        if (::write(reported, &generation, sizeof generation) != sizeof generation) ::_exit(4);
    }
}

TEST(SaveKill, ASaveKilledAtAnyMomentLeavesTheLastSaveOrTheNextWhole) {
    ScratchFolder folder;
    KillMoments moments;
    int finished = 0;  // the last generation the child reported
    int foundNext = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        ReportingChild saver([&](int reported) { keepSaving(folder.path(), reported); });
        const pid_t pid = saver.pid();
        ASSERT_GE(pid, 0);
        // The child has started once it reported its first save; it is killed in a later one.
        int generation = 0;
        ASSERT_EQ(::read(saver.reports(), &generation, sizeof generation),
                  static_cast<ssize_t>(sizeof generation));
        const int64_t delay = moments.next(20'000);
        SCOPED_TRACE("kill " + std::to_string(kill) + " after " + std::to_string(delay) + " us (seed " +
                     std::to_string(killSeed()) + ")");
        {
            KillAfter killer(pid, delay);
        }
        EXPECT_TRUE(reapKilled(pid));
        finished = generation;
        while (::read(saver.reports(), &generation, sizeof generation) ==
               static_cast<ssize_t>(sizeof generation))
            finished = generation;

        // The store: one save whole, the last reported or the one after it (saved, not reported).
        Prefs prefs(folder / "prefs.json");
        EXPECT_TRUE(prefs.damagedCopy().empty()) << "the store was damaged";
        auto found = generationOf(prefs);
        ASSERT_TRUE(found) << "the store holds values of different saves";
        EXPECT_TRUE(*found == finished || *found == finished + 1) << *found << " after " << finished;
        if (*found == finished + 1) ++foundNext;

        // The cache: every entry it has is whole, and the last reported one is there.
        BundleCache cache(folder / "cache");
        EXPECT_TRUE(cache.isCached(kBundle, static_cast<uint32_t>(finished)) ||
                    cache.isCached(kBundle, static_cast<uint32_t>(finished + 1)));
        for (int version = finished - 1; version <= finished + 1; ++version)
            if (auto bytes = cache.load(kBundle, static_cast<uint32_t>(version)))
                EXPECT_TRUE(*bytes == bundleOf(version)) << "the cached bundle " << version << " is torn";
    }
    std::cout << "kills: " << kKills << ", last save " << finished << ", found the save under way whole "
              << foundNext << " times\n";
}

}  // namespace
}  // namespace Braxo::Testing
