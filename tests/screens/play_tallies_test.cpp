// The tallies that travel with the stage end beside the play record: the challenge tally (bosses,
// kills by kind, no-damage clear, downed units, time-up) and the endless-floor tally of a battle set.
#include <gtest/gtest.h>

#include "battle/runtime/challenge.h"
#include "screens/quests/infinite_try_result_info.h"
#include "server/global_value.h"
#include "server/records/stage_play_records.h"
#include "server/session_fixture.h"

namespace Braxo::Testing {
namespace {

using View::cChallenge;
using View::cInfiniteTryResultInfo;

// Both tallies and the session are shared by the whole process, so what one test leaves behind
// would reach the next. The constructor clears the challenge tally before a test, and the
// destructor clears both tallies and puts back the category, order and stage data that the tests
// change.
class Tallies : public SessionStateTest {
  protected:
    Tallies() { cChallenge::instance().reset(); }
    ~Tallies() override {
        cChallenge::instance().reset();
        cInfiniteTryResultInfo::Reset();
        auto& s = Sys::cGlobalValue::instance();
        s.setPlayCategory(GM::eStageCategory::None);
        s.setPlayOrder(0);
        s.stageData.reset();
    }
    static Network::cItemInfo item(GM::eItemCategory category, int64_t id, int32_t count) {
        Network::cItemInfo info;
        info.item_category = category;
        info.item_id = id;
        info.item_count = count;
        return info;
    }
};

TEST_F(Tallies, BossesKillsDownsAndTheStageParameter) {
    auto& c = cChallenge::instance();
    // Boss 501 is recorded twice with 777 in between, so a repeat has to be found by its id and
    // not just by comparing with the last entry. The second argument ends up in that boss's unit
    // list, here 12 and 40.
    c.defeatBoss(501, 12);
    c.defeatBoss(777, 3);
    c.defeatBoss(501, 40);
    c.killEnemyByShot();
    c.killEnemyByShot();
    c.killEnemyByBomb();
    c.killEnemyByActionSkill();
    c.downUnit(12);
    c.downUnit(40);
    // The argument 1 matches neither downed unit (12 and 40), yet the count still drops from 2 to
    // 1.
    c.reviveUnit(1);
    c.clearStageNoDamage();
    auto& s = Sys::cGlobalValue::instance();
    // The tally is never told its category. The stage parameter takes it from the session, so it
    // has to be set before the parameter is built.
    s.setPlayCategory(GM::eStageCategory::Daily);

    Network::cChallengeParamInfo info = c.getStageChallengeParam();
    EXPECT_EQ(info.stage_category, GM::eStageCategory::Daily);
    ASSERT_EQ(info.defeat_boss_list.size(), 2u) << "one element per boss, in order of first defeat";
    EXPECT_EQ(info.defeat_boss_list[0].boss_id, 501);
    EXPECT_EQ(info.defeat_boss_list[0].defeat_count, 2);
    EXPECT_EQ(info.defeat_boss_list[0].unit_id_list, (std::vector<int64_t>{12, 40}));
    EXPECT_EQ(info.defeat_boss_list[1].defeat_count, 1);
    EXPECT_EQ(info.defeat_shot, 2);
    EXPECT_EQ(info.defeat_bomb, 1);
    EXPECT_EQ(info.defeat_action_skill, 1);
    EXPECT_TRUE(info.clear_no_damage);
    EXPECT_EQ(c.getDownUnitCount(), 1) << "two went down, one came back";

    c.reset();
    // The parameter is held by value, so it has to be fetched again to see the effect of the
    // reset.
    info = c.getStageChallengeParam();
    EXPECT_TRUE(info.defeat_boss_list.empty());
    EXPECT_EQ(info.defeat_shot + info.defeat_bomb + info.defeat_action_skill, 0);
    EXPECT_FALSE(info.clear_no_damage);
    EXPECT_EQ(c.getDownUnitCount(), 0);
    EXPECT_FALSE(c.timeUp());
}

// In an endless-floor set only the floor that closes the set decides the time-up.
TEST_F(Tallies, TimeUpOfAnEndlessFloorCountsOnTheSetsLastFloor) {
    // A time-up is kept in an endless-floor set when the order is a multiple of the set's floor
    // count: with 5 floors, orders 5 and 10 keep it and 3 does not. A count of -1 keeps it at
    // order 3. A count of 0 keeps it only at order 0 of the two tried, so the count cannot be used
    // as a divisor unchecked. Regular stages keep it whatever the order.
    struct Case {
        GM::eStageCategory category;
        int battleCount, order;
        bool kept;
    };
    const Case cases[] = {
        {GM::eStageCategory::InfiniteTry, 5, 5, true},  {GM::eStageCategory::InfiniteTry, 5, 3, false},
        {GM::eStageCategory::InfiniteTry, 5, 10, true}, {GM::eStageCategory::InfiniteTry, -1, 3, true},
        {GM::eStageCategory::InfiniteTry, 0, 3, false}, {GM::eStageCategory::InfiniteTry, 0, 0, true},
        {GM::eStageCategory::Regular, 5, 3, true},
    };
    auto& s = Sys::cGlobalValue::instance();
    for (const Case& c : cases) {
        // The first case leaves the time-up set and the second expects it unset, so each case has
        // to start from a cleared tally.
        cChallenge::instance().reset();
        s.setPlayCategory(c.category);
        s.setPlayOrder(c.order);
        s.stageData = std::make_shared<Network::cStartStageResponse>();
        s.stageData->battle_count = c.battleCount;
        cChallenge::instance().setTimeUp(true);
        EXPECT_EQ(cChallenge::instance().timeUp(), c.kept) << c.battleCount << " floors, order " << c.order;
    }
}

TEST_F(Tallies, EndlessFloorsAddUpTheirResults) {
    cInfiniteTryResultInfo::Reset();
    // Drops a and c share a drop id and b has another, so asking for that id must give items 1 and
    // 3 in the order they were sent.
    Network::cStageDropInfo a, b, c;
    a.drop_id = 4001001001;
    a.item_id = 1;
    b.drop_id = 4001002001;
    b.item_id = 2;
    c.drop_id = 4001001001;
    c.item_id = 3;
    cInfiniteTryResultInfo::SetAllDropList({a, b, c});
    auto floorOne = cInfiniteTryResultInfo::Instance().getStageDropList(4001001001);
    ASSERT_EQ(floorOne.size(), 2u);
    EXPECT_EQ(floorOne[0].item_id, 1);
    EXPECT_EQ(floorOne[1].item_id, 3);

    using C = GM::eItemCategory;
    // Left time, combo and damage add up over the two calls: 20.5 + 10, 12 + 8, and 100 + 1 for
    // the first unit. Material 7 comes twice and merges to 4, while accessory 7 stays apart
    // because its category differs. The second call's missing treasure list adds nothing.
    cInfiniteTryResultInfo::Set(20.5f, 30, 12, 1000, std::vector{item(C::Material, 7, 2)},
                                std::vector{item(C::Coin, 0, 50)}, {100, 200, 0, 5});
    cInfiniteTryResultInfo::Set(10.f, 45, 8, 2500,
                                std::vector{item(C::Material, 7, 2), item(C::Accessory, 7, 1)}, std::nullopt,
                                {1, 1, 1, 1});
    EXPECT_FLOAT_EQ(cInfiniteTryResultInfo::LeftTime(), 30.5f);
    EXPECT_EQ(cInfiniteTryResultInfo::Coin(), 45) << "coins and score are the latest floor's";
    EXPECT_EQ(cInfiniteTryResultInfo::Score(), 2500);
    EXPECT_EQ(cInfiniteTryResultInfo::Combo(), 20);
    auto drops = cInfiniteTryResultInfo::DropList();
    ASSERT_EQ(drops.size(), 2u) << "merged by category and id";
    EXPECT_EQ(drops[0].item_count, 4);
    EXPECT_EQ(drops[1].item_category, C::Accessory);
    EXPECT_EQ(cInfiniteTryResultInfo::TreasureList().size(), 1u);
    EXPECT_EQ(cInfiniteTryResultInfo::UnitDamageGiven(), (std::vector<int64_t>{101, 201, 1, 6}));

    cInfiniteTryResultInfo::Reset();
    EXPECT_TRUE(cInfiniteTryResultInfo::DropList().empty());
    // The reset must also drop the list given to SetAllDropList, or the next set would still find
    // this one's drops.
    EXPECT_TRUE(cInfiniteTryResultInfo::Instance().getStageDropList(4001001001).empty());
    EXPECT_EQ(cInfiniteTryResultInfo::Score(), 0);
}

}  // namespace
}  // namespace Braxo::Testing
