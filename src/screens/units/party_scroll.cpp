/*
 * Pages a scroll view by swipes: the end of a drag chooses a next page and a target position,
 * onUpdate glides there, and setCurrentIndex then lays the pages out around the page reached. In
 * normalized scroll position 0.5 is the current page, 1 the next and 0 the previous one. A
 * companion scroll view, if set, is kept at the same position and index. The other two components
 * feed drags in: one hands another view's drag to the pager, the other lets a target object follow
 * the finger.
 */
#include "screens/units/party_scroll.h"

#include <cmath>

#include "core/sound/se.h"
#include "engine/animation/animator.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "framework/swipe_scroller.h"

namespace Braxo::UI {
// m_scrollRect is not registered because onCreate takes it from the pager's own object.
void mbUI_PartyScroll::describe(Type<mbUI_PartyScroll>& type) {
    type.field("m_enableLoop", &mbUI_PartyScroll::m_enableLoop);
    type.field("m_smoothSpd", &mbUI_PartyScroll::m_smoothSpd);
    type.field("m_thresholdRate", &mbUI_PartyScroll::m_thresholdRate);
    type.link("m_tuningScrollRect", &mbUI_PartyScroll::m_tuningScrollRect);
    type.field("m_swaipeSeId", &mbUI_PartyScroll::m_swaipeSeId);
}

void mbUI_PartyScroll::onCreate() {
    m_scrollRect = gameObject().getComponent<ScrollRect>();
    // The pager needs a ScrollRect on its own object and removes itself when there is none.
    if (!m_scrollRect) {
        destroy(Ref<Object>(Ref<Component>(this)));
        return;
    }
    updateChildList(0);
}

// Collects the pages of both views again, so it has to run after pages are added or removed. It
// also invokes the index callback, through setCurrentIndex.
void mbUI_PartyScroll::updateChildList(int defaultIndex) {
    m_childObjs = cPager::pagesOf(m_scrollRect.get());
    if (m_tuningScrollRect) m_tuningChildObjs = cPager::pagesOf(m_tuningScrollRect.get());
    setCurrentIndex(defaultIndex);
}

// Lays the pages out around m_currentIndex, which must therefore be set first.
void mbUI_PartyScroll::placePages(ScrollRect& rect, const std::vector<Ref<GameObject>>& pages) {
    cPager::centre(rect);
    cPager::placeAround(pages, m_currentIndex, false);
}

void mbUI_PartyScroll::setCurrentIndex(int value) {
    int n = static_cast<int>(m_childObjs.size());
    // With three pages, 5 becomes 2 and -1 becomes 0. The empty case is split off because
    // std::clamp is undefined when its upper bound is below its lower one.
    m_currentIndex = n == 0 ? 0 : std::clamp(value, 0, n - 1);
    if (auto* rect = m_scrollRect.get()) placePages(*rect, m_childObjs);
    m_state = eScrollState::Wait;
    if (m_callBackFunction) {
        // Calling a copy keeps the running function alive if the callback installs another one.
        auto call = m_callBackFunction;
        call(m_currentIndex);
    }
    if (auto* companion = m_tuningScrollRect.get()) placePages(*companion, m_tuningChildObjs);
}

// Switches the children of each page and leaves the page object itself active. With `pose`, the
// animators of the children just shown also get the "Home_Pose" trigger.
void mbUI_PartyScroll::showChildren(const std::vector<Ref<GameObject>>& pages,
                                    const std::function<bool(int)>& shown, bool pose) {
    for (size_t i = 0; i < pages.size(); ++i) {
        auto* page = pages[i].get();
        if (!page) continue;
        bool show = shown(static_cast<int>(i));
        for (Transform* child : page->transform().children()) {
            child->gameObject().setActive(show);
            if (show && pose)
                for (auto& animator : child->gameObject().getComponentsInChildren<Animator>(false))
                    animator->setTrigger("Home_Pose");
        }
    }
}

void mbUI_PartyScroll::Hide() {
    showChildren(m_childObjs, [](int) { return false; }, false);
}

void mbUI_PartyScroll::HideExcludeCenter() {
    int current = m_currentIndex;
    showChildren(m_childObjs, [current](int i) { return i == current; }, false);
    if (m_tuningScrollRect) showChildren(m_tuningChildObjs, [current](int i) { return i == current; }, false);
}

// Reads m_nextIndex, so the step must have been chosen before this call.
void mbUI_PartyScroll::ShowCurrentAndNext() {
    int current = m_currentIndex, next = m_nextIndex;
    auto shown = [current, next](int i) { return i == current || i == next; };
    showChildren(m_childObjs, shown, true);
    if (m_tuningScrollRect) showChildren(m_tuningChildObjs, shown, true);
}

void mbUI_PartyScroll::OnBeginDrag() {
    // A drag begun during a glide is not taken up, so the glide keeps its target.
    if (m_state != eScrollState::Move) m_state = eScrollState::Drag;
}

void mbUI_PartyScroll::OnEndDrag() {
    if (m_state == eScrollState::Drag) {
        // The target is chosen first, then Move is set even for a refused or too short swipe,
        // since the way back to 0.5 is a glide as well.
        updateIndex();
        m_state = eScrollState::Move;
        return;
    }
    // Reached when the pager was not in Drag, as after a drag begun during a glide. Both views
    // return to the centre, and a glide still running goes on from there.
    if (auto* rect = m_scrollRect.get()) {
        rect->setHorizontalNormalizedPosition(0.5f);
        rect->stopMovement();
    }
    if (auto* companion = m_tuningScrollRect.get()) companion->setHorizontalNormalizedPosition(0.5f);
}

void mbUI_PartyScroll::updateIndex() {
    auto* rect = m_scrollRect.get();
    if (!rect) return;
    if (rect->horizontal())
        updateIndex(rect->horizontalNormalizedPosition());
    else if (rect->vertical())
        updateIndex(rect->verticalNormalizedPosition());
}

void mbUI_PartyScroll::updateIndex(float pos) {
    int swipe = cPager::swipeOf(pos, m_thresholdRate);
    if (swipe == 0) {
        m_nextIndex = m_currentIndex;
        m_targetPos = 0.5f;
        return;
    }
    bool isAdd = swipe > 0;
    // With a condition function the choice is left to it: this branch sets neither m_nextIndex nor
    // m_targetPos, so the function has to call setNextIndex to step or CanNotScroll to go back.
    // The sound plays in either case.
    if (m_SwipeConditionFunction) {
        Sys::cSe::PlayOneShot(m_swaipeSeId);
        auto call = m_SwipeConditionFunction;
        call(isAdd ? 1 : -1);
        ShowCurrentAndNext();
        return;
    }
    if (setNextIndex(isAdd)) {
        Sys::cSe::PlayOneShot(m_swaipeSeId);
        ShowCurrentAndNext();
    }
}

// Chooses the neighbour and starts the glide, also without a drag. With looping, a forward step
// from page 2 of three leads to page 0 and still glides towards 1, so the wrap looks like any
// other step.
bool mbUI_PartyScroll::setNextIndex(bool isAdd) {
    std::optional<int> next =
        cPager::stepTo(m_currentIndex, static_cast<int>(m_childObjs.size()), isAdd, m_enableLoop);
    if (!next) {
        m_nextIndex = m_currentIndex;
        m_targetPos = 0.5f;
        return false;
    }
    m_nextIndex = *next;
    m_targetPos = isAdd ? 1.0f : 0.0f;
    m_state = eScrollState::Move;
    return true;
}

// Refuses a step and records the direction tried for GetDirection: -1 if the pager was at rest, 1
// if the view stood past the centre, otherwise 0. A position of 0.62 gives 1, and 0.4 gives 0.
void mbUI_PartyScroll::CanNotScroll() {
    m_nextIndex = m_currentIndex;
    m_targetPos = 0.5f;
    if (m_state == eScrollState::Wait) {
        m_SwipeDirection = -1;
        return;
    }
    float pos = m_scrollRect ? m_scrollRect->horizontalNormalizedPosition() : 0.5f;
    m_SwipeDirection = pos - 0.5f > 0 ? 1 : 0;
}

float mbUI_PartyScroll::updatePosition(float pos) {
    bool passed = false;
    float next = cPager::glide(pos, m_targetPos, m_smoothSpd, Engine::current().time().deltaTime(), passed);
    if (!passed) return next;
    m_state = eScrollState::Wait;
    // The index must change before HideExcludeCenter, which keeps the page at m_currentIndex. A
    // glide back ends here too, and calls the index callback with the unchanged index.
    setCurrentIndex(m_nextIndex);
    HideExcludeCenter();
    // The pages now lie around the new current page, so the view has to stand at the centre to
    // keep that page in sight.
    return 0.5f;
}

void mbUI_PartyScroll::onUpdate() {
    if (m_state != eScrollState::Move) return;
    auto* rect = m_scrollRect.get();
    if (!rect) return;
    // Stops the scroll view's own motion each frame so that it does not work against the glide.
    rect->stopMovement();
    float pos = updatePosition(rect->horizontalNormalizedPosition());
    rect->setHorizontalNormalizedPosition(pos);
    if (auto* companion = m_tuningScrollRect.get()) companion->setHorizontalNormalizedPosition(pos);
}

// ---- the drag hand-over

void mbUI_DragScroll::describe(Type<mbUI_DragScroll>& type) {
    type.link("m_tuningScrollRect", &mbUI_DragScroll::m_tuningScrollRect);
}

// The pager is looked up on the object of m_tuningScrollRect, the view being dragged along, and
// m_scrollRect is the view under the finger.
void mbUI_DragScroll::onBeginDrag(PointerEventData&) {
    m_IsDrag = true;
    m_scrollRect = gameObject().getComponent<ScrollRect>();
    if (auto* rect = m_tuningScrollRect.get()) {
        m_partyScroll = rect->gameObject().getComponent<mbUI_PartyScroll>();
        if (auto* pager = m_partyScroll.get()) pager->OnBeginDrag();
    }
}

void mbUI_DragScroll::onDrag(PointerEventData&) {
    // Copies the normalized position, so views of different widths move in proportion, and the
    // pager judges the swipe from this position at the end of the drag.
    if (m_scrollRect && m_tuningScrollRect)
        m_tuningScrollRect->setHorizontalNormalizedPosition(m_scrollRect->horizontalNormalizedPosition());
}

void mbUI_DragScroll::onEndDrag(PointerEventData&) {
    m_IsDrag = false;
    if (auto* pager = m_partyScroll.get()) pager->OnEndDrag();
}

// ---- the drag handle

void mbUI_DragUnitIcon::describe(Type<mbUI_DragUnitIcon>& type) {
    // m_TapEvent is not registered here; it is handed over through SetTapEvent.
    type.link("m_TargetObj", &mbUI_DragUnitIcon::m_TargetObj);
    type.field("m_Distance", &mbUI_DragUnitIcon::m_Distance);
    type.field("m_SwipeTime", &mbUI_DragUnitIcon::m_SwipeTime);
    type.field("m_BeginDragEvent", &mbUI_DragUnitIcon::m_BeginDragEvent);
    type.field("m_EndDragEvent", &mbUI_DragUnitIcon::m_EndDragEvent);
    type.field("m_InAreaEvent", &mbUI_DragUnitIcon::m_InAreaEvent);
    type.field("m_OutAreaEvent", &mbUI_DragUnitIcon::m_OutAreaEvent);
}

namespace {
float now() {
    return static_cast<float>(Engine::current().time().time());
}
}  // namespace

Vector2 mbUI_DragUnitIcon::GetLocalPos(Vector2 screenPos) const {
    Vector2 local{};
    if (auto rect = gameObject().getComponent<RectTransform>()) screenToLocal(*rect, screenPos, local);
    return local;
}

void mbUI_DragUnitIcon::onBeginDrag(PointerEventData&) {
    m_Time = now();
    m_IsDragStart = false;
    // Set anew for each drag, so a refusal through SetTargetEnable lasts for one drag.
    m_IsTargetEnable = true;
}

void mbUI_DragUnitIcon::onDrag(PointerEventData& event) {
    // With m_SwipeTime 0.1, a drag begun at 5.0 moves nothing until 5.1.
    if (now() - m_Time < m_SwipeTime) return;
    auto* target = m_TargetObj.get();
    Vector2 p = GetLocalPos(event.position);
    Vector3 here = transform().localPosition();
    auto place = [&] {
        // The finger's offset within the handle is added to the handle's own local position: a
        // handle at (50, -20) and an offset of (10, 5) give (60, -15).
        if (target) target->transform().setLocalPosition({here.x + p.x, here.y + p.y, -120});
    };
    if (!m_IsDragStart) {
        m_IsDragStart = true;
        // Placed before it is activated, so the target does not appear at its former spot. The
        // event also comes before setActive, which lets a listener keep the target hidden with
        // SetTargetEnable(false).
        place();
        m_BeginDragEvent.invoke();
        if (target) target->setActive(m_IsTargetEnable);
        return;
    }
    place();
}

void mbUI_DragUnitIcon::onEndDrag(PointerEventData&) {
    // A drag released within m_SwipeTime sends no end event.
    if (now() - m_Time < m_SwipeTime) return;
    m_EndDragEvent.invoke();
    if (auto* target = m_TargetObj.get()) target->setActive(false);
}

void mbUI_DragUnitIcon::onPointerDown(PointerEventData&) {
    m_Pressed = true;
}

// A release where the press was is a tap on the slot card; any movement makes it none.
void mbUI_DragUnitIcon::onPointerUp(PointerEventData& event) {
    if (!m_Pressed) return;
    m_Pressed = false;
    Vector2 d{event.position.x - event.pressPosition.x, event.position.y - event.pressPosition.y};
    if (d.x != 0 || d.y != 0) return;
    if (auto* tap = m_TapEvent.get())
        if (auto button = tap->getComponent<Button>()) button->onClick().invoke();
}

void mbUI_DragUnitIcon::onPointerEnter(PointerEventData&) {
    m_InAreaEvent.invoke();
}

void mbUI_DragUnitIcon::onPointerExit(PointerEventData&) {
    m_OutAreaEvent.invoke();
}

}  // namespace Braxo::UI
