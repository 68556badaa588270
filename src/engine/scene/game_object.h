// A scene object: a name, a transform, an active flag, a layer, and an ordered list of components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/type.h"
#include "engine/scene/transform.h"

namespace Braxo {

class Component;
class Scene;

class GameObject final : public Object {
    BRAXO_OBJECT(GameObject, Object)
  public:
    GameObject();
    ~GameObject() override;

    // A new empty object, active, at the origin, under `parent` or at the root of the active scene.
    static Ref<GameObject> create(std::string name, Transform* parent = nullptr);
    // The root of a template: an object in no scene, owned by the caller. Nothing in it runs (no hook,
    // no update, no routine); instantiate makes live copies of it.
    static std::shared_ptr<GameObject> createTemplate(std::string name);

    Transform& transform() { return m_Transform; }
    const Transform& transform() const { return m_Transform; }
    Scene* scene() const { return m_Scene; }

    bool activeSelf() const { return m_Active; }
    bool activeInHierarchy() const;
    // Activating runs `onEnable` (and on the first activation `onCreate`) of every component below
    // that becomes active; deactivating runs `onDisable` and ends their routines.
    void setActive(bool active);

    // Render and physics layer, 0 to 31.
    int layer() const { return m_Layer; }
    void setLayer(int layer);
    const std::string& tag() const { return m_Tag; }
    void setTag(std::string tag) { m_Tag = std::move(tag); }

    // Adding a component runs its `onCreate` (and `onEnable`, when the object is active) inside the
    // call; `onStart` comes later, before its first update, after the caller has set its fields.
    template <class T>
    Ref<T> addComponent() {
        return addComponent(typeOf<T>()).template as<T>();
    }
    Ref<Component> addComponent(const TypeInfo& type);
    // By registered class name ("Braxo.Play.mbEnemyAction003"); none when the name is unknown.
    Ref<Component> addComponent(std::string_view className);

    // Searches by type: is-a, in component order.
    Ref<Component> getComponent(const TypeInfo& type) const;
    std::vector<Ref<Component>> getComponents(const TypeInfo& type) const;
    // Self first, then the children depth first in order; inactive objects only when asked.
    Ref<Component> getComponentInChildren(const TypeInfo& type, bool includeInactive = false) const;
    std::vector<Ref<Component>> getComponentsInChildren(const TypeInfo& type,
                                                        bool includeInactive = false) const;
    // Self first, then each parent upward, active or not.
    Ref<Component> getComponentInParent(const TypeInfo& type) const;

    template <class T>
    Ref<T> getComponent() const {
        return getComponent(typeOf<T>()).template as<T>();
    }
    template <class T>
    std::vector<Ref<T>> getComponents() const {
        return castAll<T>(getComponents(typeOf<T>()));
    }
    template <class T>
    Ref<T> getComponentInChildren(bool includeInactive = false) const {
        return getComponentInChildren(typeOf<T>(), includeInactive).template as<T>();
    }
    template <class T>
    std::vector<Ref<T>> getComponentsInChildren(bool includeInactive = false) const {
        return castAll<T>(getComponentsInChildren(typeOf<T>(), includeInactive));
    }
    template <class T>
    Ref<T> getComponentInParent() const {
        return getComponentInParent(typeOf<T>()).template as<T>();
    }

    const std::vector<std::shared_ptr<Component>>& components() const { return m_Components; }

    // Numbers that change whenever what a search would find changes: `componentsStamp` when this
    // object's components are added or removed; `treeStamp` also when that happens at any object
    // below, or when an object below is added, removed, reordered, or switched on or off. Keepers of
    // search results compare them instead of searching again.
    uint64_t componentsStamp() const { return m_ComponentsStamp; }
    uint64_t treeStamp() const { return m_TreeStamp; }

    // Calls the method of that name, bound by reflection, on every component that has one. Returns
    // whether any had it.
    bool sendMessage(std::string_view method, const Value& argument = {});
    // The same on this object and every active descendant.
    void broadcastMessage(std::string_view method, const Value& argument = {});

    // An active object by name or by absolute path ("/GameSpace/PLAYER") in the loaded scenes.
    static Ref<GameObject> find(std::string_view nameOrPath);

    static void describe(Type<GameObject>& type);

  private:
    friend class Transform;
    friend struct SceneAccess;
    template <class T>
    static std::vector<Ref<T>> castAll(const std::vector<Ref<Component>>& all) {
        std::vector<Ref<T>> out;
        out.reserve(all.size());
        for (auto& c : all) out.push_back(c.template as<T>());
        return out;
    }

    // Marks this object's tree, and every one above, as changed (and its components, when asked).
    void touch(bool components = false);

    Transform m_Transform;
    Scene* m_Scene = nullptr;
    std::vector<std::shared_ptr<Component>> m_Components;
    std::string m_Tag;
    int m_Layer = 0;
    bool m_Active = true;
    bool m_Destroying = false;
    uint64_t m_ComponentsStamp = 0;
    uint64_t m_TreeStamp = 0;
};

}  // namespace Braxo
