// The icon and banner classes the screens use: each knows where its kind of icon lives and how
// its ids map to sprites. The atlas classes are thin fronts over one shared handle a class, kept
// in one table; a few others work on the registry directly, take the built-in UI atlas, or pick
// a class by item category.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "content/gm_enums.h"
#include "content/icon_atlas.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo {
class GameObject;
class Picture;
}  // namespace Braxo

namespace Braxo::Common {

enum class eIconAtlas {
    AccessoryIcon,
    ActionSkillIcon,
    BGAtlas,
    BombIcon,
    BonusBanner,
    BossIcon,
    ConsumeItemIcon,
    CustomSkillIcon,
    EmotionIcon,
    EnemyIcon,
    EventItemIcon,
    FollowerIcon,
    HomeBanner,
    IconBGIcon,
    NfConsumeItemIcon,
    PassiveSkillIcon,
    QuestAtlas,
    SelectAdvAtlas,
    ShopBanner,
    ShotIcon,
    SlateIcon,
    SpriteIcon,
    StageBanner,
    StageGimmickIcon,
    SummonBanner,
    UIAtlas,
    UnitIcon,
    UnitSlateIcon,
    Count,
};

struct cIconAtlasInfo {
    eIconAtlas kind;
    std::string_view className;
    std::string_view bundle;  // empty for the built-in atlas
    std::string_view path;
};

// Every atlas class with its bundle and atlas asset.
const cIconAtlasInfo& iconAtlasInfo(eIconAtlas kind);
// The handle of an atlas class, created on first use and kept for the process.
cIconAtlas& iconAtlasHandle(eIconAtlas kind);

// What every atlas class offers.
template <eIconAtlas Kind>
class cIconAtlasFront {
  public:
    static cIconAtlas& instance() { return iconAtlasHandle(Kind); }
    static void Download() { instance().Download(); }
    // With true, drops the atlas first so that its bundle is fetched and registered anew.
    static void Download(bool unloadFirst) {
        if (unloadFirst) Unload();
        Download();
    }
    static bool IsDownloaded() { return instance().IsDownloaded(); }
    static bool isDownloaded() { return IsDownloaded(); }
    static bool Arrived() { return instance().Arrived(); }
    static void Unload() { instance().Unload(); }
    static Ref<Material> GetMaterial(int id) { return instance().GetMaterial(id); }
    static Ref<Sprite> GetSprite(int id) { return instance().GetSprite(id); }
    static Ref<Material> GetMonoMaterial(int id) { return instance().GetMonoMaterial(id); }
    static Ref<Material> GetMaterial(std::string_view name) { return instance().GetMaterial(name); }
    static Ref<Sprite> GetSprite(std::string_view name) { return instance().GetSprite(name); }
};

// An atlas whose sprites are none for ids below 1.
template <eIconAtlas Kind>
class cPositiveIdAtlas : public cIconAtlasFront<Kind> {
  public:
    using cIconAtlasFront<Kind>::GetSprite;
    static Ref<Sprite> GetSprite(int id) {
        return id < 1 ? Ref<Sprite>() : cIconAtlasFront<Kind>::GetSprite(id);
    }
};

// The background of an element: Flame -5, Aqua -4, Breeze -3, Light -2, Dark -1, else 0.
int elementBgId(GM::eElement element);

class cAccessoryIcon : public cIconAtlasFront<eIconAtlas::AccessoryIcon> {};
class cBossIcon : public cIconAtlasFront<eIconAtlas::BossIcon> {};
class cEnemyIcon : public cIconAtlasFront<eIconAtlas::EnemyIcon> {};
class cFollowerIcon : public cIconAtlasFront<eIconAtlas::FollowerIcon> {};
class cUnitIcon : public cIconAtlasFront<eIconAtlas::UnitIcon> {};
class cEmotionIcon : public cIconAtlasFront<eIconAtlas::EmotionIcon> {};
class cPassiveSkillIcon : public cIconAtlasFront<eIconAtlas::PassiveSkillIcon> {};
class cShotIcon : public cIconAtlasFront<eIconAtlas::ShotIcon> {};
class cStageGimmickIcon : public cIconAtlasFront<eIconAtlas::StageGimmickIcon> {};
class cSelectAdvAtlas : public cIconAtlasFront<eIconAtlas::SelectAdvAtlas> {};
class cBGAtlas : public cIconAtlasFront<eIconAtlas::BGAtlas> {};
class cQuestAtlas : public cIconAtlasFront<eIconAtlas::QuestAtlas> {};
class cConsumeItemIcon : public cPositiveIdAtlas<eIconAtlas::ConsumeItemIcon> {};
class cNfConsumeItemIcon : public cPositiveIdAtlas<eIconAtlas::NfConsumeItemIcon> {};
class cEventItemIcon : public cPositiveIdAtlas<eIconAtlas::EventItemIcon> {};
class cSpriteIcon : public cPositiveIdAtlas<eIconAtlas::SpriteIcon> {};
class cUnitSlateIcon : public cPositiveIdAtlas<eIconAtlas::UnitSlateIcon> {};

enum class eBGAtlas { TITLE = 1, BG_SHADOW = 2, BG_SIDE = 3 };
BRAXO_ENUM(eBGAtlas, TITLE, BG_SHADOW, BG_SIDE)

class cActionSkillIcon : public cPositiveIdAtlas<eIconAtlas::ActionSkillIcon> {
  public:
    static int getBgSpriteId(GM::eElement element) { return elementBgId(element); }
    static Ref<Sprite> GetBgSprite(GM::eElement element) {
        return instance().GetSprite(elementBgId(element));
    }
    static Ref<Material> GetBgMaterial(GM::eElement element) {
        return instance().GetMaterial(elementBgId(element));
    }
};

class cBombIcon : public cIconAtlasFront<eIconAtlas::BombIcon> {
  public:
    static Ref<Sprite> GetBgSprite(GM::eElement element) {
        return instance().GetSprite(elementBgId(element));
    }
    static Ref<Material> GetBgMaterial(GM::eElement element) {
        return instance().GetMaterial(elementBgId(element));
    }
    static Ref<Material> GetBgMonoMaterial(GM::eElement element) {
        return instance().GetMonoMaterial(elementBgId(element));
    }
};

// Custom skills are keyed by their grade part, the id mod 1000.
class cCustomSkillIcon : public cIconAtlasFront<eIconAtlas::CustomSkillIcon> {
  public:
    static void correct_id(int& id) { id %= 1000; }
    static Ref<Material> GetMaterial(int id) {
        if (id != cIconAtlas::INVALID_ID) correct_id(id);
        return instance().GetMaterial(id);
    }
    static Ref<Sprite> GetSprite(int id) {
        correct_id(id);
        return instance().GetSprite(id);
    }
};

// Rarity frames sit at rarity + 4.
class cIconBGIcon : public cIconAtlasFront<eIconAtlas::IconBGIcon> {
  public:
    using cIconAtlasFront::GetMaterial;
    using cIconAtlasFront::GetSprite;
    static Ref<Material> GetMaterial(GM::eRarity rarity) {
        return instance().GetMaterial(static_cast<int>(rarity) + 4);
    }
    static Ref<Sprite> GetSprite(GM::eRarity rarity) {
        return instance().GetSprite(static_cast<int>(rarity) + 4);
    }
};

// Banners with a download, test and unload that take an id they do not need.
template <eIconAtlas Kind>
class cBannerAtlas : public cIconAtlasFront<Kind> {
  public:
    using Front = cIconAtlasFront<Kind>;
    static void Download(int64_t) { Front::Download(); }
    static bool IsDownloaded(int64_t) { return Front::IsDownloaded(); }
    static void Unload(int64_t) { Front::Unload(); }
    using Front::Download;
    using Front::IsDownloaded;
    using Front::Unload;
};

class cBonusBanner : public cIconAtlasFront<eIconAtlas::BonusBanner> {
  public:
    static std::string getBannerName(int64_t id);
    static Ref<Material> GetBannerMaterial(int64_t id) { return instance().GetMaterial(getBannerName(id)); }
    static Ref<Sprite> GetBannerSprite(int64_t id) { return instance().GetSprite(getBannerName(id)); }
    static bool IsExistBannaer(int64_t id) { return instance().IsExist(getBannerName(id)); }
};

class cHomeBanner : public cBannerAtlas<eIconAtlas::HomeBanner> {
  public:
    static std::string getBannerName(int64_t id);
    static Ref<Material> GetBannerMaterial(int64_t id) { return instance().GetMaterial(getBannerName(id)); }
    static Ref<Sprite> GetBannerSprite(int64_t id) { return instance().GetSprite(getBannerName(id)); }
    static bool IsExistBannaer(int64_t id) { return instance().IsExist(getBannerName(id)); }
};

// A missing shop banner shows its button.
class cShopBanner : public cIconAtlasFront<eIconAtlas::ShopBanner> {
  public:
    static std::string getBannerName(int64_t id);
    static std::string getButtonName(int64_t id);
    static bool IsExistBannaer(int64_t id) { return instance().IsExist(getBannerName(id)); }
    static bool IsExistButton(int64_t id) { return instance().IsExist(getButtonName(id)); }
    static Ref<Material> GetBannerMaterial(int64_t id);
    static Ref<Sprite> GetBannerSprite(int64_t id);
    static Ref<Material> GetButtonMaterial(int64_t id) { return instance().GetMaterial(getButtonName(id)); }
    static Ref<Sprite> GetButtonSprite(int64_t id) { return instance().GetSprite(getButtonName(id)); }
};

// A missing stage button shows its banner.
class cStageBanner : public cIconAtlasFront<eIconAtlas::StageBanner> {
  public:
    static std::string getBannerName(int64_t stageId);
    static std::string getButtonName(int64_t stageId);
    static bool IsExistBannaer(int64_t id) { return instance().IsExist(getBannerName(id)); }
    static bool IsExistButton(int64_t id) { return instance().IsExist(getButtonName(id)); }
    static Ref<Material> GetBannerMaterial(int64_t id) { return instance().GetMaterial(getBannerName(id)); }
    static Ref<Sprite> GetBannerSprite(int64_t id) { return instance().GetSprite(getBannerName(id)); }
    static Ref<Material> GetButtonMaterial(int64_t id);
    static Ref<Sprite> GetButtonSprite(int64_t id);
};

// A missing gacha button shows its banner.
class cSummonBanner : public cBannerAtlas<eIconAtlas::SummonBanner> {
  public:
    static std::string getBannerName(int64_t id);
    static std::string getButtonName(int64_t id);
    static bool IsExistBannaer(int64_t id) { return instance().IsExist(getBannerName(id)); }
    static bool IsExistButton(int64_t id) { return instance().IsExist(getButtonName(id)); }
    static Ref<Material> GetBannerMaterial(int64_t id) { return instance().GetMaterial(getBannerName(id)); }
    static Ref<Sprite> GetBannerSprite(int64_t id) { return instance().GetSprite(getBannerName(id)); }
    static Ref<Material> GetButtonMaterial(int64_t id);
    static Ref<Sprite> GetButtonSprite(int64_t id);
};

// The built-in UI atlas, by name only.
class cUIAtlas {
  public:
    static Ref<Material> GetMaterial(std::string_view name) {
        return iconAtlasHandle(eIconAtlas::UIAtlas).GetMaterial(name);
    }
    static Ref<Sprite> GetSprite(std::string_view name) {
        return iconAtlasHandle(eIconAtlas::UIAtlas).GetSprite(name);
    }
};

// Slates: ten sprites a slate kind, one a rarity, on one shared material.
class cSlateIcon : public cPositiveIdAtlas<eIconAtlas::SlateIcon> {
  public:
    static Ref<Material> GetSlateMaterial(int64_t id);
    static int slateSpriteId(int64_t id, GM::eRarity rarity);
    static Ref<Sprite> GetSlateSprite(int64_t id, GM::eRarity rarity);
    static std::string getUnitBgSpriteName(GM::eRarity rarity);
    static Ref<Material> GetUnitBgMaterial(GM::eRarity rarity);
    static Ref<Sprite> GetUnitBgSprite(GM::eRarity rarity);
    static void SetSlateIcons(int64_t itemId, GM::eRarity rarity, Picture* background, Picture* icon,
                              Picture* slate);
    static void setIcon(Picture* image, const Ref<Material>& material, const Ref<Sprite>& sprite);
};

// ---- icons in per-id bundles, through the registry

class cCutinUnitIcon {
  public:
    static void Download(int id);
    static bool IsDownloaded(int id);
    static void Unload(int id);
    static Ref<Material> GetMaterial(int id);
    static Ref<Sprite> GetSprite(int id);
    // Opaque colours of the shadow by element; fully clear for other elements.
    static Color getShadowColor(GM::eElement element);
    static Ref<Material> GetShadowMaterial(int id, GM::eElement element);
    // Sets the colour on the shared shadow material, unless it is fully clear.
    static Ref<Material> GetShadowMaterial(int id, Color color);
};

class cUnitScreenShot {
  public:
    static void Download(int id);
    static bool IsDownloaded(int id);
    static void Unload(int id);
    static Ref<Material> GetMaterial(int id);
    static Ref<Sprite> GetSprite(int id, std::string_view what);
    static Ref<Sprite> GetShotSprite(int id) { return GetSprite(id, "Shot"); }
    static Ref<Sprite> GetSkillSprite(int id) { return GetSprite(id, "Skill"); }
    static Ref<Sprite> GetBombSprite(int) { return {}; }
};

class cHomeBG {
  public:
    static void Download();
    static void Unload();
    static bool isDownloaded() { return static_cast<bool>(GetPrefab()); }
    static Ref<GameObject> GetPrefab();
};

// Coins and gems come from the built-in UI atlas, whatever the id.
class cCoinIcon {
  public:
    static Ref<Material> GetMaterial(int64_t id = 0);
    static Ref<Sprite> GetSprite(int64_t id = 0);
    static Ref<Material> GetMonoMaterial(int64_t id = 0);
};

class cGemIcon {
  public:
    static Ref<Material> GetMaterial(int64_t id = 0);
    static Ref<Sprite> GetSprite(int64_t id = 0);
    static Ref<Material> GetMonoMaterial(int64_t id = 0);
};

// Material items have no icon of their own.
class cMaterialIcon {
  public:
    static void Download() {}
    static void Unload() {}
    static bool IsDownloaded() { return true; }
    static Ref<Material> GetMaterial(int64_t) { return {}; }
    static Ref<Sprite> GetSprite(int64_t) { return {}; }
    static Ref<Material> GetMonoMaterial(int64_t) { return {}; }
};

// The icon of an item by its category.
class cItemIcon {
  public:
    static Ref<Material> GetMaterial(GM::eItemCategory category, int64_t id);
    static Ref<Sprite> GetSprite(GM::eItemCategory category, int64_t id);
    static Ref<Material> GetMonoMaterial(GM::eItemCategory category, int64_t id);
    static void Download();
    static void Unload();
};

// A full-stamina notice; the platform has no local notifications, so it is never sent.
class cStaminaNotify {
  public:
    static constexpr int NOTIFICATION_ID = 4337;
    static void Send(int) {}
    static void Cancel() {}
};

// Shows the home screen's own object or the unit's.
class mbHomeUnit final : public Component {
    BRAXO_OBJECT(mbHomeUnit, Component)
  public:
    Ref<GameObject> m_home;
    Ref<GameObject> m_unit;

    void SelectHome(bool f);
    void SelectUnit(bool f) { SelectHome(!f); }

    static void describe(Type<mbHomeUnit>& type);
};

}  // namespace Braxo::Common
