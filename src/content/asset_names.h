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
// A forward declaration is enough, as this header uses the class only by reference and as the
// argument of Ref.
class GameObject;
}

namespace Braxo::Sys {

// Selects a name or path in GetAssetBundleName and GetAssetPath. These numbers are not the
// categories of a stage's entry table, where a small enemy is 1 and a boss 2; being a scoped enum,
// it does not convert to the int that the entry methods take.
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
// Repeats the enumerators for the reflection layer, so a new category has to be added here as well
// as above.
BRAXO_ENUM(eAssetCategory, None, Player, Enemy, Boss, Map, Unit, Stage, AccessoryIcon, EnemyIcon, BossIcon,
           MaterialIcon, FollowerIcon, UnitIcon, UnitLargeIcon)

class cAssetNameManager {
  public:
    // The same folder as GM_DIR but without the closing slash. Code that appends a file name needs
    // GM_DIR, or the slash is lost.
    static constexpr std::string_view MASTER_DATA_DIR = "Assets/ABResources/GameMaster";
    static constexpr std::string_view GM_DIR = "Assets/ABResources/GameMaster/";
    // This and the two folders after it end in a slash, so a file name can follow directly.
    static constexpr std::string_view ICON_DIR = "Assets/ABResources/Icon/";
    static constexpr std::string_view ATLAS_DIR = "Assets/ABResources/Atlas/";
    static constexpr std::string_view VOICE_DIR = "Assets/ABResources/Sound/Voice/";
    // A fixed name together with the path of the asset, as for the other pairs below: the ABNAME
    // constant names the bundle to request and the PATH constant the asset to load.
    static constexpr std::string_view LOCALIZE_ABNAME = "localize";
    static constexpr std::string_view LOCALIZE_PATH = "Assets/ABResources/Text/Localize.txt";
    static constexpr std::string_view PLAYASSET_ABNAME = "playasset";
    static constexpr std::string_view GAMEASSET_ABNAME = "gameasset";
    static constexpr std::string_view SEASSET_ABNAME = "seasset";
    static constexpr std::string_view MASTER_DATA_ABNAME = "masterdata";
    static constexpr std::string_view MASTER_DATA_PATH = "Assets/ABResources/GameMaster/MasterData.asset";
    static constexpr std::string_view HOMEBG_ABNAME = "homebg";
    // Lies under Assets/Fixdata, not under the ABResources folder that the other paths here share,
    // so it cannot be built from the folder constants.
    static constexpr std::string_view HOMEBG_PATH = "Assets/Fixdata/UI/HomeBG/HomeBG.prefab";
    static constexpr std::string_view ZUZE_VOICE_PATH =
        "Assets/ABResources/Sound/Voice/vo_zuze_emotion.prefab";
    // From here to ABNAME_HOMEUNIT_ICON these are patterns, not finished names: they must go
    // through format with an id, which turns this one into "enemy0012" for 12. The builders in the
    // source file spell out the same prefixes and widths themselves, so a change of scheme has to
    // be made in both places.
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
    // Master data: one bundle per kind, holding one data asset.
    static constexpr std::string_view ACCESSORY_DATA_ABNAME = "maccessorydata";
    // Each pair in this block also needs a row in masterKinds, which is where code that walks all
    // the kinds finds them. The bundle names start with "m", which keeps "menemydata" apart from
    // names such as "enemy0012".
    static constexpr std::string_view ACCESSORY_DATA_PATH =
        "Assets/ABResources/GameMaster/AccessoryData.asset";
    static constexpr std::string_view ACTIONSKILL_DATA_ABNAME = "mactionskilldata";
    static constexpr std::string_view ACTIONSKILL_DATA_PATH =
        "Assets/ABResources/GameMaster/ActionSkillData.asset";
    static constexpr std::string_view BOMB_DATA_ABNAME = "mbombdata";
    static constexpr std::string_view BOMB_DATA_PATH = "Assets/ABResources/GameMaster/BombData.asset";
    static constexpr std::string_view BOSS_DATA_ABNAME = "mbossdata";
    static constexpr std::string_view BOSS_DATA_PATH = "Assets/ABResources/GameMaster/BossData.asset";
    static constexpr std::string_view CHALLENGE_DATA_ABNAME = "mchallengedata";
    static constexpr std::string_view CHALLENGE_DATA_PATH =
        "Assets/ABResources/GameMaster/ChallengeData.asset";
    static constexpr std::string_view ENEMY_DATA_ABNAME = "menemydata";
    static constexpr std::string_view ENEMY_DATA_PATH = "Assets/ABResources/GameMaster/EnemyData.asset";
    static constexpr std::string_view EXP_DATA_ABNAME = "mexpdata";
    // The file is ExpTableData, not ExpData, so paths cannot be derived from a kind's prefix; take
    // them from the table.
    static constexpr std::string_view EXP_DATA_PATH = "Assets/ABResources/GameMaster/ExpTableData.asset";
    static constexpr std::string_view FOLLOWER_DATA_ABNAME = "mfollowerdata";
    static constexpr std::string_view FOLLOWER_DATA_PATH = "Assets/ABResources/GameMaster/FollowerData.asset";
    static constexpr std::string_view GACHA_DATA_ABNAME = "mgachadata";
    static constexpr std::string_view GACHA_DATA_PATH = "Assets/ABResources/GameMaster/GachaData.asset";
    static constexpr std::string_view GIMMICK_DATA_ABNAME = "mgimmickdata";
    static constexpr std::string_view GIMMICK_DATA_PATH = "Assets/ABResources/GameMaster/GimmickData.asset";
    static constexpr std::string_view HOMEBANNER_DATA_ABNAME = "mhomebannerdata";
    static constexpr std::string_view HOMEBANNER_DATA_PATH =
        "Assets/ABResources/GameMaster/HomeBannerData.asset";
    static constexpr std::string_view ITEM_DATA_ABNAME = "mitemdata";
    static constexpr std::string_view ITEM_DATA_PATH = "Assets/ABResources/GameMaster/ItemData.asset";
    static constexpr std::string_view LOGINBONUS_DATA_ABNAME = "mloginbonusdata";
    static constexpr std::string_view LOGINBONUS_DATA_PATH =
        "Assets/ABResources/GameMaster/LoginBonusData.asset";
    static constexpr std::string_view PARTYSKILL_DATA_ABNAME = "mpartyskilldata";
    static constexpr std::string_view PARTYSKILL_DATA_PATH =
        "Assets/ABResources/GameMaster/PartySkillData.asset";
    static constexpr std::string_view CUSTOMSKILL_DATA_ABNAME = "mcustomskilldata";
    static constexpr std::string_view CUSTOMSKILL_DATA_PATH =
        "Assets/ABResources/GameMaster/CustomSkillData.asset";
    static constexpr std::string_view PASSIVESKILL_DATA_ABNAME = "mpassiveskilldata";
    static constexpr std::string_view PASSIVESKILL_DATA_PATH =
        "Assets/ABResources/GameMaster/PassiveSkillData.asset";
    static constexpr std::string_view SPECIALSPEC_DATA_ABNAME = "mspecialspecdata";
    static constexpr std::string_view SPECIALSPEC_DATA_PATH =
        "Assets/ABResources/GameMaster/SpecialSpecData.asset";
    static constexpr std::string_view CARD_DATA_ABNAME = "mcarddata";
    static constexpr std::string_view CARD_DATA_PATH = "Assets/ABResources/GameMaster/CardData.asset";
    static constexpr std::string_view RUNE_DATA_ABNAME = "mrunedata";
    static constexpr std::string_view RUNE_DATA_PATH = "Assets/ABResources/GameMaster/RuneData.asset";
    static constexpr std::string_view EXCHANGE_DATA_ABNAME = "mexchangedata";
    static constexpr std::string_view EXCHANGE_DATA_PATH = "Assets/ABResources/GameMaster/ExchangeData.asset";
    static constexpr std::string_view SETTING_DATA_ABNAME = "msettingdata";
    static constexpr std::string_view SETTING_DATA_PATH = "Assets/ABResources/GameMaster/SettingData.asset";
    static constexpr std::string_view SHOP_DATA_ABNAME = "mshopdata";
    static constexpr std::string_view SHOP_DATA_PATH = "Assets/ABResources/GameMaster/ShopData.asset";
    static constexpr std::string_view SPRITE_DATA_ABNAME = "mspritedata";
    static constexpr std::string_view SPRITE_DATA_PATH = "Assets/ABResources/GameMaster/SpriteData.asset";
    static constexpr std::string_view STAGE_DATA_ABNAME = "mstagedata";
    static constexpr std::string_view STAGE_DATA_PATH = "Assets/ABResources/GameMaster/StageData.asset";
    static constexpr std::string_view UNIT_DATA_ABNAME = "munitdata";
    static constexpr std::string_view UNIT_DATA_PATH = "Assets/ABResources/GameMaster/UnitData.asset";
    static constexpr std::string_view WEEKLYRANKING_DATA_ABNAME = "mweeklyrankingdata";
    static constexpr std::string_view WEEKLYRANKING_DATA_PATH =
        "Assets/ABResources/GameMaster/WeeklyRankingData.asset";
    // Icon and atlas bundles with their atlas data assets.
    static constexpr std::string_view UNIT_ICON_ABNAME = "uniticon";
    static constexpr std::string_view UNIT_ICON_PATH = "Assets/ABResources/Icon/Unit/UnitIcon.asset";
    static constexpr std::string_view ACCESSORY_ICON_ABNAME = "accessoryicon";
    static constexpr std::string_view ACCESSORY_ICON_PATH =
        "Assets/ABResources/Icon/Accessory/AccessoryIcon.asset";
    static constexpr std::string_view BOSS_ICON_ABNAME = "bossicon";
    static constexpr std::string_view BOSS_ICON_PATH = "Assets/ABResources/Icon/Boss/BossIcon.asset";
    static constexpr std::string_view ENEMY_ICON_ABNAME = "enemyicon";
    static constexpr std::string_view ENEMY_ICON_PATH = "Assets/ABResources/Icon/Enemy/EnemyIcon.asset";
    static constexpr std::string_view FOLLOWER_ICON_ABNAME = "followericon";
    static constexpr std::string_view FOLLOWER_ICON_PATH =
        "Assets/ABResources/Icon/Follower/FollowerIcon.asset";
    static constexpr std::string_view MATERIAL_ICON_ABNAME = "materialicon";
    static constexpr std::string_view MATERIAL_ICON_PATH =
        "Assets/ABResources/Icon/Material/MaterialIcon.asset";
    static constexpr std::string_view UNITSLATE_ICON_ABNAME = "unitslateicon";
    static constexpr std::string_view UNITSLATE_ICON_PATH =
        "Assets/ABResources/Icon/UnitSlate/UnitSlateIcon.asset";
    static constexpr std::string_view SELECT_ADV_ABNAME = "selectadv";
    static constexpr std::string_view SELECT_ADV_PATH = "Assets/ABResources/Icon/SelectAdv/SelectAdv.asset";
    static constexpr std::string_view TUTORIAL_ABNAME = "tutorial";
    static constexpr std::string_view TUTORIAL_PATH = "Assets/ABResources/Icon/Tutorial/Tutorial.asset";
    static constexpr std::string_view ZUZE_ATLAS_ABNAME = "zuzeatlas";
    static constexpr std::string_view ZUZE_ATLAS_PATH = "Assets/ABResources/Icon/ZuzeAtlas/ZuzeAtlas.asset";
    // From here on the atlas assets lie in the Atlas folder rather than in Icon.
    static constexpr std::string_view BONUS_BANNER_ABNAME = "bonusbanner";
    static constexpr std::string_view BONUS_BANNER_PATH = "Assets/ABResources/Atlas/BonusBanner.asset";
    static constexpr std::string_view SUMMON_BANNER_ABNAME = "summonbanner";
    static constexpr std::string_view SUMMON_BANNER_PATH = "Assets/ABResources/Atlas/SummonBanner.asset";
    static constexpr std::string_view HOME_BANNER_ABNAME = "homebanner";
    static constexpr std::string_view HOME_BANNER_PATH = "Assets/ABResources/Atlas/HomeBanner.asset";
    static constexpr std::string_view STAGE_BANNER_ABNAME = "stagebanner";
    static constexpr std::string_view STAGE_BANNER_PATH = "Assets/ABResources/Atlas/StageBanner.asset";
    static constexpr std::string_view SHOP_BANNER_ABNAME = "shopbanner";
    static constexpr std::string_view SHOP_BANNER_PATH = "Assets/ABResources/Atlas/ShopBanner.asset";
    static constexpr std::string_view QUEST_ATLAS_ABNAME = "questatrlas";
    static constexpr std::string_view QUEST_ATLAS_PATH = "Assets/ABResources/Atlas/QuestAtlas.asset";
    static constexpr std::string_view BGATLAS_ABNAME = "bgatlas";
    static constexpr std::string_view BGATLAS_PATH = "Assets/ABResources/Atlas/BgAtlas.asset";
    // The thirteen atlases of the bundle "uiatlas4".
    static constexpr std::string_view UIATLAS4_ABNAME = "uiatlas4";
    // The atlases from here to STAGE_GIMMICK_ICON_PATH have no bundle constant of their own;
    // request UIATLAS4_ABNAME to get any of them.
    static constexpr std::string_view ACTION_SKILL_ICON_PATH =
        "Assets/ABResources/Atlas/ActionSkillIcon.asset";
    static constexpr std::string_view BOMB_ICON_PATH = "Assets/ABResources/Atlas/BombIcon.asset";
    static constexpr std::string_view CONSUME_ITEM_ICON_PATH =
        "Assets/ABResources/Atlas/ConsumeItemIcon.asset";
    static constexpr std::string_view NF_CONSUME_ITEM_ICON_PATH =
        "Assets/ABResources/Atlas/nfConsumeItemIcon.asset";
    static constexpr std::string_view EMOTION_ICON_PATH = "Assets/ABResources/Atlas/EmotionIcon.asset";
    static constexpr std::string_view ICON_BG_ICON_PATH = "Assets/ABResources/Atlas/IconBGIcon.asset";
    static constexpr std::string_view EVENT_ITEM_ICON_PATH = "Assets/ABResources/Atlas/EventItemIcon.asset";
    static constexpr std::string_view CUSTOM_SKILL_ICON_PATH =
        "Assets/ABResources/Atlas/CustomSkillIcon.asset";
    static constexpr std::string_view PASSIVE_SKILL_ICON_PATH =
        "Assets/ABResources/Atlas/PassiveSkillIcon.asset";
    static constexpr std::string_view SHOT_ICON_PATH = "Assets/ABResources/Atlas/ShotIcon.asset";
    static constexpr std::string_view SLATE_ICON_PATH = "Assets/ABResources/Atlas/SlateIcon.asset";
    static constexpr std::string_view SPRITE_ICON_PATH = "Assets/ABResources/Atlas/SpriteIcon.asset";
    static constexpr std::string_view STAGE_GIMMICK_ICON_PATH =
        "Assets/ABResources/Atlas/StageGimmickIcon.asset";

