// The back key through the real input path: a pushed view goes back with its transition, the home
// view asks whether to quit and stays on Cancel, the title view ignores it, a window closed by its
// own toggle stays closed, and nothing happens while the loading window holds the key or while a
// change of view is under way.
#include "engine/device/events.h"
#include "engine/input/input.h"
#include "framework/common_dialog.h"
#include "screens_fixture.h"

namespace Braxo::Testing {
namespace {

using View::eView;

class BackKey : public ScreensTest {
  protected:
    BackKey() : ScreensTest({"Title", "Home", "Unit", "Play", "Quest"}) {
        installInput(engine);
        settle();
    }
};

TEST_F(BackKey, APushedViewGoesBackWithItsTransition) {
    manager->Change(eView::Home, true);
    settle();
    manager->Change(eView::Unit, true);
    settle();
    pressBack();
    settle();
    EXPECT_EQ(current(), eView::Home);
}

TEST_F(BackKey, TheHomeViewAsksToQuitAndCancelStaysThere) {
    auto common = windowTemplate("Common");
    common->addComponent<View::mbWindow_CommonDialog>();
    manager->Change(eView::Home, true);
    settle();
    view(1).m_WindowsObj = {common};
    pressBack();
    ASSERT_TRUE(windows->windowObj());
    auto shown = windows->windowObj()->getComponent<View::mbWindow_CommonDialog>();
    ASSERT_TRUE(shown);
    settle();
    shown->OnClick_Cancel();
    settle();
    EXPECT_EQ(current(), eView::Home);
    EXPECT_FALSE(windows->windowObj());
    EXPECT_FALSE(engine.quitRequested());
}

TEST_F(BackKey, TheTitleIgnoresItAndASwitchedOffKeyDoesNothing) {
    pressBack();
    settle();
    EXPECT_EQ(current(), eView::Title);
    manager->Change(eView::Home, true);
    settle();
    manager->Change(eView::Unit, true);
    settle();
    Sys::mbBackButtonManager::enableBackButton(false);  // as the loading window does
    pressBack();
    settle();
    EXPECT_EQ(current(), eView::Unit);
    Sys::mbBackButtonManager::enableBackButton(true);
    pressBack();
    settle();
    EXPECT_EQ(current(), eView::Home);
}

// The menu's way back to the title closes its dialog as the view's change begins, and the end of the
// dialog's transition switches input on again in the middle of the change. A back key then must not
// start a change of its own to the view beneath: the title came in, and that view over it, with no
// account signed in.
TEST_F(BackKey, AChangeUnderWayTakesNoKey) {
    manager->Change(eView::Home, true);
    settle();
    manager->Change(eView::Unit, true);
    settle();
    manager->Change(eView::Quest, true);
    Sys::mbBackButtonManager::enableEventSystem(true);  // as a window's closing transition ends
    pressBack();
    settle();
    EXPECT_EQ(current(), eView::Quest);
    EXPECT_EQ(manager->GetBackView(1), eView::Unit);
    pressBack();
    settle();
    EXPECT_EQ(current(), eView::Unit);
}

// A plain panel closed by its toggle is still the current window, hidden. The key then finds no
// window open: it does what it does without one (here, on a pushed view, it goes back) and does not
// show the closed panel again; on the home view it asks whether to quit.
TEST_F(BackKey, AWindowClosedByItsToggleCountsAsNone) {
    auto panel = windowTemplate("Guide");
    auto common = windowTemplate("Common");
    common->addComponent<View::mbWindow_CommonDialog>();
    manager->Change(eView::Home, true);
    settle();
    view(1).m_WindowsObj = {panel, common};
    manager->Change(eView::Unit, true);
    settle();
    view(2).m_WindowsObj = {panel};
    view(2).OpenWin("Guide", {});
    settle();
    Ref<GameObject> guide = windows->windowObj();
    ASSERT_TRUE(guide && guide->activeSelf());
    view(2).ActiveWin(false);
    settle();
    ASSERT_FALSE(guide->activeSelf());
    ASSERT_EQ(windows->windowObj().get(), guide.get());
    pressBack();
    settle();
    EXPECT_FALSE(guide && guide->activeSelf());
    EXPECT_EQ(current(), eView::Home);

    view(1).OpenWin("Guide", {});
    settle();
    view(1).ActiveWin(false);
    settle();
    Ref<GameObject> closed = windows->windowObj();
    ASSERT_TRUE(closed && !closed->activeSelf());
    pressBack();
    EXPECT_FALSE(closed && closed->activeSelf());
    ASSERT_TRUE(windows->windowObj());
    EXPECT_TRUE(windows->windowObj()->getComponent<View::mbWindow_CommonDialog>());
}

}  // namespace
}  // namespace Braxo::Testing
