// The compact unit icon: stars or the rarity as a number, and nothing shown for a missing unit.
#include "screens/units/unit_simple_info.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "server/records/unit_records.h"
#include "server/session_fixture.h"

namespace Braxo::Testing {
namespace {

class UnitSimpleInfo : public SessionStateTest {
  protected:
    // The icon starts with six star pictures and none of its texts; a test that needs a text or
    // the name back adds it first.
    UnitSimpleInfo() {
        root = GameObject::create("Icon");
        icon = root->addComponent<UI::mbUI_UnitSimpleInfo>();
        for (int i = 0; i < 6; ++i)
            icon->m_unitRarity.push_back(
                GameObject::create("Star", &root->transform())->addComponent<Picture>());
    }
    // Reads each star's own active flag, so the count does not depend on whether the icon's root
    // is shown.
    int starsShown() const {
        int shown = 0;
        for (const auto& star : icon->m_unitRarity) shown += star->gameObject().activeSelf() ? 1 : 0;
        return shown;
    }
    Ref<GameObject> root;
    Ref<UI::mbUI_UnitSimpleInfo> icon;
};

TEST_F(UnitSimpleInfo, TheRarityShowsAsStarsOrFromSevenOnAsANumber) {
    icon->setRarity(6);
    EXPECT_EQ(starsShown(), 6);
    icon->setRarity(3);
    EXPECT_EQ(starsShown(), 3);  // the first star keeps its authored state

    // Added only now, so the two calls above also cover an icon that has no number text.
    icon->m_rarityText = GameObject::create("Number", &root->transform())->addComponent<Text>();
    icon->setRarity(7);
    EXPECT_EQ(starsShown(), 0);
    EXPECT_TRUE(icon->m_rarityText->gameObject().activeSelf());
    EXPECT_EQ(icon->m_rarityText->text(), "7");
    icon->setRarity(6);  // a lower rarity brings the stars back
    EXPECT_FALSE(icon->m_rarityText->gameObject().activeSelf());
    EXPECT_EQ(starsShown(), 6);
}

TEST_F(UnitSimpleInfo, NoUnitHidesTheIcon) {
    // The cast gives the null a pointer type, which settles the overload that receives it.
    icon->setUnitParameter(static_cast<const Network::cUnitData*>(nullptr));
    EXPECT_FALSE(root->activeSelf());
    // Shown again by hand, or the check after the next call would pass on the state left by the
    // first one.
    root->setActive(true);
    icon->m_unitAttack = GameObject::create("Attack", &root->transform())->addComponent<Text>();
    // Only the id differs from the call with 7 below, so -1 alone is what hides the icon.
    icon->setUnitParameter(-1, 5, 100, 200, 1.5f, 1, 3, 1);
    EXPECT_FALSE(root->activeSelf());
    icon->setUnitParameter(7, 5, 100, 200, 1.5f, 1, 3, 1);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(icon->m_unitAttack->text(), "100");
}

TEST_F(UnitSimpleInfo, TheShortFormShowsTheRarityGivenAndTheNameBackTakesItsColour) {
    // The third argument is the rarity: 4 lights four stars, and the later 2 must switch two of
    // them off again.
    icon->SimpleSet(7, 1, 4, 2);
    EXPECT_EQ(starsShown(), 4);
    icon->SimpleSet(7, 1, 2, 2);
    EXPECT_EQ(starsShown(), 2);
    icon->m_longNameTextBg = GameObject::create("NameBack", &root->transform())->addComponent<Picture>();
    icon->SetLongNameBg({0.2f, 0.4f, 0.6f, 1});
    EXPECT_FLOAT_EQ(icon->m_longNameTextBg->color().g, 0.4f);
}

}  // namespace
}  // namespace Braxo::Testing
