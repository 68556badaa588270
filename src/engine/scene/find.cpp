// Searches: components on an object, below it (self first, depth first in child order), above it,
// and objects and components across the live scenes.
#include "engine/scene/core.h"

namespace Braxo {

namespace {

// Visits `object` and its descendants depth first, skipping inactive ones unless asked; stops when
// `visit` returns true.
template <class F>
bool walk(const GameObject& object, bool includeInactive, F&& visit) {
    // Only the object's own flag is tested, as the walk has already passed its ancestors down from
    // the starting object. An inactive object hides its whole subtree.
    if (!includeInactive && !object.activeSelf()) return false;
    if (visit(object)) return true;
    // A search only reads, so the children are walked in place rather than from a snapshot.
    for (const auto& child : SceneAccess::children(object.transform()))
        if (walk(*child, includeInactive, visit)) return true;
    return false;
}

// A component matches by its own class or a base of it, so a search for a base class also finds
// derived ones.
bool matches(const Component& c, const TypeInfo& type) {
    return !c.isDestroyed() && c.type().isA(type);
}

}  // namespace

Ref<Component> GameObject::getComponent(const TypeInfo& type) const {
    // Components are listed in the order they were added, so the earliest match wins.
    for (auto& c : m_Components)
        if (matches(*c, type)) return c;
    return {};
}

std::vector<Ref<Component>> GameObject::getComponents(const TypeInfo& type) const {
    std::vector<Ref<Component>> out;
    for (auto& c : m_Components)
        if (matches(*c, type)) out.push_back(c);
    return out;
}

Ref<Component> GameObject::getComponentInChildren(const TypeInfo& type, bool includeInactive) const {
    // The walk never looks above its start, so inactive ancestors must be ruled out here.
    if (!includeInactive && !activeInHierarchy()) return {};
    Ref<Component> found;
    walk(*this, includeInactive, [&](const GameObject& o) {
        found = o.getComponent(type);
        // A filled handle reads as true and ends the walk at the first match.
        return static_cast<bool>(found);
    });
    return found;
}

std::vector<Ref<Component>> GameObject::getComponentsInChildren(const TypeInfo& type,
                                                                bool includeInactive) const {
    std::vector<Ref<Component>> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    walk(*this, includeInactive, [&](const GameObject& o) {
        for (auto& c : o.m_Components)
            if (matches(*c, type)) out.push_back(c);
        // Returning false keeps the walk going through the whole subtree.
        return false;
    });
    return out;
}

// Starts at the object itself and ignores whether anything on the way up is active.
Ref<Component> GameObject::getComponentInParent(const TypeInfo& type) const {
    for (const Transform* t = &m_Transform; t; t = t->parent())
        if (auto c = t->gameObject().getComponent(type)) return c;
    return {};
}

Ref<GameObject> GameObject::find(std::string_view nameOrPath) {
    bool isPath = nameOrPath.find('/') != std::string_view::npos;
    if (isPath) {
        // A leading slash changes nothing: "/A/B/C" and "A/B/C" both give the root name "A" and
        // the rest "B/C". For "/A" the rest is empty and the root itself is the target.
        if (nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
        size_t slash = nameOrPath.find('/');
        std::string_view rootName = nameOrPath.substr(0, slash);
        std::string_view rest =
            slash == std::string_view::npos ? std::string_view() : nameOrPath.substr(slash + 1);
        for (Scene* scene : detail::liveScenes())
            for (auto& root : SceneAccess::roots(*scene)) {
                // Root names may repeat, so a root where the path fails or leads to an inactive
                // object does not end the search; the next one is tried.
                if (root->name() != rootName || root->isDestroyed()) continue;
                Transform* t = rest.empty() ? &root->transform() : root->transform().find(rest);
                if (t && t->gameObject().activeInHierarchy()) return Ref<GameObject>(&t->gameObject());
            }
        return {};
    }
    for (Scene* scene : detail::liveScenes())
        for (auto& root : SceneAccess::roots(*scene)) {
            const GameObject* found = nullptr;
            // A plain name is matched at any depth, root by root, and objects under an inactive
            // one are not seen.
            walk(*root, false, [&](const GameObject& o) {
                if (o.name() != nameOrPath || o.isDestroyed()) return false;
                found = &o;
                return true;
            });
            // The walk passes const references, but the scene holds these objects as non-const, so
            // casting back is valid.
            if (found) return Ref<GameObject>(const_cast<GameObject*>(found));
        }
    return {};
}

// Results come scene by scene with the kept objects last, then root by root, each depth first.
std::vector<Ref<Component>> findComponents(const TypeInfo& type, bool includeInactive) {
    std::vector<Ref<Component>> out;
    for (Scene* scene : detail::liveScenes())
        for (auto& root : SceneAccess::roots(*scene))
            for (auto& c : root->getComponentsInChildren(type, includeInactive)) out.push_back(c);
    return out;
}

}  // namespace Braxo
