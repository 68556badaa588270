// The announcement of a finished shop action: the items bought, the coins a sale brought in, or the
// accessory made in the workshop. The opener sets which after opening it; the window then shows
// that result from its model and closes on the close button.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/gm_enums.h"
#include "framework/window_base.h"

namespace Braxo {
class Picture;
class Sprite;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
struct cShopInfo;
}

namespace Braxo::View {

class mbWindow_ShopResult final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_ShopResult, mbWindow_Base)
  public:
    enum class eCondition { None = 0, Execute = 1, Over = 2 };
    static constexpr const char* WINDOW_ANNOUNCE = "ShopAnnounce";

    // Authored.
    std::vector<Ref<Picture>> m_Icon;
    Ref<Text> m_Information;
    Ref<Text> m_InformationPawn;
    Ref<Text> m_InformationEquip;
    std::vector<Ref<Sprite>> m_CostIconSprites;  // [0] gem, [1] coin
    Ref<Picture> m_CostIcon;
    Ref<Text> m_CostText;
    Ref<GameObject> m_ContentsNormal;
    Ref<GameObject> m_ContentsPawn;
    Ref<GameObject> m_ContentsEquip;
    std::string m_ItemColor;

    GM::eShop m_Shop = GM::eShop::None;
    eCondition m_Condition = eCondition::None;
    int64_t m_resultSell = -1;

    void SetShop(GM::eShop shop) { m_Shop = shop; }
    void OnClickClose() { m_Condition = eCondition::Over; }
    Routine Execute();
    Routine Setup();
    void setIcon(const Network::cShopInfo& inf);
    void setCount(const Network::cShopInfo& inf);
    void setCost(const Network::cShopInfo& inf);

    void onStart() override;
    static void describe(Type<mbWindow_ShopResult>& type);
};

}  // namespace Braxo::View
