// Playback, emission and the over-lifetime settings of a particle system.
#include <array>

#include "particles_fixture.h"

namespace Braxo::Testing {
namespace {

// The expected values below count on this frame length: a step() at time scale 1 advances a system
// by 1/60 s, so 60 steps make one second.
constexpr float kSimFrame = 1.0f / 60.0f;

TEST_F(ParticleTest, SteppingByHandTakesThePlaceOfTheFramesOwnStep) {
    auto ps = quietSystem();
    ps->emit(at({}, {2, 0, 0}));
    ps->simulate(0.5f);
    // The hand step covers its full half second: 2 units/s for 0.5 s is 1 unit, and the lifetime
    // falls from 100 to 99.5.
    EXPECT_FLOAT_EQ(ps->particle(0).position.x, 1);
    EXPECT_FLOAT_EQ(ps->particle(0).remainingLifetime, 99.5f);
    step();  // this frame's own step is skipped: it was stepped by hand
    EXPECT_FLOAT_EQ(ps->particle(0).position.x, 1);
    step();
    EXPECT_FLOAT_EQ(ps->particle(0).position.x, 1 + 2 * kSimFrame);

    ps->main().playbackSpeed = 0.1f;
    // The playback speed scales a step by hand too: 1 s at 0.1 adds 2 * 0.1 = 0.2 to the 1 + 2/60
    // already travelled.
    ps->simulate(1);
    EXPECT_NEAR(ps->particle(0).position.x, 1.2f + 2 * kSimFrame, 1e-5);

    // Paused, the frames leave it alone; a step by hand still moves it.
    ps->pause();
    // Ten frames, because the first one after simulate() is skipped anyway; only the later ones
    // show that the pause holds.
    step(10);
    EXPECT_NEAR(ps->particle(0).position.x, 1.2f + 2 * kSimFrame, 1e-5);
    EXPECT_TRUE(ps->isPaused());
    ps->play();
    EXPECT_TRUE(ps->isPlaying());

    // Zero seconds cannot age out a particle with about 100 s to live, so the empty buffer has to
    // come from the restart.
    ps->simulate(0, false, true);  // restart: cleared
    EXPECT_EQ(ps->particleCount(), 0u);
}

TEST_F(ParticleTest, TimeScaleZeroHoldsParticlesStill) {
    auto ps = quietSystem();
    ps->emit(at({}, {0, 0, 5}));
    engine.time().setTimeScale(0);
    step(5);
    // Compared exactly, since a step scaled to zero must add nothing at all to position or age.
    EXPECT_EQ(ps->particle(0).position.z, 0.0f);
    EXPECT_EQ(ps->particle(0).remainingLifetime, 100.0f);
}

TEST_F(ParticleTest, RateAndBurstsEmitThroughTheCycle) {
    auto ps = quietSystem();
    // Stopped and emptied first, so that play() begins a cycle at time 0, where the first burst
    // lies, and the counts below hold nothing older.
    ps->stop(true, StopBehavior::StopEmittingAndClear);
    ps->emission().enabled = true;
    ps->emission().rateOverTime = 10;
    // A burst lists its time, smallest and largest count, number of cycles and the gap between
    // cycles before its last value.
    ps->emission().bursts = {{0, 3, 3, 1, 0.01f, 1}, {0.5f, 2, 4, 2, 0.25f, 1}};
    ps->main().duration = 1;
    ps->main().looping = false;
    ps->play();
    step();
    EXPECT_EQ(ps->particleCount(), 3u);  // the burst at 0; the rate owes a sixth of one
    step(59);
    // 10 from the rate, 3 at 0, and 2 to 4 at 0.5 and again at 0.75.
    EXPECT_GE(ps->particleCount(), 16u);
    // The sums run from 10 + 3 + 2 + 2 = 17 to 10 + 3 + 4 + 4 = 21. The lower bound sits one below
    // that, which leaves room for a rate particle held back by rounding at the cycle's end.
    EXPECT_LE(ps->particleCount(), 21u);
    const size_t count = ps->particleCount();
    step(60);  // the single cycle is over: nothing new, the live ones go on
    // Equal counts also need the particles to outlive this second, so the lifetime that
    // quietSystem() gives them must exceed the two seconds run here.
    EXPECT_EQ(ps->particleCount(), count);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isAlive());
}

TEST_F(ParticleTest, StopLetsParticlesFinishAndEmitStillWorks) {
    auto ps = quietSystem();
    // Set before emitting, because at() leaves the lifetime to these settings: both particles are
    // gone after 36 frames, 0.6 s, which is past 0.5 s.
    ps->main().startLifetime = 0.5f;
    ps->emit(at({}, {1, 0, 0}));
    ps->stop();
    EXPECT_FALSE(ps->isEmitting());
    ps->emit(at({}, {1, 0, 0}));
    EXPECT_EQ(ps->particleCount(), 2u);
    step(6);
    // Particle 1 is the one emitted after stop(): 6 frames at 1 unit/s take it 0.1 units.
    EXPECT_FLOAT_EQ(ps->particle(1).position.x, 0.1f);  // a stopped system still moves what it has
    step(30);
    EXPECT_EQ(ps->particleCount(), 0u);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleTest, GravityAndStartValuesFromTheSettings) {
    auto ps = quietSystem();
    ps->main().gravity = 1;
    ps->main().startSize = ParticleRange(2, 3);
    ps->main().startSpeed = 4;
    ps->main().startColor = Color(1, 0, 0, 1);
    ps->shape().kind = ParticleShapeKind::Point;
    ps->emit(5);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_GE(ps->startSizes()[i], 2.0f);
        EXPECT_LE(ps->startSizes()[i], 3.0f);
        EXPECT_EQ(ps->velocities()[i], Vector3(0, 0, 4));  // a point emits forward
        EXPECT_EQ(ps->startColors()[i], Color32(255, 0, 0, 255));
    }
    step();
    // One frame of gravity 1 gives -9.81 / 60, about -0.1635. The velocities above were still
    // exactly (0, 0, 4), as emitting runs no step of its own.
    EXPECT_FLOAT_EQ(ps->velocities()[0].y, -9.81f * kSimFrame);
}

