/*
 * Pages a scroll view by keeping the current page in the middle of its content and gliding to one
 * side or the other. A drag sets the Drag state, its release picks a target position of 0, 0.5 or
 * 1 and starts Move, and onUpdate then steps the view until it passes the target. Arrival goes
 * through setCurrentIndex, which rearranges the pages around the new one, recentres the view and
 * returns to Wait. The cPager functions hold the arithmetic and keep no state, so other pagers can
 * use them.
 */
#include "framework/swipe_scroller.h"

#include <algorithm>
#include <cmath>

#include "core/sound/se.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace Braxo::UI {

// ---- the paging rules

std::vector<Ref<GameObject>> cPager::pagesOf(ScrollRect* rect) {
    std::vector<Ref<GameObject>> pages;
    if (!rect || !rect->content()) return pages;
    for (Transform* child : rect->content()->gameObject().transform().children())
        pages.push_back(Ref<GameObject>(&child->gameObject()));
    return pages;
}

void cPager::centre(ScrollRect& rect) {
    if (rect.horizontal()) rect.setHorizontalNormalizedPosition(0.5f);
    if (rect.vertical()) rect.setVerticalNormalizedPosition(0.5f);
}

int cPager::wrap(int index, int count) {
    if (count <= 0) return 0;
    // The remainder of a negative number is negative in C++, hence the added count: for index -1
    // of 5 pages, -1 + 5 gives 4, the last page.
    return ((index % count) + count) % count;
}

void cPager::placeAround(const std::vector<Ref<GameObject>>& pages, int current, bool alone) {
    int n = static_cast<int>(pages.size());
    if (n == 0) return;
    auto put = [&pages](int index, int siblingIndex) {
        if (auto* page = pages[static_cast<size_t>(index)].get()) {
            // Pages are only switched on here, never off, so a caller must hide the old ones
            // first.
            page->setActive(true);
            page->transform().setSiblingIndex(siblingIndex);
        }
    };
    if (!alone) put(wrap(current - 1, n), 0);
    // The current page is the content's second child whether or not its neighbours are shown.
    put(current, 1);
    if (!alone) put(wrap(current + 1, n), 2);
}

std::optional<int> cPager::stepTo(int current, int count, bool isAdd, bool loop) {
    int step = isAdd ? 1 : -1;
    // With 3 pages, a step forward from page 2 gives none without looping and page 0 with it.
    if (count <= 0 || (!loop && (current + step < 0 || current + step >= count))) return std::nullopt;
    return wrap(current + step, count);
}

int cPager::swipeOf(float pos, float thresholdRate) {
    float d = pos - 0.5f;
    // The rate is a share of the half range: 0.1 means 0.05 either side of the middle, so a
    // release at 0.54 stays, 0.56 pages forward and 0.44 pages back.
    if (std::fabs(d) <= thresholdRate * 0.5f) return 0;
    return d > 0 ? 1 : -1;
}

float cPager::glide(float pos, float target, float speed, float frameTime, bool& passed) {
    float s = target - pos >= 0 ? 1.f : -1.f;
    float next = pos + s * speed * frameTime;
    float after = target - next >= 0 ? 1.f : -1.f;
    // Passing shows as a change in the sign of the remaining distance. From 0.9 toward 1 at speed
    // 3, a frame of 0.05 gives 1.05, which is past. Landing exactly on 1 from below does not count
    // yet; the next frame goes past it.
    passed = after != s;
    return next;
}

// ---- the swipe scroller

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
    // Without a scroll view there is nothing to page, so the component removes itself.
    if (!m_scrollRect) {
        destroy(Ref<Component>(this));
        return;
    }
    updateChildList(0);
}

void mbUI_SwipeScroller::updateChildList(int defaultIndex) {
    // The list keeps the pages in the order found here. placeAround moves the objects among their
    // siblings but not in this list, so page indices stay valid while paging.
    m_childObjs = cPager::pagesOf(m_scrollRect.get());
    setCurrentIndex(defaultIndex);
}

