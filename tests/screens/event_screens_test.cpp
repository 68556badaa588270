// The ranked and seasonal event screens: the clear-time texts (rounded to hundredths before the
// minutes are split off, negative times signed), the comparisons with the best of the time-attack
// and score results, the point result's rank changes and next level, the stored bests, the point
// event's level pages and page icons, the reward rows' pages, the entry-rule line, the boss stage
// row's rank pictures and the ranking store that forgets an earlier event's stages.
#include <gtest/gtest.h>

#include "content/localization.h"
#include "content/master/master_stage_records.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "framework/item_simple_info.h"
#include "screens/quests/event_result_texts.h"
#include "screens/quests/reward_item.h"
#include "screens/quests/view_get_reward_event1.h"
#include "screens/quests/view_get_reward_event3.h"
#include "screens/quests/view_get_reward_event4.h"
#include "screens/quests/view_select_event2.h"
#include "screens/quests/view_select_event3.h"
#include "screens/quests/view_select_event4.h"
#include "screens/rankings/view_ranking.h"
#include "server/global_value.h"
#include "server/records/event_records.h"
#include "server/records/stage_play_records.h"
#include "server/session_fixture.h"

namespace Braxo::Testing {
namespace {

using View::cEventTexts;

// Checks the event screens in two ways: static helpers for texts, pages and ids are called
// directly, while views and rows get bare objects in their public fields and then a made-up server
// reply. Tests that expect worded text load a small table and choose the language before calling
// the helper. The best time and score live in the shared session and the ranking store is static,
// so values outlast a single call or view. Tests therefore set the starting value they depend on,
// and several check what a second reply does to the state left by the first.
class EventScreens : public SessionStateTest {
  protected:
    static Ref<Text> textUnder(GameObject& parent, const char* name) {
        return GameObject::create(name, &parent.transform())->addComponent<Text>();
    }
};

TEST_F(EventScreens, TimeTexts) {
    struct Case {
        double seconds;
        const char* text;
        const char* minutes;
    };
    const Case cases[] = {
        {75.25, "1:15.25", "1:15.25"},    {59.5, "59.50", "0:59.50"},      {60, "1:00.00", "1:00.00"},
        {59.999, "1:00.00", "1:00.00"},   {59.994, "59.99", "0:59.99"},    {0, "0.00", "0:00.00"},
        {-1.5, "-1.50", "-0:01.50"},      {-75.3, "-1:15.30", "-1:15.30"}, {-0.001, "0.00", "0:00.00"},
        {3600.5, "60:00.50", "60:00.50"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cEventTexts::timeText(c.seconds), c.text) << c.seconds;
        EXPECT_EQ(cEventTexts::minuteSecondsText(c.seconds), c.minutes) << c.seconds;
    }
}

TEST_F(EventScreens, TheResultsCompareWithTheBest) {
    using View::mbView_GetRewardEvent4;
    using View::mbView_GetRewardEventScore;
    Sys::cLocalization::table().load(
        "Key,English,Chinese\nRanking_CompareBest,vs. best {0},與最高記錄比較 {0}\n");
    Sys::cLocalization::setLanguage("Chinese");
    // A best of 0 means there is none yet. The difference then reads 0.00 without a sign, in the
    // colour of an improvement, rather than +1:00.50.
    EXPECT_EQ(mbView_GetRewardEvent4::compareText(60.5f, 0), "<color=#00ffffff>與最高記錄比較 0.00</color>");
    // For times, lower is better: 60.5 - 62 gives -1.50 in the improvement colour, and 63.25 - 62
    // gives +1.25 in the other one.
    EXPECT_EQ(mbView_GetRewardEvent4::compareText(60.5f, 62),
              "<color=#00ffffff>與最高記錄比較 -1.50</color>");
    EXPECT_EQ(mbView_GetRewardEvent4::compareText(63.25f, 62),
              "<color=#ff6400ff>與最高記錄比較 +1.25</color>");
    // The difference goes through the same minute split as a time: 130 - 62 is 68 seconds, so
    // +1:08.00. The plus sign is added in front.
    EXPECT_EQ(mbView_GetRewardEvent4::compareText(130.f, 62),
              "<color=#ff6400ff>與最高記錄比較 +1:08.00</color>");
    // Scores turn the colours round, since higher is better: +200 takes the colour that a negative
    // time difference has.
    EXPECT_EQ(mbView_GetRewardEventScore::compareText(1200, 1000, false),
              "<color=#00ffffff>與最高記錄比較 +200</color>");
    EXPECT_EQ(mbView_GetRewardEventScore::compareText(900, 1000, false),
              "<color=#ff6400ff>與最高記錄比較 -100</color>");
    // With the last argument true, the text holds the best itself, 1,000, instead of the
    // difference of -100, and it has no sign.
    EXPECT_EQ(mbView_GetRewardEventScore::compareText(900, 1000, true),
              "<color=#00ffffff>與最高記錄比較 1,000</color>");
    Sys::cLocalization::setLanguage("English");
    // The same values as in the Chinese case above: the wording follows the current language on
    // each call, while number and colour stay the same.
    EXPECT_EQ(mbView_GetRewardEvent4::compareText(63.25f, 62), "<color=#ff6400ff>vs. best +1.25</color>");
    // A score reads grouped, as every score of the game does.
    EXPECT_EQ(mbView_GetRewardEventScore::compareText(53402, 1000, false),
              "<color=#00ffffff>vs. best +52,402</color>");
    EXPECT_EQ(mbView_GetRewardEventScore::compareText(1000, 53402, false),
              "<color=#ff6400ff>vs. best -52,402</color>");
}

// The view reads the best time from the session, compares, and then stores the new time only if it
// is faster. The order matters: storing first would make each result compare with itself. Here 61
// is stored against no best, and 63.25 is then measured against 61, giving +2.25.
TEST_F(EventScreens, TheTimeAttackResultKeepsTheNewBest) {
    Sys::cLocalization::table().load("Key,English\nRanking_CompareBest,vs. best {0}\n");
    Sys::cLocalization::setLanguage("English");
    auto root = GameObject::create("VIEW_GetRewardEvent4");
    auto view = root->addComponent<View::mbView_GetRewardEvent4>();
    view->m_NewRecodeObj = GameObject::create("Mark", &root->transform());
    view->m_NewRecodeDiffTxt = textUnder(*root, "Diff");
    view->m_TotalRankUpTxt = textUnder(*root, "TotalUp");
    view->m_DailyRankUpTxt = textUnder(*root, "DailyUp");
    view->m_TotalOneRankUpTimeTxt = textUnder(*root, "Next");
    auto& session = Sys::cGlobalValue::instance();

    Network::cStageResultInfo first;
    first.boss_clear_time = 61.f;
    first.total_time_rank_info.rank = 5;
    // The delta is the rank before minus the rank now, so 5 + (-5) = 0, which stands for unranked.
    first.total_time_rank_info.rank_delta = -5;  // no rank before
    first.total_time_rank_info.next_rank_delta = 1.25f;
    session.timeAttackFastestTime = 0;
    view->SetStageResultInfo(first);
    EXPECT_TRUE(view->m_NewRecodeObj->activeSelf());
    EXPECT_TRUE(view->m_TotalRankUpTxt->gameObject().activeSelf());  // shown with no best before
    // Only the total rank is filled in above, so the daily line has nothing to show and is hidden.
    EXPECT_FALSE(view->m_DailyRankUpTxt->gameObject().activeSelf());
    // The gap to the next rank arrives as a positive 1.25 and is shown with a minus, as the time
    // still to be cut.
    EXPECT_EQ(view->m_TotalOneRankUpTimeTxt->text(), "-1.25");
    EXPECT_FLOAT_EQ(session.timeAttackFastestTime, 61.f);

    // A copy keeps the ranks and changes only the time, so the different outcome comes from the
    // comparison with the stored best.
    Network::cStageResultInfo slower = first;
    slower.boss_clear_time = 63.25f;
    view->SetStageResultInfo(slower);
    EXPECT_FALSE(view->m_NewRecodeObj->activeSelf());
    EXPECT_EQ(view->m_NewRecodeDiffTxt->text(), "<color=#ff6400ff>vs. best +2.25</color>");
    EXPECT_FLOAT_EQ(session.timeAttackFastestTime, 61.f);

    auto scoreRoot = GameObject::create("VIEW_GetRewardEventScore");
    auto score = scoreRoot->addComponent<View::mbView_GetRewardEventScore>();
    Network::cStageResultInfo played;
    played.score = 900;
    // The session takes higher_score, not the score just played: the first reply has 900 and 1000,
    // and 1000 must remain.
    played.higher_score = 1000;
    session.scoreAttackHighestScore = 1000;
    score->SetStageResultInfo(played);
    EXPECT_EQ(session.scoreAttackHighestScore, 1000);  // always the server's best
    played.score = 1500;
    played.higher_score = 1500;
    score->SetStageResultInfo(played);
    EXPECT_EQ(session.scoreAttackHighestScore, 1500);
}

// Covers a rise, a fall and a first ranking. The text holds the size of the change without a sign,
// so 8 to 12 (delta -4) reads "4" and only the red colour marks it as a fall. From 0 to 5 there is
// no earlier rank to compare with, so the row is hidden although its text is still set.
TEST_F(EventScreens, PointResultRankChangesAndNextLevel) {
    auto root = GameObject::create("Row");
    auto text = root->addComponent<Text>();
    struct Case {
        int64_t before, after;
        const char* shown;
        bool visible;
        bool red;
    };
    for (const Case& c :
         {Case{12, 8, "4", true, false}, Case{8, 12, "4", true, true}, Case{0, 5, "5", false, true}}) {
        Network::cUserPointRankInfo info;
        info.rank = c.after;
        // The sign convention of the reply: positive means the rank number went down, which is a
        // rise. Adding the delta to the rank gives back the earlier rank, and 0 there means none.
        info.rank_delta = c.before - c.after;
        View::mbView_GetRewardEvent3::setRankChange(text.get(), info);
        EXPECT_EQ(text->text(), c.shown);
        EXPECT_EQ(root->activeSelf(), c.visible) << c.before;
        // Red is recognised by a green channel of zero, so the check does not depend on the other
        // channels.
        EXPECT_EQ(text->color().g == 0, c.red) << c.before;
        // setRankChange may have hidden the row, so it is shown again and the next case does not
        // start from the state left by this one.
        root->setActive(true);
    }
    // The id is put together in groups of three digits after the first argument: 6, 001, then
    // level 3 + 1 as 004, then 001.
    EXPECT_EQ(View::mbView_GetRewardEvent3::nextStageId(6, 1, 3), 6001004001);
}

TEST_F(EventScreens, EndlessResultCountdownRestartFloorAndConfirmTexts) {
    using View::mbView_GetRewardEvent1;
    // Each table row takes one line, so a line break inside a text is written as a backslash and
    // an n. The lookup turns it into a real line break, which the expected texts below contain.
    Sys::cLocalization::table().load(
        "Key,English,Japanese\n"
        "Endless_CheckpointCountdown,<color=#FF3446FF>{0}</color> floors to the checkpoint,"
        "チェックポイントまであと <color=#FF3446FF>{0}</color> 階\n"
        "Endless_FightAgain,Again\\n<color=#ffff44>Stamina "
        "{0}</color>,再戦\\n<color=#ffff44>消費スタミナ:{0}</color>\n"
        "Endless_ClimbFromSortie,Prepare\\nfloor {0},出発準備から\\n{0}階に挑戦\n"
        "Endless_ClimbNow,Floor {0}\\n<color=#ffff44>Stamina "
        "{1}</color>,{0}階に挑戦\\n<color=#ffff44>消費スタミナ:{1}</color>\n");
    Sys::cLocalization::setLanguage("Japanese");
    // floor reached, next checkpoint, the countdown's number
    struct Countdown {
        int64_t floor, next;
        const char* shown;
    };
    // The number is the next checkpoint minus the floor reached, 20 - 17 = 3. A next checkpoint of
    // 0 means there is none above, and it must read "--" rather than -20.
    for (const Countdown& c : {Countdown{17, 20, "3"}, Countdown{19, 20, "1"}, Countdown{20, 0, "--"}})
        EXPECT_EQ(mbView_GetRewardEvent1::countdownText(c.floor, c.next),
                  std::string("チェックポイントまであと <color=#FF3446FF>") + c.shown + "</color> 階")
            << c.floor;
    // a checkpoint reached at floor f offers f + 1 next time, and floor 1 itself
    for (const auto& [floor, start] : {std::pair<int64_t, int64_t>{20, 21}, {10, 11}, {1, 1}})
        EXPECT_EQ(mbView_GetRewardEvent1::restartFloorAfter(floor), start) << floor;
    // The arguments are the stamina to fight again, the floor reached and the stamina to climb on.
    // The two climbing texts name the floor above the one reached, 17 + 1 = 18, and only the first
    // and last texts carry a cost. The order of the results is fixed, as they are read by index.
    const auto texts = mbView_GetRewardEvent1::endResultConfirmTexts(8, 17, 12);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "再戦\n<color=#ffff44>消費スタミナ:8</color>");
    EXPECT_EQ(texts[1], "出発準備から\n18階に挑戦");
    EXPECT_EQ(texts[2], "18階に挑戦\n<color=#ffff44>消費スタミナ:12</color>");
    // The same texts in English.
    Sys::cLocalization::setLanguage("English");
    EXPECT_EQ(mbView_GetRewardEvent1::countdownText(17, 20),
              "<color=#FF3446FF>3</color> floors to the checkpoint");
    EXPECT_EQ(mbView_GetRewardEvent1::endResultConfirmTexts(8, 17, 12),
              (std::vector<std::string>{"Again\n<color=#ffff44>Stamina 8</color>", "Prepare\nfloor 18",
                                        "Floor 18\n<color=#ffff44>Stamina 12</color>"}));
}

// Boss levels come eight to a page and rewards five to a page, with pages counted from zero. A
// full page must not open an empty one after it: 8 and 16 levels end on pages 0 and 1, and 5 and
// 10 rewards do the same.
TEST_F(EventScreens, BossLevelPagesAndRewardPages) {
    using View::mbView_SelectEvent3;
    struct Case {
        int64_t maxLevel;
        int lastPage;
    };
    for (const Case& c : {Case{8, 0}, Case{9, 1}, Case{16, 1}, Case{17, 2}, Case{20, 2}, Case{1, 0}})
        EXPECT_EQ(mbView_SelectEvent3::lastPageOf(c.maxLevel), c.lastPage) << c.maxLevel;
    // Levels run downwards, so a slot holds maxLevel - page * 8 - slot: 9 - 8 - 0 = 1, and 20 - 16
    // - 3 = 1. A result of 0 is no level, and its button is hidden.
    EXPECT_EQ(mbView_SelectEvent3::levelOn(9, 1, 0), 1);
    EXPECT_EQ(mbView_SelectEvent3::levelOn(9, 1, 1), 0);  // hidden
    EXPECT_EQ(mbView_SelectEvent3::levelOn(20, 2, 3), 1);
    EXPECT_EQ(mbView_SelectEvent3::levelOn(8, 0, 0), 8);  // highest first
    EXPECT_EQ(mbView_SelectEvent3::firstIconPage(4), 0);
    EXPECT_EQ(mbView_SelectEvent3::firstIconPage(6), 2);

    // No rewards still gives page 0, not -1. The helper itself has no upper limit, so 16 rewards
    // give last page 3, a fourth page; the limit of three is applied when a row is built.
    for (auto [count, last] : {std::pair{0, 0}, {5, 0}, {6, 1}, {10, 1}, {11, 2}, {16, 3}})
        EXPECT_EQ(UI::mbUI_RewardItem::lastPage(static_cast<size_t>(count)), last) << count;
    Sys::cLocalization::table().load(
        "Key,English,Chinese\nRanking_Place,Rank {0},第{0}名\nRanking_PlaceBand,Rank {0} - "
        "{1},第{0}名～第{1}名\n");
    Sys::cLocalization::setLanguage("Chinese");
    // Equal bounds use the single-place text, so a tier of one rank does not read as a band from 1
    // to 1.
    EXPECT_EQ(cEventTexts::rankTierLabel(1, 1), "第1名");
    EXPECT_EQ(cEventTexts::rankTierLabel(4, 10), "第4名～第10名");
    Sys::cLocalization::setLanguage("English");
    EXPECT_EQ(cEventTexts::rankTierLabel(1, 1), "Rank 1");
    EXPECT_EQ(cEventTexts::rankTierLabel(4, 10), "Rank 4 - 10");
}

// Three pages of five hold 15 items, so with 16 the last one is left out and the page count stays
// at 3. Without the limit the row would look for a fourth page parent, and only three exist.
TEST_F(EventScreens, ARewardRowBuildsAtMostThreePages) {
    auto row = GameObject::create("RewardItem");
    auto reward = row->addComponent<UI::mbUI_RewardItem>();
    reward->m_ItemBase = GameObject::create("ItemBase", &row->transform());
    // The single item object handed to the row is the base for the entries it builds. It sits
    // outside the page parents, so it does not add to the count below.
    reward->m_ItemBase->addComponent<UI::mbUI_ItemSimpleInfo>();
    reward->m_ItemBase->setActive(false);
    reward->m_PageParent = GameObject::create("Pages", &row->transform());
    for (int p = 0; p < 3; ++p)
        reward->m_RewardParent.push_back(GameObject::create("Page", &reward->m_PageParent->transform()));
    reward->m_RightArrow = GameObject::create("Right", &row->transform());
    reward->m_LeftArrow = GameObject::create("Left", &row->transform());
    Network::cWeeklyRankingRewardInfo tier;
    tier.item_list.resize(16);
    reward->SetDisplay("第1名", &tier, {});
    size_t built = 0;
    for (auto& page : reward->m_RewardParent) built += page->transform().childCount();
    EXPECT_EQ(built, 15u);
    EXPECT_EQ(reward->m_PageCount, 3);
    // The row opens on its first page, so there is a way forward but none back.
    EXPECT_TRUE(reward->m_RightArrow->activeSelf());
    EXPECT_FALSE(reward->m_LeftArrow->activeSelf());
}

TEST_F(EventScreens, EntryRulesAreJoinedBySeparators) {
    Sys::cLocalization::table().load(
        "Key,English\nStageRequire_PartyCost,cost {0}\nStageRequire_RarityEqual03,three stars\n"
        "StageRequire_None,none\nRanking_NoTime,no time\nRankingScoreNotFound,no score\n");
    Sys::cLocalization::setLanguage("English");
    std::vector<GM::cStageRequireData> rules(3);
    rules[0].require = GM::eStageRequire::PartyCost;
    rules[0].cost = 40;
    // A rule without a text of its own is skipped together with its separator. The joined line has
    // one "::" between the first and third rules, not two in a row.
    rules[1].require = GM::eStageRequire::Stamina;
    rules[2].require = GM::eStageRequire::PartyRarity_Equal;
    rules[2].rarity = static_cast<GM::eRarity>(3);
    EXPECT_EQ(View::cRankingEventRows::requirementText(rules), "cost 40::three stars");
    // No rules at all gives the "none" text rather than an empty line.
    EXPECT_EQ(View::cRankingEventRows::requirementText({}), "none");
    EXPECT_EQ(View::cRankingEventRows::bestTimeText(75.5f), "1:15.50");
    // Zero stands for nothing recorded, for times and scores alike, so it gets a text of its own
    // instead of 0:00.00 or 0.
    EXPECT_EQ(View::cRankingEventRows::bestTimeText(0), "no time");
    EXPECT_EQ(View::cRankingEventRows::bestScoreText(0), "no score");
}

TEST_F(EventScreens, TheBossStageRowShowsTheRanksOfItsDifficulties) {
    auto row = GameObject::create("Row");
    auto item = row->addComponent<UI::mbUI_BossEventDifficultyItem>();
    for (int k = 0; k < 3; ++k)
        item->m_Rank.push_back(GameObject::create("Rank", &row->transform())->addComponent<Picture>());
    auto stages = std::make_shared<std::vector<Network::cDefeatBossStageInfo>>(3);
    // The list index is difficulty minus one, while the id ends in the difficulty itself, 1 to 3.
    for (int d = 1; d <= 3; ++d) {
        (*stages)[static_cast<size_t>(d - 1)].stage_id = 5001001000 + d;
        (*stages)[static_cast<size_t>(d - 1)].result_rank = GM::eResultRank::A;
    }
    item->SetInfo(stages, 0);
    // The pictures are indexed by difficulty, not by place in the list. Picture 0 must therefore
    // stay empty even though the list has an entry 0 with rank A.
    EXPECT_FALSE(item->m_Rank[0]->sprite());  // no stage of difficulty 0
    // The row keeps the shared list it was given, not a copy of it.
    EXPECT_EQ(item->m_Info, stages);
}

// Stages are stored by the difficulty at the end of their id. The second event has only difficulty
// 1, so slot 2 must be emptied and not just left unwritten; otherwise it would still return
// 7001001002.
TEST_F(EventScreens, TheRankingStoreForgetsAnEarlierEventsStages) {
    using View::mbView_Ranking;
    auto first = std::make_shared<Network::cTimeAttackEventInfo>();
    first->stage_list.resize(2);
    first->stage_list[0].stage_id = 7001001001;
    first->stage_list[1].stage_id = 7001001002;
    // The mode is static and may hold an earlier choice. Starting from None shows that
    // SetRankingInfo picks the total board by itself, while a time board already chosen is kept.
    mbView_Ranking::Mode = mbView_Ranking::eMode::None;
    mbView_Ranking::SetRankingInfo(first);
    EXPECT_EQ(mbView_Ranking::Mode, mbView_Ranking::eMode::TimeTotal);
    ASSERT_TRUE(mbView_Ranking::GetInfoTime(2));
    auto second = std::make_shared<Network::cTimeAttackEventInfo>();
    second->stage_list.resize(1);
    second->stage_list[0].stage_id = 7002001001;
    mbView_Ranking::Mode = mbView_Ranking::eMode::TimeDaily;
    mbView_Ranking::SetRankingInfo(second);
    EXPECT_EQ(mbView_Ranking::Mode, mbView_Ranking::eMode::TimeDaily);  // the daily board stays chosen
    EXPECT_EQ(mbView_Ranking::GetInfoTime(1)->stage_id, 7002001001);
    EXPECT_FALSE(mbView_Ranking::GetInfoTime(2));  // not the old event's Normal stage
}

// Follows the store through its states: SetInfo brings the term and the stages, SetDailyList makes
// it ready, and ClearRankingInfo takes back the lists and readiness but leaves the stages.
TEST_F(EventScreens, TheRankingStoreKeepsTermListsAndStagesApart) {
    using View::mbView_Ranking;
    auto info = std::make_shared<Network::cScoreRankingEventInfo>();
    info->start_date = "2024-5-3";  // the loose form of a date reads too
    info->end_date = "2024-05-14 23:59:59";
    info->stage_list.resize(3);
    info->stage_list[0].stage_id = 9001001001;
    // The ids end in 1, 4 and 7, so slots 1 and 4 are filled with a gap between them, and the
    // third stage is ignored because 7 is out of range.
    info->stage_list[1].stage_id = 9001001004;
    info->stage_list[2].stage_id = 9001001007;  // no slot for a difficulty above the tables
    // Static lists may remain from earlier use, and they would make IsOK true before anything is
    // fetched here.
    mbView_Ranking::ClearRankingInfo();
    mbView_Ranking::SetInfo(info, GM::eDifficulty::Ultra);
    EXPECT_EQ(mbView_Ranking::m_maxDifficulty, GM::eDifficulty::Ultra);
    ASSERT_TRUE(mbView_Ranking::m_StartDate && mbView_Ranking::m_EndDate);
    EXPECT_EQ(mbView_Ranking::m_StartDate->format("yyyy-MM-dd"), "2024-05-03");
    EXPECT_EQ(mbView_Ranking::m_EndDate->day(), 14);
    EXPECT_FALSE(mbView_Ranking::IsOK());  // no ranking fetched yet
    std::vector<std::string> titles[mbView_Ranking::kDifficulties];
    titles[1] = {"05月04日", "05月03日"};
    // The ranking list is empty but not null, and that is enough for IsOK: a board without entries
    // counts as fetched. Titles are kept per difficulty, here only for index 1.
    mbView_Ranking::SetDailyList(std::make_shared<const mbView_Ranking::cScoreRankingList>(), titles);
    EXPECT_TRUE(mbView_Ranking::IsOK());
    ASSERT_TRUE(mbView_Ranking::m_ListDailyTitle[1]);
    EXPECT_EQ(*mbView_Ranking::m_ListDailyTitle[1], titles[1]);
    // Forgetting the event keeps its stages, alive though the reply is dropped.
    info.reset();
    // The test has just released its own pointer to the event, so a readable stage afterwards
    // shows that the store shares ownership instead of pointing into a reply that is gone.
    mbView_Ranking::ClearRankingInfo();
    EXPECT_FALSE(mbView_Ranking::IsOK());
    EXPECT_FALSE(mbView_Ranking::m_ListDailyTitle[1]);
    ASSERT_TRUE(mbView_Ranking::GetInfoScore(4));
    EXPECT_EQ(mbView_Ranking::GetInfoScore(4)->stage_id, 9001001004);
    // Null covers both kinds of miss: 2 is a valid slot that no stage filled, while 7 and -1 lie
    // outside the table and must be caught before indexing.
    EXPECT_FALSE(mbView_Ranking::GetInfoScore(2));
    EXPECT_FALSE(mbView_Ranking::GetInfoScore(7));
    EXPECT_FALSE(mbView_Ranking::GetInfoScore(-1));
    // The store outlives the test, so it is handed a null event and no difficulty at the end.
    mbView_Ranking::SetInfo(nullptr, GM::eDifficulty::None);
}

}  // namespace
}  // namespace Braxo::Testing
