// The play view's and the stage start's rules worked by hand: the stage-effect slots stop at
// three, the information panel's height, the selection view a retry leads back to, the coins
// left after paid continues, an endless-floor reply without treasures, and the shortcut bar's
// stamina countdown.
#include "core/game_setting.h"
#include "framework/battle_options.h"
#include "framework/generic_shortcut.h"
#include "screens/quests/start_stage_manager.h"
#include "screens/quests/view_play.h"
#include "screens_fixture.h"
#include "server/global_value.h"
#include "server/records/event_records.h"
#include "server/records/stage_records.h"
#include "server/server_time.h"
#include "server/user_records.h"

namespace Braxo::Testing {
namespace {

using View::eView;
using View::mbView_Play;
using Row = Play::mbEntryTable::cEntryOne;

Row row(int category, int kind) {
    Row r;
    r.m_Category = static_cast<Play::mbEntryTable::eCategory>(category);
    r.m_Kind = kind;
    return r;
}

TEST(PlayRules, StageEffectSlotsTakeKindedStageGimmickRowsAndStopAtThree) {
    std::vector<Row> table = {row(1, 5), row(6, 0), row(6, 3), row(6, 1), row(2, 4), row(6, 7), row(6, 9)};
    auto rows = mbView_Play::stageGimmickRows(table);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].m_Kind, 3);
    EXPECT_EQ(rows[1].m_Kind, 1);
    EXPECT_EQ(rows[2].m_Kind, 7);
    EXPECT_TRUE(mbView_Play::stageGimmickRows({row(1, 2)}).empty());
}

TEST(PlayRules, TheInformationPanelIsTheTextAndItsMarginButNeverBelowNinety) {
    EXPECT_FLOAT_EQ(mbView_Play::infoFrameHeight(20), 90);
    EXPECT_FLOAT_EQ(mbView_Play::infoFrameHeight(60), 90);
    EXPECT_FLOAT_EQ(mbView_Play::infoFrameHeight(75), 105);
}

TEST(PlayRules, ARetryThroughTheSortieWindowLandsOnTheCategorysSelectionView) {
    struct Case {
        int category;
        eView view;
    };
    for (Case c :
         {Case{2, eView::SelectDaily}, Case{3, eView::SelectGuerrilla}, Case{4, eView::SelectEvent1},
          Case{5, eView::SelectEvent2}, Case{6, eView::SelectEvent3}, Case{7, eView::SelectEvent4},
          Case{8, eView::SelectAdv}, Case{9, eView::SelectEventScore}, Case{10, eView::SelectEventGetPoint},
          Case{1, eView::SelectAdv}, Case{11, eView::SelectAdv}, Case{0, eView::SelectAdv}})
        EXPECT_EQ(mbView_Play::selectionViewOf(c.category), c.view) << c.category;
}

TEST(PlayRules, AnEndlessFloorReplyWithoutTreasureListsGivesAnEmptyOne) {
    EXPECT_TRUE(View::cStartStageManager::firstTreasureList({}).large_box.empty());
    Network::cTreasureList first;
    first.large_box.resize(2);
    Network::cTreasureList second;
    second.large_box.resize(5);
    EXPECT_EQ(View::cStartStageManager::firstTreasureList({first, second}).large_box.size(), 2u);
}

// The period check's answers of other kinds than the stage information: each says whether the
// stage may go on, and every one of them ends the wait, failures included.
class PeriodAnswers : public ScreensTest {
  protected:
    PeriodAnswers() {
        Sys::mbServerTimeManager::setCurrentServerTime("2024-05-04 12:00:00");
        Sys::cGlobalValue::instance().setStageId(3001001001);
        play = GameObject::create("VIEW_Play")->addComponent<mbView_Play>();
    }
    // Runs one answer from a fresh wait and gives what the stage was judged.
    template <class F>
    bool judged(F&& answer, bool before = false) {
        play->m_GetEventStageFlag = false;
        play->m_RetryStage = before;
        answer(*play);
        EXPECT_TRUE(play->m_GetEventStageFlag);
        return play->m_RetryStage;
    }
    Ref<mbView_Play> play;
};

