// The retry window against the real client: requests fail in transport into it, the player answers,
// and what was collected is sent again or let go. A request failing while the window closes gets
// the same answer as the others; the loading window that Retry opens again covers the screen until
// the requests sent again have ended, however they end, and stays up for no one.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/event_system.h"
#include "framework/back_button_manager.h"
#include "framework/retry_server_access.h"
#include "framework/screens_for_network.h"
#include "framework/view_controller.h"
#include "framework/window_controller.h"
#include "server/client_fixture.h"
#include "server/network_listener_manager.h"
#include "server/quiet_screens.h"
#include "server/request_dropped.h"
#include "server/user_listeners.h"

namespace Braxo::Testing {
namespace {

using Network::cNetworkListenerManager;
using View::mbWindow_RetryServerAccess;
using View::mbWindowController;

// The screens' side of a transport failure as the game has it: the request joins the retry window
// when that is the current window, else a new retry window opens over the view in its place of the
// loading window.
class RetryScreens final : public Testing::QuietScreens {
  public:
    int view = 1;  // Home
    int joined = 0;
    int opened = 0;
    Ref<GameObject> retryTemplate;
    Ref<GameObject> under;

    int currentView() const override { return view; }
    bool addToCurrentRetryWindow(const std::shared_ptr<Network::cHttpClient>& request) override {
        auto* windows = mbWindowController::instance();
        if (!windows || !windows->windowObj()) return false;
        auto retry = windows->windowObj()->getComponent<mbWindow_RetryServerAccess>();
        if (!retry) return false;
        ++joined;
        retry->setHttpClient(request, windows->IsOpenLoading());
        return true;
    }
    void openRetryWindow(const std::shared_ptr<Network::cHttpClient>& request) override {
        auto* windows = mbWindowController::instance();
        bool loading = windows->IsOpenLoading();
        windows->CloseLoading();
        windows->OpenWindow("RetryServerAccess", {retryTemplate}, under.get(), {});
        ++opened;
        if (auto retry = windows->windowObj()->getComponent<mbWindow_RetryServerAccess>())
            retry->setHttpClient(request, loading);
    }
};

// A sender of two requests that hears their replies and their drops.
struct Sender final : Network::iGetStaminaInfoListener,
                      Network::iUserInfoListener,
                      Network::iRequestDroppedListener {
    enum class eOnReply { LeavesLoading, ClosesLoading, AsksAgain };
    std::vector<std::string> heard;
    // What the screen does with the loading window on a reply: leaves it (its own was put away for
    // the retry window), closes it, or closes it and asks again under a loading window of its own.
    eOnReply onReply = eOnReply::ClosesLoading;
    Ref<GameObject> under;

    void onSuccessGetStaminaInfo(Network::cReply<Network::cStaminaInfo>) override { replied("stamina"); }
    void onFailedGetStaminaInfo(int code) override { heard.push_back("failed " + std::to_string(code)); }
    void onSuccessGetUserInfo(Network::cReply<Network::cUserInfo>) override { replied("user"); }
    void onFailedGetUserInfo(int code) override { heard.push_back("failed " + std::to_string(code)); }
    void onRequestDropped(Network::eListenerType) override { heard.push_back("dropped"); }

    void replied(const std::string& what) {
        heard.push_back(what);
        auto* windows = mbWindowController::instance();
        if (onReply != eOnReply::LeavesLoading) windows->CloseLoading();
        if (onReply == eOnReply::AsksAgain) windows->OpenLoading(under.get(), {});
    }
};

class RetryResend : public ClientTest {
  protected:
    RetryResend() {
        GameObject::create("EventSystem")->addComponent<EventSystem>();
        root = GameObject::create("ViewController");
        auto views = GameObject::create("Views", &root->transform());
        home = GameObject::create("VIEW_Home", &views->transform());
        windows = root->addComponent<mbWindowController>();
        root->addComponent<Sys::mbBackButtonManager>();
        sender.under = home;
        loadingTemplate = GameObject::createTemplate("WINDOW_Loading");
        windows->m_loadingPrefab = Ref<GameObject>(loadingTemplate.get());
        retryTemplate = GameObject::createTemplate("WINDOW_RetryServerAccess");
        retryTemplate->addComponent<mbWindow_RetryServerAccess>();
        retryScreens.retryTemplate = Ref<GameObject>(retryTemplate.get());
        retryScreens.under = home;
        Network::setNetworkScreens(&retryScreens);
        server().on("user/getStaminaInfo", [this](const WireRequest&) { return answer(false); });
        server().on("user/getUserInfo", [this](const WireRequest&) { return answer(true); });
    }

