#include <gtest/gtest.h>

#include "battle/bullets/bullet_base.h"
#include "battle/collision/capsule_collider.h"
#include "battle/collision/collision_info.h"
#include "battle/collision/collision_man.h"
#include "battle/collision/hit_context.h"
#include "battle/collision/obstacle.h"
#include "battle/effects/follow.h"
#include "battle/gimmicks/gimmick_action_base.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace Braxo::Play {
namespace {

// A wall gimmick with one box collider, in a MAP_GIMMICK container with no camera: floor points are
// the world points themselves.
class GimmickLeavesTest : public ::testing::Test {
  protected:
    Engine engine;
    Ref<GameObject> container = GameObject::create("MAP_GIMMICK");
    Ref<mbCollisionInfo> info = container->addComponent<mbCollisionInfo>();

    const cCollisionLeaf& wall(Vector3 halfExtents, Vector3 centre = {}) {
        info->m_CollisionLayer = eCollisionLayer::MAP_GIMMICK;
        auto object = GameObject::create("Wall", &container->transform());
        object->transform().setPosition(centre);
        object->addComponent<mbGimmickActionBase>()->m_BulletObstacle = true;
        object->addComponent<BoxCollider>()->setSize(halfExtents * 2);
        info->CheckCollisionInfo(false);
        EXPECT_EQ(info->m_LeafNum, 1);
        return info->m_CollisionLeaf[0];
    }
};

TEST_F(GimmickLeavesTest, ALongBoxBecomesARowOfCircles) {
    const cCollisionLeaf& leaf = wall({10, 0.5f, 3}, {2, 0, 0});
    ASSERT_EQ(leaf.m_ColliderNum, 3);
    EXPECT_FLOAT_EQ(leaf.m_Collider[0].m_Pos.x, 2 - 7);
    EXPECT_FLOAT_EQ(leaf.m_Collider[1].m_Pos.x, 2);
    EXPECT_FLOAT_EQ(leaf.m_Collider[2].m_Pos.x, 2 + 7);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(leaf.m_Collider[static_cast<size_t>(i)].m_Radius, 3);
}

// The grid of a large box spans it from edge to edge, so its far corner stops bullets too.
TEST_F(GimmickLeavesTest, ALargeBoxGridSpreadsFromEdgeToEdge) {
    const cCollisionLeaf& leaf = wall({10, 0.5f, 10});
    ASSERT_EQ(leaf.m_ColliderNum, 16);
    float xmin = 1e9f, xmax = -1e9f, zmin = 1e9f, zmax = -1e9f;
    for (int i = 0; i < 16; ++i) {
        const cBulletCollider& c = leaf.m_Collider[static_cast<size_t>(i)];
        EXPECT_FLOAT_EQ(c.m_Radius, 4);
        xmin = std::min(xmin, c.m_Pos.x), xmax = std::max(xmax, c.m_Pos.x);
        zmin = std::min(zmin, c.m_Pos.z), zmax = std::max(zmax, c.m_Pos.z);
    }
    EXPECT_FLOAT_EQ(xmin, -6);
    EXPECT_FLOAT_EQ(xmax, 6);
    EXPECT_FLOAT_EQ(zmin, -6);
    EXPECT_FLOAT_EQ(zmax, 6);
}

TEST_F(GimmickLeavesTest, AnEmptiedLayerKeepsItsOldTreeButCountsNoLeaves) {
    wall({1, 1, 1});
    EXPECT_TRUE(info->HasTree());
    for (Transform* child : container->transform().children())
        destroyImmediate(Ref<GameObject>(&child->gameObject()));
    info->onUpdate();
    EXPECT_EQ(info->m_LeafNum, 0);
    EXPECT_TRUE(info->HasTree());
}

// An obstacle makes one capsule leaf a capsule of its live parts; a part that is switched off is no
// wall, while a capsule that is only disabled still counts.
TEST_F(GimmickLeavesTest, AnObstacleTakesTheCapsulesOfItsLivePartsOnly) {
    info->m_CollisionLayer = eCollisionLayer::MAP_GIMMICK;
    auto object = GameObject::create("Rock", &container->transform());
    object->addComponent<mbGimmickActionBase>()->m_BulletObstacle = true;
    object->addComponent<mbObstacle>();
    auto part = [&](const char* name, float x) {
        auto p = GameObject::create(name, &object->transform());
        p->transform().setLocalPosition({x, 0, 0});
        auto capsule = p->addComponent<CapsuleCollider>();
        capsule->setRadius(1);
        capsule->setHeight(4);
        capsule->setDirection(Axis::Z);
        return p;
    };
    part("Live", 0);
    part("Disabled", 5)->getComponent<CapsuleCollider>()->setEnabled(false);
    part("Hidden", 10)->setActive(false);
    info->CheckCollisionInfo(false);
    ASSERT_EQ(info->m_LeafNum, 2);
    for (int i = 0; i < 2; ++i) {
        const cCollisionLeaf& leaf = info->m_CollisionLeaf[static_cast<size_t>(i)];
        EXPECT_EQ(leaf.m_ColliderType, mbCollisionInfo::COLLIDER_TYPE_CAPSULE);
        EXPECT_EQ(leaf.m_PartIdx, i);
        EXPECT_FLOAT_EQ(leaf.m_Collider[0].m_Pos.x, 5.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(leaf.m_Collider[0].m_Pos.z, -1);
        EXPECT_FLOAT_EQ(leaf.m_Collider[1].m_Pos.z, 1);
    }
}

// On the laser layers a beam that traces its follower sweeps from where it is to where the follower
// takes it next, and a ball with its own motion reaches ahead by this frame's move.
TEST_F(GimmickLeavesTest, ATracedBeamSweepsToItsNextPlaceAndAMovingBallReachesAhead) {
    info->m_CollisionLayer = eCollisionLayer::PLAYER_LASER;
    auto beam = GameObject::create("Beam", &container->transform());
    auto capsule = beam->addComponent<CapsuleCollider>();
    capsule->setRadius(0.5f);
    capsule->setHeight(5);
    capsule->setDirection(Axis::Z);
    auto next = GameObject::create("Next");
    next->transform().setPosition({3, 0, 0});
    auto follow = beam->addComponent<mbFollow>();
    follow->m_NextObj = next;

    // Untraced first: a plain capsule of two circles.
    info->CheckCollisionInfo(false);
    ASSERT_EQ(info->m_LeafNum, 1);
    EXPECT_EQ(info->m_CollisionLeaf[0].m_ColliderType, mbCollisionInfo::COLLIDER_TYPE_CAPSULE);

    follow->m_Trace = true;
    info->CheckCollisionInfo(false);
    ASSERT_EQ(info->m_LeafNum, 1);
    {
        const cCollisionLeaf& leaf = info->m_CollisionLeaf[0];
        EXPECT_EQ(leaf.m_ColliderType, mbCollisionInfo::COLLIDER_TYPE_MCAPSULE);
        EXPECT_EQ(leaf.m_ColliderNum, 1);
        ASSERT_GE(leaf.m_Collider.size(), 4u);
        const float expect[4][2] = {{0, -2}, {0, 2}, {3, -2}, {3, 2}};
        for (size_t c = 0; c < 4; ++c) {
            EXPECT_FLOAT_EQ(leaf.m_Collider[c].m_Pos.x, expect[c][0]) << c;
            EXPECT_FLOAT_EQ(leaf.m_Collider[c].m_Pos.z, expect[c][1]) << c;
            EXPECT_FLOAT_EQ(leaf.m_Collider[c].m_Radius, 0.5f) << c;
        }
        EXPECT_FLOAT_EQ(leaf.m_AABB.xMax(), 3.5f);
    }

    destroyImmediate(beam);
    auto ball = GameObject::create("Ball", &container->transform());
    ball->addComponent<SphereCollider>()->setRadius(1);
    auto motion = ball->addComponent<mbVelocity>();
    motion->setEnabled(false);
    motion->m_DeltaPos = {0, 0, 0.5f};
    info->CheckCollisionInfo(false);
    ASSERT_EQ(info->m_LeafNum, 1);
    const cCollisionLeaf& leaf = info->m_CollisionLeaf[0];
    EXPECT_EQ(leaf.m_ColliderType, mbCollisionInfo::COLLIDER_TYPE_SPHERE);
    EXPECT_FLOAT_EQ(leaf.m_Collider[0].m_Pos.z, 0);
    EXPECT_FLOAT_EQ(leaf.m_Vel.z, 30);  // half a unit in a frame of 1/60 s
    EXPECT_FLOAT_EQ(leaf.m_AABB.yMin(), -1);
    EXPECT_FLOAT_EQ(leaf.m_AABB.yMax(), 1.5f);
}

// A capsule run along its curves counts on a laser layer only while its switch curve has it on: with
// the default switch, off at the start, on during the run and off again from its end on, while its
// height and place follow their curves and then hold at the end.
TEST_F(GimmickLeavesTest, ACurvedCapsuleIsALeafOnlyWhileItsRunHasItOn) {
    info->m_CollisionLayer = eCollisionLayer::PLAYER_LASER;
    auto shot = GameObject::create("Shot", &container->transform());
    auto reach = GameObject::create("Reach", &shot->transform());
    auto capsule = reach->addComponent<CapsuleCollider>();
    capsule->setDirection(Axis::Z);
    auto run = reach->addComponent<mbCapsuleCollider>();
    run->m_CurveTime = 0.5f;  // 30 frames
    run->m_H = cTuningCurve{{0, 1}, {1, 3}};
    run->m_Z = cTuningCurve{{0, 2}, {1, 0}};
    auto leaves = [&] {
        info->CheckCollisionInfo(false);
        return info->m_LeafNum;
    };
    engine.step();  // the run's first frame, at its start
    EXPECT_FALSE(capsule->enabled());
    EXPECT_EQ(leaves(), 0);
    engine.run(14);  // half way
    EXPECT_TRUE(capsule->enabled());
    EXPECT_NEAR(capsule->height(), 2, 0.1f);
    EXPECT_NEAR(reach->transform().localPosition().z, 1, 0.1f);
    EXPECT_FLOAT_EQ(capsule->radius(), 0.5f);
    ASSERT_EQ(leaves(), 1);
    EXPECT_EQ(info->m_CollisionLeaf[0].m_ColliderType, mbCollisionInfo::COLLIDER_TYPE_CAPSULE);
    engine.run(20);  // past its end
    EXPECT_FALSE(capsule->enabled());
    EXPECT_EQ(leaves(), 0);
    EXPECT_FLOAT_EQ(capsule->height(), 3);
    EXPECT_FLOAT_EQ(reach->transform().localPosition().z, 0);
    engine.run(5);
    EXPECT_FALSE(capsule->enabled());
}

// The tree of a layer is built when a walk first needs it, over the leaves of the layer's last
// rebuild: every change of the leaves between two walks must show in the second walk.
class PendingTreeTest : public GimmickLeavesTest {
  protected:
    Ref<GameObject> probeLayer = GameObject::create("PLAYER");
    Ref<mbCollisionInfo> probe = probeLayer->addComponent<mbCollisionInfo>();
    Ref<GameObject> manObject = GameObject::create("CollisionMan");
    Ref<mbCollisionMan> man = manObject->addComponent<mbCollisionMan>();

    void SetUp() override {
        info->m_CollisionLayer = eCollisionLayer::MAP_GIMMICK;
        probe->m_CollisionLayer = eCollisionLayer::PLAYER;
        man->m_DeltaTime = 1.0f / 60;
    }
    Ref<GameObject> addWall(float x) {
        auto object = GameObject::create("Wall", &container->transform());
        object->transform().setPosition({x, 0, 0});
        object->addComponent<mbGimmickActionBase>()->m_BulletObstacle = true;
        object->addComponent<BoxCollider>()->setSize({2, 1, 2});
        return object;
    }
    // The walls' leaves as the layer's own update makes them.
    void rebuild() { info->onUpdate(); }
    // The leaves of the wall layer that a small circle at x touches, by a timed walk: once alone,
    // which lets the walks test the one probe against the walls leaf by leaf while the walls' tree
    // waits, and once with a second probe far off, which walks both trees. Both must agree.
    std::vector<int> hitsAt(float x) {
        std::vector<int> both[2];
        for (int alone : {1, 0}) {
            probe->m_CollisionLeaf.assign(2, cCollisionLeaf());
            for (int i = 0; i < 2; ++i) {
                cCollisionLeaf& leaf = probe->m_CollisionLeaf[static_cast<size_t>(i)];
                const float at = i == 0 ? x : 1000;
                leaf.m_ColliderType = mbCollisionInfo::COLLIDER_TYPE_SPHERE;
                leaf.m_ColliderNum = 1;
                leaf.m_Collider = {cBulletCollider({at, 0, 0}, 0.2f)};
                leaf.m_AABB = Rect::minMax(at - 0.2f, -0.2f, at + 0.2f, 0.2f);
            }
            probe->BuildTree(alone ? 1 : 2);
            man->m_HitArray.clear();
            man->CheckCollisionSub(probeLayer.get(), container.get());
            std::vector<int>& leaves = both[alone];
            for (const cHitInfo& hit : man->m_HitArray) leaves.push_back(hit.m_Leaf2);
            EXPECT_EQ(man->CheckCollisionSimple(probeLayer.get(), container.get()), !leaves.empty());
            EXPECT_EQ(man->CountCollisionSimple(probeLayer.get(), container.get()),
                      static_cast<int>(leaves.size()));
            if (!alone) EXPECT_FALSE(info->TreePending());
        }
        EXPECT_EQ(both[0], both[1]) << "at " << x;
        return both[0];
    }
};

TEST_F(PendingTreeTest, ALeafThatMovedIsFoundWhereItIsNow) {
    auto left = addWall(-20);
    addWall(20);
    rebuild();
    EXPECT_TRUE(info->TreePending());
    EXPECT_TRUE(hitsAt(0).empty());
    // The same frame again: the tree that stands is reused and gives the same answer.
    EXPECT_TRUE(hitsAt(0).empty());
    EXPECT_EQ(hitsAt(20), (std::vector<int>{1}));
    left->transform().setPosition({0, 0, 0});
    rebuild();
    EXPECT_EQ(hitsAt(0), (std::vector<int>{0}));
    EXPECT_EQ(hitsAt(20), (std::vector<int>{1}));
    EXPECT_TRUE(hitsAt(-20).empty());
}

TEST_F(PendingTreeTest, ARemovedLeafLeavesNoStaleNumber) {
    auto first = addWall(0);
    addWall(20);
    rebuild();
    EXPECT_EQ(hitsAt(20), (std::vector<int>{1}));
    destroyImmediate(first);
    rebuild();
    ASSERT_EQ(info->m_LeafNum, 1);
    EXPECT_EQ(hitsAt(20), (std::vector<int>{0}));
    EXPECT_TRUE(hitsAt(0).empty());
}

TEST_F(PendingTreeTest, AnEmptiedLayerKeepsItsLastLeavesAndARefilledOneShowsTheNew) {
    auto wall = addWall(5);
    rebuild();  // no walk: the tree is still to be built when the layer empties
    destroyImmediate(wall);
    rebuild();
    EXPECT_EQ(info->m_LeafNum, 0);
    EXPECT_TRUE(info->HasTree());
    // Walks that do not look at the leaf count still see the last leaves, as before.
    EXPECT_EQ(hitsAt(5), (std::vector<int>{0}));
    addWall(-5);
    addWall(30);
    rebuild();
    EXPECT_TRUE(hitsAt(5).empty());
    EXPECT_EQ(hitsAt(-5), (std::vector<int>{0}));
    EXPECT_EQ(hitsAt(30), (std::vector<int>{1}));
}

// Enemy bullet containers whose own copy of the particles lags behind their particle systems by
// 100 along x. A container's leaves read the system afresh when any of its records holds a bullet
// launched since it last stepped (a young one, age below 0.01), wherever that record lies, and
// its own copy otherwise.
class ParticleLeavesTest : public ::testing::Test {
  protected:
    static constexpr int kBullets = 20;
    Engine engine;
    Ref<GameObject> layer = GameObject::create("ENEMY_BULLET");
    Ref<mbCollisionInfo> info = layer->addComponent<mbCollisionInfo>();

    Ref<mbBulletBase> container(float z) {
        auto object = GameObject::create("Bullets", &layer->transform());
        auto bullets = object->addComponent<mbBulletBase>();
        auto system = object->addComponent<ParticleSystem>();
        system->setMaxParticles(kBullets);
        bullets->m_Shuriken = system;
        bullets->m_Age = 1;
        bullets->m_CollisionRadius = 1;
        bullets->m_IgnoreRotation = true;
        bullets->m_Colliders = {cBulletCollider({}, 1)};
        bullets->m_EmitNum = kBullets;
        bullets->m_BulletWork.assign(kBullets, cBulletWork());
        std::vector<Particle> live(kBullets);
        for (int i = 0; i < kBullets; ++i) {
            cBulletWork& w = bullets->m_BulletWork[static_cast<size_t>(i)];
            w.m_Life = 1;
            w.m_Age = 0.5f;
            live[static_cast<size_t>(i)].position = {static_cast<float>(i) + 100, 0, z};
            live[static_cast<size_t>(i)].startSize = 1;
            live[static_cast<size_t>(i)].remainingLifetime = 5;
        }
        system->setParticles(live);
        bullets->m_Particles = live;
        for (Particle& p : bullets->m_Particles) p.position.x -= 100;
        return bullets;
    }

    // For each container, in order, whether its leaves came from the particle system.
    std::vector<bool> readFromSystem(int containers) {
        info->m_CollisionLayer = eCollisionLayer::ENEMY_BULLET;
        info->CheckCollisionInfo(false);
        EXPECT_EQ(info->m_LeafNum, containers * kBullets);
        std::vector<bool> fromSystem;
        for (int c = 0; c < containers; ++c) {
            const cCollisionLeaf& first = info->m_CollisionLeaf[static_cast<size_t>(c * kBullets)];
            fromSystem.push_back(first.m_Collider[0].m_Pos.x >= 100);
            for (int k = 0; k < kBullets; ++k) {
                const cCollisionLeaf& leaf = info->m_CollisionLeaf[static_cast<size_t>(c * kBullets + k)];
                EXPECT_EQ(leaf.m_PartIdx, k);
                EXPECT_EQ(leaf.m_Collider[0].m_Pos.x, static_cast<float>(k) + (fromSystem.back() ? 100 : 0));
                EXPECT_EQ(leaf.m_Collider[0].m_Pos.z, static_cast<float>(c));
            }
        }
        return fromSystem;
    }
};

TEST_F(ParticleLeavesTest, AYoungBulletAnywhereMakesTheLeavesReadTheSystem) {
    struct Case {
        int container;  // -1: no young bullet
        int record;
        std::vector<bool> fromSystem;
    };
    const Case cases[] = {
        {-1, 0, {false, false, false}}, {0, 0, {true, false, false}},  {0, 19, {true, false, false}},
        {1, 0, {false, true, false}},   {1, 11, {false, true, false}}, {1, 12, {false, true, false}},
        {1, 19, {false, true, false}},  {2, 3, {false, false, true}},
    };
    for (const Case& c : cases) {
        for (auto* child : layer->transform().children()) destroyImmediate(&child->gameObject());
        std::vector<Ref<mbBulletBase>> all;
        for (int i = 0; i < 3; ++i) all.push_back(container(static_cast<float>(i)));
        if (c.container >= 0)
            all[static_cast<size_t>(c.container)]->m_BulletWork[static_cast<size_t>(c.record)].m_Age = 0;
        EXPECT_EQ(readFromSystem(3), c.fromSystem) << c.container << " " << c.record;
    }
}

TEST(CollisionRules, ShotIdsAndBreakEffectSizes) {
    using S = mbCollisionMan::ShotID;
    for (S id : {S::NORMAL_SHOT, S::WIZARD_SHOT, S::KNIGHT_LASER, S::WIZARD_WIND_CUTTER, S::KNIGHT_STRAIGHT1})
        EXPECT_TRUE(mbCollisionMan::IsShot(id)) << static_cast<int>(id);
    for (S id : {S::BOUND, S::DRONE_SHOT, S::SAMURAI_IAI1C, S::REVOLVE_SHIELD, S::METEOR_LINE_BOMB1})
        EXPECT_FALSE(mbCollisionMan::IsShot(id)) << static_cast<int>(id);
    EXPECT_FLOAT_EQ(mbCollisionMan::GetBreakEffectSize(4), 1.28f);
    EXPECT_FLOAT_EQ(mbCollisionMan::GetBreakEffectSize(11), 1.28f);
    EXPECT_FLOAT_EQ(mbCollisionMan::GetBreakEffectSize(6), 1.0f);
}

}  // namespace
}  // namespace Braxo::Play

