/*
 * Turns frame time and pointer events into taps, button looks, an icon flip-book and a white
 * flash. The tap detectors zero a timer on press, advance it in onUpdate and judge its length on
 * release, with -1 standing for no press. The button widgets poll a button or an object on each
 * update and copy its state into colours, so nothing has to notify them. The flip-book runs a
 * small state machine from onUpdate, while the flash is a routine that resumes frame by frame.
 */
#include "framework/small_widgets.h"

#include <algorithm>

#include "content/icon_classes.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/picture.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace Braxo::UI {

namespace {
float frameTime() {
    return Engine::current().time().deltaTime();
}
}  // namespace

// ---------------------------------------------------------------- taps

void mbUI_LongTap::describe(Type<mbUI_LongTap>& type) {
    type.field("m_longTapThresholdTime_sec", &mbUI_LongTap::m_longTapThresholdTime_sec);
    type.field("m_event", &mbUI_LongTap::m_event);
    type.method("OnStartTap", &mbUI_LongTap::OnStartTap);
    type.method("OnEndTap", &mbUI_LongTap::OnEndTap);
}

void mbUI_LongTap::onStart() {
    // An object that already has an EventTrigger gets no listeners here, so OnStartTap and
    // OnEndTap then have to be called some other way. The listeners added below reach the widget
    // through a Ref that they test on every call, not through a bare pointer.
    if (gameObject().getComponent<EventTrigger>()) return;
    auto trigger = gameObject().addComponent<EventTrigger>();
    Ref<mbUI_LongTap> self(this);
    trigger->entry(TriggerEvent::PointerUp).addListener([self](Ref<PointerEventData>) {
        if (auto* tap = self.get()) tap->OnEndTap();
    });
    trigger->entry(TriggerEvent::PointerDown).addListener([self](Ref<PointerEventData>) {
        if (auto* tap = self.get()) tap->OnStartTap();
    });
}

void mbUI_LongTap::onUpdate() {
    // The timer rests at -1 between presses. Testing against -0.5 tells that mark from a running
    // press, which starts at 0, without comparing floats for equality.
    if (m_timer >= -0.5f) m_timer += frameTime();
}

void mbUI_LongTap::OnEndTap() {
    // A release with no press behind it finds -1 here, which passes no threshold of 0 or more. The
    // comparison is strict, so a hold of exactly the threshold fires nothing.
    if (m_timer > m_longTapThresholdTime_sec) m_event.invoke();
    m_timer = -1;
}

void mbUI_LongAndShortTap::describe(Type<mbUI_LongAndShortTap>& type) {
    type.field("m_longTapThresholdTime_sec", &mbUI_LongAndShortTap::m_longTapThresholdTime_sec);
    type.field("m_LongTapEvent", &mbUI_LongAndShortTap::m_LongTapEvent);
    type.field("m_ShortTapevent", &mbUI_LongAndShortTap::m_ShortTapevent);
    type.field("m_TapAndHoldTime_sec", &mbUI_LongAndShortTap::m_TapAndHoldTime_sec);
    type.field("m_TapAndHoldEvent", &mbUI_LongAndShortTap::m_TapAndHoldEvent);
}

void mbUI_LongAndShortTap::onStart() {
    // The walk starts at the parent, so the nearest drag scroll above wins. The break leaves only
    // the component loop; the outer loop ends because m_DragScroll is now set.
    for (Transform* at = transform().parent(); at && !m_DragScroll; at = at->parent())
        for (auto& component : at->gameObject().getComponents<Component>())
            if (dynamic_cast<iDragScroll*>(component.get())) {
                m_DragScroll = component;
                break;
            }
}

bool mbUI_LongAndShortTap::dragging() const {
    // The Ref holds a plain Component, so the interface is recovered by a cast on each query. With
    // no drag scroll above, the answer is false.
    auto* drag = dynamic_cast<iDragScroll*>(m_DragScroll.get());
    return drag && drag->IsDrag();
}

void mbUI_LongAndShortTap::onPointerDown(PointerEventData&) {
    PointerDown();
}
// A press that turned into a drag (the scroll view under the finger took it) is no tap.
void mbUI_LongAndShortTap::onPointerUp(PointerEventData& event) {
    if (event.dragging) {
        // Ending the press here also stops the hold event, which tick would otherwise go on
        // repeating.
        m_Timer = -1;
        return;
    }
    PointerUp();
}

void mbUI_LongAndShortTap::PointerDown() {
    m_Timer = 0;
    m_HoldTimer = 0;
}

