// Every field of the ground kit, dressed with its props, with figures standing on it.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/asset_types.h"
#include "engine/log_capture.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "kit_bundle.h"
#include "offscreen.h"

namespace Braxo {
namespace {

// Each prefab of the ground bundle is loaded, dressed with the same cast, stepped, pictured and
// torn down before the next. When the offscreen world is not ready, the target and the pictures
// are left out, but loading, stepping and the log checks still run.
TEST(Fields, EveryFieldIsDressedAndDrawn) {
    Testing::LogCapture log;
    registerAssetTypes();
    registerRenderTypes();
    registerType<Animator>();
    registerType<AnimationClip>();
    registerType<AnimatorController>();
    Shot::OffscreenWorld world;
    AssetStore store;
    std::string error;
    Ref<LoadedBundle> ground =
        store.open(Shot::bakeBundle(BRAXO_SOURCE_DIR "/assets", "kitground").bytes, error);
    ASSERT_TRUE(ground) << error;
    Ref<LoadedBundle> figures =
        store.open(Shot::bakeBundle(BRAXO_SOURCE_DIR "/assets", "kitfigure").bytes, error);
    ASSERT_TRUE(figures) << error;

    constexpr int kWidth = 576, kHeight = 1024;
    auto target = RenderTexture::create(kWidth, kHeight, 4);
    if (world.ready) {
        world.graphics.setScreenSize(kWidth, kHeight);
        world.graphics.setScreenTarget(Ref<RenderTexture>(target));
    }
    // Linear fog starts at depth 22 and is full at 48, in the camera's background colour, so far
    // ground fades into the backdrop. The field's origin lies about 15.4 from the eye, still ahead
    // of the fog.
    world.graphics.fog() = Fog{true, Color(0.2f, 0.16f, 0.36f, 1), FogMode::Linear, 22, 48};
    auto eye = GameObject::create("Camera");
    eye->transform().setPosition({0, 6.5f, -8});
    eye->transform().setEulerAngles({30, 0, 0});
    auto camera = eye->addComponent<Camera>();
    camera->setFieldOfView(38);
    camera->setBackgroundColor(Color(0.2f, 0.16f, 0.36f, 1));

    const char* cast[] = {"knight", "wizard", "slime", "goblin", "golem", "bat"};
    // Paired with cast by index, and the loop below runs over cast, so a name added there needs a
    // spot here.
    const Vector3 spots[] = {{-1.6f, 0, 1}, {1.4f, 0, 0.6f}, {-2.6f, 0, 5.5f},
                             {0.2f, 0, 7},  {2.8f, 0, 6},    {-0.4f, 0, 4}};
    std::filesystem::create_directories(std::string(BRAXO_BINARY_DIR) + "/tests/gallery");
    int fields = 0;
    for (const std::string& path : ground->assetPaths()) {
        if (!path.ends_with(".prefab")) continue;
        SCOPED_TRACE(path);
        Ref<GameObject> field = ground->load<GameObject>(path);
        ASSERT_TRUE(field) << log.text();
        Ref<GameObject> live = instantiate(*field);
        live->transform().setPosition({0, 0, 6});
        // Keeps hold of the instances so that they can be destroyed at the end of the pass.
        std::vector<Ref<GameObject>> standing;
        for (size_t i = 0; i < std::size(cast); ++i) {
            Ref<GameObject> figure =
                figures->load<GameObject>(std::string("assets/kit/figure/figures/") + cast[i] + ".prefab");
            ASSERT_TRUE(figure);
            standing.push_back(instantiate(*figure, spots[i], Quaternion::identity()));
        }
        for (int i = 0; i < 20; ++i) world.engine.step();
        if (world.ready) {
            std::string name = path.substr(path.rfind('/') + 1);
            // Drops the seven characters of ".prefab", which the check at the top of the loop has
            // proved are there: "meadow.prefab" becomes "meadow".
            name = name.substr(0, name.size() - 7);
            std::string problem;
            EXPECT_TRUE(savePng(world.graphics.capture(),
                                std::string(BRAXO_BINARY_DIR) + "/tests/gallery/field-" + name + ".png",
                                problem))
                << problem;
        }
        // Field and figures go at once, or they would stand in the next field's picture.
        destroyImmediate(Ref<Object>(live));
        for (auto& f : standing) destroyImmediate(Ref<Object>(f));
        ++fields;
    }
    // Without a minimum, a bundle with no matching prefab would pass with nothing tested.
    EXPECT_GE(fields, 5);
    // The capture was opened before the bundles, so this covers the loading and stepping of every
    // field.
    EXPECT_FALSE(log.contains("error")) << log.text();
    EXPECT_FALSE(log.contains("warning")) << log.text();
}

}  // namespace
}  // namespace Braxo
