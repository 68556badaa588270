// The party manager on a hand-made roster: party-skill totals and flat bonuses, special specs, the
// working record, drop and chest tallies and lotteries, orb lotteries, the per-frame timers, the
// barrier, the Nightwalker drain and the Samurai defeat count.
#include <gtest/gtest.h>

#include "battle/bullets/bullet_data.h"
#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_launch_pattern.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/healer_eigenvalue.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/knight_eigenvalue.h"
#include "battle/party/nightwalker_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/samurai_eigenvalue.h"
#include "battle/party/tuning_tables.h"
#include "battle/party/wizard_eigenvalue.h"
#include "engine/log_capture.h"
#include "engine/scene/engine.h"
#include "server/global_value.h"

namespace Braxo::Play {
namespace {

using GM::eAccessoryEffect;
using GM::eElement;
using GM::eFamily;
using GM::ePartySkill;
using GM::ePassiveSkill;
using GM::eSpecialSpec;

// The caller keeps the returned pointer and roster() stores the same one, so a test can read back
// what the party writes into the record. Life, its boosted cap and the current hit points all
// start at 1000, so the unit begins at full life.
std::shared_ptr<cPlayerInformation> unit(eFamily family, int level, ePartySkill skill, double value,
                                         eElement element = eElement::Flame) {
    auto record = std::make_shared<cPlayerInformation>();
    record->family = family;
    record->level = level;
    record->m_PartySkill = skill;
    record->m_PartySkillParam = value;
    record->element = element;
    record->life = record->boostLife = record->hP = 1000;
    return record;
}

// gtest builds a new fixture for each test, so no roster, timer or tally carries over. A test
// calls roster() before it uses rate() or relies on the working record m_Param, because both are
// set up there.
class PartyTest : public ::testing::Test {
  protected:
    PartyTest() {
        object = GameObject::create("PlayerMan");
        party = object->addComponent<mbPlayerMan>();
        // Only the tables these tests need are made. HEALER stays empty on purpose of use:
        // BattleCodeReadsThePartysOwnTables expects it to be null.
        party->KNIGHT = std::make_shared<cKnightEigenvalue>();
        party->HUNTER = std::make_shared<cHunterEigenvalue>();
        party->WIZARD = std::make_shared<cWizardEigenvalue>();
        party->SAMURAI = std::make_shared<cSamuraiEigenvalue>();
        party->NIGHTWALKER = std::make_shared<cNightwalkerEigenvalue>();
        party->GIMMICK = std::make_shared<cGimmickEigenvalue>();
        party->ETC = std::make_shared<cEtcEigenvalue>();
    }
    // Replaces the whole roster, so a loop can call it once per case. It needs at least one
    // record, because slot 0 is read below without a check.
    void roster(std::vector<std::shared_ptr<cPlayerInformation>> records) {
        party->m_PlayerInfo = std::move(records);
        // One entry per slot, each with a full row of zero rates, so that rate() can write by
        // index without growing anything.
        party->m_PassiveSkillInfo = std::vector<cPassiveSkillInfo>(party->m_PlayerInfo.size());
        for (auto& info : *party->m_PassiveSkillInfo)
            info.rates = std::vector<float>(mbPlayerMan::PASSIVE_SKILL_NUM);
        // The working record is a copy of slot 0, not the same object. A later change to the
        // roster record does not show in m_Param, and a change to m_Param leaves the roster alone.
        party->m_Param = std::make_shared<cPlayerInformation>(*party->m_PlayerInfo[0]);
    }
    // No bounds are checked here: the slot must be below the roster size, and roster() must have
    // run first.
    void rate(int slot, ePassiveSkill skill, float value) {
        (*(*party->m_PassiveSkillInfo)[static_cast<size_t>(slot)].rates)[static_cast<size_t>(skill)] = value;
    }
    // Sixty steps make one second of battle time, which is why the timer tests below write their
    // waits as multiples of 60.
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }

