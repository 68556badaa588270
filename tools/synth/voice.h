// One synthesised sound: an oscillator or noise, shaped by its envelope, pitch changes, filters and
// bit-crush. Effects are one such sound; a score plays one for every note.
#pragma once

#include <cstdint>
#include <vector>

#include "synth/synth.h"

namespace Braxo::Synth {

// Frames of `seconds` at the synthesis rate, rounded.
int64_t toFrames(double seconds);

// How long the sound lasts when its key is held `gate` frames: the gate, then the release.
int64_t voiceFrames(const EffectParams& params, int64_t gate);

// Adds the sound of `params` at pitch `freq`, held for `gate` frames, scaled by `level`, into the
// mono buffer `out` from frame `offset` (the buffer grows as needed). With `steady` the envelope
// is left out (full level throughout), as a seamless loop needs.
void renderVoice(const EffectParams& params, double freq, int64_t gate, double level, uint32_t seed,
                 bool steady, std::vector<float>& out, int64_t offset);

// A feedback echo over `buffer` in place; the buffer must already hold room for the tail.
void applyEcho(std::vector<float>& buffer, double delay, double feedback, double mix);
// The frames an echo rings on after the sound, until it is 60 dB down (at most 4 s).
int64_t echoTail(double delay, double feedback);

// Removes any constant offset (a square wave off the middle has one) with a gentle high pass;
// `cyclic` treats the samples as a loop that comes round again.
void removeOffset(std::vector<float>& samples, int channels, bool cyclic);

uint32_t seedFromName(const std::string& name);

}  // namespace Braxo::Synth
