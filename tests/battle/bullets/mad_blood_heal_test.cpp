// The mad blood's ball, once it has hit and held its pause, heals the unit on the field, and the
// heal's look rides on the unit for as long as it shows.
#include <gtest/gtest.h>

#include "battle/bullets/bullet_bundle_25.h"
#include "battle/collision/info.h"
#include "battle/effects/follow.h"
#include "battle/skills/mad_blood.h"
#include "content_fixture.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {
namespace {

class MadBloodHeal : public BattleContentFixture {
  protected:
    // A ball of the skill's own launch base, given the skill's heal values, that has hit something.
    Ref<mbBulletBundle25> ballThatHit(Vector3 at, float pause) {
        const int skillBases = bman->m_BaseIndex[mbBulletMan::PLAYER_SKILL_PAT];
        auto ball = bman->LaunchBullet(at, skillBases + mbPlayerSkill049::BULLET_LAUNCH_BASE_ID, 0, 4,
                                       mbBulletMan::eBulletType::PLAYER_SHOT, 0, 0, 0, 0, 0);
        auto blood = ball ? ball->getComponentInChildren<mbBulletBundle25>(true) : Ref<mbBulletBundle25>();
        if (!blood) return blood;
        blood->m_MadBloodTimeHit = pause;
        blood->m_MadBloodRecoveryRate = 10;
        blood->m_MadBloodHealIdx = skillBases + mbPlayerSkill049::BULLET_LAUNCH_BASE_ID2;
        blood->m_MadBloodState = mbBulletBundle25::MAD_BLOOD_STATE_HIT;
        blood->m_MadBloodHitTimer = 0;
        return blood;
    }
};

TEST_F(MadBloodHeal, TheHealOfABallThatHitRidesOnTheUnit) {
    const Vector3 at(0, 0, -8);
    auto unit = GameObject::create("Player0001", &layer(eCollisionLayer::PLAYER).transform());
    unit->transform().setPosition(at);
    bman->m_PlayerObj = unit;
    bman->m_PlayerPos = at;
    const int skillBases = bman->m_BaseIndex[mbBulletMan::PLAYER_SKILL_PAT];
    auto ball =
        bman->LaunchBullet(at + Vector3(0, 0, 6), skillBases + mbPlayerSkill049::BULLET_LAUNCH_BASE_ID, 0, 4,
                           mbBulletMan::eBulletType::PLAYER_SHOT, 0, 0, 0, 0, 0);
    ASSERT_TRUE(ball);
    auto blood = ball->getComponentInChildren<mbBulletBundle25>(true);
    ASSERT_TRUE(blood) << "the ball has no mad-blood container";
    blood->m_MadBloodTimeHit = 0.1f;
    blood->m_MadBloodRecoveryRate = 10;
    blood->m_MadBloodHealIdx = skillBases + mbPlayerSkill049::BULLET_LAUNCH_BASE_ID2;
    engine.step();
    // The ball has hit something: it stops, and heals after its pause.
    blood->m_MadBloodState = mbBulletBundle25::MAD_BLOOD_STATE_HIT;
    blood->m_MadBloodHitTimer = 0;
    Ref<mbFollow> heal;
    for (int f = 0; f < 60 && !heal; ++f) {
        engine.step();
        for (auto& follow : layer(eCollisionLayer::EFFECT).getComponentsInChildren<mbFollow>(true))
            if (follow->m_TargetObj == unit) heal = follow;
    }
    ASSERT_TRUE(heal) << "no heal look rides on the unit";
    const Vector3 moved = at + Vector3(2, 0, 1);
    unit->transform().setPosition(moved);
    bman->m_PlayerPos = moved;
    engine.run(3);
    ASSERT_TRUE(heal);
    EXPECT_NEAR(heal->transform().position().x, moved.x, 0.05f);
    EXPECT_NEAR(heal->transform().position().z, moved.z, 0.05f);
}

// Two balls that heal while the first one's heal still shows both heal, but only the first shows its
// look: the heal template carries its shot id, by which the second finds it showing.
TEST_F(MadBloodHeal, ASecondHealWhileTheFirstShowsMakesNoSecondLook) {
    const Vector3 at(0, 0, -8);
    auto unit = GameObject::create("Player0001", &layer(eCollisionLayer::PLAYER).transform());
    unit->addComponent<mbInfo>()->m_CollisionLayer = eCollisionLayer::PLAYER;
    unit->transform().setPosition(at);
    bman->m_PlayerObj = unit;
    bman->m_PlayerPos = at;
    auto first = ballThatHit(at + Vector3(-1, 0, 6), 0.1f);
    auto second = ballThatHit(at + Vector3(1, 0, 6), 0.5f);
    ASSERT_TRUE(first && second) << "the ball has no mad-blood container";
    auto looks = [&] {
        int n = 0;
        for (auto& follow : layer(eCollisionLayer::EFFECT).getComponentsInChildren<mbFollow>(true))
            if (follow->m_TargetObj == unit) ++n;
        return n;
    };
    engine.run(60);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->m_MadBloodState, mbBulletBundle25::MAD_BLOOD_STATE_END)
        << "the second ball never healed";
    EXPECT_EQ(looks(), 1);
}

}  // namespace
}  // namespace Braxo::Play
