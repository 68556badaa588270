/*
 * Builds the names of downloadable bundles and the paths of the assets inside them from numeric
 * ids, then uses those names to request bundles and to load unit models. The name builders keep no
 * state; bundle names and paths pad their ids separately, so one id can appear with different
 * widths in the two. For a stage's entries, the table and map components of the template are
 * written out as Json, category and kind numbers become bundle names, and the list goes to
 * cResources. LoadUnitAssetInstance copies the model that LoadUnitAsset returns and adapts it to
 * the place that shownOn reports, so shownOn must be set before a copy depends on it.
 */
#include "content/asset_names.h"

#include "content/asset_holders.h"
#include "content/resources.h"
#include "core/sound/voice.h"
#include "engine/assets/asset_store.h"
#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/reflect/record.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace Braxo::Sys {

// Starts empty. LoadUnitAssetInstance tests it before the call, because calling an empty
// std::function throws.
std::function<cAssetNameManager::eShownOn()> cAssetNameManager::shownOn;

namespace {

// A stage id is read as decimal fields: dividing by this unit leaves the category, and dividing by
// kChapterUnit and keeping the last three digits leaves the chapter. Id 4012003001 has category 4
// and chapter 12.
constexpr int64_t kCategoryUnit = 1000000000;
constexpr int64_t kChapterUnit = 1000000;
// A category cut from a stage id, not an EntryCategory; kMonsterGimmick is also 4 but belongs to
// the other numbering.
constexpr int kEndlessCategory = 4;

// Entry categories of a stage's entry table.
enum EntryCategory {
    // Also what an absent m_Category field reads as. The switches below have no case for it, so
    // such a row yields an empty name.
    kNone = 0,
    kSmallEnemy = 1,
    kBoss = 2,
    kMapGimmick = 3,
    kMonsterGimmick = 4,
    kSpecialCommand = 5,
    kStageGimmick = 6,
    // Shares the boss bundles with kBoss in getAssetBundleName, but has no case in
    // GetResourcesAssetName.
    kUnitBoss = 7
};

// Meaningful only together with kStageGimmick. A row of another category with kind 11 is an
// ordinary id.
constexpr int kStalkerKind = 11;  // the stage gimmick that keeps a stalker on the field

// Appends the id padded with zeros to four digits, so "map" and 7 give "map0007". The id is 64
// bits wide so that GetAssetBundleName can pass its own id through without narrowing.
std::string d4(std::string_view prefix, int64_t id) {
    return std::string(prefix) + format("{0:D4}", id);
}

// A component of another layer, found by its class's short name, for the few such things content
// touches on a template (entry tables, the unit input, spring bones).
Ref<Component> findByShortName(const GameObject& object, std::string_view shortName, bool children) {
    // A type with the right short name does not end the search by itself: if the object has no
    // component of it, the loop goes on to other types of that name. Matching by text keeps this
    // layer free of the other layers' headers, but renaming such a class makes the lookup come
    // back empty without a compile error.
    for (const TypeInfo* type : TypeInfo::all()) {
        if (type->shortName() != shortName) continue;
        Ref<Component> found =
            children ? object.getComponentInChildren(*type, true) : object.getComponent(*type);
        if (found) return found;
    }
    // The callers treat an empty reference as "this template has no such part" and skip the step.
    return {};
}

// Reads a missing or non-numeric field as 0, which for a category or kind means that the row names
// no bundle. The cast drops any fraction, so 3.9 becomes 3.
int64_t numberOf(const Json* value) {
    if (!value || !value->isNumber()) return 0;
    return static_cast<int64_t>(value->asDouble());
}

}  // namespace

