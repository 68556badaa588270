/*
 * Keeps a source's sounds as voices, one main play and a list of one-shots, each holding the clock
 * sample where it starts instead of a playing position. Starting one registers the source with the
 * audio system, which then calls mix for each block until mix returns false. Pausing freezes the
 * source's own time and resuming shifts the starts to match, so progress is always the source's
 * time minus the start.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/base/log.h"

namespace Braxo {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::describe(Type<AudioSource>& type) {
    type.field("clip", &AudioSource::m_Clip);
    type.field("volume", &AudioSource::m_Volume);
    type.field("loop", &AudioSource::m_Loop);
    type.field("output", &AudioSource::m_Output);
}

void AudioSource::setClip(const Ref<AudioClip>& clip) {
    if (clip == m_Clip) return;
    m_Clip = clip;
    m_Main.reset();
}

void AudioSource::setVolume(float volume) {
    // NaN is tested first because std::clamp would hand it back and spoil the samples mixed with
    // it.
    m_Volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::setLoop(bool loop) {
    if (loop == m_Loop) return;
    m_Loop = loop;
    auto* system = AudioSystem::current();
    if (loop || !m_Main || !m_Main->data || !system) return;
    // Count the passes already played from here, so that the one under way is the last.
    int64_t pass = detail::passLength(*m_Main->data, system->rate());
    // Moves the start on by the whole passes done: with a pass of 48000 and 100000 samples elapsed
    // it gains 96000, leaving 4000 elapsed and 44000 to play.
    int64_t elapsed = now() - m_Main->start;
    if (pass > 0 && elapsed > 0) m_Main->start += elapsed / pass * pass;
}

float AudioSource::gain() const {
    float group = m_Output ? m_Output->gain() : 1.0f;
    return m_Volume * group;
}

int64_t AudioSource::now() const {
    auto* system = AudioSystem::current();
    return m_Paused ? m_PausedAt : system ? system->clock() : 0;
}

namespace {
// A source asked to play with no audio system made: say so once, then stay silent.
AudioSystem* systemFor(const AudioSource& source) {
    auto* system = AudioSystem::current();
    static bool warned = false;
    if (!system && !warned) {
        warned = true;
        auto host = source.object();
        logWarning("sound: \"" + (host ? host->name() : std::string()) +
                   "\" was asked to play before the audio system was made");
    }
    return system;
}
}  // namespace

void AudioSource::startMain(int64_t at) {
    auto* system = systemFor(*this);
    auto* clip = m_Clip.get();
    if (!system || !clip) {
        m_Main.reset();
        return;
    }
    m_Main = detail::Voice{clip->data(), at};
    system->track(*this);
}

void AudioSource::play() {
    // The pause must end first, or now() would still give the moment of pausing instead of the
    // clock.
    unPause();
    startMain(now());
}

void AudioSource::playScheduled(double time) {
    auto* system = systemFor(*this);
    if (!system) return;
    unPause();
    // A time already past is raised to now; otherwise the voice would begin part way into its
    // clip.
    startMain(std::max(system->sampleAt(time), now()));
}

void AudioSource::playOneShot(const Ref<AudioClip>& clip, float volumeScale) {
    auto* system = systemFor(*this);
    auto* c = clip.get();
    if (!system || !c) return;
    if (m_OneShots.size() >= kMaxOneShots) m_OneShots.erase(m_OneShots.begin());
    float scale = std::isnan(volumeScale) ? 0.0f : std::max(volumeScale, 0.0f);
    // During a pause now() is the moment of pausing, and unPause shifts this voice along with the
    // rest, so it begins on resuming.
    m_OneShots.push_back(detail::Voice{c->data(), now(), scale});
    system->track(*this);
}

void AudioSource::stop() {
    m_Main.reset();
    m_OneShots.clear();
    m_Paused = false;
}

void AudioSource::pause() {
    if (m_Paused) return;
    m_PausedAt = now();
    m_Paused = true;
}

void AudioSource::unPause() {
    if (!m_Paused) return;
    m_Paused = false;
    int64_t held = now() - m_PausedAt;
    // A voice started at 1000, paused at 5000 and resumed at 9000 moves to 5000, so its elapsed
    // 4000 is unchanged. A scheduled start still to come is put off by the same 4000.
    if (m_Main) m_Main->start += held;
    for (auto& v : m_OneShots) v.start += held;
}

bool AudioSource::ended(const detail::Voice& voice, bool loop) const {
    auto* system = AudioSystem::current();
    return !system || detail::voiceEnded(voice, loop, now(), system->rate());
}

bool AudioSource::isPlaying() const {
    if (m_Paused) return false;
    if (m_Main && !ended(*m_Main, m_Loop)) return true;
    for (auto& v : m_OneShots)
        if (!ended(v, false)) return true;
    return false;
}

void AudioSource::onDisable() {
    stop();
}

bool AudioSource::mix(int64_t blockStart, int64_t frames, std::span<float> block) {
    auto* system = AudioSystem::current();
    if (!system) return false;
    // Still reports its voices, so that the system goes on tracking a paused source.
    if (m_Paused) return m_Main || !m_OneShots.empty();
    const int rate = system->rate();
    const int64_t blockEnd = blockStart + frames;
    const float target = gain();
    auto play = [&](detail::Voice& voice, bool loop) {
        // A voice's first block has no earlier gain to ramp from, so it starts at the target.
        float from = voice.lastGain < 0 ? target : voice.lastGain;
        if (!block.empty()) detail::mixVoice(voice, loop, blockStart, rate, from, target, block);
        // Before its scheduled start a voice keeps no gain of its own.
        if (voice.start < blockEnd) voice.lastGain = target;
    };
    if (m_Main) {
        play(*m_Main, m_Loop);
        // Tested at the block's end because the system moves its clock only after mixing.
        if (detail::voiceEnded(*m_Main, m_Loop, blockEnd, rate)) m_Main.reset();
    }
    for (auto& v : m_OneShots) play(v, false);
    std::erase_if(m_OneShots,
                  [&](const detail::Voice& v) { return detail::voiceEnded(v, false, blockEnd, rate); });
    return m_Main || !m_OneShots.empty();
}

}  // namespace Braxo
