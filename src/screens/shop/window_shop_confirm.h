// The confirmation of one purchase from an item shop or one sale to the pawn shop: the entry, its
// unit price and discount, how many, the total with what is held before and after, and the limit.
// It sends nothing: OK hands the entry and count to the shop model as its target (or, when the
// player cannot pay, warns of the shortage and asks again), and the caller sends the request. The
// entry to confirm arrives the same way, as the model's target set before the window opens.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/gm_enums.h"
#include "framework/window_base.h"
#include "server/records/shop_records.h"

namespace Braxo {
class Dropdown;
class Picture;
class ScrollRect;
class Sprite;
class Text;
}  // namespace Braxo

namespace Braxo::View {

class mbWindow_ShopConfirm final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_ShopConfirm, mbWindow_Base)
  public:
    enum class eResult { None = 0, Cancel = 1, Shortage = 2, OK = 3 };
    enum class eMode { None = 0, BuyItem = 1, UpdateLineup = 2, Consumpation = 3 };
    // Where the strip of unit cards is scrolled.
    enum class eUnitView { None = 0, Left = 1, Center = 2, Right = 3 };
    using dResult = std::function<void(eResult)>;

    static constexpr int MAX_VIEWUNIT = 5;
    static constexpr const char* WINDOW_ANNOUNCE_GEM_SHORTAGE = "ShopGemShortage";
    static constexpr const char* WINDOW_ANNOUNCE_COIN_SHORTAGE = "ShopCoinShortage";
    static constexpr const char* WINDOW_CONFIRM_PURCHASE = "ShopConfirmation";
    static constexpr const char* WINDOW_CONFIRM_PURCHASE_ACC = "ShopAccessoryConfirmation";
    static constexpr const char* WINDOW_SELL_ITEM = "ShopSellItem";
    static constexpr const char* WINDOW_DLG = "ShopDialog";
    // The pawn shop's template, taken into the window list when the sell control is first used:
    // the pawn shop's own list holds this window, so a link made as the template loads would
    // need the template itself.
    static constexpr const char* SELL_ITEM_TEMPLATE = "Assets/Resources/View/Window/WINDOW_ShopSellItem";
    static constexpr float MVFACT = 0.2f;
    static constexpr float VELOCITY = -2500;
    static constexpr std::array<int, 13> options = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 30, 50, 100};

    eMode Mode = eMode::None;
    // Authored; each write is skipped for an absent one.
    Ref<Text> DialogTitle;
    Ref<Text> PossessionCost;
    Ref<Text> PossessionGem;
    Ref<Text> PossessionCoin;
    Ref<Text> Title;
    Ref<Text> Information;
    Ref<Text> Information2;
    Ref<Text> UnitCost;
    Ref<Text> CountTitle;
    Ref<Text> Count;
    Ref<Text> CostTitle;
    Ref<Text> Cost;
    Ref<Text> PossessionItem;
    Ref<Text> PossessionItem2;
    Ref<Text> PossessionItemNew;
    Ref<Text> Remain;
    std::vector<Ref<Text>> Bonus;
    Ref<GameObject> DisCount;
    Ref<Text> DisCountText;
    Ref<Picture> Icon;
    Ref<GameObject> UnitList;
    Ref<Dropdown> DropMenu;
    Ref<ScrollRect> UnitScroll;
    Ref<GameObject> UnitLButton;
    Ref<GameObject> UnitRButton;
    Ref<GameObject> UnitTemp;
    std::vector<Ref<Sprite>> CostIconTemp;  // [0] gem, [1] coin
    std::vector<Ref<Picture>> CostIcon;
    Ref<Text> ButtonTitle;
    Ref<Text> LifeEffect;
    Ref<Text> AttacEffect;
    Ref<Text> PointEffect;
    Ref<Text> LimitInfo;
    std::vector<Ref<GameObject>> Rarity;
    // The control that opens the pawn shop over a purchase, shown only where that pawn shop would
    // be the only one open: never on a sale, which a pawn shop already holds.
    Ref<GameObject> SellButton;

    int64_t m_Possession = 0;
    int64_t m_UnitCost = 0;
    int64_t m_TotalCost = 0;
    int m_Count = 1;
    int m_max = -1;
    GM::eShopCost m_ShopCost = GM::eShopCost::Gem;
    int64_t m_CoinOld = -1;
    int64_t m_GemOld = -1;
    std::optional<Network::cShopInfo> m_Info;
    // The strip's direction: which way a card further on lies.
    float SLIDEDIR = -1;
    eUnitView m_UnitView = eUnitView::None;
    // The window it was opened over, current again once it is gone, so that the window manager
    // does not take the next window to return to in the frame between.
    Ref<GameObject> m_ReturnTo;
    // This window's own answer: a sale confirmed in a pawn shop opened over a purchase answers its
    // own window, not the purchase beneath it. `m_Result` reports the last answer given.
    eResult m_Answer = eResult::None;
    static inline eResult m_Result = eResult::None;
    static inline Ref<mbWindow_ShopConfirm> m_instance;

    static Routine execConfirm(Ref<mbWindow_Base> parent, dResult func);
    static eResult Result() { return m_Result == eResult::OK ? eResult::OK : eResult::Cancel; }
    Routine Execute(dResult funcResult);
    void SetInfo(const Network::cShopInfo& inf);
    void OnClickOK();
    void OnClickCancel();
    void OnChangeCount(int index);
    // The strip of unit cards: its scroll position (0 to 1) and the buttons that slide it.
    void OnChangeUnitView(float vec_x, float vec_y);
    void OnPressLButton();
    void OnPressRButton();
    // The total of the chosen count and its line.
    void checkBuy();
    // The pawn shop over this window.
    void SellItem();
    // Selects the first count choice of `count`, the last choice when none is.
    void SetCount(int count);
    Routine CoMove();
    void updateUnitList() {}
    bool ShouldIgnoreBackButtonManager() override { return true; }

    bool isPawn() const { return m_Info && m_Info->shop_id == GM::eShop::Pawn; }
    // Whether the pawn shop may be opened from here: a purchase, with no pawn shop open yet.
    bool canOpenPawnShop() const;
    // The count choices of the list for a limit (0 or less for none).
    static std::vector<int> countChoices(int limit);

    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
    static void describe(Type<mbWindow_ShopConfirm>& type);

  private:
    void setUI();
    void checkPossession();
    void SetCostText();
    void setUnitCards();
    void updatePossession();
    void setIcon();
    void showSellButton();
    bool isCurrent() const;
    int unitCount() const { return m_Info ? static_cast<int>(m_Info->units.size()) : 0; }
};

BRAXO_ENUM(mbWindow_ShopConfirm::eMode, None, BuyItem, UpdateLineup, Consumpation)

}  // namespace Braxo::View
