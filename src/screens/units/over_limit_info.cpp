/*
 * Fills the over-limit confirmation from a cost list, a unit and the user's items, and runs the
 * small window that names a tapped rune. SetDisplay writes the labels, icons and markers, then
 * fills one rune row per cost entry and records in m_IsEnoughRune whether the owned counts
 * suffice. The tap handlers share m_displayItemInfo, the row whose window is open, and SetDisplay
 * closes that window when it ends.
 */
#include "screens/units/over_limit_info.h"

#include <algorithm>

#include "content/icon_classes.h"
#include "content/localize.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "screens/units/item_info.h"
#include "screens/units/unit_detail_common.h"
#include "server/records/growth_records.h"
#include "server/records/item_records.h"
#include "server/records/unit_records.h"

namespace Braxo::UI {

using GM::cLocalize;

// m_displayItemInfo and m_IsEnoughRune are not registered here, as they are run-time state set by
// the methods below.
void mbUI_OverLimitInfo::describe(Type<mbUI_OverLimitInfo>& type) {
    type.link("m_AfterShotNameTxt", &mbUI_OverLimitInfo::m_AfterShotNameTxt);
    type.link("m_AfterShotIconImg", &mbUI_OverLimitInfo::m_AfterShotIconImg);
    type.link("m_AfterShotIconBgImg", &mbUI_OverLimitInfo::m_AfterShotIconBgImg);
    type.link("m_AfterLvTxt", &mbUI_OverLimitInfo::m_AfterLvTxt);
    type.field("m_AfterCountImgs", &mbUI_OverLimitInfo::m_AfterCountImgs);
    type.field("m_NeedRunes", &mbUI_OverLimitInfo::m_NeedRunes);
    type.link("m_itemInfoWindow", &mbUI_OverLimitInfo::m_itemInfoWindow);
}

void mbUI_OverLimitInfo::SetDisplay(const Network::cOverLimitCostList& list, const Network::cUnitData& unit,
                                    const Network::cItemInfoList* itemList) {
    for (size_t i = 0; i < m_AfterCountImgs.size(); ++i) {
        GameObject* marker = m_AfterCountImgs[i].get();
        if (!marker) continue;
        const auto at = static_cast<int64_t>(i);
        // With max_over_limit 4 and overlimit_count 1, markers 0 to 3 are active and the first
        // child is lit on markers 0 and 1: the step already made and the one being confirmed.
        marker->setActive(at < unit.max_over_limit);
        if (marker->transform().childCount() > 0)
            marker->transform().child(0).gameObject().setActive(at < unit.overlimit_count + 1);
    }
    if (auto* t = m_AfterLvTxt.get())
        t->setText(
            format(cLocalize::Get("UnitDetail_OverLimitAfterLvText"), unit.level, list.overlimit_level_max));
    if (auto* t = m_AfterShotNameTxt.get())
        t->setText(format("{0} LV.{1}", cLocalize::Get(format("PlayerShotName_{0:D4}", unit.shot_type)),
                          unit.shot_level + 2 - GetCorrectionShotLevel(static_cast<int>(unit.rarity))));
    if (auto* icon = m_AfterShotIconImg.get()) {
        icon->setMaterial(Common::cShotIcon::GetMaterial(-2147483648));
        icon->setSprite(Common::cShotIcon::GetSprite(unit.shot_type));
    }
    if (auto* bg = m_AfterShotIconBgImg.get()) {
        bg->setMaterial(Common::cActionSkillIcon::GetMaterial(-2147483648));
        bg->setSprite(Common::cActionSkillIcon::GetBgSprite(unit.element));
    }
    // Starts true and is cleared by a row that falls short, so an empty cost list counts as
    // enough.
    m_IsEnoughRune = true;
    for (size_t i = 0; i < m_NeedRunes.size(); ++i) {
        mbUI_ItemInfo* panel = m_NeedRunes[i].get();
        if (!panel) continue;
        panel->gameObject().setActive(i < list.item_list.size());
        if (i >= list.item_list.size()) continue;
        const Network::cItemInfo& need = list.item_list[i];
        const Network::cItemInfo* owned =
            itemList
                ? const_cast<Network::cItemInfoList*>(itemList)->getItemInfo(need.item_category, need.item_id)
                : nullptr;
        // An item the user does not own, or a missing item list, counts as 0 owned.
        const int have = owned ? owned->item_count : 0;
        panel->SetItemData(need, nullptr, 0);
        panel->SetNeedCount(have, need.item_count);
        if (have < need.item_count) m_IsEnoughRune = false;
    }
    // The rows may now stand for other items, so a window left open would describe the old one.
    disableItemInfoWindow();
}

void mbUI_OverLimitInfo::disableItemInfoWindow() {
    if (auto* w = m_itemInfoWindow.get()) w->setActive(false);
    m_displayItemInfo = {};
}

void mbUI_OverLimitInfo::OnClick_ItemIcon(mbUI_ItemInfo* itemInfo) {
    if (!itemInfo) return;
    // A second tap on the same row closes the window, while a tap on another row moves it there.
    if (m_displayItemInfo.get() == itemInfo) {
        disableItemInfoWindow();
        return;
    }
    GameObject* window = m_itemInfoWindow.get();
    if (!window) return;
    m_displayItemInfo = Ref<mbUI_ItemInfo>(itemInfo);
    window->setActive(true);
    const auto& item = itemInfo->GetItemData();
    auto texts = window->getComponentsInChildren<Text>(true);
    if (item && !texts.empty()) {
        texts[0]->setText(cLocalize::GetItemName(item->item_category, item->item_id));
        if (texts.size() > 1) {
            texts[1]->setText(
                cLocalize::Get(format("ItemCategoryName_{0:D4}", static_cast<int64_t>(item->item_category))));
            // The category line is hidden when it would repeat the name, and switched back on for
            // an item where the two differ.
            texts[1]->gameObject().setActive(texts[1]->text() != texts[0]->text());
        }
    }
    // The world position goes in first so that reading localPosition gives the row's place in the
    // window parent's space, where the offset and the limits apply. A local (140, 20) becomes (90,
    // 120).
    Vector3 at = window->transform().parent() ? itemInfo->transform().position() : Vector3{};
    window->transform().setPosition(at);
    Vector3 local = window->transform().localPosition();
    local.y += 100;
    local.x = std::clamp(local.x, -90.0f, 90.0f);
    window->transform().setLocalPosition(local);
}

void mbUI_OverLimitInfo::OnClick_ItemInfoWindow() {
    disableItemInfoWindow();
}

}  // namespace Braxo::UI
