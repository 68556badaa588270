// The challenges through the wire: the counters that sign-ins, stage clears and draws advance, the
// tab counts the screen and the home read, a daily challenge that starts again each day, and
// receipts that grant each reached goal once however they are asked for.
#include "server/actions/challenge_actions.h"
#include "server/actions/shop_actions.h"
#include "server/actions/stage_actions.h"
#include "server/error_code.h"
#include "server/records/home_records.h"
#include "server_fixture.h"
#include "stage_play.h"
#include "store.h"

namespace Braxo::Local::Testing {
namespace {

namespace C = Network::Actions::Challenge;
namespace S = Network::Actions::Stage;
using Network::cChallengeInfo;
using State = cChallengeInfo::eClearState;

constexpr int64_t kFirstStage = 1001001001;  // adventure, easy
constexpr int64_t kClearEasy = 1000001;      // goals 1, 5, 10 (the last gives a unit)
constexpr int64_t kShots = 1000006;          // goals 50, 300, 1000
constexpr int64_t kLoginDays = 1000015;      // goals 1 (a unit), 3, 7
constexpr int64_t kDailyLogin = 2000001;
constexpr int64_t kDailyShots = 2000006;  // goal 100

class ChallengeTest : public ServerTest {
  protected:
    Store state() { return Store(m_Folder.path() / "state" / "state.sqlite"); }
    int64_t gems(int64_t user) {
        return state().integer("SELECT free_gem FROM users WHERE user_id = ?1", {user}).value_or(-1);
    }
    int64_t coins(int64_t user) {
        return state().integer("SELECT coin FROM users WHERE user_id = ?1", {user}).value_or(-1);
    }
    std::vector<cChallengeInfo> list(
        Client& game, int64_t user,
        const Network::cAction<Network::cUserIdParam, Network::cChallengeInfoList>& tab) {
        return Client::read<Network::cChallengeInfoList>(game.send(tab, Network::cUserIdParam(user)))
            .challenge_list;
    }
    static const cChallengeInfo* goal(const std::vector<cChallengeInfo>& entries, int64_t id, int64_t count) {
        for (const auto& e : entries)
            if (static_cast<int64_t>(e.challenge_id) == id && e.count == count) return &e;
        return nullptr;
    }
    std::vector<Network::cChallengeState> states(Client& game, int64_t user) {
        auto reply = Client::read<Network::cChallengeStateList>(
            game.send(C::getChallengeStateList, Network::cUserIdParam(user)));
        return reply.challenge_state_list.value_or(std::vector<Network::cChallengeState>{});
    }
    // A won play of the first stage that felled `shots` enemies with shots.
    void clearFirstStage(Client& game, int64_t user, int64_t shots, bool timeUp = false) {
        state().run("UPDATE users SET stamina = 500 WHERE user_id = ?1", {user});
        Network::cStartStageParameter request(user, kFirstStage, 0, 0);
        request.party_id = 0;
        ASSERT_EQ(game.send(S::startStage, request).code, 0);
        auto end = endOf(user, kFirstStage, 0, 60, 0, 0, 100, 0);
        end.challenge_info.defeat_shot = shots;
        end.time_up = timeUp;
        auto ended = game.send(S::endStage, end);
        ASSERT_EQ(ended.code, 0) << ended.payload;
    }
    Network::cRecieveChallengeRewardList receive(Client& game, int64_t user, int64_t id, int64_t count) {
        auto reply = game.send(
            C::recieveChallengeReward,
            Network::cRecieveChallengeRewardInfo(user, static_cast<GM::eChallengeId>(id), count, ""));
        EXPECT_EQ(reply.code, 0) << reply.payload;
        return Client::read<Network::cRecieveChallengeRewardList>(reply);
    }
};

TEST_F(ChallengeTest, PlayAdvancesTheCountersAndTheTabsCountWhatWaits) {
    Client game = client();
    const int64_t user = game.signIn();
    // The sign-in counted the first login day; every goal of every open challenge is listed.
    auto normal = list(game, user, C::getChallengeNormalList);
    ASSERT_NE(goal(normal, kLoginDays, 1), nullptr);
    EXPECT_EQ(goal(normal, kLoginDays, 1)->is_cleared, State::Clear);
    EXPECT_EQ(goal(normal, kLoginDays, 3)->current_count, 1);
    EXPECT_EQ(goal(normal, kClearEasy, 1)->is_cleared, State::NotClear);
    for (const auto& e : normal) EXPECT_FALSE(e.item_list.empty()) << static_cast<int64_t>(e.challenge_id);

    clearFirstStage(game, user, 60);
    clearFirstStage(game, user, 0, /*timeUp=*/true);  // a lost play clears nothing
    normal = list(game, user, C::getChallengeNormalList);
    EXPECT_EQ(goal(normal, kClearEasy, 1)->is_cleared, State::Clear);
    EXPECT_EQ(goal(normal, kClearEasy, 5)->current_count, 1);
    EXPECT_EQ(goal(normal, kShots, 50)->is_cleared, State::Clear);
    EXPECT_EQ(goal(normal, kShots, 300)->current_count, 60);
    // A reached goal of a lasting challenge has no receipt deadline.
    EXPECT_EQ(goal(normal, kClearEasy, 1)->limit_date, "9999-12-31 23:59:59");

    auto daily = list(game, user, C::getChallengeDailyList);
    EXPECT_EQ(goal(daily, kDailyShots, 100)->current_count, 60);
    EXPECT_FALSE(goal(daily, kDailyShots, 100)->end_date.empty());

    // Normal: two logins, a clear and a shot goal reached; daily: the login.
    auto tabs = states(game, user);
    ASSERT_EQ(tabs.size(), 4u);
    EXPECT_EQ(tabs[0].reward_count, 3);
    EXPECT_EQ(tabs[0].open_count, static_cast<int64_t>(normal.size()));
    EXPECT_EQ(tabs[1].reward_count, 1);
    EXPECT_FALSE(tabs[1].limit_time_stamp.empty());
    EXPECT_GT(tabs[2].open_count, 0);
    EXPECT_GT(tabs[3].open_count, 0);
    // The home's badge counts the same.
    auto home = Client::read<Network::cHomeInfo>(
        game.send(Network::Actions::Home::getHomeInfo, Network::cUserIdParam(user)));
    ASSERT_TRUE(home.challenge && home.challenge->challenge_state_list);
    int64_t waiting = 0;
    for (const auto& s : *home.challenge->challenge_state_list) waiting += s.reward_count;
    EXPECT_EQ(waiting, 4);
}

TEST_F(ChallengeTest, AGoalIsReceivedOnceSinglyOrAllAtOnce) {
    Client game = client();
    const int64_t user = game.signIn();
    clearFirstStage(game, user, 60);
    const int64_t gemsBefore = gems(user);

    // The easy clear's first goal gives 20 gems, once.
    auto first = receive(game, user, kClearEasy, 1);
    EXPECT_EQ(first.receive_item_count, 1);
    EXPECT_EQ(gems(user), gemsBefore + 20);
    auto again = receive(game, user, kClearEasy, 1);
    EXPECT_EQ(again.receive_item_count, 0);
    EXPECT_EQ(gems(user), gemsBefore + 20);
    // A goal not reached gives nothing and says so.
    auto early = receive(game, user, kClearEasy, 5);
    EXPECT_EQ(early.receive_item_count, 0);
    EXPECT_EQ(early.not_receive_count, 1);
    EXPECT_EQ(game.send(C::recieveChallengeReward,
                        Network::cRecieveChallengeRewardInfo(user, GM::eChallengeId::_1000001, 0, ""))
                  .code,
              Network::cErrorCode::Error_InvalidParams);

    // All at once takes the rest: the login day's unit, the shots' coins, the daily login's coins,
    // and not the goal received above.
    const int64_t coinsBefore = coins(user);
    auto all = game.send(C::recieveAllChallengeRewards, Network::cUserIdParam(user));
    ASSERT_EQ(all.code, 0) << all.payload;
    auto rest = Client::read<Network::cRecieveChallengeRewardList>(all);
    EXPECT_EQ(rest.receive_item_count, 3);
    ASSERT_EQ(rest.get_unit_direction_list.size(), 1u);
    ASSERT_TRUE(rest.get_unit_direction_list[0].unit_level1_param);
    EXPECT_EQ(rest.get_unit_direction_list[0].unit_level1_param->unit_id, 3);
    EXPECT_EQ(gems(user), gemsBefore + 20);
    EXPECT_EQ(coins(user), coinsBefore + 1000 + 500);
    auto none = Client::read<Network::cRecieveChallengeRewardList>(
        game.send(C::recieveAllChallengeRewards, Network::cUserIdParam(user)));
    EXPECT_EQ(none.receive_item_count, 0);
    EXPECT_EQ(coins(user), coinsBefore + 1500);
    for (const auto& s : states(game, user)) EXPECT_EQ(s.reward_count, 0);
    auto normal = list(game, user, C::getChallengeNormalList);
    EXPECT_EQ(goal(normal, kClearEasy, 1)->is_cleared, State::Clear_All);
    EXPECT_EQ(goal(normal, kLoginDays, 1)->is_cleared, State::Clear_All);
}

TEST_F(ChallengeTest, ADailyChallengeStartsAgainEachDay) {
    Client game = client();
    const int64_t user = game.signIn();
    EXPECT_EQ(receive(game, user, kDailyLogin, 1).receive_item_count, 1);
    EXPECT_EQ(receive(game, user, kDailyLogin, 1).receive_item_count, 0);
    clearFirstStage(game, user, 40);

    m_Now += 24 * 3600;
    // Yesterday's shots do not count today, and today's login has not been made yet.
    auto daily = list(game, user, C::getChallengeDailyList);
    EXPECT_EQ(goal(daily, kDailyShots, 100)->current_count, 0);
    EXPECT_EQ(goal(daily, kDailyLogin, 1)->is_cleared, State::NotClear);
    // The next sign-in is today's login, one more day for the lasting challenge too.
    Client again = client();
    ASSERT_EQ(again.signIn(), user);
    daily = list(again, user, C::getChallengeDailyList);
    EXPECT_EQ(goal(daily, kDailyLogin, 1)->is_cleared, State::Clear);
    EXPECT_EQ(goal(list(again, user, C::getChallengeNormalList), kLoginDays, 3)->current_count, 2);
    EXPECT_EQ(receive(again, user, kDailyLogin, 1).receive_item_count, 1);
}

}  // namespace
}  // namespace Braxo::Local::Testing
