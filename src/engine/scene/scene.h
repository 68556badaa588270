// Scenes: a named set of root objects. One is active; others may be loaded beside it. Objects kept
// across scenes live in a scene of their own that is never unloaded.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/object.h"

namespace Braxo {

class GameObject;

class Scene {
  public:
    explicit Scene(std::string name) : m_Name(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return m_Name; }
    bool loaded() const { return m_Loaded; }
    // A snapshot of the roots, in order.
    std::vector<Ref<GameObject>> rootObjects() const;

  private:
    friend class SceneManager;
    friend struct SceneAccess;
    std::string m_Name;
    std::vector<std::shared_ptr<GameObject>> m_Roots;
    bool m_Loaded = false;
};

// An operation that finishes in a later frame; a routine can wait for it with
// `co_await until([op] { return op->done(); })`.
struct LoadOperation {
    bool done = false;
    bool failed = false;
};

enum class LoadMode { Single, Additive };

class SceneManager {
  public:
    // Fills a newly made scene with its objects; returns false when there is no scene of that name.
    // The content layer installs it; without one, scenes start empty.
    using Builder = std::function<bool(Scene& scene)>;
    void setBuilder(Builder builder) { m_Builder = std::move(builder); }

    Scene& active();
    Scene* find(std::string_view name);
    std::vector<Scene*> loadedScenes();
    void setActive(Scene& scene);

    // Loads a scene. A single load unloads every other scene (but the kept objects) first. The load
    // takes place between frames, so that the handler that asked for it finishes; the operation
    // reports when the scene is there.
    std::shared_ptr<LoadOperation> load(std::string name, LoadMode mode = LoadMode::Single);
    // Unloads a scene between frames: its objects are destroyed and their onDestroy hooks run.
    std::shared_ptr<LoadOperation> unload(std::string_view name);
    // Moves a root object (and its children) into the scene of kept objects.
    void keepAcrossScenes(GameObject& object);

    // Carries out the loads and unloads asked for (the engine calls it between frames).
    void applyPending();

  private:
    friend struct SceneAccess;
    Builder m_Builder;
    std::vector<std::unique_ptr<Scene>> m_Scenes;
    Scene* m_Active = nullptr;
    std::unique_ptr<Scene> m_Kept;
    Scene* m_Building = nullptr;  // the scene whose builder is running: new roots go there
    bool m_SingleLoadDone = false;
    struct Pending {
        std::string name;
        LoadMode mode;
        bool unload;
        std::shared_ptr<LoadOperation> operation;
    };
    std::vector<Pending> m_Pending;
};

}  // namespace Braxo
