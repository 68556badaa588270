// The three danger levels around the unit: the area circle is tried at its normal radius, then at the
// two inner ones while something hostile is inside, and the innermost level holds for a while after
// the last touch. The area's layer is left as the frame built it.
#include <gtest/gtest.h>

#include "../bullets/bare_bullet_man.h"
#include "../party/party_fixture.h"
#include "battle/collision/collider_mark.h"
#include "battle/collision/collision_info.h"
#include "battle/collision/collision_man.h"
#include "battle/effects/scale_up_shots.h"
#include "battle/party/etc_eigenvalue.h"
#include "engine/physics/collider.h"

namespace Braxo::Play {
namespace {

using L = eCollisionLayer;

class DangerLevels : public PartyFixture {
  protected:
    Ref<GameObject> bulletsObject = GameObject::create("Bullets");
    Ref<mbBulletMan> bullets = bulletsObject->addComponent<mbBulletMan>();
    Ref<GameObject> collisionObject = GameObject::create("Collision");
    Ref<mbCollisionMan> collision = collisionObject->addComponent<mbCollisionMan>();
    Ref<mbCollisionInfo> area, enemyBullets;
    Ref<SphereCollider> circle;

    void SetUp() override {
        PartyFixture::SetUp();
        addUnit();
        prepareBareBulletMan(*bullets);
        collision->m_BulletMan = bullets;
        collision->m_PlayerMan = Ref<mbPlayerMan>(man);
        collision->setEnabled(false);  // its frame runs when a test says so
        auto areaLayer = GameObject::create("PLAYER_AREA");
        area = areaLayer->addComponent<mbCollisionInfo>();
        area->m_CollisionLayer = L::PLAYER_AREA;
        area->setEnabled(false);
        auto mark = GameObject::create("DangerArea", &areaLayer->transform());
        circle = GameObject::create("Circle", &mark->transform())->addComponent<SphereCollider>();
        circle->setRadius(man->etc()->KASLI_BERSERK_DISTANCE0);
        auto bulletLayer = GameObject::create("ENEMY_BULLET");
        enemyBullets = bulletLayer->addComponent<mbCollisionInfo>();
        enemyBullets->m_CollisionLayer = L::ENEMY_BULLET;
        enemyBullets->setEnabled(false);
        bullets->m_LayersObj[size_t(L::PLAYER_AREA)] = areaLayer;
        bullets->m_LayersObj[size_t(L::ENEMY_BULLET)] = bulletLayer;
        engine.step();
    }
    void TearDown() override {
        mbBulletMan::SetInstance(nullptr);
        PartyFixture::TearDown();
    }

    // One frame: the area layer gathers its circle, an enemy bullet of radius 0.2 stands at x (or
    // none), and the manager runs its pair tests and the danger levels.
    void frame(float x) {
        area->CheckCollisionInfo(false);
        enemyBullets->m_LeafNum = 0;
        if (x > 0) {
            cCollisionLeaf leaf;
            leaf.m_ColliderNum = 1;
            leaf.m_Collider = {cBulletCollider({x, 0, 0}, 0.2f)};
            leaf.m_AABB = Rect::minMax(x - 0.2f, -0.2f, x + 0.2f, 0.2f);
            enemyBullets->m_CollisionLeaf = {leaf};
            enemyBullets->BuildTree(1);
        }
        collision->CheckCollision();
        collision->CheckDanger();
    }
};

TEST_F(DangerLevels, EachInnerCircleRaisesTheNextLevelAndTheInnermostHolds) {
    // The default radii: 12, 8 and 2.5.
    struct Case {
        float x;
        bool danger, danger1, danger2;
    };
    const Case cases[] = {
        {13, false, false, false},  // outside everything
        {11, true, false, false},   // inside 12 only
        {7, true, true, false},     // inside 8
        {2, true, true, true},      // inside 2.5
    };
    for (const Case& c : cases) {
        collision->m_Danger2Wait = 0;
        frame(c.x);
        EXPECT_EQ(collision->m_Danger, c.danger) << c.x;
        EXPECT_EQ(collision->m_Danger1, c.danger1) << c.x;
        EXPECT_EQ(collision->m_Danger2, c.danger2) << c.x;
        // The area is left as the frame built it: its normal radius and its leaf.
        EXPECT_FLOAT_EQ(circle->radius(), 12) << c.x;
        ASSERT_EQ(area->m_LeafNum, 1);
    }
    // Once the bullet has gone back out, the innermost level holds for a second.
    int held = 0;
    for (int f = 0; f < 90; ++f) {
        frame(11);
        held += collision->m_Danger2;
    }
    EXPECT_NEAR(held, 60, 1);
    EXPECT_FALSE(collision->m_Danger2);
    EXPECT_TRUE(collision->m_Danger);
}

TEST_F(DangerLevels, WithoutTheMiddleRadiusOnlyTheOuterLevelWorks) {
    man->etc()->KASLI_BERSERK_DISTANCE1 = 0;
    frame(2);
    EXPECT_TRUE(collision->m_Danger);
    EXPECT_FALSE(collision->m_Danger1);
    EXPECT_FALSE(collision->m_Danger2);
}

// The danger marker sizes its circle to the outer radius and its inner ring to the innermost one.
TEST_F(DangerLevels, TheMarkerTakesTheRadiiOfTheTuningTable) {
    mbPlayerMan::SetInstance(man);
    man->etc()->KASLI_BERSERK_DISTANCE0 = 10;
    man->etc()->KASLI_BERSERK_DISTANCE2 = 3;
    auto marker = GameObject::create("Marker");
    auto sphere = GameObject::create("Circle", &marker->transform())->addComponent<SphereCollider>();
    auto ring = GameObject::create("Ring", &marker->transform())->addComponent<Eff_XYScaleUPShot>();
    ring->setEnabled(false);
    marker->addComponent<mbColliderMark>();
    engine.step();
    EXPECT_FLOAT_EQ(sphere->radius(), 10);
    EXPECT_FLOAT_EQ(ring->_xyStartScale, 3);
    mbPlayerMan::SetInstance(nullptr);
}

}  // namespace
}  // namespace Braxo::Play
