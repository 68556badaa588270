// Template bodies of the event delivery; included by event_system.h only.
#pragma once

namespace Braxo {

namespace detail {
void reportHandlerError(const Component& handler);

// Applies the same test as executeEvent, so a component that is destroyed, inactive or disabled
// does not make its object a receiver.
template <class H>
bool handles(const GameObject& object) {
    for (auto& c : object.components())
        if (!c->isDestroyed() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
    return false;
}
}  // namespace detail

// Returns true when at least one live, enabled component implements H, even if its handler threw.
template <class H, class... P, class... A>
bool executeEvent(GameObject* target, void (H::*handler)(P...), A&&... args) {
    if (!target || target->isDestroyed()) return false;
    // A handler may destroy the target; this reference keeps the object in memory until the
    // function returns.
    std::shared_ptr<Object> keep = target->weak_from_this().lock();
    // A copy, since handlers may add or remove components while the loop runs.
    std::vector<std::shared_ptr<Component>> components = target->components();
    bool any = false;
    for (auto& c : components) {
        if (c->isDestroyed() || !c->isActiveAndEnabled()) continue;
        H* h = dynamic_cast<H*>(c.get());
        if (!h) continue;
        any = true;
        // The arguments go in as lvalues, not forwarded, because several components may receive
        // them.
        try {
            (h->*handler)(args...);
        } catch (...) {
            detail::reportHandlerError(*c);
        }
    }
    return any;
}

template <class H>
GameObject* eventHandlerOf(GameObject* target) {
    for (Transform* t = target ? &target->transform() : nullptr; t; t = t->parent())
        if (detail::handles<H>(t->gameObject())) return &t->gameObject();
    return nullptr;
}

template <class H, class... P, class... A>
GameObject* executeHierarchy(GameObject* target, void (H::*handler)(P...), A&&... args) {
    GameObject* receiver = eventHandlerOf<H>(target);
    if (receiver) executeEvent(receiver, handler, std::forward<A>(args)...);
    return receiver;
}

}  // namespace Braxo
