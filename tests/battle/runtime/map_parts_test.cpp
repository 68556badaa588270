// The map parts of the adventure, baked by the real bake: the floor that the floor navigation reads
// from each part agrees with what the part shows (walls where walls stand, holes under the pits,
// water under the pools and plain ground elsewhere), walls become obstacles, and each part is drawn
// from the battle camera into a picture under the build tree's tests/battle/maps.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "battle/runtime/floor_navi.h"
#include "battle/runtime/map_entry.h"
#include "battle/types.h"
#include "content/content_loaders.h"
#include "engine/animation/animation.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/asset_types.h"
#include "engine/log_capture.h"
#include "engine/particles/particles.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "kit_bundle.h"
#include "offscreen.h"

namespace Braxo::Play {
namespace {

using Check = mbFloorNavi::eCheckType;

struct Part {
    int map, kind;
    bool timeline;
};
// Every part that carries a floor of its own, and the plain ones beside them.
const std::vector<Part> PARTS = {{1, 0, false}, {1, 1, false}, {1, 2, false}, {5, 0, true}, {5, 1, true},
                                 {5, 2, true},  {6, 0, true},  {6, 1, true},  {6, 2, true}};

std::string digits(int n, int width) {
    std::string s = std::to_string(n);
    return std::string(size_t(width) - s.size(), '0') + s;
}

// What the floor is at a point of a part: "ground", "wall", "hole", "water" or "none".
std::string floorAt(mbFloorNavi& navi, Vector3 local) {
    int tri = -1;
    if (!navi.GetFloor0(0, local, Check::UNCONDITIONAL_TYPE, 0.01f, tri) || tri < 0) return "none";
    float y = navi.GetY(0, tri);
    if (y > 0.1f) return "wall";
    if (y < -0.1f) return "hole";
    Color32 c = navi.m_FloorNavi[0].m_FloorLeaf[size_t(tri)].m_Color;
    return c.r == 255 && c.g == 0 && c.b == 0 ? "water" : "ground";
}

TEST(MapParts, TheFloorReadsAsThePartLooks) {
    Testing::LogCapture log;
    registerAssetTypes();
    registerRenderTypes();
    registerPhysicsTypes();
    registerParticleTypes();
    registerAnimationTypes();
    registerBattleTypes();
    Sys::installContentLoaders();  // the props' materials
    Shot::OffscreenWorld world;
    AssetStore store;
    std::string error;
    std::vector<Ref<LoadedBundle>> bundles;
    for (const char* name : {"kitground", "kiteffect", "map0001", "map0005", "map0006"}) {
        bundles.push_back(store.open(Shot::bakeBundle(BRAXO_SOURCE_DIR "/assets", name).bytes, error));
        ASSERT_TRUE(bundles.back()) << name << ": " << error;
    }

    constexpr int kWidth = 288, kHeight = 512;
    auto target = RenderTexture::create(kWidth, kHeight, 4);
    if (world.ready) {
        world.graphics.setScreenSize(kWidth, kHeight);
        world.graphics.setScreenTarget(Ref<RenderTexture>(target));
    }
    const std::string dir = std::string(BRAXO_BINARY_DIR) + "/tests/battle/maps";
    std::filesystem::create_directories(dir);

    for (const Part& p : PARTS) {
        const std::string path =
            "assets/abresources/play/map/stage" + digits(p.map, 3) + "/part" + digits(p.kind, 3) + ".prefab";
        Ref<GameObject> source;
        for (const Ref<LoadedBundle>& bundle : bundles)
            for (const std::string& asset : bundle->assetPaths())
                if (asset == path) source = bundle->load<GameObject>(path);
        ASSERT_TRUE(source) << path << "\n" << log.text();
        SCOPED_TRACE(path);

        auto stage = GameObject::create("Stage");
        auto map = stage->addComponent<mbMapEntry>();
        map->m_UseTimeLine = p.timeline;
        map->m_Size = 1;
        map->m_SizeX = p.timeline ? 1 : 0;
        map->m_Index = {0};
        map->m_PartsOrgs = {source};
        auto navi = stage->addComponent<mbFloorNavi>();
        navi->Init(1);
        navi->CheckMap(0);
        ASSERT_GT(navi->m_FloorNavi[0].m_LeafNum, 0);

        // Each feature the part shows stands on a floor of its kind, and just outside the field's
        // middle the ground is open.
        int walls = 0;
        Transform* features = source->transform().find("Features");
        if (features)
            for (Transform* f : features->children()) {
                const std::string& name = f->gameObject().name();
                std::string expected = name.starts_with("Wall")    ? "wall"
                                       : name.starts_with("Hole")  ? "hole"
                                       : name.starts_with("Water") ? "water"
                                                                   : "?";
                Vector3 at = f->localPosition();
                EXPECT_EQ(floorAt(*navi, {at.x, 0, at.z}), expected) << name;
                walls += expected == "wall";
            }
        else
            EXPECT_EQ(floorAt(*navi, {0, 0, 0}), "ground");
        // The part's floor covers its whole cell, so nothing falls through between parts.
        const float halfX = p.timeline ? 12.4f : 19.9f;
        for (Vector3 corner : {Vector3{-halfX, 0, -24.9f}, Vector3{halfX, 0, -24.9f},
                               Vector3{-halfX, 0, 24.9f}, Vector3{halfX, 0, 24.9f}})
            EXPECT_NE(floorAt(*navi, corner), "none") << corner.x << ", " << corner.z;
        // Walls stop the unit and the enemies: their obstacle carries capsules along each run.
        const Ref<GameObject>& obstacle = navi->m_FloorNavi[0].m_ObstacleObj;
        if (walls > 0) {
            ASSERT_TRUE(obstacle);
            EXPECT_FALSE(obstacle->getComponentsInChildren<CapsuleCollider>(true).empty());
        } else {
            EXPECT_FALSE(obstacle);
        }

        if (!world.ready) {
            destroy(stage);
            continue;
        }
        // As the battle camera sees the part at the start of its map: a strip part from its near
        // edge, a timeline cell centred in the view.
        auto part = instantiate(*source);
        if (!p.timeline) part->transform().setPosition({0, 0, -25.02f});
        auto camera = GameObject::create("Camera");
        camera->transform().setPosition({0, 40, -48.5283f});
        camera->transform().setEulerAngles({44.0417f, 0, 0});
        auto lens = camera->addComponent<Camera>();
        lens->setFieldOfView(31.0022f);
        lens->setBackgroundColor(Color(0.1f, 0.1f, 0.12f, 1));
        for (int i = 0; i < 3; ++i) world.engine.step();
        Image picture = world.graphics.capture();
        std::string problem;
        EXPECT_TRUE(
            savePng(picture, dir + "/map" + digits(p.map, 3) + "_part" + digits(p.kind, 3) + ".png", problem))
            << problem;
        destroy(camera);
        destroy(part);
        destroy(stage);
        world.engine.step();
    }
    EXPECT_FALSE(log.contains("error")) << log.text();
}

}  // namespace
}  // namespace Braxo::Play
