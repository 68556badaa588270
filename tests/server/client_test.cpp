// The request client end to end: the real client, queue and dispatcher against the small wire
// server, stepped frame by frame.
#include <gtest/gtest.h>

#include "client_fixture.h"
#include "core/debug_setting.h"
#include "core/local_value.h"
#include "core/platform.h"
#include "engine/device/system.h"
#include "engine/log_capture.h"
#include "server/account_records.h"
#include "server/log_mask.h"
#include "server/network_listener_manager.h"
#include "server/network_send.h"
#include "server/request_dropped.h"
#include "server/server_time.h"
#include "server/torvane_manager.h"
#include "server/user_actions.h"
#include "server/user_listeners.h"

namespace Braxo::Testing {
namespace {

using Network::cHttpClient;
using Network::cNetworkListenerManager;
using State = cHttpClient::eRequestResponseState;

// Hears the replies of a few actions and notes them.
struct Probe final : Network::iGetStaminaInfoListener,
                     Network::iUserInfoListener,
                     Network::iCheckLaunchListener,
                     Network::iSetUserPasswordListener,
                     Network::iRequestDroppedListener {
    // One text per callback, in the order they come. The tests wait on its size, since a reply
    // arrives only while frames are being stepped.
    std::vector<std::string> heard;
    Network::cReply<Network::cStaminaInfo> stamina;
    // Kept after the callback so that the sign-in test can compare it with the record the session
    // holds. A failed reply leaves it as it was.
    Network::cReply<Network::cUserInfo> user;

    void onSuccessGetStaminaInfo(Network::cReply<Network::cStaminaInfo> info) override {
        stamina = info;
        // A success can come without a record, so the record is tested before it is read, and its
        // absence gets a text of its own that no failure shares.
        heard.push_back(info ? "stamina " + std::to_string(info->stamina) : "stamina none");
    }
    // The failure text holds the code but not the action. A test that sends two actions through
    // one probe therefore tells failures apart by their position in the list.
    void onFailedGetStaminaInfo(int code) override { heard.push_back("failed " + std::to_string(code)); }
    void onSuccessGetUserInfo(Network::cReply<Network::cUserInfo> info) override {
        user = info;
        heard.push_back("user");
    }
    void onFailedGetUserInfo(int code) override { heard.push_back("failed " + std::to_string(code)); }
    void onSuccessCheckLaunchInfo() override { heard.push_back("launch"); }
    void onFailedCheckLaunchInfo(int code) override { heard.push_back("failed " + std::to_string(code)); }
    void onSuccessSetUserPassword() override { heard.push_back("password"); }
    void onFailedSetUserPassword(int code) override { heard.push_back("failed " + std::to_string(code)); }
    void onRequestDropped(Network::eListenerType) override { heard.push_back("dropped"); }
};

// Sets the payload and leaves every other field of the reply at its default. Handlers that need a
// cookie, a token, a held reply or no trailer change the result before they return it.
WireReply reply(std::string payload) {
    WireReply r;
    r.payload = std::move(payload);
    return r;
}

// Two equal requests run one after the other: the first shows what is sent from a fresh session,
// the second what the client kept from the first reply.
TEST_F(ClientTest, RequestIsSealedAndCarriesTheLastTokenAndCookie) {
    server().on("user/getStaminaInfo", [](const WireRequest&) {
        WireReply r = reply(R"({"stamina":7,"stamina_max":10})");
        r.cookie = "session=abc";
        r.token = "token-2";
        return r;
    });
    Probe probe;
    cNetworkListenerManager::GetUserStaminaInfo(&probe);
    ASSERT_TRUE(stepUntil([&] { return !probe.heard.empty(); }));
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"stamina 7"}));
    EXPECT_EQ(session().token, "token-2");
    EXPECT_EQ(session().sessionInfo, "session=abc");
    // The handler gives no time, so the expected clock value is the one the wire server sends by
    // default.
    EXPECT_EQ(Sys::mbServerTimeManager::getCurrentDateTime().toString(), "2030-04-05 06:07:08");

    cNetworkListenerManager::GetUserStaminaInfo(&probe);
    // The probe is not emptied between the requests, so the second reply shows as a second entry.
    ASSERT_TRUE(stepUntil([&] { return probe.heard.size() == 2; }));
    auto seen = server().received();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].formMatchesPath);
    EXPECT_EQ(seen[0].token, "");  // no token before the first reply
    EXPECT_EQ(seen[0].cookie, "");
    EXPECT_EQ(seen[1].token, "token-2");
    EXPECT_EQ(seen[1].cookie, "session=abc");
    // The base fields come first: the device's own identifier (this is no phone), and the fixed
    // bundle version.
    const std::string device = deviceId(Sys::Platform::dataFolder());
    // Searching backwards from position 0 can match at the very start only, which makes this a
    // test of the prefix. What follows the base fields is left open, and the whole body is printed
    // on a mismatch.
    EXPECT_EQ(seen[1].json.rfind(R"({"device_unique_identifier":")" + device +
                                     R"(","version":10302,"assetbundle_version":27,)",
                                 0),
              0u)
        << seen[1].json;
}

