// The sound system's core: `cSound` owns the mixer, turns user volumes into mixer levels and steps
// the four players (effects, music, jingles, voices); `cSoundSource` is the pool beneath them,
// which keeps one live instance of each audio-list template under a persistent root; an audio
// list (`mbAudioList`) names its players and the mixer group each feeds.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/sound/se_id.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

namespace Braxo::Sys {

enum class eSoundKind { BGM = 0, JINGLE = 1, SE = 2, VOICE = 3, OTHER = 4 };
BRAXO_ENUM(eSoundKind, BGM, JINGLE, SE, VOICE, OTHER)

// The players of one authored list, by name, with the mixer group each feeds.
class mbAudioList final : public Component {
    BRAXO_OBJECT(mbAudioList, Component)
  public:
    std::vector<std::string> nameList;
    std::vector<Ref<AudioSource>> audioList;
    std::vector<std::string> outputList;  // may be shorter than audioList

    // The player at an index, given the group of outputList when it has none yet.
    Ref<AudioSource> GetAudioSource(int index);
    Ref<AudioSource> GetAudioSource(std::string_view name);
    // The player of that name, its group untouched.
    Ref<AudioSource> Find(std::string_view name) const;
    std::optional<std::string> FindOutput(std::string_view name) const;

    static void describe(Type<mbAudioList>& type);

  private:
    int indexOf(std::string_view name) const;
};

class cSound {
  public:
    static constexpr std::string_view MASTER_VOLUME = "MasterVolume";
    static constexpr std::string_view MUSIC_VOLUME = "MusicVolume";
    static constexpr std::string_view SE_VOLUME = "SeVolume";
    static constexpr std::string_view VOICE_VOLUME = "VoiceVolume";

    // Keeps the mixer (which may be none), indexes its groups under "Master", then starts the pool
    // and the four players.
    static void Init(std::shared_ptr<AudioMixer> mixer);
    // Music, jingles, effects, voices, in this order; nothing before Init.
    static void Update();

    static float masterVolume() { return getVolume(MASTER_VOLUME); }
    static float musicVolume() { return getVolume(MUSIC_VOLUME); }
    static void setMusicVolume(float v) { setVolume(MUSIC_VOLUME, v); }
    static float seVolume() { return getVolume(SE_VOLUME); }
    static void setSeVolume(float v) { setVolume(SE_VOLUME, v); }
    static float voiceVolume() { return getVolume(VOICE_VOLUME); }
    static void setVoiceVolume(float v) { setVolume(VOICE_VOLUME, v); }
    // 20 log10 of the volume clamped to 0.0001..1, within -80..0 dB.
    static void setVolume(std::string_view name, float volume);
    // 1 without a mixer or parameter.
    static float getVolume(std::string_view name);
    static Ref<AudioMixerGroup> GetMixerGroup(std::string_view name);
    static const std::shared_ptr<AudioMixer>& mixer() { return s_mixer; }
    // Stops every player of every live list.
    static void StopAll();

  private:
    static std::shared_ptr<AudioMixer> s_mixer;
    static std::map<std::string, Ref<AudioMixerGroup>, std::less<>> s_groups;
    static bool s_isInit;
};

class cSoundSource {
  public:
    // Destroys the old root with every instance and makes a new "SoundRoot" kept across scenes.
    static void Init();
    static mbAudioList* LoadBgm(std::string_view name) { return load(name, eSoundKind::BGM); }
    static mbAudioList* LoadJingle(std::string_view name) { return load(name, eSoundKind::JINGLE); }
    static mbAudioList* LoadSe(std::string_view name) { return load(name, eSoundKind::SE); }
    static mbAudioList* LoadVoice(std::string_view name) { return load(name, eSoundKind::VOICE); }
    static mbAudioList* LoadOther(std::string_view path) { return load(path, eSoundKind::OTHER); }
    static void UnloadBgm(std::string_view name) { unload(name, eSoundKind::BGM); }
    static void UnloadJingle(std::string_view name) { unload(name, eSoundKind::JINGLE); }
    static void UnloadSe(std::string_view name) { unload(name, eSoundKind::SE); }
    static void UnloadVoice(std::string_view name) { unload(name, eSoundKind::VOICE); }
    static void UnloadOther(std::string_view path) { unload(path, eSoundKind::OTHER); }
    // The live effect list, never loading.
    static mbAudioList* GetSe(std::string_view name);
    // Unloads the effect lists that came from the sound-effect bundle; built-in ones stay.
    static void UnloadSeAsset();
    static std::vector<Ref<AudioSource>> GetAllSource();
    static std::string GetSeResourcePath(std::string_view name, bool isAssetBundle);
    // The path a template of that kind is kept under; empty (with an assertion line) for a bad kind.
    static std::string getResourcePath(std::string_view name, eSoundKind kind);
    static bool isLive(std::string_view path);

  private:
    static mbAudioList* load(std::string_view name, eSoundKind kind);
    static void unload(std::string_view name, eSoundKind kind);
    static void unloadByPath(const std::string& path);
    static mbAudioList* get(std::string_view name, eSoundKind kind);

    static Ref<GameObject> s_SoundRoot;                                  // parents every live list
    static std::map<std::string, Ref<GameObject>, std::less<>> s_entry;  // resource path -> list
};

// Plays effects when its object appears or disappears, and offers sound handlers to authored
// animation and button events.
class mbSoundSupportBase : public Component {
    BRAXO_OBJECT(mbSoundSupportBase, Component)
  public:
    eSeId m_onEnableSe = eSeId::None;
    eSeId m_onDisableSe = eSeId::None;
    bool m_disableSe = false;

    void setDisable(bool disable) { m_disableSe = disable; }
    void PlaySeOneShot(std::string id);
    void PlaySeLoop(std::string id);
    void StopSe(std::string id);
    void PlayJingle(std::string id);
    void PlayBgm(std::string id);
    void StopBgm();

    void onEnable() override;
    void onDisable() override;

    static void describe(Type<mbSoundSupportBase>& type);
};

class mbAnimSupportBase : public mbSoundSupportBase {
    BRAXO_OBJECT(mbAnimSupportBase, mbSoundSupportBase)
  public:
    static void describe(Type<mbAnimSupportBase>&) {}
};

// The spec assets of the built-in resources, one record a section or a piece.
struct cSeSpec {
    std::string label;
    std::string prefab;
    static void describe(Type<cSeSpec>& type);
};
struct soSeSpec {
    std::vector<cSeSpec> spec;
    static void describe(Type<soSeSpec>& type);
};

struct cBgmSpec {
    std::optional<std::string> abName;  // absent: built in
    std::string prefab;
    bool isAssetBundle() const { return abName.has_value(); }
    static void describe(Type<cBgmSpec>& type);
};
struct soBgmSpec {
    std::vector<cBgmSpec> spec;
    static void describe(Type<soBgmSpec>& type);
};

struct cJingleSpec {
    std::string prefab;
    static void describe(Type<cJingleSpec>& type);
};
struct soJingleSpec {
    std::vector<cJingleSpec> spec;
    static void describe(Type<soJingleSpec>& type);
};

// A spec asset of the built-in resources ("Sound/SeSpec"), or none.
template <class T>
std::shared_ptr<T> loadBuiltInRecord(std::string_view path);

}  // namespace Braxo::Sys
