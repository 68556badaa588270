// The battle main component: owns the battle status that every battle part reads, and runs the
// battle from the preload through the start of the six managers, the start presentation, play, the
// loss and continue path and the win path to the hand-over of the result.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "content/gm_enums.h"
#include "core/sound/bgm.h"
#include "engine/scene/component.h"

namespace Braxo {
class Camera;
}  // namespace Braxo

namespace Braxo::GM {
class cSettingPlayData;
}  // namespace Braxo::GM

namespace Braxo::Network {
struct cTreasureInfo;
struct cItemInfo;
}  // namespace Braxo::Network

namespace Braxo::Play {

class mbStageEntry;
class mbMapEntry;
class mbPlayerMan;
class mbUIMan;
class mbEntryTable;
class mbBulletMan;
class mbEntryMan;

using eStageType = GM::eStageType;

class mbTestMain final : public Component {
    BRAXO_OBJECT(mbTestMain, Component)
  public:
    enum class eStatus {
        None = 0,
        DownloadDone = 1,
        InitDone = 2,
        UIStart = 3,
        Play = 4,
        Win = 5,
        Lose = 6,
        UIClear = 7,
        UIResult = 8,
        UIContinue = 9,
        PreStageClear = 10,
        EndTestRoom = 11,
        ExitTestRoom = 12,
    };

    // Declared for the developer scenes; the battle reads none of them.
    static constexpr int BULLET_KIND = 9;
    static constexpr int ENEMY_KIND = 3;
    static constexpr int PARTICLE_NUM = 256;
    static constexpr int FIRE_NUM = 1;

    bool m_DispPivot = false;
    bool m_DispCollider = false;
    int m_LaunchNum = 0;
    int m_LaunchSum = 0;
    Ref<GameObject> m_PlayerObj;
    Ref<GameObject> m_GameRootObj;
    Ref<GameObject> m_DispPivotObj;
    Ref<GameObject> m_DispColliderObj;
    Ref<GameObject> m_MoveRelativeObj;
    bool m_UseThisStage = false;  // keep the stage object the scene holds
    eStageType m_StageType = eStageType::Normal;
    float m_LimitTime = 90;  // seconds
    bool m_TextureSmall = false;
    int m_BulletType = 0;
    int m_Attribute = 0;
    float m_BulletScale = 1;
    int m_SortingOrder = 1;
    int m_EnemyKind = 0;
    bool m_StartFromGame = false;  // the battle runs inside the game's screens
    Ref<Camera> m_MainCamera;
    std::vector<uint32_t> cullingMasks;  // saved draw masks of m_Cameras, same index
    std::vector<Ref<Camera>> m_Cameras;
    eStatus m_status = eStatus::None;
    bool TutorialPlay = false;
    bool TutorialLose = false;
    Sys::eBgmId m_LastBgmId = Sys::eBgmId::None;
    float leftTime = 0;  // written by the stage timers

    // The battle main component of the running battle, or none.
    static mbTestMain* Instance();
    static void SetInstance(mbTestMain* main);

    bool IsPlay() const { return m_status == eStatus::Play; }
    void SetInitDone();
    void SetWin();
    void SetLose();
    void EndTestRoom();
    bool IsPreStageClear() const { return m_status == eStatus::PreStageClear; }
    bool isEndTestRoom() const { return m_status == eStatus::EndTestRoom; }
    bool isExitTestRoom() const { return m_status == eStatus::ExitTestRoom; }
    // Pausing is barred outside Play, Win, UIClear and PreStageClear.
    bool isProhibitPause() const;
    bool NoNeedCountdownAfterPause() const;

    void PlayBGM(Sys::eBgmId bgmId);
    void playStageBgm();
    bool CheckDropItem() const;
    bool CheckBoss() const;
    void SetSettingPlayData();
    static void correctTreasureCoin(std::vector<Network::cTreasureInfo>* treasure,
                                    const GM::cSettingPlayData& set, bool isSupport);
    void SetStageObject();
    void LeaveScene();
    void EnterScene();
    void ToggleChange();

    static void describe(Type<mbTestMain>& type);

  protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

  private:
    Routine ResumeCameraAction();
    Routine PlaySequence();
    Routine _PlayBGM(Sys::eBgmId bgmId);
    void handOverResult(const std::optional<std::vector<Network::cItemInfo>>& gotItem,
                        const std::optional<std::vector<Network::cItemInfo>>& gotItem2);
};

BRAXO_ENUM(mbTestMain::eStatus, None, DownloadDone, InitDone, UIStart, Play, Win, Lose, UIClear, UIResult,
           UIContinue, PreStageClear, EndTestRoom, ExitTestRoom)

}  // namespace Braxo::Play
