// A bake over the assets folder and folders laid beside it: generated pictures packed into the
// assets' atlases, fixtures that use the assets' templates, and plans of one bundle.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "bake/bake.h"
#include "bake/error.h"
#include "bake/picture.h"
#include "bake/plan.h"
#include "engine/assets/bundle.h"
#include "engine/assets/sprite_sheet.h"

namespace Braxo {
namespace {

namespace fs = std::filesystem;

class MoreSources : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/braxo-sources-test-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        m_Root = pattern;
        // The atlas patterns pick pictures out of icons by name, whichever folder holds them. The
        // art rule takes a folder that belongs to no atlas.
        write("assets/bundles.yaml", R"(bundles:
  - bundle: art
    files: ["art/**"]
atlases:
  - name: icons/Icons
    bundle: icons
    sprites: ["icons/*.png", "icons/*.svg"]
)");
        write(
            "assets/art/strip.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="2"><rect width="8" height="2" fill="#0f0"/></svg>)");
        write("assets/kit/label.yaml",
              "kind: template\nparams: {text: ~}\nobject: {name: Label, tag: $text}\n");
        write(
            "assets/icons/frame.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4" fill="#0f0"/></svg>)");
        // A family of pictures, one a row, whose names the atlas takes too.
        write(
            "assets/kit/gem.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="6" height="6"><rect width="6" height="6" fill="${color}"/></svg>)");
        write("assets/kit/gems.tsv", "id\tcolor\n1\t#f00\n2\t#00f\n");
        write(
            "assets/kit/gems.yaml",
            "kind: family\ntemplate: kit/gem\ntable: kit/gems.tsv\nname: \"icons/gem{id}\"\nbundle: icons\n");
        // Four bytes a pixel, all zero at first. The loop sets the first and the last of each four
        // to 255, which makes every pixel opaque red. The uneven size of 2 by 3 would show up
        // swapped sides.
        Bake::Pixels red{2, 3, std::vector<std::uint8_t>(2 * 3 * 4, 0)};
        for (size_t i = 0; i < red.rgba.size(); i += 4) red.rgba[i] = red.rgba[i + 3] = 255;
        auto png = Bake::encodePng(red);
        write("drawn/icons/hero.png", std::string(png.begin(), png.end()));
        write("fixture/gallery.yaml",
              "kind: scene\nbundle: gallery\ndepends: [icons]\nobjects:\n  - template: kit/label\n    with: "
              "{text: Hi}\n");
    }
    void TearDown() override { fs::remove_all(m_Root); }

