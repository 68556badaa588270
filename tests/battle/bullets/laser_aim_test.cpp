// The beam of the aiming hunter: before each volley it picks the next target in front of the body,
// nearest first, and gives the beam that target's length and direction.
#include <gtest/gtest.h>

#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_launch_pattern.h"
#include "battle/controller/player_action_002.h"
#include "battle/effects/rotate.h"
#include "content_fixture.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {
namespace {

// PreShot writes the muzzle and the beam angle into the launch records themselves, so the tests
// read its results through pat and base as well as from the return value.
class LaserAim : public BattleContentFixture {
  protected:
    Ref<GameObject> unit;
    Ref<mbPlayerAction002> aim;
    cBulletLaunchPattern* pat = nullptr;
    cBulletLaunchBase* base = nullptr;

    void SetUp() override {
        BattleContentFixture::SetUp();
        // An ASSERT in the base SetUp leaves only that function; without this return the lines
        // below would go on with a battle that is not set up.
        if (HasFatalFailure()) return;
        auto& record = *man->m_PlayerInfo[0];
        record.shotKind = GM::ePlayerShot::Hunter010;
        man->m_Param = man->m_PlayerInfo[0];
        man->m_ShotClass[0] = 0;
        // m_PatIndex[0] is the end of the first table and so the start of the next. Shot kinds
        // count from 1, so kind 1 takes the entry at m_PatIndex[0] itself.
        const int patIndex = bman->m_PatIndex[0] + static_cast<int>(GM::ePlayerShot::Hunter010) - 1;
        ASSERT_LT(patIndex, static_cast<int>(bman->m_BulletLaunchPattern.size()));
        pat = bman->m_BulletLaunchPattern[static_cast<size_t>(patIndex)].get();
        // A beam pattern of one base fired from one point.
        pat->m_BulletLaunchBaseTable = {bman->m_BaseIndex[1]};
        pat->m_LaunchPos.assign(1, {});
        pat->m_LaunchPos[0].m_Pos = {Vector3(0, 0, 1)};
        pat->m_LaunchPoint = 0;
        base = bman->m_BulletLaunchBase[static_cast<size_t>(pat->m_BulletLaunchBaseTable[0])].get();

        unit = GameObject::create("Player0001", &layer(eCollisionLayer::PLAYER).transform());
        unit->transform().setPosition(Vector3(0, 0, -8));
        unit->addComponent<mbRotateY>();
        aim = unit->addComponent<mbPlayerAction002>();
        aim->m_Hunter010 = true;
        bman->m_PlayerObj = unit;
    }

    // Gives back the beam's length and, through target, the object aimed at. That is compared by
    // its root object.
    float shoot(Ref<GameObject>& target) { return aim->PreShot(target); }
};

TEST_F(LaserAim, TakesTheTargetsInFrontInTurnNearestFirst) {
    addEnemy(Vector3(3, 0, 6));
    auto far = enemyObj;
    addEnemy(Vector3(0, 0, -2));
    auto near = enemyObj;
    addEnemy(Vector3(0, 0, -16));  // behind the unit: never aimed at
    engine.run(3);

    Ref<GameObject> target;
    const float first = shoot(target);
    ASSERT_TRUE(target);
    EXPECT_EQ(mbInfo::GetRootObject(target), near);
    EXPECT_NEAR(first, 6, 1.5f) << "the beam reaches the near enemy";
    EXPECT_NEAR(base->m_LaunchCenterAngle, 180, 1) << "straight up the field";

    const float second = shoot(target);
    ASSERT_TRUE(target);
    EXPECT_EQ(mbInfo::GetRootObject(target), far);
    EXPECT_GT(second, first);
    // Seen from the unit the far enemy is 3 across and 14 up, about 12 degrees off straight ahead.
    EXPECT_LT(base->m_LaunchCenterAngle, 180) << "turned toward the enemy on the right";
    const Vector3 muzzle = pat->m_LaunchPos[0].m_Pos[0];
    EXPECT_GT(muzzle.x, 0) << "the muzzle swings to the side of the target";

    // The action remembers its turn between calls, so with two targets in front the third call
    // comes back to the first.
    shoot(target);
    EXPECT_EQ(mbInfo::GetRootObject(target), near) << "and round again";
}

TEST_F(LaserAim, NothingInFrontFiresAFullBeamStraightAhead) {
    addEnemy(Vector3(0, 0, -16));
    engine.run(3);
    Ref<GameObject> target;
    // Stands for an angle left by an earlier aim: the check for 180 fails unless PreShot resets it
    // even without a target.
    base->m_LaunchCenterAngle = 37;
    EXPECT_EQ(shoot(target), mbPlayerAction002::BIG_VAL);
    EXPECT_FALSE(target);
    EXPECT_FLOAT_EQ(base->m_LaunchCenterAngle, 180);
    const Vector3 muzzle = pat->m_LaunchPos[0].m_Pos[0];
    EXPECT_FLOAT_EQ(muzzle.z, man->HUNTER->TXZ_LASER_POS_Z1 + man->HUNTER->TXZ_LASER_POS_Z2);
}

}  // namespace
}  // namespace Braxo::Play
