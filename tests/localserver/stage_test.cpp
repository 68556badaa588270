// The stage's play actions: a start pays stamina and answers with the stage's drops, treasures and
// enemy values from the master data; an end grants what the battle reports, within the stage's
// limits; continue, retry and retire act only on the play that is running.
#include <algorithm>

#include "adventure.h"
#include "engine/base/json.h"
#include "server/actions/shop_actions.h"
#include "server/actions/stage_actions.h"
#include "server/actions/tool_actions.h"
#include "server/actions/unit_actions.h"
#include "server/error_code.h"
#include "server/records/stage_play_records.h"
#include "server/user_actions.h"
#include "server_fixture.h"
#include "stage_play.h"
#include "store.h"

namespace Braxo::Local::Testing {
namespace {

namespace S = Network::Actions::Stage;
using Network::cErrorCode;

constexpr int64_t kStageFirst = 1001001001;  // stamina 8; drops material 2 (limit 2) from enemy 3

class StageTest : public ServerTest {
  protected:
    Network::cStartStageParameter start(int64_t user, int64_t stage = kStageFirst) {
        Network::cStartStageParameter request(user, stage, 0, 0);
        request.party_id = 0;
        request.entry_enemy = std::vector<Network::cEntryInfo>{{3, 5}, {9998, 1}};
        return request;
    }
};

TEST_F(StageTest, AStartPaysStaminaAndCarriesTheStageTables) {
    Client game = client();
    const int64_t user = game.signIn();
    auto reply = game.send(S::startStage, start(user));
    ASSERT_EQ(reply.code, 0) << reply.payload;
    auto stage = Client::read<Network::cStartStageResponse>(reply);
    EXPECT_EQ(stage.stageId, kStageFirst);
    ASSERT_EQ(stage.drop_list.size(), 1u);
    EXPECT_EQ(stage.drop_list[0].item_id, 2);
    EXPECT_EQ(stage.drop_list[0].drop_limit, 2);
    ASSERT_EQ(stage.drop_list[0].drop_source_id.size(), 1u);
    EXPECT_EQ(stage.drop_list[0].drop_source_id[0], 3);
    ASSERT_FALSE(stage.treasure_list.large_box.empty());
    EXPECT_EQ(stage.treasure_list.large_box[0].item_category, GM::eItemCategory::Coin);
    EXPECT_EQ(stage.treasure_list.large_box[0].drop_count, 50);  // a chance of 0.5 as a weight
    // The enemy the tables lack is left out; the known one has its level's values.
    ASSERT_EQ(stage.enemy_param_list.size(), 1u);
    EXPECT_EQ(stage.enemy_param_list[0].enemy_id, 3);
    EXPECT_EQ(stage.enemy_param_list[0].level, 5);
    EXPECT_GT(stage.enemy_param_list[0].life, 0);

    auto after = Client::read<Network::cUserInfo>(game.send(S::retireStage, start(user)));
    EXPECT_EQ(game.send(S::retireStage, start(user)).code, cErrorCode::Error_InvalidParams);
    EXPECT_GE(after.stamina_info.stamina, 0);
}

TEST_F(StageTest, RefusedStartsChangeNothing) {
    Client game = client();
    const int64_t user = game.signIn();
    EXPECT_EQ(game.send(S::startStage, start(user, 999)).code, cErrorCode::Error_StageNotFound);
    auto badParty = start(user);
    badParty.party_id = 77;
    EXPECT_EQ(game.send(S::startStage, badParty).code, cErrorCode::Error_InvalidParams);
    // No play began, so there is nothing to end, continue or retire.
    auto end = endOf(user, kStageFirst, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(game.send(S::endStage, end).code, cErrorCode::Error_InvalidParams);
    EXPECT_EQ(game.send(S::continueStage, start(user)).code, cErrorCode::Error_InvalidParams);
    EXPECT_EQ(game.send(S::retireStage, start(user)).code, cErrorCode::Error_InvalidParams);
}

TEST_F(StageTest, AnEndGrantsReportedDropsWithinTheirLimitsOnce) {
    Client game = client();
    const int64_t user = game.signIn();
    ASSERT_EQ(game.send(S::startStage, start(user)).code, 0);

    auto end = endOf(user, kStageFirst, 0, 60, 120, 10, 25000, 0);
    Network::cItemInfo material;
    material.item_category = GM::eItemCategory::Material;
    material.item_id = 2;
    material.item_count = 5;  // more than the stage's limit of 2
    end.drop_item = {material};
    auto reply = game.send(S::endStage, end);
    ASSERT_EQ(reply.code, 0) << reply.payload;
    auto result = Client::read<Network::cStageResultInfo>(reply);
    ASSERT_TRUE(result.drop_list.has_value());
    ASSERT_EQ(result.drop_list->size(), 1u);
    EXPECT_EQ((*result.drop_list)[0].item_count, 2);
    EXPECT_EQ(result.get_coin, 120);
    EXPECT_TRUE(result.is_first_clear);
    // A clear earns the points of the exchange counter's event.
    auto points = Client::read<Network::cExchangeInfoList>(
        game.send(Network::Actions::Shop::getExchangePointList, Network::cUserIdParam(user)));
    ASSERT_EQ(points.point_list.size(), 1u);
    EXPECT_EQ(points.point_list[0].point, 60);
    EXPECT_FALSE(result.first_reward_list.empty());
    EXPECT_TRUE(result.is_high_score);
    // 25000 of the table's 60000 is 42 %: short of C's 50, so rank D.
    EXPECT_EQ(result.result_rank, GM::eResultRank::D);
    // The only account: behind the seven rivals above 25000 in the week's points (its best scores),
    // first on the stage's scores.
    EXPECT_EQ(result.add_point, 25000);
    EXPECT_EQ(result.total_point, 25000);
    EXPECT_EQ(result.point_rank, 8);
    EXPECT_EQ(result.point_rank_delta, 0);
    EXPECT_EQ(result.score_rank, 1);

    // The play is over. The same end again (its reply was lost on the way) is answered with the
    // same result and grants nothing more; another end of it is refused.
    auto again = game.send(S::endStage, end);
    ASSERT_EQ(again.code, 0) << again.payload;
    auto repeated = Client::read<Network::cStageResultInfo>(again);
    EXPECT_TRUE(repeated.is_first_clear);
    EXPECT_EQ(repeated.get_coin, 120);
    EXPECT_EQ(repeated.result_rank, GM::eResultRank::D);
    ASSERT_TRUE(repeated.drop_list.has_value());
    EXPECT_EQ(repeated.drop_list->size(), 1u);
    EXPECT_EQ(repeated.user_stamina, result.user_stamina);
    auto other = end;
    other.score = 24000;
    EXPECT_EQ(game.send(S::endStage, other).code, cErrorCode::Error_InvalidParams);

    // An item the stage does not drop is refused, and the refusal keeps the play running.
    ASSERT_EQ(game.send(S::startStage, start(user)).code, 0);
    Network::cItemInfo stranger = material;
    stranger.item_id = 99;
    end.drop_item = {stranger};
    EXPECT_EQ(game.send(S::endStage, end).code, cErrorCode::Error_InvalidParams);
    end.drop_item.clear();
    auto second = Client::read<Network::cStageResultInfo>(game.send(S::endStage, end));
    EXPECT_FALSE(second.is_first_clear);
    EXPECT_FALSE(second.is_high_score);
}

// An end shows the user and the party's units before and after the stage's experience, and what
// each level on the way brings; the units keep what they gained.
TEST_F(StageTest, AnEndShowsTheExperienceOfTheUserAndTheParty) {
    Client game = client();
    const int64_t user = game.signIn();
    ASSERT_EQ(game.send(S::startStage, start(user)).code, 0);
    auto reply = game.send(S::endStage, endOf(user, kStageFirst, 0, 60, 10, 3, 5000, 0));
    ASSERT_EQ(reply.code, 0) << reply.payload;
    auto result = Client::read<Network::cStageResultInfo>(reply);
    const auto& me = result.user_exp_info;
    EXPECT_EQ(me.before_level, 1);
    EXPECT_GT(me.exp, me.before_exp);
    EXPECT_EQ(me.level, result.user_level);
    EXPECT_GE(me.exp_rate, 0.f);
    EXPECT_LE(me.exp_rate, 1.f);
    EXPECT_EQ(result.user_exp_param.size(), static_cast<size_t>(me.level - me.before_level + 1));
    ASSERT_FALSE(result.unit_exp_info.empty());
    for (const auto& unit : result.unit_exp_info) {
        EXPECT_GT(unit.unit_id, 0);
        EXPECT_GT(unit.exp, unit.before_exp) << unit.unit_id;
        EXPECT_GE(unit.level, unit.before_level) << unit.unit_id;
        ASSERT_TRUE(unit.direction_param) << unit.unit_id;
        EXPECT_GE(unit.direction_param->life_param.result_value, unit.direction_param->life_param.base_value);
    }

    // The second play starts from what the first left.
    ASSERT_EQ(game.send(S::startStage, start(user)).code, 0);
    auto again = Client::read<Network::cStageResultInfo>(
        game.send(S::endStage, endOf(user, kStageFirst, 0, 60, 10, 3, 5000, 0)));
    ASSERT_EQ(again.unit_exp_info.size(), result.unit_exp_info.size());
    EXPECT_EQ(again.unit_exp_info[0].before_exp, result.unit_exp_info[0].exp);
    EXPECT_EQ(again.user_exp_info.before_exp, me.exp);
}

// The play record must account for the score it ends with: a record short of it, or none at all,
// is refused and the play goes on; one that holds more (a retry in place keeps the earlier
// attempt) is taken.
TEST_F(StageTest, AnEndWhoseRecordFallsShortOfItsScoreIsRefused) {
    Client game = client();
    const int64_t user = game.signIn();
    ASSERT_EQ(game.send(S::startStage, start(user)).code, 0);
    EXPECT_EQ(game.send(S::endStage, endOf(user, kStageFirst, 0, 60, 10, 3, 5000, 0, 4000)).code,
              cErrorCode::Error_InvalidParams);
    Network::cEndStageParameter bare(user, kStageFirst, 0, 60, 10, 3, 5000, 0);
    EXPECT_EQ(game.send(S::endStage, bare).code, cErrorCode::Error_InvalidParams);
    EXPECT_EQ(game.send(S::endStage, endOf(user, kStageFirst, 0, 60, 10, 3, 5000, 0, 9000)).code, 0);
}

TEST_F(StageTest, ContinueCountsAndRetryStartsOver) {
    Client game = client();
    const int64_t user = game.signIn();
    ASSERT_EQ(game.send(S::startStage, start(user)).code, 0);
    auto first = Client::read<Network::cContinueStageResponse>(game.send(S::continueStage, start(user)));
    auto second = Client::read<Network::cContinueStageResponse>(game.send(S::continueStage, start(user)));
    EXPECT_EQ(first.continue_count, 1);
    EXPECT_EQ(second.continue_count, 2);
    auto retried = game.send(S::retryStage, start(user));
    ASSERT_EQ(retried.code, 0) << retried.payload;
    EXPECT_EQ(Client::read<Network::cContinueStageResponse>(game.send(S::continueStage, start(user)))
                  .continue_count,
              1);
    EXPECT_EQ(game.send(S::retryStage, start(user, 1001001002)).code, cErrorCode::Error_InvalidParams);
}

// The end's reward rows: rank S to C and the first clear, each marked as won before this play;
// a stage never cleared ranks every earlier result as Max, so nothing reads as won before.
TEST_F(StageTest, AnEndListsTheRankRewardsAgainstTheBestEarlierRank) {
    Client game = client();
    const int64_t user = game.signIn();
    auto play = [&](int64_t score, bool timeUp = false) {
        m_Now += 3600;  // an hour between plays refills the stamina they take
        EXPECT_EQ(game.send(S::startStage, start(user)).code, 0);
        auto end = endOf(user, kStageFirst, 0, 30.5f, 10, 7, score, 0);
        end.time_up = timeUp;
        auto reply = game.send(S::endStage, end);
        EXPECT_EQ(reply.code, 0) << reply.payload;
        return Client::read<Network::cStageResultInfo>(reply);
    };
    auto row = [](const Network::cStageResultInfo& result, GM::eRewardType type) {
        for (const auto& reward : result.reward_list)
            if (reward.type == type) return std::optional(reward);
        return std::optional<Network::cStageRewardItemInfo>();
    };
    const Network::cStageResultInfo timedOut = play(75000, true);
    EXPECT_EQ(timedOut.before_result_rank, GM::eResultRank::Max);

    const Network::cStageResultInfo first = play(75000);  // 125 % of the table's 60000: rank A
    EXPECT_EQ(first.before_result_rank, GM::eResultRank::Max) << "a time-up is no clear";
    EXPECT_EQ(first.result_rank, GM::eResultRank::A);
    EXPECT_EQ(first.score, 75000);
    EXPECT_EQ(first.combo_count, 7);
    EXPECT_FLOAT_EQ(first.boss_clear_time, 30.5f);
    ASSERT_TRUE(row(first, GM::eRewardType::RankS) && row(first, GM::eRewardType::FirstClear));
    for (const auto& reward : first.reward_list) {
        EXPECT_FALSE(reward.is_acquired) << static_cast<int>(reward.type);
        EXPECT_GE(static_cast<int>(reward.type), 1);
        EXPECT_LE(static_cast<int>(reward.type), 5);
    }
    EXPECT_EQ(first.first_reward_list.size(), 1u);

    const Network::cStageResultInfo second = play(30000);  // a worse rank
    EXPECT_EQ(second.before_result_rank, GM::eResultRank::A) << "the best rank so far";
    EXPECT_TRUE(row(second, GM::eRewardType::FirstClear)->is_acquired);
    EXPECT_FALSE(row(second, GM::eRewardType::RankS)->is_acquired);
    EXPECT_FALSE(second.is_high_score);
    EXPECT_EQ(second.higher_score, 75000);

    const Network::cStageResultInfo third = play(120000);  // rank S: its reward is given now
    EXPECT_EQ(third.before_result_rank, GM::eResultRank::A);
    EXPECT_EQ(third.result_rank, GM::eResultRank::S);
    EXPECT_FALSE(row(third, GM::eRewardType::RankS)->is_acquired);
    EXPECT_TRUE(third.is_high_score);
    EXPECT_EQ(play(120000).before_result_rank, GM::eResultRank::S);
}

// The continue window shows the coins less what the continues so far cost, so the coins do not
// fall while the battle runs; the play's end takes them.
TEST_F(StageTest, ContinuesAreCheckedAgainstTheCoinsAndPaidAtTheEnd) {
    Client game = client();
    const int64_t user = game.signIn();
    auto coins = [&] {
        return Client::read<Network::cCoinInfo>(
                   game.send(Network::Actions::getCoinInfo, Network::cUserIdParam(user)))
            .coin;
    };
    const int64_t before = coins();
    ASSERT_EQ(game.send(S::startStage, start(user)).code, 0);
    ASSERT_EQ(game.send(S::continueStage, start(user)).code, 0);
    ASSERT_EQ(game.send(S::continueStage, start(user)).code, 0);
    EXPECT_EQ(coins(), before) << "nothing is taken during the play";
    auto end = endOf(user, kStageFirst, 0, 0, 120, 0, 100, 0);
    ASSERT_EQ(game.send(S::endStage, end).code, 0);
    EXPECT_EQ(coins(), before + 120 - 2 * 50) << "the coins gained less two continues of 50";

    // A continue the coins cannot pay is refused and leaves the play as it was.
    ASSERT_EQ(game.send(S::startStage, start(user)).code, 0);
    int continues = 0;
    while (game.send(S::continueStage, start(user)).code == 0) ASSERT_LT(++continues, 1000);
    EXPECT_EQ(continues, (before + 20) / 50);
    EXPECT_EQ(game.send(S::continueStage, start(user)).code, cErrorCode::Error_CoinNotWorth);
    ASSERT_EQ(game.send(S::retireStage, start(user)).code, 0);
    EXPECT_EQ(coins(), before + 20 - continues * 50) << "a retire pays for its continues too";
}

TEST_F(StageTest, ChestsOfEveryKindHaveTreasuresAndSmallOnesMayHoldNothing) {
    Client game = client();
    const int64_t user = game.signIn();
    auto stage = Client::read<Network::cStartStageResponse>(game.send(S::startStage, start(user)));
    const auto& treasures = stage.treasure_list;
    ASSERT_FALSE(treasures.small_box.empty());
    ASSERT_FALSE(treasures.chest.empty());
    EXPECT_EQ(treasures.small_count, static_cast<int64_t>(treasures.small_box.size()));
    bool nothing = false;
    for (const auto& entry : treasures.small_box)
        nothing |= entry.item_category == GM::eItemCategory::Treasure;
    EXPECT_TRUE(nothing) << "a category-9 entry, so that a chest's draw can come up empty";
    for (const auto& entry : treasures.chest) {
        EXPECT_EQ(entry.item_category, GM::eItemCategory::Coin);
        EXPECT_GT(entry.item_count, 0);
        EXPECT_GT(entry.drop_count, 0);
    }
}

TEST_F(StageTest, TheTestRoomGetsFullRecordsOfTheUnitsItAsksFor) {
    m_Developer = true;
    stopServer();
    ServerTest::start();
    Client game = client();
    game.signIn();
    Network::cUserUnitList ask;
    Network::cUnitData knight;
    knight.unit_id = 1;
    knight.level = 30;
    knight.skill_level = 2;
    knight.spec = GM::eSpecialSpec::BreakGate;
    Network::cUnitData low = knight;
    low.level = 1;
    low.spec = GM::eSpecialSpec::None;
    Network::cUnitData empty;
    empty.unit_id = -1;
    ask.unit_list = {knight, low, empty};
    auto reply = game.send(Network::Actions::Rudu::getRuduPartyInfo, ask);
    ASSERT_EQ(reply.code, 0) << reply.payload;
    auto units = Client::read<Network::cUserUnitList>(reply).unit_list;
    ASSERT_EQ(units.size(), 3u);
    EXPECT_EQ(units[0].unit_id, 1);
    EXPECT_EQ(units[0].level, 30);
    EXPECT_EQ(units[0].skill_level, 2);
    EXPECT_EQ(units[0].spec, GM::eSpecialSpec::BreakGate);
    EXPECT_GT(units[0].attack, units[1].attack) << "the stats of the level asked for";
    EXPECT_EQ(units[1].attack, 100) << "level 1 of the unit table";
    EXPECT_FALSE(units[1].passive_skills.empty());
    EXPECT_EQ(units[2].unit_id, -1);
}

// The stage editor's scenes sign in to nothing: its actions need no session, on a developer server only.
TEST_F(StageTest, TheStageEditorsActionsNeedNoSessionButADeveloperServer) {
    const Network::cGetStageInfoParameter ask(0, GM::eStageCategory::None, 1001001001);
    EXPECT_EQ(client("editor").send(Network::Actions::Rudu::getTestStageInfo, ask).code,
              cErrorCode::Error_File_NotFound);
    m_Developer = true;
    stopServer();
    ServerTest::start();
    Client editor = client("editor");
    auto reply = editor.send(Network::Actions::Rudu::getTestStageInfo, ask);
    ASSERT_EQ(reply.code, 0) << reply.payload;
    const auto stage = Client::read<Network::cStartStageResponse>(reply);
    EXPECT_EQ(stage.stageId, 1001001001);
    EXPECT_FALSE(stage.drop_list.empty());
    EXPECT_EQ(editor
                  .send(Network::Actions::Rudu::getTestStageInfo,
                        Network::cGetStageInfoParameter(0, GM::eStageCategory::None, 42))
                  .code,
              cErrorCode::Error_StageNotFound);
    Network::cUserUnitList ask2;
    ask2.unit_list.resize(1);
    ask2.unit_list[0].unit_id = 1;
    EXPECT_EQ(editor.send(Network::Actions::Rudu::getRuduPartyInfo, ask2).code, 0);
}

}  // namespace
}  // namespace Braxo::Local::Testing

namespace Braxo::Local::Testing {
namespace {

namespace S = Network::Actions::Stage;
using Network::cErrorCode;

class AdventureTest : public ServerTest {
  protected:
    Network::cStartStageParameter start(int64_t user, int64_t stage) {
        Network::cStartStageParameter request(user, stage, 0, 0);
        return request;
    }
    Network::cStageInfoList list(Client& game, int64_t user) {
        Network::cGetStageInfoParameter ask(user, GM::eStageCategory::Regular, 0);
        return Client::read<Network::cStageInfoList>(game.send(S::getStageList, ask));
    }
    int64_t stamina(Client& game) {
        Network::cUserIdParam ask;
        ask.user_id = m_User;
        return Client::read<Network::cUserInfo>(game.send(Network::Actions::getUserInfo, ask))
            .stamina_info.stamina;
    }
    int64_t m_User = 0;
    // Plays and clears an adventure stage; the reply of its end.
    Network::cStageResultInfo clear(Client& game, int64_t user, int64_t stage) {
        m_Now += 3600;
        auto started = game.send(S::startStage, start(user, stage));
        EXPECT_EQ(started.code, 0) << stage << " " << started.payload;
        auto ended = game.send(S::endStage, endOf(user, stage, 0, 60, 10, 3, 5000, 0));
        EXPECT_EQ(ended.code, 0) << ended.payload;
        return Client::read<Network::cStageResultInfo>(ended);
    }
};

TEST_F(AdventureTest, AStageBeyondTheProgressIsRefusedAsUnknownAndTakesNothingButTellsItsDrops) {
    Client game = client();
    const int64_t user = m_User = game.signIn();
    const int64_t before = stamina(game);
    for (int64_t locked : {1001002001LL, 1001001002LL, 1003004001LL, 1001002002LL}) {
        EXPECT_EQ(game.send(S::startStage, start(user, locked)).code, cErrorCode::Error_StageNotFound)
            << locked;
        Network::cGetStageInfoParameter ask(user, GM::eStageCategory::Regular, locked);
        EXPECT_EQ(game.send(S::getStageInfo, ask).code, cErrorCode::Error_StageNotFound);
        // What it drops is told all the same, as the workshop's list of where a material drops
        // leads to it.
        auto drops = game.send(S::getStageDropRewardList, start(user, locked));
        ASSERT_EQ(drops.code, 0) << locked;
        EXPECT_FALSE(Client::read<Network::cStageDropRewardInfo>(drops).reward_list.empty()) << locked;
    }
    EXPECT_EQ(game.send(S::getStageDropRewardList, start(user, 1001009001LL)).code,
              cErrorCode::Error_StageNotFound);
    EXPECT_EQ(stamina(game), before);
    auto fresh = list(game, user);
    ASSERT_EQ(fresh.next_stage_info.size(), 4u);
    EXPECT_EQ(fresh.next_stage_info[0].next_chapter, 1);
    EXPECT_EQ(fresh.next_stage_info[0].next_order, 1);
    EXPECT_EQ(fresh.next_stage_info[1].next_chapter, 0) << "Normal is not released";
    EXPECT_EQ(fresh.stage_list.size(), 36u);
}

TEST_F(AdventureTest, ClearsOpenTheNextStageAndTheLastOfTheFirstChapterReleasesNormalOnce) {
    Client game = client();
    const int64_t user = game.signIn();
    for (int64_t stage : {1001001001LL, 1001002001LL}) clear(game, user, stage);
    auto third = clear(game, user, 1001003001LL);
    ASSERT_EQ(third.get_unit_direction_list.size(), 1u) << "the first clear gives a unit";
    ASSERT_TRUE(third.get_unit_direction_list[0].unit_level1_param);
    EXPECT_EQ(third.get_unit_direction_list[0].unit_level1_param->unit_id, 3);
    EXPECT_EQ(clear(game, user, 1001003001LL).get_unit_direction_list.size(), 0u) << "once";

    auto releasing = clear(game, user, 1001004001LL);
    ASSERT_EQ(releasing.adventure_release_state.size(), 4u);
    EXPECT_TRUE(releasing.adventure_release_state[1].value_or(false));
    EXPECT_FALSE(releasing.adventure_release_state[2].value_or(false));
    auto again = clear(game, user, 1001004001LL);
    for (const auto& flag : again.adventure_release_state) EXPECT_FALSE(flag.value_or(false)) << "only once";

    auto now = list(game, user);
    EXPECT_EQ(now.next_stage_info[0].next_chapter, 2);
    EXPECT_EQ(now.next_stage_info[0].next_order, 1);
    EXPECT_EQ(now.next_stage_info[1].next_chapter, 1) << "Normal starts where Easy stood";
    EXPECT_EQ(now.next_stage_info[1].next_order, 4);
    // Normal reaches as far as Easy has: chapter 2's first stage is open on it too.
    EXPECT_EQ(game.send(S::startStage, start(user, 1002001002LL)).code, 0);
    auto info = Client::read<Network::cStageDropRewardInfo>(
        game.send(S::getStageDropRewardList, start(user, 1001003001LL)));
    bool unitReward = false;
    for (const auto& reward : info.reward_list)
        if (reward.type == GM::eRewardType::FirstClear && reward.item_category == GM::eItemCategory::Unit) {
            unitReward = true;
            EXPECT_TRUE(reward.is_acquired);
        }
    EXPECT_TRUE(unitReward);
}

TEST_F(AdventureTest, AStartWithoutStaminaIsRefusedAndARepeatedStartSpendsOnce) {
    Client game = client();
    const int64_t user = m_User = game.signIn();
    const int64_t full = stamina(game);
    const std::string token = game.token;
    auto first = game.send(S::startStage, start(user, 1001001001LL));
    ASSERT_EQ(first.code, 0) << first.payload;
    // The same request again (a double tap, or a lost reply sent once more) is answered without a
    // second start.
    const std::string next = game.token;
    game.token = token;
    EXPECT_EQ(game.send(S::startStage, start(user, 1001001001LL)).code, 0);
    game.token = next;
    const int64_t after = stamina(game);
    EXPECT_EQ(full - after, 8);
    int starts = 1;
    while (game.send(S::startStage, start(user, 1001001001LL)).code == 0) ++starts;
    EXPECT_EQ(starts, static_cast<int>(full / 8));
    EXPECT_EQ(game.send(S::startStage, start(user, 1001001001LL)).code, cErrorCode::Error_StaminaNotWorth);
    EXPECT_EQ(stamina(game), full % 8);
}

// The entry rules of a stage against a party, one case a rule and the ways a party breaks it.
TEST(StageRequirements, EachRuleRefusesWithItsOwnCode) {
    using GM::eStageRequire;
    auto unit = [](int32_t cost, int rarity, GM::eUnitClass c, GM::eElement e, GM::eFamily f,
                   GM::eUnitGender g) {
        Network::cUnitData u;
        u.cost = cost;
        u.rarity = static_cast<GM::eRarity>(rarity);
        u.class_ = c;
        u.element = e;
        u.family = f;
        u.gender = g;
        return u;
    };
    using C = GM::eUnitClass;
    using E = GM::eElement;
    using F = GM::eFamily;
    using G = GM::eUnitGender;
    const auto knight = unit(8, 3, C::Knight, E::Flame, F::Human, G::Male);
    const auto healer = unit(10, 4, C::Healer, E::Flame, F::God, G::Female);
    const auto demon = unit(8, 3, C::Nightwalker, E::Dark, F::Demon, G::Male);
    auto rule = [](eStageRequire kind, int rarity = 0, int32_t cost = 0) {
        GM::cStageRequireData r;
        r.require = kind;
        r.rarity = static_cast<GM::eRarity>(rarity);
        r.cost = cost;
        return r;
    };
    auto restrict = [&](auto set) {
        GM::cStageRequireData r = rule(eStageRequire::PartyRestrict);
        set(r.unitRestrict);
        return r;
    };
    const auto knightsOnly = restrict([](GM::cRestrict& r) { r.classFlag = 1 << 1; });
    const auto noDark = restrict([](GM::cRestrict& r) { r.elementFlag = GM::cRestrict::ALL & ~(1 << 5); });
    const auto humans = restrict([](GM::cRestrict& r) { r.familyFlag = 1 << 1; });
    const auto men = restrict([](GM::cRestrict& r) { r.genderFlag = 1 << 1; });
    const auto rarity3 = restrict([](GM::cRestrict& r) { r.rarityFlag = 1 << 3; });
    const auto humanKnights = restrict([](GM::cRestrict& r) {
        r.classFlag = 1 << 1;
        r.familyFlag = 1 << 1;
    });
    struct Case {
        const char* what;
        std::vector<GM::cStageRequireData> rules;
        std::vector<Network::cUnitData> party;
        int64_t limit;
        int code;
    };
    const Case cases[] = {
        {"no rules, within the user's cost", {}, {knight, healer}, 18, 0},
        {"over the user's cost", {}, {knight, healer}, 17, cErrorCode::Error_PartyCostOver},
        {"over the stage's cost",
         {rule(eStageRequire::PartyCost, 0, 16)},
         {knight, healer},
         40,
         cErrorCode::Error_PartyCostOver},
        {"at the stage's cost", {rule(eStageRequire::PartyCost, 0, 18)}, {knight, healer}, 40, 0},
        {"rarity 4 where 3 is the most",
         {rule(eStageRequire::PartyRarity_EqualOrLess, 3)},
         {knight, healer},
         40,
         cErrorCode::Error_UnitRarityOver},
        {"rarity 3 where 4 is the most", {rule(eStageRequire::PartyRarity_EqualOrLess, 4)}, {knight}, 40, 0},
        {"rarity 4 where only 3 goes",
         {rule(eStageRequire::PartyRarity_Equal, 3)},
         {knight, healer},
         40,
         cErrorCode::Error_UnitRarityLimitFailed},
        {"rarity 3 below the 4 asked",
         {rule(eStageRequire::PartyRarity_Equal, 4)},
         {healer, knight},
         40,
         cErrorCode::Error_UnitRarityLimitFailed},
        {"a rarity restriction", {rarity3}, {knight, healer}, 40, cErrorCode::Error_UnitRarityLimitFailed},
        {"a class restriction", {knightsOnly}, {knight, healer}, 40, cErrorCode::Error_UnitClassLimitFailed},
        {"an element restriction", {noDark}, {knight, demon}, 40, cErrorCode::Error_UnitElementLimitFailed},
        {"a kin restriction", {humans}, {knight, demon}, 40, cErrorCode::Error_UnitFamilyLimitFailed},
        {"a gender restriction", {men}, {knight, healer}, 40, cErrorCode::Error_UnitGenderLimitFailed},
        {"a restriction of two attributes",
         {humanKnights},
         {knight, demon},
         40,
         cErrorCode::Error_MeeetStageRequireFailed},
        {"every restriction met", {knightsOnly, noDark, humans, men, rarity3, humanKnights}, {knight}, 40, 0},
        {"stamina is paid, not met", {rule(eStageRequire::Stamina)}, {knight}, 40, 0},
        {"the first rule broken speaks",
         {men, knightsOnly},
         {healer},
         40,
         cErrorCode::Error_UnitGenderLimitFailed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stageRequirementRefusal(c.rules, c.party, c.limit), c.code) << c.what;
}

// The sample adventure's entry rules, each broken by a party of the starting units: refused with
// the rule's code, with no stamina taken and no play begun; the starting party meets them all.
TEST_F(AdventureTest, TheEntryRulesOfTheSampleStagesRefuseAndTakeNothing) {
    m_Developer = true;
    stopServer();
    ServerTest::start();
    Client game = client();
    const int64_t user = m_User = game.signIn();
    for (int i = 0; i < 3; ++i) clear(game, user, kStageFirst);
    // At level 15 the user's party cost is 34, over the 32 of the cost-limited stage.
    Store(m_Folder.path() / "state" / "state.sqlite")
        .run("UPDATE users SET level = 15 WHERE user_id = ?1", {user});
    ASSERT_EQ(game.send(Network::Actions::Debug::releaseAllAdventureStage, Network::cUserIdParam(user)).code,
              0);
    auto setParty = [&](std::vector<int64_t> units) {
        Network::cPartyInfo party(user, 0);
        units.resize(4, -1);
        party.member01 = units[0];
        party.member02 = units[1];
        party.member03 = units[2];
        party.member04 = units[3];
        Network::cPartyList list;
        list.party_list = std::vector<Network::cPartyInfo>{party};
        ASSERT_EQ(game.send(Network::Actions::Unit::updatePartyList, list).code, 0);
    };
    const std::vector<int64_t> starting{1, 17, 34, 9};
    // Machines have no gender; the player may have won this one.
    constexpr int64_t kMachine = 15;
    Store(m_Folder.path() / "state" / "state.sqlite")
        .run("INSERT INTO units (user_id, unit_id) VALUES (?1, ?2)", {user, kMachine});
    struct Case {
        int64_t stage;
        std::vector<int64_t> party;
        int code;
    };
    // 4: a rarity 4 healer of the gods; 21: a demon nightwalker; 36: a Dark healer.
    const Case cases[] = {
        {1002002002, {1, 4}, cErrorCode::Error_UnitRarityOver},
        {1002003002, {1, 17, kMachine}, cErrorCode::Error_UnitGenderLimitFailed},
        {1002004003, {1, 17, 34, 4}, cErrorCode::Error_PartyCostOver},
        {1003001002, {1, 36}, cErrorCode::Error_UnitElementLimitFailed},
        {1003002003, {1, 4}, cErrorCode::Error_UnitClassLimitFailed},
        {1003003002, {21, 1}, cErrorCode::Error_UnitFamilyLimitFailed},
        {1003003003, {4}, cErrorCode::Error_UnitRarityLimitFailed},
        {1003004002, {1, 21}, cErrorCode::Error_MeeetStageRequireFailed},
    };
    for (const Case& c : cases) {
        m_Now += 3 * 3600;  // stamina full again
        setParty(c.party);
        const int64_t before = stamina(game);
        EXPECT_EQ(game.send(S::startStage, start(user, c.stage)).code, c.code) << c.stage;
        EXPECT_EQ(stamina(game), before) << c.stage;
        EXPECT_EQ(game.send(S::retireStage, start(user, c.stage)).code, cErrorCode::Error_InvalidParams)
            << "no play began on " << c.stage;
        setParty(starting);
        EXPECT_EQ(game.send(S::startStage, start(user, c.stage)).code, 0) << c.stage;
        EXPECT_EQ(game.send(S::retireStage, start(user, c.stage)).code, 0);
    }
    // Each rule is told on the stage's advice line, in the stage list the sortie window reads.
    const auto stages = list(game, user).stage_list;
    for (const Case& c : cases) {
        auto stage = std::find_if(stages.begin(), stages.end(),
                                  [&](const Network::cStageInfo& s) { return s.stageId == c.stage; });
        ASSERT_NE(stage, stages.end()) << c.stage;
        EXPECT_TRUE(stage->recommendation.starts_with("Entry rule: "))
            << c.stage << " " << stage->recommendation;
    }
}

// A stage once cleared costs its lower stamina, the one the sortie window shows; the unit
// experience of a clear is the share the window shows for each unit.
TEST_F(AdventureTest, AClearedStageCostsItsLowerStaminaAndEachUnitTakesItsShare) {
    Client game = client();
    const int64_t user = m_User = game.signIn();
    auto first = clear(game, user, kStageFirst);
    ASSERT_FALSE(first.unit_exp_info.empty());
    for (const auto& unit : first.unit_exp_info) EXPECT_EQ(unit.exp - unit.before_exp, 40) << unit.unit_id;
    m_Now += 3 * 3600;
    const int64_t full = stamina(game);
    ASSERT_EQ(game.send(S::startStage, start(user, kStageFirst)).code, 0);
    EXPECT_EQ(full - stamina(game), 3);
}

}  // namespace
}  // namespace Braxo::Local::Testing