// The table is built on the first call and shared by every later one, so the returned reference
// stays valid for the whole run. A new kind needs its pair of constants in the header and a row
// here. The rows are not in strict alphabetical order, so search them by prefix rather than by
// bisection.
const std::vector<cAssetNameManager::MasterKind>& cAssetNameManager::masterKinds() {
    static const std::vector<MasterKind> kinds = {
        {"ACCESSORY", ACCESSORY_DATA_ABNAME, ACCESSORY_DATA_PATH},
        {"ACTIONSKILL", ACTIONSKILL_DATA_ABNAME, ACTIONSKILL_DATA_PATH},
        {"BOMB", BOMB_DATA_ABNAME, BOMB_DATA_PATH},
        {"BOSS", BOSS_DATA_ABNAME, BOSS_DATA_PATH},
        {"CHALLENGE", CHALLENGE_DATA_ABNAME, CHALLENGE_DATA_PATH},
        {"ENEMY", ENEMY_DATA_ABNAME, ENEMY_DATA_PATH},
        {"EXP", EXP_DATA_ABNAME, EXP_DATA_PATH},
        {"FOLLOWER", FOLLOWER_DATA_ABNAME, FOLLOWER_DATA_PATH},
        {"GACHA", GACHA_DATA_ABNAME, GACHA_DATA_PATH},
        {"GIMMICK", GIMMICK_DATA_ABNAME, GIMMICK_DATA_PATH},
        {"HOMEBANNER", HOMEBANNER_DATA_ABNAME, HOMEBANNER_DATA_PATH},
        {"ITEM", ITEM_DATA_ABNAME, ITEM_DATA_PATH},
        {"LOGINBONUS", LOGINBONUS_DATA_ABNAME, LOGINBONUS_DATA_PATH},
        {"PARTYSKILL", PARTYSKILL_DATA_ABNAME, PARTYSKILL_DATA_PATH},
        {"CUSTOMSKILL", CUSTOMSKILL_DATA_ABNAME, CUSTOMSKILL_DATA_PATH},
        {"PASSIVESKILL", PASSIVESKILL_DATA_ABNAME, PASSIVESKILL_DATA_PATH},
        {"SPECIALSPEC", SPECIALSPEC_DATA_ABNAME, SPECIALSPEC_DATA_PATH},
        {"CARD", CARD_DATA_ABNAME, CARD_DATA_PATH},
        {"RUNE", RUNE_DATA_ABNAME, RUNE_DATA_PATH},
        {"EXCHANGE", EXCHANGE_DATA_ABNAME, EXCHANGE_DATA_PATH},
        {"SETTING", SETTING_DATA_ABNAME, SETTING_DATA_PATH},
        {"SHOP", SHOP_DATA_ABNAME, SHOP_DATA_PATH},
        {"SPRITE", SPRITE_DATA_ABNAME, SPRITE_DATA_PATH},
        {"STAGE", STAGE_DATA_ABNAME, STAGE_DATA_PATH},
        {"UNIT", UNIT_DATA_ABNAME, UNIT_DATA_PATH},
        {"WEEKLYRANKING", WEEKLYRANKING_DATA_ABNAME, WEEKLYRANKING_DATA_PATH},
    };
    return kinds;
}

