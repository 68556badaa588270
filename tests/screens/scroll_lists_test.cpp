// The recycled lists: grid sizes and pools, row shifts forward and back with their hysteresis, a
// fling absorbed in one frame, and the horizontal row's cell shifts.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui_fixture.h"
#include "framework/bg_scroll.h"
#include "framework/grid_scroll_control.h"
#include "framework/scroll_helpers.h"
#include "framework/swipe_scroller.h"

namespace Braxo::Testing {
namespace {

using View::mbGridScrollControl;
using View::mbHorizontalScrollControl;

struct Bind {
    GameObject* cell;
    int number, ring;
};

class ScrollLists : public UiTest {
  protected:
    // A 500 x 400 viewport over a top-anchored content, cells of 100 x 100 with no spacing.
    RectTransform& viewport() {
        RectTransform& view = rect("View", {}, {500, 400});
        scroll = view.gameObject().addComponent<ScrollRect>();
        content = &rect("Content", {}, {500, 400}, &view);
        content->setAnchorMin({0, 1});
        content->setAnchorMax({0, 1});
        content->setPivot({0, 1});
        content->setAnchoredPosition({0, 0});
        scroll->setContent(Ref<RectTransform>(content));
        scroll->setMovementType(MovementType::Unrestricted);
        scroll->setInertia(false);
        cellTemplate = GameObject::createTemplate("Cell");
        cellTemplate->addComponent<RectTransform>()->setSizeDelta({100, 100});
        return view;
    }

    Ref<mbGridScrollControl> grid(int columns) {
        RectTransform& view = viewport();
        auto layout = content->gameObject().addComponent<GridLayoutGroup>();
        layout->setCellSize({100, 100});
        layout->setConstraint(GridConstraint::FixedColumnCount);
        layout->setConstraintCount(columns);
        auto list = view.gameObject().addComponent<mbGridScrollControl>();
        list->m_LayoutGroup = layout;
        list->m_Transform = Ref<RectTransform>(content);
        list->SetObject(Ref<GameObject>(cellTemplate.get()));
        list->OnScroll.addListener([this](Ref<GameObject> cell, int number, int ring) {
            binds.push_back({cell.get(), number, ring});
            // What the owner shows: a cell that is not the first child gets the mirrored entry.
            bool first = &content->transform().child(0).gameObject() == cell.get();
            latest[cell.get()] = first ? number : number + 4 - 2 * (number % 5);
        });
        return list;
    }

    // What each cell shows, in child order, when the owner mirrors a cell that is not the content's
    // first child within its five-column row (as the unit grids do).
    std::vector<int> shown() {
        std::vector<int> out;
        for (size_t i = 0; i < content->transform().childCount(); ++i)
            out.push_back(latest[&content->transform().child(i).gameObject()]);
        return out;
    }
    void record() { binds.clear(); }
    void scrollTo(float y) {
        content->setAnchoredPosition({content->anchoredPosition().x, y});
        step();
    }

    Ref<ScrollRect> scroll;
    RectTransform* content = nullptr;
    std::shared_ptr<GameObject> cellTemplate;
    std::vector<Bind> binds;
    std::map<GameObject*, int> latest;
};

TEST_F(ScrollLists, GridSizesItsContentAndPool) {
    struct Case {
        int count, returned, cells, rows, pool, viewNumber;
    };
    const Case cases[] = {
        {10, 10, 10, 3, 3, 10},     // a whole row more than the entries need; the pool covers it
        {100, 30, 30, 21, 6, 105},  // 4 rows in view + 2 spare
        {0, 0, 0, 1, 1, 0},
        {4, 4, 4, 1, 1, 4},
    };
    for (const Case& c : cases) {
        auto list = grid(5);
        EXPECT_EQ(list->SetCount(c.count), c.returned) << c.count;
        EXPECT_EQ(list->m_RowMax, c.rows) << c.count;
        EXPECT_EQ(list->m_RowChild, c.pool) << c.count;
        EXPECT_EQ(list->m_ViewObjectNumber, c.viewNumber) << c.count;
        EXPECT_FLOAT_EQ(content->size().y, 100.f * static_cast<float>(c.rows)) << c.count;
        EXPECT_EQ(list->ScrollInit(false), c.cells) << c.count;
        EXPECT_EQ(static_cast<int>(content->transform().childCount()), c.cells) << c.count;
        ASSERT_EQ(binds.size(), static_cast<size_t>(c.cells));
        for (int i = 0; i < c.cells; ++i) {
            EXPECT_EQ(binds[i].number, i);
            EXPECT_EQ(binds[i].ring, i);
        }
        binds.clear();
        destroy(Ref<GameObject>(&list->gameObject()));
        step();
    }
}

TEST_F(ScrollLists, GridShiftsRowsWithOneRowOfHysteresis) {
    auto list = grid(5);
    ASSERT_EQ(list->SetCount(100), 30);
    list->ScrollInit(false);
    list->SetScrollStart();
    record();

    scrollTo(149);  // not yet past 1.5 rows
    EXPECT_EQ(list->m_TotalVerticalAddObject, 0);
    scrollTo(151);
    EXPECT_EQ(list->m_TotalVerticalAddObject, 1);
    EXPECT_EQ(list->m_LayoutGroup->padding().top, 100);
    ASSERT_EQ(binds.size(), 5u);
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(binds[j].number, 30 + j);
        EXPECT_EQ(binds[j].ring, j);
    }
    record();
    scrollTo(200);  // between the thresholds (1.5 and 2.5 rows): nothing moves
    EXPECT_EQ(list->m_TotalVerticalAddObject, 1);
    EXPECT_TRUE(binds.empty());

