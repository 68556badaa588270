// Every figure of the kit, instantiated from the baked family and played through its motions.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/asset_types.h"
#include "engine/log_capture.h"
#include "engine/need_gpu.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "framing.h"
#include "kit_bundle.h"
#include "offscreen.h"
#include "studio.h"

namespace Braxo {
namespace {

// Both tests call this before they open the bundle, so it must bear being run twice in one
// process.
void registerKitTypes() {
    registerAssetTypes();
    registerRenderTypes();
    registerType<Animator>();
    registerType<AnimationClip>();
    registerType<AnimatorController>();
}

// All figures share one world and go through Idle, Attack and Dead in step. The state checks need
// no graphics; only the pictures do.
TEST(Figures, EveryRowStandsIdlesAttacksAndFalls) {
    Testing::LogCapture log;
    registerKitTypes();
    Shot::OffscreenWorld world;
    AssetStore store;
    std::string error;
    Ref<LoadedBundle> kit =
        store.open(Shot::bakeBundle(BRAXO_SOURCE_DIR "/assets", "kitfigure").bytes, error);
    ASSERT_TRUE(kit) << error;
    std::vector<std::string> names;
    for (const std::string& path : kit->assetPaths())
        if (path.starts_with("assets/kit/figure/figures/")) names.push_back(path);
    // With no names the later loops would check nothing, and the target would have a height of
    // zero.
    ASSERT_FALSE(names.empty());

    std::vector<Ref<GameObject>> figures;
    for (size_t i = 0; i < names.size(); ++i) {
        Ref<GameObject> source = kit->load<GameObject>(names[i]);
        ASSERT_TRUE(source) << names[i] << "\n" << log.text();
        Ref<GameObject> figure = instantiate(*source);
        // The wide spacing keeps neighbours away from the camera framed on each figure, since all
        // cameras look into the same world.
        figure->transform().setPosition({float(i) * 30, 0, 0});
        figures.push_back(figure);
    }

    // One tile a figure, six to a row.
    constexpr int kColumns = 6, kTile = 300, kTileHeight = 400;
    // Rounds up so that a part-filled row still gets its height: 6 figures give 11 / 6 = 1 row, 7
    // give 12 / 6 = 2 rows and a height of 800.
    const int rows = int(figures.size() + kColumns - 1) / kColumns;
    const int width = kColumns * kTile, height = rows * kTileHeight;
    auto target = RenderTexture::create(width, height, 4);
    if (world.ready) {
        world.graphics.setScreenSize(width, height);
        world.graphics.setScreenTarget(Ref<RenderTexture>(target));
    }
    // The bounds below are measured on figures that the engine has already updated once.
    world.engine.step();
    for (size_t i = 0; i < figures.size(); ++i) {
        auto eye = GameObject::create("Camera " + std::to_string(i));
        auto camera = eye->addComponent<Camera>();
        camera->setFieldOfView(30);
        camera->setBackgroundColor(Color(0.16f, 0.13f, 0.32f, 1));
        const int column = int(i) % kColumns, row = int(i) / kColumns;
        // The row is flipped so that the first one gets the highest y. With two rows, row 0 starts
        // at 0.5 and row 1 at 0; figure 7 falls in column 1 of row 1, at x 1/6 and y 0.
        camera->setRect(Rect(float(column) / kColumns, 1.0f - float(row + 1) / float(rows), 1.0f / kColumns,
                             1.0f / float(rows)));
        Bounds box = Shot::drawnBounds(*figures[i]);
        // The framing is set once for all three pictures, so the box is grown by a tenth to leave
        // some room around the measured pose.
        box.extents = box.extents * 1.1f;
        Shot::frame(*camera, box, {-0.3f, -0.35f, 1}, 0.02f);
    }

    // A picture that cannot be saved fails the test but does not stop it, so the state checks
    // after it still run.
    auto shoot = [&](const char* name) {
        if (!world.ready) return;
        Image image = world.graphics.capture();
        std::string problem;
        EXPECT_TRUE(
            savePng(image, std::string(BRAXO_BINARY_DIR) + "/tests/gallery/" + name + ".png", problem))
            << problem;
    };
    std::filesystem::create_directories(std::string(BRAXO_BINARY_DIR) + "/tests/gallery");
    for (int i = 0; i < 40; ++i) world.engine.step();
    shoot("figures-idle");
    for (auto& f : figures) {
        auto animator = f->getComponent<Animator>();
        // The loops further down use the animator without asking again, so they rely on this
        // check.
        ASSERT_TRUE(animator);
        EXPECT_EQ(animator->currentStateName(), "Idle") << f->name();
        animator->setTrigger("Attack");
    }
    // The trigger takes effect as the engine steps. The count must be long enough for Attack to
    // begin and short enough that it is still the current state.
    for (int i = 0; i < 14; ++i) world.engine.step();
    shoot("figures-attack");
    for (auto& f : figures) {
        EXPECT_EQ(f->getComponent<Animator>()->currentStateName(), "Attack") << f->name();
        f->getComponent<Animator>()->setTrigger("Dead");
    }
    // A longer run than the attack's: Dead must still be the current state at its end, so a figure
    // that falls back to Idle by then fails.
    for (int i = 0; i < 80; ++i) world.engine.step();
    shoot("figures-defeat");
    for (auto& f : figures) EXPECT_EQ(f->getComponent<Animator>()->currentStateName(), "Dead") << f->name();
    EXPECT_FALSE(log.contains("error")) << log.text();
    EXPECT_FALSE(log.contains("warning")) << log.text();
}

}  // namespace
}  // namespace Braxo