TEST_F(ClientTest, ReplyWithoutTrailerKeepsTokenAndClock) {
    // Set before the request because a fresh session has an empty token: a client that overwrote
    // it with nothing could not be told from one that kept it.
    session().token = "kept";
    server().on("user/getStaminaInfo", [](const WireRequest&) {
        WireReply r = reply(R"({"stamina":1})");
        r.trailer = false;
        return r;
    });
    Probe probe;
    cNetworkListenerManager::GetUserStaminaInfo(&probe);
    ASSERT_TRUE(stepUntil([&] { return !probe.heard.empty(); }));
    EXPECT_EQ(probe.heard[0], "stamina 1");
    EXPECT_EQ(session().token, "kept");
}

// What the listener hears for each kind of payload.
TEST_F(ClientTest, PayloadsReachTheListenerAsRecordOrErrorCode) {
    struct Case {
        const char* payload;
        const char* heard;
    };
    // The third case puts two objects back to back. The code of the first, 15, is the one
    // reported, and the braces inside the second one's text must not be taken for the border of an
    // object. The array in the last case holds no object, so it counts as a success without a
    // record, like the empty payload.
    const Case cases[] = {
        {R"({"stamina":5,"last_update":"an error, a warning"})",
         "stamina 5"},  // words in a text are no error
        {R"({"error_code":12})", "failed 12"},
        {R"({"error_code":15}{"error_code":16,"error_text":"}{"})", "failed 15"},
        {R"({"error":"x"})", "failed 5"},              // an error member without a code
        {"warning: the server is tired", "failed 5"},  // not JSON: the plain test
        {"", "stamina none"},                          // an empty payload is a success without a record
        {"[1,2]", "stamina none"},
    };
    for (const Case& c : cases) {
        server().on("user/getStaminaInfo", [&](const WireRequest&) { return reply(c.payload); });
        // A new probe for each payload keeps the expected list at one entry. It is local to the
        // pass, so waiting for the reply also keeps it alive until the client has called it.
        Probe probe;
        cNetworkListenerManager::GetUserStaminaInfo(&probe);
        ASSERT_TRUE(stepUntil([&] { return !probe.heard.empty(); })) << c.payload;
        EXPECT_EQ(probe.heard, (std::vector<std::string>{c.heard})) << c.payload;
    }
}

