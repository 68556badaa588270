// The particle buffer as game code uses it: index k is record k of the caller's own arrays.
#include <array>

#include "particles_fixture.h"

namespace Braxo::Testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST_F(ParticleTest, EmitAppendsAndIsReadableAtOnce) {
    auto ps = quietSystem();
    EXPECT_EQ(ps->emit(at({1, 0, 2}, {0, 0, 3}, 0.5f)), 1);
    EmitParams second = at({4, 0, 5});
    second.rotation = 30;
    second.startColor = Color32(10, 20, 30, 40);
    second.startLifetime = 9;
    second.randomSeed = 0;
    ps->emit(second, 2);
    ASSERT_EQ(ps->particleCount(), 3u);

    std::array<Particle, 3> out;
    ASSERT_EQ(ps->getParticles(out), 3u);
    EXPECT_EQ(out[0].position, Vector3(1, 0, 2));
    EXPECT_EQ(out[0].velocity, Vector3(0, 0, 3));
    EXPECT_EQ(out[0].startSize, 0.5f);
    EXPECT_EQ(out[1].rotation, 30.0f);
    EXPECT_EQ(out[2].startColor, Color32(10, 20, 30, 40));
    EXPECT_EQ(out[2].startLifetime, 9.0f);
    EXPECT_EQ(out[2].remainingLifetime, 9.0f);
    EXPECT_EQ(out[2].randomSeed, 0u);
}

TEST_F(ParticleTest, ReadsCopyNoMoreThanAskedFor) {
    auto ps = quietSystem();
    for (int i = 0; i < 3; ++i) ps->emit(at({float(i), 0, 0}));
    Particle untouched;
    untouched.startSize = -7;
    std::array<Particle, 5> out;
    out.fill(untouched);

    EXPECT_EQ(ps->getParticles(std::span(out).first(2)), 2u);
    EXPECT_EQ(out[1].position.x, 1.0f);
    EXPECT_EQ(out[2].startSize, -7.0f);

    out.fill(untouched);
    EXPECT_EQ(ps->getParticles(out, 1), 2u);  // particles 1 and 2 into slots 0 and 1
    EXPECT_EQ(out[0].position.x, 1.0f);
    EXPECT_EQ(out[1].position.x, 2.0f);
    EXPECT_EQ(out[2].startSize, -7.0f);
    EXPECT_EQ(ps->getParticles(out, 3), 0u);
}

TEST_F(ParticleTest, DeathsKeepTheOrderOfTheRest) {
    auto ps = quietSystem();
    const float lifetimes[] = {1, 0.25f, 2, 0.25f, 3};
    for (int i = 0; i < 5; ++i) {
        EmitParams p = at({}, {}, float(i));
        p.startLifetime = lifetimes[i];
        ps->emit(p);
    }
    step(30);
    ASSERT_EQ(ps->particleCount(), 3u);
    EXPECT_EQ(ps->startSizes()[0], 0.0f);
    EXPECT_EQ(ps->startSizes()[1], 2.0f);
    EXPECT_EQ(ps->startSizes()[2], 4.0f);
}

TEST_F(ParticleTest, WriteBackReplacesTheWholeSet) {
    auto ps = quietSystem();
    for (int i = 0; i < 5; ++i) ps->emit(at({float(i), 0, 0}));
    std::vector<Particle> buffer(5);
    ps->getParticles(buffer);
    buffer[1].startSize = 0;  // a parked bullet: size 0 still counts as alive
    buffer[1].velocity = {};
    buffer[0].startColor = Color32(1, 2, 3, 4);

    ps->setParticles(buffer, 2);
    ASSERT_EQ(ps->particleCount(), 2u);
    EXPECT_EQ(ps->particle(0).startColor, Color32(1, 2, 3, 4));
    step(60);
    ASSERT_EQ(ps->particleCount(), 2u);
    EXPECT_EQ(ps->particle(1).startSize, 0.0f);

    // One system read into another's buffer and written there, as a shadow copy is.
    auto shadow = quietSystem("Shadow");
    std::vector<Particle> copy(ps->particleCount());
    shadow->setParticles(copy, ps->getParticles(copy));
    EXPECT_EQ(shadow->particleCount(), 2u);
    EXPECT_EQ(shadow->particle(0).startColor, Color32(1, 2, 3, 4));

    ps->clear();
    EXPECT_EQ(ps->particleCount(), 0u);
    std::vector<Particle> none;
    shadow->setParticles(none);
    EXPECT_EQ(shadow->particleCount(), 0u);
}

TEST_F(ParticleTest, MaximumCountLimitsEmissionAndWriteBack) {
    auto ps = quietSystem();
    ps->setMaxParticles(3);
    EXPECT_EQ(ps->emit(at({}), 5), 3);
    EXPECT_EQ(ps->emit(at({})), 0);
    std::vector<Particle> many(6);
    ps->setParticles(many);
    EXPECT_EQ(ps->particleCount(), 3u);
    ps->setMaxParticles(1);
    EXPECT_EQ(ps->particleCount(), 1u);
}

// Emits a bullet in its first update, as a launch does, keeps its own copy of the buffer, and
// writes that copy back in its second update, as a container taking its system does.
class Launcher : public Component {
    BRAXO_OBJECT(Launcher, Component)
  public:
    static void describe(Type<Launcher>&) {}
    Ref<ParticleSystem> m_System;
    std::vector<Particle> m_Buffer = std::vector<Particle>(1);
    std::vector<Vector3> m_SeenInUpdate, m_SeenInLate;
    int m_Frame = 0;

    void onUpdate() override {
        ++m_Frame;
        if (m_Frame == 1) {
            EmitParams p;
            p.position = Vector3(0, 0, 1);
            p.velocity = Vector3(0, 0, 6);
            m_System->emit(p);
            m_System->getParticles(m_Buffer);
        } else if (m_Frame == 2) {
            m_SeenInUpdate.push_back(m_System->particle(0).position);
            m_System->setParticles(m_Buffer, 1);
        }
        m_SeenInUpdate.push_back(m_System->particle(0).position);
    }
    void onLateUpdate() override { m_SeenInLate.push_back(m_System->particle(0).position); }
};

TEST_F(ParticleTest, VelocityIsAddedOnceAFrameAfterUpdatesAndTheFirstWriteBackResetsIt) {
    auto ps = quietSystem();
    auto launcher = GameObject::create("Launcher")->addComponent<Launcher>();
    launcher->m_System = ps;
    step(3);
    const float moved = 6 * kFrame;
    // Frame 1: emitted at z = 1 and unmoved until the frame's particle step.
    EXPECT_FLOAT_EQ(launcher->m_SeenInUpdate[0].z, 1);
    EXPECT_FLOAT_EQ(launcher->m_SeenInLate[0].z, 1);
    // Frame 2: moved once; the write-back of the copy taken at launch puts it back at z = 1.
    EXPECT_FLOAT_EQ(launcher->m_SeenInUpdate[1].z, 1 + moved);
    EXPECT_FLOAT_EQ(launcher->m_SeenInUpdate[2].z, 1);
    EXPECT_FLOAT_EQ(launcher->m_SeenInLate[1].z, 1);
    // Frame 3: moving on from there, once a frame.
    EXPECT_FLOAT_EQ(launcher->m_SeenInUpdate[3].z, 1 + moved);
    EXPECT_FLOAT_EQ(ps->particle(0).position.z, 1 + 2 * moved);
}

}  // namespace
}  // namespace Braxo::Testing
