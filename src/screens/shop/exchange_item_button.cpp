/*
 * Fills one exchange row from a single exchange entry and keeps its look in step with its button.
 * SetDisplay copies the entry, picks one of two buttons as m_MainButton according to the kind of
 * cost, writes texts and pictures, and finally lets the exchange limit decide whether that button
 * can be tapped. Each frame onUpdate compares the button's state with m_IsButton and calls
 * SetColor when they differ. Taps hand the stored copy to the callbacks, so SetDisplay has to run
 * before a tap, InitButtonColor or onUpdate has any effect.
 */
#include "screens/shop/exchange_item_button.h"

#include <cstdio>

#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/localize.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/ui/picture.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/item_simple_info.h"
#include "screens/units/unit_simple_info.h"
#include "server/records/item_records.h"
#include "server/server_time.h"

namespace Braxo::View {

using GM::cLocalize;
using GM::eItemCategory;

namespace {

// Green and blue are 70/255, which is hexadecimal 46, so this is the same red as the ff4646ff mark
// in haveCountText.
constexpr Color kExchangeShortColor{1, 0.27450982f, 0.27450982f, 1};  // a point cost the player cannot meet
constexpr const char* kExchangeColorClose = "</color>";
constexpr size_t kExchangeColorDigits = 9;  // "#" and eight hexadecimal digits

void showExchangeBlock(const Ref<GameObject>& object, bool on) {
    if (auto* o = object.get()) o->setActive(on);
}

// Sprite and material are looked up under the same name and set together, so the picture never
// pairs one frame's sprite with another's material.
void putExchangeFrame(const Ref<Picture>& image, const std::string& name) {
    if (auto* picture = image.get()) {
        picture->setSprite(Common::cUIAtlas::GetSprite(name));
        picture->setMaterial(Common::cUIAtlas::GetMaterial(name));
    }
}

// Gives eight upper-case digits without the "#", which the caller adds; with the terminator that
// is nine characters, well inside the buffer.
std::string exchangeHexOf(Color c) {
    Color32 b(c);
    char text[16];
    std::snprintf(text, sizeof(text), "%02X%02X%02X%02X", b.r, b.g, b.b, b.a);
    return text;
}

// The given item's own picture, or for a unit the unit's picture and its badge.
void showExchangeGiven(const Network::cItemInfo& item, const Ref<UI::mbUI_ItemSimpleInfo>& icon,
                       const Ref<UI::mbUI_UnitSimpleInfo>& badge) {
    if (auto* i = icon.get()) {
        // An item with a bundle of its own (a unit, a material) shows its icon once that comes.
        Common::cIconManager::LoadItemIcon(item.item_category, item.item_id);
        i->setItemParameter(item.item_id, item.item_count, item.item_category, item.rarity);
        i->setIcon();
    }
    auto* unit = badge.get();
    if (!unit) return;
    // The badge is switched both ways on each call, because a row shown again may have held a unit
    // before and an ordinary item now.
    bool isUnit = item.item_category == eItemCategory::Unit;
    unit->gameObject().setActive(isUnit);
    if (isUnit) {
        // The unit record may be absent. Then the item id serves as the unit id, the rarity comes
        // from the item, and class and element are passed as 0.
        const auto& data = item.unit_info;
        unit->SimpleSet(data ? data->unit_id : item.item_id, data ? static_cast<int>(data->class_) : 0,
                        data ? static_cast<int>(data->rarity) : static_cast<int>(item.rarity),
                        data ? static_cast<int>(data->element) : 0);
    }
}

}  // namespace

// Returns the count of the first matching entry and does not add up duplicates; a null list counts
// as nothing owned. Category and id must both match.
int64_t ownedCount(const Network::cItemInfoList* items, eItemCategory category, int64_t itemId) {
    if (!items) return 0;
    for (const auto& item : items->item_list)
        if (item.item_category == category && item.item_id == itemId) return item.item_count;
    return 0;
}

// Only the two buttons are marked required. The other links may be empty, which is why each use of
// them tests get() first. m_MainButton is not linked here, since SetDisplay chooses it.
void mbUI_ExchangeItemButton::describe(Type<mbUI_ExchangeItemButton>& type) {
    type.link("m_SourceItemParent", &mbUI_ExchangeItemButton::m_SourceItemParent);
    type.link("m_SourcePointParent", &mbUI_ExchangeItemButton::m_SourcePointParent);
    type.link("m_Button", &mbUI_ExchangeItemButton::m_Button).required();
    type.link("m_PointExchangeButton", &mbUI_ExchangeItemButton::m_PointExchangeButton).required();
    type.link("m_ButtonBg", &mbUI_ExchangeItemButton::m_ButtonBg);
    type.field("m_BgImageNames", &mbUI_ExchangeItemButton::m_BgImageNames);
    type.link("m_Period", &mbUI_ExchangeItemButton::m_Period);
    type.link("m_RestCount", &mbUI_ExchangeItemButton::m_RestCount);
    type.link("m_GetItemName", &mbUI_ExchangeItemButton::m_GetItemName);
    type.link("m_SourceItemName", &mbUI_ExchangeItemButton::m_SourceItemName);
    type.link("m_ItemCount", &mbUI_ExchangeItemButton::m_ItemCount);
    type.link("m_ItemSourceCount", &mbUI_ExchangeItemButton::m_ItemSourceCount);
    type.link("m_NeedPoint", &mbUI_ExchangeItemButton::m_NeedPoint);
    type.link("m_ExchangeItem", &mbUI_ExchangeItemButton::m_ExchangeItem);
    type.link("m_SourceItem", &mbUI_ExchangeItemButton::m_SourceItem);
    type.link("m_ExchangeUnitInfo", &mbUI_ExchangeItemButton::m_ExchangeUnitInfo);
    type.link("m_IconButton", &mbUI_ExchangeItemButton::m_IconButton);
    type.field("m_ButtonEqualizeColorImgList", &mbUI_ExchangeItemButton::m_ButtonEqualizeColorImgList);
    type.field("m_ButtonEqualizeColorTxtList", &mbUI_ExchangeItemButton::m_ButtonEqualizeColorTxtList);
    type.field("m_normalColor", &mbUI_ExchangeItemButton::m_normalColor);
    type.field("m_disableColor", &mbUI_ExchangeItemButton::m_disableColor);
    type.method("OnClick_Select", &mbUI_ExchangeItemButton::OnClick_Select);
    type.method("OnClick_IconTap", &mbUI_ExchangeItemButton::OnClick_IconTap);
}

// Holding exactly the needed number is enough: 3 of 5 is written in red, 5 of 5 plain. The mark
// spells out all eight digits, alpha included, because recolourMarkup reads exactly nine
// characters from the "#".
std::string mbUI_ExchangeItemButton::haveCountText(int64_t owned, int64_t needed) {
    return format(owned < needed ? "<color=#ff4646ff>{0}</color>" : "{0}", owned);
}

std::string mbUI_ExchangeItemButton::remainText(const std::string& date) {
    return Sys::mbServerTimeManager::getRemainTextBySec(
        Sys::mbServerTimeManager::getRemainSeconds(date), "TermLimitOver", "ExchangeItemRemainDays",
        "ExchangeItemRemainHours", "ExchangeItemRemainMinutes", "ExchangeItemRemainSeconds");
}

std::string mbUI_ExchangeItemButton::recolourMarkup(const std::string& text,
                                                    const std::function<Color(Color)>& recolour) {
    // The closing tag serves only as a test that the text has a mark at all, so a "#" in plain
    // text is not taken for a colour.
    size_t close = text.find(kExchangeColorClose);
    if (close == std::string::npos || close < 1) return text;
    size_t hash = text.find('#');
    if (hash == std::string::npos || hash + kExchangeColorDigits > text.size()) return text;
    // Only the first mark is changed. In "<color=#ff4646ff>3</color>" the "#" is at index 7, so
    // characters 7 to 15 are replaced and the rest, from index 16, is kept. A colour that cannot
    // be parsed leaves the text as it was.
    auto read = parseHtmlColor(std::string_view(text).substr(hash, kExchangeColorDigits));
    if (!read) return text;
    return text.substr(0, hash) + "#" + exchangeHexOf(recolour(*read)) +
           text.substr(hash + kExchangeColorDigits);
}

void mbUI_ExchangeItemButton::SetDisplay(const Network::cExchangeInfo* info, bool isExchangeItem,
                                         const Network::cItemInfoList* itemList, int64_t point) {
    // With no entry the widgets keep what they showed, but the cleared flag makes both tap
    // handlers do nothing.
    m_HasInfo = info != nullptr;
    if (!info) return;
    m_Info = *info;
    if (auto* b = m_Button.get()) b->setEnabled(isExchangeItem);
    if (auto* b = m_PointExchangeButton.get()) b->setEnabled(!isExchangeItem);
    m_MainButton = isExchangeItem ? m_Button : m_PointExchangeButton;

    // Points into m_Info, not into the caller's record, so m_Info must not be reassigned while
    // this is in use. Only the first given item is displayed.
    const Network::cItemInfo* given =
        m_Info.exchange_item_list.empty() ? nullptr : &m_Info.exchange_item_list[0];
    if (given) showExchangeGiven(*given, m_ExchangeItem, m_ExchangeUnitInfo);
    bool givesUnit = given && given->item_category == eItemCategory::Unit;
    // showExchangeGiven is skipped when nothing is given, so the badge has to be hidden here.
    if (auto* badge = m_ExchangeUnitInfo.get(); badge && !given) badge->gameObject().setActive(false);
    if (auto* b = m_IconButton.get()) b->setInteractable(givesUnit);

    if (isExchangeItem) {
        bool ends = !m_Info.end_date.empty();
        if (auto* t = m_Period.get()) {
            t->gameObject().setActive(ends);
            if (ends) t->setText(cLocalize::Get("ExchangeItemPeriodText3") + remainText(m_Info.end_date));
        }
        // Frame 1 is for an entry with an end date, frame 2 for one without, and frame 0 for the
        // point mode below.
        if (m_BgImageNames.size() > 2) putExchangeFrame(m_ButtonBg, m_BgImageNames[ends ? 1 : 2]);
        for (const auto& source : m_Info.source_item_list) {
            if (auto* icon = m_SourceItem.get()) {
                Common::cIconManager::LoadItemIcon(source.item_category, source.item_id);
                icon->setItemParameter(source.item_id, source.item_count, source.item_category,
                                       GM::eRarity::None);
                icon->setIcon();
            }
            if (auto* t = m_SourceItemName.get())
                t->setText(cLocalize::GetItemName(source.item_category, source.item_id));
            int64_t owned = ownedCount(itemList, source.item_category, source.item_id);
            if (auto* t = m_ItemCount.get())
                t->setText(cLocalize::Get("ExchangeItemSourceCountText") + std::to_string(source.item_count));
            if (auto* t = m_ItemSourceCount.get())
                t->setText(cLocalize::Get("ExchangeItemHaveCountText") +
                           haveCountText(owned, source.item_count));
        }
    } else {
        if (!m_BgImageNames.empty()) putExchangeFrame(m_ButtonBg, m_BgImageNames[0]);
        if (auto* t = m_Period.get()) t->gameObject().setActive(false);
        if (auto* t = m_NeedPoint.get()) {
            t->setText(std::to_string(m_Info.point));
            // Points equal to the cost are enough and stay white.
            t->setColor(point < m_Info.point ? kExchangeShortColor : Color{1, 1, 1, 1});
        }
    }
    showExchangeBlock(m_SourceItemParent, isExchangeItem);
    showExchangeBlock(m_SourcePointParent, !isExchangeItem);

    if (auto* t = m_GetItemName.get()) {
        std::string name =
            given ? cLocalize::GetItemName(given->item_category, given->item_id) : std::string();
        // The number is appended from two upwards; a single item shows its name alone.
        if (given && given->item_count >= 2)
            name += " " + format(cLocalize::Get("ItemInfo_Count"), given->item_count);
        t->setText(name);
    }

    bool open = true;
    std::string rest;
    // A limit of 0 means unlimited, so the row stays open. Otherwise, limit 5 with count 3 leaves
    // 2, while count 5 leaves 0 and closes the row; a count past the limit is still written as 0.
    if (m_Info.limit == 0) {
        rest = cLocalize::Get("ExchangeItemNotRestCount");
    } else {
        int64_t remaining = m_Info.limit - m_Info.count;
        rest = remaining < 1 ? format(cLocalize::Get("ExchangeItemRestCountRed"), 0)
                             : format(cLocalize::Get("ExchangeItemRestCount"), remaining);
        open = remaining > 0;
    }
    if (auto* t = m_RestCount.get()) t->setText(rest);
    // Only the limit closes the button; a shortage of items or points just turns the numbers red.
    // The colours follow in onUpdate.
    if (auto* b = m_MainButton.get()) b->setInteractable(open);
}

void mbUI_ExchangeItemButton::OnClick_Select() {
    if (m_TapFunc && m_HasInfo) m_TapFunc(m_Info);
}

void mbUI_ExchangeItemButton::OnClick_IconTap() {
    if (!m_IconTapFunc || !m_HasInfo) return;
    // Looks through the whole list for a unit, but calls back once at most and passes the entire
    // entry.
    for (const auto& item : m_Info.exchange_item_list)
        if (item.item_category == eItemCategory::Unit) {
            m_IconTapFunc(m_Info);
            return;
        }
}

void mbUI_ExchangeItemButton::InitButtonColor() {
    auto* button = m_MainButton.get();
    if (button && !button->interactable()) {
        SetColor(true);
        // Left true while the button is not interactable, so the next onUpdate sees a difference
        // and applies the disabled colours.
        m_IsButton = true;
    }
}

// Scales each channel by disabled/normal, or divides by it to undo that. With normal 1 and
// disabled 0.5, a channel of 0.8 becomes 0.4 when disabled and 0.4 / 0.5 = 0.8 when enabled again.
// A zero normal counts as factor 1, and a zero factor skips the division.
Color mbUI_ExchangeItemButton::getColor(bool interactable, Color base) const {
    auto channel = [interactable](float value, float normal, float disabled) {
        float factor = normal != 0 ? disabled / normal : 1.0f;
        if (interactable) return factor != 0 ? value / factor : value;
        return value * factor;
    };
    return {channel(base.r, m_normalColor.r, m_disableColor.r),
            channel(base.g, m_normalColor.g, m_disableColor.g),
            channel(base.b, m_normalColor.b, m_disableColor.b),
            channel(base.a, m_normalColor.a, m_disableColor.a)};
}

// Texts are scaled from the colour they hold now, so each keeps its own hue, but two calls in a
// row with the same state would scale twice. Pictures simply take one of the two fixed colours.
void mbUI_ExchangeItemButton::SetColor(bool interactable) {
    for (const auto& text : m_ButtonEqualizeColorTxtList) {
        auto* t = text.get();
        if (!t) continue;
        t->setColor(getColor(interactable, t->color()));
        // The inline mark carries a colour of its own, so it gets the same scaling to dim along
        // with the rest of the text.
        t->setText(
            recolourMarkup(t->text(), [this, interactable](Color c) { return getColor(interactable, c); }));
    }
    for (const auto& image : m_ButtonEqualizeColorImgList)
        if (auto* i = image.get()) i->setColor(interactable ? m_normalColor : m_disableColor);
}

void mbUI_ExchangeItemButton::onUpdate() {
    auto* button = m_MainButton.get();
    // Acting only on a change is what keeps the relative text scaling from building up frame after
    // frame.
    if (!button || button->interactable() == m_IsButton) return;
    m_IsButton = button->interactable();
    SetColor(m_IsButton);
}

}  // namespace Braxo::View
