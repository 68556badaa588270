// The wire, sign-in and sessions, through the game's own wire functions and HTTP transport.
#include "server/error_code.h"
#include "server/user_actions.h"
#include "server_fixture.h"
#include "store.h"

namespace Braxo::Local::Testing {
namespace {

namespace A = Network::Actions;
using Network::cErrorCode;

using SessionTest = ServerTest;

TEST_F(SessionTest, SignInMakesAnAccountThatSurvivesARestart) {
    Client game = client();
    int64_t user = game.signIn();
    ASSERT_GT(user, 0);
    EXPECT_LT(user, int64_t{1} << 31);
    EXPECT_EQ(game.send(A::setUserName,
                        [&] {
                            Network::cUserInfo named;
                            named.user_id = user;
                            named.name = "Ria";
                            return named;
                        }())
                  .code,
              0);

    stopServer();
    start();
    Client same(m_Server->address(), "device-1");
    same.cookie = game.cookie;
    same.token = game.token;
    // The session and its token outlive the restart too.
    auto info = same.send(A::getUserInfo, Network::cUserIdParam(user));
    ASSERT_EQ(info.code, 0) << info.payload;
    EXPECT_EQ(Client::read<Network::cUserInfo>(info).name, "Ria");

    Client again = client();
    EXPECT_EQ(again.signIn(), user);
    EXPECT_NE(client("device-2").signIn(), user);
}

TEST_F(SessionTest, ReplyCarriesTrailerAndUserRecord) {
    Client game = client();
    Network::cSystemInfo device;
    auto reply = game.send(A::login, device);
    ASSERT_EQ(reply.code, 0);
    EXPECT_EQ(reply.timeStamp.size(), 19u);  // yyyy-MM-dd HH:mm:ss
    EXPECT_EQ(reply.token.size(), 32u);
    auto info = Client::read<Network::cUserInfo>(reply);
    EXPECT_EQ(info.level, 1);
    EXPECT_GT(info.stamina_info.stamina_max, 0);
    EXPECT_EQ(info.stamina_info.stamina, info.stamina_info.stamina_max);
    EXPECT_GT(info.avatar_id, 0);
    EXPECT_EQ(game.cookie.rfind("braxo_session=", 0), 0u) << game.cookie;
}

TEST_F(SessionTest, BadRequestsGetErrorReplies) {
    Client game = client();
    int64_t user = game.signIn();
    int64_t otherUser = client("device-3").signIn();
    Client stranger = client("device-2");
    struct Case {
        const char* what;
        std::function<Reply()> send;
        int code;
    };
    const Case cases[] = {
        {"an unknown action", [&] { return game.post("user", "noSuchAction", "{}"); },
         cErrorCode::Error_File_NotFound},
        {"an action of a later release", [&] { return game.post("gacha", "debug", "{}"); },
         cErrorCode::Error_File_NotFound},
        {"a developer action on a plain server",
         [&] { return game.send(A::debugRecoverStamina, Network::cRecoverStaminaInfo{}); },
         cErrorCode::Error_File_NotFound},
        {"no session", [&] { return stranger.send(A::getUserInfo, Network::cUserIdParam(user)); },
         cErrorCode::Error_SessionTimeOut},
        {"another account's id", [&] { return game.send(A::getUserInfo, Network::cUserIdParam(otherUser)); },
         cErrorCode::Error_InvalidParams},
        {"a member of the wrong shape",
         [&] { return game.post("user", "getUserInfo", R"({"user_id":"me"})"); },
         cErrorCode::Error_InvalidParams},
        {"a parameter that is not JSON", [&] { return game.post("user", "getUserInfo", "user_id=1"); },
         cErrorCode::Error_Parse},
        {"a JSON array", [&] { return game.post("user", "getUserInfo", "[1]"); }, cErrorCode::Error_Parse},
        {"a parameter that is no cipher text",
         [&] {
             return game.postRaw("App/user/getUserInfo/", "controller=user&action=getUserInfo&param=%%%");
         },
         cErrorCode::Error_Parse},
        {"a parameter of broken blocks", [&] { return game.postRaw("App/user/getUserInfo/", "param=QUJD"); },
         cErrorCode::Error_Parse},
        {"a form naming another action",
         [&] { return game.postRaw("App/user/getUserInfo/", "controller=user&action=deleteUser&param="); },
         cErrorCode::Error_InvalidParams},
        {"a token never given",
         [&] {
             std::string kept = game.token;
             game.token = "0123456789abcdef0123456789abcdef";
             Reply reply = game.send(A::getUserInfo, Network::cUserIdParam(user));
             game.token = kept;
             return reply;
         },
         cErrorCode::Error_TokenDiscordance},
    };
    for (const Case& c : cases) {
        Reply reply = c.send();
        EXPECT_FALSE(reply.transportFailed) << c.what;
        EXPECT_EQ(reply.status, 200) << c.what;
        EXPECT_EQ(reply.code, c.code) << c.what << ": " << reply.payload;
    }
    // A garbled path is no API call at all.
    EXPECT_EQ(game.postRaw("App/../etc/", "").status, 404);
    // Nothing of it hurt the server or the account.
    auto info = game.send(A::getUserInfo, Network::cUserIdParam(user));
    EXPECT_EQ(info.code, 0);
    EXPECT_FALSE(Client::read<Network::cUserInfo>(info).is_deleted);
}

TEST_F(SessionTest, OlderTokensOfTheSessionStayGood) {
    Client game = client();
    int64_t user = game.signIn();
    std::string first = game.token;
    for (int i = 0; i < 3; ++i) ASSERT_EQ(game.send(A::getStaminaInfo, Network::cUserIdParam(user)).code, 0);
    // Requests in parallel share a token, and a try-out goes back to an older one.
    game.token = first;
    EXPECT_EQ(game.send(A::getGemInfo, Network::cUserIdParam(user)).code, 0);
    // Another session's token is not this session's.
    Client other = client("device-2");
    other.signIn();
    other.token = first;
    EXPECT_EQ(other.send(A::getUserInfo, Network::cUserIdParam(user)).code,
              cErrorCode::Error_TokenDiscordance);
}

TEST_F(SessionTest, ASecondSignInEndsTheFirstSession) {
    Client first = client();
    int64_t user = first.signIn();
    Client second = client();
    EXPECT_EQ(second.signIn(), user);
    EXPECT_EQ(first.send(A::getUserInfo, Network::cUserIdParam(user)).code, cErrorCode::Error_SessionTimeOut);
    EXPECT_EQ(second.send(A::getUserInfo, Network::cUserIdParam(user)).code, 0);
}

TEST_F(SessionTest, LaunchCheckNeedsNoSessionAndMovesItsVersionAfterAnAssetUpdateError) {
    Client game = client();
    auto launch = [&] {
        auto reply = game.send(A::checkLaunchInfo, Network::cCheckLaunchParam{});
        EXPECT_EQ(reply.code, 0) << reply.payload;
        // Switches left out read as off; the reply names every one of them.
        EXPECT_NE(reply.payload.find("\"no_gemshop\":0"), std::string::npos) << reply.payload;
        return Client::read<Network::cCheckLaunchInfo>(reply);
    };
    auto before = launch();
    EXPECT_EQ(before.assetbundle_cache_version, 27);
    EXPECT_EQ(launch().version, before.version);
    Fault fault;
    fault.target = "getUserInfo";
    fault.code = cErrorCode::Error_UpdateAssetBundle;
    std::string error;
    ASSERT_TRUE(m_Server->inject(fault, error)) << error;
    int64_t user = game.signIn();
    EXPECT_EQ(game.send(A::getUserInfo, Network::cUserIdParam(user)).code,
              cErrorCode::Error_UpdateAssetBundle);
    EXPECT_NE(launch().version, before.version);
}

// A client without a session can have the server answer as often as it likes, but not keep
// anything for it: the state holds as many rows after a run of such requests as before.
TEST_F(SessionTest, RequestsWithoutASessionLeaveNothingInTheState) {
    auto rows = [&] {
        Store store(m_Folder.path() / "state" / "state.sqlite");
        std::vector<std::string> tables;
        Statement names = store.prepare("SELECT name FROM sqlite_schema WHERE type = 'table'");
        while (names.step()) tables.push_back(names.text(0));
        int64_t count = 0;
        for (const std::string& table : tables)
            count += store.integer("SELECT count(*) FROM \"" + table + "\"").value_or(0);
        return count;
    };
    Client stranger = client("stranger");
    const std::function<int()> requests[] = {
        [&] { return stranger.send(A::checkLaunchInfo, Network::cCheckLaunchParam{}).code; },
        [&] { return stranger.send(A::checkExistUser, Network::cSystemInfo{}).code; },
        [&] {
            return stranger.send(A::firebaseCheck, Network::UserFirebaseOverwriteParameter("t", "nobody"))
                .code;
        },
        [&] { return stranger.send(A::getUserInfo, Network::cUserIdParam(1)).code; },
        [&] { return stranger.post("user", "noSuchAction", "{}").code; },
    };
    client("owner").signIn();
    for (const auto& request : requests) request();
    const int64_t before = rows();
    constexpr int kRounds = 100;
    for (int round = 0; round < kRounds; ++round)
        for (const auto& request : requests) request();
    EXPECT_EQ(rows(), before) << "rows kept for " << kRounds * std::size(requests) << " requests";
    // The replies still carry a token, and a client that signs in afterwards goes on as ever.
    EXPECT_FALSE(stranger.token.empty());
    int64_t user = stranger.signIn();
    EXPECT_EQ(stranger.send(A::getUserInfo, Network::cUserIdParam(user)).code, 0);
}

TEST_F(SessionTest, CheckExistUserFailsWhenTheDeviceHasAnAccount) {
    Client game = client();
    EXPECT_EQ(game.send(A::checkExistUser, Network::cSystemInfo{}).code, 0);
    game.signIn();
    EXPECT_EQ(game.send(A::checkExistUser, Network::cSystemInfo{}).code,
              cErrorCode::Error_TransferSameDevice);
}

TEST_F(SessionTest, NoKeyTokenCookieOrPasswordReachesTheLog) {
    Client game = client();
    int64_t user = game.signIn();
    std::vector<std::string> secrets = {kKey, game.token, game.cookie.substr(game.cookie.find('=') + 1)};
    Network::cUserPasswordInfo password;
    password.user_id = user;
    password.password = "hunter22";
    ASSERT_EQ(game.send(A::updateUserPassword, password).code, 0);
    secrets.push_back(game.token);
    Network::cUpdateDeviceInfoParam transfer;
    transfer.user_id = user;
    transfer.password = "wrong-one";
    Client other = client("device-2");
    EXPECT_EQ(other.send(A::updateDeviceInfo, transfer).code, cErrorCode::Error_PasswordWrong);
    transfer.password = "hunter22";
    EXPECT_EQ(other.send(A::updateDeviceInfo, transfer).code, 0);
    secrets.push_back(other.token);
    secrets.push_back(other.cookie.substr(other.cookie.find('=') + 1, 64));
    secrets.push_back("hunter22");
    secrets.push_back("wrong-one");
    std::string log = logText();
    EXPECT_NE(log.find("user/login"), std::string::npos) << log;
    for (const std::string& secret : secrets)
        EXPECT_EQ(log.find(secret), std::string::npos) << secret << "\n" << log;
}

}  // namespace
}  // namespace Braxo::Local::Testing
