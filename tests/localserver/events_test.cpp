// The ranked and seasonal events through the wire: the point-ranking event asked for by any of its
// ids, with its boss levels opened by clears and its entry keys spent by starts; the user's place
// among the event's rivals, ties shared as competitions count, with the players around; a board
// for each difficulty of the time-attack and score events with their reward tiers; the boss
// event's unit to win; the points of the point-collection event, which the exchange counter
// spends; and an event that is over.
#include "server/actions/event_actions.h"
#include "server/actions/shop_actions.h"
#include "server/actions/stage_actions.h"
#include "server/error_code.h"
#include "server/records/event_records.h"
#include "server/records/shop_records.h"
#include "server_fixture.h"
#include "stage_play.h"
#include "store.h"

namespace Braxo::Local::Testing {
namespace {

namespace S = Network::Actions::Stage;
namespace E = Network::Actions::Event;
using Network::cErrorCode;

constexpr int64_t kLevelOne = 6001001001;
constexpr int64_t kLevelFour = 6001004001;  // costs two keys
constexpr int64_t kTimeEasy = 7001001001;

class EventsTest : public ServerTest {
  protected:
    Store state() { return Store(m_Folder.path() / "state" / "state.sqlite"); }
    void fillStamina(int64_t user) {
        state().run("UPDATE users SET stamina = 500 WHERE user_id = ?1", {user});
    }
    Reply start(Client& game, int64_t user, int64_t stage) {
        Network::cStartStageParameter request(user, stage, 0, 0);
        request.party_id = 0;
        return game.send(S::startStage, request);
    }
    Network::cStageResultInfo play(Client& game, int64_t user, int64_t stage, int64_t point,
                                   int64_t score = 100, float time = 60) {
        EXPECT_EQ(start(game, user, stage).code, 0);
        auto ended = game.send(S::endStage, endOf(user, stage, 0, time, 0, 0, score, point));
        EXPECT_EQ(ended.code, 0) << ended.payload;
        return Client::read<Network::cStageResultInfo>(ended);
    }
    Network::cPointRankingEventInfo pointEvent(Client& game, int64_t user, int64_t id) {
        return Client::read<Network::cPointRankingEventInfo>(
            game.send(E::getPointRankingEventInfo, Network::cGetEventInfo(user, id)));
    }
};

TEST_F(EventsTest, ThePointEventOpensLevelsByClearsAndSpendsKeys) {
    Client game = client();
    const int64_t user = game.signIn();
    fillStamina(user);
    // The current event, its event id and one of its stages name the same event.
    auto info = pointEvent(game, user, 0);
    for (int64_t id : {int64_t{6001001001}, int64_t{6001000000}})
        EXPECT_EQ(pointEvent(game, user, id).end_date, info.end_date);
    ASSERT_EQ(info.stage_list.size(), 6u);
    EXPECT_EQ(info.boss_max_level, 6);
    EXPECT_EQ(info.current_boss_max_level, 0);
    EXPECT_EQ(info.getBossMaxLevel(), 1);
    EXPECT_EQ(info.remain_item_count, 5);

    auto result = play(game, user, kLevelOne, 300);
    EXPECT_EQ(result.add_point, 400);    // the battle's 300 and the level's 100
    EXPECT_EQ(result.current_floor, 1);  // the level played, from which the next one is asked for
    info = pointEvent(game, user, 0);
    EXPECT_EQ(info.current_boss_max_level, 1);
    EXPECT_EQ(info.getBossMaxLevel(), 2);
    EXPECT_EQ(info.remain_item_count, 4);
    EXPECT_EQ(info.total_ranking_info.user_info.point, 400);

    EXPECT_EQ(start(game, user, kLevelFour).code, 0);
    game.send(S::retireStage, Network::cStartStageParameter(user, kLevelFour, 0, 0));
    EXPECT_EQ(pointEvent(game, user, 0).remain_item_count, 2);
    EXPECT_EQ(start(game, user, kLevelFour).code, 0);
    game.send(S::retireStage, Network::cStartStageParameter(user, kLevelFour, 0, 0));
    // Too few keys: refused, and nothing is taken.
    const int64_t stamina =
        state().integer("SELECT stamina FROM users WHERE user_id = ?1", {user}).value_or(0);
    EXPECT_EQ(start(game, user, kLevelFour).code, cErrorCode::Error_ItemNotEnough);
    EXPECT_EQ(pointEvent(game, user, 0).remain_item_count, 0);
    EXPECT_EQ(state().integer("SELECT stamina FROM users WHERE user_id = ?1", {user}).value_or(0), stamina);
    // A new day brings the keys back.
    m_Now += 86400;
    EXPECT_EQ(pointEvent(game, user, 0).remain_item_count, 5);
}

TEST_F(EventsTest, TheUserStandsAmongTheRivalsWithTiesShared) {
    Client game = client();
    const int64_t user = game.signIn();
    fillStamina(user);
    auto unranked = pointEvent(game, user, 0).total_ranking_info;
    EXPECT_EQ(unranked.user_info.rank, 0);
    EXPECT_TRUE(unranked.near_rank_user.empty());

    // 1500 points (1400 and the level's 100) tie with the sixth rival (3200, 2650, 2300, 1980, 1720
    // ahead).
    play(game, user, kLevelOne, 1400);
    auto board = pointEvent(game, user, 0).total_ranking_info;
    EXPECT_EQ(board.user_info.rank, 6);
    ASSERT_EQ(board.near_rank_user.size(), 5u);
    std::vector<int64_t> ranks;
    for (const auto& e : board.near_rank_user) ranks.push_back(e.rank);
    EXPECT_EQ(ranks, (std::vector<int64_t>{4, 5, 6, 6, 8}));  // best first, the tie shared
    int mine = 0;
    for (const auto& e : board.near_rank_user) mine += e.is_current_user ? 1 : 0;
    EXPECT_EQ(mine, 1);
    ASSERT_FALSE(board.ranking_reward.empty());
    EXPECT_EQ(board.ranking_reward.front().min_value, 1);
    EXPECT_EQ(board.ranking_reward.front().item_list.size(), 2u);  // a tier's items are grouped

    // The day's board has rivals of its own: a day's share of their points, the same every time.
    auto daily = pointEvent(game, user, 0).daily_ranking_info;
    EXPECT_EQ(daily.user_info.point, 1500);
    EXPECT_LT(daily.user_info.rank, 6);
    EXPECT_EQ(pointEvent(game, user, 0).daily_ranking_info.user_info.rank, daily.user_info.rank);
}

TEST_F(EventsTest, TimeAndScoreEventsRankEachDifficultyOnItsOwn) {
    Client game = client();
    const int64_t user = game.signIn();
    fillStamina(user);
    auto ask = Network::cGetEventInfo(user, 7);
    auto before = Client::read<Network::cTimeAttackEventInfo>(game.send(E::getTimeAttackEventInfo, ask));
    ASSERT_EQ(before.stage_list.size(), 2u);
    EXPECT_EQ(before.stage_list[0].total_ranking_info.user_info.rank, 0);
    EXPECT_FALSE(before.stage_list[1].daily_ranking_info.ranking_reward.empty());

    // 104.00 s: two rivals are faster (96.50 and 102.20), so third.
    auto result = play(game, user, kTimeEasy, 0, 100, 104.0f);
    EXPECT_EQ(result.total_time_rank_info.rank, 3);
    EXPECT_EQ(result.total_time_rank_info.rank_delta, -3);  // no rank before
    EXPECT_NEAR(result.total_time_rank_info.next_rank_delta, 1.8f, 1e-4f);
    auto after = Client::read<Network::cTimeAttackEventInfo>(game.send(E::getTimeAttackEventInfo, ask));
    EXPECT_EQ(after.stage_list[0].total_ranking_info.user_info.rank, 3);
    EXPECT_FLOAT_EQ(after.stage_list[0].total_ranking_info.user_info.clear_time, 104.0f);
    EXPECT_EQ(after.stage_list[1].total_ranking_info.user_info.rank, 0);  // the other difficulty's board

    auto score = Client::read<Network::cScoreRankingEventInfo>(
        game.send(E::getScoreRankingEventInfo, Network::cGetEventInfo(user, 9)));
    ASSERT_EQ(score.stage_list.size(), 2u);
    EXPECT_EQ(score.stage_list[1].stage_id % 100, 2);
}

TEST_F(EventsTest, BossAndPointCollectionEvents) {
    Client game = client();
    const int64_t user = game.signIn();
    fillStamina(user);
    auto boss = Client::read<Network::cDefeatBossEventInfo>(
        game.send(E::getDefeatBossEventInfo, Network::cGetEventInfo(user, 1)));
    EXPECT_EQ(boss.defeat_target_unit_data.unit_id, 34);
    ASSERT_EQ(boss.stage_list.size(), 2u);
    EXPECT_EQ(boss.stage_list[0].win_unit_id, 34);
    EXPECT_GT(boss.stage_list[0].stamina, 0);
    // No boss event of another chapter.
    EXPECT_EQ(game.send(E::getDefeatBossEventInfo, Network::cGetEventInfo(user, 7)).code,
              cErrorCode::Error_StageNotFound);

    auto ask = Network::cGetEventInfo(user, 0);
    // The quest list tells the points of the event as its own screen does.
    auto listed = [&] {
        auto list = Client::read<Network::cOpenStageCategoryList>(game.send(
            S::getOpenStageCategory, Network::cGetStageInfoParameter(user, GM::eStageCategory::None, 0)));
        for (const auto& entry : list.category_list)
            if (entry.stage_category == GM::eStageCategory::GetPoint) return entry.value;
        ADD_FAILURE() << "the point-collection event is not listed";
        return int64_t{-1};
    };
    auto points = Client::read<Network::cGetPointEventInfo>(game.send(E::getPointGetEventInfo, ask));
    EXPECT_EQ(points.point_info.point, 0);
    EXPECT_EQ(listed(), 0);
    EXPECT_EQ(points.banner_id, 10001001000);
    play(game, user, points.stage_list.front().stage_id, 250);
    points = Client::read<Network::cGetPointEventInfo>(game.send(E::getPointGetEventInfo, ask));
    EXPECT_EQ(points.point_info.point, 350);  // and a hundred for a won Easy stage
    EXPECT_EQ(listed(), 350);
    EXPECT_NE(points.stage_list.front().result_rank, GM::eResultRank::None);
    // A won fight of another event brings the counter nothing.
    play(game, user, boss.stage_list[0].stage_id, 0);
    // The exchange counter spends the points collected, and the event then holds what is left.
    auto counter = Client::read<Network::cExchangeInfoList>(
        game.send(Network::Actions::Shop::getExchangePointList, Network::cUserIdParam(user)));
    ASSERT_EQ(counter.point_list.size(), 1u);
    EXPECT_EQ(counter.point_list[0].event_id, points.point_info.event_id);
    EXPECT_EQ(counter.point_list[0].point, 350);
    // The counter closes with the week, never after the event (both texts are "yyyy-MM-dd HH:mm:ss").
    EXPECT_LE(counter.limit_date, points.end_date);
    // Two of the entry that costs 100 points.
    const Network::cExchangeParam trade(user, 9002, points.point_info.event_id, 2);
    ASSERT_EQ(game.send(Network::Actions::Shop::exchangePoint, trade).code, 0);
    points = Client::read<Network::cGetPointEventInfo>(game.send(E::getPointGetEventInfo, ask));
    EXPECT_EQ(points.point_info.point, 150);
    EXPECT_EQ(listed(), 150);
    // The result of the next play counts on from what is left.
    auto result = play(game, user, points.stage_list.front().stage_id, 0);
    EXPECT_EQ(result.get_point_info.before, 150);
    EXPECT_EQ(result.get_point_info.current, 250);
}

TEST_F(EventsTest, AnEventThatIsOverIsRefused) {
    Client game = client();
    const int64_t user = game.signIn();
    m_Now = 4'102'444'800 + 86400;  // after the sample events' end in 2099
    auto ask = Network::cGetEventInfo(user, 0);
    EXPECT_EQ(game.send(E::getPointRankingEventInfo, ask).code, cErrorCode::Error_StageNotFound);
    EXPECT_EQ(game.send(E::getPointGetEventInfo, ask).code, cErrorCode::Error_StageNotFound);
    EXPECT_EQ(game.send(E::getTimeAttackEventInfo, Network::cGetEventInfo(user, 7)).code,
              cErrorCode::Error_StageNotFound);
}

}  // namespace
}  // namespace Braxo::Local::Testing

