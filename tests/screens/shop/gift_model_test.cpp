// The present-box model: the list kept newest first up to its size, the coded and tagged messages
// turned into texts, with malformed ones left as they came, and, against the real local server, one
// request at a time with an unforced list sent at most once a minute, and a request given up told
// apart from one that failed.
#include <gtest/gtest.h>

#include <optional>

#include "content/localization.h"
#include "game_client_fixture.h"
#include "screens/rankings/gift_manager.h"
#include "server/error_code.h"
#include "server/http_client.h"
#include "server/listener_type.h"

namespace Braxo::View {
namespace {

class GiftModel : public ::testing::Test {
  protected:
    void SetUp() override {
        Sys::cLocalization::table().load(
            "Key,English\nPresent_Hello,Hello\nPresent_Day,Day {0} of {1}\nStageName_1001002001,Forest 2\n"
            "EventTitle-TimeRanking007,Time Trial 7\nEventTitle-PointRanking003,Points 3\n"
            "InfiniteTry_BattleCount,10\nPresent_InfiniteTryFormat,{0} floors {1}-{2}{3}\n"
            "PresentEventName-InfiniteTry,Tower\n");
        Sys::cLocalization::setLanguage("English");
    }
    static Network::cReplyArray<Network::cGiftItem> gifts(int n) {
        auto list = std::make_shared<std::vector<Network::cGiftItem>>();
        for (int i = 1; i <= n; ++i) {
            Network::cGiftItem gift;
            gift.id = i;
            list->push_back(gift);
        }
        return list;
    }
};

TEST_F(GiftModel, TheListIsKeptNewestFirstUpToTwoHundred) {
    cGiftManager model;
    model.onSuccessGetGiftList(gifts(250));
    ASSERT_EQ(model.GiftCount(), 200);
    EXPECT_TRUE(model.IsBoxOver());
    EXPECT_EQ(model.GiftItem()->front().id, 250);
    EXPECT_EQ(model.GiftItem()->back().id, 51);

    model.onSuccessGetGiftList(gifts(200));
    EXPECT_EQ(model.GiftCount(), 200);
    EXPECT_FALSE(model.IsBoxOver());
    EXPECT_EQ(model.GiftItem()->front().id, 200);

    model.onSuccessGetGiftList(nullptr);
    EXPECT_EQ(model.GiftItem(), nullptr);
    EXPECT_EQ(model.GiftCount(), 0);
    model.onSuccessGetGiftList(gifts(0));
    ASSERT_NE(model.GiftItem(), nullptr);
    EXPECT_EQ(model.GiftCount(), 0);
}

TEST_F(GiftModel, CountsLeaveOutCardsAndCustomSkillsForReceivingAll) {
    cGiftManager model;
    auto list = gifts(10);
    (*list)[0].is_card = true;
    (*list)[1].is_card = true;
    (*list)[2].item_category = GM::eItemCategory::CustomSkill;
    model.onSuccessGetGiftList(list);
    EXPECT_EQ(model.GiftCount(), 10);
    EXPECT_EQ(model.GiftCountExcludeCantReceiveAll(), 7);
    EXPECT_NE(model.getTicket(1), nullptr);
    EXPECT_EQ(model.getTicket(4), nullptr);
    EXPECT_NE(model.getCustomSkill(3), nullptr);
}

TEST_F(GiftModel, MessagesBecomeTextsAndMalformedOnesStayAsTheyCame) {
    struct Case {
        const char* message;
        const char* shown;
    };
    const Case cases[] = {
        {"plain words", "plain words"},
        {"$Present_Hello", "Hello"},
        {"$$Present_Hello", "Hello"},
        {"$Missing_Key", "Missing_Key"},
        {"$Present_Day:3:7", "Day 3 of 7"},
        // Malformed codes: an argument that is no number, too few for the text.
        {"$Present_Day:three:7", "$Present_Day:three:7"},
        {"$Present_Day:3", "$Present_Day:3"},
        {"$Present_Day:99999999999:1", "$Present_Day:99999999999:1"},
        // Tags: a stage, an event number, and the rest kept from the space on.
        {"Clear stageID:1001002001 reward", "Forest 2 reward"},
        {"Won timeRankingId:7 prize", "Time Trial 7 prize"},
        {"x timeRankingId:0 pointRankingId:3 prize", "Points 3 prize"},
        {"stageID:4001005001 (floor prize)", "Tower floors 5-14 (floor prize)"},
        // Malformed tags: no number, no space after the number.
        {"stageID:abc reward", "stageID:abc reward"},
        {"Won timeRankingId:7", "Won timeRankingId:7"},
    };
    for (const Case& c : cases) {
        std::string shown = cGiftManager::convertGiftMessage(cGiftManager::checkMessage(c.message));
        EXPECT_EQ(shown, c.shown) << c.message;
    }
}

}  // namespace
}  // namespace Braxo::View

