// The sample game's units: every class meets every element once, and every unit's bundle carries its
// battle parameters, which read as the party's record with the row's class, element and skills,
// and its field template with the figure as its first child.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "battle/bullets/bullet_man.h"
#include "battle/collision/collision_man.h"
#include "battle/party/calc.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/load_marks.h"
#include "battle/party/player_info.h"
#include "battle/party/samurai_eigenvalue.h"
#include "battle/party/wizard_eigenvalue.h"
#include "battle/skills/skill_registry.h"
#include "engine/assets/bundle.h"
#include "engine/base/csv.h"
#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/base/md5.h"
#include "engine/reflect/enum.h"
#include "engine/reflect/record.h"

namespace Braxo::Play {
namespace {

struct UnitRow {
    int id;
    std::string playerClass, element, passive1, passive2, shotKind;
};

// The rows of a tab-separated table as maps from column to cell.
std::vector<std::map<std::string, std::string>> tableRows(const std::string& path) {
    std::ifstream in(std::filesystem::path(BRAXO_SOURCE_DIR) / "assets" / path);
    auto split = [](const std::string& line) {
        std::vector<std::string> cells;
        size_t start = 0;
        for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            cells.push_back(line.substr(start, tab - start));
        cells.push_back(line.substr(start));
        return cells;
    };
    std::string line;
    std::getline(in, line);
    const auto header = split(line);
    std::vector<std::map<std::string, std::string>> rows;
    while (std::getline(in, line)) {
        const auto cells = split(line);
        std::map<std::string, std::string> row;
        for (size_t i = 0; i < header.size(); ++i) row[header[i]] = i < cells.size() ? cells[i] : "";
        rows.push_back(row);
    }
    return rows;
}

std::vector<UnitRow> unitRows() {
    std::ifstream in(std::filesystem::path(BRAXO_SOURCE_DIR) / "assets/play/units/units.tsv");
    std::vector<UnitRow> rows;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        size_t start = 0;
        for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            cells.push_back(line.substr(start, tab - start));
        cells.push_back(line.substr(start));
        rows.push_back({std::stoi(cells[0]), cells[1], cells[12], cells[10], cells[11], cells[5]});
    }
    return rows;
}

std::optional<Bundle> servedBundle(const std::string& name) {
    std::ifstream in(
        std::filesystem::path(BRAXO_BINARY_DIR) / "content/server" / md5Hex(std::string_view(name)),
        std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    return Bundle::open(std::move(bytes), error);
}

Json readJson(const Bundle& bundle, const std::string& path) {
    std::string error;
    auto bytes = bundle.read(path, error);
    EXPECT_TRUE(bytes) << path << ": " << error;
    if (!bytes) return {};
    auto parsed = Json::parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    EXPECT_TRUE(parsed.ok()) << path;
    return parsed.value;
}

// The roster's grid: each of the eight classes in each of the five elements. Units beyond the grid
// bring the skills that no grid unit carries.
TEST(UnitTable, EveryClassMeetsEveryElement) {
    const auto rows = unitRows();
    ASSERT_GE(rows.size(), 40u);
    std::set<std::pair<std::string, std::string>> pairs;
    std::set<int> ids;
    for (const auto& row : rows) {
        EXPECT_TRUE(ids.insert(row.id).second) << row.id;
        pairs.insert({row.playerClass, row.element});
    }
    EXPECT_EQ(pairs.size(), 40u);
    std::set<std::string> classes, elements;
    for (const auto& [c, e] : pairs) {
        classes.insert(c);
        elements.insert(e);
    }
    EXPECT_EQ(classes.size(), 8u);
    EXPECT_EQ(elements.size(), 5u);
}

// The units a player can get: those the account starts with, and those a gacha draws, a card trades
// for or a stage gives.
std::set<int> obtainableUnits() {
    std::set<int> ids;
    for (const char* table :
         {"master/gachadata/items.tsv", "master/carddata/exchange.tsv", "master/stagedata/reward.tsv"})
        for (auto& row : tableRows(table))
            if (row["item.category"] == "Unit") ids.insert(std::stoi(row["item.id"]));
    std::ifstream start(std::filesystem::path(BRAXO_SOURCE_DIR) / "assets/server/start_units.csv");
    std::string line;
    std::getline(start, line);
    while (std::getline(start, line))
        if (!line.empty()) ids.insert(std::stoi(line));
    return ids;
}

// Every skill body is seen in play: a unit the player can get carries one of the ids it serves. Ids
// that share a body but have a look of their own (cast effect and launches) are carried too where the
// sample game has a unit for them: the boomerangs, the web of rays, the bouncing throw, the fixed,
// seeker, sweeping and crossing drones, the shuriken volley, the two lesser heals and the clinging
// bolts. And every cast effect that a skill shows is shown by a skill that such a unit carries.
TEST(UnitTable, EverySkillBodyIsCarriedByAUnitThePlayerCanGet) {
    const auto obtainable = obtainableUnits();
    std::set<std::string> known;
    for (auto& unit : tableRows("play/units/units.tsv")) known.insert(unit["id"]);
    std::set<int> carried;
    for (const int id : obtainable)
        EXPECT_TRUE(known.contains(std::to_string(id))) << "unit " << id << " is given but has no row";
    for (auto& unit : tableRows("play/units/units.tsv")) {
        if (!obtainable.contains(std::stoi(unit["id"]))) continue;
        const auto skill = parseEnum<GM::eActionSkill>(unit["actionSkill"]);
        ASSERT_TRUE(skill) << unit["id"] << " " << unit["actionSkill"];
        carried.insert(static_cast<int>(*skill));
    }
    std::map<std::string_view, std::vector<int>> bodies;
    for (const sSkillRow& row : SkillRows()) bodies[row.body].push_back(row.id);
    ASSERT_GE(bodies.size(), 30u);
    for (const auto& [body, ids] : bodies) {
        const bool seen = std::any_of(ids.begin(), ids.end(), [&](int id) { return carried.contains(id); });
        EXPECT_TRUE(seen) << body << ": no unit a player can get carries any of its ids";
    }
    using S = GM::eActionSkill;
    for (const S own :
         {S::LargeShuriken, S::LargeShuriken2, S::WebMagic, S::Bound, S::FixDrone, S::ShurikenFire,
          S::PulseHeal, S::PinpointHeal, S::StickyBolt, S::SearchDrone, S::SprinkleDrone, S::Crossfix})
        EXPECT_TRUE(carried.contains(static_cast<int>(own))) << enumName(own);
    std::map<int, std::vector<int>> casts;
    for (const sSkillRow& row : SkillRows())
        if (row.castEffect >= 0) casts[row.castEffect].push_back(row.id);
    ASSERT_GE(casts.size(), 30u);
    for (const auto& [cast, ids] : casts) {
        const bool seen = std::any_of(ids.begin(), ids.end(), [&](int id) { return carried.contains(id); });
        EXPECT_TRUE(seen) << "cast effect " << cast << " (skill " << ids.front()
                          << "): no unit a player can get shows it";
    }
}

// Whether an object of that name lies at or below a baked object.
bool holdsObject(const Json& object, std::string_view name) {
    if (const Json* n = object.find("name"); n && n->asString() == name) return true;
    const Json* children = object.find("children");
    if (!children || !children->isArray()) return false;
    for (size_t i = 0; i < children->size(); ++i)
        if (holdsObject((*children)[i], name)) return true;
    return false;
}

// The field template's figure and the drawn icon and portrait come from the same values.
TEST(UnitTable, AUnitsFigureIsItsRowOfTheFigureTable) {
    std::map<std::string, std::map<std::string, std::string>> figures;
    for (auto& row : tableRows("kit/figure/figures.tsv")) figures[row["name"]] = row;
    for (auto& unit : tableRows("play/units/units.tsv")) {
        char name[16];
        std::snprintf(name, sizeof name, "unit%04d", std::stoi(unit["id"]));
        ASSERT_TRUE(figures.contains(name)) << name;
        for (const auto& [column, cell] : figures[name])
            if (column != "name") EXPECT_EQ(unit[column], cell) << name << " " << column;
    }
}

TEST(UnitTable, EveryUnitBundleHoldsItsParametersAndItsFigure) {
    for (const auto& row : unitRows()) {
        char key[8];
        std::snprintf(key, sizeof key, "%04d", row.id);
        auto bundle = servedBundle(std::string("unit") + key);
        ASSERT_TRUE(bundle) << "unit" << key;

        Json param =
            readJson(*bundle, std::string("assets/abresources/play/player/param/param") + key + ".asset");
        const Json* data = param.find("data");
        ASSERT_TRUE(data) << key;
        Json record = *data;
        record.erase("class");
        soPlayerInfo info;
        std::string error;
        ASSERT_TRUE(fromJson(record, info, &error)) << error;
        EXPECT_EQ(error, "") << key;
        ASSERT_TRUE(info.m_PlayerInfo);
        const cPlayerInformation& p = *info.m_PlayerInfo;
        EXPECT_EQ(p.entryID, row.id);
        EXPECT_EQ(enumName(p.playerClass), row.playerClass);
        EXPECT_EQ(enumName(p.element), row.element);
        ASSERT_EQ(p.passiveSkills.size(), 2u);
        EXPECT_EQ(enumName(p.passiveSkills[0].passiveSkill), row.passive1);
        EXPECT_NE(p.shotKind, GM::ePlayerShot::None);
        EXPECT_NE(p.actionSkill, GM::eActionSkill::None);
        EXPECT_NE(p.bomb, GM::eBombId::None);
        ASSERT_EQ(p.lines.size(), 7u);
        EXPECT_EQ(p.lines[6], "We did it!");

        Json player =
            readJson(*bundle, std::string("assets/abresources/play/player/player") + key + ".prefab");
        const Json* object = player.find("object");
        ASSERT_TRUE(object) << key;
        const Json* children = object->find("children");
        ASSERT_TRUE(children && children->isArray() && children->size() >= 2) << key;
        // The body turner comes first (an empty one for units that keep facing up the field), then
        // the figure it turns.
        const Json* turner = (*children)[size_t{0}].find("name");
        const Json* name = (*children)[size_t{1}].find("name");
        ASSERT_TRUE(turner && name) << key;
        EXPECT_EQ(turner->asString(), "Turner") << key;
        EXPECT_EQ(name->asString(), "Figure") << key;
        // The skills' staff effect sits on the weapon's tip, else on the weapon hand.
        EXPECT_TRUE(holdsObject(*object, "R_weapon01")) << key << " has no weapon hand";
    }
}

// What a unit brings into a battle is in the play bundle: the area of each passive skill that the
// party places with the unit, and the shots that its shot's family adds at every class level.
TEST(UnitTable, EveryAreaAndShotThatAUnitBringsIsInThePlayBundle) {
    auto play = servedBundle("playasset");
    ASSERT_TRUE(play);
    auto has = [&](const std::string& path) {
        std::string lower = "assets/abresources/" + path + ".prefab";
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return play->contains(lower);
    };
    const std::map<std::string, std::string> areas = {{"BarrageGuard", "BarrageGuard"},
                                                      {"CoinBarrier", "CoinBarrier"},
                                                      {"DamageBarrier", "DamageBarrier"},
                                                      {"MultipleDestruction", "MultipleDestruction"},
                                                      {"Security", "Security"},
                                                      {"KasliChoice", "KasliChoice"},
                                                      {"HighRiskHighReturn", "KasliChoice"}};
    using ShotID = mbCollisionMan::ShotID;
    const cHunterEigenvalue hunter;
    const cWizardEigenvalue wizard;
    const cSamuraiEigenvalue samurai;
    const std::pair<const ShotKindList*, ShotID> families[] = {
        {&hunter.HUNTER007_LIKE_ID, ShotID::GRENADE_SHOCKWAVE},
        {&hunter.HUNTER008_LIKE_ID, ShotID::GRENADE_SHOCKWAVE2},
        {&hunter.BURST_ID, ShotID::BURST1_SHOCKWAVE},
        {&hunter.HUNTER022_LIKE_ID, ShotID::HUNTER_SCATTER1B},
        {&wizard.BRANCH_BOLT_ID, ShotID::BRANCH_BOLT1_CENTER},
        {&samurai.COMMON_ID, ShotID::SAMURAI_IAI1C},
    };
    const int head = mbBulletMan::GetKindHead(mbBulletMan::eBulletType::PLAYER_SHOT);
    const auto skillRows = tableRows("play/units/units.tsv");
    for (const auto& row : unitRows()) {
        SCOPED_TRACE(format("unit {0}", row.id));
        // The templates that the unit's action skill has the battle load.
        for (const auto& unit : skillRows) {
            if (unit.at("id") != std::to_string(row.id)) continue;
            const auto skill = parseEnum<GM::eActionSkill>(unit.at("actionSkill"));
            ASSERT_TRUE(skill) << unit.at("actionSkill");
            const sLoadMarks* marks = ActionSkillLoadMarks(static_cast<int>(*skill));
            if (!marks) continue;
            for (int k : marks->shots)
                EXPECT_TRUE(has(mbBulletMan::KindPath(head + k))) << unit.at("actionSkill") << " shot " << k;
            for (int s : marks->ids)
                EXPECT_TRUE(
                    has(mbBulletMan::KindPath(head + cCalc::GetSkillId2ShotIdx(static_cast<ShotID>(s)))))
                    << unit.at("actionSkill") << " shot id " << s;
            for (int k : marks->skills)
                EXPECT_TRUE(has(format("Play/Player/Skill/Skill{0:D3}", k)))
                    << unit.at("actionSkill") << " look " << k;
        }
        for (const std::string& passive : {row.passive1, row.passive2})
            if (auto area = areas.find(passive); area != areas.end())
                EXPECT_TRUE(has("Play/Player/PassiveSkill/" + area->second)) << passive;
        const auto shot = parseEnum<GM::ePlayerShot>(row.shotKind);
        ASSERT_TRUE(shot) << row.shotKind;
        for (const auto& [list, id] : families) {
            if (!cCalc::CheckPlayerShot(*shot, *list)) continue;
            for (int level = 0; level <= 6; ++level) {
                const int kind = mbBulletMan::GetKindHead(mbBulletMan::eBulletType::PLAYER_SHOT) +
                                 cCalc::GetShotKind(id, level);
                EXPECT_TRUE(has(mbBulletMan::KindPath(kind))) << row.shotKind << " level " << level;
            }
        }
    }
}

}  // namespace
}  // namespace Braxo::Play
