/*
 * Maps ids, elements, rarities and item categories to materials and sprites, and requests or drops
 * the bundles that hold them. Atlas lookups go through iconAtlasHandle, which builds a handle from
 * the kAtlases table on first use and shares it from then on; the classes add naming, id
 * arithmetic and fallbacks. Per-unit pictures and the home background bypass that table and go to
 * cResources by bundle name or path, while coins and gems ask cIconManager for the UI atlas.
 * SetSlateIcons and cItemIcon sit on top and choose a class from the item. Some paths return an
 * empty Ref, so callers must cope with having no picture.
 */
#include "content/icon_classes.h"

#include <array>
#include <memory>

#include "content/asset_names.h"
#include "content/icon_manager.h"
#include "content/resources.h"
#include "core/debug_setting.h"
#include "engine/base/format.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"

namespace Braxo::Common {

namespace {

using Sys::cAssetNameManager;
using Sys::cResources;

// Rows must stand in the order of eIconAtlas, because iconAtlasInfo indexes by the enum value and
// does not compare the kind field. A new enum value needs its row at the same position: a row left
// out at the end would still compile, as an entry with empty strings. Kinds may share a bundle and
// differ only in path, as the UIATLAS4_ABNAME rows do; FollowerIcon and UnitIcon share both, yet
// get a handle each.
const std::array<cIconAtlasInfo, static_cast<size_t>(eIconAtlas::Count)> kAtlases = {{
    {eIconAtlas::AccessoryIcon, "cAccessoryIcon", cAssetNameManager::ACCESSORY_ICON_ABNAME,
     cAssetNameManager::ACCESSORY_ICON_PATH},
    {eIconAtlas::ActionSkillIcon, "cActionSkillIcon", cAssetNameManager::UIATLAS4_ABNAME,
     cAssetNameManager::ACTION_SKILL_ICON_PATH},
    {eIconAtlas::BGAtlas, "cBGAtlas", cAssetNameManager::BGATLAS_ABNAME, cAssetNameManager::BGATLAS_PATH},
    {eIconAtlas::BombIcon, "cBombIcon", cAssetNameManager::UIATLAS4_ABNAME,
     cAssetNameManager::BOMB_ICON_PATH},
    {eIconAtlas::BonusBanner, "cBonusBanner", cAssetNameManager::BONUS_BANNER_ABNAME,
     cAssetNameManager::BONUS_BANNER_PATH},
    {eIconAtlas::BossIcon, "cBossIcon", cAssetNameManager::BOSS_ICON_ABNAME,
     cAssetNameManager::BOSS_ICON_PATH},
    {eIconAtlas::ConsumeItemIcon, "cConsumeItemIcon", cAssetNameManager::UIATLAS4_ABNAME,
     cAssetNameManager::CONSUME_ITEM_ICON_PATH},
    {eIconAtlas::CustomSkillIcon, "cCustomSkillIcon", cAssetNameManager::UIATLAS4_ABNAME,
     cAssetNameManager::CUSTOM_SKILL_ICON_PATH},
    {eIconAtlas::EmotionIcon, "cEmotionIcon", cAssetNameManager::UIATLAS4_ABNAME,
     cAssetNameManager::EMOTION_ICON_PATH},
    {eIconAtlas::EnemyIcon, "cEnemyIcon", cAssetNameManager::ENEMY_ICON_ABNAME,
     cAssetNameManager::ENEMY_ICON_PATH},
    {eIconAtlas::EventItemIcon, "cEventItemIcon", cAssetNameManager::UIATLAS4_ABNAME,
     cAssetNameManager::EVENT_ITEM_ICON_PATH},
    {eIconAtlas::FollowerIcon, "cFollowerIcon", cAssetNameManager::UNIT_ICON_ABNAME,
     cAssetNameManager::UNIT_ICON_PATH},
    {eIconAtlas::HomeBanner, "cHomeBanner", cAssetNameManager::HOME_BANNER_ABNAME,
     cAssetNameManager::HOME_BANNER_PATH},
    {eIconAtlas::IconBGIcon, "cIconBGIcon", cAssetNameManager::UIATLAS4_ABNAME,
     cAssetNameManager::ICON_BG_ICON_PATH},
    {eIconAtlas::NfConsumeItemIcon, "cNfConsumeItemIcon", cAssetNameManager::UIATLAS4_ABNAME,
     cAssetNameManager::NF_CONSUME_ITEM_ICON_PATH},
    {eIconAtlas::PassiveSkillIcon, "cPassiveSkillIcon", cAssetNameManager::UIATLAS4_ABNAME,
     cAssetNameManager::PASSIVE_SKILL_ICON_PATH},
    {eIconAtlas::QuestAtlas, "cQuestAtlas", cAssetNameManager::QUEST_ATLAS_ABNAME,
     cAssetNameManager::QUEST_ATLAS_PATH},
    {eIconAtlas::SelectAdvAtlas, "cSelectAdvAtlas", cAssetNameManager::SELECT_ADV_ABNAME,
     cAssetNameManager::SELECT_ADV_PATH},
    {eIconAtlas::ShopBanner, "cShopBanner", cAssetNameManager::SHOP_BANNER_ABNAME,
     cAssetNameManager::SHOP_BANNER_PATH},
    {eIconAtlas::ShotIcon, "cShotIcon", cAssetNameManager::UIATLAS4_ABNAME,
     cAssetNameManager::SHOT_ICON_PATH},
    {eIconAtlas::SlateIcon, "cSlateIcon", cAssetNameManager::UIATLAS4_ABNAME,
     cAssetNameManager::SLATE_ICON_PATH},
    {eIconAtlas::SpriteIcon, "cSpriteIcon", cAssetNameManager::UIATLAS4_ABNAME,
     cAssetNameManager::SPRITE_ICON_PATH},
    {eIconAtlas::StageBanner, "cStageBanner", cAssetNameManager::STAGE_BANNER_ABNAME,
     cAssetNameManager::STAGE_BANNER_PATH},
    {eIconAtlas::StageGimmickIcon, "cStageGimmickIcon", cAssetNameManager::UIATLAS4_ABNAME,
     cAssetNameManager::STAGE_GIMMICK_ICON_PATH},
    {eIconAtlas::SummonBanner, "cSummonBanner", cAssetNameManager::SUMMON_BANNER_ABNAME,
     cAssetNameManager::SUMMON_BANNER_PATH},
    {eIconAtlas::UIAtlas, "cUIAtlas", "", "Assets/Resources/Atlas/UIAtlasIcon.asset"},
    {eIconAtlas::UnitIcon, "cUnitIcon", cAssetNameManager::UNIT_ICON_ABNAME,
     cAssetNameManager::UNIT_ICON_PATH},
    {eIconAtlas::UnitSlateIcon, "cUnitSlateIcon", cAssetNameManager::UNITSLATE_ICON_ABNAME,
     cAssetNameManager::UNITSLATE_ICON_PATH},
}};

}  // namespace

const cIconAtlasInfo& iconAtlasInfo(eIconAtlas kind) {
    // The bounds check of at() makes Count, or a bad cast, throw std::out_of_range instead of
    // reading past the table.
    return kAtlases.at(static_cast<size_t>(kind));
}

// The handles sit behind unique_ptr in a static array and no entry is ever reset here, so a
// returned reference stays valid even after the atlas is unloaded.
cIconAtlas& iconAtlasHandle(eIconAtlas kind) {
    static std::array<std::unique_ptr<cIconAtlas>, static_cast<size_t>(eIconAtlas::Count)> s_handles;
    std::unique_ptr<cIconAtlas>& handle = s_handles.at(static_cast<size_t>(kind));
    if (!handle) {
        const cIconAtlasInfo& info = iconAtlasInfo(kind);
        // An empty bundle name selects the constructor that takes only a path, which is how
        // UIAtlas is built. The table's views are turned into strings for the constructor.
        handle = info.bundle.empty()
                     ? std::make_unique<cIconAtlas>(std::string(info.path))
                     : std::make_unique<cIconAtlas>(std::string(info.bundle), std::string(info.path));
    }
    return *handle;
}

// The results are zero or below, so they must be looked up through instance(): the GetSprite of
// cPositiveIdAtlas gives no sprite for ids below 1. That is why GetBgSprite in cActionSkillIcon
// does not call its own GetSprite. An element not listed gives 0, which is still passed to the
// atlas as an id.
int elementBgId(GM::eElement element) {
    switch (element) {
        case GM::eElement::Flame:
            return -5;
        case GM::eElement::Aqua:
            return -4;
        case GM::eElement::Breeze:
            return -3;
        case GM::eElement::Light:
            return -2;
        case GM::eElement::Dark:
            return -1;
        default:
            return 0;
    }
}

// ---- banners

std::string cBonusBanner::getBannerName(int64_t id) {
    // The name must match the sprite's name in the atlas exactly. D5 pads with zeros to at least
    // five digits, so id 42 gives BonusBanner00042; the other banner classes differ in prefix and
    // width.
    return format("BonusBanner{0:D5}", id);
}
std::string cHomeBanner::getBannerName(int64_t id) {
    return format("HomeBanner{0:D4}", id);
}

std::string cShopBanner::getBannerName(int64_t id) {
    return format("ShopBanner{0:D6}", id);
}
std::string cShopBanner::getButtonName(int64_t id) {
    return format("ShopButton{0:D6}", id);
}
// The fallback runs one way only: GetButtonMaterial looks up its name with no further test, so the
// two cannot call each other without end. GetBannerSprite makes the same test, which keeps
// material and sprite on the same name.
Ref<Material> cShopBanner::GetBannerMaterial(int64_t id) {
    return IsExistBannaer(id) ? instance().GetMaterial(getBannerName(id)) : GetButtonMaterial(id);
}
Ref<Sprite> cShopBanner::GetBannerSprite(int64_t id) {
    return IsExistBannaer(id) ? instance().GetSprite(getBannerName(id)) : GetButtonSprite(id);
}

// Stage ids are padded to twelve digits, so 1010203 becomes StageBanner000001010203. Twelve digits
// exceed 32 bits, so the id has to stay an int64_t all the way here.
std::string cStageBanner::getBannerName(int64_t stageId) {
    return format("StageBanner{0:D12}", stageId);
}
std::string cStageBanner::getButtonName(int64_t stageId) {
    return format("StageButton{0:D12}", stageId);
}
// The fallback goes from button to banner, the reverse of cShopBanner. GetBannerMaterial must
// therefore not fall back to the button, or an id with neither picture would recurse forever.
Ref<Material> cStageBanner::GetButtonMaterial(int64_t id) {
    return IsExistButton(id) ? instance().GetMaterial(getButtonName(id)) : GetBannerMaterial(id);
}
Ref<Sprite> cStageBanner::GetButtonSprite(int64_t id) {
    return IsExistButton(id) ? instance().GetSprite(getButtonName(id)) : GetBannerSprite(id);
}

std::string cSummonBanner::getBannerName(int64_t id) {
    return format("SummonBanner{0:D5}", id);
}
std::string cSummonBanner::getButtonName(int64_t id) {
    return format("SummonButton{0:D5}", id);
}
// Falls back in the same direction as cStageBanner, so the banner getters must stay free of a
// fallback here too.
Ref<Material> cSummonBanner::GetButtonMaterial(int64_t id) {
    return IsExistButton(id) ? instance().GetMaterial(getButtonName(id)) : GetBannerMaterial(id);
}
Ref<Sprite> cSummonBanner::GetButtonSprite(int64_t id) {
    return IsExistButton(id) ? instance().GetSprite(getButtonName(id)) : GetBannerSprite(id);
}

// ---- slates

Ref<Material> cSlateIcon::GetSlateMaterial(int64_t) {
    // The slate's id is ignored and the material of id 1 serves for all, which holds only while
    // the slate sprites lie on that one material.
    return instance().GetMaterial(1);
}

// The last two digits of the id are the slate kind, and each kind owns a block of ten ids with the
// rarity as offset. Id 1234002 with a rarity of value 3 gives 2 * 10 - 10 + 3 = 13. Kind 1 starts
// at 0, so there the result is the rarity itself. Rarity values must span no more than ten, or
// they run into the next kind's block.
int cSlateIcon::slateSpriteId(int64_t id, GM::eRarity rarity) {
    return static_cast<int>(id % 100) * 10 - 10 + static_cast<int>(rarity);
}

Ref<Sprite> cSlateIcon::GetSlateSprite(int64_t id, GM::eRarity rarity) {
    // Asks the handle directly, so the check for ids below 1 in cPositiveIdAtlas does not apply to
    // the computed id.
    return instance().GetSprite(slateSpriteId(id, rarity));
}

std::string cSlateIcon::getUnitBgSpriteName(GM::eRarity rarity) {
    // Uses the same offset of 4 as cIconBGIcon, but as a name in the built-in UI atlas: a rarity
    // of value 1 gives icon_BG005.
    return format("icon_BG{0:D3}", static_cast<int>(rarity) + 4);
}

Ref<Material> cSlateIcon::GetUnitBgMaterial(GM::eRarity rarity) {
    return cUIAtlas::GetMaterial(getUnitBgSpriteName(rarity));
}
Ref<Sprite> cSlateIcon::GetUnitBgSprite(GM::eRarity rarity) {
    return cUIAtlas::GetSprite(getUnitBgSpriteName(rarity));
}

// A null image is skipped, so callers may leave out pictures their layout lacks. Activating the
// object matters when a picture is reused, since SetSlateIcons may have hidden it for the item
// shown before. Empty Refs are passed on as they are.
void cSlateIcon::setIcon(Picture* image, const Ref<Material>& material, const Ref<Sprite>& sprite) {
    if (!image) return;
    image->gameObject().setActive(true);
    image->setMaterial(material);
    image->setSprite(sprite);
}

// Slates 1 and 2 of a unit show the unit on a slate; the others have a picture of their own.
void cSlateIcon::SetSlateIcons(int64_t itemId, GM::eRarity rarity, Picture* background, Picture* icon,
                               Picture* slate) {
    // The rarity frame is set before the kinds part, as both branches need it.
    setIcon(background, cIconBGIcon::GetMaterial(rarity), cIconBGIcon::GetSprite(rarity));
    // The id splits into a unit and a kind: 1234002 has kind 2 (id % 100) and unit 1234 (id /
    // 1000). The hundreds digit enters neither value.
    int kind = static_cast<int>(itemId % 100);
    if (kind == 1 || kind == 2) {
        int64_t unit = itemId / 1000;
        setIcon(icon, cItemIcon::GetMaterial(GM::eItemCategory::Unit, unit),
                cItemIcon::GetSprite(GM::eItemCategory::Unit, unit));
        // Needs the full item id, not the unit, because slateSpriteId takes the kind from its last
        // two digits.
        setIcon(slate, GetSlateMaterial(itemId), GetSlateSprite(itemId, rarity));
        return;
    }
    // Other kinds are keyed by the whole item id, so 1234005 is looked up as 1234005. It is
    // narrowed to int and must fit in 32 bits.
    setIcon(icon, cUnitSlateIcon::GetMaterial(static_cast<int>(itemId)),
            cUnitSlateIcon::GetSprite(static_cast<int>(itemId)));
    // Hides the slate layer, which may still show an earlier item; a later item of kind 1 or 2
    // turns it on again through setIcon.
    if (slate) slate->gameObject().setActive(false);
}

// ---- per-unit cut-ins and screenshots

void cCutinUnitIcon::Download(int id) {
    cResources::PreloadAssetBundles({cAssetNameManager::GetCutinUnitIconAssetBundleName(id)});
}
bool cCutinUnitIcon::IsDownloaded(int id) {
    // Tests by loading the material itself, so true means that GetMaterial has something to give,
    // and each check goes through cResources::Load.
    return static_cast<bool>(GetMaterial(id));
}
void cCutinUnitIcon::Unload(int id) {
    // Has to build the bundle name with the same helper as Download, or it would drop a different
    // bundle from the one requested.
    cResources::RemoveAssetBundle(cAssetNameManager::GetCutinUnitIconAssetBundleName(id), true);
}
Ref<Material> cCutinUnitIcon::GetMaterial(int id) {
    return cResources::Load<Material>(cAssetNameManager::GetCutinUnitIconAssetPath(id));
}
Ref<Sprite> cCutinUnitIcon::GetSprite(int id) {
    return cResources::Load<Sprite>(cAssetNameManager::GetCutinUnitIconSpritePath(id));
}

// Channels are given as 0 to 255 and scaled to 0 to 1, so Flame's red of 125 becomes about 0.49.
Color cCutinUnitIcon::getShadowColor(GM::eElement element) {
    auto rgb = [](int r, int g, int b) { return Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); };
    switch (element) {
        case GM::eElement::Flame:
            return rgb(125, 38, 12);
        case GM::eElement::Aqua:
            return rgb(0, 26, 51);
        case GM::eElement::Breeze:
            return rgb(24, 83, 0);
        case GM::eElement::Light:
            return rgb(128, 128, 128);
        case GM::eElement::Dark:
            // Black with full alpha, which differs from the default case only in alpha.
            // GetShadowMaterial relies on that difference to apply Dark's colour.
            return rgb(0, 0, 0);
        default:
            // All four channels are zero, which GetShadowMaterial reads as no colour to set.
            return Color(0, 0, 0, 0);
    }
}

