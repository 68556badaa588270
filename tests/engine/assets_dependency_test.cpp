// Links from one bundle's templates into the bundles it needs.
#include <gtest/gtest.h>

#include "assets_fixture.h"
#include "bake/bundle_writer.h"
#include "engine/scene/game_object.h"

namespace Braxo::Testing {
namespace {

using DependencyTest = AssetTest;

// Builds the bundle file in memory, with no source tree or bake, so that a test can choose the
// needs list freely, even one that names a bundle which is never opened.
std::vector<std::uint8_t> bundle(const std::string& name, std::vector<std::string> needs,
                                 std::vector<Bake::BundleItem> items) {
    return Bake::writeBundle(name, needs, std::move(items));
}

Bake::BundleItem text(const std::string& path, AssetKind kind, const std::string& content) {
    return {path, kind, {content.begin(), content.end()}, true};
}

TEST_F(DependencyTest, ATemplateLinksToAnAssetOfABundleItNeeds) {
    const std::string beacon =
        R"({"kind":"template","object":{"name":"Lamp","components":[{"class":"Braxo.Testing.Beacon","m_Notes":"assets/kit/notes.txt"}]}})";
    std::string error;
    // The kit is opened ahead of the stage, so the link's target is within reach when the template
    // is loaded further down.
    Ref<LoadedBundle> kit =
        store.open(bundle("kit", {}, {text("assets/kit/notes.txt", AssetKind::Text, "oil")}), error);
    ASSERT_TRUE(kit) << error;
    Ref<LoadedBundle> stage = store.open(
        bundle("stage", {"kit"}, {text("assets/stage/lamp.prefab", AssetKind::Template, beacon)}), error);
    ASSERT_TRUE(stage) << error;

    Ref<GameObject> lamp = stage->load<GameObject>("assets/stage/lamp.prefab");
    ASSERT_TRUE(lamp);
    Ref<Beacon> b = lamp->getComponent<Beacon>();
    ASSERT_TRUE(b && b->m_Notes);
    EXPECT_EQ(b->m_Notes->text(), "oil");
    EXPECT_EQ(b->m_Notes, kit->load("assets/kit/notes.txt"));  // the kit's own asset, not a copy
    EXPECT_FALSE(log.contains("error")) << log.text();
}

// Both bundles hold the same beacon template. "alone" lists no needs although the kit is open, and
// "early" needs "missing", which is not open. Neither list names the kit.
TEST_F(DependencyTest, ALinkIntoABundleThatIsNotNeededOrNotOpenIsAnError) {
    const std::string beacon =
        R"({"kind":"template","object":{"name":"Lamp","components":[{"class":"Braxo.Testing.Beacon","m_Notes":"assets/kit/notes.txt"}]}})";
    std::string error;
    Ref<LoadedBundle> kit =
        store.open(bundle("kit", {}, {text("assets/kit/notes.txt", AssetKind::Text, "oil")}), error);
    Ref<LoadedBundle> alone = store.open(
        bundle("alone", {}, {text("assets/alone/lamp.prefab", AssetKind::Template, beacon)}), error);
    Ref<LoadedBundle> early = store.open(
        bundle("early", {"missing"}, {text("assets/early/lamp.prefab", AssetKind::Template, beacon)}), error);
    // Opening succeeds even for "early", so an unmet need does not refuse the bundle. The bad link
    // shows up when the template is loaded.
    ASSERT_TRUE(kit && alone && early) << error;
    for (const Ref<LoadedBundle>& b : {alone, early}) {
        SCOPED_TRACE(b->bundleName());
        // The asset folder carries the bundle's name, so "alone" gives assets/alone/lamp.prefab.
        Ref<GameObject> lamp = b->load<GameObject>("assets/" + b->bundleName() + "/lamp.prefab");
        ASSERT_TRUE(lamp);
        // A link that fails leaves its field none, while the object and its component are still
        // made.
        EXPECT_FALSE(lamp->getComponent<Beacon>()->m_Notes);
    }
    EXPECT_TRUE(log.contains("neither an object nor an asset")) << log.text();
}

}  // namespace
}  // namespace Braxo::Testing
