// The over-limit confirmation: the level cap after the over limit, the unit's shot at its next
// level, the over-limit markers and the runes needed against those owned.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace Braxo {
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
class cUnitData;
struct cItemInfoList;
struct cOverLimitCostList;
}  // namespace Braxo::Network

namespace Braxo::UI {

class mbUI_ItemInfo;

class mbUI_OverLimitInfo final : public Component {
    BRAXO_OBJECT(mbUI_OverLimitInfo, Component)
  public:
    Ref<Text> m_AfterShotNameTxt;
    Ref<Picture> m_AfterShotIconImg, m_AfterShotIconBgImg;
    Ref<Text> m_AfterLvTxt;
    std::vector<Ref<GameObject>> m_AfterCountImgs;
    std::vector<Ref<mbUI_ItemInfo>> m_NeedRunes;
    Ref<GameObject> m_itemInfoWindow;
    Ref<mbUI_ItemInfo> m_displayItemInfo;
    bool m_IsEnoughRune = true;

    void SetDisplay(const Network::cOverLimitCostList& list, const Network::cUnitData& unit,
                    const Network::cItemInfoList* itemList);
    bool IsEnoughRune() const { return m_IsEnoughRune; }
    void OnClick_ItemIcon(mbUI_ItemInfo* itemInfo);
    void OnClick_ItemInfoWindow();

    static void describe(Type<mbUI_OverLimitInfo>& type);

  private:
    void disableItemInfoWindow();
};

}  // namespace Braxo::UI
