// Reading master data: each kind is one data asset in a bundle of its own; an accessor asks the
// registry for the bundle, says whether the asset has arrived, and loads it by path on every call
// (no copy, no cache). Look-ups are linear searches for the first match in authored order.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "content/master/master_records.h"
#include "engine/assets/asset_types.h"

namespace Braxo::GM {

// The data asset of a kind at its path, or none while its bundle is not registered.
Ref<DataAsset> loadMasterAsset(std::string_view path);
template <class T>
std::shared_ptr<const T> loadMaster(std::string_view path) {
    Ref<DataAsset> asset = loadMasterAsset(path);
    return asset ? std::shared_ptr<const T>(asset->record<T>()) : nullptr;
}
// Asks the registry for a kind's bundle.
void preloadMaster(std::string_view bundle);

class cGM {
  public:
    // The value named by `str`; `def` for empty text, and with a logged error for a name of no value.
    static eBossId EnumParse(std::string_view str, eBossId def);
    static eEnemyId EnumParse(std::string_view str, eEnemyId def);
    static std::string GetResultRankStr(eResultRank rank);
    static int GetCustomSkillType(int id) { return id / 1000; }
    static int GetCustomSkillGrade(int id) { return id % 1000; }
};

// The play settings per difficulty, the gem-pack prices and the fixed gem costs.
class cSettingData {
  public:
    static constexpr std::string_view ASSET_BUNDLE_NAME = "msettingdata";
    static constexpr std::string_view RES_PATH = "Assets/ABResources/GameMaster/SettingData.asset";

    static void Startup();
    static bool isDoneStartup();
    static std::shared_ptr<const soSettingData> asset();
    // Empty while the data is not there.
    static const std::vector<cSettingPlayData>& playData();
    static const std::vector<cSettingPurchaseData>& purchaseData();
    static const cSettingCostData& costData();
};

// Items: consumables, materials, slates and event items.
class cItemData {
  public:
    static constexpr std::string_view ASSET_BUNDLE_NAME = "mitemdata";
    static constexpr std::string_view RES_PATH = "Assets/ABResources/GameMaster/ItemData.asset";

    static void Startup();
    static bool isDoneStartup();
    static std::shared_ptr<const soItemData> asset();
    static const std::vector<cConsumeItemData>& consumeItem();
    static const std::vector<cMaterialItemData>& materialItem();
    static const std::vector<cSlateItemData>& slateItem();
    static const std::vector<cEventItemData>& eventItem();
};

class cPassiveSkill {
  public:
    static constexpr std::string_view ASSET_BUNDLE_NAME = "mpassiveskilldata";
    static constexpr std::string_view RES_PATH = "Assets/ABResources/GameMaster/PassiveSkillData.asset";

    static void Startup();
    static bool isDoneStartup();
    static const std::vector<cPassiveSkillData>& data();
    static const cPassiveSkillData* GetData(eUnitId unitId, ePassiveSkill skillId);
};

class cSpecialSpec {
  public:
    static constexpr std::string_view ASSET_BUNDLE_NAME = "mspecialspecdata";
    static constexpr std::string_view RES_PATH = "Assets/ABResources/GameMaster/SpecialSpecData.asset";

    static void Startup();
    static bool isDoneStartup();
    static const std::vector<cSpecialSpecData>& data();
    static const cSpecialSpecData* GetData(eSpecialSpec id);
};

// The event items of the current item data, kept from the first look-up until Clear.
class cEventItem {
  public:
    static const cEventItemData* GetData(eEventItem id);
    static int GetPoint(eEventItem id);
    // The item's effect text with its points in place of {0}.
    static std::string GetEffectStr(eEventItem id);
    static void Clear();

  private:
    static std::shared_ptr<const soItemData> s_data;
};

}  // namespace Braxo::GM