namespace Braxo::Local::Testing {
namespace {

// The boards the ranking screens ask for: each lists its rankers best first with their competition
// ranks and only the record it ranks by; a day outside the event, a stage of no score event or an
// unreadable date answers the user unranked with no rankers (no ranking member at all).
TEST_F(EventsTest, RankingBoardsListTheirRankersOrNone) {
    Client game = client();
    const int64_t user = game.signIn();
    fillStamina(user);
    auto point = pointEvent(game, user, 6001001001).total_ranking_info;
    ASSERT_TRUE(point.ranking.has_value());
    ASSERT_GE(point.ranking->size(), 3u);
    EXPECT_EQ(point.ranking->front().name, "Kestrel");
    EXPECT_EQ(point.ranking->front().rank, 1);
    EXPECT_EQ(point.ranking->front().score, 0);  // a point board shows points alone
    EXPECT_NE(point.ranking->front().avatar_id, 0);
    EXPECT_EQ(point.ranking->back().avatar_id, 0);  // avatars on the leading places only

    Network::cGetEventInfo unknownDay(user, "1999-01-01", GM::eDifficulty::Easy);
    for (const char* date : {"1999-01-01", "not a date", "2024-13-40"}) {
        unknownDay.date = date;
        auto daily = game.send(E::getDailyPointRankingInfo, unknownDay);
        ASSERT_EQ(daily.code, 0) << date;
        EXPECT_EQ(daily.payload.find("\"ranking\""), std::string::npos) << date;
        auto board = Client::read<Network::cPointRankingInfo>(daily);
        EXPECT_FALSE(board.ranking.has_value()) << date;
        EXPECT_EQ(board.user_info.rank, 0) << date;
        auto time = Client::read<Network::cTimeAttackRankingInfo>(
            game.send(E::getDailyTimeAttackRankingInfo, unknownDay));
        EXPECT_FALSE(time.ranking.has_value()) << date;
    }

    // A run on the time-attack board's first difficulty puts the user in its day's board too.
    play(game, user, kTimeEasy, 0, 100, 104.0f);
    auto info = Client::read<Network::cTimeAttackEventInfo>(
        game.send(E::getTimeAttackEventInfo, Network::cGetEventInfo(user, 7)));
    const auto& total = info.stage_list[0].total_ranking_info;
    ASSERT_TRUE(total.ranking.has_value());
    int mine = 0;
    for (const auto& e : *total.ranking) {
        EXPECT_EQ(e.point, 0);
        EXPECT_EQ(e.score, 0);
        if (e.is_current_user) {
            ++mine;
            EXPECT_EQ(e.rank, 3);
        }
    }
    EXPECT_EQ(mine, 1);

    // The stage score board of a score event's stage, and none for an adventure stage.
    Network::cGetScoreRankingParam scoreStage(user, GM::eStageCategory::Ranking2, 9001001001);
    auto stageBoard = Client::read<Network::cRankingUserList>(game.send(S::getScoreRanking, scoreStage));
    ASSERT_TRUE(stageBoard.ranking.has_value());
    EXPECT_EQ(stageBoard.user_info.rank, 0);
    Network::cGetScoreRankingParam adventure(user, GM::eStageCategory::Regular, 1001001001);
    auto none = Client::read<Network::cRankingUserList>(game.send(S::getScoreRanking, adventure));
    EXPECT_FALSE(none.ranking.has_value());
    EXPECT_TRUE(none.user_info.is_current_user);
}

}  // namespace
}  // namespace Braxo::Local::Testing
