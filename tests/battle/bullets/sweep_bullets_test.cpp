// The containers move their bullets to positions worked out by hand, are reused while they have
// room, and remove themselves once their bullets are gone.
#include <gtest/gtest.h>

#include "bare_bullet_man.h"
#include "battle/bullets/bullet_bundle_01.h"
#include "battle/bullets/bullet_bundle_02.h"
#include "battle/bullets/bullet_data.h"
#include "battle/bullets/bullet_man.h"
#include "battle/bullets/bullet_movers.h"
#include "battle/bullets/shield_bundles.h"
#include "battle/collision/info.h"
#include "battle/gimmicks/gimmick_action_base.h"
#include "battle/party/calc.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/layers.h"

namespace Braxo::Play {
namespace {

using BT = mbBulletMan::eBulletType;

class SweepBullets : public ::testing::Test {
  protected:
    Engine engine;
    Ref<GameObject> host = GameObject::create("Bullets");
    Ref<mbBulletMan> man = host->addComponent<mbBulletMan>();
    Ref<GameObject> layer = GameObject::create("ENEMY_BULLET");
    std::shared_ptr<GameObject> enemyBullet = GameObject::createTemplate("EnemyBullet000");
    std::vector<Ref<GameObject>> tables;

    void SetUp() override {
        prepareBareBulletMan(*man);
        man->m_LayersObj[static_cast<size_t>(eCollisionLayer::ENEMY_BULLET)] = layer;
        man->m_CollisionLayer[0] = eCollisionLayer::ENEMY_BULLET;
        man->m_UseShriken[0] = true;
        auto bullets = enemyBullet->addComponent<mbBulletBundle01>();
        bullets->m_ID = 0;
        auto system = enemyBullet->addComponent<ParticleSystem>();
        system->main().startLifetime = 9999;
        system->main().startSize = 1;
        man->m_BulletOrgs[0] = Ref<GameObject>(enemyBullet);

        std::vector<const mbBulletData*> sources;
        for (int k = 0; k < 10; ++k) {
            auto obj = GameObject::create("Data");
            auto data = obj->addComponent<mbBulletData>();
            if (k == 0) {
                for (int i = 0; i < 2; ++i)
                    data->m_BulletLaunchBase.push_back(std::make_shared<cBulletLaunchBase>());
            }
            tables.push_back(obj);
            sources.push_back(data.get());
        }
        man->MergeTables(sources);
    }