TEST_F(ParticleTest, ShapesPlaceParticlesInsideThem) {
    auto ps = quietSystem();
    ps->transform().setPosition({10, 0, 0});
    ps->shape().radius = 2;
    struct Case {
        ParticleShapeKind kind;
        float thickness;
        float minDistance, maxDistance;
    };
    // Thickness 0 keeps particles on the rim, so their distance equals the radius of 2; thickness
    // 1 fills the shape from its centre outwards, 0 to 2.
    const Case cases[] = {{ParticleShapeKind::Circle, 0, 2, 2},
                          {ParticleShapeKind::Circle, 1, 0, 2},
                          {ParticleShapeKind::Sphere, 1, 0, 2},
                          {ParticleShapeKind::Cone, 1, 0, 2}};
    for (const Case& c : cases) {
        // Without this the particles of the previous shape would stay in positions() and be
        // measured against the wrong bounds.
        ps->clear();
        ps->shape().kind = c.kind;
        ps->shape().radiusThickness = c.thickness;
        ps->emit(50);
        for (Vector3 p : ps->positions()) {
            // Measured from the system's own position: particles placed round the world origin
            // instead would lie about 10 units off and fail.
            const float d = (p - Vector3(10, 0, 0)).magnitude();
            EXPECT_GE(d, c.minDistance - 1e-4f) << enumName(c.kind);
            EXPECT_LE(d, c.maxDistance + 1e-4f) << enumName(c.kind);
            // A circle lies flat in the XZ plane, so its particles keep the system's height of 0.
            if (c.kind == ParticleShapeKind::Circle) EXPECT_NEAR(p.y, 0, 1e-6);
        }
    }
}

TEST_F(ParticleTest, ColourAndSizeOverLifetimeFollowTheAge) {
    auto ps = quietSystem();
    ps->colorOverLifetime().enabled = true;
    ps->colorOverLifetime().gradient =
        ParticleGradient({{Color::white(), 0}, {Color(1, 0, 0, 1), 1}}, {{1, 0}, {0, 1}});
    ps->sizeOverLifetime().enabled = true;
    // The curve multiplies the start size: halfway it gives 2, and 2 times the start size of 2 is
    // the 4 expected below.
    ps->sizeOverLifetime().size = ParticleCurve::linear(1, 3);
    EmitParams p = at({}, {}, 2);
    // A white start colour leaves the gradient's own value visible: at half age green and alpha
    // are each 0.5 * 255 = 127.5, hence 128 give or take 1, while red stays 255.
    p.startColor = Color32(255, 255, 255, 255);
    p.startLifetime = 2;
    ps->emit(p);
    step(60);  // half its life
    const Color32 c = ps->currentColor(0);
    EXPECT_EQ(c.r, 255);
    EXPECT_NEAR(c.g, 128, 1);
    EXPECT_NEAR(c.a, 128, 1);
    EXPECT_NEAR(ps->currentSize(0), 4, 1e-3);
    EXPECT_EQ(ps->particle(0).startColor, Color32(255, 255, 255, 255));  // the buffer keeps start values
}

