// The row every shop list shows for one entry: its texts, price, icon, limits and campaign
// contents, the sold-out state and campaign countdown kept current each frame, and the tap on its
// buy (or sell) button handed to the list that made it. A row reads its entry from the shop model
// each time, so it follows refreshed lists; it never changes the model itself.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/gm_enums.h"
#include "engine/scene/component.h"
#include "server/records/shop_records.h"

namespace Braxo {
class Button;
class LayoutElement;
class Picture;
class RectTransform;
class Sprite;
class Text;
}  // namespace Braxo

namespace Braxo::View {
class mbWindow_Base;
}

namespace Braxo::UI {

class mbUI_ShopItem final : public Component {
    BRAXO_OBJECT(mbUI_ShopItem, Component)
  public:
    enum class eScrollItem {
        None = 0,
        NormalCoin = 1,
        NormalGem = 2,
        Accounting = 3,
        AccountingCampaign = 4,
        Pawn = 5
    };
    using dClick = std::function<void(Ref<GameObject>)>;

    static constexpr int CAMPAIGN_SLOTS = 10;
    // Row templates by shop kind and variant; none where no entry can ask for one.
    static constexpr const char* prefname[6][2] = {
        {nullptr, nullptr},
        {"Assets/Resources/UI/Shop/ShopItemItem", "Assets/Resources/UI/Shop/ShopItemItem"},
        {"Assets/Resources/UI/Shop/ShopItemItem", nullptr},
        {"Assets/Resources/UI/Shop/ShopItemItem", nullptr},
        {"Assets/Resources/UI/Shop/ShopItemGem", "Assets/Resources/UI/Shop/ShopItemGemCampaign"},
        {"Assets/Resources/UI/Shop/ShopItemSell", nullptr},
    };

    // Authored; any may be absent in a template.
    eScrollItem m_ItemType = eScrollItem::None;
    Ref<Text> m_Title;
    Ref<Text> m_Info;
    Ref<Text> m_Discount;
    Ref<Text> m_Cost;
    Ref<Text> m_Yen;
    Ref<Text> m_Count;
    Ref<Text> m_CountBonus;
    Ref<Text> m_Bonus;
    Ref<Text> m_Possession;
    std::vector<Ref<Text>> m_CampaignInfo;
    std::vector<Ref<Picture>> m_CampaignItem;
    Ref<LayoutElement> m_CampaignSize;
    Ref<RectTransform> m_CampaignRect;
    Ref<Text> m_Remain;
    Ref<GameObject> m_SoldOut;
    Ref<GameObject> m_DiscountObj;
    Ref<Button> m_Button;
    Ref<Picture> m_Icon;
    std::vector<Ref<Sprite>> m_CostIcontTmp;  // [0] coin, [1] gem
    Ref<Picture> m_CostICon;
    std::vector<Ref<GameObject>> m_Rarity;
    Ref<Text> m_TimeLimit;
    float CampainHeightBase = 0;
    float CampainHeightDelta = 0;
    float CampainHeightMin = 0;

    std::optional<Network::cShopInfo> m_ShopInfo;
    Ref<View::mbWindow_Base> m_Parent;
    Ref<GameObject> m_Dummy;
    dClick CallBackOnClickOK;
    int m_CountSell = -1;
    int m_MaxSell = 0;

    // A press-and-hold stepper of the count listed for sale: the held direction (+1, -1 or 0)
    // steps once as it is pressed, then, after TIME2SEC, once every PRESSDELTA, by 100 after
    // TIME4SEC. No control of the sample's rows holds it: the pawn shop sells through its
    // confirmation.
    static constexpr float TIME2SEC = 2.0f;
    static constexpr float TIME4SEC = 4.0f;
    static constexpr float PRESSDELTA = 0.05f;
    bool m_PushInc = false;  // which of the two stepper controls is held
    bool m_PushDec = false;
    int m_PushDir = 0;
    int m_OldDIr = 0;
    float m_Delta = 0;        // seconds the direction has been held
    float m_LocalDellta = 0;  // seconds since the last repeated step
    // One frame of the stepper, `dt` seconds long.
    void updatePush(float dt);
    // Lists `n` more of the entry for sale (fewer for a negative `n`) and shows the count listed.
    void updateSellCount(int n);
    // Shows the count listed for sale when it changed.
    void checkSellCount();

    // Makes the row of an entry under `root`; none without an entry or a template.
    static Ref<mbUI_ShopItem> SetupItem(Transform* root, const Network::cShopInfo* inf, Ref<Component> parent,
                                        dClick onclick, bool hasAtLeastOncePurchased);
    // The model's current entry of the row, or none once it is no longer listed.
    const Network::cShopInfo* Info() const;
    void setInfo(const Network::cShopInfo* inf);
    void SetItemInfo(const Network::cShopInfo* inf, Ref<Component> parent, bool hasAtLeastOncePurchased);
    void SetSellItemInfo(const Network::cShopInfo* inf, Ref<Component> parent);
    void SetInteractable(bool f);
    void UpdateBonusText(bool hasAtLeastOncePurchased);
    void OnClick_OK();
    void OnClick_Cancel() {}
    void OpenLoading();
    void CloseLoading();

    static std::string getItemName(GM::eItemCategory cat, int64_t id, int count);
    static std::string getInfo(GM::eItemCategory cat, int64_t id);
    static std::string getCountString(int count, int bonus);
    static std::string getBonusString(int bonus);
    static std::string getCampaignName(int campid);
    // The price shown on a coin or gem row: count x unit price x discount / 100, truncated.
    static int32_t rowPrice(const Network::cShopInfo& inf);

    void onEnable() override;
    void onUpdate() override;
    static void describe(Type<mbUI_ShopItem>& type);

  private:
    void setCampaignItem(const Network::cShopInfo& inf);
    void setPossession(const Network::cShopInfo& inf);
    void setIcon();
    void updateRemain();
    void updatetime();
    void hideRow();
};

BRAXO_ENUM(mbUI_ShopItem::eScrollItem, None, NormalCoin, NormalGem, Accounting, AccountingCampaign, Pawn)

// A unit card for the shop screens: the gacha's unit card filled with an owned unit.
class mbUI_ShopUnit final : public Component {
    BRAXO_OBJECT(mbUI_ShopUnit, Component)
  public:
    static constexpr const char* prefname = "Assets/Resources/UI/Shop/ShopUnit";

    static Ref<mbUI_ShopUnit> LoadUnit(int64_t unitid);
    void SetUnit(int64_t unitid);
    static void describe(Type<mbUI_ShopUnit>&) {}
};

}  // namespace Braxo::UI
