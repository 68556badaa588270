// The ranking board of the time-attack and score events. What is here is the board's store of the
// event reply, which the events' selection screens fill and read: the ranking mode, the reply, its
// stages by difficulty and the event's dates. The board's own screen is not part of the game yet.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "screens/framework/view_base.h"

namespace Braxo::Network {
struct cScoreRankingEventInfo;
struct cScoreRankingStageInfo;
struct cTimeAttackEventInfo;
struct cTimeAttackStageInfo;
}  // namespace Braxo::Network

namespace Braxo::View {

class mbView_Ranking : public mbView_Base {
    BRAXO_OBJECT(mbView_Ranking, mbView_Base)
  public:
    enum class eMode { None = 0, TimeTotal = 1, TimeDaily = 2, ScoreTotal = 3, ScoreDaily = 4 };

    static inline eMode Mode = eMode::None;
    static inline std::string StartDate;
    static inline std::string EndDate;
    static inline int MaxDifficulty = 0;

    // Drops the stored replies; the stages by difficulty stay until the next reply is stored.
    static void ClearRankingInfo();
    static void SetRankingInfo(std::shared_ptr<const Network::cTimeAttackEventInfo> info);
    static void SetInfo(std::shared_ptr<const Network::cScoreRankingEventInfo> info, int maxDifficulty);
    // The stored stage of that difficulty (its stage id modulo 100), or none.
    static const Network::cTimeAttackStageInfo* GetInfoTime(int difficulty);
    static const Network::cScoreRankingStageInfo* GetInfoScore(int difficulty);

    static void describe(Type<mbView_Ranking>&) {}

  private:
    static inline std::shared_ptr<const Network::cTimeAttackEventInfo> s_timeInfo;
    static inline std::shared_ptr<const Network::cScoreRankingEventInfo> s_scoreInfo;
    // Kept beside the replies they point into.
    static inline std::shared_ptr<const Network::cTimeAttackEventInfo> s_indexedTime;
    static inline std::shared_ptr<const Network::cScoreRankingEventInfo> s_indexedScore;
    static inline std::map<int, const Network::cTimeAttackStageInfo*> s_timeStages;
    static inline std::map<int, const Network::cScoreRankingStageInfo*> s_scoreStages;
};

}  // namespace Braxo::View
