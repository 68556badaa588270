#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/bullets/bare_bullet_man.h"
#include "battle/bullets/bullet_base.h"
#include "battle/collision/collision_info.h"
#include "battle/effects/markers.h"
#include "battle/enemies/monster_gimmick_action001.h"
#include "battle/enemies/monster_gimmick_action010.h"
#include "battle/gimmicks/gimmick_action_014.h"
#include "battle/gimmicks/gimmick_action_024.h"
#include "battle/party/calc.h"
#include "engine/log_capture.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render_fixture.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace Braxo::Play {
namespace {

using Seg = std::array<Vector3, 2>;
using MSeg = std::array<Vector3, 4>;

TEST(CalcShapes, MovingSpheres) {
    float t = -1;
    // Overlapping: time 0 whatever the motion.
    EXPECT_TRUE(cCalc::TestMovingSpheres(cBulletCollider({0, 0, 0}, 1), cBulletCollider({1.5f, 0, 0}, 1),
                                         {5, 0, 0}, {-3, 0, 2}, t));
    EXPECT_EQ(t, 0);
    // Radius 1 each, 10 apart, closing at 4 per frame: contact after 2 frames, left to the caller.
    EXPECT_TRUE(cCalc::TestMovingSpheres({0, 0, 0}, 1, {10, 0, 0}, 1, {4, 0, 0}, {}, t));
    EXPECT_FLOAT_EQ(t, 2);
    // Height is ignored.
    EXPECT_TRUE(cCalc::TestMovingSpheres({0, 5, 0}, 1, {3, -5, 0}, 1, {2, 0, 0}, {}, t));
    EXPECT_FLOAT_EQ(t, 0.5f);
    t = -1;
    EXPECT_FALSE(cCalc::TestMovingSpheres({0, 0, 0}, 1, {10, 0, 0}, 1, {1, 0, 0}, {1, 0, 0}, t));
    EXPECT_FALSE(cCalc::TestMovingSpheres({0, 0, 0}, 1, {10, 0, 0}, 1, {-1, 0, 0}, {}, t));
    EXPECT_FALSE(cCalc::TestMovingSpheres({0, 0, 0}, 1, {10, 0, 5}, 1, {10, 0, 0}, {}, t));
    EXPECT_EQ(t, -1);  // written only on a contact
}

TEST(CalcShapes, CrossingCapsulesMeetAtTheirMiddles) {
    Seg a{Vector3{-2, 0, 0}, Vector3{2, 0, 0}};
    Seg b{Vector3{0, 0, -2}, Vector3{0, 0, 2}};
    float t0 = -1, t1 = -1;
    ASSERT_TRUE(cCalc::TestCapsules(a, b, 0.5f, 0.5f, t0, t1));
    EXPECT_FLOAT_EQ(t0, 0.5f);
    EXPECT_FLOAT_EQ(t1, 0.5f);
}

TEST(CalcShapes, ParallelCapsulesTouchOnlyWithinTheirRadii) {
    float t0 = -1, t1 = -1;
    Seg a{Vector3{0, 0, 0}, Vector3{4, 0, 0}};
    EXPECT_TRUE(cCalc::TestCapsules(a, Seg{Vector3{0, 0, 0.8f}, Vector3{4, 0, 0.8f}}, 0.5f, 0.5f, t0, t1));
    EXPECT_GE(t0, 0);
    EXPECT_LE(t0, 1);
    EXPECT_FALSE(cCalc::TestCapsules(a, Seg{Vector3{0, 0, 1.2f}, Vector3{4, 0, 1.2f}}, 0.5f, 0.5f, t0, t1));
}

TEST(CalcShapes, ShortCapsuleIsAMovingSphere) {
    // A capsule shorter than half its radius sweeps as a sphere toward a long standing capsule.
    Seg shortOne{Vector3{0, 0, -3}, Vector3{0, 0, -2.8f}};
    Seg wall{Vector3{-5, 0, 0}, Vector3{5, 0, 0}};
    float t0 = -1, t1 = -1;
    EXPECT_FALSE(cCalc::TestCapsules(shortOne, wall, 1, 1, t0, t1));  // the boxes do not overlap
    Seg sphere{Vector3{0, 0, -2.1f}, Vector3{0, 0, -1.95f}};
    ASSERT_TRUE(cCalc::TestCapsules(sphere, wall, 1, 1, t0, t1));
    EXPECT_FLOAT_EQ(t1, 0.5f);
}

TEST(CalcShapes, SphereAgainstCapsule) {
    float t0 = -1, t1 = -1;
    // The sphere travels far (in radii) against a short capsule: times along its path.
    Seg path{Vector3{-10, 0, 0}, Vector3{10, 0, 0}};
    Seg capsule{Vector3{0, 0, -0.5f}, Vector3{0, 0, 0.5f}};
    // Spheres stand at z = -1/2, -1/6, 1/6, 1/2; the one at -1/6 is met first, when
    // (10 - 20 t)^2 + 1/36 = 1; the one at 1/6 at the same time does not replace it.
    ASSERT_TRUE(cCalc::TestMSphereCapsule(path, capsule, 0.5f, 0.5f, t0, t1));
    EXPECT_NEAR(t0, (10 - std::sqrt(35.0f / 36)) / 20, 1e-5f);
    EXPECT_FLOAT_EQ(t1, 1.0f / 3);
    EXPECT_FALSE(
        cCalc::TestMSphereCapsule(path, Seg{Vector3{0, 0, 3}, Vector3{0, 0, 4}}, 0.5f, 0.5f, t0, t1));
}

TEST(CalcShapes, MovingCapsulesTestTheStartOfEachStep) {
    float t0, t1, p0, p1;
    // Two capsules that close the gap only at the end of the frame: no contact this frame.
    MSeg a{Vector3{0, 0, 0}, Vector3{4, 0, 0}, Vector3{0, 0, 1}, Vector3{4, 0, 1}};
    MSeg b{Vector3{0, 0, 3}, Vector3{4, 0, 3}, Vector3{0, 0, 2}, Vector3{4, 0, 2}};
    EXPECT_FALSE(cCalc::TestMCapsules(a, b, 0.5f, 0.5f, t0, t1, p0, p1));
    // Moving through each other: found at a sub-step.
    MSeg c{Vector3{0, 0, 0}, Vector3{4, 0, 0}, Vector3{0, 0, 4}, Vector3{4, 0, 4}};
    MSeg d{Vector3{0, 0, 4}, Vector3{4, 0, 4}, Vector3{0, 0, 0}, Vector3{4, 0, 0}};
    ASSERT_TRUE(cCalc::TestMCapsules(c, d, 0.5f, 0.5f, t0, t1, p0, p1));
    EXPECT_EQ(t0, t1);
    EXPECT_FLOAT_EQ(t0, 0.5f);  // 8 steps; at 3/8 the axes are 1 apart and only touch
}

TEST(CalcShapes, MovingSphereAgainstMovingCapsule) {
    float t0 = -1, t1 = -1, p1 = -1;
    // A capsule sliding without turning: the path is taken relative to it.
    Seg path{Vector3{0, 0, -3}, Vector3{0, 0, -3}};
    MSeg capsule{Vector3{-2, 0, 0}, Vector3{2, 0, 0}, Vector3{-2, 0, -3}, Vector3{2, 0, -3}};
    ASSERT_TRUE(cCalc::TestMSphereMCapsule(path, capsule, 0.5f, 0.5f, t0, t1, p1));
    EXPECT_EQ(t0, t1);
    EXPECT_FLOAT_EQ(p1, 0.5f);
    // Far apart: the boxes do not even overlap.
    Seg far{Vector3{20, 0, 20}, Vector3{21, 0, 20}};
    EXPECT_FALSE(cCalc::TestMSphereMCapsule(far, capsule, 0.5f, 0.5f, t0, t1, p1));
}

TEST(CalcShapes, TriangleDistance) {
    std::array<Vector3, 3> tri{Vector3{0, 0, 0}, Vector3{4, 0, 0}, Vector3{0, 0, 4}};
    Vector3 pos{-9, -9, -9};
    EXPECT_EQ(cCalc::SqDistanceTrianglePoint(tri, Vector3{4.0f / 3, 0, 4.0f / 3}, pos), 0);
    EXPECT_EQ(pos, (Vector3{-9, -9, -9}));
    // 2 below the middle of the first edge: squared distance 4, a point half a unit from the midpoint.
    float q = cCalc::SqDistanceTrianglePoint(tri, Vector3{2, 0, -2}, pos);
    EXPECT_FLOAT_EQ(q, 4);
    EXPECT_NEAR(Vector3::distance(pos, Vector3{2, 0, 0}), 0.5f, 1e-6f);
    // Beyond a corner: the distance to that corner.
    EXPECT_FLOAT_EQ(cCalc::SqDistanceTrianglePoint(tri, Vector3{6, 0, -1}, pos), 5);
}

TEST(CalcShapes, SegmentsAndBounds) {
    float r = -1, s = -1;
    EXPECT_TRUE(cCalc::CalcLineCross(Vector2{0, 0}, Vector2{2, 0}, Vector2{1, -1}, Vector2{1, 1}, r, s));
    EXPECT_FLOAT_EQ(r, 0.5f);
    EXPECT_FLOAT_EQ(s, 0.5f);
    // Meeting exactly at an end point counts.
    EXPECT_TRUE(cCalc::CalcLineCross(Vector2{0, 0}, Vector2{2, 0}, Vector2{2, 0}, Vector2{2, 3}, r, s));
    EXPECT_FLOAT_EQ(r, 1);
    EXPECT_FLOAT_EQ(s, 0);
    EXPECT_FALSE(cCalc::CalcLineCross(Vector2{0, 0}, Vector2{2, 0}, Vector2{3, -1}, Vector2{3, 1}, r, s));
    EXPECT_FLOAT_EQ(r, 1.5f);  // written even without a crossing
    EXPECT_FALSE(cCalc::CalcLineCross(Vector2{0, 0}, Vector2{2, 0}, Vector2{0, 1}, Vector2{2, 1}, r, s));
    EXPECT_EQ(r, 0);
    EXPECT_EQ(s, 0);
    // The 3D form reads x and z.
    EXPECT_TRUE(
        cCalc::CalcLineCross(Vector3{0, 5, 0}, Vector3{2, 5, 0}, Vector3{1, 0, -1}, Vector3{1, 9, 1}, r, s));

    std::array<Vector3, 3> pts{Vector3{1, 0, 2}, Vector3{-3, 7, 5}, Vector3{4, 0, -1}};
    EXPECT_EQ(cCalc::CapsuleAABB(pts, 0.5f), Rect::minMax(-3.5f, -1.5f, 4.5f, 5.5f));

    EXPECT_EQ(cCalc::GetClosestLinePoint(Vector2{0, 0}, Vector2{4, 0}, Vector2{1, 3}), (Vector2{1, 0}));
    EXPECT_EQ(cCalc::GetClosestLinePoint(Vector2{0, 0}, Vector2{4, 0}, Vector2{9, 3}), (Vector2{4, 0}));
    EXPECT_EQ(cCalc::GetClosestLinePoint(Vector3{0, 0, 0}, Vector3{0.02f, 0, 0.02f}, Vector3{5, 0, 5}),
              (Vector3{0.01f, 0, 0.01f}));
}

// The search for live targets that bombs, sweeping skills and the hunting shots run: besides the
// enemies it takes the breakable map gimmicks by their first fixed collider, tombstones by their
// collider's marker, the chained chest by its first enabled collider, the shield by its collider,
// the bonfires of the field and one stand-in a breakable bullet, each only while it lives, is drawn
// and stands inside the search area of the battle camera.
class AliveTargets : public ::testing::Test {
  protected:
    void SetUp() override {
        cCalc::ResetStatics();
        prepareBareBulletMan(*man);
        for (eCollisionLayer layer : {eCollisionLayer::MAP_GIMMICK, eCollisionLayer::TOMB_STONE,
                                      eCollisionLayer::MONSTER_GIMMICK, eCollisionLayer::BURNING_FIRE,
                                      eCollisionLayer::BREAKABLE_BULLET, eCollisionLayer::SAMURAI_AREA})
            man->m_LayersObj[static_cast<size_t>(layer)] = GameObject::create(enumName(layer));
        auto eye = GameObject::create("Main Camera");
        eye->transform().setPosition({0, 40, -48});
        eye->transform().setEulerAngles({44, 0, 0});
        eye->addComponent<Camera>()->setFarClip(300);
        eye->setTag("MainCamera");
    }
    void TearDown() override {
        mbBulletMan::SetInstance(nullptr);
        cCalc::ResetStatics();
    }

