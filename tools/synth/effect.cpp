// Effects: one sound from one row.
#include <cmath>

#include "synth/levels.h"
#include "synth/synth.h"
#include "synth/voice.h"

namespace Braxo::Synth {

namespace {

constexpr double kLoopCrossfade = 0.05;  // seconds

uint32_t seedOf(const EffectParams& p) {
    return p.seed ? p.seed : seedFromName(p.name);
}

int64_t gateOf(const EffectParams& p) {
    return toFrames(p.attack + p.decay + p.hold);
}

// A loop: the sound held steady a little longer than the loop, its end laid over its start in a
// short crossfade, so that the last frame runs straight on into the first.
std::vector<float> renderLoop(const EffectParams& p, int64_t length) {
    const int64_t fade = std::min(toFrames(kLoopCrossfade), length / 2);
    const int64_t tail = echoTail(p.echo, p.feedback);
    std::vector<float> buffer(static_cast<size_t>(length + fade + tail), 0.0f);
    renderVoice(p, p.freq, length + fade, 1.0, seedOf(p), true, buffer, 0);
    if (p.echo > 0) applyEcho(buffer, p.echo, p.feedback, p.echoMix);
    std::vector<float> out(buffer.begin(), buffer.begin() + length);
    for (int64_t i = 0; i < fade; ++i) {
        double w = (static_cast<double>(i) + 0.5) / static_cast<double>(fade) * kPi / 2;
        out[i] = static_cast<float>(buffer[i] * std::sin(w) + buffer[length + i] * std::cos(w));
    }
    // What rings on past the crossfade is the echo of the loop's end: it belongs at its start.
    for (int64_t i = length + fade; i < static_cast<int64_t>(buffer.size()); ++i)
        out[static_cast<size_t>((i - length) % length)] += buffer[i];
    return out;
}

}  // namespace

int64_t effectFrames(const EffectParams& p) {
    if (p.loop) return toFrames(p.hold);
    return voiceFrames(p, gateOf(p)) + echoTail(p.echo, p.feedback);
}

Pcm synthEffect(const EffectParams& p) {
    Pcm pcm;
    pcm.channels = 1;
    if (p.loop) {
        int64_t length = toFrames(p.hold);
        if (length <= 0) throw SynthError(0, p.name + ": a looping effect needs a hold time");
        pcm.samples = renderLoop(p, length);
        pcm.loopStart = 0;
    } else {
        pcm.samples.assign(static_cast<size_t>(effectFrames(p)), 0.0f);
        renderVoice(p, p.freq, gateOf(p), 1.0, seedOf(p), false, pcm.samples, 0);
        if (p.echo > 0) applyEcho(pcm.samples, p.echo, p.feedback, p.echoMix);
    }
    removeOffset(pcm.samples, 1, p.loop);
    normalise(pcm, p.volume);
    return pcm;
}

std::pair<Pcm, Pcm> splitAtLoop(const Pcm& pcm) {
    Pcm intro = pcm, body = pcm;
    intro.loopStart = body.loopStart = -1;
    body.samples.clear();
    if (pcm.loopStart < 0) return {intro, body};
    size_t at = static_cast<size_t>(std::min(pcm.loopStart, pcm.frames()) * pcm.channels);
    intro.samples.assign(pcm.samples.begin(), pcm.samples.begin() + static_cast<std::ptrdiff_t>(at));
    body.samples.assign(pcm.samples.begin() + static_cast<std::ptrdiff_t>(at), pcm.samples.end());
    body.loopStart = 0;
    return {intro, body};
}

}  // namespace Braxo::Synth