// A reply that cannot be opened fails with code 5 and says so; the log gives its length and its
// first bytes in hex, never the bytes themselves. From the second in a row the client knows it
// cannot talk to the server, until a reply opens again.
TEST_F(ClientTest, UnopenableRepliesFailWithUnknownError) {
    struct Case {
        std::string body, logged;
    };
    // The first body is 16 bytes long and is logged whole. The second has 32 letters and 4 more
    // bytes, 36 in all: the log stops after 16 of them and marks the cut with two dots, so the
    // escape character further on is not shown even in hex.
    const Case cases[] = {
        {"not whole blocks", "16 bytes: 6e 6f 74 20 77 68 6f 6c 65 20 62 6c 6f 63 6b 73"},
        {std::string(32, 'x') + "\x1b[2J", "36 bytes: 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 .."},
    };
    // False in the first pass and true from then on, which is the expected answer of
    // cannotTalkToServer: one reply that cannot be opened is not enough, the next one in a row is.
    bool second = false;
    for (const Case& c : cases) {
        server().on("user/getStaminaInfo", [&](const WireRequest&) {
            WireReply r;
            // Sent as it stands in place of a payload, so the client gets bytes that it cannot
            // open.
            r.rawBody = c.body;
            return r;
        });
        Probe probe;
        // Made anew in each pass, and before the request is sent, so that a line logged for the
        // earlier body cannot satisfy the checks for this one.
        LogCapture log;
        cNetworkListenerManager::GetUserStaminaInfo(&probe);
        ASSERT_TRUE(stepUntil([&] { return !probe.heard.empty(); }));
        EXPECT_EQ(probe.heard, (std::vector<std::string>{"failed 5"}));
        EXPECT_TRUE(log.contains("could not be opened"));
        EXPECT_TRUE(log.contains(c.logged)) << log.text();
        // Looks for the first eight bytes as text, "not whol" or "xxxxxxxx", which would appear if
        // the body were logged raw beside its hex form.
        EXPECT_FALSE(log.contains(c.body.substr(0, 8))) << log.text();
        EXPECT_EQ(cHttpClient::cannotTalkToServer(), second);
        second = true;
    }
    // One reply that opens is enough to take the verdict back, although two failures in a row came
    // before it.
    server().on("user/getStaminaInfo", [](const WireRequest&) { return reply(R"({"stamina":3})"); });
    Probe probe;
    cNetworkListenerManager::GetUserStaminaInfo(&probe);
    ASSERT_TRUE(stepUntil([&] { return !probe.heard.empty(); }));
    EXPECT_FALSE(cHttpClient::cannotTalkToServer());
}

// Settings that cannot reach the server send nothing (a key of another length once went out as an
// empty "param"): the request fails with code 5, the log names the setting and never the key, and
// the client knows it cannot talk to the server.
TEST_F(ClientTest, SettingsThatCannotReachTheServerSendNothing) {
    struct Case {
        const char* setting;
        std::string value, logged;
    };
    // The key must have exactly 16 bytes, so 3, 17 and 0 are all refused. The addresses fail in
    // four ways: no scheme, a scheme other than http or https, no host, and a space within the
    // host.
    const Case cases[] = {
        {"protocol_key", "k3y", "The setting protocol_key has 3 bytes where 16 are needed"},
        {"protocol_key", std::string(kProtocolKey) + "0", "The setting protocol_key has 17 bytes"},
        {"protocol_key", "", "The setting protocol_key has 0 bytes"},
        {"game_server", "game.example", "The setting game_server is not an http or https address"},
        {"game_server", "ftp://game.example/", "The setting game_server is not an http or https address"},
        {"game_server", "http://", "The setting game_server is not an http or https address"},
        {"game_server", "http://game example/", "The setting game_server is not an http or https address"},
    };
    // Read before the loop changes anything, and compared at the end to show that the passes put
    // the working key back.
    const std::string good = settings().text(cases[0].setting);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting + std::string(" = ") + c.value);
        // Each pass restores what it replaced, so that one setting at a time is wrong. A bad key
        // left in place could fail the address cases for the wrong reason.
        const std::string before = settings().text(c.setting);
        settings().set(c.setting, c.value);
        LogCapture log;
        Probe probe;
        cNetworkListenerManager::GetUserStaminaInfo(&probe);
        ASSERT_TRUE(stepUntil([&] { return !probe.heard.empty(); }));
        EXPECT_EQ(probe.heard, (std::vector<std::string>{"failed 5"}));
        EXPECT_TRUE(log.contains(c.logged)) << log.text();
        // The value is looked for only when it is a key, since an address is no secret. The empty
        // key is left out because every text contains the empty text, so the check could not hold.
        if (std::string(c.setting) == "protocol_key" && !c.value.empty()) EXPECT_FALSE(log.contains(c.value));
        EXPECT_TRUE(cHttpClient::cannotTalkToServer());
        settings().set(c.setting, before);
    }
    // Checked once after the loop: nothing from any of the cases has reached the server, so each
    // failure was decided on the client's side.
    EXPECT_TRUE(server().received().empty());
    EXPECT_EQ(settings().text("protocol_key"), good);
}

