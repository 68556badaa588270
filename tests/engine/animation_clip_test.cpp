/*
 * Plays clips built in memory and checks what they do to a scene: curves move transforms, switch
 * objects and set reflected fields, and events call component methods by name. The first tests
 * reach the clip through an Animator with a single state, set up by Rig; the later ones use
 * ClipPlayer, which plays a clip without a controller. Glow receives both values and calls and
 * logs the calls as text, so a test can compare their order and arguments at once. Time runs in
 * frames of 1/60 s, and each test makes its Engine before any object.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/controller.h"
#include "engine/reflect/record.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace Braxo {
namespace {

// What a clip may animate and call: fields of several kinds and three event methods.
class Glow : public Component {
    BRAXO_OBJECT(Glow, Component)
  public:
    float m_Power = 0;
    Color m_Tint = Color::white();
    bool m_Lit = false;
    int m_Stage = 0;
    std::vector<std::string> calls;

    // Notes the x position at the moment of the call, which shows whether the frame's pose was set
    // before the event was sent.
    void OnHit(int id) { calls.push_back("hit " + std::to_string(id) + " at x " + at()); }
    // std::to_string writes six decimals, so 1.5 is logged as "1.500000".
    void OnScale(float s) { calls.push_back("scale " + std::to_string(s)); }
    void OnSound(std::string name) { calls.push_back("sound " + name); }
    // Clips find fields and methods by the names given here. A curve on "Glow.m_Power" or an event
    // "OnHit" reaches this class only through these entries, so a new field or method needs its
    // own line before a clip can use it.
    static void describe(Type<Glow>& type) {
        type.field("m_Power", &Glow::m_Power);
        type.field("m_Tint", &Glow::m_Tint);
        type.field("m_Lit", &Glow::m_Lit);
        type.field("m_Stage", &Glow::m_Stage);
        type.method("OnHit", &Glow::OnHit);
        type.method("OnScale", &Glow::OnScale);
        type.method("OnSound", &Glow::OnSound);
    }

  private:
    // Two decimals hide the rounding of floats, so positions can be compared as text.
    std::string at() const {
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", transform().localPosition().x);
        return text;
    }
};

// A straight line between two keys on the object at `path`, seen from the animated one; an empty
// path is that object itself.
ClipCurve clipLine(const char* path, const char* property, float t0, float v0, float t1, float v1) {
    return {path, property, Interpolation::Linear, {{t0, v0}, {t1, v1}}};
}

// An event carries an int, a float and a text side by side. The called method receives the one
// that fits its parameter, so the others can keep their defaults.
ClipEvent event(float time, const char* method, int i = 0, float f = 0, const char* text = "") {
    ClipEvent e;
    e.time = time;
    e.method = method;
    e.intParameter = i;
    e.floatParameter = f;
    e.stringParameter = text;
    return e;
}

// Sets no length: it then follows from the keys, so a curve ending at 2 makes a clip of 2 s. Tests
// that want a fixed length set it afterwards.
std::shared_ptr<AnimationClip> clipOf(std::vector<ClipCurve> curves, std::vector<ClipEvent> events = {},
                                      bool loop = false) {
    auto clip = makeObject<AnimationClip>();
    clip->setName("test");
    clip->setLoop(loop);
    clip->setCurves(std::move(curves));
    clip->setEvents(std::move(events));
    return clip;
}

// Plays `clip` on a fresh object with an Arm child, through a one-state controller.
struct Rig {
    Ref<GameObject> root, arm;
    Ref<Glow> glow, armGlow;
    Ref<Animator> animator;
    std::shared_ptr<AnimatorController> controller;
    std::shared_ptr<AnimationClip> clip;  // the controller only refers to it

    // `played` has been moved from by the time the body runs, so the body uses the member `clip`.
    explicit Rig(std::shared_ptr<AnimationClip> played) : clip(std::move(played)) {
        root = GameObject::create("figure");
        arm = GameObject::create("Arm", &root->transform());
        glow = root->addComponent<Glow>();
        armGlow = arm->addComponent<Glow>();
        controller = makeObject<AnimatorController>();
        AnimatorState play;
        play.name = "Play";
        play.clip = clip;
        // With a single state and no default named, the animator starts in it on its own.
        controller->setStates({play});
        animator = root->addComponent<Animator>();
        animator->setController(controller);
    }
};

TEST(AnimationClip, EventsCallMethodsByNameWithTheirArgumentAfterThePose) {
    Engine engine;
    auto clip = clipOf({clipLine("", "position.x", 0, 0, 1, 1)},
                       {event(0, "OnSound", 0, 0, "start"), event(0.25f, "OnHit", 7),
                        event(0.5f, "OnScale", 0, 1.5f), event(0.5f, "NobodyHasThis")});
    Rig rig(clip);
    // An event at time 0 is called in the very first frame.
    engine.step();
    EXPECT_EQ(rig.glow->calls, std::vector<std::string>{"sound start"});
    // 30 frames in all, up to 0.5 s, which includes the events right at 0.5. The event with a
    // method no component has is passed over without harm to the others. Had the hit come before
    // its frame's pose, x would be that of 14/60 s and read 0.23.
    engine.run(29);
    // The hit at 0.25 s comes in the frame whose pose is already at 15/60 s.
    EXPECT_EQ(rig.glow->calls,
              (std::vector<std::string>{"sound start", "hit 7 at x 0.25", "scale 1.500000"}));
    EXPECT_TRUE(rig.armGlow->calls.empty()) << "only the animated object's components";
    engine.run(60);
    EXPECT_EQ(rig.glow->calls.size(), 3u) << "a clip that does not loop calls each event once";
}

TEST(AnimationClip, LoopingClipsCallTheirEventsEveryPass) {
    Engine engine;
    Rig rig(clipOf({clipLine("", "position.x", 0, 0, 0.5f, 1)}, {event(0.25f, "OnHit", 1)}, true));
    // Two passes of a clip of 0.5 s, with the hit at 0.25 s and again at 0.75 s.
    engine.run(60);
    EXPECT_EQ(rig.glow->calls.size(), 2u);
}

TEST(AnimationClip, CurvesDriveTransformsActiveFlagsAndReflectedFields) {
    Engine engine;
    // Position, scale, euler and active belong to the object; other names are a component type and
    // a field, with a further part such as ".a" for one channel of a colour. The two last curves
    // point at a missing child and an unknown field, and the rest must play all the same.
    auto clip = clipOf({
        clipLine("Arm", "euler.z", 0, 0, 1, 90),
        clipLine("Arm", "scale.y", 0, 1, 1, 3),
        clipLine("Arm", "position.x", 0, 0, 1, 2),
        clipLine("Arm", "position.y", 0, 0, 1, 4),
        clipLine("", "Glow.m_Power", 0, 0, 1, 10),
        clipLine("", "Glow.m_Tint.a", 0, 1, 1, 0),
        clipLine("", "Glow.m_Stage", 0, 0, 1, 4),
        {"", "Glow.m_Lit", Interpolation::Step, {{0, 0}, {0.5f, 1}}},
        {"Arm", "active", Interpolation::Step, {{0, 1}, {0.75f, 0}}},
        {"Arm", "Glow.enabled", Interpolation::Step, {{0, 1}, {0.25f, 0}}},
        clipLine("Missing/Part", "position.x", 0, 0, 1, 1),
        clipLine("", "Glow.m_NoSuchField", 0, 0, 1, 1),
    });
    clip->setLength(1);
    Rig rig(clip);
    // No curve moves z, so the 7 must outlast the frames that write x and y.
    rig.arm->transform().setLocalPosition({0, 0, 7});
    engine.run(30);  // t = 0.5
    EXPECT_NEAR(rig.arm->transform().localEulerAngles().z, 45, 1e-3f);
    // Channels without a curve keep what they had.
    EXPECT_NEAR(rig.arm->transform().localPosition().x, 1, 1e-4f);
    EXPECT_NEAR(rig.arm->transform().localPosition().y, 2, 1e-4f);
    EXPECT_EQ(rig.arm->transform().localPosition().z, 7);
    EXPECT_NEAR(rig.arm->transform().localScale().y, 2, 1e-4f);
    EXPECT_NEAR(rig.glow->m_Power, 5, 1e-4f);
    EXPECT_NEAR(rig.glow->m_Tint.a, 0.5f, 1e-4f);
    // Only the alpha channel has a curve; red keeps its starting value.
    EXPECT_EQ(rig.glow->m_Tint.r, 1);
    EXPECT_EQ(rig.glow->m_Stage, 2);
    // A step curve takes its new value right at the key: `m_Lit` turns on at 0.5 s, this very
    // frame. The arm is still active until 0.75 s, and its Glow has been disabled since 0.25 s.
    EXPECT_TRUE(rig.glow->m_Lit);
    EXPECT_TRUE(rig.arm->activeSelf());
    EXPECT_FALSE(rig.armGlow->enabled());
    // 45 frames are 0.75 s, the key that switches the arm off.
    engine.run(15);
    EXPECT_FALSE(rig.arm->activeSelf());
}

TEST(AnimationClip, AnglesWithoutACurveFollowTurnsMadeElsewhere) {
    Engine engine;
    // Both keys are 10, so the pose never changes and what differs between frames comes from the
    // other code alone.
    auto clip = clipOf({clipLine("Arm", "euler.z", 0, 10, 1, 10)}, {}, true);  // a held pose
    clip->setLength(1);
    Rig rig(clip);
    Transform& arm = rig.arm->transform();
    arm.setLocalEulerAngles({0, 30, 0});
    engine.run(3);
    EXPECT_NEAR(arm.localEulerAngles().y, 30, 1e-3f);
    EXPECT_NEAR(arm.localEulerAngles().z, 10, 1e-3f);
    // Turned by other code between two frames: the pose starts from the new angles, and writes its
    // own again although it is the same as the frame before.
    arm.setLocalEulerAngles({0, 50, 0});
    engine.step();
    EXPECT_NEAR(arm.localEulerAngles().y, 50, 1e-3f);
    EXPECT_NEAR(arm.localEulerAngles().z, 10, 1e-3f);
    // Clears both angles: y has no curve and stays at 0, while z is written back to 10.
    arm.setLocalRotation(Quaternion::identity());
    engine.step();
    EXPECT_NEAR(arm.localEulerAngles().y, 0, 1e-3f);
    EXPECT_NEAR(arm.localEulerAngles().z, 10, 1e-3f);
}

TEST(AnimationClip, ClipsAndControllersAreRecords) {
    auto clip = clipOf({clipLine("Arm", "position.y", 0, 0, 2, 4)}, {event(1, "OnHit", 3)}, true);
    // Writes the clip as JSON and reads it into a fresh object, so what is checked below has come
    // through the record alone.
    Json written = writeRecord(typeOf<AnimationClip>(), clip.get());
    auto copy = makeObject<AnimationClip>();
    std::string error;
    ASSERT_TRUE(readRecord(written, typeOf<AnimationClip>(), copy.get(), &error)) << error;
    EXPECT_TRUE(copy->loop());
    EXPECT_EQ(copy->length(), 2);
    ASSERT_EQ(copy->curves().size(), 1u);
    EXPECT_EQ(copy->curves()[0].property, "position.y");
    // Curve 0 at 0.5 s: a quarter of the way from 0 to 4 over 2 s, which is 1.
    EXPECT_NEAR(copy->sample(0, 0.5f), 1, 1e-5f);
    ASSERT_EQ(copy->events().size(), 1u);
    EXPECT_EQ(copy->events()[0].intParameter, 3);
}

TEST(ClipPlayerTest, PlaysForwardThenBackwardFromTheEnd) {
    Engine engine;
    // The events are listed out of order, the end before the start, and both must still be called.
    auto clip =
        clipOf({clipLine("", "position.z", 0, 0, 0.5f, 5)}, {event(0.5f, "OnHit", 1), event(0, "OnHit", 0)});
    auto object = GameObject::create("box");
    auto glow = object->addComponent<Glow>();
    auto player = object->addComponent<ClipPlayer>();
    // Turned off before the clip is set, so that nothing plays until play() is called.
    player->setPlayAutomatically(false);
    player->setClip(clip);
    EXPECT_FALSE(player->isPlaying());

    ASSERT_TRUE(player->play());
    // 40 frames run past the 30 of the clip, so it stops by itself and the pose stays at the last
    // key.
    engine.run(40);
    EXPECT_FALSE(player->isPlaying()) << "stopped at its end";
    EXPECT_NEAR(object->transform().localPosition().z, 5, 1e-5f);
    EXPECT_EQ(glow->calls.size(), 2u);

    // Playing backward is set up on the state after play(): the time goes to the end and the speed
    // below zero. 15 frames then lead from 0.5 s to 0.25 s, where z is 2.5.
    ASSERT_TRUE(player->play());
    ClipState& state = player->states().front();
    state.time = state.length();
    state.speed = -1;
    engine.run(15);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_NEAR(object->transform().localPosition().z, 2.5f, 1e-4f);
    // Running past 0 backward ends the clip just as running past its end does forward.
    engine.run(30);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_NEAR(object->transform().localPosition().z, 0, 1e-5f);
    EXPECT_EQ(glow->calls.size(), 4u) << "backward, each event once more";
    EXPECT_FALSE(player->play("other"));
}

TEST(ClipPlayerTest, AClipPlaysAndStopsByNameAndAStateFollowsItsClip) {
    Engine engine;
    auto open = clipOf({clipLine("", "position.z", 0, 0, 1, 5)});
    // play() and isPlaying() look a clip up by its name, so the common name that clipOf gives is
    // replaced.
    open->setName("Open");
    auto shut = clipOf({clipLine("", "position.z", 0, 5, 1, 0)});
    shut->setName("Shut");
    auto object = GameObject::create("lid");
    auto player = object->addComponent<ClipPlayer>();
    player->setPlayAutomatically(false);
    player->setClip(open);
    ASSERT_TRUE(player->play("Open"));
    EXPECT_TRUE(player->isPlaying("Open"));
    EXPECT_FALSE(player->isPlaying("Shut"));
    EXPECT_EQ(player->states().front().name(), "Open");
    engine.run(10);
    // Makes sure that time has passed, or the check for 0 after stop() would prove nothing.
    ASSERT_GT(player->states().front().time, 0);
    player->stop();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->isPlaying("Open"));
    EXPECT_EQ(player->states().front().time, 0);
    // Another clip takes the list over: its state is fresh, not playing, and named after it.
    player->setClip(shut);
    ASSERT_EQ(player->states().size(), 1u);
    EXPECT_EQ(player->states().front().name(), "Shut");
    EXPECT_FALSE(player->isPlaying("Shut"));
    // A state with no clip answers with an empty name.
    EXPECT_EQ(ClipState{}.name(), "");
}

}  // namespace
}  // namespace Braxo
