// Destruction: asked for at any time, taking effect at the end of the frame (or after a delay of game
// time, or at once). Hooks run first; then handles read as none and the tree lets go of the memory.
#include "engine/scene/core.h"

namespace Braxo {

namespace detail {

namespace {

// Lists parents before their children. The shared pointers keep each object alive while hooks
// rearrange the tree.
void collectTree(GameObject& object, std::vector<std::shared_ptr<GameObject>>& out) {
    out.push_back(std::static_pointer_cast<GameObject>(object.shared_from_this()));
    for (auto& child : SceneAccess::children(object.transform())) collectTree(*child, out);
}

// The flag is cleared and the routines stopped before the hook runs, so a component whose enabling
// was never notified gets no onDisable, and none gets it twice.
void endComponent(Component& c, bool runDisable) {
    if (runDisable && SceneAccess::enableNotified(c)) {
        SceneAccess::enableNotified(c) = false;
        stopRoutinesOf(c);
        callHook(c, "onDisable", [&] { c.onDisable(); });
    }
}

// onDestroy goes only to components that were created. Routines are stopped again because a hook
// may have started new ones, and the destroyed mark comes last so that the hook still works on a
// live component.
void finishComponent(Component& c) {
    if (SceneAccess::created(c)) callHook(c, "onDestroy", [&] { c.onDestroy(); });
    stopRoutinesOf(c);
    ObjectAccess::markDestroyed(c);
    if (GameObject* host = SceneAccess::host(c).lock().get()) SceneAccess::touch(*host, true);
}

void destroyObjectNow(GameObject& object) {
    if (SceneAccess::destroying(object) || object.isDestroyed()) return;
    std::vector<std::shared_ptr<GameObject>> tree;
    collectTree(object, tree);
    std::vector<std::shared_ptr<Component>> components;
    for (auto& o : tree) {
        // Marking the whole tree before any hook runs makes activeInHierarchy false and
        // addComponent refuse throughout it, and turns a nested destroy of the same object into an
        // early return.
        SceneAccess::destroying(*o) = true;
        for (auto& c : SceneAccess::components(*o)) {
            if (SceneAccess::destroying(*c) || c->isDestroyed()) continue;
            SceneAccess::destroying(*c) = true;
            components.push_back(c);
        }
    }
    // Two passes, so that hooks can still reach their neighbours: for a parent P with a child C
    // the order is P onDisable, C onDisable, P onDestroy, C onDestroy.
    for (auto& c : components) endComponent(*c, true);
    for (auto& c : components) finishComponent(*c);
    // Anything added to the tree by those hooks goes with it.
    tree.clear();
    collectTree(object, tree);
    for (auto& o : tree) {
        for (auto& c : SceneAccess::components(*o))
            if (!c->isDestroyed()) {
                stopRoutinesOf(*c);
                ObjectAccess::markDestroyed(*c);
            }
        ObjectAccess::markDestroyed(*o);
        SceneAccess::touch(*o, true);
    }
    // Detaching comes after the touches above, which climb the parent links to renew the stamps of
    // the ancestors.
    detach(object);
}

void destroyComponentNow(Component& c) {
    if (SceneAccess::destroying(c) || c.isDestroyed()) return;
    // Erasing the component from its host's list below may drop the last other owner, and `c` is
    // used until then.
    std::shared_ptr<Object> keep = c.shared_from_this();
    SceneAccess::destroying(c) = true;
    endComponent(c, true);
    finishComponent(c);
    if (GameObject* host = SceneAccess::host(c).lock().get()) {
        std::erase_if(SceneAccess::components(*host),
                      [&](const std::shared_ptr<Component>& p) { return p.get() == &c; });
        SceneAccess::touch(*host, true);
    }
}

}  // namespace

// An object that no shared pointer owns is left alone, since the steps below need
// shared_from_this.
void destroyNow(Object& target) {
    if (!target.weak_from_this().lock()) return;
    if (auto* object = dynamic_cast<GameObject*>(&target))
        destroyObjectNow(*object);
    else if (auto* component = dynamic_cast<Component*>(&target))
        destroyComponentNow(*component);
    else if (!target.isDestroyed())
        ObjectAccess::markDestroyed(target);
}

void runDestructions() {
    auto& core = SceneAccess::core();
    // Hooks may ask for more destruction; what falls due goes in the same frame.
    for (int pass = 0; pass < 100 && !core.doomed.empty(); ++pass) {
        double now = Engine::current().time().time();
        // Due requests leave the map before any hook runs, because a hook that calls destroy
        // inserts into the same map and could invalidate the iterator.
        std::vector<DestroyRequest> due;
        for (auto it = core.doomed.begin(); it != core.doomed.end();) {
            if (it->second.due <= now || it->second.target.expired()) {
                due.push_back(it->second);
                it = core.doomed.erase(it);
            } else {
                ++it;
            }
        }
        if (due.empty()) break;
        // The map has no order of its own, so the request numbers restore it.
        std::sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.order < b.order; });
        for (auto& request : due)
            if (auto target = request.target.lock()) destroyNow(*target);
    }
}

}  // namespace detail

void destroy(const Ref<Object>& target, float delay) {
    std::shared_ptr<Object> object = target.lock();
    if (!object || !Engine::exists()) return;
    auto& core = SceneAccess::core();
    double due =
        delay > 0 ? Engine::current().time().time() + delay : -std::numeric_limits<double>::infinity();
    auto [it, fresh] = core.doomed.try_emplace(object.get(), detail::DestroyRequest{object, due, 0});
    // An entry can outlive its object and a new object can reuse the address, so an entry for
    // another target is replaced as if it were fresh.
    if (fresh || it->second.target.lock() != object) {
        it->second = {object, due, ++core.lastDestroyRequest};
        return;
    }
    // A repeated request can only bring the time forward: due at 15, then asked at time 11 with a
    // delay of 1, it becomes 12, while a later due time changes nothing. The order number stays.
    it->second.due = std::min(it->second.due, due);
}

void destroyImmediate(const Ref<Object>& target) {
    if (std::shared_ptr<Object> object = target.lock()) detail::destroyNow(*object);
}

}  // namespace Braxo
