// Textures and sprite atlases read from a bundle by the drawing layer's loaders.
#include <gtest/gtest.h>

#include "bake/bundle_writer.h"
#include "bake/picture.h"
#include "engine/assets/asset_store.h"
#include "engine/render/render_loaders.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "log_capture.h"
#include "render_fixture.h"

namespace Braxo {
namespace {

// Puts the asset store's own loaders back when the test ends.
class RenderLoaders : public ::testing::Test {
  protected:
    // The initialiser list reads both current loaders before the body registers new ones. Reading
    // them after registerRenderLoaders would save the replacements, and the destructor would then
    // restore nothing.
    RenderLoaders()
        : m_Textures(assetLoader(AssetKind::Texture)), m_Atlases(assetLoader(AssetKind::SpriteAtlas)) {
        registerRenderLoaders();
    }
    ~RenderLoaders() override {
        registerAssetLoader(AssetKind::Texture, m_Textures);
        registerAssetLoader(AssetKind::SpriteAtlas, m_Atlases);
    }

  private:
    AssetLoader m_Textures, m_Atlases;
};

// Bundles a picture, the sheet that cuts it up and a broken picture. The pixels are 8 by 4 RGBA,
// all opaque white at first; clearing byte x * 4 + 1, the green one, turns the first four pixels
// of row 0 magenta.
std::vector<std::uint8_t> atlasBundle(const std::string& sheetText) {
    Bake::Pixels pixels{8, 4, std::vector<std::uint8_t>(8 * 4 * 4, 255)};
    for (int x = 0; x < 4; ++x) pixels.rgba[size_t(x) * 4 + 1] = 0;  // the top left row is magenta
    std::vector<Bake::BundleItem> items;
    items.push_back({"assets/ui/kit.png", AssetKind::Texture, Bake::encodePng(pixels), false});
    items.push_back(
        {"assets/ui/kit.asset", AssetKind::SpriteAtlas, {sheetText.begin(), sheetText.end()}, true});
    // Three bytes are shorter than a PNG signature, so decoding has to fail.
    items.push_back({"assets/ui/broken.png", AssetKind::Texture, {1, 2, 3}, false});
    return Bake::writeBundle("ui", {}, std::move(items));
}

TEST_F(RenderLoaders, AnAtlasGivesItsTextureAndEverySpriteByName) {
    Testing::RenderWorld world;
    Testing::LogCapture log;
    AssetStore store;
    SpriteSheet sheet;
    sheet.texture = "assets/ui/kit.png";
    sheet.width = 8;
    sheet.height = 4;
    sheet.sprites.push_back({"Panel", 0, 0, 4, 4, 0.5f, 0.5f, 1, 2, 1, 0});
    sheet.sprites.push_back({"dot", 4, 2, 2, 2, 0, 1, 0, 0, 0, 0});
    std::string error;
    Ref<LoadedBundle> ui = store.open(atlasBundle(Bake::sheetJson(sheet)), error);
    ASSERT_TRUE(ui) << error;

    Ref<SpriteAtlas> atlas = ui->load<SpriteAtlas>("assets/ui/kit.asset");
    ASSERT_TRUE(atlas);
    Ref<Texture> texture = ui->load<Texture>("assets/ui/kit.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(atlas->texture(), texture);
    // The picture is 4 rows high, so its top row 0 is row 4 - 1 - 0 = 3 here.
    EXPECT_EQ(texture->pixel(0, 3), Color32(255, 0, 255, 255));  // rows count from the bottom

    // The part after # names a sprite of the atlas whatever its case: "panel" finds "Panel", and
    // as the same object that find gives.
    Ref<Sprite> panel = ui->load<Sprite>("assets/ui/kit.asset#panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel, atlas->find("Panel"));
    EXPECT_EQ(panel->border(), Vector4(1, 2, 1, 0));
    EXPECT_EQ(panel->size(), Vector2(0.04f, 0.04f));  // 100 pixels a unit
    Ref<Sprite> dot = ui->load<Sprite>("assets/ui/kit.asset#dot");
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->rect().x, 4);
    EXPECT_EQ(dot->rect().y, 0);  // 2 from the top of 4 is 0 from the bottom
    EXPECT_EQ(dot->pivot(), Vector2(0, 1));
    EXPECT_FALSE(ui->load("assets/ui/kit.asset#nothing"));
    // This check has to come before the broken picture is loaded, which logs a message of its own.
    // A sprite name that is not there gives null without an error in the log.
    EXPECT_FALSE(log.contains("error")) << log.text();

    EXPECT_FALSE(ui->load("assets/ui/broken.png"));
    EXPECT_TRUE(log.contains("assets/ui/broken.png: not a picture")) << log.text();
}

}  // namespace
}  // namespace Braxo
