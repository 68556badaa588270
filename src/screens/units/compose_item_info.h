// One row of a compose list: an owned growth item with its icon, name, owned count, description and
// usage line, a select button and a selection mark. Only one row of a list is selected at a time; a
// row keeps its owner's selection up to date itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "content/gm_enums.h"
#include "core/sound/se_id.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo {
class Button;
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
struct cItemInfo;
}

namespace Braxo::UI {

class mbUI_ComposeItemInfo final : public Component {
    BRAXO_OBJECT(mbUI_ComposeItemInfo, Component)
  public:
    Ref<Text> m_ItemName;
    Ref<Picture> m_Icon;
    Ref<Text> m_PossessNum;
    Ref<Text> m_Detail;
    Ref<Text> m_UseLimit;
    Ref<Button> m_PlusBtn;
    Ref<Button> m_MinusBtn;
    Ref<GameObject> m_SelectObj;
    Sys::eSeId m_AddSE = Sys::eSeId::UI_PUB_increment;
    Sys::eSeId m_SubSE = Sys::eSeId::UI_PUB_decrement;
    Color m_LimitTextColor{1, 1, 0.4f, 1};
    std::shared_ptr<Network::cItemInfo> m_ItemInfo;
    bool m_IsSelect = false;

    void Init();
    void SetDisplay(int64_t itemId, int64_t count, GM::eItemCategory category);
    int64_t GetItemId() const;
    void SetButtonBg(GM::eElement elem);
    void IsPlusBtn(bool enable);
    void SetLimit(int rare, int64_t targetUnitId, const std::string& limitData);
    void UpdateTimeLimitText(const std::string& limitData);
    static std::string GetColorCode(Color c);
    void OnClick_Button();
    void SelectOn(bool changeElem);
    void SelectOut(bool changeElem);

    static void describe(Type<mbUI_ComposeItemInfo>& type);

  private:
    bool plusOn() const;
    Color dimmed() const;
    bool m_Expired = false;
};

}  // namespace Braxo::UI
