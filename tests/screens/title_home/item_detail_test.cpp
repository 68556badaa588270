// The item panel's accessory helpers, which no category of the item list shows yet: the equip
// limit texts, the effect units, the look-ups, the worn-accessory index; and the owned-unit icon
// beside an accessory.
#include <gtest/gtest.h>

#include "content/localize.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/title_home/item_detailed_data.h"
#include "server/global_value.h"
#include "server/session_fixture.h"

namespace Braxo::UI {
namespace {

using GM::cLocalize;

// Accessory helpers are called directly on bare panel objects, with tables and records filled in
// by hand instead of loaded. The look-up test builds one panel up in stages: first no data, then
// the tables, then a unit list and worn accessories, then the index made from them, so its later
// checks rest on the earlier steps. The unit list sits in a process-wide singleton, which is why
// TearDown empties it: a list left there would reach the next test.
class ItemDetailTest : public Testing::SessionStateTest {
  protected:
    void TearDown() override { Sys::cGlobalValue::instance().unitList = nullptr; }
};

TEST_F(ItemDetailTest, TheEquipLimitNamesTheOneUnitOrTheFirstLimitOfEachKind) {
    auto panel = GameObject::create("Panel")->addComponent<mbUI_ItemDetailedData>();
    Network::cAbleEquipAccessory acc;
    // Every bit of a kind set, or none, is no limit at all.
    acc.equip_rarity_flag = 0x3E;
    // Bit n stands for value n and bit 0 is unused, so 0x3E covers rarities 1 to 5 and 0xE classes
    // 1 to 3.
    acc.equip_class_flag = 0xE;
    EXPECT_EQ(panel->getAccessoryEquipLimitText(acc), cLocalize::Get("Other_EquipLimit_None"));

    acc.equip_rarity_flag = 0x18;  // rarities 3 and 4: the lowest is named
    acc.equip_class_flag = 0x4;    // hunters
    // Rarity comes before class, joined by one space, and the pair fills a single template; each
    // kind does not get a sentence of its own.
    std::string both = cLocalize::Get(GM::eRarity::_3) + " " + cLocalize::Get(GM::eUnitClass::Hunter);
    EXPECT_EQ(panel->getAccessoryEquipLimitText(acc),
              Braxo::format(cLocalize::Get("Other_EquipLimit_Only"), both));

    // The rarity and class flags are still set from the step above, so the unit text here shows
    // precedence and not merely the absence of other limits.
    acc.equip_unit = 17;  // one unit rules over every other limit
    EXPECT_EQ(panel->getAccessoryEquipLimitText(acc),
              Braxo::format(cLocalize::Get("Other_EquipLimit_Unit"), cLocalize::GetUnitName(17)));

    struct Case {
        int64_t flag, mask;
        int highest, limit;
    };
    // The answer is the lowest set bit from 1 to highest, or 0 for no limit. 0x10 is bit 4, above
    // a highest of 3, so it gives 0. The mask is only what a full set looks like and does not
    // filter the flag: 0x200 lies outside 0x3E, yet bit 9 still comes back as 9.
    for (Case c : {Case{0, 0xE, 3, 0}, Case{0xE, 0xE, 3, 0}, Case{0x2, 0xE, 3, 1}, Case{0x8, 0xE, 3, 3},
                   Case{0x10, 0xE, 3, 0}, Case{0x40, 0x7E, 7, 6}, Case{0x200, 0x3E, 9, 9}})
        EXPECT_EQ(mbUI_ItemDetailedData::getLimit(c.flag, c.mask, c.highest), c.limit) << c.flag;
}

TEST_F(ItemDetailTest, EffectsCarryTheirUnitOfSecondsPercentOrNone) {
    std::string seconds = cLocalize::Get("Other_ItemList_ParamTime");
    std::string percent = cLocalize::Get("Other_ItemList_ParamPercent");
    for (int effect : {7, 8, 17, 18, 25, 26}) EXPECT_EQ(mbUI_ItemDetailedData::CheckEffect(effect), seconds);
    // An effect with no unit and a number such as 0, 46 or -3 both give the empty text, so the
    // result can be appended without a check.
    for (int effect : {1, 28, 45, 0, 46, -3}) EXPECT_EQ(mbUI_ItemDetailedData::CheckEffect(effect), "");
    for (int effect : {2, 9, 27, 44}) EXPECT_EQ(mbUI_ItemDetailedData::CheckEffect(effect), percent);
}

TEST_F(ItemDetailTest, LookUpsFindTheirRecordsAndTheWornIndexGoesByUnitRecord) {
    auto root = GameObject::create("Panel");
    auto panel = root->addComponent<mbUI_ItemDetailedData>();
    EXPECT_EQ(panel->SerchAcc(2), nullptr);  // no master data yet
    EXPECT_EQ(panel->SerchSlate(1001), nullptr);

    auto accessories = std::make_shared<GM::soAccessoryData>();
    accessories->data.resize(2);
    accessories->data[0].accessoryId = GM::eAccessoryId::_0001;
    accessories->data[1].accessoryId = GM::eAccessoryId::_0002;
    panel->m_AccessoryData = accessories;
    ASSERT_NE(panel->SerchAcc(2), nullptr);
    // The addresses are compared: the look-up hands out the table's own record, which is valid
    // only while the table lives and is not resized.
    EXPECT_EQ(panel->SerchAcc(2), &accessories->data[1]);
    EXPECT_EQ(panel->SerchAcc(9), nullptr);

    auto items = std::make_shared<GM::soItemData>();
    // The order matters, because SerchSlate works out a position from the id: 1001 gives 1 * 2 + 1
    // - 3 = 0, 1002 gives 1 and 2002 gives 3.
    for (int64_t id : {1001, 1002, 2001, 2002}) {
        GM::cSlateItemData slate;
        slate.id = id;
        items->slateItem.push_back(slate);
    }
    panel->m_ItemData = items;
    // Two slates a thousand: 2001 sits at 2 * 2 + 1 - 3 = 2.
    ASSERT_NE(panel->SerchSlate(2001), nullptr);
    EXPECT_EQ(panel->SerchSlate(2001)->id, 2001);
    EXPECT_EQ(panel->SerchSlate(1), nullptr);  // before the first
    // 9 * 2 + 1 - 3 = 16 lies past the four slates, so the position needs a check at both ends.
    EXPECT_EQ(panel->SerchSlate(9001), nullptr);
    EXPECT_EQ(panel->SerchSlate2(2002)->id, 2002);
    EXPECT_EQ(panel->SerchSlate2(3003), nullptr);

    auto units = std::make_shared<Network::cUserUnitList>();
    units->unit_list.resize(2);
    units->unit_list[0].id = 500;
    units->unit_list[0].unit_id = 1;
    units->unit_list[1].id = 501;
    units->unit_list[1].unit_id = 17;
    Sys::cGlobalValue::instance().unitList = units;
    Network::cAccessoryStatus worn;
    worn.unit_id = 17;
    worn.accessory_id = 2;
    panel->m_AccessoryStatus = {worn};
    // The index is built from the session's unit list and the worn accessories, so both must be in
    // place first. The worn entry names unit 17, which is record 501, and CheckAccEquip is then
    // asked with the record.
    panel->GetUnitEquipData();
    EXPECT_TRUE(panel->CheckAccEquip(2, units->unit_list[1]));
    EXPECT_FALSE(panel->CheckAccEquip(2, units->unit_list[0]));
    EXPECT_FALSE(panel->CheckAccEquip(3, units->unit_list[1]));
    Network::cUnitData stranger;
    stranger.id = 999;
    // A record that the unit list lacks is simply not wearing anything.
    EXPECT_FALSE(panel->CheckAccEquip(2, stranger));

    auto text = GameObject::create("Count", &root->transform())->addComponent<Text>();
    panel->m_PossessionText = text;
    panel->AccessoryPossessionSet(4);
    EXPECT_EQ(text->text(), Braxo::format(cLocalize::Get("Other_ItemList_PossessionNumber"), 4));

    // The unit list's answer becomes the session's.
    auto fresh = std::make_shared<Network::cUserUnitList>();
    // The flag is raised by hand, so that LoadFlag being false below shows the answer lowered it.
    panel->m_UnitLoadFlag = true;
    panel->onSuccessGetUserUnitList(fresh);
    EXPECT_EQ(Sys::cGlobalValue::instance().unitList, fresh);
    EXPECT_FALSE(panel->LoadFlag());
    panel->End();
    // The test still holds the accessory table, so a null here means that End made the panel let
    // go of it.
    EXPECT_EQ(panel->SerchAcc(2), nullptr);
}

TEST_F(ItemDetailTest, TheOwnedUnitIconEmptiesMarksAndHandsItsTapOn) {
    auto root = GameObject::create("UnitIcon");
    auto caution = GameObject::create("Caution", &root->transform());
    auto button = GameObject::create("Button", &root->transform())->addComponent<Button>();
    auto icon = root->addComponent<mbUI_ItemDetailedUnitIcon>();
    icon->m_CautionIcon = caution;
    icon->m_Button = button;
    EXPECT_EQ(icon->GetUnitId(), -1);
    EXPECT_EQ(icon->GetId(), -1);

    icon->SetEquipData(true);
    EXPECT_TRUE(caution->activeSelf());
    icon->SetEquipData(false);
    EXPECT_FALSE(caution->activeSelf());

    mbUI_ItemDetailedUnitIcon* tapped = nullptr;
    icon->SetButtonAction([&](mbUI_ItemDetailedUnitIcon* which) { tapped = which; });
    // Were both actions kept, the tap below would still set tapped through the first one.
    icon->SetButtonAction([&](mbUI_ItemDetailedUnitIcon*) {});  // a second action replaces the first
    button->onClick().invoke();
    EXPECT_EQ(tapped, nullptr);
    icon->SetButtonAction([&](mbUI_ItemDetailedUnitIcon* which) { tapped = which; });
    button->onClick().invoke();
    EXPECT_EQ(tapped, icon.get());

    // An id is put in first, so that the -1 below comes from the reset and not from the icon's
    // starting value.
    icon->m_UnitId = 17;
    icon->SetNoneUnit();
    EXPECT_EQ(icon->GetUnitId(), -1);
    EXPECT_FALSE(button->gameObject().activeSelf());
    EXPECT_FALSE(caution->activeSelf());
}

}  // namespace
}  // namespace Braxo::UI
