/*
 * Builds a WAV image in memory: a header, the format, a loop chunk if there is a loop point, then
 * the samples. The small writers emit the low byte first whatever the host's byte order, and the
 * total size is patched in once it is known.
 */
#include <algorithm>
#include <cmath>

#include "synth/synth.h"

namespace Braxo::Synth {

namespace {

void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xff));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}
void tag(std::vector<uint8_t>& out, const char* name) {
    out.insert(out.end(), name, name + 4);
}

}  // namespace

std::vector<uint8_t> encodeWav(const Pcm& pcm) {
    const uint32_t dataBytes = static_cast<uint32_t>(pcm.samples.size() * 2);
    const uint32_t channels = static_cast<uint32_t>(pcm.channels);
    const uint32_t rate = static_cast<uint32_t>(pcm.rate);
    std::vector<uint8_t> out;
    out.reserve(dataBytes + 128);
    tag(out, "RIFF");
    put32(out, 0);  // filled in below
    tag(out, "WAVE");
    tag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);
    put16(out, channels);
    put32(out, rate);
    put32(out, rate * channels * 2);
    put16(out, channels * 2);
    put16(out, 16);
    if (pcm.loopStart >= 0) {
        // One forward loop from the loop point to the last frame.
        tag(out, "smpl");
        // Nine fields of 4 bytes and one loop entry of 24 make 60; a field added here must change
        // this count too.
        put32(out, 60);
        for (int i = 0; i < 7; ++i) put32(out, i == 2 ? 1000000000u / rate : 0);  // sample period in ns
        put32(out, 1);                                                            // loops
        put32(out, 0);                                                            // extra bytes
        put32(out, 0);                                                            // loop id
        put32(out, 0);                                                            // forward
        put32(out, static_cast<uint32_t>(pcm.loopStart));
        // The end frame is itself played, hence the minus one.
        put32(out, static_cast<uint32_t>(std::max<int64_t>(pcm.frames() - 1, 0)));
        put32(out, 0);  // fraction
        put32(out, 0);  // play count: endless
    }
    tag(out, "data");
    put32(out, dataBytes);
    for (float s : pcm.samples) {
        // Clamping comes before the narrowing cast: 1.1 gives 36044, which would otherwise wrap to
        // a negative sample.
        long v = std::lround(static_cast<double>(s) * 32767.0);
        put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::clamp<long>(v, -32768, 32767))));
    }
    // The size leaves out the first 8 bytes, the tag and this field; one stereo frame without a
    // loop gives 36 + 4 = 40.
    uint32_t riff = static_cast<uint32_t>(out.size() - 8);
    for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<uint8_t>(riff >> (8 * i));
    return out;
}

}  // namespace Braxo::Synth
