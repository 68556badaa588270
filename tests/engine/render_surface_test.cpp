// Materials written in content through a surface beside the renderer.
#include <gtest/gtest.h>

#include "bake/bundle_writer.h"
#include "engine/assets/asset_store.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "engine/render/surface.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "log_capture.h"
#include "render_fixture.h"

namespace Braxo {
namespace {

// A surface holds no reference to a material: the renderer beside it is expected to end up with
// one built from the shader, colour and named values written in the JSON, and two copies of the
// template must share it.
TEST(RenderSurface, ARendererFromATemplateGetsTheSharedMaterialOfItsSurface) {
    Testing::RenderWorld world;
    Testing::LogCapture log;
    // These loaders are read before registerRenderTypes() runs and put back on the last lines, so
    // that the registrations made here don't carry over into other tests.
    AssetLoader textures = assetLoader(AssetKind::Texture), atlases = assetLoader(AssetKind::SpriteAtlas);
    registerRenderTypes();
    AssetStore store;
    const std::string glow =
        R"({"kind":"template","object":{"name":"Glow","components":[{"class":"Braxo.SpriteRenderer"},)"
        R"({"class":"Braxo.Surface","shader":"Braxo/Additive","color":"#ff000080",)"
        R"("floats":[{"name":"_Soft","value":1}],"colors":[{"name":"_Tint","value":[0,1,0,1]}]}]}})";
    std::vector<Bake::BundleItem> items;
    items.push_back({"assets/fx/glow.prefab", AssetKind::Template, {glow.begin(), glow.end()}, true});
    std::string error;
    Ref<LoadedBundle> fx = store.open(Bake::writeBundle("fx", {}, std::move(items)), error);
    ASSERT_TRUE(fx) << error;
    Ref<GameObject> source = fx->load<GameObject>("assets/fx/glow.prefab");
    ASSERT_TRUE(source) << log.text();

    // Two copies are needed, since equal handles from both are what shows that one material serves
    // them rather than one built for each.
    Ref<GameObject> a = instantiate(*source), b = instantiate(*source);
    Ref<Material> material = a->getComponent<SpriteRenderer>()->sharedMaterial();
    ASSERT_TRUE(material);
    EXPECT_EQ(material, b->getComponent<SpriteRenderer>()->sharedMaterial());
    EXPECT_EQ(material->shader()->name(), "Braxo/Additive");
    // The last hex pair of #ff000080 is 0x80 = 128, so alpha is 128/255, about 0.502; the
    // tolerance is about half of one 8-bit step.
    EXPECT_NEAR(material->color().a, 128.0f / 255, 0.002f);
    EXPECT_EQ(material->getFloat("_Soft"), 1);
    EXPECT_EQ(material->color("_Tint"), Color(0, 1, 0, 1));

    // A copy of a live object whose renderer has a material of its own keeps it.
    auto own = Material::create("Braxo/Unlit");
    // This replaces the shared material on b alone, so copying b shows whether its surface would
    // override a material set by hand.
    b->getComponent<SpriteRenderer>()->setSharedMaterial(Ref<Material>(own));
    Ref<GameObject> c = instantiate(*b);
    EXPECT_EQ(c->getComponent<SpriteRenderer>()->sharedMaterial(), Ref<Material>(own));
    EXPECT_FALSE(log.contains("error")) << log.text();
    registerAssetLoader(AssetKind::Texture, textures);
    registerAssetLoader(AssetKind::SpriteAtlas, atlases);
}

}  // namespace
}  // namespace Braxo
