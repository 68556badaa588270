/*
 * Builds and links the tree of game objects, keeps track of what is active, and adds components
 * and delivers messages to them. Parents and scenes own objects through shared pointers, while the
 * links upwards are plain pointers, so attaching and detaching must change both sides together.
 * Changes to the tree or to components renew stamps drawn from one shared counter, up through the
 * ancestors. Changes that may affect activity end in a refresh, which runs the component hooks, so
 * the object's state has to be complete before that call.
 */
#include "engine/scene/game_object.h"

#include "engine/scene/core.h"

namespace Braxo {

namespace detail {

Scene& rootSceneForNewObjects() {
    SceneManager& scenes = SceneAccess::scenes();
    if (Scene* building = SceneAccess::building(scenes)) return *building;
    return scenes.active();
}

std::vector<Scene*> liveScenes() {
    SceneManager& scenes = SceneAccess::scenes();
    std::vector<Scene*> out = scenes.loadedScenes();
    out.push_back(&SceneAccess::kept(scenes));
    return out;
}

// Each object stores its own scene pointer, so a move has to rewrite the whole subtree.
void setSceneOfTree(GameObject& object, Scene* scene) {
    SceneAccess::sceneOf(object) = scene;
    for (auto& child : SceneAccess::children(object.transform())) setSceneOfTree(*child, scene);
}

// With a parent, the scene comes from that parent and the `scene` argument is ignored; without
// one, the object becomes a root of `scene`, or of nothing when that is null.
void attachTo(GameObject& object, const std::shared_ptr<GameObject>& self, Transform* parent, Scene* scene) {
    if (parent) {
        SceneAccess::children(*parent).push_back(self);
        SceneAccess::touch(parent->gameObject());
        SceneAccess::parentOf(object.transform()) = parent;
        setSceneOfTree(object, parent->gameObject().scene());
    } else {
        if (scene) SceneAccess::roots(*scene).push_back(self);
        SceneAccess::parentOf(object.transform()) = nullptr;
        setSceneOfTree(object, scene);
    }
    SceneAccess::invalidate(object.transform());
}

std::shared_ptr<GameObject> detach(GameObject& object) {
    // Taken first, because the list entry removed below may be the last owner.
    auto self = std::static_pointer_cast<GameObject>(object.shared_from_this());
    auto remove = [&](std::vector<std::shared_ptr<GameObject>>& list) {
        std::erase_if(list, [&](const std::shared_ptr<GameObject>& p) { return p.get() == &object; });
    };
    if (Transform* parent = object.transform().parent()) {
        remove(SceneAccess::children(*parent));
        SceneAccess::touch(parent->gameObject());
    } else if (Scene* scene = object.scene())
        remove(SceneAccess::roots(*scene));
    SceneAccess::parentOf(object.transform()) = nullptr;
    return self;
}

}  // namespace detail

namespace {
// One counter serves all objects, so each touch gets a value no earlier touch had.
uint64_t g_LastStamp = 0;
}

GameObject::GameObject() : m_Transform(*this), m_ComponentsStamp(++g_LastStamp), m_TreeStamp(g_LastStamp) {}

GameObject::~GameObject() = default;

void GameObject::describe(Type<GameObject>&) {}

Ref<GameObject> GameObject::create(std::string name, Transform* parent) {
    auto object = makeObject<GameObject>();
    object->setName(std::move(name));
    detail::attachTo(*object, object, parent, parent ? nullptr : &detail::rootSceneForNewObjects());
    return object;
}

// The object joins no parent and no scene list, so the returned pointer is its only owner.
std::shared_ptr<GameObject> GameObject::createTemplate(std::string name) {
    auto object = makeObject<GameObject>();
    object->setName(std::move(name));
    return object;
}

// With the counter at 41, touching a hand under an arm with `components` set gives the hand 42 in
// both stamps and the arm 42 in its tree stamp only.
void GameObject::touch(bool components) {
    const uint64_t stamp = ++g_LastStamp;
    if (components) m_ComponentsStamp = stamp;
    for (Transform* t = &m_Transform; t; t = t->parent()) t->gameObject().m_TreeStamp = stamp;
}

// Climbs to the root, and one inactive or dying object on the way is enough for false. The root
// must also belong to a loaded scene, so a detached tree without a scene is never active.
bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this;; o = &o->m_Transform.parent()->gameObject()) {
        if (!o->m_Active || o->m_Destroying || o->isDestroyed()) return false;
        if (!o->m_Transform.parent()) return o->m_Scene && o->m_Scene->loaded();
    }
}

