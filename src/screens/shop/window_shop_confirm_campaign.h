// The confirmation of one campaign set: its banner, a description of what it holds, its price, and
// on OK the gem cap check and the real-money purchase. Opened from the shop screen for a set sold
// over the counter and from the gem shop for the sets it lists.
#pragma once

#include <optional>

#include "framework/window_base.h"
#include "server/records/shop_records.h"

namespace Braxo {
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::View {

class mbWindow_ShopConfirmCampaign final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_ShopConfirmCampaign, mbWindow_Base)
  public:
    static constexpr const char* WINNAME = "ShopConfirmCampaign";
    static constexpr const char* WINDOW_COMMON = "Common";
    enum class eCond { None = 0, Standby = 1, Buy = 2, Cancel = 3, Info1 = 4, Info2 = 5, Over = 6 };

    // Authored.
    Ref<Picture> Banner;
    Ref<Text> Information;
    Ref<Text> Yen;
    Ref<Text> Price;
    Ref<Text> BackTo;

    eCond m_Cond = eCond::None;
    // The set being confirmed; one confirmation at a time.
    static inline std::optional<Network::cShopInfo> m_Info;
    // The shop model's current entry of the set, or none once it no longer lists it.
    static const Network::cShopInfo* Info();

    static Routine OpenCampaignConfirm(Network::cShopInfo inf);
    static Routine OpenCamaignConfirmAtWin(Ref<GameObject> backwin, Network::cShopInfo inf);

    void OnClickOK();
    void OnClickCancel();
    void OnClickInfo1();
    void OnClickInfo2();

    // The composed description of a set.
    static std::string SetupInformation(const Network::cShopInfo& info);

    // The back key cancels, as the cancel button does, so that the store lock is released.
    bool ShouldIgnoreBackButtonManager() override { return true; }
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;
    static void describe(Type<mbWindow_ShopConfirmCampaign>& type);

  private:
    Routine Execute();
    Routine SetupUI();
    void hideContent();
};

}  // namespace Braxo::View
