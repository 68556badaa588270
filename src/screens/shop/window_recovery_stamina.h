// The stamina recovery window (the window "RecoveryStamina"): a frame that checks the stamina,
// fetches the player's items and then leads through its own sub-windows: the way choice (gems or
// a stamina item), the gem confirmation, the item count choice, the result dialog and, when gems
// are lacking, the gem-shortage confirmation.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/game_enums.h"
#include "framework/window_base.h"
#include "server/actions/unit_listeners.h"
#include "server/records/item_records.h"

namespace Braxo {
class Button;
class Dropdown;
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::View {

// One item row of the way choice; its item is set in the template.
class mbUI_StaminaRecoveryItem final : public Component {
    BRAXO_OBJECT(mbUI_StaminaRecoveryItem, Component)
  public:
    Ref<Text> m_ItemText;
    Ref<Text> m_ItemNumber;
    Ref<Picture> m_ItemIcon;
    Ref<Button> m_Button;
    Ref<GameObject> m_ButtonBlack;
    GM::eConsumeItem m_ID = GM::eConsumeItem::None;
    int m_Count = 0;

    // Shows the row with the number held; a row of an item not held is hidden. True when held.
    bool SetItemData(Network::cItemInfoList* list);
    // Bound to the row's button: chooses this item.
    void OnClick();

    static void describe(Type<mbUI_StaminaRecoveryItem>& type);
};

class mbWindow_RecoveryStamina final : public mbWindow_Base, public Network::iGetUserItemListListener {
    BRAXO_OBJECT(mbWindow_RecoveryStamina, mbWindow_Base)
  public:
    enum class eRecoveryType { Gem = 0, ItemMax = 1, Item50 = 2, Item30 = 3, Item20 = 4, Item10 = 5 };

    static constexpr const char* WINDOW_WAY = "RecoveryStaminaWay";
    static constexpr const char* WINDOW_RECOVERY_IN_GEM = "RecoveryInGem";
    static constexpr const char* WINDOW_CONFIRM = "Confirmation";
    static constexpr const char* WINDOW_SELECT_COUNT = "SelectCount";
    static constexpr const char* WINDOW_CLOSE = "Common";
    static constexpr const char* WINDOW_PURCHASE_GEM = "ShopGemShop";
    static constexpr const char* WINDOW_CONFIRM_USE_ITEM = "ConfirmUseItem";
    static constexpr const char* WINDOW_GEM_SHORTAGE = "GemShortage";

    // Authored.
    Ref<GameObject> m_Back;
    Ref<Text> m_CloseWindowText;
    Ref<Text> m_GemWindowText;
    Ref<Text> m_GemNameText;
    Ref<Text> m_WayGemNumberText;
    Ref<Text> m_ConfirmGemNumberText;
    Ref<Text> m_RecoveryGemNumberText;
    Ref<Text> m_PossessionGemText;
    std::vector<Ref<mbUI_StaminaRecoveryItem>> m_RecoveryItem;
    Ref<GameObject> m_wayScaleTrans;
    Ref<GameObject> m_wayContentParent;
    Ref<GameObject> m_recoverStaminaWayObj;
    Ref<Dropdown> m_DropMenu;
    Ref<Picture> m_SelectCountItemIcon;
    Ref<Text> m_SelectCountItemName;
    Ref<Text> m_SelectCountItemDetail;
    Ref<Text> m_SelectCountDetail;
    Ref<Text> m_SelectCountBefore;
    Ref<Text> m_SelectCountAfter;

    eRecoveryType m_RecoveryType = eRecoveryType::Gem;
    std::shared_ptr<Network::cItemInfoList> m_ItemList;
    int64_t m_ItemID = 0;
    bool m_isCallBacked = false;

    // ---- bound in the templates
    void OnClick_RecoveryInGem();
    void OnClick_SelectItem(Ref<mbUI_StaminaRecoveryItem> row);
    void OnClick_ConfirmRecoveryInGem_OK();
    void OnClick_Dropdown();
    void OnClick_ConffirmUseItem();
    void OnClick_PurchaseGem();
    void OnClick_Return();
    void OnClick_Back();
    void OnClick_Close();
    void SetCloseText(const std::string& text);

    // ---- the stamina model's and the item list's answers
    void callbackGetStamina(bool success);
    void callbackRecover(bool success);
    void onSuccessGetUserItemList(Network::cReply<Network::cItemInfoList> itemList) override;
    void onFailedGetUserItemList(int errorCode) override;
    void destroyFunction();

    // What the count choice offers: 1 up to this many.
    // Whether `n` items are no more than the deficit calls for.
    bool checkStamina(int64_t n) const;
    std::string getDialogText() const;

    void onStart() override;
    void onUpdate() override;
    // Whether a sub-window or anything but the backdrop of this frame is shown.
    bool shownBesideBackdrop();
    static void describe(Type<mbWindow_RecoveryStamina>& type);

  private:
    void SetRecoveryItem();
    void SetSelectItemCountUI();
    void SetGem();
    void openCloseWindowByStaminaAlreadyRecovered();
    Ref<GameObject> popBackWindows(int most, std::string_view stopAt);
    class mbWindow_CommonDialog* openDialog(const std::string& text, GameObject* under,
                                            const Ref<GameObject>& back);
    int perItem() const;
    int64_t held() const;
    int selectedNumber() const;
    std::string selectedText() const;
    std::string itemName() const;
    Routine purchaseGem();
    Routine warnShortage();
};

}  // namespace Braxo::View