void GameObject::setActive(bool active) {
    if (m_Active == active) return;
    bool before = activeInHierarchy();
    m_Active = active;
    touch();
    // Under an inactive parent the flag changes but the effective state does not, so no hooks run.
    if (activeInHierarchy() != before) detail::refreshTree(*this);
}

void GameObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        logError("layer " + std::to_string(layer) + " of '" + name() + "' is outside 0 to 31");
        return;
    }
    m_Layer = layer;
}

Ref<Component> GameObject::addComponent(const TypeInfo& type) {
    if (isDestroyed() || m_Destroying) {
        logError("cannot add " + type.name() + " to '" + name() + "': it is being destroyed");
        return {};
    }
    if (!type.isA(typeOf<Component>()) || type.isAbstract()) {
        logError("cannot add " + type.name() + " to '" + name() + "': not a component class");
        return {};
    }
    auto component = std::dynamic_pointer_cast<Component>(type.createObject());
    if (!component) return {};
    // The host, the list entry and the stamps are set before the refresh, because that may run
    // onCreate, which can already look up its object and neighbours.
    SceneAccess::host(*component) = Ref<GameObject>(this);
    m_Components.push_back(component);
    touch(true);
    detail::refresh(*component);
    return component;
}

// An unknown or unsuitable class name gives an empty handle without a log entry, unlike the
// overload above.
Ref<Component> GameObject::addComponent(std::string_view className) {
    const TypeInfo* type = TypeInfo::find(className);
    if (!type || !type->isA(typeOf<Component>()) || type->isAbstract()) return {};
    return addComponent(*type);
}

bool GameObject::sendMessage(std::string_view method, const Value& argument) {
    std::shared_ptr<Object> keep = weak_from_this().lock();
    // Handlers may add or remove components, so the loop runs over a copy that also keeps them
    // alive.
    std::vector<std::shared_ptr<Component>> components = m_Components;
    bool any = false;
    for (auto& c : components) {
        if (c->isDestroyed()) continue;
        // The cast gives the address of the complete object, and toBase then moves it along with
        // `t`, so that invoke gets the part belonging to the class that declares the method.
        void* part = dynamic_cast<void*>(c.get());
        // The search goes from the component's own class towards its bases and stops at the first
        // match, so a derived method hides a base method of the same name and each component is
        // called at most once.
        for (const TypeInfo* t = &c->type(); t; part = t->toBase(part), t = t->base()) {
            const MethodInfo* found = nullptr;
            for (const MethodInfo& m : t->ownMethods())
                if (m.name == method) {
                    found = &m;
                    break;
                }
            if (!found) continue;
            any = true;
            // A none argument becomes an empty argument list, not one none value.
            std::span<const Value> args(&argument, argument.isNone() ? 0 : 1);
            detail::callHook(*c, found->name, [&] { found->invoke(part, args); });
            break;
        }
    }
    return any;
}

// Parents hear the message before their children. Activity is checked again for each child after
// the handlers have run, so a handler that deactivates this object stops the message from going
// further down.
void GameObject::broadcastMessage(std::string_view method, const Value& argument) {
    if (!activeInHierarchy()) return;
    sendMessage(method, argument);
    for (Transform* child : m_Transform.children())
        if (child->gameObject().activeInHierarchy()) child->gameObject().broadcastMessage(method, argument);
}

}  // namespace Braxo
