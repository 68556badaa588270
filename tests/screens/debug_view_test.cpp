// The developer view's sequences: bringing up a view manager for a scene without the screens only
// when none is there, and taking down only what they brought up.
#include <gtest/gtest.h>

#include "framework/view_debug.h"
#include "screens_fixture.h"

namespace Braxo::Testing {
namespace {

class DebugView : public ScreensTest {
  protected:
    DebugView() { View::mbView_Debug::m_VCObject = {}; }
    ~DebugView() override { View::mbViewController::Debug = false; }
    RoutineHandle run(Routine routine) { return manager->startRoutine(std::move(routine)); }
};

TEST_F(DebugView, WithAViewManagerUpTheCreateOnlySetsTheFlagAndTheDestroyRemovesNothingOfIt) {
    RoutineHandle create = run(View::mbView_Debug::CreateDebugViewController());
    EXPECT_FALSE(create.running());  // ended in its first step
    EXPECT_TRUE(View::mbViewController::Debug);
    EXPECT_FALSE(View::mbView_Debug::m_VCObject);
    EXPECT_EQ(View::mbViewController::instance(), manager.get());
    RoutineHandle destroy = run(View::mbView_Debug::DestroyDebugViewController());
    EXPECT_FALSE(destroy.running());
    EXPECT_FALSE(View::mbViewController::Debug);
    step(2);
    EXPECT_EQ(View::mbViewController::instance(), manager.get());  // the game's manager stays
}

TEST_F(DebugView, WithoutAViewManagerTheCreateWaitsForBothManagersAndTheDestroyTakesDownItsOwn) {
    destroyImmediate(root);
    step();
    ASSERT_EQ(View::mbViewController::instance(), nullptr);
    // A host outside the screens runs the sequence, as a developer scene would.
    auto host = GameObject::create("Host")->addComponent<mbTestView>();
    RoutineHandle create = host->startRoutine(View::mbView_Debug::CreateDebugViewController());
    step(3);
    // No built-in template in this fixture: nothing was made and the sequence still waits.
    EXPECT_TRUE(create.running());
    EXPECT_TRUE(View::mbViewController::Debug);
    auto made = GameObject::create("DebugViewController");
    View::mbView_Debug::m_VCObject = made;
    auto views = GameObject::create("Views", &made->transform());
    auto debug = GameObject::create("VIEW_Debug", &views->transform());
    debug->addComponent<View::mbView_Debug>();
    auto viewManager = made->addComponent<View::mbViewController>();
    viewManager->m_viewParent = views;
    step(2);
    EXPECT_TRUE(create.running());                                 // the window manager is not up yet
    EXPECT_EQ(viewManager->GetCurrentView(), View::eView::Debug);  // the flag picked the first view
    made->addComponent<View::mbWindowController>();
    step(2);
    EXPECT_FALSE(create.running());
    host->startRoutine(View::mbView_Debug::DestroyDebugViewController());
    EXPECT_FALSE(View::mbViewController::Debug);
    step(2);
    EXPECT_EQ(View::mbViewController::instance(), nullptr);
    EXPECT_FALSE(made);
}

}  // namespace
}  // namespace Braxo::Testing
