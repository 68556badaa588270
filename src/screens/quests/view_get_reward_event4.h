// The result screens of the time-attack and the score-ranking events: the play's clear time or
// score against the player's best, the total and daily ranks with their change and the distance
// to the next rank, today's date; OK back to the event, a restart with the same party, and the
// sortie preparation window. The two screens differ only in what they rank by.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/view_base.h"

namespace Braxo {
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
struct cStageResultInfo;
}

namespace Braxo::View {

class mbView_GetRewardRanking : public mbView_Base {
    BRAXO_OBJECT(mbView_GetRewardRanking, mbView_Base)
  public:
    static constexpr const char* WINDOW_QUEST_SORTIE_PREPARATIONS = "QuestSortiePreparations";
    static constexpr const char* WINDOW_RECOVERY_STAMINA = "RecoveryStamina";
    static constexpr const char* WINDOW_DIALOG = "Common";

    enum class eError {
        None = 0,
        Error_StaminaNotWorth = 12,
        Error_StageNotFound = 13,
        Error_UnitRarityOver = 47,
        Error_PartyCostOver = 45,
        Error_StageHourLimitOver = 52,
    };

    // Authored.
    Ref<Picture> m_DiffImg;
    Ref<GameObject> m_NewRecodeObj;
    Ref<Text> m_ScoreTimeTxt;
    Ref<Text> m_NewRecodeDiffTxt;
    Ref<Text> m_TotalRankngTxt;
    Ref<Text> m_TotalRankUpTxt;
    Ref<Text> m_DailyTxt;
    Ref<Text> m_DailyRankingTxt;
    Ref<Text> m_DailyRankUpTxt;
    Ref<Text> m_DailyOneRankUpScoreTxt;

    std::shared_ptr<Network::cStageResultInfo> m_StageResultInfo;
    int m_PartyId = 0;
    std::string m_EndDate;
    bool m_IsRestart = false;

    // Fills the screen from the result the result view hands over after entering it.
    virtual void SetStageResultInfo(const Network::cStageResultInfo& info) = 0;
    // The event has not ended by the server clock.
    bool CheckPeriod() const;

    void OnClick_Ok();
    void OnClick_OkBack();
    void OnClick_Restart(bool isOpenQuestSortie);
    void OnClick_Close();
    void successStartStage();
    void failedStartStage(int errorCode);

    void OnEnter(OnEnterHandler handler) override;
    void OnLeave(OnLeaveHandler handler) override;

    static void describe(Type<mbView_GetRewardRanking>& type);

  protected:
    // The event's selection view that OK leads back to.
    virtual eView selectionView() const = 0;
    virtual void afterLeave() {}
    void keepResult(const Network::cStageResultInfo& info, const std::string& endDate);
    static void setShown(const Ref<Text>& text, bool shown, const std::string& content);
    void reloadSelection();

  private:
    void openMessage(const std::string& key);
    void openTimeLimitOver();
};

class mbView_GetRewardEvent4 final : public mbView_GetRewardRanking {
    BRAXO_OBJECT(mbView_GetRewardEvent4, mbView_GetRewardRanking)
  public:
    Ref<Text> m_TotalOneRankUpTimeTxt;
    static inline std::string s_EndDate;

    static void SetEndDate(std::string endDate) { s_EndDate = std::move(endDate); }
    void SetStageResultInfo(const Network::cStageResultInfo& info) override;

    // The comparison line of a clear time with the best before it (0 for none).
    static std::string compareText(float clearTime, float best);

    static void describe(Type<mbView_GetRewardEvent4>& type);

  protected:
    eView selectionView() const override { return eView::SelectEvent4; }
};

class mbView_GetRewardEventScore final : public mbView_GetRewardRanking {
    BRAXO_OBJECT(mbView_GetRewardEventScore, mbView_GetRewardRanking)
  public:
    Ref<Text> m_TotalOneRankUpScoreTxt;
    static inline std::string s_EndDate;

    static void SetEndDate(std::string endDate) { s_EndDate = std::move(endDate); }
    void SetStageResultInfo(const Network::cStageResultInfo& info) override;

    // The comparison line of a score with the best before it; a first entry shows the best.
    static std::string compareText(int64_t score, int64_t best, bool firstEntry);

    static void describe(Type<mbView_GetRewardEventScore>& type);

  protected:
    eView selectionView() const override { return eView::SelectEventScore; }
    void afterLeave() override;
};

}  // namespace Braxo::View