// Pads to twelve digits: stage 1002003 gives "stage000001002003".
std::string cAssetNameManager::GetStageAssetBundleName(int64_t stageId) {
    return format("stage{0:D12}", stageId);
}
std::string cAssetNameManager::GetMapAssetBundleName(int id) {
    return d4("map", id);
}
std::string cAssetNameManager::GetEnemyAssetBundleName(int id) {
    return d4("enemy", id);
}
std::string cAssetNameManager::GetBossAssetBundleName(int id) {
    return d4("boss", id);
}
// The bundle name has four digits where the prefab path has three: id 7 is "mapgimmick0007" here
// and "Gimmick007.prefab" in GetMapGimmickAssetPath. The monster gimmicks differ in the same way.
std::string cAssetNameManager::GetMapGimmickAssetBundleName(int id) {
    return d4("mapgimmick", id);
}
std::string cAssetNameManager::GetMonsterGimmickAssetBundleName(int id) {
    return d4("mongimmick", id);
}
std::string cAssetNameManager::GetUnitAssetBundleName(int id) {
    return d4("unit", id);
}
std::string cAssetNameManager::GetUnitLargeIconAssetBundleName(int id) {
    return d4("ihomeunit", id);
}
std::string cAssetNameManager::GetUnitIconAssetBundleName(int id) {
    return d4("iunit", id);
}
std::string cAssetNameManager::GetAccessoryIconAssetBundleName(int id) {
    return d4("iaccessory", id);
}
std::string cAssetNameManager::GetEnemyIconAssetBundleName(int id) {
    return d4("ienemy", id);
}
std::string cAssetNameManager::GetBossIconAssetBundleName(int id) {
    return d4("iboss", id);
}
std::string cAssetNameManager::GetFollowerIconAssetBundleName(int id) {
    return d4("ifollower", id);
}
std::string cAssetNameManager::GetMaterialIconAssetBundleName(int id) {
    return d4("imaterial", id);
}
std::string cAssetNameManager::GetCutinUnitIconAssetBundleName(int id) {
    return d4("icutinunit", id);
}
std::string cAssetNameManager::GetUnitScreenShotAssetBundleName(int id) {
    return d4("iunitscreenshot", id);
}
std::string cAssetNameManager::GetStageBannerIconAssetBundleName(int64_t stageId) {
    return format("istagebanner{0:D12}", stageId);
}
std::string cAssetNameManager::GetPreStageStoryAssetBundleName(int64_t storyId) {
    return format("st_prestage{0:D12}", storyId);
}
std::string cAssetNameManager::GetStageStoryAssetBundleName(int64_t storyId) {
    return format("st_stage{0:D12}", storyId);
}
std::string cAssetNameManager::GetUnitStoryAssetBundleName(int id) {
    return d4("st_unit", id);
}

namespace {
// Passed as the voice kind for the mascot's voices, so it has to stay equal to the value of that
// kind in eVoiceKind.
constexpr int kZuzeVoice = 9;
}  // namespace

// Leaves the naming to cVoice, so a change of the voice scheme is made there and not here. The
// kind arrives as a plain int and is cast without a range check; the caller must pass a value of
// eVoiceKind.
std::string cAssetNameManager::GetVoiceAssetBundleName(int id, int voiceKind) {
    return cVoice::GetAssetBundleName(id, static_cast<eVoiceKind>(voiceKind));
}
std::string cAssetNameManager::GetZuzeVoiceAssetBundleName(int voiceId) {
    return GetVoiceAssetBundleName(voiceId, kZuzeVoice);
}
std::string cAssetNameManager::GetVoiceAssetPath(int id, int voiceKind) {
    return cVoice::GetAssetPath(id, static_cast<eVoiceKind>(voiceKind));
}
std::string cAssetNameManager::GetZuzeVoiceAssetPath(int voiceId) {
    return GetVoiceAssetPath(voiceId, kZuzeVoice);
}