    // Members are built in this order and destroyed in reverse, so the engine exists before the
    // constructor body creates the game object and outlives the references to it.
    Engine engine;
    Ref<GameObject> object;
    Ref<mbPlayerMan> party;
};

TEST_F(PartyTest, PartySkillTotalsTakeTheHighestLevelAndTradeSkipsItsOwner) {
    auto knight = unit(eFamily::Human, 10, ePartySkill::HumanLifeAdd, 5);
    knight->accessoryEffects = {{eAccessoryEffect::AttackAdd, 12},
                                {eAccessoryEffect::FlameEnemyDamageAdd, 20},
                                {eAccessoryEffect::DamagePrevent, 10}};
    roster({knight, unit(eFamily::Human, 20, ePartySkill::HumanLifeAdd, 8, eElement::Aqua),
            unit(eFamily::Demon, 5, ePartySkill::TradeAttack, 30),
            unit(eFamily::Beast, 5, ePartySkill::FlaneAttackAdd, 4, eElement::Dark)});
    party->CheckSkills();

    EXPECT_EQ(party->HumanLifeAdd, 16);  // the level-20 unit's 8, for each of the two humans
    // The owner slot comes back through this variable. It starts at 0 so that both answers below,
    // 2 for a found skill and -1 for none, prove that the call wrote to it.
    int owner = 0;
    EXPECT_EQ(party->GetMaxPartySkillParam(ePartySkill::TradeAttack, owner), 30);
    EXPECT_EQ(owner, 2);
    EXPECT_EQ(party->GetMaxPartySkillParam(ePartySkill::OtherHeal, owner), 0);
    EXPECT_EQ(owner, -1);
    // Attack: accessories, the element's attack sum (Flame 4) and the trade of another unit.
    EXPECT_EQ(party->m_PlayerInfo[0]->atkPlus, 12 + 4 + 30);
    // Slot 1 is Aqua and wears nothing, so neither the Flame sum of 4 nor the accessory's 12
    // applies and the trade's 30 stands alone.
    EXPECT_EQ(party->m_PlayerInfo[1]->atkPlus, 30);
    // Slot 2 owns the trade skill and so misses its own 30. It is Flame, which leaves the 4.
    EXPECT_EQ(party->m_PlayerInfo[2]->atkPlus, 4);
    // The unit that brings the Flame bonus is Dark itself and gets none of it, because the bonus
    // goes by the element of the receiver.
    EXPECT_EQ(party->m_PlayerInfo[3]->atkPlus, 30);
    // Accessory parameters are percentages and the rates are fractions: 20 becomes 0.2 here, and
    // 10 becomes 0.1 on the next line.
    EXPECT_FLOAT_EQ(party->m_PlayerInfo[0]->dmgPlusRate[1], 0.2f);
    EXPECT_FLOAT_EQ(party->m_PlayerInfo[0]->dmgMinusRate[cPlayerInformation::DMR_ID_DAMAGE_PREVENT], 0.1f);
    // Accessory bonuses stay with the wearer, unlike the party skills above.
    EXPECT_EQ(party->m_PlayerInfo[1]->dmgPlusRate[1], 0.0f);
}

TEST_F(PartyTest, EqualLevelsGiveThePartySkillToTheEarlierSlot) {
    roster({unit(eFamily::Human, 10, ePartySkill::OtherHeal, 3),
            unit(eFamily::Human, 10, ePartySkill::OtherHeal, 9)});
    party->CheckSkills();
    // The level alone decides, not the value: 3 wins over 9 because a later slot must have a
    // strictly higher level to take over.
    EXPECT_EQ(party->OtherHeal, 3);
    EXPECT_EQ(party->OtherHealOwner, 0);
}

TEST_F(PartyTest, SpecialSpecsCountPartyWideOrOnlyOnTheUnitAsked) {
    struct Case {
        std::vector<eSpecialSpec> specs;
        int playIndex;
        eSpecialSpec asked;
        int index;
        bool expected;
    };
    // An index of -1 asks for the party as a whole, any other index for that slot. The IR specs
    // answer a party-wide question only when their owner is on the field, as the second and third
    // rows show, but always answer for their own slot. A combined spec answers for each half it is
    // asked about here, and asking for None is false.
    const Case cases[] = {
        {{eSpecialSpec::None, eSpecialSpec::BreakTrap}, 0, eSpecialSpec::DamageObstacleInvalid, -1, true},
        {{eSpecialSpec::None, eSpecialSpec::BreakTrapIR}, 0, eSpecialSpec::DamageObstacleInvalid, -1, false},
        {{eSpecialSpec::None, eSpecialSpec::BreakTrapIR}, 1, eSpecialSpec::DamageObstacleInvalid, -1, true},
        {{eSpecialSpec::None, eSpecialSpec::None, eSpecialSpec::FogInvalidIR},
         0,
         eSpecialSpec::FogInvalid,
         2,
         true},
        {{eSpecialSpec::None, eSpecialSpec::None, eSpecialSpec::FogInvalidIR},
         0,
         eSpecialSpec::FogInvalid,
         -1,
         false},
        {{eSpecialSpec::BreakShield_BreakTombstone}, 0, eSpecialSpec::BreakTombstone, -1, true},
        {{eSpecialSpec::HumanBuster}, 0, eSpecialSpec::BeastBuster, -1, false},
        {{eSpecialSpec::HumanBuster}, 0, eSpecialSpec::None, -1, false},
    };
    for (const auto& c : cases) {
        std::vector<std::shared_ptr<cPlayerInformation>> records;
        for (auto spec : c.specs) {
            records.push_back(unit(eFamily::Human, 1, ePartySkill::None, 0));
            records.back()->specialSpec = spec;
        }
        roster(records);
        // roster() does not touch the play index, so each case sets its own or it would inherit
        // the one before.
        party->m_PlayIndex = c.playIndex;
        EXPECT_EQ(party->HaveSpecialSpec(c.asked, c.index), c.expected)
            << enumName(c.asked) << " at " << c.index << " with unit " << c.playIndex << " on the field";
    }
}

TEST_F(PartyTest, PlacingAUnitTakesItsLevelRangesAndCutsItsLife) {
    auto record = unit(eFamily::Human, 1, ePartySkill::None, 0);
    // The class level picks the column of each option row: level 2 reads the third value, which is
    // 40 in the first row.
    record->shotClassLevel = 2;
    record->shotOptionParam2 = std::vector<cBulletFloats>(3);
    (*record->shotOptionParam2)[0].m_Params = {1, 2, 40};
    (*record->shotOptionParam2)[2].m_Params = {7};  // no column 2: range3 stays
    record->hP = 5000;
    // The cap is the boosted life of 1500, not the plain life of 1000, so the 5000 hit points
    // below must come down to 1500.
    record->boostLife = 1500;
    roster({record});
    party->SetParam(0, false);
    EXPECT_EQ(record->range1, 40);
    // The second option row is empty, so the range keeps the 10 it had. A short row must be
    // skipped, not read past its end.
    EXPECT_EQ(record->range2, 10);
    EXPECT_EQ(record->range3, 10);
    EXPECT_EQ(record->hP, 1500);
    EXPECT_EQ(party->HP(), 1500);
    // roster() copied the working record before the ranges were known, so this shows that SetParam
    // refreshes the copy as well as the roster record.
    EXPECT_EQ(party->Param()->range1, 40);
    // Placing a unit only cuts surplus life. A wounded unit comes in with the 300 it has and is
    // not healed.
    record->hP = 300;
    party->SetParam(0, false);
    EXPECT_EQ(record->hP, 300);
}

TEST_F(PartyTest, OwnSkillTimesOverwriteTheClassPairOnlyWhenGiven) {
    const float wait = party->KNIGHT->SHINING_SPEAR_WAIT_SHOT;
    // A negative time means that none was given, so the built-in wait must survive.
    party->setActionSkillValue(GM::eActionSkill::ShiningSpear, -1, 5);
    EXPECT_EQ(party->KNIGHT->SHINING_SPEAR_WAIT_SHOT, wait);
    // Zero is a real time and must be written. A test for "not zero" in place of "not negative"
    // would lose it.
    party->setActionSkillValue(GM::eActionSkill::ShiningSpear, 0, 5);
    EXPECT_EQ(party->KNIGHT->SHINING_SPEAR_WAIT_SHOT, 0);
    EXPECT_EQ(party->KNIGHT->SHINING_SPEAR_COOL_DOWN_TIME, 5);
    party->setActionSkillValue(static_cast<GM::eActionSkill>(120), 1, 1);  // beyond the pairs: nothing
}

TEST_F(PartyTest, DropTalliesCountEverySmallEnemySourceOfAnItem) {
    roster({unit(eFamily::Human, 1, ePartySkill::None, 0)});
    // The sources and the boss flags are parallel lists: the flag at a position belongs to the
    // source at that position, so a caller passes both at the same length.
    auto entry = [](int64_t item, int limit, std::vector<int64_t> sources, std::vector<bool> boss) {
        Network::cStageDropInfo drop;
        drop.item_category = GM::eItemCategory::Material;
        drop.item_id = item;
        drop.drop_limit = limit;
        drop.drop_source_id = sources;
        for (bool b : boss) drop.is_drop_source_boss.push_back(b);
        return drop;
    };
    // An item id above the number of enemy ids still counts; -1 and boss sources do not.
    party->m_DropList = std::vector{entry(300, 2, {3, 7}, {false, false}), entry(-1, 5, {3}, {false}),
                                    entry(4, 1, {3}, {true})};
    party->makeDropTallies();
    ASSERT_TRUE(party->m_DropSum);
    // The tally is indexed by the enemy that drops, and the limit of 2 is added for each source.
    // Enemy 3 is named in all three entries, so counting the -1 entry would give 7, and counting
    // the boss source would add 1.
    EXPECT_EQ((*party->m_DropSum)[3], 2);
    EXPECT_EQ((*party->m_DropSum)[7], 2);
    // Here 4 is an item id, not an enemy. A tally indexed by item would show a count in this
    // place.
    EXPECT_EQ((*party->m_DropSum)[4], 0);
    ASSERT_TRUE(party->m_GotItem1);
    // There is one place per entry of the drop list, including the entries that added nothing to
    // the sums.
    EXPECT_EQ(party->m_GotItem1->size(), 3u);

    Network::cTreasureList chests;
    auto treasure = [](GM::eItemCategory category, int64_t id) {
        Network::cTreasureInfo info;
        info.item_category = category;
        info.item_id = id;
        return info;
    };
    chests.large_box = {treasure(GM::eItemCategory::Coin, 0), treasure(GM::eItemCategory::Material, 2)};
    chests.small_box = {treasure(GM::eItemCategory::Material, 2), treasure(GM::eItemCategory::Treasure, 1)};
    chests.chest = {treasure(GM::eItemCategory::ConsumerGoods, 6)};
    party->makeChestTallies(chests);
    ASSERT_TRUE(party->m_GotItem2);
    // There is room for all five treasures, but only different kinds are listed, from the front:
    // the second Material 2 is merged, and the Coin and Treasure entries are left out. That fills
    // two places and leaves the other three empty.
    ASSERT_EQ(party->m_GotItem2->size(), 5u);
    EXPECT_EQ((*party->m_GotItem2)[0]->item_id, 2);
    EXPECT_EQ((*party->m_GotItem2)[1]->item_category, GM::eItemCategory::ConsumerGoods);
    EXPECT_FALSE((*party->m_GotItem2)[2]);
    int idx = -1;
    // Nothing has been picked up yet, so a listed kind also counts 0. The index written to idx is
    // what tells that it was found.
    EXPECT_EQ(party->CountGotItem2(GM::eItemCategory::ConsumerGoods, 6, idx), 0);
    EXPECT_EQ(idx, 1);
    // Reset first, because a kind that is not listed leaves idx as it was and the old 1 would
    // remain.
    idx = -1;
    party->CountGotItem2(GM::eItemCategory::Coin, 0, idx);
    EXPECT_EQ(idx, -1);
}

TEST_F(PartyTest, ABossDropsWhileItsEntryHasItemsLeft) {
    roster({unit(eFamily::Human, 1, ePartySkill::None, 0)});
    Network::cStageDropInfo drop;
    drop.item_category = GM::eItemCategory::Material;
    drop.item_id = 2;
    drop.drop_limit = 1;
    drop.drop_source_id = {53};
    drop.is_drop_source_boss = {true};
    party->m_DropList = std::vector{drop};
    // The tallies are built from the drop list, so the list must be in place before this call and
    // the call must come before the lottery.
    party->makeDropTallies();
    party->LotteryDropItem({}, 53, true);
    // The count is kept by the entry's place in the drop list, not by enemy 53 or item 2.
    EXPECT_EQ((*party->m_DropCount1)[0], 1);
    party->LotteryDropItem({}, 53, true);  // the limit is reached
    EXPECT_EQ((*party->m_DropCount1)[0], 1);
    party->LotteryDropItem({}, 53, false);  // a small enemy of the same id is not a boss source
    EXPECT_EQ((*party->m_DropCount1)[0], 1);
}

TEST_F(PartyTest, OrbLotteriesDrawOnTheirCountAndStartAgain) {
    roster({unit(eFamily::Human, 1, ePartySkill::None, 0)});
    party->LIFE_ORB_LOTTERY_COUNT = 30;
    party->LIFE_ORB_LOTTERY_RATE = 2;  // every draw gives an orb
    // Defeats 1 to 29 only raise the counter. The 30th makes the draw, and the counter goes back
    // to 0 whatever has been counted so far.
    for (int i = 1; i < 30; ++i) EXPECT_FALSE(party->LotteryLifeOrb()) << i;
    EXPECT_TRUE(party->LotteryLifeOrb());
    EXPECT_EQ(party->m_DeadLifeOrbCount, 0);
    // An accessory that halves the count draws every 15th defeat.
    party->m_PlayerInfo[0]->accessoryEffects = {{eAccessoryEffect::OrbDropCountReduce, 50}};
    // Half of 30 is 15. The accessory was added to the roster record after roster() made its copy,
    // so the lottery has to read the roster, not the working record.
    for (int i = 1; i < 15; ++i) EXPECT_FALSE(party->LotteryLifeOrb()) << i;
    EXPECT_TRUE(party->LotteryLifeOrb());
    party->POWER_ORB_LOTTERY_RATE = 0;
    // With a count of 1 the very first defeat draws, so the false below comes from the rate of 0
    // and not from waiting.
    party->POWER_ORB_LOTTERY_COUNT = 1;
    EXPECT_FALSE(party->LotteryPowerOrb());
}

TEST_F(PartyTest, OrbTimersThatLandOnZeroRunOut) {
    roster({unit(eFamily::Human, 1, ePartySkill::None, 0)});
    // The fixture does not set this flag. The tests of the orb, magic field and drain timers set
    // it by hand before they step the engine.
    party->m_isStartDone = true;
    party->m_BerserkObj = GameObject::create("Berserk");
    // Exactly one frame, so this timer and the next land on 0, while the two of 0.01 would pass
    // below it. All four must read 0 afterwards, never a negative rest.
    party->m_BerserkOrbCounter = Time::kFrameSeconds;
    party->m_TimeStopOrbCounter = Time::kFrameSeconds;
    party->m_VanishOrbCounter = 0.01f;
    party->m_PowerOrbCounter = 0.01f;
    frames(1);
    EXPECT_EQ(party->BerserkOrbCounter(), 0);
    EXPECT_EQ(party->TimeStopOrbCounter(), 0);
    EXPECT_EQ(party->VanishOrbCounter(), 0);
    EXPECT_EQ(party->PowerOrbCounter(), 0);
    // The effect object goes with its timer even when the timer hits 0 exactly. An end test that
    // waited for a value below 0 would leave the object behind.
    EXPECT_FALSE(party->m_BerserkObj);
}

TEST_F(PartyTest, MagicFieldsReadTrueForATenthOfASecond) {
    roster({unit(eFamily::Human, 1, ePartySkill::None, 0)});
    party->m_isStartDone = true;
    party->SlowMagic(true);
    EXPECT_TRUE(party->SlowMagic());
    // Passing false does not switch the field off at once. The last true still holds for its tenth
    // of a second.
    party->SlowMagic(false);
    EXPECT_TRUE(party->SlowMagic());
    // Seven frames are about 0.117 seconds, just past the tenth. Six would sit on the boundary.
    frames(7);
    EXPECT_FALSE(party->SlowMagic());
}

TEST_F(PartyTest, ABarrierAskedAgainWhileItRunsAddsToItsTime) {
    roster({unit(eFamily::Human, 1, ePartySkill::None, 0)});
    party->BombBarrier(3);
    frames(60);
    party->BombBarrier(3);
    EXPECT_TRUE(party->m_BarrierOn);
    // One of the first three seconds has passed, so 2 + 3 = 5 remain. The tolerance of 0.05 allows
    // for about three frames.
    EXPECT_NEAR(party->m_BarrierTimer, 5, 0.05);
    frames(4 * 60);
    EXPECT_TRUE(party->m_BarrierOn);
    // The last second, with two frames to spare so that rounding in the timer cannot decide the
    // result.
    frames(60 + 2);
    EXPECT_FALSE(party->m_BarrierOn);
}

// A stacked barrier waits for the one that runs and then gives what is left of its own time; one
// that the running barrier outlasts gives nothing.
TEST_F(PartyTest, AStackedBarrierTakesOverWithWhatIsLeftOfItsTime) {
    roster({unit(eFamily::Human, 1, ePartySkill::None, 0)});
    party->startRoutine(party->BombBarrierActionStack(2));  // none running: at once
    EXPECT_TRUE(party->m_BarrierOn);
    EXPECT_FLOAT_EQ(party->m_BarrierTimer, 2);
    frames(2 * 60 + 2);
    EXPECT_FALSE(party->m_BarrierOn);

    party->BombBarrier(1);
    party->startRoutine(party->BombBarrierActionStack(3));
    frames(60 + 2);  // the first ends; two seconds of the stacked one are left
    EXPECT_TRUE(party->m_BarrierOn);
    // The stacked time runs from the moment it is asked for: 3 seconds less the 1 spent waiting
    // leaves 2, not a fresh 3.
    EXPECT_NEAR(party->m_BarrierTimer, 2, 0.05);
    frames(2 * 60 + 2);
    EXPECT_FALSE(party->m_BarrierOn);

    party->BombBarrier(3);
    party->startRoutine(party->BombBarrierActionStack(1));
    // The stacked second ran out while the first barrier was still up. If the times were added as
    // BombBarrier does, the barrier would last 4 seconds and still be on here.
    frames(3 * 60 + 4);
    EXPECT_FALSE(party->m_BarrierOn);
}

TEST_F(PartyTest, TheNightwalkerDrainStopsWithItsBonusAtTheCap) {
    roster({unit(eFamily::Demon, 1, ePartySkill::None, 0)});
    party->m_isStartDone = true;
    party->NIGHTWALKER->PARTY_SKILL1_REDUCE_LIFE_TIME = 0.5f;
    rate(0, ePassiveSkill::NightwalkerPartySkill01, 10);  // 0.1 a drain against a cap of 0.3
    // Ten seconds at a drain every half second leave time for about twenty drains, far more than
    // the three that reach the cap, so the bonus must be held there.
    frames(10 * 60);
    EXPECT_FLOAT_EQ(party->m_NightwalkerPS1Count2, party->NIGHTWALKER->PARTY_SKILL1_ATTACK_UP_MAX);
    // Once the cap is reached the drain's own timer stands still too, which the next second of
    // frames confirms.
    const float count = party->m_NightwalkerPS1Count;
    frames(60);
    EXPECT_EQ(party->m_NightwalkerPS1Count, count);
}

// The drained share of life is a single-precision product: 0.05 x 10 is 0.5 exactly, which rounds to
// 0, so the drain ends at once and gives no bonus (in double precision it would round up to 1).
TEST_F(PartyTest, TheNightwalkerDrainTakesItsShareInSinglePrecision) {
    auto nightwalker = unit(eFamily::Demon, 1, ePartySkill::None, 0);
    // Set before roster(), which copies the record. After that the test has to change m_Param
    // itself, as it does with the life of 30 further down.
    nightwalker->life = nightwalker->boostLife = nightwalker->hP = 10;
    roster({nightwalker});
    party->m_isStartDone = true;
    // Three frames a drain, so the 30 frames below leave time for several and a missing bonus is
    // not just a matter of waiting.
    party->NIGHTWALKER->PARTY_SKILL1_REDUCE_LIFE_TIME = 0.05f;
    party->NIGHTWALKER->PARTY_SKILL1_REDUCE_LIFE1 = 0.05f;
    rate(0, ePassiveSkill::NightwalkerPartySkill01, 10);
    frames(30);
    EXPECT_EQ(party->m_NightwalkerPS1Count2, 0);
    // A negative count marks a drain that has ended. Setting it back to 0 below lets it start
    // again.
    EXPECT_LT(party->m_NightwalkerPS1Count, 0);
    // With a life of 30 the share is 1.5, which rounds to 2: the drain runs and the bonus grows.
    party->m_Param->boostLife = 30;
    party->m_NightwalkerPS1Count = 0;
    frames(30);
    EXPECT_GT(party->m_NightwalkerPS1Count2, 0);
}

TEST_F(PartyTest, SamuraiDefeatsRaiseEveryLevelOnTheirCount) {
    auto samurai = unit(eFamily::Human, 1, ePartySkill::None, 0);
    samurai->passiveSkills = {
        cPassiveSkillInfomation(ePassiveSkill::SamuraiPartySkill02, 10, 30, 1, GM::eEffectPriority::Small)};
    roster({samurai, unit(eFamily::Human, 1, ePartySkill::None, 0)});
    // Five defeats a level, so the ten below give two levels to both slots, although only slot 0
    // has the skill.
    party->SAMURAI->PARTY_SKILL2_DEFEAT_NUM = 5;
    for (int i = 0; i < 10; ++i) party->DefeatEnemy();
    EXPECT_EQ(party->m_SamuraiPS2Level[0], 2);
    EXPECT_EQ(party->m_SamuraiPS2Level[1], 2);
    party->DefeatPlayer(1);
    // A fallen unit loses its own levels.
    EXPECT_EQ(party->m_SamuraiPS2Level[1], 0);
    party->m_PlayIndex = 1;  // without the skill on the field nothing is counted
    for (int i = 0; i < 5; ++i) party->DefeatEnemy();
    // The count runs on across levels instead of starting again at 5, and the last five defeats
    // added nothing to it.
    EXPECT_EQ(party->m_SamuraiPS2Count, 10);
}

TEST_F(PartyTest, ClassLevelsOutsideTheLaunchTablesAreClamped) {
    auto record = unit(eFamily::Human, 1, ePartySkill::None, 0);
    record->shotKind = GM::ePlayerShot::Knight001;
    record->shotClassLevel = 9;
    roster({record});
    std::vector<Ref<GameObject>> tables;
    for (int i = 0; i < 9; ++i) {
        auto holder = GameObject::create("PlayerBullet");
        auto data = holder->addComponent<mbBulletData>();
        auto base = std::make_shared<cBulletLaunchBase>();
        base->m_Kind = static_cast<int>(mbCollisionMan::ShotID::GRENADE);
        data->m_BulletLaunchBase = {base};
        data->m_BulletLaunchPattern = {std::make_shared<cBulletLaunchPattern>()};
        tables.push_back(holder);
    }
    // The caller owns these flag lists and SetUseShot marks the entries in use, so their sizes set
    // the range of ids that can be marked.
    std::vector<bool> shots(636), skills(40), bombs(10);
    party->SetUseShot(shots, skills, bombs, tables);
    // Level 9 is held at 6, and the grenade's id below is worked out from that clamped level.
    EXPECT_EQ(party->m_ShotClass[0], 6);
    const int grenade = cCalc::GetShotKind(mbCollisionMan::ShotID::GRENADE, 6);
    if (grenade >= 0 && grenade < 636) EXPECT_TRUE(shots[static_cast<size_t>(grenade)]);
    ASSERT_TRUE(party->m_ShotWait);
    EXPECT_EQ((*party->m_ShotWait)[0].size(), 2u);

    // A table without its launch component marks nothing at all.
    tables[3] = GameObject::create("Empty");
    // A new list, because shots already holds marks from the first call. Only one of the nine
    // tables is broken, yet not even the complete ones may leave a mark.
    std::vector<bool> none(636);
    party->SetUseShot(none, skills, bombs, tables);
    EXPECT_EQ(std::count(none.begin(), none.end(), true), 0);
}

// A unit kind without battle parameters is named in the log and left out of both roster lists, so
// that every slot later steps walk holds a record.
TEST_F(PartyTest, AUnitWithoutBattleParametersIsLeftOutOfTheRoster) {
    // The capture has to exist before the roster is built, or the messages would be missed.
    Testing::LogCapture log;
    party->m_LoadPlayerInfo = {9001, 9002};
    party->buildRoster();
    // Both lists shrink together, so a slot number means the same unit in each.
    EXPECT_TRUE(party->m_PlayerInfo.empty());
    EXPECT_TRUE(party->m_LoadPlayerInfo.empty());
    EXPECT_TRUE(log.contains("unit 9001")) << log.text();
    EXPECT_TRUE(log.contains("unit 9002")) << log.text();
}

// Without a battle template the motion tables still hold every skill and bomb id: no waits, and a
// tenth of a second of busy motion for each action skill but the empty id.
TEST_F(PartyTest, MotionTablesHaveTheirBuiltInTimes) {
    // No roster is needed: the tables are there as soon as the component has been added.
    ASSERT_TRUE(party->m_SkillMotionWaits && party->m_SkillBusyTimes && party->m_BombMotionWaits);
    EXPECT_EQ(*party->m_SkillMotionWaits, std::vector<float>(34, 0.0f));
    EXPECT_EQ(*party->m_BombMotionWaits, std::vector<float>(10, 0.0f));
    const std::vector<float>& busy = *party->m_SkillBusyTimes;
    ASSERT_EQ(busy.size(), 34u);
    EXPECT_EQ(busy[0], 0.0f);
    for (size_t id = 1; id < busy.size(); ++id) EXPECT_FLOAT_EQ(busy[id], 0.1f) << "skill " << id;
}

// Every reader of the tables, the HUD's included, sees the party manager's own objects, and the
// built-in values while there is none; a table the manager lacks reads at its built-in values.
TEST_F(PartyTest, BattleCodeReadsThePartysOwnTables) {
    mbPlayerMan::SetInstance(nullptr);
    EXPECT_FLOAT_EQ(EtcTable().UNIT_START_POS_Z, -5);
    party->ETC->UNIT_START_POS_Z = -7;
    mbPlayerMan::SetInstance(party.get());
    EXPECT_FLOAT_EQ(EtcTable().UNIT_START_POS_Z, -7);
    // Compares addresses, not values: readers must get the manager's own object, so that a change
    // made to it during battle reaches them.
    EXPECT_EQ(&EtcTable(), party->ETC.get());
    EXPECT_EQ(&GimmickTable(), party->GIMMICK.get());
    EXPECT_EQ(&NightwalkerTable(), party->NIGHTWALKER.get());
    EXPECT_FALSE(party->HEALER);
    EXPECT_FLOAT_EQ(HealerTable().SPECIAL_DAMAGE_MULT, 1.5f);
    // The instance pointer is shared by all tests and would outlast this fixture's manager, so it
    // is cleared before the test ends. The check below also shows that the -7 never reached the
    // built-in table.
    mbPlayerMan::SetInstance(nullptr);
    EXPECT_FLOAT_EQ(EtcTable().UNIT_START_POS_Z, -5);
}

// The play difficulty divides every unit's bomb refill speed by its percentage of the general
// table (a single-precision division, not a product with the inverse); a difficulty outside the
// table leaves the speeds alone.
TEST_F(PartyTest, TheDifficultySlowsEveryBombRefill) {
    // The session is shared by the whole test program. An existing one is set aside here and
    // restored at the end; otherwise the one created below is released.
    const bool hadSession = Sys::cGlobalValue::exists();
    if (hadSession) Sys::cGlobalValue::PushInstance();
    auto& session = Sys::cGlobalValue::instance();
    struct Case {
        GM::eDifficulty difficulty;
        float percent;
    };
    for (const Case& c : {Case{GM::eDifficulty::None, 100}, Case{GM::eDifficulty::Easy, 100},
                          Case{GM::eDifficulty::Hard, 200}, Case{GM::eDifficulty::Ultra, 250},
                          Case{GM::eDifficulty::AboveEasy, 100}}) {
        auto a = unit(eFamily::Human, 1, ePartySkill::None, 0);
        auto b = unit(eFamily::Beast, 1, ePartySkill::None, 0);
        a->coolSpeedOfBomb = 0.1f;
        b->coolSpeedOfBomb = 0.05f;
        // New records for each case, because the call divides the speeds in place and a second run
        // on the same units would divide them twice.
        roster({a, b});
        session.setPlayDifficulty(c.difficulty);
        party->applyDifficultyToBombs();
        // Worked in single precision like the tested code, since the comparison is exact. For
        // Hard, 200 gives 2 and the speeds halve to 0.05 and 0.025; for Ultra, 250 gives 2.5 and
        // 0.1 becomes 0.04.
        const float f = c.percent * 0.01f;
        EXPECT_EQ(a->coolSpeedOfBomb, 0.1f / f) << static_cast<int>(c.difficulty);
        EXPECT_EQ(b->coolSpeedOfBomb, 0.05f / f) << static_cast<int>(c.difficulty);
    }
    // A table with one entry of 0, which Easy reads. The divisor is held at 0.01, so there is no
    // division by zero and the speed becomes about 10.
    party->ETC->BOMB_COOL_DOWN_TIME = {0};
    session.setPlayDifficulty(GM::eDifficulty::Easy);
    auto c = unit(eFamily::Human, 1, ePartySkill::None, 0);
    c->coolSpeedOfBomb = 0.1f;
    roster({c});
    party->applyDifficultyToBombs();
    EXPECT_EQ(c->coolSpeedOfBomb, 0.1f / 0.01f);  // at least a hundredth
    if (hadSession)
        Sys::cGlobalValue::PopInstance();
    else
        Sys::cGlobalValue::Release();
}

}  // namespace
}  // namespace Braxo::Play
