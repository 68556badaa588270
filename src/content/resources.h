// The asset registry: callers ask for content bundles by name; the registry queues them,
// downloads them through a fixed set of slots, registers every asset of each finished bundle
// under its lower-case path (sprites under a ".spr" key), serves assets by path, and releases
// bundles by name. Each asset counts the bundles that hold it, so an asset two bundles share
// lives until both are released. Everything is static and acts on the one instance.
//
//   cResources::PreloadAssetBundles({"mstagedata"});
//   ... once IsLoading() is false:
//   Ref<DataAsset> data = cResources::Load<DataAsset>("Assets/ABResources/GameMaster/StageData.asset");
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/type.h"

namespace Braxo {
class LoadedBundle;
}

namespace Braxo::Sys {

class cWWW;

// One registered asset and the number of registered bundles that hold it.
class cAssetData {
  public:
    explicit cAssetData(std::shared_ptr<Object> obj) : m_obj(std::move(obj)) {}
    Ref<Object> Obj() const { return m_obj; }
    // Destroys the asset once no bundle holds it.
    void Remove();

    int32_t ReferenceCount = 1;

  private:
    std::shared_ptr<Object> m_obj;
};

class cResources {
  public:
    static constexpr int64_t REMOVE_SIZE_TO_UNLOAD = 52428800;  // 50 MiB
    static constexpr std::string_view MANIFEST_FILE = "Android";
    static constexpr int SLOT_COUNT = 10;
    static constexpr int LOW_MEMORY_SLOT_COUNT = 1;

    static cResources& Instance();
    static bool exists() { return s_instance != nullptr; }
    // Forgets every bundle it knows of, with the game that loaded them.
    static void Release() { s_instance.reset(); }

    static void Startup();
    static bool IsDoneStartup();
    static void Update();
    // Asks for bundles; what is registered or on its way (queued, downloading, or downloaded and
    // waiting to be registered) is not fetched again.
    static void PreloadAssetBundles(const std::vector<std::string>& names);
    static void LoadDependenceAssetBundle();
    // The asset at a path in any letter case; built-in resources by "Assets/Resources/..." paths.
    static Ref<Object> Load(std::string_view path, const TypeInfo* type = nullptr);
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return Load(path, &typeOf<T>()).template as<T>();
    }
    // Registers a bundle its caller downloaded and opened itself.
    static void RegistAssetBundle(const Ref<LoadedBundle>& bundle, std::string_view name);
    static void RemoveAssetBundle(std::string_view name, bool unload);
    static void RemoveAssetBundles(const std::vector<std::string>& names, bool unload);
    static bool IsRegistAssetBundle(std::string_view name);
    // Whether a bundle has been asked for and not let go since (it may be in already).
    static bool IsRequested(std::string_view name);
    // Whether an asked-for bundle is not coming: its download failed (the retry alert is up and
    // the player has not answered it yet), or the manifest does not list it. A wait for one
    // bundle ends on this as well as on the bundle's arrival.
    static bool IsFailedAssetBundle(std::string_view name);
    // Counts the times the player gave up the downloads on their way (the retry window's Cancel).
    // Everything then on its way leaves the list of what was asked for, so that it is asked for
    // afresh when next needed; a wait for bundles that sees the count move has lost them, and its
    // screen goes back to where it was before it asked.
    static int GivenUpCount() { return s_givenUpCount; }
    // Whether the bundle's download was given up and nobody has asked for it since: what waits
    // for it does not ask again by itself, which would only fail into the retry window anew.
    static bool IsGivenUp(std::string_view name);
    // The bundles that a bundle needs, directly or not, as the manifest lists them; none before it.
    static std::vector<std::string> Dependencies(std::string_view name);
    static bool IsLoading();
    static void UnloadUnusedAssets(bool force);
    static bool IsUnloadingAssets();
    static void Clear();
    static void Remove();

    // What the registry holds, for the developer tools and tests.
    const std::map<std::string, std::vector<std::string>, std::less<>>& registeredBundles() const {
        return m_registAssetLists;
    }
    const cAssetData* entry(std::string_view key) const;
    int64_t removeSize() const { return m_removeSize; }
    int unloadCount() const { return m_unloadCount; }
    size_t busySlots() const;
    size_t queued() const { return m_loadQueue.size(); }

    ~cResources();

  private:
    struct cAssetBundleBox {
        Ref<LoadedBundle> m_AssetBundle;
        std::string m_AssetBundleName;
    };

    cResources();
    bool updateLoad();
    void startInSlot(size_t slot, std::string name);
    void fillSlot(size_t slot, std::shared_ptr<cWWW> www);
    void onSuccess(cWWW& www);
    void onGivenUp(const cWWW& www);
    void forget(std::string_view name);
    void onManifest(cWWW& www);
    void passSlotOn(const cWWW& www);
    void registAssetBundle(const Ref<LoadedBundle>& bundle, std::string_view name);
    void registAsset(std::string_view bundleName, const std::string& key, std::shared_ptr<Object> asset);
    void removeAssetBundle(std::string_view name, bool unload);
    size_t nextToRegist() const;
    void closeBundle(std::string_view name);
    void unloadUnusedAssets(bool force);
    bool isQueued(std::string_view name) const;
    bool isInSlot(std::string_view name) const;
    bool isInBuffer(std::string_view name) const;
    bool isRequested(std::string_view name) const;

    std::map<std::string, std::vector<std::string>, std::less<>> m_registAssetLists;
    std::map<std::string, std::unique_ptr<cAssetData>, std::less<>> m_entryAssets;
    std::deque<std::string> m_loadQueue;
    std::vector<std::shared_ptr<cWWW>> m_www;
    std::optional<std::map<std::string, std::vector<std::string>, std::less<>>> m_dependenceLists;
    int64_t m_removeSize = 0;
    std::vector<std::string> m_loadAssetList;
    bool m_unloadAsync = false;
    int m_unloadCount = 0;
    std::optional<std::deque<cAssetBundleBox>> m_assetBundleBuffer;
    // The files of the registered bundles that this registry downloaded, kept open until released.
    std::map<std::string, Ref<LoadedBundle>, std::less<>> m_openBundles;
    const cWWW* m_finishedInStart = nullptr;  // a transfer that finished before it filled its slot
    // Bundles given up and not asked for since: not coming.
    std::vector<std::string> m_givenUp;
    bool m_givingUp = false;

    static std::unique_ptr<cResources> s_instance;
    static inline int s_givenUpCount = 0;
};

}  // namespace Braxo::Sys
