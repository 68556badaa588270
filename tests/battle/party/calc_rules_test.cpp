/*
 * Checks the rule tables of cCalc with fixed inputs and results worked out by hand: element
 * match-ups, hit sounds, skill reach, skill growth and the sorting of numbered kinds into groups.
 * Each test calls the static functions directly, with no scene or party behind them. The state the
 * tests share is cCalc's own static values, which the fixture resets around each test. Range rules
 * are probed at their edges, with a value just inside and one just outside.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "battle/party/calc.h"

namespace Braxo::Play {
namespace {

using GM::eElement;
using ShotID = mbCollisionMan::ShotID;

// Resets cCalc's statics on both sides of a test: before it, because an earlier test may have
// changed them, and after it, so that factors written here do not leak into other suites.
class CalcRules : public ::testing::Test {
  protected:
    void SetUp() override { cCalc::ResetStatics(); }
    void TearDown() override { cCalc::ResetStatics(); }
};

TEST_F(CalcRules, ElementTablesByHand) {
    using enum eElement;
    struct Case {
        eElement atk, def;
        float rate, win;
    };
    // Dark on Light is the row where the two functions part: ElementRate counts it as a win (2.0)
    // while ElementWin counts it as a loss (0.5). Light on Dark wins in both, and None or Nothing
    // on either side stays neutral at 1.
    const Case cases[] = {
        {Flame, Breeze, 2.0f, 1.5f}, {Flame, Aqua, 0.5f, 0.5f},  {Aqua, Flame, 2.0f, 1.5f},
        {Aqua, Breeze, 0.5f, 0.5f},  {Breeze, Aqua, 2.0f, 1.5f}, {Breeze, Flame, 0.5f, 0.5f},
        {Light, Dark, 2.0f, 1.5f},   {Dark, Light, 2.0f, 0.5f},  {Flame, Flame, 1, 1},
        {Light, Flame, 1, 1},        {None, Dark, 1, 1},         {Nothing, Aqua, 1, 1},
        {Breeze, Nothing, 1, 1},
    };
    for (const Case& c : cases) {
        // The loop reuses the same two expectations, so the trace names the pair that failed.
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.atk) << " on " << static_cast<int>(c.def));
        EXPECT_EQ(cCalc::ElementRate(c.atk, c.def, false), c.rate);
        EXPECT_EQ(cCalc::ElementWin(c.atk, c.def), c.win);
    }
}

TEST_F(CalcRules, ElementRateTowardUnitsUsesItsOwnFactors) {
    // With the last argument true the factors come from these statics; with false the same Light
    // on Dark pair still gives 2.0, so changing them must not affect the other direction.
    cCalc::WIN_VAL2U = 1.25f;
    cCalc::LOSE_VAL2U = 0.75f;
    EXPECT_EQ(cCalc::ElementRate(eElement::Light, eElement::Dark, true), 1.25f);
    EXPECT_EQ(cCalc::ElementRate(eElement::Aqua, eElement::Breeze, true), 0.75f);
    EXPECT_EQ(cCalc::ElementRate(eElement::Light, eElement::Dark, false), 2.0f);
}

TEST_F(CalcRules, SignsAndHitSounds) {
    float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(cCalc::ConvElement(1), 0);
    EXPECT_EQ(cCalc::ConvElement(2), 1);
    EXPECT_EQ(cCalc::ConvElement(0.5f), -1);
    // NaN compares false with every number, so this pins the result when no comparison holds: 0
    // here, and the strong sound for a boss below.
    EXPECT_EQ(cCalc::ConvElement(nan), 0);
    // Only the sign counts: 3 gives the same 2.0 that any positive input should.
    EXPECT_EQ(cCalc::ConvSignToElement(3), 2.0f);
    EXPECT_EQ(cCalc::ConvSignToElement(-1), 0.5f);
    EXPECT_EQ(cCalc::ConvSignToElement(0), 1.0f);
    EXPECT_EQ(cCalc::GetBossDamageSe(1), Sys::eSeId::BO_DAMAGE_hit);
    EXPECT_EQ(cCalc::GetBossDamageSe(2), Sys::eSeId::BO_DAMAGE_hit_weak);
    EXPECT_EQ(cCalc::GetBossDamageSe(0.5f), Sys::eSeId::BO_DAMAGE_hit_strong);
    EXPECT_EQ(cCalc::GetBossDamageSe(nan), Sys::eSeId::BO_DAMAGE_hit_strong);
    EXPECT_EQ(cCalc::GetEnemyDamageSe(1), Sys::eSeId::EN_DAMAGE_hit);
    EXPECT_EQ(cCalc::GetEnemyDamageSe(1.5f), Sys::eSeId::EN_DAMAGE_hit_weak);
    EXPECT_EQ(cCalc::GetEnemyDamageSe(0.5f), Sys::eSeId::EN_DAMAGE_hit_strong);
    // The extra parentheses keep the preprocessor from splitting the braced colour at its commas.
    EXPECT_EQ(cCalc::ElementColor(eElement::Dark), (Color{0.3f, 0, 0.3f, 1}));
}

TEST_F(CalcRules, SkillReachAndIcons) {
    using GM::ePassiveSkill;
    EXPECT_EQ(cCalc::GetScope(ePassiveSkill::HealerPartySkill04), ePartySkillScope::Self);
    EXPECT_EQ(cCalc::GetScope(ePassiveSkill::RaiseFlameDamage), ePartySkillScope::All);
    // Self: 10-14, 16-25, 27-47, 53-70, 74, 181-184; All for the rest.
    for (int v : {10, 14, 16, 25, 27, 47, 53, 70, 74, 181, 184})
        EXPECT_EQ(cCalc::GetEffectScope(static_cast<ePassiveSkill>(v)), ePartySkillScope::Self) << v;
    // Mostly the neighbours of the Self ranges, such as 15 between 10-14 and 16-25, so a range
    // widened by one fails here.
    for (int v : {1, 9, 15, 26, 48, 52, 71, 73, 75, 180})
        EXPECT_EQ(cCalc::GetEffectScope(static_cast<ePassiveSkill>(v)), ePartySkillScope::All) << v;
    EXPECT_TRUE(cCalc::GetIconOnOff(ePassiveSkill::PinchChance2));
    EXPECT_TRUE(cCalc::GetIconOnOff(ePassiveSkill::HighRiskHighReturn));
    EXPECT_FALSE(cCalc::GetIconOnOff(ePassiveSkill::Heal));
    // Linear between level 1 and level 5: 10 + (30 - 10) x (3 - 1) / 4 = 20.
    EXPECT_FLOAT_EQ(cCalc::GetSkillEffect(10, 30, 3), 20);
    EXPECT_FLOAT_EQ(cCalc::GetSkillEffect(10, 30, 1), 10);
    EXPECT_FLOAT_EQ(cCalc::GetSkillEffect(10, 30, 5), 30);
    // Levels past 5 are not clamped but go on along the same line: 10 + 20 x 6 / 4 = 40.
    EXPECT_FLOAT_EQ(cCalc::GetSkillEffect(10, 30, 7), 40);
}

TEST_F(CalcRules, Classifications) {
    using GM::ePlayerShot;
    EXPECT_TRUE(
        cCalc::CheckPlayerShot(ePlayerShot::Knight019, {ePlayerShot::Knight018, ePlayerShot::Knight019}));
    // An empty list matches no shot.
    EXPECT_FALSE(cCalc::CheckPlayerShot(ePlayerShot::Knight019, {}));
    // Limited rules run from 16 to 24, both ends included; 15 and 25 fall outside.
    EXPECT_TRUE(cCalc::IsLimitedRules(static_cast<GM::eStageCondition>(16)));
    EXPECT_TRUE(cCalc::IsLimitedRules(static_cast<GM::eStageCondition>(24)));
    EXPECT_FALSE(cCalc::IsLimitedRules(static_cast<GM::eStageCondition>(25)));
    EXPECT_FALSE(cCalc::IsLimitedRules(static_cast<GM::eStageCondition>(15)));
    EXPECT_FALSE(cCalc::IsZakoBoss(static_cast<GM::eBossId>(50)));
    EXPECT_TRUE(cCalc::IsZakoBoss(static_cast<GM::eBossId>(51)));
    EXPECT_TRUE(cCalc::IsZakoBoss(static_cast<GM::eBossId>(90)));
    EXPECT_FALSE(cCalc::IsZakoBoss(static_cast<GM::eBossId>(91)));

    using Kind = mbEntryTable::eMapGimmickKind;
    using Chest = mbEntryMan::eChestType;
    // Pairs sit at the edges where the chest type changes, including the gap from 99 to 105 that
    // holds no chest between the small and the large ones.
    const std::pair<int, Chest> chests[] = {{25, Chest::Small},  {92, Chest::Small}, {98, Chest::Small},
                                            {99, Chest::None},   {105, Chest::None}, {106, Chest::Large},
                                            {113, Chest::Large}, {114, Chest::Coin}, {121, Chest::Coin},
                                            {122, Chest::None},  {24, Chest::None}};
    for (auto [kind, chest] : chests) EXPECT_EQ(cCalc::GetChestType(static_cast<Kind>(kind)), chest) << kind;

    using Action = mbEntryTable::eStageGimmickAction;
    EXPECT_EQ(cCalc::CounterStageGimmick(static_cast<Action>(1)), GM::eSpecialSpec::HeatWaveInvalid);
    EXPECT_EQ(cCalc::CounterStageGimmick(static_cast<Action>(11)), GM::eSpecialSpec::StalkerInvalid);
    EXPECT_EQ(cCalc::CounterStageGimmick(static_cast<Action>(12)), GM::eSpecialSpec::BombSealedInvalid);
    EXPECT_EQ(cCalc::CounterStageGimmick(static_cast<Action>(13)), GM::eSpecialSpec::ShotSealedInvalid);
    // Actions 0 and 14, just outside the tested ones, have no counter and give None.
    EXPECT_EQ(cCalc::CounterStageGimmick(static_cast<Action>(0)), GM::eSpecialSpec::None);
    EXPECT_EQ(cCalc::CounterStageGimmick(static_cast<Action>(14)), GM::eSpecialSpec::None);
}

}  // namespace
}  // namespace Braxo::Play