// Glyphs of a number: the container rewrites each remaining lifetime to pick a tile, and the system
// runs at a tenth of the speed so that a frame's ageing never reaches the next tile.
TEST_F(ParticleTest, SheetFrameFollowsTheLifetimeAtATenthOfTheSpeed) {
    auto ps = quietSystem();
    ps->main().playbackSpeed = 0.1f;
    ps->textureSheet().enabled = true;
    ps->textureSheet().tilesX = 5;
    ps->textureSheet().tilesY = 2;
    // The third argument scales the curve, which therefore runs from 0 to 10: one whole number for
    // each of the 5 * 2 tiles.
    ps->textureSheet().frameOverTime = ParticleCurve::linear(0, 1, 10);
    const float numTime[] = {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
    std::vector<Particle> glyphs(10);
    for (int digit = 0; digit < 10; ++digit) {
        glyphs[digit].startLifetime = 1;
        glyphs[digit].remainingLifetime = 1 * (1 - numTime[digit]);
        glyphs[digit].startSize = 0.01f;
    }
    for (int frame = 0; frame < 3; ++frame) {
        // Written anew in each frame, so ageing never adds up. For digit 6 the age becomes 0.6 +
        // 0.1 / 60, the curve gives about 6.017, and the tile is 6.
        ps->setParticles(glyphs);
        step();
        for (int digit = 0; digit < 10; ++digit)
            EXPECT_EQ(ps->textureSheet().frameAt(ps->particle(size_t(digit)).normalizedAge()), digit);
    }
    // Tiles count row by row from the top left.
    const Rect six = ps->textureSheet().tileUv(6);
    // Tile 6 is column 1 of row 1, so x = 1/5. Rows count downwards but y grows upwards, which
    // puts row 1 at 0 and row 0 at 0.5.
    EXPECT_FLOAT_EQ(six.x, 0.2f);
    EXPECT_FLOAT_EQ(six.y, 0.0f);
    EXPECT_FLOAT_EQ(ps->textureSheet().tileUv(0).y, 0.5f);

    // In this mode the age plays no part: the curve would give tile 9 at 0.9, but the start frame
    // wins.
    ps->textureSheet().mode = SheetFrameMode::Fixed;
    ps->textureSheet().startFrame = 4;
    EXPECT_EQ(ps->textureSheet().frameAt(0.9f), 4);
}

TEST_F(ParticleTest, DeathSubEmitterEmitsWhereParticlesDie) {
    auto child = quietSystem("Sparks");
    auto ps = quietSystem();
    ps->subEmitters().push_back({SubEmitterEvent::Death, child, 3, true});
    child->main().startColor = Color(1, 1, 1, 0.5f);
    // With the shape off no offset is added, so the sparks appear exactly at the point of death.
    child->shape().enabled = false;
    EmitParams p = at({0, 0, 0}, {6, 0, 0});
    // Chosen to fall between two frames: 29 frames are 0.483 s, still alive, and 30 are 0.5 s,
    // dead.
    p.startLifetime = 0.49f;
    p.startColor = Color32(255, 0, 0, 255);
    ps->emit(p);
    step(29);
    EXPECT_EQ(child->particleCount(), 0u);
    step();
    EXPECT_EQ(ps->particleCount(), 0u);
    ASSERT_EQ(child->particleCount(), 3u);
    // 6 * 29 / 60 = 2.9, the position after the last frame it lived through; the frame that kills
    // it does not move it on to 3.
    EXPECT_NEAR(child->particle(0).position.x, 2.9f, 1e-3);  // where it was when it died
    EXPECT_EQ(child->particle(2).startColor.r, 255);
    EXPECT_EQ(child->particle(2).startColor.g, 0);
    // The last field of the sub-emitter entry passes the parent's colour on: red times the child's
    // half-transparent white keeps red at 255, clears green and leaves alpha near 128.
    EXPECT_NEAR(child->particle(2).startColor.a, 128, 1);
}

TEST_F(ParticleTest, BirthSubEmitterTakesItsSizeAndStreamsFromLiveParticles) {
    auto trail = quietSystem("Trail");
    trail->emission().rateOverTime = 30;
    trail->main().startSize = 0.25f;
    auto ps = quietSystem();
    ps->subEmitters().push_back({SubEmitterEvent::Birth, trail, 1, false});
    ps->emit(at({}, {0, 0, 1}));
    // The first trail particle comes from emit() itself, before a frame has run.
    EXPECT_EQ(trail->particleCount(), 1u);
    step(60);
    // One at birth plus 30 per second for 60 frames makes 31; the tolerance covers rounding in the
    // last frame.
    EXPECT_NEAR(double(trail->particleCount()), 31.0, 1.0);
    EXPECT_EQ(trail->particle(5).startSize, 0.25f);
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameParticles) {
    auto a = quietSystem("A");
    auto b = quietSystem("B");
    for (auto* ps : {a.get(), b.get()}) {
        // Seeded before anything is drawn. Both systems then need the same settings and calls,
        // since one extra draw in either would shift the values after it.
        ps->setRandomSeed(77);
        ps->main().startSize = ParticleRange(0, 10);
        ps->shape().kind = ParticleShapeKind::Sphere;
        ps->emit(4);
    }
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(a->startSizes()[i], b->startSizes()[i]);
        EXPECT_EQ(a->positions()[i], b->positions()[i]);
    }
    EXPECT_EQ(a->randomSeed(), 77u);
}

