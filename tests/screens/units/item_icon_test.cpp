// The compact reward icon: its count, the grey of a reward already taken, and a slate's frame and
// unit picture shown for slates alone, the unit's picture waiting for the unit icons.
#include "screens/units/item_icon.h"
#include "content/icon_manager.h"
#include "content/localization.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/item_simple_info.h"
#include "screens/title_home/view_other.h"
#include "screens/units/item_count_btn.h"
#include "screens/units/item_info.h"
#include "server/records/stage_records.h"
#include "server/session_fixture.h"

namespace Braxo::Testing {
namespace {

using GM::eItemCategory;

// Hand-built icon with its four parts wired directly, so no template has to be loaded. The tests
// of the tappable icon, the item row, the count chooser and the owned-item list declare a local
// root that hides this one and leave info unused; they need the fixture for the session state and
// the count text.
class ItemIcon : public SessionStateTest {
  protected:
    // Each part sits on a child object of its own because the tests check a part's active state
    // separately; on a shared object, hiding the slate frame would hide the item picture too.
    ItemIcon() {
        root = GameObject::create("Icon");
        info = root->addComponent<UI::mbUI_ItemSimpleInfo>();
        info->m_itemImage = GameObject::create("Picture", &root->transform())->addComponent<Picture>();
        info->m_itemCountText = GameObject::create("Count", &root->transform())->addComponent<Text>();
        info->m_slateUnitImage = GameObject::create("SlateUnit", &root->transform())->addComponent<Picture>();
        info->m_slateImage = GameObject::create("Slate", &root->transform())->addComponent<Picture>();
        // Counts are written by the table's count text, as on every other screen.
        EXPECT_TRUE(Sys::cLocalization::table().load("Key,English\nItemInfo_Count,×{0}\n"));
    }
    // The text table is reached through a static call and outlives the fixture, so a header
    // without rows is loaded to keep this test's texts from reaching the next one.
    ~ItemIcon() override { Sys::cLocalization::table().load("Key,English\n"); }
    Ref<GameObject> root;
    Ref<UI::mbUI_ItemSimpleInfo> info;
};

TEST_F(ItemIcon, ARewardTakenBeforeIsGreyAndANewOneWhite) {
    // A gem is used on purpose: the tint is expected on the two slate pictures as well, although
    // the reward is no slate, so it does not depend on the category.
    Network::cStageRewardItemInfo reward;
    reward.item_category = eItemCategory::Gem;
    reward.item_count = 10;
    reward.is_acquired = true;
    info->setRewardItemParameter(reward);
    EXPECT_EQ(info->m_itemCountText->text(), "×10");
    EXPECT_EQ(info->ItemCategory(), eItemCategory::Gem);
    for (const Ref<Picture>& image : {info->m_itemImage, info->m_slateImage, info->m_slateUnitImage})
        EXPECT_EQ(image->color(), (Color{0.5f, 0.5f, 0.5f, 1}));
    // The same icon is filled again rather than a new one, which shows that white is written back
    // over the grey and is not just the colour a picture starts with.
    reward.is_acquired = false;
    info->setRewardItemParameter(reward);
    for (const Ref<Picture>& image : {info->m_itemImage, info->m_slateImage, info->m_slateUnitImage})
        EXPECT_EQ(image->color(), (Color{1, 1, 1, 1}));
}

TEST_F(ItemIcon, ADropRecordShowsNoCount) {
    // A count of 4 is put in first, so that the empty text below must come from the drop record
    // clearing it and not from a text that was never filled.
    info->setItemParameter(3, 4, eItemCategory::Material, GM::eRarity::None);
    EXPECT_EQ(info->m_itemCountText->text(), "×4");
    Network::cStageDropInfo drop;
    drop.item_category = eItemCategory::Material;
    drop.item_id = 2;
    info->setItemParameter(drop);
    EXPECT_EQ(info->m_itemCountText->text(), "");
    EXPECT_EQ(info->ItemId(), 2);
}

// Only a slate shows its frame; its unit picture waits, hidden, until the unit icons are there.
TEST_F(ItemIcon, OnlyASlateShowsItsFrameAndWaitsForItsUnit) {
    info->setItemParameter(17001, 1, eItemCategory::Slate, GM::eRarity::None);
    info->setIcon();
    EXPECT_TRUE(info->m_slateImage->gameObject().activeSelf());
    EXPECT_FALSE(info->m_slateUnitImage->gameObject().activeSelf());
    // The flag stays false after setIcon because the unit's picture is still owed; the slate frame
    // does not wait for it and is already shown.
    EXPECT_FALSE(info->m_isSettedUnitIcon);
    // Going from slate to coin on one icon checks that the frame is switched off again, as a
    // reused icon would otherwise keep the frame of its former item.
    info->setItemParameter(5, 1, eItemCategory::Coin, GM::eRarity::None);
    info->setIcon();
    EXPECT_FALSE(info->m_slateImage->gameObject().activeSelf());
    EXPECT_FALSE(info->m_slateUnitImage->gameObject().activeSelf());
}

// Materials and units have icons of their own bundles, as accessories do. Until an item's own icon
// has come its picture shows nothing, not a blank square, and the panel waits for it; an item
// without such an icon does not wait.
TEST_F(ItemIcon, AMaterialOrAUnitWaitsHiddenForItsOwnIcon) {
    using Common::cIconManager;
    using Common::eIconCategory;
    EXPECT_EQ(cIconManager::getIconCategory(eItemCategory::Material), eIconCategory::Material);
    EXPECT_EQ(cIconManager::getIconCategory(eItemCategory::Unit), eIconCategory::Unit);
    EXPECT_EQ(cIconManager::getIconCategory(eItemCategory::ConsumerGoods), eIconCategory::None);
    for (eItemCategory category : {eItemCategory::Material, eItemCategory::Unit}) {
        info->setItemParameter(3, 1, category, GM::eRarity::None);
        info->setIcon();
        EXPECT_FALSE(info->m_itemImage->enabled());
        EXPECT_TRUE(info->m_isWaitingOwnIcon);
    }
    // The last pass of the loop left the waiting flag true, so the coin has to reset it. If it
    // stayed set, the panel would go on waiting for an icon that a coin does not have.
    info->setItemParameter(5, 1, eItemCategory::Coin, GM::eRarity::None);
    info->setIcon();
    EXPECT_FALSE(info->m_isWaitingOwnIcon);
}

// A unit, follower, treasure or event item sets no picture of its own choosing: what the template
// put in the picture stays there.
TEST_F(ItemIcon, ACategoryWithoutAPictureKeepsTheTemplates) {
    auto texture = Texture::create(4, 4);
    auto sprite = Sprite::create(Ref<Texture>(texture));
    for (eItemCategory category :
         {eItemCategory::Unit, eItemCategory::Follower, eItemCategory::Treasure, eItemCategory::EventItem}) {
        // Sprite and enabled flag are set afresh in each pass, so what one category did to the
        // picture cannot decide the result of the next.
        info->m_itemImage->setSprite(Ref<Sprite>(sprite));
        info->m_itemImage->setEnabled(true);
        // The id matters here: a unit with id 3 disables its picture and waits in the test above,
        // while a unit with id 0 must leave the picture enabled and its sprite untouched.
        info->setItemParameter(0, 1, category, GM::eRarity::None);
        info->setIcon();
        EXPECT_EQ(info->m_itemImage->sprite().get(), sprite.get()) << static_cast<int>(category);
        EXPECT_TRUE(info->m_itemImage->enabled()) << static_cast<int>(category);
    }
}

// The tappable icon: the count after a multiplication sign, a slate's two extra pictures for
// slates only, the tap handed the icon, and a hidden icon emptied.
TEST_F(ItemIcon, TheTappableIconShowsItsItemAndReportsItsTaps) {
    auto root = GameObject::create("ItemIcon");
    auto icon = root->addComponent<UI::mbUI_ItemIcon>();
    auto part = [&](const char* name) {
        return GameObject::create(name, &root->transform())->addComponent<Picture>();
    };
    icon->m_Graph = part("Graph");
    icon->m_BGGraph = part("Bg");
    icon->m_SlateGraph = part("Slate");
    icon->m_CountText = GameObject::create("Count", &root->transform())->addComponent<Text>();
    icon->m_Button = root->addComponent<Button>();

    // For this icon the checks read the enabled flag of the slate pictures, where the compact icon
    // is checked by the active state of their objects. The second SetGraph call below must turn
    // both off again.
    icon->SetGraph(eItemCategory::Slate, 1001, 2, GM::eRarity::_3);
    EXPECT_TRUE(icon->m_BGGraph->enabled());
    EXPECT_TRUE(icon->m_SlateGraph->enabled());
    EXPECT_EQ(icon->m_CountText->text(), "×2");
    icon->SetGraph(eItemCategory::ConsumerGoods, 6, 12, GM::eRarity::_2);
    EXPECT_FALSE(icon->m_BGGraph->enabled());
    EXPECT_FALSE(icon->m_SlateGraph->enabled());
    EXPECT_EQ(icon->m_CountText->text(), "×12");
    EXPECT_EQ(icon->m_Category, eItemCategory::ConsumerGoods);
    EXPECT_EQ(icon->m_ID, 6);

    std::vector<UI::mbUI_ItemIcon*> tapped;
    // The null entry marks this earlier listener. Were it still attached after SetButtonAction,
    // one tap would record two entries, the null one first.
    icon->m_Button->onClick().addListener([&] { tapped.push_back(nullptr); });
    icon->SetButtonAction([&](UI::mbUI_ItemIcon* which) { tapped.push_back(which); });
    icon->m_Button->onClick().invoke();
    ASSERT_EQ(tapped.size(), 1u);  // the earlier listener is gone
    EXPECT_EQ(tapped[0], icon.get());

    // The frame starts inactive and without a parent, so SetOutLine has to do three things: show
    // it, attach it to the icon and place it before the item picture among the children. Simply
    // appending it would fail the last check, since the picture was added earlier.
    auto frame = GameObject::create("Frame");
    frame->setActive(false);
    icon->SetOutLine(frame);
    EXPECT_TRUE(frame->activeSelf());
    EXPECT_EQ(frame->transform().parent(), &root->transform());
    EXPECT_LT(frame->transform().siblingIndex(), icon->m_Graph->transform().siblingIndex());

    icon->Hide();
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(icon->m_CountText->text(), "");
    EXPECT_FALSE(icon->m_Graph->sprite());
}

// An item row: owned against needed in the table's texts and grey icons when short, counts by
// their count type, and stars by rarity.
TEST_F(ItemIcon, AnItemRowShowsOwnedAgainstNeededAndItsStars) {
    // The count text is listed again beside the row's own texts, so the row does not rely on what
    // the fixture loaded. The name key ends in 0004, the item id 4 used below padded to four
    // digits.
    ASSERT_TRUE(
        Sys::cLocalization::table().load("Key,English\nUnitDetail_OverLimitNotEnoughText,{0}/{1} "
                                         "short\nUnitDetail_OverLimitEnoughText,{0}/{1} "
                                         "ok\nMaterialItemName_0004,Dawn Shard\nItemInfo_Count,×{0}\n"));
    auto root = GameObject::create("Row");
    auto row = root->addComponent<UI::mbUI_ItemInfo>();
    // Two of each part are made because a row may show its item in several places; the checks read
    // index 0 and index 1 to see that both are written.
    for (int i = 0; i < 2; ++i) {
        row->m_IconImg.push_back(GameObject::create("Icon", &root->transform())->addComponent<Picture>());
        row->m_CountTxt.push_back(GameObject::create("Count", &root->transform())->addComponent<Text>());
        row->m_NameTxt.push_back(GameObject::create("Name", &root->transform())->addComponent<Text>());
    }
    for (int i = 0; i < 5; ++i)
        row->m_RarityImg.push_back(GameObject::create("Star", &root->transform())->addComponent<Picture>());

    row->SetNeedCount(3, 5);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(row->m_CountTxt[i]->text(), "3/5 short");
        EXPECT_EQ(row->m_IconImg[i]->color(), (Color{0.5f, 0.5f, 0.5f, 1}));
    }
    // Owning exactly the number needed counts as enough: 5 of 5 takes the other text and turns the
    // icons from grey back to white.
    row->SetNeedCount(5, 5);
    EXPECT_EQ(row->m_CountTxt[1]->text(), "5/5 ok");
    EXPECT_EQ(row->m_IconImg[1]->color(), (Color{1, 1, 1, 1}));