void mbUI_SwipeScroller::setCurrentIndex(int index) {
    int n = static_cast<int>(m_childObjs.size());
    // An index out of range is clamped, not wrapped, and an empty list gives 0.
    m_currentIndex = n > 0 ? std::clamp(index, 0, n - 1) : 0;
    if (auto* scroll = m_scrollRect.get()) cPager::centre(*scroll);
    for (auto& page : m_childObjs)
        if (page) page->setActive(false);
    // The neighbours always wrap; looping only decides whether a swipe may go there.
    cPager::placeAround(m_childObjs, m_currentIndex, m_isHideExcludeCenter);
    m_state = eState::Wait;
    // The callback comes last, when the pages and the state are settled. It also runs when a glide
    // merely returned to the same page.
    if (m_callBackFunction) m_callBackFunction(m_currentIndex);
}

void mbUI_SwipeScroller::hideExcludeCenter() {
    if (m_childObjs.empty() || m_isHideExcludeCenter) return;
    m_isHideExcludeCenter = true;
    for (auto& page : m_childObjs)
        if (page) page->setActive(false);
    cPager::placeAround(m_childObjs, m_currentIndex, true);
}

void mbUI_SwipeScroller::show() {
    if (m_childObjs.empty() || !m_isHideExcludeCenter) return;
    m_isHideExcludeCenter = false;
    // Going through setCurrentIndex brings the neighbours back, but also recentres the view and
    // calls the page callback, which hideExcludeCenter does not do.
    setCurrentIndex(m_currentIndex);
}

bool mbUI_SwipeScroller::setNextIndex(bool isAdd) {
    std::optional<int> next =
        cPager::stepTo(m_currentIndex, static_cast<int>(m_childObjs.size()), isAdd, m_enableLoop);
    if (!next) {
        // With no page to go to, the target becomes the middle, so a drag released at an end
        // glides back to the current page.
        m_nextIndex = m_currentIndex;
        m_targetPos = 0.5f;
        return false;
    }
    m_nextIndex = *next;
    m_state = eState::Move;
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
    // OnBeginDrag leaves a running glide in Move, so the release of a drag begun during one is
    // ignored here.
    if (m_state != eState::Drag || !m_scrollRect) return;
    float pos;
    if (m_scrollRect->horizontal())
        pos = m_scrollRect->horizontalNormalizedPosition();
    else if (m_scrollRect->vertical())
        pos = m_scrollRect->verticalNormalizedPosition();
    else
        return;
    if (int swipe = cPager::swipeOf(pos, m_thresholdRate)) {
        if (setNextIndex(swipe > 0)) Sys::cSe::PlayOneShot(m_swaipeSeId);
    } else {
        m_nextIndex = m_currentIndex;
        m_targetPos = 0.5f;
    }
    // Set for every outcome, since a refused or too short swipe still has to glide back to the
    // middle.
    m_state = eState::Move;
}

float mbUI_SwipeScroller::updatePosition(float pos, float frameTime) {
    bool passed = false;
    float next = cPager::glide(pos, m_targetPos, m_smoothSpd, frameTime, passed);
    if (!passed) return next;
    setCurrentIndex(m_nextIndex);
    return 0.5f;
}

void mbUI_SwipeScroller::onUpdate() {
    if (m_state != eState::Move || !m_scrollRect) return;
    float dt = Engine::current().time().deltaTime();
    // The scroll view must not carry on with its own inertia while the pager glides.
    m_scrollRect->stopMovement();
    if (m_scrollRect->horizontal()) {
        float p = updatePosition(m_scrollRect->horizontalNormalizedPosition(), dt);
        // If the glide has just ended, setCurrentIndex has already centred the view and set Wait.
        // The check then skips this write and the vertical step below.
        if (m_state == eState::Move) m_scrollRect->setHorizontalNormalizedPosition(p);
    }
    if (m_state == eState::Move && m_scrollRect->vertical()) {
        float p = updatePosition(m_scrollRect->verticalNormalizedPosition(), dt);
        if (m_state == eState::Move) m_scrollRect->setVerticalNormalizedPosition(p);
    }
}

}  // namespace Braxo::UI
