// The hooks of a component's life: creation and enabling as its object becomes live, the pending
// starts, and the update passes.
#include "engine/scene/core.h"

namespace Braxo::detail {

namespace {

struct PassHook {
    uint8_t bit;
    void (Component::*hook)();
    std::string_view name;
};
constexpr PassHook kPasses[] = {
    {Component::kFixedUpdateHook, &Component::onFixedUpdate, "onFixedUpdate"},
    {Component::kUpdateHook, &Component::onUpdate, "onUpdate"},
    {Component::kLateUpdateHook, &Component::onLateUpdate, "onLateUpdate"},
};

// Components take their place in the update order when they are first created in a live object, so
// that templates and never-shown objects cost nothing per frame; and only in the passes whose hook
// their class overrides, so that a part that only draws costs nothing either.
void registerForUpdates(Component& c) {
    if (SceneAccess::registered(c)) return;
    SceneAccess::registered(c) = true;
    auto& core = SceneAccess::core();
    SceneAccess::creationOrder(c) = ++core.lastCreation;
    const TypeInfo& type = c.type();
    // A class without its own reflection reports its base's hooks, which may not be its own.
    const uint8_t hooks = typeid(c) == type.cppType() ? type.frameHooks() : uint8_t(0xff);
    auto self = std::static_pointer_cast<Component>(c.shared_from_this());
    for (size_t pass = 0; pass < std::size(kPasses); ++pass)
        if (hooks & kPasses[pass].bit) core.updates[pass][type.updateOrder()].push_back(self);
}

bool hostLive(Component& c) {
    if (SceneAccess::destroying(c) || c.isDestroyed()) return false;
    GameObject* host = SceneAccess::host(c).get();
    return host && host->activeInHierarchy();
}

}  // namespace

void refresh(Component& c) {
    if (!Engine::exists()) return;
    std::shared_ptr<Object> keep = c.weak_from_this().lock();
    if (!keep) return;
    if (!SceneAccess::created(c) && hostLive(c)) {
        SceneAccess::created(c) = true;
        registerForUpdates(c);
        callHook(c, "onCreate", [&] { c.onCreate(); });
    }
    // onCreate may have changed what holds, so look again.
    bool live = SceneAccess::created(c) && c.isActiveAndEnabled();
    if (live && !SceneAccess::enableNotified(c)) {
        SceneAccess::enableNotified(c) = true;
        if (!SceneAccess::started(c))
            SceneAccess::core().pendingStarts.push_back(std::static_pointer_cast<Component>(keep));
        callHook(c, "onEnable", [&] { c.onEnable(); });
    } else if (!live && SceneAccess::enableNotified(c)) {
        SceneAccess::enableNotified(c) = false;
        stopRoutinesOf(c);
        callHook(c, "onDisable", [&] { c.onDisable(); });
    }
}

void refreshTree(GameObject& object) {
    std::shared_ptr<Object> keep = object.weak_from_this().lock();
    std::vector<std::shared_ptr<Component>> components = SceneAccess::components(object);
    for (auto& c : components) refresh(*c);
    for (Transform* child : object.transform().children()) {
        GameObject& o = child->gameObject();
        // Below an inactive object nothing changes.
        if (SceneAccess::activeFlag(o)) refreshTree(o);
    }
}

void runPendingStarts() {
    auto& core = SceneAccess::core();
    // A start may make new objects; they start in the same pass. The bound only stops a runaway.
    for (int batch = 0; batch < 1000 && !core.pendingStarts.empty(); ++batch) {
        std::vector<std::weak_ptr<Component>> starting = std::move(core.pendingStarts);
        core.pendingStarts.clear();
        for (auto& weak : starting) {
            auto c = weak.lock();
            if (!c || SceneAccess::started(*c) || !c->isActiveAndEnabled()) continue;
            SceneAccess::started(*c) = true;
            callHeldHook(c, *c, "onStart", [&] { c->onStart(); });
        }
    }
}

void runUpdates(UpdatePass pass) {
    const PassHook& p = kPasses[size_t(pass)];
    for (auto& [order, list] : SceneAccess::core().updates[size_t(pass)]) {
        // Components made during the pass have not started, so they wait for the next frame.
        size_t count = list.size();
        for (size_t i = 0; i < count; ++i) {
            auto c = list[i].lock();
            if (!c || !SceneAccess::started(*c) || !c->isActiveAndEnabled()) continue;
            callHeldHook(c, *c, p.name, [&] { ((*c).*p.hook)(); });
        }
    }
}

void compactLists() {
    auto& core = SceneAccess::core();
    for (auto& pass : core.updates)
        for (auto& [order, list] : pass)
            std::erase_if(list, [](const std::weak_ptr<Component>& w) {
                auto c = w.lock();
                return !c || c->isDestroyed();
            });
    std::erase_if(core.routines, [](const std::shared_ptr<RoutineTask>& t) {
        return t->finished || (t->stopped && !t->running);
    });
}

}  // namespace Braxo::detail
