// A sound held in memory: 16-bit samples, mono or stereo, at any rate. Clips are assets; the bake
// stores them as WAV files (RIFF "WAVE": PCM of 8, 16, 24 or 32 bits, or 32-bit float, one or two
// channels), and `fromWav` reads such a file's bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/reflect/type.h"

namespace Braxo {

// The samples themselves, shared by the clip and every voice that plays it, so that a sound goes on
// to its end even if its clip is unloaded meanwhile.
struct PcmData {
    int rate = 0;                  // frames per second
    int channels = 0;              // 1 or 2
    std::vector<int16_t> samples;  // interleaved, left first

    int64_t frames() const { return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0; }
};

class AudioClip final : public Object {
    BRAXO_OBJECT(AudioClip, Object)
  public:
    AudioClip();
    ~AudioClip() override;

    // Reads a WAV file. On failure returns none and says why in `error`.
    static std::shared_ptr<AudioClip> fromWav(std::span<const uint8_t> bytes, std::string& error,
                                              std::string name = {});
    // From interleaved samples; none when the rate or channel count is unusable.
    static std::shared_ptr<AudioClip> fromSamples(std::vector<int16_t> interleaved, int rate, int channels,
                                                  std::string name = {});

    int rate() const { return m_Data->rate; }
    int channels() const { return m_Data->channels; }
    int64_t frames() const { return m_Data->frames(); }
    double length() const;  // seconds
    const std::shared_ptr<const PcmData>& data() const { return m_Data; }

    static constexpr int kMinRate = 8000;
    static constexpr int kMaxRate = 192000;

    static void describe(Type<AudioClip>&) {}

  private:
    std::shared_ptr<const PcmData> m_Data;
};

}  // namespace Braxo
