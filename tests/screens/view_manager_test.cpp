// The view manager: the first view, changes with and without pushing, the view stack and going
// back over it, a change to the current view, and hiding the screen behind a full-screen window.
#include "engine/ui/canvas.h"
#include "engine/ui/picture.h"
#include "framework/view_direction.h"
#include "screens_fixture.h"

namespace Braxo::Testing {
namespace {

using View::eView;

class ViewManager : public ScreensTest {};

TEST_F(ViewManager, StartsOnTheTitleWithTheOtherViewsRegisteredAndHidden) {
    EXPECT_EQ(current(), eView::Title);
    EXPECT_TRUE(manager->viewStack().empty());
    EXPECT_TRUE(view(0).gameObject().activeSelf());
    EXPECT_FALSE(view(1).gameObject().activeSelf());
    EXPECT_EQ(manager->GetViewBase(eView::Quest).get(), &view(2));
    settle();
    EXPECT_TRUE(events->enabled());
}

TEST_F(ViewManager, PushedChangesBuildTheStackAndBackWithTheTransitionPopsIt) {
    manager->Change(eView::Home, true);
    manager->Change(eView::Quest, true);
    manager->Change(eView::Unit, true);
    EXPECT_EQ(manager->viewStack(), (std::vector<eView>{eView::Title, eView::Home, eView::Quest}));
    EXPECT_EQ(manager->GetBackView(1), eView::Quest);
    EXPECT_EQ(manager->GetBackView(3), eView::Title);
    EXPECT_EQ(manager->GetBackView(4), eView::None);
    EXPECT_EQ(manager->GetBackView(0), eView::None);
    EXPECT_EQ(manager->beforeView(), eView::Quest);
    settle();
    int called = 0;
    manager->BackView(true, true, [&] { ++called; });
    EXPECT_EQ(current(), eView::Unit);  // the close transition runs first
    settle();
    EXPECT_EQ(current(), eView::Quest);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(manager->viewStack(), (std::vector<eView>{eView::Title, eView::Home}));
    EXPECT_FALSE(view(3).gameObject().activeSelf());
}

TEST_F(ViewManager, BackWithoutTransitionRunsNoCallbackAndAPopAloneStaysPut) {
    manager->Change(eView::Home, true);
    manager->Change(eView::Quest, true);
    int called = 0;
    manager->BackView(true, false, [&] { ++called; });
    settle();
    EXPECT_EQ(current(), eView::Home);
    EXPECT_EQ(called, 0);
    manager->BackView(false, true, [&] { ++called; });
    settle();
    EXPECT_EQ(current(), eView::Home);
    EXPECT_TRUE(manager->viewStack().empty());
    EXPECT_EQ(called, 0);
}

TEST_F(ViewManager, BackOnAnEmptyStackDoesNothing) {
    int called = 0;
    manager->BackView(true, true, [&] { ++called; });
    settle();
    EXPECT_EQ(current(), eView::Title);
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(logs.contains("rror")) << logs.text();
}

// A view that waits for its data behind the faded-out start of a fade-in that does not run by
// itself hides its content, but not what stands over it: its status bar and the loading window
// opened over it stay in sight, as does a loading window opened over a window that waits the same
// way. The content shows once the view runs its fade-in.
TEST_F(ViewManager, AViewWaitingFadedOutKeepsItsStatusBarAndLoadingInSight) {
    using Kind = View::mbViewDirection::eDirectionType;
    auto& quest = view(2);
    auto direction = quest.gameObject().addComponent<View::mbViewDirection>();
    direction->setDirectionParam(Kind::Alpha, Kind::Alpha, 0.25f);
    direction->m_isRunAutoIn = false;
    auto bar = GameObject::createTemplate("GenericShortcut");
    GameObject::create("Top", &bar->transform());
    templates.push_back(bar);
    quest.m_SHORTCUT = Ref<GameObject>(bar.get());
    auto loading = windowTemplate("Loading");
    GameObject::create("Spinner", &loading->transform());
    windows->m_loadingPrefab = loading;

    manager->Change(eView::Quest, true);
    quest.CreateGenericShortcut(nullptr);
    windows->OpenLoading(&quest.gameObject(), {});
    settle();
    const GameObject& content = *quest.m_ViewObj;
    EXPECT_FLOAT_EQ(CanvasGroup::alphaOf(content), 0) << "the content waits faded out";
    const GameObject* shown = nullptr;
    for (Transform* child : quest.gameObject().transform().children())
        if (child->gameObject().name().starts_with("GenericShortcut")) shown = &child->gameObject();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->activeInHierarchy());
    EXPECT_FLOAT_EQ(CanvasGroup::alphaOf(shown->transform().child(0).gameObject()), 1);
    ASSERT_TRUE(windows->m_loadingObj);
    EXPECT_FLOAT_EQ(CanvasGroup::alphaOf(windows->m_loadingObj->transform().child(0).gameObject()), 1);
    windows->CloseLoading();

    auto waiting = GameObject::create("WINDOW_Waiting", &quest.gameObject().transform());
    auto windowFade = waiting->addComponent<View::mbViewDirection>();
    windowFade->setDirectionParam(Kind::Alpha, Kind::Alpha, 0.2f);
    windowFade->setDirectionFirstState(true);
    windows->OpenLoading(waiting.get(), {});
    step();
    EXPECT_FLOAT_EQ(CanvasGroup::alphaOf(*waiting), 0);
    EXPECT_FLOAT_EQ(CanvasGroup::alphaOf(*windows->m_loadingObj), 1);
    windows->CloseLoading();

