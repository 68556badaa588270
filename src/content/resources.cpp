#include "content/resources.h"

#include <algorithm>

#include "content/version.h"
#include "content/www.h"
#include "core/debug.h"
#include "core/debug_setting.h"
#include "core/game_manager.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/asset_types.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace Braxo::Sys {

std::unique_ptr<cResources> cResources::s_instance;

namespace {

constexpr std::string_view kBuiltInPrefix = "Assets/Resources/";

bool isDownload() {
    return cDebugSetting::assetBundleFrom() == eAssetBundleFrom::DOWNLOAD;
}

bool contains(const std::vector<std::string>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

std::string_view fileStem(std::string_view path) {
    std::string_view file = path.substr(path.rfind('/') + 1);
    return file.substr(0, file.rfind('.'));
}

// The key of a sprite: beside the listed file of the same name, else under the bundle's name.
std::string spriteKey(const std::vector<std::string>& paths, std::string_view bundle,
                      std::string_view sprite) {
    std::string name = lowerAscii(sprite);
    for (const std::string& path : paths) {
        size_t slash = path.rfind('/');
        if (slash != std::string::npos && fileStem(path) == name)
            return path.substr(0, slash) + "/" + name + ".spr";
    }
    return format("{0}#{1}", bundle, name);
}

// Templates made on another platform name their shaders; each is replaced by this platform's own
// shader of the same name.
void refreshShaders(GameObject& root) {
    for (Ref<Component> component : root.getComponentsInChildren(typeOf<Renderer>(), true)) {
        auto* renderer = static_cast<Renderer*>(component.get());
        if (!renderer) continue;
        for (const Ref<Material>& material : renderer->sharedMaterials()) {
            if (!material || !material->shader()) continue;
            if (Ref<Shader> found = Shader::find(material->shader()->name())) material->setShader(found);
        }
    }
}

// Whether the manifest lists the bundle among the bundles that another one needs.
bool isNeeded(const std::optional<std::map<std::string, std::vector<std::string>, std::less<>>>& lists,
              std::string_view name) {
    if (!lists) return false;
    for (const auto& [bundle, needs] : *lists)
        if (bundle != name && contains(needs, name)) return true;
    return false;
}

bool holdsScene(const LoadedBundle& bundle) {
    for (const std::string& path : bundle.assetPaths())
        if (bundle.kindOf(path) == AssetKind::Scene) return true;
    return false;
}

}  // namespace

void cAssetData::Remove() {
    if (ReferenceCount >= 1 || !m_obj) return;
    destroyImmediate(Ref<Object>(m_obj));
    m_obj.reset();
}

cResources::cResources() {
    bool low = cSysInfo::isLowMemory();
    if (low) cDebug::Log("[cResources]Memory Low");
    m_www.resize(low ? LOW_MEMORY_SLOT_COUNT : SLOT_COUNT);
}

cResources::~cResources() {
    for (auto& slot : m_www)
        if (slot) slot->Dispose();
}

cResources& cResources::Instance() {
    if (!s_instance) s_instance.reset(new cResources());
    return *s_instance;
}

void cResources::Startup() {
    if (isDownload()) LoadDependenceAssetBundle();
}

bool cResources::IsDoneStartup() {
    if (!isDownload()) return true;
    return s_instance && s_instance->m_dependenceLists.has_value();
}

void cResources::Update() {
    if (!s_instance) return;
    cResources& self = *s_instance;
    if (self.m_unloadAsync) self.m_unloadAsync = false;
    if (self.updateLoad()) return;
    if (!self.m_assetBundleBuffer) return;
    if (!self.m_assetBundleBuffer->empty()) {
        auto next = self.m_assetBundleBuffer->begin() + static_cast<std::ptrdiff_t>(self.nextToRegist());
        cAssetBundleBox box = std::move(*next);
        self.m_assetBundleBuffer->erase(next);
        self.registAssetBundle(box.m_AssetBundle, box.m_AssetBundleName);
        // A bundle that others need stays open while it is registered, so that a bundle loaded
        // later that needs it links to its assets, and so does one that holds a scene, which is
        // loaded from its bundle; its release closes it. Any other bundle's file is let go at
        // once, and may be opened again by whoever downloads it.
        if (box.m_AssetBundle) {
            if (self.m_registAssetLists.contains(box.m_AssetBundleName) &&
                !self.m_openBundles.contains(box.m_AssetBundleName) &&
                (isNeeded(self.m_dependenceLists, box.m_AssetBundleName) || holdsScene(*box.m_AssetBundle)))
                self.m_openBundles[box.m_AssetBundleName] = box.m_AssetBundle;
            else
                box.m_AssetBundle->unload(false);
        }
    }
    if (self.m_assetBundleBuffer && self.m_assetBundleBuffer->empty()) self.m_assetBundleBuffer.reset();
}

// The buffered bundle to register next: the first whose dependencies are all registered, so
// that its links into them resolve as its assets load. When every buffered bundle still waits for
// another (bundles that need each other), the first is taken.
size_t cResources::nextToRegist() const {
    const std::deque<cAssetBundleBox>& buffer = *m_assetBundleBuffer;
    if (!m_dependenceLists) return 0;
    for (size_t i = 0; i < buffer.size(); ++i) {
        auto it = m_dependenceLists->find(buffer[i].m_AssetBundleName);
        if (it == m_dependenceLists->end()) return i;
        bool ready = std::none_of(it->second.begin(), it->second.end(), [&](const std::string& needed) {
            return needed != buffer[i].m_AssetBundleName && isInBuffer(needed);
        });
        if (ready) return i;
    }
    return 0;
}

// Busy while an unload runs, before the manifest, with nothing asked for, or while a slot works;
// otherwise idle, and registration may go on.
bool cResources::updateLoad() {
    if (m_unloadAsync || !m_dependenceLists || !m_assetBundleBuffer) return true;
    if (!m_loadQueue.empty()) {
        for (size_t i = 0; i < m_www.size(); ++i) {
            if (m_www[i]) continue;
            std::string name = std::move(m_loadQueue.front());
            m_loadQueue.pop_front();
            startInSlot(i, std::move(name));
            return true;
        }
    }
    return busySlots() > 0;
}

void cResources::startInSlot(size_t slot, std::string name) {
    fillSlot(slot, cWWW::Create(
                       std::move(name), true,
                       [](cWWW& www) {
                           if (s_instance)
                               s_instance->onSuccess(www);
                           else
                               www.Dispose();
                       },
                       true,
                       [](cWWW& www) {
                           if (s_instance) s_instance->onGivenUp(www);
                       }));
}

// The player gave the download up. It leaves its slot and the list of what was asked for; so does
// everything else on its way, which the same screen asked for and which would only fail into the
// retry window again, one after the other. What has arrived stays and is registered.
void cResources::onGivenUp(const cWWW& www) {
    forget(www.name());
    std::shared_ptr<cWWW> keep;  // the slot's hold may be the last: it goes when this returns
    for (auto& slot : m_www)
        if (slot.get() == &www) keep = std::move(slot);
    if (m_givingUp) return;
    m_givingUp = true;
    ++s_givenUpCount;
    while (!m_loadQueue.empty()) {
        forget(m_loadQueue.front());
        m_loadQueue.pop_front();
    }
    for (auto& slot : m_www)
        if (slot && slot->canGiveUp()) {
            std::shared_ptr<cWWW> other = slot;
            other->giveUp();
            if (slot == other) slot.reset();
        }
    m_givingUp = false;
}

void cResources::forget(std::string_view name) {
    if (auto it = std::find(m_loadAssetList.begin(), m_loadAssetList.end(), name);
        it != m_loadAssetList.end())
        m_loadAssetList.erase(it);
    if (!contains(m_givenUp, name)) m_givenUp.emplace_back(name);
    cDebug::Log("[cResources]given up : " + std::string(name));
}

// A transfer served from the cache may finish inside its own start, before it stands in its slot;
// then the slot stays free for the next name, as if the transfer had passed it on.
void cResources::fillSlot(size_t slot, std::shared_ptr<cWWW> www) {
    if (www && m_finishedInStart == www.get()) {
        m_finishedInStart = nullptr;
        if (!m_loadQueue.empty()) {
            std::string next = std::move(m_loadQueue.front());
            m_loadQueue.pop_front();
            startInSlot(slot, std::move(next));
        }
        return;
    }
    m_www[slot] = std::move(www);
}

size_t cResources::busySlots() const {
    return std::count_if(m_www.begin(), m_www.end(), [](const auto& slot) { return slot != nullptr; });
}

void cResources::LoadDependenceAssetBundle() {
    cResources& self = Instance();
    if (self.m_dependenceLists || self.isQueued(MANIFEST_FILE) || self.isInSlot(MANIFEST_FILE)) return;
    for (auto& slot : self.m_www) {
        if (slot) continue;
        self.fillSlot(static_cast<size_t>(&slot - self.m_www.data()),
                      cWWW::Create(std::string(MANIFEST_FILE), false, [](cWWW& www) {
                          if (s_instance)
                              s_instance->onManifest(www);
                          else
                              www.Dispose();
                      }));
        return;
    }
}

// A manifest bundle that holds no manifest is a failed download: start-up would otherwise wait
// for it for ever.
void cResources::onManifest(cWWW& www) {
    Ref<LoadedBundle> bundle = www.assetBundle();
    Ref<ManifestAsset> manifest;
    if (bundle) manifest = bundle->load<ManifestAsset>(Manifest::kEntryPath);
    if (!manifest) {
        cDebug::LogError("abManifest is null.");
        www.Fail("abManifest is null.");
        return;
    }
    if (!m_dependenceLists) m_dependenceLists.emplace();
    for (const ManifestBundle& entry : manifest->manifest().bundles())
        (*m_dependenceLists)[entry.name] = entry.allDependencies;
    bundle->unload(true);
    www.Dispose();
    passSlotOn(www);
}

void cResources::PreloadAssetBundles(const std::vector<std::string>& names) {
    if (!isDownload()) return;
    cResources& self = Instance();
    if (!self.m_assetBundleBuffer) self.m_assetBundleBuffer.emplace();
    LoadDependenceAssetBundle();
    for (const std::string& name : names) {
        if (self.m_registAssetLists.contains(name)) {
            cDebug::Log("[cResources]registedAssetBundle");
            continue;
        }
        if (self.isQueued(name)) cDebug::Log("[cResources]containLoadQueue");
        if (!self.m_dependenceLists || !self.m_dependenceLists->contains(name))
            cDebug::Log("[cResources]containDependenceList");
        if (self.isRequested(name)) {
            cDebug::Log("[cResources]containLoadingList");
            continue;
        }
        // Asked for again after a release while it is still on its way (queued, downloading, or
        // downloaded and waiting to be registered): it is wanted once more, so it is registered
        // when its turn comes instead of being thrown away. It is not fetched a second time: the
        // copy on its way stays open until it is registered.
        if (self.isInSlot(name)) cDebug::Log("[cResources]downloading");
        std::erase(self.m_givenUp, name);
        self.m_loadAssetList.push_back(name);
        if (!self.isQueued(name) && !self.isInSlot(name) && !self.isInBuffer(name))
            self.m_loadQueue.push_back(name);
    }
}

void cResources::onSuccess(cWWW& www) {
    const std::string& name = www.name();
    cDebug::Log("[cResources]downLoad Succeed : " + name);
    Ref<LoadedBundle> bundle = www.assetBundle();
    if (isRequested(name)) {
        if (!m_assetBundleBuffer) m_assetBundleBuffer.emplace();
        m_assetBundleBuffer->push_back({bundle, name});
        if (m_dependenceLists)
            if (auto it = m_dependenceLists->find(name); it != m_dependenceLists->end())
                for (const std::string& dependency : it->second)
                    if (!m_registAssetLists.contains(dependency) && !isInBuffer(dependency) &&
                        !isQueued(dependency) && !isInSlot(dependency)) {
                        // A dependency is kept when it arrives, so that the links of the bundle
                        // that needs it resolve when that bundle's assets are loaded.
                        m_loadAssetList.push_back(dependency);
                        m_loadQueue.push_back(dependency);
                    }
    } else if (bundle) {
        bundle->unload(true);
    }
    www.Dispose();
    passSlotOn(www);
}

void cResources::passSlotOn(const cWWW& www) {
    for (size_t i = 0; i < m_www.size(); ++i) {
        if (m_www[i].get() != &www) continue;
        std::shared_ptr<cWWW> keep = std::move(m_www[i]);
        if (!m_loadQueue.empty()) {
            std::string next = std::move(m_loadQueue.front());
            m_loadQueue.pop_front();
            startInSlot(i, std::move(next));
        }
        return;
    }
    m_finishedInStart = &www;  // still being started: fillSlot frees its slot
}

void cResources::RegistAssetBundle(const Ref<LoadedBundle>& bundle, std::string_view name) {
    if (s_instance) s_instance->registAssetBundle(bundle, name);
}

void cResources::registAssetBundle(const Ref<LoadedBundle>& bundle, std::string_view name) {
    if (!bundle) {
        cDebug::LogError("RegistBundle - null AssetBundle : " + std::string(name));
        return;
    }
    if (m_registAssetLists.contains(name)) {
        cDebug::Log("RegistBundle - Alredy Registed : " + std::string(name));
        return;
    }
    cDebug::Log("registStart : " + std::string(name));
    std::vector<std::string> paths = bundle->assetPaths();
    std::vector<std::string> keys = paths;
    for (const std::string& path : paths) {
        if (auto it = m_entryAssets.find(path); it != m_entryAssets.end()) {
            ++it->second->ReferenceCount;
            continue;
        }
        std::shared_ptr<Object> asset = bundle->load(path).lock();
        if (!asset) {
            cDebug::LogError("RegistBundle - null Object : " + std::string(name) + " . " + path);
            continue;
        }
        registAsset(name, path, std::move(asset));
    }
    for (AssetPart& sprite : bundle->sprites()) {
        std::string key = spriteKey(paths, name, sprite.name);
        if (auto it = m_entryAssets.find(key); it != m_entryAssets.end()) {
            ++it->second->ReferenceCount;
        } else if (std::shared_ptr<Object> object = sprite.object.lock()) {
            registAsset(name, key, std::move(object));
        }
        keys.push_back(key);
    }
    m_registAssetLists[std::string(name)] = std::move(keys);
}

void cResources::registAsset(std::string_view bundleName, const std::string& key,
                             std::shared_ptr<Object> asset) {
    if (auto* root = dynamic_cast<GameObject*>(asset.get())) refreshShaders(*root);
    m_entryAssets[key] = std::make_unique<cAssetData>(std::move(asset));
    cDebug::Log("RegistBundle - Add Entry : " + std::string(bundleName) + " . " + key);
}

Ref<Object> cResources::Load(std::string_view path, const TypeInfo* type) {
    if (path.empty()) {
        cDebug::LogError("load : アセット名が指定されていません");
        return {};
    }
    auto fits = [type](const Ref<Object>& found) -> Ref<Object> {
        if (!found || !type || found->type().isA(*type)) return found;
        return {};
    };
    if (s_instance) {
        auto it = s_instance->m_entryAssets.find(lowerAscii(path));
        if (it != s_instance->m_entryAssets.end()) return fits(it->second->Obj());
    }
    if (size_t at = path.find(kBuiltInPrefix); at != std::string_view::npos) {
        std::string_view rest = path.substr(at + kBuiltInPrefix.size());
        // Some callers name a built-in resource without its extension; only a real one is cut.
        size_t dot = rest.rfind('.');
        size_t slash = rest.rfind('/');
        if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash))
            rest = rest.substr(0, dot);
        if (!AssetStore::exists()) return {};
        return AssetStore::current().loadBuiltIn(rest, type);
    }
    cDebug::Log("[cResources]" + std::string(path) + " is not found.");
    return {};
}

