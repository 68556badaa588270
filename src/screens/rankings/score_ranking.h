// One ranked user as a row: the rank (a medal background for the first three, "第{0}名" below
// them), the name and the value the board ranks by.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace Braxo {
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::UI {

class mbUI_ScoreRanking final : public Component {
    BRAXO_OBJECT(mbUI_ScoreRanking, Component)
  public:
    static constexpr int64_t kMedalRanks = 3;

    // Authored.
    Ref<Picture> m_rankBgImage;
    Ref<Text> m_rankText;
    Ref<Text> m_userName;
    Ref<Text> m_scoreText;

    int64_t m_rank = 0;

    // A plain row; rank 0 reads as no record.
    void setRankingInfo(int64_t rank, const std::string& userName, int64_t score);
    // The value column as points; rank 0 reads as no points.
    void setPointRankingScore(int64_t rank, int64_t score);
    int64_t GetRank() const { return m_rank; }

    static void describe(Type<mbUI_ScoreRanking>& type);
};

}  // namespace Braxo::UI
