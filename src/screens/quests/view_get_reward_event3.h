// The result screen of the point-ranking event: the points of the play, the total and daily rank
// with their change and the points to the next rank, today's date and the boss level; a restart of
// the same stage, the sortie preparation window, OK back to the event and a step to the next stage.
// The event's end date comes from the event itself, which the screen asks for when it is entered.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/view_base.h"
#include "server/actions/event_listeners.h"
#include "server/actions/stage_listeners.h"

namespace Braxo {
class Text;
}

namespace Braxo::Network {
struct cStageResultInfo;
struct cUserPointRankInfo;
}  // namespace Braxo::Network

namespace Braxo::View {

class mbView_GetRewardEvent3 final : public mbView_Base,
                                     public Network::iGetStageInfoListener,
                                     public Network::iGetPointRankingEventInfoListener {
    BRAXO_OBJECT(mbView_GetRewardEvent3, mbView_Base)
  public:
    static constexpr const char* WINDOW_QUEST_SORTIE_PREPARATIONS = "QuestSortiePreparations";
    static constexpr const char* WINDOW_NOTICE = "Notice";

    // Authored.
    Ref<GameObject> m_NewRecodeObj;
    Ref<Text> m_GetScore;
    Ref<Text> m_NewRecordDiff;
    Ref<Text> m_TotalRankng;
    Ref<Text> m_TotalRankUp;
    Ref<Text> m_TotalOneRankUpScore;
    Ref<Text> m_Daily;
    Ref<Text> m_DailyRanking;
    Ref<Text> m_DailyRankUp;
    Ref<Text> m_DailyOneRankUpScore;
    Ref<Text> m_BossLvText;

    std::shared_ptr<Network::cStageResultInfo> m_StageResultInfo;
    int m_PartyId = 0;
    bool m_IsRestart = false;
    std::string m_EndData;  // empty until an event or stage reply gave it

    void SetStageResultInfo(const Network::cStageResultInfo& info);
    // The event still runs; otherwise the time-limit-over dialog opens.
    bool isEvent();

    void OnClick_Restart(bool isOpenQuestSortie);
    void OnClick_Next();
    void OnClick_OkBack();
    void OnClick_Close();
    void successStartStage();
    void failedStartStage(int errorCode);

    // A rank change as shown: its size, red when the rank fell, cyan otherwise; hidden without a
    // rank before the play.
    static void setRankChange(Text* text, const Network::cUserPointRankInfo& info);
    // The stage after the played floor: same category and chapter, the next order, Easy.
    static int64_t nextStageId(int category, int chapter, int64_t currentFloor);

    void onSuccessGetStageInfo(Network::cReply<Network::cStageInfo> info) override;
    void onFailedGetStageInfo(int errorCode) override;
    void onSuccessGetPointRankingEventInfo(Network::cReply<Network::cPointRankingEventInfo> info) override;
    void onFailedGetPointRankingEventInfo(int errorCode) override;
    void onSuccessGetDailyPointRankingInfo(Network::cReply<Network::cPointRankingInfo>) override {}
    void onFailedGetDailyPointRankingInfo(int errorCode) override;

    void OnEnter(OnEnterHandler handler) override;
    void OnLeave(OnLeaveHandler handler) override;

    static void describe(Type<mbView_GetRewardEvent3>& type);

  private:
    void openTimeLimitOverDialog();
    void leaveForQuest();
    void failedRequest(int errorCode);
    void showNotice(const std::string& key);
};

}  // namespace Braxo::View