Ref<Material> cCutinUnitIcon::GetShadowMaterial(int id, GM::eElement element) {
    return GetShadowMaterial(id, getShadowColor(element));
}

Ref<Material> cCutinUnitIcon::GetShadowMaterial(int id, Color color) {
    Ref<Material> material =
        cResources::Load<Material>(cAssetNameManager::GetCutinUnitIconAssetPath(id, "s"));
    // Exact comparison with zero is sound here because the clear colour is built from literal
    // zeros. All four channels must be zero, so opaque black does not count as clear.
    bool clear = color.r == 0 && color.g == 0 && color.b == 0 && color.a == 0;
    // With a clear colour the material keeps whatever colour it already has, including one set by
    // an earlier call. A failed load skips this step and returns an empty Ref.
    if (material && !clear) material->setColor("_ShadowColor", color);
    return material;
}

void cUnitScreenShot::Download(int id) {
    cResources::PreloadAssetBundles({cAssetNameManager::GetUnitScreenShotAssetBundleName(id)});
}
bool cUnitScreenShot::IsDownloaded(int id) {
    // Checks the material only. GetSprite can still come back empty, as it also depends on the
    // asset bundle setting.
    return static_cast<bool>(GetMaterial(id));
}
void cUnitScreenShot::Unload(int id) {
    cResources::RemoveAssetBundle(cAssetNameManager::GetUnitScreenShotAssetBundleName(id), true);
}
Ref<Material> cUnitScreenShot::GetMaterial(int id) {
    return cResources::Load<Material>(cAssetNameManager::GetUnitScreenShotAssetPath(id));
}
Ref<Sprite> cUnitScreenShot::GetSprite(int id, std::string_view what) {
    // Sprites are given only when bundles come from DOWNLOAD; with other settings the result is
    // empty, though GetMaterial may still succeed.
    if (Sys::cDebugSetting::assetBundleFrom() != Sys::eAssetBundleFrom::DOWNLOAD) return {};
    // The key joins the bundle name and the sprite name with '#'. For id 12 and "Shot" the part
    // after it is 0012_Shot.
    std::string key = format("{0}#{1}", cAssetNameManager::GetUnitScreenShotAssetBundleName(id),
                             format("{0:D4}_{1}", id, what));
    return cResources::Load<Sprite>(key);
}

