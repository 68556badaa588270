/*
 * Fills one ranking row: background, place, name and a value that is a point total, a score or a
 * time. SetRankerInfo serves rows that switch between a full, a compact and an adv layout, while
 * the setRankingInfo and setTimeAttackRankingInfo family fills a row without switching and ends in
 * showPlainRank. Rank 0 stands for no record throughout and turns the value into a not-found text.
 * The rank is kept in m_rank by both paths, and IsPtstext reads it later, so the row has to be
 * filled before that call.
 */
#include "screens/rankings/score_ranking.h"

#include <cmath>
#include <string_view>

#include "content/icon_manager.h"
#include "content/localize.h"
#include "core/game_enums.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "screens/screen_kit.h"
#include "server/global_value.h"
#include "server/records/ranking_records.h"
#include "server/user_records.h"

namespace Braxo::UI {

namespace {

// The key of the text shown in place of a score or time not yet recorded.
constexpr const char* kNoScore = "RankingScoreNotFound";
constexpr size_t kNameSuffixFrom = 5;  // "pts" labels are found from the sixth character of their name
// These three tints are applied by SetRankerInfo alone; rows filled through showPlainRank keep
// white.
constexpr Color kFirst{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kSecond{0.5f * 1.2f, 0.5f * 1.2f, 0.5f * 1.2f, 1.2f};
constexpr Color kThird{0.8f, 0.5f, 0.5f, 1};
using ScreenKit::kWhite;
using ScreenKit::setText;
using ScreenKit::show;

// Rank 0 gives "-", while any other rank goes into the localized place text.
std::string rankLabel(int64_t rank) {
    return rank == 0 ? std::string("-") : format(GM::cLocalize::Get("Ranking_Place"), rank);
}

// Stands in for the name when the player has no ranking record; empty when no user is held.
std::string signedInName() {
    const auto& user = Sys::cGlobalValue::instance().userInfo();
    return user ? user->name : std::string();
}

}  // namespace

void mbUI_ScoreRanking::describe(Type<mbUI_ScoreRanking>& type) {
    type.link("m_rankBgImage", &mbUI_ScoreRanking::m_rankBgImage);
    type.link("m_lowRankBgImage", &mbUI_ScoreRanking::m_lowRankBgImage);
    type.link("m_rankText", &mbUI_ScoreRanking::m_rankText);
    type.link("m_rankTextImage", &mbUI_ScoreRanking::m_rankTextImage);
    type.link("m_userName", &mbUI_ScoreRanking::m_userName);
    type.link("m_scoreText", &mbUI_ScoreRanking::m_scoreText);
    type.field("m_highScoreBgImageName", &mbUI_ScoreRanking::m_highScoreBgImageName);
    type.field("m_normalScoreBgImageName", &mbUI_ScoreRanking::m_normalScoreBgImageName);
    type.field("m_lowScoreBgImageName", &mbUI_ScoreRanking::m_lowScoreBgImageName);
    type.field("m_lowMyRankBgImageName", &mbUI_ScoreRanking::m_lowMyRankBgImageName);
    type.field("m_NormalMyRankBgImageName", &mbUI_ScoreRanking::m_NormalMyRankBgImageName);
    type.link("m_NoneMyRankObj", &mbUI_ScoreRanking::m_NoneMyRankObj);
    type.link("m_highAndNormalParent", &mbUI_ScoreRanking::m_highAndNormalParent);
    type.link("m_lowParent", &mbUI_ScoreRanking::m_lowParent);
    type.link("m_lowRankTxt", &mbUI_ScoreRanking::m_lowRankTxt);
    type.link("m_lowUserNameTxt", &mbUI_ScoreRanking::m_lowUserNameTxt);
    type.link("m_lowScoreTxt", &mbUI_ScoreRanking::m_lowScoreTxt);
    type.link("m_lowAdvRankBgImage", &mbUI_ScoreRanking::m_lowAdvRankBgImage);
    type.link("m_lowAdvParent", &mbUI_ScoreRanking::m_lowAdvParent);
    type.link("m_lowAdvRankTxt", &mbUI_ScoreRanking::m_lowAdvRankTxt);
    type.link("m_lowAdvUserNameTxt", &mbUI_ScoreRanking::m_lowAdvUserNameTxt);
    type.link("m_lowAdvScoreTxt", &mbUI_ScoreRanking::m_lowAdvScoreTxt);
    type.field("m_rankColor", &mbUI_ScoreRanking::m_rankColor);
    type.field("m_NormalRankerMaxCount", &mbUI_ScoreRanking::m_NormalRankerMaxCount);
}

// Rounds to whole hundredths before splitting off the minutes, so the seconds can never round up
// to 60. 75.5 becomes 7550 hundredths, 1 minute and 1550 left, shown as 1:15.50; 59.996 becomes
// 6000 and shows 1:00.00, not 0:60.00.
std::string mbUI_ScoreRanking::TimeText(float time) {
    const int64_t hundredths = std::llround(static_cast<double>(time) * 100.0);
    const int64_t minutes = hundredths / 6000;  // toward zero
    const double seconds = static_cast<double>(hundredths - minutes * 6000) / 100.0;
    return format("{0}:{1:00.00}", minutes, seconds);
}

// Writes the value to all three layouts, so whichever one is shown has it and the callers need not
// know which that is. setRankTexts and setNames work the same way.
void mbUI_ScoreRanking::setValueTexts(const std::string& text) {
    setText(m_scoreText, text);
    setText(m_lowScoreTxt, text);
    setText(m_lowAdvScoreTxt, text);
}

void mbUI_ScoreRanking::setRankTexts(const std::string& text) {
    setText(m_rankText, text);
    setText(m_lowRankTxt, text);
    setText(m_lowAdvRankTxt, text);
}

void mbUI_ScoreRanking::setNames(const std::string& name) {
    setText(m_userName, name);
    setText(m_lowUserNameTxt, name);
    setText(m_lowAdvUserNameTxt, name);
}

// The caller decides the layout through isLowObj, but the background below is chosen from the rank
// against m_NormalRankerMaxCount, so the two must agree for a compact row to get its picture.
void mbUI_ScoreRanking::SetRankerInfo(int64_t rank, const std::string& userName, int64_t point, int64_t score,
                                      float time, bool isLowObj, bool isMe, bool isAdv, eValue value) {
    show(m_highAndNormalParent, !isLowObj);
    show(m_lowParent, isLowObj);
    show(m_lowAdvParent, false);
    // Relies on the show calls just above: the compact parent is active here only if this call
    // turned it on. The adv layout then replaces it, so isAdv swaps no layout on a full row.
    if (auto* low = m_lowParent.get(); low && low->activeSelf() && isAdv) {
        show(m_lowAdvParent, true);
        low->setActive(false);
    }
    m_rank = rank;
    setNames(userName);

    // The first value that is not zero wins, in the order point, score, time. A score of 0 would
    // fall through to the time, which is why a caller can pass eValue::Score: point 0 and score 0
    // then read "0" instead of "0:00.00".
    std::string shown;
    if (point != 0)
        shown = rank == 0 ? GM::cLocalize::Get("RankingPointNotFound") : format("{0:#,0}", point);
    else if (score != 0 || value == eValue::Score)
        shown = rank == 0 ? GM::cLocalize::Get(kNoScore) : format("{0:#,0}", score);
    else
        shown = rank == 0 ? GM::cLocalize::Get(kNoScore) : TimeText(time);
    setValueTexts(shown);

    // Rank 0 leaves the background as it was, and so does a medal rank with no entry in the sprite
    // list. Rank 1 takes entry 0.
    if (rank >= 1) {
        if (rank <= kMedalRanks) {
            if (static_cast<size_t>(rank) <= m_highScoreBgImageName.size())
                setRankBgSprite(m_highScoreBgImageName[static_cast<size_t>(rank - 1)]);
        } else if (rank > m_NormalRankerMaxCount) {
            // With a maximum count of 100, rank 100 still takes the normal picture and rank 101
            // the compact one. An empty sprite name keeps the current picture.
            const std::string& sprite = isMe ? m_lowMyRankBgImageName : m_lowScoreBgImageName;
            Picture* bg = isAdv ? m_lowAdvRankBgImage.get() : m_lowRankBgImage.get();
            if (!sprite.empty()) Common::cIconManager::PutUIAtlasSprite(bg, sprite);
        } else {
            const std::string& sprite = isMe ? m_NormalMyRankBgImageName : m_normalScoreBgImageName;
            if (!sprite.empty()) setRankBgSprite(sprite);
        }
    }

    if (auto* text = m_rankText.get()) {
        // Medal ranks hide the place text, and so does rank 0, though the string is still written
        // for a caller that turns the text on.
        text->gameObject().setActive(rank > kMedalRanks);
        setRankTexts(rankLabel(rank));
        Color colour = kWhite;
        if (rank == 1)
            colour = kFirst;
        else if (rank == 2)
            colour = kSecond;
        else if (rank == 3)
            colour = kThird;
        text->setColor(colour);
    }
}

// The common end of the plain fills. It resets the colours to white, so a tint left by an earlier
// SetRankerInfo does not stay on the row.
void mbUI_ScoreRanking::showPlainRank(int64_t rank) {
    setRankBg(rank);
    if (auto* text = m_rankText.get()) {
        text->gameObject().setActive(rank > kMedalRanks);
        setRankTexts(rankLabel(rank));
        text->setColor(kWhite);
        if (auto* image = m_rankTextImage.get()) image->setColor(kWhite);
    }
}

// Only the rank decides whether a value is shown: a ranked score of 0 reads "0", while rank 0
// reads the no-score text whatever the score is.
void mbUI_ScoreRanking::setRankingInfo(int64_t rank, const std::string& userName, int64_t score) {
    m_rank = rank;
    setNames(userName);
    setValueTexts(rank == 0 ? GM::cLocalize::Get(kNoScore) : format("{0:#,0}", score));
    showPlainRank(rank);
}

void mbUI_ScoreRanking::setRankingInfo(int64_t rank, const Network::cRankingUserInfo& info) {
    setRankingInfo(rank, info.Name(), info.ScorePoint());
}

void mbUI_ScoreRanking::setTimeAttackRankingInfo(int64_t rank, const std::string& userName, float time) {
    m_rank = rank;
    setNames(userName);
    setValueTexts(rank == 0 ? GM::cLocalize::Get(kNoScore) : TimeText(time));
    showPlainRank(rank);
}

void mbUI_ScoreRanking::setTimeAttackRankingInfo(int64_t rank, const Network::cRankingUserInfo& info) {
    setTimeAttackRankingInfo(rank, info.Name(), info.clear_time);
}

// Fills the row from a record, or from none: a null param gives rank 0, the signed-in user's name
// and the no-score text. The category picks the field shown: point for Ranking, clear_time for
// TimeAttack, score for the rest.
void mbUI_ScoreRanking::setRankingInfo(GM::eStageCategory category, const Network::cRankingUserInfo* param,
                                       bool forceEnableRankText) {
    if (auto icon = getComponentInChildren<mbUI_UnitSimpleInfo>(true)) icon->setUnitParameter(param);
    const int64_t rank = param ? param->rank : 0;
    const std::string name = param ? param->Name() : signedInName();
    switch (category) {
        case GM::eStageCategory::Ranking:
            setRankingInfo(rank, name, param ? param->point : 0);
            break;
        case GM::eStageCategory::TimeAttack:
            setTimeAttackRankingInfo(rank, name, param ? param->clear_time : 0);
            break;
        default:
            setRankingInfo(rank, name, param ? param->score : 0);
            break;
    }
    // Has to follow the switch, since showPlainRank hides the text for rank 0 and the medal ranks.
    if (forceEnableRankText)
        if (auto* text = m_rankText.get()) text->gameObject().setActive(true);
    if (rank > kMedalRanks) setRankBgSprite(m_normalScoreBgImageName);
    show(m_NoneMyRankObj, rank == 0);
}

// Replaces the value of the full layout only. The rank passed in chooses the text and is not
// stored, so m_rank keeps what the last fill gave it.
void mbUI_ScoreRanking::setPointRankingScore(int64_t rank, int64_t score) {
    if (auto* value = m_scoreText.get())
        value->setText(rank == 0 ? GM::cLocalize::Get("RankingPointNotFound") : format("{0:#,0}", score));
}

// Unlike SetRankerInfo, this gives rank 0 the normal picture, and it knows no compact rows.
void mbUI_ScoreRanking::setRankBg(int64_t rank) {
    if (rank >= 1 && rank <= kMedalRanks) {
        if (static_cast<size_t>(rank) <= m_highScoreBgImageName.size())
            setRankBgSprite(m_highScoreBgImageName[static_cast<size_t>(rank - 1)]);
    } else if (!m_normalScoreBgImageName.empty()) {
        setRankBgSprite(m_normalScoreBgImageName);
    }
}

void mbUI_ScoreRanking::setRankBgSprite(const std::string& spriteName) {
    if (auto* bg = m_rankBgImage.get()) Common::cIconManager::PutUIAtlasSprite(bg, spriteName);
}

void mbUI_ScoreRanking::IsPtstext(bool isEnable) {
    // A row with no record reads the no-score text alone: a unit beside it would read "No score yet pts".
    if (m_rank == 0) isEnable = false;
    // Labels are matched by object name: five characters of any kind, then exactly "pts", so
    // "scorepts" matches and "pts" alone does not. The length test comes first because substr
    // throws when it starts past the end of a shorter name.
    for (auto& text : gameObject().getComponentsInChildren<Text>(true)) {
        const std::string& name = text->gameObject().name();
        if (name.size() > kNameSuffixFrom && std::string_view(name).substr(kNameSuffixFrom) == "pts")
            text->gameObject().setActive(isEnable);
    }
}

// Wraps the text already in the label, so it belongs after the name is set and once per fill; a
// second call would wrap the wrapped name again.
void mbUI_ScoreRanking::SetMyRankName() {
    if (auto* name = m_userName.get())
        name->setText(format(GM::cLocalize::Get("RankingUserName"), name->text()));
}

Color mbUI_ScoreRanking::getRankColor(int64_t) const {
    return kWhite;
}

void mbUI_RankingUnitSimpleInfo::describe(Type<mbUI_RankingUnitSimpleInfo>& type) {
    type.link("m_unitLevelText", &mbUI_RankingUnitSimpleInfo::m_unitLevelText);
}

void mbUI_RankingUnitSimpleInfo::setUnitParameter(int64_t unitId, int level, int64_t attack, int64_t hp,
                                                  float score, int class_, int rarity, int element) {
    // The base class fills the shared parts first; the level is then written here as a bare
    // number.
    mbUI_UnitSimpleInfo::setUnitParameter(unitId, level, attack, hp, score, class_, rarity, element);
    if (auto* text = m_unitLevelText.get()) text->setText(std::to_string(level));
}

void mbUI_FinishedRanking::describe(Type<mbUI_FinishedRanking>& type) {
    type.link("m_rankBgImage", &mbUI_FinishedRanking::m_rankBgImage);
    type.link("m_rankText", &mbUI_FinishedRanking::m_rankText);
    type.link("m_userName", &mbUI_FinishedRanking::m_userName);
    type.link("m_valueText", &mbUI_FinishedRanking::m_valueText);
    type.link("m_valueTypeText", &mbUI_FinishedRanking::m_valueTypeText);
    type.field("m_bgImageName", &mbUI_FinishedRanking::m_bgImageName);
}

}  // namespace Braxo::UI
