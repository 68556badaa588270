// The effect components on the sample game's own templates, from the baked bundles: each template
// is placed in a battle pieced together from the content, its driver's fields are written as the
// game writes them, and a few frames later its component has changed what it is there to change,
// with every transform still a number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/bullets/content_fixture.h"
#include "battle/effects/barriers.h"
#include "battle/effects/bomb_effects.h"
#include "battle/effects/effect_helpers.h"
#include "battle/effects/effect_kit.h"
#include "battle/effects/gimmick_effects.h"
#include "battle/effects/lifetime.h"
#include "battle/effects/material_color.h"
#include "battle/effects/particle_switches.h"
#include "battle/effects/skill_bullet_effects.h"
#include "battle/effects/vortex.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {
namespace {

bool finiteVector(Vector3 v) {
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

    // A template of a bundle of its own, such as a monster gimmick's.
    Ref<GameObject> placeFrom(const std::string& bundle, const std::string& path) {
        std::string error;
        auto opened = store.open(servedBytes(bundle), error);
        EXPECT_TRUE(opened) << bundle << ": " << error;
        if (!opened) return {};
        own.push_back(opened);
        const std::string full = "Assets/ABResources/" + path + ".prefab";
        EXPECT_TRUE(opened->contains(full)) << full;
        if (!opened->contains(full)) return {};
        auto copy = instantiate(*opened->load<GameObject>(full), Vector3(), Quaternion::identity());
        copy->transform().setParent(&layer(eCollisionLayer::MONSTER_GIMMICK).transform());
        return copy;
    }
    std::vector<Ref<LoadedBundle>> own;

    void run(float seconds) { engine.run(static_cast<int>(std::lround(seconds * 60))); }

    // Every transform under `root` is still a number.
    static void expectFinite(GameObject& root) {
        std::vector<Transform*> open{&root.transform()};
        while (!open.empty()) {
            Transform* t = open.back();
            open.pop_back();
            EXPECT_TRUE(finiteVector(t->position()) && finiteVector(t->lossyScale()) &&
                        finiteVector(t->eulerAngles()))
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

// The great boomerang's width stretches only its look: its hit sphere is as large as the skill's
// size says, at any width, and runs ahead with the star inside the throw.
TEST_F(TemplateEffects, BigShurikenHitsWithItsSizeAtAnyWidth) {
    for (float width : {1.0f, 3.0f}) {
        SCOPED_TRACE(width);
        auto star = place("Play/Bullet/Shot044");
        ASSERT_TRUE(star);
        auto look = star->getComponent<Eff_BigShuriken>();
        ASSERT_TRUE(look && look->_scaleObj && look->_scaleSphereCollider.size() == 1);
        look->_width = width;
        look->_speed = 3;
        look->_scale = 2;
        run(0.5f);
        auto& hit = *look->_scaleSphereCollider.front();
        EXPECT_NEAR(hit.radius() * hit.transform().lossyScale().x, 1, 1e-5f);
        EXPECT_NEAR(look->_scaleObj->transform().lossyScale().x, width / 12, 1e-4f);
        const Vector3 body = look->_scaleObj->transform().position();
        EXPECT_NEAR(body.z, 1.5f, 0.06f);
        EXPECT_NEAR((hit.transform().position() - body).magnitude(), 0, 1e-4f);
        destroy(star);
        engine.step();
    }
}

// The guardian shield's cast lights the shield on the unit's arm from within: its flash power rises
// to the cast's highest, dies away again before the cast is removed, and is back where it was once
// the cast is gone; the glow rides on the shield.
TEST_F(TemplateEffects, GuardianShieldCastLightsTheUnitsShield) {
    std::string error;
    for (const char* kit : {"kitfigure", "unit0024"}) {
        own.push_back(store.open(servedBytes(kit), error));
        ASSERT_TRUE(own.back()) << kit << ": " << error;
    }
    auto knight =
        instantiate(*own.back()->load<GameObject>("Assets/ABResources/Play/Player/Player0024.prefab"));
    knight->transform().setParent(&layer(eCollisionLayer::PLAYER).transform());
    Transform* shield = nullptr;
    std::vector<Transform*> open{&knight->transform()};
    while (!open.empty() && !shield) {
        Transform* t = open.back();
        open.pop_back();
        if (t->gameObject().name() == "L_Weapon_00") shield = t;
        for (Transform* c : t->children()) open.push_back(c);
    }
    ASSERT_TRUE(shield) << "the knight's shield has no weapon part";
    auto material = shield->gameObject().getComponent<Renderer>()->material();
    const float before = material->getFloat("_FlashPower");

    auto cast = place("Play/Player/Skill/Skill011");
    ASSERT_TRUE(cast);
    cast->transform().setParent(&knight->transform());
    auto flash = cast->getComponent<Eff_ShieldFlash>();
    ASSERT_TRUE(flash);
    run(0.5f);
    EXPECT_NEAR(material->getFloat("_FlashPower"), flash->_maxFlashPower, 1e-5f);
    Transform* glow = cast->transform().find("ShieldGlow");
    ASSERT_TRUE(glow);
    EXPECT_NEAR((glow->position() - shield->position()).magnitude(), 0, 0.02f);  // then the arm swings on
    run(1.4f);  // past the hold and the fall, still within the skill's two seconds
    EXPECT_NEAR(material->getFloat("_FlashPower"), before, 1e-5f);
    destroy(cast);
    engine.step();
    EXPECT_FLOAT_EQ(material->getFloat("_FlashPower"), before);
    expectFinite(*knight);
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

// The staff effect's twinkles are the glow's afterimage: they take the alpha of the glow's newest
// particle, tinted in the element that the cast gave the effect before its first frame.
TEST_F(TemplateEffects, StaffTwinklesTakeTheGlowsAlphaInTheCastersElement) {
    auto staff = place("Play/Bullet/Shot016");
    ASSERT_TRUE(staff);
    auto tint = staff->getComponent<Eff_MaterialColor>();
    auto after = staff->getComponent<Eff_BoundAfterimage>();
    ASSERT_TRUE(tint && after);
    tint->_attributeID = GM::eElement::Flame;
    run(0.3f);
    // A frame of no time: nothing new is emitted after the copy, so every twinkle carries it.
    gameTime().setTimeScale(0);
    engine.step();
    gameTime().setTimeScale(1);
    ParticleSystem& glow = emitter(*staff, "Glow");
    ParticleSystem& twinkle = emitter(*staff, "Twinkle");
    ASSERT_GT(glow.particleCount(), 0u);
    ASSERT_GT(twinkle.particleCount(), 0u);
    const Color element = after->_attributeColors[static_cast<size_t>(GM::eElement::Flame)];
    const float alpha = Color(glow.currentColor(glow.particleCount() - 1)).a;
    EXPECT_LT(alpha, 1.0f);  // the glow fades, and the twinkles with it
    std::vector<Particle> all(twinkle.particleCount());
    all.resize(twinkle.getParticles(all));
    constexpr float step = 1.0f / 255 + 1e-4f;
    for (const Particle& p : all) {
        const Color c = p.startColor;
        EXPECT_NEAR(c.r, element.r, step);
        EXPECT_NEAR(c.g, element.g, step);
        EXPECT_NEAR(c.b, element.b, step);
        EXPECT_NEAR(c.a, alpha * element.a, step);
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

// The knock-back vortex sends a wave out every interval, sized to the reach, which runs out and is
// gone after its life; the vortex itself is sized to the reach's diameter.
TEST_F(TemplateEffects, KnockBackVortexSendsAWaveEveryInterval) {
    auto vortex = placeFrom("mongimmick0006", "Play/MonsterGimmick/MonsterGimmick006");
    ASSERT_TRUE(vortex);
    auto knock = vortex->getComponentInChildren<Eff_KnockBack>(true);
    ASSERT_TRUE(knock);
    knock->_repeatTime = 0.5f;
    knock->_effScale = 6;
    auto waves = [&] {
        std::vector<Transform*> out;
        for (Transform* child : layer(eCollisionLayer(12)).transform().children())
            if (child->gameObject().name().starts_with("Wave")) out.push_back(child);
        return out;
    };
    engine.step();
    EXPECT_FLOAT_EQ(knock->transform().localScale().x, 6);
    EXPECT_EQ(vortex->transform().find("Pulse/Wave")->lossyScale().x, 0) << "the original stays unseen";
    EXPECT_TRUE(waves().empty());
    run(0.5f);
    ASSERT_EQ(waves().size(), 1u);
    EXPECT_FLOAT_EQ(waves()[0]->localScale().x, 6);
    const float ringAt = waves()[0]->find("Ring")->localScale().x;
    run(0.3f);
    EXPECT_GT(waves()[0]->find("Ring")->localScale().x, ringAt) << "the wave runs out";
    expectFinite(waves()[0]->gameObject());
    run(0.3f);  // the first wave's life is over, the second is out
    EXPECT_EQ(waves().size(), 1u);
    expectFinite(*vortex);
}

// The energy burst swells to the blast's size, and flickers while it lasts.
TEST_F(TemplateEffects, EnergyBurstIsTheBlastsSizeAndFlickers) {
    auto blast = placeFrom("mongimmick0007", "Play/MonsterGimmick/MonsterGimmick007");
    ASSERT_TRUE(blast);
    auto burst = blast->getComponentInChildren<Eff_EnergyBurst>(true);
    ASSERT_TRUE(burst);
    burst->_effScale = 7;
    engine.step();
    EXPECT_FLOAT_EQ(burst->transform().localScale().x, 7);
    EXPECT_FLOAT_EQ(blast->transform().find("Look")->lossyScale().x, 1)
        << "the hit sphere keeps its own size";
    std::vector<float> shell;
    for (int i = 0; i < 30; ++i) {
        engine.step();
        shell.push_back(blast->transform().find("Burst/Shell")->localScale().x);
    }
    const auto [low, high] = std::minmax_element(shell.begin(), shell.end());
    EXPECT_GE(*low, 0.0f);
    EXPECT_LE(*high, 1.0f + 1e-5f);
    EXPECT_GT(*high - *low, 0.3f) << "it flickers";
    expectFinite(*blast);
}

// A mine shows nothing of its reach until the unit is near, then its red sign takes the blast's
// size; at the burst the body goes, the fire shows and the blast's sphere, of the blast's radius, is
// on for half a second. The hidden mine's body shows only once the unit is near; its blast keeps the
// template's size.
TEST_F(TemplateEffects, MinesMarkTheirReachAndBurstForHalfASecond) {
    std::string error;
    auto kit = store.open(servedBytes("mapgimmickkit"), error);
    ASSERT_TRUE(kit) << error;
    own.push_back(kit);
    struct Case {
        const char* bundle;
        const char* path;
        bool hidden;
    };
    for (const Case& c : {Case{"mapgimmick0024", "Play/MapGimmick/Gimmick024", false},
                          Case{"mapgimmick0026", "Play/MapGimmick/Gimmick026", true},
                          Case{"mongimmick0011", "Play/MonsterGimmick/MonsterGimmick011", false}}) {
        SCOPED_TRACE(c.path);
        auto mine = placeFrom(c.bundle, c.path);
        ASSERT_TRUE(mine);
        auto look = mine->getComponentInChildren<Eff_MineBase>(true);
        ASSERT_TRUE(look);
        if (!c.hidden) look->_explotionScale = 10;  // as the mine gimmicks set it
        engine.step();
        auto sphere = mine->getComponentInChildren<SphereCollider>(true);
        ASSERT_TRUE(sphere);
        ASSERT_TRUE(look->_signObject && look->_mineGameObject);
        auto fire = mine->transform().find("Mine/Scaled/Fire");
        ASSERT_TRUE(fire);
        EXPECT_FALSE(sphere->enabled());
        EXPECT_EQ(look->_mineGameObject->activeSelf(), !c.hidden);
        EXPECT_EQ(look->_signObject->transform().localScale().x, 0);
        EXPECT_NEAR(look->_mineGameObject->transform().lossyScale().x, 3, 1e-4f) << "the body keeps its size";
        look->_contact = true;
        run(0.1f);
        EXPECT_FLOAT_EQ(look->_signObject->transform().localScale().x, look->_explotionScale);
        EXPECT_TRUE(look->_mineGameObject->activeSelf());
        EXPECT_FALSE(sphere->enabled());
        look->_explotion = true;
        run(0.1f);
        EXPECT_TRUE(sphere->enabled());
        EXPECT_NEAR(sphere->radius() * sphere->transform().lossyScale().x, look->_explotionScale / 2, 1e-3f);
        EXPECT_FALSE(look->_mineGameObject->activeSelf());
        EXPECT_EQ(look->_signObject->transform().localScale().x, 0);
        EXPECT_TRUE(fire->gameObject().activeSelf()) << "the burst shows no fire";
        run(0.45f);
        EXPECT_FALSE(sphere->enabled()) << "the blast hurts for half a second";
        run(0.15f);
        EXPECT_FALSE(fire->gameObject().activeSelf()) << "the fire dies away";
        expectFinite(*mine);
        destroy(mine);
        engine.step();
    }
}

// The slow field's look and trigger sphere take the field's size; the vortex sends out swirls the
// size of its reach that go after their life; a pool of pain spreads at once and dries up later; a
// broken tombstone's stone goes in a spray of grit.
TEST_F(TemplateEffects, MonsterGimmickLooksTakeWhatTheirGimmicksGive) {
    auto field = placeFrom("mongimmick0003", "Play/MonsterGimmick/MonsterGimmick003");
    ASSERT_TRUE(field);
    auto slow = field->getComponent<Eff_SlowField>();
    ASSERT_TRUE(slow);
    slow->_size = 3;
    engine.step();
    EXPECT_FLOAT_EQ(field->getComponent<SphereCollider>()->radius(), 1.5f);
    EXPECT_NEAR(field->transform().find("Field")->localScale().x, 0.18f, 1e-5f);
    EXPECT_NEAR(field->transform().find("Field/Dome")->lossyScale().x * 16.67f, 3, 0.01f);

    auto vortex = placeFrom("mongimmick0005", "Play/MonsterGimmick/MonsterGimmick005");
    ASSERT_TRUE(vortex);
    auto spawner = vortex->getComponentInChildren<Eff_Vortex>(true);
    ASSERT_TRUE(spawner);
    spawner->_repeatTime = 0.5f;
    spawner->_effScale = 6;
    auto swirls = [&] {
        int n = 0;
        for (auto& timer : layer(eCollisionLayer::MONSTER_GIMMICK).getComponentsInChildren<mbDestroy>())
            if (std::fabs(timer->transform().localScale().x - 6) < 1e-4f) ++n;
        return n;
    };
    engine.step();
    EXPECT_EQ(swirls(), 1) << "one swirl at once";
    run(2.1f);
    EXPECT_LE(swirls(), 2) << "swirls go after their life";
    EXPECT_GE(swirls(), 1) << "the vortex still sends swirls out after two seconds";

    auto puddle = placeFrom("mongimmick0004", "Play/MonsterGimmick/MonsterGimmick004");
    ASSERT_TRUE(puddle);
    auto pool = puddle->getComponentInChildren<Eff_PoisonPuddle>(true);
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->transform().localScale().x, 0);
    engine.step();
    EXPECT_EQ(pool->transform().localScale().x, 1);
    Transform* water = puddle->transform().find("Puddle/Pool");
    run(4);
    EXPECT_FLOAT_EQ(water->localScale().x, 1);
    run(1);
    EXPECT_LT(water->localScale().x, 0.05f) << "the pool dries up";

    auto stone = placeFrom("mongimmick0010", "Play/MonsterGimmick/MonsterGimmick010");
    ASSERT_TRUE(stone);
    engine.step();
    auto breaks = stone->getComponent<Eff_GraVeMapGimmick>();
    ASSERT_TRUE(breaks);
    ASSERT_FALSE(breaks->_rendererObj.empty());
    breaks->_fadeOut = true;
    engine.step();
    for (auto& r : breaks->_rendererObj) EXPECT_FALSE(r->enabled());
    ASSERT_EQ(breaks->_particleSystem.size(), 1u);
    EXPECT_GT(breaks->_particleSystem[0]->particleCount(), 0u);
    for (auto* g : {field.get(), vortex.get(), puddle.get(), stone.get()}) expectFinite(*g);
}

}  // namespace
}  // namespace Braxo::Play
