// The user, launch and tutorial operations of the facade through the real request client: each
// posts to its controller and action with the values it fills in, and its reply reaches the
// listener method of its type, after what the session keeps of it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client_fixture.h"
#include "core/game_config.h"
#include "core/local_value.h"
#include "server/account_records.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/records/ranking_records.h"
#include "server/user_listeners.h"
#include "server/user_records.h"

namespace Braxo::Network::Testing {
namespace {

using Net = cNetworkListenerManager;
using Braxo::Testing::WireReply;
using Braxo::Testing::WireRequest;

// Notes the name of every method that hears something, with the code of a failure.
class UserListener final : public iUserInfoListener,
                           public iDeviceInfoListener,
                           public iDeleteUserListener,
                           public iRecoverStaminaListener,
                           public iGetStaminaInfoListener,
                           public iGetUserGemInfoListener,
                           public iGetUserCoinInfoListener,
                           public iSetUserNameListener,
                           public iSetUserAvatarListener,
                           public iRegistUserBirthdayListener,
                           public iGetWeeklyRankingListListener,
                           public iGetWeeklyRankingListener,
                           public iSetUserPasswordListener,
                           public iGetUserPasswordListener,
                           public iResetUserPasswordListener,
                           public iUserNoticeListener,
                           public iCheckExistUserListener,
                           public IGetSocialMigrationPlatformListener,
                           public IPreRegistrationListener,
                           public iCheckLaunchListener,
                           public iUpdateTutorialStateListener,
                           public iGetTutorialStateListener {
  public:
    // Holds the calls in the order they came. Comparing the whole vector with one expected entry
    // checks the method, its code or text, and that nothing else was called.
    std::vector<std::string> heard;
    // Starts at -1, which is neither the id that the delete test stores nor the 0 that a cleared
    // id reads as.
    int64_t storedUserIdWhenDeleted = -1;

    void note(std::string what) { heard.push_back(std::move(what)); }
    // Joins name and code with a space, so code 24 on onFailedGetUserInfo is noted as
    // "onFailedGetUserInfo 24". The expected strings in the tests have to follow this form.
    void fail(const char* what, int code) { note(std::string(what) + " " + std::to_string(code)); }

    void onSuccessGetUserInfo(cReply<cUserInfo>) override { note("onSuccessGetUserInfo"); }
    void onFailedGetUserInfo(int c) override { fail("onFailedGetUserInfo", c); }
    void onSuccessGetDeviceInfo(cReply<cSystemInfo>) override { note("onSuccessGetDeviceInfo"); }
    void onFailedGetDeviceInfo(int c) override { fail("onFailedGetDeviceInfo", c); }
    void onSuccessDeleteUser() override {
        // Reads the stored id during the callback itself, because it is cleared afterwards and a
        // later look couldn't show which came first.
        storedUserIdWhenDeleted = Sys::cLocalValue::userId();
        note("onSuccessDeleteUser");
    }
    void onFailedDeleteUser(int c) override { fail("onFailedDeleteUser", c); }
    // Three operations end here: the recovery by the user, the one by item and the developer's.
    // The note can't tell them apart, so the tests check the posted action's JSON as well.
    void onSuccessRecoverStamina(cReply<cStaminaInfo>) override { note("onSuccessRecoverStamina"); }
    void onFailedRecoverStamina(int c) override { fail("onFailedRecoverStamina", c); }
    void onSuccessGetStaminaInfo(cReply<cStaminaInfo>) override { note("onSuccessGetStaminaInfo"); }
    void onFailedGetStaminaInfo(int c) override { fail("onFailedGetStaminaInfo", c); }
    void onSuccessGetUserGemInfo(cReply<cGemInfo>) override { note("onSuccessGetUserGemInfo"); }
    void onFailedGetUserGemInfo(int c) override { fail("onFailedGetUserGemInfo", c); }
    void onSuccessGetUserCoinInfo(cReply<cCoinInfo>) override { note("onSuccessGetUserCoinInfo"); }
    void onFailedGetUserCoinInfo(int c) override { fail("onFailedGetUserCoinInfo", c); }
    void onSuccessSetUserName() override { note("onSuccessSetUserName"); }
    void onFailedSetUserName(int c) override { fail("onFailedSetUserName", c); }
    void onSuccessSetUserAvatar() override { note("onSuccessSetUserAvatar"); }
    // The lower-case u is part of the interface's method name. The override and the expected
    // string in the failure test both have to keep it.
    void onFailedSetuserAvatar(int c) override { fail("onFailedSetuserAvatar", c); }
    void onSuccessRegistUserBirthday() override { note("onSuccessRegistUserBirthday"); }
    void onFailedRegistUserBirthday(int c) override { fail("onFailedRegistUserBirthday", c); }
    void onSuccessGetWeeklyRankingList(cReply<cWeeklyRankingList>) override {
        note("onSuccessGetWeeklyRankingList");
    }
    void onFailedGetWeeklyRankingList(int c) override { fail("onFailedGetWeeklyRankingList", c); }
    // Serves the ranking by id as well as the user's own ranking info, and their failures share
    // the method below in the same way.
    void onSuccessGetWeeklyRanking(cReply<cWeeklyRankingDetail>) override {
        note("onSuccessGetWeeklyRanking");
    }
    void onFailedGetWeeklyRanking(int c) override { fail("onFailedGetWeeklyRanking", c); }
    void onSuccessSetUserPassword() override { note("onSuccessSetUserPassword"); }
    void onFailedSetUserPassword(int c) override { fail("onFailedSetUserPassword", c); }
    void onSuccessGetUserPasswordLength(cReply<cUserPasswordLength>) override {
        note("onSuccessGetUserPasswordLength");
    }
    void onFailedGetUserPasswordLength(int c) override { fail("onFailedGetUserPasswordLength", c); }
    void onSuccessResetUserPassword() override { note("onSuccessResetUserPassword"); }
    void onFailedResetUserPassword(int c) override { fail("onFailedResetUserPassword", c); }
    void onSuccessGetUserNoticeCount(cReply<cUserNoticeCount>) override {
        note("onSuccessGetUserNoticeCount");
    }
    void onFailedGetUserNoticeCount(int c) override { fail("onFailedGetUserNoticeCount", c); }
    void onSuccessUpdateUserNoticeAccessDate() override { note("onSuccessUpdateUserNoticeAccessDate"); }
    void onFailedUpdateUserNoticeAccessDate(int c) override { fail("onFailedUpdateUserNoticeAccessDate", c); }
    void onSuccessCheckExistUser() override { note("onSuccessCheckExistUser"); }
    void onFailedCheckExistUser(int c) override { fail("onFailedCheckExistUser", c); }
    // Notes the text it was given along with its name, so the tests also see that the value was
    // read out of the reply's record.
    void OnSuccess(const std::string& platform) override { note("OnSuccess " + platform); }
    void OnFailure(int c) override { fail("OnFailure", c); }
    void OnResponse(const std::string& message) override { note("OnResponse " + message); }
    void onSuccessCheckLaunchInfo() override { note("onSuccessCheckLaunchInfo"); }
    void onFailedCheckLaunchInfo(int c) override { fail("onFailedCheckLaunchInfo", c); }
    void onSuccessUpdateTutorialState(cReply<cTutorialState>) override {
        note("onSuccessUpdateTutorialState");
    }
    void onFailedUpdateTutorialState(int c) override { fail("onFailedUpdateTutorialState", c); }
    void onSuccessGetTutorialState(cReply<cTutorialState>) override { note("onSuccessGetTutorialState"); }
    void onFailedGetTutorialState(int c) override { fail("onFailedGetTutorialState", c); }
};

class FacadeUser : public Braxo::Testing::ClientTest {
  protected:
    // Puts user 77 into the session before each test. The operations take the user id from there,
    // which is why 77 turns up in so many of the expected requests without being passed to a call.
    FacadeUser() {
        auto user = std::make_shared<cUserInfo>();
        user->user_id = 77;
        session().setUserInfo(user);
    }
    // The bundle cache version is a static value that launch checks overwrite, for instance with
    // 31. It goes back to the built-in version here, so that no later test in the same process
    // starts with it changed.
    ~FacadeUser() override {
        Sys::cGameConfig::ASSETBUNDLE_CACHE_VERSION = Sys::cGameConfig::BUNDLE_VERSION_CODE;
    }

