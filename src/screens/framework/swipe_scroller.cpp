/*
 * Turns a scroll view into a pager over the children of its content. The current page and its two
 * neighbours are active with the view held at its middle, 0.5; a finished drag or setNextIndex
 * picks the next index and a target position, and onUpdate glides there while the state is Move.
 * On arrival setCurrentIndex rearranges the pages around the new index, recentres the view and
 * returns the state to Wait.
 */
#include "screens/framework/swipe_scroller.h"

#include <algorithm>
#include <cmath>

#include "core/sound/se.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace Braxo::UI {

void mbUI_SwipeScroller::describe(Type<mbUI_SwipeScroller>& type) {
    type.field("m_enableLoop", &mbUI_SwipeScroller::m_enableLoop);
    type.field("m_smoothSpd", &mbUI_SwipeScroller::m_smoothSpd);
    type.field("m_thresholdRate", &mbUI_SwipeScroller::m_thresholdRate);
    type.field("m_swaipeSeId", &mbUI_SwipeScroller::m_swaipeSeId);
    type.field("m_isHideExcludeCenter", &mbUI_SwipeScroller::m_isHideExcludeCenter);
    type.method("hideExcludeCenter", &mbUI_SwipeScroller::hideExcludeCenter);
    type.method("show", &mbUI_SwipeScroller::show);
    type.method("setNextIndex", &mbUI_SwipeScroller::setNextIndex);
}

void mbUI_SwipeScroller::onCreate() {
    m_scrollRect = gameObject().getComponent<ScrollRect>();
    if (!m_scrollRect) {
        destroy(Ref<Component>(this));
        return;
    }
    updateChildList(0);
}

void mbUI_SwipeScroller::updateChildList(int defaultIndex) {
    m_childObjs.clear();
    if (auto content = m_scrollRect ? m_scrollRect->content() : Ref<RectTransform>()) {
        Transform& t = content->transform();
        // Indices refer to the order the children have now. Later setSiblingIndex calls reorder
        // the hierarchy but not this list, so an index keeps its page.
        for (size_t i = 0; i < t.childCount(); ++i) m_childObjs.emplace_back(&t.child(i).gameObject());
    }
    setCurrentIndex(defaultIndex);
}

int mbUI_SwipeScroller::wrap(int index) const {
    int n = static_cast<int>(m_childObjs.size());
    if (n == 0) return 0;
    // The remainder of a negative number is negative in C++, hence the second step: with 3 pages,
    // -1 gives -1, then 2, and so the last page.
    return ((index % n) + n) % n;
}

void mbUI_SwipeScroller::enableChildObj(const Ref<GameObject>& page, int siblingIndex) {
    if (!page) return;
    page->setActive(true);
    page->transform().setSiblingIndex(siblingIndex);
}

void mbUI_SwipeScroller::setCurrentIndex(int index) {
    int n = static_cast<int>(m_childObjs.size());
    m_currentIndex = n > 0 ? std::clamp(index, 0, n - 1) : 0;
    if (auto* scroll = m_scrollRect.get()) {
        if (scroll->horizontal()) scroll->setHorizontalNormalizedPosition(0.5f);
        if (scroll->vertical()) scroll->setVerticalNormalizedPosition(0.5f);
    }
    // All pages go off first, so that a neighbour of the former page does not stay active.
    for (auto& page : m_childObjs)
        if (page) page->setActive(false);
    if (n > 0) {
        // The neighbours always wrap; looping only decides whether a swipe may go there.
        if (!m_isHideExcludeCenter)
            enableChildObj(m_childObjs[static_cast<size_t>(wrap(m_currentIndex - 1))], 0);
        enableChildObj(m_childObjs[static_cast<size_t>(m_currentIndex)], m_isHideExcludeCenter ? 0 : 1);
        if (!m_isHideExcludeCenter)
            enableChildObj(m_childObjs[static_cast<size_t>(wrap(m_currentIndex + 1))], 2);
    }
    // Set before the callback runs, so that a callback calling setNextIndex keeps the Move it
    // starts.
    m_state = eState::Wait;
    if (m_callBackFunction) m_callBackFunction(m_currentIndex);
}

