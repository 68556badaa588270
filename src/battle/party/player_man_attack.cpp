// The party manager's look-ups of custom, accessory and passive skills, and the damage a hit by a unit
// of the party deals: attack value and power, element factor, and every bonus and side effect of one
// hit. DamageSkillsEffect runs on every hit, so it finds the target's components once and keeps them.
#include <cmath>

#include "battle/bullets/bullet_man.h"
#include "battle/collision/info.h"
#include "battle/effects/follow.h"
#include "battle/effects/markers.h"
#include "battle/effects/particle_switches.h"
#include "battle/enemies/boss_action_main.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/enemies/monster_gimmick_action_base.h"
#include "battle/gimmicks/gimmick_action_base.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/healer_eigenvalue.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/knight_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/player_man_formulas.h"
#include "battle/party/samurai_eigenvalue.h"
#include "battle/party/wizard_eigenvalue.h"
#include "battle/runtime/entry_man.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/scene/component.h"

namespace Braxo::Play {

using GM::eAccessoryEffect;
using GM::eCustomSkillType;
using GM::ePassiveSkill;
using GM::eSpecialSpec;
using eAttackType = mbPlayerActionBase::eAttackType;

namespace {

constexpr int kWeaponWeakeningFlag = 1 << 7;  // stage gimmick 7 in the spawn manager's flag word
constexpr int kShieldMonster = 1;
constexpr int kReflectBarrierMonster = 2;
constexpr int kTombstoneMonster = 10;
constexpr int kMapGate = 11;
constexpr int kCoinLaunchBase = 21;  // merged launch base of the party's coins

// The components of a hit target that the formulas read, found once per hit.
struct TargetView {
    mbEnemyActionBase* enemy = nullptr;  // in the target or its children
    mbBossActionMain* boss = nullptr;    // in the target or its children
    mbGimmickActionBase* mapGimmick = nullptr;
    mbMonsterGimmickActionBase* monsterGimmick = nullptr;

