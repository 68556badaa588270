// The title's start sequence against a small wire server: wherever it stops short of the login,
// the publisher's input blocker goes and the buttons answer again; an account linked on another
// device is taken over before anything asks which account this device has.
#include <gtest/gtest.h>

#include "core/local_value.h"
#include "core/setting_base.h"
#include "screens/title_home/view_title.h"
#include "server/client_fixture.h"
#include "server/firebase_manager.h"
#include "server/pellorin_ui_manager.h"
#include "server/torvane_manager.h"

namespace Braxo::Testing {
namespace {

using View::mbView_Title;
using Exist = mbView_Title::eExistUser;

WireReply reply(std::string payload, bool hold = false) {
    WireReply r;
    r.payload = std::move(payload);
    r.hold = hold;
    return r;
}

class TitleSequence : public ClientTest {
  protected:
    TitleSequence() {
        screens.view = 12;  // the title
        GameObject::create("Sdk")->addComponent<Network::TorvaneManager>();
        GameObject::create("Link")->addComponent<Network::FirebaseManager>();
        auto overlay = GameObject::create("Overlay");
        blocker = GameObject::create("Blocker", &overlay->transform());
        blocker->setActive(false);
        overlay->addComponent<Network::PellorinUIManager>()->blockerImage = blocker;
        title = GameObject::create("VIEW_Title")->addComponent<mbView_Title>();
        // The boot's launch check passed, and the terms were agreed on an earlier start.
        session().setLaunchError(0);
        Sys::cSettingBase::setInt(mbView_Title::TERMS_KEY, 1);
        stepFrames(2);
    }
    size_t sent(const std::string& action) {
        size_t n = 0;
        for (const auto& request : server().received()) n += request.action == action;
        return n;
    }