void cHomeBG::Download() {
    cResources::PreloadAssetBundles({std::string(cAssetNameManager::HOMEBG_ABNAME)});
}
void cHomeBG::Unload() {
    cResources::RemoveAssetBundle(cAssetNameManager::HOMEBG_ABNAME, true);
}
Ref<GameObject> cHomeBG::GetPrefab() {
    return cResources::Load<GameObject>(cAssetNameManager::HOMEBG_PATH);
}

// ---- coins, gems and items

namespace {

// Coins and gems share this material, loaded by path through cResources, while their coloured
// material and sprites come from cIconManager.
Ref<Material> builtInMono() {
    return cResources::Load<Material>("Assets/Resources/Atlas/UIAtlasMono.mat");
}

}  // namespace

Ref<Material> cCoinIcon::GetMaterial(int64_t) {
    return cIconManager::instance().getIconMaterial(cIconManager::UI_ATLAS);
}
Ref<Sprite> cCoinIcon::GetSprite(int64_t) {
    // The sprite name belongs to the same UI_ATLAS that GetMaterial uses; the two must change
    // together, as a sprite needs its own atlas's material.
    return cIconManager::instance().getIconSprite(cIconManager::UI_ATLAS, "CoinIconFrame");
}
Ref<Material> cCoinIcon::GetMonoMaterial(int64_t) {
    return builtInMono();
}
Ref<Material> cGemIcon::GetMaterial(int64_t) {
    return cIconManager::instance().getIconMaterial(cIconManager::UI_ATLAS);
}
Ref<Sprite> cGemIcon::GetSprite(int64_t) {
    return cIconManager::instance().getIconSprite(cIconManager::UI_ATLAS, "GemIcon");
}
Ref<Material> cGemIcon::GetMonoMaterial(int64_t) {
    return builtInMono();
}

