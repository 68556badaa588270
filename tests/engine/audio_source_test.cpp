#include "audio_fixture.h"
#include "engine/audio/audio_mixer.h"

namespace Braxo::Test {
namespace {

// The index of the first sample that is not silent, or -1.
int firstSound(const std::vector<float>& samples) {
    for (size_t i = 0; i < samples.size(); ++i)
        if (samples[i] != 0) return static_cast<int>(i);
    return -1;
}

TEST_F(AudioTest, PlayStartsAtTheClockOfTheFrameThatAsked) {
    auto clip = rampClip(100);
    engine.run(2);
    auto source = makeSource(clip);
    source->play();
    EXPECT_TRUE(source->isPlaying());
    engine.step();
    EXPECT_EQ(firstSound(tape->left), 2 * kFrame);
    for (int i = 0; i < 100; ++i) ASSERT_FLOAT_EQ(tape->left[2 * kFrame + i], sampleValue(i + 1)) << i;
    EXPECT_EQ(tape->left[2 * kFrame + 100], 0.0f);
    EXPECT_EQ(tape->right, tape->left);  // mono sits in the middle
}

TEST_F(AudioTest, ScheduledStartBeginsAtTheExactSample) {
    auto clip = rampClip(50);
    auto source = makeSource(clip);
    const int at = 3 * kFrame + 437;
    source->playScheduled(audio.time() + at / 48000.0);
    EXPECT_TRUE(source->isPlaying());  // waiting counts as playing
    engine.run(5);
    EXPECT_EQ(firstSound(tape->left), at);
    EXPECT_FLOAT_EQ(tape->left[at], sampleValue(1));
    EXPECT_FLOAT_EQ(tape->left[at + 49], sampleValue(50));

    // A time already past starts at once.
    tape->left.clear();
    source->playScheduled(0.0);
    engine.step();
    EXPECT_EQ(firstSound(tape->left), 0);
}

TEST_F(AudioTest, IntroThenLoopIsGapless) {
    // The intro ends inside a frame; the loop scheduled at its end follows on the very next sample.
    auto intro = rampClip(1234, AudioSystem::kRate, 1);
    auto body = rampClip(500, AudioSystem::kRate, 2001);
    auto first = makeSource(intro);
    auto second = makeSource(body);
    second->setLoop(true);
    double start = audio.time();
    first->play();
    second->playScheduled(start + intro->length());
    engine.run(4);
    for (int i = 0; i < 1234; ++i) ASSERT_FLOAT_EQ(tape->left[i], sampleValue(1 + i)) << i;
    for (int i = 1234; i < 4 * kFrame; ++i)
        ASSERT_FLOAT_EQ(tape->left[i], sampleValue(2001 + (i - 1234) % 500)) << i;
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndOutliveARestart) {
    auto shot = flatClip(1000, 1000);
    auto source = makeSource();
    source->playOneShot(shot);
    engine.step();
    source->playOneShot(shot, 0.5f);
    engine.step();
    // Frame two hears the first shot and the second at half volume together.
    EXPECT_FLOAT_EQ(tape->left[kFrame + 10], sampleValue(1000) * 1.5f);
    // The first has ended by sample 1000; the second sounds alone until 1800.
    EXPECT_FLOAT_EQ(tape->left[1500], sampleValue(1000) * 0.5f);
    EXPECT_TRUE(source->isPlaying());
    engine.step();
    EXPECT_FALSE(source->isPlaying());

    // Many in one frame are all heard.
    for (int i = 0; i < 4; ++i) source->playOneShot(shot);
    engine.step();
    EXPECT_FLOAT_EQ(tape->left.back(), sampleValue(1000) * 4);

    source->stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, LoopWrapsExactlyAndPlayRestarts) {
    auto clip = rampClip(300);
    auto source = makeSource(clip);
    source->setLoop(true);
    source->play();
    engine.run(2);
    for (int i = 0; i < 2 * kFrame; ++i) ASSERT_FLOAT_EQ(tape->left[i], sampleValue(1 + i % 300)) << i;
    EXPECT_TRUE(source->isPlaying());

    source->play();  // from the start again
    engine.step();
    EXPECT_FLOAT_EQ(tape->left[2 * kFrame], sampleValue(1));

    // Looping turned off: the pass under way finishes, then it ends.
    source->setLoop(false);
    engine.step();
    int end = 2 * kFrame + 900;  // three passes after the restart
    EXPECT_FLOAT_EQ(tape->left[3 * kFrame + 99], sampleValue(300));
    EXPECT_EQ(tape->left[end], 0.0f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, IsPlayingEndsWhenTheClipEndsByTheClock) {
    auto clip = rampClip(1600);  // exactly two frames
    auto source = makeSource(clip);
    source->play();
    engine.step();
    EXPECT_TRUE(source->isPlaying());
    engine.step();
    EXPECT_FALSE(source->isPlaying());

    // A clip at another rate lasts its own length: 24000 frames at 24 kHz is one second.
    auto slow = rampClip(24000, 24000);
    source->setClip(slow);
    source->play();
    engine.run(59);
    EXPECT_TRUE(source->isPlaying());
    engine.step();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PauseHoldsThePlaceOfPlayAndOneShots) {
    auto clip = rampClip(2000);
    auto source = makeSource(clip);
    source->play();
    engine.step();
    source->pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    engine.run(3);
    EXPECT_EQ(firstSound({tape->left.begin() + kFrame, tape->left.end()}), -1);
    source->unPause();
    engine.step();
    EXPECT_FLOAT_EQ(tape->left[4 * kFrame], sampleValue(kFrame + 1));
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, DisablingOrDestroyingASourceSilencesIt) {
    auto clip = flatClip(5000, 100);
    auto source = makeSource(clip);
    source->setLoop(true);
    source->play();
    source->setEnabled(false);
    EXPECT_FALSE(source->isPlaying());

    source->setEnabled(true);
    source->play();
    engine.step();
    destroy(source->object());
    engine.step();  // the destruction takes effect at the end of this frame
    engine.step();
    EXPECT_EQ(tape->left.back(), 0.0f);
}

TEST_F(AudioTest, ChangingTheClipStopsThePlay) {
    auto a = flatClip(5000, 100);
    auto b = flatClip(5000, 200);
    auto source = makeSource(a);
    source->play();
    source->setClip(b);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, StereoClipsKeepTheirSides) {
    auto clip = AudioClip::fromSamples({100, -200, 300, -400}, AudioSystem::kRate, 2);
    auto source = makeSource(clip);
    source->play();
    engine.step();
    EXPECT_FLOAT_EQ(tape->left[1], sampleValue(300));
    EXPECT_FLOAT_EQ(tape->right[1], sampleValue(-400));
}

TEST_F(AudioTest, TheMixIsClampedToFullScale) {
    auto loud = flatClip(800, 30000);
    auto source = makeSource();
    for (int i = 0; i < 3; ++i) source->playOneShot(loud);
    engine.step();
    EXPECT_FLOAT_EQ(tape->left[0], 1.0f);
}

}  // namespace
}  // namespace Braxo::Test
