// The window manager and the common windows: opening by the whole name, toggling, returning to the
// window before, the loading window's single copy and the back key it holds, the dialog's labels
// and callbacks, the progress text, and the back key's per-view rules.
#include "engine/ui/picture.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/common_dialog.h"
#include "framework/generic_shortcut.h"
#include "framework/loading.h"
#include "framework/view_direction.h"
#include "framework/window_base.h"
#include "screens_fixture.h"

namespace Braxo::Testing {
namespace {

using View::eView;
using View::mbWindow_CommonDialog;
using View::mbWindowController;

class Windows : public ScreensTest {
  protected:
    Windows() { settle(); }
    GameObject& title() { return view(0).gameObject(); }
    std::string label(const Ref<Button>& b) {
        return b->gameObject().getComponentInChildren<Text>(true)->text();
    }
};

TEST_F(Windows, OpeningInstantiatesUnderTheViewWithAScaleTransitionAndASecondOpenCloses) {
    auto notice = windowTemplate("Notice");
    notice->addComponent<View::mbWindow_Base>();
    auto list = std::vector<Ref<GameObject>>{windowTemplate("Other"), notice};
    windows->OpenWindow("Notice", list, &title(), {});
    Ref<GameObject> window = windows->windowObj();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->name(), "WINDOW_Notice");
    EXPECT_EQ(window->transform().parent(), &title().transform());
    EXPECT_TRUE(window->activeSelf());
    auto direction = window->getComponent<View::mbViewDirection>();
    ASSERT_TRUE(direction);
    EXPECT_EQ(direction->m_inDirectionType, View::mbViewDirection::eDirectionType::Scale);
    EXPECT_FLOAT_EQ(direction->m_directionTime_sec, 0.15f);
    settle();
    windows->OpenWindow("Notice", list, &title(), {});
    EXPECT_EQ(windows->windowObj(), window);  // found again, not copied
    settle();
    EXPECT_FALSE(window->activeSelf());
    windows->OpenWindow("Missing", list, &title(), window);
    EXPECT_EQ(windows->GetBackWin(), window);  // recorded although nothing opened
}

TEST_F(Windows, AWindowWhoseNameOnlyBeginsWithTheTemplatesIsNotTaken) {
    auto longer = GameObject::create("WINDOW_ConfirmPartySkill", &title().transform());
    windows->OpenWindow("Confirm", {windowTemplate("Confirm")}, &title(), {});
    ASSERT_TRUE(windows->windowObj());
    EXPECT_NE(windows->windowObj(), longer);
    EXPECT_EQ(windows->windowObj()->name(), "WINDOW_Confirm");
    EXPECT_TRUE(mbWindowController::isWindowOf("WINDOW_Confirm(Clone)", "WINDOW_Confirm"));
    EXPECT_FALSE(mbWindowController::isWindowOf("WINDOW_ConfirmPartySkill", "WINDOW_Confirm"));
}

TEST_F(Windows, AWindowComponentStaysUnderTheNextButAPlainPanelIsHidden) {
    auto withBase = windowTemplate("Parent");
    withBase->addComponent<View::mbWindow_Base>();
    auto list = std::vector<Ref<GameObject>>{withBase, windowTemplate("Panel"), windowTemplate("Child")};
    windows->OpenWindow("Parent", list, &title(), {});
    Ref<GameObject> first = windows->windowObj();
    windows->OpenWindow("Child", list, &title(), first);
    EXPECT_TRUE(first->activeSelf());
    Ref<GameObject> child = windows->windowObj();
    windows->OpenWindow("Panel", list, &title(), {});
    EXPECT_FALSE(child->activeSelf());
}

TEST_F(Windows, ReturningFromASubWindowBringsBackItsParentAndDestroysItself) {
    auto parentTemplate = windowTemplate("Parent");
    parentTemplate->addComponent<View::mbWindow_Base>();
    auto subTemplate = windowTemplate("Sub");
    subTemplate->addComponent<View::mbWindow_Base>();
    windows->OpenWindow("Parent", {parentTemplate, subTemplate}, &title(), {});
    Ref<GameObject> parentWindow = windows->windowObj();
    settle();
    windows->OpenWindow("Sub", {parentTemplate, subTemplate}, parentWindow.get(), parentWindow);
    Ref<GameObject> sub = windows->windowObj();
    settle();
    sub->getComponent<View::mbWindow_Base>()->Return();
    settle();
    EXPECT_FALSE(sub);
    EXPECT_EQ(windows->windowObj(), parentWindow);
    EXPECT_TRUE(parentWindow->activeSelf());
    // With nothing to return to, the whole tree under the view goes.
    parentWindow->getComponent<View::mbWindow_Base>()->Return();
    settle();
    EXPECT_FALSE(parentWindow);
    EXPECT_FALSE(windows->windowObj());
}

TEST_F(Windows, AWindowPlacedInItsViewIsHiddenOnReturnAndOpensAgain) {
    // The placed window is the view's own template: destroying it would leave the view a missing
    // entry, and the window could never open again. The shortcut bar came up before the window was
    // there, as when it carries on from another screen.
    auto bar = GameObject::create("Shortcut", &title().transform());
    auto shortcut = bar->addComponent<View::mbGenericShortcut>();
    shortcut->m_WindowsObj = {windowTemplate("RecoveryStamina")};
    settle();
    auto placed = GameObject::create("WINDOW_Placed", &title().transform());
    placed->addComponent<View::mbWindow_Base>();
    placed->setActive(false);
    view(0).m_WindowsObj = {placed};
    for (int round = 0; round < 2; ++round) {
        view(0).OpenWin("Placed", {});
        settle();
        ASSERT_EQ(windows->windowObj(), placed);
        EXPECT_TRUE(placed->activeSelf());
        placed->getComponent<View::mbWindow_Base>()->Return();
        settle();
        ASSERT_TRUE(placed) << "round " << round;
        EXPECT_FALSE(placed->activeSelf());
        EXPECT_FALSE(windows->windowObj());
    }
    // The shortcut bar's windows take the place of the open one in the same way.
    view(0).OpenWin("Placed", {});
    settle();
    ASSERT_EQ(windows->windowObj(), placed);
    ASSERT_TRUE(placed->activeSelf());
    shortcut->OnClick_RecoveryStamina();
    settle();
    ASSERT_TRUE(placed);
    EXPECT_FALSE(placed->activeSelf());
    ASSERT_TRUE(windows->windowObj());
    EXPECT_EQ(windows->windowObj()->name(), "WINDOW_RecoveryStamina");
}

TEST_F(Windows, ASubWindowPlacedInItsWindowIsHiddenOnReturnAndOpensAgain) {
    // The stamina window holds its way choice as a placed child: once destroyed, the window's entry
    // is empty and the choice can never open again, leaving the window's mask over the screen.
    auto outerTemplate = windowTemplate("Outer");
    outerTemplate->addComponent<View::mbWindow_Base>();
    windows->OpenWindow("Outer", {outerTemplate}, &title(), {});
    Ref<GameObject> outer = windows->windowObj();
    ASSERT_TRUE(outer);
    auto placed = GameObject::create("WINDOW_Way", &outer->transform());
    placed->addComponent<View::mbWindow_Base>();
    placed->setActive(false);
    auto owner = outer->getComponent<View::mbWindow_Base>();
    owner->m_WindowsObj = {placed};
    settle();
    for (int round = 0; round < 2; ++round) {
        owner->OpenWindow("Way", outer);
        settle();
        ASSERT_EQ(windows->windowObj(), placed) << "round " << round;
        EXPECT_TRUE(placed->activeSelf());
        placed->getComponent<View::mbWindow_Base>()->Return();
        settle();
        ASSERT_TRUE(placed) << "round " << round;
        EXPECT_FALSE(placed->activeSelf());
        EXPECT_EQ(windows->windowObj(), outer);
    }
    // A copy made from a template still goes when put away.
    auto copyTemplate = windowTemplate("Copy");
    copyTemplate->addComponent<View::mbWindow_Base>();
    windows->OpenWindow("Copy", {copyTemplate}, outer.get(), {});
    Ref<GameObject> copy = windows->windowObj();
    ASSERT_TRUE(copy);
    mbWindowController::putAway(copy);
    step(2);
    EXPECT_FALSE(copy);
}

TEST_F(Windows, AfterTheCurrentWindowIsDestroyedTheLastToReturnToBecomesCurrentUnshown) {
    auto list = std::vector<Ref<GameObject>>{windowTemplate("A"), windowTemplate("B")};
    windows->OpenWindow("A", list, &title(), {});
    Ref<GameObject> a = windows->windowObj();
    a->setActive(false);
    windows->OpenWindow("B", list, &title(), a);
    destroy(windows->windowObj());
    step(2);
    EXPECT_EQ(windows->windowObj(), a);
    EXPECT_FALSE(a->activeSelf());
}

// A reply's handler closes the loading window and asks again under a new one in the same frame: the
// new one is shown and stays, not the closed one found again and taken away with it at the frame's
// end.
TEST_F(Windows, ALoadingWindowOpenedInTheFrameTheLastClosedStaysUp) {
    windows->m_loadingPrefab = windowTemplate("Loading");
    windows->OpenLoading(&title(), {});
    settle();
    Ref<GameObject> closed = windows->m_loadingObj;
    windows->CloseLoading();
    windows->OpenLoading(&title(), {});
    Ref<GameObject> opened = windows->m_loadingObj;
    settle();
    EXPECT_FALSE(closed);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->activeInHierarchy());
    EXPECT_TRUE(windows->IsOpenLoading());
    windows->CloseLoading();
}

