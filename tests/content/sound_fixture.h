// A boot set and downloadable bundles of audio lists made in memory, an audio system whose mix is
// recorded, and the sound system started over them, for the sound tests. The sounds find their
// clips through the content's asset registry, as in the game, so these are tests of this folder.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bake/bundle_writer.h"
#include "content/content_types.h"
#include "content/manager_steps.h"
#include "content/resources.h"
#include "core/core_fixture.h"
#include "core/core_types.h"
#include "core/sound/sound.h"
#include "engine/assets/asset_store.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "synth/synth.h"

namespace Braxo::Testing {

// Keeps the left channel of every submitted block.
class TapeOutput : public AudioOutput {
  public:
    explicit TapeOutput(std::shared_ptr<std::vector<float>> tape) : m_tape(std::move(tape)) {}
    void submit(std::span<const float> block) override {
        for (size_t i = 0; i + 1 < block.size(); i += 2) m_tape->push_back(block[i]);
    }

  private:
    std::shared_ptr<std::vector<float>> m_tape;
};

// A clip that holds one value for `seconds`.
inline std::vector<uint8_t> flatWav(double seconds, float value) {
    Synth::Pcm pcm;
    pcm.samples.assign(static_cast<size_t>(seconds * Synth::kRate), value);
    return Synth::encodeWav(pcm);
}

struct ListPlayer {
    std::string name;
    std::string clip;  // logical path inside the same bundle
    float volume = 1;
};

inline std::string listJson(const std::string& name, const std::vector<ListPlayer>& players,
                            const std::string& output = "SE") {
    std::string names, links, outputs, children;
    for (size_t i = 0; i < players.size(); ++i) {
        const char* comma = i ? "," : "";
        names += std::string(comma) + '"' + players[i].name + '"';
        links += std::string(comma) + '"' + players[i].name + '"';
        outputs += std::string(comma) + '"' + output + '"';
        children += std::string(comma) + R"({"name":")" + players[i].name +
                    R"(","components":[{"class":"Braxo.AudioSource","clip":")" + players[i].clip +
                    R"(","volume":)" + std::to_string(players[i].volume) + "}]}";
    }
    return R"({"kind":"template","object":{"name":")" + name +
           R"(","components":[{"class":"Braxo.Sys.mbAudioList","nameList":[)" + names + R"(],"audioList":[)" +
           links + R"(],"outputList":[)" + outputs + R"(]}],"children":[)" + children + "]}}";
}

inline Bake::BundleItem textItem(std::string path, AssetKind kind, const std::string& text) {
    return {std::move(path), kind, std::vector<uint8_t>(text.begin(), text.end()), true};
}

class SoundTest : public CoreTest {
  protected:
    SoundTest() : audio(engine, std::make_unique<TapeOutput>(tape)) {
        registerEngineAndCoreTypes();
        registerContentTypes();
        Sys::nameContentSteps();
        std::vector<Bake::BundleItem> boot;
        boot.push_back(textItem(
            "assets/resources/sound/sespec.asset", AssetKind::Data,
            R"({"kind":"data","data":{"class":"Braxo.Sys.soSeSpec","spec":[)"
            R"({"label":"SOUND_OFF","prefab":"se_sound_off"},{"label":"UI_PUB","prefab":"se_ui_pub"}]}})"));
        boot.push_back(
            textItem("assets/resources/sound/bgmspec.asset", AssetKind::Data,
                     R"({"kind":"data","data":{"class":"Braxo.Sys.soBgmSpec","spec":[)"
                     R"({"abName":"bgm0001","prefab":"bgm_a"},{"abName":"bgm0002","prefab":"bgm_b"},)"
                     R"({"abName":"bgm0003","prefab":"bgm_c"}]}})"));
        boot.push_back(textItem(
            "assets/resources/sound/jinglespec.asset", AssetKind::Data,
            R"({"kind":"data","data":{"class":"Braxo.Sys.soJingleSpec","spec":[{"prefab":"jingle_test"}]}})"));
        boot.push_back({"assets/resources/sound/se/tick.wav", AssetKind::Audio, flatWav(0.5, 0.25f), true});
        boot.push_back(textItem(
            "assets/resources/sound/se/se_ui_pub.prefab", AssetKind::Template,
            Braxo::Testing::listJson("se_ui_pub", {{"se_error", "assets/resources/sound/se/tick.wav"},
                                                   {"se_select", "assets/resources/sound/se/tick.wav"},
                                                   {"se_quest", "assets/resources/sound/se/tick.wav"}})));
        boot.push_back(textItem(
            "assets/resources/sound/jingle/jingle_test.prefab", AssetKind::Template,
            Braxo::Testing::listJson("jingle_test", {{"loop", "assets/resources/sound/se/tick.wav"}})));
        std::string error;
        EXPECT_TRUE(store.openBootSet(Bake::writeBundle("boot", {}, std::move(boot)), error)) << error;
        Sys::cResources::Instance();
    }
    ~SoundTest() override { Sys::cResources::Remove(); }

    // The asset registry lives for the process, as in the game: it is let go after everything of
    // the test, so that what one test asked for does not reach the next.
    struct ReleaseResources {
        ~ReleaseResources() { Sys::cResources::Release(); }
    } releaseResources;

    // A music bundle: the loop (level 0.25), and an intro (level 0.5) when `introSeconds` is above 0.
    Ref<LoadedBundle> musicBundle(const std::string& bundle, const std::string& prefab, double introSeconds) {
        std::vector<Bake::BundleItem> items;
        std::vector<ListPlayer> players;
        const std::string dir = "assets/abresources/sound/bgm/" + prefab;
        if (introSeconds > 0) {
            items.push_back({dir + "_intro.wav", AssetKind::Audio, flatWav(introSeconds, 0.5f), true});
            players.push_back({"intro", dir + "_intro.wav", 0.8f});
        }
        items.push_back({dir + "_loop.wav", AssetKind::Audio, flatWav(1.0, 0.25f), true});
        players.push_back({"loop", dir + "_loop.wav", 0.8f});
        items.push_back(textItem("assets/abresources/sound/bgm/" + prefab + ".prefab", AssetKind::Template,
                                 listJson(prefab, players, "Music")));
        std::string error;
        auto opened = store.open(Bake::writeBundle(bundle, {}, std::move(items)), error);
        EXPECT_TRUE(opened) << error;
        return opened;
    }
    void registerBundle(const Ref<LoadedBundle>& bundle) {
        Sys::cResources::RegistAssetBundle(bundle, bundle->bundleName());
    }

    std::shared_ptr<std::vector<float>> tape = std::make_shared<std::vector<float>>();
    AudioSystem audio;
    AssetStore store;
};

// A mixer with the game's groups and volume parameters.
inline std::shared_ptr<AudioMixer> makeMixer() {
    MixerDescription description;
    for (auto [name, parent] : {std::pair{"Master", ""},
                                {"Music", "Master"},
                                {"SE", "Master"},
                                {"Voice", "Master"},
                                {"vo-STAGE", "Voice"},
                                {"vo-HOME", "Voice"},
                                {"vo-EVENT", "Voice"}})
        description.groups.push_back({name, parent, 0});
    for (auto [name, group] : {std::pair{"MasterVolume", "Master"},
                               {"MusicVolume", "Music"},
                               {"SeVolume", "SE"},
                               {"VoiceVolume", "Voice"}})
        description.parameters.push_back({name, group});
    std::string error;
    return AudioMixer::create(description, error);
}

// The sound system started on that mixer, stepped as the game manager steps it.
class SoundPlayers : public SoundTest {
  protected:
    SoundPlayers() { Sys::cSound::Init(makeMixer()); }
    // One frame: the sound step as the game manager runs it, then the engine's frame.
    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            Sys::cSound::Update();
            step();
        }
    }
    float lastSample() const { return tape->empty() ? 0.0f : tape->back(); }
};

}  // namespace Braxo::Testing
