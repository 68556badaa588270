// The home screen's weekly standing: the rank in digit pictures and the points as a grouped
// number, or a "no record" mark while there is no rank.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Braxo {
class Picture;
class Sprite;
class Text;
}  // namespace Braxo

class mbUI_HomeScore final : public Braxo::Component {
    BRAXO_OBJECT(mbUI_HomeScore, Braxo::Component)
  public:
    std::vector<Braxo::Ref<Braxo::Picture>> m_Rank;   // element 0 the ones digit
    std::vector<Braxo::Ref<Braxo::Sprite>> m_Number;  // digits 0 to 9
    Braxo::Ref<Braxo::Text> m_Score;
    Braxo::Ref<Braxo::GameObject> m_NoRecord;
    Braxo::Ref<Braxo::GameObject> m_RankUnit;

    void setValue(int64_t rank, int64_t score);
    void applyUI();
    void applyScore();
    void applyRank();

    // The points as shown: grouped in thousands, "0" for a negative score.
    static std::string scoreText(int64_t score);
    // The digit of each place, ones first, for `places` digit pictures; empty when the rank does
    // not fit. A place above the rank's highest digit holds -1 (hidden).
    static std::vector<int> rankDigits(int64_t rank, size_t places);

    void onStart() override;

    static void describe(Braxo::Type<mbUI_HomeScore>& type);

  private:
    int64_t m_ScoreValue = -1;
    int64_t m_RankValue = 0;
};
