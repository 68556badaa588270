/*
 * Checks the bullet helpers against numbers worked out by hand. The motion tests call functions on
 * plain values: heading, speed, turning window, field limits and blink. The particle tests take a
 * container through one pass, where Bind hands its buffer to the particle system, Read reports the
 * count, and Finish writes the slots back or empties the system. The last test steps an engine
 * frame by frame, because launch velocities come from how far a point moved between two frames.
 */
#include <gtest/gtest.h>

#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_kit.h"
#include "battle/bullets/launch_position.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {
namespace {

using namespace BulletKit;

TEST(BulletMotions, HomingTurnsByAtMostTheStepAndNeverOvershoots) {
    struct Case {
        float angle, target, step, expected;
        bool turned;
    };
    const Case cases[] = {
        {0, 3, 5, 3, true},           // a difference of 3 with a step of 5 turns 3
        {0, 90, 5, 5, true},          // toward the target by the step
        {10, -20, 5, 5, true},        // a negative difference turns the other way
        {170, -160, 25, -165, true},  // across 180 the short way: +25 wraps to -165
        {-170, 160, 25, 165, true},   // and back: -25 wraps to 165
        {45, 45, 5, 45, false},       // already there: no turn
    };
    for (const Case& c : cases) {
        // Home writes the new heading through its first argument and returns whether it turned, so
        // each row works on a copy and the messages can still show the starting angle.
        float angle = c.angle;
        EXPECT_EQ(Home(angle, c.target, c.step), c.turned) << c.angle << " to " << c.target;
        EXPECT_NEAR(angle, c.expected, 1e-4) << c.angle << " to " << c.target;
    }
    // Both ends flip: 180 becomes -180 and -180 becomes 180, while 179 is left alone. Code that
    // compares wrapped headings must treat the two ends as the same direction.
    EXPECT_EQ(WrapOnce(180), -180);
    EXPECT_EQ(WrapOnce(-180), 180);
    EXPECT_EQ(WrapOnce(370), 10);
    EXPECT_EQ(WrapOnce(179), 179);
    // A bullet exactly on its target aims at angle 0.
    EXPECT_EQ(AngleTo(Vector3(1, 0, 2), Vector3(1, 5, 2)), 0);
    // Straight along +z reads as 90 degrees. Height plays no part, as the pair above differs only
    // in y and gives 0.
    EXPECT_NEAR(AngleTo(Vector3(), Vector3(0, 0, 1)), 90, 1e-4);
}

TEST(BulletMotions, AccelerationRampsInAndNeverStops) {
    cBulletLaunchBase B;
    // Acceleration starts 1 s after launch and adds up to 10 over a ramp of 2 s. From speed 5,
    // time 2 is halfway up the ramp and gives 5 + 10 * 0.5 = 10, and time 9 is past its end and
    // gives 15.
    B.m_TimeAfterLaunch = 1;
    B.m_AccelValAfterLaunch = 10;
    B.m_AccelTimeAfterLaunch = 2;
    bool changed = false;
    EXPECT_EQ(Accelerate(B, 5, 0.5f, changed), 5);
    EXPECT_FALSE(changed);
    EXPECT_NEAR(Accelerate(B, 5, 2, changed), 10, 1e-5);  // half the ramp
    EXPECT_TRUE(changed);
    EXPECT_NEAR(Accelerate(B, 5, 9, changed), 15, 1e-5);
    // A ramp of no length gives the full value as soon as the start time is reached, here at
    // exactly 1 s.
    B.m_AccelTimeAfterLaunch = 0;  // all at once
    EXPECT_NEAR(Accelerate(B, 5, 1, changed), 15, 1e-5);
    // 5 - 100 would be -95, but the speed is held at 0.001, so a braking bullet neither stands
    // still nor flies backwards.
    B.m_AccelValAfterLaunch = -100;
    EXPECT_NEAR(Accelerate(B, 5, 1, changed), 0.001f, 1e-7);
}

TEST(BulletMotions, TurningWindowTurnsAtOnceThenEveryRate) {
    cBulletLaunchBase B;
    // The window opens at 0.5 s and lasts 1 s, so it closes at 1.5 s. Within it a turn of 10
    // degrees falls due every 0.1 s.
    B.m_TimeChangeDirection = 0.5f;
    B.m_TurningTimer = 1;
    B.m_TurningRate = 0.1f;
    B.m_TurningRotation = 10;
    cBulletWork w;
    bool due = false;
    float h = 0;
    const float s = 1.0f / 60.0f;
    EXPECT_FALSE(TurnWindow(w, B, 0.4f, s, due, h));  // before the window
    // The first frame of the window turns at once.
    ASSERT_TRUE(TurnWindow(w, B, 0.505f, s, due, h));
    EXPECT_TRUE(due);
    EndTurn(w, B, h, due);
    int turns = 1;
    // The last frame is at about 1.488 s, still inside the window. At 60 frames a second 0.1 s is
    // six frames, so turns fall on frames 6, 12 and so on to 54: nine, plus the one counted before
    // the loop.
    for (int frame = 1; frame < 60; ++frame) {
        const float t = 0.505f + static_cast<float>(frame) * s;
        if (!TurnWindow(w, B, t, s, due, h)) break;
        if (due) ++turns;
        // Runs on every frame of the window, due or not, since it takes h and due back into the
        // bullet's work data for the next call.
        EndTurn(w, B, h, due);
    }
    EXPECT_EQ(turns, 10);  // one turn every 0.1 s over a second of window
    EXPECT_FALSE(TurnWindow(w, B, 1.6f, s, due, h));
    // Below one frame the step scales with the frame time.
    B.m_TurningRate = 0;
    // The authored step is meant for a frame of 1/60 s, so a frame of 1/30 s turns twice as far:
    // 10 * 2 = 20. With a rate of 0.5 s the step stays 10 whatever the frame time.
    EXPECT_NEAR(TurnStep(B, 1.0f / 30.0f), 20, 1e-4);
    B.m_TurningRate = 0.5f;
    EXPECT_EQ(TurnStep(B, 1.0f / 30.0f), 10);
}

TEST(BulletMotions, FieldAndBlink) {
    // The limits themselves still count as on the field, and z reaches further forward, to 26,
    // than back.
    EXPECT_FALSE(OffField(Vector3(20, 0, 26)));
    EXPECT_TRUE(OffField(Vector3(20.1f, 0, 0)));
    EXPECT_TRUE(OffField(Vector3(0, 0, -20.1f)));
    EXPECT_TRUE(OffField(Vector3(0, 0, 26.1f)));
    Engine engine;
    auto obj = GameObject::create("Blink");
    auto c = obj->addComponent<mbBulletBase>();
    EXPECT_EQ(Blink(*c, 0.3f), 1);
    c->m_BlinkTime = 0.25f;
    // This is the reciprocal of the blink time, 1 / 0.25, and the two have to agree. The value
    // climbs from 0.2 to 1 in 0.25 s and falls back in the next 0.25 s, so 0.125 s gives the
    // midpoint 0.6.
    c->m_RBlinkTime = 4;
    c->m_BlinkVal1 = 0.2f;
    c->m_BlinkVal2 = 1;
    EXPECT_NEAR(Blink(*c, 0.125f), 0.6f, 1e-5);
    EXPECT_NEAR(Blink(*c, 0.25f), 1, 1e-5);
    EXPECT_NEAR(Blink(*c, 0.5f), 0.2f, 1e-5);
}

class ParticlePassTest : public ::testing::Test {
  protected:
    // Declared first, so the engine exists before the objects below are made and outlives them
    // when the fixture is destroyed.
    Engine engine;
    Ref<GameObject> obj = GameObject::create("Container");
    Ref<mbBulletBase> c = obj->addComponent<mbBulletBase>();
    Ref<ParticleSystem> system = obj->addComponent<ParticleSystem>();