void cResources::RemoveAssetBundle(std::string_view name, bool unload) {
    if (s_instance) s_instance->removeAssetBundle(name, unload);
}

void cResources::RemoveAssetBundles(const std::vector<std::string>& names, bool unload) {
    for (const std::string& name : names) RemoveAssetBundle(name, unload);
}

void cResources::removeAssetBundle(std::string_view name, bool unload) {
    if (auto it = std::find(m_loadAssetList.begin(), m_loadAssetList.end(), name);
        it != m_loadAssetList.end())
        m_loadAssetList.erase(it);
    auto registered = m_registAssetLists.find(name);
    if (registered == m_registAssetLists.end()) {
        cDebug::Log("Remove AssetBundle - No Registed : " + std::string(name));
        return;
    }
    for (const std::string& key : registered->second) {
        auto it = m_entryAssets.find(key);
        if (it == m_entryAssets.end()) {
            cDebug::Log("Remove Asset - No Entry : " + key);
            continue;
        }
        if (--it->second->ReferenceCount < 1) {
            cDebug::Log("Remove Asset - Remove : " + key);
            it->second->Remove();
            m_entryAssets.erase(it);
        }
    }
    m_registAssetLists.erase(registered);
    closeBundle(name);
    m_removeSize += cVersion::GetSize(name);
    if (m_removeSize >= REMOVE_SIZE_TO_UNLOAD && unload && !m_unloadAsync) unloadUnusedAssets(true);
}

