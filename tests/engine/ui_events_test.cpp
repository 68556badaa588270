/*
 * These tests send finger events through the fixture's input path and check which UI component
 * answers, in what order and with what data. Small helper components record the calls they get, or
 * throw, and the tests read those records after tap() or drag() has stepped the engine. Calls
 * reach the helpers in three ways: through handler interfaces, through methods bound by name, and
 * through listeners added in code. The last tests cover the overlay panel, whose tap points must
 * first be turned from top-left pixels into canvas points, and an event invoked directly with
 * three arguments.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/reflect/record.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/overlay_gui.h"
#include "engine/ui/selectable.h"
#include "ui_fixture.h"

namespace Braxo {

// A component whose methods templates bind by name.
class UiTally final : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
    BRAXO_OBJECT(UiTally, Component)
  public:
    // Shared by OnTap, OnPointer and SetRow in call order, so a test that binds more than one of
    // them must tell the entries apart by position.
    std::vector<int> ints;
    std::vector<std::string> drags;
    // Begin and drag both append here, so the list has one entry more than the number of drag
    // calls; index 0 belongs to the begin.
    std::vector<Vector2> deltas;
    Vector2 endPress;
    // When set, onBeginDrag clears the event's delta in place, which shows whether the drag call
    // of the same frame receives the same event object.
    bool zeroDeltaOnBegin = false;

    void OnTap(int value) { ints.push_back(value); }
    // Keeps the x in whole screen pixels, not canvas units: a tap at canvas x 12 is stored as 300.
    void OnPointer(Ref<PointerEventData> data) { ints.push_back(static_cast<int>(data->position.x)); }
    // The row goes to lastRow and the two numbers are appended in parameter order, so swapped
    // arguments would show up as a reversed pair.
    void SetRow(Ref<GameObject> row, int number, int arrayNumber) {
        lastRow = row;
        ints.push_back(number);
        ints.push_back(arrayNumber);
    }
    Ref<GameObject> lastRow;

    void onBeginDrag(PointerEventData& e) override {
        drags.push_back("begin");
        // This has to come before the push below, so that the recorded begin delta is the
        // rewritten one.
        if (zeroDeltaOnBegin) e.delta = {};
        deltas.push_back(e.delta);
    }
    void onDrag(PointerEventData& e) override {
        drags.push_back("drag");
        deltas.push_back(e.delta);
    }
    void onEndDrag(PointerEventData& e) override {
        drags.push_back("end");
        // Copied out because the event is only lent to the handler by reference; the test compares
        // the value after the drag is over.
        endPress = e.pressPosition;
    }

    // The strings given here are what PersistentCall::method is matched against. A method that
    // tests bind by name must be registered under exactly that spelling.
    static void describe(Type<UiTally>& type) {
        type.method("OnTap", &UiTally::OnTap);
        type.method("OnPointer", &UiTally::OnPointer);
        type.method("SetRow", &UiTally::SetRow);
    }
};

// A component whose click handler and bound method fail.
class UiJammed final : public Component, public PointerClickHandler {
    BRAXO_OBJECT(UiJammed, Component)
  public:
    // The text of each exception is matched in the log by the failing-handler test, so the two
    // messages must stay distinct and in step with it.
    void onPointerClick(PointerEventData&) override { throw std::runtime_error("click jammed"); }
    void OnJam() { throw std::runtime_error("method jammed"); }
    static void describe(Type<UiJammed>& type) { type.method("OnJam", &UiJammed::OnJam); }
};

class UiHover final : public Component, public PointerEnterHandler, public PointerExitHandler {
    BRAXO_OBJECT(UiHover, Component)
  public:
    // Not owned, and dereferenced without a check: the test must set it before the first pointer
    // event and keep the vector alive while events can arrive.
    std::vector<std::string>* seen = nullptr;
    void onPointerEnter(PointerEventData&) override { seen->push_back(gameObject().name() + "+"); }
    void onPointerExit(PointerEventData&) override { seen->push_back(gameObject().name() + "-"); }
    static void describe(Type<UiHover>&) {}
};

// A developer panel: a switch, then a scrolling list of rows.
class UiPanel final : public Component, public OverlayGuiDrawer {
    BRAXO_OBJECT(UiPanel, Component)
  public:
    std::vector<std::string> pressed;
    Vector2 scroll;
    // The begin and end calls must stay paired and nested, with the scroll view closed before the
    // area. Inside the area, elements without a rectangle are stacked from its top, so the label
    // pushes the list down by one row.
    void onOverlayGui() override {
        if (OverlayGui::button({0, 0, 200, 48}, "Switch")) pressed.push_back("switch");
        OverlayGui::beginArea({300, 100, 276, 400});
        OverlayGui::setContentColor(Color::yellow());
        OverlayGui::label("Patterns");
        // The position is passed in and the new one stored back; without the assignment the list
        // would start each pass from the old position and never move.
        scroll = OverlayGui::beginScrollView(scroll);
        for (int i = 0; i < 20; ++i)
            if (OverlayGui::button("Row " + std::to_string(i))) pressed.push_back(std::to_string(i));
        OverlayGui::endScrollView();
        OverlayGui::endArea();
    }
    static void describe(Type<UiPanel>&) {}
};

namespace {

using Testing::UiTest;

class UiEvents : public UiTest {
  protected:
    // A button with a graphic at `position`, counting its clicks in `clicks`.
    Ref<Button> button(const std::string& name, Vector2 position, Vector2 size, int& clicks,
                       RectTransform* parent = nullptr) {
        RectTransform& r = rect(name, position, size, parent);
        r.gameObject().addComponent<Graphic>();
        auto b = r.gameObject().addComponent<Button>();
        // The counter is captured by reference, so it must outlive the taps. This listener is also
        // registered before those a test adds later to the same button.
        b->onClick().addListener([&clicks] { ++clicks; });
        return b;
    }
};

TEST_F(UiEvents, ATapReachesTheTopmostButtonOnly) {
    int under = 0, over = 0, beside = 0;
    button("Under", {0, 0}, {200, 100}, under);
    button("Beside", {0, 200}, {200, 100}, beside);
    button("Over", {50, 0}, {100, 100}, over);  // a later sibling, drawn on top of half of Under

    // Under spans x -100 to 100 and Over spans 0 to 100. So -80 lies on Under alone, while 80 lies
    // on both and must go to Over.
    tap({-80, 0});
    EXPECT_EQ(under, 1);
    tap({80, 0});
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 1);
    tap({0, 200});
    EXPECT_EQ(beside, 1);
    tap({0, -300});  // nothing there
    EXPECT_EQ(under + over + beside, 3);
}

TEST_F(UiEvents, AButtonFoldedToNothingTakesNoTaps) {
    // Scaled to 0 on either axis it draws nothing; drawn last, it must not catch what lies under it
    // anywhere on the screen, and unfolded it answers again.
    int under = 0, folded = 0;
    button("Under", {200, 300}, {100, 100}, under);
    Ref<Button> lid = button("Folded", {0, 0}, {320, 120}, folded);
    // Each of the three scales gets one tap on Under and one on the folded button's own centre,
    // hence the expected counts of 3 and 0.
    for (Vector3 scale : {Vector3(0, 0, 1), Vector3(0, 1, 1), Vector3(1, 0, 1)}) {
        lid->transform().setLocalScale(scale);
        tap({200, 300});
        tap({0, 0});
    }
    EXPECT_EQ(under, 3);
    EXPECT_EQ(folded, 0);
    lid->transform().setLocalScale({1, 1, 1});
    tap({0, 0});
    EXPECT_EQ(folded, 1);
}

TEST_F(UiEvents, NoClickWhileTheEventSystemIsOffButInputStillReads) {
    int clicks = 0;
    button("Button", {}, {200, 100}, clicks);
    // Press and release both happen while the event system is off. The single click counted at the
    // end shows that this earlier press is not delivered once it is on again.
    events->setEnabled(false);
    finger(EventKind::PointerDown, screen({0, 0}));
    step();
    EXPECT_TRUE(Input::pointerPressed());
    finger(EventKind::PointerUp, screen({0, 0}));
    step();
    EXPECT_TRUE(Input::pointerReleased());
    EXPECT_EQ(clicks, 0);
    events->setEnabled(true);
    tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEvents, ButtonsRespondOnlyWhenEnabledInteractableAndAllowedByGroups) {
    int clicks = 0;
    auto b = button("Button", {}, {200, 100}, clicks);
    // Each obstacle is removed before the next one is set, so every tap is stopped by exactly one
    // cause: the button's flag, the disabled component, then the group on the canvas.
    b->setInteractable(false);
    tap({0, 0});
    b->setInteractable(true);
    b->setEnabled(false);
    tap({0, 0});
    b->setEnabled(true);
    auto group = canvas->gameObject().addComponent<CanvasGroup>();
    group->setInteractable(false);
    tap({0, 0});
    EXPECT_EQ(clicks, 0);
    group->setInteractable(true);
    tap({0, 0});
    EXPECT_EQ(clicks, 1);

    // A group that does not block lets the tap through to what lies below.
    RectTransform& cover = rect("Cover", {}, {300, 300});
    // The cover is a later sibling and larger than the button. Its graphic has no click handler,
    // yet it still takes the tap, so the count stays at 1.
    cover.gameObject().addComponent<Graphic>();
    tap({0, 0});
    EXPECT_EQ(clicks, 1);
    cover.gameObject().addComponent<CanvasGroup>()->setBlocksRaycasts(false);
    tap({0, 0});
    EXPECT_EQ(clicks, 2);
}

// A group that ignores its parents' groups decides alone whether what lies at and below it takes
// touches, however deep it sits under a group that lets them through.
TEST_F(UiEvents, AGroupThatIgnoresItsParentsTakesTouchesOfItsOwn) {
    int clicks = 0;
    RectTransform& panel = rect("Panel", {}, {300, 300});
    panel.gameObject().addComponent<CanvasGroup>()->setBlocksRaycasts(false);
    RectTransform& row = rect("Row", {}, {300, 300}, &panel);
    auto b = button("Button", {}, {200, 100}, clicks, &row);
    // Neither Panel nor Row has a graphic, so only the button could take this tap, and Panel's
    // group lets it through.
    tap({0, 0});
    EXPECT_EQ(clicks, 0);
    auto own = row.gameObject().addComponent<CanvasGroup>();
    std::string error;
    // Both flags are set through the record reader by their field names. The assertions stop the
    // test here if the reader fails, since the taps below would then prove nothing about the flag.
    ASSERT_TRUE(readRecord(Json::parse(R"({"blocksRaycasts": true, "ignoreParentGroups": true})").value,
                           typeOf<CanvasGroup>(), own.get(), &error))
        << error;
    ASSERT_TRUE(own->ignoreParentGroups());
    EXPECT_TRUE(CanvasGroup::blocksRaycastsAt(b->gameObject()));
    tap({0, 0});
    EXPECT_EQ(clicks, 1);
    // Its own word still counts.
    own->setBlocksRaycasts(false);
    tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEvents, AuthoredCallsAreBoundByNameAndSurviveRemovingListeners) {
    int clicks = 0;
    auto b = button("Button", {}, {200, 100}, clicks);
    auto tally = b->gameObject().addComponent<UiTally>();
    PersistentCall call;
    call.target = tally;
    call.method = "OnTap";
    call.argument = CallArgument::Int;
    call.intArgument = 7;
    b->onClick().addPersistentCall(call);
    // The stored call is independent of this local: changing the argument to 8 and adding it again
    // leaves the first one at 7, as the expected {7, 8} shows.
    call.intArgument = 8;
    b->onClick().addPersistentCall(call);
    tap({0, 0});
    EXPECT_EQ(tally->ints, (std::vector<int>{7, 8}));
    EXPECT_EQ(clicks, 1);

    // Only listeners added in code are dropped, so clicks stays at 1. Of the authored calls, index
    // 0 is then switched off and index 1 adds one more 8.
    b->onClick().removeAllListeners();
    b->onClick().setPersistentEnabled(0, false);
    b->onClick().setPersistentEnabled(9, false);  // out of range: ignored
    tap({0, 0});
    EXPECT_EQ(tally->ints, (std::vector<int>{7, 8, 8}));
    EXPECT_EQ(clicks, 1);

    // A misspelt method is reported, and the other calls still run.
    PersistentCall wrong = call;
    wrong.method = "OnTapp";
    b->onClick().addPersistentCall(wrong);
    tap({0, 0});
    // Three entries before this tap plus one from the call that is still enabled; the misspelt one
    // adds none.
    EXPECT_EQ(tally->ints.size(), 4u);
    EXPECT_TRUE(log.contains("OnTapp"));
}

TEST_F(UiEvents, AFailingHandlerIsReportedByNameAndTheOthersStillRun) {
    int clicks = 0;
    auto b = button("Button", {}, {200, 100}, clicks);
    b->gameObject().addComponent<UiJammed>();
    PersistentCall call;
    call.target = b->gameObject().getComponent<UiJammed>();
    call.method = "OnJam";
    b->onClick().addPersistentCall(call);
    int later = 0;
    // The throwing listener sits between the counting one from button() and the one for later, so
    // later reaches 2 only if the throw does not end the loop over listeners.
    b->onClick().addListener([] { throw std::runtime_error("listener jammed"); });
    b->onClick().addListener([&later] { ++later; });
    tap({0, 0});
    // The second tap shows that a handler which threw stays registered and does not block its
    // neighbours the next time either.
    tap({0, 0});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(later, 2);
    EXPECT_TRUE(log.contains("UI event handler of Braxo.UiJammed on \"Button\": click jammed")) << log.text();
    EXPECT_TRUE(log.contains("the handler OnJam: method jammed")) << log.text();
    EXPECT_TRUE(log.contains("an event listener: listener jammed")) << log.text();
}

TEST_F(UiEvents, DragEventsCarryDeltasAndThePressPosition) {
    RectTransform& area = rect("Area", {}, {400, 400});
    area.gameObject().addComponent<Graphic>();
    auto tally = area.gameObject().addComponent<UiTally>();
    int clicks = 0;
    auto b = area.gameObject().addComponent<Button>();
    b->onClick().addListener([&] { ++clicks; });

    drag({0, 0}, {100, 0}, 5);  // 20 pixels a frame; the threshold is 10
    EXPECT_EQ(tally->drags,
              (std::vector<std::string>{"begin", "drag", "drag", "drag", "drag", "drag", "end"}));
    // The first move of 20 pixels already passes the threshold of 10, so begin and the first drag
    // fall in the same frame. That gives one begin and five drags for five moves.
    EXPECT_EQ(tally->deltas.front(), Vector2(20, 0));
    EXPECT_EQ(tally->deltas.back(), Vector2(20, 0));
    EXPECT_EQ(tally->endPress, screen({0, 0}));
    EXPECT_EQ(clicks, 1);  // the object that took the drag also took the press

    // A handler may rewrite the delta: the drag of the same frame sees the new value, the next
    // frame its own movement again.
    tally->drags.clear();
    tally->deltas.clear();
    tally->zeroDeltaOnBegin = true;
    drag({0, 0}, {0, 60}, 3);
    // Three moves of 20 pixels give one begin and three drags. The size is asserted because the
    // lines below index into the list.
    ASSERT_EQ(tally->deltas.size(), 4u);
    EXPECT_EQ(tally->deltas[1], Vector2());
    EXPECT_EQ(tally->deltas[2], Vector2(0, 20));

    // A small wobble is a tap, not a drag.
    tally->drags.clear();
    // Five pixels stay under the threshold of 10, so not even a begin is recorded.
    drag({0, 0}, {5, 0}, 1);
    EXPECT_TRUE(tally->drags.empty());
}

TEST_F(UiEvents, TriggersPassTheEventToMethodsBoundByName) {
    RectTransform& area = rect("Area", {}, {400, 400});
    area.gameObject().addComponent<Graphic>();
    auto tally = area.gameObject().addComponent<UiTally>();
    auto trigger = area.gameObject().addComponent<EventTrigger>();
    PersistentCall call;
    call.target = tally;
    call.method = "OnPointer";
    // The call keeps its default argument mode, which hands the event's own data to OnPointer.
    // Only the press has an entry, so the release of the tap adds nothing.
    trigger->entry(TriggerEvent::PointerDown).addPersistentCall(call);
    tap({12, 0});
    ASSERT_EQ(tally->ints.size(), 1u);
    EXPECT_EQ(tally->ints[0], 288 + 12);
}

TEST_F(UiEvents, EnterAndExitFollowTheFingerEvenWhileDragging) {
    std::vector<std::string> seen;
    for (auto [name, x] : {std::pair{"L", -100.0f}, std::pair{"R", 100.0f}}) {
        RectTransform& r = rect(name, {x, 0}, {150, 100});
        r.gameObject().addComponent<Graphic>();
        r.gameObject().addComponent<UiHover>()->seen = &seen;
    }
    // L covers x -175 to -25 and R covers 25 to 175. The finger stands at -100, -50, 0, 50 and
    // 100, so it leaves L in the gap at 0 and enters R at 50. It lifts while still inside R, so
    // the last exit comes from the lift itself.
    drag({-100, 0}, {100, 0}, 4);
    EXPECT_EQ(seen, (std::vector<std::string>{"L+", "L-", "R+", "R-"}));
}

TEST_F(UiEvents, MasksClipTouches) {
    int clicks = 0;
    RectTransform& window = rect("Window", {}, {100, 100});
    // The window's own graphic is taken out of hit testing, so the result depends only on the
    // button and the mask.
    window.gameObject().addComponent<Graphic>()->setRaycastTarget(false);
    window.gameObject().addComponent<Mask>();
    button("Wide", {}, {400, 50}, clicks, &window);
    // The button reaches to x 200 but the window only to 50: 150 is on the button and clipped, 40
    // is inside both.
    tap({150, 0});
    EXPECT_EQ(clicks, 0);
    tap({40, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEvents, TogglesInAGroupKeepOneOn) {
    auto holder = GameObject::create("Group", &canvas->transform());
    auto group = holder->addComponent<ToggleGroup>();
    std::vector<Ref<Toggle>> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        RectTransform& r = rect("T" + std::to_string(i), {float(i) * 120 - 120, 0}, {100, 100});
        r.gameObject().addComponent<Graphic>();
        auto t = r.gameObject().addComponent<Toggle>();
        // The starting state is set before the toggle joins the group and before the listener is
        // added, so changes holds only what the taps cause.
        t->setIsOnWithoutNotify(i == 0);
        t->setGroup(group);
        t->onValueChanged().addListener(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "on" : "off")); });
        toggles.push_back(t);
    }
    tap({0, 0});  // the middle one
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_FALSE(toggles[0]->isOn());
    // The order matters: the group switches the old toggle off before the new one reports that it
    // is on.
    EXPECT_EQ(changes, (std::vector<std::string>{"0off", "1on"}));
    tap({0, 0});  // tapping the one that is on keeps it on
    EXPECT_TRUE(toggles[1]->isOn());
    group->setAllowSwitchOff(true);
    tap({0, 0});
    EXPECT_FALSE(group->anyTogglesOn());
}

}  // namespace
}  // namespace Braxo

namespace Braxo {
namespace {

TEST_F(UiEvents, OverlayButtonsAnswerTapsAndItsListsScroll) {
    auto panel = GameObject::create("Panel")->addComponent<UiPanel>();
    // Overlay rectangles are screen pixels from the top left; taps here are canvas points.
    auto at = [](float x, float y) { return Vector2{x - 288, 512 - y}; };
    // at(100, 24) gives (-188, 488), which screen() turns into (100, 1000). That is 24 pixels
    // below the top of a 1024-pixel screen, inside the 48-pixel switch.
    tap(at(100, 24));
    EXPECT_EQ(panel->pressed, (std::vector<std::string>{"switch"}));
    // The label takes the area's first row; the list starts below it, 52 pixels a row.
    tap(at(400, 100 + 52 + 52 * 2 + 10));
    // The tap is 266 pixels down and the list starts at 152, so it falls 114 pixels into the list.
    // Row 2 covers 104 to 156.
    EXPECT_EQ(panel->pressed.back(), "2");
    // A drag scrolls the list and taps nothing; the list stops at its end.
    drag(at(400, 450), at(400, 250), 10);
    EXPECT_EQ(panel->pressed.size(), 2u);
    EXPECT_GT(panel->scroll.y, 150);
    // One drag is not enough: 200 pixels from before plus 450 make at most 650, short of the end
    // at 692. The second one runs into the limit.
    drag(at(400, 450), at(400, 0), 10);
    drag(at(400, 450), at(400, 0), 10);
    step();
    // Twenty rows take 1040 pixels and the view shows 348, the area's 400 less the label's row, so
    // the scroll stops at 692.
    EXPECT_FLOAT_EQ(panel->scroll.y, 20 * 52 - (400 - 52));
    panel->setEnabled(false);
    tap(at(100, 24));
    EXPECT_EQ(panel->pressed.size(), 2u);
}

TEST_F(UiEvents, OverlayTextsAreToldWithWhatShowsOfThem) {
    GameObject::create("Panel")->addComponent<UiPanel>();
    step();
    const auto placed = OverlayGui::placedTexts();
    // The result points into placed, so that list must stay alive and unchanged while the pointers
    // are in use.
    auto find = [&](std::string_view text) -> const OverlayGui::PlacedText* {
        for (const auto& p : placed)
            if (p.text == text) return &p;
        return nullptr;
    };
    const auto* button = find("Switch");
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->button);
    EXPECT_EQ(button->shows.width, 200);
    EXPECT_EQ(button->shows.height, 48);
    ASSERT_TRUE(find("Patterns"));
    EXPECT_FALSE(find("Patterns")->button);
    ASSERT_TRUE(find("Row 0"));
    EXPECT_FALSE(find("Row 19"));      // below the list's view: nothing of it shows
    // The two others are the switch and the label. 348 / 52 is about 6.7, so the seventh row is
    // cut off but still counts.
    EXPECT_EQ(placed.size(), 2 + 7u);  // the seven rows that reach into the 348 pixels of the view
}

TEST_F(UiEvents, AnAuthoredCallTakesTheEventsThreeArguments) {
    auto receiver = GameObject::create("Board")->addComponent<UiTally>();
    Event<Ref<GameObject>, int, int> onScroll;
    PersistentCall call;
    call.target = receiver;
    call.method = "SetRow";
    // With the argument mode left at its default, SetRow gets the values given to invoke. No
    // canvas or finger is involved, and the call runs before invoke returns.
    onScroll.addPersistentCall(call);
    auto row = GameObject::create("Row");
    onScroll.invoke(row, 4, 9);
    EXPECT_EQ(receiver->ints, (std::vector<int>{4, 9}));
    EXPECT_EQ(receiver->lastRow, row);
}

}  // namespace
}  // namespace Braxo
