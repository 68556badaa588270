// Bundles kept open whole (the battle templates, effects and sound effects, loaded one asset at a
// time on demand), the recently-used caches of unit models and home large icons, and the
// master-data marker bundle.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/enum.h"
#include "engine/reflect/type.h"

namespace Braxo {
class LoadedBundle;
}

namespace Braxo::Sys {

class cWWW;

// A whole bundle kept open for on-demand loads; its assets never enter the registry.
class cAssetBundle {
  public:
    explicit cAssetBundle(std::string name) : m_assetBundleName(std::move(name)) {}
    ~cAssetBundle();

    // Drops what it had and downloads afresh; the bundles it needs are asked of the registry, and
    // it counts as downloaded once they are registered too, so that its links into them resolve.
    void Download();
    void Unload();
    // Forgets the transfer, leaving the bundle open.
    void dispose();
    Ref<LoadedBundle> assetBundle() const;
    bool isDownloaded() const;
    float progress() const;
    bool IsVersionCached() const;
    const std::string& name() const { return m_assetBundleName; }

  private:
    std::string m_assetBundleName;
    std::shared_ptr<cWWW> m_www;
    std::vector<std::string> m_dependencies;
};

enum class eCacheType { UnitLargeIcon = 0, Unit = 1 };
BRAXO_ENUM(eCacheType, UnitLargeIcon, Unit)

// Registry bundles kept by recent use: a new name beyond the capacity releases the oldest.
class cCacheManager {
  public:
    static cCacheManager* Instance(eCacheType type);
    static cCacheManager* Instance(const std::string& name, int capacity);
    static void Unload();
    static void Clear();

    void download(const std::string& name);
    void download(const std::vector<std::string>& names);
    void unload();
    Ref<Object> load(std::string_view path) const;

    const std::vector<std::string>& cached() const { return m_cachedAssetList; }
    int capacity() const { return m_cacheMax; }

  private:
    explicit cCacheManager(int capacity) : m_cacheMax(capacity) {}
    void refresh(const std::string& name);

    std::vector<std::string> m_cachedAssetList;  // oldest first
    int m_cacheMax;
    static std::map<std::string, std::unique_ptr<cCacheManager>, std::less<>> s_cacheManagerList;
};

// The three holders: one bundle each, created on first use.
class cPlayAsset {
  public:
    static constexpr std::string_view ASSET_BUNDLE_NAME = "playasset";
    static cAssetBundle& holder();
    static void Download() { holder().Download(); }
    static void Unload() { holder().Unload(); }
    static float progress() { return holder().progress(); }
    static bool isDownloaded() { return holder().isDownloaded(); }
    static bool IsVersionCached() { return holder().IsVersionCached(); }
    static Ref<LoadedBundle> assetBundle() { return holder().assetBundle(); }
    // "Play/..." paths name templates under Assets/ABResources/.
    static Ref<Object> Load(std::string_view path, const TypeInfo* type = nullptr);
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return Load(path, &typeOf<T>()).template as<T>();
    }
};

class cGameAsset {
  public:
    static constexpr std::string_view ASSET_BUNDLE_NAME = "gameasset";
    static cAssetBundle& holder();
    static void Download(bool unloadFirst = false);
    static void Unload() { holder().Unload(); }
    static float progress() { return holder().progress(); }
    static bool isDownloaded() { return holder().isDownloaded(); }
    static bool IsVersionCached() { return holder().IsVersionCached(); }
    static Ref<LoadedBundle> assetBundle() { return holder().assetBundle(); }
    // "Effect..." paths name templates under Assets/ABResources/Game/.
    static Ref<Object> Load(std::string_view path, const TypeInfo* type = nullptr);
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return Load(path, &typeOf<T>()).template as<T>();
    }
};

class cSeAsset {
  public:
    static constexpr std::string_view ASSET_BUNDLE_NAME = "seasset";
    static cAssetBundle& holder();
    static void Download(bool unloadFirst = false);
    static void Unload() { holder().Unload(); }
    static float progress() { return holder().progress(); }
    static bool isDownloaded() { return holder().isDownloaded(); }
    static bool IsVersionCached() { return holder().IsVersionCached(); }
    static Ref<LoadedBundle> assetBundle() { return holder().assetBundle(); }
    static Ref<Object> Load(std::string_view path, const TypeInfo* type = nullptr);
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return Load(path, &typeOf<T>()).template as<T>();
    }
    static bool Contains(std::string_view path);
};

// The master-data marker: its presence tells that master data is in place.
class soMasterData final : public Object {
    BRAXO_OBJECT(soMasterData, Object)
  public:
    static void describe(Type<soMasterData>&) {}
};

class cMasterData {
  public:
    static constexpr std::string_view MASTER_DATA_DIR = "Assets/ABResources/GameMaster";
    static constexpr std::string_view MASTER_DATA_ABNAME = "masterdata";
    static constexpr std::string_view MASTER_DATA_PATH = "Assets/ABResources/GameMaster/MasterData.asset";

    static void Download();
    static void Unload();
    static Ref<Object> resource();
    static bool isDownloaded() { return static_cast<bool>(resource()); }
};

// A list of shaders authored for the editor; nothing reads it.
class soShaderList final : public Object {
    BRAXO_OBJECT(soShaderList, Object)
  public:
    std::vector<std::string> list;
    static void describe(Type<soShaderList>& type) { type.field("list", &soShaderList::list); }
};

}  // namespace Braxo::Sys
