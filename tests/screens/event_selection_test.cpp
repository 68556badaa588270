// The event selection base and the difficulty window: the term dialog that is never stacked and
// leaves for the quest view, the trimming of the view stack, the sortie road's window names, the
// play selection a chosen stage writes, the stage groups and rows of the difficulty window, its
// tips layout, the hand-over to the sortie window and the better rank after a battle, and the rule
// window's tips, its back key and its way out of an ended event.
#include "engine/device/events.h"
#include "engine/input/input.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/common_dialog.h"
#include "screens/quests/daily_stage_info.h"
#include "screens/quests/view_select_event_common.h"
#include "screens/quests/view_select_guerrilla.h"
#include "screens/quests/window_rule.h"
#include "screens/quests/window_select_difficulty.h"
#include "screens_fixture.h"
#include "server/global_value.h"
#include "server/records/event_records.h"
#include "server/records/stage_play_records.h"
#include "server/server_time.h"

namespace Braxo::Testing {
namespace {

using GM::eDifficulty;
using View::eView;
using View::mbWindow_SelectDifficulty;

// An event screen whose term is over when the test says so.
class mbTestEventView : public View::mbView_SelectEventCommon {
    BRAXO_OBJECT(mbTestEventView, View::mbView_SelectEventCommon)
  public:
    bool ended = false;
    int selected = 0;
    bool isEventEnd() override { return ended; }
    void selectStage(bool) override { ++selected; }
    static void describe(Type<mbTestEventView>&) {}
};

class EventSelection : public ScreensTest {
  protected:
    EventSelection() {
        registerType<mbTestEventView>();
        settle();
        Sys::cLocalization::table().load(
            "Key,English\nWindow_TimeLimitOverTitle,Over\nWindow_TimeLimitOverText,It has ended.\n"
            "Window_TimeLimitOverButton,To quests\nEventDifficultyTips_GetPoint,Points for every clear.\n"
            "EventDifficultyTips_Punitive001,abc\nEventDetail002_Title,Hunt\nEventDetail002_Text,Rules\n"
            "EventDetail002_Tips001_Title,One\nEventDetail002_Tips001_Text,First\n"
            "EventDetail002_Tips002_Title,Two\nEventDetail002_Tips002_Text,Second\n"
            "EventDetail002_Tips004_Title,Not reached\nTitle_ReleaseDailyDetailInfo,Releasing\n"
            "Tips_ReleaseDailyDetailInfo_001_Title,Keys\nTips_ReleaseDailyDetailInfo_001_Text,A key a day\n");
        auto object = GameObject::create("VIEW_SelectEvent2");
        event = object->addComponent<mbTestEventView>();
        event->m_WindowsObj = {dialogTemplate()};
        mbWindow_SelectDifficulty::m_EventInfo.reset();
        mbWindow_SelectDifficulty::m_GetPointEventInfo.reset();
        mbWindow_SelectDifficulty::m_SelectedStage = -1;
        mbWindow_SelectDifficulty::m_SelectedDifficulty = eDifficulty::None;
    }

    // Changes through the views one after another, pushing each.
    void walk(const std::vector<eView>& views) {
        for (eView v : views) {
            manager->Change(v, true);
            settle();
        }
    }

    // A difficulty window under the event screen, with a row template of four difficulty buttons,
    // the tips box and the list's scroll view.
    Ref<mbWindow_SelectDifficulty> difficultyWindow() {
        auto object = GameObject::create("WINDOW_SelectDifficulty", &event->transform());
        object->addComponent<RectTransform>();
        auto window = object->addComponent<mbWindow_SelectDifficulty>();
        auto row = windowTemplate("Row");
        auto info = row->addComponent<UI::mbUI_DailyStageInfo>();
        for (int d = 1; d <= 4; ++d) {
            auto slot = GameObject::create("Difficulty" + std::to_string(d), &row->transform());
            slot->addComponent<Button>();
            UI::mbUI_DailyStageInfo::cStageDifficultyInfo s;
            s.m_difficulty = static_cast<eDifficulty>(d);
            s.m_object = slot;
            info->m_difficultyList.push_back(s);
        }
        window->m_SelectionTemplate = row;
        window->m_SelectionParent = GameObject::create("Content", &object->transform());
        window->m_TipsTextObj = GameObject::create("Tips", &object->transform());
        window->m_TipsText = window->m_TipsTextObj->addComponent<Text>();
        auto list = GameObject::create("List", &object->transform());
        window->m_scrollRect = list->addComponent<RectTransform>();
        window->m_scrollRect->setSizeDelta({508, 100});
        auto sortie = windowTemplate("QuestSortiePreparations");
        sortie->addComponent<View::mbWindow_Base>();
        window->m_WindowsObj = {sortie};
        step();
        return window;
    }

