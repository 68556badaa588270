// Pointer events: what a finger does to the UI, delivered to the components of the topmost graphic
// under it (or of the nearest object above it that handles the event).
//
// For each finger: enter and exit as it comes onto and leaves an object's graphics; down, then up
// and a click when it lifts over the object it pressed; begin-drag once it has moved the drag
// threshold, drag every frame it moves, end-drag when it lifts. Every enabled component of the
// receiving object that implements the handler hears the event. The event system of the scene
// (one EventSystem component) does the work; while it is disabled no UI event is sent, although
// the input queries go on.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace Braxo {

class Canvas;
class Graphic;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Vector2 screenPosition;
    Vector3 worldPosition;
    int depth = 0;  // draw order across canvases: higher is drawn later, on top
};

enum class PointerButton { Left, Right, Middle };
BRAXO_ENUM(PointerButton, Left, Right, Middle)

// What an event says about its finger. One lives per finger from press to release; handlers may
// change it (a drag handler may rewrite `delta`).
class PointerEventData final : public Object {
    BRAXO_OBJECT(PointerEventData, Object)
  public:
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    Vector2 position;       // screen pixels, lower left origin
    Vector2 delta;          // since the previous frame
    Vector2 pressPosition;  // where it went down
    double clickTime = 0;   // real seconds of the last press
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    Ref<GameObject> pointerEnter;     // the object it is over
    Ref<GameObject> pointerPress;     // the object that took the press (and will get the click)
    Ref<GameObject> rawPointerPress;  // the object under it at the press
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;  // the object that takes the drag
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;

    static void describe(Type<PointerEventData>& type);
};

// Handlers: a component implements the ones it wants.
struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(PointerEventData& event) = 0;
};
struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(PointerEventData& event) = 0;
};
struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData& event) = 0;
};
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData& event) = 0;
};
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData& event) = 0;
};
struct InitializePotentialDragHandler {
    virtual ~InitializePotentialDragHandler() = default;
    virtual void onInitializePotentialDrag(PointerEventData& event) = 0;
};
struct BeginDragHandler {
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(PointerEventData& event) = 0;
};
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void onDrag(PointerEventData& event) = 0;
};
struct EndDragHandler {
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(PointerEventData& event) = 0;
};
struct DropHandler {
    virtual ~DropHandler() = default;
    virtual void onDrop(PointerEventData& event) = 0;
};
// Selection, for widgets that take keyboard text while chosen.
struct SelectHandler {
    virtual ~SelectHandler() = default;
    virtual void onSelect() = 0;
};
struct DeselectHandler {
    virtual ~DeselectHandler() = default;
    virtual void onDeselect() = 0;
};
struct UpdateSelectedHandler {
    virtual ~UpdateSelectedHandler() = default;
    virtual void onUpdateSelected() = 0;
};

// Sends an event to every enabled component of `target` that implements the handler's interface.
// Returns whether any did. An exception from a handler is logged and the others still run.
template <class H, class... P, class... A>
bool executeEvent(GameObject* target, void (H::*handler)(P...), A&&... args);
// The same on the first object at or above `target` that has such a component; returns it.
template <class H, class... P, class... A>
GameObject* executeHierarchy(GameObject* target, void (H::*handler)(P...), A&&... args);
// The first object at or above `target` with an enabled component implementing H.
template <class H>
GameObject* eventHandlerOf(GameObject* target);

class EventSystem final : public Component {
    BRAXO_OBJECT(EventSystem, Component)
  public:
    // The enabled event system of the loaded scenes, or null.
    static EventSystem* current();
    // Any event system at all, enabled or not.
    static EventSystem* find();

    GameObject* currentSelectedGameObject() const { return m_Selected.get(); }
    void setSelectedGameObject(GameObject* object);

    // Graphics under a screen point, topmost first.
    static std::vector<RaycastResult> raycastAll(Vector2 screenPosition);

    // Turns this frame's touches into events (the UI input stage calls it).
    void process();

    void onEnable() override;
    void onDisable() override;

    static void describe(Type<EventSystem>& type);

  private:
    struct Pointer;
    PointerEventData& pointer(int id);
    void pressAndRelease(PointerEventData& data, bool pressed, bool released);
    void move(PointerEventData& data);
    void drag(PointerEventData& data);
    void exitAndEnter(PointerEventData& data, GameObject* target);
    void releaseAll();

    int m_DragThreshold = 10;
    Ref<GameObject> m_Selected;
    std::vector<std::shared_ptr<PointerEventData>> m_Pointers;
    uint64_t m_EnableOrder = 0;
};

}  // namespace Braxo

#include "engine/ui/event_system_impl.h"