    // The master-data kinds: bundle and data asset of each.
    struct MasterKind {
        // The rows of masterKinds fill these three fields by position. They all have the same
        // type, so a swapped pair would still compile and only fail when the bundle is looked up.
        std::string_view prefix;  // ACCESSORY, STAGE, ...
        // The views point at string literals, which live as long as the program, so copies of a
        // row may be kept.
        std::string_view bundle;
        std::string_view path;
    };
    // Returns one shared, unchanging table, so callers can hold the reference instead of copying
    // it.
    static const std::vector<MasterKind>& masterKinds();

    // ---- bundle names
    static std::string GetStageAssetBundleName(int64_t stageId);
    // The ids of maps, units, enemies and the like are int, while those of stages and of stage
    // stories are int64_t, because they run to twelve digits. Do not narrow the latter on the way
    // here.
    static std::string GetMapAssetBundleName(int id);
    static std::string GetEnemyAssetBundleName(int id);
    static std::string GetBossAssetBundleName(int id);
    static std::string GetMapGimmickAssetBundleName(int id);
    static std::string GetMonsterGimmickAssetBundleName(int id);
    static std::string GetUnitAssetBundleName(int id);
    // Players and units are the same bundles; this is a second name for the unit builder.
    static std::string GetPlayerAssetBundleName(int id) { return GetUnitAssetBundleName(id); }
    // The bundle of one unit's home picture. The three HomeUnit paths below, for material, sprite
    // and prefab, take the same unit id.
    static std::string GetUnitLargeIconAssetBundleName(int id);
    static std::string GetUnitIconAssetBundleName(int id);
    static std::string GetAccessoryIconAssetBundleName(int id);
    static std::string GetEnemyIconAssetBundleName(int id);
    static std::string GetBossIconAssetBundleName(int id);
    static std::string GetFollowerIconAssetBundleName(int id);
    static std::string GetMaterialIconAssetBundleName(int id);
    static std::string GetCutinUnitIconAssetBundleName(int id);
    static std::string GetUnitScreenShotAssetBundleName(int id);
    // Takes the stage's own id, not a banner number, and pads it to twelve digits as the stage
    // bundle does.
    static std::string GetStageBannerIconAssetBundleName(int64_t stageId);
    static std::string GetPreStageStoryAssetBundleName(int64_t storyId);
    static std::string GetStageStoryAssetBundleName(int64_t storyId);
    static std::string GetUnitStoryAssetBundleName(int id);
    // Voice bundles and lists, as the voice service names them (the mascot's with kind Zuze).
    static std::string GetVoiceAssetBundleName(int id, int voiceKind);
    // Takes only the voice id and supplies the mascot's kind itself, so the result equals
    // GetVoiceAssetBundleName called with that kind.
    static std::string GetZuzeVoiceAssetBundleName(int voiceId);
    static std::string GetVoiceAssetPath(int id, int voiceKind);
    static std::string GetZuzeVoiceAssetPath(int voiceId);

