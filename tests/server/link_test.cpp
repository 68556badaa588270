// The account link and the overlay panels' share reward through the real client: answers and
// failures both reach the caller, so the title and the panels never wait for ever.
#include <gtest/gtest.h>

#include "client_fixture.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/animation/controller.h"
#include "engine/device/sdk_standin.h"
#include "server/firebase_manager.h"
#include "server/pellorin_ui_manager.h"

namespace Braxo::Testing {
namespace {

using Network::FirebaseCheckResult;
using Network::FirebaseManager;
using Network::FirebasePlatform;

// Drives the account-link manager and the overlay panels against scripted server answers. A test
// sets a canned payload for a route, makes the call, steps frames until a callback, listener or
// state changes, and then reads the requests the server recorded. Two fixtures build the scene
// objects first, because the tests reach both managers through their Instance(). The panel tests
// also need a small animator controller, built here, whose states show whether a panel ended open
// or folded away.
WireReply linkReply(std::string payload) {
    WireReply r;
    r.payload = std::move(payload);
    return r;
}

// Keeps both outcomes in one list, so a test can wait on its size and check order as well as
// content. The prefix tells a user id from an error code.
struct Overwrite final : Network::IFirebaseOverwriteListener {
    std::vector<std::string> heard;
    void OnFirebaseOverwriteSuccess(int id) override { heard.push_back("id " + std::to_string(id)); }
    void OnFirebaseOverwriteFailure(int code) override { heard.push_back("failed " + std::to_string(code)); }
};

class LinkTest : public ClientTest {
  protected:
    // The component must exist before a test calls link(), which dereferences Instance() without a
    // check.
    LinkTest() {
        auto object = GameObject::create("Link");
        object->addComponent<FirebaseManager>();
        m_User.userId = "publisher-7";
        m_User.loginType = "FB";
    }
    FirebaseManager& link() { return *FirebaseManager::Instance(); }
    Network::RuvoSDKUserModel m_User;
};

TEST_F(LinkTest, CheckAnswersWithTheMappedResultAndDefaultOnFailure) {
    struct Case {
        const char* payload;
        FirebaseCheckResult result;
    };
    // The result strings match by exact case: "valid" gives Valid but "VALID" falls to Default. An
    // error code and an empty payload also arrive as Default, so the callback runs on failure too.
    const Case cases[] = {
        {R"({"userValidity":"none"})", FirebaseCheckResult::None},
        {R"({"userValidity":"valid"})", FirebaseCheckResult::Valid},
        {R"({"userValidity":"VALID"})", FirebaseCheckResult::Default},
        {R"({"userValidity":"invalid"})", FirebaseCheckResult::Invalid},
        {R"({"error_code":17})", FirebaseCheckResult::Default},
        {"", FirebaseCheckResult::Default},
    };
    for (const Case& c : cases) {
        // The handler holds c by reference, so the wait below must see the answer before the loop
        // moves to the next case.
        server().on("user/firebaseCheck", [&](const WireRequest&) { return linkReply(c.payload); });
        // Default is a real answer here, so the optional is what tells "answered Default" from
        // "not answered yet".
        std::optional<FirebaseCheckResult> answer;
        link().FirebaseCheck(m_User, [&](FirebaseCheckResult r) { answer = r; });
        ASSERT_TRUE(stepUntil([&] { return answer.has_value(); })) << c.payload;
        EXPECT_EQ(*answer, c.result) << c.payload;
    }
    // The front is the oldest request, the one from the first case; the user is the same in every
    // case, so one request is enough to check.
    auto sent = server().received().front().json;
    EXPECT_NE(sent.find(R"("uuid_token":)"), std::string::npos);
    // The token sent is the user id that the fixture put in m_User.
    EXPECT_NE(sent.find(R"("firebase_token":"publisher-7")"), std::string::npos) << sent;
}

TEST_F(LinkTest, SignInIsTrueOnlyForSucceedAndFalseOnFailure) {
    struct Case {
        const char* payload;
        bool signedIn;
    };
    // c is a copy that lives for one pass, and the handler refers to it, so a request must not
    // outlast its pass. The error answer must give false rather than leave the caller without a
    // callback.
    for (Case c : {Case{R"({"firebaseSignIn":"succeed"})", true},
                   Case{R"({"firebaseSignIn":"failure"})", false}, Case{R"({"error_code":9})", false}}) {
        server().on("user/firebaseSignIn", [&](const WireRequest&) { return linkReply(c.payload); });
        std::optional<bool> answer;
        link().FirebaseSignIn(m_User, [&](bool ok) { answer = ok; });
        ASSERT_TRUE(stepUntil([&] { return answer.has_value(); })) << c.payload;
        EXPECT_EQ(*answer, c.signedIn) << c.payload;
    }
    // The fixture's login type "FB" goes out under the platform's full name, so the conversion
    // runs before the request is built.
    EXPECT_NE(server().received().front().json.find(R"("platform":"Facebook")"), std::string::npos);
}

TEST_F(LinkTest, OverwriteReportsTheNewUserOrTheFailure) {
    Overwrite listener;
    server().on("user/firebaseOverwrite",
                [](const WireRequest&) { return linkReply(R"({"overwrittenUserId":31})"); });
    // The manager gets a plain pointer to a local, so the listener has to live until the answer is
    // in; the waits below see to that.
    link().FirebaseOverwrite(m_User, &listener);
    ASSERT_TRUE(stepUntil([&] { return listener.heard.size() == 1; }));
    // The route changes after the first answer has been heard; changed earlier, the first request
    // could have met the error instead.
    server().on("user/firebaseOverwrite",
                [](const WireRequest&) { return linkReply(R"({"error_code":50})"); });
    link().FirebaseOverwrite(m_User, &listener);
    ASSERT_TRUE(stepUntil([&] { return listener.heard.size() == 2; }));
    // The server's own numbers come through: 31 as the new user id, 50 as the failure code.
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"id 31", "failed 50"}));
}

