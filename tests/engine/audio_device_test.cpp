// The real sound device, through OpenAL's wave file writer: what the mix gives it is what a player
// hears, also after the game fell behind and the device ran dry.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_system.h"

namespace Braxo {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the life of the object, and puts back what was there.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : m_Name(name) {
        if (const char* old = std::getenv(name)) m_Old = old, m_Had = true;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_Had)
            setenv(m_Name.c_str(), m_Old.c_str(), 1);
        else
            unsetenv(m_Name.c_str());
    }

  private:
    std::string m_Name, m_Old;
    bool m_Had = false;
};

// The written file's samples (the writer's own format: 32-bit float or 16-bit integer).
std::vector<float> readWave(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> samples;
    int bits = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        uint32_t size = 0;
        std::memcpy(&size, &bytes[at + 4], 4);
        std::string id(&bytes[at], 4);
        if (id == "fmt " && at + 24 <= bytes.size()) {
            uint16_t b = 0;
            std::memcpy(&b, &bytes[at + 22], 2);
            bits = b;
        }
        if (id == "data") {
            // The writer may not have filled in the size of a file it is still writing.
            size_t end = size == 0 || at + 8 + size > bytes.size() ? bytes.size() : at + 8 + size;
            for (size_t i = at + 8; i + bits / 8 <= end; i += bits / 8) {
                if (bits == 32) {
                    float f = 0;
                    std::memcpy(&f, &bytes[i], 4);
                    samples.push_back(f);
                } else if (bits == 16) {
                    int16_t s = 0;
                    std::memcpy(&s, &bytes[i], 2);
                    samples.push_back(s / 32768.0f);
                }
            }
            break;
        }
        at += 8 + size;
    }
    return samples;
}

TEST(AudioDevice, SoundComesBackAfterTheDeviceRanDry) {
    fs::path dir = fs::temp_directory_path() / ("braxo-audio-device-" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::path wave = dir / "out.wav";
    {
        std::ofstream conf(dir / "alsoft.conf");
        conf << "[general]\ndrivers = wave\n[wave]\nfile = " << wave.string() << "\n";
    }
    ScopedEnv config("ALSOFT_CONF", (dir / "alsoft.conf").c_str());
    ScopedEnv driver("SDL_AUDIODRIVER", nullptr);
    std::unique_ptr<AudioOutput> device = openAudioDevice(AudioSystem::kRate);
    if (!device) {
        fs::remove_all(dir);
        GTEST_SKIP() << "this OpenAL has no wave file writer";
    }

    constexpr int kFrame = AudioSystem::kRate / 60;
    std::vector<float> block(kFrame * 2);
    double phase = 0;
    auto play = [&](int frames) {
        for (int f = 0; f < frames; ++f) {
            for (int i = 0; i < kFrame; ++i) {
                float v = 0.5f * static_cast<float>(std::sin(phase));
                phase += 2 * M_PI * 440.0 / AudioSystem::kRate;
                block[i * 2] = block[i * 2 + 1] = v;
            }
            device->submit(block);
            std::this_thread::sleep_for(std::chrono::microseconds(16667));
        }
    };
    play(30);
    // A long frame (a stage loading): the queue runs out and the device stops.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    play(60);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    device.reset();

    bool written = fs::exists(wave);
    std::vector<float> samples = readWave(wave);
    fs::remove_all(dir);
    // OpenAL reads its configuration once a process: when an earlier test of this process opened
    // it, the device is not the writer (ctest runs this test in a process of its own).
    if (!written) GTEST_SKIP() << "OpenAL was set up earlier in this process without the writer";
    ASSERT_GT(samples.size(), 2u * AudioSystem::kRate) << "the writer wrote under a second";
    // The last half second of the file is after the stall: the tone must be heard there.
    size_t from = samples.size() - AudioSystem::kRate;  // two channels: half a second
    float peak = 0;
    for (size_t i = from; i < samples.size() - AudioSystem::kRate / 5; ++i)
        peak = std::max(peak, std::abs(samples[i]));
    EXPECT_GT(peak, 0.25f) << "the device stayed silent after running dry";
}

}  // namespace
}  // namespace Braxo