// Needs no server or session, as the splitter works on text alone. An object ends where its
// outermost brace closes, so the nested {"c":2} stays within its piece.
TEST(SeparateJson, SplitsTopLevelObjectsAndSkipsBracesInStrings) {
    using V = std::vector<std::string>;
    EXPECT_EQ(cHttpClient::separateJson(R"([{"a":1},{"b":{"c":2}}])", ""),
              (V{R"({"a":1})", R"({"b":{"c":2}})"}));
    // Braces within strings do not count, and an escaped quote does not end a string. In the
    // second object the brace after \" is still text; counting it would cut the piece short.
    EXPECT_EQ(cHttpClient::separateJson(R"([{"name":"R{i}a}"},{"n":"\"}"}])", ""),
              (V{R"({"name":"R{i}a}"})", R"({"n":"\"}"})"}));
    // With a name as second argument only the pieces that hold it are returned: {"x":2} is left
    // out here. An empty name keeps every piece.
    EXPECT_EQ(cHttpClient::separateJson(R"({"error_code":1}{"x":2})", "error_code"),
              (V{R"({"error_code":1})"}));
    // An empty list is a valid result and differs from no result at all, which the unclosed piece
    // below gives. Callers can so tell "nothing in it" from "broken".
    EXPECT_EQ(cHttpClient::separateJson("[]", ""), V{});
    EXPECT_FALSE(cHttpClient::separateJson(R"([{"a":1},{"b":2)", ""));  // a piece left open
}

TEST_F(ClientTest, AssetUpdateIsDispatchedOnEveryViewButOpensADialogOnlyOutsidePlayResultAndTitle) {
    struct Case {
        int view;
        bool dialog;
    };
    for (Case c : {Case{3, false}, Case{4, false}, Case{12, false}, Case{1, true}}) {
        screens.view = c.view;
        screens.dialogs.clear();
        // Cleared together with the dialogs so that nothing left by one view can decide what
        // happens on the next.
        session().setLaunchError(0);
        server().on("user/getStaminaInfo", [](const WireRequest&) { return reply(R"({"error_code":58})"); });
        Probe probe;
        cNetworkListenerManager::GetUserStaminaInfo(&probe);
        ASSERT_TRUE(stepUntil([&] { return !probe.heard.empty(); })) << c.view;
        // The listener hears the code on each of the views. Only the dialog depends on the view,
        // so a sender can rely on its callback during play too.
        EXPECT_EQ(probe.heard, (std::vector<std::string>{"failed 58"})) << c.view;
        EXPECT_EQ(screens.dialogs.size(), c.dialog ? 1u : 0u) << c.view;
    }
}

