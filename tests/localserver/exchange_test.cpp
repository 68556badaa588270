// The exchange counter through the wire: item and point exchanges, their limits and refusals, each
// one transaction.
#include "calendar.h"
#include "server/actions/shop_actions.h"
#include "server/error_code.h"
#include "server/user_actions.h"
#include "server_fixture.h"
#include "store.h"

namespace Braxo::Local::Testing {
namespace {

// The sample calendar's point-collection event, which runs all along: its points are the counter's.
constexpr int64_t kPointEvent = 10001000000;

namespace A = Network::Actions;
using Network::cErrorCode;

class ExchangeTest : public ServerTest {
  protected:
    Store state() { return Store(m_Folder.path() / "state" / "state.sqlite"); }
    int64_t held(int64_t user, int64_t category, int64_t id) {
        return state()
            .integer("SELECT count FROM items WHERE user_id = ?1 AND category = ?2 AND item_id = ?3",
                     {user, category, id})
            .value_or(0);
    }
    Reply exchange(Client& game,
                   const Network::cAction<Network::cExchangeParam, Network::cExchangeResultInfo>& row,
                   int64_t user, int64_t entry, int64_t event, int64_t count) {
        return game.send(row, Network::cExchangeParam(user, entry, event, count));
    }
};

const Network::cExchangeInfo* entryOf(const Network::cExchangeInfoList& list, int64_t id) {
    for (const auto& entry : list.exchange_list)
        if (entry.shop_id == id) return &entry;
    return nullptr;
}

TEST_F(ExchangeTest, ItemExchangesTakeTheSourceGiveTheGoodsAndCountTowardsTheLimit) {
    Client game = client();
    int64_t user = game.signIn();
    auto list = Client::read<Network::cExchangeInfoList>(
        game.send(A::Shop::getExchangeItemList, Network::cUserIdParam(user)));
    const auto* weekly = entryOf(list, 8002);
    ASSERT_NE(weekly, nullptr);
    EXPECT_EQ(weekly->limit, 3);
    EXPECT_EQ(weekly->count, 0);
    EXPECT_FALSE(weekly->end_date.empty());
    EXPECT_TRUE(list.point_list.empty());
    EXPECT_EQ(entryOf(list, 9001), nullptr);  // point entries are not item entries

    // Three drinks of 20 held: one exchange of two for a drink of 50.
    ASSERT_EQ(held(user, 4, 6), 3);
    int64_t fifty = held(user, 4, 7);
    auto reply = exchange(game, A::Shop::exchangeItem, user, 8001, 0, 1);
    ASSERT_EQ(reply.code, 0) << reply.payload;
    EXPECT_EQ(held(user, 4, 6), 1);
    EXPECT_EQ(held(user, 4, 7), fifty + 1);
    auto result = Client::read<Network::cExchangeResultInfo>(reply);
    EXPECT_EQ(entryOf(result, 8001)->count, 1);
    bool listed = false;
    for (const auto& item : result.item_list) listed = listed || (item.item_id == 6 && item.item_count == 1);
    EXPECT_TRUE(listed);

    // Short of the source, beyond the limit, out of range or unknown: refused, nothing taken.
    struct Refusal {
        int64_t entry, count;
        int code;
    };
    state().run("UPDATE items SET count = 10 WHERE user_id = ?1 AND category = 4 AND item_id = 7", {user});
    for (Refusal r : {Refusal{8001, 1, cErrorCode::Error_ItemNotEnough},
                      Refusal{8002, 4, cErrorCode::Error_ExchangeCountOver},
                      Refusal{8002, 0, cErrorCode::Error_InvalidParams},
                      Refusal{8002, -3, cErrorCode::Error_InvalidParams},
                      Refusal{9001, 1, cErrorCode::Error_ExchangeNotFound},
                      Refusal{123, 1, cErrorCode::Error_ExchangeNotFound}}) {
        EXPECT_EQ(exchange(game, A::Shop::exchangeItem, user, r.entry, 0, r.count).code, r.code) << r.entry;
        EXPECT_EQ(held(user, 4, 7), 10);
        EXPECT_EQ(held(user, 4, 6), 1);
    }
    ASSERT_EQ(exchange(game, A::Shop::exchangeItem, user, 8002, 0, 3).code, 0);
    EXPECT_EQ(held(user, 4, 7), 4);
    EXPECT_EQ(exchange(game, A::Shop::exchangeItem, user, 8002, 0, 1).code,
              cErrorCode::Error_ExchangeCountOver);
    // The weekly entry counts again from the next week.
    m_Now += 7 * 24 * 3600;
    EXPECT_EQ(exchange(game, A::Shop::exchangeItem, user, 8002, 0, 1).code, 0);
}

TEST_F(ExchangeTest, PointExchangesSpendTheEventsPoints) {
    Client game = client();
    int64_t user = game.signIn();
    auto list = Client::read<Network::cExchangeInfoList>(
        game.send(A::Shop::getExchangePointList, Network::cUserIdParam(user)));
    ASSERT_EQ(list.point_list.size(), 1u);
    EXPECT_EQ(list.point_list[0].event_id, kPointEvent);
    EXPECT_EQ(list.point_list[0].point, 0);
    // The counter closes with the event, on the last of its fourteen days, past the end of this
    // week: its entries count from the beginning. Only the weekly entry closes with the week
    // (Monday 00:00 local time).
    auto closes = readDateTime(list.limit_date);
    ASSERT_TRUE(closes.has_value()) << list.limit_date;
    EXPECT_GT(*closes, m_Now.load() + 7 * kDaySeconds);
    EXPECT_LE(*closes, m_Now.load() + 14 * kDaySeconds);
    ASSERT_NE(entryOf(list, 9001), nullptr);
    EXPECT_EQ(entryOf(list, 9001)->end_date, list.limit_date);
    ASSERT_NE(entryOf(list, 9003), nullptr);
    auto weekEnds = readDateTime(entryOf(list, 9003)->end_date);
    ASSERT_TRUE(weekEnds.has_value()) << entryOf(list, 9003)->end_date;
    EXPECT_GT(*weekEnds, m_Now.load());
    EXPECT_LE(*weekEnds, m_Now.load() + 7 * kDaySeconds);

    EXPECT_EQ(exchange(game, A::Shop::exchangePoint, user, 9001, kPointEvent, 1).code,
              cErrorCode::Error_PointNotEnough);
    state().run("INSERT INTO event_points (user_id, event_id, point) VALUES (?1, ?2, 130)",
                {user, kPointEvent});
    EXPECT_EQ(exchange(game, A::Shop::exchangePoint, user, 9001, 2, 1).code,
              cErrorCode::Error_ExchangeNotFound);
    EXPECT_EQ(exchange(game, A::Shop::exchangePoint, user, 8001, kPointEvent, 1).code,
              cErrorCode::Error_ExchangeNotFound);
    int64_t drinks = held(user, 4, 6);
    auto reply = exchange(game, A::Shop::exchangePoint, user, 9001, kPointEvent, 3);
    ASSERT_EQ(reply.code, 0) << reply.payload;
    EXPECT_EQ(held(user, 4, 6), drinks + 3);
    auto result = Client::read<Network::cExchangeResultInfo>(reply);
    ASSERT_EQ(result.point_list.size(), 1u);
    EXPECT_EQ(result.point_list[0].point, 10);
    EXPECT_EQ(exchange(game, A::Shop::exchangePoint, user, 9001, kPointEvent, 1).code,
              cErrorCode::Error_PointNotEnough);
    EXPECT_EQ(held(user, 4, 6), drinks + 3);
}

TEST_F(ExchangeTest, PointExchangesCloseWithTheEventInItsLastWeek) {
    // The world begins on a Wednesday; the sample event ends on the season's thirteenth day, a
    // Tuesday, while the week of its last Monday would run on to the next one.
    m_Now = *readDateTime("2099-12-30 10:00:00");
    Client game = client();
    int64_t user = game.signIn();
    m_Now = *readDateTime("2100-01-11 10:00:00");
    auto list = Client::read<Network::cExchangeInfoList>(
        game.send(A::Shop::getExchangePointList, Network::cUserIdParam(user)));
    EXPECT_EQ(list.limit_date, "2100-01-12 23:59:59");
    ASSERT_NE(entryOf(list, 9001), nullptr);
    EXPECT_EQ(entryOf(list, 9001)->end_date, "2100-01-12 23:59:59");
}

}  // namespace
}  // namespace Braxo::Local::Testing
