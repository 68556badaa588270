// What the map gimmicks tell the effect components of their templates: the element tint, the hit
// sparks, the rotators that turn them, the mine's sign and blast, the laser's timings, the ice
// wall's fade and the greedy statue's aura.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/effects/gimmick_effects.h"
#include "battle/effects/laser_control.h"
#include "battle/effects/material_color.h"
#include "battle/effects/particle_switches.h"
#include "battle/effects/rotate.h"
#include "battle/gimmicks/gimmick_action_003.h"
#include "battle/gimmicks/gimmick_action_004.h"
#include "battle/gimmicks/gimmick_action_008.h"
#include "battle/gimmicks/gimmick_action_013.h"
#include "battle/gimmicks/gimmick_action_025.h"
#include "battle/gimmicks/gimmick_action_028.h"
#include "engine/scene_fixture.h"

namespace Braxo::Play {
namespace {

using Attack = mbPlayerActionBase::eAttackType;
constexpr int FPS = 60;

class GimmickEffectWiring : public Testing::SceneTest {
  protected:
    // A gimmick whose template carries the effect T on a child, set up with the record.
    template <class G, class T>
    std::pair<Ref<G>, Ref<T>> make(int action, std::vector<float> params) {
        auto object = GameObject::create("Gimmick");
        auto child = GameObject::create("Look", &object->transform());
        auto effect = child->template addComponent<T>();
        auto gimmick = object->template addComponent<G>();
        gimmick->m_ActionTypeId = action;
        gimmick->SetParams(params);
        return {gimmick, effect};
    }
    void seconds(float s) { step(int(std::lround(s * FPS))); }
};

TEST_F(GimmickEffectWiring, ElementAndPairIdPickTheTint) {
    auto [floor, tint] = make<mbGimmickAction003, Eff_MaterialColor>(3, {3, 100});
    EXPECT_EQ(tint->_attributeID, GM::eElement::Breeze);
    auto [warp, pairTint] = make<mbGimmickAction025, Eff_MaterialColor>(25, {2});
    EXPECT_EQ(int(pairTint->_attributeID), 2);
}

TEST_F(GimmickEffectWiring, HitSparksHoldForATenthOfASecond) {
    auto [floor, sparks] = make<mbGimmickAction003, Eff_ParticleSystemTriggerPlay>(3, {0, 100});
    step();
    floor->HitPlayer(floor->object());
    EXPECT_TRUE(sparks->_play);
    seconds(0.05f);
    EXPECT_TRUE(sparks->_play);
    seconds(0.1f);
    EXPECT_FALSE(sparks->_play);
}

TEST_F(GimmickEffectWiring, RotatorsTurnTheLauncherInsteadOfItsTransform) {
    auto [laser, rotator] = make<mbGimmickAction008, mbRotate>(8, {1.5f, 30, 10, 20, 4, 2, 0, 100});
    EXPECT_FLOAT_EQ(rotator->m_RotAngle, -30);
    EXPECT_EQ(laser->transform().localRotation(), Quaternion::identity());
    laser->SetRotValue(45);
    EXPECT_FLOAT_EQ(rotator->m_RotAngle, -45);
}

TEST_F(GimmickEffectWiring, MineTellsItsSignAndBlastTheirSizes) {
    auto object = GameObject::create("Mine");
    auto trigger =
        GameObject::create("Trigger", &object->transform())->addComponent<Eff_ParticleSystemTriggerPlay>();
    auto mark = GameObject::create("Mark", &object->transform())->addComponent<Eff_AttackMarkArea>();
    auto look = GameObject::create("Look", &object->transform())->addComponent<Eff_MineMapGimmick>();
    auto mine = object->addComponent<mbGimmickAction004>();
    mine->m_ActionTypeId = 4;
    mine->SetParams({6, 1, 1, 0, 100, 100});
    EXPECT_FLOAT_EQ(trigger->_triggerAreaSize, 6);
    EXPECT_FLOAT_EQ(look->_explotionScale, 10);  // twice the blast radius of the table's defaults
    EXPECT_TRUE(mark->_attackSine);
    EXPECT_FLOAT_EQ(mark->_depth, 6);
    step();
    EXPECT_EQ(mine->m_Mine.get(), look.get());
}

TEST_F(GimmickEffectWiring, LaserEffectTakesTheFiringWindow) {
    auto [laser, effect] = make<mbGimmickAction008, Eff_LaserControl>(8, {1.5f, 0, 12, 20, 4, 2, 0, 100});
    EXPECT_FLOAT_EQ(effect->_timingA, 1.5f);
    EXPECT_FLOAT_EQ(effect->_timingB, 1.2f);
    EXPECT_FLOAT_EQ(effect->_fadeOutTiming, 5.5f);
    EXPECT_FLOAT_EQ(effect->_length, 12);
    EXPECT_FLOAT_EQ(effect->_scale, 1);
    // After the first firing the effect is set up for the rest and the next window (it takes the
    // restart itself).
    seconds(1.5f + 4 + 0.1f);
    EXPECT_FALSE(effect->_laserStop);
    EXPECT_FLOAT_EQ(effect->_timingA, 2);
    EXPECT_FLOAT_EQ(effect->_fadeOutTiming, 6);
    EXPECT_FLOAT_EQ(effect->_timingB, 1.7f);
}

TEST_F(GimmickEffectWiring, BrokenIceBlockFadesOut) {
    auto [ice, fade] = make<mbGimmickAction028, Eff_GraVeMapGimmick>(28, {10});
    step();
    EXPECT_FALSE(fade->_fadeOut);
    ice->Damage(10, 0, false, 0, Attack::SHOT);
    EXPECT_TRUE(fade->_fadeOut);
}

TEST_F(GimmickEffectWiring, GreedyStatueAuraTakesItsRange) {
    auto [statue, aura] = make<mbGimmickAction013, Eff_FalseGod>(13, {7, 1, 200, 0.02f});
    EXPECT_FLOAT_EQ(aura->_radiusScale, 7);
    auto [plain, plainAura] = make<mbGimmickAction013, Eff_FalseGod>(13, {7});  // too short: defaults
    EXPECT_FLOAT_EQ(plainAura->_radiusScale, 5);
}

}  // namespace
}  // namespace Braxo::Play
