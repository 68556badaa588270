/*
 * Turns finger and mouse state into handler calls on UI objects, one frame per call of process.
 * For each pointer, process updates its PointerEventData, raycasts through the canvas walk and
 * runs pressAndRelease, then move and drag for a finger that has not lifted. That record carries
 * the press, drag and hover state from frame to frame. Event systems share a static registry
 * filled by onEnable, from which current picks the one that was enabled earliest. Disabling a
 * system releases its pointers first, so that pressed and hovered objects still get their closing
 * events.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Braxo {

namespace {

// Presses of one object closer together than this count as a double tap.
constexpr double kMultiClickSeconds = 0.3;
// The pointer id of a mouse that is not treated as a finger.
constexpr int kMousePointer = -1;

std::vector<Ref<EventSystem>>& eventSystemRegistry() {
    static std::vector<Ref<EventSystem>> systems;
    return systems;
}

// Only grows, so a lower number means enabled earlier. A system that is disabled and enabled again
// gets a new number and goes behind the others.
uint64_t s_LastEventSystemEnable = 0;

// Climbs from a until it meets an object that also holds b. Two buttons in one panel give the
// panel; objects in separate trees give null.
GameObject* commonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* t = &a->transform(); t; t = t->parent())
        if (b->transform().isChildOf(*t)) return &t->gameObject();
    return nullptr;
}

}  // namespace

namespace detail {

// Must be called from inside a catch block: the bare throw raises the exception being handled
// again to learn its type, and with none in flight it would end the program.
void reportHandlerError(const Component& handler) {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    logError("UI event handler of " + handler.type().name() + " on \"" + handler.gameObject().name() +
             "\": " + what);
}

}  // namespace detail

void PointerEventData::describe(Type<PointerEventData>& type) {
    type.field("pointerId", &PointerEventData::pointerId);
    type.field("position", &PointerEventData::position);
    type.field("delta", &PointerEventData::delta);
    type.field("pressPosition", &PointerEventData::pressPosition);
    type.field("clickCount", &PointerEventData::clickCount);
    type.field("dragging", &PointerEventData::dragging);
}

EventSystem* EventSystem::current() {
    EventSystem* best = nullptr;
    for (auto& ref : eventSystemRegistry()) {
        EventSystem* e = ref.get();
        if (e && e->isActiveAndEnabled() && (!best || e->m_EnableOrder < best->m_EnableOrder)) best = e;
    }
    return best;
}

EventSystem* EventSystem::find() {
    if (EventSystem* e = current()) return e;
    auto all = findComponents(typeOf<EventSystem>(), true);
    return all.empty() ? nullptr : static_cast<EventSystem*>(all.front().get());
}

void EventSystem::onEnable() {
    m_EnableOrder = ++s_LastEventSystemEnable;
    auto& all = eventSystemRegistry();
    // Removing its own entry first keeps a system from being listed twice; references that have
    // gone empty are dropped on the way.
    std::erase_if(all, [this](const Ref<EventSystem>& e) { return !e || e.get() == this; });
    all.push_back(Ref<EventSystem>(this));
}

void EventSystem::onDisable() {
    releaseAll();
    setSelectedGameObject(nullptr);
    std::erase_if(eventSystemRegistry(), [this](const Ref<EventSystem>& e) { return !e || e.get() == this; });
}

void EventSystem::setSelectedGameObject(GameObject* object) {
    GameObject* old = m_Selected.get();
    if (old == object) return;
    // Stored before the handlers run, so that one asking for the current selection gets the new
    // object, and one selecting that same object again returns at the test above.
    m_Selected = Ref<GameObject>(object);
    if (old) executeEvent(old, &DeselectHandler::onDeselect);
    if (object) executeEvent(object, &SelectHandler::onSelect);
}

std::vector<RaycastResult> EventSystem::raycastAll(Vector2 screen) {
    std::vector<RaycastResult> hits;
    std::vector<detail::CanvasItem> items;
    int depth = 0;
    for (Canvas* canvas : detail::canvasesInDrawOrder()) {
        items.clear();
        detail::collectGraphics(*canvas, items);
        Vector3 world = canvas->screenToWorld(screen);
        for (auto& item : items) {
            // Counted before the filters, so skipped graphics use up a number too and depth
            // compares draw order across all canvases.
            ++depth;
            Graphic* g = item.graphic;
            if (!item.blocksRaycasts || !g->raycastTarget()) continue;
            // The clip is in world units, hence the world point. Whether the item is drawn is not
            // tested, so a mask's hidden graphic can still take touches.
            if (item.clip && !item.clip->contains({world.x, world.y})) continue;
            RectTransform* rt = RectTransform::of(g->gameObject());
            if (!rt) continue;
            // A picture folded to nothing (scaled to 0, as a closed balloon is) has no inverse: every
            // point would map onto its pivot, and it would take every touch on the screen.
            Rect area = rt->worldRect();
            if (!(area.width > 0 && area.height > 0)) continue;
            if (!g->raycast(rt->worldToLocal(world))) continue;
            RaycastResult hit;
            hit.gameObject = g->object();
            hit.graphic = Ref<Graphic>(g);
            hit.screenPosition = screen;
            hit.worldPosition = world;
            hit.depth = depth;
            hits.push_back(hit);
        }
    }
    std::reverse(hits.begin(), hits.end());  // collected in drawing order: the last drawn is on top
    return hits;
}

// Finds the record for this id or makes one. The vector holds shared pointers, so the returned
// reference survives growth of the vector, but not removal of the record.
PointerEventData& EventSystem::pointer(int id) {
    for (auto& p : m_Pointers)
        if (p->pointerId == id) return *p;
    auto data = makeObject<PointerEventData>();
    data->pointerId = id;
    m_Pointers.push_back(data);
    return *data;
}

void EventSystem::process() {
    // A handler may destroy this event system in the middle of the frame; this reference keeps the
    // object alive until process returns.
    std::shared_ptr<Object> keep = weak_from_this().lock();
    auto raycastFor = [](PointerEventData& data) {
        auto hits = raycastAll(data.position);
        data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
        data.pointerCurrentRaycast.screenPosition = data.position;
    };

    std::vector<int> seen;
    for (const Touch& touch : Input::touches()) {
        PointerEventData& data = pointer(touch.fingerId);
        // A handler that disables the event system gets m_Pointers cleared through releaseAll.
        // Holding the record keeps data valid for the calls that follow.
        std::shared_ptr<Object> hold = data.weak_from_this().lock();
        bool pressed = touch.phase == TouchPhase::Began;
        bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        // A new press has no previous position to measure from, so its delta is zero rather than a
        // jump from wherever the record last stood.
        data.delta = pressed ? Vector2{} : touch.position - data.position;
        data.position = touch.position;
        data.button = PointerButton::Left;
        raycastFor(data);
        pressAndRelease(data, pressed, released);
        if (!released) {
            move(data);
            drag(data);
            seen.push_back(touch.fingerId);
        }
    }
    if (!Input::touchSupported()) {
        PointerEventData& data = pointer(kMousePointer);
        Vector2 at = Input::mousePosition();
        data.delta = at - data.position;
        data.position = at;
        raycastFor(data);
        pressAndRelease(data, Input::mouseButtonDown(0), Input::mouseButtonUp(0));
        move(data);
        if (Input::mouseButton(0)) drag(data);
        seen.push_back(kMousePointer);
    }
    // A finger that vanished without a release (a reset) lets go of what it held.
    std::erase_if(m_Pointers, [&](const std::shared_ptr<PointerEventData>& p) {
        if (std::find(seen.begin(), seen.end(), p->pointerId) != seen.end()) return false;
        // A finger that lifted normally has had all three cleared by pressAndRelease, so its
        // record is dropped without a second release.
        if (p->pointerPress || p->pointerDrag || p->pointerEnter) pressAndRelease(*p, false, true);
        return true;
    });

    if (GameObject* selected = m_Selected.get())
        executeEvent(selected, &UpdateSelectedHandler::onUpdateSelected);
}

// The press half comes first, so that if both flags are set in one frame the release half finds
// the press just stored. With neither set it does nothing.
void EventSystem::pressAndRelease(PointerEventData& data, bool pressed, bool released) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.get();
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = {};
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;

        // A press elsewhere takes the selection from the selected widget.
        if (m_Selected && eventHandlerOf<SelectHandler>(over) != m_Selected.get())
            setSelectedGameObject(nullptr);

        // Enter goes out before down, so a handler is not pressed by a pointer that has yet to
        // enter it.
        if (data.pointerEnter.get() != over) exitAndEnter(data, over);
        GameObject* newPressed = executeHierarchy(over, &PointerDownHandler::onPointerDown, data);
        // When nothing above the graphic handles the press itself, the nearest click handler is
        // remembered instead, so widgets that only implement the click still get one.
        if (!newPressed) newPressed = eventHandlerOf<PointerClickHandler>(over);
        double now = Input::frameTime();
        if (newPressed && newPressed == data.lastPress.get()) {
            // The gap is measured from the previous press, not the first: presses on one record at
            // 1.0, 1.2 and 1.4 seconds count 1, 2, 3, and one at 2.0 starts again at 1.
            data.clickCount = now - data.clickTime < kMultiClickSeconds ? data.clickCount + 1 : 1;
        } else {
            data.clickCount = 1;
        }
        data.pointerPress = Ref<GameObject>(newPressed);
        data.rawPointerPress = Ref<GameObject>(over);
        data.lastPress = Ref<GameObject>(newPressed);
        data.clickTime = now;
        // The drag target is fixed at the press and stays the same however far the pointer
        // wanders.
        data.pointerDrag = Ref<GameObject>(eventHandlerOf<DragHandler>(over));
        if (GameObject* d = data.pointerDrag.get())
            executeEvent(d, &InitializePotentialDragHandler::onInitializePotentialDrag, data);
    }
    if (released) {
        GameObject* press = data.pointerPress.get();
        executeEvent(press, &PointerUpHandler::onPointerUp, data);
        // Compares handlers rather than graphics, so pressing a button's icon and lifting over its
        // label still clicks the button.
        GameObject* upHandler = eventHandlerOf<PointerClickHandler>(over);
        if (press && press == upHandler && data.eligibleForClick) {
            executeEvent(press, &PointerClickHandler::onPointerClick, data);
        } else if (data.pointerDrag && data.dragging) {
            // The drop is sent before end-drag and before pointerDrag is reset, so the receiver
            // can still see what is being dragged.
            executeHierarchy(over, &DropHandler::onDrop, data);
        }
        data.eligibleForClick = false;
        data.pointerPress.reset();
        data.rawPointerPress.reset();
        if (GameObject* d = data.pointerDrag.get(); d && data.dragging)
            executeEvent(d, &EndDragHandler::onEndDrag, data);
        data.dragging = false;
        data.pointerDrag.reset();
        // A finger that lifts leaves what it was over.
        if (data.pointerId != kMousePointer) exitAndEnter(data, nullptr);
    }
}

void EventSystem::move(PointerEventData& data) {
    exitAndEnter(data, data.pointerCurrentRaycast.gameObject.get());
}

void EventSystem::drag(PointerEventData& data) {
    GameObject* target = data.pointerDrag.get();
    if (!target || data.delta.sqrMagnitude() <= 0) return;
    if (!data.dragging) {
        float threshold = static_cast<float>(m_DragThreshold);
        // Distance is taken from the press point, so slow movement adds up over frames. With a
        // threshold of 10, an offset of (6, 8) gives 100 against 100 and starts the drag.
        if (!data.useDragThreshold ||
            (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold) {
            executeEvent(target, &BeginDragHandler::onBeginDrag, data);
            data.dragging = true;
        }
    }
    if (!data.dragging) return;
    // When another object takes the drag, as a scrolling area does from a button inside it, the
    // pressed one gets its up now and loses the click. If both are the same object, the press is
    // kept.
    if (GameObject* press = data.pointerPress.get(); press && press != data.pointerDrag.get()) {
        executeEvent(press, &PointerUpHandler::onPointerUp, data);
        data.eligibleForClick = false;
        data.pointerPress.reset();
        data.rawPointerPress.reset();
    }
    // Read again rather than taken from target, because the handlers called above may have changed
    // pointerDrag.
    executeEvent(data.pointerDrag.get(), &DragHandler::onDrag, data);
}

void EventSystem::exitAndEnter(PointerEventData& data, GameObject* target) {
    if (!target || !data.pointerEnter) {
        // Iterates over a copy, since an exit handler may lead to changes in data.hovered.
        auto hovered = data.hovered;
        for (auto& h : hovered) executeEvent(h.get(), &PointerExitHandler::onPointerExit, data);
        data.hovered.clear();
        if (!target) {
            data.pointerEnter.reset();
            return;
        }
    }
    if (data.pointerEnter.get() == target) return;
    GameObject* root = commonRoot(data.pointerEnter.get(), target);
    if (GameObject* old = data.pointerEnter.get()) {
        for (Transform* t = &old->transform(); t; t = t->parent()) {
            // Ancestors shared by the old and new objects hear nothing: going from one button to
            // another in a panel, the first exits, the second is entered and the panel stays
            // hovered.
            if (root && &root->transform() == t) break;
            executeEvent(&t->gameObject(), &PointerExitHandler::onPointerExit, data);
            std::erase_if(data.hovered,
                          [t](const Ref<GameObject>& h) { return h.get() == &t->gameObject(); });
        }
    }
    data.pointerEnter = Ref<GameObject>(target);
    for (Transform* t = &target->transform(); t && &t->gameObject() != root; t = t->parent()) {
        executeEvent(&t->gameObject(), &PointerEnterHandler::onPointerEnter, data);
        data.hovered.push_back(Ref<GameObject>(&t->gameObject()));
    }
}

void EventSystem::releaseAll() {
    // Works on a copy because the handlers called here can change m_Pointers.
    auto pointers = m_Pointers;
    for (auto& p : pointers) {
        // With nothing under the pointer the release sends up and end-drag but cannot count as a
        // click.
        p->pointerCurrentRaycast = RaycastResult{};
        pressAndRelease(*p, false, true);
        // Needed for the mouse, whose hover pressAndRelease leaves in place.
        exitAndEnter(*p, nullptr);
    }
    m_Pointers.clear();
}

void EventSystem::describe(Type<EventSystem>& type) {
    type.field("pixelDragThreshold", &EventSystem::m_DragThreshold);
}

}  // namespace Braxo
