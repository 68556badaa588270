// The wizard's bubble stream, the healer's party heals and resurrection, the knight's U-turn row and
// its scaled single shot, each put on a small battle of baked content and driven frame by frame.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/content_fixture.h"
#include "battle/bullets/launch_position.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/bomb_effects.h"
#include "battle/effects/material_color.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/skills/magic_bubble.h"
#include "battle/skills/party_heal.h"
#include "battle/skills/resurrection.h"
#include "battle/skills/scaled_shot.h"
#include "battle/skills/skill_kit.h"
#include "battle/skills/throw_shot.h"
#include "core/layer_names.h"
#include "engine/particles/particle.h"
#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/layers.h"

namespace Braxo::Play {
namespace {

class SkillBodies : public BattleContentFixture {
  protected:
    Ref<GameObject> unit;
    Ref<mbUISkillIcon> icon;

    void SetUp() override {
        BattleContentFixture::SetUp();
        if (HasFatalFailure()) return;
        unit = placeUnit("Player", Vector3(0, 0, -4));
        unit->addComponent<mbPlayerActionBase>();
        auto positions = unit->addComponent<mbLaunchPosition>();
        for (int k = 0; k < 4; ++k) {
            auto point = GameObject::create(format("Launch{0}", k), &unit->transform());
            point->transform().setLocalPosition(Vector3(0, 0, 1));
            positions->m_PositionObject.push_back(point);
        }
        icon = GameObject::create("SkillIcon")->addComponent<mbUISkillIcon>();
        icon->setEnabled(false);
    }

    void TearDown() override {
        engine.time().setTimeScale(1);
        BattleContentFixture::TearDown();
    }

    // The skill as the unit's skill action adds it, with the unit on the field's values.
    template <class T>
    Ref<T> use(std::vector<float> param) {
        man->m_Param->actionParam = std::move(param);
        auto skill = layer(eCollisionLayer::PLAYER).addComponent<T>();
        skill->m_SkillIcon = icon;
        skill->m_AttackIndex = 3;
        skill->Launch();
        return skill;
    }

    template <class T>
    bool present() {
        return static_cast<bool>(layer(eCollisionLayer::PLAYER).getComponent<T>());
    }

