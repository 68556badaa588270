// The names of every downloadable bundle and of the assets inside them, built from fixed formats
// and zero-padded ids, and the small operations that request the bundles of a stage, its entries,
// a unit or a home large icon, or make a display copy of a unit model.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/enum.h"
#include "engine/reflect/object.h"

namespace Braxo {
class GameObject;
}

namespace Braxo::Sys {

enum class eAssetCategory {
    None = 0,
    Player = 1,
    Enemy = 2,
    Boss = 3,
    Map = 4,
    Unit = 5,
    Stage = 6,
    AccessoryIcon = 7,
    EnemyIcon = 8,
    BossIcon = 9,
    MaterialIcon = 10,
    FollowerIcon = 11,
    UnitIcon = 12,
    UnitLargeIcon = 13,
};
BRAXO_ENUM(eAssetCategory, None, Player, Enemy, Boss, Map, Unit, Stage, AccessoryIcon, EnemyIcon, BossIcon,
           MaterialIcon, FollowerIcon, UnitIcon, UnitLargeIcon)

class cAssetNameManager {
  public:
    static constexpr std::string_view MASTER_DATA_DIR = "Assets/ABResources/GameMaster";
    static constexpr std::string_view GM_DIR = "Assets/ABResources/GameMaster/";
    static constexpr std::string_view ICON_DIR = "Assets/ABResources/Icon/";
    static constexpr std::string_view ATLAS_DIR = "Assets/ABResources/Atlas/";
    static constexpr std::string_view VOICE_DIR = "Assets/ABResources/Sound/Voice/";
    static constexpr std::string_view LOCALIZE_ABNAME = "localize";
    static constexpr std::string_view LOCALIZE_PATH = "Assets/ABResources/Text/Localize.txt";
    static constexpr std::string_view PLAYASSET_ABNAME = "playasset";
    static constexpr std::string_view GAMEASSET_ABNAME = "gameasset";
    static constexpr std::string_view SEASSET_ABNAME = "seasset";
    static constexpr std::string_view MASTER_DATA_ABNAME = "masterdata";
    static constexpr std::string_view MASTER_DATA_PATH = "Assets/ABResources/GameMaster/MasterData.asset";
    static constexpr std::string_view HOMEBG_ABNAME = "homebg";
    static constexpr std::string_view HOMEBG_PATH = "Assets/Fixdata/UI/HomeBG/HomeBG.prefab";
    static constexpr std::string_view ZUZE_VOICE_PATH =
        "Assets/ABResources/Sound/Voice/vo_zuze_emotion.prefab";
    static constexpr std::string_view ABNAME_ENEMY = "enemy{0:D4}";
    static constexpr std::string_view ABNAME_BOSS = "boss{0:D4}";
    static constexpr std::string_view ABNAME_STAGE = "stage{0:D12}";
    static constexpr std::string_view ABNAME_MAP = "map{0:D4}";
    static constexpr std::string_view ABNAME_UNIT = "unit{0:D4}";
    static constexpr std::string_view ABNAME_MAPGIMMICK = "mapgimmick{0:D4}";
    static constexpr std::string_view ABNAME_MONGIMMICK = "mongimmick{0:D4}";
    static constexpr std::string_view ABNAME_PRESTAGESTORY = "st_prestage{0:D12}";
    static constexpr std::string_view ABNAME_STAGESTORY = "st_stage{0:D12}";
    static constexpr std::string_view ABNAME_UNITSTORY = "st_unit{0:D4}";
    static constexpr std::string_view ABNAME_HOMEUNIT_ICON = "ihomeunit{0:D4}";

    // The master-data kinds: bundle and data asset of each.
    struct MasterKind {
        std::string_view prefix;  // ACCESSORY, STAGE, ...
        std::string_view bundle;
        std::string_view path;
    };
    static const std::vector<MasterKind>& masterKinds();
    static const MasterKind* masterKind(std::string_view prefix);

    // Icon and atlas bundles with their atlas data assets.
    struct AtlasName {
        std::string_view prefix;  // UNIT_ICON, BGATLAS, ...
        std::string_view bundle;
        std::string_view path;
    };
    static const std::vector<AtlasName>& atlasNames();
    // The thirteen atlases of the bundle "uiatlas4".
    static const std::vector<std::string_view>& uiAtlas4Paths();
    static constexpr std::string_view UIATLAS4_ABNAME = "uiatlas4";

