// The text tables as a player reads them. The game starts on the boot text table built into it and,
// once start-up has downloaded it, replaces it whole by the full table. A screen that can show after
// that point (the service-ended notice, the warning pages of a restart) reads the full table, so
// every boot text must stand there too, with the same words: otherwise the screen shows its raw key.
// The English rows speak to a player on a phone, and put no count where it may read "1 rewards".
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>

#include "bake/sources.h"
#include "bake/table.h"
#include "engine/base/format.h"
#include "engine/base/text.h"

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

// The table has no plural forms, so a count of things that may be one stands apart from the noun
// ("Rewards received: 1."); a count goes after a name with a space ("Coins x500"); the lessons
// speak of taps, never of clicks.
TEST(TextTables, EnglishRowsReadRightForAnyCount) {
    const fs::path assets = fs::path(BRAXO_SOURCE_DIR) / "assets";
    const std::regex click(R"(\bclick)", std::regex::icase);
    const std::regex countedPlural(R"(\{\d(:[^}]*)?\} (rewards|presents|items|days|hours|logins)\b)");
    const std::regex gluedCount(R"([A-Za-z)](x|×)\{\d)");
    for (const char* table : {"Resources/Text/LocalizeBoot.csv", "ABResources/Text/Localize.csv"})
        for (const auto& [key, text] : englishOf(assets / table)) {
            EXPECT_FALSE(std::regex_search(text, click)) << key << ": " << text;
            EXPECT_FALSE(std::regex_search(text, countedPlural)) << key << ": " << text;
            EXPECT_FALSE(std::regex_search(text, gluedCount)) << key << ": " << text;
        }
}

// The gem line of a campaign set names its bonus only when there is one.
TEST(TextTables, TheCampaignGemLineLeavesOutANoughtBonus) {
    const auto texts = englishOf(fs::path(BRAXO_SOURCE_DIR) / "assets/ABResources/Text/Localize.csv");
    const auto line = texts.find("ShopUICampaignConfirmInfo05");
    ASSERT_NE(line, texts.end());
    EXPECT_EQ(format(line->second, 40, 0, 40), "Gems 40");
    EXPECT_EQ(format(line->second, 40, 10, 50), "Gems 50 (bonus 10 included)");
}

// An element is called by its name wherever a text speaks of one ("Flame units"), never by a
// word of its own ("units of fire").
TEST(TextTables, ElementsGoByTheirOwnNames) {
    const std::regex otherWord(R"(\bunits? of (fire|water|wind|air|light|dark|darkness)\b|)"
                               R"(\b(fire|water|wind|air|darkness) units?\b)",
                               std::regex::icase);
    const auto texts = englishOf(fs::path(BRAXO_SOURCE_DIR) / "assets/ABResources/Text/Localize.csv");
    for (const auto& [key, text] : texts)
        EXPECT_FALSE(std::regex_search(text, otherWord)) << key << ": " << text;
}

// The menu's help is the one text its window shows: it explains the game rather than naming the
// window, and the places it points to are called as the bottom bar calls them.
TEST(TextTables, TheMenuHelpExplainsTheGameInTheBarsOwnWords) {
    const auto texts = englishOf(fs::path(BRAXO_SOURCE_DIR) / "assets/ABResources/Text/Localize.csv");
    const auto help = texts.find("Other_HelpItemWindow");
    ASSERT_NE(help, texts.end());
    for (const char* word : {"drag", "bomb", "skill", "party", "stamina"})
        EXPECT_NE(toLower(help->second).find(word), std::string::npos) << word << ": " << help->second;
    for (const char* place : {"Shortcut_Home", "Shortcut_Unit", "Shortcut_Quest", "Shortcut_Gacha",
                              "Shortcut_Shop", "Shortcut_Other"}) {
        const auto name = texts.find(place);
        ASSERT_NE(name, texts.end()) << place;
        EXPECT_NE(help->second.find(name->second), std::string::npos) << name->second << ": " << help->second;
    }
}

}  // namespace
}  // namespace Braxo
