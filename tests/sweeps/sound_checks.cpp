// `check listen` and `check heard NAME [WHAT...]`: the game's mix measured as the game makes it. From
// `listen` on, a tap on the audio system hears every source apart, sorted by the top mixer group it
// feeds (Music, SE, Voice), and the sum they make; `heard` ends the take, writes the mix as a player
// hears it to NAME.wav and its levels to NAME.txt, and fails on what a player would hear wrong:
//
// - the sum went past full scale, so the mix was clipped (always judged);
// - `music`: no music sounded for most of the take;
// - `under`: the music does not sit under the effects: its level is less than kUnder dB below the
//   level of the effects while they sound.
//
// A level is the power over 50 ms windows in which the group sounds (above kSounding), in dBFS.
#include <cmath>
#include <fstream>
#include <map>
#include <memory>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "sweep_battle.h"
#include "synth/synth.h"

namespace Braxo::Sweep {

namespace {

constexpr int kWindow = AudioSystem::kRate / 20;  // frames in a 50 ms window
constexpr double kSounding = -60;                 // dBFS: a window quieter than this is silence
constexpr double kUnder = 3;                      // dB the music sits below the effects, at least

double decibels(double power) {
    return power > 0 ? 10 * std::log10(power) : -120;
}

// One group's windows: the power of each, and the loudest sample.
struct Meter {
    std::vector<double> windows;
    double partial = 0;
    int64_t frames = 0;
    float peak = 0;

    // Adds a part of a block, interleaved stereo, that begins at frame `at` of the take.
    void add(int64_t at, std::span<const float> part) {
        const int64_t count = static_cast<int64_t>(part.size() / 2);
        const size_t needed = static_cast<size_t>((at + count + kWindow - 1) / kWindow);
        if (windows.size() < needed) windows.resize(needed, 0);
        for (int64_t i = 0; i < count; ++i) {
            const float l = part[size_t(2 * i)], r = part[size_t(2 * i + 1)];
            windows[size_t((at + i) / kWindow)] += (double(l) * l + double(r) * r) / (2.0 * kWindow);
            peak = std::max(peak, std::max(std::fabs(l), std::fabs(r)));
        }
    }
    // The share of the take's windows in which it sounds, and its level over those.
    double sounding(size_t total) const {
        size_t n = 0;
        for (double w : windows) n += decibels(w) > kSounding;
        return total ? double(n) / double(total) : 0;
    }
    double level() const {
        double sum = 0;
        size_t n = 0;
        for (double w : windows)
            if (decibels(w) > kSounding) sum += w, ++n;
        return n ? decibels(sum / double(n)) : -120;
    }
};

std::string topGroup(const AudioMixerGroup* group) {
    if (!group) return "none";
    while (group->parent() && group->parent()->parent()) group = group->parent().get();
    return group->name();
}

class Listener final : public AudioTap {
  public:
    void heard(const AudioMixerGroup* group, std::span<const float> part) override {
        m_Groups[topGroup(group)].add(m_Frames, part);
    }
    void mixed(std::span<const float> block) override {
        m_Sum.add(m_Frames, block);
        for (float s : block) {
            m_Clipped += std::fabs(s) > 1.0f;
            m_Tape.push_back(std::clamp(s, -1.0f, 1.0f));
        }
        m_Frames += static_cast<int64_t>(block.size() / 2);
    }

    // Writes NAME.wav and NAME.txt, and returns what a player would hear wrong, or nothing.
    std::string report(const std::filesystem::path& folder, const std::string& name, const Words& what) {
        Synth::Pcm pcm;
        pcm.rate = AudioSystem::kRate;
        pcm.channels = 2;
        pcm.samples = m_Tape;
        auto bytes = Synth::encodeWav(pcm);
        std::ofstream(folder / (name + ".wav"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

        const size_t total = m_Sum.windows.size();
        std::ofstream text(folder / (name + ".txt"));
        auto line = [&](const std::string& group, const Meter& meter) {
            text << format("{0} peak {1:0.0} dBFS, level {2:0.0} dBFS, sounding {3:0}% of {4:0.0} s\n", group,
                           decibels(double(meter.peak) * meter.peak), meter.level(),
                           meter.sounding(total) * 100, double(m_Frames) / AudioSystem::kRate);
        };
        line("all", m_Sum);
        for (const auto& [group, meter] : m_Groups) line(group, meter);
        text << format("clipped samples {0}\n", m_Clipped);

        std::string wrong;
        if (m_Clipped > 0)
            wrong += format("the mix clipped in {0} samples (peak {1:0.0} dBFS); ", m_Clipped,
                            decibels(double(m_Sum.peak) * m_Sum.peak));
        const Meter none;
        auto group = [&](const char* name) -> const Meter& {
            auto found = m_Groups.find(name);
            return found == m_Groups.end() ? none : found->second;
        };
        for (const auto& word : what) {
            if (word == "music") {
                if (group("Music").sounding(total) < 0.5)
                    wrong += format("music sounded in only {0:0}% of the take; ",
                                    group("Music").sounding(total) * 100);
            } else if (word == "under") {
                const double music = group("Music").level(), effects = group("SE").level();
                if (group("SE").sounding(total) == 0)
                    wrong += "no effect sounded; ";
                else if (music > effects - kUnder)
                    wrong += format(
                        "the music ({0:0.0} dBFS) does not sit {1} dB under the effects ({2:0.0} dBFS); ",
                        music, kUnder, effects);
            } else {
                wrong += "check heard: no measure '" + word + "'; ";
            }
        }
        return wrong;
    }

  private:
    std::map<std::string, Meter> m_Groups;
    Meter m_Sum;
    std::vector<float> m_Tape;
    int64_t m_Frames = 0;
    int64_t m_Clipped = 0;
};

}  // namespace

void addSoundChecks(Checks& checks, std::string out) {
    auto listener = std::make_shared<std::unique_ptr<Listener>>();
    checks["listen"] = [listener](const Drive::BattleHost&, const Words&) {
        AudioSystem* audio = AudioSystem::current();
        if (!audio) fail("no audio system to listen to");
        *listener = std::make_unique<Listener>();
        audio->setTap(listener->get());
    };
    checks["heard"] = [listener, out](const Drive::BattleHost&, const Words& words) {
        if (words.empty()) fail("check heard NAME [music] [under]");
        if (!*listener) fail("check heard: nothing listened (check listen first)");
        if (AudioSystem* audio = AudioSystem::current()) audio->setTap(nullptr);
        const std::filesystem::path folder =
            out.empty() ? std::filesystem::current_path() : std::filesystem::path(out);
        const std::string wrong =
            (*listener)->report(folder, words[0], Words(words.begin() + 1, words.end()));
        listener->reset();
        if (!wrong.empty()) fail("{0}: {1}", words[0], wrong.substr(0, wrong.size() - 2));
    };
}

}  // namespace Braxo::Sweep