std::string cAssetNameManager::GetEnemyAssetPath(int id) {
    return format("Assets/ABResources/Play/Enemy/En_{0:D4}.prefab", id);
}
// Boss files have three digits up to 999 and four above: id 12 gives "Boss012.prefab" and id 1200
// gives "Boss1200.prefab". The bundle name keeps four digits throughout, so boss 12 is in
// "boss0012".
std::string cAssetNameManager::GetBossAssetPath(int id) {
    return format(id > 999 ? "Assets/ABResources/Play/Enemy/Boss{0:D4}.prefab"
                           : "Assets/ABResources/Play/Enemy/Boss{0:D3}.prefab",
                  id);
}
// Map 5, part 2 is "Stage005/Part002.prefab". The bundle name takes no part, so the parts of one
// map share "map0005".
std::string cAssetNameManager::GetMapAssetPath(int id, int part) {
    return format("Assets/ABResources/Play/Map/Stage{0:D3}/Part{1:D3}.prefab", id, part);
}
// Puts the prefab in a folder named by its category, and for the endless category in a further
// folder for the chapter. Stage 1002003004 gives "001/Stage001002003004.prefab", while 4012003001
// gives "004/012/Stage004012003001.prefab". The file name holds the whole id in both cases.
std::string cAssetNameManager::GetStageAssetPath(int64_t stageId) {
    std::string file = format("Stage{0:D12}", stageId);
    int64_t category = stageId / kCategoryUnit;
    int64_t chapter = stageId / kChapterUnit % 1000;
    if (category == kEndlessCategory)
        return format("Assets/ABResources/Play/Stage/{1:D3}/{2:D3}/{0}.prefab", file, category, chapter);
    return format("Assets/ABResources/Play/Stage/{1:D3}/{0}.prefab", file, category);
}
std::string cAssetNameManager::GetUnitAssetPath(int id) {
    return format("Assets/ABResources/Play/Player/Player{0:D4}.prefab", id);
}
std::string cAssetNameManager::GetUnitParamPath(int id) {
    return format("Assets/ABResources/Play/Player/Param/Param{0:D4}.asset", id);
}
std::string cAssetNameManager::GetMapGimmickAssetPath(int id) {
    return format("Assets/ABResources/Play/MapGimmick/Gimmick{0:D3}.prefab", id);
}
std::string cAssetNameManager::GetMonsterGimmickAssetPath(int id) {
    return format("Assets/ABResources/Play/MonsterGimmick/MonsterGimmick{0:D3}.prefab", id);
}
std::string cAssetNameManager::GetUnitLargeIconAssetPath(int id) {
    return format("Assets/ABResources/Icon/HomeUnit/hu{0:D4}.mat", id);
}
std::string cAssetNameManager::GetUnitLargeIconSpritePath(int id) {
    return format("Assets/ABResources/Icon/HomeUnit/hu{0:D4}.spr", id);
}
std::string cAssetNameManager::GetUnitLargeIconPrefabPath(int id) {
    return format("Assets/ABResources/Icon/HomeUnit/hu{0:D4}.prefab", id);
}
// The suffix goes between the id and the extension, so id 12 with "_b" gives
// "UI_CutIn_0012_b.mat". It is inserted as given, so any separator must be part of it.
std::string cAssetNameManager::GetCutinUnitIconAssetPath(int id, std::string_view suffix) {
    return format("Assets/ABResources/Icon/CutinUnit/UI_CutIn_{0:D4}{1}.mat", id, suffix);
}
std::string cAssetNameManager::GetCutinUnitIconSpritePath(int id) {
    return format("Assets/ABResources/Icon/CutinUnit/UI_CutIn_{0:D4}.spr", id);
}
std::string cAssetNameManager::GetUnitScreenShotAssetPath(int id) {
    return format("Assets/ABResources/Icon/UnitScreenShot/uss{0:D4}.mat", id);
}
std::string cAssetNameManager::GetStageBannerIconAssetPath(int64_t stageId) {
    return format("Assets/ABResources/Icon/StageBanner/StageBanner{0:D12}.mat", stageId);
}
std::string cAssetNameManager::GetStageBannerIconSpritePath(int64_t stageId) {
    return format("Assets/ABResources/Icon/StageBanner/StageBanner{0:D12}.spr", stageId);
}
// The button pictures lie in the StageBanner folder beside the banners and differ from them only
// in the file's prefix.
std::string cAssetNameManager::GetStageButtonIconAssetPath(int64_t stageId) {
    return format("Assets/ABResources/Icon/StageBanner/StageButton{0:D12}.mat", stageId);
}
std::string cAssetNameManager::GetStageButtonIconSpritePath(int64_t stageId) {
    return format("Assets/ABResources/Icon/StageBanner/StageButton{0:D12}.spr", stageId);
}
std::string cAssetNameManager::GetUnitIconAssetPath(int id) {
    return format("Assets/ABResources/Icon/Unit/un{0:D4}.mat", id);
}
std::string cAssetNameManager::GetUnitIconSpritePath(int id) {
    return format("Assets/ABResources/Icon/Unit/un{0:D4}.spr", id);
}
std::string cAssetNameManager::GetAccessoryIconAssetPath(int id) {
    return format("Assets/ABResources/Icon/Accessory/ac{0:D4}.mat", id);
}
std::string cAssetNameManager::GetAccessoryIconSpritePath(int id) {
    return format("Assets/ABResources/Icon/Accessory/ac{0:D4}.spr", id);
}
std::string cAssetNameManager::GetEnemyIconAssetPath(int id) {
    return format("Assets/ABResources/Icon/Enemy/en{0:D4}.mat", id);
}
std::string cAssetNameManager::GetEnemyIconSpritePath(int id) {
    return format("Assets/ABResources/Icon/Enemy/en{0:D4}.spr", id);
}
std::string cAssetNameManager::GetBossIconAssetPath(int id) {
    return format("Assets/ABResources/Icon/Boss/bs{0:D4}.mat", id);
}
std::string cAssetNameManager::GetBossIconSpritePath(int id) {
    return format("Assets/ABResources/Icon/Boss/bs{0:D4}.spr", id);
}
std::string cAssetNameManager::GetFollowerIconAssetPath(int id) {
    return format("Assets/ABResources/Icon/Follower/fo{0:D4}.mat", id);
}
std::string cAssetNameManager::GetFollowerIconSpritePath(int id) {
    return format("Assets/ABResources/Icon/Follower/fo{0:D4}.spr", id);
}
std::string cAssetNameManager::GetMaterialIconAssetPath(int id) {
    return format("Assets/ABResources/Icon/Material/ma{0:D4}.mat", id);
}
std::string cAssetNameManager::GetMaterialIconSpritePath(int id) {
    return format("Assets/ABResources/Icon/Material/ma{0:D4}.spr", id);
}
std::string cAssetNameManager::GetPreStageStoryAssetPath(int64_t storyId) {
    return format("Assets/ABResources/Story/PreStage/st_prestage{0:D12}.asset", storyId);
}
std::string cAssetNameManager::GetStageStoryAssetPath(int64_t storyId) {
    return format("Assets/ABResources/Story/Stage/st_stage{0:D12}.asset", storyId);
}
std::string cAssetNameManager::GetUnitStoryAssetPath(int id) {
    return format("Assets/ABResources/Story/Unit/st_unit{0:D4}.asset", id);
}
// VOICE_DIR is the second format argument and already ends in a slash, so none follows {1}. The
// same holds for the two methods after this one.
std::string cAssetNameManager::GetPreStageStoryVoicePath(int64_t storyId) {
    return format("{1}vo_story_pre_{0:D12}.prefab", storyId, VOICE_DIR);
}
std::string cAssetNameManager::GetStageStoryVoicePath(int64_t storyId) {
    return format("{1}vo_story_{0:D12}.prefab", storyId, VOICE_DIR);
}
std::string cAssetNameManager::GetUnitStoryVoicePath(int id) {
    return format("{1}vo_unit_{0:D4}_story.prefab", id, VOICE_DIR);
}
// Unlike the paths above, this one has no "Assets/" root and no extension, because
// LoadUnitDebugParam hands it to the store's built-in lookup.
std::string cAssetNameManager::GetUnitDebugParamPath(int id) {
    return format("Play/Player/DebugParam/DebugParam{0:D4}", id);
}