    static Network::cGetPointEventInfo pointEvent(const std::vector<int64_t>& ids) {
        Network::cGetPointEventInfo e;
        for (int64_t id : ids) {
            Network::cGetPointStageInfo s;
            s.stage_id = id;
            e.stage_list.push_back(s);
        }
        return e;
    }

    std::vector<Ref<GameObject>> rows(mbWindow_SelectDifficulty& window) {
        std::vector<Ref<GameObject>> out;
        for (Transform* child : window.m_SelectionParent->transform().children())
            if (child->gameObject().activeSelf()) out.emplace_back(&child->gameObject());
        return out;
    }

    Ref<mbTestEventView> event;
};

TEST_F(EventSelection, TheTimeLimitDialogIsNeverStackedAndItsButtonLeavesForTheQuestView) {
    EXPECT_TRUE(event->isEventState());  // the base's own rule: never over
    event->ended = true;
    EXPECT_FALSE(event->isEventState());
    Ref<GameObject> dialog = windows->windowObj();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->name(), "WINDOW_Common");
    EXPECT_FALSE(Sys::mbBackButtonManager::isEnable());
    EXPECT_TRUE(event->checkTerm());  // a second request leaves the one dialog open
    settle();
    EXPECT_TRUE(dialog->activeSelf());
    auto common = dialog->getComponent<View::mbWindow_CommonDialog>();
    EXPECT_EQ(common->m_windowText->text(), "It has ended.");
    common->OnClick_OK();
    settle();
    EXPECT_TRUE(Sys::mbBackButtonManager::isEnable());
    EXPECT_EQ(current(), eView::Quest);
}

TEST_F(EventSelection, LeavingTheEventTrimsTheViewStackDownToTheQuestViewButNotPastHome) {
    struct Case {
        std::vector<eView> walk;
        std::vector<eView> left;
    };
    // The view stack from the bottom; the fixture starts on the title.
    const std::vector<Case> cases = {
        {{eView::Home, eView::Quest, eView::Unit, eView::Title}, {eView::Title, eView::Home}},
        {{eView::Home, eView::Unit, eView::Title, eView::Quest}, {eView::Title, eView::Home}},
        {{eView::Quest, eView::Home, eView::Unit}, {eView::Title, eView::Quest, eView::Home}},
    };
    for (const Case& c : cases) {
        walk(c.walk);
        event->changeViewFunction();
        EXPECT_EQ(manager->viewStack(), c.left);
        settle();
        EXPECT_EQ(current(), eView::Quest);
        while (!manager->viewStack().empty()) manager->BackView(false, false, {});
        manager->Change(eView::Title, false);
        settle();
    }
}

TEST_F(EventSelection, TheSortieRoadIsTestedOnTheStartOfTheWindowName) {
    EXPECT_FALSE(event->checkOpenQuestSortiePreparationWindow());  // no window
    const std::vector<std::pair<std::string, bool>> names = {{"WINDOW_QuestSortiePreparations(Clone)", true},
                                                             {"WINDOW_RetryServerAccess", true},
                                                             {"WINDOW_UnitDetail2", true},
                                                             {"WINDOW_RecoveryStaminaWay", true},
                                                             {"WINDOW_UnitDetail", false},
                                                             {"WINDOW_Reward", false}};
    for (const auto& [name, road] : names) {
        auto window = GameObject::create(name);
        windows->setWindowObj(window);
        EXPECT_EQ(event->checkOpenQuestSortiePreparationWindow(), road) << name;
    }
}

TEST_F(EventSelection, AChosenStageWritesThePlaySelectionAndNoDifficultyOnlyMarksTheReturn) {
    auto& session = Sys::cGlobalValue::instance();
    session.setStageId(1001001001);
    event->doneSelectStage();
    EXPECT_TRUE(event->m_returnFromGame);
    EXPECT_EQ(session.getStageId(), 1001001001);
    mbWindow_SelectDifficulty::m_SelectedStage = 10002003003;
    mbWindow_SelectDifficulty::m_SelectedDifficulty = eDifficulty::Hard;
    event->m_returnFromGame = false;
    event->doneSelectStage();
    EXPECT_TRUE(event->m_returnFromGame);
    EXPECT_EQ(session.playCategory(), GM::eStageCategory::GetPoint);
    EXPECT_EQ(session.getStageId(), 10002003003);
    EXPECT_EQ(session.playDifficulty(), eDifficulty::Hard);
    // Back from a battle with no sortie window left: the screen opens its difficulty window again.
    event->waitStartStage();
    EXPECT_EQ(event->selected, 1);
    event->OnClick_Rule();
    EXPECT_FALSE(event->m_returnFromGame);
}

TEST_F(EventSelection, StagesGroupByCategoryChapterAndOrderInTheOrderTheyFirstCome) {
    const auto e = pointEvent({5001002001, 5001001002, 5001001001, 5001001007, 5001002001});
    std::vector<const Network::cStageSimpleInfo*> stages;
    for (const auto& s : e.stage_list) stages.push_back(&s);
    const auto groups = mbWindow_SelectDifficulty::groups(stages);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0][0], stages[4]);  // the later stage of a group and difficulty wins
    EXPECT_EQ(groups[0][1], nullptr);
    EXPECT_EQ(groups[1][0], stages[2]);
    EXPECT_EQ(groups[1][1], stages[1]);
    EXPECT_EQ(groups[1][4], nullptr);  // difficulty 7 has no place
}

