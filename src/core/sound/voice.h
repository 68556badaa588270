// The spoken lines of units, bosses and the mascot. A voice is an id and a kind; from the two come
// its bundle, its list template, the player name and the mixer group. Each request is a player
// that downloads its bundle when needed, plays once and ends; bundles of ended voices are removed
// when a screen calls Unload.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/sound/sound.h"
#include "engine/reflect/enum.h"

namespace Braxo::Sys {

enum class eVoiceKind {
    None = 0,
    Gacha = 1,
    Levelup = 2,
    Overlimit = 3,
    Bomb = 4,
    Action = 5,
    Damage = 6,
    Change = 7,
    Intro = 8,
    Zuze = 9,
    BossStart = 10,
    BossAttack1 = 11,
    BossAttack2 = 12,
    BossAttack3 = 13,
    BossDamage = 14,
    BossDead = 15,
    Pickup = 16,
    Story = 17,
    Action2 = 18,
    WelcomeBack1 = 19,
    WelcomeBack2 = 20,
    Max = 21,
    Stage = Bomb,
    Boss = BossStart,
    WelcomeBack = WelcomeBack1,
};
BRAXO_ENUM(eVoiceKind, None, Gacha, Levelup, Overlimit, Bomb, Action, Damage, Change, Intro, Zuze, BossStart,
           BossAttack1, BossAttack2, BossAttack3, BossDamage, BossDead, Pickup, Story, Action2, WelcomeBack1,
           WelcomeBack2, Max)

class cVoicePlayer {
  public:
    enum class eStat { Init = 0, Download = 1, Play = 2, Terminate = 3 };

    cVoicePlayer(int id, eVoiceKind kind);
    void init(int id, eVoiceKind kind);
    // Asks it to play: the first step runs at once.
    void Play();
    void Update();
    void Stop();
    bool isPlaying() const;
    bool isTerminate() const { return m_stat == eStat::Terminate; }
    bool IsMatch(int id, eVoiceKind kind) const { return m_id == id && m_kind == kind; }
    bool IsMatch(eVoiceKind kind) const { return m_kind == kind; }
    // Unloads its list from the pool and its bundle from the registry.
    void Unload();
    const std::string& assetPath() const { return m_assetPath; }
    const std::string& assetBundleName() const { return m_assetBundleName; }
    static std::string getVoiceName(eVoiceKind kind);

  private:
    bool templateAvailable() const;
    void play();

    int m_id = 0;
    eVoiceKind m_kind = eVoiceKind::None;
    std::string m_assetBundleName;
    std::string m_prefabName;
    std::string m_assetPath;
    Ref<AudioSource> m_audio;
    eStat m_stat = eStat::Terminate;
};

class cVoice {
  public:
    static void Init();
    static void Update();
    static void Play(int id, eVoiceKind kind);
    static bool IsPlaying(int id, eVoiceKind kind);
    static void Stop(int id, eVoiceKind kind);
    static void StopAll();
    static void Preload(int id, eVoiceKind kind);
    static void Preload(const std::vector<int>& ids, eVoiceKind kind);
    static bool IsDonePreload();
    static void Unload();
    static void PlayBoss(int bossId, eVoiceKind kind) { Play(bossId, kind); }
    static void StopBoss(int bossId, eVoiceKind kind) { Stop(bossId, kind); }
    static bool IsPlayingBoss(int bossId, eVoiceKind kind) { return IsPlaying(bossId, kind); }
    static void PlayZuze(int id);
    static void StopZuze(int id);
    static bool IsPlayingZuze(int id);
    static void PreloadZuze(const std::vector<int>& ids);

    static std::string GetAssetBundleName(int id, eVoiceKind kind);
    static std::string GetPrefabName(int id, eVoiceKind kind);
    static std::string GetAssetPath(std::string_view templateName);
    static std::string GetAssetPath(int id, eVoiceKind kind) { return GetAssetPath(GetPrefabName(id, kind)); }
    static Ref<AudioMixerGroup> GetAudioMixerGroup(eVoiceKind kind);
    // The bundle letter ('x' for kinds without a voice) and the template word.
    static char getKindSuffixChar(eVoiceKind kind);
    static std::string getKindSuffixStr(eVoiceKind kind);

    static Ref<AudioMixerGroup> stageGroup;
    static Ref<AudioMixerGroup> homeGroup;
    static Ref<AudioMixerGroup> eventGroup;

    // The active players, in request order, and the queue of bundles to remove.
    static size_t activeCount() { return s_player.size(); }
    static size_t unloadCount() { return s_unload.size(); }
    static size_t preloadCount() { return s_preload.size(); }

  private:
    static void addUnload(std::shared_ptr<cVoicePlayer> player);

    static std::vector<std::shared_ptr<cVoicePlayer>> s_player;
    static std::vector<std::shared_ptr<cVoicePlayer>> s_preload;
    static std::vector<std::shared_ptr<cVoicePlayer>> s_unload;
};

}  // namespace Braxo::Sys
