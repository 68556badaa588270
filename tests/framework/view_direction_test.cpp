// Open and close transitions: the slide-and-fade look at every step, input blocked while they run,
// hiding at the end, skipping, delays, and a first state that leaves input as it was.
#include "framework/view_direction.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "framework/unit_material_controller.h"
#include "server/session_fixture.h"

namespace Braxo::Testing {
namespace {

using View::mbViewDirection;
using Kind = mbViewDirection::eDirectionType;

class ViewDirection : public SessionStateTest {
  protected:
    ViewDirection() {
        input = GameObject::create("EventSystem")->addComponent<EventSystem>();
        panel = GameObject::create("Panel");
        content = GameObject::create("Content", &panel->transform());
        direction = panel->addComponent<mbViewDirection>();
        step();  // frame times are known from the first frame on
    }
    float x() const { return content->transform().localPosition().x; }
    // The slid child is the animated object, and so the one faded.
    float alpha() const { return content->getComponent<CanvasGroup>()->alpha(); }

    Ref<EventSystem> input;
    Ref<GameObject> panel, content;
    Ref<mbViewDirection> direction;
};

TEST_F(ViewDirection, OpeningSlidesInAndFadesUpWithInputBlockedUntilItEnds) {
    direction->startDirection(true, false, true);
    // The first step runs in the call: r = 1 - one frame of 0.15 s.
    float r = direction->getDirectionRate();
    EXPECT_NEAR(r, 1 - (1 / 60.0f) / 0.15f, 1e-5);
    EXPECT_NEAR(x(), 250 * r * r, 1e-3);
    EXPECT_NEAR(alpha(), 1 - r, 1e-5);
    EXPECT_FALSE(input->enabled());
    EXPECT_TRUE(direction->isRunDirection());
    step(4);
    r = direction->getDirectionRate();
    EXPECT_NEAR(x(), 250 * r * r, 1e-3);
    step(10);
    EXPECT_FALSE(direction->isRunDirection());
    EXPECT_FLOAT_EQ(x(), 0);
    EXPECT_FLOAT_EQ(alpha(), 1);
    EXPECT_TRUE(input->enabled());
}

// The animator kind hands the look to the object's animator and still lasts its duration; without
// an animator it simply ends then, and input is left to the animator meanwhile.
TEST_F(ViewDirection, TheAnimatorKindLastsItsDurationAndLeavesInputOn) {
    direction->setDirectionParam(Kind::Animation, Kind::Animation, 0.1f);
    direction->startDirection(true, false, false);
    EXPECT_TRUE(direction->isRunDirection());
    EXPECT_TRUE(input->enabled());
    step(3);
    EXPECT_TRUE(direction->isRunDirection());
    step(5);
    EXPECT_FALSE(direction->isRunDirection());
    EXPECT_TRUE(input->enabled());
}

TEST_F(ViewDirection, TheRateTheAnimatedObjectAndAResetWhileRunning) {
    auto other = GameObject::create("Other", &panel->transform());
    direction->setBaseObjTrans(other);
    direction->setSlideDistance(120);
    EXPECT_FLOAT_EQ(direction->slideDistance(), 120);
    direction->startDirection(true, false, true);
    EXPECT_FLOAT_EQ(direction->getRate(), direction->getDirectionRate());
    EXPECT_GT(direction->getRate(), 0.5f);
    // The object set is the one slid; the first child stays where it was.
    EXPECT_GT(other->transform().localPosition().x, 0);
    EXPECT_FLOAT_EQ(x(), 0);
    EXPECT_FALSE(input->enabled());
    direction->resetStatus();  // a reset mid-way gives input back
    EXPECT_TRUE(input->enabled());
}

TEST_F(ViewDirection, ClosingWithFinishHidesTheObjectAtTheEnd) {
    direction->startDirection(false, true, true);
    step(20);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(input->enabled());
    panel->setActive(true);
    direction->startDirection(false, false, true);
    step(20);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(x(), 250);
    EXPECT_FLOAT_EQ(alpha(), 0);
}

TEST_F(ViewDirection, TransitionsRunOnUnscaledTimeWhenTheGameStands) {
    gameTime().setTimeScale(0);
    direction->startDirection(true, false, true);
    step(12);
    EXPECT_FALSE(direction->isRunDirection());
    gameTime().setTimeScale(1);
}

TEST_F(ViewDirection, NothingRunsForNoKindZeroTimeOrAHiddenObject) {
    direction->setDirectionParam(mbViewDirection::eDirectionType::None, mbViewDirection::eDirectionType::None,
                                 -1);
    direction->startDirection(true, false, true);
    EXPECT_FALSE(direction->isRunDirection());
    EXPECT_TRUE(input->enabled());
    direction->setDirectionParam(mbViewDirection::eDirectionType::Slide,
                                 mbViewDirection::eDirectionType::Slide, 0);
    direction->startDirection(true, false, true);
    EXPECT_FALSE(direction->isRunDirection());
}

TEST_F(ViewDirection, AFirstStateShowsTheLookAndLeavesInputAsItWas) {
    direction->setDirectionFirstState(true);
    EXPECT_FLOAT_EQ(x(), 250);
    EXPECT_FLOAT_EQ(alpha(), 0);
    EXPECT_FALSE(direction->isRunDirection());
    EXPECT_TRUE(input->enabled());
    input->setEnabled(false);
    direction->setDirectionFirstState(false);
    EXPECT_FALSE(input->enabled());
}

TEST_F(ViewDirection, SkippingEndsTheParentAndItsRunningChildren) {
    auto childObject = GameObject::create("Child", &content->transform());
    GameObject::create("ChildContent", &childObject->transform());
    auto child = childObject->addComponent<mbViewDirection>();
    direction->m_interlockDirections.push_back(child);
    direction->startDirection(true, false, true);
    EXPECT_TRUE(child->isRunDirection());
    direction->skipDirection(true, false, false);
    EXPECT_FALSE(direction->isRunDirection());
    EXPECT_FALSE(child->isRunDirection());
    EXPECT_FLOAT_EQ(x(), 0);
}

TEST_F(ViewDirection, ADelayedStartShowsTheFirstStateAndIsDroppedByAnotherStart) {
    direction->delayRunDirection(true, true, 0.1f, false);
    EXPECT_FLOAT_EQ(x(), 250);
    EXPECT_FALSE(input->enabled()) << "input waits off for the transition that follows";
    step(3);
    EXPECT_FALSE(direction->isRunDirection());
    step(5);
    EXPECT_TRUE(direction->isRunDirection());
    step(15);
    EXPECT_TRUE(panel->activeSelf());  // a delayed start never hides at the end
    EXPECT_TRUE(input->enabled());

    direction->delayRunDirection(true, false, 0.2f, false);
    direction->startDirection(false, false, true);
    step(30);
    EXPECT_FLOAT_EQ(x(), 250);  // the close ran; the delayed open gave up
}

// A first state whose kind leaves no time (none, or a blackout with no fade to wait for) ends as a
// transition does: after a close that hid the object, showing it with that first state hides it
// again, while a first state that takes time leaves it shown.
TEST_F(ViewDirection, AFirstStateThatTakesNoTimeEndsLikeATransition) {
    for (Kind kind : {Kind::None, Kind::Blackout, Kind::Slide}) {
        SCOPED_TRACE(static_cast<int>(kind));
        panel->setActive(true);
        direction->setDirectionParam(kind, Kind::SlideAlpha, 0.15f);
        direction->startDirection(false, true, true);
        step(20);
        ASSERT_FALSE(panel->activeSelf());
        panel->setActive(true);
        direction->setDirectionFirstState(true);
        EXPECT_EQ(panel->activeSelf(), kind == Kind::Slide);
        EXPECT_TRUE(input->enabled());
        EXPECT_FALSE(direction->isRunDirection());
    }
}

// The alpha fades the unit models that were given to it, not those it would find under its object.
TEST_F(ViewDirection, TheFadeTakesTheModelsGivenInPlaceOfThoseUnderItsObject) {
    auto shared = Material::create("Braxo/Toon");
    auto model = [&](const char* name, Transform& parent) {
        auto object = GameObject::create(name, &parent);
        auto renderer = object->addComponent<MeshRenderer>();
        renderer->setSharedMaterial(shared);
        object->addComponent<View::mbUI_UnitMaterialController>();
        return renderer;
    };
    auto own = model("Own", content->transform());
    auto stage = GameObject::create("Stage");
    auto given = model("Given", stage->transform());
    direction->setDirectionParam(Kind::Alpha, Kind::Alpha, 0.15f);
    direction->m_enableFadeModel = true;
    direction->setModelList(stage.get());
    direction->startDirection(true, false, true);
    step(3);
    const float a = 1 - direction->getDirectionRate();
    EXPECT_NEAR(given->sharedMaterial()->color().a, a, 1e-5);
    EXPECT_FALSE(own->ownsMaterial(0)) << "a model under the object was faded";
    step(10);
    EXPECT_FLOAT_EQ(given->sharedMaterial()->color().a, 1);
}

// Giving the effect interlock its particle systems later keeps the meshes' own colours, not the
// faded ones they show at that moment.
TEST_F(ViewDirection, TheInterlockKeepsTheMeshColoursWhenItsParticlesAreGivenLater) {
    auto mesh = GameObject::create("Mesh", &content->transform());
    auto renderer = mesh->addComponent<MeshRenderer>();
    auto shared = Material::create("Braxo/Toon");
    shared->setColor(Color{1, 1, 1, 0.8f});
    renderer->setSharedMaterial(shared);
    auto interlock = panel->addComponent<View::mbViewDirectionEffectInterlock>();
    interlock->m_meshRenderers.push_back(renderer);
    step();  // it starts, records the colours and shows alpha 0
    EXPECT_FLOAT_EQ(renderer->material()->color().a, 0);
    interlock->setParticleSystems({});
    interlock->setAlpha(1);
    EXPECT_FLOAT_EQ(renderer->material()->color().a, 0.8f);
}

}  // namespace
}  // namespace Braxo::Testing
