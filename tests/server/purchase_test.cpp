// The real-money purchase through the real client, the dispatcher and the stand-in store: paid,
// cancelled, and every failure that must end the purchase instead of leaving it waiting.
#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <mutex>

#include "client_fixture.h"
#include "core/local_value.h"
#include "engine/device/sdk_standin.h"
#include "engine/device/system.h"
#include "server/purchase.h"
#include "server/request_dropped.h"
#include "server/torvane_manager.h"

namespace Braxo::Testing {
namespace {

using Common::cPurchase;
using Status = cPurchase::PurchaseStatus;

class PurchaseTest : public ClientTest {
  protected:
    PurchaseTest() {
        auto receiver = GameObject::create("PublisherReceiver");
        receiver->addComponent<Network::RuvoSDKMessageReceiver>();
        auto bridge = GameObject::create("Publisher");
        bridge->addComponent<Network::TorvaneManager>();
        alerts().hold(true);
        server().on("purchase/registPurchaseInfo",
                    [](const WireRequest&) { return reply(R"({"handle":77})"); });
        server().on("purchase/getTotalCharge", [this](const WireRequest&) {
            return reply(R"({"user_id":1,"total_charge_local":0,"total_charge_usd":)" +
                         std::to_string(m_TotalUsd.load()) + "}");
        });
        server().on("debug/creditPurchase", [this](const WireRequest& request) {
            m_Credited = request.json;
            m_TotalUsd = 50.0;
            return reply(R"({"store_id":7,"no_track":false,"present_count":1})");
        });
    }
    ~PurchaseTest() override {
        cPurchase::instance().EndPurchase();
        PublisherSdk::install(nullptr);
    }

    static WireReply reply(std::string payload) {
        WireReply r;
        r.payload = std::move(payload);
        return r;
    }
    std::shared_ptr<SdkStandIn> installStandIn() {
        auto sdk = std::make_shared<SdkStandIn>(alerts(), m_Saves.path());
        sdk->setReceiverName("PublisherReceiver");
        sdk->setCreditor(&Common::creditStandInPurchase);
        PublisherSdk::install(sdk);
        return sdk;
    }
    // Runs the purchase of a store id to its end; false when it is still waiting after the frames.
    bool purchase(int storeId, int frames = 600) {
        auto host = manager()->getComponent<Sys::mbGameManager>();
        auto run = host->startRoutine(cPurchase::instance().StartPurchaseEnumerator(storeId));
        return stepUntil([&] { return !run.running(); }, frames);
    }