namespace Braxo {
namespace {

// The share of the two figures' drawn pixels that both cover, each framed to fill its picture.
float overlap(const Image& a, const Image& b) {
    // Pixels are compared by their index, so the two pictures need the same size for the share to
    // mean anything.
    int both = 0, either = 0;
    // Reads the fourth byte of each pixel, its alpha; values up to 128 count as not drawn, which
    // leaves out faint edges.
    for (size_t i = 3; i < a.pixels.size() && i < b.pixels.size(); i += 4) {
        const bool inA = a.pixels[i] > 128, inB = b.pixels[i] > 128;
        both += inA && inB;
        either += inA || inB;
    }
    // With 60 pixels in both and 80 in either the share is 0.75, which already fails the test
    // below. Two empty pictures give 1, so they count as alike instead of dividing by zero.
    return either ? float(both) / float(either) : 1.0f;
}

// Rests wholly on rendered portraits, so it asks for the GPU before any other work, unlike the
// test above.
TEST(Figures, EachHasItsOwnSilhouette) {
    Testing::LogCapture log;
    registerKitTypes();
    Shot::OffscreenWorld world;
    BRAXO_NEED_GPU(world.ready, world.error);
    AssetStore store;
    std::string error;
    Ref<LoadedBundle> kit =
        store.open(Shot::bakeBundle(BRAXO_SOURCE_DIR "/assets", "kitfigure").bytes, error);
    ASSERT_TRUE(kit) << error;
    Shot::Studio studio(world, {128, 96, 128});
    std::vector<std::pair<std::string, Image>> shapes;
    for (const std::string& path : kit->assetPaths())
        if (path.starts_with("assets/kit/figure/figures/"))
            shapes.emplace_back(path, studio.portrait(*kit->load<GameObject>(path)));
    ASSERT_GE(shapes.size(), 10u);
    // Starting at i + 1 takes each pair once and never a figure with itself: ten figures make 45
    // comparisons.
    for (size_t i = 0; i < shapes.size(); ++i)
        for (size_t j = i + 1; j < shapes.size(); ++j)
            EXPECT_LT(overlap(shapes[i].second, shapes[j].second), 0.75f)
                << shapes[i].first << " and " << shapes[j].first << " look alike";
}

}  // namespace
}  // namespace Braxo
