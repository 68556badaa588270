/*
 * Checks the party's damage arithmetic from the stored bonuses up to the final hit. Each test adds
 * units, sets skills, accessories or life on them and on the shared man object, then calls one
 * stage of the calculation. GetAttack2 yields a unit's attack and the power of an attack type, the
 * look-ups yield single bonus rates, and DamageSkillsEffect turns a damage value into the hit's
 * result. The expected numbers rest on the fixture's unit having an attack of 1000 and a full life
 * of 1000.
 */
#include "battle/collision/info.h"
#include "battle/enemies/monster_gimmick_action_base.h"
#include "party_fixture.h"

namespace Braxo::Play {
namespace {

using GM::eCustomSkillType;
using GM::eElement;
using GM::ePassiveSkill;
using eAttackType = mbPlayerActionBase::eAttackType;

using AttackFormula = PartyFixture;

// The result is damage x (1 + A) x M x pow x (1 + W) x element x critical x (1 + P) x D, with F
// added outside the product. The critical part is crd x (1 + K), or 1 when crd is 1.
TEST_F(AttackFormula, CalcAttackValueInItsOrderWithHalfEvenRounding) {
    addUnit();
    struct Case {
        int64_t damage;
        float A, M, pow, W, element, crd, K, P, D;
        int64_t F;
        int64_t expected;
    };
    // Every value is exact in binary, so the halves in the rounding rows are true ties. The last
    // row multiplies out as 200 x 0.25 x 2 x 1.5 x 0.5 x 4 = 300.
    const Case cases[] = {
        // (1.5 x 1) x 1 x 1 x 2 x (1.5 x 2) x 1.25 x 1 = 11.25
        {100, 0.5f, 1, 1, 0, 2, 2, 0.5f, 0.25f, 1, 5, 1130},
        {100, 0.5f, 1, 1, 0, 2, 1, 0.5f, 0.25f, 1, 0, 375},  // a critical power of 1 adds nothing
        {5, 0, 1, 0.5f, 0, 1, 1, 0, 0, 1, 0, 2},             // 2.5 rounds to 2
        {7, 0, 1, 0.5f, 0, 1, 1, 0, 0, 1, 0, 4},             // 3.5 rounds to 4
        {1000, 3, 1, 0, 0, 1, 1, 0, 0, 1, 9, 9},             // power 0 leaves the flat addition
        {200, 0, 0.25f, 2, 0.5f, 0.5f, 1, 0, 0, 4, 0, 300},
    };
    for (const Case& c : cases)
        EXPECT_EQ(man->CalcAttackValue(c.damage, c.A, c.M, c.pow, c.W, c.element, c.crd, c.K, c.P, c.D, c.F),
                  c.expected)
            << c.damage << " " << c.A;
}

// The custom attack share is taken from the base alone: 1000 x 0.25 = 250, with the flat 50 added
// beside it and not multiplied. The power bonus multiplies the unit's own skill power, 2 x 1.25 =
// 2.5, while the bomb's 3 is left unchanged by both power bonuses.
TEST_F(AttackFormula, AttackValueAndPowerByAttackType) {
    cPlayerInformation& r = addUnit();
    r.atkPlus = 50;
    r.powerOfSkill1 = 2;
    r.powerOfBomb = 3;
    addCustom(r, eCustomSkillType::Attack, 0.25f);
    addCustom(r, eCustomSkillType::ShotPower, 0.5f);
    addCustom(r, eCustomSkillType::ASPower, 0.25f);
    float pow = -1;
    EXPECT_EQ(man->GetAttack2(0, eAttackType::SHOT, pow), 50 + 1000 + 250);
    EXPECT_FLOAT_EQ(pow, 1.5f);
    man->GetAttack2(0, eAttackType::SKILL1, pow);
    EXPECT_FLOAT_EQ(pow, 2.5f);
    man->GetAttack2(0, eAttackType::BOMB, pow);
    EXPECT_FLOAT_EQ(pow, 3);
    man->GetAttack2(0, eAttackType::MULTIPLE_DESTRUCTION, pow);
    EXPECT_FLOAT_EQ(pow, 1);
    man->GetAttack2(0, eAttackType::BOOST_SHOT1, pow);
    EXPECT_FLOAT_EQ(pow, 0);
    // The support item adds its share of the attack on top.
    man->PowerDumbbell = 1.5f;
    // A value of 1.5 adds 0.5 x 1000 = 500, again from the base alone, for a total of 1800.
    EXPECT_EQ(man->GetAttack2(0, eAttackType::SHOT, pow), 50 + 250 + 500 + 1000);
}

// Both limits are exact: the opening bonus has already gone at a count of 10, while the pinch
// bonus still holds at 500 of 1000 life and ends at 501.
TEST_F(AttackFormula, AttackUpOnPinchAndAtFirst) {
    cPlayerInformation& r = addUnit();
    addCustom(r, eCustomSkillType::AttackUpOnPinch, 0.5f);
    addCustom(r, eCustomSkillType::AttackUpAtFirst, 0.25f);
    float pow = 0;
    man->m_AttackUpAtFirstCount[0] = 9.9f;
    EXPECT_EQ(man->GetAttack2(0, eAttackType::SHOT, pow), 1250);
    man->m_AttackUpAtFirstCount[0] = 10;  // the first ten seconds are over
    EXPECT_EQ(man->GetAttack2(0, eAttackType::SHOT, pow), 1000);
    // The count stays at 10 from here on, so the 1500 comes from the pinch bonus alone.
    man->m_HP = 500;  // at half life: a pinch by 0.5
    EXPECT_EQ(man->GetAttack2(0, eAttackType::SHOT, pow), 1500);
    man->m_HP = 501;
    EXPECT_EQ(man->GetAttack2(0, eAttackType::SHOT, pow), 1000);
}

// The flame passive applies when Flame is the second element passed: 2 x 1.2 = 2.4 and 0.5 x 1.2 =
// 0.6, but Flame against Aqua stays 0.5. The sign in updown follows the element match, so it is
// still -1 at 0.6.
TEST_F(AttackFormula, ElementFactorOfAPartyAttack) {
    addUnit();
    // Starts at a value that is none of the results 1, -1 and 0, so a missing write would show.
    int updown = 9;
    EXPECT_FLOAT_EQ(man->ElementRatePlayerAttack(eElement::Aqua, eElement::Flame, updown), 2);
    EXPECT_EQ(updown, 1);
    setRate(ePassiveSkill::RaiseFlameDamage, 20);
    EXPECT_FLOAT_EQ(man->ElementRatePlayerAttack(eElement::Aqua, eElement::Flame, updown), 2.4f);
    EXPECT_FLOAT_EQ(man->ElementRatePlayerAttack(eElement::Breeze, eElement::Flame, updown), 0.6f);
    EXPECT_EQ(updown, -1);
    EXPECT_FLOAT_EQ(man->ElementRatePlayerAttack(eElement::Flame, eElement::Aqua, updown), 0.5f);
    EXPECT_FLOAT_EQ(man->ElementRatePlayerAttack(eElement::Flame, eElement::None, updown), 1);
    EXPECT_EQ(updown, 0);
}

// Of 20 and 30 the larger is returned, yet a leading -10 is returned ahead of 30, so the choice is
// not a plain maximum. The index written is the position in the list passed, not the skill's id.
TEST_F(AttackFormula, PassiveLookUps) {
    addUnit();
    setRate(ePassiveSkill::PinchChance, -10);
    setRate(ePassiveSkill::PinchChance2, 30);
    setRate(ePassiveSkill::CriticalCoin, 20);
    setRate(ePassiveSkill::CriticalCoin2, 30);
    int idx = -1;
    EXPECT_FLOAT_EQ(
        man->GetPassiveSkillRates({ePassiveSkill::PinchChance, ePassiveSkill::PinchChance2}, idx, -1), -10);
    EXPECT_EQ(idx, 0);
    EXPECT_FLOAT_EQ(
        man->GetPassiveSkillRates({ePassiveSkill::CriticalCoin, ePassiveSkill::CriticalCoin2}, idx, -1), 30);
    EXPECT_EQ(idx, 1);
    // Cooling down reads as absent; ids outside 1..184 read 0.
    man->m_PassiveSkillCoolDownTime[0][static_cast<int>(ePassiveSkill::PinchChance2)] = 0.5f;
    EXPECT_EQ(man->GetPassiveSkillRate(ePassiveSkill::PinchChance2, -1), 0);
    EXPECT_EQ(man->GetPassiveSkillRate(ePassiveSkill::None, -1), 0);
    EXPECT_EQ(man->GetPassiveSkillRate(static_cast<ePassiveSkill>(185), -1), 0);
    // When no listed skill has a rate, the caller's index is left as it was, so it must be read
    // together with the rate.
    idx = 7;
    EXPECT_EQ(man->GetPassiveSkillRates({ePassiveSkill::Heal}, idx, -1), 0);
    EXPECT_EQ(idx, 7);
}

TEST_F(AttackFormula, CustomAndAccessoryLookUps) {
    cPlayerInformation& r = addUnit();
    addCustom(r, eCustomSkillType::Score, 0.1f);
    addCustom(r, eCustomSkillType::Score, 0.7f);
    addAccessory(r, GM::eAccessoryEffect::CriticalRateAdd, 5);
    addAccessory(r, GM::eAccessoryEffect::CriticalRateAdd, 7);
    EXPECT_FLOAT_EQ(man->GetCustomSkillRate(eCustomSkillType::Score, -1), 0.1f);  // the first entry
    EXPECT_FLOAT_EQ(man->GetAccessoryEffectRate(GM::eAccessoryEffect::CriticalRateAdd, 0), 12);  // the sum
    EXPECT_EQ(man->GetCustomSkillRate(eCustomSkillType::Life, -1), 0);
    // Life has no entry on this unit, so the result comes from Score, and from its first entry
    // only.
    EXPECT_FLOAT_EQ(man->GetDamagePlusRatByCustomSkill(eElement::Aqua, 0,
                                                       {eCustomSkillType::Life, eCustomSkillType::Score}),
                    0.1f);
    // The same Score entry counts for nothing once the element passed is Light.
    EXPECT_EQ(man->GetDamagePlusRatByCustomSkill(eElement::Light, 0, {eCustomSkillType::Score}), 0);
}

// The flat critical addition of 7 and the critical damage bonuses count only on a critical: 1000 x
// 4.5 + 7 = 4507, against 1000 x 1.5 = 1500 without one.
TEST_F(AttackFormula, HitBonusesAndForcedCritical) {
    cPlayerInformation& r = addUnit();
    addCustom(r, eCustomSkillType::CriticalDamage, 0.25f);
    man->CriticalDamageAdd = 7;
    setRate(ePassiveSkill::PinchChance2, 50);
    setRate(ePassiveSkill::SeverePain, 25);
    man->m_HP = 600;  // a pinch by 0.6
    bool critical = true;
    // A = 0.5; critical: K = 0.25 + 0.25, crd 2; f = 1.5 x 3 = 4.5.
    EXPECT_EQ(man->DamageSkillsEffect(eCollisionLayer::ENEMY, {}, 0, 1000, 1, 1, eAttackType::SHOT, critical,
                                      false),
              4507);
    EXPECT_TRUE(critical);
    // A chance of 0 against a random roll: no critical.
    critical = false;
    EXPECT_EQ(
        man->DamageSkillsEffect(eCollisionLayer::ENEMY, {}, 0, 1000, 1, 1, eAttackType::SHOT, critical, true),
        1500);
    // Out of the pinch the bonus goes.
    man->m_HP = 601;
    critical = false;
    EXPECT_EQ(
        man->DamageSkillsEffect(eCollisionLayer::ENEMY, {}, 0, 1000, 1, 1, eAttackType::SHOT, critical, true),
        1000);
}

// The flag alone does not prove that critical power was applied: with a negative chance it stays
// true while the damage remains 1000.
TEST_F(AttackFormula, ForcedCriticalFailsBelowZeroChance) {
    cPlayerInformation& r = addUnit();
    r.criticalRate = -0.5f;
    bool critical = true;
    EXPECT_EQ(
        man->DamageSkillsEffect(eCollisionLayer::ENEMY, {}, 0, 1000, 1, 1, eAttackType::SHOT, critical, true),
        1000);
    EXPECT_TRUE(critical);  // stays set, but the power is 1
}

TEST_F(AttackFormula, PassiveAttackBonusesByType) {
    addUnit(GM::eUnitClass::Samurai);
    setRate(ePassiveSkill::SpiritOutbursts, 40);
    setRate(ePassiveSkill::WinALotInSmallGroups, 10);
    man->m_SmallGroupsRate = 3;
    setRate(ePassiveSkill::SamuraiPartySkill01, 10);
    man->m_HP = 350;  // 65 % of life lost: two full steps of 30 %
    bool critical = false;
    auto hit = [&](eAttackType type) {
        // The flag is passed by reference, so it is cleared before each hit to keep one call from
        // affecting the next.
        critical = false;
        return man->DamageSkillsEffect(eCollisionLayer::PLAYER_BULLET, {}, 0, 1000, 1, 1, type, critical,
                                       true);
    };
    EXPECT_EQ(hit(eAttackType::BOMB), 1000 + 400 + 300);
    EXPECT_EQ(hit(eAttackType::SKILL1), 1000 + 300 + 200);
    EXPECT_EQ(hit(eAttackType::SHOT), 1000 + 300);
    man->m_HP = 650;  // 35 % lost: one step
    EXPECT_EQ(hit(eAttackType::SKILL1), 1000 + 300 + 100);
}

TEST_F(AttackFormula, ShieldBreakersReplaceTheFactors) {
    cPlayerInformation& r = addUnit();
    Ref<GameObject> shield = GameObject::create("Shield");
    auto gimmick = shield->addComponent<mbMonsterGimmickActionBase>();
    // Types 1 and 3 are compared on the same object: the breaker factor applies to the first and
    // not to the second.
    gimmick->m_ActionTypeId = 1;
    man->GIMMICK->BREAK_SHIELD2_DAMAGE_RATE = 6;
    bool critical = false;
    auto hit = [&] {
        critical = false;
        return man->DamageSkillsEffect(eCollisionLayer::MONSTER_GIMMICK, shield, 0, 100, 1, 1,
                                       eAttackType::BOMB, critical, true);
    };
    EXPECT_EQ(hit(), 100);
    r.specialSpec = GM::eSpecialSpec::BreakShield;
    EXPECT_EQ(hit(), 800);
    // The spec sits on the second unit while unit 0 attacks, and its 100 x 6 = 600 replaces unit
    // 0's own 800 although it is lower.
    addUnit().specialSpec = GM::eSpecialSpec::BreakShield2;  // a party-wide spec takes precedence
    EXPECT_EQ(hit(), 600);
    gimmick->m_ActionTypeId = 3;
    EXPECT_EQ(hit(), 100);
}

}  // namespace
}  // namespace Braxo::Play