TEST_F(EventSelection, TheWindowListsARowAGroupWithTheTipsLayoutAndARelistReplacesTheRows) {
    auto window = difficultyWindow();
    mbWindow_SelectDifficulty::setInitialData(pointEvent({10001001001, 10001001002, 10001002002}));
    window->updateinfo();
    auto first = rows(*window);
    ASSERT_EQ(first.size(), 2u);
    auto info = first[1]->getComponent<UI::mbUI_DailyStageInfo>();
    EXPECT_FALSE(info->m_difficultyList[0].Object()->activeSelf());  // a group without Easy
    EXPECT_TRUE(info->m_difficultyList[1].Object()->activeSelf());
    EXPECT_TRUE(window->m_TipsTextObj->activeSelf());
    EXPECT_FLOAT_EQ(window->m_scrollRect->transform().localPosition().y, 90);
    EXPECT_FLOAT_EQ(window->m_scrollRect->sizeDelta().y, 500);
    EXPECT_FLOAT_EQ(window->m_scrollRect->sizeDelta().x, 508);

    // A boss event whose tips text is 3 characters: no tips box and the tall list.
    Network::cDefeatBossEventInfo boss;
    boss.stage_list.resize(1);
    boss.stage_list[0].stage_id = 5001001001;
    mbWindow_SelectDifficulty::setInitialData(boss);
    window->updateinfo();
    for (auto& old : first) EXPECT_FALSE(old->activeSelf());
    EXPECT_EQ(rows(*window).size(), 1u);
    EXPECT_FALSE(window->m_TipsTextObj->activeSelf());
    EXPECT_FLOAT_EQ(window->m_scrollRect->transform().localPosition().y, -25);
    EXPECT_FLOAT_EQ(window->m_scrollRect->sizeDelta().y, 750);
}

TEST_F(EventSelection, ATapChoosesTheStageThroughTheScreenAndOpensTheSortieWindowToComeBackTo) {
    auto window = difficultyWindow();
    mbWindow_SelectDifficulty::setInitialData(pointEvent({10001001001, 10001001003}));
    window->updateinfo();
    auto row = rows(*window).at(0);
    // A per-difficulty button of a difficulty the row lacks chooses nothing.
    window->OnClick_SelectDifficultyNormal(row);
    EXPECT_EQ(mbWindow_SelectDifficulty::StageID(), -1);
    EXPECT_EQ(mbWindow_SelectDifficulty::Difficulty(), eDifficulty::None);
    EXPECT_FALSE(windows->windowObj());

    auto info = row->getComponent<UI::mbUI_DailyStageInfo>();
    info->m_difficultyList[2].Object()->getComponent<Button>()->onClick().invoke();
    EXPECT_EQ(mbWindow_SelectDifficulty::StageID(), 10001001003);
    EXPECT_EQ(mbWindow_SelectDifficulty::Difficulty(), eDifficulty::Hard);
    EXPECT_EQ(Sys::cGlobalValue::instance().getStageId(), 10001001003);
    EXPECT_TRUE(event->m_returnFromGame);
    ASSERT_TRUE(windows->windowObj());
    EXPECT_EQ(windows->windowObj()->name(), "WINDOW_QuestSortiePreparations");
    EXPECT_EQ(windows->GetBackWin(), window->object());

    // A per-difficulty button reads the event its row was listed from, even after the screen
    // handed over a new one for the next listing.
    mbWindow_SelectDifficulty::setInitialData(pointEvent({10002001001}));
    window->OnClick_SelectDifficultyEasy(row);
    EXPECT_EQ(mbWindow_SelectDifficulty::StageID(), 10001001001);

    // The next listing keeps the choice as the last one played and clears it.
    window->updateinfo();
    EXPECT_EQ(mbWindow_SelectDifficulty::LastPlayStageID(), 10001001001);
    EXPECT_EQ(mbWindow_SelectDifficulty::StageID(), -1);
}

