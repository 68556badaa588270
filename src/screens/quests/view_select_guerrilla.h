// The time-limited quests of one event: a row a stage group open now with its difficulties, and the
// event's description. A stage whose hours are over leads back to the quest list.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/view_base.h"
#include "server/actions/stage_listeners.h"

namespace Braxo {
class ScrollRect;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
struct cDailyStageList;
}

namespace Braxo::View {

class mbView_SelectGuerrilla final : public mbView_SelectStageBase,
                                     public Network::iGetGuerrillaStageListListener {
    BRAXO_OBJECT(mbView_SelectGuerrilla, mbView_SelectStageBase)
  public:
    static constexpr const char* WINDOW_QUEST_SORITE_PREPARATIONS = "QuestSortiePreparations";
    static constexpr const char* WINDOW_LIMIT_OVER_QUEST = "Common";
    static constexpr const char* WINDOW_NOT_EXIST_QUEST = "Common";

    // Authored.
    Ref<GameObject> m_questListParent;
    Ref<GameObject> m_questPrefab;
    Ref<GameObject> m_limitOverWindow;
    Ref<GameObject> m_descriptionObj;
    Ref<Text> m_descriptionText;
    Ref<ScrollRect> m_descriptionScrollRect;
    float m_descriptionScrollThreshold = 250;

    std::shared_ptr<Network::cDailyStageList> m_stageList;
    bool m_isStageGetFlag = false;
    int64_t m_eventId = -1;

    void OnEnter(OnEnterHandler handler) override;
    void OnLeave(OnLeaveHandler handler) override;
    void updateClearInfo(const Network::cStageResultInfo& resultInfo) override;

    void getGuerrillaStageList();
    void onSuccessGetGuerrillaStageList(Network::cReply<Network::cDailyStageList> stageList) override;
    void onFailedGetGuerrillaStageList(int errorCode) override;
    void StageSet();
    void OnClick_SelectStage(int dummy, int64_t stageId);
    void OnClick_ReloadGuerrilla();
    void OnClick_Back();
    void OnClick_ReturnSelectQuest();

    // The description key of an event: its own when the table has a text of more than two
    // characters for it, else the general one; empty when neither has.
    static std::string descriptionKey(int64_t eventId);

    static void describe(Type<mbView_SelectGuerrilla>& type);

  private:
    void openLimitOverDialog();
    void destroyRows();
    Routine descriptionRoutine();
};

}  // namespace Braxo::View
