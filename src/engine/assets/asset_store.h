// The store of loaded content. A bundle is opened from the bytes of its file (checked as it opens)
// into a LoadedBundle, reached by handle; its assets are read on demand, once each, by the loader
// registered for their kind. The boot set, shipped beside the program, serves the built-in
// resources by path without extension, and the scene manager builds its scenes from whichever
// loaded bundle holds them.
//
//   AssetStore store;
//   Ref<LoadedBundle> ui = store.open(std::move(bytes), error);
//   Ref<GameObject> button = ui->load<GameObject>("assets/ui/ok_button.prefab");
//   instantiate(*button, canvas);
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_kind.h"
#include "engine/assets/bundle.h"
#include "engine/reflect/type.h"

namespace Braxo {

class AssetStore;
class LoadedBundle;
class SceneAsset;
class SceneManager;
class Scene;

// A piece of an asset that callers reach on its own, such as one sprite of an atlas. Written in a
// link as "path#name".
struct AssetPart {
    std::string name;
    Ref<Object> object;
};

// What a kind loader is given besides the bytes of its entry.
class AssetLoadContext {
  public:
    AssetLoadContext(LoadedBundle& bundle, std::string path, AssetKind kind)
        : m_Bundle(bundle), m_Path(std::move(path)), m_Kind(kind) {}

    const std::string& path() const { return m_Path; }  // lower case, with extension
    AssetKind kind() const { return m_Kind; }

    // Another asset of the same bundle, or else of a bundle it needs (which must be open), loaded if
    // it is not yet; none, with an error naming this asset, when none of them has such an entry or
    // it does not load.
    Ref<Object> load(std::string_view path);
    // Whether the bundle or a bundle it needs has an entry at `path` (without a "#part").
    bool holds(std::string_view path) const;
    // Offers a piece of the asset by name; the store keeps it as long as the asset.
    void addPart(std::string name, std::shared_ptr<Object> part);
    // Logs an error that names this asset and its bundle.
    void error(std::string_view message) const;

  private:
    friend class LoadedBundle;
    // The bundle that has the entry: this one, else the first open one it needs, depth first.
    LoadedBundle* holder(std::string_view path) const;

    LoadedBundle& m_Bundle;
    std::string m_Path;
    AssetKind m_Kind;
    std::vector<std::pair<std::string, std::shared_ptr<Object>>> m_Parts;
};

// Makes the object of one entry from its (inflated, checked) bytes; none when they do not make one,
// after saying why through the context.
using AssetLoader =
    std::function<std::shared_ptr<Object>(std::span<const std::uint8_t> bytes, AssetLoadContext& context)>;

// Sets the loader of a kind, replacing the engine's own: the drawing layer gives textures and
// atlases, sound gives clips, and so on. Register before the first load of that kind.
void registerAssetLoader(AssetKind kind, AssetLoader loader);
bool hasAssetLoader(AssetKind kind);
// The loader a kind has now (empty when none), so that a replacement can pass entries on to it.
AssetLoader assetLoader(AssetKind kind);

// For loaders of JSON kinds: reads the document (its body, when it is {"kind": K, K: {...}}) into a
// new object of `type`, written as content writes records; links name other assets of the bundle.
// None, after saying why, when the bytes are not JSON or the type cannot be made by name.
std::shared_ptr<Object> loadObjectRecord(std::span<const std::uint8_t> bytes, AssetLoadContext& context,
                                         const TypeInfo& type);

// One opened bundle and the assets loaded from it so far. Reads as none once unloaded.
class LoadedBundle final : public Object {
    BRAXO_OBJECT(LoadedBundle, Object)
  public:
    LoadedBundle(AssetStore& store, Bundle bundle);
    ~LoadedBundle() override;

    // The bundle's own name (also name()).
    const std::string& bundleName() const { return m_Bundle.name(); }
    const std::vector<std::string>& dependencies() const { return m_Bundle.dependencies(); }
    // Every entry's path, lower case, sorted.
    std::vector<std::string> assetPaths() const;
    std::optional<AssetKind> kindOf(std::string_view path) const;
    bool contains(std::string_view path) const { return m_Bundle.contains(path); }