    // A reply lost on the way while `failing`, else an answer; the user record's reply waits for
    // release() when `holdUser` is set.
    WireReply answer(bool user) {
        WireReply r;
        r.payload = "{}";
        if (failing) r.status = 500;
        r.hold = user && holdUser;
        return r;
    }

    Ref<mbWindow_RetryServerAccess> retryWindow() {
        auto current = windows->windowObj();
        return current ? current->getComponent<mbWindow_RetryServerAccess>() : nullptr;
    }
    int sent(const std::string& action) {
        int n = 0;
        for (const WireRequest& request : server().received()) n += request.action == action;
        return n;
    }
    // Lets the transfers end without a frame going by, so that what they bring is dispatched in the
    // next frame.
    void letTransfersEnd() {
        auto& http = Sys::Platform::http();
        for (int i = 0; i < 2000 && http.inFlight() > 0; ++i) {
            http.wait(5);
            http.poll();
        }
    }
    // The loading window the screen puts up as it asks; its request fails into the retry window.
    void askUnderLoading() {
        windows->OpenLoading(home.get(), {});
        cNetworkListenerManager::GetUserStaminaInfo(&sender);
        ASSERT_TRUE(stepUntil([&] { return retryWindow() && !windows->IsOpenLoading(); }));
    }

    bool failing = true;
    bool holdUser = false;
    RetryScreens retryScreens;
    Sender sender;
    Ref<GameObject> root, home;
    Ref<mbWindowController> windows;
    std::shared_ptr<GameObject> loadingTemplate, retryTemplate;
};

// Two requests out; the first fails and opens the retry window, the second fails just after the
// player has answered, while the window is still closing. It is sent again with the others on Retry,
// and its sender hears of the drop with the others on Cancel.
TEST_F(RetryResend, ARequestFailingWhileTheWindowClosesGetsTheSameAnswer) {
    for (bool retry : {true, false}) {
        SCOPED_TRACE(retry ? "Retry" : "Cancel");
        failing = true;
        holdUser = true;
        server().hold();
        sender.heard.clear();
        retryScreens.joined = 0;
        const int usersBefore = sent("user/getUserInfo");
        cNetworkListenerManager::GetUserStaminaInfo(&sender);
        cNetworkListenerManager::getUserInfo(&sender);
        ASSERT_TRUE(stepUntil([&] { return retryWindow() && server().open() == 1; }));
        Ref<mbWindow_RetryServerAccess> window = retryWindow();
        if (retry)
            window->OnClick_Retry();
        else
            window->OnClick_Cancel();
        failing = false;
        stepFrames(1);
        server().release();
        letTransfersEnd();
        stepFrames(1);
        ASSERT_EQ(retryScreens.joined, 1) << "the second failed while the window was still current";
        ASSERT_TRUE(stepUntil([&] { return !window; }));
        if (retry) {
            EXPECT_TRUE(stepUntil([&] { return sender.heard.size() == 2; }, 600));
            EXPECT_EQ(sent("user/getUserInfo"), usersBefore + 2) << "sent again";
            EXPECT_EQ(retryScreens.opened, 1) << "no second retry window";
        } else {
            stepFrames(60);
            EXPECT_EQ(sender.heard, (std::vector<std::string>{"dropped", "dropped"}));
        }
        retryScreens.opened = 0;
    }
}

// Two requests sent again under one Retry: the screen closes its loading window on the first reply,
// as screens do, and the cover stays up all the same until the second has ended too.
TEST_F(RetryResend, TheCoverStaysUntilTheLastRequestSentAgainHasEnded) {
    failing = true;
    sender.onReply = Sender::eOnReply::ClosesLoading;
    windows->OpenLoading(home.get(), {});
    cNetworkListenerManager::GetUserStaminaInfo(&sender);
    cNetworkListenerManager::getUserInfo(&sender);
    ASSERT_TRUE(
        stepUntil([&] { return retryWindow() && retryScreens.joined == 1 && !windows->IsOpenLoading(); }));
    failing = false;
    holdUser = true;
    server().hold();
    retryWindow()->OnClick_Retry();
    ASSERT_TRUE(stepUntil([&] { return sender.heard.size() == 1; }));
    ASSERT_EQ(sender.heard.front(), "stamina");
    for (int frame = 0; frame < 30; ++frame) {
        stepFrames(1);
        ASSERT_TRUE(windows->IsOpenLoading()) << "uncovered " << frame << " frames after the first reply";
    }
    server().release();
    ASSERT_TRUE(stepUntil([&] { return sender.heard.size() == 2; }));
    stepFrames(2);
    EXPECT_FALSE(windows->IsOpenLoading()) << "no loading window left";
    EXPECT_TRUE(Sys::mbBackButtonManager::isEnable());
}

// The game's own screens, with no view to open a retry window on (the boot's scene has none): the
// request is given up, and its sender hears so instead of waiting for good.
TEST_F(RetryResend, ARequestWithNoScreenToBeOfferedOnIsGivenUpAndItsSenderTold) {
    View::nameScreensForNetwork();
    ASSERT_FALSE(View::mbViewController::instance());
    failing = true;
    cNetworkListenerManager::GetUserStaminaInfo(&sender);
    ASSERT_TRUE(stepUntil([&] { return !sender.heard.empty(); }));
    EXPECT_EQ(sender.heard, (std::vector<std::string>{"dropped"}));
    EXPECT_FALSE(retryWindow());
}

// After Retry the loading window covers the screen from the tap until the request sent again has
// ended, and then no loading window is left, whether the request is answered (and the screen closes
// its loading window, or not, or asks again under its own), fails again into a new retry window that
// the player cancels, or is dropped without a window in a battle.
TEST_F(RetryResend, RetryCoversTheScreenUntilTheRequestsSentAgainHaveEnded) {
    using eOnReply = Sender::eOnReply;
    enum class eEnd { Answered, FailsAgainCancelled, DroppedInBattle };
    struct Case {
        const char* name;
        eEnd end;
        eOnReply onReply;
    };
    const Case cases[] = {
        {"answered, the screen leaves the loading window", eEnd::Answered, eOnReply::LeavesLoading},
        {"answered, the screen closes it", eEnd::Answered, eOnReply::ClosesLoading},
        {"answered, the screen asks again under its own", eEnd::Answered, eOnReply::AsksAgain},
        {"fails again, cancelled", eEnd::FailsAgainCancelled, eOnReply::ClosesLoading},
        {"dropped in a battle", eEnd::DroppedInBattle, eOnReply::ClosesLoading},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const eEnd end = c.end;
        failing = true;
        sender.heard.clear();
        sender.onReply = c.onReply;
        retryScreens.view = 1;
        askUnderLoading();
        int before = sent("user/getStaminaInfo");
        failing = end == eEnd::FailsAgainCancelled || end == eEnd::DroppedInBattle;
        if (end == eEnd::DroppedInBattle) retryScreens.view = 3;
        server().hold();
        holdUser = false;
        // The stamina reply is held too while the server holds: the handler's reply waits.
        server().on("user/getStaminaInfo", [this](const WireRequest&) {
            WireReply r = answer(false);
            r.hold = true;
            return r;
        });
        Ref<mbWindow_RetryServerAccess> window = retryWindow();
        window->OnClick_Retry();
        for (int frame = 0; frame < mbWindow_RetryServerAccess::FIRST_RESEND_FRAMES + 2; ++frame) {
            stepFrames(1);
            ASSERT_TRUE(windows->IsOpenLoading()) << "uncovered " << frame << " frames after Retry";
        }
        ASSERT_TRUE(stepUntil([&] { return sent("user/getStaminaInfo") == before + 1; }));
        stepFrames(10);
        EXPECT_TRUE(windows->IsOpenLoading()) << "covered while the request is out";
        server().release();
        server().on("user/getStaminaInfo", [this](const WireRequest&) { return answer(false); });
        switch (end) {
            case eEnd::Answered:
                ASSERT_TRUE(stepUntil([&] { return sender.heard.size() == 1; }));
                stepFrames(2);
                EXPECT_EQ(windows->IsOpenLoading(), c.onReply == eOnReply::AsksAgain)
                    << "only the screen's own is left";
                windows->CloseLoading();
                break;
            case eEnd::FailsAgainCancelled: {
                ASSERT_TRUE(stepUntil([&] { return retryWindow() && retryWindow() != window; }));
                EXPECT_FALSE(windows->IsOpenLoading()) << "the new retry window stands uncovered";
                retryWindow()->OnClick_Cancel();
                ASSERT_TRUE(stepUntil([&] { return sender.heard.size() == 1; }));
                EXPECT_EQ(sender.heard.front(), "dropped");
                break;
            }
            case eEnd::DroppedInBattle:
                ASSERT_TRUE(
                    stepUntil([&] { return !server().open() && !Network::cHttpClient::requestingCount(); }));
                stepFrames(2);
                EXPECT_EQ(retryScreens.opened, 1) << "dropped without a window";
                break;
        }
        stepFrames(30);
        EXPECT_FALSE(windows->IsOpenLoading()) << "no loading window left";
        EXPECT_FALSE(retryWindow());
        EXPECT_TRUE(Sys::mbBackButtonManager::isEnable());
        retryScreens.opened = 0;
    }
}

}  // namespace
}  // namespace Braxo::Testing
