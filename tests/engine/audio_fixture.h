// An engine with an audio system whose output is recorded sample by sample, and clips whose samples
// say where they come from.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace Braxo::Test {

// Keeps every submitted block; left channel and right channel apart.
class RecordedOutput : public AudioOutput {
  public:
    struct Tape {
        std::vector<float> left, right;
        int pauses = 0;
    };
    explicit RecordedOutput(std::shared_ptr<Tape> tape) : m_Tape(std::move(tape)) {}
    void submit(std::span<const float> block) override {
        for (size_t i = 0; i + 1 < block.size(); i += 2) {
            m_Tape->left.push_back(block[i]);
            m_Tape->right.push_back(block[i + 1]);
        }
    }
    void setPaused(bool paused) override { m_Tape->pauses += paused ? 1 : 0; }

  private:
    std::shared_ptr<Tape> m_Tape;
};

// Sample value k / 32768 at frame k - 1: frame 0 is 1/32768, so silence is never mistaken for it.
inline std::shared_ptr<AudioClip> rampClip(int frames, int rate = AudioSystem::kRate, int first = 1) {
    std::vector<int16_t> samples(frames);
    for (int i = 0; i < frames; ++i) samples[i] = static_cast<int16_t>(first + i);
    return AudioClip::fromSamples(std::move(samples), rate, 1);
}
// Every frame at the same value.
inline std::shared_ptr<AudioClip> flatClip(int frames, int16_t value, int channels = 1) {
    return AudioClip::fromSamples(std::vector<int16_t>(frames * channels, value), AudioSystem::kRate,
                                  channels);
}
inline float sampleValue(int value) {
    return value / 32768.0f;
}

class AudioTest : public ::testing::Test {
  protected:
    static constexpr int kFrame = AudioSystem::kRate / 60;  // samples a game frame

    Engine engine;
    std::shared_ptr<RecordedOutput::Tape> tape = std::make_shared<RecordedOutput::Tape>();
    AudioSystem audio{engine, std::make_unique<RecordedOutput>(tape)};

    Ref<AudioSource> makeSource(const std::shared_ptr<AudioClip>& clip = nullptr) {
        auto object = GameObject::create("Speaker");
        auto source = object->addComponent<AudioSource>();
        if (clip) source->setClip(clip);
        return source;
    }
};

}  // namespace Braxo::Test