    // ---- bundle names
    static std::string GetStageAssetBundleName(int64_t stageId);
    static std::string GetMapAssetBundleName(int id);
    static std::string GetEnemyAssetBundleName(int id);
    static std::string GetBossAssetBundleName(int id);
    static std::string GetMapGimmickAssetBundleName(int id);
    static std::string GetMonsterGimmickAssetBundleName(int id);
    static std::string GetUnitAssetBundleName(int id);
    static std::string GetPlayerAssetBundleName(int id) { return GetUnitAssetBundleName(id); }
    static std::string GetUnitLargeIconAssetBundleName(int id);
    static std::string GetUnitIconAssetBundleName(int id);
    static std::string GetAccessoryIconAssetBundleName(int id);
    static std::string GetEnemyIconAssetBundleName(int id);
    static std::string GetBossIconAssetBundleName(int id);
    static std::string GetFollowerIconAssetBundleName(int id);
    static std::string GetMaterialIconAssetBundleName(int id);
    static std::string GetCutinUnitIconAssetBundleName(int id);
    static std::string GetUnitScreenShotAssetBundleName(int id);
    static std::string GetStageBannerIconAssetBundleName(int64_t stageId);
    static std::string GetPreStageStoryAssetBundleName(int64_t storyId);
    static std::string GetStageStoryAssetBundleName(int64_t storyId);
    static std::string GetUnitStoryAssetBundleName(int id);
    // Voice bundles and lists, as the voice service names them (the mascot's with kind Zuze).
    static std::string GetVoiceAssetBundleName(int id, int voiceKind);
    static std::string GetZuzeVoiceAssetBundleName(int voiceId);
    static std::string GetVoiceAssetPath(int id, int voiceKind);
    static std::string GetZuzeVoiceAssetPath(int voiceId);

    // ---- asset paths
    static std::string GetEnemyAssetPath(int id);
    static std::string GetBossAssetPath(int id);
    static std::string GetMapAssetPath(int id, int part);
    static std::string GetStageAssetPath(int64_t stageId);
    static std::string GetUnitAssetPath(int id);
    static std::string GetUnitParamPath(int id);
    static std::string GetMapGimmickAssetPath(int id);
    static std::string GetMonsterGimmickAssetPath(int id);
    static std::string GetUnitLargeIconAssetPath(int id);
    static std::string GetUnitLargeIconSpritePath(int id);
    static std::string GetUnitLargeIconPrefabPath(int id);
    static std::string GetCutinUnitIconAssetPath(int id, std::string_view suffix = {});
    static std::string GetCutinUnitIconSpritePath(int id);
    static std::string GetUnitScreenShotAssetPath(int id);
    static std::string GetStageBannerIconAssetPath(int64_t stageId);
    static std::string GetStageBannerIconSpritePath(int64_t stageId);
    static std::string GetStageButtonIconAssetPath(int64_t stageId);
    static std::string GetStageButtonIconSpritePath(int64_t stageId);
    static std::string GetUnitIconAssetPath(int id);
    static std::string GetUnitIconSpritePath(int id);
    static std::string GetAccessoryIconAssetPath(int id);
    static std::string GetAccessoryIconSpritePath(int id);
    static std::string GetEnemyIconAssetPath(int id);
    static std::string GetEnemyIconSpritePath(int id);
    static std::string GetBossIconAssetPath(int id);
    static std::string GetBossIconSpritePath(int id);
    static std::string GetFollowerIconAssetPath(int id);
    static std::string GetFollowerIconSpritePath(int id);
    static std::string GetMaterialIconAssetPath(int id);
    static std::string GetMaterialIconSpritePath(int id);
    static std::string GetPreStageStoryAssetPath(int64_t storyId);
    static std::string GetStageStoryAssetPath(int64_t storyId);
    static std::string GetUnitStoryAssetPath(int id);
    static std::string GetPreStageStoryVoicePath(int64_t storyId);
    static std::string GetStageStoryVoicePath(int64_t storyId);
    static std::string GetUnitStoryVoicePath(int id);
    static std::string GetUnitDebugParamPath(int id);
    // The built-in stand-in of an entry's template; empty for categories without one.
    static std::string GetResourcesAssetName(int category, int id);

    // ---- by category
    static std::string GetAssetBundleName(eAssetCategory category, int64_t id);
    static std::string GetAssetPath(eAssetCategory category, int64_t id, int part = 0);
    // The bundle of a row of a stage's entry table; empty for id 0 and for rows without one.
    static std::string getAssetBundleName(int entryCategory, int id);

    // ---- requests
    static void DownloadStageAssetBundle(int64_t stageId);
    static void DownloadAssetBundle(int entryCategory, int id);
    // Adds the bundles of every row of the template's entry table (repeats kept), then its map's.
    static void ListEntryAssetBundles(std::vector<std::string>& list, const GameObject& stageTemplate);
    static void DownloadEntryAssetBundles(const GameObject& stageTemplate);
    static void DownloadUnitAssetBundle(const std::vector<int>& unitIds);
    static void DownloadUnitAssetBundle(int unitId, bool isPlay);
    static void UnloadUnitAssetBundle();
    static void DownloadUnitLargeIconAssetBundle(int unitId);

    // ---- loading
    static Ref<GameObject> LoadUnitAsset(int unitId);
    // A copy of the unit model for display: no input, spring bones only on the battle and the
    // adventure map, rim shading outside battle.
    static Ref<GameObject> LoadUnitAssetInstance(int unitId);
    static Ref<Object> LoadUnitDebugParam(int unitId);

    // The view shown now, as the screens number their views (0 before the first). The screens
    // set it; without them every copy is made as outside battle.
    static std::function<int()> currentView;
    static constexpr int VIEW_PLAY = 3;
    static constexpr int VIEW_SELECT_ADV = 27;
};

}  // namespace Braxo::Sys
