// Audio lists synthesised by the bake from a table of sounds: effects from their rows, music from a
// score cut at its loop point, each list a template whose players link their clips.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "bake/bake.h"
#include "bake/error.h"
#include "engine/assets/bundle.h"

namespace Braxo {
namespace {

namespace fs = std::filesystem;

// One bake covers both kinds of source: effects with a row for each sound, and music whose row
// points to a score. The tests then open the bundles and check the lists, their players and the
// WAV files that these link to.
class SoundsBake : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/braxo-bake-sounds-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        m_root = pattern;
        write("bundles.yaml", "bundles:\n  - bundle: boot\n    files: [\"Resources/**\"]\n");
        // Rows with the same list are gathered into one, so the two se_ui_pub rows share a list
        // and se_hit gets its own in another bundle. The last two rows leave gain empty to try its
        // default.
        write("sound/effects.tsv",
              "name\tlist\tbundle\twave\tfreq\tdecay\tgain\n"
              "se_select\tse_ui_pub\tboot\tsquare\t1300\t0.05\t0.8\n"
              "se_cancel\tse_ui_pub\tboot\ttriangle\t600\t0.06\t\n"
              "se_hit\tse_en_damage\tseasset\tnoise\t5000\t0.08\t\n");
        // The names in braces are filled from the columns of each row. The clip path holds both
        // list and name, which keeps the sounds of a list apart.
        write("sound/effects.yaml", R"(kind: sounds
table: sound/effects.tsv
list: "Resources/Sound/Se/{list}"
clip: "Resources/Sound/Se/{list}/{name}"
bundle: "{bundle}"
output: SE
)");
        // The bar in the order line is the loop point: pattern a is played once as the intro, and
        // pattern b is what repeats.
        write(
            "sound/tune.score",
            "tempo 240\nsteps 1\ninstrument beep wave=sine attack=0.001 decay=0.05 sustain=0.5 release=0.02\n"
            "pattern a\nbeep C5 E5\npattern b\nbeep G5 C6\norder a | b\n");
        write("sound/music.tsv", "id\tname\tscore\tgain\n5\tbgm_tune\tsound/tune.score\t0.7\n");
        // The list and the clip have the same path here. The two clips of a score are told apart
        // by the _intro and _loop added to it, and id 5 gives the bundle bgm0005.
        write("sound/music.yaml", R"(kind: sounds
table: sound/music.tsv
list: "ABResources/Sound/Bgm/{name}"
clip: "ABResources/Sound/Bgm/{name}"
bundle: "bgm{id:D4}"
output: Music
)");
    }
    void TearDown() override { fs::remove_all(m_root); }