// Takes the numbers of EntryCategory, not those of eAssetCategory. The paths lie under
// Assets/Resources instead of Assets/ABResources. Id 0 is not turned away here as it is in
// getAssetBundleName: small enemy 0 gives "En_0000.prefab".
std::string cAssetNameManager::GetResourcesAssetName(int category, int id) {
    switch (category) {
        case kSmallEnemy:
            return format("Assets/Resources/Play/Enemy/En_{0:D4}.prefab", id);
        case kBoss:
            return format("Assets/Resources/Play/Enemy/Boss{0:D3}.prefab", id);
        case kMapGimmick:
            return format("Assets/Resources/Play/MapGimmick/Gimmick{0:D3}.prefab", id);
        case kMonsterGimmick:
            return format("Assets/Resources/Play/MonsterGimmick/MonsterGimmick{0:D3}.prefab", id);
        default:
            return {};
    }
}

// Player and Unit lead to the same bundle. A category without a case gives an empty string, which
// a caller has to test before requesting it.
std::string cAssetNameManager::GetAssetBundleName(eAssetCategory category, int64_t id) {
    switch (category) {
        case eAssetCategory::Player:
        case eAssetCategory::Unit:
            return d4("unit", id);
        case eAssetCategory::Enemy:
            return d4("enemy", id);
        case eAssetCategory::Boss:
            return d4("boss", id);
        case eAssetCategory::Map:
            return d4("map", id);
        case eAssetCategory::Stage:
            return GetStageAssetBundleName(id);
        case eAssetCategory::AccessoryIcon:
            return d4("iaccessory", id);
        case eAssetCategory::EnemyIcon:
            return d4("ienemy", id);
        case eAssetCategory::BossIcon:
            return d4("iboss", id);
        case eAssetCategory::MaterialIcon:
            return d4("imaterial", id);
        case eAssetCategory::FollowerIcon:
            return d4("ifollower", id);
        case eAssetCategory::UnitIcon:
            return d4("iunit", id);
        case eAssetCategory::UnitLargeIcon:
            return d4("ihomeunit", id);
        default:
            return {};
    }
}

