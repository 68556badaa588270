/*
 * Serves assets from bundles in two ways. A cAssetBundle holds its own transfer and opens assets
 * straight from its bundle, which is how the play, game and sound holders work. The caches and the
 * master data go through the cResources registry instead, and a cCacheManager only keeps the
 * names, ordered by use, to decide what the registry releases. Loads give an empty ref until the
 * bundle is there, so callers start a Download first and wait for it to finish.
 */
#include "content/asset_holders.h"

#include <algorithm>

#include "content/resources.h"
#include "content/www.h"
#include "core/debug.h"
#include "core/game_manager.h"
#include "engine/assets/asset_store.h"
#include "engine/base/format.h"

namespace Braxo::Sys {

std::map<std::string, std::unique_ptr<cCacheManager>, std::less<>> cCacheManager::s_cacheManagerList;

namespace {

constexpr int kUnitCache = 20;
constexpr int kUnitLargeIconCache = 10;
constexpr int kLowMemoryCache = 5;

// A bundle that is not ready gives an empty ref without a log entry. An asset of the wrong type
// counts as missing and is logged as such; a null type accepts whatever is found.
Ref<Object> loadFrom(cAssetBundle& holder, const std::string& path, const TypeInfo* type) {
    Ref<LoadedBundle> bundle = holder.assetBundle();
    if (!bundle) return {};
    Ref<Object> found = bundle->load(path);
    if (found && type && !found->type().isA(*type)) found = {};
    if (!found) cDebug::LogError("missing " + path);
    return found;
}

}  // namespace

// ---- whole bundles

cAssetBundle::~cAssetBundle() {
    // Lets go of the transfer only; closing the bundle takes an explicit Unload.
    dispose();
}

void cAssetBundle::Download() {
    Unload();
    // A copy for the callback to capture, so that it does not depend on this holder still existing
    // when the transfer ends.
    std::string name = m_assetBundleName;
    m_dependencies = cResources::Dependencies(name);
    if (!m_dependencies.empty()) cResources::PreloadAssetBundles(m_dependencies);
    m_www = cWWW::Create(name, true, [name](cWWW&) { cDebug::Log("onSuccessDownload(" + name + ")"); });
}

void cAssetBundle::Unload() {
    // The bundle is reached through m_www, so it has to be unloaded before dispose drops the
    // transfer. A transfer still under way has no bundle yet and is just disposed of.
    if (Ref<LoadedBundle> bundle = assetBundle()) bundle->unload(true);
    dispose();
}

void cAssetBundle::dispose() {
    if (m_www) m_www->Dispose();
    m_www.reset();
}

Ref<LoadedBundle> cAssetBundle::assetBundle() const {
    // After dispose this is empty even if the bundle is still open, and isDownloaded turns false
    // with it.
    if (!m_www || !m_www->isDone()) return {};
    return m_www->assetBundle();
}

bool cAssetBundle::isDownloaded() const {
    if (!assetBundle()) return false;
    // With no dependencies this is true at once, and the holder's own bundle alone decides.
    return std::all_of(m_dependencies.begin(), m_dependencies.end(),
                       [](const std::string& needed) { return cResources::IsRegistAssetBundle(needed); });
}

float cAssetBundle::progress() const {
    return m_www ? m_www->progress() : 0.0f;
}

bool cAssetBundle::IsVersionCached() const {
    return cWWW::IsVersionCached(m_assetBundleName);
}

// ---- recently-used caches

cCacheManager* cCacheManager::Instance(eCacheType type) {
    // Matters only on the call that creates the cache, since an existing one keeps its capacity.
    bool low = cSysInfo::isLowMemory();
    switch (type) {
        case eCacheType::Unit:
            return Instance("unit", low ? kLowMemoryCache : kUnitCache);
        case eCacheType::UnitLargeIcon:
            return Instance("unitLargeIcon", low ? kLowMemoryCache : kUnitLargeIconCache);
    }
    return nullptr;
}

cCacheManager* cCacheManager::Instance(const std::string& name, int capacity) {
    auto it = s_cacheManagerList.find(name);
    // The capacity is used for a new name only: asking for "unit" with 20 and later with 5 returns
    // the same cache, still holding 20.
    if (it == s_cacheManagerList.end())
        it = s_cacheManagerList.emplace(name, std::unique_ptr<cCacheManager>(new cCacheManager(capacity)))
                 .first;
    return it->second.get();
}

void cCacheManager::Unload() {
    for (auto& [name, cache] : s_cacheManagerList) cache->unload();
}

void cCacheManager::Clear() {
    // Destroys the caches without releasing their bundles from the registry, which is the work of
    // Unload. Pointers handed out by Instance are invalid afterwards.
    s_cacheManagerList.clear();
}

// A listed bundle whose download was given up is neither in nor on its way: it is asked for again.
void cCacheManager::refresh(const std::string& name) {
    // The name must be in the list, as erase needs a valid position; both callers check this
    // first.
    auto it = std::find(m_cachedAssetList.begin(), m_cachedAssetList.end(), name);
    m_cachedAssetList.erase(it);
    m_cachedAssetList.push_back(name);
    if (!cResources::IsRegistAssetBundle(name) && !cResources::IsRequested(name))
        cResources::PreloadAssetBundles({name});
}

void cCacheManager::download(const std::string& name) {
    if (std::find(m_cachedAssetList.begin(), m_cachedAssetList.end(), name) != m_cachedAssetList.end()) {
        refresh(name);
        return;
    }
    // The front is the name unused for longest: with a capacity of 5 and a to e listed, f releases
    // a and leaves b to f. The empty check lets a cache of capacity 0 still take one name.
    if (static_cast<int>(m_cachedAssetList.size()) >= m_cacheMax && !m_cachedAssetList.empty()) {
        cResources::RemoveAssetBundle(m_cachedAssetList.front(), true);
        m_cachedAssetList.erase(m_cachedAssetList.begin());
    }
    m_cachedAssetList.push_back(name);
    cResources::PreloadAssetBundles({name});
}

// Names already cached are refreshed first, so that they are not evicted by the new ones.
void cCacheManager::download(const std::vector<std::string>& names) {
    // With a capacity of 2, a and b listed and c and a wanted, a is moved behind b first, so c
    // releases b. Taken in the given order, c would have released a.
    std::vector<std::string> fresh;
    for (const std::string& name : names) {
        if (std::find(m_cachedAssetList.begin(), m_cachedAssetList.end(), name) == m_cachedAssetList.end()) {
            fresh.push_back(name);
            continue;
        }
        refresh(name);
    }
    // Goes through the single download, which looks at the list again, so a name given twice is
    // added once and then refreshed.
    for (const std::string& name : fresh) download(name);
}

void cCacheManager::unload() {
    for (const std::string& name : m_cachedAssetList) cResources::RemoveAssetBundle(name, true);
    m_cachedAssetList.clear();
}

Ref<Object> cCacheManager::load(std::string_view path) const {
    // Does not count as use: only download moves a name to the end of the list. The path is looked
    // up in the registry as a whole, not just among this cache's bundles.
    return cResources::Load(path);
}

// ---- the three holders

cAssetBundle& cPlayAsset::holder() {
    static cAssetBundle s_holder{std::string(ASSET_BUNDLE_NAME)};
    return s_holder;
}

Ref<Object> cPlayAsset::Load(std::string_view path, const TypeInfo* type) {
    std::string full(path);
    // "Play/Foo" becomes "Assets/ABResources/Play/Foo.prefab"; a path with another beginning is
    // taken as complete.
    if (path.starts_with("Play")) full = format("Assets/ABResources/{0}.prefab", path);
    return loadFrom(holder(), full, type);
}

cAssetBundle& cGameAsset::holder() {
    static cAssetBundle s_holder{std::string(ASSET_BUNDLE_NAME)};
    return s_holder;
}

void cGameAsset::Download(bool unloadFirst) {
    if (unloadFirst) Unload();
    holder().Download();
}

Ref<Object> cGameAsset::Load(std::string_view path, const TypeInfo* type) {
    std::string full(path);
    // "Effect/Foo" becomes "Assets/ABResources/Game/Effect/Foo.prefab".
    if (path.starts_with("Effect")) full = format("Assets/ABResources/Game/{0}.prefab", path);
    return loadFrom(holder(), full, type);
}

cAssetBundle& cSeAsset::holder() {
    static cAssetBundle s_holder{std::string(ASSET_BUNDLE_NAME)};
    return s_holder;
}

void cSeAsset::Download(bool unloadFirst) {
    if (unloadFirst) Unload();
    holder().Download();
}

Ref<Object> cSeAsset::Load(std::string_view path, const TypeInfo* type) {
    // No short form here: the path must be given just as the bundle lists it.
    return loadFrom(holder(), std::string(path), type);
}

bool cSeAsset::Contains(std::string_view path) {
    Ref<LoadedBundle> bundle = holder().assetBundle();
    // Also false while the bundle is not ready, and unlike Load it logs nothing for a missing
    // path.
    return bundle && bundle->contains(path);
}

// ---- the master-data marker

void cMasterData::Download() {
    // Released first, so that the registry is asked for the marker afresh.
    Unload();
    cResources::PreloadAssetBundles({std::string(MASTER_DATA_ABNAME)});
}

void cMasterData::Unload() {
    cResources::RemoveAssetBundle(MASTER_DATA_ABNAME, true);
}

Ref<Object> cMasterData::resource() {
    // isDownloaded relies on this being empty until the marker can be loaded.
    return cResources::Load(MASTER_DATA_PATH);
}

}  // namespace Braxo::Sys
