// The shortage warning's texts: the price asked, and what the player holds of the currency that
// falls short, coins for coins and gems for gems; and its routine on the game manager, which ends
// however the window goes.
#include "core/game_manager.h"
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

// The warning waits on the persistent game manager, which outlives every screen: whichever way its
// window goes, answered, put away unanswered, destroyed, or taken with the screens while it closes,
// the wait ends.
TEST_F(ShopShortage, TheWaitOnTheGameManagerEndsHoweverTheWindowGoes) {
    auto manager = GameObject::create("GameManager")->addComponent<Sys::mbGameManager>();
    enum class Way { Answered, PutAway, Destroyed, ScreensGoWhileClosing };
    for (Way way : {Way::Answered, Way::PutAway, Way::Destroyed, Way::ScreensGoWhileClosing}) {
        SCOPED_TRACE(static_cast<int>(way));
        auto host = GameObject::create("WINDOW_ShopCoinShortage", &view(0).gameObject().transform());
        auto window = host->addComponent<mbWindow_ShopShortage>();
        window->m_Information = text(*host, "Information");
        windows->setWindowObj(Ref<GameObject>(host.get()));
        step();
        RoutineHandle warning = manager->startRoutine(window->Execute());
        step(2);
        ASSERT_TRUE(warning.running());
        switch (way) {
            case Way::Answered:
                window->OnClickCancel();
                break;
            case Way::PutAway:
                host->setActive(false);
                break;
            case Way::Destroyed:
                destroy(Ref<GameObject>(host.get()));
                break;
            case Way::ScreensGoWhileClosing:
                window->OnClickCancel();
                step();
                ASSERT_TRUE(warning.running()) << "the window is closing";
                destroy(root);
                break;
        }
        step(40);
        EXPECT_FALSE(warning.running());
        if (way == Way::Answered) EXPECT_FALSE(host.get()) << "an answered warning goes once it has closed";
        if (way == Way::ScreensGoWhileClosing) return;
    }
}

}  // namespace
}  // namespace Braxo::Testing