// The press ends before either tap is reported: a tap handler that opens a window can make the
// toolkit release the same finger again, and that second release, with no press behind it, is no
// tap.
void mbUI_LongAndShortTap::PointerUp() {
    const float held = m_Timer;
    m_Timer = -1;
    if (held < 0 || dragging()) return;
    // With a threshold of 0.5, presses of 0.3 and of exactly 0.5 seconds are short and one of 0.7
    // is long.
    if (held > m_longTapThresholdTime_sec)
        m_LongTapEvent.invoke();
    else
        m_ShortTapevent.invoke();
}

void mbUI_LongAndShortTap::tick(float dt) {
    if (m_Timer >= -0.5f) m_Timer += dt;
    bool holdSet = m_TapAndHoldEvent.persistentCount() > 0 || m_TapAndHoldEvent.listenerCount() > 0;
    // The hold timer starts counting only once the press is longer than a long tap. With a hold
    // time of 0.25 and frames of 0.1 it reads 0, 0.1, 0.2 and 0.3, fires on that fourth frame, and
    // then fires on every third. Firing leaves m_Timer alone, so the release can still report a
    // long tap.
    if (holdSet && m_Timer > m_longTapThresholdTime_sec) {
        if (m_HoldTimer > m_TapAndHoldTime_sec) {
            m_TapAndHoldEvent.invoke();
            m_HoldTimer = 0;
        }
        m_HoldTimer += dt;
    }
}

void mbUI_LongAndShortTap::onUpdate() {
    tick(frameTime());
}

// ---------------------------------------------------------------- button looks

void mbUI_InterlockButtonBase::describe(Type<mbUI_InterlockButtonBase>& type) {
    type.field("m_text", &mbUI_InterlockButtonBase::m_text);
    type.field("m_image", &mbUI_InterlockButtonBase::m_image);
    type.field("m_normalColor", &mbUI_InterlockButtonBase::m_normalColor);
    type.field("m_disableColor", &mbUI_InterlockButtonBase::m_disableColor);
}

void mbUI_InterlockButtonBase::setColor(bool interactable) {
    Color c = getColor(interactable);
    if (m_text) m_text->setColor(c);
    if (m_image) m_image->setColor(c);
}

void mbUI_InterlockButtonColor::describe(Type<mbUI_InterlockButtonColor>& type) {
    type.field("m_button", &mbUI_InterlockButtonColor::m_button);
}

void mbUI_InterlockButtonColor::onUpdate() {
    if (m_button) setColor(m_button->interactable());
}

void mbUI_InterlockButtonVisible::describe(Type<mbUI_InterlockButtonVisible>& type) {
    type.field("m_buttonObj", &mbUI_InterlockButtonVisible::m_buttonObj);
}

void mbUI_InterlockButtonVisible::onUpdate() {
    if (m_buttonObj) setColor(m_buttonObj->activeSelf());
}

void mbUI_InterlockButtonVisibleObj::describe(Type<mbUI_InterlockButtonVisibleObj>& type) {
    type.field("m_enaleObj", &mbUI_InterlockButtonVisibleObj::m_enaleObj);
    type.field("m_disableObj", &mbUI_InterlockButtonVisibleObj::m_disableObj);
}

void mbUI_InterlockButtonVisibleObj::setEnableObj(const Ref<GameObject>& object, bool enable) {
    if (object) object->setActive(enable);
}

void mbUI_InterlockButtonVisibleObj::onUpdate() {
    if (!m_button) return;
    bool on = m_button->interactable();
    // This override replaces the parent's onUpdate, so it has to set the colours itself as well as
    // switch the two objects.
    setColor(on);
    setEnableObj(m_enaleObj, on);
    setEnableObj(m_disableObj, !on);
}

void mbUI_ButtonChildColor::describe(Type<mbUI_ButtonChildColor>& type) {
    type.field("m_Imgs", &mbUI_ButtonChildColor::m_Imgs);
    type.field("m_Txts", &mbUI_ButtonChildColor::m_Txts);
}

Color mbUI_ButtonChildColor::dimmed(Color t, Color d) {
    return {t.r * d.r, t.g * d.g, t.b * d.b, t.a * d.a};
}

Color mbUI_ButtonChildColor::restored(Color t, Color d) {
    // Undoes dimmed by division: a red of 0.8 dimmed by 0.5 became 0.4, and 0.4 / 0.5 gives 0.8
    // again. Alpha is set to 1 instead of being divided back.
    return {t.r / d.r, t.g / d.g, t.b / d.b, 1};
}

void mbUI_ButtonChildColor::onUpdate() {
    auto button = gameObject().getComponent<Button>();
    if (!button) return;
    bool on = button->interactable();
    // Acting only on a change is essential for the texts: their new colour is computed from their
    // current one, so dimming on every frame would darken them further each time. The images take
    // fixed colours and would not mind.
    if (on == m_ButtonInteractable) return;
    m_ButtonInteractable = on;
    const ColorBlock& colors = button->colors();
    for (auto& image : m_Imgs)
        if (image) image->setColor(on ? colors.normalColor : colors.disabledColor);
    for (auto& text : m_Txts)
        if (text)
            text->setColor(on ? restored(text->color(), colors.disabledColor)
                              : dimmed(text->color(), colors.disabledColor));
}

