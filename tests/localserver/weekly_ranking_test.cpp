// The weekly ranking through the wire: the running week and the three before it, the running
// week's board with the week's rivals and the accounts by their best scores, ties sharing a place,
// an earlier week of rivals alone, and a week that is not listed answering no rankers.
#include "engine/base/json.h"
#include "server/account_records.h"
#include "server/records/ranking_records.h"
#include "server/user_actions.h"
#include "server_fixture.h"
#include "store.h"

namespace Braxo::Local::Testing {
namespace {

namespace A = Network::Actions;

class WeeklyRankingTest : public ServerTest {
  protected:
    Store state() { return Store(m_Folder.path() / "state" / "state.sqlite"); }
    Reply board(Client& game, int64_t user, int64_t id) {
        Network::cGetWeeklyRankingInfo ask;
        ask.user_id = user;
        ask.ranking_id = id;
        return game.send(A::getWeeklyRanking, ask);
    }
};

TEST_F(WeeklyRankingTest, TheRunningWeekRanksTheAccountsAmongTheWeeksRivals) {
    Client game = client();
    const int64_t user = game.signIn();
    auto terms = Client::read<Network::cWeeklyRankingList>(
                     game.send(A::getWeeklyRankingList, Network::cUserIdParam(user)))
                     .weekly_ranking_list;
    // 2024-05-01 is a Wednesday: its week began on Monday the 29th of April.
    ASSERT_EQ(terms.size(), 4u);
    EXPECT_EQ(terms[0].ranking_id, 20240429);
    EXPECT_EQ(terms[0].start_date, "2024-04-29 00:00:00");
    EXPECT_EQ(terms[0].end_date, "2024-05-05 23:59:59");
    EXPECT_EQ(terms[1].ranking_id, 20240422);
    EXPECT_EQ(terms[3].ranking_id, 20240408);

    // Nothing cleared: the rivals alone, the player unranked.
    auto before = Client::read<Network::cWeeklyRankingDetail>(board(game, user, terms[0].ranking_id));
    ASSERT_TRUE(before.ranking);
    EXPECT_EQ(before.ranking->size(), 10u);
    EXPECT_EQ(before.user_info.rank, 0);
    EXPECT_FALSE(before.ranking_reward.empty());
    EXPECT_FALSE(before.point_reward.empty());
    EXPECT_EQ(before.ranking_reward[0].min_value, 1);
    EXPECT_EQ(before.ranking_reward[0].item_list.size(), 2u);

    // 84,300 ties the fifth rival: both fifth, the next one seventh.
    Client other = client("device-2");
    const int64_t second = other.signIn();
    state().run(
        "INSERT INTO stage_clears (user_id, stage_id, clear_count, high_score) VALUES "
        "(?1, 1001001001, 1, 80000), (?1, 1001002001, 1, 4300), (?2, 1001001001, 1, 1000)",
        {user, second});
    auto after = Client::read<Network::cWeeklyRankingDetail>(board(game, user, terms[0].ranking_id));
    ASSERT_TRUE(after.ranking);
    ASSERT_EQ(after.ranking->size(), 12u);
    EXPECT_EQ(after.user_info.rank, 5);
    EXPECT_EQ(after.user_info.point, 84300);
    EXPECT_TRUE(after.user_info.is_current_user);
    const auto& rows = *after.ranking;
    EXPECT_EQ(rows[0].rank, 1);
    EXPECT_EQ(rows[4].rank, 5);
    EXPECT_EQ(rows[5].rank, 5);
    EXPECT_EQ(rows[6].rank, 7);
    // Avatars on the leading places only.
    EXPECT_GT(rows[0].avatar_id, 0);
    EXPECT_EQ(rows[10].avatar_id, 0);
    // The home's standing says the same place.
    Network::cGetWeeklyRankingInfo ask;
    ask.user_id = user;
    auto own = Client::read<Network::cWeeklyRankingDetail>(game.send(A::getWeeklyRankingUserInfo, ask));
    EXPECT_EQ(own.user_info.rank, 5);

    // An earlier week kept no standings: its rivals alone, the same on every ask.
    auto earlier = Client::read<Network::cWeeklyRankingDetail>(board(game, user, terms[1].ranking_id));
    ASSERT_TRUE(earlier.ranking);
    EXPECT_EQ(earlier.ranking->size(), 10u);
    EXPECT_EQ(earlier.user_info.rank, 0);
    auto again = Client::read<Network::cWeeklyRankingDetail>(board(game, user, terms[1].ranking_id));
    EXPECT_EQ(again.ranking->at(3).point, earlier.ranking->at(3).point);

    // A week not listed has no ranking member at all.
    auto unknown = board(game, user, 20990101);
    ASSERT_EQ(unknown.code, 0);
    auto parsed = Json::parse(unknown.payload);
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(parsed.value.find("ranking"), nullptr);
    EXPECT_EQ(Client::read<Network::cWeeklyRankingDetail>(unknown).user_info.rank, 0);
}

}  // namespace
}  // namespace Braxo::Local::Testing
