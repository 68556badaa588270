// Every map-gimmick template, as the build baked it, instantiated and drawn: one tile a template on a
// contact sheet, and a picture of each, under the build tree's tests/battle/gimmicks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "battle/bullets/launch_position.h"
#include "battle/collision/types.h"
#include "battle/effects/laser_control.h"
#include "battle/effects/types.h"
#include "battle/gimmicks/generate.h"
#include "battle/gimmicks/types.h"
#include "engine/animation/animator.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/asset_types.h"
#include "engine/base/md5.h"
#include "engine/log_capture.h"
#include "engine/particles/particles.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "framing.h"
#include "offscreen.h"

namespace Braxo::Play {
namespace {

// The kinds that have a template, and what each shows.
const std::vector<int> KINDS = {1,   6,   9,   11,  12,  18,  21,  22,  23,  24,  25,  26,  28,  29,  49,
                                100, 102, 103, 104, 105, 106, 114, 139, 143, 148, 152, 153, 155, 156, 157};

// The effect components that a kind's behaviour plays, which its template must carry: the sparks of
// the hit routine (thorns, lava, planks, the saw, the bonfire), the melting of a broken ice block, the
// slow and speed-up circles' rings, the arrow turret's warning fan and element tint, the mines' sign,
// blast and element tint, the goddess statue's tremor, the greedy idol's aura, and the laser pylon's
// beam and charge.
const std::map<int, std::vector<const char*>> EFFECTS = {
    {28, {"Braxo.Play.Eff_LaserControl", "Braxo.Play.Eff_LaserCharge"}},
    {12, {"Braxo.Play.Eff_ParticleSystemTriggerPlay"}},
    {18, {"Braxo.Play.Eff_ParticleSystemTriggerPlay"}},
    {105, {"Braxo.Play.Eff_ParticleSystemTriggerPlay"}},
    {152, {"Braxo.Play.Eff_ParticleSystemTriggerPlay"}},
    {156, {"Braxo.Play.Eff_ParticleSystemTriggerPlay"}},
    {157, {"Braxo.Play.Eff_GraVeMapGimmick"}},
    {22, {"Braxo.Play.Eff_SlowMapGimmick"}},
    {49, {"Braxo.Play.Eff_SlowMapGimmick"}},
    {23, {"Braxo.Play.Eff_AttackMarkArea", "Braxo.Play.Eff_MaterialColor"}},
    {24, {"Braxo.Play.Eff_MineMapGimmick", "Braxo.Play.Eff_MaterialColor"}},
    {26, {"Braxo.Play.Eff_StealthMineMapGimmick", "Braxo.Play.Eff_MaterialColor"}},
    {102, {"Braxo.Play.mbEarthquakeEvent"}},
    {103, {"Braxo.Play.Eff_FalseGod"}},
};

std::string bundleOf(int kind) {
    std::string digits = std::to_string(kind);
    return "mapgimmick" + std::string(4 - digits.size(), '0') + digits;
}

// The served file of that bundle in this build's content. Baking each bundle here again would plan
// the whole asset tree once a bundle, which under the sanitizers outlasts the test's time limit.
std::vector<std::uint8_t> servedBytes(const std::string& bundle) {
    std::ifstream in(
        std::filesystem::path(BRAXO_BINARY_DIR) / "content/server" / md5Hex(std::string_view(bundle)),
        std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(MapGimmickTemplates, EveryKindLoadsAndIsDrawn) {
    Testing::LogCapture log;
    registerAssetTypes();
    registerRenderTypes();
    registerPhysicsTypes();
    registerParticleTypes();
    registerType<Animator>();
    registerType<AnimationClip>();
    registerType<AnimatorController>();
    registerEffectTypes();
    registerGimmickTypes();    // a template may carry its own behaviour, tuned
    registerCollisionTypes();  // and the colliders it builds for itself
    registerType<mbLaunchPosition>();
    Shot::OffscreenWorld world;
    AssetStore store;
    std::string error;
    Ref<LoadedBundle> kit = store.open(servedBytes("mapgimmickkit"), error);
    ASSERT_TRUE(kit) << error;
    Ref<LoadedBundle> sparks = store.open(servedBytes("kiteffect"), error);  // the hit sparks' picture
    ASSERT_TRUE(sparks) << error;

    std::vector<Ref<LoadedBundle>> bundles;
    std::vector<Ref<GameObject>> gimmicks;
    for (size_t i = 0; i < KINDS.size(); ++i) {
        Ref<LoadedBundle> bundle = store.open(servedBytes(bundleOf(KINDS[i])), error);
        ASSERT_TRUE(bundle) << bundleOf(KINDS[i]) << ": " << error;
        bundles.push_back(bundle);
        Ref<GameObject> source;
        for (const std::string& path : bundle->assetPaths())
            if (path.ends_with(".prefab")) source = bundle->load<GameObject>(path);
        ASSERT_TRUE(source) << bundleOf(KINDS[i]) << "\n" << log.text();
        Ref<GameObject> gimmick = instantiate(*source);
        if (auto builder = gimmick->getComponent<mbGenerate>()) builder->m_Pattern = {0x3C18, 0x0E7E, 0, 0};
        gimmick->transform().setPosition({float(i) * 40, 0, 0});
        // The hazards as they look when they strike: a laser fires at once.
        if (auto laser = gimmick->getComponent<Eff_LaserControl>()) laser->_timingA = 0.1f;
        if (auto wanted = EFFECTS.find(KINDS[i]); wanted != EFFECTS.end())
            for (const char* name : wanted->second) {
                const TypeInfo* type = TypeInfo::find(name);
                ASSERT_TRUE(type) << name;
                EXPECT_FALSE(gimmick->getComponentsInChildren(*type, true).empty())
                    << gimmick->name() << " lacks its " << name;
            }
        gimmicks.push_back(gimmick);
    }

    constexpr int kColumns = 6, kTile = 256;
    const int rows = int(gimmicks.size() + kColumns - 1) / kColumns;
    const int width = kColumns * kTile, height = rows * kTile;
    auto target = RenderTexture::create(width, height, 4);
    if (world.ready) {
        world.graphics.setScreenSize(width, height);
        world.graphics.setScreenTarget(Ref<RenderTexture>(target));
    }
    world.engine.step();
    for (size_t i = 0; i < gimmicks.size(); ++i) {
        auto camera = GameObject::create("Camera " + std::to_string(i))->addComponent<Camera>();
        camera->setFieldOfView(30);
        camera->setBackgroundColor(Color(0.36f, 0.52f, 0.30f, 1));  // a meadow under them
        const int column = int(i) % kColumns, row = int(i) / kColumns;
        camera->setRect(Rect(float(column) / kColumns, 1.0f - float(row + 1) / float(rows), 1.0f / kColumns,
                             1.0f / float(rows)));
        Bounds box = Shot::drawnBounds(*gimmicks[i]);
        box.extents = box.extents * 1.15f;
        // From above and in front, as the battle camera sees the floor.
        Shot::frame(*camera, box, {0, -0.8f, 0.6f}, 0.03f);
    }
    for (int i = 0; i < 30; ++i) world.engine.step();
    for (auto& g : gimmicks) EXPECT_FALSE(Shot::drawnBounds(*g).extents == Vector3{}) << g->name();
    if (!world.ready) return;
    const std::string dir = std::string(BRAXO_BINARY_DIR) + "/tests/battle/gimmicks";
    std::filesystem::create_directories(dir);
    Image sheet = world.graphics.capture();
    std::string problem;
    EXPECT_TRUE(savePng(sheet, dir + "/map_gimmicks.png", problem)) << problem;
    for (size_t i = 0; i < gimmicks.size(); ++i) {
        const int column = int(i) % kColumns, row = int(i) / kColumns;
        Image tile(kTile, kTile);
        for (int y = 0; y < kTile; ++y)
            for (int x = 0; x < kTile * 4; ++x)
                tile.pixels[size_t(y) * kTile * 4 + size_t(x)] =
                    sheet
                        .pixels[size_t(row * kTile + y) * size_t(width) * 4 + size_t(column * kTile * 4 + x)];
        EXPECT_TRUE(savePng(tile, dir + "/" + gimmicks[i]->name() + ".png", problem)) << problem;
    }
    EXPECT_FALSE(log.contains("error")) << log.text();
}

}  // namespace
}  // namespace Braxo::Play