    std::atomic<double> m_TotalUsd{2.5};
    std::string m_Credited;
    ScratchFolder m_Saves;
};

TEST_F(PurchaseTest, PaidThroughTheStandInIsCreditedAndTracked) {
    auto sdk = installStandIn();
    auto host = manager()->getComponent<Sys::mbGameManager>();
    auto run = host->startRoutine(cPurchase::instance().StartPurchaseEnumerator(7));
    ASSERT_TRUE(stepUntil([&] { return alerts().waiting() != nullptr; }));
    EXPECT_NE(alerts().waiting()->message.find("no money moves"), std::string::npos);
    EXPECT_NE(alerts().waiting()->message.find("com.torvane.qmrx.3usd"), std::string::npos);
    EXPECT_TRUE(cPurchase::instance().isPurchaseUnderProcess);
    alerts().answer(0);
    ASSERT_TRUE(stepUntil([&] { return !run.running(); }));
    EXPECT_EQ(cPurchase::instance().purchaseStatus, Status::PurchaseCompleteWithResultSuccess);
    EXPECT_NE(m_Credited.find(R"("handle":77,"product_id":"com.torvane.qmrx.3usd")"), std::string::npos)
        << m_Credited;

    // The spend crossed two thresholds: both are tracked, in order, once the new total is in.
    ASSERT_TRUE(stepUntil([&] { return sdk->trackedEvents().size() >= 4; }));
    std::vector<std::string> names;
    for (const auto& event : sdk->trackedEvents()) names.push_back(event.substr(0, event.find(':')));
    EXPECT_EQ(names, (std::vector<std::string>{"ad_clicktopay", "ad_Buyprops", "SmallPay", "MiddlePay"}));
}

// Cancel, or the question's box closed with the window's close button: either way nothing is bought.
TEST_F(PurchaseTest, CancelledInTheStandInEndsAsAFailureWithNothingCredited) {
    installStandIn();
    for (bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "box closed" : "Cancel pressed");
        auto host = manager()->getComponent<Sys::mbGameManager>();
        auto run = host->startRoutine(cPurchase::instance().StartPurchaseEnumerator(8));
        ASSERT_TRUE(stepUntil([&] { return alerts().waiting() != nullptr; }));
        alerts().answer(closed ? closedAlertButton(*alerts().waiting()) : 1);
        ASSERT_TRUE(stepUntil([&] { return !run.running(); }));
        EXPECT_EQ(cPurchase::instance().purchaseStatus, Status::PurchaseCompleteWithResultFailure);
        EXPECT_TRUE(m_Credited.empty());
        EXPECT_EQ(Sys::cLocalValue::purchaseRegist(), -1);
        cPurchase::instance().EndPurchase();
    }
}

// Each of these used to leave the purchase (and the shop window with it) waiting for ever.
TEST_F(PurchaseTest, EveryFailureEndsThePurchaseAsAFailure) {
    struct Case {
        const char* name;
        const char* registration;
        const char* totalCharge;
        bool store;
    };
    const Case cases[] = {
        {"registration refused", R"({"error_code":54})", nullptr, true},
        {"receipt check failed", R"({"error_code":59})", nullptr, true},
        {"registration without a record", "", nullptr, true},
        {"total charge failed", nullptr, R"({"error_code":5})", true},
        {"no store on this platform", nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        cPurchase::instance().EndPurchase();
        cPurchase::instance().userTotalCharge.emplace(1, 0, 2.5);  // kept from an earlier purchase
        PublisherSdk::install(nullptr);
        if (c.store) installStandIn();
        if (c.registration)
            server().on("purchase/registPurchaseInfo",
                        [&](const WireRequest&) { return reply(c.registration); });
        else
            server().on("purchase/registPurchaseInfo",
                        [](const WireRequest&) { return reply(R"({"handle":77})"); });
        if (c.totalCharge)
            server().on("purchase/getTotalCharge", [&](const WireRequest&) { return reply(c.totalCharge); });
        ASSERT_TRUE(purchase(9)) << c.name;
        EXPECT_EQ(cPurchase::instance().purchaseStatus, Status::PurchaseCompleteWithResultFailure) << c.name;
        EXPECT_EQ(alerts().waiting(), nullptr) << c.name << ": nothing was offered for sale";
    }
}

// The publisher's store reports its own purchases' results to the game server, with the result
// handle and receipt the device keeps, and the answer says what it credited; the stand-in store
// credits through its own request and never sends this one.
TEST_F(PurchaseTest, AStoreResultIsSentWithTheKeptHandleAndItsAnswerEndsThePurchase) {
    Sys::cLocalValue::setPurchaseResult(77);
    Sys::cLocalValue::setPurchaseReceipt("R-9");
    std::string sent;
    server().on("purchase/resultPurchaseInfo", [&](const WireRequest& request) {
        sent = request.json;
        return reply(R"({"store_id":8,"no_track":true,"present_count":3})");
    });
    cPurchase::instance().storeId = 8;
    cPurchase::instance().SendResultPurchaseInfo(true, "T-1", 8);
    ASSERT_TRUE(stepUntil(
        [] { return cPurchase::instance().purchaseStatus == Status::PurchaseCompleteWithResultSuccess; }));
    EXPECT_EQ(cPurchase::instance().presentCount, 3);
    EXPECT_NE(sent.find("\"handle\":77"), std::string::npos) << sent;
    EXPECT_NE(sent.find("\"order\":\"T-1\""), std::string::npos) << sent;
    EXPECT_NE(sent.find("\"result\":true"), std::string::npos) << sent;
    EXPECT_NE(sent.find("\"receipt\":\"R-9\""), std::string::npos) << sent;

    server().on("purchase/resultPurchaseInfo",
                [](const WireRequest&) { return reply(R"({"error_code":59})"); });
    cPurchase::instance().purchaseStatus = Status::Default;
    cPurchase::instance().SendResultPurchaseInfo(false, "T-2", 8);
    ASSERT_TRUE(stepUntil(
        [] { return cPurchase::instance().purchaseStatus == Status::PurchaseCompleteWithResultFailure; }));
}

// The stand-in store's credit lost on the way and given up by the player in the retry window: the
// server may or may not have run it, so the store asks once more with the same registration and its
// answer ends the purchase. Given up again, the purchase ends unfinished. Either way the shop may buy
// again at once.
TEST_F(PurchaseTest, ACreditGivenUpInTheRetryWindowIsAskedOnceMoreAndThePurchaseEnds) {
    installStandIn();
    auto giveUp = [this] {
        auto dropped = std::move(screens.retryWindow);
        screens.retryWindow.clear();
        for (const auto& request : dropped) {
            const auto& parameter = request->listenerParameter();
            if (auto* sender = parameter ? parameter->as<Network::iRequestDroppedListener>() : nullptr)
                sender->onRequestDropped(parameter->m_ListenerType);
        }
    };
    auto buy = [this] {
        auto host = manager()->getComponent<Sys::mbGameManager>();
        auto run = host->startRoutine(cPurchase::instance().StartPurchaseEnumerator(7));
        if (!stepUntil([&] { return alerts().waiting() != nullptr; }))
            ADD_FAILURE() << "the store never asked";
        alerts().answer(0);
        return run;
    };
    struct Case {
        const char* name;
        int lost;  // credits lost on the way, each given up in the retry window
        Status ends;
    };
    const Case cases[] = {
        {"given up once", 1, Status::PurchaseCompleteWithResultSuccess},
        {"given up twice", 2, Status::PurchaseCompleteWithResultFailure},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::atomic<int> asked{0};
        std::vector<std::string> handles;
        std::mutex seen;
        server().on("debug/creditPurchase", [&](const WireRequest& request) {
            std::lock_guard lock(seen);
            handles.push_back(request.json.substr(request.json.find("\"handle\"")));
            WireReply r = reply(R"({"store_id":7,"no_track":false,"present_count":1})");
            if (asked++ < c.lost) r.status = 503;
            return r;
        });
        auto run = buy();
        for (int i = 0; i < c.lost; ++i) {
            ASSERT_TRUE(stepUntil([&] { return !screens.retryWindow.empty(); }));
            giveUp();
        }
        ASSERT_TRUE(stepUntil([&] { return !run.running(); }));
        EXPECT_EQ(cPurchase::instance().purchaseStatus, c.ends);
        // Given up twice, only the server knows whether it credited: the shop must ask it.
        EXPECT_EQ(cPurchase::instance().creditGivenUp, c.lost == 2);
        EXPECT_FALSE(cPurchase::instance().requestGivenUp) << "the store took the sale";
        stepFrames(30, 2);
        EXPECT_EQ(asked, 2) << "asked once more, and no more";
        {
            std::lock_guard lock(seen);
            ASSERT_EQ(handles.size(), 2u);
            EXPECT_EQ(handles[0].substr(0, 11), R"("handle":77)");
            EXPECT_EQ(handles[1], handles[0]) << "the same registration asked again";
        }
        EXPECT_TRUE(screens.retryWindow.empty());
        cPurchase::instance().EndPurchase();

        auto next = buy();
        ASSERT_TRUE(stepUntil([&] { return !next.running(); }));
        EXPECT_EQ(cPurchase::instance().purchaseStatus, Status::PurchaseCompleteWithResultSuccess);
        EXPECT_FALSE(cPurchase::instance().creditGivenUp) << "the next purchase starts afresh";
        cPurchase::instance().EndPurchase();
    }

    // A registration given up ends the purchase before the store is asked: nothing was sold.
    server().on("purchase/registPurchaseInfo", [](const WireRequest&) {
        WireReply r = reply(R"({"handle":78})");
        r.status = 503;
        return r;
    });
    auto host = manager()->getComponent<Sys::mbGameManager>();
    auto run = host->startRoutine(cPurchase::instance().StartPurchaseEnumerator(7));
    ASSERT_TRUE(stepUntil([&] { return !screens.retryWindow.empty(); }));
    giveUp();
    ASSERT_TRUE(stepUntil([&] { return !run.running(); }));
    EXPECT_EQ(cPurchase::instance().purchaseStatus, Status::PurchaseCompleteWithResultFailure);
    EXPECT_TRUE(cPurchase::instance().requestGivenUp);
    EXPECT_FALSE(cPurchase::instance().creditGivenUp);
    EXPECT_EQ(alerts().waiting(), nullptr) << "the store was never asked";
}

// A sale the store took whose credit was given up stays on the device past the end of its purchase,
// and is finished once: by a finish of its own or by the next purchase, which credits it before the
// store is asked again. A credit that the server refuses ends the sale and says why.
TEST_F(PurchaseTest, ASaleWhoseCreditWasGivenUpIsKeptUntilTheServerAnswersIt) {
    installStandIn();
    std::mutex seen;
    std::vector<std::string> credits;
    std::deque<WireReply> answers;  // then success
    server().on("debug/creditPurchase", [&](const WireRequest& request) {
        std::lock_guard lock(seen);
        credits.push_back(request.json);
        if (answers.empty()) return reply(R"({"store_id":8,"no_track":false,"present_count":0})");
        WireReply r = answers.front();
        answers.pop_front();
        return r;
    });
    auto credited = [&] {
        std::lock_guard lock(seen);
        return credits.size();
    };
    auto answer = [&](std::vector<WireReply> next) {
        std::lock_guard lock(seen);
        answers.assign(next.begin(), next.end());
    };
    WireReply lost = reply("");
    lost.status = 503;
    auto giveUp = [this] {
        ASSERT_TRUE(stepUntil([&] { return !screens.retryWindow.empty(); }));
        auto dropped = std::move(screens.retryWindow);
        screens.retryWindow.clear();
        for (const auto& request : dropped) {
            const auto& parameter = request->listenerParameter();
            if (auto* sender = parameter ? parameter->as<Network::iRequestDroppedListener>() : nullptr)
                sender->onRequestDropped(parameter->m_ListenerType);
        }
    };
    auto host = manager()->getComponent<Sys::mbGameManager>();
    auto& purchase = cPurchase::instance();
    // Bought, and its credit lost twice and given up both times.
    auto keep = [&] {
        answer({lost, lost});
        auto run = host->startRoutine(purchase.StartPurchaseEnumerator(8));
        ASSERT_TRUE(stepUntil([&] { return alerts().waiting() != nullptr; }));
        alerts().answer(0);
        giveUp();
        giveUp();
        ASSERT_TRUE(stepUntil([&] { return !run.running(); }));
        EXPECT_EQ(purchase.purchaseStatus, Status::PurchaseCompleteWithResultFailure);
        EXPECT_TRUE(purchase.creditGivenUp);
        purchase.EndPurchase();
        EXPECT_TRUE(purchase.hasUnfinishedSale()) << "the end of the purchase keeps the sale";
        EXPECT_EQ(Sys::cLocalValue::purchaseRegist(), 77);
        EXPECT_EQ(Sys::cLocalValue::purchaseReceipt(), "com.torvane.qmrx.5usd");
    };
    auto finish = [&] {
        auto finished = std::make_shared<cPurchase::FinishedSale>();
        auto run = host->startRoutine(purchase.FinishUnfinishedSale(finished));
        EXPECT_TRUE(stepUntil([&] { return !run.running(); }));
        return *finished;
    };

    keep();
    size_t before = credited();
    auto finished = finish();
    EXPECT_EQ(finished.end, cPurchase::SaleEnd::Credited);
    EXPECT_EQ(finished.storeId, 8);
    EXPECT_FALSE(purchase.hasUnfinishedSale());
    ASSERT_EQ(credited(), before + 1);
    {
        std::lock_guard lock(seen);
        EXPECT_NE(credits.back().find(R"("handle":77)"), std::string::npos);
        EXPECT_NE(credits.back().find(R"("product_id":"com.torvane.qmrx.5usd")"), std::string::npos);
    }
    EXPECT_EQ(finish().end, cPurchase::SaleEnd::None);
    EXPECT_EQ(credited(), before + 1) << "a finished sale is not credited again";

    // The next purchase finishes a kept sale first; the credit it meets refused ends that sale, and
    // the new one is sold and credited.
    keep();
    answer({reply(R"({"error_code":44})")});
    before = credited();
    auto run = host->startRoutine(purchase.StartPurchaseEnumerator(8));
    ASSERT_TRUE(stepUntil([&] { return alerts().waiting() != nullptr; }));
    EXPECT_EQ(credited(), before + 1) << "the kept sale was credited before the store asked";
    EXPECT_EQ(purchase.keptSale.end, cPurchase::SaleEnd::Refused);
    EXPECT_EQ(purchase.keptSale.errorCode, 44);
    EXPECT_FALSE(purchase.hasUnfinishedSale());
    alerts().answer(0);
    ASSERT_TRUE(stepUntil([&] { return !run.running(); }));
    EXPECT_EQ(purchase.purchaseStatus, Status::PurchaseCompleteWithResultSuccess);
    purchase.EndPurchase();
    EXPECT_FALSE(purchase.hasUnfinishedSale());

    // A credit of a new sale refused: the purchase fails with the server's code, nothing is kept.
    answer({reply(R"({"error_code":53})")});
    run = host->startRoutine(purchase.StartPurchaseEnumerator(8));
    ASSERT_TRUE(stepUntil([&] { return alerts().waiting() != nullptr; }));
    alerts().answer(0);
    ASSERT_TRUE(stepUntil([&] { return !run.running(); }));
    EXPECT_EQ(purchase.purchaseStatus, Status::PurchaseCompleteWithResultFailure);
    EXPECT_EQ(purchase.refusedCode, 53);
    EXPECT_FALSE(purchase.creditGivenUp);
    purchase.EndPurchase();
    EXPECT_FALSE(purchase.hasUnfinishedSale());

    // A session that ended says nothing of the sale: it stays kept.
    keep();
    answer({reply(R"({"error_code":6})")});
    EXPECT_EQ(finish().end, cPurchase::SaleEnd::Unfinished);
    EXPECT_TRUE(purchase.hasUnfinishedSale());
    EXPECT_EQ(finish().end, cPurchase::SaleEnd::Credited);
}

TEST_F(PurchaseTest, ASecondPurchaseWhileOneRunsDoesNothing) {
    installStandIn();
    auto host = manager()->getComponent<Sys::mbGameManager>();
    auto first = host->startRoutine(cPurchase::instance().StartPurchaseEnumerator(7));
    ASSERT_TRUE(stepUntil([&] { return alerts().waiting() != nullptr; }));
    auto second = host->startRoutine(cPurchase::instance().StartPurchaseEnumerator(8));
    EXPECT_FALSE(second.running());
    EXPECT_EQ(cPurchase::instance().storeId, 7);
    alerts().answer(1);
    ASSERT_TRUE(stepUntil([&] { return !first.running(); }));
}

TEST(PurchaseProducts, StoreIdsMapToProductIdsAndBack) {
    EXPECT_EQ(cPurchase::MakeProductNameByProductId(12), "com.torvane.qmrx.90usd");
    EXPECT_EQ(cPurchase::MakeProductNameByProductId(110), "com.torvane.qmrx.25usd.sslb");
    EXPECT_EQ(cPurchase::MakeProductNameByProductId(7001), "com.torvane.qmrx.3usd");
    EXPECT_EQ(cPurchase::MakeProductIdCodeFromProductName("com.torvane.qmrx.25usd.thlbd"), 14);
    EXPECT_EQ(cPurchase::MakeProductIdCodeFromProductName("com.torvane.qmrx.25usd.hdlbr"), 0);
    EXPECT_EQ(cPurchase::MakeProductIdCodeFromProductName(std::nullopt), 0);
}

}  // namespace
}  // namespace Braxo::Testing
