// The actions of the account: stamina over time, the tutorial, the link, the transfer and the
// purchases, through the wire.
#include <fstream>

#include "server/error_code.h"
#include "server/purchase_actions.h"
#include "server/user_actions.h"
#include "server_fixture.h"
#include "store.h"

namespace Braxo::Local::Testing {
namespace {

namespace A = Network::Actions;
using Network::cErrorCode;

class ActionTest : public ServerTest {
  protected:
    void setStamina(int64_t user, int64_t stamina) {
        Store(m_Folder.path() / "state" / "state.sqlite")
            .run("UPDATE users SET stamina = ?1, stamina_since = ?2 WHERE user_id = ?3",
                 {stamina, m_Now.load(), user});
    }
    Network::cStaminaInfo stamina(Client& game, int64_t user) {
        return Client::read<Network::cStaminaInfo>(game.send(A::getStaminaInfo, Network::cUserIdParam(user)));
    }
    Network::cUserInfo info(Client& game, int64_t user) {
        return Client::read<Network::cUserInfo>(game.send(A::getUserInfo, Network::cUserIdParam(user)));
    }
    // Registers a purchase of the store entry and has the stand-in store credit it; the first error
    // code of the two, or 0.
    int32_t purchase(Client& game, int64_t user, int32_t storeId, const char* product) {
        Network::cRegistPurchaseParam regist;
        regist.user_id = user;
        regist.store_id = storeId;
        auto registered = game.send(A::registPurchaseInfo, regist);
        if (registered.code) return registered.code;
        Network::cCreditPurchaseParam credit;
        credit.user_id = user;
        credit.handle = Client::read<Network::cRegistPurchaseResultInfo>(registered).handle;
        credit.product_id = product;
        return game.send(A::creditPurchase, credit).code;
    }
};

TEST_F(ActionTest, StaminaRefillsAPointEveryThreeMinutes) {
    Client game = client();
    int64_t user = game.signIn();
    setStamina(user, 10);
    auto s = stamina(game, user);
    EXPECT_EQ(s.stamina, 10);
    EXPECT_EQ(s.recover_time, (s.stamina_max - 10) * 180);
    m_Now += 179;
    EXPECT_EQ(stamina(game, user).stamina, 10);
    m_Now += 1;
    s = stamina(game, user);
    EXPECT_EQ(s.stamina, 11);
    EXPECT_EQ(s.recover_time, (s.stamina_max - 11) * 180);
    m_Now += 100;
    EXPECT_EQ(stamina(game, user).recover_time, (s.stamina_max - 11) * 180 - 100);
    m_Now += 24 * 3600;
    s = stamina(game, user);
    EXPECT_EQ(s.stamina, s.stamina_max);
    EXPECT_EQ(s.recover_time, 0);
}

TEST_F(ActionTest, GemRecoveryChargesGemsAndIsRefusedWhenFullOrShort) {
    Client game = client();
    int64_t user = game.signIn();
    Network::cRecoverStaminaInfo full;
    full.user_id = user;
    EXPECT_EQ(game.send(A::recoverStamina, full).code, cErrorCode::Error_StaminaAlreadyMax);
    setStamina(user, 3);
    int gems = info(game, user).free_gem;
    auto reply = game.send(A::recoverStamina, full);
    ASSERT_EQ(reply.code, 0) << reply.payload;
    auto s = Client::read<Network::cStaminaInfo>(reply);
    EXPECT_EQ(s.stamina, s.stamina_max);
    EXPECT_EQ(info(game, user).free_gem, gems - 30);  // the price of the game's settings

    // Refused for want of gems: neither gems nor stamina move.
    Store(m_Folder.path() / "state" / "state.sqlite")
        .run("UPDATE users SET free_gem = 29 WHERE user_id = ?1", {user});
    setStamina(user, 3);
    EXPECT_EQ(game.send(A::recoverStamina, full).code, cErrorCode::Error_GemNotWorth);
    EXPECT_EQ(stamina(game, user).stamina, 3);
    EXPECT_EQ(info(game, user).free_gem, 29);
}

TEST_F(ActionTest, TutorialStepsAreBitsThatStaySet) {
    Client game = client();
    int64_t user = game.signIn();
    Network::cUpdateTutorialState step;
    step.user_id = user;
    step.tutorial_type = Network::eTutorialType::FirstResult;
    EXPECT_EQ(Client::read<Network::cTutorialState>(game.send(A::updateTutorialState, step)).flag, 8);
    step.tutorial_type = Network::eTutorialType::FirstPlay;
    game.send(A::updateTutorialState, step);
    EXPECT_EQ(
        Client::read<Network::cTutorialState>(game.send(A::getTutorialState, Network::cUserIdParam(user)))
            .flag,
        9);
    EXPECT_EQ(info(game, user).tutorial_state.flag, 9);
    EXPECT_EQ(game.post("tutorial", "updateTutorialState",
                        R"({"user_id":)" + std::to_string(user) + R"(,"tutorial_type":64})")
                  .code,
              cErrorCode::Error_InvalidParams);
}

TEST_F(ActionTest, TheLinkTiesAPublisherAccountAndMovesItToANewDevice) {
    Client game = client("publisher-7");
    Network::UserFirebaseOverwriteParameter check("token-a", "publisher-7");
    auto validity = [&](Client& c, Network::UserFirebaseOverwriteParameter p) {
        return Client::read<Network::ResponseFirebaseCheck>(c.send(A::firebaseCheck, p)).userValidity;
    };
    EXPECT_EQ(validity(game, check), "none");
    int64_t user = game.signIn();
    Network::UserSocialMigrationStatus tie(user, "token-a", "Torvane", "publisher-7");
    EXPECT_EQ(
        Client::read<Network::ResponseFirebaseCheckRegist>(game.send(A::firebaseSignIn, tie)).firebaseSignIn,
        "succeed");
    EXPECT_EQ(validity(game, check), "valid");
    EXPECT_EQ(Client::read<Network::ResponseGetSocialMigrationPlatform>(
                  game.send(A::getSocialMigrationPlatform, Network::cUserIdParam(user)))
                  .socialMigrationPlatform,
              "Torvane");

    // The same publisher account on a wiped device, with a new device token.
    Client wiped = client("publisher-7");
    Network::UserFirebaseOverwriteParameter fresh("token-b", "publisher-7");
    EXPECT_EQ(validity(wiped, fresh), "invalid");
    auto overwrite = wiped.send(A::firebaseOverwrite, fresh);
    ASSERT_EQ(overwrite.code, 0) << overwrite.payload;
    EXPECT_EQ(Client::read<Network::ResponseFirebaseOverwrite>(overwrite).overwrittenUserId, user);
    EXPECT_EQ(validity(wiped, fresh), "valid");
    EXPECT_EQ(wiped.signIn(), user);

    // Another account cannot take the tie over.
    Client other = client("publisher-8");
    int64_t otherUser = other.signIn();
    Network::UserSocialMigrationStatus steal(otherUser, "token-c", "Guest", "publisher-7");
    EXPECT_EQ(Client::read<Network::ResponseFirebaseCheckRegist>(other.send(A::firebaseSignIn, steal))
                  .firebaseSignIn,
              "failure");
    EXPECT_EQ(other.send(A::firebaseOverwrite, Network::UserFirebaseOverwriteParameter("t", "nobody")).code,
              cErrorCode::Error_InvalidParams);
}

// The link moves an account as the transfer does: the device it leaves keeps no session on it, and a
// locked account stays where it is.
TEST_F(ActionTest, TheLinkEndsTheOldDevicesSessionAndLeavesALockedAccount) {
    auto tie = [&](Client& game, const char* token) {
        int64_t user = game.signIn();
        Network::UserSocialMigrationStatus status(user, token, "Torvane", game.deviceKey);
        EXPECT_EQ(Client::read<Network::ResponseFirebaseCheckRegist>(game.send(A::firebaseSignIn, status))
                      .firebaseSignIn,
                  "succeed");
        return user;
    };
    auto validity = [&](Client& game, const char* token) {
        return Client::read<Network::ResponseFirebaseCheck>(
                   game.send(A::firebaseCheck,
                             Network::UserFirebaseOverwriteParameter(token, game.deviceKey)))
            .userValidity;
    };

    Client old = client("publisher-7");
    int64_t user = tie(old, "token-a");
    Client wiped = client("publisher-7");
    ASSERT_EQ(
        wiped.send(A::firebaseOverwrite, Network::UserFirebaseOverwriteParameter("token-b", "publisher-7"))
            .code,
        0);
    Network::cUserInfo named;
    named.user_id = user;
    named.name = "Thief";
    EXPECT_EQ(old.send(A::getUserInfo, Network::cUserIdParam(user)).code, cErrorCode::Error_SessionTimeOut);
    EXPECT_EQ(old.send(A::setUserName, named).code, cErrorCode::Error_SessionTimeOut);
    EXPECT_EQ(wiped.signIn(), user);
    EXPECT_NE(info(wiped, user).name, "Thief");

    Client owner = client("publisher-9");
    int64_t locked = tie(owner, "token-c");
    Store(m_Folder.path() / "state" / "state.sqlite")
        .run("UPDATE users SET locked = 1 WHERE user_id = ?1", {locked});
    Client other = client("publisher-9");
    EXPECT_EQ(
        other.send(A::firebaseOverwrite, Network::UserFirebaseOverwriteParameter("token-d", "publisher-9"))
            .code,
        cErrorCode::Error_UserAccountIsLocked);
    // The tie still names the device it had.
    EXPECT_EQ(validity(owner, "token-c"), "valid");
    EXPECT_EQ(validity(other, "token-d"), "invalid");
}

TEST_F(ActionTest, ATransferNeedsTheRightPasswordAndMovesTheAccount) {
    Client old = client("old-phone");
    int64_t user = old.signIn();
    Network::cUserPasswordInfo password;
    password.user_id = user;
    password.password = "s3cret";
    ASSERT_EQ(old.send(A::updateUserPassword, password).code, 0);
    EXPECT_EQ(Client::read<Network::cUserPasswordLength>(
                  old.send(A::getUserPasswordLength, Network::cUserIdParam(user)))
                  .password_length,
              6);
    password.password = "x";
    EXPECT_EQ(old.send(A::updateUserPassword, password).code,
              cErrorCode::Error_PasswordWrong);  // old one missing
    password.password_old = "s3cret";
    for (const char* bad : {"abc", "thirteenchars", "not spaced"}) {
        password.password = bad;
        EXPECT_EQ(old.send(A::updateUserPassword, password).code, cErrorCode::Error_InvalidParams) << bad;
    }

    Client phone = client("new-phone");
    int64_t stray = phone.signIn();  // the new phone had begun an account of its own
    Network::cUpdateDeviceInfoParam transfer;
    transfer.user_id = user;
    transfer.password = "S3cret";
    EXPECT_EQ(phone.send(A::updateDeviceInfo, transfer).code, cErrorCode::Error_PasswordWrong);
    transfer.password = "s3cret";
    auto moved = phone.send(A::updateDeviceInfo, transfer);
    ASSERT_EQ(moved.code, 0) << moved.payload;
    EXPECT_EQ(Client::read<Network::cUserInfo>(moved).user_id, user);
    EXPECT_EQ(phone.send(A::getUserInfo, Network::cUserIdParam(user)).code, 0);
    EXPECT_EQ(old.send(A::getUserInfo, Network::cUserIdParam(user)).code, cErrorCode::Error_SessionTimeOut);
    EXPECT_EQ(client("new-phone").signIn(), user);
    EXPECT_NE(client("old-phone").signIn(), user);
    EXPECT_NE(stray, user);
    // A password moves an account once.
    EXPECT_EQ(client("third").send(A::updateDeviceInfo, transfer).code, cErrorCode::Error_PasswordWrong);
}

// A transfer password cannot be guessed: a few wrong ones in a row make the account wait, the right
// password refused too, and each wait is longer than the last. A wait is counted for its account
// alone, and a new password starts the count again.
TEST_F(ActionTest, WrongTransferPasswordsMakeTheAccountWait) {
    Client old = client("old-phone");
    int64_t user = old.signIn();
    Network::cUserPasswordInfo password;
    password.user_id = user;
    password.password = "4821";
    ASSERT_EQ(old.send(A::updateUserPassword, password).code, 0);
    Client bystander = client("bystander");
    int64_t other = bystander.signIn();
    password.user_id = other;
    password.password = "7777";
    ASSERT_EQ(bystander.send(A::updateUserPassword, password).code, 0);

    Client thief = client("thief");
    Network::cUpdateDeviceInfoParam transfer;
    auto guess = [&](int64_t account, const char* text) {
        transfer.user_id = account;
        transfer.password = text;
        return thief.send(A::updateDeviceInfo, transfer).code;
    };
    for (int i = 0; i < 5; ++i) EXPECT_EQ(guess(user, "0000"), cErrorCode::Error_PasswordWrong) << i;
    EXPECT_EQ(guess(user, "4821"), cErrorCode::Error_UserAccountIsLocked);
    // Another account's transfer is not held up.
    EXPECT_EQ(guess(other, "0000"), cErrorCode::Error_PasswordWrong);
    // The first wait is a quarter of an hour; the next five wrong ones bring one of half an hour.
    m_Now += 15 * 60 - 1;
    EXPECT_EQ(guess(user, "4821"), cErrorCode::Error_UserAccountIsLocked);
    m_Now += 2;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(guess(user, "1111"), cErrorCode::Error_PasswordWrong) << i;
    m_Now += 15 * 60 + 1;
    EXPECT_EQ(guess(user, "4821"), cErrorCode::Error_UserAccountIsLocked);
    // The owner sets a new password: the guesses at the old one count no more.
    password.user_id = user;
    password.password_old = "4821";
    password.password = "9d3k";
    ASSERT_EQ(old.send(A::updateUserPassword, password).code, 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(guess(user, "2222"), cErrorCode::Error_PasswordWrong) << i;
    transfer.password = "9d3k";
    auto moved = thief.send(A::updateDeviceInfo, transfer);
    ASSERT_EQ(moved.code, 0) << moved.payload;
    EXPECT_EQ(Client::read<Network::cUserInfo>(moved).user_id, user);
}

// The account's own session cannot guess its password either: wrong ones in a row, checked or given
// as the old password of a change, make it wait as the transfer does. The owner's door and the
// transfer's count apart, so that a thief's guesses keep the owner from nothing.
TEST_F(ActionTest, WrongPasswordChecksMakeTheAccountWait) {
    Client game = client("phone");
    int64_t user = game.signIn();
    Network::cUserPasswordInfo password;
    password.user_id = user;
    password.password = "4821";
    ASSERT_EQ(game.send(A::updateUserPassword, password).code, 0);
    auto check = [&](const char* text) {
        Network::cUserPasswordInfo tried;
        tried.user_id = user;
        tried.password_old = tried.password = text;
        return game.send(A::checkUserPassword, tried).code;
    };
    auto change = [&](const char* old, const char* fresh) {
        Network::cUserPasswordInfo changed;
        changed.user_id = user;
        changed.password_old = old;
        changed.password = fresh;
        return game.send(A::updateUserPassword, changed).code;
    };

    EXPECT_EQ(check("4821"), 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(check("0000"), cErrorCode::Error_PasswordWrong) << i;
    EXPECT_EQ(check("4821"), cErrorCode::Error_UserAccountIsLocked);
    EXPECT_EQ(change("4821", "5555"), cErrorCode::Error_UserAccountIsLocked);
    // The transfer's door stays open to the right password.
    Network::cUpdateDeviceInfoParam transfer;
    transfer.user_id = user;
    transfer.password = "0000";
    EXPECT_EQ(client("thief").send(A::updateDeviceInfo, transfer).code, cErrorCode::Error_PasswordWrong);

    m_Now += 15 * 60 + 1;
    EXPECT_EQ(check("4821"), 0);
    // The right one starts the count again, and wrong old passwords of a change count as wrong
    // checks.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(check("1111"), cErrorCode::Error_PasswordWrong) << i;
    EXPECT_EQ(check("4821"), 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(change("2222", "5555"), cErrorCode::Error_PasswordWrong) << i;
    EXPECT_EQ(check("4821"), cErrorCode::Error_UserAccountIsLocked);
    m_Now += 15 * 60 + 1;
    EXPECT_EQ(change("4821", "5555"), 0);
    EXPECT_EQ(check("5555"), 0);
}

TEST_F(ActionTest, APurchaseIsRegisteredCreditedOnceAndCounted) {
    Client game = client();
    int64_t user = game.signIn();
    int charged = info(game, user).charge_gem;
    int free = info(game, user).free_gem;
    Network::cRegistPurchaseParam regist;
    regist.user_id = user;
    regist.store_id = 9;
    auto registered = game.send(A::registPurchaseInfo, regist);
    ASSERT_EQ(registered.code, 0) << registered.payload;
    int64_t handle = Client::read<Network::cRegistPurchaseResultInfo>(registered).handle;

    Network::cCreditPurchaseParam credit;
    credit.user_id = user;
    credit.handle = handle;
    credit.product_id = "com.torvane.qmrx.5usd";  // not what store id 9 sells
    EXPECT_EQ(game.send(A::creditPurchase, credit).code, cErrorCode::Error_PurchaseValidateFailed);
    credit.product_id = "com.torvane.qmrx.10usd";
    auto credited = game.send(A::creditPurchase, credit);
    ASSERT_EQ(credited.code, 0) << credited.payload;
    EXPECT_EQ(Client::read<Network::cGemShopBuyInfo>(credited).store_id, 9);
    // A resend after a lost answer is answered again, and credits nothing more.
    auto again = game.send(A::creditPurchase, credit);
    ASSERT_EQ(again.code, 0) << again.payload;
    EXPECT_EQ(again.payload, credited.payload);
    auto after = info(game, user);
    EXPECT_EQ(after.charge_gem, charged + 200);
    EXPECT_EQ(after.free_gem, free + 20 + 200);  // its bonus, and its gems again as a first purchase
    EXPECT_TRUE(after.is_purchased);

    auto total = Client::read<Network::ResponseGetTotalCharge>(
        game.send(A::getTotalCharge, Network::cUserIdParam(user)));
    EXPECT_EQ(total.total_charge_local, 300);
    EXPECT_DOUBLE_EQ(total.total_charge_usd, 9.99);
    Network::cGetPurchaseLimitParam limit;
    limit.user_id = user;
    limit.old_type = Network::eOldType::UNDER_15;
    auto limits = Client::read<Network::cPurchaseLimitInfo>(game.send(A::getPurchaseLimitInfo, limit));
    EXPECT_EQ(limits.paid_amount, 300);
    EXPECT_EQ(limits.old_limit, 5000);

    // Another account can neither credit this handle nor an unknown store id be registered.
    Client other = client("device-2");
    credit.user_id = other.signIn();
    EXPECT_EQ(other.send(A::creditPurchase, credit).code, cErrorCode::Error_PurchaseFailed);
    regist.store_id = 7001;
    EXPECT_EQ(game.send(A::registPurchaseInfo, regist).code, cErrorCode::Error_PurchaseFailed);
    // A cap given to the server while it runs stands in for its table's, and lasts a restart.
    m_Server->setSetting("gem_limit", 400);
    EXPECT_EQ(info(game, user).gem_limit, 400);
    regist.store_id = 9;
    EXPECT_EQ(game.send(A::registPurchaseInfo, regist).code, cErrorCode::Error_ItemCountOverLimit);
    stopServer();
    start();
    Client restarted = client();
    restarted.signIn();
    EXPECT_EQ(info(restarted, user).gem_limit, 400);
    m_Server->setSetting("gem_limit", 999999);
    // A pack that would lift the account past its gem cap is not sold.
    Store(m_Folder.path() / "state" / "state.sqlite")
        .run("UPDATE users SET charge_gem = ?1 WHERE user_id = ?2", {int64_t{999999 - 300 - 200}, user});
    regist.store_id = 9;
    EXPECT_EQ(restarted.send(A::registPurchaseInfo, regist).code, cErrorCode::Error_ItemCountOverLimit);
}

TEST_F(ActionTest, PackagesOfLimitedSaleBecomeUnavailableForTheirPeriod) {
    Client game = client();
    int64_t user = game.signIn();
    auto buy = [&](int32_t storeId, const char* product) { return purchase(game, user, storeId, product); };
    ASSERT_EQ(buy(104, "com.torvane.qmrx.1usd.mrlb1"), 0);
    EXPECT_EQ(buy(104, "com.torvane.qmrx.1usd.mrlb1"), cErrorCode::Error_PurchaseCompleted);
    auto daily = game.send(A::checkDailyPackage, Network::cUserIdParam(user));
    EXPECT_EQ(daily.payload, R"([{"unavailable_store_id":104}])");
    EXPECT_EQ(game.send(A::checkWeeklyPackage, Network::cUserIdParam(user)).payload, "[]");
    m_Now += 24 * 3600;
    EXPECT_EQ(game.send(A::checkDailyPackage, Network::cUserIdParam(user)).payload, "[]");
    EXPECT_EQ(buy(104, "com.torvane.qmrx.1usd.mrlb1"), 0);
    // A package bought twice is listed once.
    EXPECT_EQ(game.send(A::getPurchaseInfo, Network::cUserIdParam(user)).payload, R"([{"store_id":104}])");
}

// What limits a sale holds at its credit as at its registration: registrations made while they
// allowed it are not all credited once one has used up a pack's limit or the gem cap.
TEST_F(ActionTest, APacksLimitAndTheGemCapHoldAtCredit) {
    Client game = client();
    int64_t user = game.signIn();
    auto regist = [&](int32_t storeId) {
        Network::cRegistPurchaseParam record;
        record.user_id = user;
        record.store_id = storeId;
        auto reply = game.send(A::registPurchaseInfo, record);
        EXPECT_EQ(reply.code, 0) << reply.payload;
        return Client::read<Network::cRegistPurchaseResultInfo>(reply).handle;
    };
    auto credit = [&](int64_t handle, const char* product) {
        Network::cCreditPurchaseParam record;
        record.user_id = user;
        record.handle = handle;
        record.product_id = product;
        return game.send(A::creditPurchase, record).code;
    };
    struct Case {
        int32_t store;
        const char* product;
        int registered;
    };
    // A daily pack's registration kept for the next day.
    int64_t yesterdays = regist(104);
    // 35 is sold once, 104 once a day, 13 once a week.
    for (Case c : {Case{35, "com.torvane.qmrx.25usd.hdlbr", 2}, Case{104, "com.torvane.qmrx.1usd.mrlb1", 5},
                   Case{13, "com.torvane.qmrx.9usd.thlbx", 3}}) {
        SCOPED_TRACE(c.product);
        std::vector<int64_t> handles;
        for (int i = 0; i < c.registered; ++i) handles.push_back(regist(c.store));
        int before = info(game, user).charge_gem;
        EXPECT_EQ(credit(handles[0], c.product), 0);
        int once = info(game, user).charge_gem;
        EXPECT_GT(once, before);
        for (size_t i = 1; i < handles.size(); ++i)
            EXPECT_EQ(credit(handles[i], c.product), cErrorCode::Error_PurchaseCompleted);
        EXPECT_EQ(info(game, user).charge_gem, once);
        // The credit made is still answered again after a lost answer.
        EXPECT_EQ(credit(handles[0], c.product), 0);
    }
    // Refused while the day's pack is credited; on the next day its credit goes.
    EXPECT_EQ(credit(yesterdays, "com.torvane.qmrx.1usd.mrlb1"), cErrorCode::Error_PurchaseCompleted);
    m_Now += 24 * 3600;
    EXPECT_EQ(credit(yesterdays, "com.torvane.qmrx.1usd.mrlb1"), 0);

    // Registrations of the biggest pack, each under the cap when made, credited one by one: the
    // credit that would lift the gems past the cap is refused, and gives nothing.
    m_Server->setSetting("gem_limit", 10000);
    std::vector<int64_t> handles;
    for (int i = 0; i < 6; ++i) handles.push_back(regist(12));
    int refused = 0;
    for (int64_t handle : handles) {
        auto held = info(game, user);
        int32_t code = credit(handle, "com.torvane.qmrx.90usd");
        auto after = info(game, user);
        EXPECT_LE(after.free_gem + after.charge_gem, 10000);
        if (code == 0) continue;
        EXPECT_EQ(code, cErrorCode::Error_ItemCountOverLimit);
        EXPECT_EQ(after.free_gem + after.charge_gem, held.free_gem + held.charge_gem);
        ++refused;
    }
    EXPECT_GE(refused, 1);
    // A first purchase gives a pack's gems twice, and that counts against the cap at registration.
    Store(m_Folder.path() / "state" / "state.sqlite")
        .run("UPDATE users SET free_gem = 0, charge_gem = ?1 WHERE user_id = ?2",
             {int64_t{10000 - 1500}, user});
    Network::cRegistPurchaseParam big;
    big.user_id = user;
    big.store_id = 11;  // 860 and 160, and 860 more the first time
    EXPECT_EQ(game.send(A::registPurchaseInfo, big).code, cErrorCode::Error_ItemCountOverLimit);
}

// A gem pack's row shows its gems again as the bonus of a first purchase, and a first purchase
// gives them; a campaign set shows no bonus and gives its gems once, its first purchase too.
TEST_F(ActionTest, OnlyAGemPackGivesAFirstPurchaseBonus) {
    Client game = client();
    int64_t user = game.signIn();
    auto buy = [&](int32_t storeId, const char* product) { return purchase(game, user, storeId, product); };
    struct Case {
        int32_t store;
        const char* product;
        int paid;
        int free;
    };
    const Case cases[] = {
        {101, "com.torvane.qmrx.2usd.sclb", 40, 0},    // the starter set
        {13, "com.torvane.qmrx.9usd.thlbx", 180, 0},   // a weekly set sold over the counter
        {107, "com.torvane.qmrx.13usd.qxlb", 260, 0},  // a set of the gem shop's banners
        {7, "com.torvane.qmrx.3usd", 60, 60},          // a pack's first purchase
        {7, "com.torvane.qmrx.3usd", 60, 0},           // and its second
        {104, "com.torvane.qmrx.1usd.mrlb1", 20, 20},  // a daily pack is a pack too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        auto before = info(game, user);
        ASSERT_EQ(buy(c.store, c.product), 0);
        auto after = info(game, user);
        EXPECT_EQ(after.charge_gem - before.charge_gem, c.paid);
        EXPECT_EQ(after.free_gem - before.free_gem, c.free);
    }
}

// A credit that fails halfway, on a store entry whose goods cannot be read, leaves no gems behind.
TEST_F(ActionTest, AnInterruptedActionChangesNothing) {
    stopServer();
    std::string table;
    {
        std::ifstream in(m_Tables / "store.csv");
        std::stringstream text;
        text << in.rdbuf();
        table = text.str();
    }
    table.replace(table.find("7,com.torvane.qmrx.3usd,2.99,60,0,none,,"), 40,
                  "7,com.torvane.qmrx.3usd,2.99,60,0,none,,4-6-1");
    std::ofstream(m_Tables / "store.csv") << table;
    start();
    Client game = client();
    int64_t user = game.signIn();
    int charged = info(game, user).charge_gem;
    Network::cRegistPurchaseParam regist;
    regist.user_id = user;
    regist.store_id = 7;
    Network::cCreditPurchaseParam credit;
    credit.user_id = user;
    credit.handle =
        Client::read<Network::cRegistPurchaseResultInfo>(game.send(A::registPurchaseInfo, regist)).handle;
    credit.product_id = "com.torvane.qmrx.3usd";
    EXPECT_EQ(game.send(A::creditPurchase, credit).code, cErrorCode::Error_AssertionFailed);
    EXPECT_EQ(info(game, user).charge_gem, charged);
    EXPECT_EQ(game.send(A::getPurchaseInfo, Network::cUserIdParam(user)).payload, "[]");
}

}  // namespace
}  // namespace Braxo::Local::Testing
