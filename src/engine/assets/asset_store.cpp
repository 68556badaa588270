/*
 * Opens bundles, makes their assets on demand and lets go of them again. A load goes from path to
 * bundle entry to the loader of the entry's kind, which may load further assets through its
 * context; the result is kept in the bundle's m_Loaded, and callers get handles to it. Closing a
 * bundle either destroys its assets or moves them to the store's orphans, and freeUnreferenced
 * later removes whatever nothing uses. The loader table is shared by all stores, while contexts
 * look up needed bundles in the current store.
 */
#include "engine/assets/asset_store.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <iterator>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/assets/asset_types.h"
#include "engine/assets/loaders.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace Braxo {

// One asset made from an entry, with its parts. The baselines are the owner counts each had when
// the load finished: more owners than that means someone outside the store holds it.
struct LoadedBundle::Held {
    std::string path;
    std::shared_ptr<Object> asset;
    std::vector<std::pair<std::string, std::shared_ptr<Object>>> parts;
    long baseline = 0;
    std::vector<long> partBaselines;

    // A part that its own asset also owns may start at a count of 2; it is held outside from 3 on.
    // Comparing with a fixed 1 would keep such a part forever.
    bool heldOutside() const {
        if (asset.use_count() > baseline) return true;
        for (size_t i = 0; i < parts.size(); ++i)
            if (parts[i].second.use_count() > partBaselines[i]) return true;
        return false;
    }
};