    // Answers the action with the payload, runs the call and waits until its reply is handled;
    // gives the JSON the server received.
    std::string exchange(const std::string& action, const std::string& payload,
                         const std::function<void()>& call) {
        // The handler runs during the wait below and stays registered after it, so it holds its
        // own copy of the payload. Registering an action again, as the tests do with changing
        // replies, gives the next request the new payload.
        server().on(action, [payload](const WireRequest&) {
            WireReply reply;
            reply.payload = payload;
            return reply;
        });
        const size_t before = server().received().size();
        call();
        // The client has to be idle as well, because the server notes a request before its reply
        // has been handled. Without these two conditions a test could look at the listener or the
        // session too early.
        EXPECT_TRUE(stepUntil([&] {
            return server().received().size() > before && Network::cHttpClient::requestingCount() == 0 &&
                   Network::cHttpClient::queuedCount() == 0;
        }));
        // Gives an empty string when no new request came in, so the JSON of an earlier exchange
        // can't pass for this one's.
        return server().received().size() > before ? server().received().back().json : std::string();
    }
    static bool has(const std::string& json, const std::string& part) {
        return json.find(part) != std::string::npos;
    }

    // Passed to the operations by address. It is a member, so it outlives every exchange of its
    // test, but its notes pile up until a test clears them.
    UserListener listener;
};

TEST_F(FacadeUser, EachOperationPostsItsValuesAndReachesItsMethod) {
    struct Case {
        const char* action;
        // The listener comes in as an argument, so the rows need no captures and the table can be
        // built apart from any listener.
        std::function<void(UserListener*)> call;
        // An empty object is enough for success, as it still makes a record. An empty string makes
        // none and would end in the failure method of operations that need one.
        const char* payload;
        const char* heard;  // "" when the reply reaches nobody
        const char* sent;   // a piece of the request's JSON
    };
    using L = UserListener;
    // Some rows pin values that differ from what the call suggests. The user's own ranking info
    // sends a ranking id of -1 and not the 5 it was given, the password check sends the same text
    // as old and new password, and the device update sends the passed id 91 in place of the
    // session's 77. The password check is also the one row whose success reaches no method.
    const std::vector<Case> cases = {
        {"user/login", [](L* l) { Net::Login(l, true, false); }, R"({"user_id":77})", "onSuccessGetUserInfo",
         R"("delete_user":true,"migrate_user":false)"},
        {"user/getUserInfo", [](L* l) { Net::getUserInfo(l); }, R"({"user_id":77})", "onSuccessGetUserInfo",
         R"("user_id":77)"},
        {"user/getDeviceInfo", [](L* l) { Net::RequestDeviceInfo(l); }, "{}", "onSuccessGetDeviceInfo",
         R"("launch_date":"")"},
        {"user/recoverStamina", [](L* l) { Net::RecoverStamina(l, true); }, "{}", "onSuccessRecoverStamina",
         R"("user_id":77,"recover_half":true)"},
        {"user/recoverStaminaItem", [](L* l) { Net::RecoverStaminaItem(l, 8, 2); }, "{}",
         "onSuccessRecoverStamina", R"("user_id":77,"item_id":8,"item_count":2)"},
        {"debug/recoverStamina", [](L* l) { Net::DebugRecoverStamina(l, false); }, "{}",
         "onSuccessRecoverStamina", R"("recover_half":false)"},
        {"user/getStaminaInfo", [](L* l) { Net::GetUserStaminaInfo(l); }, "{}", "onSuccessGetStaminaInfo",
         R"("user_id":77)"},
        {"user/getGemInfo", [](L* l) { Net::getUserGemInfo(l); }, "{}", "onSuccessGetUserGemInfo",
         R"("user_id":77)"},
        {"user/getCoinInfo", [](L* l) { Net::getUserCoinInfo(l); }, "{}", "onSuccessGetUserCoinInfo",
         R"("user_id":77)"},
        {"user/setUserName", [](L* l) { Net::setUserName(l, std::string("Ria")); }, "{}",
         "onSuccessSetUserName", R"("user_id":77,"name":"Ria")"},
        {"user/setUserAvatarId", [](L* l) { Net::SetUserAvatarId(l, 12); }, "{}", "onSuccessSetUserAvatar",
         R"("user_id":77,"avatar_id":12)"},
        {"user/registUserBirthday", [](L* l) { Net::registUserBirthday(l, "2000-01"); }, "{}",
         "onSuccessRegistUserBirthday", R"("birthday":"2000-01","year":0)"},
        {"user/getWeeklyRankingList", [](L* l) { Net::GetWeeklyRankingList(l); }, "{}",
         "onSuccessGetWeeklyRankingList", R"("user_id":77)"},
        {"user/getWeeklyRanking", [](L* l) { Net::GetWeeklyRanking(l, 5); }, "{}",
         "onSuccessGetWeeklyRanking", R"("ranking_id":5)"},
        {"user/getWeeklyRankingUserInfo", [](L* l) { Net::GetWeeklyRankingUserInfo(l, 5); }, "{}",
         "onSuccessGetWeeklyRanking", R"("ranking_id":-1)"},
        {"user/updateUserPassword", [](L* l) { Net::UpdateUserPassword(l, "old", "new"); }, "{}",
         "onSuccessSetUserPassword", R"("password_old":"old","password":"new")"},
        {"user/checkUserPassword", [](L* l) { Net::CheckUserPassword(l, "pw"); }, "{}", "",
         R"("password_old":"pw","password":"pw")"},
        {"user/updateDeviceInfo", [](L* l) { Net::UpdateDeviceInfo(l, 91, "pw"); }, R"({"user_id":77})",
         "onSuccessGetUserInfo", R"("user_id":91,"password":"pw")"},
        {"user/getUserPasswordLength", [](L* l) { Net::GetUserPasswordLength(l); }, "{}",
         "onSuccessGetUserPasswordLength", R"("user_id":77)"},
        {"user/resetUserPassword", [](L* l) { Net::ResetUserPassword(l); }, "{}",
         "onSuccessResetUserPassword", R"("user_id":77)"},
        {"user/getUserAccessNoticeCount", [](L* l) { Net::GetUserNoticeCount(l); }, R"({"count":3})",
         "onSuccessGetUserNoticeCount", R"("user_id":77)"},
        {"user/updateUserNoticeAccessDate", [](L* l) { Net::UpdateUserNoticeAccessDate(l); }, "{}",
         "onSuccessUpdateUserNoticeAccessDate", R"("user_id":77)"},
        {"user/checkExistUser", [](L* l) { Net::CheckExistUser(l); }, "{}", "onSuccessCheckExistUser",
         R"("delete_user":false)"},
        {"user/getSocialMigrationPlatform", [](L* l) { Net::GetSocialMigrationPlatform(l); },
         R"({"socialMigrationPlatform":"google"})", "OnSuccess google", R"("user_id":77)"},
        {"manage/PreRegist", [](L* l) { Net::SendPreRegistrationReward(l); }, R"({"message":"thanks"})",
         "OnResponse thanks", R"("user_id":77,"coupon_key")"},
        {"launch/checkLaunchInfo", [](L* l) { Net::checkLaunchInfo(l); }, R"({"html":1})",
         "onSuccessCheckLaunchInfo", R"("is_ios":false)"},
        {"tutorial/updateTutorialState", [](L* l) { Net::updateTutorialState(l, eTutorialType::FirstBoss); },
         R"({"flag":3})", "onSuccessUpdateTutorialState", R"("user_id":77,"tutorial_type":1)"},
        {"tutorial/getTutorialState", [](L* l) { Net::getTutorialState(l, eTutorialType::FirstBoss); },
         R"({"flag":3})", "onSuccessGetTutorialState", R"("user_id":77})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Cleared for each row, as one listener serves the whole table and the comparison below
        // expects exactly one entry.
        listener.heard.clear();
        const std::string json = exchange(c.action, c.payload, [&] { c.call(&listener); });
        EXPECT_TRUE(has(json, c.sent)) << json;
        // Every request reports the client's version and the built-in bundle version, whatever the
        // launch check made of the bundle cache version.
        EXPECT_TRUE(has(json, R"("version":10302,"assetbundle_version":27,)")) << json;
        // Made into a string first because the field is a C string, and comparing that directly
        // would compare addresses.
        if (std::string(c.heard).empty())
            EXPECT_TRUE(listener.heard.empty());
        else
            EXPECT_EQ(listener.heard, std::vector<std::string>{c.heard});
    }
}

TEST_F(FacadeUser, RepliesKeepWhatTheSessionNeedsBeforeTheListenerHears) {
    // Differs from the session's user 77 on purpose, so the check shows that the id stored on the
    // device is meant and not the one in the session.
    Sys::cLocalValue::setUserId(4242);
    exchange("user/deleteUser", "{}", [&] { Net::DeleteUser(&listener); });
    EXPECT_EQ(listener.storedUserIdWhenDeleted, 4242) << "the listener hears first";
    // The id is cleared after the callback, so a listener that needs the old id has to read it
    // while it is being called.
    EXPECT_EQ(Sys::cLocalValue::userId(), 0);

    // A failed access-date update leaves the notice count; a failed count read clears it.
    exchange("user/getUserAccessNoticeCount", R"({"count":3})", [&] { Net::GetUserNoticeCount(&listener); });
    // An ASSERT, because the next line goes through the pointer and would crash the test run if
    // the reply had not been kept.
    ASSERT_TRUE(session().NoticeCount);
    EXPECT_EQ(session().NoticeCount->count, 3);
    // The server did not take note of the visit here, so the 3 notices still count as unread.
    exchange("user/updateUserNoticeAccessDate", R"({"error_code":24})",
             [&] { Net::UpdateUserNoticeAccessDate(&listener); });
    EXPECT_EQ(listener.heard.back(), "onFailedUpdateUserNoticeAccessDate 24");
    EXPECT_EQ(session().NoticeCount->count, 3);
    exchange("user/getUserAccessNoticeCount", R"({"error_code":24})",
             [&] { Net::GetUserNoticeCount(&listener); });
    EXPECT_EQ(listener.heard.back(), "onFailedGetUserNoticeCount 24");
    // The kept object stays and only its count drops from 3 to 0, so code that reads the count
    // after a failed request finds no old number.
    EXPECT_EQ(session().NoticeCount->count, 0);
    // Brings the count back up to 2, since the failed read has just set it to 0. Without this step
    // the 0 after the update would prove nothing.
    exchange("user/getUserAccessNoticeCount", R"({"count":2})", [&] { Net::GetUserNoticeCount(&listener); });
    exchange("user/updateUserNoticeAccessDate", "{}", [&] { Net::UpdateUserNoticeAccessDate(&listener); });
    EXPECT_EQ(session().NoticeCount->count, 0) << "a read notice leaves nothing to count";

    // The tutorial flags go into the session; a reply without a record fails with 5.
    exchange("tutorial/getTutorialState", R"({"flag":5})",
             [&] { Net::getTutorialState(&listener, eTutorialType::FirstPlay); });
    EXPECT_EQ(session().userInfo()->tutorial_state.flag, 5);
    // Asks the session and not the listener, which shows that the flags of the reply were stored
    // where the rest of the game looks them up.
    EXPECT_TRUE(session().checkClearTutorial(static_cast<int64_t>(eTutorialType::FirstGameOver)));
    exchange("tutorial/updateTutorialState", "",
             [&] { Net::updateTutorialState(&listener, eTutorialType::FirstBoss); });
    // This 5 is the error code for the missing record. It has nothing to do with the flags, which
    // happen to be 5 as well from the reply before.
    EXPECT_EQ(listener.heard.back(), "onFailedUpdateTutorialState 5");
    EXPECT_EQ(session().userInfo()->tutorial_state.flag, 5) << "the flags stay";
}

TEST_F(FacadeUser, LaunchCheckClearsTheBundleCacheOnlyForANewerStamp) {
    // The first reply below brings the same stamp, 500, and so is not newer. The second brings
    // 900, which is.
    Sys::cLocalValue::setCacheClearTime(500);
    const std::string reply =
        R"({"assetbundle_cache_version":31,"cache_clear":500,"launch_date":"2030-01-01 00:00:00"})";
    exchange("launch/checkLaunchInfo", reply, [&] { Net::checkLaunchInfo(&listener); });
    EXPECT_EQ(Sys::cLocalValue::cacheClearTime(), 500);
    // The cache version is taken from the reply even though its stamp was not newer, so the two
    // values are handled independently.
    EXPECT_EQ(Sys::cGameConfig::ASSETBUNDLE_CACHE_VERSION, 31u);
    exchange("launch/checkLaunchInfo", R"({"assetbundle_cache_version":31,"cache_clear":900})",
             [&] { Net::checkLaunchInfo(&listener); });
    // The newer stamp replaces the stored one, so a further launch check that still brings 900 no
    // longer counts as newer.
    EXPECT_EQ(Sys::cLocalValue::cacheClearTime(), 900);
    // The next request still reports the built-in bundle version.
    const std::string json = exchange("user/getGemInfo", "{}", [&] { Net::getUserGemInfo(&listener); });
    // By now the cache version is 31. The 27 in the request shows that requests don't read that
    // value.
    EXPECT_TRUE(has(json, R"("assetbundle_version":27,)")) << json;
}

TEST_F(FacadeUser, FailuresReachOnlyTheMethodsTheirTypesHave) {
    struct Case {
        const char* action;
        std::function<void(UserListener*)> call;
        const char* heard;  // "" when no method hears the failure
    };
    using L = UserListener;
    // The expected names follow the listener type and not the operation: the device update fails
    // through the user info method, and the user's ranking info through the weekly ranking one.
    // The rows with an empty name belong to types that have no method for a failure, so their
    // screens hear nothing.
    const std::vector<Case> cases = {
        {"user/getWeeklyRankingUserInfo", [](L* l) { Net::GetWeeklyRankingUserInfo(l, 1); },
         "onFailedGetWeeklyRanking 24"},
        {"user/updateDeviceInfo", [](L* l) { Net::UpdateDeviceInfo(l, 1, "pw"); }, "onFailedGetUserInfo 24"},
        {"user/setUserAvatarId", [](L* l) { Net::SetUserAvatarId(l, 1); }, "onFailedSetuserAvatar 24"},
        {"user/checkExistUser", [](L* l) { Net::CheckExistUser(l); }, "onFailedCheckExistUser 24"},
        {"user/checkUserPassword", [](L* l) { Net::CheckUserPassword(l, "pw"); }, ""},
        {"user/getSocialMigrationPlatform", [](L* l) { Net::GetSocialMigrationPlatform(l); }, ""},
        {"manage/PreRegist", [](L* l) { Net::SendPreRegistrationReward(l); }, ""},
        {"tutorial/getTutorialState", [](L* l) { Net::getTutorialState(l, eTutorialType::FirstPlay); },
         "onFailedGetTutorialState 24"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        listener.heard.clear();
        // Each row gets the same code, so the expected strings differ only in the method. The wait
        // watches the client and not the listener, which lets it end for the silent rows too.
        exchange(c.action, R"({"error_code":24})", [&] { c.call(&listener); });
        if (std::string(c.heard).empty())
            EXPECT_TRUE(listener.heard.empty());
        else
            EXPECT_EQ(listener.heard, std::vector<std::string>{c.heard});
    }
}

}  // namespace
}  // namespace Braxo::Network::Testing
