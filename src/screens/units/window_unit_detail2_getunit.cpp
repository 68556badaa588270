// The exchange-card choice of the unit detail window: the grid of the units a card can become,
// sortable and filtered in the window alone, the page of a tapped unit, the two confirmations, the
// exchange and its acquisition presentation.
#include <algorithm>

#include "content/localize.h"
#include "core/debug.h"
#include "core/local_value.h"
#include "core/sound/voice.h"
#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "framework/back_button_manager.h"
#include "framework/common_dialog.h"
#include "framework/view_base.h"
#include "framework/view_controller.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "screens/title_home/home_unit_image.h"
#include "screens/units/grid_cells.h"
#include "screens/units/unit_info.h"
#include "screens/units/unit_sort.h"
#include "screens/units/window_get_unit.h"
#include "screens/units/window_unit_detail2.h"
#include "server/error_code.h"
#include "server/network_listener_manager.h"
#include "server/records/gift_records.h"

namespace Braxo::View {

using Network::cUnitData;

namespace {

// These names open the windows, and GetUnit and Common are also compared with windowName in
// getUnitBackKey, so a renamed window has to change here for both uses.
constexpr const char* WINDOW_CONFIRMGETUNIT = "ConfirmGetUnit";
constexpr const char* WINDOW_GETUNIT = "GetUnit";
constexpr const char* WINDOW_COMMON = "Common";

mbWindowController* guWindows() {
    return mbWindowController::instance();
}

mbView_Base* guCurrentView() {
    auto* views = mbViewController::instance();
    return views ? views->GetViewBase(views->GetCurrentView()).get() : nullptr;
}

// Tells the detail window by its component, not its name; a null window gives false, so callers
// may pass the current window unchecked.
bool guIsDetailWindow(const GameObject* window) {
    return window && window->getComponent<mbWindow_UnitDetail2>();
}

std::string guName(const GameObject& window) {
    return mbWindowController::windowName(window);
}

}  // namespace

// Puts the window into its exchange list state. The sort mode and the three filters come from the
// window's own fields, unlike the party list, which asks cUnitSortManager for its mode.
void mbWindow_UnitDetail2::GetUnitInit() {
    m_IsGetUnit = false;
    if (auto* mask = m_GetUnitMask.get()) mask->setActive(false);
    if (auto* close = m_MainCloseButton.get()) close->setActive(false);
    for (const Ref<GameObject>& button : m_GetUnitButtonObjs)
        if (auto* b = button.get()) b->setActive(true);
    // The remainder keeps the mode inside the range of the label keys, and D3 pads it to three
    // digits: a remainder of 4 looks up UnitSort_Mode004.
    if (auto* text = m_SortModeText.get())
        text->setText(GM::cLocalize::Get(
            format("UnitSort_Mode{0:D3}", m_LocalSortMode % mbWindow_UnitSort::SORT_MODE_NUM)));
    m_AccList = nullptr;
    openGetUnitList();
    // m_GetUnitList is a filtered copy; m_GetUnitAllList keeps every unit, so that a filter
    // loosened later can bring units back. A null list counts as an empty one.
    const auto units = m_GetUnitAllList.getAbleExchangeUnitList();
    m_GetUnitList = mbWindow_UnitSort::FilterAndSort(
        units ? *units : std::vector<cUnitData>{}, m_LocalSortMode, m_IsLocalNarrowDownClass,
        m_IsLocalNarrowDownElem, m_IsLocalNarrowDownRarity, nullptr);
    fillGetUnitGrid();
}

// The list is opened with no window to go back to. Background and page are hidden here and stay so
// until UnitUpdateAction has a unit ready to show.
void mbWindow_UnitDetail2::openGetUnitList() {
    OpenWindow(WINDOW_UNITLIST, {});
    if (auto* bg = m_BGObject.get()) bg->setActive(false);
    if (auto* page = m_MainWindow.get()) page->setActive(false);
}

// Rebuilds the grid from m_GetUnitList. It runs at the start and again after each confirmed sort,
// so everything in it has to bear repeating.
void mbWindow_UnitDetail2::fillGetUnitGrid() {
    auto* grid = m_UnitListScroll.get();
    if (!grid) return;
    // Zero means that no listener is registered yet. Without this test every refill would add
    // another, and one scrolled cell would be set several times over.
    if (m_ScrollListener == 0) {
        Ref<mbWindow_UnitDetail2> self(this);
        m_ScrollListener = grid->OnScroll.addListener([self](Ref<GameObject> cell, int number, int) {
            if (auto* window = self.get()) window->SetScrollItem(std::move(cell), number);
        });
    }
    resetGrid(*grid);
    const int count = static_cast<int>(m_GetUnitList.size());
    const int made = grid->SetCount(count);
    if (made > 0) grid->ScrollInit(false);
    if (made < count) grid->SetScrollStart();
    // Cards that exist already are filled directly, and the rest through OnScroll. Both bounds are
    // needed, as the grid may hold more children than units or fewer: with 12 children and 40
    // units this loop sets 0 to 11.
    if (auto* content = gridContent(grid))
        for (size_t i = 0; i < content->transform().childCount() && static_cast<int>(i) < count; ++i)
            if (auto card = content->transform().child(i).gameObject().getComponent<UI::mbUI_UnitInfo>())
                setGetUnitCard(*card, static_cast<int>(i), mbWindow_UnitSort::CardSortIndex(m_LocalSortMode));
}

void mbWindow_UnitDetail2::setGetUnitCard(UI::mbUI_UnitInfo& card, int index, int stat) {
    // The number comes from the grid, so it is checked against the present list, which a filter
    // may have made shorter.
    if (index < 0 || index >= static_cast<int>(m_GetUnitList.size())) return;
    const cUnitData& unit = m_GetUnitList[static_cast<size_t>(index)];
    card.setUnitParameter(&unit);
    card.SwitchSortIcon(stat);
    card.setUnitDisable();
    card.SetCompletedAcquisitionMark(!unit.is_new);
    Ref<mbWindow_UnitDetail2> self(this);
    // The callback holds a Ref and not a bare pointer: it is tested at the tap, when the window
    // may be gone.
    auto open = [self](const cUnitData& u) {
        if (auto* window = self.get()) window->OnClick_UnitIcon(u);
    };
    card.SetTapFunction(open, open);
    card.gameObject().setActive(true);
}

// The grid's listener ends here for both lists, so the mode has to be settled first: the same
// number indexes m_UnitList in party mode and m_GetUnitList in exchange mode.
void mbWindow_UnitDetail2::SetScrollItem(Ref<GameObject> cell, int number) {
    if (isPartyListMode()) {
        setPartyScrollItem(std::move(cell), number);
        return;
    }
    auto* card = unitCardFor(cell.get(), number, static_cast<int>(m_GetUnitList.size()));
    if (!card) return;
    setGetUnitCard(*card, number, 1);
}

// One sort button serves three lists. Custom skill and party modes go to their own sort windows;
// past those, anything but the exchange list is ignored.
void mbWindow_UnitDetail2::OnClick_OpenSort() {
    if (m_OpenType == eOpenType::CustomSkill) {
        openCustomSort();
        return;
    }
    if (isPartyListMode()) {
        openPartySort();
        return;
    }
    if (m_OpenType != eOpenType::GetUnit) return;
    auto* w = guWindows();
    if (!w) return;
    // Read before the sort window opens, since opening changes the current window and this one is
    // needed as the way back.
    Ref<GameObject> list = w->windowObj();
    OpenWindow(GM::cLocalize::Get("WindowName_UnitSort"), list);
    Ref<GameObject> opened = w->windowObj();
    auto sort = opened ? opened->getComponent<mbWindow_UnitSort>() : nullptr;
    if (!sort) return;
    // Hands the present mode and filters to the sort window, so that it opens showing what the
    // list already uses.
    sort->SetLocalSort(static_cast<Sys::eSortMode>(m_LocalSortMode), m_IsLocalNarrowDownElem,
                       m_IsLocalNarrowDownClass, m_IsLocalNarrowDownRarity);
    Ref<mbWindow_UnitDetail2> self(this);
    Ref<mbWindow_UnitSort> sorter(sort.get());
    sort->SetTapFunction(
        [self, sorter] {
            // Both windows are looked up again when the choice is confirmed, as either may have
            // been destroyed meanwhile.
            auto* window = self.get();
            auto* s = sorter.get();
            if (!window || !s) return;
            window->m_LocalSortMode = static_cast<int>(s->GetLocalSortMode());
            window->m_IsLocalNarrowDownElem = s->GetLocalNarrowDownElem();
            window->m_IsLocalNarrowDownClass = s->GetLocalNarrowDownClass();
            window->m_IsLocalNarrowDownRarity = s->GetLocalNarrowDownRarity();
            // Filters the full list again rather than the one on show; otherwise each confirmation
            // could only narrow the result of the last.
            const auto units = window->m_GetUnitAllList.getAbleExchangeUnitList();
            window->m_GetUnitList = mbWindow_UnitSort::FilterAndSort(
                units ? *units : std::vector<cUnitData>{}, window->m_LocalSortMode,
                window->m_IsLocalNarrowDownClass, window->m_IsLocalNarrowDownElem,
                window->m_IsLocalNarrowDownRarity, nullptr);
            if (auto* text = window->m_SortModeText.get())
                text->setText(GM::cLocalize::Get(format(
                    "UnitSort_Mode{0:D3}", window->m_LocalSortMode % mbWindow_UnitSort::SORT_MODE_NUM)));
            window->fillGetUnitGrid();
        },
        [] {});
}

// ---- the page of a unit

void mbWindow_UnitDetail2::OnClick_UnitIcon(const cUnitData& unitD) {
    SetUnit(unitD);
    auto* w = guWindows();
    if (!w) return;
    Ref<GameObject> list = w->windowObj();
    OpenWindow(WINDOW_NAME, list);
    w->setWindowObj(Ref<GameObject>(&gameObject()));
    startRoutine(UnitUpdateAction(unitD));
}

// The unit is taken by value because the routine runs on over later frames, when the card's
// reference may no longer hold.
Routine mbWindow_UnitDetail2::UnitUpdateAction(cUnitData unit) {
    SetUnit(unit);
    // Stays false until the opening animation is over, so isInitEnd covers the picture, the model
    // and the animation together.
    isInitEnd = false;
    m_PassiveSkill = GM::ePassiveSkill::None;
    setup();
    if (auto* image = m_UnitImage.get()) image->setUnit(unit.unit_id, true);
    while (m_UnitImage && m_UnitImage->IsLoading()) co_await nextFrame();
    // With no parent to hang a model on, none will arrive; counting the load as ended lets the
    // wait after apply() pass at once.
    m_ModelLoadEnded = !m_3DCharaParent;
    apply();
    // A model that cannot be made leaves the page without one rather than closed for ever.
    while (!m_3DChara && !m_ModelLoadEnded) co_await nextFrame();
    // The shortcut bar is put away while a page is up; OnClick_GetUnitBack turns both of these
    // settings back on.
    if (auto* view = guCurrentView()) view->ActiveGenericShortcutBottomFilter(false);
    if (auto* views = mbViewController::instance()) views->SetRendererEnableShortcut(false);
    // Shown only now, with picture and model settled, so the page does not appear half filled. The
    // motion and the opening animation start after it is active.
    if (auto* bg = m_BGObject.get()) bg->setActive(true);
    if (auto* page = m_MainWindow.get()) page->setActive(true);
    Init3DCharaMotion();
    auto direction = gameObject().getComponent<mbViewDirection>();
    Ref<mbViewDirection> dir = direction ? Ref<mbViewDirection>(direction.get()) : Ref<mbViewDirection>();
    if (dir) dir->startDirection(true, false, true);
    while (dir && dir->isRunDirection()) co_await nextFrame();
    isInitEnd = true;
}

// First confirmation: repeats the shown unit on a card and names it in the question. Nothing is
// sent yet; that takes OnClick_DecideGetUnit and its dialog.
void mbWindow_UnitDetail2::OnClick_GetUnitSelectUnit() {
    if (!m_Unit) return;
    stopVoice(false);
    if (auto* card = m_SelectUnitInfo.get()) {
        card->setUnitParameter(m_Unit.get());
        card->SwitchSortIcon(1);
        card->setUnitDisable();
        card->SetCompletedAcquisitionMark(false);
        card->gameObject().setActive(true);
    }
    // The name key is padded to four digits, so unit 57 is looked up as UnitName_0057, and the
    // name found is set into the question.
    if (auto* text = m_SelectUnitText.get())
        text->setText(format(GM::cLocalize::Get("UnitDetail2_ConfirmGetUnit"),
                             GM::cLocalize::Get(format("UnitName_{0:D4}", m_Unit->unit_id))));
    auto* w = guWindows();
    OpenWindow(WINDOW_CONFIRMGETUNIT, w ? w->windowObj() : Ref<GameObject>());
}

// Second confirmation. The request leaves from the dialog's callback, so closing the dialog any
// other way exchanges nothing.
void mbWindow_UnitDetail2::OnClick_DecideGetUnit() {
    auto* w = guWindows();
    if (!w) return;
    OpenWindow(WINDOW_COMMON, {});
    Ref<GameObject> opened = w->windowObj();
    auto dialog = opened ? opened->getComponent<mbWindow_CommonDialog>() : nullptr;
    if (!dialog) return;
    dialog->setText(GM::cLocalize::Get("Window_PresentReceive_Title"),
                    format(GM::cLocalize::Get("Present_ItemReceive"), 1));
    Ref<mbWindow_UnitDetail2> self(this);
    dialog->setTapFunction(
        [self] {
            auto* window = self.get();
            if (!window || !m_Unit) return;
            // One exchange a choice: a second tap while the request runs sends nothing.
            if (window->m_ExchangeSent) return;
            if (auto* windows = guWindows()) windows->OpenLoading(&window->gameObject(), nullptr);
            // The server is sent the whole list entry, not the unit id, so the entry is found
            // again by the id of the shown unit. Entries without unit_info are passed over.
            for (const auto& item : window->m_GetUnitAllList.item_list)
                if (item.unit_info && item.unit_info->unit_id == m_Unit->unit_id) {
                    // Set before the call, so the guard already holds if an answer comes at once.
                    // A failed or dropped request clears it again; success leaves it set.
                    window->m_ExchangeSent = true;
                    Network::cNetworkListenerManager::ExchangeCard(window, m_GiftId, item);
                    return;
                }
            // Nothing of the list is the shown unit: nothing is sent, and the window stays usable.
            if (auto* windows = guWindows()) windows->CloseLoading();
        },
        std::string(), false);
}

void mbWindow_UnitDetail2::onSuccessExchangeCard(Network::cReply<Network::cReceiveGiftResultSet> result) {
    if (auto* w = guWindows()) w->CloseLoading();
    startRoutine(GetUnitAction(std::move(result)));
}

void mbWindow_UnitDetail2::onFailedExchangeCard(int errorCode) {
    m_ExchangeSent = false;
    if (auto* w = guWindows()) w->CloseLoading();
    Sys::cDebug::Log(Network::cErrorCode::GetErrorInfo(errorCode));
}

void mbWindow_UnitDetail2::onFailedGetAbleExchangeList(int errorCode) {
    if (auto* w = guWindows()) w->CloseLoading();
    Sys::cDebug::Log(Network::cErrorCode::GetErrorInfo(errorCode));
}

// Plays the acquisition of the received units, then closes the exchange. The mask stays up from
// here until the presentation has ended.
Routine mbWindow_UnitDetail2::GetUnitAction(std::shared_ptr<Network::cReceiveGiftResultSet> result) {
    if (auto* w = guWindows()) w->CloseLoading();
    m_IsGetUnit = true;
    if (auto* mask = m_GetUnitMask.get()) mask->setActive(true);
    // The presentation comes from the screen's own windows (it opens this window in its turn, so it
    // cannot be one of this window's).
    if (auto* view = m_ParentViewBase.get()) view->OpenWin(WINDOW_GETUNIT, {});
    auto* w = guWindows();
    Ref<GameObject> shown = w ? w->windowObj() : Ref<GameObject>();
    auto presentation = shown ? shown->getComponent<mbWindow_GetUnit>() : nullptr;
    Ref<mbWindow_GetUnit> get =
        presentation ? Ref<mbWindow_GetUnit>(presentation.get()) : Ref<mbWindow_GetUnit>();
    // Every received unit is queued before the wait starts. Without a presentation window both
    // this and the wait are skipped, and the exchange goes straight on to closing.
    if (get && result)
        for (const auto& entry : result->unit)
            get->SetGetUnitDirectionParam(entry, mbWindow_GetUnit::eHowToGet::byPresent);
    // Drops the windows stacked up on the way here, so that no list or confirmation is returned to
    // after the exchange.
    if (w) w->ClearBackWin();
    while (get && !get->IsFinishDirection()) co_await nextFrame();
    if (auto* windows = guWindows()) {
        windows->ActiveWindow(false);
        if (auto* mask = m_GetUnitMask.get()) mask->setActive(false);
        if (shown) destroy(shown);
        // The presentation is destroyed, so the current window must be moved off it before the
        // closing steps run.
        windows->setWindowObj(Ref<GameObject>(&gameObject()));
    }
    OnClick_UnitListBack();
}

// Steps back once: from a page to the list, or from a window lying over it to the one before.
void mbWindow_UnitDetail2::OnClick_GetUnitBack() {
    auto* w = guWindows();
    if (!w) return;
    Ref<GameObject> current = w->windowObj();
    if (guIsDetailWindow(current.get())) {
        stopVoice(true);
        m_PlayVoice = Sys::eVoiceKind::None;
        if (auto* bg = m_BGObject.get()) bg->setActive(false);
        if (auto* page = m_MainWindow.get()) page->setActive(false);
        // The next unit gets a model of its own, and UnitUpdateAction waits on m_3DChara being
        // set; the old one has to go first.
        if (m_3DChara) destroy(m_3DChara);
        if (auto* views = mbViewController::instance()) views->SetRendererEnableShortcut(true);
        if (auto* view = guCurrentView()) view->ActiveGenericShortcutBottomFilter(true);
        Ref<GameObject> back = w->GetBackWin();
        // Reopened by name, since the list was hidden behind the page and has to be shown again,
        // not just made current.
        if (back) OpenWindow(guName(*back), {});
        return;
    }
    w->ActiveWindow(false);
    w->setWindowObj(w->GetBackWin());
}

// Leaves the list for good in exchange and custom skill modes; party modes step back window by
// window in partyListBack.
void mbWindow_UnitDetail2::OnClick_UnitListBack() {
    if (isPartyListMode()) {
        partyListBack();
        return;
    }
    if (m_OpenType != eOpenType::GetUnit && m_OpenType != eOpenType::CustomSkill &&
        m_OpenType != eOpenType::CustomSkillR)
        return;
    Term();
    stopVoice(true);
    Sys::mbBackButtonManager::enableBackButton(true);
}

// The back key while the exchange list or one of its pages is up; true when it was this mode's.
bool mbWindow_UnitDetail2::getUnitBackKey() {
    if (m_OpenType != eOpenType::GetUnit) return false;
    // Also true when the key is not down: in this mode the key belongs here, and the caller must
    // not handle it as well.
    if (!Input::backDown() || m_Result == eResult::Close) return true;
    auto* w = guWindows();
    if (!w) return true;
    Ref<GameObject> current = w->windowObj();
    const std::string name = current ? guName(*current) : std::string();
    // The key is swallowed during the presentation and the dialog, which have to be ended by their
    // own means.
    if (name == WINDOW_GETUNIT || name == WINDOW_COMMON) return true;
    // The picture shown alone hides the page's parts: the key brings them back first, as leaving
    // for the list would keep them hidden for the next unit.
    if (current.get() == &gameObject() && isZoomed()) {
        OnReturn();
        return true;
    }
    // Whether a page is up is read from the page object itself, since the list and the page belong
    // to the same window.
    const bool pageUp = m_MainWindow && m_MainWindow->activeSelf();
    if (!pageUp) {
        if (name == GM::cLocalize::Get("WindowName_UnitSort")) {
            w->ActiveWindow(false);
            OpenWindow(WINDOW_UNITLIST, {});
            w->setWindowObj(w->GetBackWin());
        } else {
            OnClick_UnitListBack();
        }
        return true;
    }
    // The picture help windows close by themselves and leave the page up; from the page or its
    // confirmation the key does what the back button does.
    if (name == WINDOW_IMAGEHELP || name == WINDOW_IMAGEHELP2)
        startRoutine(CloseWin());
    else
        OnClick_GetUnitBack();
    return true;
}

}  // namespace Braxo::View
