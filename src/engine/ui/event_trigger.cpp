/*
 * Keeps a list of event ids with their callbacks and, when a pointer event arrives, invokes the
 * callbacks stored under its id in list order.
 */
#include "engine/ui/event_trigger.h"

namespace Braxo {

void TriggerEntry::describe(Type<TriggerEntry>& type) {
    type.field("eventID", &TriggerEntry::eventID);
    type.field("callback", &TriggerEntry::callback);
}

// The reference points into m_Triggers, so a later call that adds an entry can leave it dangling.
Event<Ref<PointerEventData>>& EventTrigger::entry(TriggerEvent id) {
    for (auto& e : m_Triggers)
        if (e.eventID == id) return e.callback;
    m_Triggers.push_back(TriggerEntry{id, {}});
    return m_Triggers.back().callback;
}

void EventTrigger::fire(TriggerEvent id, PointerEventData& event) {
    Ref<PointerEventData> data(&event);
    auto triggers = m_Triggers;  // a call may change the list
    for (auto& e : triggers)
        if (e.eventID == id) e.callback.invoke(data);
}

void EventTrigger::describe(Type<EventTrigger>& type) {
    type.field("triggers", &EventTrigger::m_Triggers);
}

}  // namespace Braxo
