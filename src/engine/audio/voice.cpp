/*
 * Turns a clip's 16-bit samples into stereo output, one block at a time. The place in the clip is
 * worked out for each output frame from the audio clock and the voice's start, so no read position
 * is carried between calls. Whether a voice is over is answered from the same clock, without
 * mixing anything.
 */
#include "engine/audio/voice.h"

#include <cmath>

namespace Braxo::detail {

namespace {

constexpr float kSampleScale = 1.0f / 32768.0f;

struct Frame {
    float left = 0, right = 0;
};

// Samples are interleaved, so a frame begins at index times channels. A mono sample goes to both
// sides. The caller keeps the index below the frame count.
Frame frameAt(const PcmData& data, int64_t index) {
    const int16_t* s = data.samples.data() + index * data.channels;
    float left = s[0] * kSampleScale;
    return {left, data.channels == 2 ? s[1] * kSampleScale : left};
}

}  // namespace

int64_t passLength(const PcmData& data, int outputRate) {
    int64_t frames = data.frames();
    if (data.rate == outputRate || data.rate <= 0) return frames;
    // Rounds up so that a last partial sample still counts: 1000 frames at 44100 Hz last 1088.4
    // samples at 48000 Hz, giving 1089.
    return (frames * outputRate + data.rate - 1) / data.rate;
}

bool voiceEnded(const Voice& voice, bool loop, int64_t clock, int outputRate) {
    // Comes before the loop test, so that an empty clip ends even when looping.
    if (!voice.data || voice.data->frames() == 0) return true;
    if (loop) return false;
    return clock - voice.start >= passLength(*voice.data, outputRate);
}

void mixVoice(const Voice& voice, bool loop, int64_t blockStart, int outputRate, float gainFrom, float gainTo,
              std::span<float> block) {
    if (!voice.data) return;
    const PcmData& data = *voice.data;
    const int64_t frames = data.frames();
    if (frames == 0) return;
    const int64_t count = static_cast<int64_t>(block.size() / 2);
    const bool sameRate = data.rate == outputRate;
    const double step = static_cast<double>(data.rate) / outputRate;
    for (int64_t f = 0; f < count; ++f) {
        int64_t elapsed = blockStart + f - voice.start;
        if (elapsed < 0) continue;
        Frame frame;
        if (sameRate) {
            int64_t index = elapsed;
            if (index >= frames) {
                if (!loop) break;
                index %= frames;
            }
            frame = frameAt(data, index);
        } else {
            // Computed afresh from the elapsed samples, so rounding does not build up. From 44100
            // to 48000 Hz, elapsed 100 gives 91.875: frame 91 blended 0.875 of the way to frame
            // 92.
            double position = static_cast<double>(elapsed) * step;
            double whole = std::floor(position);
            float fraction = static_cast<float>(position - whole);
            int64_t index = static_cast<int64_t>(whole);
            if (index >= frames) {
                if (!loop) break;
                index %= frames;
            }
            int64_t next = index + 1;
            Frame a = frameAt(data, index);
            Frame b;  // past the end of a clip that does not loop: silence
            // A loop blends its last frame into its first, which keeps the seam smooth.
            if (next < frames)
                b = frameAt(data, next);
            else if (loop)
                b = frameAt(data, 0);
            frame = {a.left + (b.left - a.left) * fraction, a.right + (b.right - a.right) * fraction};
        }
        // Counting from f + 1 brings the ramp to gainTo on the last frame, where the next block
        // takes over.
        float gain = gainFrom == gainTo ? gainTo
                                        : gainFrom + (gainTo - gainFrom) * static_cast<float>(f + 1) /
                                                         static_cast<float>(count);
        gain *= voice.scale;
        block[2 * f] += frame.left * gain;
        block[2 * f + 1] += frame.right * gain;
    }
}

}  // namespace Braxo::detail
