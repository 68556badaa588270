// Colour flashes, fades, colour cycles and fog.
#include <functional>
#include <string>

#include "battle/effects/change_color.h"
#include "battle/effects/fade_color.h"
#include "battle/effects/flash_color.h"
#include "battle/effects/fog.h"
#include "effect_fixture.h"
#include "engine/render/graphics.h"
#include "engine/ui/picture.h"

namespace Braxo::Play {
namespace {

using BattleTesting::EffectTest;

class Flash : public EffectTest {
  protected:
    Ref<GameObject> body = ToonCube();

    Ref<mbFlashColor> Blink(float life, float cycle) { return Blink(body, life, cycle); }
    // Takes its object, so that a test can flash bodies other than the fixture's own. Only the
    // third colour is switched on, in white, so the tests watch _FlashPower and _FlashColor.
    static Ref<mbFlashColor> Blink(const Ref<GameObject>& on, float life, float cycle) {
        auto flash = on->addComponent<mbFlashColor>();
        flash->m_UseColor3 = true;
        flash->m_Color3 = Color(1, 1, 1, 1);
        flash->m_LifeTime = life;
        flash->m_BlinkCycle = cycle;
        return flash;
    }
    float Power() { return MaterialOf(body)->getFloat("_FlashPower"); }
};

TEST_F(Flash, BlinkRisesOnceAndFallsOnceOverOneCycle) {
    // Life equals cycle, so there is room for one blink: 0.25 s up and 0.25 s down, 30 frames at
    // 60 a second.
    auto flash = Blink(0.5f, 0.5f);
    float peak = 0;
    int frames = 0;
    // The handle turns false when the component is destroyed, which ends the loop. The cap of 120
    // frames keeps a flash that never ends from hanging the test; the check after the loop then
    // fails instead.
    while (flash && frames < 120) {
        engine.step();
        peak = std::max(peak, Power());
        ++frames;
    }
    EXPECT_FALSE(flash);
    EXPECT_NEAR(peak, 1, 1e-3f);
    EXPECT_EQ(Power(), 0);       // a blink always ends on a fall
    EXPECT_NEAR(frames, 31, 2);  // half a second and the frame that ends it
}

TEST_F(Flash, NoLifeOrNoCycleEndsAtOnceWithoutChangingColours) {
    for (auto [life, cycle] : {std::pair{0.0f, 0.1f}, std::pair{0.5f, 0.0f}, std::pair{0.5f, -1.0f}}) {
        auto flash = Blink(life, cycle);
        engine.run(3);
        EXPECT_FALSE(flash) << life << " " << cycle;
        EXPECT_EQ(Power(), 0);
        // Blink asks for white, so finding black here shows that the flash ended without writing
        // its colour.
        EXPECT_EQ(MaterialOf(body)->color("_FlashColor"), Color(0, 0, 0, 1));
    }
}

TEST_F(Flash, RemainderEndingOnARiseStillFalls) {
    // 0.15 s of life with 0.1 s phases: rise, fall, rise, then one more fall.
    auto flash = Blink(0.25f, 0.2f);
    int frames = 0;
    while (flash && frames < 120) {
        engine.step();
        ++frames;
    }
    // A 0.1 s phase is 6 frames. The life of 0.25 s runs out at frame 15, inside the third phase,
    // yet the flash goes on through that rise and a closing fall: 4 phases, 24 frames, and one
    // more to end.
    EXPECT_NEAR(frames, 4 * 6 + 1, 2);
    EXPECT_EQ(Power(), 0);
}

TEST_F(Flash, CurveModeLeavesColoursAloneUntilTheCurveRises) {
    // A marker: a write by the flash, even of 0, would replace it, so finding it after 20 frames
    // shows that the power was left alone.
    MaterialOf(body)->setFloat("_FlashPower", 0.25f);
    auto flash = Blink(1, 0.1f);
    flash->m_UseCurve = true;
    // Over a life of 1 s the curve stays at 0 for 30 frames and peaks at 0.75, frame 45. The first
    // check falls at frame 20, on the flat part, the second at frame 45, near the peak.
    flash->m_Curve = cTuningCurve{{0, 0}, {0.5f, 0}, {0.75f, 1}, {1, 0}};
    engine.run(20);
    EXPECT_FLOAT_EQ(Power(), 0.25f);
    engine.run(25);
    EXPECT_GT(Power(), 0.5f);
}

TEST_F(Flash, ASecondFlashReturnsToTheFirstCapture) {
    auto first = body->addComponent<mbFlashColor>();
    first->m_UseColor1 = true;
    first->m_Color1 = Color(1, 0, 0, 1);
    first->m_LifeTime = first->m_BlinkCycle = 0.5f;
    engine.run(10);
    // Starts while the first flash is still tinting _Color. Had it taken the colour of that moment
    // as its base, the body would stay tinted; with one mbColors for both, it returns to the
    // colour from before either.
    auto second = body->addComponent<mbFlashColor>();
    second->m_UseColor1 = true;
    second->m_LifeTime = second->m_BlinkCycle = 0.2f;
    engine.run(60);
    EXPECT_EQ(body->getComponents<mbColors>().size(), 1u);
    EXPECT_EQ(MaterialOf(body)->color("_Color"), Color(0.2f, 0.4f, 0.6f, 1));
}

// A flash works out once where its values lie and then writes there; what moves or frees them
// in the middle of a flash must leave it writing where a fresh look would, and nowhere else.
TEST_F(Flash, ChangesInTheMiddleOfAFlashAreFollowed) {
    struct Case {
        const char* what;
        std::function<void(const Ref<GameObject>&)> change;
    };
    const Case cases[] = {
        {"the material's values move",
         [](const Ref<GameObject>& body) {
             auto m = MaterialOf(body);
             for (int i = 0; i < 40; ++i) m->setFloat("_Extra" + std::to_string(i), float(i));
         }},
        {"another shader with the same properties",
         [](const Ref<GameObject>& body) {
             MaterialOf(body)->setShader(Shader::find("Braxo/Toon Transparent"));
         }},
        {"another flash adds a value to the same material",
         [](const Ref<GameObject>& body) {
             auto other = body->addComponent<mbFlashColor>();
             // Aimed at another property, so that this flash does not compete for the _FlashPower
             // and _FlashColor values compared with the twin's.
             other->m_ColorProperty1 = "_GlowPow";
             other->m_UseColor1 = true;
         }},
    };
    for (const Case& c : cases) {
        // Two bodies flash alike; one of them goes through the change after a few frames.
        Ref<GameObject> changed = ToonCube("Changed"), twin = ToonCube("Twin");
        Blink(changed, 0.5f, 0.2f);
        auto flash = Blink(twin, 0.5f, 0.2f);
        // Four frames lie inside the first rise of 6, so the change meets a flash that is already
        // writing and has most of its life ahead.
        engine.run(4);
        c.change(changed);
        auto power = [](const Ref<GameObject>& on) { return MaterialOf(on)->getFloat("_FlashPower"); };
        // The flash lasts about 30 frames and 4 are gone, so 40 more cover its rest and some
        // frames after it, where a late write would show as a difference.
        for (int frame = 0; frame < 40; ++frame) {
            engine.step();
            ASSERT_EQ(power(changed), power(twin)) << c.what << ", frame " << frame;
            ASSERT_EQ(MaterialOf(changed)->color("_FlashColor"), MaterialOf(twin)->color("_FlashColor"))
                << c.what << ", frame " << frame;
        }
        EXPECT_FALSE(flash) << c.what;
        EXPECT_EQ(power(changed), 0) << c.what;
        destroy(changed);
        destroy(twin);
        engine.step();
    }
}

TEST_F(Flash, GoneMaterialsAndBaseColoursAreLeftAlone) {
    // The material is replaced, and the old one freed, while the flash runs.
    auto flash = Blink(0.5f, 0.2f);
    engine.run(4);
    auto renderer = body->getComponent<MeshRenderer>();
    renderer->setSharedMaterial(Ref<Material>(Material::create("Braxo/Toon")));
    auto fresh = renderer->sharedMaterial();
    const float before = fresh->getFloat("_FlashPower");
    engine.run(40);
    EXPECT_FALSE(flash);
    EXPECT_EQ(fresh->getFloat("_FlashPower"), before);  // a material it did not start with

    // The base colours go: the material keeps what the flash last gave it.
    flash = Blink(0.5f, 0.2f);
    engine.run(6);
    destroy(body->getComponent<mbColors>());
    engine.step();  // the destruction takes effect at the end of the frame
    const float held = Power();
    EXPECT_GT(held, 0);
    // Some 7 of the flash's 30 frames are used, so it would still be blinking here. An unchanged
    // value means the writing stopped with the base colours, not that the flash had run out.
    engine.run(10);
    EXPECT_EQ(Power(), held);

    // The property names change: the new ones are written from then on.
    auto renamed = Blink(0.5f, 0.2f);
    engine.run(4);
    renamed->m_Property4 = "_Outline";
    engine.run(2);
    EXPECT_GT(MaterialOf(body)->getFloat("_Outline"), 0);
}

TEST_F(Flash, ObjectWithoutRendererGoesAfterItsLife) {
    auto bare = GameObject::create("Bare");
    auto flash = bare->addComponent<mbFlashColor>();
    flash->m_LifeTime = 0.25f;
    engine.run(10);
    EXPECT_TRUE(flash);
    engine.run(10);
    EXPECT_FALSE(flash);
}

TEST_F(EffectTest, FadeOnAPictureHidesItAndStopComesBeforeStart) {
    auto canvasObj = GameObject::create("Canvas");
    auto image = GameObject::create("Image", &canvasObj->transform());
    auto picture = image->addComponent<Picture>();
    picture->setMaterial(Ref<Material>(Material::create("Braxo/UI")));
    auto fade = GameObject::create("Fade")->addComponent<mbFadeColor>();
    fade->m_Target = image;
    engine.step();
    EXPECT_FALSE(picture->enabled());
    fade->m_Start = true;
    fade->m_Stop = true;
    engine.step();
    // Both run; the fade-in started last and shows the picture; the fade-out hides it at its end.
    EXPECT_TRUE(picture->enabled());
    engine.run(12);
    EXPECT_FALSE(fade->m_Start);
    EXPECT_FALSE(fade->m_Stop);
}

TEST_F(EffectTest, FadeOnARendererFadesAlphaAndHidesAtTheEnd) {
    auto body = ToonCube();
    auto fade = GameObject::create("Fade")->addComponent<mbFadeColor>();
    fade->m_Target = body;
    engine.step();
    fade->m_Stop = true;
    engine.run(3);
    EXPECT_LT(MaterialOf(body)->color("_Color").a, 1);
    engine.run(10);
    // The end of the fade leaves two things behind, a renderer switched off and an alpha of 0.
    // Start has to undo both, or the body would be enabled but still invisible.
    EXPECT_FALSE(body->getComponent<MeshRenderer>()->enabled());
    EXPECT_FLOAT_EQ(MaterialOf(body)->color("_Color").a, 0);
    fade->m_Start = true;
    engine.run(10);
    EXPECT_TRUE(body->getComponent<MeshRenderer>()->enabled());
    EXPECT_FLOAT_EQ(MaterialOf(body)->color("_Color").a, 1);
}

TEST_F(EffectTest, ColourCycleStoppedDuringItsFadeInStillEndsAndRestores) {
    auto overlay = ToonCube("Overlay");
    auto effect = GameObject::create("Tint");
    auto change = effect->addComponent<mbChangeColor>();
    change->m_Target = overlay;
    change->m_Colors = ParticleGradient({{Color(1, 0, 0, 1), 0}, {Color(0, 0, 1, 1), 1}}, {});
    engine.step();
    // Asked after a single frame, while the fade-in is still running. The effect does not vanish
    // at once: it is there 3 frames later and gone within 13, taking its whole object with it but
    // not the overlay.
    change->m_Stop = true;
    engine.run(3);
    EXPECT_TRUE(effect);
    engine.run(10);
    EXPECT_FALSE(effect);
    EXPECT_EQ(MaterialOf(overlay)->color("_Color"), Color(0.2f, 0.4f, 0.6f, 1));
}

TEST_F(EffectTest, FogSwitchesOnWithItsSettingsAndFadesOnlyTheDensity) {
    Graphics graphics(engine);
    auto fog = GameObject::create("Fog")->addComponent<mbFog>();
    fog->m_Color = Color(0.3f, 0.2f, 0.5f, 1);
    fog->m_Mode = 2;
    fog->m_Density = 0.04f;
    engine.step();
    Fog& scene = graphics.fog();
    EXPECT_TRUE(scene.enabled);
    EXPECT_EQ(scene.mode, FogMode::Exponential);
    EXPECT_FLOAT_EQ(scene.density, 0.04f);
    // Stopping ends with the fog switched off and the request flag cleared. The next start must
    // come back to the full 0.04, so the target density cannot be taken from the faded scene.
    fog->m_Stop = true;
    engine.run(10);
    EXPECT_FALSE(scene.enabled);
    EXPECT_FALSE(fog->m_Stop);
    fog->m_Start = true;
    engine.run(10);
    EXPECT_TRUE(scene.enabled);
    EXPECT_FLOAT_EQ(scene.density, 0.04f);
    EXPECT_EQ(scene.color, Color(0.3f, 0.2f, 0.5f, 1));
    EXPECT_EQ(scene.mode, FogMode::Exponential);
}

}  // namespace
}  // namespace Braxo::Play
