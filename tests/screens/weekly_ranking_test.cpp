// The weekly ranking's rules worked by hand: the places shown from points in list order, the
// reward band titles, and the term picker's pages in its weekly and finished forms.
#include <gtest/gtest.h>

#include "content/localization.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "screens/rankings/ranking_term_widgets.h"
#include "screens/rankings/view_weekly_ranking.h"
#include "screens/rankings/window_finished_ranking.h"
#include "screens/rankings/window_select_ranking_term.h"
#include "server/session_fixture.h"

namespace Braxo::Testing {
namespace {

using RewardType = GM::eWeeklyRankingRewardType;

// Checks four separate pieces of the ranking screens: the place shown for a ranker, the title of a
// reward band, the paging of the term picker, and the way finished ranking ids are cut into
// category, event and term. Before each test the fixture loads a small localization table and
// selects English, because the expected labels come from that table. The picker tests build a
// window from bare objects, hand it a list with setParameter, turn pages with OnClick_PageButton,
// and then read the result back from the buttons and page icons.
class WeeklyRanking : public SessionStateTest {
  protected:
    void SetUp() override {
        // The placeholders of Year_Month_Day are year, month and day in that order, so
        // "{1}/{2}/{0}" writes 2024-04-29 as 4/29/2024. The load is asserted because a table that
        // failed to load would make the label checks below fail for a misleading reason.
        ASSERT_TRUE(
            Sys::cLocalization::table().load("Key,English\n"
                                             "Year_Month_Day,{1}/{2}/{0}\n"
                                             "RankingTerm_Span,{0} - {1}\n"
                                             "Other_FinishedRankingTerm_{0},Event {0}\n"
                                             "Other_FinishedRankingTerm_0012,Chapter twelve\n"
                                             "Other_FinishedRankingTerm_6001,Point Clash\n"
                                             "Other_FinishedRankingTerm_6002,Point Clash II\n"
                                             "Other_FinishedRankingTerm_6003,Point Clash III\n"
                                             "Other_FinishedRankingTerm_6004,Clash {0}\n"));
        Sys::cLocalization::setLanguage("English");
    }
    // A picker with `buttons` term buttons and three page icons.
    Ref<View::mbWindow_SelectRankingTerm> picker(int buttons) {
        auto host = GameObject::create("Picker");
        // The fixture holds a Ref to the host, since the local one ends when picker() returns.
        m_Objects.push_back(host);
        auto window = host->addComponent<View::mbWindow_SelectRankingTerm>();
        for (int i = 0; i < buttons; ++i) {
            auto b = GameObject::create("Term", &host->transform());
            auto term = b->addComponent<UI::mbUI_RankingTermButton>();
            // The label is a Text on a child object, and the tests read a term's wording through
            // this field.
            term->m_termText = GameObject::create("Label", &b->transform())->addComponent<Text>();
            window->m_buttonList.push_back(term);
        }
        // Three icons are one more than the two pages that three terms on two buttons need, so a
        // test can see that the spare icon is hidden.
        for (int i = 0; i < 3; ++i) {
            auto icon = GameObject::create("Page", &host->transform());
            window->m_pageIconList.push_back(icon->addComponent<UI::mbUI_ChallengePageIcon>());
        }
        return window;
    }
    std::vector<Ref<GameObject>> m_Objects;
};

TEST_F(WeeklyRanking, EqualPointsShareThePlaceOfTheFirst) {
    std::vector<Network::cRankingUserInfo> rankers(4);
    // The points are already in descending order; displayRank is given the list as it stands and
    // an index into it.
    for (size_t i = 0; i < 4; ++i) rankers[i].point = std::array<int64_t, 4>{900, 800, 800, 700}[i];
    std::vector<int64_t> shown;
    for (int i = 0; i < 4; ++i) shown.push_back(View::mbView_WeeklyRanking::displayRank(rankers, i));
    // Indexes 1 and 2 both have 800 points and show place 2. Index 3 shows 4, not 3, because a tie
    // uses up the places it covers.
    EXPECT_EQ(shown, (std::vector<int64_t>{1, 2, 2, 4}));
}

TEST_F(WeeklyRanking, BandTitlesNameOnePlaceARangeOrPoints) {
    using UI::mbUI_RankingRewardInfo;
    // Both languages are loaded in one table, so the later switch to English needs no second load.
    ASSERT_TRUE(
        Sys::cLocalization::table().load("Key,English,Chinese\nRanking_Place,Rank "
                                         "{0},第{0}名\nRanking_PlaceBand,Rank {0} - {1},第{0}名～第{1}名\n"
                                         "Ranking_PointBand,{0} - {1} pts,{0}pts～{1}pts\n"));
    Sys::cLocalization::setLanguage("Chinese");
    // Equal bounds take the single-place text; differing bounds, as in 2 to 10 below, take the
    // band text with both numbers.
    EXPECT_EQ(mbUI_RankingRewardInfo::getTitleText(1, 1, RewardType::Rank), "第1名");
    EXPECT_EQ(mbUI_RankingRewardInfo::getTitleText(2, 10, RewardType::Rank), "第2名～第10名");
    EXPECT_EQ(mbUI_RankingRewardInfo::getTitleText(1000, 1999, RewardType::Point), "1000pts～1999pts");
    // A band of type None has no title, whatever its bounds are.
    EXPECT_EQ(mbUI_RankingRewardInfo::getTitleText(1, 5, RewardType::None), "");
    Sys::cLocalization::setLanguage("English");
    EXPECT_EQ(mbUI_RankingRewardInfo::getTitleText(1, 1, RewardType::Rank), "Rank 1");
    EXPECT_EQ(mbUI_RankingRewardInfo::getTitleText(2, 10, RewardType::Rank), "Rank 2 - 10");
    EXPECT_EQ(mbUI_RankingRewardInfo::getTitleText(1000, 1999, RewardType::Point), "1000 - 1999 pts");
}

TEST_F(WeeklyRanking, ThePickerPagesTheWeeksAndKeepsThePageForTheSameList) {
    auto window = picker(2);
    auto weeks = std::make_shared<Network::cWeeklyRankingList>();
    // The three weeks differ only in their start, so a label can be traced to its entry by the
    // first date.
    for (const char* start : {"2024-04-29 00:00:00", "2024-04-22 00:00:00", "2024-04-15 00:00:00"})
        weeks->weekly_ranking_list.push_back({0, start, "2024-05-05 23:59:59"});
    window->setParameter(weeks, 1);
    // Three terms on two buttons round up to two pages.
    EXPECT_EQ(window->calculatePageMax(), 2);
    EXPECT_EQ(window->m_buttonList[0]->m_termText->text(), "4/29/2024 - 5/5/2024");
    // Index() is the term's position in the list, not the button's place on the page; the two only
    // agree on page 0.
    EXPECT_EQ(window->m_buttonList[1]->Index(), 1);
    EXPECT_FALSE(window->m_pageIconList[2]->gameObject().activeSelf());
    window->OnClick_PageButton(1);
    // Page 1 starts at position 1 × 2 = 2, the last term. The second button would need position 3,
    // which does not exist, so it is hidden.
    EXPECT_EQ(window->m_buttonList[0]->Index(), 2);
    EXPECT_FALSE(window->m_buttonList[1]->gameObject().activeSelf());
    window->OnClick_PageButton(1);  // past the last page: the first
    EXPECT_EQ(window->m_currentPage, 0);
    window->OnClick_PageButton(-1);  // before the first: the last
    EXPECT_EQ(window->m_currentPage, 1);
    window->setParameter(weeks, 0);  // the same list: the page stays
    EXPECT_EQ(window->m_currentPage, 1);
    // The copy has equal contents but is another object, and the page goes back to 0. The picker
    // goes by the list object it was given, so a caller that rebuilds its list loses the page.
    window->setParameter(std::make_shared<Network::cWeeklyRankingList>(*weeks), 0);
    EXPECT_EQ(window->m_currentPage, 0);
}

TEST_F(WeeklyRanking, TheFinishedPickerShowsTheNewestFirst) {
    auto window = picker(2);
    auto events = std::make_shared<Network::cFinishedRankingInfo>();
    // Ids are given oldest first, while the buttons run from the end of the list.
    events->event_id = {6001, 6002, 6003};
    window->setParameter(events, 0);
    EXPECT_EQ(window->m_buttonList[0]->m_termText->text(), "Point Clash III");
    // The first button shows the newest event but still carries its position in the unreversed
    // list, so event_id[Index()] is the term shown.
    EXPECT_EQ(window->m_buttonList[0]->Index(), 2);
    EXPECT_EQ(window->m_buttonList[1]->Index(), 1);
    window->OnClick_PageButton(1);
    // Page 1 skips the two newest: 3 - 1 - 2 = 0, the oldest event, which leaves the second button
    // without a term.
    EXPECT_EQ(window->m_buttonList[0]->Index(), 0);
    EXPECT_FALSE(window->m_buttonList[1]->gameObject().activeSelf());
    // A small id takes four digits in the key.
    events = std::make_shared<Network::cFinishedRankingInfo>();
    events->event_id = {12};
    window->setParameter(events, 0);
    EXPECT_EQ(window->m_buttonList[0]->m_termText->text(), "Chapter twelve");
    // The label is the term's text as written; the id only picks the key.
    events = std::make_shared<Network::cFinishedRankingInfo>();
    events->event_id = {6004};
    window->setParameter(events, 0);
    EXPECT_EQ(window->m_buttonList[0]->m_termText->text(), "Clash {0}");
    // An empty list has no pages and no buttons.
    window->setParameter(std::make_shared<Network::cFinishedRankingInfo>(), 0);
    EXPECT_EQ(window->calculatePageMax(), 0);
    EXPECT_FALSE(window->m_buttonList[0]->gameObject().activeSelf());
    EXPECT_FALSE(window->m_pageIconList[0]->gameObject().activeSelf());
}

// With no term listed, the page arrows leave the picker on its empty first page (they once turned
// it to page -1 and read the list before its start).
TEST_F(WeeklyRanking, ThePageArrowsOfAnEmptyPickerStayOnTheFirstPage) {
    auto window = picker(2);
    const std::shared_ptr<const Network::cWeeklyRankingList> noWeeks =
        std::make_shared<Network::cWeeklyRankingList>();
    const std::shared_ptr<const Network::cFinishedRankingInfo> noEvents =
        std::make_shared<Network::cFinishedRankingInfo>();
    // The type of the list chooses the setParameter overload, so the two rounds cover the weekly
    // form and then the finished form of the same window.
    for (int list = 0; list < 2; ++list) {
        if (list == 0)
            window->setParameter(noWeeks, 0);
        else
            window->setParameter(noEvents, 0);
        // Both directions are tried, and backward twice in a row, with the page checked after each
        // step so that a drift cannot cancel itself out.
        for (int step : {-1, 1, -1, -1}) {
            window->OnClick_PageButton(step);
            EXPECT_EQ(window->m_currentPage, 0) << "list " << list << ", step " << step;
            EXPECT_FALSE(window->m_buttonList[0]->gameObject().activeSelf());
            EXPECT_FALSE(window->m_buttonList[1]->gameObject().activeSelf());
        }
    }
}

// A full id is category, chapter, order and difficulty, the last three taking three digits apiece:
// 6'001'002'003 is category 6, chapter 1, order 2, difficulty 3.
TEST_F(WeeklyRanking, FinishedIdsGiveTheirCategoryKeyAndTerms) {
    using View::mbWindow_ShowFinishedRanking;
    EXPECT_EQ(mbWindow_ShowFinishedRanking::getEventCategory(6'001'002'003), 6);
    // The category can take two digits, so it has to be found by division and not by reading the
    // first digit.
    EXPECT_EQ(mbWindow_ShowFinishedRanking::getEventCategory(10'001'001'001), 10);
    // An id with no lower parts is its own category, and getEventId likewise returns 12'345 below
    // unchanged.
    EXPECT_EQ(mbWindow_ShowFinishedRanking::getEventCategory(7), 7);
    // Dropping order and difficulty leaves category and chapter: 6'001'002'003 / 1'000'000 = 6001.
    EXPECT_EQ(mbWindow_ShowFinishedRanking::getEventId(6'001'002'003), 6001);
    EXPECT_EQ(mbWindow_ShowFinishedRanking::getEventId(12'345), 12'345);
    // Point collection: a term an order of a chapter, the difficulty dropped; runs of one term once.
    const std::vector<int64_t> collect{10'001'001'001, 10'001'001'002, 10'001'002'001};
    const auto keys = mbWindow_ShowFinishedRanking::termKeys(collect, 10);
    EXPECT_EQ(keys, (std::vector<int64_t>{10'001'001'000, 10'001'002'000}));
    // The full id is first reduced to its term, 10'001'002'000, and that key stands at index 1.
    EXPECT_EQ(mbWindow_ShowFinishedRanking::termPosition(keys, 10'001'002'001, 10), 1);
    // Elsewhere a term is a chapter: category × 1000 + chapter.
    const std::vector<int64_t> timed{7'001'001'001, 7'001'001'002, 7'002'001'001};
    const auto chapters = mbWindow_ShowFinishedRanking::termKeys(timed, 7);
    EXPECT_EQ(chapters, (std::vector<int64_t>{7001, 7002}));
    EXPECT_EQ(mbWindow_ShowFinishedRanking::termPosition(chapters, 7'001'001'002, 7), 0);
    // Chapter 9 gives key 7009, which is not in the list, and the answer falls back to 0. A caller
    // cannot tell this from a real match on the first term.
    EXPECT_EQ(mbWindow_ShowFinishedRanking::termPosition(chapters, 7'009'001'001, 7), 0);
}

}  // namespace
}  // namespace Braxo::Testing
