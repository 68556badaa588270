// One sound in flight: a clip's samples and the sample of the audio clock at which they begin.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/audio_clip.h"

namespace Braxo::detail {

struct Voice {
    std::shared_ptr<const PcmData> data;
    int64_t start = 0;    // the output sample at which the clip's first frame plays
    float scale = 1;      // a one-shot's own volume factor
    float lastGain = -1;  // the gain the previous block ended at; negative before the first block
};

// How many output samples one pass of the clip lasts at `outputRate`.
int64_t passLength(const PcmData& data, int outputRate);
// Whether a voice has nothing more to play at `clock`.
bool voiceEnded(const Voice& voice, bool loop, int64_t clock, int outputRate);
// Adds the voice into `block`, interleaved stereo, which begins at output sample `blockStart`. The
// gain moves in a straight line from `gainFrom` to `gainTo` across the block, so that volume changes
// never click.
void mixVoice(const Voice& voice, bool loop, int64_t blockStart, int outputRate, float gainFrom, float gainTo,
              std::span<float> block);

}  // namespace Braxo::detail