    cBulletLaunchBase& base(int i) { return *man->m_BulletLaunchBase[static_cast<size_t>(i)]; }
    mbBulletBundle01* container() {
        auto children = layer->transform().children();
        return children.empty() ? nullptr
                                : children.front()->gameObject().getComponent<mbBulletBundle01>().get();
    }
};

TEST_F(SweepBullets, EnemyBulletsFlyStraightAndAccelerateByFixedSteps) {
    auto& straight = base(0);
    straight.m_LaunchAimPlayer = false;
    straight.m_LaunchCenterAngle = 90;  // 270 + 90: along +x
    straight.m_LaunchSpeed = 6;
    engine.step();  // a frame has passed, so the launch falls after it
    man->LaunchBullet(Vector3(), 0, 0, 0, BT::ENEMY_BULLET, 0, 0, 10, 0, 0);
    auto* c = container();
    ASSERT_NE(c, nullptr);
    engine.run(60);
    ASSERT_TRUE(c->m_Shuriken);
    // Launched between frames into a new container: one frame ahead, then 60 frames of 0.1.
    EXPECT_NEAR(c->m_Shuriken->particle(0).position.x, 6.1f, 1e-3);
    EXPECT_NEAR(c->m_Shuriken->particle(0).position.z, 0, 1e-4);

    auto& faster = base(1);
    faster = straight;
    faster.m_AccelValAfterLaunch = 6;  // from 6 to 12 at once, 0.5 s after launch
    faster.m_TimeAfterLaunch = 0.5f;
    man->LaunchBullet(Vector3(0, 0, 5), 1, 0, 0, BT::ENEMY_BULLET, 0, 0, 10, 0, 0);
    // The container had room, so it took the second volley.
    EXPECT_EQ(layer->transform().childCount(), 1u);
    engine.run(60);
    const Vector3 second = c->m_Shuriken->particle(1).position;
    EXPECT_NEAR(second.z, 5, 1e-4);
    // The age starts at 0 in a stepped container: 0.5 s at 6, then 0.5 s at 12, plus the frame the
    // particle system moves after the last step.
    EXPECT_NEAR(second.x, 6 * 0.5f + 12 * 0.5f + 12.0f / 60.0f, 0.25f);
}

TEST_F(SweepBullets, EnemyContainerRemovesItselfAfterItsBulletsFade) {
    auto& shortLived = base(0);
    shortLived.m_LaunchAimPlayer = false;
    shortLived.m_LaunchSpeed = 1;
    shortLived.m_LifeTime = 0.25f;
    man->LaunchBullet(Vector3(), 0, 0, 0, BT::ENEMY_BULLET, 0, 0, 10, 0, 0);
    ASSERT_NE(container(), nullptr);
    engine.run(20);  // a quarter second of life
    ASSERT_NE(container(), nullptr);
    EXPECT_GT(container()->m_BulletWork[0].m_Fade, 0);
    engine.run(10);  // six frames of fading at the default speed, then an empty frame
    EXPECT_EQ(container(), nullptr);
}

TEST_F(SweepBullets, ChildVolleyOfNoLaunchesFiresNothing) {
    auto& parent = base(0);
    parent.m_LaunchAimPlayer = false;
    parent.m_UseSpawn = true;
    parent.m_SpawnId = man->m_PatIndex[9];  // reserve pattern 0: default record
    auto& child = *man->m_BulletLaunchPattern[static_cast<size_t>(parent.m_SpawnId)];
    child.m_LaunchNumber = 0;
    child.m_BreakCount = 1;
    child.m_BreakInterval = 0;
    child.m_LaunchInterval = 0;
    child.m_BulletLaunchBaseTable = {0};
    man->LaunchBullet(Vector3(), 0, 0, 0, BT::ENEMY_BULLET, 0, 0, 10, 0, 0);
    engine.run(5);
    ASSERT_NE(container(), nullptr);
    EXPECT_EQ(container()->m_EmitNum, 1);
}

// The game's battle camera, looking down the field at the origin.
Ref<Camera> battleCamera() {
    auto obj = GameObject::create("Main Camera");
    obj->transform().setPosition(Vector3(0, 40, -48.53f));
    obj->transform().setEulerAngles(Vector3(44.04f, 0, 0));
    return obj->addComponent<Camera>();
}

int bulletsOnLayer(const GameObject& layer) {
    int count = 0;
    for (Transform* child : layer.transform().children())
        if (auto c = child->gameObject().getComponent<mbBulletBundle01>()) count += c->m_EmitNum;
    return count;
}

TEST_F(SweepBullets, ChildVolleyInGroupsOfOneWithoutABreakFiresAtItsInterval) {
    auto camera = battleCamera();
    man->m_c1 = camera;
    auto& parent = base(0);
    parent.m_LaunchAimPlayer = false;
    parent.m_UseSpawn = true;
    parent.m_SpawnTime = 0.005f;
    parent.m_SpawnId = man->m_PatIndex[9];
    auto& child = *man->m_BulletLaunchPattern[static_cast<size_t>(parent.m_SpawnId)];
    // Groups of one shot with no time between groups: each group cycle takes one interval.
    child.m_LaunchNumber = 3;
    child.m_BreakCount = 1;
    child.m_BreakInterval = 0;
    child.m_LaunchInterval = 0.105f;
    child.m_BulletLaunchBaseTable = {1};
    base(1).m_LaunchAimPlayer = false;
    man->LaunchBullet(Vector3(), 0, 0, 0, BT::ENEMY_BULLET, 0, 0, 10, 0, 0);
    ASSERT_NE(container(), nullptr);
    engine.run(4);  // the first child is due at once
    EXPECT_EQ(bulletsOnLayer(*layer), 2);
    engine.run(6);  // 0.105 s on
    EXPECT_EQ(bulletsOnLayer(*layer), 3);
    engine.run(30);  // the third at 0.21 s, then no more
    EXPECT_EQ(bulletsOnLayer(*layer), 4);
}

// A reflecting shot makes a chain chest ray-testable for its pass, bounces off it, and leaves the
// chest's sphere switched off again.
TEST_F(SweepBullets, ReflectingShotBouncesOffAChainChest) {
    if (Layers::fromName("MapGimmick") < 0) Layers::setName(8, "MapGimmick");
    auto camera = battleCamera();
    man->m_c1 = camera;
    cCalc::m_MainCamera = camera;
    auto gimmicks = GameObject::create("MONSTER_GIMMICK");
    man->m_LayersObj[static_cast<size_t>(eCollisionLayer::MONSTER_GIMMICK)] = gimmicks;
    auto chestObj = GameObject::create("Chest", &gimmicks->transform());
    chestObj->setLayer(Layers::fromName("MapGimmick"));
    auto chest = chestObj->addComponent<mbGimmickActionBase>();
    chest->m_ActionTypeId = 24;
    chest->m_ForceWillRender = true;

    auto shotObj = GameObject::create("Shot");
    auto shots = shotObj->addComponent<mbBulletBundle02>();
    shots->m_ShotType = mbBulletBase::eShotType::REFLECT;
    shotObj->addComponent<ParticleSystem>()->main().startLifetime = 9999;
    Particle p;
    p.position = Vector3(0, 0, -3);
    p.velocity = Vector3(0, 0, 30);
    p.startSize = 0.4f;
    p.startLifetime = p.remainingLifetime = 9999;
    shots->m_Particles = {p};
    cBulletWork w;
    w.m_Life = 1;
    w.m_LifeTime = 10;
    w.m_Scale = 0.4f;
    w.m_Angle = 90;
    w.m_LaunchSpeed = 30;
    w.m_Simple = true;
    shots->m_BulletWork = {w};
    shots->m_EmitNum = 1;
    engine.run(3);
    ASSERT_TRUE(shots->m_Initilized);
    ASSERT_TRUE(shots->m_Shuriken);
    engine.run(10);
    // The chest's sphere, from the tuning's built-in centre and radius, is off between passes.
    auto sphere = chestObj->getComponent<SphereCollider>();
    ASSERT_TRUE(sphere);
    EXPECT_TRUE(chestObj->getComponent<Body>()->isKinematic());
    EXPECT_NEAR(sphere->center().z, 1.1f, 1e-5);
    EXPECT_NEAR(sphere->radius(), 1.2f, 1e-5);
    EXPECT_FALSE(sphere->enabled());
    // It met the near side of the sphere and now flies back down the field.
    EXPECT_NEAR(shots->m_BulletWork[0].m_Angle, 270, 1e-3);
    EXPECT_LT(shots->m_Shuriken->particle(0).velocity.z, 0);
    EXPECT_LT(shots->m_Shuriken->particle(0).position.z, -0.1f);
    cCalc::m_MainCamera = {};
}

// Movers that do not blink keep the colour their template gives their bullets.
template <class Mover>
void expectAuthoredAlphaKept(Engine& engine) {
    auto obj = GameObject::create("Mover");
    auto mover = obj->addComponent<Mover>();
    obj->addComponent<ParticleSystem>()->main().startLifetime = 9999;
    Particle p;
    p.startColor.a = 100;
    p.startSize = 1;
    p.startLifetime = p.remainingLifetime = 9999;
    mover->m_Particles = {p};
    cBulletWork w;
    w.m_Life = 1;
    w.m_LifeTime = 10;
    w.m_Simple = true;
    mover->m_BulletWork = {w};
    mover->m_EmitNum = 1;
    engine.run(5);
    ASSERT_TRUE(mover->m_Shuriken);
    EXPECT_EQ(mover->m_Shuriken->particle(0).startColor.a, 100);
    mover->m_BlinkTime = 1;  // from 1 to 1: fully opaque
    mover->m_BlinkVal1 = mover->m_BlinkVal2 = 1;
    mover->m_RBlinkTime = 1;
    engine.run(1);
    EXPECT_EQ(mover->m_Shuriken->particle(0).startColor.a, 255);
}

TEST_F(SweepBullets, MoversWithoutBlinkKeepTheirAuthoredAlpha) {
    expectAuthoredAlphaKept<mbBulletBundle05>(engine);
    expectAuthoredAlphaKept<mbBulletBundle06>(engine);
    expectAuthoredAlphaKept<mbBulletBundle13>(engine);
    expectAuthoredAlphaKept<mbBulletBundle16>(engine);  // the flying shield
}

}  // namespace
}  // namespace Braxo::Play