    scrollTo(140);  // back above the hysteresis: the row comes back to the front
    EXPECT_EQ(list->m_TotalVerticalAddObject, 0);
    EXPECT_EQ(list->m_LayoutGroup->padding().top, 0);
    ASSERT_EQ(binds.size(), 5u);
    for (int j = 0; j < 5; ++j) EXPECT_EQ(binds[j].number, j);
    record();
    std::vector<int> all = shown();
    std::vector<int> firstRow(all.begin(), all.begin() + 5);
    EXPECT_EQ(firstRow, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(ScrollLists, GridAbsorbsAFlingInOneFrameAndStopsAtTheEnd) {
    auto list = grid(5);
    list->SetCount(100);
    list->ScrollInit(false);
    list->SetScrollStart();
    binds.clear();
    scrollTo(360);  // 3.6 rows down at once: floor(2.1) + 1 shifts, none back (3.6 is not below 3.5)
    EXPECT_EQ(list->m_TotalVerticalAddObject, 3);
    EXPECT_EQ(binds.size(), 15u);
    EXPECT_EQ(list->m_LayoutGroup->padding().top, 300);

    scrollTo(100000);  // far past the end: at most rows - pool rows
    EXPECT_EQ(list->m_TotalVerticalAddObject, 21 - 6);
    // The last row's numbers reach beyond the entries: 100 to 104 are shown empty by owners.
    EXPECT_EQ(binds.back().number, 104);

    list->ScrollEnd();
    step();
    EXPECT_EQ(content->transform().childCount(), 0u);
    EXPECT_FALSE(list->m_StartScrollFlag);
}

TEST_F(ScrollLists, HorizontalRowShiftsCellByCell) {
    RectTransform& view = viewport();
    content->setSizeDelta({500, 100});
    auto layout = content->gameObject().addComponent<HorizontalLayoutGroup>();
    auto list = view.gameObject().addComponent<mbHorizontalScrollControl>();
    list->m_LayoutGroup = layout;
    list->m_Transform = Ref<RectTransform>(content);
    list->m_ViewObject = Ref<GameObject>(cellTemplate.get());
    list->m_LeftPadding = 10;
    list->m_RightPadding = 20;
    list->OnScroll.addListener(
        [this](Ref<GameObject> cell, int number, int ring) { binds.push_back({cell.get(), number, ring}); });

    EXPECT_EQ(list->SetCount(20), 7);  // 5 in view + 2
    EXPECT_FLOAT_EQ(content->size().x, 100.f * 20 + 30);
    EXPECT_EQ(layout->padding().left, 10);
    EXPECT_EQ(list->ScrollInit(false), 7);
    list->SetScrollStart();
    binds.clear();

    content->setAnchoredPosition({-151, 0});
    step();
    EXPECT_EQ(list->m_TotalAddObject, 1);  // and the backward pass of that frame leaves it
    ASSERT_EQ(binds.size(), 1u);
    EXPECT_EQ(binds[0].number, 7);
    EXPECT_EQ(binds[0].ring, 0);
    EXPECT_EQ(layout->padding().left, 110);

    content->setAnchoredPosition({-100000, 0});
    step();
    EXPECT_EQ(list->m_TotalAddObject, 20 - 7);
    EXPECT_FALSE(list->RightScrollCheck());

    binds.clear();
    content->setAnchoredPosition({0, 0});
    step();
    EXPECT_EQ(list->m_TotalAddObject, 0);
    EXPECT_FALSE(list->LeftScrollCheck());
    EXPECT_EQ(binds.back().number, 0);
    EXPECT_EQ(layout->padding().left, 10);
}

class SwipePages : public UiTest {
  protected:
    // A 300-wide view over four 300-wide pages, three of which stand in the content at a time.
    Ref<UI::mbUI_SwipeScroller> pager(bool loop) {
        RectTransform& view = rect("Pager", {}, {300, 300});
        scroll = view.gameObject().addComponent<ScrollRect>();
        content = &rect("Content", {}, {900, 300}, &view);
        content->setAnchorMin({0, 0.5f});
        content->setAnchorMax({0, 0.5f});
        content->setPivot({0, 0.5f});
        auto row = content->gameObject().addComponent<HorizontalLayoutGroup>();
        row->setChildForceExpandWidth(false);
        for (int i = 0; i < 4; ++i) rect("Page" + std::to_string(i), {}, {300, 300}, content);
        scroll->setContent(Ref<RectTransform>(content));
        scroll->setVertical(false);
        scroll->setInertia(false);
        scroll->setMovementType(MovementType::Unrestricted);
        step();
        auto swipe = view.gameObject().addComponent<UI::mbUI_SwipeScroller>();
        swipe->m_enableLoop = loop;
        swipe->setCallBackFunction([this](int page) { pages.push_back(page); });
        step();
        return swipe;
    }
    void release(UI::mbUI_SwipeScroller& swipe, float at) {
        scroll->setHorizontalNormalizedPosition(at);
        swipe.OnBeginDrag();
        swipe.OnEndDrag();
        for (int i = 0; i < 120 && swipe.m_state != UI::mbUI_SwipeScroller::eState::Wait; ++i) step();
    }
    std::vector<std::string> standing() {
        std::vector<std::string> out;
        for (size_t i = 0; i < content->transform().childCount(); ++i) {
            GameObject& page = content->transform().child(i).gameObject();
            if (page.activeSelf()) out.push_back(page.name());
        }
        return out;
    }
    Ref<ScrollRect> scroll;
    RectTransform* content = nullptr;
    std::vector<int> pages;
};

TEST_F(SwipePages, ASwipeBackFromTheFirstPageLoopsToTheLast) {
    auto swipe = pager(true);
    EXPECT_EQ(standing(), (std::vector<std::string>{"Page3", "Page0", "Page1"}));
    release(*swipe, 0.44f);
    EXPECT_EQ(swipe->CurrentIndex(), 3);
    EXPECT_EQ(standing(), (std::vector<std::string>{"Page2", "Page3", "Page0"}));
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-4);

    pages.clear();
    release(*swipe, 0.54f);  // within the threshold: back to the same page
    EXPECT_EQ(swipe->CurrentIndex(), 3);
    release(*swipe, 0.56f);
    EXPECT_EQ(swipe->CurrentIndex(), 0);
    EXPECT_EQ(pages, (std::vector<int>{3, 0}));

    swipe->hideExcludeCenter();
    EXPECT_EQ(standing(), (std::vector<std::string>{"Page0"}));
    // Set alone, a page still takes the second place in the content, as it does among neighbours.
    swipe->setCurrentIndex(2);
    EXPECT_EQ(standing(), (std::vector<std::string>{"Page2"}));
    EXPECT_EQ(content->transform().child(1).gameObject().name(), "Page2");
    swipe->setCurrentIndex(0);
    swipe->show();
    EXPECT_EQ(standing(), (std::vector<std::string>{"Page3", "Page0", "Page1"}));
}

TEST_F(SwipePages, WithoutLoopingTheEndsStay) {
    auto swipe = pager(false);
    swipe->setCurrentIndex(3);
    pages.clear();
    release(*swipe, 0.9f);
    EXPECT_EQ(swipe->CurrentIndex(), 3);
    EXPECT_EQ(pages, (std::vector<int>{3}));  // the page callback comes again with the same page
    EXPECT_FALSE(swipe->setNextIndex(true));
    EXPECT_TRUE(swipe->setNextIndex(false));
}

// The rules both pagers page by: a release pages only beyond half the threshold from the middle,
// and a step leaves the ends only when the pages loop.
TEST(PagerRules, ReleasesAndStepsAtTheEnds) {
    using UI::cPager;
    EXPECT_EQ(cPager::swipeOf(0.5f, 0.1f), 0);
    EXPECT_EQ(cPager::swipeOf(0.54f, 0.1f), 0);
    EXPECT_EQ(cPager::swipeOf(0.56f, 0.1f), 1);
    EXPECT_EQ(cPager::swipeOf(0.44f, 0.1f), -1);
    EXPECT_EQ(cPager::stepTo(0, 4, false, true), 3);
    EXPECT_EQ(cPager::stepTo(3, 4, true, true), 0);
    EXPECT_EQ(cPager::stepTo(0, 4, false, false), std::nullopt);
    EXPECT_EQ(cPager::stepTo(3, 4, true, false), std::nullopt);
    EXPECT_EQ(cPager::stepTo(1, 4, true, false), 2);
    EXPECT_EQ(cPager::stepTo(0, 0, true, true), std::nullopt);
}

// A page index wrapped round a count of pages, as the term pickers turn their pages: both ends
// wrap, steps of more than a round come round again, and no pages at all leave the first page.
TEST(PagerRules, WrapsRoundEitherEndAndHoldsAtZeroPages) {
    struct Case {
        int index, count, wrapped;
    };
    const Case cases[] = {{0, 3, 0}, {3, 3, 0},  {-1, 3, 2}, {-4, 3, 2}, {7, 3, 1},  {-1, 1, 0},
                          {1, 1, 0}, {-1, 0, 0}, {1, 0, 0},  {0, 0, 0},  {-1, -2, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(UI::cPager::wrap(c.index, c.count), c.wrapped) << c.index << " of " << c.count;
}

TEST(ScrollHelpers, ArrowsShowWhileTheViewCanMoveThatWay) {
    using A = UI::mbUI_ScrollArrow::eArrowDirection;
    EXPECT_FALSE(UI::mbUI_ScrollArrow::shows(A::Right, true, false, 0.995f, 0));
    EXPECT_TRUE(UI::mbUI_ScrollArrow::shows(A::Right, true, false, 0.98f, 0));
    EXPECT_FALSE(UI::mbUI_ScrollArrow::shows(A::Left, true, false, 0.005f, 0));
    EXPECT_FALSE(UI::mbUI_ScrollArrow::shows(A::Up, true, false, 0.5f, 0.5f));  // not a vertical view
    EXPECT_TRUE(UI::mbUI_ScrollArrow::shows(A::Down, false, true, 0, 0.5f));
    EXPECT_FALSE(UI::mbUI_ScrollArrow::shows(static_cast<A>(9), true, true, 0.5f, 0.5f));
}

TEST_F(SwipePages, CenteringSpacesTheShownChildren) {
    RectTransform& row = rect("Row", {}, {400, 100});
    for (int i = 0; i < 3; ++i) rect("C" + std::to_string(i), {}, {50, 50}, &row);
    auto centre = row.gameObject().addComponent<UI::mbUI_HorizontalCentering>();
    centre->setDistance(100);
    step();
    auto x = [&](int i) { return row.transform().child(static_cast<size_t>(i)).localPosition().x; };
    EXPECT_FLOAT_EQ(x(0), -100);
    EXPECT_FLOAT_EQ(x(1), 0);
    EXPECT_FLOAT_EQ(x(2), 100);
    row.transform().child(1).gameObject().setActive(false);
    step();
    EXPECT_FLOAT_EQ(x(0), -50);
    EXPECT_FLOAT_EQ(x(2), 50);

    // Children replaced within one frame (as a pager rebuilds its markers) are placed too, although
    // the count comes back to what it was.
    for (size_t i = 0; i < 3; ++i) destroy(Ref<GameObject>(&row.transform().child(i).gameObject()));
    for (int i = 0; i < 3; ++i) rect("D" + std::to_string(i), {}, {50, 50}, &row);
    step(2);
    ASSERT_EQ(row.transform().childCount(), 3u);
    EXPECT_FLOAT_EQ(x(0), -100);
    EXPECT_FLOAT_EQ(x(1), 0);
    EXPECT_FLOAT_EQ(x(2), 100);
}

TEST(ScrollHelpers, AGlideEndsExactlyAtItsTarget) {
    bool done = false;
    float p = 0.9f;
    for (int i = 0; i < 60 && !done; ++i)
        p = View::mbUI_ScrollRectHorizontalDirection::step(p, 0.25f, 1.f, 1.f / 60, done);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(p, 1.f);
}

TEST(Backgrounds, TheDriftTakesOutWholeTilesTowardZero) {
    EXPECT_FLOAT_EQ(View::mbBgScroll::wrap(130, 128), 2);
    EXPECT_FLOAT_EQ(View::mbBgScroll::wrap(-130, 128), -2);
    EXPECT_FLOAT_EQ(View::mbBgScroll::wrap(127, 128), 127);
}

}  // namespace
}  // namespace Braxo::Testing
