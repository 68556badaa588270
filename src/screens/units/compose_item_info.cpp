/*
 * Runs one item row of a compose screen: its icon, texts, usage limit and selected state.
 * SetDisplay comes first, because it fills the name and sets the plus button from the count;
 * SetLimit then appends to that name and takes its colour from that button. UpdateTimeLimitText
 * refreshes the remaining time until the item runs out, then dims the row for good. A tap goes
 * through OnClick_Button, which keeps the row's own flag and the selection held by the owning list
 * or window in step.
 */
#include "screens/units/compose_item_info.h"

#include <algorithm>
#include <cmath>

#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/localize.h"
#include "core/sound/se.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/units/sprite_list.h"
#include "screens/units/window_slot_compose.h"
#include "server/records/item_records.h"
#include "server/server_time.h"

namespace Braxo::UI {

using GM::cLocalize;

// The strings are the names by which the members and the click method are known from outside, so
// renaming a C++ member does not require changing its string. The item record and the selected and
// expired flags are left out, as they are set only at run time.
void mbUI_ComposeItemInfo::describe(Type<mbUI_ComposeItemInfo>& type) {
    type.link("m_ItemName", &mbUI_ComposeItemInfo::m_ItemName);
    type.link("m_Icon", &mbUI_ComposeItemInfo::m_Icon);
    type.link("m_PossessNum", &mbUI_ComposeItemInfo::m_PossessNum);
    type.link("m_Detail", &mbUI_ComposeItemInfo::m_Detail);
    type.link("m_UseLimit", &mbUI_ComposeItemInfo::m_UseLimit);
    type.link("m_PlusBtn", &mbUI_ComposeItemInfo::m_PlusBtn);
    type.link("m_MinusBtn", &mbUI_ComposeItemInfo::m_MinusBtn);
    type.link("m_SelectObj", &mbUI_ComposeItemInfo::m_SelectObj);
    type.field("m_AddSE", &mbUI_ComposeItemInfo::m_AddSE);
    type.field("m_SubSE", &mbUI_ComposeItemInfo::m_SubSE);
    type.field("m_LimitTextColor", &mbUI_ComposeItemInfo::m_LimitTextColor);
    type.method("OnClick_Button", &mbUI_ComposeItemInfo::OnClick_Button);
}

void mbUI_ComposeItemInfo::Init() {
    m_ItemInfo = std::make_shared<Network::cItemInfo>();
    m_Expired = false;
}

// Categories other than Sprite and ConsumerGoods change only the record, the count and the plus
// button; icon, name and detail keep what they showed before. Text keys use the id padded to four
// digits, so sprite 12 reads "SpriteName_0012".
void mbUI_ComposeItemInfo::SetDisplay(int64_t itemId, int64_t count, GM::eItemCategory category) {
    if (!m_ItemInfo) Init();
    m_ItemInfo->item_id = itemId;
    m_ItemInfo->item_count = static_cast<int32_t>(count);
    m_ItemInfo->item_category = category;
    m_IsSelect = false;
    const int id = static_cast<int>(itemId);
    if (category == GM::eItemCategory::Sprite) {
        if (auto* icon = m_Icon.get()) {
            icon->setMaterial(Common::cSpriteIcon::GetMaterial(id));
            icon->setSprite(Common::cSpriteIcon::GetSprite(id));
        }
        if (auto* name = m_ItemName.get()) name->setText(cLocalize::Get(format("SpriteName_{0:D4}", itemId)));
        if (auto* detail = m_Detail.get())
            detail->setText(cLocalize::Get(format("SpriteDescription_{0:D4}", itemId)));
    } else if (category == GM::eItemCategory::ConsumerGoods) {
        if (auto* icon = m_Icon.get()) {
            icon->setMaterial(Common::cConsumeItemIcon::GetMaterial(id));
            icon->setSprite(Common::cConsumeItemIcon::GetSprite(id));
        }
        if (auto* name = m_ItemName.get())
            name->setText(cLocalize::Get(format("ConsumeItemName_{0:D4}", itemId)));
        if (auto* detail = m_Detail.get())
            detail->setText(cLocalize::Get(format("ConsumeItemDescription_{0:D4}", itemId)));
    }
    if (auto* text = m_PossessNum.get()) text->setText(format("{0}", static_cast<int32_t>(count)));
    IsPlusBtn(count > 0);
}

// Gives 0 while neither Init nor SetDisplay has run.
int64_t mbUI_ComposeItemInfo::GetItemId() const {
    return m_ItemInfo ? m_ItemInfo->item_id : 0;
}

void mbUI_ComposeItemInfo::SetButtonBg(GM::eElement elem) {
    if (auto button = gameObject().getComponentInChildren<Button>(true))
        if (auto image = button->gameObject().getComponent<Picture>())
            Common::cIconManager::GetElementButtonBg(image.get(), elem);
}

void mbUI_ComposeItemInfo::IsPlusBtn(bool enable) {
    if (auto* button = m_PlusBtn.get()) button->setInteractable(enable);
}

// A row with no plus button linked counts as off, so SetLimit draws it dimmed and
// UpdateTimeLimitText leaves it alone.
bool mbUI_ComposeItemInfo::plusOn() const {
    return m_PlusBtn && m_PlusBtn->interactable();
}

// Halves the three colour channels but sets alpha to 1, so the dimmed text is opaque whatever the
// alpha of the normal colour.
Color mbUI_ComposeItemInfo::dimmed() const {
    return {m_LimitTextColor.r * 0.5f, m_LimitTextColor.g * 0.5f, m_LimitTextColor.b * 0.5f, 1};
}

// A target unit takes precedence over rarity: with a unit id of 1 or more, rare is not read.
// Otherwise rare 0 gives the text for all units and rare 5 the text filled with 5.
void mbUI_ComposeItemInfo::SetLimit(int rare, int64_t targetUnitId, const std::string& limitData) {
    const Color colour = plusOn() ? m_LimitTextColor : dimmed();
    std::string usage;
    if (targetUnitId >= 1) {
        usage = format(cLocalize::Get("SpriteLimitUnitNameText"),
                       cLocalize::GetUnitName(static_cast<int>(targetUnitId)));
        if (auto* limit = m_UseLimit.get())
            limit->setText(format(cLocalize::Get("SpriteUseLimitText"),
                                  Sys::mbServerTimeManager::getRemainTermText(limitData)));
    } else if (rare < 1) {
        usage = cLocalize::Get("SpriteLimitAllUnitText");
    } else {
        usage = format(cLocalize::Get("SpriteLimitText"), rare);
    }
    // Appends to the present name, so a second call without a new SetDisplay in between would add
    // a second usage line.
    if (auto* name = m_ItemName.get())
        name->setText(name->text() + format("\n<color=#{0}>{1}</color>", GetColorCode(colour), usage));
    if (auto* limit = m_UseLimit.get()) {
        if (Transform* parent = limit->transform().parent())
            parent->gameObject().setActive(!limitData.empty());
    }
}

// Does nothing once the item has expired or while the plus button is off, so a row with a count of
// 0 is not refreshed.
void mbUI_ComposeItemInfo::UpdateTimeLimitText(const std::string& limitData) {
    if (m_Expired || !plusOn()) return;
    const std::string remain = Sys::mbServerTimeManager::getRemainTermText(limitData);
    if (auto* limit = m_UseLimit.get()) {
        limit->setText(format(cLocalize::Get("SpriteUseLimitText"), remain));
        if (Transform* parent = limit->transform().parent())
            parent->gameObject().setActive(!limitData.empty());
    }
    // Expiry is recognised by comparing the displayed text with the localized "TermLimitOver". The
    // label was written before this test, so it already shows the final text when the refreshes
    // stop.
    if (remain == cLocalize::Get("TermLimitOver")) {
        IsPlusBtn(false);
        m_Expired = true;
        if (auto* name = m_ItemName.get()) {
            std::string text = name->text();
            // SetLimit put the colour code into the name, so it is found and swapped there.
            // Without a match the name stays unchanged.
            const std::string from = GetColorCode(m_LimitTextColor), to = GetColorCode(dimmed());
            if (auto at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
            name->setText(text);
        }
    }
}

std::string mbUI_ComposeItemInfo::GetColorCode(Color c) {
    auto pair = [](float channel) {
        // The fraction is cut off, not rounded: 0.5 gives 127.5, then 127, which is 7 and 15 in
        // base 16, so "7f".
        const int v = std::clamp(static_cast<int>(channel * 255.0f), 0, 255);
        const char* digits = "0123456789abcdef";
        return std::string{digits[v / 16], digits[v % 16]};
    };
    return pair(c.r) + pair(c.g) + pair(c.b) + pair(c.a);
}

// With changeElem true only the flag and the mark change, and the list above is not told.
void mbUI_ComposeItemInfo::SelectOn(bool changeElem) {
    m_IsSelect = true;
    if (auto* mark = m_SelectObj.get()) mark->setActive(true);
    if (!changeElem)
        if (auto list = gameObject().getComponentInParent<mbUI_SpriteList>()) list->Add();
}

void mbUI_ComposeItemInfo::SelectOut(bool changeElem) {
    m_IsSelect = false;
    if (auto* mark = m_SelectObj.get()) mark->setActive(false);
    if (!changeElem)
        if (auto list = gameObject().getComponentInParent<mbUI_SpriteList>()) list->Sub();
}

void mbUI_ComposeItemInfo::OnClick_Button() {
    // The owner: the nearest compose list above the row, else the custom-skill slot window.
    auto list = gameObject().getComponentInParent<mbUI_SpriteList>();
    auto slot = list ? nullptr : gameObject().getComponentInParent<View::mbWindow_SlotCompose>();
    if (!list && !slot) return;
    auto selected = [&] { return list ? list->ComposeItemInfo() : slot->ComposeItemInfo(); };
    auto select = [&](mbUI_ComposeItemInfo* row) {
        if (list)
            list->SetComposeItemInfo(row);
        else
            slot->SetComposeItemInfo(row);
    };
    if (!m_IsSelect) {
        // The old row is released with true, so switching rows causes no Sub on the list, only the
        // Add for the new row.
        if (auto* other = selected(); other && other != this) other->SelectOut(true);
        Sys::cSe::PlayOneShot(m_AddSE);
        // The owner receives the new row before SelectOn calls Add, so the list already holds it
        // at that point.
        select(this);
        SelectOn(false);
    } else {
        // Release runs in the opposite order: Sub is called while the owner still holds this row,
        // and only then is the selection cleared.
        SelectOut(false);
        select(nullptr);
        Sys::cSe::PlayOneShot(m_SubSE);
    }
}

}  // namespace Braxo::UI
