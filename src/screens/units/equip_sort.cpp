/*
 * Sorts a shared accessory list in place by one key and a direction, and shows both choices on the
 * panel. SetInit takes the list, resets to rarity in descending order and sorts at once. After
 * that the click handlers change just the state and its highlights, and the new order appears when
 * GetSortList runs. CompareList puts larger values first, and SortList reverses the finished
 * result for ascending order. The Get key reads the item list that SetDisplay stores, so
 * SetDisplay has to come before a sort by that key.
 */
#include "screens/units/equip_sort.h"

#include <algorithm>

#include "content/icon_manager.h"
#include "content/localize.h"
#include "engine/base/format.h"
#include "engine/base/sort.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "server/records/item_records.h"

namespace Braxo::UI {
namespace {

using Network::cAbleEquipAccessory;

// The sign is the reverse of the usual convention: compareValues(5, 3) is -1, so the larger value
// sorts first.
int compareValues(auto x, auto y) {
    if (x > y) return -1;
    if (x < y) return 1;
    return 0;
}

}  // namespace

void mbUI_EquipSort::describe(Type<mbUI_EquipSort>& type) {
    type.field("m_ModeBGImg", &mbUI_EquipSort::m_ModeBGImg);
    type.link("m_AscendingOrderImg", &mbUI_EquipSort::m_AscendingOrderImg);
    type.link("m_DescendingOrderImg", &mbUI_EquipSort::m_DescendingOrderImg);
    type.link("m_AtkEffBtnObj", &mbUI_EquipSort::m_AtkEffBtnObj);
    type.link("m_DefEffBtnObj", &mbUI_EquipSort::m_DefEffBtnObj);
    type.link("m_Title", &mbUI_EquipSort::m_Title);
    type.link("m_SortModeText", &mbUI_EquipSort::m_SortModeText);
    type.method("OnClick_SortCondition", &mbUI_EquipSort::OnClick_SortCondition);
    type.method("OnClick_SortOrder", &mbUI_EquipSort::OnClick_SortOrder);
}

// Effects 35 to 39 and 40 to 44 both map onto 1 to 5, so 37 and 42 share group 3. Everything else
// gets 6, which the descending comparison places ahead of those five groups.
int mbUI_EquipSort::GetSkillElement(GM::eAccessoryEffect effect) {
    int e = static_cast<int>(effect);
    if (e >= 35 && e <= 39) return e - 34;
    if (e >= 40 && e <= 44) return e - 39;
    return 6;
}

float mbUI_EquipSort::GetAttackAddOrDamagePreventValue(const cAbleEquipAccessory& acc, eEquipSortMode key) {
    // An effect other than 1 or 2 counts as 0 for either key, so under Atk an accessory with
    // effect 2 ties with one that has no value at all.
    float a = static_cast<int>(acc.effect) == 1 ? acc.effect_value : 0;
    float d = static_cast<int>(acc.effect) == 2 ? acc.effect_value : 0;
    if (key == eEquipSortMode::Atk) return a;
    if (key == eEquipSortMode::Def) return d;
    return std::max(a, d);
}

int mbUI_EquipSort::GetClass(const cAbleEquipAccessory& acc) {
    int64_t f = acc.equip_class_flag;
    bool restricted = false;
    // A clear bit below a higher set bit marks the flag as restricted. With bits 1 and 3 set the
    // flag is 10; bit 2 is clear and 10 >= 4, so the second loop returns 3, the highest set bit.
    // Zero has no such gap and gives 0.
    for (int p = 1; p <= 14; ++p)
        if ((f & (int64_t{1} << p)) == 0 && f >= (int64_t{1} << p)) restricted = true;
    if (!restricted) return 0;
    for (int p = 14; p >= 1; --p)
        if (f & (int64_t{1} << p)) return p;
    return 0;
}

int mbUI_EquipSort::CompareList(const cAbleEquipAccessory& x, const cAbleEquipAccessory& y) const {
    // Shared tail of the rarity, element and class keys. Ending on item_id means that two entries
    // tie completely only when they are the same item.
    auto rarityChain = [&] {
        if (int c = compareValues(static_cast<int>(x.rarity), static_cast<int>(y.rarity))) return c;
        if (int c = compareValues(GetAttackAddOrDamagePreventValue(x, m_SortMode),
                                  GetAttackAddOrDamagePreventValue(y, m_SortMode)))
            return c;
        return compareValues(x.item_id, y.item_id);
    };
    switch (m_SortMode) {
        case eEquipSortMode::Rarity:
            return rarityChain();
        case eEquipSortMode::Element:
            if (int c = compareValues(GetSkillElement(x.effect), GetSkillElement(y.effect))) return c;
            return rarityChain();
        case eEquipSortMode::Get: {
            auto id = [&](const cAbleEquipAccessory& a) -> int64_t {
                // With no item list each id is 0, so all entries tie and the stable sort keeps
                // their incoming order. An accessory without a record also gets 0 and lands behind
                // positive ids.
                if (!m_ItemList) return 0;
                auto* items = const_cast<Network::cItemInfoList*>(m_ItemList.get());
                auto* item = items->getItemInfo(GM::eItemCategory::Accessory, a.item_id);
                return item ? item->id : 0;
            };
            return compareValues(id(x), id(y));
        }
        case eEquipSortMode::Atk:
        case eEquipSortMode::Def:
            // Here the effect value outranks rarity, the opposite of rarityChain.
            if (int c = compareValues(GetAttackAddOrDamagePreventValue(x, m_SortMode),
                                      GetAttackAddOrDamagePreventValue(y, m_SortMode)))
                return c;
            if (int c = compareValues(static_cast<int>(x.rarity), static_cast<int>(y.rarity))) return c;
            return compareValues(x.item_id, y.item_id);
        case eEquipSortMode::Class_:
            if (int c = compareValues(GetClass(x), GetClass(y))) return c;
            return rarityChain();
        default:
            return 0;
    }
}

Network::cAbleEquipAccessoryList& mbUI_EquipSort::SortList(Network::cAbleEquipAccessoryList& sortList) const {
    std::vector<cAbleEquipAccessory> items = sortList.accessory_list;
    stableSortBy(
        std::span<cAbleEquipAccessory>(items),
        [this](const cAbleEquipAccessory& a, const cAbleEquipAccessory& b) { return CompareList(a, b); });
    // Reversing after the sort turns the tie-breaks around too, so ascending order is the exact
    // mirror of descending.
    if (m_IsAscendingOrder) std::reverse(items.begin(), items.end());
    sortList.accessory_list = std::move(items);
    return sortList;
}

std::shared_ptr<Network::cAbleEquipAccessoryList> mbUI_EquipSort::SetInit(
    std::shared_ptr<Network::cAbleEquipAccessoryList> list) {
    m_SortMode = eEquipSortMode::Rarity;
    m_IsAscendingOrder = false;
    m_AllList = std::move(list);
    if (m_AllList) SortList(*m_AllList);
    return m_AllList;
}

std::shared_ptr<Network::cAbleEquipAccessoryList> mbUI_EquipSort::GetSortList() {
    // This reorders the list that SetInit or SetList was given, so other holders of the same
    // pointer see the new order as well.
    if (m_AllList) SortList(*m_AllList);
    return m_AllList;
}

void mbUI_EquipSort::showKeys() {
    // Picture i stands for mode i + 1: index 0 is Rarity, index 5 is Class_. The authored order of
    // the pictures must follow the enumeration.
    for (size_t i = 0; i < m_ModeBGImg.size(); ++i)
        Common::cIconManager::GetSelectSortTypeBg(
            m_ModeBGImg[i].get(), static_cast<int>(m_SortMode) == static_cast<int>(i) + 1, false);
}

void mbUI_EquipSort::showOrder() {
    Common::cIconManager::GetSelectSortTypeBg(m_AscendingOrderImg.get(), m_IsAscendingOrder, true);
    Common::cIconManager::GetSelectSortTypeBg(m_DescendingOrderImg.get(), !m_IsAscendingOrder, true);
}

void mbUI_EquipSort::SetDisplay(int equipType, std::shared_ptr<Network::cItemInfoList> itemList) {
    m_ItemList = std::move(itemList);
    showOrder();
    if (auto* atk = m_AtkEffBtnObj.get()) atk->setActive(equipType != 1);
    if (auto* def = m_DefEffBtnObj.get()) def->setActive(equipType != 0);
    // Types 0 and 1 have titles 001 and 002; from 2 upwards they share 003, as min(4 + 1, 3) is 3.
    if (auto* title = m_Title.get())
        title->setText(GM::cLocalize::Get(format("EquipSort_Title{0:D3}", std::min(equipType + 1, 3))));
    if (auto* text = m_SortModeText.get())
        text->setText(GM::cLocalize::Get(m_IsAscendingOrder ? "UnitSort_TitleAscendingOrder"
                                                            : "UnitSort_TitleDescendingOrder"));
    showKeys();
}

void mbUI_EquipSort::OnClick_SortCondition(int num) {
    // The number is cast unchecked. Outside 1 to 6, CompareList treats all entries as equal.
    m_SortMode = static_cast<eEquipSortMode>(num);
    showKeys();
}

void mbUI_EquipSort::OnClick_SortOrder(bool isAscendingOrder) {
    m_IsAscendingOrder = isAscendingOrder;
    showOrder();
}

}  // namespace Braxo::UI