    Network::cItemInfo item;
    item.item_category = eItemCategory::Material;
    item.item_id = 4;
    item.item_count = 7;
    item.rarity = GM::eRarity::_3;
    row->SetItemData(item, nullptr, UI::mbUI_ItemInfo::COUNT_WITH_UNIT);
    EXPECT_EQ(row->m_NameTxt[0]->text(), "Dawn Shard");
    EXPECT_EQ(row->m_CountTxt[0]->text(), "×7");
    int shown = 0;
    // Counts how many of the five stars are active, not which ones; rarity _3 must leave three.
    for (const auto& star : row->m_RarityImg) shown += star->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 3);
    row->SetItemData(item, nullptr, UI::mbUI_ItemInfo::COUNT_PLAIN);
    EXPECT_EQ(row->m_CountTxt[1]->text(), "7");
    row->SetItemData(item, nullptr, 9);  // another count type leaves the counts
    EXPECT_EQ(row->m_CountTxt[1]->text(), "7");
    // The arguments are the accessory id, its rarity, the count and the count type, so 12 ends up
    // in the stored accessory data and 4 in the count text.
    row->SetAccData(12, GM::eRarity::_2, 4, UI::mbUI_ItemInfo::COUNT_PLAIN);
    EXPECT_EQ(row->m_CountTxt[0]->text(), "4");
    EXPECT_EQ(row->m_AccData->accessory_id, 12);
}

