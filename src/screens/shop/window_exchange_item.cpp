/*
 * Runs the window where items or event points are traded for goods, from loading the lists to
 * showing the result. onStart requests the lists and starts two routines: WaitLoad fills the
 * window once the data is in, and Execute handles the back key until m_Execute becomes Close. A
 * tapped row is copied into m_SelectExchangeInfo, which the confirmation, the count list, the
 * request and the result read. m_IsExchangeItem picks the item or the point branch throughout and
 * has to be set before onStart.
 */
#include "screens/shop/window_exchange_item.h"

#include <algorithm>
#include <string>

#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/localize.h"
#include "core/debug.h"
#include "core/game_manager.h"
#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/layout.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/back_button_manager.h"
#include "framework/common_dialog.h"
#include "framework/item_simple_info.h"
#include "framework/view_base.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "screens/shop/exchange_item_button.h"
#include "screens/shop/modal_steps.h"
#include "screens/units/unit_simple_info.h"
#include "screens/units/window_unit_detail2.h"
#include "server/error_code.h"
#include "server/network_listener_manager.h"

namespace Braxo::View {

using GM::cLocalize;
using GM::eItemCategory;

namespace {

constexpr const char* WINDOW_EXCHANGE_CONFIRM = "Confirm";
constexpr const char* WINDOW_EXCHANGE_RESULT = "Result";
constexpr const char* WINDOW_EXCHANGE_COMMON = "Common";

std::string exchangeRemainText(const std::string& date) {
    return mbUI_ExchangeItemButton::remainText(date);
}

// Sprite and material are set as a pair under one atlas name, so the picture does not keep the
// material of the frame it showed before.
void putConfirmFrame(const Ref<Picture>& image, const char* name) {
    if (auto* picture = image.get()) {
        picture->setSprite(Common::cUIAtlas::GetSprite(name));
        picture->setMaterial(Common::cUIAtlas::GetMaterial(name));
    }
}

// Fills the icon and, for a unit, the badge beside it; either may be null. The confirmation and
// the result call it with their own widgets. The badge is switched off for other categories
// because the same object serves one offer after another.
void showExchangeItem(const Network::cItemInfo& item, const Ref<UI::mbUI_ItemSimpleInfo>& icon,
                      const Ref<UI::mbUI_UnitSimpleInfo>& badge) {
    if (auto* i = icon.get()) {
        // An item with a bundle of its own (a unit, a material) shows its icon once that comes.
        Common::cIconManager::LoadItemIcon(item.item_category, item.item_id);
        i->setItemParameter(item.item_id, item.item_count, item.item_category, item.rarity);
        i->setIcon();
    }
    if (auto* unit = badge.get()) {
        bool isUnit = item.item_category == eItemCategory::Unit;
        unit->gameObject().setActive(isUnit);
        // Without unit_info the item id is used as the unit id and the item's rarity as the
        // unit's, while class and element are passed as 0.
        if (isUnit && item.unit_info)
            unit->SimpleSet(item.unit_info->unit_id, static_cast<int>(item.unit_info->class_),
                            static_cast<int>(item.unit_info->rarity),
                            static_cast<int>(item.unit_info->element));
        else if (isUnit)
            unit->SimpleSet(item.item_id, 0, static_cast<int>(item.rarity), 0);
    }
}

// The description of what an exchange gives, by its category.
std::string exchangeTipsOf(const Network::cExchangeItem& item) {
    int id = static_cast<int>(item.item_id);
    switch (item.item_category) {
        case eItemCategory::Material:
            return cLocalize::GetMaterialItemDescription(id);
        case eItemCategory::ConsumerGoods:
            return cLocalize::GetConsumeItemDescription(id);
        case eItemCategory::Slate:
            return cLocalize::GetSlateItemDescription(id);
        case eItemCategory::Sprite:
            return cLocalize::GetSpriteItemDescription(id);
        case eItemCategory::CustomSkill:
            // The text is offered the value twice, as it is and a hundredfold: a value of 2 gives
            // 2 and 200.
            return format(cLocalize::GetCustomSkillDescription(id), item.value, item.value * 100);
        case eItemCategory::Unit:
            // Unit texts are keyed by the id padded to four digits, so item 12 reads
            // "UnitDescription_0012".
            return cLocalize::Get(format("UnitDescription_{0:D4}", item.item_id));
        default:
            return {};
    }
}

// The count is appended from 2 upwards; a single item shows the bare name.
std::string exchangeNameWithCount(const Network::cItemInfo& item) {
    std::string name = cLocalize::GetItemName(item.item_category, item.item_id);
    if (item.item_count >= 2) name += " " + format(cLocalize::Get("ItemInfo_Count"), item.item_count);
    return name;
}

}  // namespace

// The three required links are the window's frame, the row template and the parent of the rows.
// The code still checks the links for null before using them, so a template may leave out the
// others.
void mbWindow_ExchangeItem::describe(Type<mbWindow_ExchangeItem>& type) {
    using W = mbWindow_ExchangeItem;
    type.link("m_TopWindow", &W::m_TopWindow).required();
    type.link("m_ButtonBase", &W::m_ButtonBase).required();
    type.link("m_ButtonParent", &W::m_ButtonParent).required();
    type.link("m_Scroll", &W::m_Scroll);
    type.field("m_TopTitle", &W::m_TopTitle);
    type.link("m_Period", &W::m_Period);
    type.link("m_TotalPoint", &W::m_TotalPoint);
    type.link("m_NoneExchangeListObj", &W::m_NoneExchangeListObj);
    type.link("m_FilterObj", &W::m_FilterObj);
    type.link("m_ConfirmBaseItemParent", &W::m_ConfirmBaseItemParent);
    type.field("m_ConfirmPointObjs", &W::m_ConfirmPointObjs);
    type.link("m_ConfirmCenterLayoutElement", &W::m_ConfirmCenterLayoutElement);
    type.link("m_ConfirmExchangeItem", &W::m_ConfirmExchangeItem);
    type.link("m_ConfirmSourceItem", &W::m_ConfirmSourceItem);
    type.link("m_ConfirmExchangeUnitInfo", &W::m_ConfirmExchangeUnitInfo);
    type.link("m_ConfirmIconButton", &W::m_ConfirmIconButton);
    type.link("m_ConfirmGetItemName", &W::m_ConfirmGetItemName);
    type.link("m_ConfirmGetItemTips", &W::m_ConfirmGetItemTips);
    type.link("m_ConfirmSourceItemName", &W::m_ConfirmSourceItemName);
    type.link("m_ConfirmUseCount", &W::m_ConfirmUseCount);
    type.link("m_ConfirmBeforeCount", &W::m_ConfirmBeforeCount);
    type.link("m_ConfirmAfterCount", &W::m_ConfirmAfterCount);
    type.link("m_ConfirmBasePoint", &W::m_ConfirmBasePoint);
    type.link("m_ConfirmTotalPoint", &W::m_ConfirmTotalPoint);
    type.link("m_ConfirmRemainCountText", &W::m_ConfirmRemainCountText);
    type.link("m_DropDown", &W::m_DropDown);
    type.link("m_ConfirmExchangeBg", &W::m_ConfirmExchangeBg);
    type.link("m_ConfirmSourceBg", &W::m_ConfirmSourceBg);
    type.link("m_ResultGetItemTips", &W::m_ResultGetItemTips);
    type.link("m_ResultExchangeItem", &W::m_ResultExchangeItem);
    type.link("m_ResultExchangeUnitInfo", &W::m_ResultExchangeUnitInfo);
    type.method("OnClick_Back", &W::OnClick_Back);
    type.method("OnClick_DropDown", &W::OnClick_DropDown);
    type.method("OnClick_DecideExchangeItem", &W::OnClick_DecideExchangeItem);
    type.method("OnClick_ConfirmIcon", &W::OnClick_ConfirmIcon);
}

// Has to take effect before onStart, because requestLists reads the kind there to choose the
// request. An event id of 0 means not known yet; onSuccessGetExchangeInfo then takes one from the
// point list.
void mbWindow_ExchangeItem::SetExchangeType(bool isExchangeItem, int64_t evetId) {
    m_IsExchangeItem = isExchangeItem;
    m_EventId = evetId;
}

// The kind is set once OpenWin has returned, so this relies on onStart running later than that.
// The result is a null reference when no window was opened or the opened one lacks this component.
Ref<mbWindow_ExchangeItem> mbWindow_ExchangeItem::OpenAtView(mbView_Base& view, bool isExchangeItem) {
    view.OpenWin(WINNAME, {});
    Ref<GameObject> opened = view.windowObj();
    auto window = opened ? opened->getComponent<mbWindow_ExchangeItem>() : Ref<mbWindow_ExchangeItem>();
    if (auto* w = window.get()) w->SetExchangeType(isExchangeItem, 0);
    return window;
}

// ---- opening and loading

void mbWindow_ExchangeItem::onStart() {
    Init();
    if (auto* o = m_FilterObj.get()) o->setActive(false);
    if (auto* o = m_TopWindow.get()) o->setActive(false);
    // A filled list is what WaitLoad takes as arrived, so both are emptied before the requests go
    // out; one left over would end the wait too early.
    m_SelectExchangeInfo.reset();
    m_TradeList.reset();
    m_ItemList.reset();
    m_ListGivenUp = false;
    Common::cUnitIcon::Download();
    requestLists();
    if (auto* windows = mbWindowController::instance()) windows->OpenLoading(&gameObject(), {});
    startRoutine(WaitLoad(false));
    // Execute runs on the game manager, not on this window, since it waits for the window to be
    // destroyed and still has to enable the back button after that.
    startOnGameManager(Execute(), this);
}

// Two answers are needed for a display: the offers, and the items owned that they are compared
// with. onStart and endExchange both come through here, and a WaitLoad routine picks up the
// answers.
void mbWindow_ExchangeItem::requestLists() {
    Network::cNetworkListenerManager::GetUserItemList(this);
    if (m_IsExchangeItem)
        Network::cNetworkListenerManager::GetExchangeItemList(this);
    else
        Network::cNetworkListenerManager::GetExchangePointList(this);
}

// Waits, a frame at a time, for both lists and the unit icons; the answers may come in any order.
// The first load builds the window with InitSetDisplay, while a reload after an ended exchange
// only refreshes it with UpdateTopDisplay.
Routine mbWindow_ExchangeItem::WaitLoad(bool isUpdate) {
    while (!m_TradeList) co_await nextFrame();
    while (!m_ItemList) co_await nextFrame();
    while (!Common::cUnitIcon::Arrived()) co_await nextFrame();
    if (auto* windows = mbWindowController::instance()) windows->CloseLoading();
    // From here the window reads the back key itself in backButtonControl. Execute enables the
    // general back button again on both of its ways out.
    Sys::mbBackButtonManager::enableBackButton(false);
    // This lets Execute start handling the back key, and it makes onRequestDropped stop treating a
    // dropped list as a reason to close the window.
    m_Loaded = true;
    if (isUpdate)
        UpdateTopDisplay();
    else
        InitSetDisplay();
}

// A null reply is stored as an empty list rather than as none, so WaitLoad still goes on.
void mbWindow_ExchangeItem::onSuccessGetExchangeInfo(Network::cReply<Network::cExchangeInfoList> tradeList) {
    m_TradeList = tradeList ? *tradeList : Network::cExchangeInfoList{};
    // An event id that is already known is kept. Otherwise the last non-zero id in the list is
    // taken: ids 0, 7 and 9 give 9. Later calls to heldPoints and the point request depend on it.
    if (!m_IsExchangeItem && m_EventId == 0)
        for (const auto& points : m_TradeList->point_list)
            if (points.event_id != 0) m_EventId = points.event_id;
}

void mbWindow_ExchangeItem::onFailedGetExchangeInfo(int errorCode) {
    Sys::cDebug::LogError(Network::cErrorCode::GetErrorInfo(errorCode));
    if (auto* windows = mbWindowController::instance()) windows->CloseLoading();
}

void mbWindow_ExchangeItem::onSuccessGetUserItemList(Network::cReply<Network::cItemInfoList> list) {
    m_ItemList = list ? *list : Network::cItemInfoList{};
}

void mbWindow_ExchangeItem::onFailedGetUserItemList(int errorCode) {
    Sys::cDebug::LogError(Network::cErrorCode::GetErrorInfo(errorCode));
    if (auto* windows = mbWindowController::instance()) windows->CloseLoading();
}

// The pointer leads into m_TradeList, so it must not be kept across a reply or a reset that
// replaces the list.
const Network::cEventPointInfo* mbWindow_ExchangeItem::heldPoints() const {
    if (!m_TradeList) return nullptr;
    for (const auto& points : m_TradeList->point_list)
        if (points.event_id == m_EventId) return &points;
    return nullptr;
}

// An event with no entry counts as 0 points. A caller that must tell "no entry" from "no points"
// asks heldPoints instead, as OnClick_Item does.
int64_t mbWindow_ExchangeItem::GetPoint() const {
    const Network::cEventPointInfo* points = heldPoints();
    return points ? points->point : 0;
}

// ---- the list

mbUI_ExchangeItemButton* mbWindow_ExchangeItem::rowAt(size_t index) const {
    // Rows are found by child position, so the children of m_ButtonParent have to stay in the
    // order of exchange_list. An index past the last child gives null.
    auto* parent = m_ButtonParent.get();
    if (!parent || index >= parent->transform().childCount()) return nullptr;
    return parent->transform().child(index).gameObject().getComponent<mbUI_ExchangeItemButton>().get();
}

// Writes the offers into the rows, either by refilling the rows in place or by building them anew.
// Each row is handed a pointer to its entry in m_TradeList, so the rows are filled again after
// that list is replaced.
void mbWindow_ExchangeItem::fillRows(bool rebuild) {
    auto* parent = m_ButtonParent.get();
    auto* base = m_ButtonBase.get();
    if (!parent || !base || !m_TradeList) return;
    const auto& entries = m_TradeList->exchange_list;
    int64_t points = m_IsExchangeItem ? 0 : GetPoint();
    // The row callbacks hold a reference that is checked at the tap, so a tap arriving after the
    // window is gone does nothing.
    Ref<mbWindow_ExchangeItem> self(this);
    auto tap = [self](const Network::cExchangeInfo& info) {
        if (auto* w = self.get()) w->OnClick_Item(info);
    };
    auto iconTap = [self](const Network::cExchangeInfo& info) {
        if (auto* w = self.get()) w->OnClick_OpenUnitDetail2(info);
    };
    // Refilling keeps the scroll position and the scroll setting, which still fit because the
    // number of rows has not changed.
    if (!rebuild) {
        for (size_t i = 0; i < entries.size(); ++i) {
            auto* row = rowAt(i);
            if (!row) continue;
            row->InitButtonColor();
            row->SetDisplay(&entries[i], m_IsExchangeItem, m_ItemList ? &*m_ItemList : nullptr, points);
            row->SetTapfunc(tap);
            row->SetIconTapfunc(iconTap);
            row->gameObject().setActive(true);
        }
        return;
    }
    // Counting down keeps the remaining indices valid while children vanish. The removal has to be
    // immediate, as the child count is read again below to decide whether the list is empty.
    for (size_t i = parent->transform().childCount(); i-- > 0;)
        destroyImmediate(Ref<Object>(&parent->transform().child(i).gameObject()));
    float total = 0;
    for (const auto& entry : entries) {
        Ref<GameObject> made = instantiate(*base, &parent->transform(), false);
        auto* object = made.get();
        if (!object) continue;
        object->transform().setLocalPosition({0, 0, 0});
        object->transform().setLocalScale({1, 1, 1});
        auto row = object->getComponent<mbUI_ExchangeItemButton>();
        if (auto* r = row.get()) {
            r->SetDisplay(&entry, m_IsExchangeItem, m_ItemList ? &*m_ItemList : nullptr, points);
            r->SetTapfunc(tap);
            r->SetIconTapfunc(iconTap);
        }
        object->setActive(true);
        if (auto* rect = object->getComponent<RectTransform>().get()) total += Layout::minHeight(*rect);
    }
    if (auto* empty = m_NoneExchangeListObj.get()) empty->setActive(parent->transform().childCount() == 0);
    if (auto* scroll = m_Scroll.get()) {
        scroll->setVerticalNormalizedPosition(1);
        float spacing = 0;
        if (auto group = parent->getComponent<VerticalLayoutGroup>()) spacing = group->spacing();
        // Spacing lies between rows, so n rows have n - 1 gaps: three rows of 100 with a spacing
        // of 10 need 320. Scrolling is enabled when the view is lower than that; the empty case
        // avoids 0 - 1 on an unsigned size.
        float needed = total + spacing * static_cast<float>(entries.empty() ? 0 : entries.size() - 1);
        float height = 0;
        if (auto* rect = scroll->gameObject().getComponent<RectTransform>().get()) height = rect->size().y;
        scroll->setVertical(height < needed);
    }
}

// The period and the point total belong to the point exchange. For an item exchange the period's
// whole parent line is hidden and nothing is written.
void mbWindow_ExchangeItem::writePeriod() {
    if (auto* period = m_Period.get()) {
        if (Transform* line = period->transform().parent()) line->gameObject().setActive(!m_IsExchangeItem);
        if (m_IsExchangeItem || !m_TradeList) return;
        // The first offer with an end date of its own overrides the list's limit_date. With offer
        // dates of "", A and B the line shows the time left until A; if all are empty, limit_date
        // stands.
        std::string end = m_TradeList->limit_date;
        for (const auto& entry : m_TradeList->exchange_list)
            if (!entry.end_date.empty()) {
                end = entry.end_date;
                break;
            }
        period->setText(cLocalize::Get("ExchangeItemPeriodText2") + exchangeRemainText(end));
    }
    if (auto* total = m_TotalPoint.get(); total && !m_IsExchangeItem)
        total->setText(format("{0:#,0}", GetPoint()));
}

// The first display: rows are built before the top window is switched on, so it appears already
// filled when its opening direction starts.
void mbWindow_ExchangeItem::InitSetDisplay() {
    fillRows(true);
    std::string title = cLocalize::Get(m_IsExchangeItem ? "ExchangeItemTitle" : "ExchangeItemPointTitle");
    for (const auto& text : m_TopTitle)
        if (auto* t = text.get()) t->setText(title);
    writePeriod();
    if (auto* top = m_TopWindow.get()) {
        top->setActive(true);
        if (auto direction = top->getComponent<mbViewDirection>())
            direction->startDirection(true, false, true);
    }
}

void mbWindow_ExchangeItem::UpdateTopDisplay() {
    auto* parent = m_ButtonParent.get();
    // Rows can be refilled in place only when there is one for each offer. If an offer was added
    // or removed, say 5 rows for 4 offers, the list is rebuilt and scrolls back to the top.
    bool sameCount =
        parent && m_TradeList && parent->transform().childCount() == m_TradeList->exchange_list.size();
    fillRows(!sameCount);
    writePeriod();
}

// ---- a row tapped: the shortage or the confirmation

void mbWindow_ExchangeItem::openDialog(const std::string& text, const Ref<GameObject>& back,
                                       std::function<void()> onConfirm) {
    OpenWindow(WINDOW_EXCHANGE_COMMON, back);
    // The dialog is picked up as the current window, so this read has to follow OpenWindow
    // directly.
    Ref<GameObject> opened = windowObj();
    auto dialog = opened ? opened->getComponent<mbWindow_CommonDialog>() : Ref<mbWindow_CommonDialog>();
    if (auto* d = dialog.get()) {
        // Titled by the exchange it speaks for: the confirm button's own word ("OK") reads as no
        // title at all.
        d->setText(cLocalize::Get(m_IsExchangeItem ? "ExchangeItemTitle" : "ExchangeItemPointTitle"), text);
        d->setTapFunction(std::move(onConfirm), "", false);
    }
}

// Decides whether one exchange can be paid for. A shortage opens a notice and leaves the selection
// untouched; otherwise the confirmation opens. Larger counts are checked later, when OfferedCounts
// fills the count list.
void mbWindow_ExchangeItem::OnClick_Item(const Network::cExchangeInfo& info) {
    Ref<GameObject> self(&gameObject());
    // Confirming the notice makes this window the controller's current one again, so that the back
    // key works on the list.
    auto backToList = [self] {
        if (auto* windows = mbWindowController::instance()) windows->setWindowObj(self);
    };
    if (m_IsExchangeItem) {
        for (const auto& source : info.source_item_list) {
            int64_t owned =
                ownedCount(m_ItemList ? &*m_ItemList : nullptr, source.item_category, source.item_id);
            // The first source item that falls short is reported, with the missing amount: 10
            // needed and 7 owned gives 3.
            if (owned < source.item_count) {
                openDialog(format(cLocalize::Get("ExchangeItemShortageError"),
                                  static_cast<int32_t>(source.item_count - owned)),
                           self, backToList);
                return;
            }
        }
    } else if (!heldPoints() || heldPoints()->point < info.point) {
        // With a price of 300 and 120 points held the notice says 180. Without an entry for the
        // event, GetPoint is 0 and the full price is named.
        openDialog(format(cLocalize::Get("ExchangeItemPointShortageError"), info.point - GetPoint()), self,
                   backToList);
        return;
    }
    OpenWindow(WINDOW_EXCHANGE_CONFIRM, self);
    if (auto* filter = m_FilterObj.get()) {
        filter->setActive(true);
        if (auto direction = filter->getComponent<mbViewDirection>())
            direction->startDirection(true, false, false);
    }
    // A copy is kept, because the exchange's answer replaces the list the row's entry lives in
    // while the result still needs the offer. It has to be set before SetConfirmDisplay, which
    // returns at once without a selection.
    m_SelectExchangeInfo = info;
    SetConfirmDisplay();
}

// Lists the counts the player can choose, starting with 1, which is offered without a check since
// OnClick_Item has tested it. A limit of 0 means unlimited. With a limit of 5 and 2 already taken,
// 3 remain, so 2 and 3 are tried too if MAX_DROPDOWN_COUNT allows; the first count that cannot be
// paid ends the list.
std::vector<int> mbWindow_ExchangeItem::OfferedCounts(const Network::cExchangeInfo& info) const {
    std::vector<int> counts{1};
    int64_t highest = MAX_DROPDOWN_COUNT;
    int64_t remaining = info.limit - info.count;
    if (info.limit != 0 && remaining <= MAX_DROPDOWN_COUNT) highest = remaining;
    if (highest < 2) return counts;
    auto* self = const_cast<mbWindow_ExchangeItem*>(this);
    // CheckExchangeCount judges the selected offer, so the given one is put in its place for the
    // loop and the earlier selection is restored afterwards. An early return between the two would
    // leave the wrong offer selected.
    auto kept = self->m_SelectExchangeInfo;
    self->m_SelectExchangeInfo = info;
    for (int n = 2; n <= highest && CheckExchangeCount(n); ++n) counts.push_back(n);
    self->m_SelectExchangeInfo = kept;
    return counts;
}

// Whether the selected offer can be paid for this many times. At 120 points each, 500 points cover
// 4 exchanges (480) but not 5 (600). For items, every source has to be covered; the product is
// worked out in 64 bits.
bool mbWindow_ExchangeItem::CheckExchangeCount(int count) const {
    if (!m_SelectExchangeInfo) return false;
    const auto& info = *m_SelectExchangeInfo;
    if (!m_IsExchangeItem) return GetPoint() >= info.point * count;
    for (const auto& source : info.source_item_list)
        if (ownedCount(m_ItemList ? &*m_ItemList : nullptr, source.item_category, source.item_id) <
            static_cast<int64_t>(count) * source.item_count)
            return false;
    return true;
}

// Reads the count from the text of the chosen option, not from its position. A missing or empty
// list, a text that is no number, or a number below 1 all give 1.
int mbWindow_ExchangeItem::SelectedCount() const {
    auto* list = m_DropDown.get();
    if (!list || list->options().empty()) return 1;
    // The clamp keeps the index inside the options even if the list's value is out of step with
    // them.
    size_t index =
        static_cast<size_t>(std::clamp<int>(list->value(), 0, static_cast<int>(list->options().size()) - 1));
    try {
        return std::max(1, std::stoi(list->options()[index].text));
    } catch (const std::exception&) {
        return 1;
    }
}

// Fills the whole confirmation from m_SelectExchangeInfo. The same widgets serve both kinds of
// exchange, so each call also switches the parts of the other kind off.
void mbWindow_ExchangeItem::SetConfirmDisplay() {
    if (!m_SelectExchangeInfo) return;
    const auto& info = *m_SelectExchangeInfo;
    if (auto* layout = m_ConfirmCenterLayoutElement.get())
        layout->setMinHeight(m_IsExchangeItem ? CENTER_LAYOUTELEMENT_ITEM : CENTER_LAYOUTELEMENT_POINT);
    for (const auto& item : info.exchange_item_list) {
        showExchangeItem(item, m_ConfirmExchangeItem, m_ConfirmExchangeUnitInfo);
        if (auto* t = m_ConfirmGetItemName.get()) t->setText(exchangeNameWithCount(item));
        // The icon can be tapped for units only, as openUnitDetail has nothing to open for other
        // categories.
        if (auto* b = m_ConfirmIconButton.get())
            b->setInteractable(item.item_category == eItemCategory::Unit);
        if (auto* t = m_ConfirmGetItemTips.get()) t->setText(exchangeTipsOf(item));
    }
    // The count list starts from its one kept option.
    if (auto* list = m_DropDown.get()) {
        auto& options = list->options();
        // Options of the offer shown before are cut away, and the kept first option stands for the
        // count 1, which is why only counts above 1 are added.
        if (options.size() > 1) options.resize(1);
        for (int n : OfferedCounts(info))
            if (n > 1) list->addOptions({std::to_string(n)});
        // The choice goes back to the first option, so a count picked for an earlier offer is not
        // carried over. No change handler is needed, since the amounts are written below.
        list->setValueWithoutNotify(0);
        list->refreshShownValue();
    }
    // Has to be read after the list was rebuilt and reset; before that it would be the count
    // chosen for the previous offer.
    int n = SelectedCount();
    if (m_IsExchangeItem) {
        for (const auto& source : info.source_item_list) {
            if (auto* icon = m_ConfirmSourceItem.get()) {
                Common::cIconManager::LoadItemIcon(source.item_category, source.item_id);
                icon->setItemParameter(source.item_id, source.item_count, source.item_category,
                                       GM::eRarity::None);
                icon->setIcon();
            }
            int64_t owned =
                ownedCount(m_ItemList ? &*m_ItemList : nullptr, source.item_category, source.item_id);
            if (auto* t = m_ConfirmSourceItemName.get())
                t->setText(cLocalize::GetItemName(source.item_category, source.item_id));
            if (auto* t = m_ConfirmUseCount.get()) t->setText(std::to_string(source.item_count));
            if (auto* t = m_ConfirmBeforeCount.get()) t->setText(std::to_string(owned));
            if (auto* t = m_ConfirmAfterCount.get())
                t->setText(std::to_string(owned - source.item_count * n));
        }
        // Offers that end at some date get a different pair of frames from those without one.
        bool ends = !info.end_date.empty();
        putConfirmFrame(m_ConfirmExchangeBg, ends ? "Window112" : "Window107");
        putConfirmFrame(m_ConfirmSourceBg, ends ? "Window111" : "Window110");
    } else {
        int64_t points = GetPoint();
        if (auto* t = m_ConfirmBeforeCount.get()) t->setText(format("{0:#,0}", points));
        if (auto* t = m_ConfirmTotalPoint.get()) t->setText(format("{0:#,0}", points));
        if (auto* t = m_ConfirmAfterCount.get()) t->setText(format("{0:#,0}", points - info.point * n));
        if (auto* t = m_ConfirmBasePoint.get()) t->setText(std::to_string(info.point));
    }
    if (auto* o = m_ConfirmBaseItemParent.get()) o->setActive(m_IsExchangeItem);
    for (const auto& object : m_ConfirmPointObjs)
        if (auto* o = object.get()) o->setActive(!m_IsExchangeItem);
    // Shows how many exchanges are left, such as 3 for a limit of 5 with 2 taken. An unlimited
    // offer gets an empty text, which also clears the number of the offer shown before.
    if (auto* t = m_ConfirmRemainCountText.get())
        t->setText(info.limit != 0
                       ? format(cLocalize::Get("ExchangeItemPossibleCount"), info.limit - info.count)
                       : std::string());
}

// Only the amount left after the exchange depends on the chosen count, so only that text is
// rewritten. With 20 owned and a price of 5, choosing 3 shows 5.
void mbWindow_ExchangeItem::OnClick_DropDown() {
    if (!m_SelectExchangeInfo) return;
    const auto& info = *m_SelectExchangeInfo;
    int n = SelectedCount();
    auto* after = m_ConfirmAfterCount.get();
    if (!after) return;
    if (m_IsExchangeItem) {
        for (const auto& source : info.source_item_list)
            after->setText(std::to_string(
                ownedCount(m_ItemList ? &*m_ItemList : nullptr, source.item_category, source.item_id) -
                static_cast<int64_t>(n) * source.item_count));
    } else {
        after->setText(std::to_string(GetPoint() - info.point * n));
    }
}

// Sends the selected offer with the chosen count. The selection stays in place, because
// SetResultDisplay reads it when the answer comes.
void mbWindow_ExchangeItem::OnClick_DecideExchangeItem() {
    if (!m_SelectExchangeInfo) return;
    auto* windows = mbWindowController::instance();
    if (windows && windows->IsOpenLoading()) return;  // one exchange at a time
    int n = SelectedCount();
    if (m_IsExchangeItem)
        Network::cNetworkListenerManager::ExchangeItem(this, m_SelectExchangeInfo->shop_id, n);
    else
        Network::cNetworkListenerManager::ExchangePoint(this, m_SelectExchangeInfo->shop_id, m_EventId, n);
    if (!windows) return;
    // The controller holds no current window while the loading display opens, and the confirmation
    // is put back right after. It is thus still the current window when the answer arrives.
    Ref<GameObject> confirm = windows->windowObj();
    windows->setWindowObj({});
    windows->OpenLoading(&gameObject(), {});
    windows->setWindowObj(confirm);
}

// ---- the exchange's answer

void mbWindow_ExchangeItem::onSuccessExchangeItem(Network::cReply<Network::cExchangeResultInfo> result) {
    auto* windows = mbWindowController::instance();
    if (windows) windows->CloseLoading();
    OpenWindow(WINDOW_EXCHANGE_RESULT, {});
    // Comes before the lists are refreshed; it uses the copied offer and the count list, not
    // m_TradeList.
    SetResultDisplay();
    if (result) {
        // The answer carries the new item, offer and point lists, so no further request is needed.
        // A null answer leaves the old lists standing. limit_date is not replaced and stays that
        // of the earlier reply.
        m_ItemList = Network::cItemInfoList{result->item_list};
        if (!m_TradeList) m_TradeList = Network::cExchangeInfoList{};
        m_TradeList->exchange_list = result->exchange_list;
        m_TradeList->point_list = result->point_list;
    }
    UpdateTopDisplay();
}

// Multiplies what one exchange gives by the count that was chosen: 3 exchanges of 10 items show
// 30. The count list must still be as it was when the request was sent.
void mbWindow_ExchangeItem::SetResultDisplay() {
    int n = SelectedCount();
    if (m_SelectExchangeInfo)
        for (const auto& item : m_SelectExchangeInfo->exchange_item_list) {
            if (auto* t = m_ResultGetItemTips.get())
                t->setText(format(cLocalize::Get("ExchangeItemResultText"),
                                  cLocalize::GetItemName(item.item_category, item.item_id),
                                  static_cast<int64_t>(n) * item.item_count));
            showExchangeItem(item, m_ResultExchangeItem, m_ResultExchangeUnitInfo);
        }
    // The exchange is done, so the selection is dropped; until another row is tapped, the confirm
    // handlers return without doing anything.
    m_SelectExchangeInfo.reset();
}

void mbWindow_ExchangeItem::onFailedExchangeItem(int errorCode) {
    Sys::cDebug::LogError(Network::cErrorCode::GetErrorInfo(errorCode));
    endExchange(cLocalize::Get("ExchangeItemNotFoundError"));
}

void mbWindow_ExchangeItem::onRequestDropped(Network::eListenerType type) {
    using T = Network::eListenerType;
    if (type == T::ExchangeItem || type == T::ExchangePoint)
        endExchange(cLocalize::Get("Error_NetworkConnectionFailed"));
    // A list given up before the window first showed leaves it nothing to show: the player hears
    // that the connection failed, and the window closes rather than stay an empty shade. Both lists
    // given up together say so once.
    bool list =
        type == T::GetExchangeItemList || type == T::GetExchangePointList || type == T::GetUserItemList;
    if (!list || m_Loaded || m_ListGivenUp) return;
    // Set before the dialog opens, so that the second dropped list finds it and returns.
    m_ListGivenUp = true;
    if (auto* windows = mbWindowController::instance()) windows->CloseLoading();
    Ref<mbWindow_ExchangeItem> self(this);
    openDialog(cLocalize::Get("Error_NetworkConnectionFailed"), {}, [self] {
        // This ends the loop in Execute, which then closes and destroys the window.
        if (auto* w = self.get()) w->m_Execute = eExecute::Close;
    });
}

// The exchange ended without a result: the notice, and the lists read anew behind it.
void mbWindow_ExchangeItem::endExchange(const std::string& text) {
    auto* windows = mbWindowController::instance();
    if (windows) windows->CloseLoading();
    Ref<mbWindow_ExchangeItem> self(this);
    openDialog(text, {}, [self] {
        if (auto* w = self.get()) w->OnClick_Back();
    });
    // The notice is remembered here because the loading display below is opened with no current
    // window; afterwards the notice is made current again.
    Ref<GameObject> dialog = windows ? windows->windowObj() : Ref<GameObject>();
    // WaitLoad looks at this list first, so it has to be empty before the routine starts or the
    // wait would run past it with old offers. The item list is emptied next, and both before
    // requestLists, so that no new answer is wiped out.
    m_TradeList.reset();
    startRoutine(WaitLoad(true));
    m_ItemList.reset();
    requestLists();
    if (windows) {
        windows->setWindowObj({});
        windows->OpenLoading(&gameObject(), {});
        windows->setWindowObj(dialog);
    }
}

// ---- unit detail

void mbWindow_ExchangeItem::openUnitDetail(const Network::cExchangeInfo& info, bool fromConfirm) {
    // Opens the detail of the first unit the offer gives. Offers without a unit, or whose unit
    // comes without unit_info, open nothing.
    for (const auto& item : info.exchange_item_list) {
        if (item.item_category != eItemCategory::Unit) continue;
        if (!item.unit_info) return;
        auto* windows = mbWindowController::instance();
        if (!windows) return;
        windows->SetRendererEnableShortcut(false);
        windows->SetRendererEnableSimpleDetail(false);
        // The window to return to is read before the current one is cleared; coming from the
        // confirmation, the other order would hand OpenDetail an empty reference.
        Ref<GameObject> back = windows->windowObj();
        if (fromConfirm) windows->setWindowObj({});
        mbWindow_UnitDetail2::OpenDetail(this, *item.unit_info, back, false);
        return;
    }
}

void mbWindow_ExchangeItem::OnClick_OpenUnitDetail2(const Network::cExchangeInfo& info) {
    openUnitDetail(info, false);
}

void mbWindow_ExchangeItem::OnClick_ConfirmIcon() {
    if (m_SelectExchangeInfo) openUnitDetail(*m_SelectExchangeInfo, true);
}

// ---- back and closing

void mbWindow_ExchangeItem::OnClick_Back() {
    auto* windows = mbWindowController::instance();
    if (!windows) return;
    Ref<GameObject> current = windows->windowObj();
    if (current) {
        // A unit detail on top is not handled here, so the press leaves the windows beneath it as
        // they are.
        if (current->getComponent<mbWindow_UnitDetail2>()) return;
        // Acts only if the current window is this one or one from its own window list, so that a
        // window opened by something else is not closed from here.
        bool ours =
            current.get() == &gameObject() || CheckWindowList(mbWindowController::windowName(*current));
        if (!ours) return;
        if (current->activeSelf()) ActiveWindow();
    }
    Ref<GameObject> back = GetReturnBackWin();
    if (auto* b = back.get()) {
        if (b != &gameObject()) {
            // The window to go back to is another one, so it is opened again by its name.
            OpenWindow(mbWindowController::windowName(*b), {});
        } else {
            // Back on the list: this window becomes current, the filter plays its closing
            // direction, or is just switched off if it has none, and the top window is shown again
            // if it was hidden.
            windows->setWindowObj(back);
            if (auto* filter = m_FilterObj.get()) {
                if (auto direction = filter->getComponent<mbViewDirection>())
                    direction->startDirection(false, true, false);
                else
                    filter->setActive(false);
            }
            if (auto* top = m_TopWindow.get(); top && !top->activeSelf()) {
                top->setActive(true);
                if (auto direction = top->getComponent<mbViewDirection>())
                    direction->startDirection(true, false, true);
            }
        }
        return;
    }
    // With no window left to go back to, the whole exchange window closes: Execute sees the change
    // and leaves its loop.
    m_Execute = eExecute::Close;
}

// Called by Execute in each frame once the lists are loaded. The key is ignored while the loading
// display is open, so an exchange cannot be left before its answer, and while the window's own
// direction is running.
void mbWindow_ExchangeItem::backButtonControl() {
    auto* windows = mbWindowController::instance();
    if (windows && windows->IsOpenLoading()) return;
    if (!Input::backDown()) return;
    if (auto direction = gameObject().getComponent<mbViewDirection>();
        direction && direction->isRunDirection())
        return;
    OnClick_Back();
}

// Lives from onStart until the window is gone. The window is held through a reference that is
// tested again after each frame, because it can be destroyed while the routine is suspended.
Routine mbWindow_ExchangeItem::Execute() {
    Ref<mbWindow_ExchangeItem> self(this);
    m_Execute = eExecute::None;
    while (self && self->m_Execute == eExecute::None) {
        if (self->m_Loaded) self->backButtonControl();
        co_await nextFrame();
    }
    // The window went away by other means. The back button is enabled here too, since WaitLoad may
    // have disabled it and the screen would stay without one.
    if (!self) {
        Sys::mbBackButtonManager::enableBackButton(true);
        co_return;
    }
    // Closed with no window manager too, as the window's routine ends either way.
    if (auto* windows = mbWindowController::instance()) windows->setWindowObj(self->object());
    // The general back button comes back only after the window has closed, so a press during the
    // closing does not reach the screen behind it.
    co_await closeAndDestroy(Ref<mbWindow_Base>(self.get()), false);
    Sys::mbBackButtonManager::enableBackButton(true);
}

}  // namespace Braxo::View
