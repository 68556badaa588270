// One row of the exchange counter: what one exchange gives, what it costs (source items with the
// counts held, or event points), the time the entry has left and the exchanges left; the row greys
// out once no exchange is left, and hands taps back to the counter.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "server/records/shop_records.h"

namespace Braxo {
class Button;
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
struct cItemInfoList;
}

namespace Braxo::UI {
class mbUI_ItemSimpleInfo;
class mbUI_UnitSimpleInfo;
}  // namespace Braxo::UI

namespace Braxo::View {

class mbUI_ExchangeItemButton final : public Component {
    BRAXO_OBJECT(mbUI_ExchangeItemButton, Component)
  public:
    using dCallBackExchangeFunc = std::function<void(const Network::cExchangeInfo&)>;

    // Authored.
    Ref<GameObject> m_SourceItemParent;
    Ref<GameObject> m_SourcePointParent;
    Ref<Button> m_Button;
    Ref<Button> m_PointExchangeButton;
    Ref<Picture> m_ButtonBg;
    std::vector<std::string> m_BgImageNames{"Window107", "Window109", "Window108"};
    Ref<Text> m_Period;
    Ref<Text> m_RestCount;
    Ref<Text> m_GetItemName;
    Ref<Text> m_SourceItemName;
    Ref<Text> m_ItemCount;
    Ref<Text> m_ItemSourceCount;
    Ref<Text> m_NeedPoint;
    Ref<UI::mbUI_ItemSimpleInfo> m_ExchangeItem;
    Ref<UI::mbUI_ItemSimpleInfo> m_SourceItem;
    Ref<UI::mbUI_UnitSimpleInfo> m_ExchangeUnitInfo;
    Ref<Button> m_IconButton;
    std::vector<Ref<Picture>> m_ButtonEqualizeColorImgList;
    std::vector<Ref<Text>> m_ButtonEqualizeColorTxtList;
    Color m_normalColor{1, 1, 1, 1};
    Color m_disableColor{0.5f, 0.5f, 0.5f, 1};

    Ref<Button> m_MainButton;
    Network::cExchangeInfo m_Info;
    bool m_HasInfo = false;
    dCallBackExchangeFunc m_TapFunc;
    dCallBackExchangeFunc m_IconTapFunc;
    bool m_IsButton = true;

    // `point` is the player's points of the event (event-point mode).
    void SetDisplay(const Network::cExchangeInfo* info, bool isExchangeItem,
                    const Network::cItemInfoList* itemList, int64_t point);
    void SetTapfunc(dCallBackExchangeFunc func) { m_TapFunc = std::move(func); }
    void SetIconTapfunc(dCallBackExchangeFunc func) { m_IconTapFunc = std::move(func); }
    void OnClick_Select();
    void OnClick_IconTap();
    void InitButtonColor();
    void SetColor(bool interactable);
    Color getColor(bool interactable, Color base) const;
    Color getColor(bool interactable) const { return interactable ? m_normalColor : m_disableColor; }

    // The held count as the row writes it: red when it falls short of what one exchange needs.
    static std::string haveCountText(int64_t owned, int64_t needed);
    // The remaining-time text of a date, with the exchange's time keys.
    static std::string remainText(const std::string& date);
    // A text's inline colour mark ("<color=#rrggbbaa>") recoloured through `recolour`.
    static std::string recolourMarkup(const std::string& text, const std::function<Color(Color)>& recolour);

    void onUpdate() override;
    static void describe(Type<mbUI_ExchangeItemButton>& type);
};

// The owned count of an item in a list, 0 when it is missing.
int64_t ownedCount(const Network::cItemInfoList* items, GM::eItemCategory category, int64_t itemId);

}  // namespace Braxo::View
