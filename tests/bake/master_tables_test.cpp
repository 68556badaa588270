// Master data and icon atlases made by the bake from tables: records with nested fields, lists,
// ramps and JSON cells; atlases listing their icons by ascending id beside a page material.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "bake/bake.h"
#include "bake/error.h"
#include "bake/master_tables.h"
#include "engine/assets/bundle.h"

namespace Braxo {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Each test gets a temporary folder of its own. Sources are written under its assets folder, the
// whole bake runs over them into out, and results are read back from the finished bundle, so a
// test covers the path from table text to packed entry.
class MasterBake : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so the pattern must be a writable array and not a
        // pointer to a literal. Afterwards it holds the name of the new folder.
        char pattern[] = "/tmp/braxo-bake-master-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        m_root = pattern;
        // This rule takes just what lies under Resources. The tests write to m, t and icons, so
        // each of their sources has to name its bundle itself.
        write("bundles.yaml", "bundles:\n  - bundle: boot\n    files: [\"Resources/**\"]\n");
    }
    void TearDown() override { fs::remove_all(m_root); }

    void write(const std::string& file, const std::string& text) {
        fs::path path = m_root / "assets" / file;
        fs::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a bake reads it. Writing the same name again replaces the text, which tests use to
        // change one source between two bakes.
        std::ofstream(path, std::ios::binary) << text;
    }
    // Opens a baked bundle and parses one entry. A bundle or entry that can't be read is recorded
    // as a failure with its error, and a null Json comes back so that no empty optional is
    // dereferenced.
    Json entry(const std::string& bundleName, const std::string& path) {
        std::ifstream in(m_root / "out" / "server" / Bake::servedName(bundleName), std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        std::string error;
        auto bundle = Bundle::open(std::move(bytes), error);
        EXPECT_TRUE(bundle) << error;
        if (!bundle) return {};
        auto text = bundle->read(path, error);
        EXPECT_TRUE(text) << error;
        return text ? Json::parse(std::string(text->begin(), text->end())) : Json();
    }
    void bake() { Bake::bake({m_root / "assets", m_root / "out", std::nullopt}); }

    fs::path m_root;
};

TEST_F(MasterBake, RowsBecomeRecordsWithNestedFieldsListsAndRamps) {
    // Heads with a dot share one nested object: item.category and item.count both land in item.
    // The second row fills its first cell alone, and its six tabs keep it at the seven columns of
    // the head.
    write("m/stages.tsv",
          "stageId\tdifficulty\titem.category\titem.count\tlife\tshot\t#note\n"
          "1001001001\tEasy\tGem\t10\tramp(10, 100, 4)\t[1, 2]\tfirst\n"
          "1001002001\t\t\t\t\t\t\n");
    write("m/cost.tsv", "continuePlay\trecoverStamina\n50\t30\n");
    // A table under arrays becomes a list with one object a row, while one under records becomes a
    // single object. So stage is indexed by row below and cost directly by column name.
    write("m/stage.yaml",
          "kind: master\nclass: Braxo.GM.soStageData\npath: Assets/GM/StageData.asset\n"
          "bundle: mstagedata\narrays: {stage: m/stages.tsv}\nrecords: {cost: m/cost.tsv}\n");
    bake();
    // Entries are looked up by the lower-case form of the path that the source gives, here
    // Assets/GM/StageData.asset.
    Json data = entry("mstagedata", "assets/gm/stagedata.asset");
    EXPECT_EQ(data["kind"], "data");
    const Json& body = data["data"];
    EXPECT_EQ(body["class"], "Braxo.GM.soStageData");
    ASSERT_EQ(body["stage"].size(), 2u);
    const Json& first = body["stage"][0];
    EXPECT_EQ(first["stageId"], 1001001001);
    EXPECT_EQ(first["difficulty"], "Easy");
    EXPECT_EQ(first["item"]["category"], "Gem");
    EXPECT_EQ(first["item"]["count"], 10);
    // Four values from 10 to 100 make three steps of (100 - 10) / 3 = 30, with both ends included.
    EXPECT_EQ(first["life"], Json::parse("[10, 40, 70, 100]"));
    EXPECT_EQ(first["shot"], Json::parse("[1, 2]"));
    // A column whose head starts with # is a note for the table's readers and doesn't reach the
    // record.
    EXPECT_FALSE(first.contains("#note"));
    // The one field is stageId. The nested item isn't made either when all its cells are empty.
    EXPECT_EQ(body["stage"][1].size(), 1u) << "empty cells leave their fields to the defaults";
    EXPECT_EQ(body["cost"]["continuePlay"], 50);
}

TEST_F(MasterBake, CellsAreTypedAndMistakesNameTheirRow) {
    Bake::Where at{"t.tsv", 3};
    // The result is JSON text and not a parsed value, so a number comes back bare and a string
    // comes back with its quotes.
    EXPECT_EQ(Bake::masterCellJson("12", at), "12");
    EXPECT_EQ(Bake::masterCellJson("-1.5", at), "-1.5");
    EXPECT_EQ(Bake::masterCellJson("true", at), "true");
    EXPECT_EQ(Bake::masterCellJson("_0001", at), "\"_0001\"");
    // It begins with digits, yet the cell as a whole is no number, so it stays a string.
    EXPECT_EQ(Bake::masterCellJson("2024-01-01 00:00:00", at), "\"2024-01-01 00:00:00\"");
    // The fourth argument bends the ramp. A straight one would have 5 in the middle; the 3
    // expected here agrees with 10 * 0.5 * 0.5 = 2.5 rounded up.
    EXPECT_EQ(Bake::masterCellJson("ramp(0, 10, 3, 2)", at), "[0,3,10]");
    // A cell that starts like a ramp or a list but is malformed is an error. It doesn't fall back
    // to being a plain string.
    EXPECT_THROW(Bake::masterCellJson("ramp(1, 2)", at), Bake::SourceError);
    EXPECT_THROW(Bake::masterCellJson("[1, 2", at), Bake::SourceError);
}

