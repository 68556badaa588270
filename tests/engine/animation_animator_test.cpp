/*
 * Runs an Animator on a small controller and checks which state it is in, how far its clock has
 * come and what pose it leaves on the transform. A test sets parameters or asks for a state, steps
 * the engine at 60 frames a second, and then reads the result, as parameters are tested against
 * the transitions only when a frame runs. The fixture builds the controller afresh for each test;
 * some tests copy its states, change them and set them back while the animator is already using
 * it.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/animation/controller.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace Braxo {
namespace {

// Builds a clip in memory. The length is in seconds and sets what normalised time means: a state
// is at 1 when its clip has played once.
std::shared_ptr<AnimationClip> makeClip(const char* name, float length, bool loop,
                                        std::vector<ClipCurve> curves = {},
                                        std::vector<ClipEvent> events = {}) {
    auto clip = makeObject<AnimationClip>();
    clip->setName(name);
    clip->setLength(length);
    clip->setLoop(loop);
    clip->setCurves(std::move(curves));
    clip->setEvents(std::move(events));
    return clip;
}

// A straight line between two keys. An empty path means the animator's own object, not a child.
ClipCurve line(const char* path, const char* property, float t0, float v0, float t1, float v1) {
    return {path, property, Interpolation::Linear, {{t0, v0}, {t1, v1}}};
}

// A state may do without a clip. It then behaves as one looping second, which the snapshot test
// checks on "Walk".
AnimatorState state(const char* name, std::shared_ptr<AnimationClip> clip = nullptr,
                    std::vector<AnimatorTransition> transitions = {}) {
    AnimatorState s;
    s.name = name;
    s.clip = clip;
    s.transitions = std::move(transitions);
    return s;
}

// A transition to the state `to`. In the fixture an empty condition list is used only together
// with an exit time, which then is the only thing to wait for.
AnimatorTransition when(const char* to, std::vector<AnimatorCondition> conditions) {
    AnimatorTransition t;
    t.to = to;
    t.conditions = std::move(conditions);
    return t;
}

// Idle <-> Walk on the bool "Walk", Idle -> Run while "Speed" > 0.5, Walk -> Jump on the trigger
// "Jump", Attack from any state on the trigger "Attack" and back to Idle when it has played, Dead
// from any state on "Dead" (a trigger that code also clears as a bool), Rank from Idle at "Level" 3.
class AnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        idle = makeClip("idle", 1, true, {line("", "position.x", 0, 0, 1, 1)});
        attack = makeClip("attack", 0.5f, false, {line("", "position.y", 0, 0, 0.5f, 2)});
        controller = makeObject<AnimatorController>();
        // "Level" starts at 1 and the other parameters at their defaults, so none of Idle's
        // transitions holds at first and the figure stays in Idle until a test changes something.
        controller->setParameters({{"Walk", ParameterType::Bool},
                                   {"Jump", ParameterType::Trigger},
                                   {"Attack", ParameterType::Trigger},
                                   {"Dead", ParameterType::Trigger},
                                   {"Speed", ParameterType::Float},
                                   {"Level", ParameterType::Int, 1}});
        AnimatorTransition back = when("Idle", {});
        back.hasExitTime = true;
        // The order matters twice. Tests index into this list, with states[0] as Idle and
        // states[1] as Walk, and when several transitions of a state hold in the same frame the
        // one listed first is taken.
        controller->setStates({state("Idle", idle,
                                     {when("Walk", {{"Walk", ConditionMode::If}}),
                                      when("Run", {{"Speed", ConditionMode::Greater, 0.5f}}),
                                      when("Rank", {{"Level", ConditionMode::Equals, 3}})}),
                               state("Walk", nullptr,
                                     {when("Idle", {{"Walk", ConditionMode::IfNot}}),
                                      when("Jump", {{"Jump", ConditionMode::If}})}),
                               state("Attack", attack, {back}), state("Run"), state("Jump"), state("Dead"),
                               state("Rank")});
        controller->setAnyState(
            {when("Attack", {{"Attack", ConditionMode::If}}), when("Dead", {{"Dead", ConditionMode::If}})});
        controller->setDefaultState("Idle");

        object = GameObject::create("figure");
        animator = object->addComponent<Animator>();
        animator->setController(controller);
    }

    // The fixture keeps its own pointers, so a test can edit the controller after the animator has
    // it, and can compare the playing clip by address.
    std::shared_ptr<AnimationClip> idle, attack;
    std::shared_ptr<AnimatorController> controller;
    // As a member the engine exists before SetUp runs and creates the object.
    Engine engine;
    Ref<GameObject> object;
    Ref<Animator> animator;
};

TEST_F(AnimatorTest, TransitionsOnBoolsFloatsIntsAndTriggers) {
    // The default state has its name even before the first frame, though its snapshot is still
    // empty then.
    EXPECT_EQ(animator->currentStateName(), "Idle");
    engine.step();
    EXPECT_EQ(animator->currentStateName(), "Idle");

    struct Step {
        const char* what;
        std::function<void(Animator&)> set;
        const char* state;
    };
    // Each row changes parameters, runs one frame and names the state after it. A frame takes one
    // transition at most: with "Jump" pending, turning "Walk" on leads to Walk in one frame and to
    // Jump only in the next, which is the row that sets nothing.
    const Step steps[] = {
        {"bool on", [](Animator& a) { a.setBool("Walk", true); }, "Walk"},
        {"a trigger no transition takes yet",
         [](Animator& a) {
             // In Walk both ways out now hold, "Walk" off and "Jump" set. The way to Idle is
             // listed first and wins, and "Jump" stays set because its transition was not the one
             // taken.
             a.setBool("Walk", false);
             a.setTrigger("Jump");
         },
         "Idle"},
        {"stays set until a state tests it", [](Animator& a) { a.setBool("Walk", true); }, "Walk"},
        {"", [](Animator&) {}, "Jump"},
        {"trigger from any state",
         [](Animator& a) {
             // "Walk" is turned off so that the figure stays in Idle once the attack is over; left
             // on, it would go straight on to Walk.
             a.setBool("Walk", false);
             a.setTrigger("Attack");
         },
         "Attack"},
        {"exit time ends the attack", [](Animator&) {}, "Attack"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.set(*animator);
        engine.step();
        EXPECT_EQ(animator->currentStateName(), s.state);
    }
    // A trigger can be read as a bool; it is false again once a transition has used it.
    EXPECT_FALSE(animator->getBool("Jump")) << "consumed";
    EXPECT_FALSE(animator->getBool("Attack")) << "consumed";
    // The attack lasts 0.5 s, or 30 frames, and has already begun in the table, so 30 more frames
    // take it past its end.
    engine.run(30);
    EXPECT_EQ(animator->currentStateName(), "Idle");

    animator->setFloat("Speed", 0.5f);
    engine.step();
    EXPECT_EQ(animator->currentStateName(), "Idle") << "not above the threshold";
    animator->setFloat("Speed", 0.6f);
    engine.step();
    EXPECT_EQ(animator->currentStateName(), "Run");

    // Run has no transitions of its own, so only play() leads back to Idle here.
    animator->play("Idle");
    // Idle lists Run before Rank, so a speed still at 0.6 would win over the level set next.
    animator->setFloat("Speed", 0);
    animator->setInteger("Level", 3);
    engine.step();
    EXPECT_EQ(animator->currentStateName(), "Rank");
    EXPECT_EQ(animator->getInteger("Level"), 3);
}

TEST_F(AnimatorTest, UnknownNamesAreIgnoredAndATriggerCanBeClearedAsABool) {
    EXPECT_TRUE(animator->hasParameter("Dead"));
    EXPECT_FALSE(animator->hasParameter("Nope"));
    // Names the controller lacks and setters of the wrong kind change nothing and add nothing;
    // reading an unknown float gives 0.
    animator->setTrigger("Nope");
    animator->setFloat("Nope", 3);
    animator->setFloat("Walk", 3);  // the wrong kind
    EXPECT_EQ(animator->getFloat("Nope"), 0);
    EXPECT_FALSE(animator->getBool("Walk"));
    animator->play("Nowhere");
    engine.step();
    EXPECT_EQ(animator->currentStateName(), "Idle");

    // Set and cleared between two frames, the trigger is never seen by the transition from any
    // state. Set once more and left on, it leads to Dead, which shows that setBool works on a
    // trigger.
    animator->setBool("Dead", true);
    animator->setBool("Dead", false);
    engine.step();
    EXPECT_EQ(animator->currentStateName(), "Idle");
    animator->setBool("Dead", true);
    engine.step();
    EXPECT_EQ(animator->currentStateName(), "Dead");
    // The unknown names set above have not become new parameters of the animator.
    EXPECT_EQ(controller->parameters().size(), animator->parameters().size());
}

TEST_F(AnimatorTest, NormalisedTimeRunsPastOneAndPlayJumpsIn) {
    animator->play("Attack", 0.5f);
    controller->setAnyState({});
    // Attack itself would go back to Idle at its end. "Hold" plays the same clip with no way out,
    // so its clock can be watched running past 1.
    auto states = controller->states();
    states.push_back(state("Hold", attack));
    controller->setStates(states);
    animator->play("Hold");
    engine.run(45);  // 0.75 s into a 0.5 s clip that does not loop
    EXPECT_EQ(animator->currentStateName(), "Hold");
    // 0.75 s / 0.5 s = 1.5: normalised time is not capped at the end, while the pose is.
    EXPECT_NEAR(animator->normalizedTime(), 1.5f, 1e-4f);
    EXPECT_NEAR(object->transform().localPosition().y, 2, 1e-5f) << "holds the last pose";
    EXPECT_EQ(animator->currentClip().get(), attack.get());

    // Starting at 0.25, 60 frames add one full pass of the 1 s clip. Time reads 1.25, and the
    // looping pose is the one at 0.25.
    animator->play("Idle", 0.25f);
    engine.run(60);
    EXPECT_NEAR(animator->normalizedTime(), 1.25f, 1e-4f);
    EXPECT_NEAR(object->transform().localPosition().x, 0.25f, 1e-4f) << "looping pose";
}

TEST_F(AnimatorTest, UnscaledAnimatorsRunAtTimeScaleZeroAndSpeedScalesTheClock) {
    auto other = GameObject::create("hud");
    auto hud = other->addComponent<Animator>();
    hud->setController(controller);
    hud->setUpdateMode(UpdateMode::Unscaled);
    // Two animators share the controller; only the one on the unscaled clock moves on, 30 frames
    // being half of the 1 s idle clip.
    gameTime().setTimeScale(0);
    engine.run(30);
    EXPECT_NEAR(hud->normalizedTime(), 0.5f, 1e-4f);
    EXPECT_NEAR(other->transform().localPosition().x, 0.5f, 1e-4f);
    EXPECT_EQ(animator->normalizedTime(), 0);
    // Transitions still happen, they just take no time.
    animator->setTrigger("Attack");
    engine.step();
    EXPECT_EQ(animator->currentStateName(), "Attack");
    EXPECT_EQ(animator->normalizedTime(), 0);

    gameTime().setTimeScale(1);
    hud->setSpeed(2);
    // play() puts the clock back to the start, so the half pass from before does not count: 15
    // frames are 0.25 s, at speed 2 again 0.5.
    hud->play("Idle");
    engine.run(15);
    EXPECT_NEAR(hud->normalizedTime(), 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, TheStateSnapshotNamesLengthLoopTimeAndSpeeds) {
    EXPECT_EQ(animator->currentStateInfo().length, 0) << "nothing entered before the first update";
    animator->setSpeed(2);
    animator->play("Attack");
    // 6 / 60 * 2 = 0.2 s into the clip, and 0.2 / 0.5 = 0.4.
    engine.run(6);  // 0.1 s at twice the speed of a 0.5 s clip
    AnimatorStateInfo info = animator->currentStateInfo();
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_FALSE(info.loop);
    EXPECT_NEAR(info.normalizedTime, 0.4f, 1e-4f);
    EXPECT_EQ(info.shortNameHash, Animator::stringToHash("Attack"));
    EXPECT_NE(info.shortNameHash, Animator::stringToHash("Idle"));
    // The animator's own speed appears as the multiplier; `speed` belongs to the state and stays
    // at 1.
    EXPECT_EQ(info.speed, 1);
    EXPECT_EQ(info.speedMultiplier, 2);
    EXPECT_EQ(info.tagHash, 0);
    animator->play("Walk");  // no clip: one looping second
    engine.step();
    EXPECT_TRUE(animator->currentStateInfo().loop);
    EXPECT_EQ(Animator::stringToHash(""), 0);
}

TEST_F(AnimatorTest, CrossFadesReportTheNextStateAndBlendThePose) {
    // Walk holds x at 10 throughout, far from Idle's 0 to 1, so x shows how much of each state is
    // in the blend.
    auto walk = makeClip("walk", 1, true, {line("", "position.x", 0, 10, 1, 10)});
    auto states = controller->states();
    states[1].clip = walk;
    // Idle's first transition is the one to Walk; 0.5 s makes its fade 30 frames long.
    states[0].transitions[0].duration = 0.5f;
    controller->setStates(states);
    engine.step();
    animator->setBool("Walk", true);
    engine.step();
    EXPECT_TRUE(animator->inTransition());
    // While the fade runs, the state being left is still the current one and the target is only
    // the next.
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_EQ(animator->nextStateName(), "Walk");
    // With the frame that began the fade these make 15 of 30. Half of 10 and half of Idle's small
    // x give a little over 5.
    engine.run(14);  // halfway through the fade
    float x = object->transform().localPosition().x;
    EXPECT_GT(x, 4);
    EXPECT_LT(x, 6);
    // 31 frames in all, past the end of the fade: Walk alone sets the pose now, and no next state
    // is named.
    engine.run(16);
    EXPECT_FALSE(animator->inTransition());
    EXPECT_EQ(animator->currentStateName(), "Walk");
    EXPECT_EQ(animator->nextStateName(), "");
    EXPECT_NEAR(object->transform().localPosition().x, 10, 1e-4f);
}

TEST_F(AnimatorTest, FloatParametersPoseAStateOverItsClip) {
    // A balloon whose width follows "LR" from -1 to 1, over the idle clip's own motion.
    auto width = makeClip("width", 0, false, {line("", "scale.x", -1, 0.5f, 1, 2.5f)});
    auto states = controller->states();
    // The key times of such a clip are values of the parameter, not seconds: at "Speed" 0.5 the
    // line from 0.5 to 2.5 gives 1.5 + 0.5 = 2. Run's test is strictly above 0.5, so the last
    // value still leaves the figure in Idle.
    states[0].poses = {{"Speed", width}};
    controller->setStates(states);
    for (float lr : {-1.0f, -0.5f, 0.0f, 0.5f}) {  // "Speed" stands in for it, below Run's threshold
        animator->setFloat("Speed", lr);
        engine.step();
        EXPECT_NEAR(object->transform().localScale().x, 1.5f + lr, 1e-5f) << lr;
    }
    EXPECT_GT(object->transform().localPosition().x, 0) << "the clock's clip still plays";
}

TEST_F(AnimatorTest, EnablingAgainRestartsFromTheDefaultStateButKeepsParameters) {
    animator->setBool("Walk", true);
    engine.step();
    EXPECT_EQ(animator->currentStateName(), "Walk");
    object->setActive(false);
    animator->play("Attack");  // asked while off: taken when it is on again
    object->setActive(true);
    engine.step();
    EXPECT_EQ(animator->currentStateName(), "Attack");
    // Off and on with no frame between: the restart happens on enabling itself. "Walk" is still
    // on, so Idle has to be read before a frame can act on it.
    object->setActive(false);
    object->setActive(true);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_TRUE(animator->getBool("Walk"));
}

}  // namespace
}  // namespace Braxo
