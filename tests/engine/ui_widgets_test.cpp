/*
 * Drives the scroll view, scrollbar, dropdown, slider and input field through real frames and
 * simulated input. Each test builds its objects with the fixture's helpers, then calls setters or
 * sends taps, drags and device events, and checks values, positions and the callbacks that fired.
 * Positions are in canvas units with the origin at the centre and y upward, so a tap's coordinates
 * follow from the rectangles laid out before it. Effects that belong to a frame are checked only
 * after step(), while setters are often checked right after the call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/dropdown.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace Braxo {
namespace {

using Testing::UiTest;

// Adds a ready-made scroll view to the base fixture. The tests that use scroll or content must
// call makeScrollView() first, since both are null until then.
class UiWidgets : public UiTest {
  protected:
    // A 300 x 400 view at the centre onto a column 1000 high, its top at the view's top.
    void makeScrollView() {
        RectTransform& view = rect("View", {}, {300, 400});
        view.gameObject().addComponent<Graphic>();
        view.gameObject().addComponent<Mask>();
        scroll = view.gameObject().addComponent<ScrollRect>();
        content = &rect("Content", {}, {0, 1000}, &view);
        // Both anchors lie on the view's top edge and span its width, so a size delta of 0 gives
        // the full 300 units. With the pivot at the top too, the anchored y is the distance
        // scrolled: 0 at the top and 1000 - 400 = 600 at the bottom.
        content->setAnchorMin({0, 1});
        content->setAnchorMax({1, 1});
        content->setPivot({0.5f, 1});
        // Set after the anchors and the pivot, because the position is measured between them.
        content->setAnchoredPosition({0, 0});
        scroll->setContent(Ref<RectTransform>(content));
        scroll->setHorizontal(false);
    }
    Ref<ScrollRect> scroll;
    // Points at the rectangle made in the scene by makeScrollView().
    RectTransform* content = nullptr;
};

TEST_F(UiWidgets, ScrollViewPositionIsNormalisedWithOneAtTheTop) {
    makeScrollView();
    step();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    scroll->setVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600);  // scrolled down: the content went up
    // The anchored y is 600 * (1 - position), here 600 * 0.75 = 450.
    scroll->setVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 450);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.25f);

    // Outside the range: a clamped view brings it back in the next frame.
    scroll->setMovementType(MovementType::Clamped);
    // The setter itself does not clamp: 600 * 1.5 = 900 stands until the next frame's update pulls
    // it back to 600.
    scroll->setVerticalNormalizedPosition(-0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 900);
    step();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600);
    // An unrestricted one stays; a horizontal position does not move a vertical-only view.
    scroll->setMovementType(MovementType::Unrestricted);
    scroll->setVerticalNormalizedPosition(1.5f);
    step();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.5f);
    scroll->setHorizontalNormalizedPosition(0.3f);
    step();
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);
}

TEST_F(UiWidgets, ScrollViewFollowsTheFingerThenGlidesAndSpringsBack) {
    makeScrollView();
    int clicks = 0;
    RectTransform& row = rect("Row", {0, -50}, {300, 100}, content);
    row.gameObject().addComponent<Graphic>();
    // The button sits on the content, so the same press could become a tap on the row or a drag of
    // the view.
    row.gameObject().addComponent<Button>()->onClick().addListener([&] { ++clicks; });
    step();

    drag({0, -150}, {0, 50}, 10);  // 20 pixels a frame upward, starting on the row
    EXPECT_EQ(clicks, 0);          // a drag is no tap
    float afterDrag = content->anchoredPosition().y;
    // All but the threshold frame's 20 units, and one frame of gliding after the release.
    EXPECT_GT(afterDrag, 180);
    EXPECT_LT(afterDrag, 200);
    EXPECT_GT(scroll->velocity().y, 100);

    step();
    EXPECT_GT(content->anchoredPosition().y, afterDrag);  // inertia
    float speed = scroll->velocity().y;
    step(5);
    EXPECT_LT(scroll->velocity().y, speed);
    // Long enough for the glide to run out and for any overshoot to spring back. The velocity must
    // then be exactly zero, not merely small.
    step(300);
    EXPECT_EQ(scroll->velocity(), Vector2());
    EXPECT_LE(content->anchoredPosition().y, 600.5f);  // back inside after overshooting
    EXPECT_GE(scroll->verticalNormalizedPosition(), -0.001f);

    // Dragged past the top edge, an elastic view gives less than the finger and springs back.
    scroll->setVerticalNormalizedPosition(1);
    step();
    // The finger moves 200 units down from the top position, so the content is pulled below its
    // resting place and its y turns negative.
    drag({0, 100}, {0, -100}, 10);
    float over = content->anchoredPosition().y;
    EXPECT_LT(over, 0);
    // Following the finger one to one would give -180, the 200 units less the threshold frame's
    // 20. The elastic pull must stay short of that.
    EXPECT_GT(over, -180);
    step(120);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
}

TEST_F(UiWidgets, ScrollBarsFollowAndHideWhileTheContentFits) {
    makeScrollView();
    // The view's right edge is at 150, and the bar covers 155 to 165, so it stands beside the view
    // without overlapping it.
    RectTransform& track = rect("Bar", {160, 0}, {10, 400});
    auto bar = track.gameObject().addComponent<Scrollbar>();
    bar->setDirection(ScrollbarDirection::BottomToTop);
    bar->setHandleRect(Ref<RectTransform>(&rect("Handle", {}, {0, 0}, &track)));
    scroll->setVerticalScrollbar(bar);
    scroll->setVerticalScrollbarVisibility(ScrollbarVisibility::AutoHide);
    step();
    // The handle's size is the visible share of the content, 400 / 1000.
    EXPECT_FLOAT_EQ(bar->size(), 0.4f);
    EXPECT_FLOAT_EQ(bar->value(), 1);
    // The link works both ways: moving the bar scrolls the content in the same call, with no frame
    // between.
    bar->setValue(0);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600);
    // 300 units fit in the view's 400, so nothing is left to scroll and the next frame hides the
    // whole bar object.
    content->setSizeDelta({0, 300});
    step();
    EXPECT_FALSE(track.gameObject().activeSelf());
}

TEST_F(UiWidgets, DropdownValueIsClampedAndChangesFireOnlyOnAChange) {
    RectTransform& box = rect("Drop", {0, 200}, {200, 40});
    box.gameObject().addComponent<Graphic>();
    auto drop = box.gameObject().addComponent<Dropdown>();
    auto caption = rect("Label", {}, {200, 40}, &box).gameObject().addComponent<Text>();
    drop->setCaptionText(caption);
    std::vector<int> fired;
    drop->onValueChanged().addListener([&](int v) { fired.push_back(v); });

    drop->setValue(1);  // no options yet: nothing
    EXPECT_EQ(drop->value(), 0);
    drop->addOptions({"Knight", "Hunter", "Wizard"});
    // One call and its outcome: the value passed in, whether the notifying setter is used, and the
    // value expected afterwards.
    struct Row {
        int set;
        bool notify;
        int value;
    };
    // Three options allow the values 0 to 2, so 5 becomes 2 and -4 becomes 0. The repeated 1
    // changes nothing and the last row is silent, which leaves 1, 2, 0 as the calls recorded.
    for (Row r : {Row{1, true, 1}, Row{1, true, 1}, Row{5, true, 2}, Row{-4, true, 0}, Row{2, false, 2}}) {
        if (r.notify)
            drop->setValue(r.set);
        else
            drop->setValueWithoutNotify(r.set);
        EXPECT_EQ(drop->value(), r.value) << r.set;
    }
    EXPECT_EQ(fired, (std::vector<int>{1, 2, 0}));
    // The silent setter skips the listeners but still updates the caption.
    EXPECT_EQ(caption->text(), "Wizard");
    drop->options()[2].text = "Healer";  // options are editable
    drop->refreshShownValue();
    EXPECT_EQ(caption->text(), "Healer");
}

TEST_F(UiWidgets, DropdownListOpensOnATapAndATapOnAnItemChoosesIt) {
    RectTransform& box = rect("Drop", {0, 200}, {200, 40});
    box.gameObject().addComponent<Graphic>();
    auto drop = box.gameObject().addComponent<Dropdown>();
    RectTransform& templ = rect("Template", {0, -100}, {200, 150}, &box);
    templ.gameObject().addComponent<Graphic>();
    RectTransform& listContent = rect("Content", {}, {0, 30}, &templ);
    listContent.setAnchorMin({0, 1});
    listContent.setAnchorMax({1, 1});
    listContent.setPivot({0.5f, 1});
    listContent.setAnchoredPosition({});
    // The template holds a single item; the opened list has one for each option.
    RectTransform& item = rect("Item", {}, {0, 30}, &listContent);
    item.setAnchorMin({0, 1});
    item.setAnchorMax({1, 1});
    item.setPivot({0.5f, 1});
    item.setAnchoredPosition({});
    item.gameObject().addComponent<Graphic>();
    item.gameObject().addComponent<Toggle>();
    rect("ItemLabel", {}, {200, 30}, &item).gameObject().addComponent<Text>();
    drop->setListTemplate(Ref<RectTransform>(&templ));
    drop->addOptions({"A", "B", "C"});
    std::vector<int> fired;
    drop->onValueChanged().addListener([&](int v) { fired.push_back(v); });
    step();
    // The template is only a pattern for the list, so it is hidden by the time the first frame has
    // run.
    EXPECT_FALSE(templ.gameObject().activeSelf());

    tap({0, 200});
    ASSERT_TRUE(drop->isExpanded());
    auto labels = drop->list()->getComponentsInChildren<Text>();
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[2]->text(), "C");
    // The template's centre is 100 below the box and its half height is 75, so the list's top is
    // 25 below the box's centre. Items are 30 high, which puts the middle of the third 75 further
    // down, at y = 100.
    tap({0, 200 - 25 - 75});  // the third item, below the first two
    EXPECT_EQ(drop->value(), 2);
    EXPECT_EQ(fired, (std::vector<int>{2}));
    EXPECT_FALSE(drop->isExpanded());

    // A tap beside an open list closes it and changes nothing.
    tap({0, 200});
    ASSERT_TRUE(drop->isExpanded());
    tap({0, -400});
    EXPECT_FALSE(drop->isExpanded());
    EXPECT_EQ(fired.size(), 1u);
    // The list counts as closed at once, but its object is looked for only after another frame.
    step();
    EXPECT_FALSE(GameObject::find("Dropdown List"));
}

TEST_F(UiWidgets, AnOpenedDropdownListKeepsTheWidthAndPlaceItHadBelowItsDropdown) {
    // A narrow drop-down to the right of the canvas's centre, its list stretched along its width
    // as the kit's template has it: moved to the top of the canvas, it must not stretch along that.
    RectTransform& box = rect("Drop", {100, 200}, {200, 40});
    box.gameObject().addComponent<Graphic>();
    auto drop = box.gameObject().addComponent<Dropdown>();
    // The width delta is 0 because the anchors set below span the box: the list takes its 200
    // units from its parent. Under a wider parent the same anchors would give a wider list.
    RectTransform& templ = rect("Template", {0, 4}, {0, 150}, &box);
    templ.setAnchorMin({0, 0});
    templ.setAnchorMax({1, 0});
    templ.setPivot({0.5f, 1});
    templ.gameObject().addComponent<Graphic>();
    RectTransform& listContent = rect("Content", {}, {0, 30}, &templ);
    RectTransform& item = rect("Item", {}, {0, 30}, &listContent);
    item.gameObject().addComponent<Toggle>();
    drop->setListTemplate(Ref<RectTransform>(&templ));
    drop->addOptions({"A", "B"});
    step();
    // Taken while the template is still under its dropdown, as the place where the opened list
    // must appear.
    const Rect below = templ.worldRect();

    tap({100, 200});
    ASSERT_TRUE(drop->isExpanded());
    const Rect shown = RectTransform::of(*drop->list())->worldRect();
    EXPECT_FLOAT_EQ(shown.width, 200);
    EXPECT_FLOAT_EQ(shown.x, below.x);
    // Compares the top edges, not the bottom ones, so the list may have another height than its
    // template.
    EXPECT_FLOAT_EQ(shown.y + shown.height, below.y + below.height);
}

TEST_F(UiWidgets, SliderValueIsClampedAndFollowsTheFinger) {
    RectTransform& bar = rect("Slider", {}, {200, 20});
    bar.gameObject().addComponent<Graphic>();
    auto slider = bar.gameObject().addComponent<Slider>();
    RectTransform& area = stretched("Handle Area", bar);
    RectTransform& handle = rect("Handle", {}, {20, 20}, &area);
    slider->setHandleRect(Ref<RectTransform>(&handle));
    slider->setMaxValue(10);
    slider->setWholeNumbers(true);
    std::vector<float> fired;
    slider->onValueChanged().addListener([&](float v) { fired.push_back(v); });

    // 12.7 is clamped to 10, so setting 10 next is no change. -3 becomes 0, and the NaN fires
    // nothing, which leaves two calls.
    slider->setValue(12.7f);
    slider->setValue(10);
    slider->setValue(-3);
    slider->setValue(std::nanf(""));
    EXPECT_EQ(fired, (std::vector<float>{10, 0}));
    slider->setValue(4.4f);
    EXPECT_EQ(slider->value(), 4);
    // The handle is placed through its anchors, at the value's share of the range: 4 / 10.
    EXPECT_FLOAT_EQ(handle.anchorMin().x, 0.4f);

    tap({30, 0});  // 65 % along: 6.5 rounds to the even 6
    EXPECT_EQ(slider->value(), 6);
    // The drag ends at the bar's left edge, x = -100, which is the minimum.
    drag({30, 0}, {-100, 0}, 4);
    EXPECT_EQ(slider->value(), 0);
    slider->setValueWithoutNotify(9);
    // The last value reported is still the drag's 0, since the silent setter told no one about the
    // 9.
    EXPECT_EQ(fired.back(), 0);
}

TEST_F(UiWidgets, InputFieldTakesTypedTextWithinItsRules) {
    RectTransform& box = rect("Field", {}, {300, 50});
    box.gameObject().addComponent<Graphic>();
    auto field = box.gameObject().addComponent<InputField>();
    auto label = rect("Text", {}, {300, 50}, &box).gameObject().addComponent<Text>();
    field->setTextComponent(label);
    field->setCharacterLimit(4);
    std::vector<std::string> ended;
    field->onEndEdit().addListener([&](const std::string& s) { ended.push_back(s); });
    // Feeds text as a device event and runs one frame, because the field takes input during its
    // update and not in the call.
    auto type = [&](const std::string& text) {
        DeviceEvent e;
        e.kind = EventKind::Text;
        e.text = text;
        Input::feed(e);
        step();
    };
    // Feeds the press and the release together, so both reach the same frame, and then runs two
    // frames.
    auto press = [&](Key key) {
        DeviceEvent e;
        e.kind = EventKind::KeyDown;
        e.key = key;
        Input::feed(e);
        e.kind = EventKind::KeyUp;
        Input::feed(e);
        step(2);
    };

    type("lost");  // not focused yet
    EXPECT_EQ(field->text(), "");
    tap({0, 0});
    EXPECT_TRUE(field->isFocused());
    type("ab");
    type("漢");
    // Backspace removes a whole character, not one byte: the ideograph takes three bytes in UTF-8.
    press(Key::Backspace);
    EXPECT_EQ(field->text(), "ab");
    // The limit is 4 and "ab" is already there, so only "cd" is taken and the rest is dropped.
    type("cdef");
    EXPECT_EQ(field->text(), "abcd");
    EXPECT_EQ(label->text(), "abcd");
    press(Key::Enter);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"abcd"}));

    // A password field shows one asterisk for each character in its label.
    field->setContentType(ContentType::Password);
    field->setText("xy");
    step();
    EXPECT_EQ(label->text(), "**");
    field->setContentType(ContentType::IntegerNumber);
    // A limit of 0 means no limit, which lets the five characters of "-1234" in further down.
    field->setCharacterLimit(0);
    // setText() filters as typing does: the letter goes, and a minus sign is kept only at the
    // front.
    field->setText("-1a2-3");
    EXPECT_EQ(field->text(), "-123");
    field->setContentType(ContentType::Alphanumeric);
    // Only ASCII letters and digits pass, so the accented letter is dropped along with the
    // punctuation.
    field->setText("a-Z_9é");
    EXPECT_EQ(field->text(), "aZ9");
    field->setContentType(ContentType::IntegerNumber);
    field->setText("-123");

    // A tap elsewhere ends the editing too.
    tap({0, 0});
    // The digit is appended, so after the tap the caret stands at the end of the existing text.
    type("4");
    // The field reaches only 25 units above the centre, so this tap lands well outside it. It must
    // end the editing and report the text just as Enter does.
    tap({0, 400});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.back(), "-1234");
}

}  // namespace
}  // namespace Braxo
