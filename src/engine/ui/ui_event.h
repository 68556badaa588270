// Events of the UI widgets (a button's click, a slider's new value, a list's cell call).
//
// An event has two kinds of receivers. Authored calls come from templates: a target object, a method
// bound by name, and either a constant argument (int, float, text, bool or object) or the event's
// own arguments. Run-time listeners are functions added by code. Removing every listener leaves the
// authored calls, which are switched on and off by index instead. Authored calls run first, in
// order, then the listeners in the order they were added; an exception in one is logged and the
// rest still run.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/reflect/type.h"

namespace Braxo {

enum class CallArgument { EventDefined, Void, Object, Int, Float, String, Bool };
BRAXO_ENUM(CallArgument, EventDefined, Void, Object, Int, Float, String, Bool)

struct PersistentCall {
    Ref<Object> target;  // a component, or an object
    std::string method;
    CallArgument argument = CallArgument::EventDefined;
    int intArgument = 0;
    float floatArgument = 0;
    std::string stringArgument;
    bool boolArgument = false;
    Ref<Object> objectArgument;
    bool enabled = true;

    static void describe(Type<PersistentCall>& type);
};

class EventBase {
  public:
    size_t persistentCount() const { return m_Calls.size(); }
    void addPersistentCall(PersistentCall call) { m_Calls.push_back(std::move(call)); }
    // Switches an authored call off or on again; an index out of range is ignored.
    void setPersistentEnabled(size_t index, bool enabled);

  protected:
    // Runs the authored calls with the event's own arguments for those that take them.
    void invokePersistent(std::span<const Value> eventArguments) const;
    static void report(const char* what, const std::exception_ptr& error);

    std::vector<PersistentCall> m_Calls;
};

template <class... A>
class Event : public EventBase {
  public:
    using Listener = std::function<void(A...)>;

    // Returns an id for removeListener.
    int addListener(Listener listener) {
        int id = ++m_LastId;
        m_Listeners.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }
    void removeListener(int id) {
        std::erase_if(m_Listeners, [id](const auto& l) { return l.first == id; });
    }
    // Removes the run-time listeners; the authored calls stay.
    void removeAllListeners() { m_Listeners.clear(); }
    size_t listenerCount() const { return m_Listeners.size(); }

    void invoke(A... args) const {
        std::array<Value, sizeof...(A)> values{Value(args)...};
        invokePersistent(values);
        auto listeners = m_Listeners;  // a listener may add or remove listeners
        for (auto& [id, fn] : listeners) {
            try {
                (*fn)(args...);
            } catch (...) {
                report("an event listener", std::current_exception());
            }
        }
    }

    static void describe(Type<Event>& type) {
        type.field("calls", static_cast<std::vector<PersistentCall> Event::*>(&Event::m_Calls));
    }

  private:
    std::vector<std::pair<int, std::shared_ptr<Listener>>> m_Listeners;
    int m_LastId = 0;
};

// Calls a method bound by name on an object (a component or a scene object), its bases included.
// Returns false when the object has no such method.
bool invokeByName(Object& target, std::string_view method, std::span<const Value> arguments);

}  // namespace Braxo
