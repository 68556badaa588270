// The compact reward icon of the result, reward, drop and rune lists: the item's picture by its
// category and its count, greyed when the reward was already taken. A slate also shows the unit it
// belongs to, once the unit icons have arrived.
#pragma once

#include <cstdint>

#include "content/gm_enums.h"
#include "engine/scene/component.h"

namespace Braxo {
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
struct cItemInfo;
struct cStageDropInfo;
struct cStageRewardItemInfo;
}  // namespace Braxo::Network

namespace Braxo::UI {

class mbUI_ItemSimpleInfo final : public Component {
    BRAXO_OBJECT(mbUI_ItemSimpleInfo, Component)
  public:
    static constexpr int64_t SLATE_UNIT_DIVISOR = 1000;  // a slate's id over this is its unit's id

    Ref<Picture> m_itemImage;
    Ref<Text> m_itemCountText;
    Ref<Picture> m_slateUnitImage;
    Ref<Picture> m_slateImage;
    GM::eItemCategory m_itemCategory = GM::eItemCategory::None;
    int64_t m_itemId = 0;
    GM::eRarity m_itemRarity = GM::eRarity::None;
    bool m_isSettedUnitIcon = true;   // false while a slate waits for its unit's picture
    bool m_isWaitingOwnIcon = false;  // true while the item's own icon bundle is still coming

    GM::eItemCategory ItemCategory() const { return m_itemCategory; }
    int64_t ItemId() const { return m_itemId; }

    void setItemParameter(const Network::cItemInfo& item);
    void setItemParameter(const Network::cStageDropInfo& item);
    void setItemParameter(int64_t itemId, int count, GM::eItemCategory category, GM::eRarity rare);
    void setRewardItemParameter(const Network::cStageRewardItemInfo& item);
    void setIcon();
    bool putOwnIcon();

    void onUpdate() override;
    static void describe(Type<mbUI_ItemSimpleInfo>& type);
};

}  // namespace Braxo::UI
