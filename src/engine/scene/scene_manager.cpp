/*
 * Loads and unloads scenes in two steps: load and unload only queue a request and hand back its
 * operation, and applyPending later works through the queue in order. m_Scenes owns the loaded
 * scenes, while m_Active is a plain pointer to the active one and has to be moved on when its
 * scene goes. The operation tells the caller the outcome: done is set on success and failure
 * alike, and failed tells them apart.
 */
#include "engine/scene/core.h"

namespace Braxo {

namespace {

void unloadObjects(Scene& scene) {
    // The copy keeps the loop valid and each root alive even if destroying one changes the scene's
    // own list.
    std::vector<std::shared_ptr<GameObject>> roots = SceneAccess::roots(scene);
    for (auto& root : roots) detail::destroyNow(*root);
    SceneAccess::roots(scene).clear();
}

}  // namespace

std::vector<Ref<GameObject>> Scene::rootObjects() const {
    std::vector<Ref<GameObject>> out;
    out.reserve(m_Roots.size());
    for (auto& root : m_Roots)
        if (!root->isDestroyed()) out.push_back(root);
    return out;
}

Scene& SceneManager::active() {
    return *m_Active;
}

Scene* SceneManager::find(std::string_view name) {
    for (auto& scene : m_Scenes)
        if (scene->name() == name) return scene.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::loadedScenes() {
    std::vector<Scene*> out;
    for (auto& scene : m_Scenes) out.push_back(scene.get());
    return out;
}

void SceneManager::setActive(Scene& scene) {
    for (auto& s : m_Scenes)
        if (s.get() == &scene) m_Active = &scene;
}

std::shared_ptr<LoadOperation> SceneManager::load(std::string name, LoadMode mode) {
    auto operation = std::make_shared<LoadOperation>();
    m_Pending.push_back({std::move(name), mode, false, operation});
    return operation;
}

std::shared_ptr<LoadOperation> SceneManager::unload(std::string_view name) {
    auto operation = std::make_shared<LoadOperation>();
    // The unload branch of applyPending does not read the mode, so Additive only fills the field.
    m_Pending.push_back({std::string(name), LoadMode::Additive, true, operation});
    return operation;
}

void SceneManager::keepAcrossScenes(GameObject& object) {
    // The whole tree moves, since a child left under its parent would be destroyed with the
    // parent's scene.
    GameObject& root = object.transform().root().gameObject();
    if (root.scene() == m_Kept.get() || !root.scene()) return;
    std::shared_ptr<GameObject> self = detail::detach(root);
    detail::attachTo(root, self, nullptr, m_Kept.get());
}

void SceneManager::applyPending() {
    // Requests queued while this runs, say by the scene builder, land in the emptied m_Pending and
    // wait for the next call.
    std::vector<Pending> pending = std::move(m_Pending);
    m_Pending.clear();
    for (Pending& p : pending) {
        if (p.unload) {
            Scene* scene = find(p.name);
            if (!scene) {
                logError("cannot unload scene '" + p.name + "': it is not loaded");
                p.operation->failed = true;
            } else {
                unloadObjects(*scene);
                scene->m_Loaded = false;
                std::erase_if(m_Scenes, [&](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
                // The list is not left empty, so front() below is valid and an unloaded active
                // scene has a successor.
                if (m_Scenes.empty()) m_Scenes.push_back(std::make_unique<Scene>(""));
                if (m_Active == scene) m_Active = m_Scenes.front().get();
                m_Scenes.front()->m_Loaded = true;
            }
            p.operation->done = true;
            continue;
        }
        // The scene is built before it counts as loaded, so that its objects come alive together,
        // and a scene that does not exist leaves the loaded ones alone.
        auto scene = std::make_unique<Scene>(p.name);
        m_Building = scene.get();
        // Stays true when there is no builder; the load then yields an empty scene.
        bool found = true;
        if (m_Builder) detail::guarded("scene builder", nullptr, [&] { found = m_Builder(*scene); });
        m_Building = nullptr;
        if (!found) {
            logError("there is no scene named '" + p.name + "'");
            p.operation->failed = true;
            p.operation->done = true;
            continue;
        }
        if (p.mode == LoadMode::Single) {
            std::vector<std::unique_ptr<Scene>> old = std::move(m_Scenes);
            m_Scenes.clear();
            for (auto& s : old) {
                unloadObjects(*s);
                s->m_Loaded = false;
            }
            m_SingleLoadDone = true;
        }
        // Taken before the move below, which leaves `scene` null.
        Scene& made = *scene;
        m_Scenes.push_back(std::move(scene));
        made.m_Loaded = true;
        // Set before the objects are refreshed, so code run by the refresh already finds the new
        // scene active. An additive load leaves m_Active as it was.
        if (p.mode == LoadMode::Single) m_Active = &made;
        for (auto& root : std::vector<std::shared_ptr<GameObject>>(made.m_Roots))
            if (root->activeInHierarchy()) detail::refreshTree(*root);
        p.operation->done = true;
    }
}

}  // namespace Braxo