std::string cAssetNameManager::GetAssetPath(eAssetCategory category, int64_t id, int part) {
    // Only the stage case uses the full 64-bit id: a stage such as 4012003001 is beyond the range
    // of a 32-bit int and would lose its value in this cast. The other categories have ids that
    // must fit an int.
    int i = static_cast<int>(id);
    switch (category) {
        case eAssetCategory::Enemy:
            return GetEnemyAssetPath(i);
        case eAssetCategory::Boss:
            return GetBossAssetPath(i);
        case eAssetCategory::Map:
            return GetMapAssetPath(i, part);
        case eAssetCategory::Unit:
            return GetUnitAssetPath(i);
        case eAssetCategory::Stage:
            return GetStageAssetPath(id);
        case eAssetCategory::UnitLargeIcon:
            return GetUnitLargeIconAssetPath(i);
        default:
            return {};
    }
}

// Differs from GetAssetBundleName in the case of one letter and in its numbering: 2 is a boss
// here, but eAssetCategory::Enemy there. Both kinds of boss share one set of bundles, and stage
// gimmicks use those of the map gimmicks.
std::string cAssetNameManager::getAssetBundleName(int entryCategory, int id) {
    // Kind 0 counts as an empty row, whatever its category. Small enemy 0 does exist, so code that
    // wants its bundle must build the name itself, as ListEntryAssetBundles does.
    if (id == 0) return {};
    switch (entryCategory) {
        case kSmallEnemy:
            return d4("enemy", id);
        case kBoss:
        case kUnitBoss:
            return d4("boss", id);
        case kMapGimmick:
        case kStageGimmick:
            return d4("mapgimmick", id);
        case kMonsterGimmick:
            return d4("mongimmick", id);
        default:
            return {};
    }
}

void cAssetNameManager::DownloadStageAssetBundle(int64_t stageId) {
    cResources::PreloadAssetBundles({GetStageAssetBundleName(stageId)});
}

// An id or category without a bundle requests nothing, so rows can be passed in unfiltered.
void cAssetNameManager::DownloadAssetBundle(int entryCategory, int id) {
    std::string name = getAssetBundleName(entryCategory, id);
    if (!name.empty()) cResources::PreloadAssetBundles({name});
}

