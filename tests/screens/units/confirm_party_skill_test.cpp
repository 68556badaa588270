// The party-skill overlap window's buttons: two answers or one, each closing the window before its
// callback runs, and OK that leaves the window open when it does not close by itself.
#include "screens/units/confirm_party_skill.h"
#include "screens/screens_fixture.h"

namespace Braxo::Testing {
namespace {

using View::mbWindow_ConfirmPartySkill;

// The window is opened through the window manager, because the order of closing and calling back
// is what these tests are about. Three plain objects stand in as its buttons, and the tests press
// by calling the click handlers. A press may run its callback at once or leave it until the close
// has finished, so counts are read both before and after settle, which lets the closing run to its
// end.
class ConfirmPartySkillWindow : public ScreensTest {
  protected:
    ConfirmPartySkillWindow() {
        auto t = windowTemplate("ConfirmPartySkill");
        t->addComponent<mbWindow_ConfirmPartySkill>();
        windows->OpenWindow("ConfirmPartySkill", {t}, &view(0).gameObject(), {});
        settle();
        window = windows->windowObj();
        // The component is taken from the window that was opened, not from the template it was
        // opened with.
        confirm = window->getComponent<mbWindow_ConfirmPartySkill>();
        // The loop goes over the addresses of the fields, so each new object is stored in the
        // window itself.
        for (auto* slot : {&confirm->m_okBtn, &confirm->m_cancelBtn, &confirm->m_confirmBtn})
            *slot = GameObject::create("Button", &window->transform());
    }
    Ref<GameObject> window;
    Ref<mbWindow_ConfirmPartySkill> confirm;
};

TEST_F(ConfirmPartySkillWindow, OneAnswerShowsOnlyItsButtonAndRunsOnceTheWindowHasClosed) {
    int confirmed = 0;
    confirm->setOneTapFunction([&] { ++confirmed; });
    EXPECT_FALSE(confirm->m_okBtn->activeSelf());
    EXPECT_FALSE(confirm->m_cancelBtn->activeSelf());
    EXPECT_TRUE(confirm->m_confirmBtn->activeSelf());
    confirm->OnClick_Confirm();
    EXPECT_EQ(confirmed, 0) << "the callback waits for the window's close";
    settle();
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(window->activeSelf());
}

TEST_F(ConfirmPartySkillWindow, OkClosesFirstUnlessTheWindowStaysOpen) {
    int ok = 0, cancelled = 0;
    confirm->setTapFunction([&] { ++ok; }, [&] { ++cancelled; });
    EXPECT_TRUE(confirm->m_okBtn->activeSelf());
    EXPECT_TRUE(confirm->m_cancelBtn->activeSelf());
    EXPECT_FALSE(confirm->m_confirmBtn->activeSelf());
    // With closing switched off there is nothing to wait for, and the same window can take the
    // second press below.
    confirm->SetAutoClose(false);
    confirm->OnClick_OK();
    EXPECT_EQ(ok, 1) << "a window that does not close runs OK at once";
    settle();
    EXPECT_TRUE(window->activeSelf());
    confirm->SetAutoClose(true);
    confirm->OnClick_OK();
    // Still 1 straight after the second press: this callback waits for the close and brings the
    // count to 2 once it has settled.
    EXPECT_EQ(ok, 1);
    settle();
    EXPECT_EQ(ok, 2);
    EXPECT_EQ(cancelled, 0);
    EXPECT_FALSE(window->activeSelf());
}

}  // namespace
}  // namespace Braxo::Testing
