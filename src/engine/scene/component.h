// The base of every behaviour attached to a scene object.
//
// Hooks, in the order the engine calls them (each is caught: an exception is logged and ends only that
// call):
//   onCreate   once, inside the instantiate, add or first activation call
//   onEnable   inside that call too, and whenever it becomes enabled and active again
//   onStart    once, later in the frame or the next one, always before the first onUpdate, after the
//              creator has written its fields; an object made mid-frame gets it in that frame's
//              second pass of pending starts
//   onFixedUpdate   once a frame before the physics step
//   onUpdate        once a frame, by the class's update order, then creation order
//   onLateUpdate    once a frame after animation
//   onDisable  when it stops being enabled and active; its routines end
//   onDestroy  when its destruction takes effect (end of frame, scene unload, or at once)
// and the application's pause, focus and quit notices, and the culling and contact callbacks.
#pragma once

#include <functional>

#include "engine/reflect/type.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"

namespace Braxo {

struct Contact;
class Collider;

class Component : public Object {
    BRAXO_OBJECT(Component, Object)
  public:
    Component();
    ~Component() override;

    GameObject& gameObject() const;  // its host; throws EmptyHandle once the host is gone
    Ref<GameObject> object() const { return m_Host; }
    Transform& transform() const { return gameObject().transform(); }

    bool enabled() const { return m_Enabled; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Routines belong to the component that started them and end with it.
    RoutineHandle startRoutine(Routine routine);
    // Starts a kept routine, or goes on with it from where it stopped; while it runs, the handle of
    // that run.
    RoutineHandle startRoutine(const KeptRoutine& routine);
    void stopRoutine(const RoutineHandle& routine) const;
    void stopAllRoutines();

    // Calls `call` every `period` seconds of game time, at most once a frame (every frame when the
    // period is 0 or less): the first time inside this call when `firstAfter` is 0 or less, else once
    // that many seconds have passed. Unlike a routine it goes on while the component is disabled or
    // its object hidden; it ends with the component's destruction or stopRepeats().
    void repeat(std::function<void()> call, float period, float firstAfter = 0);
    void stopRepeats();

    template <class T>
    Ref<T> getComponent() const {
        return gameObject().getComponent<T>();
    }
    template <class T>
    Ref<T> getComponentInChildren(bool includeInactive = false) const {
        return gameObject().getComponentInChildren<T>(includeInactive);
    }
    template <class T>
    Ref<T> getComponentInParent() const {
        return gameObject().getComponentInParent<T>();
    }

    // Called by the engine; game code overrides the protected hooks below.
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onFixedUpdate() {}
    virtual void onUpdate() {}
    virtual void onLateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}
    // Culling: the first frame it is drawn (or would be, when nothing is drawn) and the first it is not.
    virtual void onBecameVisible() {}
    virtual void onBecameInvisible() {}
    // Physics contacts of a body on this object or its children, delivered between updates.
    virtual void onContactEnter(const Contact&) {}
    virtual void onContactStay(const Contact&) {}
    virtual void onContactExit(const Contact&) {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}

    static void describe(Type<Component>&) {}

    // Bits of TypeInfo::frameHooks.
    static constexpr uint8_t kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4;
    // The per-frame hooks that class T overrides. One whose override cannot be named from here
    // (declared protected or private) counts as overridden.
    template <class T>
    static constexpr uint8_t frameHooksOf() {
        using Hook = void (Component::*)();
        uint8_t hooks = 0;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::onFixedUpdate), Hook>; })
            hooks |= kFixedUpdateHook;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::onUpdate), Hook>; })
            hooks |= kUpdateHook;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::onLateUpdate), Hook>; })
            hooks |= kLateUpdateHook;
        return hooks;
    }

  private:
    friend struct SceneAccess;
    Ref<GameObject> m_Host;
    uint64_t m_CreationOrder = 0;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Started = false;
    bool m_EnableNotified = false;
    bool m_Destroying = false;  // its destruction has begun; no hook but onDisable and onDestroy runs
    bool m_Registered = false;  // in the engine's update lists
    std::vector<std::weak_ptr<detail::RoutineTask>> m_Routines;
};

// Destroys an object or a component at the end of the frame, or after `delay` seconds of game time.
// Asking again is harmless; the earliest time wins. Destroying none does nothing.
void destroy(const Ref<Object>& target, float delay = 0);
template <class T>
void destroy(const Ref<T>& target, float delay = 0) {
    destroy(Ref<Object>(target), delay);
}
// At once: hooks run inside the call and handles read as none when it returns.
void destroyImmediate(const Ref<Object>& target);

// Copies a template (or any live object) with its children and components; links inside the copy
// point into the copy. The copy is named as the original followed by "(Clone)" and keeps its local
// placement under `parent`. Its components get onCreate and onEnable inside the call.
Ref<GameObject> instantiate(const GameObject& original, Transform* parent = nullptr, bool keepWorld = false);
Ref<GameObject> instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr);

// Every live component of a type in the loaded scenes (active objects only unless asked).
std::vector<Ref<Component>> findComponents(const TypeInfo& type, bool includeInactive = false);
template <class T>
Ref<T> findComponent(bool includeInactive = false) {
    auto all = findComponents(typeOf<T>(), includeInactive);
    return all.empty() ? Ref<T>() : all.front().template as<T>();
}

}  // namespace Braxo
