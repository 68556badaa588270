// The audio clock and the mix. The clock counts output samples and moves on by one frame's worth
// (800 samples at 48 kHz) at the end of every frame, whether or not a device listens; every start,
// every scheduled time and every "is it playing" is measured on it, never on the device. The mix of
// each frame goes to an output: the platform's sound device, or nothing, in which case the game is
// silent with exactly the same timing.
//
// One system per engine: the application makes it after the engine and drops it before.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/reflect/object.h"

namespace Braxo {

class Engine;
class AudioSource;
class AudioMixerGroup;

// Where the mix goes. A block is interleaved stereo at the system's rate, each sample in -1 .. 1.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual void submit(std::span<const float> block) = 0;
    // While the application is paused nothing is submitted; a device stops to avoid a stutter.
    virtual void setPaused(bool /*paused*/) {}
};

// A listener on the mix, for measuring it: it hears each source's part of a block on its own, then
// the block they make together before it is held to -1 .. 1. With a tap the mix is made even when no
// output listens. The game never sets one; the drive tools do.
class AudioTap {
  public:
    virtual ~AudioTap() = default;
    // One source's part of the block; `group` is the mixer group it feeds, null for none.
    virtual void heard(const AudioMixerGroup* group, std::span<const float> part) = 0;
    // The block as the sources summed it, interleaved stereo.
    virtual void mixed(std::span<const float> block) = 0;
};

// The platform's sound device through OpenAL, or none when there is no device, when it cannot be
// opened, or when SDL_AUDIODRIVER is "dummy". Never an error: the game then runs silent.
std::unique_ptr<AudioOutput> openAudioDevice(int rate);

class AudioSystem {
  public:
    static constexpr int kRate = 48000;

    // Opens the device.
    explicit AudioSystem(Engine& engine);
    // With the given output, which may be none.
    AudioSystem(Engine& engine, std::unique_ptr<AudioOutput> output);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The live system, or nullptr; sources without one stay silent and never play.
    static AudioSystem* current();

    int rate() const { return kRate; }
    // Samples since the system began.
    int64_t clock() const { return m_Clock; }
    // The clock in seconds; the time base of scheduled starts.
    double time() const { return static_cast<double>(m_Clock) / kRate; }
    // The clock sample nearest to a time in seconds.
    int64_t sampleAt(double seconds) const;
    bool hasOutput() const { return m_Output != nullptr; }
    // Puts a tap on the mix, or takes it off with null. The tap must outlive its time on the system.
    void setTap(AudioTap* tap) { m_Tap = tap; }

    // The application's pause: the clock stands still and nothing sounds until it resumes, and then
    // everything goes on from where it stood.
    void setApplicationPaused(bool paused);

    // One frame: mixes the block that starts at the clock and moves the clock past it. The engine
    // calls it once a frame, after culling, with the unscaled frame time.
    void advance(float unscaledSeconds);

  private:
    friend class AudioSource;
    // A source with a voice in flight; the system drops it once all its voices have ended.
    void track(AudioSource& source);

    Engine& m_Engine;
    int m_SystemId = -1;
    std::unique_ptr<AudioOutput> m_Output;
    int64_t m_Clock = 0;
    bool m_Paused = false;
    std::vector<Ref<AudioSource>> m_Sources;
    std::vector<float> m_Block;
    AudioTap* m_Tap = nullptr;
    std::vector<float> m_Part;  // one source's part, while a tap listens
};

}  // namespace Braxo
