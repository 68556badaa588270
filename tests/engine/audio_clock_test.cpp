#include <gtest/gtest-spi.h>

#include <cstdio>
#include <cstdlib>

#include "audio_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace Braxo::Test {
namespace {

TEST(AudioClock, AdvancesByFramesWithNoDevice) {
    Engine engine;
    AudioSystem audio(engine, nullptr);
    EXPECT_FALSE(audio.hasOutput());
    engine.run(60);
    EXPECT_EQ(audio.clock(), 48000);
    EXPECT_DOUBLE_EQ(audio.time(), 1.0);

    // The clock runs on unscaled time: a stopped game still moves it.
    engine.time().setTimeScale(0);
    engine.run(30);
    EXPECT_EQ(audio.clock(), 48000 + 24000);
}

TEST(AudioClock, DummyDriverMeansNoDeviceAndNoError) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine engine;
    AudioSystem audio(engine);
    EXPECT_FALSE(audio.hasOutput());
    engine.run(3);
    EXPECT_EQ(audio.clock(), 3 * 800);
}

// OpenAL reads its configuration once a process, and an earlier test of this one may have set it
// up for another driver: the device is opened in a process of its own.
void playOnTheNullDevice() {
    // OpenAL's null driver is a real device that plays nowhere: the whole output path runs.
    unsetenv("SDL_AUDIODRIVER");
    setenv("ALSOFT_DRIVERS", "null", 1);
    Engine engine;
    AudioSystem audio(engine);
    ASSERT_TRUE(audio.hasOutput());
    auto clip = rampClip(2000);
    auto source = GameObject::create("Speaker")->addComponent<AudioSource>();
    source->setClip(clip);
    source->play();
    engine.run(2);
    audio.setApplicationPaused(true);
    engine.run(20);  // more frames than the device queue holds
    audio.setApplicationPaused(false);
    EXPECT_TRUE(source->isPlaying());
    engine.step();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(audio.clock(), 3 * 800);
}

// Runs the checks in a new run of this test program, which ends with their failures on its error
// output and a status of 1, or with 0 when they all held.
void inAProcessOfItsOwn(void (*checks)()) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ::testing::TestPartResultArray failures;
            {
                ::testing::ScopedFakeTestPartResultReporter capture(
                    ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &failures);
                checks();
            }
            for (int i = 0; i < failures.size(); ++i) {
                const ::testing::TestPartResult& failure = failures.GetTestPartResult(i);
                std::fprintf(stderr, "%s:%d: %s\n", failure.file_name() ? failure.file_name() : "?",
                             failure.line_number(), failure.message());
            }
            std::_Exit(failures.size() == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(AudioClock, ADeviceThatHearsNothingKeepsTheSameTiming) {
    inAProcessOfItsOwn(playOnTheNullDevice);
}

TEST(AudioClock, TimingIsTheSameWithAndWithoutOutput) {
    auto clip = rampClip(2000);
    std::vector<std::vector<bool>> playing(2);
    for (int withOutput = 0; withOutput < 2; ++withOutput) {
        Engine engine;
        auto tape = std::make_shared<RecordedOutput::Tape>();
        AudioSystem audio(engine, withOutput ? std::make_unique<RecordedOutput>(tape) : nullptr);
        auto source = GameObject::create("Speaker")->addComponent<AudioSource>();
        source->setClip(clip);
        source->play();
        for (int frame = 0; frame < 5; ++frame) {
            playing[withOutput].push_back(source->isPlaying());
            engine.step();
        }
    }
    EXPECT_EQ(playing[0], playing[1]);
    EXPECT_EQ(playing[0], (std::vector<bool>{true, true, true, false, false}));  // 2000 samples < 3 frames
}

TEST_F(AudioTest, ApplicationPauseHoldsTheClockAndResumesWhereItStood) {
    auto clip = rampClip(3000);
    auto source = makeSource(clip);
    source->play();
    engine.step();
    audio.setApplicationPaused(true);
    engine.run(10);
    EXPECT_EQ(audio.clock(), kFrame);
    EXPECT_EQ(tape->left.size(), static_cast<size_t>(kFrame));  // nothing sounds meanwhile
    EXPECT_EQ(tape->pauses, 1);
    EXPECT_TRUE(source->isPlaying());

    audio.setApplicationPaused(false);
    engine.step();
    // The next block goes on from the sample after the last one heard.
    ASSERT_EQ(tape->left.size(), static_cast<size_t>(2 * kFrame));
    EXPECT_FLOAT_EQ(tape->left[kFrame], sampleValue(kFrame + 1));
    engine.run(3);
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace Braxo::Test