// After a battle the played row takes a better rank only; a closed window takes no result.
TEST_F(EventSelection, AfterABattleThePlayedRowKeepsItsBetterRankUntilTheWindowCloses) {
    using GM::eResultRank;
    auto window = difficultyWindow();
    auto e = pointEvent({10001001001, 10001001002});
    e.stage_list[1].result_rank = eResultRank::B;
    mbWindow_SelectDifficulty::setInitialData(e);
    window->updateinfo();
    auto info = rows(*window).at(0)->getComponent<UI::mbUI_DailyStageInfo>();
    auto& session = Sys::cGlobalValue::instance();
    session.setStageId(10001001002);
    session.setPlayDifficulty(eDifficulty::Normal);
    Network::cStageResultInfo result;
    const std::vector<std::pair<eResultRank, eResultRank>> played = {{eResultRank::C, eResultRank::B},
                                                                     {eResultRank::A, eResultRank::A}};
    for (const auto& [rank, shown] : played) {
        result.result_rank = rank;
        mbWindow_SelectDifficulty::ApplyClear(result);
        EXPECT_EQ(info->m_difficultyList[1].Rank(), shown);
    }
    EXPECT_EQ(info->m_difficultyList[0].Rank(), eResultRank::None);  // another difficulty
    window->OnClick_Close();
    EXPECT_FALSE(mbWindow_SelectDifficulty::instance);
    result.result_rank = eResultRank::S;
    mbWindow_SelectDifficulty::ApplyClear(result);
    EXPECT_EQ(info->m_difficultyList[1].Rank(), eResultRank::A);
}

// The rule window under the event screen: a tips column in its scroll view, the tip box template
// and the dialog it opens when the event has ended.
struct RuleWindow {
    Ref<View::mbWindow_Rule> rule;
    Ref<GameObject> tipsView;
};

RuleWindow ruleWindow(View::mbView_SelectEventCommon& event, const Ref<GameObject>& dialog) {
    auto object = GameObject::create("WINDOW_Rule", &event.transform());
    auto scroll = GameObject::create("Tips", &object->transform());
    scroll->addComponent<RectTransform>()->setAnchoredPosition({0, -98});
    scroll->addComponent<ScrollRect>();
    auto viewport = GameObject::create("View", &scroll->transform());
    auto tips = GameObject::create("Content", &viewport->transform());
    auto box = GameObject::create("Tip", &object->transform());
    box->setActive(false);
    box->addComponent<RectTransform>();
    box->addComponent<LayoutElement>();
    auto info = box->addComponent<View::mbUI_EventInfo>();
    auto head = GameObject::create("Head", &box->transform());
    head->addComponent<RectTransform>()->setAnchoredPosition({0, 20});
    auto title = GameObject::create("Title", &head->transform());
    title->addComponent<RectTransform>();
    info->m_TitleTxt = title->addComponent<Text>();
    auto text = GameObject::create("Text", &box->transform());
    text->addComponent<RectTransform>()->setSizeDelta({440, 10});
    info->m_InfoTxt = text->addComponent<Text>();
    auto rule = object->addComponent<View::mbWindow_Rule>();
    rule->m_TipsParentObj = tips;
    rule->m_TipsBaseObj = box;
    rule->m_QuestTitleTxt = GameObject::create("Heading", &object->transform())->addComponent<Text>();
    rule->m_QuestOverviewTxt = GameObject::create("Overview", &object->transform())->addComponent<Text>();
    rule->m_WindowsObj = {dialog};
    return {rule, scroll};
}

