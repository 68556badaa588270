// Whole bakes of small fixture trees, read back with the engine's readers.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "bake/bake.h"
#include "bake/error.h"
#include "bake/sources.h"
#include "engine/assets/bundle.h"
#include "engine/assets/manifest.h"
#include "engine/assets/sprite_sheet.h"
#include "engine/assets/version_list.h"

namespace Braxo {
namespace {

namespace fs = std::filesystem;

// Bakes a small source tree in process and checks the report, the files written or the SourceError
// thrown. The tests share one starting tree, written anew to a temporary directory, and then edit
// a few of its files between bakes. Sources lie under `assets` and output under `content`, side by
// side. Bakes within a test build on one another: what a later bake rebuilds, keeps or numbers
// depends on the output that the earlier one left, so the order of the steps matters.
std::vector<std::uint8_t> readBytes(const fs::path& path) {
    std::string text = Bake::readFile(path);
    return {text.begin(), text.end()};
}

// The `kit` and `art` folders match no bundle's file patterns. What lies there reaches the output
// only through something else: `kit/button` through the template that extends it, the SVGs through
// the boot atlas.
class Fixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/braxo-bake-test-XXXXXX";
        // A failure here leaves SetUp before m_root is set, and the test body is then skipped, so
        // no fixture files land in the working directory.
        ASSERT_TRUE(mkdtemp(pattern));
        m_root = pattern;
        // The stage bundle depends on ui but not the other way round. The manifest check and the
        // link cases both rest on that direction.
        write("bundles.yaml", R"(bundles:
  - bundle: boot
    files: ["boot/**"]
  - bundle: ui
    files: ["ui/**"]
  - bundle: stage
    files: ["stage/**"]
    depends: [ui]
atlases:
  - name: boot/BootAtlas
    bundle: boot
    sprites: ["art/*.svg"]
expect:
  - ui
  - {name: "stage", table: stage/enemies.tsv}
)");
        // A parameter written `~` has no default and must be given by whoever uses the template;
        // width falls back to 200 when nobody gives it.
        write("kit/button.yaml", R"(kind: template
params:
  label: ~
  width: 200
object:
  name: Button
  components:
    - class: Braxo.UI.Button
      label: $label
      width: $width
      onClick: {method: OnPress}
)");
        // Passes both parameters up to the base, so the baked button has width 240, not 200, and
        // replaces the base's object name.
        write("ui/ok_button.yaml", R"(kind: template
extends: kit/button
with:
  label: Ok
  width: 240
object:
  name: OkButton
)");
        write("ui/home.yaml", R"(kind: scene
objects:
  - name: Root
    children:
      - template: ui/ok_button
        name: Ok
)");
        write("stage/enemy.yaml", R"(kind: template
params:
  hp: ~
  speed: 1.5
object:
  name: "Enemy"
  components:
    - class: Braxo.Play.Enemy
      hp: $hp
      speed: $speed
)");
        // Row 1 leaves speed blank, so that enemy takes the template's default of 1.5; row 2 gives
        // 3. With `{id:D4}` the two rows become enemy0001 and enemy0002.
        write("stage/enemies.tsv", "id\thp\tspeed\n1\t100\t\n2\t250\t3\n");
        write("stage/enemies.yaml", R"(kind: family
template: stage/enemy
table: stage/enemies.tsv
name: "stage/enemy{id:D4}"
)");
        write("boot/Text/LocalizeBoot.csv",
              "Key,English,Japanese,Chinese\nError_Title,\"Error, sorry\",エラー,错误\n");
        // The slice shows up in the sheet as borders: this sprite must read back with a left
        // border of 2 and a top border of 1.
        write(
            "art/dot.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="6" data-slice="2 1 2 1"><rect width="8" height="6" fill="#f00"/></svg>)");
        write(
            "art/ring.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16"><circle cx="8" cy="8" r="6" fill="#00f"/></svg>)");
    }
    // Runs after a failed assertion too, so a failing test leaves no tree behind.
    void TearDown() override { fs::remove_all(m_root); }

