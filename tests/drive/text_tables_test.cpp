// The English column of the text tables is what an English screen shows: no Japanese or Chinese may
// stand in it, or the screen check would only find it on the screens a run happens to open. The
// story words of the mascot's script lines ("$zuze:笑い") name faces, not texts, and are left out.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "bake/sources.h"
#include "bake/table.h"
#include "text_keys.h"

namespace Braxo::Drive {
namespace {

namespace fs = std::filesystem;

TEST(TextTables, TheEnglishColumnHoldsNoJapaneseOrChinese) {
    const fs::path assets = fs::path(BRAXO_SOURCE_DIR) / "assets";
    for (const char* name : {"ABResources/Text/Localize.csv", "Resources/Text/LocalizeBoot.csv"}) {
        const fs::path file = assets / name;
        const Bake::Table table = Bake::parseTable(Bake::readFile(file), file.string(), ',');
        const auto english = table.column("English");
        ASSERT_TRUE(english) << name;
        ASSERT_FALSE(table.rows.empty()) << name;
        for (const auto& row : table.rows) {
            const std::string text = table.cell(row, *english);
            size_t from = 0;
            while (from <= text.size()) {
                size_t end = text.find("\\n", from);
                if (end == std::string::npos) end = text.size();
                const std::string_view line = std::string_view(text).substr(from, end - from);
                if (!line.starts_with('$'))
                    EXPECT_EQ(firstCjkCharacter(line), "") << name << ":" << row.line << " " << row.cells[0];
                from = end + 2;
            }
        }
    }
}

}  // namespace
}  // namespace Braxo::Drive