namespace {

AssetStore* g_CurrentStore = nullptr;

std::array<AssetLoader, kAssetKindCount>& loaderTable() {
    // Built on first use, so a loader can be registered at any point without depending on the
    // order in which statics are initialised.
    static std::array<AssetLoader, kAssetKindCount> table = detail::defaultAssetLoaders();
    return table;
}

// "a/b/c.ext" -> "a/b/c"; a path whose last name has no dot is kept whole.
std::string_view withoutExtension(std::string_view path) {
    size_t slash = path.rfind('/');
    size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder: in "a.b/c" the dot is at 1 and the slash at
    // 3, so the path is kept whole.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return path;
    return path.substr(0, dot);
}

std::string_view fileName(std::string_view path) {
    size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::optional<std::vector<std::uint8_t>> readFile(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    // The extra parentheses keep this from being parsed as a function declaration. An empty file
    // gives an empty list, not an error.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    return bytes;
}

// Does nothing for an empty or already destroyed object, so meeting one object twice does no harm.
// A scene's tree goes first, while its asset can still name the holder.
void destroyObject(const std::shared_ptr<Object>& object) {
    if (!object || object->isDestroyed()) return;
    if (auto* scene = dynamic_cast<SceneAsset*>(object.get()))
        if (scene->holder()) destroyImmediate(Ref<Object>(scene->holder()));
    destroyImmediate(Ref<Object>(object));
}

// Calls `visit` with every object that a link inside a value points at.
void visitLinks(const FieldType& type, void* at, const std::function<void(Object*)>& visit);

void visitFieldsOf(const TypeInfo& type, void* object, const std::function<void(Object*)>& visit) {
    forEachField(type, object,
                 [&](const FieldInfo& f, void* address) { visitLinks(*f.type, address, visit); });
}

// Descends through lists, optionals, shared values and nested records, but only reports a link and
// does not follow it. Following is left to the caller, which can remember what it has seen and so
// survive links that form a circle.
void visitLinks(const FieldType& type, void* at, const std::function<void(Object*)>& visit) {
    switch (type.kind) {
        case FieldKind::Link:
            if (Object* target = type.getLink(at).get()) visit(target);
            return;
        case FieldKind::List:
            for (size_t i = 0, n = type.listSize(at); i < n; ++i)
                visitLinks(*type.element, type.listAt(at, i), visit);
            return;
        case FieldKind::Optional:
            if (type.hasValue(at)) visitLinks(*type.element, type.valueOf(at), visit);
            return;
        case FieldKind::Shared:
            if (type.hasValue(at)) visitFieldsOf(*type.target(), type.valueOf(at), visit);
            return;
        case FieldKind::Record:
            visitFieldsOf(*type.target(), at, visit);
            return;
        default:
            return;
    }
}

void visitComponentLinks(Component& component, const std::function<void(Object*)>& visit) {
    visitFieldsOf(component.type(), dynamic_cast<void*>(&component), visit);
}

// The links of an asset: of every component below it when it is an object tree, else its own fields.
void visitAssetLinks(Object& asset, const std::function<void(Object*)>& visit) {
    auto visitTree = [&](GameObject& root) {
        for (auto& c : root.getComponentsInChildren(typeOf<Component>(), true))
            if (Component* component = c.get()) visitComponentLinks(*component, visit);
    };
    // An object tree keeps its links in its components, so those are walked instead of the fields
    // of the GameObject itself.
    if (auto* object = dynamic_cast<GameObject*>(&asset)) {
        visitTree(*object);
    } else if (auto* scene = dynamic_cast<SceneAsset*>(&asset)) {
        if (scene->holder()) visitTree(*scene->holder());
    } else if (!dynamic_cast<Component*>(&asset)) {
        visitFieldsOf(asset.type(), dynamic_cast<void*>(&asset), visit);
    }
}

}  // namespace

// ---- kind loaders

void registerAssetLoader(AssetKind kind, AssetLoader loader) {
    // Takes effect for later loads in every store; assets already made stay as they are. An empty
    // function leaves the kind without a loader, which loadEntry then reports.
    loaderTable()[static_cast<size_t>(kind)] = std::move(loader);
}

bool hasAssetLoader(AssetKind kind) {
    return static_cast<bool>(loaderTable()[static_cast<size_t>(kind)]);
}

// Returned by value, so a replacement can hold on to the former loader after its slot has been
// overwritten.
AssetLoader assetLoader(AssetKind kind) {
    return loaderTable()[static_cast<size_t>(kind)];
}

// ---- the context a loader works in

LoadedBundle* AssetLoadContext::holder(std::string_view path) const {
    std::vector<const LoadedBundle*> seen;
    std::function<LoadedBundle*(LoadedBundle&)> search = [&](LoadedBundle& bundle) -> LoadedBundle* {
        // Bundles may need each other in a circle: with A needing B and B needing A, the search
        // would not end without this list. It also searches a bundle reached by two routes only
        // once.
        if (std::find(seen.begin(), seen.end(), &bundle) != seen.end()) return nullptr;
        seen.push_back(&bundle);
        if (bundle.contains(path)) return &bundle;
        if (!AssetStore::exists()) return nullptr;
        for (const std::string& needed : bundle.dependencies())
            if (LoadedBundle* open = AssetStore::current().find(needed).get())
                if (LoadedBundle* found = search(*open)) return found;
        return nullptr;
    };
    return search(m_Bundle);
}

bool AssetLoadContext::holds(std::string_view path) const {
    // "a.json#x" is looked up as "a.json", and without a '#' substr(0, npos) keeps the whole path.
    // Whether the part exists is not checked.
    return holder(path.substr(0, path.find('#'))) != nullptr;
}

Ref<Object> AssetLoadContext::load(std::string_view path) {
    LoadedBundle* bundle = holder(path.substr(0, path.find('#')));
    // The bundle that has the entry does the loading, with the '#' part still in the path. The
    // asset is therefore cached there, and lives and closes with that bundle rather than with the
    // one asking.
    Ref<Object> found = bundle ? bundle->load(path) : Ref<Object>();
    if (!found)
        error(
            "needs '" + std::string(path) + "', " +
            (bundle ? "which does not load" : "which neither the bundle nor an open bundle it needs holds"));
    return found;
}

void AssetLoadContext::addPart(std::string name, std::shared_ptr<Object> part) {
    // Empty parts are dropped. Names are not checked for repeats; LoadedBundle::load gives the
    // first match, so a later part of the same name is reached only through sprites().
    if (part) m_Parts.emplace_back(std::move(name), std::move(part));
}

void AssetLoadContext::error(std::string_view message) const {
    logError(m_Bundle.bundleName() + ": " + m_Path + ": " + std::string(message));
}

// ---- loaded bundles

LoadedBundle::LoadedBundle(AssetStore& store, Bundle bundle) : m_Store(&store), m_Bundle(std::move(bundle)) {
    setName(m_Bundle.name());
}

LoadedBundle::~LoadedBundle() = default;

std::vector<std::string> LoadedBundle::assetPaths() const {
    std::vector<std::string> out;
    out.reserve(m_Bundle.entries().size());
    for (const BundleEntry& entry : m_Bundle.entries()) out.push_back(entry.path);
    return out;
}

std::optional<AssetKind> LoadedBundle::kindOf(std::string_view path) const {
    const BundleEntry* entry = m_Bundle.find(path);
    return entry ? std::optional<AssetKind>(entry->kind) : std::nullopt;
}

// With "ui.json#Ok" the entry "ui.json" is loaded first and its parts are then compared with "ok"
// in lower case. An unknown part gives none without an error here, and the asset stays loaded.
Ref<Object> LoadedBundle::load(std::string_view path) {
    if (isDestroyed()) return {};
    size_t hash = path.find('#');
    const BundleEntry* entry = m_Bundle.find(path.substr(0, hash));
    if (!entry) return {};
    Held* held = loadEntry(*entry);
    if (!held) return {};
    if (hash == std::string_view::npos) return held->asset;
    std::string partName = lowerAscii(path.substr(hash + 1));
    for (auto& [name, part] : held->parts)
        if (lowerAscii(name) == partName) return part;
    return {};
}

// Gives the cached asset or makes it, and none after logging why. The pointer is good only while
// the entry stays in m_Loaded.
LoadedBundle::Held* LoadedBundle::loadEntry(const BundleEntry& entry) {
    if (auto it = m_Loaded.find(entry.path); it != m_Loaded.end()) {
        if (it->second->asset && !it->second->asset->isDestroyed()) return it->second.get();
        m_Loaded.erase(it);  // destroyed by someone else: made again
    }
    auto report = [&](const std::string& message) {
        logError(bundleName() + ": " + entry.path + ": " + message);
    };
    // If a links to b and b back to a, the second request for a finds its path here and fails,
    // where it would otherwise recurse without end. This also works across bundles, because a's
    // own bundle keeps the list.
    if (std::find(m_Loading.begin(), m_Loading.end(), entry.path) != m_Loading.end()) {
        report("needs itself to load");
        return nullptr;
    }
    const AssetLoader& loader = loaderTable()[static_cast<size_t>(entry.kind)];
    if (!loader) {
        report("no loader for " + std::string(assetKindName(entry.kind)) + " entries");
        return nullptr;
    }
    std::string error;
    std::optional<std::vector<std::uint8_t>> bytes = m_Bundle.read(entry, error);
    if (!bytes) {
        report(error);
        return nullptr;
    }
    // Should the loader cause this bundle to be unloaded, this extra owner keeps the object valid
    // for the lines after the call.
    std::shared_ptr<Object> keep = shared_from_this();
    AssetLoadContext context(*this, entry.path, entry.kind);
    std::shared_ptr<Object> asset;
    m_Loading.push_back(entry.path);
    // A std::exception becomes a failed load, so the path still comes off m_Loading below. Left
    // there, it would make every later load of the entry claim that it needs itself.
    try {
        asset = loader(*bytes, context);
    } catch (const std::exception& e) {
        report(std::string("loading failed: ") + e.what());
        asset = nullptr;
    }
    m_Loading.pop_back();
    // A failure is not remembered: the next load of this path reads the entry and runs the loader
    // again.
    if (!asset) return nullptr;
    // Only when the loader gave no name: "assets/ui/ok.png" becomes "ok".
    if (asset->name().empty()) asset->setName(std::string(withoutExtension(fileName(entry.path))));
    auto held = std::make_shared<Held>();
    held->path = entry.path;
    held->asset = std::move(asset);
    held->parts = std::move(context.m_Parts);
    // Counted only after the asset and parts have been moved into `held`. Counting while the local
    // pointer still shared the asset would set the baseline one too high and hide one outside
    // owner.
    held->baseline = held->asset.use_count();
    for (auto& part : held->parts) held->partBaselines.push_back(part.second.use_count());
    Held* out = held.get();
    m_Loaded[entry.path] = std::move(held);
    return out;
}

// Loads each atlas entry that is not loaded yet. One that fails has been logged by loadEntry and
// adds nothing to the list.
std::vector<AssetPart> LoadedBundle::sprites() {
    std::vector<AssetPart> out;
    if (isDestroyed()) return out;
    for (const BundleEntry& entry : m_Bundle.entries()) {
        if (entry.kind != AssetKind::SpriteAtlas) continue;
        if (Held* held = loadEntry(entry))
            for (auto& [name, part] : held->parts) out.push_back({name, part});
    }
    return out;
}

void LoadedBundle::unload(bool unloadAssets) {
    if (isDestroyed()) return;
    // One opener asking to keep the assets decides for all. With two openers, unload(false)
    // followed by unload(true) brings the count to 0 and closes the bundle with its assets kept.
    if (!unloadAssets) m_KeepAssets = true;
    if (--m_Openers > 0) return;
    m_Store->unload(*this, !m_KeepAssets);
}

// ---- the store

AssetStore::AssetStore() : m_Previous(g_CurrentStore) {
    g_CurrentStore = this;
}

AssetStore::~AssetStore() {
    // Everything is destroyed while this store is still the current one; only then does the
    // previous store take over again.
    unloadAll(true);
    if (m_BootHolder) unload(*m_BootHolder, true);
    for (auto& held : m_Orphans) destroyHeld(*held);
    m_Orphans.clear();
    if (g_CurrentStore == this) g_CurrentStore = m_Previous;
}

AssetStore& AssetStore::current() {
    if (!g_CurrentStore) throw std::logic_error("there is no asset store");
    return *g_CurrentStore;
}

bool AssetStore::exists() {
    return g_CurrentStore != nullptr;
}

Ref<LoadedBundle> AssetStore::open(std::vector<std::uint8_t> bytes, std::string& error) {
    // The name is inside the file, so the file has to be opened before a copy already open can be
    // recognised. On a match this second one is dropped.
    std::optional<Bundle> bundle = Bundle::open(std::move(bytes), error);
    if (!bundle) return {};
    // Two users may fetch one file independently (a download pass and the asset registry): they
    // share the one open copy, since a second copy would hold assets of the same paths twice.
    if (Ref<LoadedBundle> open = find(bundle->name())) {
        if (!open->m_Bundle.sameFile(*bundle)) {
            error = "a different bundle named '" + bundle->name() + "' is open already";
            return {};
        }
        ++open->m_Openers;
        return open;
    }
    auto loaded = makeObject<LoadedBundle>(*this, std::move(*bundle));
    m_Bundles.push_back(loaded);
    return loaded;
}

Ref<LoadedBundle> AssetStore::openFile(const std::filesystem::path& file, std::string& error) {
    auto bytes = readFile(file, error);
    if (!bytes) return {};
    Ref<LoadedBundle> bundle = open(std::move(*bytes), error);
    if (!bundle) error = file.string() + ": " + error;
    return bundle;
}

Ref<LoadedBundle> AssetStore::find(std::string_view bundleName) const {
    for (auto& bundle : m_Bundles)
        if (bundle->bundleName() == bundleName) return bundle;
    return {};
}

std::vector<Ref<LoadedBundle>> AssetStore::bundles() const {
    return {m_Bundles.begin(), m_Bundles.end()};
}

// Closes at once, whatever the number of openers; counting them is the job of
// LoadedBundle::unload. A bundle already closed, or one of another store, is left alone.
void AssetStore::unload(LoadedBundle& bundle, bool unloadAssets) {
    if (bundle.isDestroyed() || bundle.m_Store != this) return;
    // The list below may hold the last owner, and `bundle` is still used after it has been
    // removed.
    std::shared_ptr<Object> keep = bundle.shared_from_this();
    std::erase_if(m_Bundles, [&](const std::shared_ptr<LoadedBundle>& b) { return b.get() == &bundle; });
    // Moved out first, so that anything run by destroying an asset cannot change the map this loop
    // walks.
    auto loaded = std::move(bundle.m_Loaded);
    bundle.m_Loaded.clear();
    for (auto& [path, held] : loaded) {
        if (unloadAssets)
            destroyHeld(*held);
        else
            m_Orphans.push_back(held);
    }
    bundle.close();
    if (m_BootHolder.get() == &bundle) {
        m_BootHolder.reset();
        m_Boot.reset();
    }
}

void AssetStore::unloadAll(bool unloadAssets) {
    // Walks a copy, since unload removes the bundle from m_Bundles. The boot set is not in that
    // list and stays open.
    for (auto& bundle : std::vector<std::shared_ptr<LoadedBundle>>(m_Bundles)) unload(*bundle, unloadAssets);
}

void AssetStore::destroyHeld(LoadedBundle::Held& held) {
    for (auto& part : held.parts) destroyObject(part.second);
    destroyObject(held.asset);
    held.parts.clear();
    held.asset.reset();
}

// Marks and sweeps. Marking starts from assets with owners beyond their baseline and from the
// links of components, then spreads along the links of each used asset; every slot left unmarked
// is destroyed. The result counts assets, not their parts.
size_t AssetStore::freeUnreferenced() {
    using Held = LoadedBundle::Held;
    size_t freed = 0;
    // Freeing an asset lets go of what it held, which may leave more unused: go on until none is.
    for (bool again = true; again;) {
        struct Slot {
            std::shared_ptr<Held> held;
            LoadedBundle* bundle;  // none for an asset of a closed bundle
        };
        std::vector<Slot> slots;
        std::unordered_map<const Object*, size_t> slotOf;
        auto add = [&](const std::shared_ptr<Held>& held, LoadedBundle* bundle) {
            if (!held->asset) return;
            slotOf[held->asset.get()] = slots.size();
            // Parts share the slot of their asset, so a link to one sprite keeps the whole atlas
            // and its other sprites.
            for (auto& part : held->parts) slotOf[part.second.get()] = slots.size();
            slots.push_back({held, bundle});
        };
        for (auto& bundle : m_Bundles)
            for (auto& [path, held] : bundle->m_Loaded) add(held, bundle.get());
        if (m_BootHolder)
            for (auto& [path, held] : m_BootHolder->m_Loaded) add(held, m_BootHolder.get());
        for (auto& held : m_Orphans) add(held, nullptr);

        std::vector<char> used(slots.size(), 0);
        std::vector<Object*> toVisit;
        auto markSlot = [&](size_t i) {
            // Marking before the visit makes circles end: two assets that link to each other are
            // each queued once. The explicit list also keeps long chains off the call stack.
            if (used[i]) return;
            used[i] = 1;
            toVisit.push_back(slots[i].held->asset.get());
            for (auto& part : slots[i].held->parts) toVisit.push_back(part.second.get());
        };
        auto markObject = [&](Object* object) {
            // Objects the store did not make have no slot and are ignored here.
            if (auto it = slotOf.find(object); it != slotOf.end()) markSlot(it->second);
        };
        for (size_t i = 0; i < slots.size(); ++i)
            if (slots[i].held->heldOutside()) markSlot(i);
        if (Engine::exists())
            for (auto& c : findComponents(typeOf<Component>(), true))
                if (Component* component = c.get()) visitComponentLinks(*component, markObject);
        while (!toVisit.empty()) {
            Object* object = toVisit.back();
            toVisit.pop_back();
            if (object && !object->isDestroyed()) visitAssetLinks(*object, markObject);
        }

        // A further pass is needed because ownership can hide an unused asset. If unused A is an
        // extra owner of B, B counts as held outside in pass one; destroying A brings B back to
        // its baseline, pass two frees it, and pass three frees nothing and ends the loop.
        again = false;
        for (size_t i = 0; i < slots.size(); ++i) {
            if (used[i]) continue;
            // Erasing below drops the store's own owner, and held->path, the key being erased,
            // lives inside that object, so an owner is kept here until the end.
            std::shared_ptr<Held> held = slots[i].held;
            if (LoadedBundle* bundle = slots[i].bundle)
                bundle->m_Loaded.erase(held->path);
            else
                std::erase(m_Orphans, held);
            destroyHeld(*held);
            ++freed;
            again = true;
        }
    }
    // The allocator keeps the pages that the freed assets, and the scene that dropped them, took
    // unless it is told to hand them back; kept, they add up to more memory after every battle.
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    return freed;
}

// ---- the boot set

bool AssetStore::openBootSet(const std::filesystem::path& file, std::string& error) {
    auto bytes = readFile(file, error);
    if (!bytes) return false;
    if (openBootSet(std::move(*bytes), error)) return true;
    error = file.string() + ": " + error;
    return false;
}

// The new file is opened before the old boot set is unloaded, so a damaged file leaves the old one
// in place. The boot bundle is kept out of m_Bundles, which hides it from find and bundles().
bool AssetStore::openBootSet(std::vector<std::uint8_t> bytes, std::string& error) {
    std::optional<Bundle> bundle = Bundle::open(std::move(bytes), error);
    if (!bundle) return false;
    if (m_BootHolder) unload(*m_BootHolder, true);
    m_BootHolder = makeObject<LoadedBundle>(*this, std::move(*bundle));
    m_Boot = m_BootHolder;
    return true;
}

Ref<Object> AssetStore::loadBuiltIn(std::string_view path, const TypeInfo* type) {
    if (!m_BootHolder) return {};
    static constexpr std::string_view kBuiltInFolder = "assets/resources/";
    std::string wanted = lowerAscii(path);
    for (const BundleEntry& entry : m_BootHolder->m_Bundle.entries()) {
        std::string_view stem = withoutExtension(entry.path);
        // "Text/LocalizeBoot" is lowered and matches "assets/resources/text/localizeboot.txt"; the
        // full path without its extension matches too.
        bool named = stem == wanted ||
                     (stem.starts_with(kBuiltInFolder) && stem.substr(kBuiltInFolder.size()) == wanted);
        if (!named) continue;
        Ref<Object> asset = m_BootHolder->load(entry.path);
        // Entries that differ only in extension share a stem, so one of the wrong type, or one
        // that does not load, lets the search go on. A rejected asset stays loaded in the bundle.
        if (asset && (!type || asset->type().isA(*type))) return asset;
    }
    return {};
}

// ---- scenes

Ref<SceneAsset> AssetStore::findScene(std::string_view name) {
    std::string wanted = lowerAscii(name);
    if (wanted.empty()) return {};
    std::vector<LoadedBundle*> order;
    for (auto& bundle : m_Bundles) order.push_back(bundle.get());
    if (m_BootHolder) order.push_back(m_BootHolder.get());
    for (LoadedBundle* bundle : order)
        for (const BundleEntry& entry : bundle->m_Bundle.entries()) {
            if (entry.kind != AssetKind::Scene) continue;
            std::string_view stem = withoutExtension(entry.path);
            // For "assets/scenes/battle.json" this accepts the full path, "assets/scenes/battle"
            // and "battle".
            if (entry.path != wanted && stem != wanted && fileName(stem) != wanted) continue;
            // An entry that fails to load does not end the search; a later bundle may still supply
            // the scene.
            if (Ref<SceneAsset> scene = bundle->load(entry.path).as<SceneAsset>()) return scene;
        }
    return {};
}

void AssetStore::installSceneBuilder(SceneManager& scenes) {
    scenes.setBuilder(
        [](Scene& scene) { return AssetStore::exists() && AssetStore::current().buildScene(scene); });
}

bool AssetStore::buildScene(Scene& scene) {
    Ref<SceneAsset> asset = findScene(scene.name());
    if (!asset) return false;
    // Owns the asset until the copying is done, because a handle alone does not keep it alive.
    std::shared_ptr<SceneAsset> keep = asset.lock();
    // The roots are copied together, so that links between them point into the copies; the copy of
    // their holder is then taken away.
    if (!keep->holder()) return false;
    Ref<GameObject> holder = instantiate(*keep->holder());
    if (!holder) return false;
    for (Transform* root : holder->transform().children()) root->setParent(nullptr, false);
    // Has to follow the loop above: destroying the holder takes along whatever is still below it.
    destroyImmediate(Ref<Object>(holder));
    return true;
}

// ---- where the boot set is

std::filesystem::path bootSetPath(std::string_view setting) {
    namespace fs = std::filesystem;
    // A given setting is returned without checking that the file exists.
    if (!setting.empty()) return fs::path(setting);
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    // Where /proc/self/exe cannot be read, the bare name is used and resolves against the working
    // directory.
    if (error) return "boot.bundle";
    fs::path beside = program.parent_path() / "boot.bundle";
    if (fs::exists(beside, error)) return beside;
    // A program at build/debug/bin/game goes up two levels to build/debug and looks for
    // build/debug/content/boot.bundle.
    fs::path built = program.parent_path().parent_path() / "content" / "boot.bundle";
    if (fs::exists(built, error)) return built;
    // With neither file present, the path beside the program is returned anyway, so a failed open
    // names that place.
    return beside;
}

}  // namespace Braxo