// The entry table and the map belong to the battle; their fields are read by name.
void cAssetNameManager::ListEntryAssetBundles(std::vector<std::string>& list,
                                              const GameObject& stageTemplate) {
    // The component is looked for in the children too, so the table need not sit on the root of
    // the template. Without one, only the map is listed.
    if (Ref<Component> table = findByShortName(stageTemplate, "mbEntryTable", true)) {
        // The component's class is not known here, so its record is written to Json and the fields
        // are picked out by their stored names. Renaming m_Table, m_Category, m_Kind or m_MapID in
        // that class would make these reads fall back to nothing or 0.
        Json written = writeRecord(table->type(), table.get());
        if (const Json* rows = written.find("m_Table"); rows && rows->isArray())
            for (size_t i = 0; i < rows->size(); ++i) {
                const Json& row = (*rows)[i];
                const int category = static_cast<int>(numberOf(row.find("m_Category")));
                const int kind = static_cast<int>(numberOf(row.find("m_Kind")));
                // A row of category 2 and kind 12 adds "boss0012". A stage gimmick of kind 11 adds
                // "mapgimmick0011" and then, just below, "enemy0000", built directly because
                // getAssetBundleName answers id 0 with an empty string.
                std::string name = getAssetBundleName(category, kind);
                if (!name.empty()) list.push_back(name);
                // The stalker that this stage gimmick keeps on the field is small enemy 0.
                if (category == kStageGimmick && kind == kStalkerKind) list.push_back(d4("enemy", 0));
            }
    }
    if (Ref<Component> map = findByShortName(stageTemplate, "mbMapEntry", true)) {
        Json written = writeRecord(map->type(), map.get());
        // The map's name is added without a test of its id, so an absent m_MapID lists "map0000".
        list.push_back(GetMapAssetBundleName(static_cast<int>(numberOf(written.find("m_MapID")))));
    }
}

// Needs the stage's template already loaded, since the names come from its components; the stage's
// own bundle therefore has to be fetched first.
void cAssetNameManager::DownloadEntryAssetBundles(const GameObject& stageTemplate) {
    std::vector<std::string> list;
    ListEntryAssetBundles(list, stageTemplate);
    if (!list.empty()) cResources::PreloadAssetBundles(list);
}

// Sends the whole list to the unit cache as one request. The ids are not filtered here, unlike in
// the overload for a single unit, so the caller leaves out empty party slots.
void cAssetNameManager::DownloadUnitAssetBundle(const std::vector<int>& unitIds) {
    std::vector<std::string> names;
    for (int id : unitIds) names.push_back(GetUnitAssetBundleName(id));
    if (cCacheManager* cache = cCacheManager::Instance(eCacheType::Unit)) cache->download(names);
}

// For play the bundle is requested from cResources directly; otherwise it goes through the unit
// cache, the one that UnloadUnitAssetBundle empties. Ids of 0 or less are ignored.
void cAssetNameManager::DownloadUnitAssetBundle(int unitId, bool isPlay) {
    if (unitId <= 0) return;
    if (isPlay) {
        cResources::PreloadAssetBundles({GetUnitAssetBundleName(unitId)});
        return;
    }
    if (cCacheManager* cache = cCacheManager::Instance(eCacheType::Unit))
        cache->download(GetUnitAssetBundleName(unitId));
}

// Reaches only the unit cache. Home large icons go through a cache of their own and are not
// touched by this call.
void cAssetNameManager::UnloadUnitAssetBundle() {
    if (cCacheManager* cache = cCacheManager::Instance(eCacheType::Unit)) cache->unload();
}

void cAssetNameManager::DownloadUnitLargeIconAssetBundle(int unitId) {
    if (cCacheManager* cache = cCacheManager::Instance(eCacheType::UnitLargeIcon))
        cache->download(GetUnitLargeIconAssetBundleName(unitId));
}

// Returns the loaded template, not a copy. Changes meant for one figure belong on the result of
// LoadUnitAssetInstance.
Ref<GameObject> cAssetNameManager::LoadUnitAsset(int unitId) {
    if (unitId < 1) return {};
    return cResources::Load<GameObject>(GetUnitAssetPath(unitId));
}

