// Every passive, custom, party and accessory skill effect that acts on the party's numbers: one row
// each, naming the quantity it changes, the value without it and the value with it.
#include <functional>

#include "party_fixture.h"

namespace Braxo::Play {
namespace {

using GM::eAccessoryEffect;
using GM::eCustomSkillType;
using GM::eElement;
using GM::ePassiveSkill;
using eAttackType = mbPlayerActionBase::eAttackType;

// The quantities, each worked out on a unit of 1000 attack and life.
enum class Quantity {
    // The first five quantities share one path through the attack and damage calls and differ only
    // in the attack type and the forced critical.
    ShotDamage,      // a shot's damage, no critical
    SkillDamage,     // an action skill's damage
    BombDamage,      // a bomb's damage
    BurstDamage,     // the multiple-destruction burst's damage
    CriticalShot,    // a shot's damage with a forced critical (critical power 2)
    // This is a bare factor, not damage: 2 without any effect, because Aqua is strong against
    // Flame.
    FlameFactor,     // the element factor of an Aqua attack on a Flame target
    DamageTaken,     // damage of a 1000-point enemy shot of no element
    // The element factor is passed in as 1, so a change here comes from a reduction and not from
    // the element match-up.
    FlameTaken,      // damage of a 1000-point Flame enemy shot (element factor 1 given)
    BodyTaken,       // damage of a 1000-point enemy body hit
    GimmickTaken,    // damage of a 1000-point gimmick hit
    MaxLife,         // maximum life after the battle-start life effect
    HealPoints,      // life gained by a heal of 100 points from 100 life
    HealRate,        // life gained by a heal of 25 % from 100 life
    ScorePoints,     // the unit's score points
    ScoreBonus,      // the custom-skill score bonus
    SkillGauge,      // the skill gauge speed factor
    BombGauge,       // the bomb gauge speed factor
    // Additive, so its neutral value is 0, as it is for the cool-down scale, the coins and the
    // score bonus, while the gauge and orb factors rest at 1.
    CoolDownReduce,  // seconds taken off the skill cool-down
    CoolDownScale,   // the skill cool-down speed-up
    PinchCoins,      // extra coins per defeat
    ChoiceCoins,     // coin bonus fraction
    PowerOrb,        // the power orb's gauge factor
};

// One test case. The unit is measured bare against the first number and, in a new party, against
// the second after apply has run. Anything apply sets, such as a class or an element, is therefore
// absent from the first measurement.
struct Row {
    const char* name;
    Quantity quantity;
    double without;
    double with;
    // Gets the fixture for party-wide state and the unit in slot 0 for its own skills, class or
    // element. It must only prepare state, since measure does the reading.
    std::function<void(PartyFixture&, cPlayerInformation&)> apply;
};

// Takes the parameter through WithParamInterface because the fixture base is already a test class;
// TestWithParam would bring in a second one.
class SweepPassives : public PartyFixture, public ::testing::WithParamInterface<Row> {
  protected:
    // Turns a quantity into one number by calling the matching party method for slot 0. Some cases
    // change the party on the way, for instance the heals overwrite the life, so a row that
    // depends on life cannot be combined with them, and each measurement needs its own party.
    double measure(Quantity q, cPlayerInformation& r) {
        float pow = 0;
        bool critical = false;
        // Runs the two steps of an attack in order: GetAttack2 gives the attack value for the
        // type, and the damage call then uses it together with the same pow.
        auto dealt = [&](eAttackType type, bool forced = false) {
            int64_t attack = man->GetAttack2(0, type, pow);
            // Written before every damage call, so the critical state is the one asked for and
            // never left to chance.
            critical = forced;
            return static_cast<double>(
                man->DamageSkillsEffect(eCollisionLayer::ENEMY, {}, 0, attack, pow, 1, type, critical, true));
        };
        // Sends 1000 points at the unit with an element factor of 1, so the result reads directly
        // as a share: 700 means 30 percent less damage.
        auto taken = [&](eElement elem, eAttackType type) {
            return static_cast<double>(
                man->DamageSomethingEffect(eCollisionLayer::ENEMY, {}, 1000, 1, elem, 0, type));
        };
        auto healed = [&](auto heal) {
            // Starting at 100 leaves room for the largest heal in the table, 500 points ending at
            // 600 of 1000, so full life does not cut the gain.
            man->m_HP = 100;
            heal();
            return static_cast<double>(man->m_HP - 100);
        };
        int updown = 0;
        switch (q) {
            case Quantity::ShotDamage:
                // Passive rates are percentages and custom values are fractions: PinchChance 30
                // gives 1300 and CustomAttack 0.1 gives 1100. WinALotInSmallGroups multiplies its
                // rate by the party's group rate, 10 * 3 = 30 percent. The party's element total
                // of 30 moves the result by only 30 points, to 1030.
                return dealt(eAttackType::SHOT);
            case Quantity::SkillDamage:
                // SamuraiPartySkill01 with a rate of 10 gains two steps at 350 life, giving 1200.
                // SamuraiPartySkill02 at level 9 gains five steps of 10 percent, not nine, giving
                // 1500.
                return dealt(eAttackType::SKILL1);
            case Quantity::BombDamage:
                // The party bomb bonus of 10 percent applies to a unit that is not a Wizard,
                // giving 1100; the paired row changes the class to Wizard and stays at 1000.
                return dealt(eAttackType::BOMB);
            case Quantity::BurstDamage:
                // Here the rate is the whole factor, not an addition: 300 percent of 1000 is 3000,
                // where an added bonus would have given 4000.
                return dealt(eAttackType::MULTIPLE_DESTRUCTION);
            case Quantity::CriticalShot:
                // The base is 1000 * 2 = 2000. SeverePain 20 raises that to 2400, and the custom
                // value 0.25 raises it to 2500.
                return dealt(eAttackType::SHOT, true);
            case Quantity::FlameFactor:
                // The bonus follows the element of the target. RaiseFlameDamage 25 turns 2 into
                // 2.5, while RaiseAquaDamage changes nothing although the attack itself is Aqua.
                return man->ElementRatePlayerAttack(eElement::Aqua, eElement::Flame, updown);
            case Quantity::DamageTaken:
                // Reducing passives carry negative rates, so StrengthenDefense -30 leaves 700.
                // Overconfidence has a positive 20 and still lowers the damage, to 800, while the
                // same rate gives its shots 50 percent more.
                return taken(eElement::None, eAttackType::ENEMY_SHOT);
            case Quantity::FlameTaken:
                // Lets the element-bound reductions show: ReduceFlameDamage -15 leaves 850 here
                // and leaves the shot without an element at 1000. The party's weakness reduction
                // also needs a Breeze unit that is not a Knight, and then takes 50 points off.
                return taken(eElement::Flame, eAttackType::ENEMY_SHOT);
            case Quantity::BodyTaken:
                return taken(eElement::None, eAttackType::ENEMY_BODY);
            case Quantity::GimmickTaken:
                // A reduction bound to one source must not leak to another: the gimmick value -0.4
                // leaves 600 here but 1000 for an enemy shot.
                return taken(eElement::None, eAttackType::GIMMICK_BODY_SHOT);
            case Quantity::MaxLife:
                // Factors of 1 for all four slots keep this call neutral, so a difference in
                // boostLife comes from the row. EquivalentExchange 20 lowers it to 800,
                // LifeRateAdd 25 is a percentage giving 1250, and LifeValueAdd 77 is plain points
                // giving 1077.
                man->SetLifeEffect({1, 1, 1, 1});
                return static_cast<double>(r.boostLife);
            case Quantity::HealPoints:
                return healed([&] { man->PlayerHeal(100, -1); });
            case Quantity::HealRate:
                // 0.25 of 1000 life is 250 points, and a HealerPartySkill01 rate of 100 doubles it
                // to 500.
                return healed([&] { man->HealByRate(0.25f, -1, nullptr); });
            case Quantity::ScorePoints:
                return man->GetSP(0);
            case Quantity::ScoreBonus:
                return man->ScoreAddRate(0, 1);
            case Quantity::SkillGauge:
                // Masochism needs the pinch for its 1.5, while MentalConcentration works at any
                // life, here 1.2 at full life.
                return man->SkillDownTimePassiveSkillEffect(0);
            case Quantity::BombGauge:
                // CrisisFood 40 at a pinch gives 1.4. JoyOfMuso 10 expects 1.25 with the Wizard's
                // charge time left as it is, so changing that constant changes the row.
                return man->BombDownTimePassiveSkillEffect(0);
            case Quantity::CoolDownReduce:
                // The accessory's 40 comes back as 0.4. The orb accessory gives 0 because its row
                // leaves the power orb counter unset.
                return man->SkillCoolDownReduceTime(0);
            case Quantity::CoolDownScale:
                return man->SkillCoolDownAddScale(0);
            case Quantity::PinchCoins:
                // The row sets life to 100 by itself, since this skill's bound of 0.15 lies far
                // below the 600 that pinch uses.
                return man->CrisisIsCoin();
            case Quantity::ChoiceCoins:
                return man->KasliChoice();
            case Quantity::PowerOrb:
                // Reads 1 while the counter is not running. With the counter at 1, the orb's own
                // 1.66666 is multiplied by 1.5 for Awakening 50.
                return man->PowerOrbRate();
        }
        // Reached only for a value outside the enumeration, since each enumerator has a case that
        // returns. Leaving out a default lets the compiler warn when a new quantity has no case.
        return 0;
    }
};

// Sets a rate for the unit in slot 0, in percent. As a call it can be chained with a comma to the
// other helpers inside a row's short lambda.
void passive(PartyFixture& f, ePassiveSkill skill, float rate) {
    f.setRate(skill, rate);
}

// A pinch by the Knight's 0.6: the unit at 600 of 1000.
void pinch(PartyFixture& f) {
    // Exactly on the bound, which still counts as a pinch: PinchChance 30 expects 1300 here.
    // Skills with a lower bound set the life in their own rows.
    f.man->m_HP = 600;
}

// Marks a timed skill as running in slot 0. It grants nothing by itself, so the rate has to be set
// too: ShakingWithExcitement 15 gives 1150 when active and 1000 when idle.
void active(PartyFixture& f, ePassiveSkill skill) {
    // The table is indexed by slot first and then by the numeric value of the skill.
    f.man->m_PassiveSkillActiveTime[0][static_cast<int>(skill)] = 1;
}

// Rows whose two numbers are equal are the counter-checks: the effect is present but its condition
// is not met, be it life, active time, element, class or attack source. They catch an effect that
// applies too widely, so a new conditional effect needs both kinds of row.
const Row kRows[] = {
    // Passive skills.
    {"PinchChance", Quantity::ShotDamage, 1000, 1300, [](auto& f, auto&) { passive(f, ePassiveSkill::PinchChance, 30), pinch(f); }},
    {"PinchChanceNeedsAPinch", Quantity::ShotDamage, 1000, 1000, [](auto& f, auto&) { passive(f, ePassiveSkill::PinchChance, 30); }},
    {"PinchChance2OnSkills", Quantity::SkillDamage, 1000, 1200, [](auto& f, auto&) { passive(f, ePassiveSkill::PinchChance2, 20), pinch(f); }},
    {"BurnOnesBoats", Quantity::SkillDamage, 1000, 1250, [](auto& f, auto&) { passive(f, ePassiveSkill::BurnOnesBoats, 25), pinch(f); }},
    {"BurnOnesBoatsNotOnShots", Quantity::ShotDamage, 1000, 1000, [](auto& f, auto&) { passive(f, ePassiveSkill::BurnOnesBoats, 25), pinch(f); }},
    {"EquivalentExchangeAttack", Quantity::ShotDamage, 1000, 1200, [](auto& f, auto&) { passive(f, ePassiveSkill::EquivalentExchange, 20); }},
    {"EquivalentExchangeLife", Quantity::MaxLife, 1000, 800, [](auto& f, auto&) { passive(f, ePassiveSkill::EquivalentExchange, 20); }},
    {"PerfectPlay", Quantity::ShotDamage, 1000, 1100, [](auto& f, auto&) { passive(f, ePassiveSkill::PerfectPlay, 10); }},
    {"PerfectPlayNeedsFullLife", Quantity::ShotDamage, 1000, 1000, [](auto& f, auto&) { passive(f, ePassiveSkill::PerfectPlay, 10), f.man->m_HP = 999; }},
    {"SpiritOutbursts", Quantity::BombDamage, 1000, 1400, [](auto& f, auto&) { passive(f, ePassiveSkill::SpiritOutbursts, 40); }},
    {"WinALotInSmallGroups", Quantity::ShotDamage, 1000, 1300, [](auto& f, auto&) { passive(f, ePassiveSkill::WinALotInSmallGroups, 10), f.man->m_SmallGroupsRate = 3; }},
    {"ShakingWithExcitementWhileActive", Quantity::ShotDamage, 1000, 1150, [](auto& f, auto&) { passive(f, ePassiveSkill::ShakingWithExcitement, 15), active(f, ePassiveSkill::ShakingWithExcitement); }},
    {"ShakingWithExcitementIdle", Quantity::ShotDamage, 1000, 1000, [](auto& f, auto&) { passive(f, ePassiveSkill::ShakingWithExcitement, 15); }},
    {"NutritionalFortification", Quantity::SkillDamage, 1000, 1300, [](auto& f, auto&) { passive(f, ePassiveSkill::NutritionalFortification, 30), active(f, ePassiveSkill::NutritionalFortification); }},
    {"RevelationWhileActive", Quantity::ShotDamage, 1000, 1200, [](auto& f, auto&) { passive(f, ePassiveSkill::Revelation, 20), active(f, ePassiveSkill::Revelation); }},
    {"OverconfidenceShot", Quantity::ShotDamage, 1000, 1500, [](auto& f, auto&) { passive(f, ePassiveSkill::Overconfidence, 20), active(f, ePassiveSkill::Overconfidence); }},
    {"OverconfidenceDefence", Quantity::DamageTaken, 1000, 800, [](auto& f, auto&) { passive(f, ePassiveSkill::Overconfidence, 20), active(f, ePassiveSkill::Overconfidence); }},
    {"MultipleDestruction", Quantity::BurstDamage, 1000, 3000, [](auto& f, auto&) { passive(f, ePassiveSkill::MultipleDestruction, 300); }},
    {"SamuraiPartySkill01", Quantity::SkillDamage, 1000, 1200, [](auto& f, auto&) { passive(f, ePassiveSkill::SamuraiPartySkill01, 10), f.man->m_HP = 350; }},
    {"SamuraiPartySkill02", Quantity::SkillDamage, 1000, 1500, [](auto& f, auto&) { passive(f, ePassiveSkill::SamuraiPartySkill02, 10), f.man->m_SamuraiPS2Level[0] = 9; }},
    {"NightwalkerPartySkill01", Quantity::ShotDamage, 1000, 1250, [](auto& f, auto&) { f.man->m_NightwalkerPS1Count2 = 0.25f; }},
    {"SeverePain", Quantity::CriticalShot, 2000, 2400, [](auto& f, auto&) { passive(f, ePassiveSkill::SeverePain, 20); }},
    {"CriticalTrade", Quantity::CriticalShot, 2000, 2600, [](auto& f, auto&) { passive(f, ePassiveSkill::CriticalTrade, 30); }},
    {"RaiseFlameDamage", Quantity::FlameFactor, 2, 2.5, [](auto& f, auto&) { passive(f, ePassiveSkill::RaiseFlameDamage, 25); }},
    {"RaiseAquaDamageOtherElement", Quantity::FlameFactor, 2, 2, [](auto& f, auto&) { passive(f, ePassiveSkill::RaiseAquaDamage, 25); }},
    {"StrengthenDefense", Quantity::DamageTaken, 1000, 700, [](auto& f, auto&) { passive(f, ePassiveSkill::StrengthenDefense, -30); }},
    {"ReduceFlameDamage", Quantity::FlameTaken, 1000, 850, [](auto& f, auto&) { passive(f, ePassiveSkill::ReduceFlameDamage, -15); }},
    {"ReduceFlameDamageOtherElement", Quantity::DamageTaken, 1000, 1000, [](auto& f, auto&) { passive(f, ePassiveSkill::ReduceFlameDamage, -15); }},
    {"BarrageGuardWhileActive", Quantity::DamageTaken, 1000, 750, [](auto& f, auto&) { passive(f, ePassiveSkill::BarrageGuard, -25), active(f, ePassiveSkill::BarrageGuard); }},
    {"CoinBarrierWhileActive", Quantity::DamageTaken, 1000, 600, [](auto& f, auto&) { passive(f, ePassiveSkill::CoinBarrier, -40), active(f, ePassiveSkill::CoinBarrier); }},
    {"CoinBarrierIdle", Quantity::DamageTaken, 1000, 1000, [](auto& f, auto&) { passive(f, ePassiveSkill::CoinBarrier, -40); }},
    {"LifeBoost", Quantity::MaxLife, 1000, 1150, [](auto& f, auto&) { passive(f, ePassiveSkill::LifeBoost, 15); }},
    {"SameOccupationLifeBoost", Quantity::MaxLife, 1000, 1100, [](auto& f, auto&) { passive(f, ePassiveSkill::SameOccupationLifeBoost, 10); }},
    {"HealerPartySkill01Points", Quantity::HealPoints, 100, 120, [](auto& f, auto&) { passive(f, ePassiveSkill::HealerPartySkill01, 20); }},
    {"HealerPartySkill01Rate", Quantity::HealRate, 250, 500, [](auto& f, auto&) { passive(f, ePassiveSkill::HealerPartySkill01, 100); }},
    {"Masochism", Quantity::SkillGauge, 1, 1.5, [](auto& f, auto&) { passive(f, ePassiveSkill::Masochism, 50), pinch(f); }},
    {"MentalConcentration", Quantity::SkillGauge, 1, 1.2, [](auto& f, auto&) { passive(f, ePassiveSkill::MentalConcentration, 20); }},
    {"CrisisFood", Quantity::BombGauge, 1, 1.4, [](auto& f, auto&) { passive(f, ePassiveSkill::CrisisFood, 40), pinch(f); }},
    {"JoyOfMuso", Quantity::BombGauge, 1, 1.25, [](auto& f, auto&) { passive(f, ePassiveSkill::JoyOfMuso, 10); }},
    {"CrisisIsCoin", Quantity::PinchCoins, 0, 4, [](auto& f, auto&) { passive(f, ePassiveSkill::CrisisIsCoin, 4), f.man->m_HP = 100; }},
    {"KasliChoice", Quantity::ChoiceCoins, 0, 0.25, [](auto& f, auto&) { passive(f, ePassiveSkill::KasliChoice, 25), f.man->KasliChoiceHit = true; }},
    {"AwakeningWhileThePowerOrbRuns", Quantity::PowerOrb, 1, 1.66666 * 1.5, [](auto& f, auto&) { passive(f, ePassiveSkill::Awakening, 50), f.man->m_PowerOrbCounter = 1; }},
    {"CoolingDownSkillReadsAbsent", Quantity::ShotDamage, 1000, 1000, [](auto& f, auto&) {
         // The same rate without a cool-down gives 1200 in an earlier row, so 1000 here can only
         // come from the cool-down entry below.
         passive(f, ePassiveSkill::EquivalentExchange, 20);
         // A positive time left makes the skill read as if the unit did not have it, although its
         // rate stays stored.
         f.man->m_PassiveSkillCoolDownTime[0][static_cast<int>(ePassiveSkill::EquivalentExchange)] = 1;
     }},
    // Custom skills.
    {"CustomAttack", Quantity::ShotDamage, 1000, 1100, [](auto&, auto& r) { PartyFixture::addCustom(r, eCustomSkillType::Attack, 0.1f); }},
    {"CustomShotPower", Quantity::ShotDamage, 1000, 1250, [](auto&, auto& r) { PartyFixture::addCustom(r, eCustomSkillType::ShotPower, 0.25f); }},
    {"CustomASPower", Quantity::SkillDamage, 1000, 1500, [](auto&, auto& r) { PartyFixture::addCustom(r, eCustomSkillType::ASPower, 0.5f); }},
    {"CustomBombPower", Quantity::BombDamage, 1000, 1750, [](auto&, auto& r) { PartyFixture::addCustom(r, eCustomSkillType::BombPower, 0.75f); }},
    {"CustomCriticalDamage", Quantity::CriticalShot, 2000, 2500, [](auto&, auto& r) { PartyFixture::addCustom(r, eCustomSkillType::CriticalDamage, 0.25f); }},
    {"CustomAttackUpOnPinch", Quantity::ShotDamage, 1000, 1000, [](auto&, auto& r) { PartyFixture::addCustom(r, eCustomSkillType::AttackUpOnPinch, 0.5f); }},
    {"CustomAttackUpAtFirst", Quantity::ShotDamage, 1000, 1200, [](auto&, auto& r) { PartyFixture::addCustom(r, eCustomSkillType::AttackUpAtFirst, 0.2f); }},
    {"CustomLife", Quantity::MaxLife, 1000, 1300, [](auto&, auto& r) { PartyFixture::addCustom(r, eCustomSkillType::Life, 0.3f); }},
    {"CustomPreventDamage", Quantity::FlameTaken, 1000, 800, [](auto&, auto& r) { PartyFixture::addCustom(r, eCustomSkillType::PreventDamage, -0.2f); }},
    {"CustomPreventFlameDamage", Quantity::FlameTaken, 1000, 900, [](auto&, auto& r) { PartyFixture::addCustom(r, eCustomSkillType::PreventFlameDamage, -0.1f); }},
    {"CustomPreventEnemyShotDamage", Quantity::DamageTaken, 1000, 800, [](auto&, auto& r) { PartyFixture::addCustom(r, eCustomSkillType::PreventEnemyShotDamage, -0.2f); }},
    {"CustomPreventEnemyCollisionDamage", Quantity::BodyTaken, 1000, 700, [](auto&, auto& r) { PartyFixture::addCustom(r, eCustomSkillType::PreventEnemyCollisionDamage, -0.3f); }},
    {"CustomPreventGimmickDamage", Quantity::GimmickTaken, 1000, 600, [](auto&, auto& r) { PartyFixture::addCustom(r, eCustomSkillType::PreventGimmickDamage, -0.4f); }},
    {"CustomPreventGimmickDamageNotOnShots", Quantity::DamageTaken, 1000, 1000, [](auto&, auto& r) { PartyFixture::addCustom(r, eCustomSkillType::PreventGimmickDamage, -0.4f); }},
    {"CustomScore", Quantity::ScoreBonus, 0, 0.3, [](auto&, auto& r) { PartyFixture::addCustom(r, eCustomSkillType::Score, 0.3f); }},
    {"CustomScoreUpAtFirst", Quantity::ScoreBonus, 0, 0.5, [](auto&, auto& r) { PartyFixture::addCustom(r, eCustomSkillType::ScoreUpAtFirst, 0.5f); }},
    {"CustomASCoolSpeed", Quantity::CoolDownScale, 0, 0.2, [](auto&, auto& r) { PartyFixture::addCustom(r, eCustomSkillType::ASCoolSpeed, 0.2f); }},
    // Party-skill totals and support items.
    {"PartyCriticalDamageAdd", Quantity::CriticalShot, 2000, 2040, [](auto& f, auto&) { f.man->CriticalDamageAdd = 40; }},
    {"PartyActionSkillEffectAdd", Quantity::SkillDamage, 1000, 1150, [](auto& f, auto&) { f.man->ActionSkillEffectAdd = 15; }},
    {"PartyNoWizardBombPowerAdd", Quantity::BombDamage, 1000, 1100, [](auto& f, auto&) { f.man->NoWizardBombPowerAdd = 10; }},
    {"PartyNoWizardBombPowerAddNotForWizards", Quantity::BombDamage, 1000, 1000, [](auto& f, auto& r) { f.man->NoWizardBombPowerAdd = 10, r.playerClass = GM::eUnitClass::Wizard; }},
    {"PartyDamagePlusElement", Quantity::ShotDamage, 1000, 1030, [](auto& f, auto&) { f.man->dmgPlusElem[0] = 30; }},
    {"PartyMachineDamagePrevent", Quantity::DamageTaken, 1000, 960, [](auto& f, auto&) { f.man->MachineDamagePrevent = 40; }},
    {"PartyNotKnightWeakDamagePrevent", Quantity::FlameTaken, 1000, 950, [](auto& f, auto& r) { f.man->NotKnightWeakDamagePrevent = 50, r.playerClass = GM::eUnitClass::Hunter, r.element = eElement::Breeze; }},
    {"PartyNotKnightWeakDamagePreventNotForKnights", Quantity::FlameTaken, 1000, 1000, [](auto& f, auto& r) { f.man->NotKnightWeakDamagePrevent = 50, r.element = eElement::Breeze; }},
    {"PartyDamageMinusElement", Quantity::FlameTaken, 1000, 980, [](auto& f, auto&) { f.man->dmgMinusElem[1] = 20; }},
    {"PartyHumanLifeAdd", Quantity::MaxLife, 1000, 1050, [](auto& f, auto&) { f.man->HumanLifeAdd = 50; }},
    {"PartyBeastHealAdd", Quantity::HealPoints, 100, 105, [](auto& f, auto&) { f.man->BeastHealAdd = 5; }},
    {"PartyInsectScorePointAdd", Quantity::ScorePoints, 1, 1.5, [](auto& f, auto&) { f.man->InsectScorePointAdd = 0.5f; }},
    {"PowerDumbbell", Quantity::ShotDamage, 1000, 1500, [](auto& f, auto&) { f.man->PowerDumbbell = 1.5f; }},
    {"SafeguardsAmulet", Quantity::DamageTaken, 1000, 750, [](auto& f, auto&) { f.man->SafeguardsAmulet = 0.75f; }},
    // Accessory effects.
    {"AccessoryBombDamageAdd", Quantity::BombDamage, 1000, 1200, [](auto&, auto& r) { PartyFixture::addAccessory(r, eAccessoryEffect::BombDamageAdd, 20); }},
    {"AccessorySkillAttackAdd", Quantity::SkillDamage, 1000, 1300, [](auto&, auto& r) { PartyFixture::addAccessory(r, eAccessoryEffect::SkillAttackAdd, 30); }},
    {"AccessoryLifeRateAdd", Quantity::MaxLife, 1000, 1250, [](auto&, auto& r) { PartyFixture::addAccessory(r, eAccessoryEffect::LifeRateAdd, 25); }},
    {"AccessoryLifeValueAdd", Quantity::MaxLife, 1000, 1077, [](auto&, auto& r) { PartyFixture::addAccessory(r, eAccessoryEffect::LifeValueAdd, 77); }},
    {"AccessoryScorePointAdd", Quantity::ScorePoints, 1, 3, [](auto&, auto& r) { PartyFixture::addAccessory(r, eAccessoryEffect::ScorePointAdd, 2); }},
    {"AccessoryCoolDownTimeReduce", Quantity::CoolDownReduce, 0, 0.4, [](auto&, auto& r) { PartyFixture::addAccessory(r, eAccessoryEffect::CoolDownTimeReduce, 40); }},
    {"AccessoryPowOrbDownTmeExtendNeedsTheOrb", Quantity::CoolDownReduce, 0, 0, [](auto&, auto& r) { PartyFixture::addAccessory(r, eAccessoryEffect::PowOrbDownTmeExtend, 40); }},
};

// Measures each row twice in one test. Checking the bare value first shows that the second number
// is due to the effect and not to a shifted baseline.
TEST_P(SweepPassives, ChangesItsQuantityByItsAmount) {
    const Row& row = GetParam();
    cPlayerInformation& r = addUnit();
    // A rate of 0 for None brings no effect; both halves do this so that they start from the same
    // passive state.
    setRate(ePassiveSkill::None, 0);
    // The tolerance absorbs the gap between float results and double literals such as 0.3, yet a
    // damage value off by one point still fails. EXPECT lets the second half run even when this
    // one fails.
    EXPECT_NEAR(measure(row.quantity, r), row.without, 1e-4) << "without " << row.name;
    // A fresh party for the measurement with the effect.
    man->m_PlayerInfo.clear();
    // The rates are held apart from the units, so clearing the units would not remove them. These
    // two lines do not touch other values in man.
    man->m_PassiveSkillInfo.reset();
    // The earlier unit went with the cleared list, so r must not be used from here on.
    cPlayerInformation& s = addUnit();
    setRate(ePassiveSkill::None, 0);
    // Has to come after the unit and the neutral rate are in place, and before the measurement,
    // because it writes into both the unit and the party.
    row.apply(*this, s);
    EXPECT_NEAR(measure(row.quantity, s), row.with, 1e-4) << "with " << row.name;
}

// Makes one test per row, so a failure names a single effect and a new row needs no other change.
INSTANTIATE_TEST_SUITE_P(Effects, SweepPassives, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             // GoogleTest needs these names to be unique and made of letters,
                             // digits and underscores only, so a row name must not contain spaces
                             // or dashes.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace Braxo::Play
