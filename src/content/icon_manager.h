// Icons the screens put on images: the sprites of the built-in user-interface atlas "UIAtlas"
// (elements, classes, level digits, ranks, days, difficulty and button backgrounds), the per-id
// icons of units, accessories, materials, followers, enemies, bosses and home large icons, each
// in a bundle of its own, and the group of atlases of the bundle "uiatlas4".
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "content/gm_enums.h"
#include "engine/reflect/type.h"

namespace Braxo {
class Material;
class Picture;
class Sprite;
}  // namespace Braxo

namespace Braxo::Common {

enum class eIconCategory {
    None = 0,
    Unit = 1,
    Accessory = 2,
    Material = 3,
    Follower = 4,
    Consume = 5,
    Slate = 6,
    Gem = 7,
    Coin = 8,
    Enemy = 9,
    Boss = 10,
    UnitLarge = 11,
    HomeBanner = 12,
    Max = 13,
};
BRAXO_ENUM(eIconCategory, None, Unit, Accessory, Material, Follower, Consume, Slate, Gem, Coin, Enemy, Boss,
           UnitLarge, HomeBanner, Max)

class cIconManager {
  public:
    static constexpr std::string_view UIATLAS4_ABNAME = "uiatlas4";
    static constexpr std::string_view UI_ATLAS = "UIAtlas";

    struct cIconDictionary {
        Ref<Material> m_SpritesMaterial;
        std::map<std::string, Ref<Sprite>, std::less<>> m_spritesDictionary;
    };

    static cIconManager& instance();

    // ---- the built-in atlases, loaded on first use and kept for the process
    Ref<Sprite> getIconSprite(std::string_view atlasName, std::string_view spriteName);
    Ref<Material> getIconMaterial(std::string_view atlasName);
    bool loadIconAtlas(std::string_view atlasName);

    // Puts a "UIAtlas" sprite with the atlas's material on an image; nothing without the image.
    static void PutUIAtlasSprite(Picture* image, std::string_view spriteName);

    static std::string GetElementIconName(GM::eElement element);
    static void GetElementIcon(Picture* image, GM::eElement element);
    static Ref<Sprite> GetElementIconSprite(GM::eElement element);
    static std::string GetUnitClassIconName(GM::eUnitClass unitClass);
    static void GetUnitClassIcon(Picture* image, GM::eUnitClass unitClass);
    static Ref<Sprite> GetUnitClassIconSprite(GM::eUnitClass unitClass);
    static std::string GetCutInBgName(GM::eElement element);
    static void GetCutInBg(Picture* image, GM::eElement element);
    static Ref<Sprite> GetCutInBgSprite(GM::eElement element);
    static std::string GetUnitLevelNumberIconName(int digit);
    static void GetUnitLevelIcon(Picture* image, int digit);
    static Ref<Sprite> GetUnitLevelIconSprite(int digit);
    static std::string GetUserLevelNumberIconName(int digit);
    static void GetUserLevelIcon(Picture* image, int digit);
    static Ref<Sprite> GetUserLevelIconSprite(int digit);
    static std::string GetNumberIconName(int digit);
    static void GetRankingBgIcon(Picture* image, int64_t rank);
    static std::string GetClearRankIconName(GM::eResultRank rank);
    static void GetClearRankIcon(Picture* image, GM::eResultRank rank);
    static std::string GetResultClearRankIconName(GM::eResultRank rank, bool lit);
    static void GetResultClearRankIcon(Picture* image, GM::eResultRank rank);
    static void GetRankLight(Picture* image, GM::eResultRank rank);
    static void GetPageOnOffIcon(Picture* image, bool on);
    static void GetNotEquipIcon(Picture* image);
    static void GetIconRelatedUnit(Picture* image, int number);
    static std::string GetDailyIconName(GM::eDayOfWeek day);
    static void GetDailyIcon(Picture* image, GM::eDayOfWeek day);
    static void GetGuerrillaIcon(Picture* image);
    static void GetDefeatBossIcon(Picture* image);
    static void GetPointGetIcon(Picture* image);
    static void GetButtonBg(Picture* image, bool selected);
    static void GetSelectSortTypeBg(Picture* image, bool selected, bool order);
    static void GetOnOFFButtonBg(Picture* image, bool on);
    static std::string GetDiffIconName(int difficulty);
    static void GetDiffIcon(Picture* image, int difficulty);
    static std::string GetDiffTextIconName(GM::eDifficulty difficulty);
    static void GetDiffTextIcon(Picture* image, GM::eDifficulty difficulty);
    static std::string GetAccTypeBgName(GM::eAccessoryCategory category);
    static void GetAccTypeBg(Picture* image, GM::eAccessoryCategory category);
    static std::string GetElementButtonBgName(GM::eElement element);
    static void GetElementButtonBg(Picture* image, GM::eElement element);
    static std::string GetElementTabBgName(GM::eElement element);
    static void GetElementTabBg(Picture* image, GM::eElement element);
    static std::string getUnitLifeGaugeSpriteName(GM::eElement element);
    static Ref<Sprite> GetUnitLifeGaugeSprite(GM::eElement element);
    static void GetNotAcc(Picture* image, bool locked);

