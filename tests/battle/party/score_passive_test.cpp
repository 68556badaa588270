/*
 * Checks how the party object works out score rules, score and coin factors, and passive skill
 * rates, on units built by hand. Both suites are the same fixture under two names: a test adds
 * units, writes values into them or into man, and reads a getter. Rates arrive either directly
 * through setRate or from the units' passiveSkills lists, which PreparePassiveSkill must process
 * before a rate is read. State carries over from line to line within a test, so many expectations
 * depend on the life, flags and rates set above them.
 */
#include "party_fixture.h"

namespace Braxo::Play {
namespace {

using GM::eCustomSkillType;
using GM::ePassiveSkill;
using GM::eStageCondition;
using eAttackType = mbPlayerActionBase::eAttackType;

using ScoreRules = PartyFixture;
using PassivePreparation = PartyFixture;

TEST_F(ScoreRules, RuleListsGrowInBlocksOfThree) {
    // The first rule makes the lists appear with three entries, the unused ones padded with None
    // and a factor of 1, so that padding is neutral in a product.
    cPlayerInformation& r = addUnit();
    man->AddScoreRule(0, eStageCondition::DefeatScoreCorrectForRestrictUnit, 1.5f);
    ASSERT_TRUE(r.m_ScoreSituation);
    EXPECT_EQ(*r.m_ScoreSituation,
              (std::vector<eStageCondition>{eStageCondition::DefeatScoreCorrectForRestrictUnit,
                                            eStageCondition::None, eStageCondition::None}));
    EXPECT_EQ(*r.m_ScoreScale, (std::vector<float>{1.5f, 1, 1}));
    man->AddScoreRule(0, eStageCondition::ShotDefeatScoreCorrectForRestrictUnit, 2);
    man->AddScoreRule(0, eStageCondition::CoinScoreCorrectForRestrictUnit, 3);
    // The first three rules fill the block, so this fourth one grows both lists from 3 to 6
    // entries and lands at index 3.
    man->AddScoreRule(0, eStageCondition::WeakDefeatScoreCorrectForRestrictUnit, 4);
    ASSERT_EQ(r.m_ScoreSituation->size(), 6u);
    EXPECT_EQ((*r.m_ScoreSituation)[3], eStageCondition::WeakDefeatScoreCorrectForRestrictUnit);
    EXPECT_EQ((*r.m_ScoreSituation)[4], eStageCondition::None);
    EXPECT_EQ((*r.m_ScoreScale)[5], 1);
}

TEST_F(ScoreRules, ScoreCorrectionsOfRestrictedUnits) {
    cPlayerInformation& r = addUnit();
    setRate(ePassiveSkill::PerfectPlay, 10);
    EXPECT_FLOAT_EQ(man->GetScoreCorrect(0, eStageCondition::None, eAttackType::SHOT, 0),
                    1);  // no rules at all
    // The shot answers to both rules, 1.5 * 2 = 3, while the bomb answers to the general defeat
    // rule only and stays at 1.5.
    man->AddScoreRule(0, eStageCondition::DefeatScoreCorrectForRestrictUnit, 1.5f);
    man->AddScoreRule(0, eStageCondition::ShotDefeatScoreCorrectForRestrictUnit, 2);
    // Two rules: the free slot ends the walk before the full-life bonus.
    EXPECT_FLOAT_EQ(man->GetScoreCorrect(0, eStageCondition::None, eAttackType::SHOT, 0), 3);
    EXPECT_FLOAT_EQ(man->GetScoreCorrect(0, eStageCondition::None, eAttackType::BOMB, 0), 1.5f);
    // The coin rule query ignores defeat rules and adds the bonus at full life.
    EXPECT_FLOAT_EQ(
        man->GetScoreCorrect(0, eStageCondition::CoinScoreCorrectForRestrictUnit, eAttackType::SHOT, 0),
        1.1f);
    // One point below full life is enough to lose the 10 percent bonus.
    man->m_HP = 999;
    EXPECT_FLOAT_EQ(
        man->GetScoreCorrect(0, eStageCondition::CoinScoreCorrectForRestrictUnit, eAttackType::SHOT, 0), 1);
    // A full list of three reaches the bonus on defeat scores too.
    man->m_HP = 1000;
    cPlayerInformation& full = addUnit();
    // Filling the lists by hand leaves no None entry, and factors of 1 keep the rules out of the
    // result, so 1.1 is the life bonus alone.
    full.m_ScoreSituation =
        std::vector<eStageCondition>(3, eStageCondition::DefeatScoreCorrectForRestrictUnit);
    full.m_ScoreScale = std::vector<float>(3, 1.0f);
    setRate(ePassiveSkill::PerfectPlay, 10, 1);
    EXPECT_FLOAT_EQ(man->GetScoreCorrect(1, eStageCondition::None, eAttackType::SHOT, 0), 1.1f);
    // A fourth rule grows the full list to six, which brings back free slots. The walk ends at the
    // first of them, so the result is 1 * 1 * 1 * 2 = 2 and not 2.2.
    man->AddScoreRule(1, eStageCondition::WeakDefeatScoreCorrectForRestrictUnit, 2);
    EXPECT_FLOAT_EQ(man->GetScoreCorrect(1, eStageCondition::None, eAttackType::SHOT, 1), 2);
    (void)r;
}

TEST_F(ScoreRules, ScorePointsAndSpecialSpecFactors) {
    cPlayerInformation& r = addUnit();
    r.SP = 1.5f;
    addAccessory(r, GM::eAccessoryEffect::ScorePointAdd, 2);
    man->InsectScorePointAdd = 0.25f;
    // The three sources add up: 1.5 from the unit, 2 from the accessory and 0.25 from the party
    // total.
    EXPECT_FLOAT_EQ(man->GetSP(0), 3.75f);
    // The flags are bit masks, so only a query for the same bit gets the factor of 4 and other
    // bits stay at 1.
    man->m_MapGimmickFlags[0] = 1 << 11;
    EXPECT_EQ(man->GetMAC(1 << 11), 4);
    EXPECT_EQ(man->GetMAC(1 << 2), 1);
    const int demon = 1 << static_cast<int>(GM::eFamily::Demon);
    man->m_BusterFlags[0] = demon;
    EXPECT_EQ(man->GetRAC(GM::eFamily::Demon), 2);
    // The buster bit stays set here, so 4 is the factor for a family that has both flags.
    man->m_SlayerFlags[0] = demon;
    EXPECT_EQ(man->GetRAC(GM::eFamily::Demon), 4);
    EXPECT_EQ(man->GetRAC(GM::eFamily::Human), 1);
    addCustom(r, eCustomSkillType::ScoreUpAtFirst, 0.5f);
    addCustom(r, eCustomSkillType::Score, 0.25f);
    // The early bonus ends at a count of 10, with the bound excluded: 9.5 still gives 0.5 + 0.25,
    // while 10 leaves only the plain 0.25.
    man->m_ScoreUpAtFirstCount[0] = 9.5f;
    EXPECT_FLOAT_EQ(man->ScoreAddRate(0, 1), 0.75f);
    man->m_ScoreUpAtFirstCount[0] = 10;
    EXPECT_FLOAT_EQ(man->ScoreAddRate(0, 1), 0.25f);
}

TEST_F(ScoreRules, CoinSkills) {
    addUnit();
    // The result is a whole number of coins, so 3.7 pays 3.
    setRate(ePassiveSkill::CrisisIsCoin, 3.7f);
    man->m_HP = 150;  // exactly the pinch by 0.15
    EXPECT_EQ(man->CrisisIsCoin(), 3);
    man->m_HP = 151;
    EXPECT_EQ(man->CrisisIsCoin(), 0);
    setRate(ePassiveSkill::KasliChoice, 30);
    EXPECT_EQ(man->KasliChoice(), 0);
    // The rate alone pays nothing; the flag has to be set before 30 percent comes back as 0.3.
    man->KasliChoiceHit = true;
    EXPECT_FLOAT_EQ(man->KasliChoice(), 0.3f);
    setRate(ePassiveSkill::CoinThanLife, 5);
    // Only the Hunter constant differs between the two checks, and at 0 it switches the coins off
    // although the rate stays 5.
    man->HUNTER->COIN_THAN_LIFE_RATE = 1.1f;
    EXPECT_EQ(man->GetCoinThanLife(), 5);
    man->HUNTER->COIN_THAN_LIFE_RATE = 0;
    EXPECT_EQ(man->GetCoinThanLife(), 0);
}

// Gives the same value for both ends of the level range, so the level cannot change the rate and
// only counts when holders are compared.
cPassiveSkillInfomation skill(ePassiveSkill id, float value, int level, GM::eEffectPriority prio) {
    return cPassiveSkillInfomation(id, value, value, level, prio);
}

TEST_F(PassivePreparation, PartyRatesComeFromTheHighestPriorityHolder) {
    using GM::eEffectPriority;
    addUnit().passiveSkills = {skill(ePassiveSkill::PinchChance, 10, 1, eEffectPriority::Small)};
    // The party skill here is not shared: the loop below expects 40 in its holder's slot and 0 in
    // the other three.
    addUnit().passiveSkills = {skill(ePassiveSkill::PinchChance, 25, 3, eEffectPriority::Middle),
                               skill(ePassiveSkill::HealerPartySkill04, 40, 1, eEffectPriority::None)};
    addUnit().passiveSkills = {skill(ePassiveSkill::StrengthenDefense, -5, 2, eEffectPriority::Big),
                               skill(ePassiveSkill::StrengthenDefense, -9, 2, eEffectPriority::Big),
                               skill(static_cast<ePassiveSkill>(185), 50, 1, eEffectPriority::Huge)};
    // A unit without passives still has to receive the shared rates, which the loop checks at slot
    // 3.
    addUnit();
    man->PreparePassiveSkill();
    for (int slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_FLOAT_EQ(man->GetPassiveSkillRate(ePassiveSkill::PinchChance, slot), 25);  // key 203 over 101
        EXPECT_FLOAT_EQ(man->GetPassiveSkillRate(ePassiveSkill::StrengthenDefense, slot),
                        -5);  // ties keep the first
        EXPECT_FLOAT_EQ(man->GetPassiveSkillRate(ePassiveSkill::HealerPartySkill04, slot),
                        slot == 1 ? 40 : 0);
    }
}

TEST_F(PassivePreparation, LaterSkillsCancelTheirPredecessors) {
    using GM::eEffectPriority;
    addUnit().passiveSkills = {skill(ePassiveSkill::PinchChance, 10, 1, eEffectPriority::Huge),
                               skill(ePassiveSkill::BombCoin, 10, 1, eEffectPriority::Huge)};
    // The successor cancels PinchChance even though its own priority is lower and another unit
    // holds it. BombCoin has no successor in the party and still reaches slot 1.
    addUnit().passiveSkills = {skill(ePassiveSkill::PinchChance2, 20, 1, eEffectPriority::Small)};
    man->PreparePassiveSkill();
    EXPECT_EQ(man->GetPassiveSkillRate(ePassiveSkill::PinchChance, 0), 0);
    EXPECT_FLOAT_EQ(man->GetPassiveSkillRate(ePassiveSkill::PinchChance2, 0), 20);
    EXPECT_FLOAT_EQ(man->GetPassiveSkillRate(ePassiveSkill::BombCoin, 1), 10);
}

TEST_F(PassivePreparation, EffectValueFollowsTheLevel) {
    addUnit().passiveSkills = {
        cPassiveSkillInfomation(ePassiveSkill::Heal, 10, 30, 3, GM::eEffectPriority::None)};
    man->PreparePassiveSkill();
    EXPECT_FLOAT_EQ(man->GetPassiveSkillRate(ePassiveSkill::Heal, 0), 20);
}

TEST_F(PassivePreparation, GaugeSpeedFactors) {
    cPlayerInformation& r = addUnit();
    EXPECT_FLOAT_EQ(man->SkillDownTimePassiveSkillEffect(0), 1);
    // At full life Masochism adds nothing, so the first result is 1 + 0.1. At 600 life both count
    // and are summed, 1 + 0.5 + 0.1 = 1.6, not multiplied to 1.65.
    setRate(ePassiveSkill::Masochism, 50);
    setRate(ePassiveSkill::MentalConcentration, 10);
    EXPECT_FLOAT_EQ(man->SkillDownTimePassiveSkillEffect(0), 1.1f);
    man->m_HP = 600;
    EXPECT_FLOAT_EQ(man->SkillDownTimePassiveSkillEffect(0), 1.6f);
    setRate(ePassiveSkill::MentalConcentration, -1000);
    EXPECT_FLOAT_EQ(man->SkillDownTimePassiveSkillEffect(0), 1.5f);  // only positive rates count
    setRate(ePassiveSkill::JoyOfMuso, 1);
    // The rate is divided by the charge time, 1 / 2 = 0.5. CrisisFood then doubles it to 1, which
    // needs the 600 life set above.
    man->WIZARD->JOY_OF_MUSO_BOMB_CHARGE_TIME = 2;
    EXPECT_FLOAT_EQ(man->BombDownTimePassiveSkillEffect(0), 0.5f);
    setRate(ePassiveSkill::CrisisFood, 100);
    EXPECT_FLOAT_EQ(man->BombDownTimePassiveSkillEffect(0), 1);
    // 1 / 1000 * 2 would be 0.002, so this reaches the lower limit of 0.01.
    man->WIZARD->JOY_OF_MUSO_BOMB_CHARGE_TIME = 1000;
    EXPECT_FLOAT_EQ(man->BombDownTimePassiveSkillEffect(0), 0.01f);
    addAccessory(r, GM::eAccessoryEffect::CoolDownTimeReduce, 50);
    addAccessory(r, GM::eAccessoryEffect::PowOrbDownTmeExtend, 30);
    EXPECT_FLOAT_EQ(man->SkillCoolDownReduceTime(0), 0.5f);
    // The orb accessory adds its 0.3 seconds only while the counter runs. The counter also has to
    // stay set for the Awakening check below.
    man->m_PowerOrbCounter = 1;
    EXPECT_FLOAT_EQ(man->SkillCoolDownReduceTime(0), 0.8f);
    setRate(ePassiveSkill::Awakening, 50);
    EXPECT_FLOAT_EQ(man->PowerOrbRate(), man->POWER_ORB_RATE * 1.5f);
}

}  // namespace
}  // namespace Braxo::Play
