// The compact reward icon: its count, the grey of a reward already taken, and a slate's frame and
// unit picture shown for slates alone, the unit's picture waiting for the unit icons.
#include "core/core_fixture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "screens/units/item_simple_info.h"
#include "server/records/stage_records.h"

namespace Braxo::Testing {
namespace {

using GM::eItemCategory;

class ItemIcon : public CoreTest {
  protected:
    // Each picture gets a child object of its own because the tests read visibility from
    // gameObject().activeSelf(). On a shared object, hiding the unit picture would hide the
    // slate's frame with it.
    ItemIcon() {
        root = GameObject::create("Icon");
        info = root->addComponent<UI::mbUI_ItemSimpleInfo>();
        info->m_itemImage = GameObject::create("Picture", &root->transform())->addComponent<Picture>();
        info->m_itemCountText = GameObject::create("Count", &root->transform())->addComponent<Text>();
        info->m_slateUnitImage = GameObject::create("SlateUnit", &root->transform())->addComponent<Picture>();
        info->m_slateImage = GameObject::create("Slate", &root->transform())->addComponent<Picture>();
    }
    Ref<GameObject> root;
    Ref<UI::mbUI_ItemSimpleInfo> info;
};

TEST_F(ItemIcon, ARewardTakenBeforeIsGreyAndANewOneWhite) {
    Network::cStageRewardItemInfo reward;
    reward.item_category = eItemCategory::Gem;
    reward.item_count = 10;
    reward.is_acquired = true;
    // The picture and count members have to be in place before this call, which writes the count
    // text and the tints that are read below.
    info->setRewardItemParameter(reward);
    EXPECT_EQ(info->m_itemCountText->text(), "x10");
    EXPECT_EQ(info->ItemCategory(), eItemCategory::Gem);
    for (const Ref<Picture>& image : {info->m_itemImage, info->m_slateImage, info->m_slateUnitImage})
        EXPECT_EQ(image->color(), (Color{0.5f, 0.5f, 0.5f, 1}));
    // The same record and icon are used again with just the flag turned, so white has to be
    // written back over the grey and cannot be a colour left from creation.
    reward.is_acquired = false;
    info->setRewardItemParameter(reward);
    for (const Ref<Picture>& image : {info->m_itemImage, info->m_slateImage, info->m_slateUnitImage})
        EXPECT_EQ(image->color(), (Color{1, 1, 1, 1}));
}

TEST_F(ItemIcon, ADropRecordShowsNoCount) {
    // A counted item goes in first, so that there is an "x4" to clear; on a fresh icon an empty
    // text would prove nothing.
    info->setItemParameter(3, 4, eItemCategory::Material, GM::eRarity::None);
    EXPECT_EQ(info->m_itemCountText->text(), "x4");
    Network::cStageDropInfo drop;
    drop.item_category = eItemCategory::Material;
    drop.item_id = 2;
    info->setItemParameter(drop);
    EXPECT_EQ(info->m_itemCountText->text(), "");
    // The id has moved from 3 to 2, so the drop record replaced the earlier item and did more than
    // clear its text.
    EXPECT_EQ(info->ItemId(), 2);
}

// Only a slate shows its frame; its unit picture waits, hidden, until the unit icons are there.
TEST_F(ItemIcon, OnlyASlateShowsItsFrameAndWaitsForItsUnit) {
    info->setItemParameter(17001, 1, eItemCategory::Slate, GM::eRarity::None);
    info->setIcon();
    EXPECT_TRUE(info->m_slateImage->gameObject().activeSelf());
    EXPECT_FALSE(info->m_slateUnitImage->gameObject().activeSelf());
    EXPECT_FALSE(info->m_isSettedUnitIcon);
    // The coin follows the slate on the same icon, which shows that setIcon also hides a frame it
    // displayed before.
    info->setItemParameter(5, 1, eItemCategory::Coin, GM::eRarity::None);
    info->setIcon();
    EXPECT_FALSE(info->m_slateImage->gameObject().activeSelf());
    EXPECT_FALSE(info->m_slateUnitImage->gameObject().activeSelf());
}

}  // namespace
}  // namespace Braxo::Testing