// The provider operations have no provider behind them: nothing is sent and no callback runs; the
// sign-in without arguments sends the kept platform and key; a hidden game stands still.
TEST_F(LinkTest, ProviderOperationsDoNothingAndTheKeptSignInSendsItsPlatform) {
    int called = 0;
    auto count = [&] { ++called; };
    link().GoogleLogin(true, false, count, count);
    link().FacebookLogin(false, true, count, count);
    link().FirebaseSignOut(true);
    link().FirebaseCheck();
    link().FirebaseOverwrite(count);
    link().InitCallback();
    link().ShowCurrentUserInfo();
    // A few frames give a deferred callback or request time to show up before the counts are
    // checked.
    stepFrames(5);
    EXPECT_EQ(called, 0);
    // This also clears the way for the next step, which takes the first recorded request to be the
    // kept sign-in.
    EXPECT_TRUE(server().received().empty());

    server().on("user/firebaseSignIn",
                [](const WireRequest&) { return linkReply(R"({"firebaseSignIn":"succeed"})"); });
    link().platform = FirebasePlatform::Torvane;
    link().firebaseToken = "kept-key";
    link().FirebaseSignIn();
    ASSERT_TRUE(stepUntil([&] { return !server().received().empty(); }));
    const std::string sent = server().received().front().json;
    // One search string covers both fields, so it also fixes their order and that nothing stands
    // between them.
    EXPECT_NE(sent.find(R"("platform":"Torvane","firebase_token":"kept-key")"), std::string::npos) << sent;

    // The argument tells whether the game is visible: false stops time and true sets the scale
    // back to 1.
    link().OnHideVexel(false);
    EXPECT_EQ(gameTime().timeScale(), 0.0f);
    link().OnHideVexel(true);
    EXPECT_EQ(gameTime().timeScale(), 1.0f);

    // The login record as the publisher's answer gives it, field by field.
    Network::RuvoSDKUserModel user("0", "ok", "sig", "1700000000", "publisher-8", "google");
    EXPECT_EQ(FirebaseManager::ConvertRuvoSDKPlatformStringToFirebasePlatform(user),
              FirebasePlatform::Google);
    // value_or turns an absent field into an empty string, so a lost field fails the comparison
    // instead of reading an empty optional.
    EXPECT_EQ(user.userId.value_or(""), "publisher-8");
    EXPECT_EQ(user.sign.value_or(""), "sig");
}

