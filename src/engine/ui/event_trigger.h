// Pointer events bound in a template to methods by name: each entry names an event and the calls
// it makes, which receive the event's PointerEventData.
#pragma once

#include <vector>

#include "engine/ui/event_system.h"
#include "engine/ui/ui_event.h"

namespace Braxo {

// A new event needs its name here and in the BRAXO_ENUM list below, plus a handler in EventTrigger
// that passes it to fire().
enum class TriggerEvent {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    Drag,
    Drop,
    InitializePotentialDrag,
    BeginDrag,
    EndDrag
};
BRAXO_ENUM(TriggerEvent, PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, Drag, Drop,
           InitializePotentialDrag, BeginDrag, EndDrag)

struct TriggerEntry {
    // An entry that sets no id answers clicks.
    TriggerEvent eventID = TriggerEvent::PointerClick;
    Event<Ref<PointerEventData>> callback;
    static void describe(Type<TriggerEntry>& type);
};

// Implements all ten handler interfaces whether or not m_Triggers has an entry for them. While it
// is active and enabled, eventHandlerOf therefore stops at its object for each of these events: a
// click sent through executeHierarchy from a child without a click handler ends here and does not
// go on to a handler further up, even if the list is empty.
class EventTrigger final : public Component,
                           public PointerEnterHandler,
                           public PointerExitHandler,
                           public PointerDownHandler,
                           public PointerUpHandler,
                           public PointerClickHandler,
                           public InitializePotentialDragHandler,
                           public BeginDragHandler,
                           public DragHandler,
                           public EndDragHandler,
                           public DropHandler {
    BRAXO_OBJECT(EventTrigger, Component)
  public:
    // The calls of an event, made when it has no entry yet.
    Event<Ref<PointerEventData>>& entry(TriggerEvent id);

    void onPointerEnter(PointerEventData& e) override { fire(TriggerEvent::PointerEnter, e); }
    void onPointerExit(PointerEventData& e) override { fire(TriggerEvent::PointerExit, e); }
    void onPointerDown(PointerEventData& e) override { fire(TriggerEvent::PointerDown, e); }
    void onPointerUp(PointerEventData& e) override { fire(TriggerEvent::PointerUp, e); }
    void onPointerClick(PointerEventData& e) override { fire(TriggerEvent::PointerClick, e); }
    void onInitializePotentialDrag(PointerEventData& e) override {
        fire(TriggerEvent::InitializePotentialDrag, e);
    }
    void onBeginDrag(PointerEventData& e) override { fire(TriggerEvent::BeginDrag, e); }
    void onDrag(PointerEventData& e) override { fire(TriggerEvent::Drag, e); }
    void onEndDrag(PointerEventData& e) override { fire(TriggerEvent::EndDrag, e); }
    void onDrop(PointerEventData& e) override { fire(TriggerEvent::Drop, e); }

    static void describe(Type<EventTrigger>& type);

  private:
    // Works on a copy of the list, so an entry added by a callback is first invoked at the next
    // event.
    void fire(TriggerEvent id, PointerEventData& event);
    // Ids may repeat: fire() invokes each matching entry, while entry() returns the first.
    std::vector<TriggerEntry> m_Triggers;
};

}  // namespace Braxo
