// The actions of the home and menu screens: the home summary, presents, ranking rewards and
// coupons, and the account's name as the menu sends it.
#include "server/actions/shop_actions.h"
#include "server/error_code.h"
#include "server/records/ranking_records.h"
#include "server/user_actions.h"
#include "server_fixture.h"
#include "store.h"

namespace Braxo::Local::Testing {
namespace {

namespace A = Network::Actions;
using Network::cErrorCode;

class HomeTest : public ServerTest {
  protected:
    Store store() { return Store(m_Folder.path() / "state" / "state.sqlite"); }
};

TEST_F(HomeTest, TheHomeSummaryAlwaysCarriesTheStandingNoticesAndChallenges) {
    Client game = client();
    int64_t user = game.signIn();
    auto reply = game.send(A::Home::getHomeInfo, Network::cUserIdParam(user));
    ASSERT_EQ(reply.code, 0) << reply.payload;
    auto info = Client::read<Network::cHomeInfo>(reply);
    ASSERT_TRUE(info.weekly_ranking);
    EXPECT_EQ(info.weekly_ranking->user_info.rank, 0);  // nothing cleared yet
    EXPECT_EQ(info.weekly_ranking->user_info.point, 0);
    ASSERT_TRUE(info.notice_count);
    EXPECT_EQ(info.notice_count->count, 1);  // the one notice of the table is unread
    ASSERT_TRUE(info.challenge && info.challenge->challenge_state_list);
    // The four challenge tabs; the sign-in's login day is a goal reached in the first.
    ASSERT_EQ(info.challenge->challenge_state_list->size(), 4u);
    EXPECT_EQ(info.challenge->challenge_state_list->at(0).reward_count, 1);
    EXPECT_EQ(info.login_bonus.size(), 8u);  // the first visit of the day: the week, and day 2 to come
    ASSERT_EQ(info.banner.size(), 4u);
    EXPECT_EQ(info.banner[0].banner_id, 1);
    EXPECT_EQ(info.banner[0].View(), View::eView::NormalGacha);
    EXPECT_EQ(info.banner[0].Option(), "2101");  // the unit gacha's page
    EXPECT_EQ(info.banner[2].View(), View::eView::Other);
    EXPECT_EQ(info.banner[2].Option(), "ShowRanking");              // the menu opens the past rankings
    EXPECT_EQ(info.banner[3].View(), View::eView::LimitChallenge);  // a plain banner page

    // Best scores make a standing, ranked against the other accounts and the week's rivals.
    Client other = client("device-2");
    int64_t rival = other.signIn();
    store().run(
        "INSERT INTO stage_clears (user_id, stage_id, clear_count, high_score) VALUES "
        "(?1, 1001001001, 1, 5000), (?1, 1001002001, 1, 2000), (?2, 1001001001, 1, 9000)",
        {user, rival});
    info = Client::read<Network::cHomeInfo>(game.send(A::Home::getHomeInfo, Network::cUserIdParam(user)));
    EXPECT_TRUE(info.login_bonus.empty());  // given once a day
    EXPECT_EQ(info.weekly_ranking->user_info.point, 7000);
    // Behind the other account's 9000 and the nine rivals above 7000.
    EXPECT_EQ(info.weekly_ranking->user_info.rank, 11);
    // The home screen's refresh of its own place between summaries says the same.
    Network::cGetWeeklyRankingInfo ask;
    ask.user_id = user;
    ask.ranking_id = -1;
    auto own = Client::read<Network::cWeeklyRankingDetail>(game.send(A::getWeeklyRankingUserInfo, ask));
    EXPECT_EQ(own.user_info.point, 7000);
    EXPECT_EQ(own.user_info.rank, 11);
    EXPECT_TRUE(own.user_info.is_current_user);

    game.send(A::updateUserNoticeAccessDate, Network::cUserIdParam(user));
    info = Client::read<Network::cHomeInfo>(game.send(A::Home::getHomeInfo, Network::cUserIdParam(user)));
    EXPECT_EQ(info.notice_count->count, 0);
}

TEST_F(HomeTest, PresentsAndRankingRewardsAnswerForTheSignedInUserOnly) {
    Client game = client();
    int64_t user = game.signIn();
    auto gifts = game.send(A::Gift::getGiftList, Network::cUserIdParam(user));
    ASSERT_EQ(gifts.code, 0) << gifts.payload;
    auto parsed = Json::parse(gifts.payload);
    ASSERT_TRUE(parsed.ok() && parsed.value.isArray());
    EXPECT_EQ(parsed.value.size(),
              10u);  // the welcome presents, an exchange card and a custom skill among them
    EXPECT_EQ(game.send(A::Reward::receiveRankingReward, Network::cUserIdParam(user)).code, 0);
    EXPECT_NE(game.send(A::Gift::getGiftList, Network::cUserIdParam(user + 7)).code, 0);
    EXPECT_NE(client("no-session").send(A::Home::getHomeInfo, Network::cUserIdParam(user)).code, 0);
}

TEST_F(HomeTest, ACouponGivesItsItemOncePerAccount) {
    Client game = client();
    int64_t user = game.signIn();
    auto count = [&] {
        return store()
            .integer(
                "SELECT coalesce(sum(count), 0) FROM items WHERE user_id = ?1 AND category = 4 AND "
                "item_id = 6",
                {user})
            .value_or(0);
    };
    int64_t before = count();
    struct Case {
        const char* code;
        int expected;
    };
    for (Case c : {Case{"WELCOME2025", 1000}, Case{"WELCOME2025", 1002}, Case{"NOSUCHCODE", 1001},
                   Case{"", 1001}, Case{"'; DROP TABLE users; --", 1001}}) {
        auto reply = game.send(A::Manage::registerCoupon, Network::RegisterCouponParameter("pub-1", c.code));
        ASSERT_EQ(reply.code, 0) << reply.payload;
        EXPECT_EQ(Client::read<Network::ResponseRegisterCoupon>(reply).code, c.expected) << c.code;
    }
    EXPECT_EQ(count(), before + 3);
}

TEST_F(HomeTest, AShareIsRewardedIntoThePresentBoxOnceACalendarDay) {
    Client game = client();
    int64_t user = game.signIn();
    auto share = [&] {
        auto reply = game.send(A::Manage::addSocialShareCompleteReward, Network::cUserIdParam(user));
        EXPECT_EQ(reply.code, 0) << reply.payload;
        return Client::read<Network::ResponseAddSocialShareCompleteReward>(reply).message;
    };
    auto rewards = [&] {
        return store()
            .integer("SELECT count(*) FROM gifts WHERE user_id = ?1 AND message = '$Present_ShareReward'",
                     {user})
            .value_or(0);
    };
    EXPECT_EQ(share(), "success");
    EXPECT_EQ(rewards(), 1);
    m_Now += 6 * 3600;  // later the same day
    EXPECT_EQ(share(), "already received");
    EXPECT_EQ(rewards(), 1);
    m_Now += 12 * 3600;  // the next morning
    EXPECT_EQ(share(), "success");
    EXPECT_EQ(rewards(), 2);
    // Another account's id is refused and gives nothing.
    auto other = game.send(A::Manage::addSocialShareCompleteReward, Network::cUserIdParam(user + 1));
    EXPECT_NE(other.code, 0);
    EXPECT_EQ(rewards(), 2);
}

TEST_F(HomeTest, ANameArrivesEscapedAndIsStoredAsTyped) {
    Client game = client();
    int64_t user = game.signIn();
    auto rename = [&](const std::string& sent) {
        Network::cUserInfo request;
        request.user_id = user;
        request.name = sent;
        return game.send(A::setUserName, request).code;
    };
    auto name = [&] {
        return Client::read<Network::cUserInfo>(game.send(A::getUserInfo, Network::cUserIdParam(user))).name;
    };
    struct Case {
        const char* sent;
        const char* stored;
    };
    for (Case c : {Case{R"(Star\ \(Nova\))", "Star (Nova)"}, Case{R"(a\.b\\c\{x\}\$)", R"(a.b\c{x}$)"},
                   Case{R"(Q\"uote\")", R"(Q"uote")"},
                   Case{"\xF0\x9F\x8C\x9F"
                        "Kit",
                        "\xF0\x9F\x8C\x9F"
                        "Kit"}}) {
        EXPECT_EQ(rename(c.sent), 0) << c.sent;
        EXPECT_EQ(name(), c.stored);
    }
    // A control character, as the client escapes it, and a name that is too long are refused and
    // the old name kept.
    EXPECT_EQ(rename(R"(two\nlines)"), cErrorCode::Error_InvalidParams);
    EXPECT_EQ(rename("abcdefghijklmnop"), cErrorCode::Error_InvalidParams);
    EXPECT_EQ(name(),
              "\xF0\x9F\x8C\x9F"
              "Kit");
}

TEST_F(HomeTest, ALockedAccountNeitherSignsInNorMoves) {
    Client old = client("old-phone");
    int64_t user = old.signIn();
    Network::cUserPasswordInfo password;
    password.user_id = user;
    password.password = "abcd1234";
    ASSERT_EQ(old.send(A::updateUserPassword, password).code, 0);
    store().run("UPDATE users SET locked = 1 WHERE user_id = ?1", {user});
    Network::cUpdateDeviceInfoParam transfer;
    transfer.user_id = user;
    transfer.password = "abcd1234";
    EXPECT_EQ(client("new-phone").send(A::updateDeviceInfo, transfer).code,
              cErrorCode::Error_UserAccountIsLocked);
    transfer.password = "wrong";
    EXPECT_EQ(client("new-phone").send(A::updateDeviceInfo, transfer).code, cErrorCode::Error_PasswordWrong);
    Network::cSystemInfo device;
    EXPECT_EQ(client("old-phone").send(A::login, device).code, cErrorCode::Error_UserAccountIsLocked);
}

}  // namespace
}  // namespace Braxo::Local::Testing
