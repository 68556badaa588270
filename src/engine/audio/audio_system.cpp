/*
 * Runs once a frame from the engine, sums what the tracked sources add for that frame's samples,
 * hands the sum to the tap and the output, then moves the clock. Sources enter through track when
 * they start a voice and leave when mix reports nothing left or they are gone. They find the
 * system through one global pointer, which the newest system takes over.
 */
#include "engine/audio/audio_system.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/scene/engine.h"

namespace Braxo {

namespace {
AudioSystem* g_Current = nullptr;
// After culling, at the very end of the frame's game logic.
constexpr int kStageOrder = 1000;
}  // namespace

AudioSystem::AudioSystem(Engine& engine) : AudioSystem(engine, openAudioDevice(kRate)) {}

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioOutput> output)
    : m_Engine(engine), m_Output(std::move(output)) {
    m_SystemId = engine.addSystem(
        FrameStage::Culling, [this] { advance(m_Engine.time().unscaledDeltaTime()); }, kStageOrder);
    g_Current = this;
}

AudioSystem::~AudioSystem() {
    // The registered callback captures this object, so it must not outlive it.
    m_Engine.removeSystem(m_SystemId);
    if (g_Current == this) g_Current = nullptr;
}

AudioSystem* AudioSystem::current() {
    return g_Current;
}

int64_t AudioSystem::sampleAt(double seconds) const {
    double sample = std::round(seconds * kRate);
    // Half the integer limits leave room to subtract a clock or a start without overflow. An
    // ordinary 1.5 s gives 72000.
    if (!(sample > -9.0e18)) return std::numeric_limits<int64_t>::min() / 2;  // also NaN
    if (sample > 9.0e18) return std::numeric_limits<int64_t>::max() / 2;
    return static_cast<int64_t>(sample);
}

void AudioSystem::setApplicationPaused(bool paused) {
    if (paused == m_Paused) return;
    m_Paused = paused;
    if (m_Output) m_Output->setPaused(paused);
}

void AudioSystem::track(AudioSource& source) {
    // A second entry would mix the same voices twice in a frame.
    for (auto& s : m_Sources)
        if (s.get() == &source) return;
    m_Sources.emplace_back(std::static_pointer_cast<AudioSource>(source.shared_from_this()));
}

void AudioSystem::advance(float unscaledSeconds) {
    if (m_Paused || !(unscaledSeconds > 0)) return;
    // Rounded frame by frame, so that the 1/60 s frame is exactly 800 samples and never drifts.
    int64_t frames = std::lround(std::min(static_cast<double>(unscaledSeconds), 1.0) * kRate);
    // A step is capped at one second, 48000 samples; one shorter than half a sample rounds to zero
    // and leaves the clock alone.
    if (frames <= 0) return;

    // Stays empty when nothing listens; the sources are still mixed so that their voices end on
    // time.
    std::span<float> block;
    if (m_Output || m_Tap) {
        m_Block.assign(static_cast<size_t>(frames) * 2, 0.0f);
        block = m_Block;
    }
    // Sources may end or be destroyed while we go; keep those that still have something to play.
    std::vector<Ref<AudioSource>> sources;
    sources.swap(m_Sources);
    for (auto& ref : sources) {
        auto source = ref.lock();
        if (!source) continue;
        bool more = false;
        if (m_Tap) {
            m_Part.assign(m_Block.size(), 0.0f);
            more = source->mix(m_Clock, frames, m_Part);
            m_Tap->heard(source->output().get(), m_Part);
            for (size_t i = 0; i < m_Part.size(); ++i) m_Block[i] += m_Part[i];
        } else {
            more = source->mix(m_Clock, frames, block);
        }
        if (more) m_Sources.push_back(ref);
    }
    if (m_Tap) m_Tap->mixed(m_Block);
    if (m_Output) {
        // Held to range only after the tap has heard the raw sum.
        for (float& s : m_Block) s = std::clamp(s, -1.0f, 1.0f);
        m_Output->submit(m_Block);
    }
    // Moves last, since the mix calls above take the clock as the start of this block.
    m_Clock += frames;
}

}  // namespace Braxo
