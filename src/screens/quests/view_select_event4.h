// The selection screens of the time-attack and the score-ranking events. Each event has a stage a
// difficulty; a row a difficulty shows its stage's entry rules, the player's rank and best time or
// score in the total or daily ranking, and the time left; its start button writes the play
// selection and opens the sortie window. A reward window lists the tiers of a difficulty and
// ranking. The reply lives in the ranking board's store, which the rows and rewards read.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/gm_enums.h"
#include "screens/quests/view_select_event_common.h"
#include "screens/rankings/view_ranking.h"
#include "server/actions/event_listeners.h"

namespace Braxo {
class ScrollRect;
class Text;
}  // namespace Braxo

namespace Braxo::GM {
class cStageConditionData;
class cStageRequireData;
}  // namespace Braxo::GM

namespace Braxo::Network {
struct cScoreRankingEventInfo;
struct cTimeAttackEventInfo;
struct cWeeklyRankingRewardInfo;
}  // namespace Braxo::Network

namespace Braxo::UI {
class mbItemInfoWindowController;
}

namespace Braxo::View {

// What the two screens share: the rows' texts and the reward list.
struct cRankingEventRows {
    static constexpr int kDifficulties = 4;
    // The stage's entry rules joined by ":", or the text of "StageRequire_None".
    static std::string requirementText(const std::vector<GM::cStageRequireData>& requirements);
    // A clear time as the rows show it, the text of "Ranking_NoTime" for none.
    static std::string bestTimeText(float clearTime);
    static std::string bestScoreText(int64_t score);
    // Rebuilds the reward rows of a tier list under the parent and scrolls the list to its top.
    static void fillRewards(GameObject* parent, GameObject* prefab, ScrollRect* scroll,
                            const std::vector<Network::cWeeklyRankingRewardInfo>* tiers,
                            const Ref<UI::mbItemInfoWindowController>& controller);
};

class mbView_SelectEvent4 final : public mbView_SelectEventCommon,
                                  public Network::iGetTimeAttackEventInfoListener {
    BRAXO_OBJECT(mbView_SelectEvent4, mbView_SelectEventCommon)
  public:
    struct cSelectionItem {
        Ref<GameObject> Base;
        Ref<Text> Rank;
        Ref<Text> Time;
        Ref<Text> Period;
        Ref<Text> LimitInfo;
        static void describe(Type<cSelectionItem>& type);
    };

    // Authored.
    std::vector<cSelectionItem> SelectionItem;
    Ref<Text> Period;
    std::vector<Ref<GameObject>> BtnTotal;
    std::vector<Ref<GameObject>> BtnDaily;
    Ref<GameObject> RewardItemPrefab;
    Ref<GameObject> RewardParent;
    std::vector<Ref<GameObject>> RewardDifficulty;
    std::vector<Ref<GameObject>> RewardDifficultyOFF;
    Ref<ScrollRect> RewardScroll;
    Ref<GameObject> m_ItemInfoWin;
    Ref<UI::mbItemInfoWindowController> m_itemWindowController;

    std::string StartDate;
    std::string EndDate;
    bool m_IsEnterView = false;
    std::shared_ptr<Network::cTimeAttackEventInfo> m_Info;
    GM::eDifficulty m_RMode = GM::eDifficulty::Easy;

    void OnEnter(OnEnterHandler handler) override;
    void OnLeave(OnLeaveHandler handler) override;
    void startCurrentViewDirection(bool isInDirection, bool isAuto) override;
    bool onTapBackButton() override;
    bool isEventEnd() override;

    void onSuccessGetTimeAttackEventInfo(Network::cReply<Network::cTimeAttackEventInfo> info) override;
    void onFailedGetTimeAttackEventInfo(int errorCode) override;
    void onSuccessGetDailyTimeAttackRanking(Network::cReply<Network::cTimeAttackRankingInfo>) override {}
    void onFailedGetDailyTimeAttackRanking(int errorCode) override;

    void _getStageList();
    void changeMode(mbView_Ranking::eMode mode);
    void initUI();
    void updateTime();
    void OnClick_Total();
    void OnClick_Daily();
    void OnClick_ItemInfoWin();
    void OnClick_Difficulty(int difficulty);
    void OnClick_Ranking();
    void OnClick_Reward();
    void OnRewardOpen();
    void initRewardUI();
    void OnRewardDifficulty(int difficulty);
    void OnRewardTotal();
    void OnRewardDaily();
    void setupRewarItems();
    void OnRewardClose();

    void onUpdate() override;
    static void describe(Type<mbView_SelectEvent4>& type);

  private:
    Routine waitReplyThenBoard();
    Routine closeRewardWindow();
};

class mbView_SelectEventScore final : public mbView_Base, public Network::iGetScoreRankingEventInfoListener {
    BRAXO_OBJECT(mbView_SelectEventScore, mbView_Base)
  public:
    static constexpr const char* WINDOW_ANNOUNCE = "Announce";
    static constexpr const char* WINDOW_RULE = "Rule";
    static constexpr const char* WINDOW_QUEST_SORTIE_PREPARATIONS = "QuestSortiePreparations";
    static constexpr const char* WINDOW_REWARD = "Reward";
    static constexpr const char* WINDOW_DIALOG = "Common";
    static constexpr int kEventDetailKind = 5;