// Chooses the class by category. Only Gem and Coin receive the 64-bit id, which they ignore; the
// other classes get it narrowed to int, so it must fit in 32 bits. An unlisted category gives an
// empty Ref.
Ref<Material> cItemIcon::GetMaterial(GM::eItemCategory category, int64_t id) {
    int i = static_cast<int>(id);
    switch (category) {
        case GM::eItemCategory::Gem:
            return cGemIcon::GetMaterial(id);
        case GM::eItemCategory::Coin:
            return cCoinIcon::GetMaterial(id);
        case GM::eItemCategory::ConsumerGoods:
            return cConsumeItemIcon::GetMaterial(i);
        case GM::eItemCategory::Accessory:
            return cAccessoryIcon::GetMaterial(i);
        // The id is used directly as an atlas id here; the mapping by kind and rarity is applied
        // only through GetSlateSprite and SetSlateIcons.
        case GM::eItemCategory::Slate:
            return cSlateIcon::GetMaterial(i);
        case GM::eItemCategory::Unit:
            return cUnitIcon::GetMaterial(i);
        case GM::eItemCategory::Follower:
            return cFollowerIcon::GetMaterial(i);
        case GM::eItemCategory::Sprite:
            return cSpriteIcon::GetMaterial(i);
        case GM::eItemCategory::EventItem:
            return cEventItemIcon::GetMaterial(i);
        case GM::eItemCategory::CustomSkill:
            return cCustomSkillIcon::GetMaterial(i);
        default:
            return {};
    }
}