    // ---- asset paths
    static std::string GetEnemyAssetPath(int id);
    static std::string GetBossAssetPath(int id);
    static std::string GetMapAssetPath(int id, int part);
    // Needs the full stage id, since the folders are worked out from its leading digits.
    static std::string GetStageAssetPath(int64_t stageId);
    static std::string GetUnitAssetPath(int id);
    // An asset apart from the model of GetUnitAssetPath, in the Param folder beside the player
    // prefabs, with the same four digits.
    static std::string GetUnitParamPath(int id);
    static std::string GetMapGimmickAssetPath(int id);
    static std::string GetMonsterGimmickAssetPath(int id);
    // For the icons, the AssetPath methods give the material (.mat) and the SpritePath methods the
    // sprite (.spr) of the same file stem. Choose by the type being loaded; the stem is the same:
    // "hu0012" for unit 12.
    static std::string GetUnitLargeIconAssetPath(int id);
    static std::string GetUnitLargeIconSpritePath(int id);
    static std::string GetUnitLargeIconPrefabPath(int id);
    // With the default suffix the stem matches that of GetCutinUnitIconSpritePath. That method
    // takes no suffix, so variants exist here only as materials.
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
    // The two stage stories share their id and differ in folder and prefix: story 1002003 is
    // "PreStage/st_prestage000001002003.asset" before the stage and
    // "Stage/st_stage000001002003.asset" here after.
    static std::string GetPreStageStoryAssetPath(int64_t storyId);
    static std::string GetStageStoryAssetPath(int64_t storyId);
    static std::string GetUnitStoryAssetPath(int id);
    // The voice prefab that belongs to the story of the same id; "vo_story_pre_" marks the one
    // before the stage and "vo_story_" the other.
    static std::string GetPreStageStoryVoicePath(int64_t storyId);
    static std::string GetStageStoryVoicePath(int64_t storyId);
    static std::string GetUnitStoryVoicePath(int id);
    // For the built-in lookup only. Passing it where an "Assets/..." path is expected would not
    // match that form.
    static std::string GetUnitDebugParamPath(int id);
    // The built-in stand-in of an entry's template; empty for categories without one.
    static std::string GetResourcesAssetName(int category, int id);