TEST_F(MasterBake, AnIconAtlasListsItsIconsByIdBesideItsPageMaterial) {
    write(
        "t/badge.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="${color}"/></svg>)");
    // The ids stand out of order on purpose. Ascending ids give -5, 1, 4, which differs from the
    // row order (4, -5, 1) and from the order of the sprite names (1, 4, -5), so neither of those
    // can pass by chance.
    write("icons/skills.tsv", "id\tsprite\tcolor\n4\tas0004\t#f00\n-5\tbg_flame\t#f80\n1\tas0001\t#00f\n");
    write("icons/skills.yaml",
          "kind: icon_atlas\npath: Assets/Atlas/SkillIcon.asset\nbundle: uiatlas4\n"
          "table: icons/skills.tsv\ntemplate: t/badge\n");
    bake();
    Json atlas = entry("uiatlas4", "assets/atlas/skillicon.asset")["data"];
    EXPECT_EQ(atlas["class"], "Braxo.Common.soIconAtlas");
    ASSERT_EQ(atlas["icon"].size(), 3u);
    EXPECT_EQ(atlas["icon"][0]["id"], -5);
    EXPECT_EQ(atlas["icon"][1]["id"], 1);
    EXPECT_EQ(atlas["icon"][2]["id"], 4);
    // A sprite link is the path of the sheet, a # and the sprite's name. The sheet, the material
    // and the texture take their paths from the atlas path, with _sheet, _0 and another extension.
    EXPECT_EQ(atlas["icon"][0]["sp"], "assets/atlas/skillicon_sheet.asset#bg_flame");
    EXPECT_EQ(atlas["icon"][0]["mat"], "assets/atlas/skillicon_0.mat");
    Json material = entry("uiatlas4", "assets/atlas/skillicon_0.mat")["data"];
    EXPECT_EQ(material["texture"], "assets/atlas/skillicon.png");
}

TEST_F(MasterBake, AnIconIdListedTwiceStopsTheBake) {
    write(
        "t/badge.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)");
    // The sprite names differ, so the repeated id is the only clash.
    write("icons/skills.tsv", "id\tsprite\n1\ta\n1\tb\n");
    write("icons/skills.yaml",
          "kind: icon_atlas\npath: Assets/Atlas/S.asset\nbundle: uiatlas4\n"
          "table: icons/skills.tsv\ntemplate: t/badge\n");
    try {
        bake();
        FAIL() << "the bake went on";
    } catch (const Bake::SourceError& e) {
        // The message is checked as well as the type, because any other mistake in these sources
        // would also throw a SourceError.
        EXPECT_NE(std::string(e.what()).find("listed twice"), std::string::npos) << e.what();
    }
}

TEST_F(MasterBake, AnAtlasOfPicturesRefusesAnIconThatWritesLetters) {
    // A badge that writes its label: a picture left undrawn, unless the label is empty.
    write("t/badge.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/>)"
          R"(<text x="4" y="6"><tspan>${label}</tspan></text></svg>)");
    write("icons/skills.tsv", "id\tsprite\tlabel\n1\tps0001\t\n2\tps0002\tTh\n");
    std::string atlas =
        "kind: icon_atlas\npath: Assets/Atlas/S.asset\nbundle: uiatlas4\n"
        "table: icons/skills.tsv\ntemplate: t/badge\n";
    write("icons/skills.yaml", atlas);
    // This first bake shows that the sources are otherwise valid, so the failure that follows
    // comes from the added pictures line alone.
    EXPECT_NO_THROW(bake()) << "an atlas that does not ask for pictures may letter its icons";
    write("icons/skills.yaml", atlas + "pictures: true\n");
    try {
        bake();
        FAIL() << "the bake went on";
    } catch (const Bake::SourceError& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("skills.tsv:3"), std::string::npos) << what;
        EXPECT_NE(what.find("'ps0002' shows the letters 'Th'"), std::string::npos) << what;
    }
    // The second label is now a single space. The atlas still asks for pictures, so this shows
    // that blank text passes the same check.
    write("icons/skills.tsv", "id\tsprite\tlabel\n1\tps0001\t\n2\tps0002\t \n");
    EXPECT_NO_THROW(bake()) << "a text element that writes nothing is no lettering";
}

TEST_F(MasterBake, AFamilyOfPicturesRefusesAMemberThatWritesLetters) {
    write("t/badge.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/>)"
          R"(<text x="4" y="6">${label}</text></svg>)");
    write("icons/ac.tsv", "id\tlabel\n2\t2\n");
    // D4 pads the id to four digits, so id 2 gives the picture ac0002 and the bundle iac0002. The
    // message names the member by that finished name, without its folder.
    write("icons/ac.yaml",
          "kind: family\ntemplate: t/badge\ntable: icons/ac.tsv\nname: \"icons/ac{id:D4}\"\n"
          "bundle: \"iac{id:D4}\"\npictures: true\n");
    try {
        bake();
        FAIL() << "the bake went on";
    } catch (const Bake::SourceError& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("ac.tsv:2"), std::string::npos) << what;
        EXPECT_NE(what.find("'ac0002' shows the letters '2'"), std::string::npos) << what;
    }
}

}  // namespace
}  // namespace Braxo
