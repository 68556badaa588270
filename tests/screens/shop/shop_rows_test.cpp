// What the shop's rows and confirmation work out from an entry: the count choices a limit leaves,
// the price a row shows, the name with its count, the gem lines, and which entry buttons show.
#include <gtest/gtest.h>

#include "content/localization.h"
#include "screens/shop/ui_shop_entry.h"
#include "screens/shop/ui_shop_item.h"
#include "screens/shop/window_shop_confirm.h"
#include "server/records/shop_records.h"

namespace Braxo::Testing {
namespace {

using GM::eShop;
using UI::mbUI_ShopEntry;
using UI::mbUI_ShopItem;
using View::mbWindow_ShopConfirm;

// A positive limit ends the list: up to ten it cuts the run of single counts, so 7 gives 1 to 7,
// and above ten it is added after 10 as the last choice, so 25 follows 10. Zero and negative
// limits both mean no limit and give the fixed list with 30, 50 and 100.
TEST(ShopRows, TheCountChoicesStopAtTheLimit) {
    struct Case {
        int limit;
        std::vector<int> shown;
    } cases[] = {
        {25, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 25}},
        {7, {1, 2, 3, 4, 5, 6, 7}},
        {3, {1, 2, 3}},
        {30, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 30}},
        {-1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 30, 50, 100}},
        {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 30, 50, 100}},
    };
    for (const Case& c : cases) EXPECT_EQ(mbWindow_ShopConfirm::countChoices(c.limit), c.shown) << c.limit;
}

TEST(ShopRows, ARowPricesTheWholeEntryAtItsDiscountInItsCurrency) {
    // The discount is the percentage still paid, not the part taken off: 150 * 3 * 80 / 100 = 360.
    Network::cShopInfo coins;
    coins.coin = 150;
    coins.item_count = 3;
    coins.discount = 80;
    EXPECT_EQ(mbUI_ShopItem::rowPrice(coins), 360);
    // The copy keeps the coin price of 150, so both prices are set when the gem price is chosen.
    Network::cShopInfo gems = coins;
    gems.gem = 25;  // a gem price wins over a coin price
    gems.item_count = 1;
    // Bonus items are charged for too: 25 * (1 + 1) * 50 / 100 = 25, where the count alone would
    // give 12.
    gems.item_bonus = 1;
    gems.discount = 50;
    EXPECT_EQ(mbUI_ShopItem::rowPrice(gems), 25);
    // 25 * 2 * 33 / 100 is 16.5, which drops to 16.
    gems.discount = 33;  // truncated
    EXPECT_EQ(mbUI_ShopItem::rowPrice(gems), 16);
}

TEST(ShopRows, NamesAndGemLinesFollowTheirCounts) {
    Sys::cLocalization::table().load(
        "Key,English\nConsumeItemName_0001,Power Charm\nShopUIGemInfoNoBonus,{0} gems\n"
        "ShopUIGemInfo,{0} + {1} gems\nShopUIGemInfoBonus,Bonus +{0}\n");
    Sys::cLocalization::setLanguage("English");
    EXPECT_EQ(mbUI_ShopItem::getItemName(GM::eItemCategory::ConsumerGoods, 1, 1), "Power Charm");
    // The count is appended from two upwards; a single item shows its bare name.
    EXPECT_EQ(mbUI_ShopItem::getItemName(GM::eItemCategory::ConsumerGoods, 1, 2), "Power Charm  x  2");
    EXPECT_EQ(mbUI_ShopItem::getCountString(60, 0), "60 gems");
    EXPECT_EQ(mbUI_ShopItem::getCountString(100, 5), "100 + 5 gems");
    // No bonus gives an empty line, not "Bonus +0".
    EXPECT_EQ(mbUI_ShopItem::getBonusString(0), "");
    EXPECT_EQ(mbUI_ShopItem::getBonusString(20), "Bonus +20");
}

TEST(ShopRows, AShopThatClosesHidesItsButtonWhileNoTimeIsLeft) {
    EXPECT_FALSE(mbUI_ShopEntry::isOpen(eShop::Guerrilla, 0));
    EXPECT_TRUE(mbUI_ShopEntry::isOpen(eShop::Guerrilla, 90));
    EXPECT_FALSE(mbUI_ShopEntry::isOpen(eShop::PointExchange, 0));
    // These two shops ignore the time left, so zero does not hide them.
    EXPECT_TRUE(mbUI_ShopEntry::isOpen(eShop::Consumption, 0));
    EXPECT_TRUE(mbUI_ShopEntry::isOpen(eShop::Stamina, 0));
}

}  // namespace
}  // namespace Braxo::Testing
