// The accessory sort panel of the accessory lists: one of six keys and the order; the screen takes
// the re-sorted list when the player confirms. Nothing is stored on the device.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "server/records/accessory_records.h"

namespace Braxo {
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
struct cItemInfoList;
}

namespace Braxo::UI {

class mbUI_EquipSort final : public Component {
    BRAXO_OBJECT(mbUI_EquipSort, Component)
  public:
    enum class eEquipSortMode { None = 0, Rarity = 1, Element = 2, Get = 3, Atk = 4, Def = 5, Class_ = 6 };
    static constexpr int SORT_MODE_NUM = 5;

    std::vector<Ref<Picture>> m_ModeBGImg;
    Ref<Picture> m_AscendingOrderImg, m_DescendingOrderImg;
    Ref<GameObject> m_AtkEffBtnObj, m_DefEffBtnObj;
    Ref<Text> m_Title, m_SortModeText;

    eEquipSortMode m_SortMode = eEquipSortMode::None;
    bool m_IsAscendingOrder = false;
    std::shared_ptr<Network::cAbleEquipAccessoryList> m_AllList;
    std::shared_ptr<Network::cItemInfoList> m_ItemList;

    std::shared_ptr<Network::cAbleEquipAccessoryList> SetInit(
        std::shared_ptr<Network::cAbleEquipAccessoryList> list);
    void SetDisplay(int equipType, std::shared_ptr<Network::cItemInfoList> itemList);
    void OnClick_SortCondition(int num);
    void OnClick_SortOrder(bool isAscendingOrder);
    std::shared_ptr<Network::cAbleEquipAccessoryList> GetSortList();
    Network::cAbleEquipAccessoryList& SortList(Network::cAbleEquipAccessoryList& sortList) const;
    void SetList(std::shared_ptr<Network::cAbleEquipAccessoryList> list) { m_AllList = std::move(list); }
    eEquipSortMode GetSortMode() const { return m_SortMode; }

    static int GetSkillElement(GM::eAccessoryEffect effect);
    // The effect value the key compares: attack-add for Atk, damage-prevent for Def, else the larger.
    static float GetAttackAddOrDamagePreventValue(const Network::cAbleEquipAccessory& acc,
                                                  eEquipSortMode key);
    static int GetClass(const Network::cAbleEquipAccessory& acc);
    int CompareList(const Network::cAbleEquipAccessory& x, const Network::cAbleEquipAccessory& y) const;

    static void describe(Type<mbUI_EquipSort>& type);

  private:
    void showKeys();
    void showOrder();
};

}  // namespace Braxo::UI