namespace Braxo::Play {
namespace {

TEST(HitRules, SawDamageRoundsHalvesToEvenAndShieldsTruncate) {
    struct Row {
        double product;
        int64_t expected;
    };
    for (const Row& row : {Row{2.5, 2}, Row{3.5, 4}, Row{200, 200}, Row{0.5, 0}, Row{1.49, 1}})
        EXPECT_EQ(halfEven(row.product), row.expected) << row.product;
    EXPECT_EQ(applyShield(99, 0.5f), 49);
    EXPECT_EQ(applyShield(99, 1.0f), 99);
    EXPECT_EQ(applyShield(99, 0.0f), 0);
}

}  // namespace
}  // namespace Braxo::Play

namespace Braxo::Play {
namespace {

// An enemy bullet's damage to the unit is its power in percent of the row's attack, in single
// precision: worked in double, 29 % of 100 and 57 % of 100 came out one point short.
TEST(HitRules, EnemyBulletDamageIsWorkedInSinglePrecision) {
    struct Row {
        float power;
        int64_t attack, expected;
    };
    for (const Row& row : {Row{29, 100, 29}, Row{57, 100, 57}, Row{100, 15, 15}, Row{150, 33, 49},
                           Row{0, 500, 0}, Row{250, 1, 2}})
        EXPECT_EQ(mbCollisionMan::EnemyBulletDamage(row.power, row.attack), row.expected)
            << row.power << " % of " << row.attack;
}

}  // namespace
}  // namespace Braxo::Play
