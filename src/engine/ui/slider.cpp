/*
 * Turns a number into the anchors of a fill or handle, and a pointer position back into the
 * number, for sliders and scroll bars. A drag is converted to the track's local space, becomes a
 * share of the length the handle can travel, and ends in set, which limits the value, moves the
 * parts and then fires the event if asked. Anchors are fractions of the parent, so the parts
 * follow when the track is resized. Press and hover colours come from the Selectable base, whose
 * handlers run first where they are overridden.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/base/numbers.h"
#include "engine/ui/axis.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Braxo {

namespace {

using detail::axisOf;
using detail::axisRef;

// Stretches a rectangle across the other axis and sets its span along `axis`.
void setSpan(RectTransform& rect, int axis, float from, float to) {
    Vector2 min = rect.anchorMin(), max = rect.anchorMax();
    axisRef(min, 1 - axis) = 0;
    axisRef(max, 1 - axis) = 1;
    axisRef(min, axis) = from;
    axisRef(max, axis) = to;
    rect.setAnchorMin(min);
    rect.setAnchorMax(max);
}

}  // namespace

// ---- Slider

float Slider::value() const {
    return m_WholeNumbers ? roundEven(m_Value) : m_Value;
}

// The limits are put in order first because the minimum may lie above the maximum, and std::clamp
// needs the lower one first. NaN would pass through the clamp and never compare equal in set, so
// it becomes the lower limit.
float Slider::clampValue(float v) const {
    float lo = std::min(m_MinValue, m_MaxValue), hi = std::max(m_MinValue, m_MaxValue);
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (m_WholeNumbers) v = roundEven(v);
    return v;
}

// Dragging on past an end fires nothing more, since the limited value stays the same. The parts
// move before listeners run, so a listener that sets another value leaves that one on show.
void Slider::set(float v, bool notify) {
    float next = clampValue(v);
    if (m_Value == next) return;
    m_Value = next;
    updateVisuals();
    if (notify) m_OnValueChanged.invoke(next);
}

void Slider::setValue(float v) {
    set(v, true);
}

void Slider::setValueWithoutNotify(float v) {
    set(v, false);
}

// A range under 1e-6 gives 0 rather than dividing by almost nothing. Swapped limits work because
// the signs cancel: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
float Slider::normalizedValue() const {
    if (std::fabs(m_MaxValue - m_MinValue) < 1e-6f) return 0;
    return clamp01((value() - m_MinValue) / (m_MaxValue - m_MinValue));
}

void Slider::setNormalizedValue(float v) {
    setValue(m_MinValue + (m_MaxValue - m_MinValue) * clamp01(v));
}

void Slider::setMaxValue(float v) {
    m_MaxValue = v;
    set(m_Value, true);
    // Needed even when the value stays the same, as its share of the range changes: 5 of 10 stands
    // at 0.5, but 5 of 20 at 0.25.
    updateVisuals();
}

// Switching this on rounds the stored value and fires the event if that changes it; switching it
// off does not bring the fraction back.
void Slider::setWholeNumbers(bool on) {
    m_WholeNumbers = on;
    set(m_Value, true);
    updateVisuals();
}

void Slider::updateVisuals() {
    int axis =
        m_Direction == SliderDirection::LeftToRight || m_Direction == SliderDirection::RightToLeft ? 0 : 1;
    bool reverse = m_Direction == SliderDirection::RightToLeft || m_Direction == SliderDirection::TopToBottom;
    float n = normalizedValue();
    if (RectTransform* fill = m_FillRect.get()) {
        // Reversed, the fill grows from the far end: at n = 0.25 it spans 0.75 to 1, and the
        // handle stands at 0.75.
        if (reverse)
            setSpan(*fill, axis, 1 - n, 1);
        else
            setSpan(*fill, axis, 0, n);
    }
    if (RectTransform* handle = m_HandleRect.get()) {
        float p = reverse ? 1 - n : n;
        setSpan(*handle, axis, p, p);
    }
}

void Slider::updateDrag(PointerEventData& event) {
    // The track is the handle's parent or, without a handle, the fill's, so a slider with only a
    // fill can be dragged too.
    RectTransform* moving = m_HandleRect ? m_HandleRect.get() : m_FillRect.get();
    RectTransform* area = moving ? moving->parentRect() : nullptr;
    if (!area) return;
    int axis =
        m_Direction == SliderDirection::LeftToRight || m_Direction == SliderDirection::RightToLeft ? 0 : 1;
    bool reverse = m_Direction == SliderDirection::RightToLeft || m_Direction == SliderDirection::TopToBottom;
    Rect r = area->rect();
    if (axisOf(r.size(), axis) <= 0) return;
    Vector2 local;
    if (!screenToLocal(*area, event.position, local)) return;
    // The rect's lower edge need not be 0 in local space, so it is taken off first. On a track
    // from -100, 200 long, a pointer at 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
    float along = (axisOf(local, axis) - (axis == 0 ? r.x : r.y)) / axisOf(r.size(), axis);
    float v = clamp01(along);
    setNormalizedValue(reverse ? 1 - v : v);
}

// The value jumps to the pressed point without waiting for a drag.
void Slider::onPointerDown(PointerEventData& event) {
    Selectable::onPointerDown(event);
    if (!isActiveAndEnabled() || !isInteractable()) return;
    updateDrag(event);
}

void Slider::onDrag(PointerEventData& event) {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    updateDrag(event);
}

void Slider::onInitializePotentialDrag(PointerEventData& event) {
    event.useDragThreshold = false;
}

void Slider::onEnable() {
    Selectable::onEnable();
    // The registered field may hold a value outside the limits. It is corrected directly, so no
    // listener is called.
    m_Value = clampValue(m_Value);
    updateVisuals();
}

void Slider::onStart() {
    updateVisuals();
}

void Slider::describe(Type<Slider>& type) {
    type.field("fillRect", &Slider::m_FillRect);
    type.field("handleRect", &Slider::m_HandleRect);
    type.field("direction", &Slider::m_Direction);
    type.field("minValue", &Slider::m_MinValue);
    type.field("maxValue", &Slider::m_MaxValue);
    type.field("wholeNumbers", &Slider::m_WholeNumbers);
    type.field("value", &Slider::m_Value);
    type.field("onValueChanged", &Slider::m_OnValueChanged);
}

// ---- Scrollbar

int Scrollbar::axis() const {
    return m_Direction == ScrollbarDirection::LeftToRight || m_Direction == ScrollbarDirection::RightToLeft
               ? 0
               : 1;
}

bool Scrollbar::reversed() const {
    return m_Direction == ScrollbarDirection::RightToLeft || m_Direction == ScrollbarDirection::TopToBottom;
}

// With 5 steps, 0.3 becomes round(1.2) / 4 = 0.25. With 0 or 1 steps the bar is continuous.
float Scrollbar::value() const {
    float v = m_Value;
    if (m_NumberOfSteps > 1)
        v = std::round(v * static_cast<float>(m_NumberOfSteps - 1)) / static_cast<float>(m_NumberOfSteps - 1);
    return v;
}

// Compares the stepped values, not the stored ones: with 5 steps, going from 0.3 to 0.35 is stored
// but stays at 0.25, so nothing moves or fires.
void Scrollbar::set(float v, bool notify) {
    float before = value();
    m_Value = std::isnan(v) ? 0 : clamp01(v);
    if (before == value()) return;
    updateVisuals();
    if (notify) m_OnValueChanged.invoke(value());
}

void Scrollbar::setValue(float v) {
    set(v, true);
}

void Scrollbar::setValueWithoutNotify(float v) {
    set(v, false);
}

void Scrollbar::setSize(float size) {
    m_Size = std::isnan(size) ? 0 : clamp01(size);
    updateVisuals();
}

void Scrollbar::updateVisuals() {
    RectTransform* handle = m_HandleRect.get();
    if (!handle) return;
    // The handle can travel only the part of the track it does not cover. With size 0.2 and value
    // 0.25 the movement is 0.2 and the span 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    float movement = clamp01(value()) * (1 - m_Size);
    if (reversed())
        setSpan(*handle, axis(), 1 - movement - m_Size, 1 - movement);
    else
        setSpan(*handle, axis(), movement, movement + m_Size);
}

// Remembers how far from the handle's centre it was pressed, so it does not jump under the
// pointer. After a press elsewhere on the bar the offset is zero and the centre goes to the
// pointer.
void Scrollbar::onBeginDrag(PointerEventData& event) {
    m_Offset = {};
    RectTransform* handle = m_HandleRect.get();
    if (!handle || !rectContainsScreenPoint(*handle, event.pressPosition)) return;
    Vector2 local;
    if (screenToLocal(*handle, event.pressPosition, local)) m_Offset = local - handle->rect().center();
}

void Scrollbar::onDrag(PointerEventData& event) {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    RectTransform* handle = m_HandleRect.get();
    RectTransform* track = handle ? handle->parentRect() : nullptr;
    if (!track) return;
    Vector2 local;
    if (!screenToLocal(*track, event.position, local)) return;
    Rect r = track->rect();
    // Gives the lower edge of the handle's anchored span; the size less sizeDelta is the length
    // that comes from the anchors. On a 200 long track with size 0.2, zero sizeDelta and no
    // offset, a pointer 100 along gives 100 - 20 = 80, and 80 / 160 is 0.5.
    Vector2 corner =
        local - Vector2{r.x, r.y} - m_Offset - (handle->rect().size() - handle->sizeDelta()) * 0.5f;
    int a = axis();
    float remaining = axisOf(r.size(), a) * (1 - m_Size);
    // A handle that fills the track has nowhere to go, and the division below would be by zero.
    if (remaining <= 0) return;
    float v = axisOf(corner, a) / remaining;
    setValue(clamp01(reversed() ? 1 - v : v));
}

void Scrollbar::onInitializePotentialDrag(PointerEventData& event) {
    event.useDragThreshold = false;
}

void Scrollbar::onEnable() {
    Selectable::onEnable();
    updateVisuals();
}

void Scrollbar::describe(Type<Scrollbar>& type) {
    type.field("handleRect", &Scrollbar::m_HandleRect);
    type.field("direction", &Scrollbar::m_Direction);
    type.field("value", &Scrollbar::m_Value);
    type.field("size", &Scrollbar::m_Size);
    type.field("numberOfSteps", &Scrollbar::m_NumberOfSteps);
    type.field("onValueChanged", &Scrollbar::m_OnValueChanged);
}

}  // namespace Braxo
