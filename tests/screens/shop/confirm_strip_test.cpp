// The confirmation's strip of unit cards: which arrows show as it scrolls, which way they slide it,
// and choosing a count by its value.
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "screens/shop/window_shop_confirm.h"
#include "server/session_fixture.h"

namespace Braxo::Testing {
namespace {

using View::mbWindow_ShopConfirm;

// These tests call the confirmation window's handlers directly and read back its arrows, scroll
// speed and chosen count. Each test first puts an entry into m_Info, since the number of units or
// the remaining stock decides what a handler does. The arrows are plain objects whose active flags
// are the result. SLIDEDIR turns both the arrows and the push round, so the tests set it before
// relying on a direction.
class ConfirmStrip : public SessionStateTest {
  protected:
    void SetUp() override {
        SessionStateTest::SetUp();
        host = GameObject::create("WINDOW_ShopConfirmation");
        host->setActive(false);
        window = host->addComponent<mbWindow_ShopConfirm>();
        left = GameObject::create("Left", &host->transform());
        right = GameObject::create("Right", &host->transform());
        window->UnitLButton = left;
        window->UnitRButton = right;
    }
    // Replaces the whole entry, so other fields fall back to their defaults; the tests here depend
    // on the number of units, not on the ids from 100 up.
    void withUnits(int n) {
        Network::cShopInfo entry;
        for (int i = 0; i < n; ++i) entry.units.push_back(100 + i);
        window->m_Info = entry;
    }
    std::pair<bool, bool> arrows() const { return {left->activeSelf(), right->activeSelf()}; }

    Ref<GameObject> host, left, right;
    Ref<mbWindow_ShopConfirm> window;
};

TEST_F(ConfirmStrip, TheArrowsFollowWhereEightCardsAreScrolled) {
    withUnits(8);  // a third of the way is one card's step
    struct Case {
        float slide, x;
        bool left, right;
    } cases[] = {
        {-1, 0.2f, false, true}, {-1, 0.5f, true, true}, {-1, 0.9f, true, false},
        {1, 0.2f, true, false},  {1, 0.5f, true, true},  {1, 0.9f, false, true},
    };
    // Clearing m_UnitView makes each case a change of view, and both arrows start hidden, so an
    // arrow found showing was switched on by this call.
    for (const Case& c : cases) {
        window->SLIDEDIR = c.slide;
        window->m_UnitView = mbWindow_ShopConfirm::eUnitView::None;
        left->setActive(false);
        right->setActive(false);
        window->OnChangeUnitView(c.x, 0);
        EXPECT_EQ(arrows(), std::make_pair(c.left, c.right)) << c.slide << " at " << c.x;
    }
    // The same view again changes nothing.
    left->setActive(false);
    window->OnChangeUnitView(0.95f, 0);
    EXPECT_FALSE(left->activeSelf());
}

TEST_F(ConfirmStrip, FiveCardsFitAndNeitherScrollNorArrowsMove) {
    withUnits(5);
    auto strip = GameObject::create("Strip", &host->transform());
    strip->addComponent<RectTransform>();
    window->UnitScroll = strip->addComponent<ScrollRect>();
    window->OnChangeUnitView(0.9f, 0);
    window->OnPressLButton();
    EXPECT_EQ(window->m_UnitView, mbWindow_ShopConfirm::eUnitView::None);
    EXPECT_EQ(window->UnitScroll->velocity().x, 0);
    // Six is the first count past the five that fit, so the same press that left the speed at 0
    // now gives 2500.
    withUnits(6);
    window->SLIDEDIR = -1;
    window->OnPressLButton();
    EXPECT_EQ(window->UnitScroll->velocity().x, 2500);
    window->OnPressRButton();
    EXPECT_EQ(window->UnitScroll->velocity().x, -2500);
}

TEST_F(ConfirmStrip, ACountIsChosenByItsValueAndTheLastChoiceStandsInForOneNotOffered) {
    Network::cShopInfo entry;
    entry.item_remain = 25;
    entry.coin = 40;
    entry.discount = 100;
    window->m_Info = entry;
    window->m_max = 25;
    // The limit and unit price are set by hand beside the entry, as no opening step of the window
    // fills them here.
    window->m_UnitCost = 40;
    // The choice falls back to 25, and the total follows the count really taken: 25 x 40 = 1000,
    // not 30 x 40.
    window->SetCount(30);  // not offered with a limit of 25
    EXPECT_EQ(window->m_Count, 25);
    EXPECT_EQ(window->m_TotalCost, 1000);
    window->SetCount(3);
    EXPECT_EQ(window->m_Count, 3);
    EXPECT_EQ(window->m_TotalCost, 120);
}

}  // namespace
}  // namespace Braxo::Testing