    // Takes a path relative to `assets`, makes missing folders and replaces a file already there.
    // The temporary stream closes at the end of its statement, so a bake on the next line sees the
    // whole text.
    void write(const std::string& file, const std::string& text) {
        fs::path path = m_root / "assets" / file;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // Without a schema the bake gets no list of classes to check against, so most tests may use
    // component classes that are declared nowhere.
    Bake::BakeReport bake(std::optional<fs::path> schema = std::nullopt) {
        return Bake::bake({m_root / "assets", out(), schema});
    }
    fs::path out() const { return m_root / "content"; }
    // Served files are stored under a name derived from the bundle's name. The boot bundle is not
    // among them; it is written as `boot.bundle` directly under the output folder.
    fs::path served(const std::string& name) const { return out() / "server" / Bake::servedName(name); }
    Bundle open(const fs::path& file) {
        std::string error;
        auto bundle = Bundle::open(readBytes(file), error);
        EXPECT_TRUE(bundle) << file << ": " << error;
        return std::move(*bundle);
    }
    // ASSERT macros need a void function, so a missing entry is recorded with EXPECT and returned
    // as an empty text, and the test goes on.
    std::string entryText(const Bundle& bundle, const std::string& path) {
        std::string error;
        auto bytes = bundle.read(path, error);
        EXPECT_TRUE(bytes) << error;
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    }

    fs::path m_root;
};

TEST_F(Fixture, BakedContentReadsBackThroughTheEngine) {
    auto report = bake();
    EXPECT_FALSE(report.upToDate);
    // The report is in name order, not in the order of bundles.yaml, which puts ui before stage.
    EXPECT_EQ(report.rebuilt, (std::vector<std::string>{"boot", "stage", "ui"}));

    Bundle ui = open(served("ui"));
    // Entry paths are the source paths in lower case below `assets/`, with an extension for the
    // kind of result: a scene gives `.scene`, a template `.prefab`, a table `.txt`.
    std::string scene = entryText(ui, "assets/ui/home.scene");
    // The derived template's values reach the nested instance; its own name wins over the base's
    // and the node's over both.
    EXPECT_NE(scene.find(R"("name":"Ok","components":[{"class":"Braxo.UI.Button","label":"Ok","width":240)"),
              std::string::npos)
        << scene;
    EXPECT_TRUE(ui.contains("assets/ui/ok_button.prefab"));
    // The base template was only folded into ok_button; no bundle's patterns match it, so it must
    // not ship by itself.
    EXPECT_FALSE(ui.contains("assets/kit/button.prefab"));

    Bundle stage = open(served("stage"));
    EXPECT_EQ(stage.dependencies(), std::vector<std::string>{"ui"});
    EXPECT_NE(entryText(stage, "assets/stage/enemy0001.prefab").find(R"("hp":100,"speed":1.5)"),
              std::string::npos);
    EXPECT_NE(entryText(stage, "assets/stage/enemy0002.prefab").find(R"("hp":250,"speed":3)"),
              std::string::npos);
    EXPECT_EQ(entryText(stage, "assets/stage/enemies.txt"), "id\thp\tspeed\n1\t100\t\n2\t250\t3\n");

    Bundle boot = open(out() / "boot.bundle");
    EXPECT_NE(entryText(boot, "assets/boot/text/localizeboot.txt").find("\"Error, sorry\""),
              std::string::npos);
    std::string error;
    std::string sheetText = entryText(boot, "assets/boot/bootatlas.asset");
    auto sheet = SpriteSheet::parse(
        std::span(reinterpret_cast<const std::uint8_t*>(sheetText.data()), sheetText.size()), error);
    ASSERT_TRUE(sheet) << error;
    EXPECT_EQ(sheet->texture, "assets/boot/bootatlas.png");
    // Stops the test on a wrong count, since the lines below index into the list.
    ASSERT_EQ(sheet->sprites.size(), 2u);
    EXPECT_EQ(sheet->sprites[0].name, "dot");
    EXPECT_EQ(sheet->sprites[0].width, 8);
    EXPECT_EQ(sheet->sprites[0].borderLeft, 2);
    EXPECT_EQ(sheet->sprites[0].borderTop, 1);
    EXPECT_EQ(boot.find("assets/boot/bootatlas.png")->kind, AssetKind::Texture);

    auto manifest = Manifest::read(open(served("Android")), error);
    ASSERT_TRUE(manifest) << error;
    ASSERT_EQ(manifest->bundles().size(), 2u);  // the boot set is not served
    EXPECT_EQ(manifest->find("stage")->allDependencies, std::vector<std::string>{"ui"});

    auto versions = readVersionList(readBytes(served("version")), error);
    ASSERT_TRUE(versions) << error;
    // Only the two served bundles are listed, stage at index 0 and ui at index 1; a first bake
    // gives version 1.
    ASSERT_EQ(versions->size(), 2u);
    EXPECT_EQ((*versions)[0].name, "stage");
    EXPECT_EQ((*versions)[0].size, static_cast<std::int32_t>(fs::file_size(served("stage"))));
    EXPECT_EQ((*versions)[0].ver, 1);
}

TEST_F(Fixture, AFamilyRowMayPickItsOwnTemplate) {
    write("stage/boss.yaml", R"(kind: template
params:
  hp: ~
object:
  name: "Boss"
  components:
    - {class: Braxo.Play.Boss, hp: $hp}
)");
    // A cell written as a list is that list.
    write("stage/waves.tsv", "id\tshape\thp\tspeed\n7\tenemy\t40\t[1, 2.5]\n8\tboss\t900\t\n");
    // The template path is filled in from the row's own cells: row 7 uses stage/enemy and becomes
    // wave07, row 8 uses stage/boss and becomes wave08.
    write("stage/waves.yaml", R"(kind: family
template: "stage/{shape}"
table: stage/waves.tsv
name: "stage/wave{id:D2}"
)");
    bake();
    Bundle stage = open(served("stage"));
    EXPECT_NE(entryText(stage, "assets/stage/wave07.prefab")
                  .find(R"("class":"Braxo.Play.Enemy","hp":40,"speed":[1,2.5])"),
              std::string::npos);
    // The boss template has no speed parameter, yet its row bakes: a blank cell hands nothing
    // over, so it is not an unknown key.
    EXPECT_NE(entryText(stage, "assets/stage/wave08.prefab").find(R"("class":"Braxo.Play.Boss","hp":900)"),
              std::string::npos);
    // Editing a template that only one row picks bakes that row's bundle again.
    write("stage/boss.yaml", R"(kind: template
params:
  hp: ~
object:
  name: "Boss"
  components:
    - {class: Braxo.Play.Boss, hp: $hp, armour: 2}
)");
    EXPECT_EQ(bake().rebuilt, std::vector<std::string>{"stage"});
    EXPECT_NE(entryText(open(served("stage")), "assets/stage/wave08.prefab").find(R"("armour":2)"),
              std::string::npos);
    // The cell leads to stage/dragon, which does not exist, so the mistake in the table must stop
    // the bake.
    write("stage/waves.tsv", "id\tshape\thp\tspeed\n9\tdragon\t1\t\n");
    EXPECT_THROW(bake(), Bake::SourceError);
}

TEST_F(Fixture, AFamilyCellWithAFlowListOrMapGivesThatValue) {
    write("stage/enemies.tsv", "id\thp\tspeed\n1\t[3, 4.5]\t{min: 1, max: 2}\n");
    bake();
    Bundle stage = open(served("stage"));
    EXPECT_NE(
        entryText(stage, "assets/stage/enemy0001.prefab").find(R"("hp":[3,4.5],"speed":{"min":1,"max":2})"),
        std::string::npos)
        << entryText(stage, "assets/stage/enemy0001.prefab");

    write("stage/enemies.tsv", "id\thp\tspeed\n1\t100\t\n2\t[3, 4\t\n");
    try {
        bake();
        // Without this a bake that throws nothing would let the test pass.
        ADD_FAILURE() << "an unclosed list went through";
    } catch (const Bake::SourceError& e) {
        EXPECT_EQ(e.file(), "stage/enemies.tsv");
        EXPECT_EQ(e.line(), 3);
    }
}

TEST_F(Fixture, RebakesOnlyWhatChanged) {
    bake();
    auto uiBefore = fs::last_write_time(served("ui"));
    EXPECT_TRUE(bake().upToDate);
    // The sources are unchanged here, so comparing them alone would find nothing to do; the bake
    // must also notice that an output file is gone.
    fs::remove(served("stage"));  // output damaged by hand is made again
    EXPECT_EQ(bake().rebuilt, std::vector<std::string>{"stage"});

    write("stage/enemies.tsv", "id\thp\tspeed\n1\t100\t\n2\t260\t3\n");
    auto report = bake();
    EXPECT_EQ(report.rebuilt, std::vector<std::string>{"stage"});
    EXPECT_EQ(report.kept, (std::vector<std::string>{"boot", "ui"}));
    // The write time tells a file left alone from one written again with the same bytes.
    EXPECT_EQ(fs::last_write_time(served("ui")), uiBefore);

    std::string error;
    auto versions = readVersionList(readBytes(served("version")), error);
    ASSERT_TRUE(versions);
    // Stage has been built three times by now, yet its version is 2: making the deleted file again
    // from the same sources did not raise it, while the change of hp from 250 to 260 did.
    EXPECT_EQ((*versions)[0].ver, 2);  // stage moved on
    EXPECT_EQ((*versions)[1].ver, 1);

    // A base template reaches every bundle whose trees it shapes, and only those.
    write("kit/button.yaml",
          Bake::readFile(m_root / "assets/kit/button.yaml") + "# a comment changes nothing\n");
    EXPECT_TRUE(bake().rebuilt.empty());
    // Both parameters stay declared because ok_button still passes them. The new default of 300
    // has no effect on its width of 240; what changes ui is the component list, now gone from the
    // base.
    write("kit/button.yaml", std::string(R"(kind: template
params:
  label: ~
  width: 300
object:
  name: Button
)"));
    EXPECT_EQ(bake().rebuilt, std::vector<std::string>{"ui"});
}

// One mistake: `text` replaces the whole of `file`, and the error must carry the expected file,
// relative to `assets`, and line, with expectName somewhere in its message.
struct BadSource {
    const char* what;
    const char* file;
    const char* text;
    const char* expectFile;
    int expectLine;
    const char* expectName;
};

TEST_F(Fixture, MistakesNameFileLineAndThingAndKeepTheLastGoodOutput) {
    bake();
    std::string indexBefore = Bake::readFile(out() / "index.txt");
    auto uiBefore = readBytes(served("ui"));

    const BadSource cases[] = {
        {"YAML syntax", "ui/broken.yaml", "kind: template\nobject: {name: [\n", "ui/broken.yaml", 3, ""},
        {"unknown key given to extends", "ui/wide.yaml",
         "kind: template\nextends: kit/button\nwith:\n  label: A\n  colour: red\n", "ui/wide.yaml", 5,
         "colour"},
        {"missing parameter", "stage/enemies.tsv", "id\thp\n1\t10\n2\t\n", "stage/enemies.tsv", 3, "hp"},
        {"missing referenced file", "ui/lost.yaml", "kind: template\nextends: kit/nothing\n", "ui/lost.yaml",
         2, "kit/nothing"},
        {"unknown document key", "ui/odd.yaml", "kind: template\nobject: {name: A}\ncolour: red\n",
         "ui/odd.yaml", 3, "colour"},
        {"unclosed quote in a table", "boot/Text/LocalizeBoot.csv", "Key,English\nA,\"open\nB,b\n",
         "boot/Text/LocalizeBoot.csv", 2, "quoted"},
        {"a text key given twice", "boot/Text/LocalizeBoot.csv", "Key,English\nA,a\nB,b\nA,again\n",
         "boot/Text/LocalizeBoot.csv", 4, "'A' is already on line 2"},
        {"unknown object key", "ui/shape.yaml", "kind: template\nobject:\n  name: A\n  colour: red\n",
         "ui/shape.yaml", 4, "colour"},
        {"expected bundle not produced", "bundles.yaml",
         "bundles:\n  - bundle: ui\n    files: [\"ui/**\"]\nexpect:\n  - ui\n  - gameasset\n", "bundles.yaml",
         6, "gameasset"},
        {"dependency on a bundle nobody makes", "bundles.yaml",
         "bundles:\n  - bundle: ui\n    files: [\"ui/**\"]\n    depends: [icons]\n", "bundles.yaml", 2,
         "icons"},
        {"bad SVG", "art/dot.svg",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">\n<rect>\n</svg>", "art/dot.svg",
         3, "SVG"},
    };
    for (const BadSource& c : cases) {
        std::string original = Bake::readFile(m_root / "assets" / c.file);
        // Must be asked before the write below, which creates the file.
        bool existed = fs::exists(m_root / "assets" / c.file);
        write(c.file, c.text);
        try {
            bake();
            ADD_FAILURE() << c.what << ": the bake went through";
        } catch (const Bake::SourceError& e) {
            EXPECT_EQ(e.file(), c.expectFile) << c.what << ": " << e.what();
            EXPECT_EQ(e.line(), c.expectLine) << c.what << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.expectName), std::string::npos)
                << c.what << ": " << e.what();
        }
        // A failed bake must leave the index and the served files as they were, so that the next
        // bake still compares with the last good output.
        EXPECT_EQ(Bake::readFile(out() / "index.txt"), indexBefore) << c.what;
        EXPECT_EQ(readBytes(served("ui")), uiBefore) << c.what;
        EXPECT_FALSE(fs::exists(m_root / "content.new")) << c.what;
        // Puts the tree back so that the next case holds just its own mistake.
        if (existed)
            write(c.file, original);
        else
            fs::remove(m_root / "assets" / c.file);
    }
    // The restored files have new write times but their old text, so an up-to-date answer here
    // shows that the bake goes by content.
    EXPECT_TRUE(bake().upToDate);
}

TEST_F(Fixture, SchemaChecksClassesFieldsLinksAndHandlers) {
    // Enemy declares no hp of its own and takes it from EnemyBase. The fixture's enemy sets hp, so
    // fields of the base class must count.
    const char* schema = R"({"classes":[
        {"name":"Braxo.UI.Button","fields":[{"name":"label","kind":"String"},{"name":"width","kind":"Int32"},
                                           {"name":"onClick","kind":"Record"}],"methods":["OnPress"]},
        {"name":"Braxo.Play.EnemyBase","fields":[{"name":"hp","kind":"Int32"}]},
        {"name":"Braxo.Play.Enemy","base":"Braxo.Play.EnemyBase",
         "fields":[{"name":"speed","kind":"Float"},{"name":"m_Shadow","kind":"Link"}]}]})";
    std::ofstream(m_root / "schema.json") << schema;
    // The untouched tree has to pass the schema first; otherwise the cases below could fail for a
    // reason other than their own.
    ASSERT_FALSE(bake(m_root / "schema.json").upToDate);

    struct Case {
        const char* what;
        const char* file;
        const char* text;
        int line;
        const char* name;
    } cases[] = {
        {"unknown class", "ui/a.yaml", "kind: template\nobject:\n  components:\n    - class: Button\n", 4,
         "Braxo.UI.Button"},
        {"unknown field", "ui/a.yaml",
         "kind: template\nobject:\n  components:\n    - class: Braxo.UI.Button\n      lable: x\n", 5,
         "lable"},
        {"field of the wrong kind", "ui/a.yaml",
         "kind: template\nobject:\n  components:\n    - class: Braxo.UI.Button\n      width: wide\n", 5,
         "width"},
        {"handler no component has", "ui/a.yaml",
         "kind: template\nobject:\n  components:\n    - class: Braxo.UI.Button\n      onClick: {method: "
         "OnPush}\n",
         5, "OnPush"},
        {"handler target missing", "ui/a.yaml",
         "kind: template\nobject:\n  components:\n    - class: Braxo.UI.Button\n      onClick: {method: "
         "OnPress, target: Ghost}\n",
         5, "Ghost"},
    };
    for (const Case& c : cases) {
        write(c.file, c.text);
        try {
            bake(m_root / "schema.json");
            ADD_FAILURE() << c.what << ": the bake went through";
        } catch (const Bake::SourceError& e) {
            EXPECT_EQ(e.file(), c.file) << c.what << ": " << e.what();
            EXPECT_EQ(e.line(), c.line) << c.what << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << c.what << ": " << e.what();
        }
        fs::remove(m_root / "assets" / c.file);
    }

    // A handler on a child's component, reached by path; a required link left empty.
    write("ui/b.yaml", R"(kind: template
object:
  name: Top
  components:
    - class: Braxo.Play.Enemy
      m_Shadow: {method: OnPress, target: Child}
  children:
    - name: Child
      components:
        - class: Braxo.UI.Button
)");
    EXPECT_NO_THROW(bake(m_root / "schema.json"));
    std::string required = std::string(schema);
    // Thirteen is the length of `"kind":"Link"`, which occurs once in the schema, on m_Shadow.
    required.replace(required.find(R"("kind":"Link")"), 13, R"("kind":"Link","required":true)");
    std::ofstream(m_root / "schema.json") << required;
    try {
        // No source has changed since the last good bake, only the schema, so this also shows that
        // a schema change is enough to check the tree again.
        bake(m_root / "schema.json");
        ADD_FAILURE() << "an empty required link went through";
    } catch (const Bake::SourceError& e) {
        // `ui/b.yaml` is still in the tree but fills its m_Shadow, so the enemy template, which
        // never mentions the field, is the one at fault.
        EXPECT_EQ(e.file(), "stage/enemy.yaml") << e.what();
        EXPECT_NE(std::string(e.what()).find("m_Shadow"), std::string::npos) << e.what();
    }

    // An object of the tree named like the field fills it, as the game loads it; written empty
    // (null) it stays empty.
    std::string named = R"(kind: template
