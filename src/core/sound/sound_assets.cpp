/*
 * Forwards each sound-loading call to the function registered for it in one shared table, and
 * answers with an empty reference, false or no action while that function is unset.
 */
#include "core/sound/sound_assets.h"

namespace Braxo::Sys {

cSoundAssets::Calls& cSoundAssets::named() {
    // Built on the first call, so code that fills the table during static initialisation in
    // another source file finds it ready whatever the order.
    static Calls calls;
    return calls;
}

Ref<Object> cSoundAssets::Load(std::string_view path, const TypeInfo* type) {
    // Calling an empty std::function throws, hence the test here and in the calls below.
    const auto& load = named().load;
    return load ? load(path, type) : Ref<Object>();
}

void cSoundAssets::PreloadAssetBundles(const std::vector<std::string>& names) {
    if (const auto& preload = named().preload) preload(names);
}

void cSoundAssets::RemoveAssetBundle(std::string_view name, bool unload) {
    if (const auto& remove = named().remove) remove(name, unload);
}

bool cSoundAssets::IsRegistAssetBundle(std::string_view name) {
    const auto& isRegistered = named().isRegistered;
    return isRegistered && isRegistered(name);
}

bool cSoundAssets::IsFailedAssetBundle(std::string_view name) {
    const auto& isFailed = named().isFailed;
    return isFailed && isFailed(name);
}

Ref<Object> cSoundAssets::SeLoad(std::string_view path, const TypeInfo* type) {
    const auto& load = named().seLoad;
    return load ? load(path, type) : Ref<Object>();
}

bool cSoundAssets::SeContains(std::string_view path) {
    const auto& contains = named().seContains;
    return contains && contains(path);
}

bool cSoundAssets::SeIsDownloaded() {
    const auto& downloaded = named().seIsDownloaded;
    return downloaded && downloaded();
}

}  // namespace Braxo::Sys