Ref<GameObject> cAssetNameManager::LoadUnitAssetInstance(int unitId) {
    Ref<GameObject> model = LoadUnitAsset(unitId);
    if (!model) return {};
    // Everything below changes this copy, so the loaded template stays as it was for the next
    // caller.
    Ref<GameObject> copy = instantiate(*model);
    if (!copy) return copy;
    if (Ref<Component> input = findByShortName(*copy, "mbPlayerInput", false)) input->setEnabled(false);
    // Asked once per copy, and the answer decides all the steps that follow. A copy made before a
    // change of view is not adapted afterwards.
    const eShownOn place = shownOn ? shownOn() : eShownOn::Screens;
    // A copy shown outside the battle is no unit of the party: its controller stays off, or a copy
    // that first shows while a battle is loaded (the try-out, the frame that hands back from it)
    // would take that battle's party manager and go on shooting after the battle is gone.
    if (place != eShownOn::Battle)
        if (Ref<Component> controller = findByShortName(*copy, "mbPlayerActionBase", false))
            controller->setEnabled(false);
    bool battleLike = place != eShownOn::Screens;
    // Enabled or disabled explicitly, so the result does not depend on how the template was saved.
    // The battle and the adventure map run the bones, the other screens do not.
    if (Ref<Component> bones = findByShortName(*copy, "cAutoBoneManager", true))
        bones->setEnabled(battleLike);
    // A battle copy ends here with its own shaders, its own facing and no material controller.
    if (place == eShownOn::Battle) return copy;
    for (Ref<Component> component : copy->getComponentsInChildren(typeOf<Renderer>(), true)) {
        auto* renderer = static_cast<Renderer*>(component.get());
        if (!renderer) continue;
        // The renderer's object name decides the treatment, and just these two spellings count as
        // a shadow. A shadow under another name would get the figure's rim shader.
        const std::string& name = renderer->gameObject().name();
        Ref<Material> material = renderer->material();
        if (!material) continue;
        // A shader this platform lacks leaves the model's own in place.
        if (name == "Shadow" || name == "shadow") {
            if (Ref<Shader> shader = Shader::find("Oskerby/Common/Particle/VertexShader2A"))
                material->setShader(shader);
        } else {
            if (Ref<Shader> shader = Shader::find("Oskerby/Common/Chara/HomeCharaVertexRimTransparentShader"))
                material->setShader(shader);
            // These values are written even if the shader was not found. They follow the change of
            // shader so that they apply to the material as it will be drawn.
            material->setFloat("_RimPower", 2.5f);
            material->setFloat("_RimColorPower", 0.05f);
            material->setFloat("_ColorPower", 0.2f);
        }
    }
    // The kit's figures face the other way from the screens' models, which the screens turn half
    // round to face the player: the figure is turned inside the model, so that it shows its front
    // with its weapon in its own hand.
    if (place != eShownOn::AdventureMap) {
        Ref<GameObject> turn = GameObject::create("Turn", &copy->transform());
        turn->transform().setLocalEulerAngles({0, 180, 0});
        // The children are collected first because moving them changes the very list being walked.
        // The new node is left out, as it cannot become its own parent.
        std::vector<Transform*> parts;
        for (Transform* child : copy->transform().children())
            if (child != &turn->transform()) parts.push_back(child);
        // The parts have to keep their local poses under the turned node; keeping their world
        // poses would cancel the half turn.
        for (Transform* part : parts) part->setParent(&turn->transform(), false);
    }
    // Added last, when the materials and the hierarchy have their final form. The loop stops at
    // the first matching type so that the copy gets one controller; if no such type is registered,
    // the copy is returned without one.
    for (const TypeInfo* type : TypeInfo::all())
        if (type->shortName() == "mbUI_UnitMaterialController") {
            copy->addComponent(*type);
            break;
        }
    return copy;
}

// The store is tested before current() is called, so a call made while no store exists gives an
// empty reference.
Ref<Object> cAssetNameManager::LoadUnitDebugParam(int unitId) {
    if (!AssetStore::exists()) return {};
    return AssetStore::current().loadBuiltIn(GetUnitDebugParamPath(unitId));
}

}  // namespace Braxo::Sys
