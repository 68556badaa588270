// The effect components on the sample game's own templates, from the baked bundles: each template
// is placed in a battle pieced together from the content, its driver's fields are written as the
// game writes them, and a few frames later its component has changed what it is there to change,
// with every transform still a number.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/bullets/content_fixture.h"
#include "battle/effects/bomb_effects.h"
#include "battle/effects/effect_kit.h"
#include "battle/effects/material_color.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {
namespace {

bool finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

class TemplateEffects : public BattleContentFixture {
  protected:
    Ref<GameObject> place(const std::string& path, Vector3 at = Vector3()) {
        const std::string full = "Assets/ABResources/" + path + ".prefab";
        EXPECT_TRUE(play->contains(full)) << full;
        if (!play->contains(full)) return {};
        auto original = play->load<GameObject>(full);
        auto copy = instantiate(*original, at, Quaternion::identity());
        copy->transform().setParent(&layer(eCollisionLayer::EFFECT).transform());
        return copy;
    }

    void run(float seconds) { engine.run(static_cast<int>(std::lround(seconds * 60))); }

    // Every transform under `root` is still a number.
    static void expectFinite(GameObject& root) {
        std::vector<Transform*> open{&root.transform()};
        while (!open.empty()) {
            Transform* t = open.back();
            open.pop_back();
            EXPECT_TRUE(finite(t->position()) && finite(t->lossyScale()) && finite(t->eulerAngles()))
                << t->gameObject().name();
            for (Transform* c : t->children()) open.push_back(c);
        }
    }

    static ParticleSystem& emitter(GameObject& root, const std::string& path) {
        Transform* t = root.transform().find(path);
        if (!t) throw std::runtime_error("no " + path);
        return *t->gameObject().getComponent<ParticleSystem>();
    }
};

// The Saint beam opens from a sliver, its capsule comes on only once it is wider than one and
// follows the animated width, and once its time is up it narrows away and stops hurting.
TEST_F(TemplateEffects, SaintBeamCapsuleFollowsTheAnimatedWidth) {
    auto bomb = place("Play/Player/Bomb/Bomb001");
    ASSERT_TRUE(bomb);
    auto beam = bomb->getComponent<Eff_Saint>();
    auto capsule = bomb->getComponent<CapsuleCollider>();
    ASSERT_TRUE(beam && capsule);
    beam->_lefiTime = 1;
    beam->_scale = 2;
    engine.step();
    EXPECT_FLOAT_EQ(bomb->transform().find("Laser")->localScale().x, 0.25f * 2);
    EXPECT_FALSE(capsule->enabled());
    run(0.5f);
    EXPECT_TRUE(capsule->enabled());
    const float width = bomb->transform().find("Laser/Width")->lossyScale().x;
    EXPECT_GT(width, 0.05f);
    EXPECT_NEAR(capsule->radius(), 5 * width, 0.05f) << "the width of the frame before";
    EXPECT_NEAR(capsule->height(), 50, 1e-4f);
    run(1.2f);  // past its time and the whole narrowing
    EXPECT_FALSE(capsule->enabled());
    EXPECT_LT(bomb->transform().find("Laser/Width")->lossyScale().x, 0.05f);
    expectFinite(*bomb);
}

// The spinners of the Crazy Shuriken and Ghouls Scare-off bombs throw rings of stars while the
// bomb lasts, turn as they go, and throw no more once it has ended.
TEST_F(TemplateEffects, ShurikenSpinnersThrowRingsForTheirLifeOnly) {
    struct Case {
        const char* path;
        const char* thrower;
        float life;  // seconds of throwing
        float fade;  // longest life of a thrown particle
    };
    for (const Case& c : {Case{"Play/Player/Bomb/Bomb005", "Spinner/Throw", 0.5f, 0.8f},
                          Case{"Play/Player/Bomb/Bomb003", "Spinner/Fling", 0.5f, 1.0f}}) {
        SCOPED_TRACE(c.path);
        auto bomb = place(c.path);
        ASSERT_TRUE(bomb);
        auto spin = bomb->getComponent<Eff_CrazyShuriken>();
        ASSERT_TRUE(spin);
        spin->_lifeTime = c.life;
        const Quaternion before = bomb->transform().find("Spinner")->rotation();
        engine.step();
        ParticleSystem& thrown = emitter(*bomb, c.thrower);
        EXPECT_GE(thrown.particleCount(), 13u) << "the first ring";
        run(0.25f);
        EXPECT_GE(thrown.particleCount(), 26u);
        EXPECT_FALSE(bomb->transform().find("Spinner")->rotation() == before);
        run(c.life + c.fade + 0.1f);
        EXPECT_TRUE(spin->_attackEnd);
        EXPECT_EQ(thrown.particleCount(), 0u) << "a ring after the bomb's end";
        expectFinite(*bomb);
        destroy(bomb);
        engine.step();
    }
}

// The bombs' looks take the element that the bomb writes: the tinted emitters start in the element
// colour times their own, the others keep theirs.
TEST_F(TemplateEffects, BombLooksTakeTheUnitsElement) {
    struct Case {
        const char* path;
        const char* tinted;
    };
    for (const Case& c :
         {Case{"Play/Player/Bomb/Bomb001", "Sparks"}, Case{"Play/Player/Bomb/Bomb003", "Wisps"},
          Case{"Play/Player/Bomb/Bomb005", "Spinner/Throw"}}) {
        SCOPED_TRACE(c.path);
        auto bomb = place(c.path);
        ASSERT_TRUE(bomb);
        auto tint = bomb->getComponentInChildren<Eff_MaterialColor>(true);
        ASSERT_TRUE(tint);
        auto original = play->load<GameObject>(std::string("Assets/ABResources/") + c.path + ".prefab");
        const Color authored = emitter(*original, c.tinted).main().startColor;
        tint->_attributeID = GM::eElement::Aqua;
        engine.step();
        const Color want =
            EffectKit::ElementColor(tint->_attributeColors, int(GM::eElement::Aqua)) * authored;
        const Color got = emitter(*bomb, c.tinted).main().startColor;
        EXPECT_NEAR(got.r, want.r, 1e-5f);
        EXPECT_NEAR(got.g, want.g, 1e-5f);
        EXPECT_NEAR(got.b, want.b, 1e-5f);
        EXPECT_NE(got.r, authored.r);
        destroy(bomb);
        engine.step();
    }
}

// The Blood Spray swarm emits along its rate curve over the bomb's time and then stops: nothing is
// emitted by a steady rate, and after the pass and the particles' life nothing is left.
TEST_F(TemplateEffects, BloodSpraySwarmRunsOneCurvedPass) {
    auto swarm = place("Play/Bullet6000/Shot6000");
    ASSERT_TRUE(swarm);
    auto spray = swarm->getComponent<Eff_Kessammusho>();
    ASSERT_TRUE(spray);
    spray->_bomtime = 1;
    engine.step();
    ParticleSystem& bats = emitter(*swarm, "Swarm");
    run(0.3f);
    const size_t early = bats.particleCount();
    EXPECT_GT(early, 60u);
    run(0.8f);
    EXPECT_GE(spray->time, 1.0f);
    run(1.0f);
    EXPECT_EQ(bats.particleCount(), 0u);
    expectFinite(*swarm);
}

}  // namespace
}  // namespace Braxo::Play
