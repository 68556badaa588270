// The result screen of an endless-floor climb: the floor reached, the checkpoint reward when a
// checkpoint was reached, the next checkpoint's reward or the floors left to it, and the ways on:
// fight the same floor again, climb on (directly or through the sortie window) or stop.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game_enums.h"
#include "framework/view_base.h"
#include "server/actions/stage_listeners.h"

namespace Braxo {
class Text;
}

namespace Braxo::Network {
struct cStageResultInfo;
struct cItemInfo;
}  // namespace Braxo::Network

namespace Braxo::View {

class mbView_GetRewardEvent1 final : public mbView_Base, public Network::iGetStageInfoListener {
    BRAXO_OBJECT(mbView_GetRewardEvent1, mbView_Base)
  public:
    static constexpr const char* WINDOW_UNIT_SIMPLE_DETAIL = "UnitSimpleDetail";
    static constexpr const char* WINDOW_INTERRUPTION = "Interruption";
    static constexpr const char* WINDOW_END_RESULT_CONFIRM = "EndResultConfirm";
    static constexpr const char* WINDOW_QUEST_SORTIE_PREPARATIONS = "QuestSortiePreparations";
    static constexpr const char* WINDOW_ANNOUNCE = "Announce";
    static constexpr const char* WINDOW_RECOVERY_STAMINA = "RecoveryStamina";
    // Keys of the texts' formats.
    static constexpr const char* CHECKPOINT_COUNT_TEXT = "Endless_CheckpointCountdown";
    static constexpr const char* CHECKPOINT_TEXT = "Endless_CheckpointReward";
    static constexpr const char* NEXT_CHECKPOINT_TEXT = "Endless_NextCheckpointReward";

    // Authored.
    Ref<GameObject> m_ReachCheckPointObj;
    Ref<GameObject> m_NotCheckPointObj;
    std::vector<Ref<Text>> m_ReachFloor;
    Ref<Text> m_CountdownUnreachTxt;
    Ref<Text> m_NextCheckPointFloorTxt;
    Ref<GameObject> m_UnreachItemInfoWin;
    Ref<GameObject> m_ReachItemInfoWin;
    Ref<Text> m_CheckPointRewardReachTxt;
    Ref<Text> m_NextCheckPointReachTxt;
    std::vector<Ref<Text>> m_EndResultConfirmTxts;
    std::vector<Ref<GameObject>> m_NoneRewardObj;
    Ref<Text> m_InterruptionTxt;

    std::shared_ptr<Network::cStageResultInfo> m_StageResultInfo;
    int m_PartyId = 0;
    bool m_IsRestart = false;
    Ref<GameObject> m_KeepWin;
    int m_NextStamina = 0;
    std::optional<std::string> m_LimitDate;

    void SetStageResultInfo(const Network::cStageResultInfo& info);

    void OnClick_Next();
    void OnClick_Restart(bool openQuestSortie);
    void OnClick_StartNextStage(bool openQuestSortie);
    void OnClick_Interruption();
    void OnClick_DecideInterruption();
    void OnClick_DecideInterruptionCancel();
    void OnClick_BackQuestSelect();
    void OnClick_ItemInfoWin();
    void OnClick_UnitIcon();
    void OnClick_Close();
    void changeToPlayView(GM::eDifficulty difficulty);

    // The countdown line of a climb short of its next checkpoint; "--" without one.
    static std::string countdownText(int64_t currentFloor, int64_t nextCheckpointFloor);
    // The start floor offered after reaching a checkpoint at that floor.
    static int64_t restartFloorAfter(int64_t currentFloor);
    // The three texts of the confirmation window: fight again, through the sortie window, directly.
    static std::vector<std::string> endResultConfirmTexts(int staminaAgain, int64_t currentFloor,
                                                          int nextStamina);

    void onSuccessGetStageInfo(Network::cReply<Network::cStageInfo> info) override;
    void onFailedGetStageInfo(int errorCode) override;

    void OnEnter(OnEnterHandler handler) override;
    void OnLeave(OnLeaveHandler handler) override;

    static void describe(Type<mbView_GetRewardEvent1>& type);

  private:
    Routine setUpRoutine();
    void setRewardRow(const Ref<Text>& text, const std::string& rowText,
                      const std::optional<std::vector<Network::cItemInfo>>& items,
                      const Ref<GameObject>& balloon);
    void SetEndResultConfirmTexts(int nextStamina);
    bool isInfiniteEvent();
    void Restart();
    int64_t totalFloors() const;
    void setFloorStage(int64_t floor);
    void startOrRecover(bool openQuestSortie, int cost);
};

}  // namespace Braxo::View