params:
  hp: ~
  speed: 1.5
object:
  name: "Enemy"
  components:
    - class: Braxo.Play.Enemy
      hp: $hp
      speed: $speed
  children:
    - name: Body
      children:
        - name: m_Shadow
)";
    write("stage/enemy.yaml", named);
    // The object m_Shadow sits under Body, two levels down, so the search by name must go deeper
    // than direct children.
    EXPECT_NO_THROW(bake(m_root / "schema.json"));
    // Adds an explicit null after the component's speed line; the fourteen characters replaced
    // include the line break. The required link then counts as empty although the object of that
    // name is still there.
    named.replace(named.find("speed: $speed\n"), 14, "speed: $speed\n      m_Shadow: ~\n");
    write("stage/enemy.yaml", named);
    EXPECT_THROW(bake(m_root / "schema.json"), Bake::SourceError);
}

TEST_F(Fixture, LinksThatNameNoObjectMustNameAnAssetOfTheBundleOrOneItNeeds) {
    // Button and Enemy are listed because the fixture's own files use them; without them the bake
    // would stop on an unknown class before reaching the link under test.
    std::ofstream(m_root / "schema.json") << R"({"classes":[
        {"name":"Braxo.UI.Button","fields":[{"name":"label","kind":"String"},{"name":"width","kind":"Int32"},
                                           {"name":"onClick","kind":"Record"}],"methods":["OnPress"]},
        {"name":"Braxo.Play.Enemy","fields":[{"name":"hp","kind":"Int32"},{"name":"speed","kind":"Float"}]},
        {"name":"Braxo.Play.Holder","fields":[{"name":"m_Target","kind":"Link"}]}]})";
    // The folder of `file` decides the bundle, and with it which assets the link may name: stage
    // may reach into ui, but ui may not reach into stage.
    struct Case {
        const char* file;
        const char* link;
        const char* fault;  // a part of the message; none when the link is sound
    } cases[] = {
        {"ui/l.yaml", "Child", nullptr},
        {"ui/l.yaml", "/Top/Child", nullptr},
        {"ui/l.yaml", "assets/ui/ok_button.prefab", nullptr},
        {"stage/l.yaml", "Assets/UI/OK_Button.prefab", nullptr},  // a bundle it needs, any letter case
        {"boot/l.yaml", "assets/boot/bootatlas.asset#DOT", nullptr},
        {"ui/l.yaml", "Ghost", "neither an object of the tree nor an asset of 'ui'"},
        {"ui/l.yaml", "assets/stage/enemy0001.prefab", "nor an asset of 'ui'"},  // not a bundle ui needs
        {"boot/l.yaml", "assets/boot/bootatlas.asset#star", "has no sprite 'star'"},
    };
    for (const Case& c : cases) {
        write(c.file, std::string("kind: template\nobject:\n  name: Top\n  components:\n"
                                  "    - class: Braxo.Play.Holder\n      m_Target: \"") +
                          c.link + "\"\n  children:\n    - name: Child\n");
        try {
            bake(m_root / "schema.json");
            // A null fault converts to false, so this fails only when a link that should be
            // refused was accepted.
            EXPECT_FALSE(c.fault) << c.link << ": the bake went through";
        } catch (const Bake::SourceError& e) {
            // Ends the test when a sound link is refused, because the search below must not be
            // given a null pointer.
            ASSERT_TRUE(c.fault) << c.link << ": " << e.what();
            EXPECT_EQ(e.file(), c.file) << e.what();
            // In the text put together above, m_Target is on the sixth line.
            EXPECT_EQ(e.line(), 6) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
        // The next case may write to another folder, and a bad link left behind here would then
        // fail its bake as well.
        fs::remove(m_root / "assets" / c.file);
    }
}

}  // namespace
}  // namespace Braxo
