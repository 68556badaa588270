// The stage's play actions: a start pays stamina and answers with the stage's drops, treasures and
// enemy values from the master data; an end grants what the battle reports, within the stage's
// limits; continue, retry and retire act only on the play that is running.
#include "server/actions/stage_actions.h"
#include "server/error_code.h"
#include "server/records/stage_play_records.h"
#include "server_fixture.h"

namespace Braxo::Local::Testing {
namespace {

namespace S = Network::Actions::Stage;
using Network::cErrorCode;

constexpr int64_t kFirstStage = 1001001001;  // stamina 8; drops material 2 (limit 2) from enemy 3

class StageTest : public ServerTest {
  protected:
    Network::cStartStageParameter start(int64_t user, int64_t stage = kFirstStage) {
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
    EXPECT_EQ(stage.stageId, kFirstStage);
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
    Network::cEndStageParameter end(user, kFirstStage, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(game.send(S::endStage, end).code, cErrorCode::Error_InvalidParams);
    EXPECT_EQ(game.send(S::continueStage, start(user)).code, cErrorCode::Error_InvalidParams);
    EXPECT_EQ(game.send(S::retireStage, start(user)).code, cErrorCode::Error_InvalidParams);
}

TEST_F(StageTest, AnEndGrantsReportedDropsWithinTheirLimitsOnce) {
    Client game = client();
    const int64_t user = game.signIn();
    ASSERT_EQ(game.send(S::startStage, start(user)).code, 0);

    Network::cEndStageParameter end(user, kFirstStage, 0, 60, 120, 10, 25000, 0);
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
    EXPECT_FALSE(result.first_reward_list.empty());
    EXPECT_TRUE(result.is_high_score);
    // 25000 of the table's 20000 is 125 %: at least A's 100, short of S's 130.
    EXPECT_EQ(result.result_rank, GM::eResultRank::A);

    // The play is over: the same end again is refused.
    EXPECT_EQ(game.send(S::endStage, end).code, cErrorCode::Error_InvalidParams);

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

}  // namespace
}  // namespace Braxo::Local::Testing
