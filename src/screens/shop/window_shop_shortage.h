// The warning that the coins or gems held do not cover a price; for gems it offers the gem shop.
// Started by WarnShortage over a window or a view, which ends once the warning has closed.
#pragma once

#include <cstdint>

#include "content/gm_enums.h"
#include "framework/window_base.h"

namespace Braxo {
class Text;
}

namespace Braxo::View {

class mbView_Base;

class mbWindow_ShopShortage final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_ShopShortage, mbWindow_Base)
  public:
    enum class eShortageType { None = 0, Gem = 1, Coin = 2, LineUpGem = 3 };
    enum class eShortageResult { None = 0, GemShop = 1, ItemSell = 2, Cancel = 3 };
    static constexpr const char* WINDOW_GEM = "ShopGemShortage";
    static constexpr const char* WINDOW_COIN = "ShopCoinShortage";
    static constexpr const char* WINDOW_GEM_SHOP = "ShopGemShop";

    // Authored.
    Ref<Text> m_Shortage;
    Ref<Text> m_Information;
    Ref<Text> m_PossessionCost;
    Ref<Text> m_NeedCost;
    Ref<GameObject> m_ButtonGem;

    GM::eShopCost m_Cost = GM::eShopCost::None;
    eShortageResult m_Result = eShortageResult::None;

    // `shortage` is the full price the player's coins or gems fail to cover.
    static Routine WarnShortage(Ref<mbWindow_Base> bas, GM::eShopCost cost, int64_t shortage);
    static Routine WarnShortage(Ref<mbView_Base> bas, GM::eShopCost cost, int64_t shortage);

    void SetShorage(int val, eShortageType type);
    Routine Execute();
    void OnClickGo();
    void OnClickCancel();

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<mbWindow_ShopShortage>& type);

  private:
    static Routine runOpened(GM::eShopCost cost, int64_t shortage);
};

}  // namespace Braxo::View