    void steps(int frames) {
        for (int f = 0; f < frames; ++f) engine.step();
    }
};

// A stream runs from bubble 0 to the launch time over the interval cut toward zero, both included.
TEST_F(SkillBodies, ABubbleStreamLaunchesOneMoreThanItsTimeOverItsInterval) {
    const struct {
        float time, interval;
        int bubbles;
    } rows[] = {
        {1, 0.1f, 11}, {0, 0.1f, 1}, {-0.05f, 0.1f, 1}, {-1, 0.1f, 0}, {std::nanf(""), 0.1f, 0},
    };
    for (const auto& r : rows)
        EXPECT_EQ(mbPlayerSkill038::Bubbles(r.time, r.interval), r.bubbles) << r.time << " / " << r.interval;

    // The built-in tuning: eleven bubbles over a second, each braking by its own speed.
    auto skill = use<mbPlayerSkill038>({30, 1.2f, 8, 4, 0, 1});
    std::set<const mbBulletBase*> seen;
    for (int f = 0; f < 70; ++f) {
        engine.step();
        for (auto& b : layer(eCollisionLayer::PLAYER_LASER).getComponentsInChildren<mbBulletBase>(true))
            if (b->m_ID == 3091) seen.insert(b.get());
    }
    EXPECT_EQ(seen.size(), 11u);
    const cBulletLaunchBase* base = SkillKit::launchBase(mbPlayerSkill038::BULLET_LAUNCH_BASE_ID);
    ASSERT_TRUE(base);
    EXPECT_FLOAT_EQ(base->m_LaunchRandomAngle, 15);
    EXPECT_FLOAT_EQ(base->m_LifeTime, 1.2f);
    EXPECT_GE(base->m_LaunchSpeed, 4);
    EXPECT_LE(base->m_LaunchSpeed, 8);
    EXPECT_FLOAT_EQ(base->m_AccelValAfterLaunch, -base->m_LaunchSpeed);
    EXPECT_FLOAT_EQ(base->m_AccelTimeAfterLaunch, base->m_LaunchSpeed * 0.1f);
    EXPECT_FALSE(present<mbPlayerSkill038>()) << "the stream is over and its busy time too";
}

// AllHeal and PinpointHeal take the percent of the unit that cast them with the flash, and heal
// with it after their delay, even if the values on the field change meanwhile.
TEST_F(SkillBodies, AHealKeepsThePercentReadAtItsFlash) {
    for (const int id : {40, 42}) {
        SCOPED_TRACE(id);
        man->m_Param->boostLife = 1000;
        man->m_Param->hP = man->m_HP = 500;
        if (id == 40)
            use<mbPlayerSkill040>({30});
        else
            use<mbPlayerSkill042>({30});
        steps(2);  // the first frame, then the flash a frame later
        man->m_Param->actionParam = {90};
        steps(20);
        EXPECT_EQ(man->m_HP, 500) << "healed before its delay";
        steps(20);
        EXPECT_EQ(man->m_HP, 800);
        EXPECT_EQ(man->m_Param->hP, 800);
        steps(200);
        EXPECT_FALSE(present<mbPlayerSkill040>() || present<mbPlayerSkill042>()) << "3 s after the heal";
    }
}

// A pulse heal that loses its icon (the HUD rebuilds it at a unit change) is removed 3 s later:
// the pulses due before then heal, the later ones are lost.
TEST_F(SkillBodies, APulseHealThatLosesItsIconEndsThreeSecondsLater) {
    man->m_Param->boostLife = 1000;
    man->m_Param->hP = man->m_HP = 100;
    use<mbPlayerSkill041>({10, 6});
    steps(2);
    destroyImmediate(Ref<GameObject>(&icon->gameObject()));
    steps(60 * 6);
    EXPECT_FALSE(present<mbPlayerSkill041>());
    EXPECT_EQ(man->m_HP, 400) << "the heals at 0.4, 1.4 and 2.4 s, none after";
}

// With no battle camera there is nothing to dim, but the unit still moves to the layer of its own
// for the cut-scene and back after it, and the fallen member comes back.
TEST_F(SkillBodies, AResurrectionWithoutABattleCameraStillLiftsTheUnit) {
    ::Braxo::Sys::nameLayers();
    auto body = GameObject::create("Body", &unit->transform());
    body->addComponent<MeshRenderer>();
    body->setLayer(Layers::fromName("Player"));
    if (auto camera = cCalc::GetMainCamera(false)) destroyImmediate(Ref<GameObject>(&camera->gameObject()));
    ASSERT_FALSE(cCalc::GetMainCamera(false));
    auto& fallen = addPlainUnit(*man);
    fallen.hP = 0;
    use<mbPlayerSkill043>({50});
    steps(1);
    EXPECT_EQ(engine.time().timeScale(), 0);
    EXPECT_EQ(body->layer(), Layers::fromName("Effect2"));
    steps(120);
    EXPECT_EQ(fallen.hP, 500);
    steps(100);
    EXPECT_FALSE(present<mbPlayerSkill043>());
    EXPECT_EQ(body->layer(), Layers::fromName("Player"));
    EXPECT_EQ(engine.time().timeScale(), 1);
}

// The U-turn row: the count cut toward zero but at least 1, the row centred on the launch point
// at height 0.
TEST_F(SkillBodies, TheUTurnRowStandsCentredOnTheLaunchPoint) {
    const struct {
        float value;
        int count;
    } counts[] = {{0, 1}, {0.9f, 1}, {-3, 1}, {3.7f, 3}, {std::nanf(""), 1}, {1e12f, 2147483520}};
    for (const auto& c : counts) EXPECT_EQ(SkillKit::CountAtLeastOne(c.value), c.count) << c.value;

    const struct {
        float count, spacing;
        std::vector<float> xs;
    } rows[] = {{3, 1.5f, {-1.5f, 0, 1.5f}}, {0.9f, 1.5f, {0}}, {2, -1, {-0.5f, 0.5f}}};
    unit->transform().setPosition(Vector3(0, 0.7f, -4));
    for (const auto& r : rows) {
        SCOPED_TRACE(r.count);
        use<mbPlayerSkill057>({16, 0, r.count, r.spacing});
        steps(1);
        std::vector<float> xs;
        for (auto& b : layer(eCollisionLayer::PLAYER_BULLET).getComponentsInChildren<mbBulletBase>(true)) {
            if (b->m_ID != 32 || !b->m_Shuriken) continue;
            std::vector<Particle> live(b->m_Shuriken->particleCount());
            b->m_Shuriken->getParticles(live);
            for (const Particle& p : live) {
                EXPECT_NEAR(p.position.y, 0, 1e-4f) << "the row stands at height 0";
                xs.push_back(p.position.x);
            }
        }
        std::sort(xs.begin(), xs.end());
        ASSERT_EQ(xs.size(), r.xs.size());
        for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], r.xs[i], 1e-3f);
        for (auto& skill : layer(eCollisionLayer::PLAYER).getComponents<mbPlayerSkillBase>()) destroy(skill);
        clearField();
    }
}

// The scaled shot's values are raised to 0.01; its look takes the scale, its colour the element
// itself (the bullet's attribute is the element - 1).
TEST_F(SkillBodies, TheScaledShotRaisesItsValuesAndTintsItsLookByTheElement) {
    const struct {
        float scale, speed;
        float wantScale, wantSpeed, wantLife;
    } rows[] = {{1.3f, 20, 1.3f, 20, 2}, {0, -5, 0.01f, 0.01f, 4000}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.scale);
        use<mbPlayerSkill062>({r.scale, r.speed});
        steps(1);
        const cBulletLaunchBase* base = SkillKit::launchBase(mbPlayerSkill062::BULLET_LAUNCH_BASE_ID);
        ASSERT_TRUE(base);
        EXPECT_FLOAT_EQ(base->m_LaunchSpeed, r.wantSpeed);
        EXPECT_FLOAT_EQ(base->m_LifeTime, r.wantLife);
        EXPECT_FLOAT_EQ(base->m_HitFrequency, 0.2f);
        Ref<Eff_hujo_messatu> look;
        Ref<Eff_MaterialColor> tint;
        for (auto& b : layer(eCollisionLayer::PLAYER_LASER).getComponentsInChildren<mbBulletBase>(true))
            if (b->m_ID == 1101) {
                look = b->gameObject().getComponentInChildren<Eff_hujo_messatu>(true);
                tint = b->gameObject().getComponentInChildren<Eff_MaterialColor>(true);
            }
        ASSERT_TRUE(look) << "the shot's look has no scale";
        EXPECT_FLOAT_EQ(look->_scale, r.wantScale);
        ASSERT_TRUE(tint);
        EXPECT_EQ(tint->_attributeID, GM::eElement::Flame);
        for (auto& skill : layer(eCollisionLayer::PLAYER).getComponents<mbPlayerSkillBase>()) destroy(skill);
        clearField();
    }
}

}  // namespace
}  // namespace Braxo::Play
