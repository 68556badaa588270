// Faults that braxo-drive arms, resends after a lost reply, going down and up, and the bundles.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "accounts.h"
#include "engine/base/md5.h"
#include "server/error_code.h"
#include "server/user_actions.h"
#include "server/wire.h"
#include "server_fixture.h"
#include "store.h"

namespace Braxo::Local::Testing {
namespace {

namespace A = Network::Actions;
using Network::cErrorCode;

class FaultTest : public ServerTest {
  protected:
    void arm(FaultKind kind, std::string target, int times = 1, int after = 0) {
        Fault fault;
        fault.kind = kind;
        fault.target = std::move(target);
        fault.times = times;
        fault.after = after;
        std::string error;
        ASSERT_TRUE(m_Server->inject(fault, error)) << error;
    }
    Network::cRecoverStaminaItemInfo useStaminaItem(int64_t user, int64_t item, int64_t count) {
        Network::cRecoverStaminaItemInfo request;
        request.user_id = user;
        request.item_id = item;
        request.item_count = count;
        return request;
    }
};

TEST_F(FaultTest, AResendAfterALostReplyGetsTheStoredReplyAndRunsNothingTwice) {
    Client game = client();
    int64_t user = game.signIn();
    // No action of this release spends stamina, so the test spends it as a stage start will.
    Store(m_Folder.path() / "state" / "state.sqlite")
        .run("UPDATE users SET stamina = 1 WHERE user_id = ?1", {user});

    arm(FaultKind::DropAfter, "recoverStaminaItem");
    auto request = useStaminaItem(user, 6, 1);
    std::string token = game.token;
    EXPECT_TRUE(game.send(A::recoverStaminaItem, request).transportFailed);
    EXPECT_EQ(game.token, token);  // no reply, so the game resends with the same token
    Reply resent = game.send(A::recoverStaminaItem, request);
    ASSERT_EQ(resent.code, 0) << resent.payload;
    EXPECT_EQ(Client::read<Network::cStaminaInfo>(resent).stamina, 21);
    EXPECT_NE(logText().find("resent"), std::string::npos);
    // The ledger counts the one use, and reads the same when asked again.
    std::string ledger = m_Server->ledger();
    EXPECT_NE(ledger.find("account 1"), std::string::npos) << ledger;
    EXPECT_NE(ledger.find("stamina 21 as last counted"), std::string::npos) << ledger;
    EXPECT_EQ(m_Server->ledger(), ledger);

    // With the new token the same request is a new use, which may go past the maximum.
    EXPECT_EQ(Client::read<Network::cStaminaInfo>(game.send(A::recoverStaminaItem, request)).stamina, 41);
    EXPECT_EQ(game.send(A::recoverStaminaItem, request).code, cErrorCode::Error_StaminaAlreadyMax);
}

TEST_F(FaultTest, InjectedFaultsTakeTheirTurnAndEnd) {
    Client game = client();
    arm(FaultKind::Fail, "checkLaunchInfo", 2);
    EXPECT_EQ(game.send(A::checkLaunchInfo, Network::cCheckLaunchParam{}).code, cErrorCode::Error_Unknown);
    EXPECT_EQ(game.send(A::checkLaunchInfo, Network::cCheckLaunchParam{}).code, cErrorCode::Error_Unknown);
    EXPECT_EQ(game.send(A::checkLaunchInfo, Network::cCheckLaunchParam{}).code, 0);
    // A fault on a later occurrence lets the ones before it through.
    arm(FaultKind::Fail, "checkLaunchInfo", 1, 2);
    for (int expected : {0, 0, int(cErrorCode::Error_Unknown), 0})
        EXPECT_EQ(game.send(A::checkLaunchInfo, Network::cCheckLaunchParam{}).code, expected);

    // The service-stopped error says what the game shows.
    Fault stopped;
    stopped.target = "checkLaunchInfo";
    stopped.code = cErrorCode::Error_ServiceStopped;
    std::string refused;
    ASSERT_TRUE(m_Server->inject(stopped, refused));
    Reply ended = game.send(A::checkLaunchInfo, Network::cCheckLaunchParam{});
    EXPECT_EQ(ended.code, cErrorCode::Error_ServiceStopped);
    auto text = Json::parse(Json::parse(ended.payload).value["error_text"].asString());
    EXPECT_TRUE(text.ok() && text.value.contains("title")) << ended.payload;

    arm(FaultKind::DropBefore, "login");
    EXPECT_TRUE(game.send(A::login, Network::cSystemInfo{}).transportFailed);
    EXPECT_EQ(game.send(A::checkExistUser, Network::cSystemInfo{}).code,
              0);  // the dropped sign-in made nothing

    arm(FaultKind::Garble, "checkLaunchInfo");
    Reply garbled = game.postRaw("App/launch/checkLaunchInfo/", "param=");
    EXPECT_EQ(garbled.status, 200);
    EXPECT_FALSE(Network::Wire::decodeReply(garbled.body, kKey));

    std::string error;
    Fault unknown;
    unknown.target = "noSuchAction";
    EXPECT_FALSE(m_Server->inject(unknown, error));
    EXPECT_NE(error.find("noSuchAction"), std::string::npos);
}

TEST_F(FaultTest, AStallHoldsTheRequestUntilTheClientGivesUp) {
    arm(FaultKind::Stall, "checkLaunchInfo");
    HttpClient http;
    auto param = Network::Wire::encodeParam("{}", kKey);
    auto transfer = http.send(
        HttpRequest::postForm(m_Server->address() + "App/launch/checkLaunchInfo/",
                              {{"controller", "launch"}, {"action", "checkLaunchInfo"}, {"param", *param}}));
    for (int i = 0; i < 200 && m_Server->heldRequests() == 0; ++i) {
        http.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(m_Server->heldRequests(), 1);
    http.poll();
    EXPECT_FALSE(transfer->done());
    transfer->cancel();
    http.poll();
    for (int i = 0; i < 200 && m_Server->heldRequests() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(m_Server->heldRequests(), 0);
    EXPECT_EQ(client().send(A::checkLaunchInfo, Network::cCheckLaunchParam{}).code, 0);
}

TEST_F(FaultTest, DownRefusesConnectionsAndUpServesTheSameState) {
    Client game = client();
    int64_t user = game.signIn();
    ASSERT_TRUE(m_Server->setDown(true));
    EXPECT_TRUE(game.send(A::getUserInfo, Network::cUserIdParam(user)).transportFailed);
    ASSERT_TRUE(m_Server->setDown(false));
    Reply back = game.send(A::getUserInfo, Network::cUserIdParam(user));
    EXPECT_EQ(back.code, 0) << back.payload;
}

// A cut runs the action, sends part of the reply and goes down: the game hears no reply, finds the
// server refusing until it is up again, and then its resend is answered from the stored reply
// without a second use.
TEST_F(FaultTest, ACutGoesDownInTheMiddleOfTheReplyAndTheResendIsAnsweredOnceUp) {
    Client game = client();
    int64_t user = game.signIn();
    Store(m_Folder.path() / "state" / "state.sqlite")
        .run("UPDATE users SET stamina = 1 WHERE user_id = ?1", {user});
    arm(FaultKind::Cut, "recoverStaminaItem");
    auto request = useStaminaItem(user, 6, 1);
    EXPECT_TRUE(game.send(A::recoverStaminaItem, request).transportFailed);
    for (int i = 0; i < 200 && logText().find("went down") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(game.send(A::getUserInfo, Network::cUserIdParam(user)).transportFailed);
    EXPECT_NE(m_Server->ledger().find("stamina 21 as last counted"), std::string::npos);
    ASSERT_TRUE(m_Server->setDown(false));
    Reply resent = game.send(A::recoverStaminaItem, request);
    ASSERT_EQ(resent.code, 0) << resent.payload;
    EXPECT_EQ(Client::read<Network::cStaminaInfo>(resent).stamina, 21);
    EXPECT_NE(logText().find("resent"), std::string::npos);
}

// A server that goes away as a request comes refuses it and every later connection, and has run
// nothing; once up, the same request is served as new.
TEST_F(FaultTest, ARefusalGoesDownBeforeTheActionRuns) {
    Client game = client();
    int64_t user = game.signIn();
    Store(m_Folder.path() / "state" / "state.sqlite")
        .run("UPDATE users SET stamina = 1 WHERE user_id = ?1", {user});
    arm(FaultKind::Refuse, "recoverStaminaItem");
    auto request = useStaminaItem(user, 6, 1);
    EXPECT_TRUE(game.send(A::recoverStaminaItem, request).transportFailed);
    EXPECT_TRUE(game.send(A::getUserInfo, Network::cUserIdParam(user)).transportFailed);
    EXPECT_NE(m_Server->ledger().find("stamina 1 as last counted"), std::string::npos);
    ASSERT_TRUE(m_Server->setDown(false));
    Reply served = game.send(A::recoverStaminaItem, request);
    ASSERT_EQ(served.code, 0) << served.payload;
    EXPECT_EQ(Client::read<Network::cStaminaInfo>(served).stamina, 21);
}

// Requests that take the server away together, each on a worker of its own, leave it down and
// brought up again, however they overlap: a second going-down once waited for the first one's
// stopping, which waits for every worker, its own caller's among them.
TEST_F(FaultTest, RequestsThatTakeTheServerAwayTogetherLeaveItDown) {
    constexpr int kClients = 12;
    std::atomic<bool> finished{false};
    std::atomic<int> done{0};
    std::thread rounds([&] {
        for (int round = 0; round < 15; ++round, ++done) {
            std::string error;
            Fault fault;
            fault.kind = FaultKind::Refuse;
            fault.target = "getUserInfo";
            fault.times = kClients;
            if (!m_Server->inject(fault, error)) break;
            std::atomic<int> ready{0};
            std::vector<std::thread> clients;
            for (int i = 0; i < kClients; ++i)
                clients.emplace_back([&, i] {
                    Client game = client("device-" + std::to_string(i));
                    ++ready;
                    while (ready < kClients) std::this_thread::yield();
                    game.send(A::getUserInfo, Network::cUserIdParam(1));
                });
            for (auto& c : clients) c.join();
            if (!m_Server->setDown(false)) break;
        }
        finished = true;
    });
    for (int i = 0; i < 600 && !finished; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (!finished) {
        // The server's threads wait on each other: nothing would end this program's run.
        ADD_FAILURE() << "the server hung going down";
        std::_Exit(1);
    }
    rounds.join();
    EXPECT_EQ(done, 15);
    // Up again and serving (the refusals still armed are for the info request alone).
    Client game = client();
    EXPECT_GT(game.signIn(), 0);
}

// Clients that begin a request and send no more, and one that sends its request a byte at a time,
// hold nobody up: a game's requests are answered at once beside them, and each slow connection is
// ended once it has had its few seconds to send its request whole.
TEST_F(FaultTest, ClientsThatSendTooSlowlyHoldNobodyUp) {
    using Clock = std::chrono::steady_clock;
    auto open = [&] {
        int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(m_Server->port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        return socket;
    };
    auto sendText = [](int socket, std::string_view text) {
        return send(socket, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
    };
    std::vector<int> slow;
    for (int i = 0; i < 50; ++i) {
        slow.push_back(open());
        // Half stop in the header, half in the body.
        EXPECT_TRUE(sendText(slow.back(), i % 2 ? "POST /App/user/login/ HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                                  "Content-Length: 400\r\n\r\nparam="
                                                : "GET /ZarvokAssetBundle-live/Android/x HTTP/1.1\r\nHo"));
    }
    const std::string trickled =
        "GET /ZarvokAssetBundle-live/Android/x HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: */*\r\n\r\n";
    const int trickler = open();
    slow.push_back(trickler);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    const auto begun = Clock::now();
    Client game = client();
    int64_t user = game.signIn();
    EXPECT_EQ(game.send(A::getUserInfo, Network::cUserIdParam(user)).code, 0);
    EXPECT_LT(Clock::now() - begun, std::chrono::seconds(1)) << "the game waited behind the slow clients";

    // The trickler sends a byte every fifth of a second, too slowly to be done in the time given.
    std::vector<bool> ended(slow.size(), false);
    size_t sent = 0;
    auto nextByte = Clock::now();
    const auto deadline = begun + std::chrono::seconds(8);
    while (Clock::now() < deadline && std::find(ended.begin(), ended.end(), false) != ended.end()) {
        if (!ended.back() && sent < trickled.size() && Clock::now() >= nextByte) {
            sendText(trickler, trickled.substr(sent++, 1));
            nextByte += std::chrono::milliseconds(200);
        }
        for (size_t i = 0; i < slow.size(); ++i) {
            // No slow request is served: its connection ends, at most with a refusal of what came.
            char bytes[512];
            ssize_t got = ended[i] ? -1 : recv(slow[i], bytes, sizeof bytes, MSG_DONTWAIT);
            if (got > 0)
                EXPECT_EQ(std::string(bytes, static_cast<size_t>(got)).rfind("HTTP/1.1 4", 0), 0u)
                    << std::string(bytes, static_cast<size_t>(got));
            if (!ended[i] && (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK)))
                ended[i] = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(std::count(ended.begin(), ended.end(), true), static_cast<long>(slow.size()));
    EXPECT_TRUE(ended.back()) << "the trickler was let go on";
    EXPECT_LT(sent, trickled.size());
    for (int socket : slow) close(socket);
}

TEST_F(FaultTest, BundlesAreServedUnderTheirDigestNames) {
    std::string name = md5Hex(std::string_view("localize"));
    {
        std::ofstream out(m_Content / name, std::ios::binary);
        out << "bundle bytes";
    }
    Client game = client();
    std::string path = "ZarvokAssetBundle-live/Android/" + name + "?0000000027";
    Reply served = game.get(path);
    EXPECT_EQ(served.status, 200);
    EXPECT_EQ(served.body, "bundle bytes");
    EXPECT_EQ(game.get("ZarvokAssetBundle-live/Android/localize").status, 404);
    EXPECT_EQ(game.get("ZarvokAssetBundle-live/Android/" + md5Hex(std::string_view("missing"))).status, 404);
    EXPECT_EQ(game.get("ZarvokAssetBundle-live/Android/..%2Fstate%2Fstate.sqlite").status, 404);

    // A fault names a file by its logical name or its path.
    arm(FaultKind::Garble, "localize");
    EXPECT_NE(game.get(path).body, "bundle bytes");
    arm(FaultKind::Fail, "ZarvokAssetBundle-live/Android/" + name);
    EXPECT_EQ(game.get(path).status, 500);
    EXPECT_EQ(game.get(path).body, "bundle bytes");
}

}  // namespace
}  // namespace Braxo::Local::Testing