// Two different actions are used because a second request for the same action would wait for the
// first. The fake screens report a dialog as current once one has been noted, which is how the
// later failure can find that the player has already been told.
TEST_F(ClientTest, SessionTimeOutOpensOneDialogForTwoFailures) {
    server().on("user/getStaminaInfo", [](const WireRequest&) { return reply(R"({"error_code":6})"); });
    server().on("user/getUserInfo", [](const WireRequest&) { return reply(R"({"error_code":6})"); });
    Probe probe;
    cNetworkListenerManager::GetUserStaminaInfo(&probe);
    cNetworkListenerManager::getUserInfo(&probe);
    ASSERT_TRUE(stepUntil([&] { return probe.heard.size() == 2; }));
    EXPECT_EQ(screens.dialogs, (std::vector<std::string>{"Error_SessionTimeOut"}));
    EXPECT_EQ(session().LaunchError(), 6);
}

// Continue, retry and retire are sent while the game stands at time scale 0: the time limit runs on
// unscaled time so that a stalled one still ends.
TEST_F(ClientTest, TimeOutCountsUnscaledTimeAndReconnectSendsAgain) {
    // The server holds back replies marked with hold until release is called, so the request
    // arrives but stays unanswered for as long as the test needs.
    server().hold();
    server().on("user/getStaminaInfo", [](const WireRequest&) {
        WireReply r = reply(R"({"stamina":3})");
        r.hold = true;
        return r;
    });
    gameTime().setTimeScale(0);
    Probe probe;
    cNetworkListenerManager::GetUserStaminaInfo(&probe);
    ASSERT_TRUE(stepUntil([&] { return server().received().size() == 1; }));
    // The frames run at 60 to the second, so this is 59 s of game time, one short of the 60 s
    // limit. No real waiting is done between them. The 120 frames allowed next reach 61 s, which
    // puts the time-out between the two.
    stepFrames(59 * 60);
    EXPECT_TRUE(screens.retryWindow.empty());
    ASSERT_TRUE(stepUntil([&] { return !screens.retryWindow.empty(); }, 2 * 60));
    // The request is taken from the retry window, as the screens would do it, and it is this same
    // object that is sent again further down.
    auto request = screens.retryWindow.front();
    EXPECT_EQ(request->state(), State::TimeOut);
    EXPECT_EQ(request->GetErrorCode(), 35);
    EXPECT_TRUE(probe.heard.empty());  // a time-out is offered for a retry, not passed on
    // Its connection is let go, so that the resend does not stand beside it.
    EXPECT_EQ(Sys::Platform::http().inFlight(), 0);

    server().release();
    // Replaces the held handler before the resend. The other stamina value, 4 instead of 3, proves
    // that the listener hears the new reply and not the one that was held.
    server().on("user/getStaminaInfo", [](const WireRequest&) { return reply(R"({"stamina":4})"); });
    request->ReConnect();
    ASSERT_TRUE(stepUntil([&] { return !probe.heard.empty(); }));
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"stamina 4"}));
    EXPECT_EQ(request->state(), State::Succeed);
    request->ReConnect();  // only failed requests go again
    stepFrames(5);
    EXPECT_EQ(probe.heard.size(), 1u);
}

TEST_F(ClientTest, ATimeOutDuringPlayIsDroppedUnlessItIsABattleRequest) {
    screens.view = 3;
    server().hold();
    server().on("user/getStaminaInfo", [](const WireRequest&) {
        WireReply r = reply("{}");
        r.hold = true;
        return r;
    });
    Probe probe;
    // Sent directly because this returns the request. Its state has to be read from it, as during
    // play it is not handed to the retry window.
    auto request = Network::send(Network::Actions::getStaminaInfo, Network::cUserIdParam(1), &probe);
    ASSERT_TRUE(stepUntil([&] { return server().received().size() == 1; }));
    // 61 s at 60 frames to the second, one second past the limit. A request that timed out counts
    // as done, although no reply came.
    stepFrames(61 * 60);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->state(), State::TimeOut);
    EXPECT_TRUE(screens.retryWindow.empty());
    // Its listener hears no outcome; the sender hears that it was given up, so as not to wait on.
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"dropped"}));
}

