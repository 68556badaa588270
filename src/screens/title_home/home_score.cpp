/*
 * Draws the weekly standing from two stored values, the points as text and the rank as one picture
 * per digit. setValue stores both and redraws, and onStart draws whatever is stored by then.
 */
#include "screens/title_home/home_score.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "framework/digit_row.h"

using namespace Braxo;

void mbUI_HomeScore::describe(Type<mbUI_HomeScore>& type) {
    type.field("m_Rank", &mbUI_HomeScore::m_Rank);
    type.field("m_Number", &mbUI_HomeScore::m_Number);
    type.link("m_Score", &mbUI_HomeScore::m_Score);
    type.link("m_NoRecord", &mbUI_HomeScore::m_NoRecord);
    type.link("m_RankUnit", &mbUI_HomeScore::m_RankUnit);
}

void mbUI_HomeScore::onStart() {
    applyScore();
    applyRank();
}

void mbUI_HomeScore::setValue(int64_t rank, int64_t score) {
    m_RankValue = rank;
    m_ScoreValue = score;
    applyScore();
    applyRank();
}

void mbUI_HomeScore::applyUI() {
    applyScore();
    applyRank();
}

std::string mbUI_HomeScore::scoreText(int64_t score) {
    return score < 0 ? std::string("0") : format("{0:#,0}", score);
}

std::vector<int> mbUI_HomeScore::rankDigits(int64_t rank, size_t places) {
    // The reversal lines the digits up with m_Rank: rank 42 on four pictures gives 2, 4, -1, -1.
    std::vector<int> digits = View::cDigitRow::Places(rank, places);
    std::reverse(digits.begin(), digits.end());  // the pictures hold the ones first
    return digits;
}

void mbUI_HomeScore::applyScore() {
    if (auto* text = m_Score.get()) text->setText(scoreText(m_ScoreValue));
}

void mbUI_HomeScore::applyRank() {
    // With no digit pictures linked, the unit and the no-record mark are left as they are too.
    if (m_Rank.empty()) return;
    for (auto& image : m_Rank)
        if (auto* picture = image.get()) picture->gameObject().setActive(false);
    // Zero in either value means no record; the initial rank of 0 therefore shows the mark until
    // setValue brings a standing.
    bool ranked = m_RankValue != 0 && m_ScoreValue != 0;
    if (auto* unit = m_RankUnit.get()) unit->setActive(ranked);
    if (auto* none = m_NoRecord.get()) none->setActive(!ranked);
    if (!ranked) return;
    std::vector<int> digits = rankDigits(m_RankValue, m_Rank.size());
    for (size_t i = 0; i < digits.size(); ++i) {
        auto* picture = m_Rank[i].get();
        // Places above the highest digit hold -1 and stay hidden, so no leading zeros appear.
        if (!picture || digits[i] < 0) continue;
        if (static_cast<size_t>(digits[i]) < m_Number.size())
            picture->setSprite(m_Number[static_cast<size_t>(digits[i])]);
        picture->gameObject().setActive(true);
    }
}
