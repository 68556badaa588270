// The party's factors of score and coins: per-unit score rules of restricted units, score points,
// special-spec score factors against gimmicks, stage gimmicks and families, the custom-skill score
// bonus, and three coin passive skills.
#include "battle/bullets/bullet_man.h"
#include "battle/collision/info.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/player_man_formulas.h"
#include "battle/runtime/entry_man.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"

namespace Braxo::Play {

using GM::eCustomSkillType;
using GM::ePassiveSkill;
using GM::eStageCondition;
using eAttackType = mbPlayerActionBase::eAttackType;

namespace {

constexpr size_t kScoreRuleBlock = 3;
constexpr float kSpecialSpecScore = 4;
constexpr float kBusterScore = 2;

// One shared bit is enough and more do not raise the factor: flags 6 and 4 share bit 4 and give 4,
// while 6 and 1 share none and give 1.
float flagFactor(int flag, int slotFlags) {
    return (flag & slotFlags) != 0 ? kSpecialSpecScore : 1.0f;
}

}  // namespace

// Rules are packed from the front, and a None entry marks a free place. Both vectors must keep the
// same length, since a rule and its factor are paired by index. The slot must hold a unit, as it
// is dereferenced unchecked.
void mbPlayerMan::AddScoreRule(int idx, eStageCondition cond, float value) {
    cPlayerInformation& r = *m_PlayerInfo.at(static_cast<size_t>(idx));
    // The first rule creates both vectors and takes index 0, which is why the search below starts
    // at 1.
    if (!r.m_ScoreSituation || !r.m_ScoreScale) {
        r.m_ScoreSituation = std::vector<eStageCondition>(kScoreRuleBlock, eStageCondition::None);
        r.m_ScoreScale = std::vector<float>(kScoreRuleBlock, 1.0f);
        (*r.m_ScoreSituation)[0] = cond;
        (*r.m_ScoreScale)[0] = value;
        return;
    }
    auto& situation = *r.m_ScoreSituation;
    auto& scale = *r.m_ScoreScale;
    for (size_t i = 1; i < situation.size(); ++i) {
        if (situation[i] != eStageCondition::None) continue;
        situation[i] = cond;
        scale[i] = value;
        return;
    }
    // No free place is left, so both vectors grow by one block. With three rules stored, the
    // fourth lands at index 3 and the length becomes 6, leaving two places free.
    size_t length = situation.size();
    situation.resize(length + kScoreRuleBlock, eStageCondition::None);
    scale.resize(length + kScoreRuleBlock, 1.0f);
    situation[length] = cond;
    scale[length] = value;
}

// With cond None it collects the factors for a defeat, chosen by attack type and updown; with the
// coin condition it collects only the coin factors. Other conditions apply no rule factor.
float mbPlayerMan::GetScoreCorrect(int idx, eStageCondition cond, eAttackType attackType, int updown) const {
    const cPlayerInformation& r = *m_PlayerInfo.at(static_cast<size_t>(idx));
    if (!r.m_ScoreSituation || !r.m_ScoreScale) return 1;
    const auto& situation = *r.m_ScoreSituation;
    const auto& scale = *r.m_ScoreScale;
    float result = 1;
    if (cond == eStageCondition::None) {
        for (size_t i = 0; i < situation.size(); ++i) {
            using enum eStageCondition;
            // A rule without a matching scale entry counts as 1.
            float factor = i < scale.size() ? scale[i] : 1.0f;
            switch (situation[i]) {
                // Matching rules multiply. With a general factor of 1.5 and a shot factor of 2, a
                // defeat by shot gets 3 and one by bomb gets 1.5.
                case DefeatScoreCorrectForRestrictUnit:
                    result *= factor;
                    break;
                case ShotDefeatScoreCorrectForRestrictUnit:
                    if (attackType == eAttackType::SHOT) result *= factor;
                    break;
                case SkillDefeatScoreCorrectForRestrictUnit:
                    if (attackType == eAttackType::SKILL1) result *= factor;
                    break;
                case BombDefeatScoreCorrectForRestrictUnit:
                    if (attackType == eAttackType::BOMB) result *= factor;
                    break;
                // An updown of 1 or more counts as a weak-point defeat, whatever the attack type.
                case WeakDefeatScoreCorrectForRestrictUnit:
                    if (updown >= 1) result *= factor;
                    break;
                case None:
                    return result;
                default:
                    break;
            }
        }
    } else if (cond == eStageCondition::CoinScoreCorrectForRestrictUnit) {
        // Stops at the first None, because rules are packed from the front and nothing can follow
        // it.
        for (size_t i = 0; i < situation.size() && situation[i] != eStageCondition::None; ++i)
            if (situation[i] == cond) result *= i < scale.size() ? scale[i] : 1.0f;
    }
    if (float pp = GetPassiveSkillRate(ePassiveSkill::PerfectPlay, idx); pp > 0) {
        // The unit in play is judged by the live m_HP, the others by the life stored in their own
        // record.
        bool full = idx == m_PlayIndex ? (m_Param && m_HP == m_Param->boostLife) : r.hP == r.boostLife;
        // Added after the factors have been multiplied: a product of 1.5 with a PerfectPlay rate
        // of 20 gives 1.7.
        if (full) result += pp * 0.01f;
    }
    return result;
}

float mbPlayerMan::ScoreAddRate(int playId, float) const {
    float s = 0;
    float atFirst = GetCustomSkillRate(eCustomSkillType::ScoreUpAtFirst, playId);
    // The early bonus lasts while this slot's count is below the limit: with a limit of 10, counts
    // 0 to 9 get it and 10 does not. The plain score bonus is added in either case.
    if (atFirst > 0 && m_ScoreUpAtFirstCount[playId] < ETC->CS_SCORE_UP_FIRST_TIME) s = atFirst;
    return s + GetCustomSkillRate(eCustomSkillType::Score, playId);
}

float mbPlayerMan::GetSP(int index) const {
    return m_PlayerInfo.at(static_cast<size_t>(index))->SP +
           GetAccessoryEffectRate(GM::eAccessoryEffect::ScorePointAdd, index) + InsectScorePointAdd;
}

float mbPlayerMan::GetMAC(int flag) const {
    return flagFactor(flag, m_MapGimmickFlags[m_PlayIndex]);
}

float mbPlayerMan::GetMOC(int flag) const {
    return flagFactor(flag, m_MonsterGimmickFlags[m_PlayIndex]);
}

float mbPlayerMan::GetSGC() const {
    mbEntryMan* entry = mbEntryMan::Instance();
    // Without an entry manager the flag is 0, which shares no bit, so the factor is 1.
    return flagFactor(entry ? entry->m_StageGimmickFlag : 0, m_StageGimmickFlags[m_PlayIndex]);
}

// Turns the family into a bit, so family 3 tests bit value 8. Slayer is tested first, and a unit
// with both flags gets 4, not 8.
float mbPlayerMan::GetRAC(GM::eFamily family) const {
    int bit = 1 << static_cast<int>(family);
    if (m_SlayerFlags[m_PlayIndex] & bit) return kSpecialSpecScore;
    if (m_BusterFlags[m_PlayIndex] & bit) return kBusterScore;
    return 1;
}

int mbPlayerMan::GetCoinThanLife() const {
    float r = GetPassiveSkillRate(ePassiveSkill::CoinThanLife, -1);
    // The random draw comes after the rate test, so a party without the skill takes no number from
    // the shared generator. The rate is the number of coins, with its fraction cut off.
    if (r > 0 && Random::shared().value() < HUNTER->COIN_THAN_LIFE_RATE) return static_cast<int>(r);
    return 0;
}

// Pays its rate as whole coins while the unit in play is in a pinch by this skill's own threshold,
// and 0 otherwise.
int mbPlayerMan::CrisisIsCoin() const {
    float r = GetPassiveSkillRate(ePassiveSkill::CrisisIsCoin, -1);
    if (r > 0 && InPinch(*this, HUNTER->CRISIS_IS_COIN_RATE)) return static_cast<int>(r);
    return 0;
}

float mbPlayerMan::KasliChoice() const {
    float r = GetPassiveSkillRate(ePassiveSkill::KasliChoice, -1);
    // Both the skill and the KasliChoiceHit flag are needed; a rate of 15 then gives 0.15.
    return r > 0 && KasliChoiceHit ? r * 0.01f : 0;
}

// Asks the collision info on the player object. If the bullet manager, the object or its info is
// missing, the answer is false.
bool mbPlayerMan::Invincible() const {
    mbBulletMan* bman = mbBulletMan::Instance();
    GameObject* unit = bman ? bman->m_PlayerObj.get() : nullptr;
    mbInfo* info = unit ? unit->getComponent<mbInfo>().get() : nullptr;
    return info && info->Invincible();
}

}  // namespace Braxo::Play