TEST_F(Windows, TheDialogTakesDefaultLabelsAndRunsOkOnlyOnceClosed) {
    auto t = dialogTemplate();
    t->getComponent<mbWindow_CommonDialog>()->m_windowTitle->setText("Template title");
    view(0).m_WindowsObj = {t};
    view(0).OpenWin("Common", {});
    auto dialog = windows->windowObj()->getComponent<mbWindow_CommonDialog>();
    ASSERT_TRUE(dialog);
    step();
    int ok = 0, cancel = 0;
    dialog->setText("", "Body");
    EXPECT_EQ(dialog->m_windowTitle->text(), "Template title");
    EXPECT_EQ(dialog->m_windowText->text(), "Body");
    dialog->setText("Cannot over limit", "The runes are not enough.");
    dialog->setTapFunction([&] { ++ok; }, [&] { ++cancel; }, "", "", false);
    EXPECT_EQ(label(dialog->m_okButton), "Decide");
    EXPECT_EQ(label(dialog->m_cancelButton), "Back out");
    EXPECT_FALSE(dialog->m_confirmButton->gameObject().activeSelf());
    settle();
    dialog->OnClick_OK();
    EXPECT_EQ(ok, 0);  // the close transition runs first
    settle();
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 0);
    EXPECT_FALSE(dialog->gameObject().activeSelf());
    // The next "Common" under the same view is the same dialog, in its one-button form.
    view(0).OpenWin("Common", {});
    EXPECT_EQ(windows->windowObj(), dialog->object());
    // Opened again it starts from its template: no title or body of the earlier message is left.
    dialog->setText("", "");
    EXPECT_EQ(dialog->m_windowTitle->text(), "Template title");
    EXPECT_EQ(dialog->m_windowText->text(), "");
    dialog->setTapFunction([&] { ++ok; }, "", true);
    EXPECT_EQ(label(dialog->m_confirmButton), "Got it");
    EXPECT_FALSE(dialog->m_okButton->gameObject().activeSelf());
}

