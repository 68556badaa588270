// The ranking board of the time-attack and score events: for one difficulty, the total ranking or
// that of one day, the player's own line and the rankers on two panels that slide when the ranking
// changes; a day picker, difficulty buttons and a daily/total switch. The board's store of the event
// reply (mode, reply, stages by difficulty, dates) is static: the events' selection screens fill it
// before they change to the board and read it back.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game_enums.h"
#include "engine/base/datetime.h"
#include "framework/view_base.h"
#include "server/actions/event_listeners.h"
#include "server/request_dropped.h"

class mbRankerScrollControl;

namespace Braxo {
class ScrollRect;
class Text;
class Transform;
}  // namespace Braxo

namespace Braxo::UI {
class mbUI_RankingTermButton;
class mbUI_UnitSimpleInfo;
}  // namespace Braxo::UI

namespace Braxo::Network {
struct cScoreRankingEventInfo;
struct cScoreRankingStageInfo;
struct cTimeAttackEventInfo;
struct cTimeAttackStageInfo;
}  // namespace Braxo::Network

namespace Braxo::View {

class mbViewDirection;
class mbWindow_SelectRankingTermDaily;

class mbView_Ranking : public mbView_Base,
                       public Network::iGetScoreRankingEventInfoListener,
                       public Network::iGetTimeAttackEventInfoListener,
                       public Network::iRequestDroppedListener {
    BRAXO_OBJECT(mbView_Ranking, mbView_Base)
  public:
    enum class eMode { None = 0, TimeTotal = 1, TimeDaily = 2, ScoreTotal = 3, ScoreDaily = 4 };

    static constexpr int kDifficulties = 5;
    using cTimeRankingList = std::vector<std::shared_ptr<const Network::cTimeAttackRankingInfo>>;
    using cScoreRankingList = std::vector<std::shared_ptr<const Network::cScoreRankingInfo>>;
    using cDayTitles = std::array<std::optional<std::vector<std::string>>, kDifficulties>;

    static inline eMode Mode = eMode::None;
    // The event's first day as the score and time-attack screens hand it over; the day lists count
    // back to it.
    static inline std::string StartDate;
    // The stored event record's term, parsed (absent when unreadable).
    static inline std::optional<DateTime> m_StartDate, m_EndDate;
    static inline std::shared_ptr<const Network::cTimeAttackEventInfo> m_InfoTime;
    static inline std::shared_ptr<const Network::cScoreRankingEventInfo> m_InfoScore;
    static inline std::shared_ptr<const cTimeRankingList> m_ListTime;
    static inline std::shared_ptr<const cScoreRankingList> m_ListScore;
    // Per difficulty, the picker's day titles of the last fetch.
    static inline cDayTitles m_ListDailyTitle;
    // The stage record of each difficulty (stage id modulo 100); each keeps its reply alive.
    static inline std::array<std::shared_ptr<const Network::cTimeAttackStageInfo>, kDifficulties> m_dictTime;
    static inline std::array<std::shared_ptr<const Network::cScoreRankingStageInfo>, kDifficulties>
        m_dictScore;
    static inline GM::eDifficulty m_maxDifficulty = GM::eDifficulty::None;

    // Drops the stored replies, lists and day titles; the stages by difficulty stay until the next
    // reply is stored.
    static void ClearRankingInfo();
    static void SetRankingInfo(std::shared_ptr<const Network::cTimeAttackEventInfo> info);
    static void SetInfo(std::shared_ptr<const Network::cScoreRankingEventInfo> info, GM::eDifficulty max);
    // The stored stage of that difficulty, or none.
    static const Network::cTimeAttackStageInfo* GetInfoTime(int difficulty);
    static const Network::cScoreRankingStageInfo* GetInfoScore(int difficulty);
    static void SetDailyList(std::shared_ptr<const cTimeRankingList> list,
                             const std::vector<std::string> (&titles)[kDifficulties]);
    static void SetDailyList(std::shared_ptr<const cScoreRankingList> list,
                             const std::vector<std::string> (&titles)[kDifficulties]);
    // An event record and a fetched list are both stored.
    static bool IsOK();

    static constexpr const char* WINDOW_SELECT_STAGE = "SelectStage";
    static constexpr const char* WINDOW_REWARD = "Reward";
    static constexpr int CurrentRanking = 0;
    static constexpr int NextRanking = 1;
    static constexpr int RankingFixedCount = 7;
    static constexpr int MAXRANKING = 7;

    static bool IsTimeAttack() { return Mode == eMode::TimeTotal || Mode == eMode::TimeDaily; }
    static bool IsDaily() { return Mode == eMode::TimeDaily || Mode == eMode::ScoreDaily; }

    struct cRankingInfo {
        Ref<GameObject> m_RankingListParent;
        Ref<ScrollRect> m_ScrollRect;
        Ref<mbViewDirection> m_Direction;
        Ref<::mbRankerScrollControl> m_Scroll;
        static void describe(Type<cRankingInfo>& type);
    };
    struct cDifficultyButton {
        Ref<GameObject> Base;
        Ref<GameObject> Off;
        static void describe(Type<cDifficultyButton>& type);
    };

    // Authored.
    Ref<Text> m_title;
    Ref<Text> m_TitleText;
    Ref<Text> m_TermText;
    std::vector<Ref<GameObject>> m_TitleImage;  // 0 time, 1 score
    Ref<Text> m_NoRecord;
    Ref<GameObject> m_PtsObject;
    Ref<GameObject> m_highRankerPrefab, m_normalRankerPrefab;
    Ref<GameObject> m_highRankerPrefabPts, m_normalRankerPrefabPts;
    std::vector<cRankingInfo> m_rankingUIList;
    std::vector<cDifficultyButton> m_DifficultyButton;
    Ref<Text> m_userNameText, m_userRankText, m_userPointText;
    Ref<GameObject> m_rankNoneObj;
    Ref<UI::mbUI_UnitSimpleInfo> m_userAvatarInfo;
    std::vector<Ref<GameObject>> BtnTotal, BtnDaily;
    Ref<GameObject> m_selectRankingTerm;
    Ref<mbWindow_SelectRankingTermDaily> m_selectTerm;

    int m_DailyIndex = 0;
    int m_Difficulty = 0;
    std::shared_ptr<Network::cScoreRankingInfo> m_RankDaily;
    std::shared_ptr<Network::cTimeAttackRankingInfo> m_RankTimeDaily;
    // Handed to the static store after each fetch; the board adds nothing to them.
    std::shared_ptr<cScoreRankingList> m_DailyList = std::make_shared<cScoreRankingList>();
    std::shared_ptr<cTimeRankingList> m_DailyTimeList = std::make_shared<cTimeRankingList>();
    std::vector<std::string> m_DailyTitleList[kDifficulties];
    std::vector<DateTime> m_DailyParamList[kDifficulties];
    bool m_listwait = false;

    void OnEnter(OnEnterHandler handler) override;
    void OnLeave(OnLeaveHandler handler) override;

    void OnClickDifficulty(int dif);
    void OnClick_DailyTotal();
    void Onclick_OpenSelectDaily();
    void Onclick_CloseSelectDaily();
    void Onclick_SlectDaily(Ref<UI::mbUI_RankingTermButton> tgt);
    void OnClick_SelectStage();
    void OnClick_Reward();
    void OnClick_DecideStage();
    void OnClick_Close();
    void OnClick_Back();

    void onSuccessGetDailyTimeAttackRanking(Network::cReply<Network::cTimeAttackRankingInfo> info) override;
    void onFailedGetDailyTimeAttackRanking(int errorCode) override;
    void onSuccessGetTimeAttackEventInfo(Network::cReply<Network::cTimeAttackEventInfo>) override {}
    void onFailedGetTimeAttackEventInfo(int) override {}
    void onSuccessGetDailyScoreRankingInfo(Network::cReply<Network::cScoreRankingInfo> info) override;
    void onFailedGetDailyScoreRankingInfo(int errorCode) override;
    void onSuccessGetScoreRankingInfo(Network::cReply<Network::cScoreRankingInfo> info) override;
    void onFailedGetScoreRankingInfo(int errorCode) override;
    void onRequestDropped(Network::eListenerType type) override;
    void onSuccessGetScoreRankingEventInfo(Network::cReply<Network::cScoreRankingEventInfo>) override {}
    void onFailedGetScoreRankingEventInfo(int) override {}

    void SetRankingRankerParam(Ref<GameObject> row, int number, int arrayNumber);
    const Network::cTimeAttackRankingInfo* GetRankTime(int diff, int dailyIndex) const;
    const Network::cScoreRankingInfo* GetRankScore(int diff, int dailyIndex) const;
    // The own line; a score keeps all its 64 bits.
    void CreateUserPointRank(int64_t rank, float time, int64_t score);
    void CreateNoUserPointRank();
    // The day lists of each difficulty, from the current server day back to the event's first.
    void BuildDailyLists();
    std::string getDailyTitle() const;

    static void describe(Type<mbView_Ranking>& type);

  private:
    Routine Execute();
    void InitUI();
    Routine SetDifficulty(int diff);
    Routine getTimeRankingList(int diff, int idx);
    Routine getScoreRankingList(int diff, int idx);
    Routine SetRankingParameter();
    Routine RunDirection();
    void setTermText(int diff);
    bool scoreDailyLocked() const;
    std::string dateToSend(int diff, int idx) const;
};

}  // namespace Braxo::View
