// The home screen's panels: the carousel's pages, wraps and arrows, and the standing's digits
// and points.
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/ui/selectable.h"
#include "screens/title_home/banner_selector.h"
#include "screens/title_home/home_score.h"
#include "server/session_fixture.h"

namespace Braxo::View {
namespace {

class BannerTest : public Testing::SessionStateTest {
  protected:
    // The loop flag, parent and arrows are set before SetBanner, because the tests read pages and
    // arrow states right after it, without a frame in between. The arrows hang beside the content
    // object, not under it, so its child count covers banners and clones alone.
    Ref<mbUI_BannerSelector> carousel(int pages, bool loop) {
        auto root = GameObject::create("Carousel");
        auto content = GameObject::create("Content", &root->transform());
        auto left = GameObject::create("Left", &root->transform());
        auto right = GameObject::create("Right", &root->transform());
        auto selector = root->addComponent<mbUI_BannerSelector>();
        selector->BannerParent = content;
        selector->BannerArrowL = left->addComponent<Button>();
        selector->BannerArrowR = right->addComponent<Button>();
        selector->Loop = loop;
        std::vector<Ref<GameObject>> banners;
        for (int i = 0; i < pages; ++i) banners.push_back(GameObject::create("Banner" + std::to_string(i)));
        selector->SetBanner(banners, nullptr);
        // Replaced by each call: the pair, left then right, belongs to the carousel built last.
        arrows = {left, right};
        return selector;
    }
    std::pair<Ref<GameObject>, Ref<GameObject>> arrows;
};

TEST_F(BannerTest, OnePageNeitherLoopsNorShowsArrows) {
    auto selector = carousel(1, true);
    EXPECT_EQ(selector->ActivePages(), 1);
    // Looping was asked for, but a single page has nowhere to go, so the request is overruled.
    EXPECT_FALSE(selector->IsLooping());
    EXPECT_EQ(selector->CurrentIndex(), 0);
    EXPECT_FALSE(arrows.first->activeSelf());
    EXPECT_FALSE(arrows.second->activeSelf());
    EXPECT_EQ(selector->PerPage().x, 0.0f);
}

TEST_F(BannerTest, EndlessPagingRestsOnTheCloneOfTheFirstPageAndWraps) {
    auto selector = carousel(3, true);
    EXPECT_TRUE(selector->IsLooping());
    // Three banners and two clones make five pages with four gaps between them, hence 1 / 4.
    EXPECT_FLOAT_EQ(selector->PerPage().x, 0.25f);
    // CurrentIndex is the position among all pages, clones included, while Index is the banner
    // shown there: position 3 shows banner 3 % 3 = 0.
    EXPECT_EQ(selector->CurrentIndex(), 3);  // the clone of page 0
    EXPECT_EQ(selector->Index(), 0);
    EXPECT_TRUE(arrows.first->activeSelf());
    EXPECT_TRUE(arrows.second->activeSelf());
    // A step right from 3 would reach 4, the clone of page 1, so the carousel rests on the real
    // page 1 instead.
    selector->OnClickR();
    EXPECT_EQ(selector->CurrentIndex(), 1);  // page 1, through the wrap
    EXPECT_EQ(selector->Index(), 1);
    selector->OnClickL();
    EXPECT_EQ(selector->CurrentIndex(), 3);  // from index 1 leftward: the clone of page 0
    EXPECT_EQ(selector->Index(), 0);
    // Two clones follow the three banners.
    EXPECT_EQ(selector->BannerParent->transform().childCount(), 5u);
}

TEST_F(BannerTest, WithoutLoopingTheArrowsStopAtTheEndsAndTheTimerWraps) {
    auto selector = carousel(3, false);
    // No clones are added without looping: three pages have two gaps, hence 1 / 2.
    EXPECT_FLOAT_EQ(selector->PerPage().x, 0.5f);
    EXPECT_EQ(selector->CurrentIndex(), 0);
    EXPECT_FALSE(arrows.first->activeSelf());
    EXPECT_TRUE(arrows.second->activeSelf());
    selector->OnClickR();
    selector->OnClickR();
    EXPECT_EQ(selector->CurrentIndex(), 2);
    EXPECT_FALSE(arrows.second->activeSelf());
    selector->OnClickR();
    EXPECT_EQ(selector->CurrentIndex(), 2);  // stays on the last page
    // The first ChangeBanner call only counts and the second moves from page 2 to 0. The timer
    // wraps even though Loop is off, unlike the arrows.
    selector->BannerChangeTime = 2;
    selector->ChangeBanner();
    EXPECT_EQ(selector->CurrentIndex(), 2);
    selector->ChangeBanner();  // every second call advances, wrapping
    EXPECT_EQ(selector->CurrentIndex(), 0);
    selector->ClearBanner();
    EXPECT_EQ(selector->ActivePages(), 0);
}

TEST_F(BannerTest, AStepByManyPagesWrapsOnlyWhenAskedAndTheCurrentBannerFollows) {
    auto selector = carousel(3, false);
    ASSERT_TRUE(selector->CurrentBanner());
    // A search from position 0 tests the start of the name only, so a suffix on it would not
    // matter.
    EXPECT_EQ(selector->CurrentBanner()->name().rfind("Banner0", 0), 0u);
    selector->AddIndex(0, false);  // no step: nothing moves
    EXPECT_EQ(selector->CurrentIndex(), 0);
    selector->AddIndex(2, false);
    EXPECT_EQ(selector->CurrentIndex(), 2);
    EXPECT_EQ(selector->CurrentBanner()->name().rfind("Banner2", 0), 0u);
    // 2 + 5 = 7 lies past the end, and without wrapping it is held at 2.
    selector->AddIndex(5, false);  // clamped at the last page
    EXPECT_EQ(selector->CurrentIndex(), 2);
    selector->AddIndex(1, true);  // past the last page, round to the first
    EXPECT_EQ(selector->CurrentIndex(), 0);
    // Wrapping works downward too: 0 - 1 becomes the last page, 2.
    selector->AddIndex(-1, true);
    EXPECT_EQ(selector->CurrentIndex(), 2);

    // A banner entry's own end takes its object with it and lets go of its page mark.
    mbUI_BannerSelector::cBannerItem item;
    item.Banner = GameObject::create("Gone");
    item.Connected = GameObject::create("Mark");
    // A second reference is kept so that the object's end can still be observed after the item has
    // let go of its own.
    Ref<GameObject> banner = item.Banner;
    item.Destroy();
    EXPECT_FALSE(item.Connected);
    // The banner is looked at only after a frame, which gives the destruction time to take effect.
    step();
    EXPECT_FALSE(banner);

    selector->ClearBanner();
    step();
    EXPECT_FALSE(selector->CurrentBanner());
}

TEST(HomeScore, PointsAreGroupedAndRankDigitsLoseLeadingZeros) {
    EXPECT_EQ(mbUI_HomeScore::scoreText(1234567), "1,234,567");
    EXPECT_EQ(mbUI_HomeScore::scoreText(0), "0");
    // Negative points are shown as zero, never with a minus sign.
    EXPECT_EQ(mbUI_HomeScore::scoreText(-1), "0");
    // Digits run from the ones upward, and unused higher places hold -1: 45 gives 5, 4, -1. The
    // zero inside 105 is a real digit and stays 0.
    EXPECT_EQ(mbUI_HomeScore::rankDigits(45, 3), (std::vector<int>{5, 4, -1}));
    EXPECT_EQ(mbUI_HomeScore::rankDigits(105, 3), (std::vector<int>{5, 0, 1}));
    EXPECT_EQ(mbUI_HomeScore::rankDigits(7, 3), (std::vector<int>{7, -1, -1}));
    EXPECT_TRUE(mbUI_HomeScore::rankDigits(1000, 3).empty());  // too many places: no digits
}

}  // namespace
}  // namespace Braxo::View