// Must cover the same categories as GetMaterial, since a picture needs both halves. The two can
// still differ for ids below 1: ConsumerGoods, Slate, Sprite and EventItem then give no sprite,
// while their material is still looked up.
Ref<Sprite> cItemIcon::GetSprite(GM::eItemCategory category, int64_t id) {
    int i = static_cast<int>(id);
    switch (category) {
        case GM::eItemCategory::Gem:
            return cGemIcon::GetSprite(id);
        case GM::eItemCategory::Coin:
            return cCoinIcon::GetSprite(id);
        case GM::eItemCategory::ConsumerGoods:
            return cConsumeItemIcon::GetSprite(i);
        case GM::eItemCategory::Accessory:
            return cAccessoryIcon::GetSprite(i);
        case GM::eItemCategory::Slate:
            return cSlateIcon::GetSprite(i);
        case GM::eItemCategory::Unit:
            return cUnitIcon::GetSprite(i);
        case GM::eItemCategory::Follower:
            return cFollowerIcon::GetSprite(i);
        case GM::eItemCategory::Sprite:
            return cSpriteIcon::GetSprite(i);
        case GM::eItemCategory::EventItem:
            return cEventItemIcon::GetSprite(i);
        // The class reduces the id modulo 1000, so 12003 and 3 show the same icon.
        case GM::eItemCategory::CustomSkill:
            return cCustomSkillIcon::GetSprite(i);
        default:
            return {};
    }
}

