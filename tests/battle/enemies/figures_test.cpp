// The bosses, the enemies that only some stages bring (the stalker and the mimics) and the monster
// gimmicks, baked by the real bake and drawn: a contact sheet of each group and a picture of every
// boss, under the build tree's tests/battle/enemies.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "battle/effects/markers.h"
#include "battle/effects/particle_switches.h"
#include "battle/enemies/character_fade.h"
#include "battle/types.h"
#include "engine/animation/animator.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/asset_types.h"
#include "engine/log_capture.h"
#include "engine/particles/particles.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "framing.h"
#include "kit_bundle.h"
#include "offscreen.h"

namespace Braxo::Play {
namespace {

// Opens the shared kits first, then works through one sheet at a time: each bundle's prefab is
// copied into a common world, the copies' game behaviours are switched off, and each copy gets its
// own camera covering one tile of a shared screen. A single capture therefore holds the whole
// sheet, and single pictures are cut out of it by the same column and row sums that placed the
// cameras. A second test draws nothing and only reads the shader pair of two holders. Both end by
// requiring a log without errors.
std::string padded(const std::string& prefix, int id) {
    std::string digits = std::to_string(id);
    return prefix + std::string(4 - digits.size(), '0') + digits;
}

// The name serves as trace label and file name, and the order of the bundles decides which tile
// each one gets.
struct Sheet {
    std::string name;
    std::vector<std::string> bundles;
    bool eachPicture;
};

TEST(BattleFigures, EveryBossEnemyAndMonsterGimmickIsDrawn) {
    Testing::LogCapture log;
    registerAssetTypes();
    registerRenderTypes();
    registerPhysicsTypes();
    registerParticleTypes();  // the bosses' attack motes
    registerType<Animator>();
    registerType<AnimationClip>();
    registerType<AnimatorController>();
    registerBattleTypes();
    Shot::OffscreenWorld world;
    AssetStore store;
    std::string error;
    std::vector<Ref<LoadedBundle>> kits;
    // These stay open through every sheet, while the bundles of the figures are opened anew for
    // each sheet.
    for (const char* kit : {"kitfigure", "enemykit", "kiteffect", "mapgimmickkit"}) {
        kits.push_back(store.open(Shot::bakeBundle(BRAXO_SOURCE_DIR "/assets", kit).bytes, error));
        ASSERT_TRUE(kits.back()) << kit << ": " << error;
    }
    std::vector<Sheet> sheets = {
        {"bosses", {}, true}, {"enemies", {}, false}, {"monster_gimmicks", {}, false}};
    // Ids are filled up to four digits, so 6 gives boss0006 and 53 gives boss0053. An id must not
    // be longer than that, since the number of zeros is an unsigned difference.
    for (int id : {1, 2, 6, 11, 26, 53}) sheets[0].bundles.push_back(padded("boss", id));
    for (int id : {0, 71, 76}) sheets[1].bundles.push_back(padded("enemy", id));
    // The cloak's and the alter egos' shader holders (8 and 9) show nothing; the holders test below
    // looks at them.
    for (int kind = 1; kind <= 11; ++kind)
        if (kind != 8 && kind != 9) sheets[2].bundles.push_back(padded("mongimmick", kind));

    const std::string dir = std::string(BRAXO_BINARY_DIR) + "/tests/battle/enemies";
    std::filesystem::create_directories(dir);
    for (const Sheet& sheet : sheets) {
        SCOPED_TRACE(sheet.name);
        std::vector<Ref<LoadedBundle>> bundles;
        std::vector<Ref<GameObject>> shown;
        for (size_t i = 0; i < sheet.bundles.size(); ++i) {
            Ref<LoadedBundle> bundle =
                store.open(Shot::bakeBundle(BRAXO_SOURCE_DIR "/assets", sheet.bundles[i]).bytes, error);
            ASSERT_TRUE(bundle) << sheet.bundles[i] << ": " << error;
            bundles.push_back(bundle);
            // Declared inside the loop so that a bundle without a prefab stops at the assertion
            // below instead of showing the figure before it again. If a bundle has several
            // prefabs, the last path wins.
            Ref<GameObject> source;
            for (const std::string& path : bundle->assetPaths())
                if (path.ends_with(".prefab")) source = bundle->load<GameObject>(path);
            ASSERT_TRUE(source) << sheet.bundles[i] << "\n" << log.text();
            Ref<GameObject> copy = instantiate(*source);
            // Behaviours stay out: only the look is drawn.
            for (const auto& c : copy->getComponentsInChildren<Component>(true))
                if (c->type().name().starts_with("Braxo.Play.")) c->setEnabled(false);
            // A pool of pain spreads on its first frame, which a disabled effect never has.
            for (const auto& pool : copy->getComponentsInChildren<Eff_PoisonPuddle>(true))
                pool->transform().setLocalScale(Vector3::one());
            // The figures of a sheet all stand in the world at once, so they are spread along x:
            // the first at 0, the sixth at 200. Each camera then frames its own figure and not a
            // heap of them.
            copy->transform().setPosition({float(i) * 40, 0, 0});
            shown.push_back(copy);
        }

        constexpr int kColumns = 4, kTile = 256;
        // Rounds up to whole rows: six bosses give (6 + 3) / 4 = 2 rows and a picture of 1024 by
        // 512, nine gimmicks give 3 rows.
        const int rows = int(shown.size() + kColumns - 1) / kColumns;
        const int width = kColumns * kTile, height = rows * kTile;
        auto target = RenderTexture::create(width, height, 4);
        // Without a working graphics device the pictures are skipped, but the figures are still
        // loaded, stepped and checked for bounds.
        if (world.ready) {
            world.graphics.setScreenSize(width, height);
            world.graphics.setScreenTarget(Ref<RenderTexture>(target));
        }
        // The components left enabled get a frame before the bounds are measured for the cameras.
        world.engine.step();
        std::vector<Ref<GameObject>> cameras;
        for (size_t i = 0; i < shown.size(); ++i) {
            auto object = GameObject::create("Camera " + std::to_string(i));
            auto camera = object->addComponent<Camera>();
            camera->setFieldOfView(30);
            camera->setBackgroundColor(Color(0.36f, 0.52f, 0.30f, 1));
            const int column = int(i) % kColumns, row = int(i) / kColumns;
            // Viewport y grows upwards while the rows count downwards, hence the subtraction from
            // 1. Boss 53, at index 5 of two rows, has column 1 and row 1 and gets x 0.25, y 0,
            // width 0.25 and height 0.5.
            camera->setRect(Rect(float(column) / kColumns, 1.0f - float(row + 1) / float(rows),
                                 1.0f / kColumns, 1.0f / float(rows)));
            Bounds box = Shot::drawnBounds(*shown[i]);
            // Leaves a margin around the figure: a half-size of 2 is framed as 2.3.
            box.extents = box.extents * 1.15f;
            Shot::frame(*camera, box, {0, -0.8f, 0.6f}, 0.03f);
            cameras.push_back(object);
        }
        for (int i = 0; i < 10; ++i) world.engine.step();
        // Zero extents mean that nothing of the figure is drawn. This check names the figure at
        // fault, which an empty tile in the picture would not do.
        for (auto& s : shown) EXPECT_FALSE(Shot::drawnBounds(*s).extents == Vector3{}) << s->name();
        if (world.ready) {
            Image picture = world.graphics.capture();
            std::string problem;
            EXPECT_TRUE(savePng(picture, dir + "/" + sheet.name + ".png", problem)) << problem;
            // The flag sits in the loop condition, so a sheet that wants no single pictures never
            // enters the loop.
            for (size_t i = 0; sheet.eachPicture && i < shown.size(); ++i) {
                const int column = int(i) % kColumns, row = int(i) / kColumns;
                Image tile(kTile, kTile);
                // Copies the tile byte by byte at four bytes a pixel. For index 5 the source
                // starts at pixel row 256 and 1024 bytes into each row, which is the area its
                // camera drew to.
                for (int y = 0; y < kTile; ++y)
                    for (int x = 0; x < kTile * 4; ++x)
                        tile.pixels[size_t(y) * kTile * 4 + size_t(x)] =
                            picture.pixels[size_t(row * kTile + y) * size_t(width) * 4 +
                                           size_t(column * kTile * 4 + x)];
                // The index fits both lists because a bundle that fails to open or load ends the
                // test, so none is ever skipped.
                EXPECT_TRUE(savePng(tile, dir + "/" + sheet.bundles[i] + ".png", problem)) << problem;
            }
        }
        // The next sheet starts again at x 0, so this one's figures and cameras must be gone
        // before it is set up.
        for (auto& c : cameras) destroy(c);
        for (auto& s : shown) destroy(s);
        world.engine.step();
    }
    EXPECT_FALSE(log.contains("error")) << log.text();
}

// The holders of the cloak and the alter egos give the two character shaders the figures are drawn
// with, so that a fading figure swaps to one its alpha shows through.
TEST(BattleFigures, TheCloakAndAlterEgoHoldersGiveTheCharacterShaders) {
    Testing::LogCapture log;
    registerAssetTypes();
    registerRenderTypes();
    registerPhysicsTypes();
    registerBattleTypes();
    AssetStore store;
    std::string error;
    for (const char* name : {"mongimmick0008", "mongimmick0009"}) {
        SCOPED_TRACE(name);
        Ref<LoadedBundle> bundle =
            store.open(Shot::bakeBundle(BRAXO_SOURCE_DIR "/assets", name).bytes, error);
        ASSERT_TRUE(bundle) << error;
        // Fresh for each name, so the second holder cannot pass on the prefab of the first.
        Ref<GameObject> holder;
        for (const std::string& path : bundle->assetPaths())
            if (path.ends_with(".prefab")) holder = bundle->load<GameObject>(path);
        ASSERT_TRUE(holder) << log.text();
        auto pair = holder->getComponentInChildren<mbShader>(true);
        ASSERT_TRUE(pair);
        // Has to stop the test here, as the checks below reach through both references.
        ASSERT_TRUE(pair->m_Shader1 && pair->m_Shader2);
        // The order of the pair matters: the first is the opaque shader, the second the one that
        // blends. Name and blend mode are checked separately, so a shader with the right name but
        // the wrong blending fails too.
        EXPECT_EQ(pair->m_Shader1->name(), CHARA_SHADER_OPAQUE);
        EXPECT_EQ(pair->m_Shader2->name(), CHARA_SHADER_TRANSPARENT);
        EXPECT_EQ(pair->m_Shader1->options().blend, BlendMode::Opaque);
        EXPECT_EQ(pair->m_Shader2->options().blend, BlendMode::Alpha);
    }
    EXPECT_FALSE(log.contains("error")) << log.text();
}

}  // namespace
}  // namespace Braxo::Play
