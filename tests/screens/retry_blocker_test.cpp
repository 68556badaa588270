// A retry outside the title's sequence: the input blocker that Retry puts up goes once every
// collected request is out again, so the screen takes taps afterwards.
#include "core/game_manager.h"
#include "screens/framework/retry_server_access.h"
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

}  // namespace
}  // namespace Braxo::Testing