// The count chooser stops at what is owned and hides the minus button at nothing chosen.
TEST_F(ItemIcon, TheCountChooserStaysWithinWhatIsOwned) {
    auto root = GameObject::create("Chooser");
    auto chooser = root->addComponent<UI::mbUI_ItemCountBtn>();
    auto countBg = GameObject::create("CountBg", &root->transform());
    countBg->addComponent<Picture>();
    chooser->m_UseNum = GameObject::create("Use", &countBg->transform())->addComponent<Text>();
    chooser->m_PossessNum = GameObject::create("Owned", &root->transform())->addComponent<Text>();
    chooser->m_PlusBtn = GameObject::create("Plus", &root->transform())->addComponent<Button>();
    auto minus = GameObject::create("Minus", &root->transform());
    minus->addComponent<Picture>();
    chooser->m_MinusBtn = minus->addComponent<Button>();

    Network::cItemInfo item;
    item.item_category = eItemCategory::ConsumerGoods;
    item.item_id = 6;
    item.item_count = 2;
    chooser->SetDisplay(item);
    EXPECT_EQ(chooser->m_PossessNum->text(), "2");
    EXPECT_EQ(chooser->m_UseNum->text(), "0");
    EXPECT_TRUE(chooser->m_PlusBtn->interactable());
    EXPECT_FALSE(minus->activeSelf());  // nothing chosen
    chooser->Add();
    EXPECT_TRUE(minus->activeSelf());
    chooser->Add();
    // Two are owned, so this third Add must change nothing: the count goes 1, 2, 2. The third Sub
    // below is held at nothing in the same way: 1, 0, 0.
    chooser->Add();
    EXPECT_EQ(chooser->GetUseCount(), 2);
    EXPECT_EQ(chooser->m_UseNum->text(), "2");
    chooser->Sub();
    chooser->Sub();
    chooser->Sub();
    EXPECT_EQ(chooser->GetUseCount(), 0);
    EXPECT_FALSE(minus->activeSelf());
    EXPECT_EQ(chooser->GetUseItemId(), 6);

    item.item_count = 0;
    chooser->SetDisplay(item);
    EXPECT_FALSE(chooser->m_PlusBtn->interactable());
    // Add is called directly, past the disabled plus button, to show that the limit is kept by Add
    // itself and not just by the button's state.
    chooser->Add();
    EXPECT_EQ(chooser->GetUseCount(), 0);
}

