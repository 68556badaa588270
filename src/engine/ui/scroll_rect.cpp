/*
 * Moves a content rectangle behind a view by dragging, inertia, scrollbars or a normalized
 * position, and pulls it back when it leaves its limits. Nearly all of it rests on updateBounds(),
 * which measures view and content in the view's own space, and on calculateOffset(), which tells
 * how far the content is out of place. Pointer events set the position during a drag;
 * onLateUpdate() then does the free movement, measures the speed, and updates scrollbars and
 * listeners when something changed. The stored bounds are a snapshot, so they are measured anew
 * before use and after a move.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/engine.h"
#include "engine/ui/axis.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"

namespace Braxo {

namespace {

using detail::axisOf;
using detail::axisRef;
// Axis 0 is horizontal and 1 vertical, here and in the loops below.
float minOf(const Rect& r, int axis) {
    return axis == 0 ? r.xMin() : r.yMin();
}
float sizeOf(const Rect& r, int axis) {
    return axis == 0 ? r.width : r.height;
}

// How far a dragged edge goes for a pull of `overStretching` past it: less and less.
float rubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    float sign = overStretching < 0 ? -1.0f : 1.0f;
    // The result nears the view size but never reaches it: a pull of 100 in a view of 100 gives
    // 100 * (1 - 1 / 1.55), about 35.
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * sign;
}

// A critically damped spring toward `target`, as the elastic edge uses.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below valid for an elasticity of 0.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // True when the step went past the target: the value then stops on it with no speed left, so
    // the edge doesn't swing.
    if ((originalTo - current > 0) == (output > originalTo)) {
        output = originalTo;
        velocity = dt > 0 ? (output - originalTo) / dt : 0;
    }
    return output;
}

bool approximately(float a, float b) {
    // The tolerance grows with the values, but isn't below 1e-5, so that numbers near zero can
    // match too.
    return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-5f);
}

float frameTime() {
    return Engine::exists() ? Engine::current().time().unscaledDeltaTime() : Time::kFrameSeconds;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    // Without a viewport the object's own rectangle is the view. That can be missing too, so
    // callers test for null.
    if (RectTransform* v = m_Viewport.get()) return v;
    return RectTransform::of(gameObject());
}

void ScrollRect::ensureLayout() {
    // Runs before measuring in setNormalizedPosition() and onLateUpdate(), so that the bounds come
    // from laid-out sizes.
    if (RectTransform* own = RectTransform::of(gameObject())) Layout::rebuild(*own);
}

void ScrollRect::updateBounds() {
    RectTransform* view = viewRect();
    if (!view) return;
    m_ViewBounds = view->rect();
    RectTransform* content = m_Content.get();
    if (!content) {
        m_ContentBounds = {};
        return;
    }
    Vector3 corners[4];
    content->worldCorners(corners);
    // Starts inside out, so the first corner sets all four limits. Going through world space takes
    // in any scale or rotation between content and view.
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (auto& c : corners) {
        Vector2 p = view->worldToLocal(c);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    // Content smaller than the view behaves as if it were as large, around its pivot.
    Vector2 size{x1 - x0, y1 - y0};
    Vector2 centre{(x0 + x1) / 2, (y0 + y1) / 2};
    Vector2 pivot = content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float excess = sizeOf(m_ViewBounds, axis) - axisOf(size, axis);
        if (excess > 0) {
            // Content 40 tall with pivot 1, at the top of a view from -50 to 50, has its centre at
            // 30. The excess of 60 moves it to 0 with size 100, which matches the view, so
            // calculateOffset() finds nothing to correct.
            axisRef(centre, axis) -= excess * (axisOf(pivot, axis) - 0.5f);
            axisRef(size, axis) = sizeOf(m_ViewBounds, axis);
        }
    }
    m_ContentBounds = Rect(centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y);
}

Vector2 ScrollRect::calculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (m_MovementType == MovementType::Unrestricted) return offset;
    if (m_Horizontal) {
        // Tests where the content would be after moving by `delta`, and returns the extra move
        // that brings it back. With the view at 0 to 100 and content at 0 to 300, a delta of 20
        // leaves a gap on the left and gives -20. Differences up to 0.001 count as rounding.
        float min = m_ContentBounds.xMin() + delta.x, max = m_ContentBounds.xMax() + delta.x;
        float maxOffset = m_ViewBounds.xMax() - max;
        float minOffset = m_ViewBounds.xMin() - min;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (m_Vertical) {
        float min = m_ContentBounds.yMin() + delta.y, max = m_ContentBounds.yMax() + delta.y;
        float maxOffset = m_ViewBounds.yMax() - max;
        float minOffset = m_ViewBounds.yMin() - min;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::setContentAnchoredPosition(Vector2 position) {
    RectTransform* content = m_Content.get();
    if (!content) return;
    Vector2 current = content->anchoredPosition();
    // A locked axis keeps its present position, whatever the caller asked for.
    if (!m_Horizontal) position.x = current.x;
    if (!m_Vertical) position.y = current.y;
    if (position.x != current.x || position.y != current.y) {
        content->setAnchoredPosition(position);
        updateBounds();
    }
}

float ScrollRect::horizontalNormalizedPosition() {
    updateBounds();
    // With nothing hidden there is no range to divide by, so the answer is just one end or the
    // other.
    if (m_ContentBounds.width <= m_ViewBounds.width ||
        approximately(m_ContentBounds.width, m_ViewBounds.width))
        return m_ViewBounds.xMin() > m_ContentBounds.xMin() ? 1.0f : 0.0f;
    // With 200 of the content hidden and 50 of that beyond the lower left, this is 0.25. An
    // overstretched edge gives values outside 0 to 1.
    return (m_ViewBounds.xMin() - m_ContentBounds.xMin()) / (m_ContentBounds.width - m_ViewBounds.width);
}

float ScrollRect::verticalNormalizedPosition() {
    updateBounds();
    if (m_ContentBounds.height <= m_ViewBounds.height ||
        approximately(m_ContentBounds.height, m_ViewBounds.height))
        return m_ViewBounds.yMin() > m_ContentBounds.yMin() ? 1.0f : 0.0f;
    return (m_ViewBounds.yMin() - m_ContentBounds.yMin()) / (m_ContentBounds.height - m_ViewBounds.height);
}

Vector2 ScrollRect::normalizedPosition() {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

void ScrollRect::setNormalizedPosition(Vector2 p) {
    setNormalizedPosition(p.x, 0);
    setNormalizedPosition(p.y, 1);
}

void ScrollRect::setNormalizedPosition(float value, int axis) {
    RectTransform* content = m_Content.get();
    if (!content || std::isnan(value)) return;
    ensureLayout();
    updateBounds();
    // The reverse of the getters: 0.25 of 200 hidden puts the content's lower edge 50 before the
    // view's. The value isn't clamped, and the horizontal and vertical switches aren't consulted
    // here.
    float hidden = sizeOf(m_ContentBounds, axis) - sizeOf(m_ViewBounds, axis);
    float contentMin = minOf(m_ViewBounds, axis) - value * hidden;
    Vector2 position = content->anchoredPosition();
    // Bounds and anchored position have different origins, so only the difference between wanted
    // and present edge is carried over.
    float wanted = axisOf(position, axis) + contentMin - minOf(m_ContentBounds, axis);
    if (std::fabs(axisOf(position, axis) - wanted) > 0.01f) {
        axisRef(position, axis) = wanted;
        content->setAnchoredPosition(position);
        // Left-over speed would carry the content away from the place just set.
        axisRef(m_Velocity, axis) = 0;
        updateBounds();
    }
}

void ScrollRect::onInitializePotentialDrag(PointerEventData& event) {
    if (event.button != PointerButton::Left) return;
    // A press stops content that is still gliding, before any drag begins.
    m_Velocity = {};
}

void ScrollRect::onBeginDrag(PointerEventData& event) {
    if (event.button != PointerButton::Left || !isActiveAndEnabled() || !m_Content) return;
    updateBounds();
    m_PointerStartLocal = {};
    if (RectTransform* view = viewRect()) screenToLocal(*view, event.position, m_PointerStartLocal);
    // onDrag() works from this start position and not from the last event, so the edge's
    // resistance doesn't add up over a drag.
    m_ContentStartPosition = m_Content->anchoredPosition();
    m_Dragging = true;
}

void ScrollRect::onDrag(PointerEventData& event) {
    if (!m_Dragging || event.button != PointerButton::Left || !isActiveAndEnabled() || !m_Content) return;
    RectTransform* view = viewRect();
    Vector2 local;
    if (!view || !screenToLocal(*view, event.position, local)) return;
    updateBounds();
    Vector2 position = m_ContentStartPosition + (local - m_PointerStartLocal);
    // The bounds were measured at the present position, so the offset needs the move from there,
    // not from the drag's start.
    Vector2 offset = calculateOffset(position - m_Content->anchoredPosition());
    position += offset;
    if (m_MovementType == MovementType::Elastic) {
        // The line above put the content back on the edge; this lets part of the pull through
        // again. A pull of 40 past the edge of a 100 wide view shows as about 18.
        if (offset.x != 0) position.x -= rubberDelta(offset.x, m_ViewBounds.width);
        if (offset.y != 0) position.y -= rubberDelta(offset.y, m_ViewBounds.height);
    }
    setContentAnchoredPosition(position);
}

void ScrollRect::onEndDrag(PointerEventData& event) {
    if (event.button != PointerButton::Left) return;
    // The velocity stays, so that onLateUpdate() can carry the movement on.
    m_Dragging = false;
}

void ScrollRect::onLateUpdate() {
    RectTransform* content = m_Content.get();
    if (!content) return;
    ensureLayout();
    updateBounds();
    float dt = frameTime();
    Vector2 offset = calculateOffset({});
    if (!m_Dragging && (offset.x != 0 || offset.y != 0 || m_Velocity.x != 0 || m_Velocity.y != 0)) {
        Vector2 start = content->anchoredPosition();
        Vector2 position = start;
        for (int axis = 0; axis < 2; ++axis) {
            if (m_MovementType == MovementType::Elastic && axisOf(offset, axis) != 0) {
                float speed = axisOf(m_Velocity, axis);
                // The spring aims at the corrected position and takes over the speed of the drag.
                // Below 1 unit a second the speed is cut to 0, so the movement comes to an end.
                axisRef(position, axis) = smoothDamp(
                    axisOf(start, axis), axisOf(start, axis) + axisOf(offset, axis), speed, m_Elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                axisRef(m_Velocity, axis) = speed;
            } else if (m_Inertia) {
                // The rate is the share of speed left after one second, whatever the frame length:
                // at 0.25, half a second leaves half.
                axisRef(m_Velocity, axis) *= std::pow(m_DecelerationRate, dt);
                if (std::fabs(axisOf(m_Velocity, axis)) < 1) axisRef(m_Velocity, axis) = 0;
                axisRef(position, axis) += axisOf(m_Velocity, axis) * dt;
            } else {
                axisRef(m_Velocity, axis) = 0;
            }
        }
        // Inertia may have passed the edge in this step, so the new position is checked again
        // before it is applied.
        if (m_MovementType == MovementType::Clamped) position += calculateOffset(position - start);
        setContentAnchoredPosition(position);
    }
    if (m_Dragging && m_Inertia && dt > 0) {
        // The speed is blended over several frames; at 60 frames a second each new one weighs
        // about a sixth. Holding still before letting go therefore lets the speed fade.
        Vector2 measured = (content->anchoredPosition() - m_PrevPosition) / dt;
        m_Velocity = Vector2::lerp(m_Velocity, measured, dt * 10);
    }
    bool moved = !m_HasPrevious || !(m_ViewBounds == m_PrevViewBounds) ||
                 !(m_ContentBounds == m_PrevContentBounds) ||
                 content->anchoredPosition().x != m_PrevPosition.x ||
                 content->anchoredPosition().y != m_PrevPosition.y;
    if (moved) {
        updateScrollbars();
        m_OnValueChanged.invoke(normalizedPosition());
        // Must come last: the speed measurement and the comparison above need the values of the
        // earlier frame.
        updatePrevious();
    }
    updateScrollbarVisibility();
}

void ScrollRect::updatePrevious() {
    if (RectTransform* content = m_Content.get()) m_PrevPosition = content->anchoredPosition();
    m_PrevViewBounds = m_ViewBounds;
    m_PrevContentBounds = m_ContentBounds;
    m_HasPrevious = true;
}

void ScrollRect::updateScrollbars() {
    Vector2 offset = calculateOffset({});
    if (Scrollbar* bar = m_HorizontalScrollbar.get()) {
        // The handle shows the visible share and shrinks when overstretched: a view of 100 on
        // content of 400, pulled 20 too far, gives 80 / 400 = 0.2 instead of 0.25.
        bar->setSize(
            m_ContentBounds.width > 0
                ? std::clamp((m_ViewBounds.width - std::fabs(offset.x)) / m_ContentBounds.width, 0.0f, 1.0f)
                : 1.0f);
        // Set without notifying, since onScrollbar() would move the content in turn and clear its
        // velocity.
        bar->setValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* bar = m_VerticalScrollbar.get()) {
        bar->setSize(
            m_ContentBounds.height > 0
                ? std::clamp((m_ViewBounds.height - std::fabs(offset.y)) / m_ContentBounds.height, 0.0f, 1.0f)
                : 1.0f);
        bar->setValueWithoutNotify(verticalNormalizedPosition());
    }
}

void ScrollRect::updateScrollbarVisibility() {
    auto apply = [](Scrollbar* bar, ScrollbarVisibility visibility, bool needed) {
        if (!bar || visibility != ScrollbarVisibility::AutoHide) return;
        // Sets the active state only when it differs, as this runs each late update.
        if (bar->gameObject().activeSelf() != needed) bar->gameObject().setActive(needed);
    };
    apply(m_HorizontalScrollbar.get(), m_HorizontalVisibility,
          m_ContentBounds.width > m_ViewBounds.width + 0.01f);
    apply(m_VerticalScrollbar.get(), m_VerticalVisibility,
          m_ContentBounds.height > m_ViewBounds.height + 0.01f);
}

void ScrollRect::onScrollbar(int axis, float value) {
    setNormalizedPosition(value, axis);
}

void ScrollRect::setVerticalScrollbar(Ref<Scrollbar> s) {
    // Must run while the old scrollbar is still in the field, or its listener couldn't be removed.
    // It also ends a running drag.
    onDisable();
    m_VerticalScrollbar = std::move(s);
    if (isActiveAndEnabled()) onEnable();
}

void ScrollRect::onEnable() {
    Ref<ScrollRect> self(this);
    Scrollbar* bars[2] = {m_HorizontalScrollbar.get(), m_VerticalScrollbar.get()};
    for (int axis = 0; axis < 2; ++axis) {
        if (!bars[axis]) continue;
        // Remembers which bar got the listener, since the scrollbar field may name another one by
        // the time of onDisable().
        m_ListenedBars[axis] = bars[axis];
        m_BarListeners[axis] = bars[axis]->onValueChanged().addListener([self, axis](float v) {
            // The listener goes through the handle on each call and does nothing if that yields
            // null.
            if (ScrollRect* s = self.get()) s->onScrollbar(axis, v);
        });
    }
}

void ScrollRect::onDisable() {
    Scrollbar* bars[2] = {m_HorizontalScrollbar.get(), m_VerticalScrollbar.get()};
    for (int axis = 0; axis < 2; ++axis) {
        // A listener number belongs to the bar that gave it out, so it is used only on that same
        // bar. Clearing both entries makes a second call do no removal.
        if (bars[axis] && bars[axis] == m_ListenedBars[axis])
            bars[axis]->onValueChanged().removeListener(m_BarListeners[axis]);
        m_ListenedBars[axis] = nullptr;
        m_BarListeners[axis] = 0;
    }
    m_Dragging = false;
    m_Velocity = {};
}

void ScrollRect::describe(Type<ScrollRect>& type) {
    // Settings, references and the event are registered; drag state, velocity and measured bounds
    // are left out as they are rebuilt while running.
    type.field("content", &ScrollRect::m_Content);
    type.field("viewport", &ScrollRect::m_Viewport);
    type.field("horizontal", &ScrollRect::m_Horizontal);
    type.field("vertical", &ScrollRect::m_Vertical);
    type.field("movementType", &ScrollRect::m_MovementType);
    type.field("elasticity", &ScrollRect::m_Elasticity);
    type.field("inertia", &ScrollRect::m_Inertia);
    type.field("decelerationRate", &ScrollRect::m_DecelerationRate);
    type.field("horizontalScrollbar", &ScrollRect::m_HorizontalScrollbar);
    type.field("verticalScrollbar", &ScrollRect::m_VerticalScrollbar);
    type.field("horizontalScrollbarVisibility", &ScrollRect::m_HorizontalVisibility);
    type.field("verticalScrollbarVisibility", &ScrollRect::m_VerticalVisibility);
    type.field("onValueChanged", &ScrollRect::m_OnValueChanged);
}

}  // namespace Braxo
