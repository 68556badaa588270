#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace Braxo {
namespace {

DeviceEvent pointer(EventKind kind, int finger, Vector2 at, PointerSource source = PointerSource::Touch) {
    DeviceEvent e;
    e.kind = kind;
    e.finger = finger;
    e.position = at;
    e.source = source;
    return e;
}

DeviceEvent key(EventKind kind, Key k) {
    DeviceEvent e;
    e.kind = kind;
    e.key = k;
    return e;
}

class InputTest : public ::testing::Test {
  protected:
    void SetUp() override { Input::reset(); }
    void TearDown() override { Input::reset(); }
    void frame() { Input::beginFrame(m_Time += 1.0 / 60); }
    double m_Time = 0;
};

// What the game's helpers read, frame by frame, through one tap-and-hold of the first finger.
TEST_F(InputTest, FirstTouchQueriesFollowThePhasesFrameByFrame) {
    struct Row {
        const char* what;
        std::vector<DeviceEvent> events;
        TouchPhase phase;
        bool held, pressed, released, mouse;
    };
    std::vector<Row> rows = {
        {"down", {pointer(EventKind::PointerDown, 0, {10, 20})}, TouchPhase::Began, false, true, false, true},
        {"still", {}, TouchPhase::Stationary, true, false, false, true},
        {"move", {pointer(EventKind::PointerMove, 0, {15, 20})}, TouchPhase::Moved, true, false, false, true},
        {"up", {pointer(EventKind::PointerUp, 0, {15, 25})}, TouchPhase::Ended, false, false, true, false},
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.what);
        Input::feed(row.events);
        frame();
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::touch(0).phase, row.phase);
        EXPECT_EQ(Input::pointerHeld(), row.held);
        EXPECT_EQ(Input::pointerPressed(), row.pressed);
        EXPECT_EQ(Input::pointerReleased(), row.released);
        EXPECT_EQ(Input::mouseButton(0), row.mouse);
    }
    EXPECT_EQ(Input::touch(0).deltaPosition, Vector2(0, 5));
    EXPECT_TRUE(Input::mouseButtonUp(0));
    frame();
    EXPECT_EQ(Input::touchCount(), 0);
    Vector2 at{1, 1};
    EXPECT_FALSE(Input::pointerHeld(&at));
    EXPECT_EQ(at, Vector2());
}

TEST_F(InputTest, PressAndReleaseInOneFrameShowAsTwoFrames) {
    Input::feed(pointer(EventKind::PointerDown, 0, {5, 5}));
    Input::feed(pointer(EventKind::PointerUp, 0, {5, 5}));
    Input::feed(key(EventKind::KeyDown, Key::Back));
    frame();
    EXPECT_TRUE(Input::pointerPressed());
    EXPECT_TRUE(Input::mouseButtonDown(0));
    EXPECT_FALSE(Input::keyDown(Key::Back));  // queued behind the release
    frame();
    EXPECT_TRUE(Input::pointerReleased());
    EXPECT_TRUE(Input::mouseButtonUp(0));
    EXPECT_TRUE(Input::backDown());
    EXPECT_FALSE(Input::backReleased());
}

TEST_F(InputTest, BackKeyHasADownAndAReleaseEdge) {
    Input::feed(key(EventKind::KeyDown, Key::Back));
    frame();
    EXPECT_TRUE(Input::backDown());
    DeviceEvent repeat = key(EventKind::KeyDown, Key::Back);
    repeat.repeat = true;
    Input::feed(repeat);
    frame();
    EXPECT_FALSE(Input::backDown());
    EXPECT_TRUE(Input::key(Key::Back));
    Input::feed(key(EventKind::KeyUp, Key::Back));
    frame();
    EXPECT_TRUE(Input::backReleased());
    EXPECT_FALSE(Input::key(Key::Back));
}

TEST_F(InputTest, SecondFingerKeepsOrderAndOnlyTheFirstDrivesTheMouse) {
    Input::feed(pointer(EventKind::PointerDown, 3, {100, 100}));
    frame();
    Input::feed(pointer(EventKind::PointerDown, 1, {200, 200}));
    Input::feed(pointer(EventKind::PointerMove, 3, {110, 100}));
    frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::touch(0).fingerId, 3);
    EXPECT_EQ(Input::touch(1).fingerId, 1);
    EXPECT_EQ(Input::touch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::mousePosition(), Vector2(110, 100));
    // The first finger lifts: the mouse button goes up although a finger stays down.
    Input::feed(pointer(EventKind::PointerUp, 3, {110, 100}));
    frame();
    EXPECT_TRUE(Input::mouseButtonUp(0));
    frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_FALSE(Input::mouseButton(0));
    EXPECT_THROW(Input::touch(1), std::out_of_range);
    EXPECT_THROW(Input::touch(-1), std::out_of_range);
}

TEST_F(InputTest, WithoutMultiTouchOnlyOneFingerIsListed) {
    Input::setMultiTouchEnabled(false);
    Input::feed(pointer(EventKind::PointerDown, 0, {1, 1}));
    Input::feed(pointer(EventKind::PointerDown, 1, {2, 2}));
    frame();
    EXPECT_EQ(Input::touchCount(), 1);
    Input::feed(pointer(EventKind::PointerMove, 1, {3, 3}));
    Input::feed(pointer(EventKind::PointerUp, 1, {3, 3}));
    frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Stationary);
}

TEST_F(InputTest, CancelledTouchIsNotARelease) {
    Input::feed(pointer(EventKind::PointerDown, 0, {1, 1}));
    frame();
    Input::feed(pointer(EventKind::PointerCancel, 0, {1, 1}));
    frame();
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Canceled);
    EXPECT_FALSE(Input::pointerReleased());
    EXPECT_FALSE(Input::pointerHeld());
}

TEST_F(InputTest, LosingFocusLetsGoOfEverythingHeld) {
    Input::feed(pointer(EventKind::PointerDown, 0, {1, 1}));
    Input::feed(key(EventKind::KeyDown, Key::Back));
    frame();
    DeviceEvent lost;
    lost.kind = EventKind::FocusLost;
    Input::feed(lost);
    frame();
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::mouseButtonUp(0));
    EXPECT_TRUE(Input::backReleased());
}

TEST_F(InputTest, OutsideFingerIdsTextAndScreenSize) {
    Input::feed(pointer(EventKind::PointerDown, 10, {1, 1}));
    Input::feed(pointer(EventKind::PointerDown, -1, {1, 1}));
    DeviceEvent text;
    text.kind = EventKind::Text;
    text.text = "あa";
    Input::feed(text);
    DeviceEvent resized;
    resized.kind = EventKind::Resized;
    resized.position = {720, 1280};
    Input::feed(resized);
    frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::inputString(), "あa");
    EXPECT_EQ(Input::screenWidth(), 720);
    EXPECT_EQ(Input::screenHeight(), 1280);
    frame();
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, MouseIsAFingerUnlessTouchIsOff) {
    Input::feed(pointer(EventKind::PointerDown, 0, {4, 4}, PointerSource::Mouse));
    frame();
    EXPECT_EQ(Input::touchCount(), 1);
    Input::reset();
    Input::setTouchSupported(false);
    Input::feed(pointer(EventKind::PointerDown, 0, {4, 4}, PointerSource::Mouse));
    frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::pointerPressed());
    Input::feed(pointer(EventKind::PointerUp, 0, {6, 4}, PointerSource::Mouse));
    frame();
    Vector2 at;
    EXPECT_TRUE(Input::pointerReleased(&at));
    EXPECT_EQ(at, Vector2(6, 4));
}

}  // namespace
}  // namespace Braxo
