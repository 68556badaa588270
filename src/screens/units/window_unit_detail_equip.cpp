// The growth window's accessory slots: the row of slots on the page, the list of what a slot may
// wear, its sort, the change of wearer, and the requests that equip, replace, take off and move a
// piece. The server keeps the equipment; after every change the window asks for the unit and the
// slots again.
#include <algorithm>

#include "content/icon_manager.h"
#include "content/localize.h"
#include "core/debug.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/back_button_manager.h"
#include "framework/window_controller.h"
#include "screens/units/equip_list.h"
#include "screens/units/equip_sort.h"
#include "screens/units/item_icon.h"
#include "screens/units/party_cost.h"
#include "screens/units/window_unit_detail.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/records/accessory_records.h"
#include "server/records/sprite_records.h"
#include "server/records/unit_records.h"

namespace Braxo::View {

using Network::cNetworkListenerManager;

namespace {

// These names are handed to OpenWindow. The list opens when its reply arrives; the sort and change
// panels open over it while its window is kept in m_KeepWindow.
constexpr const char* WINDOW_EQUIP_LIST = "EquipList";
constexpr const char* WINDOW_EQUIP_SORT = "EquipSort";
constexpr const char* WINDOW_CHANGE_EQUIP = "ChangeEquip";

void equipLogError(int errorCode) {
    Sys::cDebug::LogError(Network::cErrorCode::GetErrorInfo(errorCode));
}

}  // namespace

// The list is looked for under the controller's current window, so the answer depends on which
// window is current at the moment of the call. It is null when there is no window or the window
// holds no list, and callers test for that.
UI::mbUI_EquipList* mbWindow_UnitDetail::currentEquipList() const {
    Ref<GameObject> current = windowObj();
    if (!current) return nullptr;
    return current->getComponentInChildren<UI::mbUI_EquipList>(true).get();
}

void mbWindow_UnitDetail::openEquipLoading() {
    auto* w = mbWindowController::instance();
    if (!w) return;
    // The current window is noted before the loading opens and put back after it, so that
    // currentEquipList still finds the list when the reply comes.
    Ref<GameObject> current = w->windowObj();
    w->OpenLoading(&gameObject(), nullptr);
    w->setWindowObj(current);
}

// ---- the slots of the page

void mbWindow_UnitDetail::SetEquipSlots() {
    // Null means the slots' information has not come, which is not the same as a short list. With
    // three icons and two entries the third is drawn closed and cannot be pressed; with no
    // information all are drawn closed and take a press only after a failure.
    const std::vector<Network::cSlotInfo>* slots = m_SlotInfo ? &m_SlotInfo->slot_info : nullptr;
    for (size_t i = 0; i < m_EquipSlots.size(); ++i) {
        auto* icon = m_EquipSlots[i].get();
        if (!icon) continue;
        const bool open = slots && i < slots->size();
        // Zero stands both for a closed slot and for an open one with nothing on it; the two are
        // told apart again below by open.
        const int64_t worn = open ? (*slots)[i].accessory_id : 0;
        if (worn > 0) {
            icon->SetGraph(GM::eItemCategory::Accessory, worn, 1, GM::eRarity::None);
        } else {
            // The id is reset so that an icon which showed a piece before does not keep naming it.
            icon->m_ID = 0;
            if (auto* picture = icon->m_Graph.get()) {
                // An open slot shows the frame of its kind, a closed one the lock.
                if (open)
                    Common::cIconManager::GetAccTypeBg(
                        picture, static_cast<GM::eAccessoryCategory>(
                                     UI::mbUI_EquipList::SlotCategory(static_cast<int>(i))));
                else
                    Common::cIconManager::GetNotAcc(picture, true);
            }
        }
        // Cleared after SetGraph, which was given a count of 1, so that a slot shows no number.
        if (auto* count = icon->m_CountText.get()) count->setText("");
        // Slots whose information never came take a press, which asks for it again.
        if (auto* button = icon->m_Button.get())
            button->setInteractable(open || (!slots && m_SlotInfoFailed));
    }
}

void mbWindow_UnitDetail::OnClick_EquipSlot(int num) {
    if (!m_Unit || num < 0) return;
    if (!m_SlotInfo && m_SlotInfoFailed) {
        startRoutine(WaitSlotInfoForEquip(num));
        return;
    }
    // The slots are known once their information has come; a slot pressed before has nothing to show.
    if (!m_SlotInfo || static_cast<size_t>(num) >= m_SlotInfo->slot_info.size()) return;
    // Remembered before the request because the reply does not carry the slot: the reply handler
    // and the equip, take off and swap requests read it from here.
    m_SelectSlot = num;
    cNetworkListenerManager::GetAbleEquipList(this, m_Unit->unit_id, num);
    openEquipLoading();
}

// The slots' information failed or was given up as the unit was shown: it is asked for again, and
// once it has come the pressed slot's list opens as it would have.
Routine mbWindow_UnitDetail::WaitSlotInfoForEquip(int num) {
    // The window can be destroyed while the routine waits, so self is tested before a member is
    // read again.
    Ref<mbWindow_UnitDetail> self(this);
    // Lowered before the wait; a failure left from the earlier request would end the loop at once.
    m_SlotInfoFailed = false;
    cNetworkListenerManager::getSlotSpriteComposeInfo(this, m_Unit->unit_id);
    openEquipLoading();
    while (self && !m_SlotInfo && !m_SlotInfoFailed) co_await nextFrame();
    if (!self) co_return;
    closeLoading();
    // With the information present this call goes past the branch that started the routine, so it
    // cannot start another. After a second failure the list stays closed and the slot can be
    // pressed again.
    if (m_SlotInfo) OnClick_EquipSlot(num);
}

void mbWindow_UnitDetail::onSuccessGetAbleEquipList(
    Network::cReply<Network::cAbleEquipAccessoryList> accessoryList) {
    // Closed before the checks, so that a reply which can no longer be used does not leave the
    // loading up.
    closeLoading();
    // Paging to another unit sets m_SelectSlot to -1 and drops m_SlotInfo, so both are checked
    // again when the reply comes.
    if (!accessoryList || !m_Unit || !m_SlotInfo || m_SelectSlot < 0 ||
        static_cast<size_t>(m_SelectSlot) >= m_SlotInfo->slot_info.size())
        return;
    m_EquipAccList = accessoryList;
    OpenWindow(WINDOW_EQUIP_LIST, {});
    // One id for each slot, in slot order, with empty slots kept as they are. For slots wearing 7,
    // 0 and 9 with slot 2 pressed, the list gets 9 as the present piece and 7, 0, 9 as all that is
    // worn.
    std::vector<int64_t> worn;
    for (const Network::cSlotInfo& slot : m_SlotInfo->slot_info) worn.push_back(slot.accessory_id);
    if (auto* list = currentEquipList())
        list->SetDisplay(m_EquipAccList, m_SelectSlot, m_Unit, worn[static_cast<size_t>(m_SelectSlot)], worn,
                         m_ItemList);
}

void mbWindow_UnitDetail::onFailedGetAbleEquipList(int errorCode) {
    closeLoading();
    equipLogError(errorCode);
}

// ---- the list's buttons

void mbWindow_UnitDetail::OnClick_Equip() {
    auto* list = currentEquipList();
    if (!list || !m_Unit || !m_SlotInfo || m_SelectSlot < 0 ||
        static_cast<size_t>(m_SelectSlot) >= m_SlotInfo->slot_info.size())
        return;
    // An id below 1 means that no piece is chosen, and nothing is sent.
    const int64_t piece = list->GetSelectId();
    if (piece < 1) return;
    // What the slot wears now picks the request: 0 sends an add, while an id such as 12 sends a
    // change for the same slot.
    if (m_SlotInfo->slot_info[static_cast<size_t>(m_SelectSlot)].accessory_id < 1)
        cNetworkListenerManager::AddUnitAccessory(this, m_Unit->unit_id, m_SelectSlot, piece);
    else
        cNetworkListenerManager::ChangeUnitAccessory(this, m_Unit->unit_id, m_SelectSlot, piece);
    ActiveWindow();
    openEquipLoading();
}

// Only the slot is sent, so no choice in the list is needed.
void mbWindow_UnitDetail::OnClick_TakeOffEquip() {
    if (!m_Unit || m_SelectSlot < 0) return;
    cNetworkListenerManager::RemoveUnitAccessory(this, m_Unit->unit_id, m_SelectSlot);
    ActiveWindow();
    openEquipLoading();
}

void mbWindow_UnitDetail::OnClick_ConfirmChangeEquipUnit() {
    auto* w = mbWindowController::instance();
    if (!w) return;
    // The confirmation becomes the current window, and currentEquipList would no longer reach the
    // list; OnClick_ChangeEquipUnit finds it again through m_KeepWindow.
    m_KeepWindow = w->windowObj();
    w->setWindowObj({});
    OpenWindow(WINDOW_CHANGE_EQUIP, {});
}

void mbWindow_UnitDetail::OnClick_ChangeEquipUnit() {
    auto* w = mbWindowController::instance();
    auto kept = m_KeepWindow ? m_KeepWindow->getComponentInChildren<UI::mbUI_EquipList>(true) : nullptr;
    if (!w || !kept || !m_Unit) return;
    // Kept until the wearer's own record has come back: the success reply asks for that record by
    // this id, and onSuccessGetUserUnitInfo knows it by the same id.
    m_ChangeUnitId = kept->GetChangeUnitId();
    cNetworkListenerManager::SwapUnitAccessory(this, m_Unit->unit_id, m_SelectSlot, kept->GetSelectId(),
                                               m_ChangeUnitId);
    kept->Exit();
    ActiveWindow();
    // The list's window becomes current again before m_KeepWindow is emptied, since that is the
    // reference it is restored from.
    w->setWindowObj(m_KeepWindow);
    ActiveWindow();
    m_KeepWindow = {};
    ClearStackWindow();
    openEquipLoading();
}

void mbWindow_UnitDetail::OnClick_OpenEquipSort() {
    auto* w = mbWindowController::instance();
    if (!w) return;
    // Kept for OnClick_ChangeEquipSort, which makes the list's window current again once the sort
    // is chosen.
    m_KeepWindow = w->windowObj();
    w->setWindowObj({});
    OpenWindow(WINDOW_EQUIP_SORT, {});
    Ref<GameObject> panel = windowObj();
    if (auto sort = panel ? panel->getComponentInChildren<UI::mbUI_EquipSort>(true) : nullptr)
        sort->SetDisplay(m_SelectSlot, m_ItemList);
}

void mbWindow_UnitDetail::OnClick_ChangeEquipSort() {
    auto* w = mbWindowController::instance();
    // The panel is found through the current window, so this comes before the list's window is put
    // back.
    Ref<GameObject> panel = windowObj();
    auto sort = panel ? panel->getComponentInChildren<UI::mbUI_EquipSort>(true) : nullptr;
    if (!w || !sort) return;
    m_EquipAccList = sort->GetSortList();
    ActiveWindow();
    w->setWindowObj(m_KeepWindow);
    m_KeepWindow = {};
    // Runs after the list's window is current again; before that, the lookup would search the sort
    // panel.
    if (auto* list = currentEquipList()) list->Sort(m_EquipAccList);
}

// ---- replies

namespace {

// The refresh that follows a change: the unit (whose reply asks for the items and redraws) and the
// slots.
void refreshAfterEquip(mbWindow_UnitDetail& window) {
    // Lowered before the requests go out, so that an earlier redraw is not taken for the one these
    // replies bring.
    window.m_isUpdateEnd = false;
    if (!mbWindow_UnitDetail::m_Unit) return;
    cNetworkListenerManager::getUserUnitInfo(&window, mbWindow_UnitDetail::m_Unit->unit_id);
    cNetworkListenerManager::getSlotSpriteComposeInfo(&window, mbWindow_UnitDetail::m_Unit->unit_id);
}

}  // namespace

void mbWindow_UnitDetail::onSuccessAddUnitAccessory() {
    if (auto* list = currentEquipList()) list->Exit();
    // The growth window becomes current again once the list has left.
    if (auto* w = mbWindowController::instance()) w->setWindowObj(Ref<GameObject>(&gameObject()));
    refreshAfterEquip(*this);
}

void mbWindow_UnitDetail::onSuccessChangeUnitAccessory() {
    onSuccessAddUnitAccessory();
}

// Taking off ends like equipping: the list closes and the unit and slots are fetched again.
void mbWindow_UnitDetail::onSuccessRemoveUnitAccessory() {
    onSuccessAddUnitAccessory();
}

void mbWindow_UnitDetail::onSuccessSwapUnitAccessory() {
    // The wearer's record first: the replies come in the order of the requests.
    if (m_ChangeUnitId > 0) cNetworkListenerManager::getUserUnitInfo(this, m_ChangeUnitId);
    // The list was already closed when the swap was sent, so only the refresh is left to do.
    refreshAfterEquip(*this);
}

// Shared by the failure replies and onRequestDropped, so it must work whether or not a list is
// still open.
void mbWindow_UnitDetail::recoverFromEquip() {
    closeLoading();
    // Left set, this id would make a later record of that unit pass for the swap's wearer and skip
    // the redraw.
    m_ChangeUnitId = -1;
    if (auto* list = currentEquipList()) list->Exit();
    if (auto* w = mbWindowController::instance()) {
        Ref<GameObject> current = w->windowObj();
        // A current window that is still shown is left alone; only a missing or hidden one is
        // replaced by the growth window.
        if (!current || !current->activeSelf()) w->setWindowObj(Ref<GameObject>(&gameObject()));
    }
}

void mbWindow_UnitDetail::onFailedAddUnitAccessory(int errorCode) {
    equipLogError(errorCode);
    recoverFromEquip();
}

void mbWindow_UnitDetail::onFailedChangeUnitAccessory(int errorCode) {
    equipLogError(errorCode);
    recoverFromEquip();
}

void mbWindow_UnitDetail::onFailedRemoveUnitAccessory(int errorCode) {
    equipLogError(errorCode);
    recoverFromEquip();
}

void mbWindow_UnitDetail::onFailedSwapUnitAccessory(int errorCode) {
    equipLogError(errorCode);
    recoverFromEquip();
}

void mbWindow_UnitDetail::onFailedGetAccessory(int errorCode) {
    closeLoading();
    equipLogError(errorCode);
}

void mbWindow_UnitDetail::onFailedAddAccessory(int errorCode) {
    equipLogError(errorCode);
}

void mbWindow_UnitDetail::onFailedComposeAccessory(int errorCode) {
    equipLogError(errorCode);
}

void mbWindow_UnitDetail::onFailedEquipAccessory(int errorCode) {
    equipLogError(errorCode);
}

void mbWindow_UnitDetail::onFailedDebug(int errorCode) {
    equipLogError(errorCode);
}

void mbWindow_UnitDetail::onFailedDebugEffect(int errorCode) {
    equipLogError(errorCode);
}

// ---- the party cost after a rarity up

bool mbWindow_UnitDetail::CheckCostOver() const {
    if (!m_Unit) return false;
    auto& session = Sys::cGlobalValue::instance();
    // The shown unit's id and cost are passed beside the session's list, taken from m_Unit as it
    // stands now.
    const int sum = UI::cPartyCost::Sum(UI::cPartyCost::CurrentSlots(), session.unitList.get(),
                                        m_Unit->unit_id, m_Unit->cost);
    // A party exactly at its limit is not over: with a limit of 100, a sum of 100 gives false and
    // 101 gives true.
    return UI::cPartyCost::Limit() < sum;
}

void mbWindow_UnitDetail::CostOver() {
    if (!CheckCostOver()) return;
    // Reached only when the party is over its limit; otherwise the back button stays as it was.
    m_BackButton = false;
    openPageNotice("", GM::cLocalize::Get("Error_PartyCostOver"));
}

}  // namespace Braxo::View