TEST_F(PeriodAnswers, EachKindOfEventRecordJudgesByItsOwnEndDate) {
    auto points = [](const char* end) {
        auto info = std::make_shared<Network::cPointRankingEventInfo>();
        info->end_date = end;
        return info;
    };
    EXPECT_TRUE(
        judged([&](mbView_Play& v) { v.onSuccessGetPointRankingEventInfo(points("2024-05-04 12:00:05")); }));
    EXPECT_FALSE(
        judged([&](mbView_Play& v) { v.onSuccessGetPointRankingEventInfo(points("2024-05-04 11:59:59")); }));
    EXPECT_FALSE(judged([](mbView_Play& v) { v.onSuccessGetPointRankingEventInfo(nullptr); }, true));

    // The boss and score events are over once their end's day has begun: only the date counts.
    auto boss = std::make_shared<Network::cDefeatBossEventInfo>();
    boss->end_date = "2024-05-05 10:00:00";
    EXPECT_TRUE(judged([&](mbView_Play& v) { v.onSuccessGetDefeatBossEventInfo(boss); }));
    boss->end_date = "2024-05-04 23:59:59";
    EXPECT_FALSE(judged([&](mbView_Play& v) { v.onSuccessGetDefeatBossEventInfo(boss); }));
    auto score = std::make_shared<Network::cScoreRankingEventInfo>();
    score->end_date = "2024-05-06 00:30:00";
    EXPECT_TRUE(judged([&](mbView_Play& v) { v.onSuccessGetScoreRankingEventInfo(score); }));
    score->end_date = "2024-05-04 18:00:00";
    EXPECT_FALSE(judged([&](mbView_Play& v) { v.onSuccessGetScoreRankingEventInfo(score); }));
}

TEST_F(PeriodAnswers, ListsJudgeByTheCurrentStageAndFailuresEndTheWait) {
    auto events = std::make_shared<Network::cEventStageList>();
    EXPECT_FALSE(judged([&](mbView_Play& v) { v.onSuccessGetEventStageList(events); }, true));
    events->event_stage_list.resize(2);
    events->event_stage_list[0].stage_id = 3001001002;
    EXPECT_FALSE(judged([&](mbView_Play& v) { v.onSuccessGetEventStageList(events); }));
    events->event_stage_list[1].stage_id = 3001001001;
    EXPECT_TRUE(judged([&](mbView_Play& v) { v.onSuccessGetEventStageList(events); }));

    auto hours = std::make_shared<Network::cDailyStageList>();
    hours->hour_stage_list.resize(1);
    hours->hour_stage_list[0].stage_id = 3001001001;
    hours->hour_stage_list[0].end_time = "2024-05-04 13:00:00";
    EXPECT_TRUE(judged([&](mbView_Play& v) { v.onSuccessGetGuerrillaStageList(hours); }));
    hours->hour_stage_list[0].end_time = "2024-05-04 11:00:00";
    EXPECT_FALSE(judged([&](mbView_Play& v) { v.onSuccessGetGuerrillaStageList(hours); }));

    // A failed answer ends the wait and leaves the judgement as the check began it.
    EXPECT_TRUE(judged([](mbView_Play& v) { v.onFailedGetEventStageList(4); }, true));
    EXPECT_TRUE(judged([](mbView_Play& v) { v.onFailedGetGuerrillaStageList(4); }, true));
    EXPECT_FALSE(judged([](mbView_Play& v) { v.onFailedGetPointRankingEventInfo(4); }));
    EXPECT_FALSE(judged([](mbView_Play& v) { v.onFailedGetDefeatBossEventInfo(4); }));
    EXPECT_FALSE(judged([](mbView_Play& v) { v.onFailedGetScoreRankingEventInfo(4); }));
    EXPECT_FALSE(judged([](mbView_Play& v) { v.onFailedGetStageInfo(4); }, true));
}

class BattleOptions : public ScreensTest {};

// The pause window and the settings window share the options; slow play's first mark is "on".
TEST_F(BattleOptions, TheSecondMarkIsTheOptionOffTheDefault) {
    using View::cBattleOptions;
    using O = cBattleOptions::eOption;
    auto marks = [] {
        return std::vector<Ref<GameObject>>{Ref<GameObject>(GameObject::create("A").get()),
                                            Ref<GameObject>(GameObject::create("B").get())};
    }();
    for (O option : {O::TapWay, O::Layout, O::Effect, O::UntouchSlowPlay}) {
        EXPECT_EQ(cBattleOptions::markOf(option), 0) << static_cast<int>(option);
        cBattleOptions::store(option, 1);
        cBattleOptions::show(marks, option);
        EXPECT_FALSE(marks[0]->activeSelf());
        EXPECT_TRUE(marks[1]->activeSelf());
    }
    EXPECT_TRUE(Sys::cGameSetting::isDoubleTapSkill());
    EXPECT_TRUE(Sys::cGameSetting::isReverseLayout());
    EXPECT_TRUE(Sys::cGameSetting::isEffectOff());
    EXPECT_FALSE(Sys::cGameSetting::isUntouchSlowPlay());
    cBattleOptions::store(O::UntouchSlowPlay, 0);
    EXPECT_TRUE(Sys::cGameSetting::isUntouchSlowPlay());
}

class PlayCoins : public ScreensTest {};

TEST_F(PlayCoins, TheCoinsNowAreTheLastReceivedLessThePaidContinues) {
    auto& s = Sys::cGlobalValue::instance();
    auto user = std::make_shared<Network::cUserInfo>();
    user->coin = 1000;
    s.setUserInfo(user);
    s.continueCount = 2;
    int64_t cost = s.costOfContinuePlay();
    EXPECT_EQ(mbView_Play::coinsNow(), 1000 - 2 * cost);
    s.continueCount = 0;
}

