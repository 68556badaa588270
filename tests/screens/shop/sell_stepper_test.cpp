// The pawn row's press-and-hold stepper of the count listed for sale: one step as it is pressed,
// none until two seconds have passed, then twenty a second, then a hundred at a time after four
// seconds, never past what is owned, and back down the other way.
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/shop/shop_manager.h"
#include "screens/shop/ui_shop_item.h"
#include "server/session_fixture.h"

namespace Braxo::Testing {
namespace {

using UI::mbUI_ShopItem;
using View::cShopManager;

class SellStepper : public SessionStateTest {
  protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        SessionStateTest::SetUp();
        cShopManager::release();
        entry.id = 5001;
        entry.shop_id = GM::eShop::Pawn;
        entry.item_category = GM::eItemCategory::Material;
        entry.item_id = 1;
        entry.item_remain = 900;  // owned
        entry.coin = 50;
        entry.discount = 100;
        auto reply = std::make_shared<std::vector<Network::cShopInfo>>();
        reply->push_back(entry);
        cShopManager::instance()->onSuccessShopInfo(reply);
        host = GameObject::create("Row");
        host->setActive(false);
        row = host->addComponent<mbUI_ShopItem>();
        auto count = GameObject::create("Count", &host->transform());
        count->addComponent<RectTransform>();
        row->m_Count = count->addComponent<Text>();
        row->setInfo(&entry);
    }
    void TearDown() override {
        cShopManager::release();
        SessionStateTest::TearDown();
    }
    // Holds the direction for that many seconds of frames; the count listed afterwards.
    int hold(int dir, float seconds) {
        row->m_PushDir = dir;
        for (float t = 0; t < seconds; t += kFrame) row->updatePush(kFrame);
        return listed();
    }
    void release() {
        row->m_PushDir = 0;
        row->updatePush(kFrame);
    }
    int listed() const { return cShopManager::instance()->getListedCount(&entry); }

    Network::cShopInfo entry;
    Ref<GameObject> host;
    Ref<mbUI_ShopItem> row;
};

TEST_F(SellStepper, HoldingStepsOnceThenRepeatsThenStepsByAHundred) {
    EXPECT_EQ(hold(1, kFrame), 1);
    EXPECT_EQ(hold(1, 1.9f), 1);   // still the first step
    int repeated = hold(1, 1.0f);  // the third second: a step every 0.05 s
    EXPECT_GE(repeated, 19);
    EXPECT_LE(repeated, 22);
    EXPECT_EQ(row->m_Count->text(), std::to_string(repeated));
    EXPECT_EQ(hold(1, 1.6f), 900);  // after four seconds by a hundred, up to what is owned
    EXPECT_EQ(cShopManager::instance()->sellListedCost(), 900 * 50);
}

TEST_F(SellStepper, ReleasingStopsAndTheOtherWayTakesBackOneThenRepeats) {
    hold(1, kFrame);
    release();
    EXPECT_EQ(hold(1, kFrame), 2);  // a new press steps again at once
    release();
    EXPECT_EQ(hold(-1, kFrame), 1);
    EXPECT_EQ(hold(-1, 3.0f), 0);  // nothing listed is left, and the entry is off the list
    EXPECT_TRUE(cShopManager::instance()->SellItems().empty());
}

TEST_F(SellStepper, TheCountShownFollowsWhatTheModelLists) {
    cShopManager::instance()->incSell(&entry, 7);
    row->checkSellCount();
    EXPECT_EQ(row->m_Count->text(), "7");
    cShopManager::instance()->resetListed();
    row->checkSellCount();
    EXPECT_EQ(row->m_Count->text(), "0");
}

}  // namespace
}  // namespace Braxo::Testing
