// Map gimmicks on their own, without a battle around them: damage and defeat, off-screen removal,
// the flights of the winged chests, the saw wall's travel, the bonfire and the orb lottery.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/bullets/bullet_man.h"
#include "battle/controller/player_action_base.h"
#include "battle/enemies/boss_action_base.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/enemies/monster_gimmick_action_base.h"
#include "battle/gimmicks/gimmick_action_001.h"
#include "battle/gimmicks/gimmick_action_014.h"
#include "battle/gimmicks/gimmick_action_022.h"
#include "battle/gimmicks/gimmick_action_024.h"
#include "battle/gimmicks/gimmick_action_027.h"
#include "battle/gimmicks/gimmick_action_028.h"
#include "battle/gimmicks/gimmick_action_029.h"
#include "battle/gimmicks/gimmick_action_030.h"
#include "battle/hud/ui_radial.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/scene_fixture.h"

namespace Braxo::Play {
namespace {

using Attack = mbPlayerActionBase::eAttackType;
constexpr int FRAMES_PER_SECOND = 60;

class MapGimmick : public Testing::SceneTest {
  protected:
    template <class T>
    Ref<T> make(int action, std::vector<float> params = {}, Vector3 at = {}) {
        auto object = GameObject::create("Gimmick");
        object->transform().setPosition(at);
        auto gimmick = object->template addComponent<T>();
        gimmick->m_ActionTypeId = action;
        if (!params.empty()) gimmick->SetParams(params);
        return gimmick;
    }
    void seconds(float s) { step(int(std::lround(s * FRAMES_PER_SECOND))); }
};

TEST_F(MapGimmick, OnlyDamageBelowTheHealthLeavesItStanding) {
    auto wall = make<mbGimmickAction014>(14, {100});
    step();
    wall->Damage(99, 0, false, 0, Attack::SHOT);
    EXPECT_EQ(wall->m_Health, 1);
    EXPECT_FLOAT_EQ(wall->m_HPBarCount, mbGimmickActionBase::HP_BAR_WAIT);
    wall->Damage(1, 0, false, 0, Attack::SHOT);
    EXPECT_EQ(wall->m_Health, 0);
    wall->Damage(50, 0, false, 0, Attack::SHOT);  // nothing after defeat
    EXPECT_EQ(wall->m_Health, 0);
    // A record with no life breaks at the first hit.
    auto thin = make<mbGimmickAction014>(14, {});
    thin->SetParams({});
    EXPECT_EQ(thin->m_Health, 1);
}

// Aiming turns a gimmick's angle toward its goal by at most the step given, the short way round,
// and keeps the angle within -180 to 180; the goal toward the unit is 0 along -z and 90 along +x.
TEST_F(MapGimmick, AimingTurnsTheShortWayByAtMostItsStep) {
    auto turret = make<mbGimmickAction014>(14);
    struct Case {
        float facing, goal, step, target, expected;
    };
    for (const Case& c :
         {Case{0, 30, 10, 0, 10}, Case{0, 5, 10, 0, 5}, Case{0, 350, 20, 0, -10}, Case{0, 0, 10, 3, 3},
          Case{170, 190, 10, 175, -175}, Case{-170, 170, 10, -175, 175}}) {
        turret->m_Angle = c.facing;
        float target = c.target;
        turret->AimAngle(target, c.goal, c.step);
        EXPECT_FLOAT_EQ(target, c.expected) << c.facing << " to " << c.goal;
    }

    auto bullets = GameObject::create("Bullets")->addComponent<mbBulletMan>();
    mbBulletMan::SetInstance(bullets.get());
    turret->m_Angle = 0;
    bullets->m_PlayerPos = {10, 0, 0};
    float target = 0;
    EXPECT_FLOAT_EQ(turret->AimToPlayer(target, 30), 90);
    EXPECT_FLOAT_EQ(target, 30);
    bullets->m_PlayerPos = {0, 0, -10};
    EXPECT_NEAR(turret->AimToPlayer(target, 30), 0, 1e-4);

    // Facing the unit sets the body's turn from the centre angle.
    turret->m_LookAtPlayer = true;
    turret->m_CenterAngle = 0;
    bullets->m_PlayerPos = {10, 0, 0};
    turret->SetAngle();
    EXPECT_NEAR(Quaternion::angle(turret->transform().rotation(), Quaternion::euler(0, -90, 0)), 0, 0.01f);
    bullets->m_PlayerPos = {};  // on the gimmick itself: its own angle stands
    turret->m_Angle = 45;
    turret->SetAngle();
    EXPECT_NEAR(Quaternion::angle(turret->transform().rotation(), Quaternion::euler(0, -45, 0)), 0, 0.01f);
    mbBulletMan::SetInstance(nullptr);
}

TEST_F(MapGimmick, BrokenIceBlockFadesAndGoes) {
    auto ice = make<mbGimmickAction028>(28, {100});
    auto collider = ice->gameObject().addComponent<BoxCollider>();
    step();
    EXPECT_EQ(ice->m_Element, GM::eElement::Aqua);
    ice->Damage(100, 0, false, 0, Attack::SHOT);
    EXPECT_FALSE(collider->enabled());
    seconds(1.9f);
    EXPECT_TRUE(ice);
    seconds(0.2f);
    EXPECT_FALSE(ice);
}

TEST_F(MapGimmick, ChainedChestLosesItsSpheresWhenTheChainsBreak) {
    std::vector<float> record(23, 0);
    record[0] = 10;
    auto chest = make<mbGimmickAction024>(24, record);
    auto sphere = chest->gameObject().addComponent<SphereCollider>();
    step();
    chest->Damage(4, 0, false, 0, Attack::SHOT);
    EXPECT_TRUE(sphere->enabled());
    EXPECT_GT(chest->m_ShootTimer, 0);
    chest->Damage(6, 0, false, 0, Attack::SHOT);
    EXPECT_EQ(chest->m_Health, 0);
    EXPECT_FALSE(sphere->enabled());
}

TEST_F(MapGimmick, OffScreenTimeAddsUpOverSeparateStretches) {
    auto rock = make<mbGimmickAction001>(1, {}, {0, 0, -30});
    step();
    seconds(0.6f);
    EXPECT_TRUE(rock);
    rock->m_ForceWillRender = true;  // back on screen a while
    seconds(1.0f);
    rock->m_ForceWillRender = false;
    seconds(0.35f);
    EXPECT_TRUE(rock);
    seconds(0.1f);
    EXPECT_FALSE(rock);
}

TEST_F(MapGimmick, ForcedOnScreenIsNeverRemoved) {
    auto wall = make<mbGimmickAction001>(1, {}, {0, 0, -30});
    wall->m_ForceWillRender = true;
    seconds(3);
    EXPECT_TRUE(wall);
}

TEST_F(MapGimmick, SteeringChestFliesDownThenTurnsToTheRight) {
    std::vector<float> record(33, 0);
    record[2] = 100;  // never a mimic
    record[8] = 0;    // down the screen
    record[9] = 1;    // turn after 1 s
    record[10] = 2;   // over 2 s
    record[11] = 90;  // toward +x
    record[12] = 4;   // speed
    auto chest = make<mbGimmickAction029>(29, record);
    seconds(1);
    Vector3 p = chest->transform().position();
    EXPECT_NEAR(p.x, 0, 0.05f);
    EXPECT_NEAR(p.z, -4, 0.15f);
    seconds(2.05f);
    EXPECT_NEAR(chest->m_Angle, 90, 0.01f);
    Vector3 before = chest->transform().position();
    seconds(1);
    Vector3 after = chest->transform().position();
    EXPECT_NEAR(after.x - before.x, 4, 0.1f);
    EXPECT_NEAR(after.z - before.z, 0, 0.1f);
}

TEST_F(MapGimmick, SpeedChangeNeverGoesBelowZero) {
    std::vector<float> record(33, 0);
    record[2] = 100;
    record[12] = 4;
    record[13] = 0;    // change 1 at once
    record[14] = 1;    // over 1 s
    record[15] = -10;  // reaches 0 after 40% of it
    auto chest = make<mbGimmickAction029>(29, record);
    seconds(0.5f);
    EXPECT_FLOAT_EQ(chest->m_Speed, 0);
    seconds(1);
    EXPECT_FLOAT_EQ(chest->m_Speed, 0);
}

TEST_F(MapGimmick, StoppingChestTurnsAndStopsOnItsCycles) {
    std::vector<float> record(31, 0);
    record[2] = 100;
    record[9] = 0.5f;  // turn time
    record[10] = 90;   // turn angle
    record[11] = 3;    // cruise speed
    record[12] = 1;    // cruise
    record[13] = 1;    // slow down
    record[14] = 1;    // stop
    record[15] = 1;    // speed up
    record[16] = 2;    // cycles
    auto chest = make<mbGimmickAction030>(30, record);
    seconds(0.45f);
    EXPECT_FLOAT_EQ(chest->m_Angle, 0);
    seconds(0.1f);
    EXPECT_FLOAT_EQ(chest->m_Angle, 90);
    seconds(3.9f);  // 4.45 s
    EXPECT_FLOAT_EQ(chest->m_Angle, 90);
    seconds(0.1f);
    EXPECT_FLOAT_EQ(chest->m_Angle, 180);
    seconds(1.6f);  // 6.15 s: stands still from 6 s on
    Vector3 before = chest->transform().position();
    seconds(1);
    EXPECT_EQ(chest->transform().position(), before);
    EXPECT_FLOAT_EQ(chest->m_Speed, 0);
}

class SawWall : public MapGimmick {
  protected:
    // A segment with its moving part, marker and saw, set up with direction 9 (no placement).
    Ref<mbGimmickAction022> segment(std::vector<float> record) {
        auto object = GameObject::create("Wall");
        auto pos = GameObject::create("pos", &object->transform());
        pos->addComponent<BoxCollider>()->setSize({2, 1, 1});
        GameObject::create("Slab", &pos->transform());
        GameObject::create("entry", &object->transform());
        GameObject::create("control", &object->transform());
        auto wall = object->addComponent<mbGimmickAction022>();
        wall->m_ActionTypeId = 22;
        wall->SetParams(record);
        return wall;
    }
    float moving(const mbGimmickAction022& wall) const {
        return -wall.m_PosObj->transform().localPosition().z;
    }
};

TEST_F(SawWall, TravelsBetweenItsPositionsAndRests) {
    // Positions 0 / 5 / 10, speed 5, stops 1 / 1 / 1, one loop.
    auto wall = segment({100, 1, 1, 1, 0, 5, 10, 5, 9, 1, 1, 1, 1});
    seconds(0.5f);
    EXPECT_FLOAT_EQ(moving(*wall), 0);
    seconds(1);  // 1.5 s: halfway to A
    EXPECT_NEAR(moving(*wall), 2.5f, 0.1f);
    EXPECT_TRUE(wall->m_Moving);
    seconds(1);  // 2.5 s: stopped at A
    EXPECT_FLOAT_EQ(moving(*wall), 5);
    EXPECT_FALSE(wall->m_Moving);
    seconds(2.5f);  // 5 s: resting at B
    EXPECT_FLOAT_EQ(moving(*wall), 10);
    seconds(2);
    EXPECT_FLOAT_EQ(moving(*wall), 10);
}

TEST_F(SawWall, LengthensAlongAndKeepsTheSawOnAStillWall) {
    auto wall = segment({100, 1, 1, 3, 0, 0, 0, 0, 9, 1, 1, 1, 1});  // speed 0: never travels
    auto box = wall->m_PosObj->getComponent<BoxCollider>();
    EXPECT_FLOAT_EQ(box->size().z, 3);
    EXPECT_FLOAT_EQ(box->center().z, 1);
    EXPECT_EQ(wall->m_PosObj->transform().childCount(), 3u);  // the slab and two copies
    step();
    wall->transform().setPosition({0, 0, -5});  // as if the map had carried it
    step();
    EXPECT_FLOAT_EQ(wall->m_SawObj->transform().position().z, -5);
}

// Only the pillars that stand become obstacles of their own; one that is switched off stays with its
// wall.
TEST_F(SawWall, OnlyStandingPillarsBecomeObstacles) {
    auto object = GameObject::create("Wall");
    auto pos = GameObject::create("pos", &object->transform());
    pos->addComponent<BoxCollider>()->setSize({2, 1, 1});
    auto standing = GameObject::create("Pillar", &pos->transform());
    standing->addComponent<CapsuleCollider>();
    auto hidden = GameObject::create("Spare", &pos->transform());
    hidden->addComponent<CapsuleCollider>();
    hidden->setActive(false);
    GameObject::create("entry", &object->transform());
    GameObject::create("control", &object->transform());
    auto wall = object->addComponent<mbGimmickAction022>();
    wall->m_ActionTypeId = 22;
    wall->SetParams({100, 1, 1, 1, 0, 0, 0, 0, 9, 1, 1, 1, 1});
    step();
    EXPECT_TRUE(standing->getComponent<mbGimmickAction001>());
    EXPECT_FALSE(hidden->getComponent<mbGimmickAction001>());
}

TEST_F(MapGimmick, BonfireGoesOutAndLightsAgain) {
    auto fire = make<mbGimmickAction027>(27, {5, 100});
    step();
    EXPECT_EQ(fire->m_Element, GM::eElement::Flame);
    for (int i = 0; i < 5; ++i) fire->Damage(1, 0, false, 0, Attack::SHOT);  // Aqua hits
    EXPECT_EQ(fire->m_Health, 0);
    step();
    EXPECT_FLOAT_EQ(fire->m_LightRadius, 0);
    fire->Damage(1, 0, false, 0, Attack::SHOT);  // doused stays doused
    EXPECT_EQ(fire->m_Health, 0);
    fire->Damage(-1, 0, false, 0, Attack::SHOT);  // a Flame hit
    EXPECT_EQ(fire->m_Health, 1);
    for (int i = 0; i < 9; ++i) fire->Damage(-1, 0, false, 0, Attack::SHOT);
    EXPECT_EQ(fire->m_Health, 5);  // never above its life
    // The light follows 3t^2 - 2t^3 of the fire left: a fifth of it gives 0.104 of the full strength.
    EXPECT_NEAR(fire->m_ScaleOverHP.evaluate(0.2f), 0.104f, 1e-3f);
    EXPECT_NEAR(fire->m_ScaleOverHP.evaluate(0.5f), 0.5f, 1e-4f);
}

TEST_F(MapGimmick, OrbLotteryFollowsTheWeights) {
    auto chest = make<mbGimmickActionBase>(6);
    struct Case {
        std::vector<float> record;
        int expected;
    } cases[] = {
        {{0, 0, 0, 1, 3, 100}, 3},        // one slot that always wins
        {{0, 0, 0, 2, 1, 0, 4, 100}, 4},  // a slot of no weight never wins
        {{0, 0, 0, 0, 2, 100}, -1},       // no slots in use
        {{0, 0, 0, 2, 1, 0, 2, 0}, -1},   // nothing weighs anything
        {{0, 0, 0, 9, 5, 100}, 5},        // more slots than written: the rest weigh nothing
    };
    Random::shared().reseed(7);
    for (const Case& c : cases) {
        chest->m_OrbIdx = -1;
        chest->LotteryOrb(c.record, 3);
        EXPECT_EQ(chest->m_OrbIdx, c.expected) << c.record[3];
    }
}

TEST_F(MapGimmick, UnlockGaugeChargesNearFadesAwayAndFillsOnce) {
    auto gauge = GameObject::create("Gauge")->addComponent<mbUIRadialBar>();
    float charge = 0;
    bool near = false;
    const mbGimmickActionBase::sUnlock chest{charge, 0.5f, near, nullptr, *gauge, 10, 4};
    const float dt = 0.125f;
    struct Step {
        bool inReach;
        bool opens;
        float charge, rate, alpha;
    } steps[] = {
        {false, false, 0, 0, 0},          // away from the start: nothing
        {true, false, 0.125f, 0.25f, 1},  // near: charging, and the gauge shows it
        {true, false, 0.25f, 0.5f, 1},
        {false, false, 0.25f, 0.5f, 0.5f},  // away: the charge holds and the gauge fades
        {true, false, 0.375f, 0.75f, 1},    //
        {true, true, 0.5f, 0.75f, 1},       // full: told before the gauge is shown
        {true, false, 0.5f, 0.75f, 1},      // a full gauge never tells again
    };
    for (const Step& s : steps) {
        EXPECT_EQ(mbGimmickActionBase::UnlockStep(chest, s.inReach, dt), s.opens);
        EXPECT_EQ(near, s.inReach);
        EXPECT_NEAR(charge, s.charge, 1e-5f);
        EXPECT_NEAR(gauge->m_Rate, s.rate, 1e-5f);
        EXPECT_NEAR(gauge->m_Alpha, s.alpha, 1e-5f);
    }
}

// The volley angle convention that every actor base offers (an authored angle counted from the
// volley's base direction, turned by 270 degrees), and the gimmicks' heading built on it: 0 points
// down the screen (-z), 90 toward +x, 180 up the screen (+z) and 270 toward -x.
TEST(AngleConvention, EveryBaseTurnsByTheSameQuarterAndTheHeadingFollowsIt) {
    struct Case {
        float deg;
        Vector3 heading;  // of GetVelocity at speed 2
    };
    for (const Case& c : {Case{0, {0, 0, -2}}, Case{90, {2, 0, 0}}, Case{180, {0, 0, 2}},
                          Case{270, {-2, 0, 0}}, Case{-90, {-2, 0, 0}}}) {
        SCOPED_TRACE(c.deg);
        const float turned = mbGimmickActionBase::GetAngle(c.deg);
        EXPECT_EQ(turned, c.deg + 270);
        EXPECT_EQ(mbEnemyActionBase::GetAngle(c.deg), turned);
        EXPECT_EQ(mbBossActionBase::GetAngle(c.deg), turned);
        EXPECT_EQ(mbMonsterGimmickActionBase::GetAngle(c.deg), turned);
        EXPECT_EQ(mbPlayerActionBase::GetAngle(c.deg), turned);
        const Vector3 v = mbGimmickActionBase::GetVelocity(c.deg, 2);
        EXPECT_NEAR(v.x, c.heading.x, 1e-5f);
        EXPECT_EQ(v.y, 0);
        EXPECT_NEAR(v.z, c.heading.z, 1e-5f);
        // The heading is the turned angle read as a direction on the floor.
        const float rad = turned * 3.14159265f / 180;
        EXPECT_NEAR(v.x, std::cos(rad) * 2, 1e-5f);
        EXPECT_NEAR(v.z, std::sin(rad) * 2, 1e-5f);
    }
}

}  // namespace
}  // namespace Braxo::Play
