#include "screens/title_home/home_score.h"

#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"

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
    int64_t limit = 1;
    for (size_t i = 0; i < places; ++i) limit *= 10;
    if (places == 0 || rank < 0 || rank >= limit) return {};
    std::vector<int> digits(places, -1);
    bool shown = false;
    int64_t place = limit / 10;
    for (size_t i = places; i-- > 0; place /= 10) {
        int digit = static_cast<int>(rank / place % 10);
        shown = shown || digit != 0 || i == 0;
        if (shown) digits[i] = digit;
    }
    return digits;
}

void mbUI_HomeScore::applyScore() {
    if (auto* text = m_Score.get()) text->setText(scoreText(m_ScoreValue));
}

void mbUI_HomeScore::applyRank() {
    if (m_Rank.empty()) return;
    for (auto& image : m_Rank)
        if (auto* picture = image.get()) picture->gameObject().setActive(false);
    bool ranked = m_RankValue != 0 && m_ScoreValue != 0;
    if (auto* unit = m_RankUnit.get()) unit->setActive(ranked);
    if (auto* none = m_NoRecord.get()) none->setActive(!ranked);
    if (!ranked) return;
    std::vector<int> digits = rankDigits(m_RankValue, m_Rank.size());
    for (size_t i = 0; i < digits.size(); ++i) {
        auto* picture = m_Rank[i].get();
        if (!picture || digits[i] < 0) continue;
        if (static_cast<size_t>(digits[i]) < m_Number.size())
            picture->setSprite(m_Number[static_cast<size_t>(digits[i])]);
        picture->gameObject().setActive(true);
    }
}
