#include "battle/hud/ui_man.h"
#include "party_fixture.h"

namespace Braxo::Play {
namespace {

using GM::eAccessoryEffect;
using GM::eCustomSkillType;
using GM::eElement;
using GM::ePassiveSkill;
using eAttackType = mbPlayerActionBase::eAttackType;

using DamageTaken = PartyFixture;
using Healing = PartyFixture;

TEST_F(DamageTaken, CalcDamageRoundsAndKeepsAtLeastOnePoint) {
    addUnit();
    struct Case {
        int64_t damage;
        float elem, rate;
        int64_t minus;
        float support, reduce;
        int64_t expected;
    };
    const Case cases[] = {
        {100, 1, 1, 0, 1, 0, 100}, {100, 2, 0.5f, 10, 1, 0, 90},   {100, 1, 1, 0, 1, 0.5f, 50},
        {5, 0.5f, 1, 0, 1, 0, 2},  {7, 0.5f, 1, 0, 1, 0, 4},       {100, 1, -0.5f, 0, 1, 0, 1},
        {100, 1, 1, 500, 1, 0, 1}, {1000, 1, 1, 0, 0.75f, 0, 750},
    };
    for (const Case& c : cases)
        EXPECT_EQ(man->CalcDamage(c.damage, c.elem, c.rate, c.minus, c.support, c.reduce), c.expected)
            << c.damage;
}

TEST_F(DamageTaken, ElementReductionAndDefenceSkills) {
    cPlayerInformation& r = addUnit(GM::eUnitClass::Hunter, eElement::Breeze);
    setRate(ePassiveSkill::ReduceFlameDamage, -10);
    setRate(ePassiveSkill::StrengthenDefense, -20);
    man->NotKnightWeakDamagePrevent = 50;
    int updown = 0;
    EXPECT_FLOAT_EQ(man->GetReduceAttributeDamage(eElement::Flame), 10);
    EXPECT_FLOAT_EQ(man->ElementRatePlayerDefense(eElement::Flame, eElement::Breeze, updown), 1.8f);
    EXPECT_EQ(updown, 1);
    // Flame beats Breeze: 1000 x (2 x 0.9) x 0.8 - 50 for a unit that is not a Knight.
    EXPECT_EQ(man->DamageSomethingEffect(eCollisionLayer::ENEMY, {}, 1000, 2, eElement::Flame, 0,
                                         eAttackType::ENEMY_SHOT),
              1390);
    r.playerClass = GM::eUnitClass::Knight;
    EXPECT_EQ(man->DamageSomethingEffect(eCollisionLayer::ENEMY, {}, 1000, 2, eElement::Flame, 0,
                                         eAttackType::ENEMY_SHOT),
              1440);
    // The custom prevention of the attack type and the unit's own damage-prevent rate.
    addCustom(r, eCustomSkillType::PreventEnemyShotDamage, -0.3f);
    r.dmgMinusRate[cPlayerInformation::DMR_ID_DAMAGE_PREVENT] = 0.1f;
    EXPECT_EQ(man->DamageSomethingEffect(eCollisionLayer::ENEMY, {}, 1000, 1, eElement::Aqua, 0,
                                         eAttackType::ENEMY_SHOT),
              400);
    EXPECT_EQ(man->DamageSomethingEffect(eCollisionLayer::ENEMY, {}, 1000, 1, eElement::Aqua, 0,
                                         eAttackType::ENEMY_BODY),
              700);
}

TEST_F(DamageTaken, IndomitableSoulRescuesOncePerBattle) {
    addUnit();
    addUnit();
    setRate(ePassiveSkill::IndomitableSoul, 40);
    man->m_HP = 100;
    EXPECT_EQ(man->DamageSomethingEffect(eCollisionLayer::ENEMY, {}, 500, 1, eElement::None, 0,
                                         eAttackType::ENEMY_BODY),
              0);
    EXPECT_EQ(man->m_HP, 140);
    for (int slot = 0; slot < mbPlayerMan::PARTY_MAX_NUM; ++slot)
        EXPECT_EQ(man->m_PassiveSkillCoolDownTime[slot][static_cast<int>(ePassiveSkill::IndomitableSoul)],
                  10000);
    EXPECT_NEAR(man->GetPassiveSkillActiveTime(ePassiveSkill::IndomitableSoul), 3, 0.02f);
    // While it is active the defence bonus halves the damage; the rescue itself is gone.
    EXPECT_EQ(man->DamageSomethingEffect(eCollisionLayer::ENEMY, {}, 500, 1, eElement::None, 0,
                                         eAttackType::ENEMY_BODY),
              250);
}

TEST_F(DamageTaken, DamageBarrierSparesOnlyLaterHits) {
    addUnit();
    setRate(ePassiveSkill::DamageBarrier, -50);
    auto hit = [&] {
        return man->DamageSomethingEffect(eCollisionLayer::ENEMY, {}, 100, 1, eElement::None, 0,
                                          eAttackType::ENEMY_BODY);
    };
    EXPECT_EQ(hit(), 100);
    EXPECT_NEAR(man->GetPassiveSkillActiveTime(ePassiveSkill::DamageBarrier), 3, 0.02f);
    EXPECT_EQ(hit(), 50);
}

TEST_F(DamageTaken, ArmorOfCoinNeedsEnoughCoins) {
    addUnit();
    setRate(ePassiveSkill::ArmorOfCoin, -40);
    auto hit = [&] {
        return man->DamageSomethingEffect(eCollisionLayer::ENEMY, {}, 100, 1, eElement::None, 0,
                                          eAttackType::ENEMY_BODY);
    };
    mbUIMan::m_CoinNum = 499;
    EXPECT_EQ(hit(), 100);
    EXPECT_EQ(mbUIMan::m_CoinNum, 499);
    mbUIMan::m_CoinNum = 600;
    EXPECT_EQ(hit(), 60);
    EXPECT_EQ(mbUIMan::m_CoinNum, 100);
    mbUIMan::m_CoinNum = 0;
}

TEST_F(Healing, MaximumLifeAtBattleStart) {
    cPlayerInformation& a = addUnit();
    cPlayerInformation& b = addUnit(GM::eUnitClass::Wizard);
    cPlayerInformation& c = addUnit(GM::eUnitClass::Knight);
    man->HumanLifeAdd = 10;
    setRate(ePassiveSkill::LifeBoost, 10, 1);
    setRate(ePassiveSkill::EquivalentExchange, 20, 1);
    setRate(ePassiveSkill::SameOccupationLifeBoost, 5, 2);  // two Knights in the party
    addAccessory(c, eAccessoryEffect::LifeValueAdd, 3);
    EXPECT_FLOAT_EQ(man->LifePassiveSkillEffect(1), -0.1f);
    man->SetLifeEffect({1, 1, 1, 1});
    EXPECT_EQ(a.boostLife, 1010);
    EXPECT_EQ(b.boostLife, 910);   // ceil(10 + 0.9 x 1000)
    EXPECT_EQ(c.boostLife, 1113);  // ceil(10 + 3 + 1.1 x 1000)
    EXPECT_EQ(c.hP, c.boostLife);
    man->SetLifeEffect({0.5f, 1, 1, 1});
    EXPECT_EQ(a.boostLife, 505);
}

TEST_F(Healing, HealsByPointsAndByRate) {
    cPlayerInformation& a = addUnit();
    a.boostLife = 1005;
    man->m_Param->boostLife = 1005;
    man->m_HP = 100;
    man->BeastHealAdd = 3;
    man->HealByRate(0.1f, -1, nullptr);
    EXPECT_EQ(man->m_HP, 100 + 101 + 3);
    EXPECT_EQ(a.hP, man->m_HP);
    setRate(ePassiveSkill::HealerPartySkill01, 20);
    man->PlayerHeal(50, -1);
    EXPECT_EQ(man->m_HP, 204 + 60 + 3);
    // The bonus can be left out; the heal stops at the maximum.
    const std::vector<ePassiveSkill> ignore{ePassiveSkill::HealerPartySkill01};
    man->HealByRate(0.1f, -1, &ignore);
    EXPECT_EQ(man->m_HP, 267 + 101 + 3);
    man->PlayerHeal(5000, -1);
    EXPECT_EQ(man->m_HP, 1005);
    // A fallen unit off the field is not healed by rate.
    cPlayerInformation& b = addUnit();
    b.hP = 0;
    man->HealByRate(0.5f, 1, nullptr);
    EXPECT_EQ(b.hP, 0);
    man->PlayerHeal(10, 1);
    EXPECT_EQ(b.hP, 10 + 2 + 3);
    EXPECT_EQ(man->HPAll(), 1005 + 15);
}

// With no interval between its heals the desperate-situation heal still waits a frame per heal, so
// it cannot loop within one frame (nor for ever when the heal is 0).
TEST_F(Healing, DesperateSituationHealWaitsAFramePerHeal) {
    addUnit();
    man->KNIGHT->DESPERATE_SITUATION_HEAL_INTERVAL = 0;
    man->m_HP = 100;  // below the pinch of 150; safe from 300
    man->startRoutine(man->DesperateSituationHealAction(0, 10));
    EXPECT_TRUE(man->m_DesperateSituation[0]);
    EXPECT_EQ(man->m_HP, 110);
    engine.run(3);
    EXPECT_EQ(man->m_HP, 140);
    engine.run(30);
    EXPECT_EQ(man->m_HP, 300);  // stops at the safe value
    EXPECT_FALSE(man->m_DesperateSituation[0]);
    man->stopAllRoutines();

    man->m_HP = 100;
    man->startRoutine(man->DesperateSituationHealAction(0, 0));
    engine.run(5);
    EXPECT_EQ(man->m_HP, 100);
}

// Timed heals land after their wait only while the unit that earned them is still on the field.
TEST_F(Healing, TimedHealsLandOnlyWhileTheirUnitStaysOnTheField) {
    addUnit();
    addUnit();
    man->m_HP = 500;
    man->startRoutine(man->DamageRecoveryAction(40));  // no rate: it gives up
    engine.run(80);
    EXPECT_EQ(man->m_HP, 500);

    setRate(ePassiveSkill::DamageRecovery, 40);
    man->startRoutine(man->DamageRecoveryAction(40));
    engine.run(55);  // one frame before it counts, then a second of its own
    EXPECT_EQ(man->m_HP, 500);
    engine.run(10);
    EXPECT_EQ(man->m_HP, 540);
    EXPECT_EQ(man->m_PlayerInfo[0]->hP, 540);

    man->startRoutine(man->DamageRecoveryAction(40));  // cooling down: no second heal
    engine.run(70);
    EXPECT_EQ(man->m_HP, 540);
    engine.run(10 * 60);

    // Its wait stands still while the unit is changed out, and goes on when it is back.
    man->startRoutine(man->DamageRecoveryAction(40));
    engine.run(31);
    man->m_PlayIndex = 1;
    engine.run(120);
    man->m_PlayIndex = 0;
    EXPECT_EQ(man->m_HP, 540);
    engine.run(28);
    EXPECT_EQ(man->m_HP, 540);
    engine.run(5);
    EXPECT_EQ(man->m_HP, 580);

    // The blessing waits for the pinch (30% of 1000), then heals 20% of the life after its wait.
    man->m_HP = 301;
    man->startRoutine(man->HealerPartySkill02Action(0, 0.2f));
    engine.run(10);
    EXPECT_EQ(man->m_HP, 301);
    man->m_HP = 300;
    engine.run(60);
    EXPECT_EQ(man->m_HP, 300);
    engine.run(40);
    EXPECT_EQ(man->m_HP, 500);

    // A fallen unit off the field is raised by a revive's share.
    man->m_PlayerInfo[1]->hP = 0;
    man->ReviveLife(1, 200);
    EXPECT_EQ(man->m_PlayerInfo[1]->hP, 200);
}

// A fallen nightwalker comes back at half its life after both waits; falling again starts the
// count over, and a stop (the party wiped out) cancels it.
TEST_F(Healing, AFallenNightwalkerRevivesOnceItsCountRunsOut) {
    addUnit();
    cPlayerInformation& nw = addUnit(GM::eUnitClass::Nightwalker);
    nw.hP = 0;
    man->NightwalkerDead(1, eElement::Flame);
    engine.run(5 * 60);
    man->NightwalkerDead(1, eElement::Flame);
    engine.run(6 * 60);
    EXPECT_EQ(nw.hP, 0);  // the first count would have ended by now
    engine.run(4 * 60 + 30 + 5);
    EXPECT_EQ(nw.hP, 500);

    nw.hP = 0;
    man->NightwalkerDead(1, eElement::Flame);
    engine.run(5 * 60);
    man->Extinction();
    engine.run(10 * 60);
    EXPECT_EQ(nw.hP, 0);

    man->NightwalkerDead(-1, eElement::Flame);  // out of the party: nothing starts
    man->NightwalkerDead(mbPlayerMan::PARTY_MAX_NUM, eElement::Flame);
    man->SetLose();
    EXPECT_EQ(man->m_HP, 0);
    for (auto& record : man->m_PlayerInfo) EXPECT_EQ(record->hP, 0);
}

}  // namespace
}  // namespace Braxo::Play
