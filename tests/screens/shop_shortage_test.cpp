// The shortage warning's texts: the price asked, and what the player holds of the currency that
// falls short, coins for coins and gems for gems.
#include "engine/ui/text.h"
#include "screens/shop/window_shop_shortage.h"
#include "screens_fixture.h"
#include "server/global_value.h"
#include "server/user_records.h"

namespace Braxo::Testing {
namespace {

using View::mbWindow_ShopShortage;
using eShortageType = mbWindow_ShopShortage::eShortageType;

class ShopShortage : public ScreensTest {
  protected:
    ShopShortage() {
        Sys::cLocalization::table().load(
            "Key,English\nShopUIShortagePossession,{0} is needed\nShopUIShortageCoin,Not enough coins\n"
            "ShopUIShortageGemWarningOnly,Not enough gems\n");
        auto user = std::make_shared<Network::cUserInfo>();
        user->coin = 1200;
        user->free_gem = 40;
        user->charge_gem = 5;
        Sys::cGlobalValue::instance().setUserInfo(user);
    }
    ~ShopShortage() override { Sys::cGlobalValue::instance().setUserInfo(nullptr); }

    Ref<Text> text(GameObject& parent, const char* name) {
        return GameObject::create(name, &parent.transform())->addComponent<Text>();
    }
};

TEST_F(ShopShortage, TheHoldingShownIsOfTheCurrencyThatFallsShort) {
    auto host = GameObject::create("WINDOW_ShopCoinShortage", &root->transform());
    auto window = host->addComponent<mbWindow_ShopShortage>();
    window->m_Shortage = text(*host, "Shortage");
    window->m_Information = text(*host, "Information");
    window->m_PossessionCost = text(*host, "Possession");
    window->m_NeedCost = text(*host, "Need");

    window->SetShorage(3000, eShortageType::Coin);
    EXPECT_EQ(window->m_PossessionCost->text(), "1200");
    EXPECT_EQ(window->m_NeedCost->text(), "3000");
    EXPECT_EQ(window->m_Shortage->text(), "3000 is needed");
    EXPECT_EQ(window->m_Information->text(), "Not enough coins");

    window->SetShorage(300, eShortageType::Gem);
    EXPECT_EQ(window->m_PossessionCost->text(), "45");
    EXPECT_EQ(window->m_NeedCost->text(), "300");
    EXPECT_EQ(window->m_Information->text(), "Not enough gems");
}

}  // namespace
}  // namespace Braxo::Testing
