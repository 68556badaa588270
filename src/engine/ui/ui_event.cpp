/*
 * Runs the authored handlers of an event by method name through the reflected type information.
 * For each enabled call the target is locked, its arguments are picked from the event or from the
 * call's own constant, and invokeByName searches the target's type and then its bases. A missing
 * method or a throwing handler is logged and the remaining calls still run.
 */
#include "engine/ui/ui_event.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace Braxo {

namespace {

// Searches from the object's own type towards its bases, in the same order as invokeByName, so the
// parameters examined here are those of the method that will run. Only the name is compared.
const MethodInfo* findMethod(const Object& target, std::string_view method) {
    for (const TypeInfo* t = &target.type(); t; t = t->base())
        for (const MethodInfo& m : t->ownMethods())
            if (m.name == method) return &m;
    return nullptr;
}

// An authored object argument names a scene object; a method that takes a component of it (an input
// field, say) is given that component.
Ref<Object> objectArgumentFor(const Object& target, std::string_view method, const Ref<Object>& argument) {
    // A null argument, or one that is not a GameObject, leaves `object` null and is passed on
    // unchanged.
    auto* object = dynamic_cast<GameObject*>(argument.get());
    const MethodInfo* m = object ? findMethod(target, method) : nullptr;
    if (!m || m->parameters.size() != 1) return argument;
    const FieldType* parameter = m->parameters.front();
    const TypeInfo* wanted =
        parameter->kind == FieldKind::Link && parameter->target ? parameter->target() : nullptr;
    // Only parameters that link to a component type are converted; a method that takes the
    // GameObject itself still receives it.
    if (!wanted || !wanted->isA(typeOf<Component>())) return argument;
    return object->getComponent(*wanted);
}

}  // namespace

void PersistentCall::describe(Type<PersistentCall>& type) {
    type.field("target", &PersistentCall::target);
    type.field("method", &PersistentCall::method);
    type.field("argument", &PersistentCall::argument);
    type.field("intArgument", &PersistentCall::intArgument);
    type.field("floatArgument", &PersistentCall::floatArgument);
    type.field("stringArgument", &PersistentCall::stringArgument);
    type.field("boolArgument", &PersistentCall::boolArgument);
    type.field("objectArgument", &PersistentCall::objectArgument);
    type.field("enabled", &PersistentCall::enabled);
}

void EventBase::setPersistentEnabled(size_t index, bool enabled) {
    // An index past the end is ignored.
    if (index < m_Calls.size()) m_Calls[index].enabled = enabled;
}

void EventBase::report(const char* what, const std::exception_ptr& error) {
    std::string message = "unknown exception";
    try {
        // Rethrowing is how the message is read from an exception_ptr; a null one must not be
        // rethrown. Anything not derived from std::exception keeps the default text.
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
    }
    logError(std::string(what) + ": " + message);
}

void EventBase::invokePersistent(std::span<const Value> eventArguments) const {
    // A call may change this event (or destroy its owner): run over a copy.
    std::vector<PersistentCall> calls = m_Calls;
    for (const PersistentCall& call : calls) {
        if (!call.enabled || call.method.empty()) continue;
        // The lock keeps the target alive until its handler returns, even if the handler drops the
        // last other reference. A target that is already gone is passed over silently.
        std::shared_ptr<Object> target = call.target.lock();
        if (!target) continue;
        // Declared outside the switch because `args` may point at it until the call is over.
        Value constant;
        std::span<const Value> args;
        switch (call.argument) {
            case CallArgument::EventDefined:
                args = eventArguments;
                break;
            case CallArgument::Void:
                break;
            case CallArgument::Object:
                constant = Value(objectArgumentFor(*target, call.method, call.objectArgument));
                break;
            case CallArgument::Int:
                constant = Value(call.intArgument);
                break;
            case CallArgument::Float:
                constant = Value(call.floatArgument);
                break;
            case CallArgument::String:
                constant = Value(call.stringArgument);
                break;
            case CallArgument::Bool:
                constant = Value(call.boolArgument);
                break;
        }
        if (call.argument != CallArgument::EventDefined && call.argument != CallArgument::Void)
            args = std::span<const Value>(&constant, 1);
        try {
            if (!invokeByName(*target, call.method, args))
                logWarning("no method \"" + call.method + "\" on " + target->type().name() + " \"" +
                           target->name() + "\"");
        } catch (...) {
            // Catching here, inside the loop, keeps one failing handler from stopping those after
            // it.
            report(("the handler " + call.method).c_str(), std::current_exception());
        }
    }
}

bool invokeByName(Object& target, std::string_view method, std::span<const Value> arguments) {
    // The cast to void* gives the address of the complete object, which matches target.type(). At
    // each step toBase turns it into the address of the base part, and it must run before t moves
    // on, since m.invoke needs the address that belongs to the type declaring the method.
    void* part = dynamic_cast<void*>(&target);
    for (const TypeInfo* t = &target.type(); t; part = t->toBase(part), t = t->base()) {
        for (const MethodInfo& m : t->ownMethods()) {
            if (m.name != method) continue;
            // The first match wins, so a method of a derived type hides one of the same name in a
            // base. Exceptions pass through to the caller.
            m.invoke(part, arguments);
            return true;
        }
    }
    return false;
}

}  // namespace Braxo
