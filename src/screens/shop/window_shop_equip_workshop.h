// The accessory workshop over the shop screen: the accessories that can be made, one category at a
// time, sorted by the shared sort panel; the details of the one tapped; and the way to the create
// window. Icons of those whose materials are short are greyed and marked. Opened by OpenWin, which
// loads the workshop model first and ends once the window has closed.
#pragma once

#include <memory>
#include <vector>

#include "content/gm_enums.h"
#include "engine/base/math.h"
#include "framework/window_base.h"
#include "server/records/accessory_records.h"

namespace Braxo {
class Button;
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::UI {
class mbUI_EquipSort;
class mbUI_ItemIcon;
}  // namespace Braxo::UI

namespace Braxo::View {

class mbView_Base;
class mbGridScrollControl;

class mbWindow_ShopEquipWorkShop final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_ShopEquipWorkShop, mbWindow_Base)
  public:
    enum class eCondition { None = 0, Execute = 1, Over = 2 };
    static constexpr const char* WINDOW_NAME = "ShopEquipWorkShop";
    static constexpr const char* WINDOW_CREATE = "ShopEquipCreate";
    static constexpr const char* WINDOW_SORT = "EquipSort";

    Color NormalColor = Color::white();
    Ref<mbGridScrollControl> Scroll;
    Ref<UI::mbUI_EquipSort> EquipSort;
    Ref<Text> SortModeText;
    Ref<GameObject> OutLinePrefab;
    std::vector<Ref<Button>> ModeButton;
    GM::eAccessoryCategory m_Mode = GM::eAccessoryCategory::None;
    Color DisableColor = Color(0.45f, 0.45f, 0.5f, 1);
    Ref<GameObject> DisablePrefab;
    Ref<Button> ButtonGo;
    Ref<Text> ButtonGoText;
    Ref<Text> SelectItemInfo;
    Ref<Text> LimitInfo;
    Ref<Text> ItemName;
    Ref<Picture> ItemIcon;
    std::vector<Ref<Text>> EffectValue;
    Ref<GameObject> StarPrefab;
    Ref<GameObject> StarParent;
    Ref<Text> SortText;

    std::shared_ptr<Network::cAbleEquipAccessoryList> m_CurrentList;
    std::shared_ptr<Network::cAbleEquipAccessory> m_Info;
    Ref<GameObject> m_OutLineObject;
    eCondition m_Condition = eCondition::None;
    static inline bool m_ReqReload = false;
    bool m_IsSetting = false;

    // The shop screen's way in: loads the model, opens the window and ends once it has closed.
    static Routine OpenWin(Ref<mbView_Base> view);
    static Routine ExecuteAtView(Ref<mbView_Base> view);
    // Asked by the create window after a compose: the list is fetched again.
    static void ReLoad() { m_ReqReload = true; }

    void OnClickClose() { m_Condition = eCondition::Over; }
    void Close() { m_Condition = eCondition::Over; }
    void OnClickMode(int mode);
    void OnClickSort();
    void OnClickCancelSort();
    void OnClickDecideSort();
    void OnClickExecute();
    void OnClick_Icon(UI::mbUI_ItemIcon* icon);
    void EnableUI(bool flag);

    Routine Execute();
    void ChangeMode(GM::eAccessoryCategory mode, bool force);

    static void describe(Type<mbWindow_ShopEquipWorkShop>& type);

  private:
    Routine GetList();
    Routine InitSort();
    Routine SetupItems();
    Routine SetInfo(int64_t id);
    void SetUp();
    void Reload();
    void WriteInfo();
    void setButton();
    void backToWorkshop();
};

}  // namespace Braxo::View