// The conversion is static and needs no scene, so this runs without the fixture.
TEST(LinkPlatform, LoginTypesMapToPlatforms) {
    struct Case {
        std::optional<std::string> type;
        FirebasePlatform platform;
    };
    // Short and long names both lead to Facebook, while an unknown, an empty and an absent type
    // all fall back to Guest.
    const Case cases[] = {
        {"Torvane", FirebasePlatform::Torvane},       {"google", FirebasePlatform::Google},
        {"Apple", FirebasePlatform::SignInWithApple}, {"fb", FirebasePlatform::Facebook},
        {"facebook", FirebasePlatform::Facebook},     {"VexelEditor", FirebasePlatform::VexelEditor},
        {"unique", FirebasePlatform::Guest},          {"", FirebasePlatform::Guest},
        {std::nullopt, FirebasePlatform::Guest}};
    for (const Case& c : cases) {
        Network::RuvoSDKUserModel user;
        user.loginType = c.type;
        EXPECT_EQ(FirebaseManager::ConvertRuvoSDKPlatformStringToFirebasePlatform(user), c.platform)
            << c.type.value_or("(absent)");
    }
}

// The share panel as the overlay has it: a sheet over the screen, off until opened, and on it a
// panel whose animator opens on "Open" and folds away on "Close", from any state; every state
// plays the same quarter-second clip.
std::shared_ptr<AnimatorController> panelController(const std::shared_ptr<AnimationClip>& clip) {
    // With a follow-up state the result leaves by itself through its exit time, with no trigger
    // needed; without one it rests until an any-state trigger moves it.
    auto state = [&](const char* name, const char* then = nullptr) {
        AnimatorState s;
        s.name = name;
        s.clip = clip;
        if (then) {
            AnimatorTransition t;
            t.to = then;
            t.hasExitTime = true;
            t.exitTime = 1;
            s.transitions.push_back(t);
        }
        return s;
    };
    auto on = [](const char* trigger, const char* to) {
        AnimatorTransition t;
        t.to = to;
        t.conditions = {{trigger, ConditionMode::If}};
        return t;
    };
    auto controller = makeObject<AnimatorController>();
    controller->setParameters({{"Open", ParameterType::Trigger}, {"Close", ParameterType::Trigger}});
    // PanelOpen runs on into PanelShown and PanelClose into PanelHidden, so the two resting states
    // tell how the last trigger ended.
    controller->setStates({state("PanelHidden"), state("PanelOpen", "PanelShown"), state("PanelShown"),
                           state("PanelClose", "PanelHidden")});
    // Because these start from any state, a Close fired at an already hidden panel is still taken,
    // and one left pending can fold a panel that has just opened.
    controller->setAnyState({on("Open", "PanelOpen"), on("Close", "PanelClose")});
    controller->setDefaultState("PanelHidden");
    return controller;
}

std::shared_ptr<AnimationClip> quarterSecond() {
    auto clip = makeObject<AnimationClip>();
    clip->setName("fold");
    clip->setLength(0.25f);
    clip->setLoop(false);
    return clip;
}

class PanelTest : public ClientTest {
  protected:
    // The members' initialisers have run by now, so m_Controller is ready to hand to the animator.
    PanelTest() {
        auto object = GameObject::create("Panels");
        m_Blocker = GameObject::create("Blocker", &object->transform());
        m_Blocker->setActive(false);
        m_Share = GameObject::create("Share", &object->transform());
        m_Share->setActive(false);
        // The animator sits on a child of the sheet, so folding the panel and switching the sheet
        // off are separate things to check.
        auto panel = GameObject::create("Panel", &m_Share->transform());
        m_Fold = panel->addComponent<Animator>();
        m_Fold->setController(m_Controller);
        auto panels = object->addComponent<Network::PellorinUIManager>();
        panels->blockerImage = m_Blocker;
        panels->socialShareArea = m_Share;
        panels->socialShareAnimator = m_Fold;
    }
    Network::PellorinUIManager& panels() { return *Network::PellorinUIManager::Instance(); }
    Ref<GameObject> m_Blocker;
    // The animator and its states hold these weakly.
    std::shared_ptr<AnimationClip> m_Clip = quarterSecond();
    // Must stay declared after m_Clip: members are initialised in declaration order, and this one
    // reads the clip.
    std::shared_ptr<AnimatorController> m_Controller = panelController(m_Clip);
    Ref<GameObject> m_Share;
    Ref<Animator> m_Fold;
};

