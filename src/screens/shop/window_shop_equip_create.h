// The window that makes one accessory: the accessory with its values and restriction, one row per
// material of its recipe with the number held and needed, and the create button, usable only when
// every material is held in the number needed. A material row leads to where it can be won.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/window_base.h"
#include "server/records/accessory_records.h"

namespace Braxo {
class Button;
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::UI {

// One material of the recipe: its icon, the number held and needed, and a frame for enough or short.
class mbUI_EquipCreateMaterial final : public Component {
    BRAXO_OBJECT(mbUI_EquipCreateMaterial, Component)
  public:
    using dTap = std::function<void(const Network::cAccessoryMaterialItemInfo&)>;

    Ref<Picture> Icon;
    std::vector<Ref<GameObject>> WindowBase;  // [0] enough held, [1] too few
    Ref<Text> CountHave;
    Ref<Text> CountNeed;
    Ref<Text> ItemName;
    std::shared_ptr<Network::cAccessoryMaterialItemInfo> m_Info;
    bool m_OK = false;
    dTap CallBack;

    void SetInfo(std::shared_ptr<Network::cAccessoryMaterialItemInfo> info, dTap callback);
    void SetupUI();
    void OnClick();

    static void describe(Type<mbUI_EquipCreateMaterial>& type);
};

}  // namespace Braxo::UI

namespace Braxo::GM {
class cAccessoryBaseData;
}

namespace Braxo::View {

class mbWindow_ShopEquipCreate final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_ShopEquipCreate, mbWindow_Base)
  public:
    enum class eCondition { None = 0, Execute = 1, Over = 2 };
    static constexpr const char* WINDOW_WHERE = "ShopEquipWhereToGet";
    static constexpr const char* WINDOW_RESULT = "ShopAnnounce";

    Ref<GameObject> Grid;
    Ref<GameObject> MaterialPrefab;
    Ref<Button> CreateBtn;
    Ref<Text> CreateCost;
    Ref<Text> SelectItemInfo;
    Ref<Text> LimitInfo;
    Ref<Text> ItemName;
    Ref<Picture> ItemIcon;
    std::vector<Ref<Text>> EffectValue;
    Ref<GameObject> StarPrefab;
    Ref<GameObject> StarParent;
    std::shared_ptr<Network::cAbleEquipAccessory> m_Info;
    eCondition m_Condition = eCondition::None;

    void SetItem(std::shared_ptr<Network::cAbleEquipAccessory> info) { m_Info = std::move(info); }
    void OnClickOk();
    void OnClickClose() { m_Condition = eCondition::Over; }
    void Close() { m_Condition = eCondition::Over; }
    void OnClickItem(const Network::cAccessoryMaterialItemInfo& material);

    void onStart() override;
    static void describe(Type<mbWindow_ShopEquipCreate>& type);

  private:
    Routine Execute();
    Routine Compose();
    void SetUp();
    void Clean();
    // The accessory's details from its master record (none: empty texts, no stars).
    void setAccessoryName(const GM::cAccessoryBaseData* dat);
    void setAccessoryInfoText(const GM::cAccessoryBaseData* dat);
    void setAccessoryCommonText(const GM::cAccessoryBaseData* dat);
    void setAccessoryRare(const GM::cAccessoryBaseData* dat);
    void setAccessoryLimitInfoText(const GM::cAccessoryBaseData* dat);

    // A compose is under way: further taps on the create button are let go.
    bool m_Composing = false;
};

}  // namespace Braxo::View
