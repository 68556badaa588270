// The exchange counter's rows and counts: what a row shows of an entry and how it greys out, the
// counts the confirmation offers, and the event whose points are spent.
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/shop/exchange_item_button.h"
#include "screens/shop/window_exchange_item.h"
#include "screens_fixture.h"

namespace Braxo::Testing {
namespace {

using View::mbUI_ExchangeItemButton;
using View::mbWindow_ExchangeItem;

// Builds an offer that takes one kind of item and gives one, or costs 80 points instead. The count
// is what has already been exchanged, so 10 of a limit of 10 leaves none, while a limit of 0
// stands for no limit at all.
Network::cExchangeInfo entry(int64_t limit, int64_t count, int needed = 3) {
    Network::cExchangeInfo info;
    info.shop_id = 8001;
    Network::cItemInfo source;
    source.item_category = GM::eItemCategory::ConsumerGoods;
    source.item_id = 6;
    source.item_count = needed;
    info.source_item_list = {source};
    Network::cExchangeItem given;
    given.item_category = GM::eItemCategory::ConsumerGoods;
    given.item_id = 7;
    given.item_count = 1;
    info.exchange_item_list = {given};
    info.point = 80;
    info.limit = limit;
    info.count = count;
    return info;
}

// The category and id must match the source item of entry(), or the held count would not be
// measured against what the offer needs.
Network::cItemInfoList holding(int count) {
    Network::cItemInfo item;
    item.item_category = GM::eItemCategory::ConsumerGoods;
    item.item_id = 6;
    item.item_count = count;
    return Network::cItemInfoList{{item}};
}

class Exchange : public ScreensTest {
  protected:
    Exchange() {
        // The held label ends in a space, which the expected texts below rely on between the label
        // and its colour tag.
        Sys::cLocalization::table().load(
            "Key,English\nExchangeItemRestCount,{0} left\nExchangeItemRestCountRed,none left {0}\n"
            "ExchangeItemNotRestCount,No limit\nExchangeItemHaveCountText,Held \n");
    }
    Ref<Text> text(GameObject& parent, const char* name) {
        return GameObject::create(name, &parent.transform())->addComponent<Text>();
    }
};

TEST_F(Exchange, ARowGreysOutWhenNoExchangeIsLeftAndBackWhenOneIs) {
    auto host = GameObject::create("Row", &root->transform());
    auto row = host->addComponent<mbUI_ExchangeItemButton>();
    row->m_Button = GameObject::create("Item", &host->transform())->addComponent<Button>();
    row->m_PointExchangeButton = GameObject::create("Point", &host->transform())->addComponent<Button>();
    row->m_RestCount = text(*host, "Rest");
    row->m_ItemSourceCount = text(*host, "Held");
    row->m_NeedPoint = text(*host, "Need");
    // Only texts in this list are expected to take on the button's colour, so the held count has
    // to be in it for the grey check below.
    row->m_ButtonEqualizeColorTxtList = {row->m_ItemSourceCount};
    auto held = holding(2);

    row->SetDisplay(nullptr, true, &held, 0);
    EXPECT_FALSE(row->m_HasInfo);

    auto spent = entry(10, 10);
    row->SetDisplay(&spent, true, &held, 0);
    EXPECT_EQ(row->m_RestCount->text(), "none left 0");
    EXPECT_FALSE(row->m_Button->interactable());
    EXPECT_EQ(row->m_ItemSourceCount->text(), "Held <color=#ff4646ff>2</color>");  // 2 of 3 needed
    // The grey reaches the listed text on the next frame, not within SetDisplay. It halves the
    // tag's colour as well as the text's own: ff4646 becomes 802323.
    step();
    EXPECT_EQ(row->m_ItemSourceCount->text(), "Held <color=#802323FF>2</color>");  // greyed with the row
    EXPECT_FLOAT_EQ(row->m_ItemSourceCount->color().r, 0.5f);

    // Filled again from enabled colours, with exchanges left: back to full strength.
    row->InitButtonColor();
    // The tag is back at once, with no frame in between.
    EXPECT_EQ(row->m_ItemSourceCount->text(), "Held <color=#FF4646FF>2</color>");
    // With a limit of 0 the 4 exchanges already made use nothing up. Holding 2 of the 3 items
    // needed does not disable the button either.
    auto open = entry(0, 4);
    row->SetDisplay(&open, true, &held, 0);
    EXPECT_EQ(row->m_RestCount->text(), "No limit");
    EXPECT_TRUE(row->m_Button->interactable());

    // Points short of the cost: the cost in red, the row still tappable.
    row->SetDisplay(&open, false, &held, 50);
    EXPECT_TRUE(row->m_PointExchangeButton->interactable());
    // 0.27450982 is 70 / 255, the green part 46 of the red used in the tags.
    EXPECT_FLOAT_EQ(row->m_NeedPoint->color().g, 0.27450982f);
    // Holding exactly the cost of 80 is enough.
    row->SetDisplay(&open, false, &held, 80);
    EXPECT_FLOAT_EQ(row->m_NeedPoint->color().g, 1.0f);
}

TEST_F(Exchange, TheConfirmationOffersTheCountsThatCanBeMade) {
    auto window =
        GameObject::create("WINDOW_ExchangeItem", &root->transform())->addComponent<mbWindow_ExchangeItem>();
    struct Case {
        int64_t limit, count;
        int held;
        size_t offered;  // counts 1 to this
    };
    // At 3 items each: 30 held would pay for 10 but 1 is left; 9 held pay for 3; 150 held pay for
    // 50 with 30 left, yet the offer stops at 10; 8 less 2 leaves 6; and 2 held pay for none, but
    // a count of 1 is still offered.
    for (Case c :
         {Case{5, 4, 30, 1}, Case{0, 0, 9, 3}, Case{30, 0, 150, 10}, Case{8, 2, 150, 6}, Case{0, 0, 2, 1}}) {
        SCOPED_TRACE(c.limit * 1000 + c.held);
        window->m_ItemList = holding(c.held);
        std::vector<int> expected;
        for (int n = 1; n <= static_cast<int>(c.offered); ++n) expected.push_back(n);
        EXPECT_EQ(window->OfferedCounts(entry(c.limit, c.count)), expected);
    }
    // In point mode the points held bound the count.
    window->m_IsExchangeItem = false;
    window->m_TradeList = Network::cExchangeInfoList{};
    window->m_TradeList->point_list = {{0, 100}, {7, 50}, {9, 250}};
    // Picks the pair whose first number is 9, so 250 points at 80 each give 3. The 2 items still
    // held from the last case play no part.
    window->m_EventId = 9;
    EXPECT_EQ(window->GetPoint(), 250);
    EXPECT_EQ(window->OfferedCounts(entry(0, 0)), (std::vector<int>{1, 2, 3}));
}

TEST_F(Exchange, InPointModeTheLastEventOfThePointListIsTheOneSpent) {
    auto window =
        GameObject::create("WINDOW_ExchangeItem", &root->transform())->addComponent<mbWindow_ExchangeItem>();
    window->SetExchangeType(false, 0);
    auto list = std::make_shared<Network::cExchangeInfoList>();
    // The last event holds the fewest points, so choosing by the largest balance or by the first
    // entry would fail here.
    list->point_list = {{0, 100}, {7, 50}, {9, 20}};
    window->onSuccessGetExchangeInfo(list);
    EXPECT_EQ(window->m_EventId, 9);
    EXPECT_EQ(window->GetPoint(), 20);
}

}  // namespace
}  // namespace Braxo::Testing
