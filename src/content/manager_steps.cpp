/*
 * Plugs the content layer into the open slots of the game manager and the sounds, so that those
 * lower layers can load, update, clear and read texts without including this folder.
 * `nameContentSteps` has to run before any slot is used; afterwards the managers decide when each
 * step happens. Texts come in two stages: the built-in boot table first, then the full table
 * during the startup routine, once resources and version are ready.
 */
#include "content/manager_steps.h"

#include "content/asset_holders.h"
#include "content/asset_names.h"
#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/localization.h"
#include "content/localize.h"
#include "content/master/master_data.h"
#include "content/resources.h"
#include "content/version.h"
#include "core/game_config.h"
#include "core/game_manager.h"
#include "core/sound/sound_assets.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/asset_types.h"

namespace Braxo::Sys {

namespace {

// A missing store or asset leaves the table as it was, but the language is set in either case, so
// the selection is there when a table is loaded later.
void localizeAtBoot() {
    Ref<TextAsset> boot;
    if (AssetStore::exists()) boot = AssetStore::current().loadBuiltIn<TextAsset>("Text/LocalizeBoot");
    if (boot) cLocalization::LoadCSV(boot);
    cLocalization::setLanguage(cGameConfig::LOCALIZATION_KEY_LANGUAGE);
}

// Runs as a coroutine across frames, and the order matters: the full texts and the background
// atlas are requested only after both resources and version report that they are done.
Routine contentStartup() {
    // The bundle cache here keeps files whole as they came, so compression needs no switch.
    mbGameManager::startupLocalize();
    // Both are started before either is waited for, so they can progress together and the two
    // waits below last about as long as the slower one.
    cResources::Startup();
    cVersion::Startup();
    // The bundle cache is ready as soon as it exists; the wait of one frame stays.
    co_await nextFrame();
    co_await until([] { return cResources::IsDoneStartup(); });
    co_await until([] { return cVersion::IsDoneStartup(); });
    cLocalization::Startup();
    Common::cBGAtlas::Download(false);
    // One condition covers both downloads, which were started side by side; the routine ends only
    // when the two are complete.
    co_await until([] { return cLocalization::IsDoneStartup() && Common::cBGAtlas::IsDownloaded(); });
}

void clearIcons() {
    GM::cEventItem::Clear();
    Common::cUnitIcon::Unload();
    Common::cAccessoryIcon::Unload();
    Common::cMaterialIcon::Unload();
    Common::cEnemyIcon::Unload();
    Common::cBossIcon::Unload();
    Common::cFollowerIcon::Unload();
}

void clearAtlases() {
    Common::cSelectAdvAtlas::Unload();
    Common::cIconManager::UnloadUIAtlas4();
}

void clearAssets() {
    cAssetNameManager::UnloadUnitAssetBundle();
    cPlayAsset::Unload();
    cResources::RemoveAssetBundles(cVersion::GetUnloadPlayList(), true);
    cCacheManager::Unload();
}

}  // namespace

// Each slot is handed out by reference and assigned here, so a second call merely sets the same
// functions again. The lambdas capture nothing and reach static functions, so no object has to
// outlive them.
void nameContentSteps() {
    using eClear = cManagerSteps::eClear;
    cManagerSteps::localize() = localizeAtBoot;
    cManagerSteps::startup() = contentStartup;
    cManagerSteps::update() = [] { cResources::Update(); };
    cManagerSteps::text() = [](std::string_view key) { return GM::cLocalize::Get(key); };
    cManagerSteps::clear(eClear::Icons) = clearIcons;
    cManagerSteps::clear(eClear::Atlases) = clearAtlases;
    cManagerSteps::clear(eClear::Assets) = clearAssets;

    cSoundAssets::Calls& sounds = cSoundAssets::named();
    sounds.load = [](std::string_view path, const TypeInfo* type) { return cResources::Load(path, type); };
    sounds.preload = [](const std::vector<std::string>& names) { cResources::PreloadAssetBundles(names); };
    sounds.remove = [](std::string_view name, bool unload) { cResources::RemoveAssetBundle(name, unload); };
    sounds.isRegistered = [](std::string_view name) { return cResources::IsRegistAssetBundle(name); };
    sounds.isFailed = [](std::string_view name) { return cResources::IsFailedAssetBundle(name); };
    sounds.seLoad = [](std::string_view path, const TypeInfo* type) { return cSeAsset::Load(path, type); };
    sounds.seContains = [](std::string_view path) { return cSeAsset::Contains(path); };
    sounds.seIsDownloaded = [] { return cSeAsset::isDownloaded(); };
}

}  // namespace Braxo::Sys
