/*
 * These tests build small trees of rectangles, let a frame or a forced rebuild lay them out, and
 * compare the results with sums worked out by hand. Rectangles start at sizes such as 1 x 1, so a
 * value that matches must have come from the layout. Positions are mostly read through spanIn(),
 * which turns world rectangles into distances from a frame's top left corner. Changes take effect
 * at the next step() or forced update, so expectations on sizes follow one of these. The last test
 * leaves layout aside and checks the order in which canvases are drawn.
 */
#include <gtest/gtest.h>

#include "engine/reflect/record.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace Braxo {
namespace {

using Testing::UiTest;

// Top and bottom of a rectangle below the top of another, in canvas units.
struct Span {
    // Both vertical values are measured downward from the frame's top edge, and both horizontal
    // ones from its left edge, so bottom - top is the height.
    float top, bottom, left, right;
};
// World y grows upward, so the subtraction from the frame's yMax flips it: a child 40 high that
// starts 5 below the top gives top 5 and bottom 45. Both rectangles must already be laid out.
Span spanIn(const RectTransform& r, const RectTransform& frame) {
    Rect a = r.worldRect(), f = frame.worldRect();
    return {f.yMax() - a.yMax(), f.yMax() - a.yMin(), a.xMin() - f.xMin(), a.xMax() - f.xMin()};
}

// A value of -1 means that the element states no such size; the minimum then counts as 0 in the
// sums below. The element is returned so that a caller can set more on it.
LayoutElement& sized(RectTransform& r, float minH, float prefW, float prefH) {
    auto e = r.gameObject().addComponent<LayoutElement>();
    e->setMinHeight(minH);
    e->setPreferredWidth(prefW);
    e->setPreferredHeight(prefH);
    return *e;
}

class UiLayout : public UiTest {};

TEST_F(UiLayout, NestedGroupsWithPaddingsSpacingAndExpansion) {
    RectTransform& list = rect("List", {}, {200, 10});
    auto column = list.gameObject().addComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom. The negative bottom padding is kept as it is and
    // takes 3 off the list's height.
    column->setPadding({10, 10, 5, -3});
    column->setSpacing(4);
    column->setChildControlWidth(true);
    column->setChildControlHeight(true);
    column->setChildForceExpandHeight(false);
    list.gameObject().addComponent<ContentSizeFitter>()->setVerticalFit(FitMode::PreferredSize);

    RectTransform& a = rect("A", {}, {1, 1}, &list);
    sized(a, 30, -1, 40);
    RectTransform& row = rect("Row", {}, {1, 1}, &list);
    auto across = row.gameObject().addComponent<HorizontalLayoutGroup>();
    across->setPadding({2, 2, 2, 2});
    across->setSpacing(-5);
    across->setChildControlWidth(true);
    across->setChildControlHeight(true);
    across->setChildForceExpandHeight(false);
    RectTransform& left = rect("Left", {}, {1, 1}, &row);
    sized(left, -1, 50, 20);
    RectTransform& right = rect("Right", {}, {1, 1}, &row);
    sized(right, -1, 50, 25);
    // An inactive child must add neither its height nor a spacing; otherwise the list would be
    // higher than 75.
    rect("Hidden", {}, {1, 1}, &list).gameObject().setActive(false);
    RectTransform& floating = rect("Floating", {0, 0}, {7, 7}, &list);
    // The preferred height of 500 is there to be noticed: if the group counted this child in spite
    // of the flag, the list's height would be far off.
    sized(floating, -1, -1, 500).setIgnoreLayout(true);

    step();

    EXPECT_FLOAT_EQ(Layout::preferredHeight(row), 29);  // 25 + 2 + 2
    EXPECT_FLOAT_EQ(Layout::preferredWidth(row), 99);   // 2 + 50 - 5 + 50 + 2
    EXPECT_FLOAT_EQ(list.rect().height, 75);            // 5 + 40 + 4 + 29 - 3
    EXPECT_FLOAT_EQ(Layout::minHeight(list), 40);       // 5 + 30 + 4 + (2 + 0 + 2) - 3
    Span sa = spanIn(a, list), sr = spanIn(row, list);
    EXPECT_FLOAT_EQ(sa.top, 5);
    EXPECT_FLOAT_EQ(sa.bottom, 45);
    EXPECT_FLOAT_EQ(sa.left, 10);
    EXPECT_FLOAT_EQ(sa.right, 190);
    EXPECT_FLOAT_EQ(sr.top, 49);
    EXPECT_FLOAT_EQ(sr.bottom, 78);
    // The row's spare 81 units go half to each child; the negative spacing overlaps them.
    Span sl = spanIn(left, row), sg = spanIn(right, row);
    // The row is 200 - 10 - 10 = 180 wide and prefers 99, so 81 are spare and each child gets 50 +
    // 40.5 = 90.5. Left runs from 2 to 92.5, and Right starts 5 earlier, at 87.5.
    EXPECT_FLOAT_EQ(sl.left, 2);
    EXPECT_FLOAT_EQ(sl.right, 92.5f);
    EXPECT_FLOAT_EQ(sg.left, 87.5f);
    EXPECT_FLOAT_EQ(sl.bottom - sl.top, 20);
    EXPECT_FLOAT_EQ(sg.bottom - sg.top, 25);
    EXPECT_EQ(floating.sizeDelta(), Vector2(7, 7));

    // Switched to unconstrained, the fitter leaves the height where it is.
    list.gameObject().getComponent<ContentSizeFitter>()->setVerticalFit(FitMode::Unconstrained);
    // Hiding A lowers the preferred height to 5 + 29 - 3 = 31, so a fitter that still acted would
    // shrink the list and the 75 below would fail.
    a.gameObject().setActive(false);
    step();
    EXPECT_FLOAT_EQ(list.rect().height, 75);
}

TEST_F(UiLayout, WithoutControlChildrenKeepTheirSizeAndAlign) {
    RectTransform& box = rect("Box", {}, {300, 100});
    auto row = box.gameObject().addComponent<HorizontalLayoutGroup>();
    row->setChildForceExpandWidth(false);
    row->setChildAlignment(ChildAlignment::MiddleRight);
    row->setSpacing(10);
    RectTransform& a = rect("A", {}, {40, 20}, &box);
    RectTransform& b = rect("B", {}, {60, 30}, &box);
    step();
    Span sa = spanIn(a, box), sb = spanIn(b, box);
    // The children and the gap take 40 + 10 + 60 = 110 of the 300 units. Aligned to the right, B
    // ends at 300 and A starts at 190.
    EXPECT_FLOAT_EQ(sb.right, 300);
    EXPECT_FLOAT_EQ(sa.left, 300 - 60 - 10 - 40);
    EXPECT_FLOAT_EQ(sa.top, 40);  // centred: (100 - 20) / 2
    EXPECT_EQ(a.sizeDelta(), Vector2(40, 20));
}

TEST_F(UiLayout, GridPlacesCellsInRowsAndSkipsHiddenChildren) {
    RectTransform& area = rect("Grid", {}, {400, 300});
    auto grid = area.gameObject().addComponent<GridLayoutGroup>();
    grid->setCellSize({100, 50});
    grid->setSpacing({10, 5});
    grid->setPadding({3, 0, 4, 0});
    // The width of 400 would hold three cells in a row, as 3 + 320 is 323. The fixed count of 2 is
    // what sends the third visible cell to a second row.
    grid->setConstraint(GridConstraint::FixedColumnCount);
    grid->setConstraintCount(2);
    RectTransform* cells[4];
    for (int i = 0; i < 4; ++i) cells[i] = &rect("Cell" + std::to_string(i), {}, {1, 1}, &area);
    cells[1]->gameObject().setActive(false);
    step();
    EXPECT_FLOAT_EQ(Layout::preferredHeight(area), 4 + 55 * 2 - 5);
    // Cell 1 is hidden, so cell 2 moves up into its place at 3 + 100 + 10 = 113. Cell 3 opens the
    // second row at 4 + 50 + 5 = 59.
    Span c0 = spanIn(*cells[0], area), c2 = spanIn(*cells[2], area), c3 = spanIn(*cells[3], area);
    EXPECT_FLOAT_EQ(c0.left, 3);
    EXPECT_FLOAT_EQ(c0.top, 4);
    EXPECT_FLOAT_EQ(c2.left, 113);
    EXPECT_FLOAT_EQ(c3.left, 3);
    EXPECT_FLOAT_EQ(c3.top, 59);
    EXPECT_EQ(cells[3]->rect().size(), Vector2(100, 50));
}

TEST_F(UiLayout, SelfSizingTextIsLaidOutAtOnceWhenForced) {
    RectTransform& label = rect("Label", {}, {10, 10});
    auto text = label.gameObject().addComponent<Text>();
    text->setFontSize(20);
    auto fitter = label.gameObject().addComponent<ContentSizeFitter>();
    fitter->setHorizontalFit(FitMode::PreferredSize);
    fitter->setVerticalFit(FitMode::PreferredSize);
    text->setText("0123\n01");
    // No frame is stepped here: the rebuild alone must size the label. The longer line has four
    // digits, 45.76 wide, and two lines are 54.48 high.
    Layout::rebuild(label);
    EXPECT_NEAR(label.rect().width, 4 * 0.572f * 20, 0.01f);
    EXPECT_NEAR(label.rect().height, 2 * 1.362f * 20, 0.01f);

    // Wrapped to a fixed width, the height follows the text.
    fitter->setHorizontalFit(FitMode::Unconstrained);
    // The width holds two digits and one unit of slack against rounding, so "0000" wraps into two
    // lines. The preferred width below still is that of the unwrapped text.
    label.setSizeDelta({2 * 0.572f * 20 + 1, 10});
    text->setText("0000");
    Canvas::forceUpdateCanvases();
    EXPECT_NEAR(label.rect().height, 2 * 1.362f * 20, 0.01f);
    EXPECT_NEAR(text->preferredWidth(), 4 * 0.572f * 20, 0.01f);
}

TEST_F(UiLayout, AnchorsStretchWithTheParentAndTransformMovesAreKept) {
    RectTransform& panel = rect("Panel", {10, 20}, {200, 100});
    RectTransform& fill = stretched("Fill", panel);
    // With the anchors at the parent's corners, the offsets are insets from its edges: 200 - 5 - 5
    // = 190 and 100 - 5 - 10 = 85.
    fill.setOffsetMin({5, 5});
    fill.setOffsetMax({-5, -10});
    step();
    EXPECT_EQ(fill.rect().size(), Vector2(190, 85));
    panel.setSizeDelta({300, 100});
    step();
    EXPECT_EQ(fill.rect().size(), Vector2(290, 85));
    // The canvas covers the screen with its origin at the centre.
    EXPECT_EQ(canvas->size(), Vector2(576, 1024));
    EXPECT_EQ(panel.transform().position(), Vector3(10, 20, 0));

    // A local position written through the transform becomes the anchored position.
    RectTransform& corner = rect("Corner", {}, {10, 10}, &panel);
    corner.setAnchorMin({1, 1});
    corner.setAnchorMax({1, 1});
    corner.transform().setLocalPosition({100, 40, 0});
    // The panel is 300 x 100 with its origin at the centre, so the anchor in its top right corner
    // is at (150, 50), and (100, 40) lies (-50, -10) from it. The step that follows must not move
    // it back.
    EXPECT_EQ(corner.anchoredPosition(), Vector2(-50, -10));
    step();
    EXPECT_EQ(corner.transform().localPosition(), Vector3(100, 40, 0));
}

// What takes part in a canvas's layout is kept between frames: sizes and switches changed since must
// still count, and an object placed in a rectangle that a group resized in the same pass follows it.
TEST_F(UiLayout, AKeptTreeFollowsSizesSwitchesAndPartsChangedBetweenFrames) {
    RectTransform& panel = rect("Panel", {}, {200, 100});
    auto row = panel.gameObject().addComponent<HorizontalLayoutGroup>();
    row->setChildControlWidth(true);
    row->setChildControlHeight(true);
    row->setChildForceExpandWidth(false);
    RectTransform& mid = rect("Mid", {}, {1, 1}, &panel);
    auto fill = mid.gameObject().addComponent<LayoutElement>();
    fill->setFlexibleWidth(1);
    RectTransform& corner = rect("Corner", {}, {10, 10}, &mid);
    corner.setAnchorMin({1, 1});
    corner.setAnchorMax({1, 1});
    // Corner is anchored to Mid's top right, so this compares the child's place with the size its
    // parent has just been given. It is called after a step, when both should agree.
    auto atMidsCorner = [&] {
        Rect m = mid.worldRect();
        Vector3 p = corner.transform().position();
        EXPECT_NEAR(p.x, m.xMax(), 1e-4f);
        EXPECT_NEAR(p.y, m.yMax(), 1e-4f);
    };

    step();
    EXPECT_EQ(mid.rect().size(), Vector2(200, 100));
    atMidsCorner();
    panel.setSizeDelta({300, 120});
    step();
    EXPECT_EQ(mid.rect().size(), Vector2(300, 120));
    atMidsCorner();
    fill->setEnabled(false);
    step();
    // With its only layout element off, Mid states no width, and forced expansion is off too, so
    // the group gives it 0.
    EXPECT_EQ(mid.rect().width, 0);
    atMidsCorner();
    mid.gameObject().addComponent<LayoutElement>()->setPreferredWidth(40);
    step();
    EXPECT_EQ(mid.rect().width, 40);
    atMidsCorner();
    fill->setEnabled(true);
    // With the group still on, Mid's flexible width would fill the panel again. It keeps 40
    // because the group is switched off in the same frame.
    row->setEnabled(false);
    panel.setSizeDelta({100, 100});
    step();
    EXPECT_EQ(mid.rect().width, 40);  // nothing sets it now
    atMidsCorner();
}

// Canvases drawn through a camera come first, by their cameras' depth, then the overlays.
TEST_F(UiLayout, CameraCanvasesDrawByCameraDepthBeforeTheOverlays) {
    auto cameraCanvas = [](const char* name, float depth) {
        auto eye = GameObject::create(std::string(name) + "Eye");
        auto camera = eye->addComponent<Camera>();
        camera->setDepth(depth);
        auto canvas = GameObject::create(name)->addComponent<Canvas>();
        // An EXPECT is used because the lambda returns a value, and GoogleTest's ASSERT macros
        // work only in functions that return void.
        EXPECT_TRUE(fromJson(Json::parse(R"({"renderMode": 1})").value, *canvas));
        canvas->setWorldCamera(camera);
        return canvas;
    };
    // The canvas with the greater depth is created first, so creation order alone would give the
    // wrong result.
    auto far = cameraCanvas("Far", 5);
    auto near = cameraCanvas("Near", -1);
    // A camera canvas without its camera draws as an overlay.
    auto lost = GameObject::create("Lost")->addComponent<Canvas>();
    ASSERT_TRUE(fromJson(Json::parse(R"({"renderMode": 1})").value, *lost));
    std::vector<std::string> order;
    for (Canvas* c : detail::canvasesInDrawOrder()) order.push_back(c->gameObject().name());
    // This guards the indexing and the begin() + 2 below. The order among the overlays is left
    // open: the lost canvas and the fixture's own only have to come after the two camera canvases.
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(order[0], "Near");
    EXPECT_EQ(order[1], "Far");
    EXPECT_NE(std::find(order.begin() + 2, order.end(), "Lost"), order.end());
    EXPECT_NE(std::find(order.begin() + 2, order.end(), "Canvas"), order.end());
}

}  // namespace
}  // namespace Braxo