    quest.startCurrentViewDirection(true, false);
    settle();
    EXPECT_FLOAT_EQ(CanvasGroup::alphaOf(content), 1);
}

// Leaving a play for the quest menu drops the stack down to the way into the quests.
class QuestWay : public ScreensTest {
  protected:
    QuestWay() : ScreensTest({"Title", "Home", "Quest", "SelectDaily", "SelectAdv", "Play", "Unit"}) {}
};

TEST_F(QuestWay, TheStackDropsToTheNearestQuestOrAboveTheNearestHome) {
    struct Case {
        std::vector<eView> way;  // pushed in turn on top of the title
        bool found;
        std::vector<eView> left;
    };
    const Case cases[] = {
        {{eView::Home, eView::Quest, eView::SelectDaily, eView::Play, eView::Unit},
         true,
         {eView::Title, eView::Home}},
        {{eView::Home, eView::SelectAdv, eView::Play, eView::Unit}, true, {eView::Title, eView::Home}},
        {{eView::Quest, eView::Home, eView::Play, eView::Unit},
         true,
         {eView::Title, eView::Quest, eView::Home}},
        {{eView::Play, eView::Unit}, false, {eView::Title, eView::Play}},
    };
    for (const Case& c : cases) {
        while (!manager->viewStack().empty()) manager->BackView(false, false, nullptr);
        manager->Change(eView::Title, false);
        for (eView v : c.way) manager->Change(v, true);
        const size_t logged = logs.text().size();
        EXPECT_EQ(manager->HasQuestOnStack(), c.found);
        EXPECT_EQ(manager->DropStackToQuest(), c.found);
        EXPECT_EQ(manager->viewStack(), c.left);
        EXPECT_EQ(current(), eView::Unit);  // the view does not change
        EXPECT_EQ(logs.text().find("Home,Quest", logged) != std::string::npos, !c.found) << logs.text();
    }
}

TEST_F(ViewManager, AChangeToTheCurrentViewOnlyKeepsTheOption) {
    manager->Change(eView::Title, true, "banner:7");
    EXPECT_EQ(manager->option(), "banner:7");
    EXPECT_EQ(view(0).left, 0);
    EXPECT_EQ(view(0).entered, 1);
    EXPECT_TRUE(manager->viewStack().empty());
    int called = 0;
    manager->changeViewDirection(eView::Title, [&] { ++called; }, true);
    settle();
    EXPECT_EQ(called, 1);
    EXPECT_EQ(view(0).entered, 1);
    EXPECT_EQ(manager->option(), "");
}

TEST_F(ViewManager, InputIsOffUntilTheEnteredViewHasSettled) {
    settle();
    manager->changeViewDirection(eView::Home, nullptr, true);
    step();
    EXPECT_FALSE(events->enabled());
    settle();
    EXPECT_EQ(current(), eView::Home);
    EXPECT_TRUE(events->enabled());
}

// A view whose open transition does not run by itself takes input on the frame after its entry.
TEST_F(ViewManager, AViewWithoutAnOpenTransitionTakesInputOneFrameAfterItsEntry) {
    settle();
    view(1).gameObject().addComponent<View::mbViewDirection>()->m_isRunAutoIn = false;
    manager->Change(eView::Home, true);
    EXPECT_FALSE(events->enabled());
    step();
    EXPECT_TRUE(events->enabled());
}

// A second hide keeps what the first one recorded, so that one restore brings everything back; a
// restore with nothing held does nothing.
TEST_F(ViewManager, TwoHidesThenOneRestoreBringBackWhatWasShownBefore) {
    auto content = Ref<GameObject>(&view(0).transform().child(0).gameObject());
    auto plain = GameObject::create("Image", &content->transform())->addComponent<Picture>();
    auto kept = GameObject::create("Image-T", &content->transform())->addComponent<Picture>();
    auto off = GameObject::create("Image-Off", &content->transform())->addComponent<Picture>();
    off->setEnabled(false);
    manager->SetRendererEnable(false);
    EXPECT_FALSE(plain->enabled());
    EXPECT_TRUE(kept->enabled());
    manager->SetRendererEnable(false);
    manager->SetRendererEnable(true);
    EXPECT_TRUE(plain->enabled());
    EXPECT_TRUE(kept->enabled());
    EXPECT_FALSE(off->enabled()) << "what was hidden before the first hide stays hidden";
    plain->setEnabled(false);
    manager->SetRendererEnable(true);  // nothing held: nothing happens
    EXPECT_FALSE(plain->enabled());
}

TEST_F(ViewManager, BattleModeHidesTheObjectsOfPlay) {
    auto hud = GameObject::create("HomeUnit");
    manager->m_InactiveOfPlay = {hud, Ref<GameObject>()};
    manager->GoIntoPlay(true);
    EXPECT_FALSE(hud->activeSelf());
    manager->GoIntoPlay(false);
    EXPECT_TRUE(hud->activeSelf());
}

// A window may close after the screen under it has changed to one whose status bar is not made
// yet; its switches of the bar then do nothing, rather than ending the window's routine.
TEST_F(ViewManager, TheStatusBarSwitchesOfAViewWithoutABarDoNothing) {
    View::mbView_Base& bare = view(1);
    ASSERT_FALSE(bare.GetShortcut());
    EXPECT_NO_THROW({
        bare.ActiveGenericShortcut(true);
        bare.ActiveGenericShortcutTopItem(false);
        bare.ActiveGenericShortcutBottomItem(false);
        bare.ActiveGenericShortcutBottomFilter(true);
        bare.UpdateGenericShortcutBottomButton();
        bare.UpdateUserInfo(true);
    });
}

}  // namespace
}  // namespace Braxo::Testing
