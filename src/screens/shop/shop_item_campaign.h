// A tappable banner for one campaign set of the paid shop. The shop screen shows the sets sold over
// the counter as such banners, and the gem shop lists the others above its gem packs. A row hides
// itself once its set is sold out.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "server/records/shop_records.h"

namespace Braxo {
class Picture;
}

namespace Braxo::View {

class mbUI_ShopItemCampaign final : public Component {
    BRAXO_OBJECT(mbUI_ShopItemCampaign, Component)
  public:
    using dRowFunc = std::function<void(Ref<GameObject>)>;
    static constexpr int BANNER_BASE = 4000;  // picture id of a set: this plus its store id

    Ref<Picture> m_ImageBanner;  // authored
    Network::cShopInfo m_Info;
    dRowFunc CallBackOnClick;
    float WidthMax = 0;

    // Makes one row of the set from `src`, or nothing when the entry is no set to show there; `init`
    // receives the new row, still hidden, to place it; showing it is the caller's part.
    static Routine Create(Ref<GameObject> src, Network::cShopInfo inf, bool isOverCounter, dRowFunc init,
                          dRowFunc onclick, float wmax);
    // Whether `inf` makes a row at all.
    static bool Shows(const Network::cShopInfo& inf, bool isOverCounter);

    // The model's current entry with the row's id, or none once the model no longer lists it.
    const Network::cShopInfo* Info() const;
    void setInfo(const Network::cShopInfo& inf);
    void SetInteractable(bool on);
    void OnClick();

    void onUpdate() override;
    static void describe(Type<mbUI_ShopItemCampaign>& type);

  private:
    void setup();
};

}  // namespace Braxo::View
