// The gem shop: the real-money products of the paid shop, the campaign sets as banners above the
// gem packs. A pack is bought after the gem cap check; a set through its confirmation. After each
// purchase the shop asks which products were bought before, so that their first-purchase bonus
// lines go. Every way into it goes through the two GemShop entries, which run the window's life on
// the game manager and bring back the window it was opened over.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/window_base.h"
#include "server/purchase_listeners.h"
#include "server/records/shop_records.h"
#include "server/request_dropped.h"

namespace Braxo {
class Text;
}

namespace Braxo::UI {
class mbUI_ShopItem;
}

namespace Braxo::View {

class mbGenericShortcut;
class mbUI_ShopItemCampaign;
class mbView_Base;

class mbWindow_ShopGemShop final : public mbWindow_Base,
                                   public Network::IGetPurchaseInfoListener,
                                   public Network::iRequestDroppedListener {
    BRAXO_OBJECT(mbWindow_ShopGemShop, mbWindow_Base)
  public:
    static constexpr const char* WINNAME = "ShopGemShop";
    enum class eCond {
        None = 0,
        StandBy = 1,
        Cancel = 2,
        ItemNormal = 3,
        ItemCampaign = 4,
        Info1 = 5,
        Info2 = 6,
        Exit = 7
    };

    // Authored.
    Ref<Text> m_Gem;
    Ref<Text> m_Coin;
    Ref<GameObject> m_ItemParent;
    Ref<GameObject> m_SrcCampaignItem;
    float m_BannerWidthMAx = 470;

    int64_t m_GemOld = -1;
    int64_t m_CoinOld = -1;
    Ref<mbGenericShortcut> m_shortcut;
    static inline bool m_RqUpdate = false;
    eCond m_Cond = eCond::None;
    Network::cShopInfo m_TargetInfo;
    std::optional<std::vector<int>> storeIdListOfAtLeastOncePurchasedProducts;
    std::vector<Ref<mbUI_ShopItemCampaign>> m_ItemsCampaign;
    std::vector<Ref<UI::mbUI_ShopItem>> m_ItemsNormal;

    // Opens the gem shop over a view, or over a window from its own list; `bas`, when given, is made
    // the current window again once the shop has closed.
    static void GemShop(Ref<mbView_Base> view, Ref<GameObject> bas);
    static void GemShop(Ref<mbWindow_Base> win, Ref<GameObject> bas);
    static void requestUpdate() { m_RqUpdate = true; }
    // Whether a paid-shop entry is a gem pack this build sells.
    static bool IsShownPack(const Network::cShopInfo& entry);

    Routine Execute();
    void SetUp();
    void OpenLoading();
    void CloseLoading();

    void OnClickOK();
    void OnClickConfirmOK();
    void OnClickConfirmCancel();
    void OnClickCancel();
    void OnClickInfo1();
    void OnClickInfo2();
    void OnClickNomalItem(Ref<GameObject> row);
    void OnClickCampaignItem(Ref<GameObject> row);

    void OnSuccessGetPurchaseInfo(
        Network::cReplyArray<Network::ResponseGetPurchaseInfo> responseArray) override;
    void OnFailedGetPurchaseInfo(int errorCode) override;
    // The purchase history given up in the retry window: the shop closes, as it cannot say which
    // packs still carry their first-purchase bonus.
    void onRequestDropped(Network::eListenerType type) override;

    // The back key closes the shop as its close button does, once its list is up.
    bool ShouldIgnoreBackButtonManager() override { return true; }
    void onUpdate() override;
    static void describe(Type<mbWindow_ShopGemShop>& type);

  private:
    static Routine openAtView(Ref<mbView_Base> view, Ref<GameObject> bas);
    static Routine openAtWindow(Ref<mbWindow_Base> win, Ref<GameObject> bas);
    Routine CoSetUpUI();
    Routine GetPurchaseInfoEnumerator();
    bool bought(int storeId) const;
    Routine closeAfterDrop(bool told);
    Routine refreshBonusRows(bool told = true);
    bool m_HistoryFailed = false;
    bool m_HistoryDropped = false;
    bool m_KeptSaleAsked = false;
};

}  // namespace Braxo::View