    // ---- per-id icons in bundles of their own
    static void LoadUnitIcon(int id);
    static void LoadAccessoryIcon(int id);
    static void LoadMaterialIcon(int id);
    static void LoadFollowerIcon(int id);
    static void LoadEnemyIcon(int id);
    static void LoadBossIcon(int id);
    static void LoadUnitLargeIcon(int id);
    static Ref<Material> GetUnitIcon(int id);
    static Ref<Material> GetAcccesoryIcon(int id);
    static Ref<Material> GetMaterialIcon(int id);
    static Ref<Material> GetFollowerIcon(int id);
    static Ref<Material> GetEnemyIcon(int id);
    static Ref<Material> GetBossIcon(int id);
    static Ref<Material> GetUnitLargeIcon(int id);
    static Ref<Sprite> GetUnitSprite(int id);
    static Ref<Sprite> GetAccessorySprite(int id);
    static Ref<Sprite> GetMaterialSprite(int id);
    static Ref<Sprite> GetFollowerSprite(int id);
    static Ref<Sprite> GetEnemySprite(int id);
    static Ref<Sprite> GetBossSprite(int id);
    static Ref<Sprite> GetUnitLargeSprite(int id);
    static void LoadIcon(eIconCategory category, int64_t id);
    static Ref<Material> GetIcon(eIconCategory category, int64_t id);
    static eIconCategory getIconCategory(GM::eItemCategory category);
    static void LoadItemIcon(GM::eItemCategory category, int64_t id);
    static Ref<Material> GetItemIcon(GM::eItemCategory category, int64_t id);
    // A material item has no atlas icon, only one of its own in a bundle: asks for that bundle and
    // tells whether the wait for it is over, the bundle in or not coming (true at once for every
    // other item).
    static bool RequestMaterialItemIcon(GM::eItemCategory category, int64_t id);
    // An item's icon on a picture: its category's atlas icon, or a material's own icon once its
    // bundle is in. A picture left with nothing to draw is switched off rather than drawn as a
    // blank square.
    static void PutItemIcon(Picture* image, GM::eItemCategory category, int64_t id);

    // ---- the atlases of "uiatlas4"
    static void LoadUIAtlas4();
    static void UnloadUIAtlas4();
    static bool IsLoadedUIAtlas4();
    static void LoadBGAtlas() {}
    static void UnloadBGAtlas() {}

  private:
    static Ref<Material> getIcon(std::string_view path);

    std::map<std::string, cIconDictionary, std::less<>> m_spriteDictionary;
};

}  // namespace Braxo::Common
