// The sound device: the frame's mix is queued as one buffer on a single streaming OpenAL source.
// The device only ever hears what the mix gives it; it never decides what plays or when.
#include <AL/al.h>
#include <AL/alc.h>
#include <algorithm>
#include <cmath>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/audio/audio_system.h"
#include "engine/base/log.h"

namespace Braxo {

namespace {

// Buffers in the queue before playback begins (about 50 ms at 60 frames a second), and at most.
// When the game runs ahead of the device, blocks beyond the limit are dropped; when it falls
// behind, the device waits for the queue to fill again.
constexpr int kPreroll = 3;
constexpr int kBuffers = 8;

class OpenAlOutput final : public AudioOutput {
  public:
    explicit OpenAlOutput(int rate) : m_Rate(rate) {}

    bool open() {
        m_Device = alcOpenDevice(nullptr);
        if (!m_Device) return false;
        const ALCint attributes[] = {ALC_FREQUENCY, m_Rate, 0};
        m_Context = alcCreateContext(m_Device, attributes);
        if (!m_Context || !alcMakeContextCurrent(m_Context)) return false;
        alGetError();
        alGenSources(1, &m_Source);
        if (alGetError() != AL_NO_ERROR) return false;
        m_HaveSource = true;
        m_AllBuffers.resize(kBuffers);
        alGenBuffers(kBuffers, m_AllBuffers.data());
        if (alGetError() != AL_NO_ERROR) {
            m_AllBuffers.clear();
            return false;
        }
        m_Free = m_AllBuffers;
        alSourcei(m_Source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(m_Source, AL_POSITION, 0, 0, 0);
        return alGetError() == AL_NO_ERROR;
    }

    std::string deviceName() const {
        const ALCchar* name = alcGetString(m_Device, ALC_DEVICE_SPECIFIER);
        return name ? name : "";
    }

    ~OpenAlOutput() override {
        if (m_HaveSource) {
            alSourceStop(m_Source);
            alSourcei(m_Source, AL_BUFFER, 0);
            alDeleteSources(1, &m_Source);
        }
        if (!m_AllBuffers.empty())
            alDeleteBuffers(static_cast<ALsizei>(m_AllBuffers.size()), m_AllBuffers.data());
        if (m_Context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(m_Context);
        }
        if (m_Device) alcCloseDevice(m_Device);
    }

    void submit(std::span<const float> block) override {
        reclaim();
        if (m_Free.empty()) return;
        m_Samples.resize(block.size());
        for (size_t i = 0; i < block.size(); ++i)
            m_Samples[i] = static_cast<ALshort>(std::lround(std::clamp(block[i], -1.0f, 1.0f) * 32767.0f));
        ALuint buffer = m_Free.back();
        m_Free.pop_back();
        alBufferData(buffer, AL_FORMAT_STEREO16, m_Samples.data(),
                     static_cast<ALsizei>(m_Samples.size() * sizeof(ALshort)), m_Rate);
        alSourceQueueBuffers(m_Source, 1, &buffer);
        ALint state = 0, queued = 0;
        alGetSourcei(m_Source, AL_SOURCE_STATE, &state);
        alGetSourcei(m_Source, AL_BUFFERS_QUEUED, &queued);
        if (state != AL_PLAYING && !m_Paused && queued >= kPreroll) {
            alSourcePlay(m_Source);
            m_Refilling = false;
        }
        alGetError();
    }

    void setPaused(bool paused) override {
        m_Paused = paused;
        ALint queued = 0;
        alGetSourcei(m_Source, AL_BUFFERS_QUEUED, &queued);
        if (paused) {
            alSourcePause(m_Source);
        } else if (queued >= kPreroll) {
            alSourcePlay(m_Source);
            m_Refilling = false;
        }
        alGetError();
    }

  private:
    // A source that ran dry stops, and a stopped source counts every buffer in its queue as
    // played, also those queued after it stopped. So the buffers it held when it stopped are taken
    // back once; those queued since wait for the preroll that starts it again, instead of being
    // taken back as played before they are heard (which kept it silent for good).
    void reclaim() {
        ALint state = 0;
        alGetSourcei(m_Source, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED) {
            if (m_Refilling) return;
            m_Refilling = true;
        }
        ALint processed = 0;
        alGetSourcei(m_Source, AL_BUFFERS_PROCESSED, &processed);
        while (processed-- > 0) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(m_Source, 1, &buffer);
            if (alGetError() != AL_NO_ERROR) break;
            m_Free.push_back(buffer);
        }
    }

    int m_Rate;
    ALCdevice* m_Device = nullptr;
    ALCcontext* m_Context = nullptr;
    ALuint m_Source = 0;
    bool m_HaveSource = false;
    bool m_Paused = false;
    bool m_Refilling = false;  // stopped after running dry, and filling up to the preroll
    std::vector<ALuint> m_AllBuffers;
    std::vector<ALuint> m_Free;
    std::vector<ALshort> m_Samples;
};

// While a device is looked for, the sound libraries below OpenAL write their complaints about
// missing hardware straight to the terminal. No device is no error here, so they are sent away.
class QuietStderr {
  public:
    QuietStderr() {
        std::fflush(stderr);
        m_Saved = dup(STDERR_FILENO);
        int null = ::open("/dev/null", O_WRONLY);
        if (m_Saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (m_Saved < 0) return;
        dup2(m_Saved, STDERR_FILENO);
        close(m_Saved);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int m_Saved = -1;
};

}  // namespace

std::unique_ptr<AudioOutput> openAudioDevice(int rate) {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (driver && std::string_view(driver) == "dummy") {
        logInfo("sound: the dummy driver is asked for; the game runs silent");
        return nullptr;
    }
    std::unique_ptr<OpenAlOutput> output;
    {
        QuietStderr quiet;
        output = std::make_unique<OpenAlOutput>(rate);
        if (!output->open()) output.reset();
    }
    if (!output) {
        logInfo("sound: no sound device; the game runs silent");
        return nullptr;
    }
    logInfo("sound: playing on \"" + output->deviceName() + "\"");
    return output;
}

}  // namespace Braxo