// Stage actions hold back every later request; ordinary ones run side by side.
TEST_F(ClientTest, AnExclusiveRequestHoldsBackLaterOnesButNotEarlierOnes) {
    // These actions have no listener, since only their order matters here. The kExclusive flag is
    // what sets the middle one apart.
    constexpr Network::cAction<Network::cUserIdParam> ordinaryA{"test", "a", Network::eListenerType::None};
    constexpr Network::cAction<Network::cUserIdParam> exclusive{
        "stage", "start", static_cast<Network::eListenerType>(3007), Network::kExclusive};
    constexpr Network::cAction<Network::cUserIdParam> ordinaryB{"test", "b", Network::eListenerType::None};
    server().hold();
    for (const char* action : {"test/a", "stage/start", "test/b"})
        server().on(action, [](const WireRequest&) {
            WireReply r = reply("{}");
            r.hold = true;
            return r;
        });
    // The order of sending is the point of the test: a is already on its way when the exclusive
    // one comes, and b is asked for after it.
    auto a = Network::send(ordinaryA, Network::cUserIdParam(1), nullptr);
    auto x = Network::send(exclusive, Network::cUserIdParam(1), nullptr);
    auto b = Network::send(ordinaryB, Network::cUserIdParam(1), nullptr);
    ASSERT_TRUE(stepUntil([&] { return server().received().size() == 2; }));
    // Some more frames, with short waits for the network, give b the chance to arrive if it were
    // not held back. Checking at once could pass merely because b was slow.
    stepFrames(30, 2);
    auto seen = server().received();
    ASSERT_EQ(seen.size(), 2u);  // b waits behind the exclusive one
    // a and the exclusive one travel side by side, so either may reach the server first.
    std::vector<std::string> arrived{seen[0].action, seen[1].action};
    std::sort(arrived.begin(), arrived.end());
    EXPECT_EQ(arrived, (std::vector<std::string>{"stage/start", "test/a"}));
    EXPECT_EQ(cHttpClient::queuedCount(), 1u);

    server().release();
    // Waiting for b is enough to know that the exclusive request has ended as well, because b
    // cannot leave the queue before that. The release also covers b, whose own reply is marked to
    // be held but reaches the server later.
    ASSERT_TRUE(stepUntil([&] { return b->isDone(); }));
    EXPECT_EQ(server().received().back().action, "test/b");
    EXPECT_TRUE(x->isDone());
}

TEST_F(ClientTest, OrdinaryRequestsOverlapUnlessTheLaunchAsksForOneAtATime) {
    for (int waitAll : {0, 1}) {
        // The session value that the launch reply carries as wait_all_request. At 0 the three
        // requests travel together, at 1 they go one by one.
        session().waitAllRequest = waitAll;
        WireServer& s = server();
        s.hold();
        for (const char* action : {"test/a", "test/b", "test/c"})
            s.on(action, [](const WireRequest&) {
                WireReply r = reply("{}");
                r.hold = true;
                return r;
            });
        std::vector<std::shared_ptr<cHttpClient>> requests;
        for (const char* name : {"a", "b", "c"})
            requests.push_back(cHttpClient::CreateWithJson("test", name, "{}", std::nullopt, false));
        // The result is not checked here. The count below decides, after 20 further frames in
        // which a second request could still slip out while one is expected.
        stepUntil([&] { return s.open() == (waitAll ? 1 : 3); }, 200);
        stepFrames(20, 2);
        EXPECT_EQ(cHttpClient::requestingCount(), waitAll ? 1u : 3u) << waitAll;
        s.release();
        // All three must end before the next pass, or their leftovers would count among its
        // requests. In the one-at-a-time pass b and c are sent only during this wait.
        ASSERT_TRUE(stepUntil([&] {
            return std::all_of(requests.begin(), requests.end(), [](auto& r) { return r->isDone(); });
        }));
    }
}

