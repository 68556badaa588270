// A unit's level shots give each shot class the launch positions the battle fires from, with a
// size and power rate apiece, and the shot help reads its range of power from them. The battle
// takes those positions in place of its shot tables' own, so they must be the very same: a unit
// row that lost step with the tables would move the unit's shots.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "bake/node.h"
#include "bake/sources.h"
#include "bake/table.h"
#include "bake/yaml_source.h"

namespace Braxo {
namespace {

namespace fs = std::filesystem;
using Bake::Node;

constexpr int kShotClasses = 7;

const Node& member(const Node& node, std::string_view key) {
    static const Node none;
    const Node* found = node.find(key);
    return found ? *found : none;
}

std::vector<Node> patternTables(const fs::path& assets) {
    std::vector<Node> tables;
    for (int level = 0; level < kShotClasses; ++level) {
        const std::string name = "play/bullet/tables/PlayerBullet0" + std::to_string(level) + ".yaml";
        const Node doc = Bake::loadYaml(Bake::readFile(assets / name), name);
        tables.push_back(
            member(member(member(doc, "object"), "components").items().at(0), "m_BulletLaunchPattern"));
    }
    return tables;
}

// The pattern of a shot kind: its name leads with the kind's ("Knight001 lance bolts").
const Node* patternOf(const Node& table, const std::string& kind) {
    for (const auto& pattern : table.items())
        if (member(pattern, "m_Name").text().rfind(kind + " ", 0) == 0) return &pattern;
    return nullptr;
}

// A vector's part: the shot tables write a vector as a list, a unit's record as an object.
float part(const Node& vector, size_t index) {
    static constexpr std::string_view names[] = {"x", "y", "z"};
    const Node& value = vector.isList() ? vector.items().at(index) : member(vector, names[index]);
    return static_cast<float>(value.asFloat());
}

std::string positionsOf(const Node& list) {
    std::string out;
    for (const auto& position : list.items()) {
        for (size_t c = 0; c < 3; ++c) out += std::to_string(part(position, c)) + ",";
        out += ";";
    }
    return out;
}

// Slot `slot` of `shots` launches every base of `pattern` from the pattern's own positions.
void expectSamePositions(const Node& shots, const Node& pattern, const std::string& what) {
    const auto& bases = member(pattern, "m_BulletLaunchBaseTable").items();
    const auto& positions = member(pattern, "m_LaunchPos").items();
    ASSERT_EQ(shots.items().size(), bases.size()) << what;
    for (size_t w = 0; w < bases.size(); ++w) {
        const Node& option = shots.items()[w];
        const std::string authored = w < positions.size() ? positionsOf(member(positions[w], "m_Pos")) : "";
        EXPECT_EQ(positionsOf(member(option, "m_Pos")), authored) << what << " base " << w;
        EXPECT_EQ(member(option, "m_Rate").items().size(), member(option, "m_Pos").items().size())
            << what << " base " << w;
    }
}

TEST(LevelShots, KeepTheShotTablesPositionsAndGiveTheHelpARangeOfPower) {
    const fs::path assets = fs::path(BRAXO_SOURCE_DIR) / "assets";
    const auto tables = patternTables(assets);
    const std::string file = "play/units/units.tsv";
    const Bake::Table units = Bake::parseTable(Bake::readFile(assets / file), file, '\t');
    const auto id = units.column("id"), kind = units.column("shotKind"),
               levelShot = units.column("levelShot");
    ASSERT_TRUE(id && kind && levelShot);
    int ranged = 0;
    for (const auto& row : units.rows) {
        const std::string cell = units.cell(row, *levelShot);
        if (cell.empty()) continue;
        const std::string unit = "unit " + units.cell(row, *id) + " (" + units.cell(row, *kind) + ")";
        const Node slots = Bake::loadYaml(cell, file);
        ASSERT_TRUE(slots.isList()) << unit;
        ASSERT_GE(slots.items().size(), static_cast<size_t>(kShotClasses)) << unit;
        float lowest = 100, highest = 0;
        for (size_t slot = 0; slot < slots.items().size(); ++slot) {
            const int level = static_cast<int>(slot) % kShotClasses;
            const Node* pattern = patternOf(tables[level], units.cell(row, *kind));
            ASSERT_NE(pattern, nullptr) << unit << " class " << level;
            // From the eighth on, the slots are those of the pattern the shot adds.
            if (slot >= kShotClasses) {
                const auto& added = member(*pattern, "m_AddPattern").items();
                ASSERT_FALSE(added.empty()) << unit << " slot " << slot;
                const auto index = static_cast<size_t>(member(added[0], "m_ShotKind").asInt());
                pattern = &tables[0].items().at(index);
            }
            const Node& shots = member(slots.items()[slot], "m_Shot");
            expectSamePositions(shots, *pattern, unit + " slot " + std::to_string(slot));
            if (slot < kShotClasses)
                for (const auto& option : shots.items())
                    for (const auto& rate : member(option, "m_Rate").items()) {
                        lowest = std::min(lowest, part(rate, 1));
                        highest = std::max(highest, part(rate, 1));
                    }
        }
        EXPECT_LT(lowest, highest) << unit << ": the help would read one power twice";
        ++ranged;
    }
    EXPECT_GT(ranged, 0);
}

}  // namespace
}  // namespace Braxo