class Shortcut : public ScreensTest {};

// At full stamina there is nothing to count down: the bar says so rather than showing zeros.
TEST_F(Shortcut, TheCountdownShowsTheNextPointAndTheTimeToFull) {
    EXPECT_EQ(View::mbGenericShortcut::recoveryText(200, true), "0:20 00:03:20");
    EXPECT_EQ(View::mbGenericShortcut::recoveryText(200, false), "0:20 0:3:20");
    EXPECT_EQ(View::mbGenericShortcut::recoveryText(1, true), "0:1 00:00:01");
    EXPECT_EQ(View::mbGenericShortcut::recoveryText(0, true), "Full up");
    EXPECT_EQ(View::mbGenericShortcut::recoveryText(-5, false), "Full up");
}

// The bar counts by the device's clock and asks the server once a point is due; the server's count
// (here 25, ahead of the bar's guess of 20 after its clock moved on) is what the bar then shows.
TEST_F(Shortcut, TheStaminaTheBarAskedTheServerForIsShown) {
    auto& session = Sys::cGlobalValue::instance();
    auto user = std::make_shared<Network::cUserInfo>();
    user->user_id = 7;
    user->stamina_info.stamina = 20;
    user->stamina_info.stamina_max = 30;
    user->stamina_info.recover_time = 9 * 180 + 60;
    session.setUserInfo(user);
    auto bar = GameObject::create("Shortcut", &view(0).gameObject().transform());
    auto top = GameObject::create("Top", &bar->transform());
    auto number = GameObject::create("Text_Stamina", &top->transform())->addComponent<Text>();
    auto shortcut = bar->addComponent<View::mbGenericShortcut>();
    shortcut->m_TopObj = top;
    settle();
    EXPECT_EQ(number->text(), "20");

    auto counted = std::make_shared<Network::cUserInfo>(*user);
    counted->stamina_info.stamina = 25;
    counted->stamina_info.recover_time = 4 * 180 + 60;
    shortcut->onSuccessGetUserInfo(counted);
    step();
    EXPECT_EQ(number->text(), "25");
    EXPECT_EQ(session.userInfo()->stamina_info.stamina, 25);
    session.setUserInfo(nullptr);
}

TEST(ShortcutRules, TheExpectedStaminaFollowsTheRecoveryTime) {
    EXPECT_EQ(View::mbGenericShortcut::expectedStamina(50, 900), 44);
    EXPECT_EQ(View::mbGenericShortcut::expectedStamina(50, 0), 49);
}

TEST(ShortcutRules, BadgeSlotsFollowTheTargetView) {
    using UI::mbUI_GenericShortcutEntry;
    EXPECT_EQ(mbUI_GenericShortcutEntry::slotOf(eView::Home), 0);
    EXPECT_EQ(mbUI_GenericShortcutEntry::slotOf(eView::Quest), 1);
    EXPECT_EQ(mbUI_GenericShortcutEntry::slotOf(eView::Unit), 2);
    EXPECT_EQ(mbUI_GenericShortcutEntry::slotOf(eView::Shop), 3);
    EXPECT_EQ(mbUI_GenericShortcutEntry::slotOf(eView::NormalGacha), 4);
    EXPECT_EQ(mbUI_GenericShortcutEntry::slotOf(eView::Other), 5);
    EXPECT_EQ(mbUI_GenericShortcutEntry::slotOf(eView::UnitGacha), -1);
}

// A battle left while the resume countdown ran (its routines stop where they stand) keeps the
// countdown flagged and its retire question shown. Entered again, the view starts clean: the
// first back key must not be read as cancelling that countdown, and Retire must open its window,
// not toggle the one still shown closed and leave the shade alone.
TEST_F(ScreensTest, ThePlayViewEnteredAgainForgetsTheLastVisitsCountdownAndWindows) {
    auto play = GameObject::create("VIEW_Play")->addComponent<mbView_Play>();
    auto retire = GameObject::create("WINDOW_Retire");
    retire->transform().setParent(&play->gameObject().transform());
    play->m_WindowsObj.push_back(retire);
    play->m_Countdown = true;
    play->m_CancelCountDown = mbView_Play::eCancelCountDown::AcceptCancel;
    play->m_ContinueState = mbView_Play::eContinueState::Decide;
    play->m_Pause = true;
    play->OnLeave({});
    retire->setActive(true);
    play->OnEnter({});
    EXPECT_FALSE(play->m_Countdown);
    EXPECT_EQ(play->m_CancelCountDown, mbView_Play::eCancelCountDown::None);
    EXPECT_EQ(play->m_ContinueState, mbView_Play::eContinueState::None);
    EXPECT_FALSE(play->m_Pause);
    EXPECT_FALSE(retire->activeSelf());
}

}  // namespace
}  // namespace Braxo::Testing
