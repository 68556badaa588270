// The rune fusion's requests: whichever of them fails, the loading window goes, so that the unit
// menu takes input again.
#include "engine/scene/game_object.h"
#include "framework/window_controller.h"
#include "screens/units/view_unit.h"
#include "server/session_fixture.h"

namespace Braxo::Testing {
namespace {

using View::mbView_Unit;
using View::mbWindowController;

class RuneCompose : public SessionStateTest {
  protected:
    RuneCompose() {
        windows = GameObject::create("ViewController")->addComponent<mbWindowController>();
        windows->m_loadingPrefab = Ref<GameObject>(loading.get());
        unit = GameObject::create("VIEW_Unit")->addComponent<mbView_Unit>();
        step();
    }

    // The initializer runs before the constructor body, which hands the raw pointer to the
    // controller as its prefab; this shared_ptr keeps the template alive as long as the fixture.
    std::shared_ptr<GameObject> loading = GameObject::createTemplate("WINDOW_Loading");
    Ref<mbWindowController> windows;
    Ref<mbView_Unit> unit;
};

TEST_F(RuneCompose, AFailedRequestClosesTheLoadingWindow) {
    windows->OpenLoading(&unit->gameObject(), nullptr);
    // Shows that a window is really open first; otherwise the check after the failure would pass
    // even if none had ever opened.
    ASSERT_TRUE(windows->IsOpenLoading());
    unit->onFailedGetRuneComposeList(3);
    EXPECT_FALSE(windows->IsOpenLoading());

    // The list request's failure has closed the window, so it is opened again to give the fusion's
    // own handler one to close.
    windows->OpenLoading(&unit->gameObject(), nullptr);
    ASSERT_TRUE(windows->IsOpenLoading());
    unit->onFailedComposeRune(3);
    EXPECT_FALSE(windows->IsOpenLoading());
}

}  // namespace
}  // namespace Braxo::Testing
