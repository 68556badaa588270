// The list window of the three item shops that sell for coins or gems (normal, time-limited and
// consumables): it waits for the shop model's lists, shows its kind's entries as rows with the
// player's coins and gems, a countdown and a discount banner, and runs the buy flow: confirmation,
// the purchase through the model, then the result or an error dialog.
#pragma once

#include <cstdint>
#include <vector>

#include "content/gm_enums.h"
#include "framework/window_base.h"

namespace Braxo {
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

class mbWindow_Shop final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_Shop, mbWindow_Base)
  public:
    enum class eResult { None = 0, Close = 1 };

    static constexpr const char* GENERIC_SHORTCUT = "VIEW_GenericShortcut";
    static constexpr const char* CONSUMPTION_CONFIRM = "ShopConfirmConsumption";
    static constexpr const char* WINDOW_UPDATE_LINEUP = "ShopUpdateLineup";
    static constexpr const char* WINDOW_ANNOUNCE = "ShopAnnounce";
    static constexpr const char* WINDOW_COMMON = "Common";
    // The window template of each kind, by the kind's value; none for the other kinds.
    static constexpr const char* winnames[6] = {nullptr,           "ShopNormal", "ShopGurrilla",
                                                "ShopConsumption", nullptr,      nullptr};

    // Authored.
    GM::eShop m_Shop = GM::eShop::None;
    Ref<Text> m_Title;
    Ref<Text> m_TimeRemain;
    Ref<Text> m_Gem;
    Ref<Text> m_Coin;
    Ref<GameObject> m_ItemParent;
    Ref<ScrollRect> m_Scroll;
    Ref<GameObject> m_DiscountObj;
    Ref<Text> m_Discount;
    // Fixed item slots a layout may carry beside the rows; the window leaves them as authored.
    std::vector<Ref<GameObject>> m_ItemUI;
    std::vector<Ref<Text>> m_ItemTitle;
    std::vector<Ref<Text>> m_ItemInfo;
    std::vector<Ref<Text>> m_ItemPossession;
    std::vector<Ref<Text>> m_ItemCost;

    Ref<mbGenericShortcut> m_shortcut;
    int64_t m_TimeOld = -1;
    int64_t m_GemOld = -1;
    int64_t m_CoinOld = -1;
    static inline Ref<mbWindow_Shop> m_instance;
    static inline eResult m_Result = eResult::None;
    std::vector<Ref<UI::mbUI_ShopItem>> m_Items;

    // ---- openers; each runs its opening on the game manager
    static void NormalShop(Ref<mbWindow_Base> win);
    static void GuerrillaShop(Ref<mbWindow_Base> win);
    static void NormalShop(Ref<mbView_Base> view, Ref<GameObject> win);
    static void GuerrillaShop(Ref<mbView_Base> view, Ref<GameObject> win);
    static void ConsumptionShopAtWin(Ref<mbWindow_Base> parent);
    static void ConsumptionShopAtView(Ref<mbView_Base> parent);
    static Routine openWindowAtView(Ref<mbView_Base> view, GM::eShop shopid, Ref<GameObject> winobj);
    static Routine openWindowAtWin(Ref<mbWindow_Base> win, GM::eShop shopid, Ref<GameObject> winobj);

    // ---- the open window
    static void BuyItems(const Network::cShopInfo* inf);
    void OnClickItem(Ref<GameObject> obj);
    void OnClickLineUp();
    void OnClickSellItem();
    static void SellItem();
    // The closing button.
    void OnClickCancel() { Term(); }
    void OpenLoading();
    void CloseLoading();
    static void requestUpdate() {}
    Routine Execute();
    Routine SetUpUI();
    Routine execBuy(Network::cShopInfo inf);
    Routine execLineup();
    void Term();
    void updateTime();
    void updatePossessionCost();

    void onStart() override;
    void onEnable() override;
    void onUpdate() override;
    static void describe(Type<mbWindow_Shop>& type);

  private:
    static const char* nameOf(GM::eShop shopid);
    static void startOnManager(Routine routine);
    void OpenSellItem();
    Routine execSell();
    bool m_Closing = false;
    bool m_Buying = false;  // a buy flow runs; another tap waits for it to end
};

}  // namespace Braxo::View
