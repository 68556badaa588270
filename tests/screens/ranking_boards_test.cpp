// The ranking boards' own rules: the stage score window's rank digits (the last digit first, nines
// when the pictures run out), the event board's days from the current server day back to the first
// (an event starting after midnight lists its first day) and the daily picker's pages; the point
// board's day buttons, which hold a whole term on one line; and the score window's own place, which
// reads as one number just after its caption.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/localization.h"
#include "content/resources.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui_fixture.h"
#include "screens/rankings/ranking_term_widgets.h"
#include "screens/rankings/view_ranking.h"
#include "screens/rankings/window_score_ranking.h"
#include "screens/rankings/window_select_ranking_term_daily.h"
#include "screens/screens_types.h"
#include "server/server_time.h"

namespace Braxo::Testing {
namespace {

using View::mbView_Ranking;
using View::mbWindow_ScoreRanking;

TEST(RankingBoards, RankDigitsLastFirstAndNinesPastThePictures) {
    struct Case {
        int64_t rank;
        size_t images;
        std::vector<int> digits;
    };
    const Case cases[] = {
        {123, 5, {3, 2, 1}}, {7, 5, {7}}, {100, 3, {0, 0, 1}}, {12345, 3, {9, 9, 9}}, {1000, 3, {9, 9, 9}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mbWindow_ScoreRanking::RankDigits(c.rank, c.images), c.digits) << c.rank;
}

// The player's place of two digits stands as "12" after "Place": the tens digit on the left, right
// beside the units digit (the pictures' own side room taken up), and the number at the caption
// rather than at the far end of its row.
TEST_F(UiTest, TheScoreWindowsOwnPlaceReadsAsOneNumberAfterItsCaption) {
    registerScreensAndBelowTypes();
    AssetStore store;
    std::string error;
    ASSERT_TRUE(store.openBootSet(std::filesystem::path(BRAXO_BINARY_DIR) / "content" / "boot.bundle", error))
        << error;
    Sys::cResources::Instance();
    Ref<GameObject> source = store.loadBuiltIn<GameObject>("View/Window/WINDOW_ScoreRanking");
    ASSERT_TRUE(source);
    Ref<GameObject> window = instantiate(*source, &canvas->transform());
    auto score = window->getComponent<mbWindow_ScoreRanking>();
    ASSERT_TRUE(score);
    score->createUserScoreRank(12, 53537);
    Canvas::forceUpdateCanvases();
    const auto rectOf = [&](const char* path) {
        Transform* t = window->transform().find(path);
        EXPECT_TRUE(t) << path;
        auto r = t ? t->gameObject().getComponent<RectTransform>() : nullptr;
        return r ? r->worldRect() : Rect{};
    };
    const Rect units = rectOf("Panel-Window/Own/Rank/D0");
    const Rect tens = rectOf("Panel-Window/Own/Rank/D1");
    const Rect row = rectOf("Panel-Window/Own/Rank");
    // In the row's own units (it is 150 wide): a digit picture is 44 wide for a digit's advance of
    // about 33, so digits 28 wide stand about 21 apart.
    ASSERT_GT(row.width, 0.f);
    const float unit = row.width / 150.f;
    EXPECT_LT(tens.center().x, units.center().x);
    EXPECT_LE((units.center().x - tens.center().x) / unit, 22.f);
    EXPECT_LE((tens.xMin() - row.xMin()) / unit, 4.f);
}

// A day button of the point board's day chooser holds the whole term on one line, in either
// language's form, where it broke the term's last date after its month.
TEST_F(UiTest, ThePointBoardsDayButtonHoldsTheWholeTermOnOneLine) {
    registerScreensAndBelowTypes();
    AssetStore store;
    std::string error;
    ASSERT_TRUE(store.openBootSet(std::filesystem::path(BRAXO_BINARY_DIR) / "content" / "boot.bundle", error))
        << error;
    Ref<GameObject> source = store.loadBuiltIn<GameObject>("View/VIEW_PointRanking");
    ASSERT_TRUE(source);
    Ref<GameObject> view = instantiate(*source, &canvas->transform());
    Transform* day = view->transform().find("WINDOW_Select/Panel/Days/Day1");
    ASSERT_TRUE(day);
    view->transform().find("WINDOW_Select")->gameObject().setActive(true);
    auto label = day->gameObject().getComponentInChildren<Text>(true);
    ASSERT_TRUE(label);
    for (const char* term : {"2026-12-30 - 2027-01-12", "2026年12月30日～2027年1月12日"}) {
        label->setText(term);
        Canvas::forceUpdateCanvases();
        const TextLayout& laid = label->layout();
        EXPECT_EQ(laid.lines.size(), 1u) << term;
        EXPECT_LE(laid.width, label->gameObject().getComponent<RectTransform>()->rect().width + 0.5f) << term;
    }
}

class RankingBoardDays : public UiTest {};

TEST_F(RankingBoardDays, DaysRunFromTodayBackToTheFirstDayOfTheEvent) {
    ASSERT_TRUE(
        Sys::cLocalization::table().load("Key,English,Japanese\nRanking_DayTitle,yyyy-MM-dd,MM月dd日\n"));
    Sys::cLocalization::setLanguage("Japanese");
    Sys::mbServerTimeManager::setCurrentServerTime("2024-05-03 09:00:00");
    mbView_Ranking::m_maxDifficulty = GM::eDifficulty::Normal;
    auto view = GameObject::create("VIEW_TimeRanking")->addComponent<mbView_Ranking>();
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"2024-05-01 00:00:00", {"05月03日", "05月02日", "05月01日"}},
        // Starting at 15:00 its first day is listed all the same.
        {"2024-05-01 15:00:00", {"05月03日", "05月02日", "05月01日"}},
        {"2024-05-03 12:00:00", {"05月03日"}},
        {"2024-05-04 00:00:00", {}},
    };
    for (const auto& [start, titles] : cases) {
        mbView_Ranking::StartDate = start;
        view->BuildDailyLists();
        EXPECT_EQ(view->m_DailyTitleList[1], titles) << start;
        EXPECT_EQ(view->m_DailyTitleList[2], titles) << start;
        EXPECT_TRUE(view->m_DailyTitleList[3].empty()) << start;
    }
    mbView_Ranking::StartDate = "2024-05-01 00:00:00";
    view->BuildDailyLists();
    ASSERT_EQ(view->m_DailyParamList[1].size(), 3u);
    EXPECT_EQ(view->m_DailyParamList[1][1].format("yyyy-MM-dd"), "2024-05-02");
    Sys::cLocalization::setLanguage("English");
    view->BuildDailyLists();
    EXPECT_EQ(view->m_DailyTitleList[1],
              (std::vector<std::string>{"2024-05-03", "2024-05-02", "2024-05-01"}));
    mbView_Ranking::m_maxDifficulty = GM::eDifficulty::None;
    mbView_Ranking::StartDate.clear();
}

TEST_F(RankingBoardDays, DailyPickerPagesItsLabels) {
    auto picker = GameObject::create("Picker")->addComponent<View::mbWindow_SelectRankingTermDaily>();
    for (int i = 0; i < 3; ++i) {
        auto button =
            GameObject::create("Term", &picker->transform())->addComponent<UI::mbUI_RankingTermButton>();
        picker->m_buttonList.push_back(button);
    }
    const std::pair<int, int> pages[] = {{0, 0}, {3, 1}, {6, 2}, {7, 3}};
    for (auto [count, expected] : pages) {
        picker->setParameter(std::vector<std::string>(static_cast<size_t>(count), "d"), 0);
        EXPECT_EQ(picker->calculatePageMax(), expected) << count;
    }
    picker->setParameter({"All", "05月03日", "05月02日", "05月01日"}, 2);
    EXPECT_EQ(picker->m_buttonList[2]->Index(), 2);
    picker->OnClick_PageButton(1);
    EXPECT_EQ(picker->m_currentPage, 1);
    EXPECT_EQ(picker->m_buttonList[0]->Index(), 3);
    EXPECT_FALSE(picker->m_buttonList[1]->gameObject().activeSelf());  // past the last label
    picker->OnClick_PageButton(1);
    EXPECT_EQ(picker->m_currentPage, 0);  // wraps
    picker->OnClick_PageButton(-1);
    EXPECT_EQ(picker->m_currentPage, 1);
}

}  // namespace
}  // namespace Braxo::Testing
