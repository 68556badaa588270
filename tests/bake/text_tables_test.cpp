// The text tables as a player reads them. The game starts on the boot text table built into it and,
// once start-up has downloaded it, replaces it whole by the full table. A screen that can show after
// that point (the service-ended notice, the warning pages of a restart) reads the full table, so
// every boot text must stand there too, with the same words: otherwise the screen shows its raw key.
// The English rows speak to a player on a phone, and put no count where it may read "1 rewards".
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <utility>
#include <vector>

#include "bake/sources.h"
#include "bake/table.h"
#include "engine/base/datetime.h"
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
// ("Rewards received: 1."); a count goes after a name with a space ("Coins ×500"); the lessons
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

// One form for each kind of value, whichever screen shows it: a time left is "13d left" (a caption
// before it takes the bare "13d"), a date "2027-01-02" or "2027-01-02 22:18", points are grouped
// ("412,000 pts"), a count is "×3" after its name and an increase reads with "→". A second form in
// any row fails here, with the row.
TEST(TextTables, EnglishRowsKeepOneFormForEachKindOfValue) {
    const std::vector<std::pair<const char*, std::regex>> secondForms = {
        {"a time unit apart from its number, or \"min\"", std::regex(R"(\{\d\}( (d|h|m|s|min)\b|min\b))")},
        {"a date with slashes", std::regex(R"(/\{\d:D\d\}|\{\d:D\d\}/|\{\d\}/\{\d\}/\{\d\})")},
        {"a date pattern with the month's name", std::regex(R"(\bMMM)")},
        {"points not grouped, or glued to their number", std::regex(R"(\{\d\} ?pts|\}pts)")},
        {"a count with \"x\", or with a spaced \"×\"", std::regex(R"( × \{|\bx\{\d|\{\d[^}]*\}x\b)")},
        {"an increase with \">\"", std::regex(R"(\} ?> ?\{)")},
        {"the summons called a gacha", std::regex(R"(\b[Gg]acha\b)")},
        {"the present box called gifts", std::regex(R"(\b[Gg]ifts?\b(?! code))")},
    };
    const fs::path assets = fs::path(BRAXO_SOURCE_DIR) / "assets";
    for (const char* table : {"Resources/Text/LocalizeBoot.csv", "ABResources/Text/Localize.csv"})
        for (const auto& [key, text] : englishOf(assets / table))
            for (const auto& [what, form] : secondForms)
                EXPECT_FALSE(std::regex_search(text, form)) << key << " has " << what << ": " << text;
    // The rows that compose a value show it in the one form.
    const auto texts = englishOf(assets / "ABResources/Text/Localize.csv");
    const auto row = [&](const char* key) {
        const auto found = texts.find(key);
        return found == texts.end() ? std::string(key) : found->second;
    };
    EXPECT_EQ(format(row("RemainDays"), 13), "13d left");
    EXPECT_EQ(format(row("RemainTermDays"), 7), "7d left");
    EXPECT_EQ(format(row("GachaTimeLimitHours"), 5), "5h left");
    EXPECT_EQ(row("ExchangeItemPeriodText2") + format(row("ExchangeItemRemainDays"), 2),
              "Exchanges close in 2d");
    EXPECT_EQ(format(row("Year_Month_Day"), 2026, 12, 30), "2026-12-30");
    EXPECT_EQ(DateTime::make(2027, 1, 2)->format(row("Ranking_DayTitle")), "2027-01-02");
    EXPECT_EQ(format(row("Event_Period"), 2026, 12, 30, 2027, 1, 13), "2026-12-30 - 2027-01-13");
    EXPECT_EQ(format(row("ChallengeReceiveLimit_"), 2027, 1, 1, 22, 18), "Until 2027-01-01 22:18");
    EXPECT_EQ(format(row("Present_Date"), 2027, 1, 1, 22, "18"), "2027-01-01 22:18");
    EXPECT_EQ(format(row("EventPointInfo"), 412000), "412,000 pts");
    EXPECT_EQ(format(row("Ranking_PointBand"), 1000, 33209), "1,000 - 33,209 pts");
    EXPECT_EQ(format(row("ItemInfo_Count"), 3), "×3");
    EXPECT_EQ(format(row("ChallengeType_0016"), 1), "Summon ×1");
}

// The windows' own labels keep to the same forms: the arrow between an old and a new value is "→".
TEST(TextTables, TemplateLabelsShowAnIncreaseWithTheArrow) {
    const fs::path assets = fs::path(BRAXO_SOURCE_DIR) / "assets";
    for (const auto& entry : fs::recursive_directory_iterator(assets)) {
        if (entry.path().extension() != ".yaml") continue;
        const std::string source = Bake::readFile(entry.path());
        EXPECT_EQ(source.find(R"(text: ">")"), std::string::npos) << entry.path();
    }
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
