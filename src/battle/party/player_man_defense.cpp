// The damage the unit on the field takes: the element factor and per-element reduction of an attack on
// it, every defensive passive, custom and party skill, support item and accessory, and the rescues
// and side effects that a hit or a lethal hit starts.
#include <cmath>

#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/collision_man.h"
#include "battle/collision/info.h"
#include "battle/controller/security.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/healer_eigenvalue.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/knight_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/player_man_formulas.h"
#include "battle/party/wizard_eigenvalue.h"
#include "core/sound/se.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/scene/component.h"

namespace Braxo::Play {

using GM::eCustomSkillType;
using GM::eElement;
using GM::ePassiveSkill;
using eAttackType = mbPlayerActionBase::eAttackType;

namespace {

// Turns one hit on the fielded unit into the life it loses. DamageSomethingEffect gathers an
// element factor, a summed damage multiplier and a flat deduction, passes them to CalcDamage, and
// then uses the result to decide on heals and rescues. Several reductions depend on active times
// that the combo and coin methods start, and some are paid for or triggered by the hit itself.
// Computing the damage therefore changes coins, timers and objects on the field.
constexpr int kArmorCoinLaunchBase = 20;
constexpr int kLifeOrbLaunchBase = 22;
constexpr float kEraseAreaLife = 1;
constexpr Sys::eSeId kArmorOfCoinSe = static_cast<Sys::eSeId>(5901);
constexpr float kIndomitableSoulGone = 10000;  // the rescue does not come back in the battle

// An area that erases enemy bullets around the unit for a second.
void makeEraseArea(const mbPlayerMan& man, float radius, float scale) {
    const GameObject* org = man.m_SecurityOrg.get();
    Ref<GameObject> at = ShotColliderObject(man);
    // Without a prefab or a unit there is nothing to place, and the hit goes on without an area.
    if (!org || !at) return;
    Ref<GameObject> area = instantiate(*org, at->transform().position(), Quaternion{},
                                       LayerContainer(eCollisionLayer::DESTROY_ENEMY_BULLET));
    if (!area) return;
    Ref<mbSecurity> security = area->getComponent<mbSecurity>();
    if (!security) security = area->addComponent<mbSecurity>();
    security->m_Radius = radius;
    security->m_TargetObj = at;
    area->transform().setLocalScale(Vector3{scale, scale, scale});
    destroy(area, kEraseAreaLife);
}

// One life orb thrown away from the unit: backward below the drilling centre, else forward.
void launchDrillingOrb(const mbPlayerMan& man) {
    mbBulletMan* bman = mbBulletMan::Instance();
    if (!bman || kLifeOrbLaunchBase >= static_cast<int>(bman->m_BulletLaunchBase.size())) return;
    cBulletLaunchBase* base = bman->m_BulletLaunchBase[kLifeOrbLaunchBase].get();
    if (!base) return;
    // The launch base is a shared object, so the four fields changed below are put back after the
    // launch; otherwise later launches from this base would inherit the drilling angles.
    const cBulletLaunchBase saved = *base;
    base->m_LaunchCenterAngle = bman->m_PlayerPos.z < man.KNIGHT->LIFE_ORB_DRILLING_CENTER ? 180.0f : 0.0f;
    base->m_LaunchAimPlayer = false;
    base->m_LaunchRandomAngle = man.KNIGHT->LIFE_ORB_DRILLING_ANGLE;
    base->m_LaunchRangeAngle = 0;
    bman->LaunchBullet(bman->m_PlayerPos, kLifeOrbLaunchBase, 0, -1, mbBulletMan::eBulletType::ITEM, 0, 0, 0,
                       0, 0);
    base->m_LaunchCenterAngle = saved.m_LaunchCenterAngle;
    base->m_LaunchAimPlayer = saved.m_LaunchAimPlayer;
    base->m_LaunchRandomAngle = saved.m_LaunchRandomAngle;
    base->m_LaunchRangeAngle = saved.m_LaunchRangeAngle;
}

// Pays coins for a reduction: they burst from the unit.
void payArmorOfCoin(const mbPlayerMan& man) {
    mbBulletMan* bman = mbBulletMan::Instance();
    Ref<GameObject> at = ShotColliderObject(man);
    if (bman && at) {
        Vector3 pos = at->transform().position();
        for (int i = 0; i < man.HUNTER->ARMOR_OF_COIN_NUM2; ++i)
            bman->LaunchBullet(pos, kArmorCoinLaunchBase, 0, -1, mbBulletMan::eBulletType::ITEM, 0, 0, 0, 0,
                               0);
    }
    Sys::cSe::PlayOneShot(kArmorOfCoinSe);
    // The price is separate from the number of coins thrown, and is taken even when none could be
    // launched. The caller has checked that the balance covers it, which keeps the count from
    // going negative.
    mbUIMan::m_CoinNum -= man.HUNTER->ARMOR_OF_COIN_NUM;
}

}  // namespace

// Returns a reduction in percent, where positive means less damage. Passive rates count by size,
// whatever their sign; custom rates are negative fractions, so subtracting them adds to the
// reduction. A flame passive of -20, a flame custom rate of -0.05 and a general one of -0.1 give
// 20 + 5 + 10 = 35.
float mbPlayerMan::GetReduceAttributeDamage(eElement atk) const {
    auto custom = [this](eCustomSkillType s) { return GetCustomSkillRate(s, -1); };
    auto passive = [this](ePassiveSkill s) { return std::fabs(GetPassiveSkillRate(s, -1)); };
    float p = custom(eCustomSkillType::PreventDamage) * 100;
    switch (atk) {
        case eElement::Flame:
            return passive(ePassiveSkill::ReduceFlameDamage) -
                   custom(eCustomSkillType::PreventFlameDamage) * 100 - p;
        case eElement::Aqua:
            return passive(ePassiveSkill::ReduceAquaDamage) -
                   custom(eCustomSkillType::PreventAquaDamage) * 100 - p;
        case eElement::Breeze:
            return passive(ePassiveSkill::ReduceBreezeDamage) -
                   custom(eCustomSkillType::PreventBreezeDamage) * 100 - p;
        case eElement::Light:
            return passive(ePassiveSkill::ReduceLightDamage) - p;
        case eElement::Dark:
            return passive(ePassiveSkill::ReduceDarkDamage) - p;
        default:
            return -p;
    }
}

float mbPlayerMan::ElementRatePlayerDefense(eElement atk, eElement def, int& updown) const {
    float e = cCalc::ElementRate(atk, def, true);
    // Taken from the plain element rate, before the unit's reductions, so these do not alter the
    // up or down result.
    updown = cCalc::ConvElement(e);
    float d = GetReduceAttributeDamage(atk);
    if (d == 0) return e;
    // A rate of 1.5 with a 35 percent reduction becomes 0.975. The floor keeps reductions of 100
    // percent or more from making the factor zero or negative.
    return std::max(e * (1 - d * 0.01f), 0.01f);
}

// Call it once per real hit and not for a preview: it rolls chances, spends coins and starts
// routines. Apart from the rescue, which returns 0, the result is at least 1.
int64_t mbPlayerMan::DamageSomethingEffect(eCollisionLayer, Ref<GameObject>, int64_t damage, float elemRate,
                                           eElement elem, float reduceValue, eAttackType attackType) {
    const cPlayerInformation& unit = *m_Param;
    mbUIMan* hud = mbUIMan::Instance();
    auto rate = [this](ePassiveSkill s) { return GetPassiveSkillRate(s, -1); };
    auto active = [this](ePassiveSkill s) { return GetPassiveSkillActiveTime(s); };
    auto custom = [this](eCustomSkillType s) { return GetCustomSkillRate(s, -1); };
    const int e = static_cast<int>(elem);

    float win = cCalc::ElementWin(elem, unit.element);
    int64_t flat = MachineDamagePrevent;
    float d = GetReduceAttributeDamage(elem);
    if (d != 0) elemRate = std::max((1 - d * 0.01f) * elemRate, 0.01f);
    if (win > 1 && unit.playerClass != GM::eUnitClass::Knight) flat += NotKnightWeakDamagePrevent;
    // The element may have no entry in the table, so the index is checked before use, as it is for
    // the rate table below.
    if (e >= 0 && e < static_cast<int>(dmgMinusElem.size())) flat += dmgMinusElem[e];

    // Reductions are summed into this multiplier, not multiplied together: 0.1 and 0.05 leave
    // 0.85. Signs differ by source: dmgMinusRate entries are subtracted, negative custom rates are
    // added as fractions, and passive rates are percentages that need the factor 0.01.
    float a = 1;
    if (e >= 0 && e < static_cast<int>(unit.dmgMinusRate.size())) a -= unit.dmgMinusRate[e];
    a -= unit.dmgMinusRate[cPlayerInformation::DMR_ID_DAMAGE_PREVENT];

    float prevent = 0;
    if (attackType == eAttackType::GIMMICK_BODY_SHOT)
        prevent = custom(eCustomSkillType::PreventGimmickDamage);
    if (attackType == eAttackType::ENEMY_SHOT) prevent = custom(eCustomSkillType::PreventEnemyShotDamage);
    if (attackType == eAttackType::ENEMY_BODY)
        prevent = custom(eCustomSkillType::PreventEnemyCollisionDamage);
    if (prevent < 0) a += prevent;
    if (float p = custom(eCustomSkillType::PreventDamageOnPinch);
        p < 0 && InPinch(*this, ETC->CS_PREVENT_DAMAGE_ON_PINCH_RATE))
        a += p;
    if (float r = rate(ePassiveSkill::StrengthenDefense); r != 0) a -= std::fabs(r * 0.01f);
    if (float r = rate(ePassiveSkill::DamageRecovery); r > 0)
        startRoutine(DamageRecoveryAction(static_cast<int64_t>(r)));
    // The rate is a percent chance: 30 beats a roll from 0 to 100 about three times in ten. The
    // radius is divided by the scale the object receives, so their product is SECURITY_AREA again:
    // 6 with a scale of 2 gives 3 * 2.
    if (float r = rate(ePassiveSkill::Security); r > 0 && r > Random::shared().range(0.0f, 100.0f))
        makeEraseArea(*this, KNIGHT->SECURITY_AREA / KNIGHT->SECURITY_EFFECT_SCALE,
                      KNIGHT->SECURITY_EFFECT_SCALE);
    if (float p = custom(eCustomSkillType::EraseBullet); p > 0) makeEraseArea(*this, 1, p);
    if (float r = rate(ePassiveSkill::BarrageGuard); r < 0 && active(ePassiveSkill::BarrageGuard) > 0)
        a += r * 0.01f;
    if (float r = rate(ePassiveSkill::LifeOrbDrilling); r > 0 && r > Random::shared().range(0.0f, 100.0f))
        launchDrillingOrb(*this);
    if (float r = rate(ePassiveSkill::CoinBarrier); r < 0 && active(ePassiveSkill::CoinBarrier) > 0)
        a += r * 0.01f;
    if (float r = rate(ePassiveSkill::ArmorOfCoin);
        r < 0 && mbUIMan::m_CoinNum >= HUNTER->ARMOR_OF_COIN_NUM) {
        // Paid on each hit for which the party has enough coins, so the reduction ends when the
        // balance falls below the price.
        payArmorOfCoin(*this);
        a += r * 0.01f;
    }
    if (float r = rate(ePassiveSkill::DamageBarrier); r < 0 && m_HP > 0) {
        bool wasActive = active(ePassiveSkill::DamageBarrier) != 0;
        if (!wasActive)
            ShowBarrier(m_DamageBarrierObj[m_PlayIndex], m_DamageBarrierOrg, WIZARD->DAMAGE_BARRIER_TIME);
        // The hit that raises the barrier still finds an active time of 0 here and is not reduced;
        // later hits are. This relies on the timer being started only further down.
        if (active(ePassiveSkill::DamageBarrier) > 0) a += r * 0.01f;
        if (!wasActive) {
            startRoutine(PassiveActiveTimerAction(ePassiveSkill::DamageBarrier, WIZARD->DAMAGE_BARRIER_TIME));
            if (hud) hud->AddIcon(1, static_cast<int>(ePassiveSkill::DamageBarrier));
        }
    }
    if (float r = rate(ePassiveSkill::Overconfidence); r > 0 && active(ePassiveSkill::Overconfidence) > 0)
        a -= r * 0.01f;

    int64_t result = CalcDamage(damage, elemRate, a, flat, SafeguardsAmulet, reduceValue);

    const cHealerEigenvalue& healer = *HEALER;
    // Needs a hit that is survived yet heavy: with a boosted life of 1000 and a rate of 0.3, at
    // least 300 damage but less than the current life. The random roll comes last, so it is drawn
    // only for such hits.
    if (float r = rate(ePassiveSkill::HealerPartySkill03);
        r > 0 && result < m_HP &&
        result >= toLong(static_cast<float>(unit.boostLife) * healer.RARELY_HEAL_DAMAGE_RATE) &&
        Random::shared().value() < healer.RARELY_HEAL_ACTIVATION_RATE)
        startRoutine(HealerPartySkillAction(1 << m_PlayIndex, r * 0.01f, healer.RARELY_HEAL_WAIT));
    if (active(ePassiveSkill::IndomitableSoul) > 0)
        result = CalcDamage(damage, elemRate, a - std::fabs(KNIGHT->INDOMITABLE_SOUL_DEF), flat,
                            SafeguardsAmulet, reduceValue);

    // A unit already at 0 life does not count as dying again, so the effects below cannot repeat
    // for it.
    const bool lethal = m_HP >= 1 && result >= m_HP;
    if (!lethal) return result;
    // Comes first among the lethal effects and returns, so a rescued unit triggers none of the
    // others.
    if (float r = rate(ePassiveSkill::IndomitableSoul); r > 0) {
        HealEffect(1 << m_PlayIndex);
        PlayerHeal(static_cast<int64_t>(r), -1);
        // The block is written to the row of every slot, so bringing in another unit does not
        // offer the rescue again.
        for (auto& row : m_PassiveSkillCoolDownTime)
            row[static_cast<int>(ePassiveSkill::IndomitableSoul)] = kIndomitableSoulGone;
        startRoutine(
            PassiveActiveTimerAction(ePassiveSkill::IndomitableSoul, KNIGHT->INDOMITABLE_SOUL_TIME1));
        if (hud) hud->AddIcon(1, static_cast<int>(ePassiveSkill::IndomitableSoul));
        return 0;
    }
    if (rate(ePassiveSkill::CompanionCoin) >= 1)
        if (mbCollisionMan* collision = mbCollisionMan::Instance())
            collision->ChangeEnemyBulletToCoin(ePassiveSkill::CompanionCoin);
    if (rate(ePassiveSkill::MultipleDestruction) != 0) startRoutine(MultipleDestructionAction());
    if (float r = rate(ePassiveSkill::HealerPartySkill04); r > 0) {
        // Heals the living others, one routine and one slot bit each: with slot 1 on the field and
        // slots 0 and 2 alive, the masks are 1 and 4.
        for (int slot = 0; slot < static_cast<int>(m_PlayerInfo.size()); ++slot) {
            if (slot == m_PlayIndex || !m_PlayerInfo[slot] || m_PlayerInfo[slot]->hP <= 0) continue;
            startRoutine(HealerPartySkillAction(1 << slot, r * 0.01f, healer.LAST_PRAYER_WAIT));
        }
    }
    return result;
}

// The flat deduction comes after the rates but before support and reduce. Damage 1000, elem 1.5,
// rate 0.8, flat 100, support 0.9 and reduce 0.1 give 1200 - 100 = 1100, then 990, then 891.
int64_t mbPlayerMan::CalcDamage(int64_t damage, float elem, float damageMinusRate, int64_t damageMinus,
                                float support, float reduce) const {
    // The two rates are multiplied in single precision before the switch to double; changing that
    // can shift results that lie close to a rounding boundary.
    float e = elem * damageMinusRate;
    double v = static_cast<double>(support) *
               (static_cast<double>(damage) * static_cast<double>(e) - static_cast<double>(damageMinus)) *
               (1 - static_cast<double>(reduce));
    int64_t result = RoundHalfEven(v);
    // A flat deduction larger than the damage makes the value negative, and it still ends as 1.
    return result < 1 ? 1 : result;
}

}  // namespace Braxo::Play