    // Unlike a path in bundles.yaml, the file here is relative to the temporary root, so it starts
    // with the source folder it goes into.
    void write(const std::string& file, const std::string& text) {
        fs::path path = m_Root / file;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // The last member lists the folders laid beside the assets. Every call uses the same out
    // folder, so a second bake in a test meets the results of the first.
    Bake::BakeReport bake() {
        return Bake::bake(
            {m_Root / "assets", m_Root / "out", std::nullopt, {m_Root / "drawn", m_Root / "fixture"}});
    }
    Bundle open(const std::string& name) {
        std::ifstream in(m_Root / "out" / "server" / Bake::servedName(name), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string bytes = text.str(), error;
        auto bundle = Bundle::open(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), error);
        EXPECT_TRUE(bundle) << error;
        // Bundle::open gives an optional, and the bundle is moved out of it to the caller.
        return std::move(*bundle);
    }

    fs::path m_Root;
};

TEST_F(MoreSources, FilesBesideTheAssetsJoinThemAsIfTheyLayThere) {
    bake();
    Bundle icons = open("icons");
    std::string error;
    auto bytes = icons.read("assets/icons/icons.asset", error);
    ASSERT_TRUE(bytes) << error;
    auto sheet = SpriteSheet::parse(*bytes, error);
    ASSERT_TRUE(sheet) << error;
    std::vector<std::string> names;
    for (const SpriteRect& s : sheet->sprites) names.push_back(s.name);
    // Four pictures from three origins: frame from the assets, gem1 and gem2 from the rows of the
    // family, and hero from the drawn folder. They are sorted by name, which puts hero at index 3
    // for the size checks below.
    EXPECT_EQ(names, (std::vector<std::string>{"frame", "gem1", "gem2", "hero"}));
    EXPECT_EQ(sheet->sprites[3].width, 2);
    EXPECT_EQ(sheet->sprites[3].height, 3);
    EXPECT_FALSE(icons.contains("assets/icons/gem1.png"));  // in the atlas, not a picture of its own

    // A picture alone keeps its size, so that a sheet of tiles fills its texture.
    auto strip = open("art").read("assets/art/strip.asset", error);
    ASSERT_TRUE(strip) << error;
    auto stripSheet = SpriteSheet::parse(*strip, error);
    ASSERT_TRUE(stripSheet) << error;
    // The strip is 8 by 2 in its SVG. Room added around it or a rounding up to a square would
    // change one of these numbers.
    EXPECT_EQ(stripSheet->width, 8);
    EXPECT_EQ(stripSheet->height, 2);

    Bundle gallery = open("gallery");
    EXPECT_EQ(gallery.dependencies(), std::vector<std::string>{"icons"});
    auto scene = gallery.read("assets/gallery.scene", error);
    ASSERT_TRUE(scene) << error;
    // The template's $text has been replaced by the Hi of the scene, although the template lies in
    // assets and the scene in fixture.
    EXPECT_NE(std::string(scene->begin(), scene->end()).find(R"("tag":"Hi")"), std::string::npos);

    // A changed picture beside the assets is baked again.
    write("drawn/icons/hero.png", "not a picture");
    try {
        bake();
        ADD_FAILURE() << "a broken picture went through";
    } catch (const Bake::SourceError& e) {
        // The error names the path within the folder, without drawn, just as the rules see it.
        EXPECT_EQ(e.file(), "icons/hero.png");
    }
}

TEST_F(MoreSources, APathInTwoFoldersRulesOutsideTheAssetsAndUnknownNeedsAreMistakes) {
    // The assets already hold kit/label.yaml. The same path in a second folder is an error and
    // doesn't override the first.
    write("fixture/kit/label.yaml", "kind: template\nobject: {name: Other}\n");
    try {
        bake();
        ADD_FAILURE() << "two folders held kit/label.yaml";
    } catch (const Bake::SourceError& e) {
        EXPECT_EQ(e.file(), "kit/label.yaml");
    }
    // Each mistake is removed before the next is made, so that every bake here has a single reason
    // to fail.
    fs::remove(m_Root / "fixture/kit/label.yaml");
    // Even an empty list of rules is refused here, because bundles.yaml may stand in the assets
    // folder alone.
    write("drawn/bundles.yaml", "bundles: []\n");
    EXPECT_THROW(bake(), Bake::SourceError);
    fs::remove(m_Root / "drawn/bundles.yaml");
    write("fixture/gallery.yaml", "kind: scene\nbundle: gallery\ndepends: [sounds]\nobjects: []\n");
    try {
        bake();
        ADD_FAILURE() << "a bundle needed what nothing goes into";
    } catch (const Bake::SourceError& e) {
        EXPECT_EQ(e.file(), "gallery.yaml");
        EXPECT_EQ(e.line(), 3);
        EXPECT_NE(std::string(e.what()).find("sounds"), std::string::npos) << e.what();
    }
}

TEST_F(MoreSources, APlanOfOneBundleNeedsNothingOfTheOthers) {
    // An atlas with no picture at all stops a whole plan, but not a plan of the gallery alone.
    fs::remove(m_Root / "assets/icons/frame.svg");
    // With the frame and the family gone, and the drawn folder left out of the sources below, no
    // picture matches the atlas patterns. The template kit/gem.svg stays, but it lies outside
    // icons.
    fs::remove(m_Root / "assets/kit/gems.yaml");
    const std::string gallery = "gallery";
    Bake::Plan plan =
        Bake::makePlan(Bake::Sources(m_Root / "assets", {m_Root / "fixture"}), nullptr, &gallery);
    // The gallery still names icons in its depends, yet a plan limited to it neither adds that
    // bundle nor fails on its empty atlas.
    ASSERT_EQ(plan.bundles.size(), 1u);
    EXPECT_EQ(plan.bundles.begin()->first, "gallery");
    // The same sources without a bundle name are planned whole, and there the empty atlas is an
    // error.
    EXPECT_THROW(Bake::makePlan(Bake::Sources(m_Root / "assets", {m_Root / "fixture"}), nullptr),
                 Bake::SourceError);
}

}  // namespace
}  // namespace Braxo
