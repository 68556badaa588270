// The small widgets: long and short taps with the repeated hold, the interlocked button look, the
// child colours of a button, the flip-book's timing, the white flash's curve and the transition
// switch that follows its object being shown.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/digit_row.h"
#include "framework/model_layer.h"
#include "framework/small_widgets.h"
#include "framework/unit_material_controller.h"
#include "framework/view_direction.h"
#include "server/session_fixture.h"

namespace Braxo::Testing {
namespace {

using namespace Braxo::UI;

class SmallWidgets : public SessionStateTest {};

// A pager that says whether it is being dragged.
class FakeDrag final : public Component, public iDragScroll {
    BRAXO_OBJECT(FakeDrag, Component)
  public:
    bool drag = false;
    bool IsDrag() const override { return drag; }
    static void describe(Type<FakeDrag>&) {}
};

// Hiding switches the transition off at once; showing switches it on again only after the frames
// asked for, so that a panel shown in the middle of a change does not run its own transition.
TEST_F(SmallWidgets, TheActivaterSwitchesTheTransitionAfterItsFrames) {
    auto panel = GameObject::create("Panel");
    auto direction = panel->addComponent<View::mbViewDirection>();
    auto activater = panel->addComponent<View::mbViewDirectionActivater>();
    activater->m_onEnable = true;
    activater->m_enableParam = {true, 2};
    activater->m_onDisable = true;
    activater->m_disableParam = {false, 0};
    step();
    panel->setActive(false);
    EXPECT_FALSE(direction->enabled());
    panel->setActive(true);
    EXPECT_FALSE(direction->enabled());
    step();
    EXPECT_FALSE(direction->enabled());
    step(2);
    EXPECT_TRUE(direction->enabled());

    // Without its switch for a side it leaves the transition as it is.
    activater->m_onDisable = false;
    panel->setActive(false);
    EXPECT_TRUE(direction->enabled());
}

// The picture of a camera's layer is shown only while the camera draws: a camera switched off keeps
// its last picture, which would otherwise stand still over whatever comes next.
TEST_F(SmallWidgets, ALayerShowsOnlyWhileItsCameraDraws) {
    auto cameraObject = GameObject::create("Camera-LayerTest");
    cameraObject->addComponent<Camera>();
    auto root = GameObject::create("Canvas");
    root->addComponent<Canvas>();
    auto marks = GameObject::create("Marks", &root->transform());
    marks->addComponent<RectTransform>();
    auto picture = marks->addComponent<Picture>();
    auto layer = marks->addComponent<View::mbUI_ModelLayer>();
    layer->m_CameraName = "Camera-LayerTest";
    layer->setEnabled(false);
    layer->setEnabled(true);
    step();
    EXPECT_TRUE(picture->enabled());
    cameraObject->setActive(false);
    step();
    EXPECT_FALSE(picture->enabled());
    cameraObject->setActive(true);
    step();
    EXPECT_TRUE(picture->enabled());
}

TEST_F(SmallWidgets, ALongTapNeedsTheThreshold) {
    auto host = GameObject::create("Tap");
    auto tap = host->addComponent<mbUI_LongTap>();
    int fired = 0;
    tap->m_event.addListener([&] { ++fired; });
    step();
    // Without a trigger of its own the object is given one that reports the finger to the tap.
    auto trigger = host->getComponent<EventTrigger>();
    ASSERT_TRUE(trigger);
    PointerEventData finger;
    for (float held : {0.4f, 0.6f}) {
        trigger->onPointerDown(finger);
        step(static_cast<int>(held * 60));
        trigger->onPointerUp(finger);
    }
    EXPECT_EQ(fired, 1);
    EXPECT_FLOAT_EQ(tap->m_timer, -1);
}

TEST_F(SmallWidgets, AHoldRepeatsAndEndsInALongTapUnlessTheScrollDrags) {
    auto scroll = GameObject::create("Scroll");
    auto drag = scroll->addComponent<FakeDrag>();
    auto host = GameObject::create("Card", &scroll->transform());
    auto tap = host->addComponent<mbUI_LongAndShortTap>();
    tap->m_TapAndHoldTime_sec = 0.2f;
    int longTaps = 0, shortTaps = 0, holds = 0;
    tap->m_LongTapEvent.addListener([&] { ++longTaps; });
    tap->m_ShortTapevent.addListener([&] { ++shortTaps; });
    tap->m_TapAndHoldEvent.addListener([&] { ++holds; });
    step();

    tap->PointerDown();
    for (int i = 0; i < 72; ++i) tap->tick(1.f / 60);  // 1.2 s
    tap->PointerUp();
    EXPECT_GE(holds, 3);
    EXPECT_EQ(longTaps, 1);
    tap->PointerDown();
    tap->tick(0.1f);
    tap->PointerUp();
    EXPECT_EQ(shortTaps, 1);
    drag->drag = true;
    tap->PointerDown();
    tap->tick(0.1f);
    tap->PointerUp();
    EXPECT_EQ(shortTaps, 1);
    EXPECT_EQ(longTaps, 1);
}

// A long tap whose handler makes the finger be released again reports once, and the second
// release, with no press behind it, reports no short tap either.
TEST_F(SmallWidgets, ATapIsReportedOncePerPress) {
    auto host = GameObject::create("Card");
    auto tap = host->addComponent<mbUI_LongAndShortTap>();
    int longTaps = 0, shortTaps = 0;
    tap->m_LongTapEvent.addListener([&] {
        ++longTaps;
        tap->PointerUp();
    });
    tap->m_ShortTapevent.addListener([&] { ++shortTaps; });
    step();
    tap->PointerDown();
    for (int i = 0; i < 60; ++i) tap->tick(1.f / 60);
    tap->PointerUp();
    EXPECT_EQ(longTaps, 1);
    EXPECT_EQ(shortTaps, 0);
    tap->PointerUp();  // a release without a press
    EXPECT_EQ(shortTaps, 0);
}

TEST_F(SmallWidgets, InterlockedLooksFollowTheButton) {
    auto host = GameObject::create("Button");
    auto button = host->addComponent<Button>();
    auto text = GameObject::create("Label", &host->transform())->addComponent<Text>();
    auto look = host->addComponent<mbUI_InterlockButtonVisibleObj>();
    look->m_button = button;
    look->m_text = text;
    look->m_enaleObj = GameObject::create("On", &host->transform());
    look->m_disableObj = GameObject::create("Off", &host->transform());
    button->setInteractable(false);
    step();
    EXPECT_EQ(text->color(), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(look->m_enaleObj->activeSelf());
    EXPECT_TRUE(look->m_disableObj->activeSelf());
    button->setInteractable(true);
    step();
    EXPECT_EQ(text->color(), (Color{1, 1, 1, 1}));
    EXPECT_TRUE(look->m_enaleObj->activeSelf());

    Color disabled{0.5f, 0.5f, 0.5f, 0.5f};
    Color dim = mbUI_ButtonChildColor::dimmed({1, 0.8f, 0.6f, 1}, disabled);
    EXPECT_EQ(dim, (Color{0.5f, 0.4f, 0.3f, 0.5f}));
    EXPECT_EQ(mbUI_ButtonChildColor::restored(dim, disabled), (Color{1, 0.8f, 0.6f, 1}));
}

TEST_F(SmallWidgets, TheFlipBookRestsOnItsLastPictureBeforeItStartsAgain) {
    auto host = GameObject::create("Icon");
    auto book = host->addComponent<mbIconAnimationController>();
    book->m_ImageNameList = {"a", "b"};
    book->m_IntervalTimeList = {0.25f, 0.25f};
    book->Init();
    using S = mbIconAnimationController::eAnimState;
    auto framesWhile = [&](auto holds) {
        int n = 0;
        while (holds() && n < 200) {
            book->advance(1.f / 60);
            ++n;
        }
        return n;
    };
    // a for 0.25 s, b for 0.25 s, then a rest on b for 0.5 s, then a again.
    EXPECT_NEAR(framesWhile([&] { return book->m_Index == 0; }), 15, 1);
    EXPECT_NEAR(framesWhile([&] { return book->m_State == S::Run; }), 15, 1);
    EXPECT_EQ(book->m_Index, 2);
    EXPECT_NEAR(framesWhile([&] { return book->m_State == S::Wait; }), 30, 1);
    framesWhile([&] { return book->m_State == S::Init; });
    EXPECT_EQ(book->m_State, S::Run);
    EXPECT_EQ(book->m_Index, 0);
}

TEST(WhiteFlash, RisesHoldsAndFallsInAQuarterSecond) {
    using W = mbUI_WhiteOut;
    EXPECT_FLOAT_EQ(*W::alphaAt(0), 0);
    EXPECT_FLOAT_EQ(*W::alphaAt(0.04f), 0.5f);
    EXPECT_FLOAT_EQ(*W::alphaAt(0.1f), 1);
    EXPECT_NEAR(*W::alphaAt(0.23f), 0.6f, 1e-4);
    EXPECT_FALSE(W::alphaAt(0.251f).has_value());
}

// A model on a screen fades by its own material copies and gets its colours back; the shared
// material, and a renderer hidden at the time, take part as they should.
TEST_F(SmallWidgets, AUnitModelFadesByItsOwnMaterialsAndComesBack) {
    auto model = GameObject::create("Model");
    auto body = GameObject::create("Body", &model->transform());
    auto cape = GameObject::create("Cape", &model->transform());
    cape->setActive(false);
    auto shared = Material::create("Braxo/Toon");
    shared->setColor(Color{1, 0.5f, 0.25f, 0.8f});
    auto bodyRenderer = body->addComponent<MeshRenderer>();
    auto capeRenderer = cape->addComponent<MeshRenderer>();
    bodyRenderer->setSharedMaterial(shared);
    capeRenderer->setSharedMaterial(shared);
    auto control = model->addComponent<View::mbUI_UnitMaterialController>();

    EXPECT_TRUE(control->checkRendererList());
    EXPECT_EQ(control->m_rendererList.size(), 2u);
    control->setAlpha(0.5f);
    for (const auto& renderer : {bodyRenderer, capeRenderer}) {
        Color c = renderer->sharedMaterial()->color();
        EXPECT_FLOAT_EQ(c.a, 0.4f);
        EXPECT_FLOAT_EQ(c.g, 0.5f);
        EXPECT_TRUE(renderer->ownsMaterial(0));
    }
    EXPECT_FLOAT_EQ(shared->color().a, 0.8f);  // the shared material is left alone
    control->resetColor();
    EXPECT_FLOAT_EQ(bodyRenderer->sharedMaterial()->color().a, 0.8f);
    EXPECT_FLOAT_EQ(bodyRenderer->sharedMaterial()->color().b, 0.25f);
}

// The digit rows of the level, the badges, the rank and the unit cards: no leading zeros, and a
// number too long for its pictures shows none.
TEST(DigitRow, PlacesWithoutLeadingZeros) {
    using View::cDigitRow;
    using Row = std::vector<int>;
    EXPECT_EQ(cDigitRow::Places(7, 3), (Row{-1, -1, 7}));
    EXPECT_EQ(cDigitRow::Places(10, 3), (Row{-1, 1, 0}));
    EXPECT_EQ(cDigitRow::Places(100, 3), (Row{1, 0, 0}));
    EXPECT_EQ(cDigitRow::Places(0, 2), (Row{-1, 0}));
    EXPECT_TRUE(cDigitRow::Places(1000, 3).empty());
    EXPECT_TRUE(cDigitRow::Places(-1, 3).empty());
    EXPECT_EQ(cDigitRow::FromLeft(45, 3), (Row{4, 5, -1}));
    EXPECT_EQ(cDigitRow::FromLeft(120, 3), (Row{1, 2, 0}));
}

}  // namespace
}  // namespace Braxo::Testing
