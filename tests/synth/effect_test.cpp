/*
 * Checks sound effects by measurement rather than against stored audio. Table text is parsed into
 * parameters, these are rendered to a Pcm, and the result is judged by its length, peak, RMS, zero
 * crossings or loop seam. Malformed tables must fail with the right line and message, and a
 * hand-made Pcm is encoded to WAV and read back byte by byte. The tests keep no state between
 * them, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "synth/synth.h"

namespace Braxo::Synth {
namespace {

// The mean step between neighbouring samples of a channel, to judge a seam against.
double meanStep(const Pcm& pcm, int64_t from, int64_t to) {
    // Reads channel 0 only, over frames from `from` up to but not including `to`. The range must
    // hold at least two frames, or the division below is by zero.
    double sum = 0;
    for (int64_t i = from; i + 1 < to; ++i)
        sum += std::abs(pcm.samples[(i + 1) * pcm.channels] - pcm.samples[i * pcm.channels]);
    return sum / static_cast<double>(to - from - 1);
}

const char* kTable =
    "# a comment line\n"
    "name\twave\tfreq\tsweep\tjump\tjumpAt\tattack\tdecay\tsustain\thold\trelease\tlowpass\tcrush\tcrushRate"
    "\t"
    "echo\tvolume\tloop\n"
    "shot\tsquare\t1200\t-12\t\t\t0.001\t0.07\t0\t0\t0.02\t7000\t\t\t\t-9\t\n"
    "hit\tnoise\t5000\t-30\t\t\t0.001\t0.1\t0\t0\t0.04\t6000\t8\t16000\t\t\t\n"
    "coin\tsquare\t987.77\t\t5\t0.06\t0.001\t0.04\t0.5\t0.12\t0.18\t\t\t\t0.09\t-6\t\n"
    "\n"
    "tap\ttriangle\t1500\t-7\t\t\t0.001\t0.035\t0\t0\t0.015\t\t\t\t\t\t\n"
    "hum\tsine\t220\t\t\t\t\t\t\t0.5\t\t\t\t\t\t\t1\n"
    "saw\tsaw\t330\t\t\t\t0.01\t0.2\t0.3\t0.1\t0.1\t\t\t\t\t-3\t\n";

TEST(SynthEffect, RowsRenderTheirLengthJustUnderMinusOneDecibel) {
    auto rows = parseEffectTable(kTable);
    // Stops the test on a mismatch, because the loop below uses the row index to read the six
    // entries of `expected`.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].line, 3);
    EXPECT_EQ(rows[3].line, 7);  // the blank line counts
    struct Expect {
        const char* name;
        double seconds;  // attack + decay + hold + release, or the loop's hold
        double volume;
    };
    // For example, coin has 0.001 + 0.04 + 0.12 + 0.18 = 0.341 s; its sustain of 0.5 is a level
    // and adds no time. Volumes are in decibels.
    const Expect expected[] = {{"shot", 0.091, -9}, {"hit", 0.141, 0}, {"coin", 0.341, -6},
                               {"tap", 0.051, 0},   {"hum", 0.5, 0},   {"saw", 0.41, -3}};
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& e = expected[i];
        ASSERT_EQ(rows[i].params.name, e.name);
        Pcm pcm = synthEffect(rows[i].params);
        int64_t frames = std::llround(e.seconds * kRate);
        // Only coin sets an echo, so the other five must match their length to the frame.
        if (rows[i].params.echo > 0)
            EXPECT_GT(pcm.frames(), frames) << e.name << ": the echo rings on";
        else
            EXPECT_EQ(pcm.frames(), frames) << e.name;
        EXPECT_EQ(pcm.frames(), effectFrames(rows[i].params)) << e.name;
        EXPECT_EQ(pcm.channels, 1);
        double peak = toDecibels(truePeak(pcm));
        // The row's volume shifts the half-decibel window: coin at -6 must peak between -7.5 and
        // -7 dB.
        EXPECT_LT(peak, -1.0 + e.volume) << e.name;
        EXPECT_GT(peak, -1.5 + e.volume) << e.name;
        EXPECT_GE(truePeak(pcm), samplePeak(pcm)) << e.name;
        EXPECT_GT(toDecibels(rms(pcm)), -30.0 + e.volume) << e.name << " is too quiet";
    }
}

TEST(SynthEffect, TheSameRowGivesTheSameSoundAndTheSeedChangesNoise) {
    EffectParams p;
    p.name = "burst";
    p.wave = Wave::Noise;
    p.freq = 8000;
    // Two renders in one process must match sample for sample, so noise may not draw on state left
    // by an earlier call.
    Pcm a = synthEffect(p), b = synthEffect(p);
    EXPECT_EQ(a.samples, b.samples);
    p.seed = 77;
    EXPECT_NE(synthEffect(p).samples, a.samples);
}

TEST(SynthEffect, APitchIsWhatTheRowSays) {
    // A plain 440 Hz sine held for a second crosses zero upwards 440 times.
    EffectParams p;
    p.wave = Wave::Sine;
    p.freq = 440;
    p.attack = 0.01;
    // No decay and full sustain keep the level flat, so the RMS check below is disturbed only by
    // the two 0.01 s ramps.
    p.decay = 0;
    p.sustain = 1;
    p.hold = 1;
    p.release = 0.01;
    Pcm pcm = synthEffect(p);
    int crossings = 0;
    // Counts from the end of the attack through the one-second hold; a crossing at either edge may
    // fall in or out, hence the tolerance of 1.
    for (int64_t i = std::llround(0.01 * kRate); i < std::llround(1.01 * kRate); ++i)
        if (pcm.samples[i] <= 0 && pcm.samples[i + 1] > 0) ++crossings;
    EXPECT_NEAR(crossings, 440, 1);
    // Its RMS is that of a sine: the peak over root two.
    EXPECT_NEAR(rms(pcm) / samplePeak(pcm), std::sqrt(0.5), 0.01);
}

TEST(SynthEffect, ALoopComesRoundWithoutAJump) {
    for (Wave wave : {Wave::Saw, Wave::Noise}) {
        EffectParams p;
        p.name = "engine";
        p.wave = wave;
        // 97 Hz for 0.7 s is 67.9 cycles, so a plainly cut saw would wrap in mid-cycle.
        p.freq = 97;  // not a whole number of cycles in the loop
        p.lowpass = 1500;
        p.hold = 0.7;
        p.loop = true;
        Pcm pcm = synthEffect(p);
        ASSERT_EQ(pcm.frames(), std::llround(0.7 * kRate));
        EXPECT_EQ(pcm.loopStart, 0);
        // The last and first samples become neighbours when the loop repeats.
        double seam = std::abs(pcm.samples.front() - pcm.samples.back());
        EXPECT_LT(seam, 4 * meanStep(pcm, 0, pcm.frames())) << static_cast<int>(wave);
        EXPECT_LT(toDecibels(truePeak(pcm)), -1.0);
    }
    EffectParams none;
    none.loop = true;
    EXPECT_THROW(synthEffect(none), SynthError);  // a loop needs a length
}

TEST(SynthEffect, TableFaultsNameTheirLine) {
    struct Case {
        const char* text;
        int line;
        const char* message;
    };
    // Lines count from 1, and 0 marks a fault of the whole text. A repeated name is reported at
    // its second row, with the first row given in the message.
    const Case cases[] = {
        {"", 0, "no header"},
        {"wave\tname\n", 1, "begin with \"name\""},
        {"name\tpitch\n", 1, "unknown parameter \"pitch\""},
        {"name\tfreq\tfreq\n", 1, "twice"},
        {"name\tfreq\na\t440\nb\tloud\n", 3, "not a number"},
        {"name\tfreq\na\t0\n", 2, "outside"},
        {"name\tfreq\na\t440\na\t220\n", 3, "also on line 2"},
        {"name\tfreq\na\t440\t1\n", 2, "cells"},
        {"name\tfreq\n\t440\n", 2, "no name"},
        {"name\twave\na\tbuzz\n", 2, "wave"},
        {"name\tloop\na\tyes\n", 2, "loop"},
    };
    for (const auto& c : cases) {
        try {
            parseEffectTable(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const SynthError& e) {
            EXPECT_EQ(e.line(), c.line) << c.text;
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(SynthWav, WritesSixteenBitsAndTheLoopPoint) {
    Pcm pcm;
    pcm.channels = 2;
    // Two stereo frames, the second beyond full scale on both channels.
    pcm.samples = {0.5f, -0.5f, 1.5f, -2.0f};
    pcm.loopStart = 1;
    auto bytes = encodeWav(pcm);
    auto u32 = [&](size_t at) {
        return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24;
    };
    // The cast restores the sign: bytes 00 C0 read as -16384.
    auto i16 = [&](size_t at) { return static_cast<int16_t>(bytes[at] | bytes[at + 1] << 8); };
    ASSERT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(u32(4), bytes.size() - 8);
    EXPECT_EQ(u32(24), 48000u);  // rate
    // 36 is the 12-byte RIFF header plus a 24-byte format chunk.
    EXPECT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 40), "smpl");
    EXPECT_EQ(u32(36 + 8 + 44), 1u);  // loop start
    // The end is inclusive, so a loop over frame 1 alone has equal start and end.
    EXPECT_EQ(u32(36 + 8 + 48), 1u);  // loop end: the last frame
    // The sampler chunk has an 8-byte header and a 60-byte body: 36 bytes of fixed fields and one
    // 24-byte loop record.
    size_t data = 36 + 8 + 60;
    EXPECT_EQ(std::string(bytes.begin() + data, bytes.begin() + data + 4), "data");
    EXPECT_EQ(u32(data + 4), 8u);
    EXPECT_EQ(i16(data + 8), 16384);
    EXPECT_EQ(i16(data + 10), -16384);
    EXPECT_EQ(i16(data + 12), 32767);  // clamped, never wrapped
    EXPECT_EQ(i16(data + 14), -32768);
}

}  // namespace
}  // namespace Braxo::Synth
