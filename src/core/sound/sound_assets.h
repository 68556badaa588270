// Where the sounds' clips come from: the asset bundles and the sound-effect set. Both lie above
// this folder and name their calls here as the program starts; until they have, no clip loads, no
// bundle is there, and asking for one does nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/type.h"

namespace Braxo::Sys {

class cSoundAssets {
  public:
    struct Calls {
        // The asset bundles.
        std::function<Ref<Object>(std::string_view path, const TypeInfo* type)> load;
        std::function<void(const std::vector<std::string>& names)> preload;
        std::function<void(std::string_view name, bool unload)> remove;
        std::function<bool(std::string_view name)> isRegistered;
        std::function<bool(std::string_view name)> isFailed;
        // The sound-effect set.
        std::function<Ref<Object>(std::string_view path, const TypeInfo* type)> seLoad;
        std::function<bool(std::string_view path)> seContains;
        std::function<bool()> seIsDownloaded;
    };
    static Calls& named();

    static Ref<Object> Load(std::string_view path, const TypeInfo* type = nullptr);
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return Load(path, &typeOf<T>()).template as<T>();
    }
    static void PreloadAssetBundles(const std::vector<std::string>& names);
    static void RemoveAssetBundle(std::string_view name, bool unload);
    static bool IsRegistAssetBundle(std::string_view name);
    static bool IsFailedAssetBundle(std::string_view name);

    static Ref<Object> SeLoad(std::string_view path, const TypeInfo* type = nullptr);
    template <class T>
    static Ref<T> SeLoad(std::string_view path) {
        return SeLoad(path, &typeOf<T>()).template as<T>();
    }
    static bool SeContains(std::string_view path);
    static bool SeIsDownloaded();
};

}  // namespace Braxo::Sys