void mbUI_SwipeScroller::hideExcludeCenter() {
    if (m_childObjs.empty() || m_isHideExcludeCenter) return;
    m_isHideExcludeCenter = true;
    for (auto& page : m_childObjs)
        if (page) page->setActive(false);
    enableChildObj(m_childObjs[static_cast<size_t>(m_currentIndex)], 0);
}

void mbUI_SwipeScroller::show() {
    if (m_childObjs.empty() || !m_isHideExcludeCenter) return;
    m_isHideExcludeCenter = false;
    // Brings the neighbours back, and also recentres the view and runs the callback although the
    // index is unchanged.
    setCurrentIndex(m_currentIndex);
}

bool mbUI_SwipeScroller::setNextIndex(bool isAdd) {
    int n = static_cast<int>(m_childObjs.size());
    int step = isAdd ? 1 : -1;
    // Without looping, a step off either end is refused: at page 0 a step back gives -1, so the
    // target becomes the centre. The state is left as it is; OnEndDrag sets Move itself to glide
    // back.
    if (!m_enableLoop && (m_currentIndex + step < 0 || m_currentIndex + step >= n)) {
        m_nextIndex = m_currentIndex;
        m_targetPos = 0.5f;
        return false;
    }
    m_nextIndex = wrap(m_currentIndex + step);
    m_state = eState::Move;
    // The next page stands at the far end of the range and the previous one at its start.
    m_targetPos = isAdd ? 1.f : 0.f;
    return true;
}

void mbUI_SwipeScroller::onBeginDrag(PointerEventData&) {
    OnBeginDrag();
}

void mbUI_SwipeScroller::onEndDrag(PointerEventData&) {
    OnEndDrag();
}

void mbUI_SwipeScroller::OnEndDrag() {
    if (m_state != eState::Drag || !m_scrollRect) return;
    float pos;
    if (m_scrollRect->horizontal())
        pos = m_scrollRect->horizontalNormalizedPosition();
    else if (m_scrollRect->vertical())
        pos = m_scrollRect->verticalNormalizedPosition();
    else
        return;
    float d = pos - 0.5f;
    // Each end lies 0.5 from the centre, so the rate is a share of that distance: 0.3 asks for
    // more than 0.15, a position above 0.65 or below 0.35.
    if (std::fabs(d) > m_thresholdRate * 0.5f) {
        if (setNextIndex(d > 0)) Sys::cSe::PlayOneShot(m_swaipeSeId);
    } else {
        m_nextIndex = m_currentIndex;
        m_targetPos = 0.5f;
    }
    // Entered for a refused or short swipe too, so that the view glides back to the centre.
    m_state = eState::Move;
}

float mbUI_SwipeScroller::updatePosition(float pos, float frameTime) {
    float s = m_targetPos - pos >= 0 ? 1.f : -1.f;
    float next = pos + s * m_smoothSpd * frameTime;
    // Arrival is a change of side. With target 1, position 0.95 and a step of 0.08, next is 1.03
    // and the sign flips, so the new page is set and the position returned is the centre, where
    // that page now stands.
    float after = m_targetPos - next >= 0 ? 1.f : -1.f;
    if (after != s) {
        setCurrentIndex(m_nextIndex);
        return 0.5f;
    }
    return next;
}

void mbUI_SwipeScroller::onUpdate() {
    if (m_state != eState::Move || !m_scrollRect) return;
    float dt = Engine::current().time().deltaTime();
    // The scroll view must not carry on with its own inertia while the pager glides.
    m_scrollRect->stopMovement();
    if (m_scrollRect->horizontal()) {
        float p = updatePosition(m_scrollRect->horizontalNormalizedPosition(), dt);
        if (m_state == eState::Move) m_scrollRect->setHorizontalNormalizedPosition(p);
    }
    // The horizontal part may have arrived just above and set Wait; the vertical axis must not
    // then glide on towards the finished target.
    if (m_state == eState::Move && m_scrollRect->vertical()) {
        float p = updatePosition(m_scrollRect->verticalNormalizedPosition(), dt);
        if (m_state == eState::Move) m_scrollRect->setVerticalNormalizedPosition(p);
    }
}

}  // namespace Braxo::UI
