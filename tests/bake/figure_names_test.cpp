// The names that the battle shows for enemies and bosses come from the text table, while the figure
// tables that build their models name them too. The two are written apart, so this holds them to
// one name per id: a boss bar must never show the name of a figure that is not on the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "bake/sources.h"
#include "bake/table.h"
#include "engine/base/format.h"

namespace Braxo {
namespace {

namespace fs = std::filesystem;

Bake::Table readTable(const fs::path& file) {
    return Bake::parseTable(Bake::readFile(file), file.string(), Bake::separatorOf(file.string()));
}

TEST(FigureNames, EveryEnemyAndBossIsShownByTheNameOfItsFigure) {
    const fs::path assets = fs::path(BRAXO_SOURCE_DIR) / "assets";
    const Bake::Table texts = readTable(assets / "ABResources/Text/Localize.csv");
    ASSERT_FALSE(texts.header.empty());
    std::map<std::string, std::string> english;
    const auto englishColumn = texts.column("English");
    ASSERT_TRUE(englishColumn);
    for (const auto& row : texts.rows)
        if (!row.cells.empty()) english[row.cells[0]] = texts.cell(row, *englishColumn);

    const struct {
        const char* table;
        const char* key;
    } kinds[] = {
        {"play/enemy/bosses.tsv", "BossName_{0:D4}"},
        {"play/enemy/enemies.tsv", "EnemyName_{0:D4}"},
    };
    for (const auto& kind : kinds) {
        const Bake::Table figures = readTable(assets / kind.table);
        const auto id = figures.column("id");
        const auto name = figures.column("name");
        ASSERT_TRUE(id && name) << kind.table;
        ASSERT_FALSE(figures.rows.empty()) << kind.table;
        for (const auto& row : figures.rows) {
            const std::string key = format(kind.key, std::stoi(figures.cell(row, *id)));
            const auto text = english.find(key);
            ASSERT_NE(text, english.end()) << kind.table << ":" << row.line << " has no text " << key;
            EXPECT_EQ(text->second, figures.cell(row, *name)) << kind.table << ":" << row.line << " " << key;
        }
    }
}

}  // namespace
}  // namespace Braxo