TEST_F(Windows, ABlankTitleHidesTheDialogsTitlePlateUntilATitleComes) {
    auto t = dialogTemplate();
    auto* dialog = t->getComponent<mbWindow_CommonDialog>().get();
    // The title's text on its plate, as the dialog's layout has it.
    auto plate = GameObject::create("Plate", &t->transform());
    plate->addComponent<Picture>();
    dialog->m_windowTitle->gameObject().transform().setParent(&plate->transform(), false);
    dialog->setText(" ", "Enter a name.");
    EXPECT_FALSE(plate->activeSelf());
    EXPECT_TRUE(t->activeSelf());
    dialog->setText("Notice", "Saved.");
    EXPECT_TRUE(plate->activeSelf());
    EXPECT_EQ(dialog->m_windowTitle->text(), "Notice");
    // An empty title over a template without one is blank too: no plate, and no earlier title.
    dialog->setText("", "A skill is set into an empty slot.");
    EXPECT_FALSE(plate->activeSelf());
    EXPECT_EQ(dialog->m_windowTitle->text(), "");
    // With the text straight on the window there is no plate to hide, and the window stays.
    auto bare = dialogTemplate();
    bare->getComponent<mbWindow_CommonDialog>()->setText(" ", "Body");
    EXPECT_TRUE(bare->activeSelf());
}

TEST_F(Windows, TheProgressShowsWholePercentsAndFillsTheGauge) {
    auto object = GameObject::create("WINDOW_NowLoading", &title().transform());
    auto progress = object->addComponent<View::mbWindow_NowLoading>();
    progress->m_right = GameObject::create("Right", &object->transform())->addComponent<Text>();
    progress->m_gauge = GameObject::create("Gauge", &object->transform())->addComponent<Picture>();
    step();
    progress->SetProgress(0.999f);
    EXPECT_EQ(progress->m_right->text(), "99％");
    EXPECT_FLOAT_EQ(progress->m_gauge->fillAmount(), 0.999f);
    progress->SetProgress(3);
    EXPECT_EQ(progress->m_right->text(), "100％");

    // Progress given before the window has started is written in the table's format all the same.
    Sys::cLocalization::table().load("Key,English\nNowLoading_Right,{0}%\n");
    Sys::cLocalization::setLanguage("English");
    auto early = GameObject::create("WINDOW_NowLoading", &title().transform())
                     ->addComponent<View::mbWindow_NowLoading>();
    early->m_right = GameObject::create("Right", &early->transform())->addComponent<Text>();
    early->SetProgress(0.5f);
    EXPECT_EQ(early->m_right->text(), "50%");
    step();
    EXPECT_EQ(early->m_right->text(), "0%");
}

TEST_F(Windows, TheBackKeyRulesFollowTheView) {
    using Rule = Sys::mbBackButtonManager::eRule;
    EXPECT_EQ(Sys::mbBackButtonManager::ruleOf(eView::Home), Rule::QuitDialog);
    for (eView v : {eView::Play, eView::Result, eView::GetRewardEvent1, eView::GetRewardEvent4,
                    eView::GetRewardEventScore, eView::Title})
        EXPECT_EQ(Sys::mbBackButtonManager::ruleOf(v), Rule::Nothing);
    for (eView v : {eView::None, eView::SelectDifficulty, eView::GetRewardAdv, eView::GetRewardDaily,
                    eView::Unit, eView::TestPlay})
        EXPECT_EQ(Sys::mbBackButtonManager::ruleOf(v), Rule::Back);
}

}  // namespace
}  // namespace Braxo::Testing
