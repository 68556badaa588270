/*
 * Shows the session's units as cards in a recycled grid and opens the growth and sort windows over
 * it. On entry the Init routine waits for the icons and the session's unit list, has the list
 * sorted, fills the grid and then lets the opening direction play. m_UnitList is the sorted list
 * that the cards index into, and a card is filled again by index as the grid scrolls. The item
 * list comes separately, so its answer can add caution marks to cards already on show. Callbacks
 * kept by the grid, the cards and the sort window hold a Ref to the view and test it before use.
 */
#include "screens/units/view_unit_list.h"

#include "content/icon_classes.h"
#include "content/localize.h"
#include "core/debug.h"
#include "core/local_value.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "framework/back_button_manager.h"
#include "framework/grid_scroll_control.h"
#include "framework/view_controller.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "screens/screen_kit.h"
#include "screens/units/grid_cells.h"
#include "screens/units/unit_info.h"
#include "screens/units/unit_sort.h"
#include "screens/units/unit_sort_manager.h"
#include "screens/units/view_party_formation.h"
#include "screens/units/window_unit_detail.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/records/item_records.h"
#include "server/records/unit_records.h"

namespace Braxo::View {

using Network::cNetworkListenerManager;
using Network::cUnitData;
using Sys::cGlobalValue;
using UI::mbUI_UnitInfo;

namespace {
// Read afresh at each use, so the mode label and the sort value shown on the cards follow the same
// stored mode.
int storedUnitMode() {
    return static_cast<int>(Sys::cUnitSortManager::instance().GetSortMode(eView::UnitList));
}
using ScreenKit::logError;

}  // namespace

void mbView_UnitList::describe(Type<mbView_UnitList>& type) {
    type.link("m_SortModeText", &mbView_UnitList::m_SortModeText);
    type.link("m_Scroll", &mbView_UnitList::m_Scroll);
    type.method("OnClick_Back", &mbView_UnitList::OnClick_Back);
    type.method("OnClick_OpenSortWindow", &mbView_UnitList::OnClick_OpenSortWindow);
}

void mbView_UnitList::OnEnter(OnEnterHandler handler) {
    mbView_Base::OnEnter(std::move(handler));
    // Only starts the download: Init polls Arrived() before it shows any card, and OnLeave makes
    // the matching Unload call.
    Common::cUnitIcon::Download();
    CreateGenericShortcut(nullptr);
    Sys::cLocalValue::setIsOpenUnitList(true);
    auto* w = mbWindowController::instance();
    auto* window = w ? w->windowObj().get() : nullptr;
    // The growth window enters the view again as it closes: it is still the current window, already
    // hidden by its closing, and the list is sorted again in place.
    if (window && window->getComponent<mbWindow_UnitDetail>()) {
        if (auto* views = mbViewController::instance()) views->SetRendererEnable(true);
        UpdateUnitList();
        return;
    }
    // With another window still active, Init is not started, so no second loading window or
    // opening direction runs beneath it.
    if (!window || !window->activeSelf()) startRoutine(Init());
}

// The sorting code sits on the sort window's component, so the window is looked up even when the
// player never opened it. The result is read back from the session. Without the window or a
// session list nothing is sorted, and m_UnitList takes whatever unitListSort already holds.
void mbView_UnitList::sortStored() {
    auto window = GetTargetWin(GM::cLocalize::Get("WindowName_UnitSort"));
    auto* sorter = window ? window->getComponent<mbWindow_UnitSort>().get() : nullptr;
    auto& session = cGlobalValue::instance();
    if (sorter && session.unitList) sorter->SortUnit(eView::UnitList, *session.unitList);
    m_UnitList = session.unitListSort;
}

// The shared pointer taken first keeps the view alive across the waits below.
Routine mbView_UnitList::Init() {
    auto self = std::static_pointer_cast<mbView_UnitList>(shared_from_this());
    if (auto* w = mbWindowController::instance()) w->OpenLoading(&self->gameObject(), nullptr);
    // A list already in the session counts as up to date, so the request goes out only when there
    // is none. Both flags are set before it, so that even an immediate answer is not overwritten.
    self->m_IsUnitInfoUpdate = static_cast<bool>(cGlobalValue::instance().unitList);
    self->m_UnitListFailed = false;
    if (!self->m_IsUnitInfoUpdate) cNetworkListenerManager::getUserUnitList(self.get());
    while (!Common::cUnitIcon::Arrived()) co_await nextFrame();
    // A failed list request shows the view without units, so that the player can leave it.
    while (!self->m_IsUnitInfoUpdate && !self->m_UnitListFailed) co_await nextFrame();
    self->sortStored();
    self->SetDisplay();
    // The direction starts later, from the callback that SetDisplay hands over. The routine
    // therefore waits for it to begin and then for it to end; waiting for the end alone would pass
    // at once and unlock the back button too early.
    auto running = [&] { return self->m_viewDirection && self->m_viewDirection->isRunDirection(); };
    while (!running()) co_await nextFrame();
    while (running()) co_await nextFrame();
    Sys::mbBackButtonManager::enableBackButton(true);
}

// The grid is filled while the loading window from Init is still up; that window closes only in
// startInDirection, once the wait for unloading assets is over.
void mbView_UnitList::SetDisplay() {
    SetUnitListData(true);
    Ref<mbView_UnitList> self(this);
    startWaitUnloadAssets([self] {
        if (auto* view = self.get()) view->startInDirection();
    });
}

void mbView_UnitList::startInDirection() {
    if (auto* w = mbWindowController::instance()) w->CloseLoading();
    // The back button stays locked during the opening; Init unlocks it when the direction has
    // ended.
    Sys::mbBackButtonManager::enableBackButton(false);
    startCurrentViewDirection(true, false);
}

// A listener number of 0 means not registered yet. Without this test each refill would add another
// listener, and one scrolled cell would be filled several times.
void mbView_UnitList::listenToGrid() {
    if (m_scrollListener != 0 || !m_Scroll) return;
    Ref<mbView_UnitList> self(this);
    m_scrollListener =
        m_Scroll->OnScroll.addListener([self](Ref<GameObject> cell, int number, int arrayNumber) {
            if (auto* view = self.get()) view->SetScrollItem(std::move(cell), number, arrayNumber);
        });
}

// Pass true to ask for the item list again as well, false to keep the one at hand, as after a
// change of sorting.
void mbView_UnitList::SetUnitListData(bool isItemUpdate) {
    if (auto* text = m_SortModeText.get())
        text->setText(GM::cLocalize::Get(
            format("UnitSort_Mode{0:D3}", mbWindow_UnitSort::ModeLabelNumber(storedUnitMode()))));
    auto* grid = m_Scroll.get();
    if (grid) {
        listenToGrid();
        int count = m_UnitList ? static_cast<int>(m_UnitList->unit_list.size()) : 0;
        int made = grid->SetCount(count);
        if (made > 0) grid->ScrollInit(false);
        if (made < count) grid->SetScrollStart();
        // Child i is taken to show unit i. With 30 cards for 200 units this fills cards 0 to 29,
        // and the other units appear through SetScrollItem; with 5 units it stops after index 4.
        if (auto* content = gridContent(grid))
            for (size_t i = 0; i < content->transform().childCount() && static_cast<int>(i) < count; ++i)
                if (auto card = content->transform().child(i).gameObject().getComponent<mbUI_UnitInfo>())
                    SetUnitIconParam(*card, static_cast<int>(i));
    }
    if (isItemUpdate) {
        // Cards filled between here and the answer get no caution mark from SetUnitIconParam;
        // onSuccessGetUserItemList sets it on them.
        m_ItemList = nullptr;
        cNetworkListenerManager::GetUserItemList(this);
    }
}

// An index outside the list leaves the card as it was. Cards are reused for other units, so the
// marks, the sort value and the tap handler are all set anew on each fill.
void mbView_UnitList::SetUnitIconParam(mbUI_UnitInfo& info, int num) {
    if (!m_UnitList || num < 0 || num >= static_cast<int>(m_UnitList->unit_list.size())) return;
    const cUnitData& unit = m_UnitList->unit_list[static_cast<size_t>(num)];
    info.setUnitParameter(&unit);
    info.SwitchSortIcon(mbWindow_UnitSort::CardSortIndex(storedUnitMode()));
    info.setUnitDisable();
    info.SetMark(nullptr);
    Ref<mbView_UnitList> self(this);
    auto tap = [self](const cUnitData& u) {
        if (auto* view = self.get()) view->OnClick_Icon(u);
    };
    info.SetTapFunction(tap, tap);
    if (m_ItemList)
        info.SetSpriteCautionMark(mbView_PartyFormation::IsSpriteCautionMark(unit.unit_id, m_ItemList.get()));
    info.gameObject().setActive(true);
}

// The number is the unit's index in m_UnitList; the grid's third argument is not needed.
void mbView_UnitList::SetScrollItem(Ref<GameObject> obj, int number, int) {
    if (!m_UnitList) return;
    auto* card = unitCardFor(obj.get(), number, static_cast<int>(m_UnitList->unit_list.size()));
    if (!card) return;
    SetUnitIconParam(*card, number);
    syncCardAnimation(*obj, gridContent(m_Scroll.get()));
}

void mbView_UnitList::OnClick_Icon(const cUnitData& unitD) {
    std::string name = GM::cLocalize::Get("WindowName_UnitDetail");
    // The growth window comes with unit growth; without its template a tap does nothing.
    if (!mbWindowController::GetTargetObj(name, m_WindowsObj)) return;
    // The unit is handed over through a static call, so it must be set before the window opens.
    mbWindow_UnitDetail::SetUnit(unitD.unit_id);
    OpenWin(name, {});
}

void mbView_UnitList::UpdateUnitList() {
    refillSortedCards(
        m_Scroll.get(), m_UnitList, [this] { sortStored(); },
        [this](UI::mbUI_UnitInfo& card, int index) { SetUnitIconParam(card, index); });
    m_ItemList = nullptr;
    cNetworkListenerManager::GetUserItemList(this);
}

void mbView_UnitList::OnClick_OpenSortWindow() {
    OpenWin(GM::cLocalize::Get("WindowName_UnitSort"), {});
    auto* w = mbWindowController::instance();
    auto* window = w ? w->windowObj().get() : nullptr;
    if (!window) return;
    window->transform().setAsLastSibling();
    auto sorter = window->getComponent<mbWindow_UnitSort>();
    if (!sorter) return;
    // The sorter gets the full session list, not the sorted one on show, so units left out by an
    // earlier filter can come back.
    sorter->SetUnitList(cGlobalValue::instance().unitList);
    Ref<mbView_UnitList> self(this);
    sorter->SetTapFunction(
        [self] {
            auto* view = self.get();
            if (!view) return;
            view->m_UnitList = cGlobalValue::instance().unitListSort;
            if (auto* grid = view->m_Scroll.get()) {
                // The new list may be much shorter, say 8 units after 120, so the grid is reset
                // before it is given its new count.
                resetGrid(*grid);
            }
            view->SetUnitListData(false);
        },
        nullptr);
}

void mbView_UnitList::OnClick_Back() {
    Ref<mbView_UnitList> self(this);
    changeView(
        eView::Unit,
        [self] {
            if (auto* v = self.get()) v->activeGenericShortcutDelegate();
        },
        true);
}

void mbView_UnitList::OnLeave(OnLeaveHandler handler) {
    Common::cUnitIcon::Unload();
    mbView_Base::OnLeave(std::move(handler));
    if (auto* w = mbWindowController::instance())
        if (w->windowObj()) {
            // The window is also forgotten here; otherwise the next OnEnter could take a leftover
            // growth window for one just closing and skip Init.
            if (auto* views = mbViewController::instance()) views->SetRendererEnable(true);
            w->setWindowObj(nullptr);
        }
    if (auto* grid = m_Scroll.get()) {
        resetGrid(*grid);
    }
}

// The reply itself is not read: the flag releases Init, which takes the units from the session.
void mbView_UnitList::onSuccessGetUserUnitList(Network::cReply<Network::cUserUnitList>) {
    m_IsUnitInfoUpdate = true;
}

void mbView_UnitList::onFailedGetUserUnitList(int errorCode) {
    logError(errorCode);
    m_UnitListFailed = true;
    if (auto* w = mbWindowController::instance()) w->CloseLoading();
}

// Updates the one unit in the session's full list; the sorted list and the cards on show are not
// touched here.
void mbView_UnitList::onSuccessGetUserUnitInfo(Network::cReply<cUnitData> unitData) {
    if (auto& units = cGlobalValue::instance().unitList; units && unitData)
        units->updateUnitInfo(unitData.get());
    m_IsUnitInfoUpdate = true;
}

void mbView_UnitList::onFailedGetUserUnitInfo(int errorCode) {
    logError(errorCode);
}

void mbView_UnitList::onSuccessGetUserItemList(Network::cReply<Network::cItemInfoList> itemList) {
    m_ItemList = std::move(itemList);
    auto* w = mbWindowController::instance();
    auto* window = w ? w->windowObj().get() : nullptr;
    // The list is kept even while a window is open; only the redrawing of the marks is skipped.
    if (!m_ItemList || (window && window->activeSelf())) return;
    auto* content = gridContent(m_Scroll.get());
    if (!content) return;
    // Marks go by the unit id each card holds now, not by its place, since scrolling changes which
    // unit a card shows. Inactive cards are left out and get their mark when they are next filled.
    for (Transform* child : content->transform().children())
        if (child->gameObject().activeSelf())
            if (auto card = child->gameObject().getComponent<mbUI_UnitInfo>())
                card->SetSpriteCautionMark(
                    mbView_PartyFormation::IsSpriteCautionMark(card->GetUnitId(), m_ItemList.get()));
}

void mbView_UnitList::onFailedGetUserItemList(int) {
    auto* w = mbWindowController::instance();
    if (!w) return;
    w->CloseLoading();
    SetWinText(GM::cLocalize::Get("UnitList_ItemListFailed"));
}

}  // namespace Braxo::View