    explicit TargetView(const GameObject* obj) {
        if (!obj) return;
        enemy = obj->getComponentInChildren<mbEnemyActionBase>().get();
        if (!enemy) boss = obj->getComponentInChildren<mbBossActionMain>().get();
        mapGimmick = obj->getComponent<mbGimmickActionBase>().get();
        monsterGimmick = obj->getComponent<mbMonsterGimmickActionBase>().get();
    }
    // Zero stands for a target without the component, so it must stay distinct from the action ids
    // these results are compared with. The two accessors read different components, and an id from
    // one says nothing about the other.
    int monsterAction() const { return monsterGimmick ? monsterGimmick->m_ActionTypeId : 0; }
    int mapAction() const { return mapGimmick ? mapGimmick->m_ActionTypeId : 0; }
    // Health of the enemy, else of the boss; none without either.
    std::optional<int64_t> health() const {
        if (enemy) return enemy->m_Health;
        if (boss) return boss->health();
        return std::nullopt;
    }
};

// CalcAttackValue joins these as damage × (A+1) × M × power × (W+1) × element × critical × (P+1) ×
// D, then adds F. Bonuses that add up start at 0 and multipliers at 1, so a factor that no skill
// touches leaves the damage as it was.
struct DamageFactors {
    float D = 1;  // damage multiplier
    float C = 1;  // critical-chance multiplier
    float P = 0;  // target bonus
    float A = 0;  // attack bonus
    float W = 0;  // power bonus
    float M = 1;  // attack multiplier
    // Critical multiplier. A value above 1 is what marks the hit as critical, both in
    // DamageSkillsEffect and in CalcAttackValue.
    float crd = 1;
    // Counts only when crd is above 1, so it may be filled in before the critical roll is decided.
    float K = 0;  // critical bonus
    // Flat damage, added after all the multiplying, so no rate scales it.
    int64_t F = 0;
};

// Skill and accessory values that go through here are held in percent, while the fields of
// DamageFactors are fractions: 25 becomes 0.25.
float percent(float rate) {
    return rate * 0.01f;
}

}  // namespace

// The limit itself counts as a pinch: with a boostLife of 1000 and a rate of 0.25, 250 HP is in
// and 251 is not. Without m_Param there is no full life to measure against, so the answer is
// false.
bool InPinch(const mbPlayerMan& man, float rate) {
    if (!man.m_Param) return false;
    return man.m_HP <= toLong(static_cast<float>(man.m_Param->boostLife) * rate);
}

// Shared by the weakened shot in GetAttack2 and the final sum in CalcAttackValue, so that both
// round the same way.
int64_t RoundHalfEven(double value) {
    return toLong(roundEven(value));
}

// ---- look-ups

float mbPlayerMan::GetCustomSkillRate(eCustomSkillType skill, int playerIndex) const {
    // A negative index means the unit on the field. The range is tested after that swap, because
    // m_PlayIndex may itself name no slot.
    int slot = playerIndex < 0 ? m_PlayIndex : playerIndex;
    if (slot < 0 || slot >= static_cast<int>(m_PlayerInfo.size()) || !m_PlayerInfo[slot]) return 0;
    // The first entry of the wanted type wins and later ones of the same type are ignored, unlike
    // accessory effects, which are summed.
    for (const cCustomSkillInfomation& cs : m_PlayerInfo[slot]->customSkills)
        if (cs.skillType == skill) return cs.param;
    return 0;
}

// Adds up every entry with this effect, so two accessories of 5 and 3 give 8. A negative playId
// gives 0 here; it does not fall back to the unit on the field as the skill look-ups do.
float mbPlayerMan::GetAccessoryEffectRate(eAccessoryEffect effect, int playId) const {
    if (playId < 0 || playId >= static_cast<int>(m_PlayerInfo.size()) || !m_PlayerInfo[playId]) return 0;
    float sum = 0;
    for (const cAccessoryEffectInfomation& a : m_PlayerInfo[playId]->accessoryEffects)
        if (a.effect == effect) sum += a.param;
    return sum;
}

// Returns 0 for a skill the unit lacks, an id outside 1 to 184, a slot out of range or a missing
// table. Callers can therefore test the rate alone to learn whether the skill applies.
float mbPlayerMan::GetPassiveSkillRate(ePassiveSkill skill, int playerIndex) const {
    int slot = playerIndex < 0 ? m_PlayIndex : playerIndex;
    int id = static_cast<int>(skill);
    if (id < 1 || id > 184 || slot < 0 || slot >= PARTY_MAX_NUM || !m_PassiveSkillInfo) return 0;
    if (slot >= static_cast<int>(m_PassiveSkillInfo->size())) return 0;
    // A skill that is cooling down reads as if the unit did not have it. This is what holds back
    // LifeAbsorption and CriticalHeal between uses, since DamageSkillsEffect makes no cooldown
    // check of its own.
    if (m_PassiveSkillCoolDownTime[slot][id] != 0) return 0;
    const auto& rates = (*m_PassiveSkillInfo)[slot].rates;
    return rates && id < static_cast<int>(rates->size()) ? (*rates)[id] : 0;
}

// Picks the one strongest rate instead of a sum. If no skill has a rate, the result is 0 and
// maxIdx keeps the caller's value, so the caller must set it beforehand.
float mbPlayerMan::GetPassiveSkillRates(const std::vector<ePassiveSkill>& skills, int& maxIdx,
                                        int playerIndex) const {
    float result = 0;
    for (size_t i = 0; i < skills.size(); ++i) {
        float rate = GetPassiveSkillRate(skills[i], playerIndex);
        // The first nonzero rate fixes the sign, and after that only a rate of the same sign and
        // larger size replaces it. Rates of 10, -30 and 20 give 10, skip -30, then take 20 with
        // maxIdx 2.
        bool keep = (rate > 0 && result >= 0 && rate > result) || (rate < 0 && result <= 0 && rate < result);
        if (!keep) continue;
        result = rate;
        maxIdx = static_cast<int>(i);
    }
    return result;
}

// Reads the slot of the unit on the field; PassiveActiveTime does the same for a slot the caller
// names.
float mbPlayerMan::GetPassiveSkillActiveTime(ePassiveSkill skill) const {
    int id = static_cast<int>(skill);
    if (id < 0 || id >= PASSIVE_SKILL_NUM || m_PlayIndex < 0 || m_PlayIndex >= PARTY_MAX_NUM) return 0;
    return m_PassiveSkillActiveTime[m_PlayIndex][id];
}

bool mbPlayerMan::CheckPassiveSkill(const std::vector<ePassiveSkill>* psList, ePassiveSkill val) const {
    if (!psList) return false;
    for (ePassiveSkill s : *psList)
        if (s == val) return true;
    return false;
}

// ---- attack value and element

int64_t mbPlayerMan::GetAttack2(int index, eAttackType atkType, float& _pow) const {
    // The index must name a filled slot: at() throws for one out of range, and the entry is
    // dereferenced without a null test.
    const cPlayerInformation& R = *m_PlayerInfo.at(static_cast<size_t>(index));
    const cEtcEigenvalue& etc = *ETC;
    float rate = GetCustomSkillRate(eCustomSkillType::Attack, index);
    // The attack rate belongs to the unit at index, but the pinch and first-time bonuses are read
    // with -1, so they come from the unit on the field and add to whichever unit is asked about.
    float onPinch = GetCustomSkillRate(eCustomSkillType::AttackUpOnPinch, -1);
    if (onPinch > 0 && InPinch(*this, etc.CS_ATTACK_UP_ON_PINCH_RATE)) rate += onPinch;
    float atFirst = GetCustomSkillRate(eCustomSkillType::AttackUpAtFirst, -1);
    // A rate above 0 proves that m_PlayIndex names a filled slot, so the test order keeps the
    // count from being read with a bad index.
    if (atFirst > 0 && m_AttackUpAtFirstCount[m_PlayIndex] < etc.CS_ATTACK_UP_FIRST_TIME) rate += atFirst;

    // An attack type without a case leaves the power at 0. CalcAttackValue multiplies by it, so
    // such a hit deals no more than the flat part of the damage.
    _pow = 0;
    switch (atkType) {
        case eAttackType::SHOT: {
            _pow = 1 + GetCustomSkillRate(eCustomSkillType::ShotPower, index);
            mbEntryMan* entry = mbEntryMan::Instance();
            bool weakened = entry && (entry->m_StageGimmickFlag & kWeaponWeakeningFlag) != 0;
            if (weakened && !HaveSpecialSpec(eSpecialSpec::WeaponWeakeningInvalid)) {
                // Here the attack rate, the weakening and the dumbbell multiply each other, while
                // the normal path below adds them up. With attack 1000, rate 0.25, a reduction of
                // 0.5 and a dumbbell of 1, the result is 1000 × 1.25 × 0.5 = 625. atkPlus is added
                // afterwards and is not weakened.
                float factor = (rate + 1) * ((1 - GIMMICK->WEAPON_WEAKNING_SUB_RATE) * PowerDumbbell);
                return RoundHalfEven(static_cast<float>(R.attack) * factor) + R.atkPlus;
            }
            break;
        }
        case eAttackType::SKILL1:
            _pow = R.powerOfSkill1 * (GetCustomSkillRate(eCustomSkillType::ASPower, index) + 1);
            break;
        case eAttackType::BOMB:
            _pow = R.powerOfBomb * (GetCustomSkillRate(eCustomSkillType::BombPower, index) + 1);
            break;
        case eAttackType::MULTIPLE_DESTRUCTION:
            _pow = 1;
            break;
        default:
            break;
    }
    // Rounded up, so even a small rate on a small attack gives something: 30 × 0.25 = 7.5 adds 8.
    int64_t extra = static_cast<int64_t>(std::ceil(rate * static_cast<float>(R.attack)));
    // The dumbbell raises the base attack and not the skill bonus. Attack 1000, rate 0.25 and a
    // dumbbell of 1.5 give 1000 + 250 + 500 = 1750, plus atkPlus.
    if (PowerDumbbell > 1)
        return R.atkPlus + extra + toLong(static_cast<float>(R.attack) * (PowerDumbbell - 1)) + R.attack;
    return R.atkPlus + R.attack + extra;
}

float mbPlayerMan::ElementRatePlayerAttack(GM::eElement atk, GM::eElement def, int& updown) const {
    float e = cCalc::ElementRate(atk, def, false);
    // Taken before any passive raises the rate, so updown reflects the element match-up alone.
    updown = cCalc::ConvElement(e);
    ePassiveSkill raise = ePassiveSkill::None;
    switch (def) {
        case GM::eElement::Flame:
            raise = ePassiveSkill::RaiseFlameDamage;
            break;
        case GM::eElement::Aqua:
            raise = ePassiveSkill::RaiseAquaDamage;
            break;
        case GM::eElement::Breeze:
            raise = ePassiveSkill::RaiseBreezeDamage;
            break;
        case GM::eElement::Light:
            raise = ePassiveSkill::RaiseLightDamage;
            break;
        case GM::eElement::Dark:
            raise = ePassiveSkill::RaiseDarkDamage;
            break;
        default:
            // Other elements have no raising skill, so the plain rate is final.
            return e;
    }
    // The skill belongs to the unit on the field and scales the element rate instead of adding to
    // it: a rate of 1.5 with a skill of 20 gives 1.5 × 1.2 = 1.8.
    float r = GetPassiveSkillRate(raise, -1);
    if (r > 0) e *= r * 0.01f + 1;
    return e;
}

float mbPlayerMan::GetDamagePlusRatByCustomSkill(GM::eElement targetElem, int playId,
                                                 const std::vector<eCustomSkillType>& css) const {
    // css must list its skills in the order Flame, Aqua, Breeze, since k is a position in it.
    // Another element, or a list too short for k, gives 0.
    int k = -1;
    if (targetElem == GM::eElement::Flame) k = 0;
    if (targetElem == GM::eElement::Aqua) k = 1;
    if (targetElem == GM::eElement::Breeze) k = 2;
    if (k < 0 || k >= static_cast<int>(css.size())) return 0;
    return GetCustomSkillRate(css[k], playId);
}

// ---- damage of a party hit

int64_t mbPlayerMan::DamageSkillsEffect(eCollisionLayer targetLayer, Ref<GameObject> targetObj, int playId,
                                        int64_t damage, float _pow, float elementRate, eAttackType attackType,
                                        bool& critical, bool atkCalcMode) {
    const cGimmickEigenvalue& gim = *GIMMICK;
    const GameObject* target = targetObj.get();
    const TargetView view(target);
    const bool enemyLayer = targetLayer == eCollisionLayer::ENEMY;
    // The hitting unit need not be the one on the field. Its own stats and custom skills are read
    // with playId, while passives and accessories come from the unit on the field. Heals, gauge
    // charges and the start of timed skills need the two to be the same.
    const bool onField = playId == m_PlayIndex;
    const cPlayerInformation& R = *m_PlayerInfo.at(static_cast<size_t>(playId));
    mbUIMan* hud = mbUIMan::Instance();
    DamageFactors f;
    // A rate of -1 as index means the unit on the field, so each passive below is that unit's,
    // whoever made the hit.
    auto rate = [this](ePassiveSkill s) { return GetPassiveSkillRate(s, -1); };
    auto multiply = [&f](float d, float c) {
        f.D *= d;
        f.C *= c;
    };

    // Shield and gate breakers.
    if (targetLayer == eCollisionLayer::MONSTER_GIMMICK && view.monsterAction() == kShieldMonster) {
        // The stronger spec takes the place of the weaker one, so a unit with both gets one pair
        // of rates. Plain assignment is enough because D and C are still 1 at this point.
        if (HaveSpecialSpec(eSpecialSpec::BreakShield2)) {
            f.D = gim.BREAK_SHIELD2_DAMAGE_RATE;
            f.C = gim.BREAK_SHIELD2_CRITICAL_RATE;
        } else if (HaveSpecialSpec(eSpecialSpec::BreakShield)) {
            f.D = gim.BREAK_SHIELD_DAMAGE_RATE;
            f.C = gim.BREAK_SHIELD_CRITICAL_RATE;
        }
        if (HaveSpecialSpec(eSpecialSpec::BreakGate) && view.mapAction() == kMapGate)
            multiply(gim.BREAK_GATE_DAMAGE_RATE, gim.BREAK_GATE_CRITICAL_RATE);
    }

    const GM::eElement targetElement = target ? cCalc::GetElement(targetObj) : GM::eElement::None;

    // Enemy bonuses.
    if (enemyLayer) {
        using enum eCustomSkillType;
        // P is assigned here and added to further down, so this choice has to stay ahead of the
        // size, family and element bonuses or it would wipe them out.
        if (attackType == eAttackType::SHOT)
            f.P = GetDamagePlusRatByCustomSkill(targetElement, playId,
                                                {ShotUpToFlame, ShotUpToAqua, ShotUpToBreeze});
        else if (attackType == eAttackType::SKILL1)
            f.P =
                GetDamagePlusRatByCustomSkill(targetElement, playId, {ASUpToFlame, ASUpToAqua, ASUpToBreeze});
        else if (attackType == eAttackType::BOMB)
            f.P = GetDamagePlusRatByCustomSkill(targetElement, playId,
                                                {BombUpToFlame, BombUpToAqua, BombUpToBreeze});
        if (view.enemy && view.enemy->IsMimic && HaveSpecialSpec(eSpecialSpec::MimicSensing))
            multiply(gim.MIMIC_DAMAGE_RATE, gim.MIMIC_CRITICAL_RATE);
        if (view.enemy && view.enemy->m_AlterEgo && HaveSpecialSpec(eSpecialSpec::BreakAlterEgo))
            multiply(gim.BREAK_ALTEREGO_DAMAGE_RATE, gim.BREAK_ALTEREGO_CRITICAL_RATE);
        // Stays empty for a unit boss or a target with neither component. An empty optional equals
        // none of the sizes, so such a target gets no size bonus.
        std::optional<GM::eEnemySize> size;
        if (view.enemy)
            size = view.enemy->m_Size;
        else if (view.boss && !view.boss->IsUnitBoss)
            size = view.boss->m_Size;
        if (size == GM::eEnemySize::L) f.P += GetCustomSkillRate(DamageToSizeL, playId);
        if (size == GM::eEnemySize::M) f.P += GetCustomSkillRate(DamageToSizeM, playId);
        if (size == GM::eEnemySize::S) f.P += GetCustomSkillRate(DamageToSizeS, playId);
        if (m_SlayerFlag != 0 || m_BusterFlag != 0) {
            int family = view.enemy  ? static_cast<int>(view.enemy->Family)
                         : view.boss ? static_cast<int>(view.boss->Family)
                                     : 0;
            if (family != 0) {
                // Each family has one bit in the flag words: family 3 is tested with 1 << 3 = 8.
                // Family 0 is left out above and earns no bonus.
                int bit = 1 << family;
                // The slayer flag is tested first, so a family in both words gets +1.0 and triple
                // critical chance, not the buster's +0.5 and double on top.
                if (m_SlayerFlag & bit) {
                    f.P += 1.0f;
                    f.C *= 3;
                } else if (m_BusterFlag & bit) {
                    f.P += 0.5f;
                    f.C *= 2;
                }
            }
        }
    }

    // Reflect barriers and tombstones.
    if (targetLayer == eCollisionLayer::MONSTER_GIMMICK && view.monsterAction() == kReflectBarrierMonster) {
        if (HaveSpecialSpec(eSpecialSpec::BreakShield2))
            multiply(gim.BREAK_REFLECT_BARRIER2_DAMAGE_RATE, gim.BREAK_REFLECT_BARRIER2_CRITICAL_RATE);
        else if (HaveSpecialSpec(eSpecialSpec::BreakShield))
            multiply(gim.BREAK_REFLECT_BARRIER_DAMAGE_RATE, gim.BREAK_REFLECT_BARRIER_CRITICAL_RATE);
    }
    if (targetLayer == eCollisionLayer::TOMB_STONE && view.monsterAction() == kTombstoneMonster &&
        HaveSpecialSpec(eSpecialSpec::BreakTombstone))
        multiply(gim.BREAK_TOMBSTONE_DAMAGE_RATE, gim.BREAK_TOMBSTONE_CRITICAL_RATE);

    // Critical.
    if (attackType == eAttackType::SHOT || attackType == eAttackType::SKILL1) {
        // Custom skill rates are already fractions, while the accessory sum and CriticalRateAdd
        // are in percent and are scaled before they join. Only shots and the action skill reach
        // this roll; other types keep crd at 1 and leave the caller's critical flag alone.
        float bonus =
            GetCustomSkillRate(eCustomSkillType::CriticalRate, playId) +
            (GetAccessoryEffectRate(eAccessoryEffect::CriticalRateAdd, m_PlayIndex) + CriticalRateAdd) *
                0.01f;
        float trade = rate(ePassiveSkill::CriticalTrade);
        if (trade > 0) {
            f.C *= WIZARD->CRITICAL_TRADE_RATE;
            // Stored before the roll but harmless on a normal hit, since K is ignored while crd is
            // 1. On a critical it is added to the other critical bonuses.
            f.K = percent(trade);
        }
        float risk = rate(ePassiveSkill::HighRiskHighReturn);
        if (risk > 0 && KasliChoiceHit) bonus += percent(risk);
        if (rate(ePassiveSkill::CriticalCoin2) > 0) bonus += HUNTER->CRITICAL_COIN2_CR_PLUS;
        // C multiplies the skill bonuses as well as the unit's own rate: with C 3, a critical rate
        // of 0.1 and a bonus of 0.05, the chance is 0.45.
        float chance = f.C * (R.criticalRate + bonus);
        // A caller that passes critical as true has already settled the matter: the roll becomes
        // 0, and any chance that is not negative passes.
        float roll = critical ? 0 : Random::shared().value();
        if (chance >= roll) {
            float severe = rate(ePassiveSkill::SeverePain);
            f.K = GetCustomSkillRate(eCustomSkillType::CriticalDamage, playId) + f.K +
                  (severe > 0 ? percent(severe) : 0);
            // Assigned, not added, so the roll must come before the element, race and flying
            // bonuses that add to F below.
            f.F = CriticalDamageAdd;
            f.crd = R.powerOfCritical;
            critical = true;
        } else {
            f.F = 0;
            f.crd = 1;
        }
    }
    // Taken from the multiplier and not from the critical flag. A unit whose powerOfCritical is 1
    // or less sets the flag but triggers no critical side effect, in line with the test in
    // CalcAttackValue.
    const bool isCritical = f.crd > 1;

    // Power bonus.
    if (attackType == eAttackType::SKILL1)
        f.W = percent(ActionSkillEffectAdd);
    else if (attackType == eAttackType::BOMB && R.playerClass != GM::eUnitClass::Wizard)
        f.W = percent(NoWizardBombPowerAdd);

    // Per-layer bonuses.
    if (enemyLayer) {
        int e = static_cast<int>(targetElement);
        // The element indexes two tables of different kinds: dmgPlusRate adds to the target bonus
        // as a rate, dmgPlusElem to the flat damage. Each has its own bounds test because their
        // sizes may differ.
        if (e >= 0 && e < static_cast<int>(R.dmgPlusRate.size())) f.P += R.dmgPlusRate[e];
        if (e >= 0 && e < static_cast<int>(dmgPlusElem.size())) f.F += dmgPlusElem[e];
        std::optional<int> race;
        bool flying = false;
        bool demon = false;
        if (view.enemy) {
            race = static_cast<int>(view.enemy->Race);
            flying = view.enemy->IsFly;
            demon = view.enemy->Family == GM::eFamily::Demon;
        } else if (view.boss) {
            race = static_cast<int>(view.boss->Race);
            flying = view.boss->IsFly;
            demon = view.boss->Family == GM::eFamily::Demon;
        }
        // Race is set only when an enemy or boss was found, so a target on the enemy layer with
        // neither gets no race, flying or healer bonus.
        if (race) {
            if (*race >= 0 && *race < static_cast<int>(dmgPlusRace.size())) f.F += dmgPlusRace[*race];
            f.F += flying ? FlyingDamagaAdd : NotFlyingDamageAdd;
            bool zombi = *race == static_cast<int>(GM::eEnemyRace::Zombi);
            if (R.playerClass == GM::eUnitClass::Healer && (zombi || demon))
                f.D *= HEALER->SPECIAL_DAMAGE_MULT;
        }
    } else if (targetLayer == eCollisionLayer::TOMB_STONE) {
        // Tombs and gates have reserved places in the same table that holds the element rates.
        f.P += R.dmgPlusRate[cPlayerInformation::DPR_ID_TOMB];
    } else if (targetLayer == eCollisionLayer::MAP_GIMMICK && view.mapAction() == kMapGate) {
        f.P += R.dmgPlusRate[cPlayerInformation::DPR_ID_GATE];
    }

    // Accessories of the unit on the field.
    if (m_PlayIndex >= 0 && m_PlayIndex < static_cast<int>(m_PlayerInfo.size()) &&
        m_PlayerInfo[m_PlayIndex]) {
        for (const cAccessoryEffectInfomation& a : m_PlayerInfo[m_PlayIndex]->accessoryEffects) {
            if (a.effect == eAccessoryEffect::BombDamageAdd && attackType == eAttackType::BOMB)
                f.A += percent(a.param);
            if (a.effect == eAccessoryEffect::SkillAttackAdd && attackType == eAttackType::SKILL1)
                f.W += percent(a.param);
        }
    }

    // Pinch skills.
    {
        // A shot uses the stronger of the two pinch skills, the action skill only PinchChance2.
        // For other types r stays 0 and nothing is added.
        float r = 0;
        int idx = 0;
        static const std::vector<ePassiveSkill> pinchSkills{ePassiveSkill::PinchChance,
                                                            ePassiveSkill::PinchChance2};
        if (attackType == eAttackType::SHOT)
            r = GetPassiveSkillRates(pinchSkills, idx, -1);
        else if (attackType == eAttackType::SKILL1)
            r = rate(ePassiveSkill::PinchChance2);
        if (r != 0 && InPinch(*this, KNIGHT->PINCH_CHANCE_RATE)) f.A += percent(r);
        float boats = rate(ePassiveSkill::BurnOnesBoats);
        if (boats > 0 && attackType == eAttackType::SKILL1 && InPinch(*this, KNIGHT->BURN_ONES_BOATS_RATE))
            f.A += percent(boats);
    }

    // Critical heal.
    if (onField && !atkCalcMode) {
        float r = rate(ePassiveSkill::CriticalHeal);
        if (r > 0 && isCritical && m_HP >= 1 && KNIGHT->CRITICAL_HEAL_RATE < Random::shared().value() &&
            cCalc::GetBreakable(targetObj)) {
            HealEffect(1 << m_PlayIndex);
            PlayerHeal(static_cast<int64_t>(r), -1);
            startRoutine(CoolDownAction(ePassiveSkill::CriticalHeal, KNIGHT->CRITICAL_HEAL_COOL_DOWN_TIME));
            if (hud) hud->AddIcon(1, static_cast<int>(ePassiveSkill::CriticalHeal));
        }
    }

    // Ochoshimono: a step of attack per combo step.
    if (float r = rate(ePassiveSkill::Ochoshimono); r > 0) {
        int combo = hud ? hud->GetComboNum() : 0;
        int step = HUNTER->OCHOSIMONO_STEP;
        // Whole steps count, up to the limit: combo 35 with a step of 10 is level 3, and a skill
        // of 5 then adds 0.15. A step of 0 gives level 0 and avoids the division. The combo is
        // read before ApplyHitSideEffects, so what HitCombo adds on this hit cannot raise this
        // bonus.
        int level = std::min(step == 0 ? 0 : combo / step, HUNTER->OCHOSIMONO_MAX_LEVEL);
        f.A += percent(r) * static_cast<float>(level);
    }

    // Hit side effects.
    if (enemyLayer && !atkCalcMode) ApplyHitSideEffects(*this, targetObj, playId, attackType, isCritical);

    // Attack bonuses.
    if (float r = rate(ePassiveSkill::EquivalentExchange); r > 0) f.A += percent(r);
    // Needs exactly full life; a single lost point ends the bonus.
    if (float r = rate(ePassiveSkill::PerfectPlay); r > 0 && m_Param && m_HP == m_Param->boostLife)
        f.A += percent(r);
    if (GetPassiveSkillActiveTime(ePassiveSkill::NutritionalFortification) > 0 &&
        attackType == eAttackType::SKILL1)
        f.A += percent(rate(ePassiveSkill::NutritionalFortification));
    if (float r = rate(ePassiveSkill::Revelation); r > 0) {
        // Read before the timer is started below, so the critical hit that sets the skill off does
        // not profit from it. While it is active, further criticals do not start it again.
        bool active = PassiveActiveTime(*this, playId, ePassiveSkill::Revelation) > 0;
        if (active) f.A += percent(r);
        if (!atkCalcMode && !active && isCritical && onField) {
            startRoutine(PassiveActiveTimerAction(ePassiveSkill::Revelation, WIZARD->REVELATION_TIME));
            if (hud) hud->AddIcon(1, static_cast<int>(ePassiveSkill::Revelation));
        }
    }
    float md = rate(ePassiveSkill::MultipleDestruction);
    // The rate replaces the multiplier instead of raising it: 250 means 2.5 times, not 3.5.
    f.M = md > 0 && attackType == eAttackType::MULTIPLE_DESTRUCTION ? percent(md) : 1;
    if (float r = rate(ePassiveSkill::WinALotInSmallGroups); r > 0) f.A += percent(r) * m_SmallGroupsRate;
    if (float r = rate(ePassiveSkill::ShakingWithExcitement);
        r > 0 && GetPassiveSkillActiveTime(ePassiveSkill::ShakingWithExcitement) > 0)
        f.A += percent(r);
    if (float r = rate(ePassiveSkill::Overconfidence); r > 0) {
        // One attack type feeds another: an action skill hit on an enemy starts the time, and
        // shots get the bonus while it runs.
        bool active = PassiveActiveTime(*this, playId, ePassiveSkill::Overconfidence) > 0;
        if (attackType == eAttackType::SHOT && active) f.A += r * WIZARD->OVERCONFIDENCE_ATTACK_SCALE * 0.01f;
        if (!atkCalcMode && enemyLayer && attackType == eAttackType::SKILL1 && !active && onField) {
            startRoutine(
                PassiveActiveTimerAction(ePassiveSkill::Overconfidence, WIZARD->OVERCONFIDENCE_TIME));
            if (hud) hud->AddIcon(1, static_cast<int>(ePassiveSkill::Overconfidence));
        }
    }
    if (float r = rate(ePassiveSkill::SpiritOutbursts); r > 0 && attackType == eAttackType::BOMB)
        f.A += percent(r);
    if (float r = rate(ePassiveSkill::GardenOfThorns); r > 0 && enemyLayer && target) {
        // Each hit on the same enemy grows the bonus by a step, from the second hit on.
        if (auto thorns = targetObj->getComponent<mbGardenOfThorns>()) {
            // A mere calculation must leave the target as it is, so it reads the count of the last
            // real hit and, on a target without the component, adds none.
            if (!atkCalcMode) ++thorns->m_HitCount;
            // The count lives on the target and the first hit earns nothing. The skill's rate caps
            // the number of steps: on the fourth hit t is 3, and with a rate of 5 and 2 percent
            // per step the bonus is 0.06.
            int t = thorns->m_HitCount - 1;
            if (t >= 1)
                f.A += static_cast<float>(std::min(t, static_cast<int>(r))) * WIZARD->GARDEN_OF_THORNS_ADD *
                       0.01f;
        } else if (!atkCalcMode) {
            targetObj->addComponent<mbGardenOfThorns>()->m_HitCount = 1;
        }
    }
    if (float r = rate(ePassiveSkill::SamuraiPartySkill01);
        r > 0 && attackType == eAttackType::SKILL1 && m_Param) {
        float life = static_cast<float>(m_Param->boostLife);
        // Counts how many steps of life are lost, a step being a percentage of full life. With
        // life 1000, 650 HP left and 10 percent steps, q is 350 / 100 = 3.5.
        float q = static_cast<float>(m_Param->boostLife - m_HP) /
                  (SAMURAI->PARTY_SKILL1_REDUCE_LIFE * 0.01f * life);
        // Only whole steps count, so a q of 3.5 with a rate of 5 adds 0.15.
        if (q >= 1) f.A += r * std::floor(q) * 0.01f;
    }
    if (float r = rate(ePassiveSkill::SamuraiPartySkill02); r > 0 && attackType == eAttackType::SKILL1) {
        int v = std::min(m_SamuraiPS2Level[m_PlayIndex], SAMURAI->PARTY_SKILL2_LEVELUP_LIMIT);
        if (v >= 1) f.A += r * static_cast<float>(v) * 0.01f;
    }
    // Already a fraction, so it joins the attack bonus without the percent scaling.
    if (m_NightwalkerPS1Count2 > 0) f.A += m_NightwalkerPS1Count2;

    // Captures by reference and works on the factors as they stand when it is called, so every
    // bonus has to be in place before the first call.
    auto value = [&] {
        return CalcAttackValue(damage, f.A, f.M, _pow, f.W, elementRate, f.crd, f.K, f.P, f.D, f.F);
    };

    // Gauge charges and drains that depend on whether the hit kills.
    if (onField && !atkCalcMode && enemyLayer) {
        // A target without a known health is never counted as killed. Health equal to the damage
        // is a kill.
        auto lethal = [&view](int64_t v) {
            std::optional<int64_t> health = view.health();
            return health && *health <= v;
        };
        if (attackType == eAttackType::SHOT) {
            if (float r = rate(ePassiveSkill::NerveConductionVelocity); r > 0 && hud)
                hud->PartialChargeBomb(percent(r));
            if (float r = rate(ePassiveSkill::JoyOfMuso); r > 0) {
                // The kill test needs the final damage, so it is worked out here and returned at
                // once instead of being computed again at the end.
                int64_t v = value();
                if (lethal(v) && hud) hud->PartialChargeBomb(percent(r));
                return v;
            }
        } else if (attackType == eAttackType::SKILL1) {
            if (float r = rate(ePassiveSkill::LifeAbsorption); r > 0) {
                int64_t v = value();
                // The heal and its cooldown follow only from a hit that kills, so weaker hits do
                // not use the skill up.
                if (lethal(v)) {
                    HealEffect(1 << m_PlayIndex);
                    PlayerHeal(static_cast<int64_t>(r), -1);
                    startRoutine(CoolDownAction(ePassiveSkill::LifeAbsorption,
                                                KNIGHT->LIFE_ABSORPTION_COOL_DOWN_TIME));
                    if (hud) hud->AddIcon(1, static_cast<int>(ePassiveSkill::LifeAbsorption));
                }
                return v;
            }
        }
    }
    return value();
}

int64_t mbPlayerMan::CalcAttackValue(int64_t damage, float atkPlusRate, float atkMultRate, float pow,
                                     float powPlusRate, float element, float crd, float crdPlusRate,
                                     float dmgPlusRate, float dmgMultRate, int64_t dmgPlus) const {
    // Bonuses of one kind are summed before they get here, and the kinds multiply each other. Two
    // attack bonuses of 0.2 give 1.4, while an attack bonus and a power bonus of 0.2 each give 1.2
    // × 1.2 = 1.44.
    float f = (atkPlusRate + 1) * atkMultRate;
    f = f * pow;
    f = f * (powPlusRate + 1);
    f = f * element;
    // On a normal hit the critical bonus drops out completely. With crd 2 and a bonus of 0.5 the
    // factor is 3.
    f = f * (crd > 1 ? (crdPlusRate + 1) * crd : 1.0f);
    f = (dmgPlusRate + 1) * f;
    f = f * dmgMultRate;
    // The last step is done in double because large damage values would lose units in float.
    // Damage 1000 with a factor of 12.15 and a flat 30 gives 12180.
    double value = static_cast<double>(dmgPlus) + static_cast<double>(damage) * static_cast<double>(f);
    return RoundHalfEven(value);
}

// Lets DamageSkillsEffect ask about the hitting unit's slot rather than the field unit's. A slot
// or id out of range reads as not active.
float PassiveActiveTime(const mbPlayerMan& man, int slot, ePassiveSkill skill) {
    int id = static_cast<int>(skill);
    if (slot < 0 || slot >= mbPlayerMan::PARTY_MAX_NUM || id < 0 || id >= mbPlayerMan::PASSIVE_SKILL_NUM)
        return 0;
    return man.m_PassiveSkillActiveTime[slot][id];
}

// Null when there is no bullet manager, when the layer has no place in the table or when its place
// is empty; callers must expect that.
Transform* LayerContainer(eCollisionLayer layer) {
    mbBulletMan* bman = mbBulletMan::Instance();
    // The cast turns a negative layer into a huge number, so the one upper bound test rejects it
    // too.
    size_t i = static_cast<size_t>(layer);
    if (!bman || i >= bman->m_LayersObj.size()) return nullptr;
    GameObject* obj = bman->m_LayersObj[i].get();
    return obj ? &obj->transform() : nullptr;
}

// Falls back to the unit itself when it has no shot collider, so the result is empty only if the
// bullet manager or its player object is missing.
Ref<GameObject> ShotColliderObject(const mbPlayerMan& man) {
    mbBulletMan* bman = mbBulletMan::Instance();
    if (!bman) return {};
    Ref<GameObject> unit = bman->m_PlayerObj;
    Ref<GameObject> collider = man.GetShotCollider(unit);
    return collider ? collider : unit;
}

// A barrier effect with a timed showing is made once and replayed on later firings; one without it
// goes when its time is over.
void ShowBarrier(Ref<GameObject>& slotObj, const Ref<GameObject>& org, float time) {
    // slotObj is the caller's own reference and must outlive the call, since it tells a first
    // firing from a later one. On a later firing org and time are not used.
    if (slotObj) {
        if (auto showing = slotObj->getComponentInChildren<Eff_ParticlePlayTime>(true)) showing->_play = true;
        return;
    }
    mbPlayerMan* man = mbPlayerMan::Instance().get();
    const GameObject* original = org.get();
    Ref<GameObject> at = man ? ShotColliderObject(*man) : Ref<GameObject>();
    // The slot stays empty when there is nothing to copy or nowhere to put it, so the next firing
    // tries again.
    if (!original || !at) return;
    slotObj = instantiate(*original, at->transform().position(), Quaternion{},
                          LayerContainer(eCollisionLayer::EFFECT));
    if (!slotObj) return;
    if (auto showing = slotObj->getComponentInChildren<Eff_ParticlePlayTime>(true))
        showing->_playTime = time;
    else
        destroy(slotObj, time);
    // It stays on its unit, and hides while another unit is on the field.
    Ref<mbFollow> follow = slotObj->getComponent<mbFollow>();
    // A follow component the copied effect already carries is reused, so that two of them do not
    // steer the same object.
    if (!follow) follow = slotObj->addComponent<mbFollow>();
    follow->m_TargetObj = at;
    follow->m_TargetIsPlayer = true;
    follow->m_ChangeMode = mbFollow::eChangeMode::PauseOff;
}

// Launches n coins one by one from the same position. Zero or a negative count does nothing and
// leaves the manager's coin settings untouched.
void LaunchPartyCoins(int n, Vector3 pos) {
    mbBulletMan* bman = mbBulletMan::Instance();
    if (!bman || n <= 0) return;
    // Target and speed are set on the manager once for the whole batch, so both calls must come
    // before the first launch.
    bman->CoinTargetObj(Ref<GameObject>());
    bman->SetCoinSpeed(n, 1);
    for (int i = 0; i < n; ++i)
        bman->LaunchBullet(pos, kCoinLaunchBase, 0, -1, mbBulletMan::eBulletType::ITEM, 0, 0, 0, 0, 0);
}

// Called for real hits on the enemy layer and not for mere calculations, because it drops coins,
// marks the target and changes the combo.
void ApplyHitSideEffects(mbPlayerMan& man, const Ref<GameObject>& target, int playId, eAttackType attackType,
                         bool critical) {
    mbUIMan* hud = mbUIMan::Instance();
    if (critical) {
        // GetPassiveSkillRates demands an index to write to; which of the two coin skills won is
        // not used here.
        int idx = 0;
        float r =
            man.GetPassiveSkillRates({ePassiveSkill::CriticalCoin, ePassiveSkill::CriticalCoin2}, idx, -1);
        // A target that has dropped its critical-hit coins once drops no more.
        GameObject* obj = target.get();
        if (r != 0 && Random::shared().value() < man.HUNTER->CRITICAL_COIN_RATE && obj &&
            !obj->getComponent<mbOlaWandorHave>()) {
            int n = static_cast<int>(r);
            float scale = man.ETC->COIN_NUM_SCALE;
            // Rounded up so that the bell never loses a part coin: 5 coins at a scale of 1.5
            // become 8.
            if (man.BlessingBell && scale > 1) n = static_cast<int>(std::ceil(static_cast<float>(n) * scale));
            LaunchPartyCoins(n, obj->transform().position());
            // Marked only after coins were launched, so a target whose roll failed can still drop
            // them on a later critical hit.
            obj->addComponent<mbOlaWandorHave>();
        }
    }
    // The coins above do not need the HUD, but both combo skills work through it, so this test has
    // to stay below them.
    if (!hud) return;
    if (float r = man.GetPassiveSkillRate(ePassiveSkill::ComboExpert, -1); r > 0 && !hud->IsComboPause())
        hud->WaitCombo(r);
    if (float r = man.GetPassiveSkillRate(ePassiveSkill::HitCombo, -1); r > 0) {
        int c = hud->GetComboNum();
        // The rate is a percentage set against a draw from 0 to 100, so 30 succeeds in about three
        // hits of ten. Once the combo reaches HIT_COMBO_NUM the skill adds nothing more.
        if (c >= 0 && c < man.HUNTER->HIT_COMBO_NUM && r >= Random::shared().range(0.0f, 100.0f))
            hud->AddCombo(playId, attackType);
    }
}

}  // namespace Braxo::Play
