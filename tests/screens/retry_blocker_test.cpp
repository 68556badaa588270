// A retry outside the title's sequence: the input blocker that Retry puts up goes once every
// collected request is out again, so the screen takes taps afterwards; and the retry window's
// buttons close the retry window, even when another window has opened since; and it returns to the
// window that was current when it opened, leaving the windows to go back to as they were; and the
// back key it held off comes back to the screen once the screen has its answer.
#include "core/game_manager.h"
#include "framework/retry_server_access.h"
#include "framework/window_base.h"
#include "screens_fixture.h"
#include "server/pellorin_ui_manager.h"

namespace Braxo::Testing {
namespace {

class RetryBlocker : public ScreensTest {
  protected:
    RetryBlocker() {
        GameObject::create("GameManager")->addComponent<Sys::mbGameManager>();
        auto overlay = GameObject::create("Overlay");
        blocker = GameObject::create("Blocker", &overlay->transform());
        blocker->setActive(false);
        overlay->addComponent<Network::PellorinUIManager>()->blockerImage = blocker;
        settle();
    }
    Ref<GameObject> blocker;

    // The player's answer in the retry window, and the frames until it has closed.
    void answer(View::mbWindow_RetryServerAccess& window, bool retry) {
        if (retry)
            window.OnClick_Retry();
        else
            window.OnClick_Cancel();
        settle();
    }
};

TEST_F(RetryBlocker, GoesOnceTheRequestsAreSentAgain) {
    auto window = GameObject::create("WINDOW_RetryServerAccess", &view(0).gameObject().transform());
    auto retry = window->addComponent<View::mbWindow_RetryServerAccess>();
    // Two requests wait; the window only resends what it holds, here nothing that reaches a server.
    retry->m_httpClients = {nullptr, nullptr};
    retry->OnClick_Retry();
    EXPECT_TRUE(blocker->activeSelf()) << "the blocker holds the screen while the requests go out";
    step(View::mbWindow_RetryServerAccess::FIRST_RESEND_FRAMES);
    EXPECT_TRUE(blocker->activeSelf()) << "the second request is not out yet";
    step(View::mbWindow_RetryServerAccess::RESEND_SPACING_FRAMES + 2);
    EXPECT_FALSE(blocker->activeSelf());
}

// The home opens its login bonus while the retry window of a failed lesson record stands in front:
// Retry and Cancel close the retry window, not the bonus, and leave no blocker up with nothing to
// send.
TEST_F(RetryBlocker, ClosesItselfAndNotAWindowOpenedAfterIt) {
    auto retryTemplate = windowTemplate("RetryServerAccess");
    retryTemplate->addComponent<View::mbWindow_RetryServerAccess>();
    auto bonusTemplate = windowTemplate("LoginBonus");
    bonusTemplate->addComponent<View::mbWindow_Base>();
    const std::vector<Ref<GameObject>> list{retryTemplate, bonusTemplate};
    for (bool retry : {true, false}) {
        SCOPED_TRACE(retry ? "Retry" : "Cancel");
        windows->OpenWindow("RetryServerAccess", list, &view(0).gameObject(), {});
        Ref<GameObject> retryWindow = windows->windowObj();
        ASSERT_TRUE(retryWindow);
        windows->OpenWindow("LoginBonus", list, &view(0).gameObject(), {});
        Ref<GameObject> bonus = windows->windowObj();
        settle();
        auto component = retryWindow->getComponent<View::mbWindow_RetryServerAccess>();
        answer(*component, retry);
        EXPECT_FALSE(retryWindow && retryWindow->activeInHierarchy());
        ASSERT_TRUE(bonus);
        EXPECT_TRUE(bonus->activeSelf()) << "the login bonus stays open";
        EXPECT_EQ(windows->windowObj(), bonus);
        EXPECT_FALSE(blocker->activeSelf()) << "nothing was held, so nothing holds the screen";
        bonus->setActive(false);
        windows->setWindowObj({});
    }
}

// A list that closed itself as its request went out, and a dialog still shown: after Retry or Cancel
// each is the current window again, the list still closed and the dialog still shown, and the list
// of windows to go back to holds what it held before (the growth window's own step back).
TEST_F(RetryBlocker, ReturnsToTheWindowCurrentWhenItOpened) {
    auto retryTemplate = windowTemplate("RetryServerAccess");
    retryTemplate->addComponent<View::mbWindow_RetryServerAccess>();
    auto listTemplate = windowTemplate("EquipList");
    listTemplate->addComponent<View::mbWindow_Base>();
    auto pageTemplate = windowTemplate("UnitDetail");
    pageTemplate->addComponent<View::mbWindow_Base>();
    const std::vector<Ref<GameObject>> list{retryTemplate, listTemplate, pageTemplate};
    for (bool retry : {true, false})
        for (bool closing : {true, false}) {
            SCOPED_TRACE(std::string(retry ? "Retry" : "Cancel") +
                         (closing ? ", list closing" : ", list shown"));
            windows->OpenWindow("UnitDetail", list, &view(0).gameObject(), {});
            Ref<GameObject> page = windows->windowObj();
            windows->OpenWindow("EquipList", list, &view(0).gameObject(), page);
            Ref<GameObject> equipList = windows->windowObj();
            settle();
            if (closing) windows->ActiveWindow(false);
            windows->OpenWindow("RetryServerAccess", list, &view(0).gameObject(), {});
            Ref<GameObject> retryWindow = windows->windowObj();
            auto component = retryWindow->getComponent<View::mbWindow_RetryServerAccess>();
            component->setReturnWindow(equipList, !closing);
            settle();
            answer(*component, retry);
            EXPECT_FALSE(retryWindow && retryWindow->activeInHierarchy());
            EXPECT_EQ(windows->windowObj(), equipList);
            EXPECT_EQ(equipList->activeSelf(), !closing);
            EXPECT_EQ(windows->GetBackWin(), page) << "the page is still the window to go back to";
            EXPECT_FALSE(windows->GetBackWin()) << "and nothing else was left there";
            equipList->setActive(false);
            page->setActive(false);
            windows->setWindowObj({});
        }
}

// A screen asks with the loading window up, and its request fails into the retry window, which
// holds the back key off. Once the player has answered, Retry or Cancel, and the window has gone,
// the key works again, and still after the screen closes its loading window on the reply or the
// drop (the window, closing, went on switching the key off, and nothing gave it back).
TEST_F(RetryBlocker, GivesTheBackKeyBackOnceAnswered) {
    windows->m_loadingPrefab = windowTemplate("Loading");
    auto retryTemplate = windowTemplate("RetryServerAccess");
    retryTemplate->addComponent<View::mbWindow_RetryServerAccess>();
    for (bool retry : {true, false}) {
        SCOPED_TRACE(retry ? "Retry" : "Cancel");
        windows->OpenLoading(&view(0).gameObject(), {});
        settle();
        windows->CloseLoading();
        windows->OpenWindow("RetryServerAccess", {retryTemplate}, &view(0).gameObject(), {});
        auto component = windows->windowObj()->getComponent<View::mbWindow_RetryServerAccess>();
        component->setHttpClient(nullptr, true);
        settle();
        EXPECT_FALSE(Sys::mbBackButtonManager::isEnable()) << "the retry window holds the key";
        answer(*component, retry);
        step(View::mbWindow_RetryServerAccess::FIRST_RESEND_FRAMES);
        EXPECT_TRUE(Sys::mbBackButtonManager::isEnable());
        windows->CloseLoading();
        EXPECT_TRUE(Sys::mbBackButtonManager::isEnable());
        windows->setWindowObj({});
    }
}

}  // namespace
}  // namespace Braxo::Testing
