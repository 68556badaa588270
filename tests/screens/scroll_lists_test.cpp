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
#include "screens/framework/grid_scroll_control.h"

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
    void record() {
        for (const Bind& b : binds) {
            bool first = &content->transform().child(0).gameObject() == b.cell;
            latest[b.cell] = first ? b.number : b.number + 4 - 2 * (b.number % 5);
        }
        binds.clear();
    }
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
    scrollTo(60);  // between the thresholds: nothing moves
    EXPECT_EQ(list->m_TotalVerticalAddObject, 1);
    EXPECT_TRUE(binds.empty());

    scrollTo(49);  // back above half a row: the row comes back to the front
    EXPECT_EQ(list->m_TotalVerticalAddObject, 0);
    EXPECT_EQ(list->m_LayoutGroup->padding().top, 0);
    ASSERT_EQ(binds.size(), 5u);
    for (int j = 0; j < 5; ++j) EXPECT_EQ(binds[j].number, j);
    record();
    std::vector<int> firstRow(shown().begin(), shown().begin() + 5);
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

}  // namespace
}  // namespace Braxo::Testing
