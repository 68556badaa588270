// The battle's score, coins and event points, and the HUD's side of the combo.
#include <cmath>

#include "battle/hud/hud_util.h"
#include "battle/hud/ui_combo.h"
#include "battle/hud/ui_man.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/player_information.h"
#include "battle/party/player_man.h"
#include "battle/party/tuning_tables.h"
#include "battle/runtime/stage_play_info.h"
#include "content/localize.h"
#include "engine/base/format.h"

namespace Braxo::Play {

namespace {

constexpr double kCeilingMargin = 0.01;  // a fraction above this counts as one more point

// Only the side of 1 on which the rate falls matters, not its size: 1.3 gives 2, 0.9 gives 0.5,
// and exactly 1 stays 1.
float elementFactor(float element) {
    if (element > 1) return 2;
    if (element < 1) return 0.5f;
    return 1;
}

}  // namespace

// Rounds up, but forgives tiny fractions: 12.02 becomes 13 while 12.005 stays 12. Without the
// margin, float error in a product such as 110.000002 would add a point.
int64_t mbUIMan::GetCeiling(double value) {
    const double whole = std::trunc(value);
    int64_t score = static_cast<int64_t>(whole);
    if (value - whole > kCeilingMargin) score += 1;
    return score;
}

// Adds a scaled score, or takes a negative one off as it stands, and reports either to the stage
// record. The return value is the scaled score, or the unchanged negative base.
int64_t mbUIMan::AddScore(int64_t baseScore, float element, float bonus, GM::eGetScoreState kind,
                          bool showBonus) {
    auto player = party();
    const int onField = player ? player->PlayIndex() : 0;
    if (baseScore < 0) {
        const int64_t before = m_ScoreNum;
        // The total stops at 0. With 30 points and a base of -50, the record gets a change of -20
        // while the caller gets -50 back.
        m_ScoreNum = std::max<int64_t>(m_ScoreNum + baseScore, 0);
        View::cStagePlayInfo::GetScore(kind, m_ScoreNum - before, baseScore, element, bonus, 0, onField);
        return baseScore;
    }
    const float factor = elementFactor(element);
    // The first hit earns no chain bonus, and max keeps a combo of 0 from giving -1.
    const int32_t chain = std::max(GetComboNum() - 1, 0);
    // Each further hit adds one percent. Factor 2, bonus 1.5 and a combo of 11 give 2 * 1.5 * 1.1
    // = 3.3, so a base of 100 scores 330.
    const float multiplier = factor * bonus * (static_cast<float>(chain) * 0.01f + 1);
    // The product is taken in double because a float cannot hold every whole number above
    // 16,777,216.
    const double raw = static_cast<double>(baseScore) * static_cast<double>(multiplier);
    const int64_t score = GetCeiling(raw);
    m_ScoreNum += score;
    if (showBonus) GetPointsEffect(score);
    View::cStagePlayInfo::GetScore(kind, score, baseScore, factor, bonus, chain, onField);
    return score;
}

// Pays out coins one at a time, each worth more than the one before. Without a party the value is
// 0, so the coins are counted but add no score.
void mbUIMan::AddCoin(int32_t num) {
    auto player = party();
    float value = 0, passive = 0, custom = 0;
    if (player) {
        const int idx = player->PlayIndex();
        value = player->GetSP(idx) *
                player->GetScoreCorrect(idx, GM::eStageCondition::CoinScoreCorrectForRestrictUnit,
                                        eAttackType::SHOT, 0);
        passive = player->GetPassiveSkillRate(GM::ePassiveSkill::CoinScorer, idx);
        custom = player->GetCustomSkillRate(GM::eCustomSkillType::ScoreUpGetCoin, idx);
    }
    const int64_t before = m_ScoreNum;
    for (int32_t i = 0; i < num; ++i) {
        // The count rises before the coin is valued, so a coin counts itself. With a value of 100
        // and no bonuses, the first two coins add 101 and 102.
        m_CoinNum += 1;
        float held = static_cast<float>(m_CoinNum);
        // The passive rate acts as extra coins held: with a rate of 50, the tenth coin is valued
        // like the sixtieth.
        if (passive > 0) held += passive;
        // The share from held coins is capped at 100, which is reached at 10,000 coins.
        const float coin = value * (1 + custom + std::min(0.01f * held, 100.0f));
        const float whole = std::trunc(coin);
        m_ScoreNum += static_cast<int64_t>(whole) + (coin - whole > 0.01f ? 1 : 0);
    }
    // The whole batch is reported once, with the score gained since before the loop and the coin
    // total after it.
    View::cStagePlayInfo::GetScore(passive > 0 ? GM::eGetScoreState::CoinScorer : GM::eGetScoreState::Coin,
                                   m_ScoreNum - before, m_CoinNum, value, passive > 0 ? passive : 0, num,
                                   player ? player->PlayIndex() : 0);
}

void mbUIMan::DecCoin() {
    if (m_CoinNum > 0) m_CoinNum -= 1;
}

// Switches the parent of m_scoreDrain, so everything under that parent changes with it. Without a
// parent nothing happens.
void mbUIMan::SetScoreDraintive(bool on) {
    if (!m_scoreDrain) return;
    if (Transform* parent = m_scoreDrain->transform().parent()) parent->gameObject().setActive(on);
}

// Scores are queued, and a running routine picks up new ones itself. A second routine would fight
// over the same text and animator.
void mbUIMan::GetPointsEffect(int64_t score) {
    if (!m_GetPointsObj) return;
    GetPointsScore.push_back(score);
    if (!GetPointsActionBusy) startRoutine(GetPointsAction());
}

Routine mbUIMan::GetPointsAction() {
    GetPointsActionBusy = true;
    m_GetPointsObj->setActive(true);
    const cEtcEigenvalue& etc = EtcTable();
    while (!GetPointsScore.empty()) {
        const int64_t value = GetPointsScore.front();
        GetPointsScore.erase(GetPointsScore.begin());
        // Without a localized pattern, 12345 is shown as "12,345 pts".
        if (auto text = hud::first<Text>(m_GetPointsObj))
            text->setText(etc.GET_POINTS_LOCALIZE.empty()
                              ? format("{0:#,0} pts", value)
                              : format(GM::cLocalize::Get(etc.GET_POINTS_LOCALIZE), value));
        Ref<Animator> anim = hud::animatorOf(m_GetPointsObj);
        // Without an animator there is nothing to wait for, so the queue empties at once and the
        // last score's text remains.
        if (!anim) continue;
        anim->setTrigger(etc.GET_POINTS_ANIM1);
        co_await seconds(etc.GET_POINTS_WAIT);
        hud::trigger(anim, etc.GET_POINTS_ANIM2);
        co_await seconds(etc.GET_POINTS_WAIT2);
    }
    // Cleared only once the queue is empty, so the next score starts a new routine.
    GetPointsActionBusy = false;
}

// A unit whose combo is sealed neither adds a hit nor holds the timer. An index outside the party
// is not treated as sealed and still counts.
void mbUIMan::AddCombo(int32_t playerIdx, eAttackType type) {
    auto player = party();
    if (player && playerIdx >= 0 && playerIdx < static_cast<int32_t>(player->m_PlayerInfo.size()) &&
        player->m_PlayerInfo[static_cast<size_t>(playerIdx)] &&
        player->m_PlayerInfo[static_cast<size_t>(playerIdx)]->m_ComboSealed)
        return;
    if (m_Combo) m_Combo->AddCombo();
    if (type == eAttackType::SKILL1) WaitCombo(EtcTable().COMBO_SKILL_REDUCE_WAIT);
}

int32_t mbUIMan::GetComboNum() const {
    return m_Combo ? m_Combo->GetComboNum() : 0;
}
int32_t mbUIMan::GetComboNumMax() const {
    return m_Combo ? m_Combo->GetComboNumMax() : 0;
}
// Without a combo object the rate is a neutral 1, while the two counts above fall back to 0.
float mbUIMan::GetComboRate() const {
    return m_Combo ? m_Combo->GetComboRate() : 1.0f;
}

void mbUIMan::ComboTimerMaxBonus(float seconds) {
    if (m_Combo) m_Combo->m_TimerMaxBonus = seconds;
}

// A pause has no flag of its own: it is a hold time of COMBO_PAUSE_TIMER or more.
bool mbUIMan::IsComboPause() const {
    return m_Combo && m_Combo->m_AddTimer >= COMBO_PAUSE_TIMER;
}

void mbUIMan::SetComboTimer(float seconds) {
    if (m_Combo) m_Combo->SetComboTimerMax(seconds);
}

// Holds the combo timer for a while, or pauses it when seconds is at least COMBO_PAUSE_TIMER.
void mbUIMan::WaitCombo(float seconds) {
    if (!m_Combo) return;
    float& hold = m_Combo->m_AddTimer;
    // During a pause only a call with 0 has an effect, by ending it. Other values are dropped, so
    // a skill's short hold cannot cut the pause short.
    if (hold >= COMBO_PAUSE_TIMER) {
        if (seconds == 0) hold = 0;
        return;
    }
    // A pause is accepted at any time, an ordinary hold only while the combo timer is running. The
    // new value replaces the old one: a hold of 1 after 3 leaves 1.
    if (seconds >= COMBO_PAUSE_TIMER || m_Combo->m_Timer > 0) hold = seconds;
}

}  // namespace Braxo::Play
