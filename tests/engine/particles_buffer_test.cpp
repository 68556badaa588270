// The particle buffer as game code uses it: index k is record k of the caller's own arrays.
#include <array>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/particles/particle_renderer.h"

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

// The box that culling tests: around every particle whose place is a number, padded by the largest
// start size that is a number. Taken a few particles at a time, it must be what one particle after
// another gives, down to the sign of a zero side (the first met is kept).
TEST_F(ParticleTest, BoundsHoldEveryPlaceThatIsANumber) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::vector<std::pair<Vector3, float>> particles;
    };
    std::vector<Case> cases = {
        {"one", {{{1, -2, 3}, 0.5f}}},
        {"three", {{{1, -2, 3}, 0.5f}, {{-4, 5, 6}, 2}, {{7, 8, -9}, 1}}},
        {"nine",
         {{{1, 1, 1}, 1},
          {{-2, 3, 4}, 1},
          {{5, -6, 7}, 3},
          {{8, 9, -1}, 1},
          {{2, 2, 2}, 1},
          {{-7, 1, 1}, 4},
          {{3, 3, -8}, 1},
          {{1, 9, 1}, 1},
          {{6, -5, 2}, 2}}},
        {"a place not a number",
         {{{1, 1, 1}, 1}, {{nan, 50, 50}, 9}, {{2, 3, 4}, 1}, {{-1, -1, -1}, 1}, {{inf, 0, 0}, 9}}},
        {"sizes not numbers", {{{1, 2, 3}, nan}, {{4, 5, 6}, inf}, {{-1, -2, -3}, -2}, {{7, 8, 9}, 1}}},
        {"a side at zero", {{{0, 1, 1}, 1}, {{0, 2, 2}, 1}, {{0, 3, 3}, 1}, {{0, 4, 4}, 1}, {{0, 5, 5}, 1}}},
        {"none a number", {{{nan, 1, 1}, 1}, {{1, inf, 1}, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto ps = quietSystem();
        auto renderer = ps->gameObject().addComponent<ParticleRenderer>();
        for (auto [place, size] : c.particles) ps->emit(at(place, {}, size));
        ASSERT_EQ(ps->particleCount(), c.particles.size());

        bool any = false;
        Vector3 lo, hi;
        float largest = 0;
        // As the system holds them (an emitted -0 may come out +0).
        for (size_t i = 0; i < ps->particleCount(); ++i) {
            const Vector3 p = ps->positions()[i];
            const float size = ps->startSizes()[i];
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) continue;
            lo = any ? Vector3{std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)} : p;
            hi = any ? Vector3{std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)} : p;
            any = true;
            if (std::isfinite(size)) largest = std::max(largest, std::abs(size));
        }
        Bounds expected;
        if (any) {
            const float margin = largest * (ps->sizeOverLifetime().enabled ? 2.0f : 1.0f);
            expected.center = (lo + hi) * 0.5f;
            expected.extents = (hi - lo) * 0.5f + Vector3(margin, margin, margin);
        }
        const Bounds b = renderer->worldBounds();
        EXPECT_EQ(std::memcmp(&b.center, &expected.center, sizeof(Vector3)), 0)
            << b.center.x << " " << b.center.y << " " << b.center.z;
        EXPECT_EQ(std::memcmp(&b.extents, &expected.extents, sizeof(Vector3)), 0)
            << b.extents.x << " " << b.extents.y << " " << b.extents.z;
    }
}

}  // namespace
}  // namespace Braxo::Testing