// One tip box a tip number until the first missing title, for an event kind and for releasing a
// daily quest, whose rules have no overview and a fixed column raised into its room.
TEST_F(EventSelection, TheRuleWindowListsItsTipsUntilTheFirstMissingTitle) {
    auto [rule, tipsView] = ruleWindow(*event, dialogTemplate());
    rule->SetEventDetailText(2);
    EXPECT_EQ(rule->m_QuestTitleTxt->text(), "Hunt");
    EXPECT_EQ(rule->m_QuestOverviewTxt->text(), "Rules");
    Transform& tips = rule->m_TipsParentObj->transform();
    ASSERT_EQ(tips.childCount(), 2u);
    auto second = tips.child(1).gameObject().getComponent<View::mbUI_EventInfo>();
    EXPECT_EQ(second->m_InfoTxt->text(), "Second");
    // The box takes the text's height and a margin, and the title rises by half the text's height.
    const float height = second->m_InfoTxt->preferredHeight();
    EXPECT_GT(height, 0);
    EXPECT_EQ(second->m_InfoTxt->gameObject().getComponent<RectTransform>()->sizeDelta(),
              Vector2(440, height));
    EXPECT_FLOAT_EQ(second->m_TitleTxt->transform().parent()->localPosition().y, 20 + height / 2);
    EXPECT_FLOAT_EQ(second->gameObject().getComponent<LayoutElement>()->minHeight(), height + 100);
    EXPECT_TRUE(View::mbWindow_Rule::tips("EventDetail{0:D3}_Tips{1:D3}_Title",
                                          "EventDetail{0:D3}_Tips{1:D3}_Text", 5)
                    .empty());

    auto [daily, dailyView] = ruleWindow(*event, dialogTemplate());
    daily->SetReleaseDailyDetailText();
    EXPECT_EQ(daily->m_QuestTitleTxt->text(), "Releasing");
    ASSERT_EQ(daily->m_TipsParentObj->transform().childCount(), 1u);
    EXPECT_FALSE(daily->m_QuestOverviewTxt->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(dailyView->getComponent<RectTransform>()->anchoredPosition().y, -1);
    auto scroll = dailyView->getComponent<ScrollRect>();
    EXPECT_FALSE(scroll->vertical());
    EXPECT_EQ(scroll->verticalScrollbarVisibility(), ScrollbarVisibility::AutoHide);
}

// The back key closes the rules like the close button; after the event's end the close opens the
// time-limit dialog once, which the back key leaves up, and its button leaves the screen.
TEST_F(EventSelection, AnEndedEventsRulesLeaveThroughTheDialogWhichTheBackKeyLeavesUp) {
    installInput(engine);
    walk({eView::Home, eView::Quest});
    Ref<GameObject> template_ = dialogTemplate();

    auto open = ruleWindow(*event, template_).rule;
    windows->setWindowObj(open->object());
    EXPECT_FALSE(Sys::mbBackButtonManager::isEnable());  // the window takes the key itself
    EXPECT_TRUE(open->isEventEnd());                     // no end date: the window may close
    pressBack();
    settle();
    EXPECT_FALSE(open);  // put away
    EXPECT_TRUE(Sys::mbBackButtonManager::isEnable());

    Sys::mbServerTimeManager::setCurrentServerTime("2024-06-01 12:00:00");
    auto rule = ruleWindow(*event, template_).rule;
    windows->setWindowObj(rule->object());
    rule->SetEndData("2024-06-01 12:00:01");
    EXPECT_TRUE(rule->isEventEnd());
    rule->SetEndData("2024-06-01 11:59:59");
    rule->OnClick_Close();
    settle();
    Ref<GameObject> dialog = windows->windowObj();
    ASSERT_TRUE(dialog);
    auto common = dialog->getComponent<View::mbWindow_CommonDialog>();
    ASSERT_TRUE(common);
    EXPECT_EQ(common->m_windowText->text(), "It has ended.");
    EXPECT_EQ(&dialog->transform(), dialog->transform().parent()->children().back());
    pressBack();
    settle();
    EXPECT_TRUE(dialog->activeSelf());
    common->OnClick_OK();
    settle();
    EXPECT_FALSE(rule);
    EXPECT_TRUE(Sys::mbBackButtonManager::isEnable());
    EXPECT_EQ(current(), eView::Home);
}

// A time-limited event's own description unless it is missing or two characters at most (counted
// as characters, not bytes), then the general one, else none.
TEST_F(EventSelection, AGuerrillaDescriptionFallsBackFromTheEventsOwnToTheGeneralText) {
    struct Case {
        const char* table;
        int64_t event;
        const char* key;
    };
    const Case cases[] = {
        {"GuerrillaDescription_3002000000,Night hunt\nGuerrillaDescription,All", 3002000000,
         "GuerrillaDescription_3002000000"},
        {"GuerrillaDescription_3002000000,夜狩\nGuerrillaDescription,All", 3002000000,
         "GuerrillaDescription"},
        {"GuerrillaDescription_3002000000,夜の狩\nGuerrillaDescription,All", 3002000000,
         "GuerrillaDescription_3002000000"},
        {"GuerrillaDescription,All", -1, "GuerrillaDescription"},
        {"GuerrillaDescription,ab", -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        Sys::cLocalization::table().load(std::string("Key,English\n") + c.table + "\n");
        EXPECT_EQ(View::mbView_SelectGuerrilla::descriptionKey(c.event), c.key);
    }
}

}  // namespace
}  // namespace Braxo::Testing