    // The asset at a path (any letter case), made on the first call and the same object after;
    // "path#name" gives a part of it. None when the bundle has no such entry (quietly) or the
    // entry does not load (with an error).
    Ref<Object> load(std::string_view path);
    template <class T>
    Ref<T> load(std::string_view path) {
        return load(path).template as<T>();
    }
    // Every sprite of every atlas in the bundle, atlases in path order, sprites in sheet order.
    std::vector<AssetPart> sprites();

    // Lets go of one opening. The bundle closes (as AssetStore::unload does) when the last of those
    // who opened it lets go; its assets are destroyed then only if none of them asked to keep them.
    void unload(bool unloadAssets);

    static void describe(Type<LoadedBundle>&) {}

  private:
    friend class AssetStore;
    friend class AssetLoadContext;
    struct Held;
    Held* loadEntry(const BundleEntry& entry);
    void close() { markDestroyed(); }

    AssetStore* m_Store;
    Bundle m_Bundle;
    std::map<std::string, std::shared_ptr<Held>, std::less<>> m_Loaded;
    std::vector<std::string> m_Loading;  // paths being made now, to catch an asset that needs itself
    int m_Openers = 1;                   // those who opened this file and have not let go yet
    bool m_KeepAssets = false;           // one of them let go keeping the assets it had loaded
};

class AssetStore {
  public:
    // The newest store becomes current while it lives; its destruction destroys every asset it holds.
    AssetStore();
    ~AssetStore();
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    static AssetStore& current();  // throws when there is none
    static bool exists();

    // Opens a bundle from the whole file. The same file opened again while it is open gives the
    // bundle already open, shared (each opener unloads it once). None, with the reason in `error`,
    // when the file is damaged or a different bundle of that name is open.
    Ref<LoadedBundle> open(std::vector<std::uint8_t> bytes, std::string& error);
    Ref<LoadedBundle> openFile(const std::filesystem::path& file, std::string& error);
    Ref<LoadedBundle> find(std::string_view bundleName) const;
    // The open bundles in the order they were opened (not the boot set).
    std::vector<Ref<LoadedBundle>> bundles() const;

    // Closes a bundle. With `unloadAssets` every asset made from it is destroyed too (its handles
    // read as none); without, they live on, held by the store until freeUnreferenced finds them
    // unused.
    void unload(LoadedBundle& bundle, bool unloadAssets);
    void unloadAll(bool unloadAssets);

    // Destroys every held asset that nothing uses: no live object's link points at it, no used
    // asset's link does, and no one holds it beyond the holders it had when it was made. Returns
    // how many were destroyed. Assets of open bundles are made again on their next load.
    size_t freeUnreferenced();

    // The boot set: the bundle shipped with the program, serving the built-in resources.
    bool openBootSet(const std::filesystem::path& file, std::string& error);
    bool openBootSet(std::vector<std::uint8_t> bytes, std::string& error);
    // A built-in resource by its path below Resources/ without extension, in any letter case
    // ("Text/LocalizeBoot"); with a type, the first such entry whose asset is one. None when there
    // is no such resource.
    Ref<Object> loadBuiltIn(std::string_view path, const TypeInfo* type = nullptr);
    template <class T>
    Ref<T> loadBuiltIn(std::string_view path) {
        return loadBuiltIn(path, &typeOf<T>()).template as<T>();
    }

    // A scene by name (its path, its path without extension, or its file name without extension,
    // in any letter case), from the open bundles in order, then the boot set.
    Ref<SceneAsset> findScene(std::string_view name);
    // Makes the scene manager fill each scene it loads from the scene asset of that name: copies of
    // its roots become the scene's roots.
    static void installSceneBuilder(SceneManager& scenes);
    bool buildScene(Scene& scene);

  private:
    friend class LoadedBundle;
    void destroyHeld(LoadedBundle::Held& held);

    std::vector<std::shared_ptr<LoadedBundle>> m_Bundles;
    std::shared_ptr<LoadedBundle> m_BootHolder;
    Ref<LoadedBundle> m_Boot;
    std::vector<std::shared_ptr<LoadedBundle::Held>> m_Orphans;  // assets of closed bundles, kept
    AssetStore* m_Previous = nullptr;
};

// Where the boot set is: `setting` when it is given; else boot.bundle beside the program; else the
// build's content folder beside the program's folder (build/<preset>/content/boot.bundle).
std::filesystem::path bootSetPath(std::string_view setting = {});

}  // namespace Braxo
