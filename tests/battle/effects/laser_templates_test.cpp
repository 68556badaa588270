// The lasers of the sample game on their own templates: the laser pylon gathers its charge while
// its warning line shows and fires its beam at the launcher's time, and an enemy laser fired at a
// wall is cut where it meets the wall, sparks there, and draws its thread to the cut tip. Pictures
// of both, charging and firing, under the build tree's tests/battle/effects.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "battle/bullets/content_fixture.h"
#include "battle/effects/follow.h"
#include "battle/effects/laser_control.h"
#include "core/layer_names.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/image.h"
#include "engine/render/line_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "engine/scene/layers.h"

namespace Braxo::Play {
namespace {

class LaserTemplates : public BattleContentFixture {
  protected:
    Ref<GameObject> placeFrom(Ref<LoadedBundle> bundle, const std::string& path, Vector3 at,
                              eCollisionLayer parent) {
        const std::string full = "Assets/ABResources/" + path + ".prefab";
        EXPECT_TRUE(bundle && bundle->contains(full)) << full;
        if (!bundle || !bundle->contains(full)) return {};
        auto copy = instantiate(*bundle->load<GameObject>(full), at, Quaternion::identity());
        copy->transform().setParent(&layer(parent).transform());
        return copy;
    }
    void run(float seconds) { engine.run(static_cast<int>(std::lround(seconds * 60))); }

    // A block on the "Obstacle" physics layer that stands for a wall of the map.
    Ref<GameObject> wall(Vector3 at, Vector3 size) {
        auto root = GameObject::create("Wall", &layer(eCollisionLayer::MAP_GIMMICK).transform());
        root->transform().setPosition(at);
        root->addComponent<mbInfo>()->m_CollisionLayer = eCollisionLayer::MAP_GIMMICK;
        auto body = GameObject::create("Body", &root->transform());
        body->setLayer(Layers::fromName("Obstacle"));
        body->addComponent<BoxCollider>()->setSize(size);
        auto shape = body->addComponent<Shape>();
        shape->setKind(ShapeKind::Cube);
        shape->setSize(size);
        shape->setColor(Color(0.45f, 0.4f, 0.5f, 1));
        shape->apply();
        return root;
    }

    void picture(const std::string& name) {
        if (!world.ready) return;
        const std::string dir = std::string(BRAXO_BINARY_DIR) + "/tests/battle/effects";
        std::filesystem::create_directories(dir);
        std::string problem;
        world.engine.step();
        EXPECT_TRUE(savePng(world.graphics.capture(), dir + "/" + name, problem)) << problem;
    }
};

TEST_F(LaserTemplates, PylonChargesThenFiresAndEnemyBeamStopsAtTheWall) {
    ::Braxo::Sys::nameLayers();
    ASSERT_GE(Layers::fromName("Obstacle"), 0);
    const int width = 576, height = 1024;
    auto target = RenderTexture::create(width, height, 4);
    if (world.ready) {
        world.graphics.setScreenSize(width, height);
        world.graphics.setScreenTarget(Ref<RenderTexture>(target));
    }
    std::string error;
    auto pylonBundle = store.open(servedBytes("mapgimmick0028"), error);
    ASSERT_TRUE(pylonBundle) << error;
    auto pylon =
        placeFrom(pylonBundle, "Play/MapGimmick/Gimmick028", {-5, 0, -8}, eCollisionLayer::ENEMY_LASER);
    ASSERT_TRUE(pylon);
    auto pylonLaser = pylon->getComponent<Eff_LaserControl>();
    auto pylonCapsule = pylon->getComponent<CapsuleCollider>();
    auto charge = pylon->getComponent<Eff_LaserCharge>();
    ASSERT_TRUE(pylonLaser && pylonCapsule && charge);
    Transform* motes = pylon->transform().find("Charge");
    ASSERT_TRUE(motes);

    auto blocker = wall({5, 1, 8}, {8, 2, 1.5f});
    run(0.4f);
    // The enemy fires a little later, toward the wall 16 units ahead of it.
    auto enemyLaser = placeFrom(play, "Play/Bullet/EnemyBullet006", {5, 0, -8}, eCollisionLayer::ENEMY_LASER);
    ASSERT_TRUE(enemyLaser);
    // Placed by hand, it has no shooter to ride on: it stays where it was put.
    auto rider = enemyLaser->getComponent<mbFollow>();
    ASSERT_TRUE(rider);
    rider->setEnabled(false);
    auto beam = enemyLaser->getComponent<Eff_LaserControl>();
    auto cut = enemyLaser->getComponent<mbLaserLength>();
    ASSERT_TRUE(beam && cut);
    run(0.6f);

    // Charging: the motes gather and the warning line shows; nothing hurts yet.
    EXPECT_TRUE(charge->_playOld);
    EXPECT_TRUE(motes->gameObject().activeSelf());
    EXPECT_TRUE(motes->gameObject().getComponent<ParticleSystem>()->isPlaying());
    EXPECT_FALSE(pylonCapsule->enabled());
    EXPECT_GT(pylon->transform().find("Sign")->localScale().z, 0);
    EXPECT_FALSE(enemyLaser->getComponent<CapsuleCollider>()->enabled());
    picture("lasers_charging.png");

    run(0.8f);
    // Firing: the pylon's beam runs its record's 10 units with its capsule on, and its charge is gone.
    EXPECT_TRUE(pylonCapsule->enabled());
    EXPECT_NEAR(pylon->transform().find("Line")->localScale().z, 10.0f / 55, 1e-4);
    EXPECT_NEAR(pylonCapsule->height(), 10, 1e-3);
    EXPECT_FALSE(motes->gameObject().activeSelf());
    EXPECT_FALSE(pylonLaser->_signActive());
    // The enemy's beam stops at the wall's face (a sphere of the capsule's radius touches it).
    EXPECT_TRUE(cut->m_WallHit);
    EXPECT_NEAR(beam->_length, 16 - 0.75f - 0.45f, 0.05f);
    EXPECT_NEAR(enemyLaser->transform().find("Line")->localScale().z, beam->_length / 55, 1e-4);
    EXPECT_NEAR(cut->m_HitPos.z, 8 - 0.75f, 0.05f);
    auto thread = enemyLaser->transform().find("Thread")->gameObject().getComponent<LineRenderer>();
    ASSERT_EQ(thread->positionCount(), 2u);
    EXPECT_NEAR(thread->position(1).z, -8 + beam->_length, 0.05f) << "the thread ends at the cut tip";
    picture("lasers_firing.png");

    // The wall goes: the next length update gives the beam its whole reach again.
    destroyImmediate(Ref<Object>(blocker));
    run(0.2f);
    EXPECT_FALSE(cut->m_WallHit);
    EXPECT_FLOAT_EQ(beam->_length, 54);
}

}  // namespace
}  // namespace Braxo::Play
