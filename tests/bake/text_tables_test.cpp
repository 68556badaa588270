// The game starts on the boot text table built into it and, once start-up has downloaded it,
// replaces it whole by the full table. A screen that can show after that point (the service-ended
// notice, the warning pages of a restart) reads the full table, so every boot text must stand there
// too, with the same words: otherwise the screen shows its raw key.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "bake/sources.h"
#include "bake/table.h"

namespace Braxo {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> englishOf(const fs::path& file) {
    const Bake::Table table =
        Bake::parseTable(Bake::readFile(file), file.string(), Bake::separatorOf(file.string()));
    std::map<std::string, std::string> texts;
    const auto english = table.column("English");
    EXPECT_TRUE(english) << file;
    if (!english) return texts;
    for (const auto& row : table.rows)
        if (!row.cells.empty()) texts[row.cells[0]] = table.cell(row, *english);
    return texts;
}

TEST(TextTables, EveryBootTextStandsInTheFullTableWithTheSameWords) {
    const fs::path assets = fs::path(BRAXO_SOURCE_DIR) / "assets";
    const auto boot = englishOf(assets / "Resources/Text/LocalizeBoot.csv");
    const auto full = englishOf(assets / "ABResources/Text/Localize.csv");
    ASSERT_FALSE(boot.empty());
    for (const auto& [key, text] : boot) {
        const auto found = full.find(key);
        if (found == full.end()) {
            ADD_FAILURE() << "the full table has no text " << key;
            continue;
        }
        EXPECT_EQ(found->second, text) << key;
    }
}

}  // namespace
}  // namespace Braxo