    Ref<GameObject> blocker;
    Ref<mbView_Title> title;
};

TEST_F(TitleSequence, EveryStopBeforeTheLoginTakesTheBlockerDownAndFreesTheButtons) {
    ASSERT_EQ(title->maskUI(), 0);
    server().on("user/firebaseCheck",
                [](const WireRequest&) { return reply(R"({"userValidity":"valid"})"); });
    // The existing-user check ends the sequence for these codes, before the download.
    for (int code : {6, 48, 58}) {
        server().on("user/checkExistUser", [code](const WireRequest&) {
            return reply(R"({"error_code":)" + std::to_string(code) + "}");
        });
        const size_t before = sent("user/checkExistUser");
        title->OnClick_GameStart();
        ASSERT_TRUE(stepUntil([&] { return sent("user/checkExistUser") == before + 1; })) << code;
        ASSERT_TRUE(stepUntil([&] { return title->existUser() != Exist::Checking && title->maskUI() == 0; }))
            << code;
        EXPECT_EQ(title->existUser(), Exist::Cancel) << code;
        EXPECT_FALSE(blocker->activeSelf()) << code;
        session().setLaunchError(0);
    }
    EXPECT_EQ(sent("user/login"), 0u);

    // A failed login leaves the title as it was before the tap.
    blocker->setActive(true);
    title->setMaskUI(mbView_Title::eMaskUI_Login);
    title->onFailedGetUserInfo(5);
    EXPECT_FALSE(blocker->activeSelf());
    EXPECT_EQ(title->maskUI(), 0);
}

// Only a plain answer of the existing-user check means that the server knows no account for this
// device: an error reply of any other code ends the start and keeps what the device holds of its
// account (the user id, the party last chosen, the sort orders and lessons seen), so that the next tap signs
// in to it as it was.
TEST_F(TitleSequence, AnErrorAtTheExistingUserCheckKeepsTheStoredAccount) {
    server().on("user/firebaseCheck",
                [](const WireRequest&) { return reply(R"({"userValidity":"valid"})"); });
    for (int code : {5, 4, 49, 50, 999}) {
        Sys::cLocalValue::setUserId(41);
        Sys::cLocalValue::setPartyId(3);
        server().on("user/checkExistUser", [code](const WireRequest&) {
            return reply(R"({"error_code":)" + std::to_string(code) + "}");
        });
        const size_t before = sent("user/checkExistUser");
        title->OnClick_GameStart();
        ASSERT_TRUE(stepUntil([&] { return sent("user/checkExistUser") == before + 1; })) << code;
        ASSERT_TRUE(stepUntil([&] { return title->existUser() != Exist::Checking; })) << code;
        stepFrames(2);
        EXPECT_EQ(title->existUser(), Exist::Cancel) << code;
        EXPECT_EQ(Sys::cLocalValue::userId(), 41) << code;
        EXPECT_EQ(Sys::cLocalValue::partyId(), 3) << code;
        ASSERT_TRUE(stepUntil([&] { return title->maskUI() == 0; })) << code;
        EXPECT_FALSE(blocker->activeSelf()) << code;
        session().setLaunchError(0);
    }
    EXPECT_EQ(sent("user/login"), 0u);
}

// The handlers of a select-user window, which no step of the sequence offers, answer the
// existing-user question and leave no window current.
TEST_F(TitleSequence, TheSelectUserHandlersAnswerTheExistingUserQuestion) {
    struct Case {
        void (mbView_Title::*handler)();
        Exist answer;
    };
    for (Case c : {Case{&mbView_Title::OnClick_MigrateOldUser, Exist::Exist},
                   Case{&mbView_Title::OnClick_CreateNewUser, Exist::None},
                   Case{&mbView_Title::OnClick_CancelSelectUser, Exist::Cancel}}) {
        (title.get()->*c.handler)();
        EXPECT_EQ(title->existUser(), c.answer);
    }
}

TEST_F(TitleSequence, AnAccountLinkedElsewhereIsTakenOverBeforeTheDeviceIsAskedAbout) {
    server().on("user/firebaseCheck",
                [](const WireRequest&) { return reply(R"({"userValidity":"invalid"})"); });
    server().on("user/checkExistUser", [](const WireRequest&) { return reply(R"({"error_code":48})"); });
    // The overwrite answers late: nothing goes on until it has.
    server().hold();
    server().on("user/firebaseOverwrite", [](const WireRequest&) {
        return reply(R"({"result":"succeed","overwrittenUserId":77})", true);
    });
    title->OnClick_GameStart();
    ASSERT_TRUE(stepUntil([&] { return sent("user/firebaseOverwrite") == 1; }));
    stepFrames(60, 2);
    EXPECT_EQ(sent("user/checkExistUser"), 0u) << "the existing-user check waits for the overwrite";
    server().release();
    ASSERT_TRUE(stepUntil([&] { return sent("user/checkExistUser") == 1; }));
    EXPECT_EQ(Sys::cLocalValue::userId(), 77);
    ASSERT_TRUE(stepUntil([&] { return title->maskUI() == 0; }));
    session().setLaunchError(0);  // the check's 48 asked for an update

    // An overwrite that fails ends the sequence: the device makes no account of its own, and the
    // player can tap again.
    server().on("user/firebaseOverwrite", [](const WireRequest&) { return reply(R"({"error_code":4})"); });
    title->OnClick_GameStart();
    ASSERT_TRUE(stepUntil([&] { return sent("user/firebaseOverwrite") == 2; }));
    ASSERT_TRUE(stepUntil([&] { return title->maskUI() == 0 && !blocker->activeSelf(); }));
    stepFrames(30, 2);
    EXPECT_EQ(sent("user/checkExistUser"), 1u);
    EXPECT_EQ(sent("user/login"), 0u);
}

// "Not linked" before the login: the device starts afresh only when it holds another publisher
// user's account. An account whose link failed on an earlier start is kept, and so are the options
// that a new player set before the first start.
TEST_F(TitleSequence, AnUnlinkedPublisherAccountResetsOnlyAnotherPublisherUsersAccount) {
    server().on("user/firebaseCheck", [](const WireRequest&) { return reply(R"({"userValidity":"none"})"); });
    server().on("user/checkExistUser", [](const WireRequest&) { return reply(R"({"error_code":48})"); });
    Network::TorvaneManager::Instance()->user.userId = "publisher-7";
    constexpr const char* kOption = "probe_option";
    struct Case {
        const char* name;
        int storedUser;
        const char* owner;  // nullptr: never recorded
        bool reset;
    };
    for (Case c : {Case{"recorded as this publisher user", 41, "publisher-7", false},
                   Case{"made before any was recorded", 42, nullptr, false},
                   Case{"no account stored", 0, "publisher-9", false},
                   Case{"recorded as another publisher user", 43, "publisher-9", true}}) {
        Sys::cLocalValue::setUserId(c.storedUser);
        Sys::cSettingBase::deleteKeys(std::vector<std::string>{mbView_Title::ACCOUNT_PUBLISHER_KEY});
        if (c.owner) Sys::cSettingBase::setString(mbView_Title::ACCOUNT_PUBLISHER_KEY, c.owner);
        Sys::cSettingBase::setInt(kOption, 5);
        const size_t before = sent("user/checkExistUser");
        title->OnClick_GameStart();
        ASSERT_TRUE(stepUntil([&] { return sent("user/checkExistUser") == before + 1; })) << c.name;
        EXPECT_EQ(Sys::cLocalValue::userId(), c.reset ? 0 : c.storedUser) << c.name;
        EXPECT_EQ(Sys::cSettingBase::getInt(kOption, 0), c.reset ? 0 : 5) << c.name;
        EXPECT_EQ(Sys::cSettingBase::getInt(mbView_Title::TERMS_KEY, 0), 1) << c.name;
        ASSERT_TRUE(stepUntil([&] { return title->maskUI() == 0; })) << c.name;
        session().setLaunchError(0);
    }
    EXPECT_EQ(sent("user/firebaseOverwrite"), 0u);
}

}  // namespace
}  // namespace Braxo::Testing
