// The barriers that an action skill puts around the unit: timed and turned from the skill's values,
// riding on the unit and going with it, the revolving shield's main and companion sizes and its turn
// with the unit's heading, and the reflecting barrier's end.
#include <gtest/gtest.h>

#include "../party/party_fixture.h"
#include "bare_bullet_man.h"
#include "battle/bullets/barrier_bundles.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/barriers.h"
#include "battle/effects/follow.h"
#include "engine/animation/animator.h"
#include "engine/animation/controller.h"

namespace Braxo::Play {
namespace {

class Barriers : public PartyFixture {
  protected:
    Ref<GameObject> bulletsObject = GameObject::create("Bullets");
    Ref<mbBulletMan> bullets = bulletsObject->addComponent<mbBulletMan>();
    Ref<GameObject> unit = GameObject::create("Unit");
    Ref<mbPlayerActionBase> action = unit->addComponent<mbPlayerActionBase>();

    void SetUp() override {
        PartyFixture::SetUp();
        mbPlayerMan::SetInstance(man);
        cPlayerInformation& r = addUnit();
        r.actionParam = {10, 90, 0, 0};
        addCustom(r, GM::eCustomSkillType::ASPower, 0.5f);
        prepareBareBulletMan(*bullets);
        action->setEnabled(false);
        bullets->m_PlayerObj = unit;
    }
    void TearDown() override {
        mbBulletMan::SetInstance(nullptr);
        mbPlayerMan::SetInstance(nullptr);
        PartyFixture::TearDown();
    }

    // A barrier object as the volley launching makes it: its follower and look, one bullet record
    // of the given index in its volley, then the set-up call.
    template <class Barrier>
    Ref<Barrier> launch(int indexInVolley, mbBulletBase::eShotType type = mbBulletBase::eShotType::NONE) {
        auto object = GameObject::create("Barrier");
        object->addComponent<mbFollow>()->setEnabled(false);
        auto look = GameObject::create("Look", &object->transform());
        look->addComponent<Eff_PlayerBarrier>()->setEnabled(false);
        auto barrier = object->addComponent<Barrier>();
        barrier->m_ShotType = type;
        cBulletWork w;
        w.m_LifeTime = 2;
        w.m_SerialNo = 0x300u + static_cast<uint32_t>(indexInVolley);
        barrier->m_BulletWork = {w};
        barrier->Setup();
        return barrier;
    }
    template <class Barrier>
    static Eff_PlayerBarrier& look(Barrier& b) {
        return *b.gameObject().template getComponentInChildren<Eff_PlayerBarrier>(true);
    }
};

TEST_F(Barriers, TheLookIsTimedFromTheSkillAndRidesOnTheUnit) {
    auto plain = launch<mbBulletBundle19>(0);
    auto revolving = launch<mbBulletBundle20>(0);
    auto reflecting = launch<mbBulletBundle21>(0);
    // The duration is stretched by the unit's action-skill power, except for the reflecting barrier;
    // only the plain barrier turns by the skill's speed.
    EXPECT_FLOAT_EQ(look(*plain)._lifeTime, 15);
    EXPECT_FLOAT_EQ(look(*plain)._rotaSpeedo, 90);
    EXPECT_FLOAT_EQ(look(*revolving)._lifeTime, 15);
    EXPECT_FLOAT_EQ(look(*revolving)._rotaSpeedo, 0);
    EXPECT_FLOAT_EQ(look(*reflecting)._lifeTime, 10);
    EXPECT_FLOAT_EQ(look(*reflecting)._rotaSpeedo, 0);
    engine.step();
    for (mbBulletBase* b :
         {static_cast<mbBulletBase*>(plain.get()), static_cast<mbBulletBase*>(revolving.get()),
          static_cast<mbBulletBase*>(reflecting.get())}) {
        auto follow = b->getComponent<mbFollow>();
        EXPECT_EQ(follow->m_TargetObj.get(), unit.get());
        EXPECT_EQ(follow->m_ChangeMode, mbFollow::eChangeMode::Kill) << "it goes when the unit falls";
    }
}

TEST_F(Barriers, TheRevolvingShieldsSecondBulletIsTheMainShieldAndTurnsWithTheUnit) {
    const auto& knight = *man->knight();
    std::vector<Ref<mbBulletBundle20>> volley;
    for (int i = 0; i < 3; ++i)
        volley.push_back(launch<mbBulletBundle20>(i, mbBulletBase::eShotType::REVOLVE_SHIELD));
    action->m_VelAngleLast = 35;
    engine.step();
    for (int i = 0; i < 3; ++i) {
        const bool main = i == 1;
        const float scale = main ? knight.REVOLVE_SHIELD_MAIN_SCALE : knight.REVOLVE_SHIELD_SUB_SCALE;
        const float length = main ? knight.REVOLVE_SHIELD_MAIN_LENGTH : knight.REVOLVE_SHIELD_SUB_LENGTH;
        EXPECT_FLOAT_EQ(volley[size_t(i)]->transform().localScale().x, scale) << i;
        EXPECT_FLOAT_EQ(look(*volley[size_t(i)])._radiusLingth, length / scale) << i;
        EXPECT_FLOAT_EQ(look(*volley[size_t(i)])._baseAngle, 35) << i;
    }
    action->m_VelAngleLast = -60;
    engine.step();
    EXPECT_FLOAT_EQ(look(*volley[0])._baseAngle, -60);
}

TEST_F(Barriers, TheReflectingBarrierPlaysItsEndForThreeSeconds) {
    auto barrier = launch<mbBulletBundle21>(0);
    auto ends = makeObject<AnimatorController>();
    ends->setParameters({{"End", ParameterType::Trigger}});
    auto& animator = *look(*barrier).gameObject().addComponent<Animator>();
    animator.setController(ends);
    Ref<GameObject> object(&barrier->gameObject());
    barrier->m_BulletWork[0].m_LifeTime = 0.5f;
    engine.run(29);  // 0.48 s
    EXPECT_FALSE(animator.getBool("End"));
    engine.run(2);
    EXPECT_TRUE(animator.getBool("End"));
    EXPECT_FALSE(barrier->m_Alive);
    engine.run(170);
    EXPECT_TRUE(object) << "still there during its end";
    engine.run(20);
    EXPECT_FALSE(object);
}

}  // namespace
}  // namespace Braxo::Play
