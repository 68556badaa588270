// What the screens' groups send and keep: request values that the operations fill in, session
// values that replies set before (or without) a listener, and failures that hand over more than one
// code or none at all.
#include <gtest/gtest.h>

#include <string>

#include "client_fixture.h"
#include "recording_listener.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/purchase_listeners.h"
#include "server/records/record_services.h"

namespace Braxo::Network::Testing {
namespace {

using Net = cNetworkListenerManager;
using Braxo::Testing::WireReply;
using Braxo::Testing::WireRequest;

// Sets only the payload, so the other fields of the reply keep their defaults. The body is moved
// in because the parameter is already this function's own copy.
WireReply payloadOf(std::string payload) {
    WireReply reply;
    reply.payload = std::move(payload);
    return reply;
}

// Stands in for the game's models and notes what the reply handling tells them, so a test can
// check these effects without a listener.
class FakeModels final : public iNetworkModels {
  public:
    int playedGames = 0;
    // Starts at -1 because 0 is a real result, the one an empty list gives. A test can then tell a
    // count of nothing from no call at all.
    int64_t challengeCount = -1;
    void SetPlayGame() override { ++playedGames; }
    void SetChallengeCount(const cChallengeStateList* list) override {
        // The sum starts over on each call, and it does so before the null checks. Rewards of 2
        // and 3 give 5, and a later reply without a list gives 0 instead of leaving the 5.
        challengeCount = 0;
        if (!list || !list->challenge_state_list) return;
        for (const auto& state : *list->challenge_state_list) challengeCount += state.reward_count;
    }
    bool checkDiscountOne(uint32_t) const override { return false; }
    bool checkDiscount11(uint32_t) const override { return false; }
    int64_t PurchaseLimit() const override { return MAXPURCHASELIMIT; }
};

class FacadeSession : public Braxo::Testing::ClientTest {
  protected:
    // The members are built before this body runs, so the registered pointer refers to a finished
    // object.
    FacadeSession() { setNetworkModels(&models); }
    // Takes the pointer back while the models still exist, since the members are destroyed only
    // after this body. Without it the next test would start with a pointer to a dead object.
    ~FacadeSession() override { setNetworkModels(nullptr); }

    // Answers the action with the payload, runs the call, and waits until its reply is handled;
    // gives the JSON the server received.
    std::string exchange(const std::string& action, const std::string& payload,
                         const std::function<void()>& call) {
        // The payload is captured by copy because the handler stays registered after this call
        // returns, when the caller's string may be gone.
        server().on(action, [payload](const WireRequest&) {
            WireReply reply;
            reply.payload = payload;
            return reply;
        });
        // Counted before the call, so that requests of earlier exchanges in the same test can't
        // end the wait below.
        const size_t before = server().received().size();
        call();
        // The arrival of the request alone would be too early, as its reply is still on the way
        // then. The wait also needs the client to have nothing running and nothing queued. This is
        // an EXPECT because the ASSERT macros can't be used in a function that returns a value.
        EXPECT_TRUE(stepUntil([&] {
            return server().received().size() > before && cHttpClient::requestingCount() == 0 &&
                   cHttpClient::queuedCount() == 0;
        }));
        return server().received().empty() ? std::string() : server().received().back().json;
    }
    // A plain substring search, so an expected piece has to match the sent JSON exactly in field
    // order and punctuation, without spaces.
    static bool has(const std::string& json, const std::string& part) {
        return json.find(part) != std::string::npos;
    }

