// The campaign set confirmation: its description, and OK on a set the shop no longer lists, which
// closes the window without a purchase.
#include "content/localization.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "framework/window_controller.h"
#include "game_client_fixture.h"
#include "screens/shop/shop_manager.h"
#include "screens/shop/window_shop_confirm_campaign.h"

namespace Braxo::Local::Testing {
namespace {

using View::mbWindow_ShopConfirmCampaign;

// These tests check the text built for a campaign set and the way its window closes when the set
// is gone. The first hands a set straight to SetupInformation and compares the whole string. The
// second loads the shop, builds the window by hand under a view object, waits for Standby and then
// presses OK. The shop manager singleton and the static m_Info outlive a single test, so the
// fixture releases the manager on both sides and resets m_Info at the end.
class CampaignConfirm : public GameClientTest {
  protected:
    void SetUp() override {
        GameClientTest::SetUp();
        View::cShopManager::release();
        Sys::cLocalization::table().load(
            "Key,English\nCampaignSet0007,Seven Set\nCampaignSetInfo0007,All the sevens\n"
            "ShopUICampaignConfirmInfo01,{0}: {1}\nShopUICampaignConfirmInfo02,{0} holds {{this}}:\n"
            "ShopUICampaignConfirmInfo05,{0} + {1} = {2}\nShopUICampaignConfirmInfo03,{0} x{1}\n"
            "ShopUICampaignConfirmInfo04,{0}: {1}\nConsumeItemName_0006,Drink\n"
            "ConsumeItemDescription_0006,Restores stamina\n");
        Sys::cLocalization::setLanguage("English");
    }
    void TearDown() override {
        settle();
        View::cShopManager::release();
        mbWindow_ShopConfirmCampaign::m_Info.reset();
        GameClientTest::TearDown();
    }
};

TEST_F(CampaignConfirm, TheDescriptionListsTheGemsAndEachItemOfTheSet) {
    Network::cShopInfo set;
    set.campaign_set_id = 7;
    set.item_count = 100;
    set.item_bonus = 20;
    // The default-made second item adds no line to the expected text, so an empty slot in a set is
    // skipped.
    set.campaign_set = {Network::cShopItem(GM::eItemCategory::ConsumerGoods, 6, 3, 0), Network::cShopItem()};
    // The doubled braces in the table come out as a literal {this}, and the third line adds
    // item_count and item_bonus: 100 + 20 = 120.
    EXPECT_EQ(mbWindow_ShopConfirmCampaign::SetupInformation(set),
              "Seven Set: All the sevens\nSeven Set holds {this}:\n100 + 20 = 120\nDrink x3\n\n"
              "Drink: Restores stamina\n");
}

TEST_F(CampaignConfirm, OkOnASetNoLongerListedClosesWithoutAPurchase) {
    auto model = View::cShopManager::instance();
    model->UpdateShopInfo(true);
    settle();
    ASSERT_TRUE(model->AccountingShop());
    GameObject::create("WindowController")->addComponent<View::mbWindowController>();
    auto view = GameObject::create("VIEW_Shop");
    Network::cShopInfo gone;
    gone.id = 999999;
    gone.shop_id = GM::eShop::Accounting;
    gone.item_id = 13;
    // The entry goes into the static before the component exists, so it is there whenever the
    // window first reads it.
    mbWindow_ShopConfirmCampaign::m_Info = gone;
    auto host = GameObject::create("WINDOW_ShopConfirmCampaign", &view->transform());
    auto window = host->addComponent<mbWindow_ShopConfirmCampaign>();
    window->Banner = GameObject::create("Banner", &host->transform())->addComponent<Picture>();
    window->Information = GameObject::create("Information", &host->transform())->addComponent<Text>();
    window->Price = GameObject::create("Price", &host->transform())->addComponent<Text>();
    View::mbWindowController::instance()->setWindowObj(host);
    // Locked here by hand so that the last check means something: closing the window has to give
    // the lock back.
    model->setLock(true);
    ASSERT_TRUE(stepUntil([&] { return window->m_Cond == mbWindow_ShopConfirmCampaign::eCond::Standby; }));
    EXPECT_FALSE(window->Information->enabled());  // nothing to show of a set that is gone

    window->OnClickOK();
    // The reference turns false once the window's object is destroyed, which is how the test sees
    // the close.
    ASSERT_TRUE(stepUntil([&] { return !host; }));
    settle();
    EXPECT_EQ(logText().find("registPurchaseInfo"), std::string::npos);
    EXPECT_FALSE(model->Lock());
}

}  // namespace
}  // namespace Braxo::Local::Testing
