// The pawn shop: the player's accessories and materials, under two tabs, sold one entry at a time
// through the confirmation, with the coins received announced after the sale.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/window_base.h"

namespace Braxo {
class Button;
class ScrollRect;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
struct cShopInfo;
}

namespace Braxo::UI {
class mbUI_ShopItem;
}

namespace Braxo::View {

class mbGenericShortcut;
class mbView_Base;

class mbWindow_ShopSell final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_ShopSell, mbWindow_Base)
  public:
    enum class eMode { None = 0, Accessory = 1, Material = 2 };

    static constexpr const char* GENERIC_SHORTCUT = "VIEW_GenericShortcut";
    static constexpr const char* WINDOW_SELL_ITEM = "ShopSellItem";
    static constexpr const char* WINDOW_ANNOUNCE = "ShopAnnounce";
    static constexpr const char* WINDOW_CONFIRM_PURCHASE = "ShopConfirmation";
    static constexpr const char* WINDOW_CONFIRM_PURCHASE_ACC = "ShopAccessoryConfirmation";
    static constexpr const char* WINDOW_COMMON = "Common";

    eMode m_Mode = eMode::None;
    eMode m_Old = eMode::None;
    // Authored.
    Ref<Button> m_Accessory;
    Ref<Button> m_Material;
    Ref<Text> m_Cost;
    Ref<GameObject> m_ItemParent;
    Ref<ScrollRect> m_Scroll;
    Ref<GameObject> m_NoItem;

    Ref<mbGenericShortcut> m_shortcut;
    int64_t m_CostVal = -1;
    std::vector<Ref<UI::mbUI_ShopItem>> m_Items;
    int64_t m_CoinOld = -1;
    // The window it was opened over, current again once it is gone.
    Ref<GameObject> m_ReturnTo;
    static inline Ref<mbWindow_ShopSell> m_instance;
    static inline bool m_IsOver = false;

    static void PawnShopAtView(Ref<mbView_Base> parent);
    static void PawnShopAtWin(Ref<mbWindow_Base> parent);
    static Routine CoPawnShopAtWin(Ref<mbWindow_Base> parent);
    static Routine CoPawinShopAtView(Ref<mbView_Base> parent);
    static void SellItems(const Network::cShopInfo* inf);
    void OnClickItem(Ref<GameObject> obj);
    void OnClickAcc() { m_Mode = eMode::Accessory; }
    void OnClickMate() { m_Mode = eMode::Material; }
    void OnClickCancel();
    eMode Mode() const { return m_Mode; }
    void OpenLoading();
    void CloseLoading();
    Routine Execute();
    Routine ExecSell(Network::cShopInfo inf);
    void SetUp();
    void updateMode();
    void updatePossessionCost();

    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
    static void describe(Type<mbWindow_ShopSell>& type);

  private:
    bool m_Closing = false;
    bool m_Selling = false;  // a sale flow runs; another tap waits for it to end
};

BRAXO_ENUM(mbWindow_ShopSell::eMode, None, Accessory, Material)

}  // namespace Braxo::View