    FakeModels models;
    // The operations get the bare pointer from get(), and this member keeps the object alive for
    // the whole test.
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
};

TEST_F(FacadeSession, ListRepliesAreKeptWithOrWithoutAListener) {
    exchange("unit/getUserUnitList", R"({"unit_list":[{"unit_id":17}]})",
             [] { Net::getUserUnitList(nullptr); });
    ASSERT_TRUE(session().unitList);
    EXPECT_EQ(session().unitList->unit_list.at(0).unit_id, 17);

    exchange("unit/getPartyList", R"({"party_list":[{"party_no":1,"member01":17}]})",
             [this] { Net::getPartyList(listener.get()); });
    // Kept for the identity check after the next exchange, which has to find this very object in
    // the session again.
    const auto parties = session().partyList;
    ASSERT_TRUE(parties);
    EXPECT_EQ(listener->calls.back().method, "onSuccessGetPartyList");

    // Units with parties: the party list stays the same object and takes the reply's parties.
    exchange("unit/getUserAllUnitInfoList",
             R"({"unit_list":[{"unit_id":4},{"unit_id":5}],"party_list":[{"party_no":2},{"party_no":3}]})",
             [] { Net::getUserAllUnitInfoList(nullptr); });
    // This compares the objects and not their contents. The checks after it show that the contents
    // did change: party 1 is gone, and parties 2 and 3 took its place.
    EXPECT_EQ(session().partyList, parties);
    ASSERT_EQ(session().partyList->party_list.size(), 2u);
    EXPECT_EQ(session().partyList->party_list[1].party_no, 3);
    EXPECT_EQ(session().unitList->unit_list.size(), 2u);

    // A failed list leaves the kept one.
    server().on("unit/getUserUnitList", [](const WireRequest&) { return payloadOf(R"({"error_code":19})"); });
    Net::getUserUnitList(listener.get());
    // The last call heard so far is the success of the party list, since the exchange after it
    // passed no listener. The name of the failure method can therefore only come from this
    // request.
    ASSERT_TRUE(stepUntil([&] { return listener->calls.back().method == "onFailedGetUserUnitList"; }));
    EXPECT_EQ(listener->calls.back().value, 19);
    EXPECT_EQ(session().unitList->unit_list.size(), 2u);
}

TEST_F(FacadeSession, AllUnitsMakeAPartyListWhenThereIsNone) {
    // Clears the list first, so that the reply has no object to fill and one has to be made for
    // it.
    session().partyList = nullptr;
    exchange("unit/getUserAllUnitInfoList", R"({"party_list":[{"party_no":1}]})",
             [this] { Net::getUserAllUnitInfoList(listener.get()); });
    ASSERT_TRUE(session().partyList);
    EXPECT_EQ(session().partyList->party_list.size(), 1u);
}

TEST_F(FacadeSession, ContinueCountRoundTripsAndAStartResetsItAfterTheListener) {
    session().continueCount = 0;
    exchange("stage/continueStage", R"({"continue_count":2})",
             [this] { Net::ContinueStage(listener.get(), 7); });
    EXPECT_EQ(session().continueCount, 2);
    // The second request has to carry the 2 that the first reply left in the session. The comma
    // that ends the expected piece keeps a number such as 20 from matching.
    const std::string next = exchange("stage/continueStage", R"({"continue_count":3})",
                                      [this] { Net::ContinueStage(listener.get(), 7); });
    EXPECT_TRUE(has(next, R"("continue_count":2,)")) << next;
    EXPECT_EQ(session().continueCount, 3);

    // A continue answered without a record is a failure, and the count stays.
    exchange("stage/continueStage", "", [this] { Net::ContinueStage(listener.get(), 7); });
    // The empty payload names no error code of its own, so the listener gets the general one.
    EXPECT_EQ(listener->calls.back().method, "onFailedContinueStage");
    EXPECT_EQ(listener->calls.back().value, cErrorCode::Error_Unknown);
    EXPECT_EQ(session().continueCount, 3);

    // The first row comes out in entry_enemy with id 3 and level 5, the second in entry_boss with
    // id 53 and level 10, as the check on the sent JSON below shows.
    const cStageEntry rows[] = {{1, 3, 5}, {2, 53, 10}};
    const std::vector<cConsumeItemInfo> support{cConsumeItemInfo(GM::eItemCategory::ConsumerGoods, 1, 1)};
    const std::string start = exchange("stage/start", R"({"stageId":1001001001,"battle_count":1})", [&] {
        Net::StartStage(listener.get(), 1001001001, 2, rows, &support);
    });
    // The failed continue left the count at 3, so this 0 is the work of the start.
    EXPECT_EQ(session().continueCount, 0);
    EXPECT_EQ(models.playedGames, 1);
    EXPECT_EQ(listener->calls.back().method, "onSuccessStartStage");
    EXPECT_EQ(listener->calls.back().value, 1);
    EXPECT_TRUE(has(start, R"("entry_enemy":[{"id":3,"level":5}],"entry_boss":[{"id":53,"level":10}])"))
        << start;
    EXPECT_TRUE(has(start, R"("consume_item_list":[{"item_category":4,"item_id":1,"item_count":1}])"))
        << start;
}

// Both operations answer with a user record. The retry stores one, and the retire then shows that
// a reply without a record leaves the stored one alone.
TEST_F(FacadeSession, RetryAndRetireStoreTheUserRecord) {
    exchange("stage/retry", R"({"user_id":41,"name":"Ria</b>x","level":9})",
             [this] { Net::RetryStage(listener.get(), 7); });
    ASSERT_TRUE(session().userInfo());
    EXPECT_EQ(session().userInfo()->user_id, 41);
    // The name is cut where the markup begins, so the x behind the tag is dropped together with
    // it.
    EXPECT_EQ(session().userInfo()->name, "Ria");
    EXPECT_EQ(listener->calls.back().method, "onSuccessRetryStage");

    exchange("stage/retire", "", [this] { Net::RetireStage(listener.get(), 7); });
    EXPECT_EQ(listener->calls.back().method, "onFailedRetireStage");
    EXPECT_EQ(session().userInfo()->user_id, 41);
}

TEST_F(FacadeSession, DeveloperAndEditorRepliesAreKeptWithoutAListener) {
    exchange("debug/updateAllTutorialState", R"({"flag":6})",
             [] { Net::DebugUpdateAllTutorialState(nullptr); });
    // Without a signed-in user the flags have nowhere to go; with one they become the user's.
    exchange("stage/retry", R"({"user_id":41})", [this] { Net::RetryStage(listener.get(), 7); });
    exchange("debug/updateAllTutorialState", R"({"flag":6})",
             [] { Net::DebugUpdateAllTutorialState(nullptr); });
    // The record from the retry held only a user id, so the 6 comes from the flags reply that
    // followed it.
    EXPECT_EQ(session().userInfo()->tutorial_state.flag, 6);

    // The stage id is larger than 32 bits can hold, so it has to stay a 64-bit value both in the
    // request and in the kept reply. The request carries user id 0 although user 41 is in the
    // session by now.
    const std::string test = exchange("rudu/getTestStageInfo", R"({"stageId":11001001001})",
                                      [] { Net::getTestStageInfo(11001001001); });
    EXPECT_TRUE(has(test, R"("user_id":0,"stage_category":0,"stage_id":11001001001)")) << test;
    ASSERT_TRUE(session().stageData);
    EXPECT_EQ(session().stageData->stageId, 11001001001);

    // The caller's text becomes the action under the debug controller, so this operation can post
    // to an action that has no operation of its own.
    exchange("debug/anyCommand", "{}", [this] { Net::DebugDebugAction(listener.get(), "anyCommand"); });
    EXPECT_EQ(server().received().back().action, "debug/anyCommand");
    EXPECT_EQ(listener->calls.back().method, "onSuccessDebugAction");
    EXPECT_EQ(listener->calls.back().value, 0);  // the reply is not read
}

TEST_F(FacadeSession, RankingRewardRecordsTheDayAndChallengeStatesSetTheBadge) {
    exchange("reward/receiveRankingReward", "{}", [] { Net::ReceiveRankingReward(nullptr); });
    EXPECT_TRUE(session().checkReceivedReward());

    exchange("challenge/getReceivableChallengeRewardCount",
             R"({"challenge_state_list":[{"reward_count":2},{"reward_count":3}]})",
             [] { Net::getReceivableChallengeRewardCount(nullptr); });
    // The badge count is the sum of the rewards, 2 + 3, and not the number of states, which would
    // be 2.
    EXPECT_EQ(models.challengeCount, 5);
    exchange("challenge/getChallengeStateList", "{}", [this] { Net::getChallengeStateList(listener.get()); });
    // A reply without a list sets the badge to 0 and so replaces the 5 from before.
    EXPECT_EQ(models.challengeCount, 0);
    EXPECT_EQ(listener->calls.back().method, "onSuccessGetChallengeStateList");
}

TEST_F(FacadeSession, GradeUpFailureHandsOverEveryCode) {
    // The payload is three JSON objects in a row, not one document. Each of them gives a code, and
    // the codes reach the listener in the order they were sent.
    server().on("unit/gradeUp", [](const WireRequest&) {
        return payloadOf(R"({"error_code":32}{"error_code":16}{"error_code":24})");
    });
    Net::gradeUp(listener.get(), 3);
    ASSERT_TRUE(stepUntil([&] { return !listener->calls.empty(); }));
    EXPECT_EQ(listener->calls.back().method, "onFailedGradeUp");
    EXPECT_EQ(listener->codes_, (std::vector<int>{32, 16, 24}));
}

TEST_F(FacadeSession, RequestsCarryTheValuesTheirOperationsFillIn) {
    struct Case {
        const char* action;
        std::function<void(RecordingListener*)> call;
        const char* sent;
    };
    // Several values here are not arguments of the call but filled in by the operation, such as
    // the accessory id of -1 for a removal, the event id of -1 for all rewards and the party
    // number of -1 for the whole list. A piece that ends in a closing brace also pins its field as
    // the last of its object.
    const std::vector<Case> cases = {
        {"accessory/changeUnitAccessory", [](RecordingListener* l) { Net::RemoveUnitAccessory(l, 3, 2); },
         R"("unit_id":3,"slot_id":2,"accessory_id":-1,"source_unit_id":0)"},
        {"accessory/compose", [](RecordingListener* l) { Net::ComposeAccessoryByGem(l, 5, 3, 1); },
         R"("mode":4,"user_id":5,"unit_id":3,"slot_id":1})"},
        {"accessory/get_list", [](RecordingListener* l) { Net::GetAccessory(l, 77); }, R"("user_id":77})"},
        {"event/getInfiniteTryAllRewardList", [](RecordingListener* l) { Net::getInfiniteTryAllRewards(l); },
         R"("event_id":-1,"date":"","difficulty":0)"},
        {"event/getDailyPointRankingInfo",
         [](RecordingListener* l) { Net::getDailyPointRankingInfo(l, "2024-05-03"); },
         R"("event_id":0,"date":"2024-05-03","difficulty":0)"},
        {"home/get_banner", [](RecordingListener* l) { Net::GetHomeBanner(l); }, R"("user_id":0})"},
        {"rune/composeRune", [](RecordingListener* l) { Net::composeRune(l, 14, 3); },
         R"("item_category":4,"item_id":14,"item_count":3)"},
        {"shop/exchangeItem", [](RecordingListener* l) { Net::ExchangeItem(l, 2, 1); },
         R"("shop_id":2,"event_id":0,"count":1)"},
        {"shop/exchangePoint", [](RecordingListener* l) { Net::ExchangePoint(l, 2, 9, 1); },
         R"("shop_id":2,"event_id":9,"count":1)"},
        {"unit/getPartyList", [](RecordingListener* l) { Net::getPartyList(l); }, R"("party_no":-1,)"},
        {"gift/debug_add_item",
         [](RecordingListener* l) {
             // Only the category and the id are set here. The request still has to carry 1 for
             // both the count and the set.
             cDebugGiftParam gift;
             gift.item_category = GM::eItemCategory::Coin;
             gift.item_id = 1;
             Net::DebugAddGiftItem(l, gift);
         },
         R"("item_count":1,"item_set":1,)"},
        {"manage/coupon", [](RecordingListener* l) { Net::RegisterCoupon(l, "pub-1", "CODE"); },
         R"("ruvoUserId":"pub-1","code":"CODE"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Only the request matters in this loop, so every action gets the same empty object as its
        // reply.
        const std::string json = exchange(c.action, "{}", [&] { c.call(listener.get()); });
        EXPECT_TRUE(has(json, c.sent)) << json;
    }

    // A developer gift without an item sends nothing.
    const size_t before = server().received().size();
    Net::DebugAddGiftItem(listener.get(), cDebugGiftParam());
    // There is no event to wait for when nothing should happen, so the test steps a fixed number
    // of frames and then compares the request counts.
    stepFrames(5);
    EXPECT_EQ(server().received().size(), before);
}

TEST_F(FacadeSession, FailuresWithoutAListenerMethodReachNobody) {
    for (const char* action : {"manage/coupon", "gacha/getTotalGacha"})
        server().on(action, [](const WireRequest&) { return payloadOf(R"({"error_code":24})"); });
    Net::GetTotalGacha(listener.get());
    ASSERT_TRUE(stepUntil([&] {
        return server().received().size() == 1 && cHttpClient::requestingCount() == 0 &&
               cHttpClient::queuedCount() == 0;
    }));
    EXPECT_TRUE(listener->calls.empty());
    // The coupon's one handler hears a failure too, without a reply, so that its screen can end
    // its wait.
    Net::RegisterCoupon(listener.get(), "pub-1", "CODE");
    ASSERT_TRUE(stepUntil([&] { return listener->calls.size() == 1; }));
    EXPECT_EQ(listener->calls[0].method, "OnRegisterCouponResponse");
    EXPECT_EQ(listener->calls[0].value, 0) << "no reply";
    listener->calls.clear();

    // The developer login-bonus commands answer with 0, or with the error code.
    server().on("login_bonus/debug_update", [](const WireRequest&) { return payloadOf("{}"); });
    server().on("login_bonus/debug_reset",
                [](const WireRequest&) { return payloadOf(R"({"error_code":4})"); });
    Net::DebugLoginBonusUpdate(listener.get());
    Net::DebugLoginBonusReset(listener.get());
    ASSERT_TRUE(stepUntil([&] { return listener->calls.size() == 2; }));
    // Both commands are under way together and their replies may come in either order. The sum of
    // 0 and 4 holds for both orders.
    EXPECT_EQ(listener->calls[0].value + listener->calls[1].value, 4);
    EXPECT_EQ(listener->calls[0].method, "onDebugLoginBonus");
}

TEST_F(FacadeSession, APurchaseListFailureIsHeardSoThatItsScreenCanGoOn) {
    // Both results start at values that the expected failure can't give: the wait ends on a code
    // other than 0, and the flag shows whether the success method was called as well.
    struct Purchases final : IGetPurchaseInfoListener {
        int failed = 0;
        bool listed = false;
        void OnSuccessGetPurchaseInfo(cReplyArray<ResponseGetPurchaseInfo>) override { listed = true; }
        void OnFailedGetPurchaseInfo(int code) override { failed = code; }
    } purchases;
    server().on("purchase/getPurchaseInfo",
                [](const WireRequest&) { return payloadOf(R"({"error_code":24})"); });
    // The listener lives on the stack. The wait below ends only once it has been called, so it is
    // still there when the reply comes.
    Net::getPurchaseInfo(&purchases);
    ASSERT_TRUE(stepUntil([&] { return purchases.failed != 0; }));
    EXPECT_EQ(purchases.failed, 24);
    EXPECT_FALSE(purchases.listed);
}

}  // namespace
}  // namespace Braxo::Network::Testing
