/*
 * Turns game values such as an element, a class, a rank or an item id into the sprite and material
 * an image draws. Atlas icons go through a function that maps the value to a sprite name, and the
 * singleton then looks that name up in its dictionary, loading the atlas on the first request.
 * Per-id icons take two steps: a Load call asks for the icon's bundle, and the Get call for the
 * same id finds the icon once that bundle is registered. The icon classes of "uiatlas4" are
 * downloaded, checked and unloaded together as one group.
 */
#include "content/icon_manager.h"

#include "content/asset_names.h"
#include "content/icon_classes.h"
#include "content/resources.h"
#include "core/debug.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/asset_types.h"
#include "engine/base/format.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/picture.h"

namespace Braxo::Common {

using GM::eElement;
using GM::eResultRank;
using Sys::cAssetNameManager;
using Sys::cResources;

namespace {

// The "UIAtlas" material and the named sprite; a name the atlas lacks, the empty one included,
// leaves the image without a sprite.
void put(Picture* image, std::string_view spriteName) {
    if (!image) return;
    cIconManager::PutUIAtlasSprite(image, spriteName);
}

// The rank icons leave the image as it is when the rank has no sprite.
void putRank(Picture* image, std::string_view spriteName) {
    // With an empty name, put would go on and hand the image an empty sprite, while this returns
    // first and keeps the earlier picture. Only the lit names of GetResultClearRankIconName can be
    // empty, for example for rank C; GetClearRankIconName has a name for every rank.
    if (!image || spriteName.empty()) return;
    cIconManager::PutUIAtlasSprite(image, spriteName);
}

}  // namespace

// Built on the first call and kept until the process ends. Its dictionary can therefore outlive
// the asset store it was filled from, which is why both getters test an entry before using it.
cIconManager& cIconManager::instance() {
    static cIconManager s_instance;
    return s_instance;
}

// The built-in atlas "Atlas/<name>_rgb" holds the sprites, "Atlas/<name>" their material.
bool cIconManager::loadIconAtlas(std::string_view atlasName) {
    // An owned string is needed twice: to build the asset paths with + and to serve as the
    // dictionary's key.
    std::string name(atlasName);
    // Without a store nothing is added to the dictionary, so a later request tries the load again.
    if (!AssetStore::exists()) return false;
    AssetStore& store = AssetStore::current();
    // For "UIAtlas" the sprites come from "Atlas/UIAtlas_rgb" and the material further down from
    // "Atlas/UIAtlas".
    Ref<SpriteAtlas> atlas = store.loadBuiltIn<SpriteAtlas>("Atlas/" + name + "_rgb");
    // Filled as a local and moved into m_spriteDictionary only when both sprites and material are
    // there, so a failed load leaves no half-filled entry behind.
    cIconDictionary dictionary;
    if (atlas)
        for (const Ref<Sprite>& sprite : atlas->sprites())
            if (sprite) dictionary.m_spritesDictionary[sprite->name()] = sprite;
    // Covers an atlas that did not load as well as one without a single usable sprite; both end in
    // the same message.
    if (dictionary.m_spritesDictionary.empty()) {
        Sys::cDebug::LogError("atlas : " + name + " is not found");
        return false;
    }
    dictionary.m_SpritesMaterial = store.loadBuiltIn<Material>("Atlas/" + name);
    // A missing material fails the whole load. The getters read an empty material as the sign of a
    // stale entry, so an entry stored without one would be erased and loaded again on each
    // request.
    if (!dictionary.m_SpritesMaterial) {
        Sys::cDebug::LogError("material : " + name + "is not found");
        return false;
    }
    // Assigning through the key replaces an entry already held under this name, so a direct call
    // to this method refreshes the atlas.
    m_spriteDictionary[name] = std::move(dictionary);
    Sys::cDebug::Log("load icon atlas : " + name);
    return true;
}

// Finds the atlas, loading it on a miss, and then the sprite inside it. The result is empty both
// when the atlas cannot be loaded and when it has no sprite of that name. The maps compare with
// std::less<>, so a string_view can be looked up without building a string.
Ref<Sprite> cIconManager::getIconSprite(std::string_view atlasName, std::string_view spriteName) {
    auto it = m_spriteDictionary.find(atlasName);
    // A game started again in the same process has a new asset store: what was kept is gone.
    if (it != m_spriteDictionary.end() && !it->second.m_SpritesMaterial) {
        // Erasing invalidates the iterator, so it is set to end, which also sends the call into
        // the load branch below. The material stands for the whole entry here: once it is empty
        // the kept sprites are dropped with it.
        m_spriteDictionary.erase(it);
        it = m_spriteDictionary.end();
    }
    if (it == m_spriteDictionary.end()) {
        if (!loadIconAtlas(atlasName)) return {};
        // loadIconAtlas reports only success, so the entry has to be looked up again; after a true
        // result it is certain to be there.
        it = m_spriteDictionary.find(atlasName);
    }
    auto sprite = it->second.m_spritesDictionary.find(spriteName);
    return sprite == it->second.m_spritesDictionary.end() ? Ref<Sprite>() : sprite->second;
}

// Takes the same steps as getIconSprite, the stale check included, because either may be the first
// call for an atlas. One load fills sprites and material together, so whichever getter comes
// second finds its part ready.
Ref<Material> cIconManager::getIconMaterial(std::string_view atlasName) {
    auto it = m_spriteDictionary.find(atlasName);
    if (it != m_spriteDictionary.end() && !it->second.m_SpritesMaterial) {
        m_spriteDictionary.erase(it);
        it = m_spriteDictionary.end();
    }
    if (it == m_spriteDictionary.end()) {
        if (!loadIconAtlas(atlasName)) return {};
        it = m_spriteDictionary.find(atlasName);
    }
    return it->second.m_SpritesMaterial;
}

void cIconManager::PutUIAtlasSprite(Picture* image, std::string_view spriteName) {
    if (!image) return;
    // The material goes on along with the sprite because the image may still carry one from
    // another source, such as a per-id icon. If the atlas cannot be loaded, both getters return
    // empty and the image is handed an empty material and an empty sprite.
    image->setMaterial(instance().getIconMaterial(UI_ATLAS));
    image->setSprite(instance().getIconSprite(UI_ATLAS, spriteName));
}

// ---- names of the "UIAtlas" sprites

std::string cIconManager::GetElementIconName(eElement element) {
    // Flame has no case of its own: it takes job_ele01 from the default, as does any value not
    // listed. The numbers do not follow one another, since the "job_ele" series is shared with the
    // unit classes.
    switch (element) {
        case eElement::Aqua:
            return "job_ele02";
        case eElement::Breeze:
            return "job_ele03";
        case eElement::Light:
            return "job_ele08";
        case eElement::Dark:
            return "job_ele09";
        case eElement::Nothing:
            return "job_ele12";
        default:
            return "job_ele01";
    }
}
void cIconManager::GetElementIcon(Picture* image, eElement element) {
    put(image, GetElementIconName(element));
}
// Uses the same name function as GetElementIcon, so both show the same picture, but returns the
// bare sprite without the atlas's material.
Ref<Sprite> cIconManager::GetElementIconSprite(eElement element) {
    return instance().getIconSprite(UI_ATLAS, GetElementIconName(element));
}

// Uses the numbers of the "job_ele" series that the elements leave free: the elements hold 01, 02,
// 03, 08, 09 and 12, the classes the rest up to 20. A class not listed gets job_ele04.
std::string cIconManager::GetUnitClassIconName(GM::eUnitClass unitClass) {
    switch (unitClass) {
        case GM::eUnitClass::Hunter:
            return "job_ele06";
        case GM::eUnitClass::Wizard:
            return "job_ele05";
        case GM::eUnitClass::Healer:
            return "job_ele07";
        case GM::eUnitClass::Samurai:
            return "job_ele10";
        case GM::eUnitClass::Nightwalker:
            return "job_ele11";
        case GM::eUnitClass::Bard:
            return "job_ele13";
        case GM::eUnitClass::Ninja:
            return "job_ele14";
        case GM::eUnitClass::DollMaster:
            return "job_ele15";
        case GM::eUnitClass::Shaman:
            return "job_ele16";
        case GM::eUnitClass::Assassin:
            return "job_ele17";
        case GM::eUnitClass::Necromancer:
            return "job_ele18";
        case GM::eUnitClass::Sniper:
            return "job_ele19";
        case GM::eUnitClass::Engineer:
            return "job_ele20";
        default:
            return "job_ele04";
    }
}
void cIconManager::GetUnitClassIcon(Picture* image, GM::eUnitClass c) {
    put(image, GetUnitClassIconName(c));
}
Ref<Sprite> cIconManager::GetUnitClassIconSprite(GM::eUnitClass c) {
    return instance().getIconSprite(UI_ATLAS, GetUnitClassIconName(c));
}

// Only Aqua and Breeze have a background of their own; Flame, Light, Dark and the others share
// unique0025.
std::string cIconManager::GetCutInBgName(eElement element) {
    switch (element) {
        case eElement::Aqua:
            return "unique0026";
        case eElement::Breeze:
            return "unique0027";
        default:
            return "unique0025";
    }
}
void cIconManager::GetCutInBg(Picture* image, eElement element) {
    put(image, GetCutInBgName(element));
}
Ref<Sprite> cIconManager::GetCutInBgSprite(eElement element) {
    return instance().getIconSprite(UI_ATLAS, GetCutInBgName(element));
}

// The zero before the placeholder is fixed text, not padding: 7 gives "Lv_Number_07", but 12 would
// give "Lv_Number_012". A level therefore has to be passed one digit at a time.
std::string cIconManager::GetUnitLevelNumberIconName(int digit) {
    return format("Lv_Number_0{0}", digit);
}
void cIconManager::GetUnitLevelIcon(Picture* image, int digit) {
    put(image, GetUnitLevelNumberIconName(digit));
}
Ref<Sprite> cIconManager::GetUnitLevelIconSprite(int digit) {
    return instance().getIconSprite(UI_ATLAS, GetUnitLevelNumberIconName(digit));
}
// Unlike the unit level names, these have no zero before the digit: 7 gives
// "Home001A_TOP_Level_Number7".
std::string cIconManager::GetUserLevelNumberIconName(int digit) {
    return format("Home001A_TOP_Level_Number{0}", digit);
}
void cIconManager::GetUserLevelIcon(Picture* image, int digit) {
    put(image, GetUserLevelNumberIconName(digit));
}
Ref<Sprite> cIconManager::GetUserLevelIconSprite(int digit) {
    return instance().getIconSprite(UI_ATLAS, GetUserLevelNumberIconName(digit));
}
std::string cIconManager::GetNumberIconName(int digit) {
    return format("Home001A_Ranking_Number{0}", digit);
}

void cIconManager::GetRankingBgIcon(Picture* image, int64_t rank) {
    // Only the first three ranks have a background: rank 1 gives 1 + 14 = 15, so
    // "StageSelect002_015", and rank 3 gives "StageSelect002_017". For other ranks the image is
    // left untouched, so one used before keeps its earlier background.
    if (rank < 1 || rank > 3) return;
    put(image, format("StageSelect002_{0:D3}", rank + 14));
}

// The ranks S to D run from Icon0022 to Icon0026; any other value gets Icon0008, the "-". The name
// is never empty, so GetClearRankIcon always sets a sprite name on an image it is given.
std::string cIconManager::GetClearRankIconName(eResultRank rank) {
    switch (rank) {
        case eResultRank::S:
            return "Icon0022";
        case eResultRank::A:
            return "Icon0023";
        case eResultRank::B:
            return "Icon0024";
        case eResultRank::C:
            return "Icon0025";
        // A clear of rank D shows its letter, as the map does; "-" is for a stage not cleared.
        case eResultRank::D:
            return "Icon0026";
        default:
            return "Icon0008";
    }
}
void cIconManager::GetClearRankIcon(Picture* image, eResultRank rank) {
    putRank(image, GetClearRankIconName(rank));
}

// An unlit rank uses the same names as the clear rank icons. Lit pictures exist only for S, A and
// B: rank C gives "Icon0025" unlit and an empty name lit.
std::string cIconManager::GetResultClearRankIconName(eResultRank rank, bool lit) {
    if (!lit) return GetClearRankIconName(rank);
    switch (rank) {
        case eResultRank::S:
            return "Icon0030";
        case eResultRank::A:
            return "Icon0031";
        case eResultRank::B:
            return "Icon0032";
        default:
            return {};
    }
}
void cIconManager::GetResultClearRankIcon(Picture* image, eResultRank rank) {
    putRank(image, GetResultClearRankIconName(rank, false));
}
// For a rank without a lit picture putRank returns early, so the image keeps its material and
// sprite and is not switched off here.
void cIconManager::GetRankLight(Picture* image, eResultRank rank) {
    putRank(image, GetResultClearRankIconName(rank, true));
}

void cIconManager::GetPageOnOffIcon(Picture* image, bool on) {
    put(image, on ? "Unit011" : "Unit012");
}
void cIconManager::GetNotEquipIcon(Picture* image) {
    put(image, "Unit010");
}
// Reaches the same "Unit" series the two functions above pick from: 10 gives "Unit010", the
// picture of GetNotEquipIcon, and 11 gives "Unit011", the "on" picture of GetPageOnOffIcon.
void cIconManager::GetIconRelatedUnit(Picture* image, int number) {
    put(image, format("Unit{0:D3}", number));
}

// Monday comes after Friday in the sprite numbers (Tuesday is Icon0001, Monday Icon0005), so the
// number cannot be taken from the day's position in the week. Days other than these five give an
// empty name.
std::string cIconManager::GetDailyIconName(GM::eDayOfWeek day) {
    switch (day) {
        case GM::eDayOfWeek::Mon:
            return "Icon0005";
        case GM::eDayOfWeek::Tue:
            return "Icon0001";
        case GM::eDayOfWeek::Wed:
            return "Icon0002";
        case GM::eDayOfWeek::Thu:
            return "Icon0003";
        case GM::eDayOfWeek::Fri:
            return "Icon0004";
        default:
            return {};
    }
}
// Goes through put, not putRank, so on a day without a picture the image loses its old sprite
// instead of keeping it.
void cIconManager::GetDailyIcon(Picture* image, GM::eDayOfWeek day) {
    put(image, GetDailyIconName(day));
}
void cIconManager::GetGuerrillaIcon(Picture* image) {
    put(image, "Icon0007");
}
void cIconManager::GetDefeatBossIcon(Picture* image) {
    put(image, "Icon0038");
}
void cIconManager::GetPointGetIcon(Picture* image) {
    put(image, "Icon0040");
}
void cIconManager::GetButtonBg(Picture* image, bool selected) {
    put(image, format("Window{0:D3}", selected ? 70 : 69));
}
// The order matters only for a selected button: selected gives "Window082" with order set and
// "Window070" without, and an unselected one is "Window069" either way. The last two are the
// pictures GetButtonBg uses.
void cIconManager::GetSelectSortTypeBg(Picture* image, bool selected, bool order) {
    put(image, format("Window{0:D3}", selected ? (order ? 82 : 70) : 69));
}
void cIconManager::GetOnOFFButtonBg(Picture* image, bool on) {
    put(image, on ? "button_26" : "button_36");
}
// The sprite number is the difficulty plus 13, padded to four digits: 1 gives "Icon0014". The
// range is not checked, and from 9 on the result runs into the rank icons, 9 + 13 being Icon0022.
std::string cIconManager::GetDiffIconName(int difficulty) {
    return format("Icon{0:D4}", difficulty + 13);
}
void cIconManager::GetDiffIcon(Picture* image, int difficulty) {
    put(image, GetDiffIconName(difficulty));
}

// The numbers fall where one might expect them to rise: Normal is 22, Hard is 21, and every other
// difficulty shares 20.
std::string cIconManager::GetDiffTextIconName(GM::eDifficulty difficulty) {
    switch (difficulty) {
        case GM::eDifficulty::Normal:
            return format("StageSelect_{0:D3}", 22);
        case GM::eDifficulty::Hard:
            return format("StageSelect_{0:D3}", 21);
        default:
            return format("StageSelect_{0:D3}", 20);
    }
}
void cIconManager::GetDiffTextIcon(Picture* image, GM::eDifficulty d) {
    put(image, GetDiffTextIconName(d));
}

// Weapon, Armor and Other share one background, while None has a different one. A value outside
// these four gives an empty name, and GetAccTypeBg then leaves the image without a sprite.
std::string cIconManager::GetAccTypeBgName(GM::eAccessoryCategory category) {
    switch (category) {
        case GM::eAccessoryCategory::None:
            return "icon_BG003";
        case GM::eAccessoryCategory::Weapon:
        case GM::eAccessoryCategory::Armor:
        case GM::eAccessoryCategory::Other:
            return "info139";
        default:
            return {};
    }
}
void cIconManager::GetAccTypeBg(Picture* image, GM::eAccessoryCategory c) {
    put(image, GetAccTypeBgName(c));
}

// Flame has its own case here, unlike in GetElementIconName, so the default button_45 is left for
// values that are none of the six elements.
std::string cIconManager::GetElementButtonBgName(eElement element) {
    switch (element) {
        case eElement::Flame:
            return "button_40";
        case eElement::Aqua:
            return "button_41";
        case eElement::Breeze:
            return "button_42";
        case eElement::Light:
            return "button_43";
        case eElement::Dark:
            return "button_44";
        case eElement::Nothing:
            return "button_37";
        default:
            return "button_45";
    }
}
void cIconManager::GetElementButtonBg(Picture* image, eElement e) {
    put(image, GetElementButtonBgName(e));
}

// The tabs have their own numbers, with no fixed distance to the button ones: Flame goes from 40
// to 38, Aqua from 41 to 46. A new element needs a case in both functions.
std::string cIconManager::GetElementTabBgName(eElement element) {
    switch (element) {
        case eElement::Flame:
            return "button_38";
        case eElement::Aqua:
            return "button_46";
        case eElement::Breeze:
            return "button_47";
        case eElement::Light:
            return "button_48";
        case eElement::Dark:
            return "button_49";
        case eElement::Nothing:
            return "button_50";
        default:
            return "button_39";
    }
}
void cIconManager::GetElementTabBg(Picture* image, eElement e) {
    put(image, GetElementTabBgName(e));
}

// Only five elements have a gauge; Nothing and any other value give an empty name.
std::string cIconManager::getUnitLifeGaugeSpriteName(eElement element) {
    switch (element) {
        case eElement::Flame:
            return "thumbnail15";
        case eElement::Aqua:
            return "thumbnail13";
        case eElement::Breeze:
            return "thumbnail16";
        case eElement::Light:
            return "thumbnail17";
        case eElement::Dark:
            return "thumbnail18";
        default:
            return {};
    }
}
Ref<Sprite> cIconManager::GetUnitLifeGaugeSprite(eElement element) {
    std::string name = getUnitLifeGaugeSpriteName(element);
    // An empty name is answered at once, so an element without a gauge does not cause the atlas to
    // be loaded.
    return name.empty() ? Ref<Sprite>() : instance().getIconSprite(UI_ATLAS, name);
}

void cIconManager::GetNotAcc(Picture* image, bool locked) {
    // Checked here because the unlocked branch below calls the image directly instead of going
    // through put.
    if (!image) return;
    if (locked) {
        put(image, "Info125");
        return;
    }
    // The unlocked picture comes from cIconBGIcon, one of the classes LoadUIAtlas4 downloads, and
    // not from "UIAtlas". The material is replaced together with the sprite because the locked
    // picture leaves the "UIAtlas" one on the image.
    image->setMaterial(cIconBGIcon::GetMaterial(4));
    image->setSprite(cIconBGIcon::GetSprite(GM::eRarity::None));
}

// ---- per-id icons

void cIconManager::LoadUnitIcon(int id) {
    // Gives nothing back: the caller learns that the bundle has arrived when GetUnitIcon for the
    // same id returns a material. The other Load functions work the same way, each with the bundle
    // name of its own kind.
    cResources::PreloadAssetBundles({cAssetNameManager::GetUnitIconAssetBundleName(id)});
}
void cIconManager::LoadAccessoryIcon(int id) {
    cResources::PreloadAssetBundles({cAssetNameManager::GetAccessoryIconAssetBundleName(id)});
}
void cIconManager::LoadMaterialIcon(int id) {
    cResources::PreloadAssetBundles({cAssetNameManager::GetMaterialIconAssetBundleName(id)});
}
void cIconManager::LoadFollowerIcon(int id) {
    cResources::PreloadAssetBundles({cAssetNameManager::GetFollowerIconAssetBundleName(id)});
}
void cIconManager::LoadEnemyIcon(int id) {
    cResources::PreloadAssetBundles({cAssetNameManager::GetEnemyIconAssetBundleName(id)});
}
void cIconManager::LoadBossIcon(int id) {
    cResources::PreloadAssetBundles({cAssetNameManager::GetBossIconAssetBundleName(id)});
}
void cIconManager::LoadUnitLargeIcon(int id) {
    cResources::PreloadAssetBundles({cAssetNameManager::GetUnitLargeIconAssetBundleName(id)});
}

// A per-id icon's material, once its bundle is registered.
Ref<Material> cIconManager::getIcon(std::string_view path) {
    // Nothing is kept in this class: each call goes to cResources again. An empty result means the
    // icon is not available now, and RequestMaterialItemIcon relies on that to decide whether to
    // go on waiting.
    return cResources::Load<Material>(path);
}

Ref<Material> cIconManager::GetUnitIcon(int id) {
    return getIcon(cAssetNameManager::GetUnitIconAssetPath(id));
}
Ref<Material> cIconManager::GetAcccesoryIcon(int id) {
    return getIcon(cAssetNameManager::GetAccessoryIconAssetPath(id));
}
Ref<Material> cIconManager::GetMaterialIcon(int id) {
    return getIcon(cAssetNameManager::GetMaterialIconAssetPath(id));
}
Ref<Material> cIconManager::GetFollowerIcon(int id) {
    return getIcon(cAssetNameManager::GetFollowerIconAssetPath(id));
}
Ref<Material> cIconManager::GetEnemyIcon(int id) {
    return getIcon(cAssetNameManager::GetEnemyIconAssetPath(id));
}
Ref<Material> cIconManager::GetBossIcon(int id) {
    return getIcon(cAssetNameManager::GetBossIconAssetPath(id));
}
Ref<Material> cIconManager::GetUnitLargeIcon(int id) {
    return getIcon(cAssetNameManager::GetUnitLargeIconAssetPath(id));
}
// The sprite has a path of its own, apart from the material's. There is no lookup by category for
// sprites as GetIcon is for materials, so callers pick the function for the kind they need.
Ref<Sprite> cIconManager::GetUnitSprite(int id) {
    return cResources::Load<Sprite>(cAssetNameManager::GetUnitIconSpritePath(id));
}
Ref<Sprite> cIconManager::GetAccessorySprite(int id) {
    return cResources::Load<Sprite>(cAssetNameManager::GetAccessoryIconSpritePath(id));
}
Ref<Sprite> cIconManager::GetMaterialSprite(int id) {
    return cResources::Load<Sprite>(cAssetNameManager::GetMaterialIconSpritePath(id));
}
Ref<Sprite> cIconManager::GetFollowerSprite(int id) {
    return cResources::Load<Sprite>(cAssetNameManager::GetFollowerIconSpritePath(id));
}
Ref<Sprite> cIconManager::GetEnemySprite(int id) {
    return cResources::Load<Sprite>(cAssetNameManager::GetEnemyIconSpritePath(id));
}
Ref<Sprite> cIconManager::GetBossSprite(int id) {
    return cResources::Load<Sprite>(cAssetNameManager::GetBossIconSpritePath(id));
}
Ref<Sprite> cIconManager::GetUnitLargeSprite(int id) {
    return cResources::Load<Sprite>(cAssetNameManager::GetUnitLargeIconSpritePath(id));
}

// Ids of zero or less are ignored. The per-id functions take an int, so a larger id has to fit
// one. Categories without a case, such as Coin or Slate, do nothing.
void cIconManager::LoadIcon(eIconCategory category, int64_t id) {
    if (id <= 0) return;
    int i = static_cast<int>(id);
    switch (category) {
        case eIconCategory::Unit:
            LoadUnitIcon(i);
            break;
        case eIconCategory::Accessory:
            LoadAccessoryIcon(i);
            break;
        case eIconCategory::Material:
            LoadMaterialIcon(i);
            break;
        case eIconCategory::Follower:
            LoadFollowerIcon(i);
            break;
        case eIconCategory::Enemy:
            LoadEnemyIcon(i);
            break;
        case eIconCategory::Boss:
            LoadBossIcon(i);
            break;
        case eIconCategory::UnitLarge:
            LoadUnitLargeIcon(i);
            break;
        default:
            break;
    }
}

// Handles the same seven categories as LoadIcon, and the two have to stay in step: a category
// added only there would load bundles whose icon cannot be fetched here. An empty result does not
// tell a bad id or an unhandled category from a bundle that is not in yet.
Ref<Material> cIconManager::GetIcon(eIconCategory category, int64_t id) {
    if (id <= 0) return {};
    int i = static_cast<int>(id);
    switch (category) {
        case eIconCategory::Unit:
            return GetUnitIcon(i);
        case eIconCategory::Accessory:
            return GetAcccesoryIcon(i);
        case eIconCategory::Material:
            return GetMaterialIcon(i);
        case eIconCategory::Follower:
            return GetFollowerIcon(i);
        case eIconCategory::Enemy:
            return GetEnemyIcon(i);
        case eIconCategory::Boss:
            return GetBossIcon(i);
        case eIconCategory::UnitLarge:
            return GetUnitLargeIcon(i);
        default:
            return {};
    }
}

// Materials and units have icons of their own, one bundle each, as accessories do: without them a
// material or a unit among rewards would have no picture at all.
eIconCategory cIconManager::getIconCategory(GM::eItemCategory category) {
    // Slate keeps its own category, but LoadIcon and GetIcon have no case for it, so for slates,
    // as for None, nothing is requested and the material is empty.
    switch (category) {
        case GM::eItemCategory::Material:
            return eIconCategory::Material;
        case GM::eItemCategory::Unit:
            return eIconCategory::Unit;
        case GM::eItemCategory::Accessory:
            return eIconCategory::Accessory;
        case GM::eItemCategory::Slate:
            return eIconCategory::Slate;
        default:
            return eIconCategory::None;
    }
}

void cIconManager::LoadItemIcon(GM::eItemCategory category, int64_t id) {
    LoadIcon(getIconCategory(category), id);
}
Ref<Material> cIconManager::GetItemIcon(GM::eItemCategory category, int64_t id) {
    return GetIcon(getIconCategory(category), id);
}

bool cIconManager::RequestMaterialItemIcon(GM::eItemCategory category, int64_t id) {
    // Meant to be called again until it returns true. The first call for a new material finds no
    // icon, asks for the bundle and returns false; a later one returns true when the icon can be
    // loaded or its bundle is marked as failed.
    if (category != GM::eItemCategory::Material || id <= 0) return true;
    // Tested before the failure check, so an icon that can be loaded ends the wait whatever the
    // state of its bundle. True alone does not promise an icon, since the failure check returns it
    // too.
    if (GetItemIcon(category, id)) return true;
    // A bundle that is not coming (its download failed, or the manifest has none) is not waited
    // for, nor asked for.
    if (cResources::IsFailedAssetBundle(
            cAssetNameManager::GetMaterialIconAssetBundleName(static_cast<int>(id))))
        return true;
    LoadItemIcon(category, id);
    return false;
}

void cIconManager::PutItemIcon(Picture* image, GM::eItemCategory category, int64_t id) {
    if (!image) return;
    Ref<Material> material = cItemIcon::GetMaterial(category, id);
    Ref<Sprite> sprite = cItemIcon::GetSprite(category, id);
    // A material with a valid id replaces both atlas values, even when its own are still empty
    // because the bundle is not in. A material with id 0 or less keeps what cItemIcon gave.
    if (category == GM::eItemCategory::Material && id > 0) {
        material = GetItemIcon(category, id);
        sprite = GetMaterialSprite(static_cast<int>(id));
    }
    // Both are set even when empty, so a picture reused for another item does not keep the last
    // one's icon.
    image->setMaterial(material);
    image->setSprite(sprite);
    // Either part is enough to show the picture. The call also switches it back on, so a picture
    // turned off for one item reappears when the next has an icon.
    image->setEnabled(static_cast<bool>(material) || static_cast<bool>(sprite));
}

// ---- the atlases of "uiatlas4"

void cIconManager::LoadUIAtlas4() {
    // The ten classes here are the same as in UnloadUIAtlas4 and IsLoadedUIAtlas4. A new one
    // belongs in all three: left out of the check, the group would count as loaded while it is
    // still missing, and left out of the unload, it would not be released with the others.
    cActionSkillIcon::Download();
    cBombIcon::Download();
    cConsumeItemIcon::Download();
    cEmotionIcon::Download();
    cIconBGIcon::Download();
    cPassiveSkillIcon::Download();
    cShotIcon::Download();
    cSlateIcon::Download();
    cSpriteIcon::Download();
    cStageGimmickIcon::Download();
}

void cIconManager::UnloadUIAtlas4() {
    cActionSkillIcon::Unload();
    cBombIcon::Unload();
    cConsumeItemIcon::Unload();
    cEmotionIcon::Unload();
    cIconBGIcon::Unload();
    cPassiveSkillIcon::Unload();
    cShotIcon::Unload();
    cSlateIcon::Unload();
    cSpriteIcon::Unload();
    cStageGimmickIcon::Unload();
}

bool cIconManager::IsLoadedUIAtlas4() {
    // True only when all ten are in, so a single class still downloading keeps the whole group
    // unready.
    return cActionSkillIcon::IsDownloaded() && cBombIcon::IsDownloaded() &&
           cConsumeItemIcon::IsDownloaded() && cEmotionIcon::IsDownloaded() && cIconBGIcon::IsDownloaded() &&
           cPassiveSkillIcon::IsDownloaded() && cShotIcon::IsDownloaded() && cSlateIcon::IsDownloaded() &&
           cSpriteIcon::IsDownloaded() && cStageGimmickIcon::IsDownloaded();
}

}  // namespace Braxo::Common