    struct cSelectionItem {
        Ref<GameObject> Base;
        Ref<Text> Rank;
        Ref<Text> Score;
        Ref<Text> Period;
        Ref<Text> LimitInfo;
        Ref<GameObject> LimitRule;
        Ref<Text> LimitRuleText;
        static void describe(Type<cSelectionItem>& type);
    };

    // Authored.
    Ref<mbViewDirection> m_bgFadeScript;
    std::vector<cSelectionItem> SelectionItem;
    Ref<Text> Period;
    std::vector<Ref<GameObject>> BtnTotal;
    std::vector<Ref<GameObject>> BtnDaily;
    std::vector<Ref<GameObject>> m_totalButtonParent;
    std::vector<Ref<GameObject>> m_dailyButtonParent;
    Ref<GameObject> RewardItemPrefab;
    Ref<GameObject> RewardParent;
    std::vector<Ref<GameObject>> RewardDifficulty;
    std::vector<Ref<GameObject>> RewardDifficultyOFF;
    Ref<ScrollRect> RewardScroll;
    Ref<GameObject> m_ItemInfoWin;
    Ref<UI::mbItemInfoWindowController> m_itemWindowController;

    std::string StartDate;
    std::string EndDate;
    std::shared_ptr<Network::cScoreRankingEventInfo> m_Info;
    GM::eDifficulty m_RMode = GM::eDifficulty::Easy;
    int m_MaxDifficulty = 0;
    std::vector<GM::cStageConditionData> StageCondition;
    std::optional<std::string> LimitedDocument;
    bool IsLimited = false;

    void OnEnter(OnEnterHandler handler) override;
    void OnLeave(OnLeaveHandler handler) override;
    void startCurrentViewDirection(bool isInDirection, bool isAuto) override;
    bool onTapBackButton() override;

    void onSuccessGetScoreRankingEventInfo(Network::cReply<Network::cScoreRankingEventInfo> info) override;
    void onFailedGetScoreRankingEventInfo(int errorCode) override;
    void onSuccessGetDailyScoreRankingInfo(Network::cReply<Network::cScoreRankingInfo>) override {}
    void onFailedGetDailyScoreRankingInfo(int errorCode) override;
    void onSuccessGetScoreRankingInfo(Network::cReply<Network::cScoreRankingInfo>) override {}
    void onFailedGetScoreRankingInfo(int) override {}

    // The event is over by the server clock (below one second left).
    bool IsEnd();
    // True (after opening the dialog) when the event is over.
    bool CheckTerm();
    void _getStageList();
    // Runs the background fade in shortly after the stage list has come.
    void getStageList();
    void changeMode(mbView_Ranking::eMode mode);
    void initUI();
    void updateTime();
    void OnClick_Back();
    void OnClick_Rule();
    void OnClick_Total();
    void OnClick_Daily();
    void OnClick_ItemInfoWin();
    void OnClick_Difficulty(int difficulty);
    void OnClick_Ranking();
    void OnClick_Reward();
    void OnRewardOpen();
    void initRewardUI();
    void OnRewardDifficulty(int difficulty);
    void OnRewardTotal();
    void OnRewardDaily();
    void setupRewarItems();
    void OnRewardClose();

    void onUpdate() override;
    static void describe(Type<mbView_SelectEventScore>& type);

  private:
    void openTermDialog();
    void setBgFade(bool enable);
    bool bgFadeEnabled() const;
    Routine waitEnableFadeScript();
    Routine waitReplyThenBoard();
    Routine closeRewardWindow();
};

}  // namespace Braxo::View