namespace Braxo::Local::Testing {
namespace {

using View::cGiftManager;

class GiftRequests : public GameClientTest {
  protected:
    void SetUp() override {
        GameClientTest::SetUp();
        cGiftManager::release();
    }
    void TearDown() override {
        cGiftManager::release();
        GameClientTest::TearDown();
    }
    void addPresent() {
        sql("INSERT INTO gifts (user_id, category, item_id, count, rarity, message, expires, created) "
            "VALUES (?1, 3, 0, 10, 0, 'x', NULL, ?2)",
            {m_User, m_Now.load()});
    }
};

TEST_F(GiftRequests, OneRequestRunsAtATimeAndAnUnforcedListWaitsAMinute) {
    auto model = cGiftManager::instance();
    std::optional<bool> first, refused, receipt;
    model->getList(true, [&](bool ok) { first = ok; });
    ASSERT_TRUE(model->isBusy());
    // Refused at once while the list is under way; the list keeps its own callback.
    model->getList(true, [&](bool ok) { refused = ok; });
    model->receiveAll([&](bool ok) { receipt = ok; });
    EXPECT_EQ(refused, false);
    EXPECT_EQ(receipt, false);
    ASSERT_TRUE(stepUntil([&] { return first.has_value(); }));
    EXPECT_EQ(first, true);
    const int held = model->GiftCount();

    // Within the minute an unforced list answers from what is held and sends nothing.
    addPresent();
    std::optional<bool> cached;
    model->getList(false, [&](bool ok) { cached = ok; });
    EXPECT_EQ(cached, true);
    EXPECT_FALSE(model->isBusy());
    EXPECT_EQ(model->GiftCount(), held);

    // A failed forced list keeps the list held, and counts as sent for the minute.
    failNext("get_list", Network::cErrorCode::Error_Unknown);
    std::optional<bool> failed;
    model->getList(true, [&](bool ok) { failed = ok; });
    ASSERT_TRUE(stepUntil([&] { return failed.has_value(); }));
    EXPECT_EQ(failed, false);
    EXPECT_EQ(model->GiftCount(), held);

    std::optional<bool> forced;
    model->getList(true, [&](bool ok) { forced = ok; });
    ASSERT_TRUE(stepUntil([&] { return forced.has_value(); }));
    EXPECT_EQ(forced, true);
    EXPECT_EQ(model->GiftCount(), held + 1);
}

// A request given up in the retry window ends as a failure that says it was dropped, so that the
// box leaves asking again to the player; the next request sent is no drop, answered or failed.
TEST_F(GiftRequests, ADroppedRequestFailsAsDroppedUntilTheNextIsSent) {
    using T = Network::eListenerType;
    auto model = cGiftManager::instance();
    struct Case {
        const char* name;
        T type;
        std::function<void(cGiftManager::dResult)> send;
    };
    const Case cases[] = {
        {"list", T::GetGiftList, [&](cGiftManager::dResult done) { model->getList(true, std::move(done)); }},
        {"receive all", T::ReceiveGiftAll,
         [&](cGiftManager::dResult done) { model->receiveAll(std::move(done)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<bool> dropped;
        c.send([&](bool ok) { dropped = ok; });
        ASSERT_TRUE(model->isBusy());
        model->onRequestDropped(c.type);
        EXPECT_EQ(dropped, false);
        EXPECT_TRUE(model->Dropped());
        EXPECT_FALSE(model->isBusy());
        ASSERT_TRUE(stepUntil([] {
            return Network::cHttpClient::requestingCount() == 0 && Network::cHttpClient::queuedCount() == 0;
        }));
    }
    failNext("get_list", Network::cErrorCode::Error_Unknown);
    std::optional<bool> failed;
    model->getList(true, [&](bool ok) { failed = ok; });
    ASSERT_TRUE(stepUntil([&] { return failed.has_value(); }));
    EXPECT_EQ(failed, false);
    EXPECT_FALSE(model->Dropped());

    // A receipt's fresh list given up: the box forgets what the receipt took, and only that.
    addPresent();
    addPresent();
    std::optional<bool> listed, received;
    model->getList(true, [&](bool ok) { listed = ok; });
    ASSERT_TRUE(stepUntil([&] { return listed.has_value(); }));
    const int held = model->GiftCount();
    ASSERT_GE(held, 2);
    const int64_t taken = model->GiftItem()->front().id;
    model->receive({taken}, [&](bool ok) { received = ok; });
    ASSERT_TRUE(stepUntil([&] { return received.has_value(); }));
    ASSERT_EQ(received, true);
    EXPECT_EQ(model->GiftCount(), held);
    model->forgetReceived();
    ASSERT_EQ(model->GiftCount(), held - 1);
    EXPECT_NE(model->GiftItem()->front().id, taken);
}

}  // namespace
}  // namespace Braxo::Local::Testing
