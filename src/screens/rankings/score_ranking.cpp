#include "screens/rankings/score_ranking.h"

#include "content/icon_manager.h"
#include "content/localize.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"

namespace Braxo::UI {

void mbUI_ScoreRanking::describe(Type<mbUI_ScoreRanking>& type) {
    type.link("m_rankBgImage", &mbUI_ScoreRanking::m_rankBgImage);
    type.link("m_rankText", &mbUI_ScoreRanking::m_rankText);
    type.link("m_userName", &mbUI_ScoreRanking::m_userName);
    type.link("m_scoreText", &mbUI_ScoreRanking::m_scoreText);
}

void mbUI_ScoreRanking::setRankingInfo(int64_t rank, const std::string& userName, int64_t score) {
    m_rank = rank;
    if (auto* name = m_userName.get()) name->setText(userName);
    if (auto* value = m_scoreText.get()) value->setText(rank == 0 ? "沒有分數記錄" : std::to_string(score));
    const bool medal = rank >= 1 && rank <= kMedalRanks;
    if (auto* bg = m_rankBgImage.get()) {
        bg->gameObject().setActive(medal);
        if (medal) Common::cIconManager::GetRankingBgIcon(bg, rank);
    }
    if (auto* text = m_rankText.get()) {
        text->setText(format("第{0}名", rank));
        text->gameObject().setActive(rank > kMedalRanks);
    }
}

void mbUI_ScoreRanking::setPointRankingScore(int64_t rank, int64_t score) {
    if (auto* value = m_scoreText.get())
        value->setText(rank == 0 ? GM::cLocalize::Get("RankingPointNotFound") : format("{0}", score));
}

}  // namespace Braxo::UI