void cResources::UnloadUnusedAssets(bool force) {
    Instance().unloadUnusedAssets(force);
}

void cResources::unloadUnusedAssets(bool force) {
    if ((!force && m_removeSize < REMOVE_SIZE_TO_UNLOAD) || m_unloadAsync) return;
    // The store frees what nothing uses within the call, so the unload has ended before the next
    // frame looks at it.
    ++m_unloadCount;
    if (AssetStore::exists()) AssetStore::current().freeUnreferenced();
    m_removeSize = 0;
}

bool cResources::IsUnloadingAssets() {
    return s_instance && s_instance->m_unloadAsync;
}

bool cResources::IsRegistAssetBundle(std::string_view name) {
    return Instance().m_registAssetLists.contains(name);
}

bool cResources::IsRequested(std::string_view name) {
    return s_instance && s_instance->isRequested(name);
}

bool cResources::IsFailedAssetBundle(std::string_view name) {
    if (!s_instance || s_instance->m_registAssetLists.contains(name)) return false;
    const cResources& self = *s_instance;
    if (self.m_dependenceLists && !self.m_dependenceLists->contains(name)) return true;
    if (contains(self.m_givenUp, name) && !self.isRequested(name)) return true;
    return std::any_of(self.m_www.begin(), self.m_www.end(), [&](const auto& slot) {
        return slot && slot->name() == name && !slot->error().empty();
    });
}