    // Both buffers get eight slots, of which the first n are live. Each live slot's x is its
    // index, so a test can tell the slots apart afterwards.
    void fill(int n) {
        c->m_Particles.assign(8, Particle());
        c->m_BulletWork.assign(8, cBulletWork());
        for (int i = 0; i < n; ++i) {
            Particle& p = c->m_Particles[static_cast<size_t>(i)];
            p.position = Vector3(static_cast<float>(i), 0, 0);
            p.startSize = 1;
            p.startLifetime = p.remainingLifetime = 100;
        }
        c->m_EmitNum = n;
    }
};

TEST_F(ParticlePassTest, BindsTheFilledBufferAndEndsWhenNothingLives) {
    fill(3);
    Bind(*c);
    EXPECT_EQ(c->m_Shuriken, system);
    EXPECT_FALSE(system->emission().enabled);
    ASSERT_EQ(system->particleCount(), 3u);
    ASSERT_EQ(Read(*c), 3);
    Park(c->m_Particles[1]);
    Finish(*c, 3, true);
    EXPECT_EQ(c->m_EmitNum, 3);
    // Dead slots stay in the buffer, parked with size 0 off the field.
    EXPECT_EQ(system->particle(1).startSize, 0);
    EXPECT_EQ(system->particle(1).position.x, -20);
    // Slot 2 has not moved down into the parked slot 1. Slots are not compacted, so a particle and
    // its work data keep the same index.
    EXPECT_EQ(system->particle(2).position.x, 2);
    Finish(*c, 3, false);
    EXPECT_EQ(c->m_EmitNum, 0);
    EXPECT_EQ(system->particleCount(), 0u);
}

TEST_F(ParticlePassTest, FadingShrinksThenFreesTheSlot) {
    fill(1);
    cBulletWork& w = c->m_BulletWork[0];
    Particle& p = c->m_Particles[0];
    // Fade runs down from 1 and the size is scale times fade: 2 * (1 - 0.25) = 1.5. The second
    // step takes it below zero, which returns false and leaves -1 as the mark of a freed slot.
    w.m_Fade = 1;
    w.m_Scale = 2;
    EXPECT_TRUE(FadeStep(w, p, 0.25f));
    EXPECT_NEAR(p.startSize, 1.5f, 1e-5);
    EXPECT_FALSE(FadeStep(w, p, 1));
    EXPECT_EQ(w.m_Fade, -1);
    EXPECT_EQ(p.startSize, 0);
}

TEST(LaunchPoints, VelocityFromTheFramesMovementAndFormChanges) {
    Engine engine;
    auto shooter = GameObject::create("Shooter");
    auto muzzle = GameObject::create("Muzzle", &shooter->transform());
    auto points = shooter->addComponent<mbLaunchPosition>();
    points->m_PositionObject = {muzzle};
    // The first step sizes the position and velocity lists and records where the muzzle starts.
    engine.step();
    ASSERT_EQ(points->m_Vel.size(), 1u);
    muzzle->transform().setPosition(Vector3(0, 0, 0.5f));
    engine.step();
    // A move of 0.5 in a frame of 1/60 s is a speed of 30.
    EXPECT_NEAR(points->m_Vel[0].z, 30, 1e-3);
    EXPECT_NEAR(points->m_Pos[0].z, 0.5f, 1e-6);
    // Frames of no time keep what they had.
    engine.time().setTimeScale(0);
    muzzle->transform().setPosition(Vector3(0, 0, 5));
    engine.step();
    EXPECT_NEAR(points->m_Vel[0].z, 30, 1e-3);
    EXPECT_NEAR(points->m_Pos[0].z, 0.5f, 1e-6);
    engine.time().setTimeScale(1);

    auto a = GameObject::create("A", &shooter->transform());
    auto b = GameObject::create("B", &shooter->transform());
    auto d = GameObject::create("D", &shooter->transform());
    a->transform().setPosition(Vector3(1, 0, 0));
    // Form 0 is left empty and form 1 has three points. Index 2 is past the end and is ignored, so
    // the single muzzle stays in use.
    points->m_PositionsObject.resize(2);
    points->m_PositionsObject[1].m_PositionObject = {a, b, d};
    points->ChangeForm(2);  // no such form
    EXPECT_EQ(points->m_PositionObject.size(), 1u);
    points->ChangeForm(1);
    // The new positions are there without another engine step, and the velocities start at zero,
    // so the jump from the old muzzle to the new points does not count as movement.
    ASSERT_EQ(points->m_Pos.size(), 3u);
    EXPECT_EQ(points->m_Pos[0].x, 1);
    for (const Vector3& v : points->m_Vel) EXPECT_EQ(v, Vector3());
}

}  // namespace
}  // namespace Braxo::Play