TEST_F(ClientTest, ASecondRequestForTheSameActionWaitsUntilTheFirstHasEnded) {
    server().hold();
    server().on("user/getStaminaInfo", [](const WireRequest&) {
        WireReply r = reply(R"({"stamina":1})");
        r.hold = true;
        return r;
    });
    Probe probe;
    cNetworkListenerManager::GetUserStaminaInfo(&probe);
    // The second call is neither merged with the first nor dropped: it waits, is sent once the
    // first has its reply, and the listener hears both.
    cNetworkListenerManager::GetUserStaminaInfo(&probe);
    ASSERT_TRUE(stepUntil([&] { return server().received().size() == 1; }));
    stepFrames(30, 2);
    EXPECT_EQ(server().received().size(), 1u);
    server().release();
    ASSERT_TRUE(stepUntil([&] { return probe.heard.size() == 2; }));
    EXPECT_EQ(server().received().size(), 2u);
}

TEST_F(ClientTest, LaunchCheckAppliesItsReplyAndFailsWithoutOne) {
    server().on("launch/checkLaunchInfo", [](const WireRequest&) {
        return reply(
            R"({"html":4,"version":9,"riyou":2,"wait_all_request":0,"launch_date":"2030-01-01 00:00:00"})");
    });
    Probe probe;
    cNetworkListenerManager::checkLaunchInfo(&probe);
    ASSERT_TRUE(stepUntil([&] { return !probe.heard.empty(); }));
    // The probe lives through all three checks, so the outcomes are read by position: 0 for the
    // good reply, 1 for the empty one, 2 for the error code.
    EXPECT_EQ(probe.heard[0], "launch");
    EXPECT_EQ(session().LaunchError(), 0);
    EXPECT_EQ(session().versionNum, 9);
    EXPECT_EQ(Sys::cLocalValue::launchDate(), "2030-01-01 00:00:00");

    // A reply without a record would leave the boot without launch values: it fails with 5.
    server().on("launch/checkLaunchInfo", [](const WireRequest&) { return reply(""); });
    cNetworkListenerManager::checkLaunchInfo(&probe);
    ASSERT_TRUE(stepUntil([&] { return probe.heard.size() == 2; }));
    EXPECT_EQ(probe.heard[1], "failed 5");
    // The code goes into the session too, though the server sent none.
    EXPECT_EQ(session().LaunchError(), 5);

    server().on("launch/checkLaunchInfo", [](const WireRequest&) { return reply(R"({"error_code":49})"); });
    cNetworkListenerManager::checkLaunchInfo(&probe);
    ASSERT_TRUE(stepUntil([&] { return probe.heard.size() == 3; }));
    EXPECT_EQ(probe.heard[2], "failed 49");
    // Code 49 does more than fail the check: it also switches the game server setting to EXAMIN.
    EXPECT_EQ(Sys::cDebugSetting::gameServerIs(), Sys::eServerIs::EXAMIN);
}

TEST_F(ClientTest, SignInStoresTheUserCutBeforeMarkupAndFailsWithoutARecord) {
    server().on("user/login", [](const WireRequest&) {
        return reply(R"({"user_id":4242,"name":"Ria</b><b>x","tutorial_state":{"flag":3}})");
    });
    Probe probe;
    cNetworkListenerManager::Login(&probe, false, false);
    ASSERT_TRUE(stepUntil([&] { return !probe.heard.empty(); }));
    ASSERT_TRUE(probe.user);
    // The name is cut at the first "<", so "Ria</b><b>x" becomes "Ria" and no markup reaches a
    // text field.
    EXPECT_EQ(probe.user->name, "Ria");
    EXPECT_EQ(session().userInfo(), probe.user);
    EXPECT_EQ(Sys::cLocalValue::userId(), 4242);

    // Unlike the stamina request, which accepts a reply without a record, this one fails with 5
    // when no user can be read from it. The record of the earlier sign-in must survive that.
    server().on("user/getUserInfo", [](const WireRequest&) { return reply("not json"); });
    cNetworkListenerManager::getUserInfo(&probe);
    ASSERT_TRUE(stepUntil([&] { return probe.heard.size() == 2; }));
    EXPECT_EQ(probe.heard[1], "failed 5");
    EXPECT_EQ(session().userInfo(), probe.user);  // the signed-in user stays
}

