/*
 * Exercises the key-value store on real files in scratch folders: round trips, fallbacks, damaged
 * files, interrupted saves and folders that cannot be written. Changes live in memory until save()
 * or the destructor writes them, so the tests close one store and open another on the same path to
 * see what reached the disk. A file that cannot be read is set aside under a new name before
 * anything is written in its place. When writing fails, the store keeps its values and reports the
 * failure until a save succeeds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/device/files.h"
#include "engine/device/prefs.h"
#include "log_capture.h"
#include "scratch_folder.h"

namespace Braxo {
namespace {

void writeText(const std::filesystem::path& path, const std::string& text) {
    // The temporary stream is closed at the end of the statement, so the text is on disk before a
    // store opens the file. Binary mode keeps line ends as given.
    std::ofstream(path, std::ios::binary) << text;
}

std::string readText(const std::filesystem::path& path) {
    // The marker makes an absent file differ from an empty one in a failed comparison.
    return readWholeFile(path).value_or("<missing>");
}

TEST(Prefs, ValuesSurviveReopening) {
    Testing::ScratchFolder folder;
    // Nothing has created the inner folder yet; saving has to do that.
    auto file = folder / "saves" / "prefs.json";
    {
        Prefs prefs(file);
        prefs.setInt("Level", -7);
        prefs.setInt("Max", std::numeric_limits<int>::max());
        prefs.setFloat("BgmVol", 0.3f);
        // JSON has no number for NaN or infinity, so these two check that the store has its own
        // way to write them.
        prefs.setFloat("Odd", std::numeric_limits<float>::quiet_NaN());
        prefs.setFloat("Far", -std::numeric_limits<float>::infinity());
        prefs.setString("Name", "ブラクソ \"quoted\"\n");
        prefs.setString("Empty", "");
        prefs.setInt("Gone", 1);
        prefs.deleteKey("Gone");
        ASSERT_TRUE(prefs.save());
    }
    // A second store on the same path sees just what was written to disk.
    Prefs prefs(file);
    EXPECT_EQ(prefs.getInt("Level"), -7);
    EXPECT_EQ(prefs.getInt("Max"), std::numeric_limits<int>::max());
    // Exact on purpose: a float must come back as the same value, not a near one.
    EXPECT_EQ(prefs.getFloat("BgmVol"), 0.3f);
    // NaN is not equal to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(prefs.getFloat("Odd")));
    EXPECT_EQ(prefs.getFloat("Far"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(prefs.getString("Name"), "ブラクソ \"quoted\"\n");
    EXPECT_TRUE(prefs.has("Empty"));
    EXPECT_EQ(prefs.getString("Empty", "fallback"), "");
    EXPECT_FALSE(prefs.has("Gone"));
    EXPECT_TRUE(prefs.damagedCopy().empty());
}

TEST(Prefs, AbsentKeysAndOtherKindsReadAsTheFallback) {
    Testing::ScratchFolder folder;
    Prefs prefs(folder / "prefs.json");
    prefs.setString("Text", "12");
    prefs.setInt("Number", 12);
    EXPECT_EQ(prefs.getInt("Missing", 50), 50);
    EXPECT_EQ(prefs.getFloat("Missing", 1), 1);
    EXPECT_EQ(prefs.getString("Missing", "def"), "def");
    // Kinds are not converted: the text "12" does not read as a number, and the integer 12 below
    // does not read as a float.
    EXPECT_EQ(prefs.getInt("Text", -1), -1);
    EXPECT_EQ(prefs.getFloat("Number", 2.5f), 2.5f);
    EXPECT_EQ(prefs.getString("Number", "x"), "x");
    // A key holds one value: setting another kind replaces it.
    prefs.setFloat("Text", 1.5f);
    EXPECT_EQ(prefs.getFloat("Text"), 1.5f);
    EXPECT_EQ(prefs.getString("Text", "none"), "none");
}

TEST(Prefs, DeleteAllIsSavedToo) {
    Testing::ScratchFolder folder;
    auto file = folder / "prefs.json";
    {
        Prefs prefs(file);
        prefs.setInt("A", 1);
        prefs.setString("B", "b");
    }  // saved on destruction
    {
        Prefs prefs(file);
        // Also shows that the block above wrote its values without a call to save().
        EXPECT_EQ(prefs.getInt("A"), 1);
        prefs.deleteAll();
        EXPECT_FALSE(prefs.has("A"));
        EXPECT_TRUE(prefs.save());
    }
    Prefs prefs(file);
    EXPECT_FALSE(prefs.has("A"));
    EXPECT_FALSE(prefs.has("B"));
}

TEST(Prefs, DamagedFileIsSetAsideNotOverwritten) {
    // Damage covers more than broken JSON: a file that parses but holds an unknown kind, an
    // unknown format number or an integer such as 4294967296 (2^32, too large for an int) is
    // refused as a whole.
    const std::string cases[] = {
        R"({"format": 1, "values": {"A": ["i", 1)",              // cut off mid-write
        "\x00\x01garbage",                                       // not text at all
        R"({"format": 1, "values": {"A": ["i", 4294967296]}})",  // integer out of range
        R"({"format": 1, "values": {"A": ["x", 1]}})",           // unknown kind
        R"({"format": 1, "values": {"A": ["f", "many"]}})",      // float that is no number
        R"({"format": 2, "values": {}})",                        // a format this build does not know
        R"([1, 2, 3])",
        "",
    };
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged);
        Testing::ScratchFolder folder;
        auto file = folder / "prefs.json";
        writeText(file, damaged);
        // Must exist before the store is opened, or a warning given while loading would be missed.
        Testing::LogCapture log;
        {
            Prefs prefs(file);
            EXPECT_FALSE(prefs.has("A"));
            ASSERT_FALSE(prefs.damagedCopy().empty());
            EXPECT_EQ(readText(prefs.damagedCopy()), damaged);
            prefs.setInt("B", 2);
            EXPECT_TRUE(prefs.save());
            // Saving writes to the original path and must leave the copy as it was.
            EXPECT_EQ(readText(prefs.damagedCopy()), damaged);
        }
        EXPECT_TRUE(log.contains("damaged")) << log.text();
        EXPECT_EQ(Prefs(file).getInt("B"), 2);
    }
}

TEST(Prefs, SecondDamageDoesNotReplaceTheFirstCopy) {
    Testing::ScratchFolder folder;
    auto file = folder / "prefs.json";
    writeText(file, "first");
    Testing::LogCapture log;
    // The store is a temporary that is gone after this statement, so the path is kept by value and
    // the file can be damaged again.
    std::filesystem::path firstCopy = Prefs(file).damagedCopy();
    writeText(file, "second");
    std::filesystem::path secondCopy = Prefs(file).damagedCopy();
    EXPECT_NE(firstCopy, secondCopy);
    EXPECT_EQ(readText(firstCopy), "first");
    EXPECT_EQ(readText(secondCopy), "second");
}

// A kill during a save leaves the temporary file beside the store: the store keeps the state
// before the save, and the torn temporary file is neither read nor left to confuse later saves.
TEST(Prefs, InterruptedSaveLeavesTheOldFile) {
    Testing::ScratchFolder folder;
    auto file = folder / "prefs.json";
    {
        Prefs prefs(file);
        prefs.setInt("Coins", 10);
    }
    // Kept to show below that opening the store does not rewrite the file.
    std::string saved = readText(file);
    // The torn file holds 99 and the store 10, so the value read tells which of the two was used.
    writeText(temporaryFileFor(file), R"({"format": 1, "values": {"Coins": ["i", 99)");

    Prefs prefs(file);
    EXPECT_EQ(prefs.getInt("Coins"), 10);
    EXPECT_TRUE(prefs.damagedCopy().empty());
    EXPECT_FALSE(std::filesystem::exists(temporaryFileFor(file)));
    EXPECT_EQ(readText(file), saved);
    prefs.setInt("Coins", 11);
    EXPECT_TRUE(prefs.save());
    EXPECT_EQ(Prefs(file).getInt("Coins"), 11);
}

TEST(Prefs, FailedSaveKeepsTheChangesForLater) {
    Testing::ScratchFolder folder;
    auto blocked = folder / "blocked";
    // An ordinary file in the place of the folder makes it impossible to create anything below it.
    writeText(blocked, "a file where the save folder should be");
    auto file = blocked / "prefs.json";
    Testing::LogCapture log;
    Prefs prefs(file);
    prefs.setInt("A", 3);
    EXPECT_FALSE(prefs.save());
    EXPECT_TRUE(log.contains("could not be saved")) << log.text();
    EXPECT_EQ(prefs.getInt("A"), 3);

    std::filesystem::remove(blocked);
    // Nothing was set since the failed try, so this works just because a failed save leaves its
    // changes marked as unsaved.
    EXPECT_TRUE(prefs.save());
    EXPECT_EQ(Prefs(file).getInt("A"), 3);
}

// A folder that stays unwritable fails every save: the store says so for as long as it lasts, the
// log once rather than at every try, and both clear once a save goes through.
TEST(Prefs, ASaveThatKeepsFailingIsKnownAndLoggedOnce) {
    Testing::ScratchFolder folder;
    auto blocked = folder / "blocked";
    writeText(blocked, "a file where the save folder should be");
    Testing::LogCapture log;
    Prefs prefs(blocked / "prefs.json");
    EXPECT_FALSE(prefs.saveFailing());
    for (int i = 0; i < 5; ++i) {
        // A new value each time gives save() something to write on every pass.
        prefs.setInt("Tries", i);
        EXPECT_FALSE(prefs.save());
        EXPECT_TRUE(prefs.saveFailing());
    }
    size_t warnings = 0;
    // Starting again one character after each hit counts all the warnings, not just the first.
    for (size_t at = log.text().find("could not be saved"); at != std::string::npos;
         at = log.text().find("could not be saved", at + 1))
        ++warnings;
    EXPECT_EQ(warnings, 1u) << log.text();

    std::filesystem::remove(blocked);
    EXPECT_TRUE(prefs.save());
    EXPECT_FALSE(prefs.saveFailing());
    // The last value set in the loop, although all five saves had failed.
    EXPECT_EQ(Prefs(blocked / "prefs.json").getInt("Tries"), 4);
}

// A damaged file that cannot be set aside is never written over: nothing of this run is kept, and
// the store says so from the start.
TEST(Prefs, ADamagedFileThatCannotBeSetAsideLeavesTheStoreUnsaved) {
    Testing::ScratchFolder folder;
    auto file = folder / "prefs.json";
    writeText(file, "not a store");
    // Takes the names from damaged-1 to damaged-999, so no free name is left for the copy.
    for (int n = 1; n < 1000; ++n) writeText(folder / ("prefs.json.damaged-" + std::to_string(n)), "");
    Testing::LogCapture log;
    Prefs prefs(file);
    // Already true before the first save, so a caller can warn the player at the start.
    EXPECT_TRUE(prefs.saveFailing());
    prefs.setInt("A", 1);
    EXPECT_FALSE(prefs.save());
    EXPECT_EQ(readText(file), "not a store");
}

}  // namespace
}  // namespace Braxo