// ---------------------------------------------------------------- flip-book

void mbIconAnimationController::describe(Type<mbIconAnimationController>& type) {
    type.field("m_Icon", &mbIconAnimationController::m_Icon);
    type.field("m_ImageNameList", &mbIconAnimationController::m_ImageNameList);
    type.field("m_IntervalTimeList", &mbIconAnimationController::m_IntervalTimeList);
    type.field("m_WaitTime", &mbIconAnimationController::m_WaitTime);
}

void mbIconAnimationController::Init() {
    m_Index = 0;
    m_Time = 0;
    m_State = eAnimState::Run;
    SetIcon(0);
}

void mbIconAnimationController::SetIcon(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_ImageNameList.size() || !m_Icon) return;
    const std::string& name = m_ImageNameList[static_cast<size_t>(index)];
    m_Icon->setMaterial(Common::cUIAtlas::GetMaterial(name));
    m_Icon->setSprite(Common::cUIAtlas::GetSprite(name));
}

void mbIconAnimationController::advance(float dt) {
    switch (m_State) {
        case eAnimState::Run:
            m_Time += dt;
            // With two pictures and intervals 0.2 and 0.3, the first gives way at 0.2, the second
            // runs out 0.3 later, and index 2 is past the names, so the state becomes Wait with
            // the second picture still shown. m_Time restarts at 0 for each picture and for the
            // wait.
            if (static_cast<size_t>(m_Index) < m_IntervalTimeList.size() &&
                m_Time >= m_IntervalTimeList[static_cast<size_t>(m_Index)]) {
                ++m_Index;
                m_Time = 0;
                if (static_cast<size_t>(m_Index) < m_ImageNameList.size())
                    SetIcon(m_Index);
                else
                    m_State = eAnimState::Wait;
            }
            break;
        case eAnimState::Wait:
            m_Time += dt;
            // The restart takes one more frame: the next call finds Init, which resets the index
            // and shows the first picture.
            if (m_Time >= m_WaitTime) m_State = eAnimState::Init;
            break;
        case eAnimState::Init:
            Init();
            break;
        default:
            break;
    }
}

void mbIconAnimationController::onUpdate() {
    // While the icon is disabled the clock stands still, so the flip-book resumes where it left
    // off.
    if (!m_Icon || m_ImageNameList.empty() || m_IntervalTimeList.empty() || !m_Icon->enabled()) return;
    advance(frameTime());
}

// ---------------------------------------------------------------- white flash

void mbUI_WhiteOut::describe(Type<mbUI_WhiteOut>& type) {
    type.field("m_Image", &mbUI_WhiteOut::m_Image);
    type.method("WhiteOut", &mbUI_WhiteOut::WhiteOut);
    type.method("InitColor", &mbUI_WhiteOut::InitColor);
}

void mbUI_WhiteOut::InitColor() {
    if (m_Image) m_Image->setColor({1, 1, 1, 0});
}

void mbUI_WhiteOut::WhiteOut() {
    startRoutine(WhiteOutAction());
}

std::optional<float> mbUI_WhiteOut::alphaAt(float t) {
    constexpr float rise = 0.08f, hold = 0.05f, fall = 0.12f;
    // The alpha is 0.5 at 0.04 seconds, 1 at 0.1, and 1 - 0.06 * 4 = 0.76 at 0.19. From about 0.25
    // on there is no value, which ends the routine's loop.
    if (t < rise) return std::clamp(t / rise, 0.f, 1.f);
    if (t < rise + hold) return 1.f;
    float e = t - rise - hold;
    if (e < fall) return std::clamp(1.f - e * 4.f, 0.f, 1.f);
    return std::nullopt;
}

Routine mbUI_WhiteOut::WhiteOutAction() {
    m_isWhiteOut = true;
    float t = 0;
    while (auto alpha = alphaAt(t)) {
        if (m_Image) {
            Color c = m_Image->color();
            c.a = *alpha;
            m_Image->setColor(c);
        }
        co_await nextFrame();
        // The time is added after the wait, so it is the length of the frame in which the routine
        // resumed.
        t += frameTime();
    }
    // The fall reaches only about 0.52 before alphaAt ends, so this step is what makes the image
    // fully transparent again.
    if (m_Image) {
        Color c = m_Image->color();
        c.a = 0;
        m_Image->setColor(c);
    }
    m_isWhiteOut = false;
}

}  // namespace Braxo::UI