TEST_F(ClientTest, LogLinesShowNoKeyTokenPasswordOrDeviceIdentity) {
    auto bridge = GameObject::create("Publisher");
    bridge->addComponent<Network::TorvaneManager>();
    const std::string device = deviceId(Sys::Platform::dataFolder());
    // The component just added is what Instance returns. Giving its user the device identifier
    // opens a second way for that identifier to reach the log.
    Network::TorvaneManager::Instance()->user.userId = device;
    session().token = "TOKEN-SECRET";
    // The secrets come in from several sides: the session token, both passwords, the reply's
    // members, one of them nested, and the token that goes with the reply.
    server().on("user/updateUserPassword", [](const WireRequest&) {
        WireReply r = reply(R"({"uuid_token":"UUID-SECRET","nested":{"firebase_token":"FB-SECRET"}})");
        r.token = "NEXT-SECRET";
        return r;
    });
    server().on("user/getUserInfo", [device](const WireRequest&) {
        return reply(R"({"user_id":1,"device_unique_identifier":")" + device + R"("})");
    });
    LogCapture log;
    Probe probe;
    cNetworkListenerManager::UpdateUserPassword(&probe, "OLD-SECRET", "NEW-SECRET");
    cNetworkListenerManager::getUserInfo(&probe);
    ASSERT_TRUE(stepUntil([&] { return probe.heard.size() == 2; }));
    // Shows that the identifier really was in the request. Without this, its absence from the log
    // would prove nothing.
    EXPECT_EQ(server().received()[0].json.find(device) != std::string::npos, true);  // it is sent
    for (const std::string& secret :
         std::vector<std::string>{device, "TOKEN-SECRET", "OLD-SECRET", "NEW-SECRET", "UUID-SECRET",
                                  "FB-SECRET", "NEXT-SECRET", kProtocolKey})
        EXPECT_FALSE(log.contains(secret)) << secret << " in\n" << log.text();
    // Guards against an empty capture, in which none of the secrets could be found either.
    EXPECT_TRUE(log.contains("Sending Request"));
}

TEST_F(ClientTest, TheSecondIdStandsAloneOnlyPastTheFirstSuffixOnTheSolServer) {
    Sys::cDebugSetting::setGameServerIs(Sys::eServerIs::PRODUCT);
    // The number is padded to six digits but not cut to them: 2 becomes 000002, while 1234567
    // keeps its seven. On SOL the suffix falls away from 2 on, and 0 and 1 keep theirs.
    EXPECT_EQ(Network::cSystemInfo::getId2("dev", 2), "dev+000002");
    EXPECT_EQ(Network::cSystemInfo::getId2("dev", 1234567), "dev+1234567");
    Sys::cDebugSetting::setGameServerIs(Sys::eServerIs::SOL);
    EXPECT_EQ(Network::cSystemInfo::getId2("dev", 2), "dev");
    EXPECT_EQ(Network::cSystemInfo::getId2("dev", 1), "dev+000001");
    EXPECT_EQ(Network::cSystemInfo::getId2("dev", 0), "dev+000000");
}

TEST(LogMask, MasksSecretMembersWhereverTheyStand) {
    // The escaped quote must not end the password, or its rest would stay readable. The number 12
    // becomes a quoted text, which keeps the line valid JSON. "password" as a value stays, since
    // the member's name decides.
    EXPECT_EQ(Network::maskSecrets(R"({"password":"a\"b","user_id":3,"x":{"token":12,"ok":"password"}})"),
              R"({"password":"****","user_id":3,"x":{"token":"****","ok":"password"}})");
    EXPECT_EQ(Network::maskSecrets("plain text"), "plain text");
}

}  // namespace
}  // namespace Braxo::Testing
