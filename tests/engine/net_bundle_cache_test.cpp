/*
 * Checks BundleCache against real files: an entry is found by key and version together, and
 * storing another version of a key replaces the one before. Each test builds its cache in a
 * bundles folder inside its own ScratchFolder, so no test sees another's entries.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/device/files.h"
#include "engine/net/bundle_cache.h"
#include "log_capture.h"
#include "scratch_folder.h"

namespace Braxo {
namespace {

TEST(BundleCache, KeepsOneVersionAKey) {
    Testing::ScratchFolder folder;
    BundleCache cache(folder / "bundles");
    const std::string key = "http://127.0.0.1:8000/ZarvokAssetBundle-live/Android/abc?0000000027";
    // The length is given because the first byte is zero: without it the string would end there
    // and no binary content would be tested.
    std::string bytes("\x00\x01 bundle \xff", 11);

    EXPECT_FALSE(cache.isCached(key, 27));
    EXPECT_EQ(cache.load(key, 27), std::nullopt);
    ASSERT_TRUE(cache.store(key, 27, bytes));
    EXPECT_TRUE(cache.isCached(key, 27));
    EXPECT_FALSE(cache.isCached(key, 28));
    EXPECT_FALSE(cache.isCached(key + "x", 27));
    EXPECT_EQ(cache.load(key, 27), bytes);

    ASSERT_TRUE(cache.store(key, 28, "newer"));
    EXPECT_FALSE(cache.isCached(key, 27));
    EXPECT_EQ(cache.load(key, 28), "newer");

    // Another cache over the same folder, as after a restart.
    BundleCache again(folder / "bundles");
    EXPECT_EQ(again.load(key, 28), "newer");
}

TEST(BundleCache, KeysOfAnyShapeAreSafe) {
    Testing::ScratchFolder folder;
    BundleCache cache(folder / "bundles");
    const std::string keys[] = {"../../escape", "/etc/passwd", std::string(5000, 'k'), "", "名前"};
    // All keys are stored before the first is loaded, so two keys that landed on the same entry
    // would show up as a wrong body.
    for (const auto& key : keys) ASSERT_TRUE(cache.store(key, 4294967295u, key));
    for (const auto& key : keys) EXPECT_EQ(cache.load(key, 4294967295u), key);
    // The walk starts at the scratch folder, one level above the cache, so a file that climbed out
    // of bundles into it is found too.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
        if (!entry.is_directory()) EXPECT_EQ(entry.path().parent_path(), folder / "bundles") << entry.path();
}

TEST(BundleCache, ClearForgetsEverything) {
    Testing::ScratchFolder folder;
    BundleCache cache(folder / "bundles");
    ASSERT_TRUE(cache.store("a", 1, "A"));
    ASSERT_TRUE(cache.store("b", 2, "B"));
    EXPECT_TRUE(cache.clear());
    EXPECT_FALSE(cache.isCached("a", 1));
    EXPECT_FALSE(cache.isCached("b", 2));
    // Clearing a cache that is already empty also counts as success.
    EXPECT_TRUE(cache.clear());
    ASSERT_TRUE(cache.store("a", 1, "again"));
    EXPECT_EQ(cache.load("a", 1), "again");
}

// A kill while an entry is written leaves a temporary file, never a torn entry.
TEST(BundleCache, TornWritesAreNotEntries) {
    Testing::ScratchFolder folder;
    BundleCache cache(folder / "bundles");
    ASSERT_TRUE(cache.store("a", 1, "whole"));
    for (const auto& entry : std::filesystem::directory_iterator(folder / "bundles"))
        std::ofstream(temporaryFileFor(entry.path()).string()) << "to";
    EXPECT_EQ(cache.load("a", 1), "whole");
    EXPECT_FALSE(cache.isCached("a", 2));
}

TEST(BundleCache, FailedStoreIsReported) {
    Testing::ScratchFolder folder;
    // A plain file holds the name the cache needs for its folder, so store() has nowhere to write
    // and must return false and log.
    std::ofstream(folder / "bundles") << "a file in the way";
    BundleCache cache(folder / "bundles");
    Testing::LogCapture log;
    EXPECT_FALSE(cache.store("a", 1, "A"));
    EXPECT_TRUE(log.contains("could not be cached")) << log.text();
    EXPECT_FALSE(cache.isCached("a", 1));
}

}  // namespace
}  // namespace Braxo