Ref<Material> cItemIcon::GetMonoMaterial(GM::eItemCategory category, int64_t id) {
    int i = static_cast<int>(id);
    switch (category) {
        case GM::eItemCategory::Gem:
            return cGemIcon::GetMonoMaterial(id);
        case GM::eItemCategory::Coin:
            return cCoinIcon::GetMonoMaterial(id);
        case GM::eItemCategory::Accessory:
            return cAccessoryIcon::GetMonoMaterial(i);
        case GM::eItemCategory::Unit:
            return cUnitIcon::GetMonoMaterial(i);
        case GM::eItemCategory::Follower:
            return cFollowerIcon::GetMonoMaterial(i);
        // These categories use their ordinary material in place of a mono one. They are listed by
        // name so that an unknown category still reaches the default and gives an empty Ref.
        case GM::eItemCategory::ConsumerGoods:
        case GM::eItemCategory::Slate:
        case GM::eItemCategory::Sprite:
        case GM::eItemCategory::EventItem:
        case GM::eItemCategory::CustomSkill:
            return GetMaterial(category, id);
        default:
            return {};
    }
}

// Gem and Coin need nothing here because they use the built-in UI atlas. Followers are not listed
// either; their table row names the same bundle and atlas as cUnitIcon. SetSlateIcons also draws
// on cIconBGIcon and cUnitSlateIcon, which this does not request.
void cItemIcon::Download() {
    cAccessoryIcon::Download();
    cUnitIcon::Download();
    cConsumeItemIcon::Download();
    cSlateIcon::Download();
    cSpriteIcon::Download();
    cEventItemIcon::Download();
    cCustomSkillIcon::Download();
}

