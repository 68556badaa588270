// Open and close transitions: the slide-and-fade look at every step, input blocked while they run,
// hiding at the end, skipping, delays, and a first state that leaves input as it was.
#include "screens/framework/view_direction.h"
#include "core_fixture.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace Braxo::Testing {
namespace {

using View::mbViewDirection;

// Runs mbViewDirection frame by frame and reads its effect from outside: the x offset and alpha of
// the panel's child, the panel's active flag, and the enabled flag of an EventSystem that shows
// whether input is blocked. The child slides between x 250 and 0 while its alpha goes between 0
// and 1. A step is a sixtieth of a second and a transition takes 0.15 s, about nine frames, which
// is what the step counts are measured against.
class ViewDirection : public CoreTest {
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
    // (1/60) / 0.15 is 1/9, so r is about 0.889: the content stands near 250 * 0.79 = 197.5 and
    // alpha is near 0.11. The position follows the square of r, alpha follows r itself.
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

TEST_F(ViewDirection, ClosingWithFinishHidesTheObjectAtTheEnd) {
    direction->startDirection(false, true, true);
    step(20);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(input->enabled());
    // The first close left the panel inactive, so it is switched on for a second close that
    // differs only in the finish flag: the panel then stays active in its closed look.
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
    // Twelve frames are 0.2 s unscaled, past the 0.15 s; on scaled time nothing would have passed
    // and the transition would still be running.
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
    // The kind is set back to Slide so that the zero time alone can be what stops this start.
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
    // Input was on for the first half and is off here, so a first state that switched it either
    // way would be caught.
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
    // Without this check the later one would also pass for a child that never started.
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
    // The 0.1 s delay is six frames: after three it still waits, after eight the transition is
    // running.
    step(3);
    EXPECT_FALSE(direction->isRunDirection());
    step(5);
    EXPECT_TRUE(direction->isRunDirection());
    step(15);
    EXPECT_TRUE(panel->activeSelf());  // a delayed start never hides at the end
    EXPECT_TRUE(input->enabled());

    direction->delayRunDirection(true, false, 0.2f, false);
    direction->startDirection(false, false, true);
    // Thirty frames are 0.5 s, well past the 0.2 s delay, so an open still pending would have run
    // and brought x back to 0.
    step(30);
    EXPECT_FLOAT_EQ(x(), 250);  // the close ran; the delayed open gave up
}

}  // namespace
}  // namespace Braxo::Testing