    // ---- by category
    static std::string GetAssetBundleName(eAssetCategory category, int64_t id);
    // The part matters only for Map and is ignored otherwise; left at its default, it gives
    // "Part000.prefab". Of the icon categories only UnitLargeIcon has a path here, and the others
    // return an empty string, so use their own methods.
    static std::string GetAssetPath(eAssetCategory category, int64_t id, int part = 0);
    // The bundle of a row of a stage's entry table; empty for id 0 and for rows without one.
    static std::string getAssetBundleName(int entryCategory, int id);

    // ---- requests
    static void DownloadStageAssetBundle(int64_t stageId);
    // Takes a row's category and kind, as getAssetBundleName does, and does nothing where that
    // gives an empty name.
    static void DownloadAssetBundle(int entryCategory, int id);
    // Adds the bundles of every row of the template's entry table (repeats kept), then its map's.
    static void ListEntryAssetBundles(std::vector<std::string>& list, const GameObject& stageTemplate);
    // Does the listing and the request in one step. Use ListEntryAssetBundles instead to gather
    // several templates into one list, as it appends and never clears.
    static void DownloadEntryAssetBundles(const GameObject& stageTemplate);
    static void DownloadUnitAssetBundle(const std::vector<int>& unitIds);
    // Despite the shared name, the flag can send this one past the unit cache that the list
    // overload uses. With isPlay false both go to that cache.
    static void DownloadUnitAssetBundle(int unitId, bool isPlay);
    static void UnloadUnitAssetBundle();
    // Uses the cache for large icons, separate from that of the unit models. The id is not tested,
    // so the caller passes a real unit.
    static void DownloadUnitLargeIconAssetBundle(int unitId);

    // ---- loading
    static Ref<GameObject> LoadUnitAsset(int unitId);
    // A copy of the unit model for display: no input, spring bones only on the battle and the
    // adventure map, rim shading outside battle.
    static Ref<GameObject> LoadUnitAssetInstance(int unitId);
    // Empty while no asset store exists.
    static Ref<Object> LoadUnitDebugParam(int unitId);

    // Where the view shown now puts a display copy: the battle, the adventure map or any other
    // screen. The screens name it at start-up from the view manager's current view; until they
    // have, every copy is made as for another screen.
    enum class eShownOn { Screens, AdventureMap, Battle };
    // One hook for the whole program, called during each LoadUnitAssetInstance. Whatever it
    // captures must outlive its use here, and assigning it again affects only the copies made
    // afterwards.
    static std::function<eShownOn()> shownOn;
};

}  // namespace Braxo::Sys
