// The scene core's own state and the access its parts share. Not for use outside engine/scene/.
#pragma once

#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"

namespace Braxo {

namespace detail {

// Logs the exception being handled, naming the hook and the object it ran for.
void reportException(std::string_view where, const Object* who);

// The one catch point: every hook, routine step, system and posted call runs through it.
template <class F>
void guarded(std::string_view where, const Object* who, F&& call) {
    try {
        call();
    } catch (...) {
        reportException(where, who);
    }
}

struct SystemEntry {
    int id;
    FrameStage stage;
    int order;
    std::shared_ptr<Engine::System> run;
};

struct DestroyRequest {
    std::weak_ptr<Object> target;
    double due;      // scaled game time; -infinity means the end of this frame
    uint64_t order;  // the order of the first request, which is the order of destruction
};

// A call that a component repeats in game time.
struct RepeatEntry {
    std::weak_ptr<Object> host;
    std::shared_ptr<std::function<void()>> call;
    float period;
    float waited;    // game time since the last call, counted from the frame after it was set
    float due;       // how much must have passed before the next call
    uint64_t frame;  // the frame it was set or last called in
};

struct EngineCore {
    std::vector<SystemEntry> systems;
    int lastSystemId = 0;
    std::vector<std::function<void()>> posted;

    // For each update pass, the components whose class overrides its hook, in the order their
    // updates run: by update order, then creation.
    std::map<int, std::vector<std::weak_ptr<Component>>> updates[3];
    uint64_t lastCreation = 0;
    std::vector<std::weak_ptr<Component>> pendingStarts;

    std::vector<std::shared_ptr<RoutineTask>> routines;  // in start order
    uint64_t lastRoutine = 0;
    uint64_t lastWaitStamp = 0;

    std::vector<RepeatEntry> repeats;  // in the order they were set

    std::unordered_map<const Object*, DestroyRequest> doomed;
    uint64_t lastDestroyRequest = 0;
};

}  // namespace detail

// Reaches the private parts of the scene classes for the scene core's own files.
struct ObjectAccess {
    static void markDestroyed(Object& object) { object.markDestroyed(); }
};

struct SceneAccess {
    static detail::EngineCore& core() { return *Engine::current().m_Core; }

    // Component state.
    static bool& created(Component& c) { return c.m_Created; }
    static bool& started(Component& c) { return c.m_Started; }
    static bool& enableNotified(Component& c) { return c.m_EnableNotified; }
    static bool& destroying(Component& c) { return c.m_Destroying; }
    static bool& registered(Component& c) { return c.m_Registered; }
    static bool& enabledFlag(Component& c) { return c.m_Enabled; }
    static uint64_t& creationOrder(Component& c) { return c.m_CreationOrder; }
    static Ref<GameObject>& host(Component& c) { return c.m_Host; }
    static std::vector<std::weak_ptr<detail::RoutineTask>>& routines(Component& c) { return c.m_Routines; }

    // Object state.
    static std::vector<std::shared_ptr<Component>>& components(GameObject& o) { return o.m_Components; }
    static bool& destroying(GameObject& o) { return o.m_Destroying; }
    static bool& activeFlag(GameObject& o) { return o.m_Active; }
    static int& layerValue(GameObject& o) { return o.m_Layer; }
    static Scene*& sceneOf(GameObject& o) { return o.m_Scene; }
    static std::vector<std::shared_ptr<GameObject>>& children(Transform& t) { return t.m_Children; }
    static const std::vector<std::shared_ptr<GameObject>>& children(const Transform& t) {
        return t.m_Children;
    }
    static Transform*& parentOf(Transform& t) { return t.m_Parent; }
    static void invalidate(Transform& t) { t.invalidate(); }
    static void touch(GameObject& o, bool components = false) { o.touch(components); }

    // Scene state.
    static std::vector<std::shared_ptr<GameObject>>& roots(Scene& s) { return s.m_Roots; }
    static bool& loaded(Scene& s) { return s.m_Loaded; }
    static SceneManager& scenes() { return Engine::current().scenes(); }
    static Scene* building(SceneManager& m) { return m.m_Building; }
    static Scene& kept(SceneManager& m) { return *m.m_Kept; }
    static std::vector<std::unique_ptr<Scene>>& allScenes(SceneManager& m) { return m.m_Scenes; }
    static Scene*& activeScene(SceneManager& m) { return m.m_Active; }
    static std::unique_ptr<Scene>& keptSlot(SceneManager& m) { return m.m_Kept; }
    static bool takeSingleLoad(SceneManager& m) { return std::exchange(m.m_SingleLoadDone, false); }
};

namespace detail {

// The scene that receives new root objects: the one being built, else the active one.
Scene& rootSceneForNewObjects();
// Every scene whose objects live: the loaded ones, then the kept objects.
std::vector<Scene*> liveScenes();

// Sets the scene of an object and everything under it.
void setSceneOfTree(GameObject& object, Scene* scene);
// Appends a root to a scene or a child to a parent; the object must be detached.
void attachTo(GameObject& object, const std::shared_ptr<GameObject>& self, Transform* parent, Scene* scene);
// Takes the object out of its parent or scene; the returned pointer keeps it alive.
std::shared_ptr<GameObject> detach(GameObject& object);

// Brings a component's hooks in line with its state: onCreate at the first activation, onEnable or
// onDisable when isActiveAndEnabled has changed, a pending start after onEnable.
void refresh(Component& component);
// The same for every component of an object and its descendants, depth first.
void refreshTree(GameObject& object);
// Calls a hook of a component, keeping it and its object alive, through the catch point.
template <class F>
void callHook(Component& component, std::string_view hook, F&& call) {
    std::shared_ptr<Object> keep = component.weak_from_this().lock();
    std::shared_ptr<GameObject> host = SceneAccess::host(component).lock();
    guarded(hook, &component, call);
}
// The same for a pass that holds the component already (`held` is its owning pointer).
template <class F>
void callHeldHook(const std::shared_ptr<Object>& held, Component& component, std::string_view hook,
                  F&& call) {
    (void)held;
    std::shared_ptr<GameObject> host = SceneAccess::host(component).lock();
    guarded(hook, &component, call);
}

void stopRoutinesOf(Component& component);

// Destruction taking effect now.
void destroyNow(Object& target);

// The per-frame passes.
void runPendingStarts();
enum class UpdatePass { Fixed, Update, Late };
void runUpdates(UpdatePass pass);
void runRepeats();
void runRoutines();
void runWaitsOf(Wait::Kind kind);
void runDestructions();
void compactLists();

}  // namespace detail

}  // namespace Braxo