TEST_F(ParticleTest, DisabledSystemsStandStillAndInactiveChildrenAreReached) {
    auto ps = quietSystem();
    auto child = GameObject::create("Child", &ps->transform())->addComponent<ParticleSystem>();
    child->emission().enabled = false;
    child->gameObject().setActive(false);
    ps->emit(at({}, {1, 0, 0}));
    ps->setEnabled(false);
    step(10);
    EXPECT_EQ(ps->particle(0).position.x, 0.0f);
    ps->setEnabled(true);
    // The argument includes children, and the walk must not skip the inactive one: the play(true)
    // below has to set it playing although its object is switched off.
    ps->stop(true);
    EXPECT_FALSE(child->isPlaying());
    ps->play(true);
    EXPECT_TRUE(child->isPlaying());
}

TEST_F(ParticleTest, CopiesOfATemplateKeepTheSettingsAndTheirOwnSubEmitters) {
    auto ps = quietSystem("Template");
    // The sparks sit under the template so that instantiate() copies them along with it.
    auto sparks = GameObject::create("Sparks", &ps->transform())->addComponent<ParticleSystem>();
    ps->subEmitters().push_back({SubEmitterEvent::Death, sparks, 2, false});
    ps->main().startSize = ParticleRange(0.5f, 0.75f);
    ps->sizeOverLifetime().size = ParticleCurve::linear(1, 0, 2);
    ps->emission().bursts = {{0.25f, 1, 2, 3, 0.1f, 1}};

    auto copy = instantiate(ps->gameObject())->getComponent<ParticleSystem>();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->main().startSize.min, 0.5f);
    EXPECT_EQ(copy->main().startSize.max, 0.75f);
    // Halfway from 1 to 0 is 0.5, times the scale of 2 is 1, so the copy kept the scale as well as
    // the end points.
    EXPECT_EQ(copy->sizeOverLifetime().size.evaluate(0.5f), 1.0f);
    ASSERT_EQ(copy->emission().bursts.size(), 1u);
    EXPECT_EQ(copy->emission().bursts[0].cycles, 3);
    ASSERT_EQ(copy->subEmitters().size(), 1u);
    // Index 0 is the copy's own system, as the search starts at the object itself; index 1 is the
    // child.
    auto copiedSparks = copy->gameObject().getComponentsInChildren<ParticleSystem>()[1];
    // The reference must point to the copied child. If it still led to the template's sparks, all
    // copies would emit into one shared system.
    EXPECT_TRUE(copy->subEmitters()[0].system == copiedSparks);
}

}  // namespace
}  // namespace Braxo::Testing
