// Music by id on two players, so that a new piece waits while the old one fades out. A piece is an
// optional intro and an endless loop; it lives in a bundle of its own, downloaded when first asked
// for and started on arrival unless a later request replaced it. Bundles of stopped music are
// removed when a screen calls Unload.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/sound/sound.h"
#include "engine/reflect/enum.h"

namespace Braxo::Sys {

enum class eBgmId {
    None = 0,
    SysTitle = 1,
    SysHome = 2,
    SysLose = 3,
    SysResult = 4,
    StageGrassLand = 5,
    StageBoss = 6,
    StageVolcano = 7,
    StageForest = 8,
    StageRuins = 9,
    StageOcean = 10,
    StageCave = 11,
    StageSanctuary = 12,
    StageShrine = 13,
    StageTemple = 14,
    StageCastle = 15,
    Event101 = 16,
    Event2A = 17,
    StoryPrologue = 18,
    StoryArea = 19,
    Max = 20,
};
BRAXO_ENUM(eBgmId, None, SysTitle, SysHome, SysLose, SysResult, StageGrassLand, StageBoss, StageVolcano,
           StageForest, StageRuins, StageOcean, StageCave, StageSanctuary, StageShrine, StageTemple,
           StageCastle, Event101, Event2A, StoryPrologue, StoryArea, Max)

class cBgmPlayer {
  public:
    enum class eStat { NONE = 0, DELAY_PLAY = 1, FADEIN_PLAY = 2, PLAY = 3, FADEOUT_STOP = 4 };

    void delayPlay(const cBgmSpec* spec, float delay);
    void stop(float span);
    void stop();
    void playFade(float span);
    void playNow();
    // One frame of unscaled time.
    void update(float step);
    bool isPlaying() const;
    bool isAvail() const { return isPlaying() || m_stat == eStat::DELAY_PLAY; }
    const cBgmSpec* spec() const { return m_spec; }
    eStat stat() const { return m_stat; }
    float fadeVolume() const { return m_fadeVolume; }

  private:
    void getAudio();
    void fadeStart(float start, float target, float span);
    void changeVolume();
    void startSounding();
    void _play();
    void _stop();

    Ref<AudioSource> m_audio0;  // "intro", or none
    Ref<AudioSource> m_audio1;  // "loop"
    const cBgmSpec* m_spec = nullptr;
    float m_sourceVolume = 0;
    eStat m_stat = eStat::NONE;
    float m_fadeVolume = 0;
    float m_fadeDistVolume = 0;
    float m_fadeSpeedVolume = 0;
    float m_delay = 0;
    float m_loopDelay = 0;
};

class cBgm {
  public:
    static constexpr float FADEIN_SPAN = 0.5f;
    static constexpr float FADEOUT_SPAN = 0.5f;
    static constexpr int PLAYER_SIZE = 2;

    static void Init();
    static void Play(eBgmId id, float span);
    static void Play(std::string_view idName, float span);
    // At once, queuing the piece's bundle for Unload.
    static void Stop();
    static void Stop(float span);
    static bool isPlaying();
    static void Preload(eBgmId id);
    static bool IsPreloaded(eBgmId id);
    static void Update();
    static void Unload();
    static void AddUnload(std::string_view bundleName);
    static std::string GetAssetBundleName(eBgmId id);
    static std::string GetAssetPath(std::string_view templateName);
    static const cBgmSpec* getSpec(eBgmId id);

    static cBgmPlayer& player(int index) { return s_player[index]; }
    static int currentIndex() { return s_playerIndex; }

  private:
    static void _play(const cBgmSpec* spec, float span);
    static bool builtIn();

    static cBgmPlayer s_player[PLAYER_SIZE];
    static int s_playerIndex;
    static std::vector<std::string> s_load;
    static std::vector<std::string> s_unload;
    static std::vector<std::string> s_tmp;
    static const cBgmSpec* s_specToPlay;
    static float s_spanToPlay;
    static std::shared_ptr<soBgmSpec> s_bgmSpec;
};

}  // namespace Braxo::Sys