bool cResources::IsGivenUp(std::string_view name) {
    return s_instance && contains(s_instance->m_givenUp, name) && !s_instance->isRequested(name);
}

std::vector<std::string> cResources::Dependencies(std::string_view name) {
    if (!s_instance || !s_instance->m_dependenceLists) return {};
    auto it = s_instance->m_dependenceLists->find(name);
    return it == s_instance->m_dependenceLists->end() ? std::vector<std::string>{} : it->second;
}

bool cResources::IsLoading() {
    if (!s_instance) return false;
    const cResources& self = *s_instance;
    return !self.m_loadQueue.empty() || self.busySlots() > 0 || self.m_assetBundleBuffer.has_value();
}

// The bundle's file is let go; the assets loaded from it live on as long as their entries do.
void cResources::closeBundle(std::string_view name) {
    auto it = m_openBundles.find(name);
    if (it == m_openBundles.end()) return;
    Ref<LoadedBundle> bundle = it->second;
    m_openBundles.erase(it);
    if (bundle) bundle->unload(false);
}

void cResources::Clear() {
    if (!s_instance) return;
    s_instance->m_registAssetLists.clear();
    s_instance->m_entryAssets.clear();
    while (!s_instance->m_openBundles.empty())
        s_instance->closeBundle(s_instance->m_openBundles.begin()->first);
}

void cResources::Remove() {
    if (!s_instance) return;
    Clear();
    s_instance->m_dependenceLists.reset();
    s_instance->m_assetBundleBuffer.reset();
    s_instance.reset();
}

const cAssetData* cResources::entry(std::string_view key) const {
    auto it = m_entryAssets.find(key);
    return it == m_entryAssets.end() ? nullptr : it->second.get();
}

bool cResources::isQueued(std::string_view name) const {
    return std::find(m_loadQueue.begin(), m_loadQueue.end(), name) != m_loadQueue.end();
}

bool cResources::isInSlot(std::string_view name) const {
    return std::any_of(m_www.begin(), m_www.end(),
                       [&](const auto& slot) { return slot && slot->name() == name; });
}

bool cResources::isInBuffer(std::string_view name) const {
    if (!m_assetBundleBuffer) return false;
    return std::any_of(m_assetBundleBuffer->begin(), m_assetBundleBuffer->end(),
                       [&](const cAssetBundleBox& box) { return box.m_AssetBundleName == name; });
}

bool cResources::isRequested(std::string_view name) const {
    return contains(m_loadAssetList, name);
}

}  // namespace Braxo::Sys