    Transform& layer(eCollisionLayer which) {
        return man->m_LayersObj[static_cast<size_t>(which)]->transform();
    }
    // A drawn body at `at` on a layer, with a sphere collider on a child of its own.
    Ref<GameObject> body(eCollisionLayer on, const char* name, Vector3 at) {
        Ref<GameObject> obj = createPrimitive(PrimitiveKind::Cube, name, &layer(on));
        obj->transform().setPosition(at);
        auto hit = GameObject::create("Hit", &obj->transform());
        hit->addComponent<SphereCollider>()->setRadius(0.5f);
        return obj;
    }
    static bool has(const std::vector<Ref<GameObject>>& found, const GameObject* obj) {
        return std::any_of(found.begin(), found.end(),
                           [&](const Ref<GameObject>& f) { return f.get() == obj; });
    }

    ::Braxo::Testing::RenderWorld world;  // culling tells each renderer whether the camera sees it
    Engine& engine = world.engine;
    ::Braxo::Testing::LogCapture log;  // the gimmicks look for managers this field leaves out
    Ref<GameObject> host = GameObject::create("Bullets");
    Ref<mbBulletMan> man = host->addComponent<mbBulletMan>();
};

TEST_F(AliveTargets, TakesEachKindByItsOwnPartWhileItLivesAndIsSeen) {
    auto wall = body(eCollisionLayer::MAP_GIMMICK, "Wall", {-4, 0, 10});
    auto broken = body(eCollisionLayer::MAP_GIMMICK, "Broken", {4, 0, 10});
    auto chest = body(eCollisionLayer::MONSTER_GIMMICK, "Chest", {0, 0, 14});
    auto shield = body(eCollisionLayer::MONSTER_GIMMICK, "Shield", {-6, 0, 6});
    auto hiddenShield = body(eCollisionLayer::MONSTER_GIMMICK, "HiddenShield", {0, 0, -200});
    auto tomb = body(eCollisionLayer::TOMB_STONE, "Tomb", {6, 0, 6});
    auto fire = body(eCollisionLayer::BURNING_FIRE, "Fire", {2, 0, 4});
    auto farFire = body(eCollisionLayer::BURNING_FIRE, "FarFire", {200, 0, 4});
    engine.run(2);  // culling marks what the camera sees

    // The gimmicks' own parts come now, and no frame runs after them: this field has none of the
    // managers that they would look for.
    auto gimmick = [](const Ref<GameObject>& obj, int kind, int64_t health) {
        auto g = obj->addComponent<mbGimmickAction014>();
        g->m_ActionTypeId = kind;
        g->m_Health = health;
        g->m_ForceWillRender = true;
        return g;
    };
    gimmick(wall, 14, 100);  // a breakable obstacle
    gimmick(broken, 14, 0);
    gimmick(fire, 27, 100);
    gimmick(farFire, 27, 100);
    auto chestAction = chest->addComponent<mbGimmickAction024>();
    chestAction->m_ActionTypeId = 24;
    chestAction->m_ForceWillRender = true;
    for (const Ref<GameObject>& s : {shield, hiddenShield}) {
        auto m = s->addComponent<mbMonsterGimmickAction001>();
        m->m_ActionTypeId = 1;
        m->m_Health = 100;
    }
    tomb->addComponent<mbMonsterGimmickAction010>()->m_Health = 100;

    // A volley of two breakable bullets: one alive, one fading.
    auto volley = GameObject::create("Volley", &layer(eCollisionLayer::BREAKABLE_BULLET));
    auto bullets = volley->addComponent<mbBulletBase>();
    bullets->m_EmitNum = 2;
    bullets->m_BulletWork.resize(2);
    bullets->m_Particles.resize(2);
    bullets->m_BulletWork[0].m_Life = 3;
    bullets->m_Particles[0].position = {1, 0, 8};
    bullets->m_BulletWork[1].m_Life = 3;
    bullets->m_BulletWork[1].m_Fade = 0.5f;

    const int everything = cCalc::ALIVE_TARGET_NOT_ENEMY | cCalc::ALIVE_TARGET_BURNING_FIRE |
                           cCalc::ALIVE_TARGET_BREAKABLE_BULLET;
    const std::vector<Ref<GameObject>> found = cCalc::GetAliveTarget(everything, 0);
    auto hitOf = [](const Ref<GameObject>& obj) { return &obj->transform().find("Hit")->gameObject(); };

    EXPECT_TRUE(has(found, hitOf(wall))) << "the wall by its fixed collider";
    EXPECT_FALSE(has(found, broken.get()) || has(found, hitOf(broken))) << "a broken wall";
    EXPECT_TRUE(has(found, hitOf(chest))) << "the chest by its collider";
    EXPECT_TRUE(has(found, hitOf(shield))) << "the shield by its collider";
    EXPECT_FALSE(has(found, hitOf(hiddenShield))) << "a shield the camera does not see";
    // The tombstone by a marker at its collider.
    Transform* marker = tomb->transform().find("Hit/ColliderPos");
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(has(found, &marker->gameObject()));
    EXPECT_TRUE(has(found, fire.get()));
    EXPECT_FALSE(has(found, farFire.get())) << "outside the search area";
    // One stand-in for the living bullet, at its position; none for the fading one.
    ASSERT_TRUE(bullets->m_BulletWork[0].m_TargetObj);
    EXPECT_FALSE(bullets->m_BulletWork[1].m_TargetObj);
    EXPECT_TRUE(has(found, bullets->m_BulletWork[0].m_TargetObj.get()));
    EXPECT_EQ(bullets->m_BulletWork[0].m_TargetObj->transform().position(), Vector3(1, 0, 8));
    EXPECT_EQ(found.size(), 6u);

    // Asked again, the marker and the stand-in are the ones already made; a gimmick of a kind the
    // search does not take is no target.
    const Ref<GameObject> standIn = bullets->m_BulletWork[0].m_TargetObj;
    chestAction->m_ActionTypeId = 6;
    const std::vector<Ref<GameObject>> again = cCalc::GetAliveTarget(everything, 0);
    EXPECT_EQ(again.size(), 5u);
    EXPECT_FALSE(has(again, hitOf(chest)));
    EXPECT_EQ(bullets->m_BulletWork[0].m_TargetObj, standIn);
    EXPECT_EQ(tomb->transform().find("Hit")->childCount(), 1u);
}

}  // namespace
}  // namespace Braxo::Play