// The menu's owned-item list keeps only what is held, by category and id, one category a run.
TEST_F(ItemIcon, TheOwnedItemListSortsWhatIsHeldIntoOneRunACategory) {
    auto root = GameObject::create("VIEW_Other");
    auto view = root->addComponent<View::mbView_Other>();
    auto reply = std::make_shared<Network::cItemInfoList>();
    auto add = [&](eItemCategory category, int64_t id, int count) {
        Network::cItemInfo item;
        item.item_category = category;
        item.item_id = id;
        item.item_count = count;
        reply->item_list.push_back(item);
    };
    // The entries are added out of order in both category and id, with one of count 0 among them,
    // so sorting and filtering both have work to do: five go in and four remain.
    add(eItemCategory::Slate, 1002, 1);
    add(eItemCategory::ConsumerGoods, 3, 2);
    add(eItemCategory::ConsumerGoods, 5, 0);  // none held
    add(eItemCategory::Slate, 1001, 4);
    add(eItemCategory::ConsumerGoods, 1, 1);
    view->onSuccessGetUserItemList(reply);
    ASSERT_TRUE(view->m_ItemInfoList);
    std::vector<std::pair<eItemCategory, int64_t>> order;
    for (const auto& item : view->m_ItemInfoList->item_list)
        order.emplace_back(item.item_category, item.item_id);
    const std::vector<std::pair<eItemCategory, int64_t>> expected = {{eItemCategory::ConsumerGoods, 1},
                                                                     {eItemCategory::ConsumerGoods, 3},
                                                                     {eItemCategory::Slate, 1001},
                                                                     {eItemCategory::Slate, 1002}};
    EXPECT_EQ(order, expected);

    // The run is half open: startItem is the first index of the category and endItem is one past
    // its last. The slates stand at 2 and 3, which gives 2 and 4.
    view->selectItemCategory(eItemCategory::Slate);
    EXPECT_EQ(view->startItem, 2);
    EXPECT_EQ(view->endItem, 4);
    // With no match the start is the list's size and the end is 0. A loop from start to end then
    // does nothing, but end minus start is -4 here and must not be used as a count.
    view->selectItemCategory(eItemCategory::Sprite);  // none: an empty run
    EXPECT_EQ(view->startItem, 4);
    EXPECT_EQ(view->endItem, 0);
    // Selecting a held category after the empty run shows that both bounds are worked out anew and
    // nothing of the 4 and 0 is kept.
    view->selectItemCategory(eItemCategory::ConsumerGoods);
    EXPECT_EQ(view->startItem, 0);
    EXPECT_EQ(view->endItem, 2);
}

}  // namespace
}  // namespace Braxo::Testing
