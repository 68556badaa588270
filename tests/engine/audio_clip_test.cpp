/*
 * Builds small WAV files in memory and checks which clips the reader makes of them, or which
 * message it refuses them with. A WavLayout describes a file, wav() turns it into bytes, and
 * AudioClip::fromWav reads those into 16-bit samples. Some tests damage the finished bytes at
 * fixed offsets, so they depend on the exact order in which wav() writes its chunks. One test
 * skips the file format and builds its clips straight from samples.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/audio/audio_clip.h"

namespace Braxo {
namespace {

// WAV numbers are little-endian, so the low byte goes first: 0x1234 is written as 34 12. Bits
// above the lowest sixteen are dropped.
void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(v & 0xff);
    out.push_back((v >> 8) & 0xff);
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}
// Copies exactly four characters without a terminator, so a tag needs at least four, and "fmt "
// must keep its space.
void putTag(std::vector<uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

// The tests fill this by position, so the order of the fields matters. The data is already encoded
// to match format and bits; nothing checks that they agree, which lets a test describe a file that
// must be refused.
struct WavLayout {
    uint16_t format = 1;
    uint16_t channels = 1;
    uint32_t rate = 48000;
    uint16_t bits = 16;
    std::vector<uint8_t> data;
    bool extraChunk = false;
};

// Without the extra chunk the offsets are fixed: WAVE at 8, the format chunk at 12 with its body
// from 20 to 35, the data tag at 36, its size at 40 and the samples from 44. The extra chunk moves
// everything after WAVE by 12 bytes.
std::vector<uint8_t> wav(const WavLayout& s) {
    std::vector<uint8_t> out;
    putTag(out, "RIFF");
    put32(out, 0);
    putTag(out, "WAVE");
    if (s.extraChunk) {  // an odd-sized chunk the reader must step over, with its pad byte
        putTag(out, "LIST");
        put32(out, 3);
        out.insert(out.end(), {'a', 'b', 'c', 0});
    }
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, s.format);
    put16(out, s.channels);
    put32(out, s.rate);
    put32(out, s.rate * s.channels * s.bits / 8);
    put16(out, s.channels * s.bits / 8);
    put16(out, s.bits);
    putTag(out, "data");
    put32(out, static_cast<uint32_t>(s.data.size()));
    out.insert(out.end(), s.data.begin(), s.data.end());
    // The size leaves out the RIFF tag and the size field itself, 8 bytes together, and is known
    // only now, so it replaces the zero written at the start.
    uint32_t riff = static_cast<uint32_t>(out.size() - 8);
    std::memcpy(out.data() + 4, &riff, 4);
    return out;
}

TEST(AudioClip, ReadsTheSampleFormatsOfWav) {
    float half = 0.5f, minus = -1.0f;
    uint32_t h, m;
    std::memcpy(&h, &half, 4);
    std::memcpy(&m, &minus, 4);
    std::vector<uint8_t> floats;
    put32(floats, h);
    put32(floats, m);
    struct Case {
        const char* what;
        WavLayout layout;
        std::vector<int16_t> samples;
    };
    // Everything ends as 16 bits. An 8-bit sample is unsigned around 0x80, so 0xff becomes 127 *
    // 256; wider integers keep their top 16 bits; floats are scaled by 32767 and rounded, so 0.5
    // becomes 16384 and -1 becomes -32767.
    const Case cases[] = {
        {"16-bit", {1, 1, 48000, 16, {0x34, 0x12, 0x00, 0x80}}, {0x1234, -32768}},
        {"8-bit", {1, 1, 22050, 8, {0x80, 0xff, 0x00}}, {0, 127 * 256, -32768}},
        {"24-bit", {1, 1, 44100, 24, {0x00, 0x34, 0x12}}, {0x1234}},
        {"32-bit", {1, 1, 44100, 32, {0x00, 0x00, 0x34, 0x12}}, {0x1234}},
        {"float", {3, 1, 48000, 32, floats}, {16384, -32767}},
        {"stereo", {1, 2, 48000, 16, {1, 0, 2, 0, 3, 0, 4, 0}, true}, {1, 2, 3, 4}},
        {"half a frame at the end is dropped", {1, 2, 48000, 16, {1, 0, 2, 0, 3, 0}}, {1, 2}},
    };
    for (const auto& c : cases) {
        std::string error;
        auto clip = AudioClip::fromWav(wav(c.layout), error, "clip");
        ASSERT_TRUE(clip) << c.what << ": " << error;
        EXPECT_EQ(clip->data()->samples, c.samples) << c.what;
        EXPECT_EQ(clip->rate(), static_cast<int>(c.layout.rate)) << c.what;
        EXPECT_EQ(clip->channels(), c.layout.channels) << c.what;
        EXPECT_EQ(clip->name(), "clip");
    }
}

TEST(AudioClip, LengthIsFramesOverRate) {
    // The 96000 samples count both channels: 96000 / 2 is 48000 frames, one second at this rate.
    auto clip = AudioClip::fromSamples(std::vector<int16_t>(96000), 48000, 2);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frames(), 48000);
    EXPECT_DOUBLE_EQ(clip->length(), 1.0);
    EXPECT_FALSE(AudioClip::fromSamples({}, 1000, 1));
    EXPECT_FALSE(AudioClip::fromSamples({}, 48000, 3));
}

TEST(AudioClip, RefusesWhatItCannotPlay) {
    auto good = wav({1, 1, 48000, 16, {1, 0}});
    auto noFormat = good;
    // Renames the format chunk, so the reader passes over it as unknown and reaches the data
    // without a format.
    std::memcpy(noFormat.data() + 12, "junk", 4);
    auto cut = good;
    cut.resize(30);  // inside the format chunk
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* message;
    };
    const Case cases[] = {
        {"empty", {}, "not a WAV"},
        {"other RIFF",
         [] {
             auto b = wav({});
             std::memcpy(b.data() + 8, "AVI ", 4);
             return b;
         }(),
         "not a WAV"},
        {"no format", noFormat, "no format"},
        {"cut short", cut, "cut short"},
        {"no data",
         [&] {
             auto b = good;
             b.resize(36);
             return b;
         }(),
         "no data"},
        {"three channels", wav({1, 3, 48000, 16, {}}), "channels"},
        {"rate zero", wav({1, 1, 0, 16, {}}), "rate"},
        {"rate too high", wav({1, 1, 1000000, 16, {}}), "rate"},
        {"12 bits", wav({1, 1, 48000, 12, {}}), "not supported"},
        {"compressed", wav({2, 1, 48000, 16, {}}), "not supported"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(AudioClip::fromWav(c.bytes, error)) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
}

TEST(AudioClip, TakesWhatIsThereWhenTheDataSizeRunsPastTheEnd) {
    auto bytes = wav({1, 1, 48000, 16, {1, 0, 2, 0}});
    // Changes the low byte of the size from 4 to 255 while only four bytes follow. The clip must
    // then hold the two samples that are there.
    bytes[40] = 0xff;  // data size far too large
    std::string error;
    auto clip = AudioClip::fromWav(bytes, error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->data()->samples, (std::vector<int16_t>{1, 2}));
}

}  // namespace
}  // namespace Braxo
