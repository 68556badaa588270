#include "screens/rankings/view_ranking.h"

#include "content/icon_classes.h"
#include "engine/render/sprite.h"
#include "server/records/event_records.h"

namespace Braxo::View {

namespace {

constexpr int64_t kDifficultyDigits = 100;

template <class Stage>
int difficultyOf(const Stage& stage) {
    return static_cast<int>(stage.stage_id % kDifficultyDigits);
}

}  // namespace

void mbView_Ranking::ClearRankingInfo() {
    s_timeInfo.reset();
    s_scoreInfo.reset();
}

void mbView_Ranking::SetRankingInfo(std::shared_ptr<const Network::cTimeAttackEventInfo> info) {
    if (Mode != eMode::TimeDaily) Mode = eMode::TimeTotal;
    // An earlier event's stages go at once, so that none of them is listed or started for this one.
    s_timeStages.clear();
    s_timeInfo = info;
    s_indexedTime = info;
    if (!info) return;
    for (const auto& stage : info->stage_list) s_timeStages[difficultyOf(stage)] = &stage;
    StartDate = info->start_date;
    EndDate = info->end_date;
}

void mbView_Ranking::SetInfo(std::shared_ptr<const Network::cScoreRankingEventInfo> info, int maxDifficulty) {
    if (Mode != eMode::ScoreDaily) Mode = eMode::ScoreTotal;
    s_scoreStages.clear();
    s_scoreInfo = info;
    s_indexedScore = info;
    MaxDifficulty = maxDifficulty;
    if (info) {
        for (const auto& stage : info->stage_list) s_scoreStages[difficultyOf(stage)] = &stage;
        StartDate = info->start_date;
        EndDate = info->end_date;
    }
    Common::cQuestAtlas::Download(false);
}

const Network::cTimeAttackStageInfo* mbView_Ranking::GetInfoTime(int difficulty) {
    auto it = s_timeStages.find(difficulty);
    return it == s_timeStages.end() ? nullptr : it->second;
}

const Network::cScoreRankingStageInfo* mbView_Ranking::GetInfoScore(int difficulty) {
    auto it = s_scoreStages.find(difficulty);
    return it == s_scoreStages.end() ? nullptr : it->second;
}

}  // namespace Braxo::View