TEST_F(PanelTest, AFailedRewardReleasesTheBlockerAndTheShare) {
    server().on("manage/addSocialShareCompleteReward",
                [](const WireRequest&) { return linkReply(R"({"error_code":5})"); });
    // Setting the field stands in for a share under way; it is what the return of focus acts on.
    panels().socialSharingProcess = Network::PellorinUIManager::SocialSharingProcess::LINE;
    engine().notifyFocus(true);  // back from the LINE share
    // Checked before any frame is stepped: the blocker goes up within the focus call itself.
    EXPECT_TRUE(m_Blocker->activeSelf());
    // Waits for the blocker to drop as well, since a recorded request alone does not mean its
    // answer was handled.
    ASSERT_TRUE(stepUntil([&] { return !server().received().empty() && !m_Blocker->activeSelf(); }));
    EXPECT_EQ(panels().socialSharingProcess, Network::PellorinUIManager::SocialSharingProcess::Default);
}

TEST_F(PanelTest, ARewardedShareEndsWithTheBlockerOff) {
    server().on("manage/addSocialShareCompleteReward",
                [](const WireRequest&) { return linkReply(R"({"message":"success"})"); });
    // Calls the reward directly, without a LINE share or a focus change before it.
    panels().AddSocialShareCompleteReward(true);
    ASSERT_TRUE(stepUntil([&] { return !server().received().empty(); }));
    // The request being recorded comes first; the state and the blocker settle some frames later,
    // so they get a wait of their own.
    ASSERT_TRUE(stepUntil(
        [&] {
            return panels().socialSharingProcess ==
                       Network::PellorinUIManager::SocialSharingProcess::Default &&
                   !m_Blocker->activeSelf();
        },
        200));
}

// A LINE share's reward comes with the return to the game, which may be after the player closed the
// panel; the panel opened again afterwards opens, instead of folding away under its sheet, which
// covered the screen and took every touch.
TEST_F(PanelTest, ARewardForAClosedPanelLeavesTheNextOpeningOpen) {
    server().on("manage/addSocialShareCompleteReward",
                [](const WireRequest&) { return linkReply(R"({"message":"success"})"); });
    panels().OpenSocialShareArea();
    ASSERT_TRUE(stepUntil([&] { return m_Fold->currentStateName() == "PanelShown"; }, 120));
    // Set while the panel is open and left in place through the close, so the reward is still owed
    // when focus returns.
    panels().socialSharingProcess = Network::PellorinUIManager::SocialSharingProcess::LINE;
    panels().CloseSocialShareArea(false);
    // The sheet goes off some frames after the close call, so the test waits for it before
    // bringing the focus back.
    ASSERT_TRUE(stepUntil([&] { return !m_Share->activeSelf(); }, 120));

    engine().notifyFocus(true);  // back from LINE, the panel already closed
    // The process stays at LINE until the answer is handled, so Default marks that moment.
    ASSERT_TRUE(stepUntil([&] {
        return !server().received().empty() &&
               panels().socialSharingProcess == Network::PellorinUIManager::SocialSharingProcess::Default;
    }));  // the linkReply taken in
    // Leaves time for a late effect of the reward to reopen the sheet or raise the blocker.
    stepFrames(60);
    EXPECT_FALSE(m_Share->activeSelf());
    EXPECT_FALSE(m_Blocker->activeSelf());

    panels().OpenSocialShareArea();
    stepFrames(60);
    EXPECT_TRUE(m_Share->activeSelf());
    // A Close left over from the reward would have led through PanelClose to PanelHidden within
    // these frames; PanelShown proves that none was waiting.
    EXPECT_EQ(m_Fold->currentStateName(), "PanelShown");
    EXPECT_FALSE(m_Blocker->activeSelf());
}

}  // namespace
}  // namespace Braxo::Testing