    void write(const std::string& file, const std::string& text) {
        fs::path path = m_root / "assets" / file;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // The boot bundle lies directly in out under its plain name, while the others lie in
    // out/server under their served names. A bundle that doesn't open comes back as an empty
    // optional, so callers must assert on it before they use it.
    std::optional<Bundle> open(const std::string& name) {
        fs::path file =
            name == "boot" ? m_root / "out/boot.bundle" : m_root / "out/server" / Bake::servedName(name);
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        std::string text = bytes.str();
        std::string error;
        auto bundle = Bundle::open(std::vector<std::uint8_t>(text.begin(), text.end()), error);
        EXPECT_TRUE(bundle) << error;
        return bundle;
    }
    // An entry that can't be read is reported with its path and gives null, so that the parser
    // isn't handed an empty optional.
    nlohmann::json json(const Bundle& bundle, const std::string& path) {
        std::string error;
        auto bytes = bundle.read(path, error);
        EXPECT_TRUE(bytes) << path << ": " << error;
        return bytes ? nlohmann::json::parse(bytes->begin(), bytes->end()) : nlohmann::json();
    }
    void bake() { Bake::bake({m_root / "assets", m_root / "out", std::nullopt}); }

    fs::path m_root;
};

TEST_F(SoundsBake, EffectRowsBecomeListsWithOnePlayerEachInTheirBundles) {
    bake();
    auto bootBundle = open("boot");
    ASSERT_TRUE(bootBundle);
    // The reference points into the optional above, which must stay in scope for as long as the
    // bundle is read.
    Bundle& boot = *bootBundle;
    auto list = json(boot, "assets/resources/sound/se/se_ui_pub.prefab");
    EXPECT_EQ(list["kind"], "template");
    const auto& object = list["object"];
    EXPECT_EQ(object["name"], "se_ui_pub");
    const auto& audioList = object["components"][0];
    EXPECT_EQ(audioList["class"], "Braxo.Sys.mbAudioList");
    // The names, the players and the outputs are parallel lists in the order of the rows, so index
    // 0 means se_select in each of them and among the children.
    EXPECT_EQ(audioList["nameList"], nlohmann::json({"se_select", "se_cancel"}));
    EXPECT_EQ(audioList["audioList"], nlohmann::json({"se_select", "se_cancel"}));
    EXPECT_EQ(audioList["outputList"], nlohmann::json({"SE", "SE"}));
    const auto& select = object["children"][0];
    EXPECT_EQ(select["name"], "se_select");
    EXPECT_EQ(select["components"][0]["clip"], "assets/resources/sound/se/se_ui_pub/se_select.wav");
    EXPECT_DOUBLE_EQ(select["components"][0]["volume"].get<double>(), 0.8);
    // The second child is se_cancel, whose empty gain cell becomes full volume and not silence.
    EXPECT_DOUBLE_EQ(object["children"][1]["components"][0]["volume"].get<double>(), 1.0);
    std::string error;
    auto wav = boot.read("assets/resources/sound/se/se_ui_pub/se_select.wav", error);
    ASSERT_TRUE(wav);
    // A WAV file opens with the four letters RIFF, so this shows that sound data was packed and
    // not just a link to it.
    EXPECT_EQ(std::string(wav->begin(), wav->begin() + 4), "RIFF");
    // The bundle column decides where a list goes: se_en_damage must be in seasset and must not be
    // in boot as well.
    EXPECT_FALSE(boot.contains("assets/resources/sound/se/se_en_damage.prefab"));
    auto battle = open("seasset");
    ASSERT_TRUE(battle);
    EXPECT_TRUE(battle->contains("assets/resources/sound/se/se_en_damage.prefab"));
}

TEST_F(SoundsBake, AScoreGivesAnIntroAndALoopPlayer) {
    bake();
    auto bgmBundle = open("bgm0005");
    ASSERT_TRUE(bgmBundle);
    Bundle& bgm = *bgmBundle;
    auto list = json(bgm, "assets/abresources/sound/bgm/bgm_tune.prefab");
    const auto& audioList = list["object"]["components"][0];
    // A score gives two players named by their role, unlike an effect list, whose players bear the
    // names of its rows.
    EXPECT_EQ(audioList["nameList"], nlohmann::json({"intro", "loop"}));
    EXPECT_EQ(audioList["outputList"], nlohmann::json({"Music", "Music"}));
    std::string error;
    auto intro = bgm.read("assets/abresources/sound/bgm/bgm_tune_intro.wav", error);
    auto loop = bgm.read("assets/abresources/sound/bgm/bgm_tune_loop.wav", error);
    ASSERT_TRUE(intro && loop);
    // A plain PCM WAV header takes 44 bytes, so a larger file holds samples. This would catch a
    // cut that left one side of the loop point empty.
    EXPECT_GT(intro->size(), 44u);
    EXPECT_GT(loop->size(), 44u);
}

TEST_F(SoundsBake, ABadParameterStopsTheBakeAtItsRow) {
    write("sound/effects.tsv", "name\tlist\tbundle\tfreq\nse_x\tse_ui_pub\tboot\tloud\n");
    try {
        bake();
        FAIL() << "the bake went on";
    } catch (const Bake::SourceError& e) {
        EXPECT_NE(std::string(e.what()).find("sound/effects.tsv:2"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace Braxo