// Keep this list in step with Download. Several of these classes name the UIATLAS4_ABNAME bundle,
// which classes outside the list, such as cBombIcon and cShotIcon, name as well.
void cItemIcon::Unload() {
    cAccessoryIcon::Unload();
    cUnitIcon::Unload();
    cConsumeItemIcon::Unload();
    cSlateIcon::Unload();
    cSpriteIcon::Unload();
    cEventItemIcon::Unload();
    cCustomSkillIcon::Unload();
}

// Members are registered under names given as strings, so renaming a member in C++ does not change
// the name it is registered under.
void mbHomeUnit::describe(Type<mbHomeUnit>& type) {
    type.link("m_home", &mbHomeUnit::m_home);
    type.link("m_unit", &mbHomeUnit::m_unit);
    type.method("SelectHome", &mbHomeUnit::SelectHome);
    type.method("SelectUnit", &mbHomeUnit::SelectUnit);
}

// The two objects get opposite states, so SelectHome(false) shows the unit, and SelectUnit(true)
// ends up as that same call. Each reference is tested on its own, so one left unset does not stop
// the other from switching.
void mbHomeUnit::SelectHome(bool f) {
    if (m_home) m_home->setActive(f);
    if (m_unit) m_unit->setActive(!f);
}

}  // namespace Braxo::Common
