// The finished rankings through the wire: nothing while every ranked event runs; once they are
// over, one list a stage category with the point event by its id and the time-attack and score
// events by their stages, each board with its rivals and the player; a board not among them
// answers no rankers.
#include "engine/base/json.h"
#include "server/actions/event_actions.h"
#include "server/records/event_records.h"
#include "server/records/ranking_records.h"
#include "server_fixture.h"

namespace Braxo::Local::Testing {
namespace {

namespace E = Network::Actions::Event;

constexpr int64_t kAfterEvents = 4'102'444'800 + 24 * 3600;  // 2100-01-02 UTC: every event is over

class FinishedRankingTest : public ServerTest {
  protected:
    Network::cFinishedRankingList list(Client& game, int64_t user) {
        return Client::read<Network::cFinishedRankingList>(
            game.send(E::getFinishedRankingList, Network::cUserIdParam(user)));
    }
};

TEST_F(FinishedRankingTest, EndedEventsAreListedByCategoryWithTheirBoards) {
    Client game = client();
    const int64_t user = game.signIn();
    auto running = list(game, user);
    ASSERT_EQ(running.list.size(), 11u);
    for (const auto& category : running.list) EXPECT_TRUE(category.event_id.empty());

    m_Now = kAfterEvents;
    auto over = list(game, user);
    ASSERT_EQ(over.list.size(), 11u);
    EXPECT_EQ(over.list[6].event_id, (std::vector<int64_t>{6001000000}));
    EXPECT_EQ(over.list[7].event_id, (std::vector<int64_t>{7001001001, 7001001002}));
    EXPECT_EQ(over.list[9].event_id, (std::vector<int64_t>{9001001001, 9001001002}));
    EXPECT_TRUE(over.list[4].event_id.empty());  // the endless floors keep no board

    for (int64_t id : {int64_t{6001000000}, int64_t{7001001002}}) {
        auto board = Client::read<Network::cFinishedRankingDetail>(
            game.send(E::getFinishedRanking, Network::cGetEventInfo(user, id)));
        EXPECT_EQ(board.event_id, id);
        ASSERT_TRUE(board.ranking) << id;
        EXPECT_FALSE(board.ranking->empty());
        EXPECT_EQ(board.ranking->front().rank, 1);
        EXPECT_EQ(board.user_info.rank, 0);  // the player never played it
        EXPECT_TRUE(board.user_info.is_current_user);
    }
    // An id that is no finished board: no ranking member at all.
    auto unknown = game.send(E::getFinishedRanking, Network::cGetEventInfo(user, 6002000000));
    ASSERT_EQ(unknown.code, 0);
    auto parsed = Json::parse(unknown.payload);
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(parsed.value.find("ranking"), nullptr);
}

}  // namespace
}  // namespace Braxo::Local::Testing
