// The accessory sort panel's keys worked by hand.
#include "engine/scene/game_object.h"
#include "server/session_fixture.h"

#include "screens/units/equip_sort.h"
#include "server/records/item_records.h"

namespace Braxo::Testing {
namespace {

using Network::cAbleEquipAccessory;
using UI::mbUI_EquipSort;
using Mode = mbUI_EquipSort::eEquipSortMode;

// Bit n of classes stands for class n; fields not passed here keep their defaults, so pieces in a
// test differ only in the keys it names.
cAbleEquipAccessory acc(int64_t id, int rarity, int effect, float value, int64_t classes = 0) {
    cAbleEquipAccessory a;
    a.item_id = id;
    a.rarity = static_cast<GM::eRarity>(rarity);
    a.effect = static_cast<GM::eAccessoryEffect>(effect);
    a.effect_value = value;
    a.equip_class_flag = classes;
    return a;
}

// Takes the items by value, so SortList reorders a copy and the next call with the same vector
// starts from the same order again.
std::vector<int64_t> order(mbUI_EquipSort& panel, std::vector<cAbleEquipAccessory> items) {
    Network::cAbleEquipAccessoryList list;
    list.accessory_list = std::move(items);
    panel.SortList(list);
    std::vector<int64_t> out;
    for (const auto& a : list.accessory_list) out.push_back(a.item_id);
    return out;
}

class EquipSort : public SessionStateTest {
  protected:
    // Tests keep a plain reference from the returned Ref, so the panel has to stay alive after
    // that Ref is gone.
    Ref<mbUI_EquipSort> make() { return GameObject::create("EquipSort")->addComponent<mbUI_EquipSort>(); }
};

TEST_F(EquipSort, KeysChainToRarityEffectValueAndItemId) {
    mbUI_EquipSort& panel = *make();
    std::vector<cAbleEquipAccessory> items = {acc(1, 3, 1, 5), acc(2, 3, 2, 9), acc(3, 4, 1, 1),
                                              acc(4, 3, 1, 5)};
    panel.m_SortMode = Mode::Rarity;
    // Piece 3 leads with rarity 4; among the rest, effect 2 puts piece 2 first, and pieces 1 and 4
    // tie down to the value, so the higher item id wins.
    EXPECT_EQ(order(panel, items), (std::vector<int64_t>{3, 2, 4, 1}));
    panel.m_SortMode = Mode::Atk;  // a damage-prevent accessory has no attack value
    EXPECT_EQ(order(panel, items), (std::vector<int64_t>{4, 1, 3, 2}));
    panel.m_SortMode = Mode::Def;
    // Only piece 2 has a defence value here; the others tie on it and fall back to rarity, then
    // item id.
    EXPECT_EQ(order(panel, items), (std::vector<int64_t>{2, 3, 4, 1}));
    panel.m_IsAscendingOrder = true;
    // Ascending order reverses the tie-breaks too, so 1 now comes before 4.
    EXPECT_EQ(order(panel, items), (std::vector<int64_t>{1, 4, 3, 2}));
}

TEST_F(EquipSort, ElementsLeadWithTheElementlessThenDarkDownToFlame) {
    mbUI_EquipSort& panel = *make();
    panel.m_SortMode = Mode::Element;
    // Rarity and value are equal, and the effect number alone would give 4, 2, 1, 3, so the
    // expected order must come from the element key.
    std::vector<cAbleEquipAccessory> items = {acc(1, 3, 35, 1), acc(2, 3, 39, 1), acc(3, 3, 1, 1),
                                              acc(4, 3, 41, 1)};
    EXPECT_EQ(order(panel, items), (std::vector<int64_t>{3, 2, 4, 1}));
    EXPECT_EQ(mbUI_EquipSort::GetSkillElement(static_cast<GM::eAccessoryEffect>(44)), 5);
}

TEST_F(EquipSort, TheClassKeyIsTheHighestClassOfARestrictedAccessory) {
    EXPECT_EQ(mbUI_EquipSort::GetClass(acc(1, 1, 0, 0, (1 << 3) | (1 << 5))), 5);
    int64_t every = 0;
    // Sets bits 1 to 14 and leaves bit 0 clear: a set allowing every class counts as unrestricted
    // and gives key 0.
    for (int p = 1; p <= 14; ++p) every |= int64_t{1} << p;
    EXPECT_EQ(mbUI_EquipSort::GetClass(acc(1, 1, 0, 0, every)), 0);
    EXPECT_EQ(mbUI_EquipSort::GetClass(acc(1, 1, 0, 0, 1 << 1)), 0);
    mbUI_EquipSort& panel = *make();  // a new panel has no key: nothing moves
    EXPECT_EQ(order(panel, {acc(1, 1, 0, 0), acc(2, 5, 0, 0)}), (std::vector<int64_t>{1, 2}));
}

TEST_F(EquipSort, TheAcquiredKeyPutsTheLastOwnedFirstAndTheUnownedLast) {
    mbUI_EquipSort& panel = *make();
    auto items = std::make_shared<Network::cItemInfoList>();
    // Record ids run against the item ids, so sorting by the wrong one shows: records 9, 5, 2 give
    // items 2, 1, 3.
    for (auto [itemId, recordId] : {std::pair<int64_t, int64_t>{1, 5}, {2, 9}, {3, 2}}) {
        Network::cItemInfo item;
        item.item_category = GM::eItemCategory::Accessory;
        item.item_id = itemId;
        item.id = recordId;
        items->item_list.push_back(item);
    }
    panel.m_ItemList = items;
    panel.m_SortMode = Mode::Get;
    EXPECT_EQ(panel.GetSortMode(), Mode::Get);
    auto list = std::make_shared<Network::cAbleEquipAccessoryList>();
    // Piece 4 has no record in the item list, and its rarity of 5 must not lift it from last
    // place.
    list->accessory_list = {acc(1, 3, 1, 1), acc(4, 5, 1, 1), acc(2, 3, 1, 1), acc(3, 3, 1, 1)};
    panel.SetList(list);
    auto sorted = panel.GetSortList();
    ASSERT_EQ(sorted, list) << "the list is sorted in place";
    std::vector<int64_t> ids;
    for (const auto& a : sorted->accessory_list) ids.push_back(a.item_id);
    EXPECT_EQ(ids, (std::vector<int64_t>{2, 1, 3, 4}));
}

}  // namespace
}  // namespace Braxo::Testing
