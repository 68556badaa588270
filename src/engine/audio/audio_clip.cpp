/*
 * Turns WAV bytes or ready samples into clips of 16-bit samples. `fromWav` walks the file's
 * chunks, has `readFormat` check the format, converts each sample with `decodeSample` and passes
 * the result to `fromSamples`, which creates the clip. The sample data is filled in before the
 * clip receives it and is held as const from then on.
 */
#include "engine/audio/audio_clip.h"

#include <cmath>
#include <cstring>

namespace Braxo {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

uint16_t read16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
// Assembles little-endian bytes one at a time, so neither the host's byte order nor the alignment
// of `p` matters. The casts come before the shifts because a byte promoted to `int` could overflow
// when shifted by 24.
uint32_t read32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

struct WavFormat {
    uint16_t tag = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    int blockAlign = 0;
};

// Accepts only what `decodeSample` can convert, and leaves `blockAlign` non-zero for the division
// in `fromWav`.
bool readFormat(const uint8_t* p, uint32_t size, WavFormat& format, std::string& error) {
    if (size < 16) {
        error = "WAV format chunk is too short";
        return false;
    }
    format.tag = read16(p);
    format.channels = read16(p + 2);
    // Capped so that a huge rate does not turn negative as an `int`; the range check below then
    // refuses it.
    format.rate = static_cast<int>(std::min<uint32_t>(read32(p + 4), 0x7fffffff));
    format.blockAlign = read16(p + 12);
    format.bits = read16(p + 14);
    if (format.tag == kFormatExtensible) {
        if (size < 40) {
            error = "WAV extensible format chunk is too short";
            return false;
        }
        format.tag = read16(p + 24);  // the first two bytes of the sub-format identifier
    }
    if (format.channels != 1 && format.channels != 2) {
        error = "WAV has " + std::to_string(format.channels) + " channels; only 1 or 2 are played";
        return false;
    }
    if (format.rate < AudioClip::kMinRate || format.rate > AudioClip::kMaxRate) {
        error = "WAV sample rate " + std::to_string(format.rate) + " is out of range";
        return false;
    }
    bool pcm = format.tag == kFormatPcm &&
               (format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32);
    bool floating = format.tag == kFormatFloat && format.bits == 32;
    if (!pcm && !floating) {
        error = "WAV sample format " + std::to_string(format.tag) + " with " + std::to_string(format.bits) +
                " bits is not supported";
        return false;
    }
    // 16-bit stereo, for example, must have blocks of 2 * 16 / 8 = 4 bytes.
    if (format.blockAlign != format.channels * format.bits / 8) {
        error = "WAV block size does not match its channels and bits";
        return false;
    }
    return true;
}

// Full scale is 32767 on both sides: 1.0 gives 32767 and -1.0 gives -32767. Values beyond are
// clamped, so 1.5 also gives 32767.
int16_t toInt16(double value) {
    double scaled = std::round(value * 32767.0);
    if (!(scaled > -32768.0)) return -32768;  // also NaN
    if (scaled > 32767.0) return 32767;
    return static_cast<int16_t>(scaled);
}

int16_t decodeSample(const uint8_t* p, const WavFormat& format) {
    switch (format.bits) {
        case 8:
            // 8-bit samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and
            // 255 becomes 32512.
            return static_cast<int16_t>((p[0] - 128) * 256);
        case 16:
            return static_cast<int16_t>(read16(p));
        case 24:
            // Keeps the upper two of the three bytes and drops the lowest. 32-bit PCM below
            // likewise keeps its upper two.
            return static_cast<int16_t>(read16(p + 1));
        default:
            if (format.tag == kFormatFloat) {
                float value;
                uint32_t raw = read32(p);
                std::memcpy(&value, &raw, sizeof value);
                return toInt16(value);
            }
            return static_cast<int16_t>(read16(p + 2));
    }
}

}  // namespace

// Starts with empty data instead of a null pointer, so the accessors work on a clip without sound;
// `length` then gives 0.
AudioClip::AudioClip() : m_Data(std::make_shared<PcmData>()) {}
AudioClip::~AudioClip() = default;

double AudioClip::length() const {
    return m_Data->rate > 0 ? static_cast<double>(frames()) / m_Data->rate : 0.0;
}

std::shared_ptr<AudioClip> AudioClip::fromSamples(std::vector<int16_t> interleaved, int rate, int channels,
                                                  std::string name) {
    if (rate < kMinRate || rate > kMaxRate || (channels != 1 && channels != 2)) return nullptr;
    auto data = std::make_shared<PcmData>();
    data->rate = rate;
    data->channels = channels;
    data->samples = std::move(interleaved);
    // Cuts an incomplete last frame: 5 stereo samples become 4. The channel check above keeps the
    // divisor from being zero.
    data->samples.resize(data->samples.size() - data->samples.size() % channels);
    auto clip = makeObject<AudioClip>();
    clip->m_Data = std::move(data);
    clip->setName(std::move(name));
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::fromWav(std::span<const uint8_t> bytes, std::string& error,
                                              std::string name) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a WAV file";
        return nullptr;
    }
    WavFormat format;
    bool haveFormat = false;
    const uint8_t* samples = nullptr;
    size_t sampleBytes = 0;
    size_t at = 12;
    // Chunks may come in any order, as decoding waits until the walk is over. Unknown chunks are
    // skipped, and a later data chunk replaces an earlier one.
    while (at + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + at;
        uint32_t size = read32(chunk + 4);
        size_t available = bytes.size() - at - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size > available) {
                error = "WAV format chunk is cut short";
                return nullptr;
            }
            if (!readFormat(chunk + 8, size, format, error)) return nullptr;
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Writers that stream sometimes leave the size too large; take what is there.
            samples = chunk + 8;
            sampleBytes = std::min<size_t>(size, available);
        }
        if (size > available) break;
        // Chunks are padded to an even size: one of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    if (!haveFormat) {
        error = "WAV has no format chunk";
        return nullptr;
    }
    if (!samples) {
        error = "WAV has no data chunk";
        return nullptr;
    }
    size_t bytesPerSample = static_cast<size_t>(format.bits / 8);
    // Counts whole blocks only: 10 bytes of 16-bit stereo hold 2 blocks, hence 4 samples.
    size_t count = sampleBytes / format.blockAlign * format.channels;
    std::vector<int16_t> decoded(count);
    for (size_t i = 0; i < count; ++i) decoded[i] = decodeSample(samples + i * bytesPerSample, format);
    return fromSamples(std::move(decoded), format.rate, format.channels, std::move(name));
}

}  // namespace Braxo
