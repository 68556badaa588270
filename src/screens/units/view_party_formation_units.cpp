// The party editor: filling and emptying slots through the owned-unit grid and the change window.
#include <cmath>

#include "content/icon_manager.h"
#include "content/localize.h"
#include "core/sound/se.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/back_button_manager.h"
#include "framework/grid_scroll_control.h"
#include "framework/window_controller.h"
#include "screens/units/confirm_party_skill.h"
#include "screens/units/element_color.h"
#include "screens/units/grid_cells.h"
#include "screens/units/party_scroll.h"
#include "screens/units/unit_info.h"
#include "screens/units/unit_sort.h"
#include "screens/units/unit_sort_manager.h"
#include "screens/units/view_party_formation.h"
#include "screens/units/window_unit_detail.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/records/item_records.h"
#include "server/records/unit_records.h"
#include "server/user_records.h"

namespace Braxo::View {

using Network::cNetworkListenerManager;
using Network::cUnitData;
using Sys::cGlobalValue;
using Sys::cSe;
using Sys::eSeId;
using UI::mbUI_UnitInfo;

namespace {

int storedPartyMode() {
    return static_cast<int>(Sys::cUnitSortManager::instance().GetSortMode(eView::PartyFormation));
}

// Only the sign of `d` matters: it picks the minus or plus template, and zero counts as plus. The
// number shown is `value`, which lets the caller format it separately.
std::string difference(int64_t d, const char* minus, const char* plus, const std::string& value) {
    return format(GM::cLocalize::Get(d < 0 ? minus : plus), value);
}

}  // namespace

// A unit is marked when at least one item aimed at it is in stock. An entry with a count of 0
// doesn't count, and without an item list no unit is marked.
bool mbView_PartyFormation::IsSpriteCautionMark(int64_t unitId, const Network::cItemInfoList* itemList) {
    if (!itemList) return false;
    for (const auto& item : itemList->item_list)
        if (item.target_unit == unitId && item.item_count > 0) return true;
    return false;
}

// ---- the slot button

void mbView_PartyFormation::OnClick_UnitInOut(int num) {
    if (num < 0 || num >= static_cast<int>(m_InOutBtnList.size())) return;
    auto* button = m_InOutBtnList[static_cast<size_t>(num)].get();
    auto image = button ? button->gameObject().getComponent<Picture>() : nullptr;
    // The sprite on the button decides what a tap does, so it has to follow the slot's content;
    // every change of a slot therefore goes with a call to SetUnitInOutButton. A button without a
    // picture or sprite opens the unit list.
    bool out = image && image->sprite() &&
               image->sprite() == Common::cIconManager::instance().getIconSprite(
                                      Common::cIconManager::UI_ATLAS, OUT_BUTTON_NAME);
    if (out)
        OnClick_OutUnit(num);
    else
        OnClick_OpenUnitList(num);
}

void mbView_PartyFormation::OnClick_OutUnit(int num) {
    if (m_IsActionReplaceUnit) return;
    if (m_SwipeScroller && !m_SwipeScroller->isSlide()) return;
    if (auto* w = mbWindowController::instance())
        if (auto* window = w->windowObj().get())
            if (window->activeSelf() && window->getComponent<mbWindow_UnitDetail>()) return;
    if (num < 0 || num > 3) return;
    int filled = 0;
    for (int64_t id : m_EditUnitId)
        if (id > 0) ++filled;
    // The last unit can't be taken out. With ids {11, -1, -1, -1} filled is 1 and only the error
    // sound plays; with two units either may go.
    if (filled < 2) {
        cSe::PlayOneShot(eSeId::UI_PUB_error);
        return;
    }
    cSe::PlayOneShot(eSeId::UI_PUB_unit_exclusion);
    if (auto* card = currentCard(num)) {
        card->SetNotUnit(true);
        if (card->transform().childCount() > 0) card->transform().child(0).gameObject().setActive(false);
        // The model is destroyed along with the emptied card, because the load steps skip or drop
        // a new model when the card still carries one.
        destroyModelOn(&card->gameObject());
    }
    m_EditUnitId[static_cast<size_t>(num)] = -1;
    SetUnitInOutButton(num, false);
    SetTotalCost();
}

// ---- the grid

void mbView_PartyFormation::OnClick_OpenUnitList(int num) {
    if (m_IsActionReplaceUnit || m_IsDragReplaceUnit) return;
    if (m_SwipeScroller && !m_SwipeScroller->isSlide()) return;
    cSe::PlayOneShot(eSeId::UI_PUB_tap_general);
    // The slot is remembered for the whole trip through the windows: OnClick_UnitListIcon,
    // OnClick_Ok_ChangeUnit and ChangeUnit all read it, and each checks the range itself.
    m_TargetNum = num;
    setEnableView(false);
    OpenWin(WINDOW_UNIT_LIST, {});
    SortUnit();
    CreateSortUnitList();
    if (auto* w = mbWindowController::instance())
        if (auto* window = w->windowObj().get())
            if (auto rect = window->getComponentInChildren<ScrollRect>(true))
                rect->setVerticalNormalizedPosition(1);
    // Hidden while the list is open; OnClick_CloseUnitList shows it again.
    if (auto* anim = m_CostOverAnim.get()) anim->gameObject().setActive(false);
}

void mbView_PartyFormation::CreateSortUnitList() {
    int mode = storedPartyMode();
    if (auto* text = m_SortModeTxt.get())
        text->setText(
            GM::cLocalize::Get(format("UnitSort_Mode{0:D3}", mbWindow_UnitSort::ModeLabelNumber(mode))));
    auto* grid = m_Scroll.get();
    if (!grid) return;
    // The grid outlives a single opening of the list, so the listener is added once and 0 means
    // not yet added. Its Ref to the view is tested on every call, as the view may be gone by then.
    if (m_scrollListener == 0) {
        Ref<mbView_PartyFormation> self(this);
        m_scrollListener =
            grid->OnScroll.addListener([self](Ref<GameObject> cell, int number, int arrayNumber) {
                if (auto* view = self.get()) view->SetScrollItem(std::move(cell), number, arrayNumber);
            });
    }
    resetGrid(*grid);
    int count = m_UnitList ? static_cast<int>(m_UnitList->unit_list.size()) : 0;
    // SetCount tells how many cells the grid made, which can be fewer than the units. With 200
    // units and 30 cells, the loop below fills units 0 to 29, and the others reach a cell through
    // SetScrollItem while scrolling.
    int made = grid->SetCount(count);
    if (made > 0) grid->ScrollInit(false);
    if (made < count) grid->SetScrollStart();
    if (auto* content = gridContent(grid))
        for (size_t i = 0; i < content->transform().childCount() && static_cast<int>(i) < count; ++i)
            if (auto card = content->transform().child(i).gameObject().getComponent<mbUI_UnitInfo>())
                SetUnitIconParam(*card, static_cast<int>(i));
    // The old item list is dropped before a new one is requested. Cards filled before the reply
    // arrives leave the caution mark untouched, and onSuccessGetUserItemList then sets it on the
    // active cards.
    m_ItemList = nullptr;
    cNetworkListenerManager::GetUserItemList(this);
}

// Cells are reused for different units, so everything that depends on the unit is set again on
// each call: sort icon, marks, gray state and tap actions. An index outside the list leaves the
// card as it was.
void mbView_PartyFormation::SetUnitIconParam(mbUI_UnitInfo& info, int num) {
    if (!m_UnitList || num < 0 || num >= static_cast<int>(m_UnitList->unit_list.size())) return;
    const cUnitData& unit = m_UnitList->unit_list[static_cast<size_t>(num)];
    info.setUnitParameter(&unit);
    info.SwitchSortIcon(mbWindow_UnitSort::CardSortIndex(storedPartyMode()));
    info.setUnitDisable();
    info.SetMark(nullptr);
    std::vector<int64_t> edit(m_EditUnitId.begin(), m_EditUnitId.end());
    info.SetPartyMark(&edit, m_PartyList.get(), false);
    bool inParty = false;
    // Membership is judged by the ids being edited and not by the saved party, so a unit just
    // taken out loses its gray at the next fill.
    for (int64_t id : m_EditUnitId)
        if (id == unit.unit_id) inParty = true;
    info.SetGray(inParty);
    info.IsLongTapGrayFunc(true);
    Ref<mbView_PartyFormation> self(this);
    info.SetTapFunction(
        [self](const cUnitData& u) {
            if (auto* view = self.get()) view->OnClick_UnitListIcon(u);
        },
        [self](const cUnitData& u) {
            if (auto* view = self.get()) view->OpenUnitDetailWindow(u);
        });
    if (m_ItemList) info.SetSpriteCautionMark(IsSpriteCautionMark(unit.unit_id, m_ItemList.get()));
    info.gameObject().setActive(true);
}

void mbView_PartyFormation::SetScrollItem(Ref<GameObject> obj, int number, int) {
    if (!m_UnitList) return;
    auto* card = unitCardFor(obj.get(), number, static_cast<int>(m_UnitList->unit_list.size()));
    if (!card) return;
    SetUnitIconParam(*card, number);
    syncCardAnimation(*obj, gridContent(m_Scroll.get()));
}

void mbView_PartyFormation::OpenUnitDetailWindow(const cUnitData& unitD) {
    std::string name = GM::cLocalize::Get("WindowName_UnitDetail");
    // The growth window comes with unit growth; without its template a long tap does nothing.
    if (!mbWindowController::GetTargetObj(name, m_WindowsObj)) return;
    auto* w = mbWindowController::instance();
    if (!w) return;
    // The list window is taken off as the current window before the detail window opens, then
    // handed to OpenWin as the window to return to. The change window is opened the same way.
    Ref<GameObject> grid = w->windowObj();
    w->setWindowObj(nullptr);
    mbWindow_UnitDetail::SetUnit(unitD.unit_id);
    OpenWin(name, grid);
    // The reference is emptied first, so if the window or its component is missing no earlier
    // detail window is left in it.
    m_DetailWin = {};
    if (auto* window = w->windowObj().get())
        if (auto detail = window->getComponent<mbWindow_UnitDetail>()) {
            detail->SetShowPartyList({m_EditUnitId.begin(), m_EditUnitId.end()}, true);
            m_DetailWin = detail->object();
        }
    // AllLoadedAction reads this flag: while it is set, models that finish loading leave the whole
    // pager hidden, the centre party included.
    m_IsOpenDetailWin = true;
}

void mbView_PartyFormation::OnClick_OpenSortWindow() {
    auto* w = mbWindowController::instance();
    if (!w) return;
    Ref<GameObject> grid = w->windowObj();
    OpenWin(GM::cLocalize::Get("WindowName_UnitSort"), grid);
    auto* window = w->windowObj().get();
    if (!window) return;
    window->transform().setAsLastSibling();
    auto sorter = window->getComponent<mbWindow_UnitSort>();
    if (!sorter) return;
    // The sort window works on the full unit list. Its result comes back through
    // unitListPartySort, which the first callback takes over as the view's list before rebuilding
    // the grid.
    sorter->SetUnitList(cGlobalValue::instance().unitList);
    Ref<mbView_PartyFormation> self(this);
    sorter->SetTapFunction(
        [self] {
            auto* view = self.get();
            if (!view) return;
            view->m_UnitList = cGlobalValue::instance().unitListPartySort;
            view->CreateSortUnitList();
            Sys::mbBackButtonManager::enableBackButton(false);
        },
        [] { Sys::mbBackButtonManager::enableBackButton(false); });
}

void mbView_PartyFormation::OnClick_CloseUnitList() {
    // Enabling the view also ends a FlashCostOver routine that is still running, since its loop
    // tests this state.
    setEnableView(true);
    auto* w = mbWindowController::instance();
    if (w) {
        w->closeWindow(nullptr);
        w->ClearBackWin();
    }
    PoseAnim();
    if (auto* anim = m_CostOverAnim.get()) anim->gameObject().setActive(true);
    SetTotalCost();
}

// ---- the change window

void mbView_PartyFormation::OnClick_UnitListIcon(const cUnitData& unit) {
    auto* w = mbWindowController::instance();
    if (!w || m_TargetNum < 0 || m_TargetNum > 3) return;
    Ref<GameObject> grid = w->windowObj();
    w->setWindowObj(nullptr);
    OpenWin(WINDOW_CHANGE_UNIT, grid);
    if (auto* window = w->windowObj().get()) window->transform().setAsLastSibling();
    int64_t before = m_EditUnitId[static_cast<size_t>(m_TargetNum)];
    // For an empty slot, or a unit that can't be found, this blank record takes the old unit's
    // place, so the cost and the differences below need no separate case.
    cUnitData empty;
    const cUnitData* found = before > 0 ? ownedUnit(before) : nullptr;
    const cUnitData& old = found ? *found : empty;
    int64_t limit = partyCostLimit();
    if (auto* card = m_BeforeUnitInfo.get()) {
        card->gameObject().setActive(before > 0);
        if (before > 0) showUnitOnCard(*card, old, 11);
    }
    if (auto* text = m_BeforeUnitCost.get()) text->setText(format("{0}/{1}", m_TotalCost, limit));
    if (auto* card = m_AfterUnitInfo.get()) showUnitOnCard(*card, unit, 11);
    // The old unit's cost leaves the total as the new one's enters. With a total of 50, a new cost
    // of 12 and an old cost of 8, the result is 54; a limit of 52 then starts the flashing.
    int after = m_TotalCost + unit.cost - old.cost;
    if (auto* text = m_AfterUnitCost.get()) text->setText(format("{0}/{1}", after, limit));
    if (limit < after) startRoutine(FlashCostOver(after));
    // Only the choice is noted here. The party keeps its ids until ChangeUnit writes this one into
    // the slot.
    m_AfterTargetId = unit.unit_id;
    auto text = [&](size_t i) {
        return i < m_AfterUnitChangevalue.size() ? m_AfterUnitChangevalue[i].get() : nullptr;
    };
    int64_t life = unit.Life() - old.Life();
    int64_t attack = unit.Attack() - old.Attack();
    float score = unit.Scorepoint() - old.Scorepoint();
    int cost = unit.cost - old.cost;
    if (auto* t = text(0)) t->setText(difference(life, "MinusNumberRed", "PlusNumber", std::to_string(life)));
    if (auto* t = text(1))
        t->setText(difference(attack, "MinusNumberRed", "PlusNumber", std::to_string(attack)));
    // The score is a float while `difference` takes a whole number, so its sign is passed as -1 or
    // 0. Passing -0.4 directly would cut it to 0 and choose the plus template.
    if (auto* t = text(2))
        t->setText(difference(score < 0 ? -1 : 0, "MinusNumberRed", "PlusNumber", format("{0:F2}", score)));
    if (auto* t = text(3)) {
        // Cost is coloured the other way round from the other values: a rise gets the red
        // template. Zero would fall to the minus one, but the next line hides the text in that
        // case.
        t->setText(format(GM::cLocalize::Get(cost < 1 ? "MinusNumber" : "PlusNumberRed"), cost));
        t->gameObject().setActive(cost != 0);
    }
}

// Flashes the cost in the change window for as long as that choice is open. It ends when the view
// is enabled again or the unit list is back as the current window.
Routine mbView_PartyFormation::FlashCostOver(int afterCost) {
    auto self = std::static_pointer_cast<mbView_PartyFormation>(shared_from_this());
    co_await nextFrame();
    double t0 = Engine::current().time().time();
    self->m_TextFlashTime = 0.667f;
    bool red = false;
    int64_t limit = self->partyCostLimit();
    while (!self->enableView() && !self->windowIs(WINDOW_UNIT_LIST)) {
        // The time since the start is folded into one flash period of 0.667 seconds, and the text
        // is red from 0.06 to 0.24 of it. At 0.75 seconds p is about 0.083 and the cost is red; at
        // 1.0 it is about 0.333 and plain.
        double p =
            std::fmod(Engine::current().time().time() - t0, static_cast<double>(self->m_TextFlashTime));
        auto* text = self->m_AfterUnitCost.get();
        // `red` holds what is on show now, so the text is set only when the colour changes and not
        // every frame.
        if (p >= 0.06 && p <= 0.24 && !red) {
            if (text) text->setText(format("<color=#FF0000FF>{0}</color>/{1}", afterCost, limit));
            red = true;
        } else if ((p < 0.06 || p > 0.24) && red) {
            if (text) text->setText(format("{0}/{1}", afterCost, limit));
            red = false;
        }
        co_await nextFrame();
    }
}

// Cancels the choice: the window to return to becomes the current one again, and no slot has been
// changed.
void mbView_PartyFormation::OnClick_CloseChangeUnit() {
    auto* w = mbWindowController::instance();
    if (!w) return;
    w->closeWindow(nullptr);
    Ref<GameObject> back = w->GetBackWin();
    if (back) {
        back->setActive(true);
        w->setWindowObj(back);
    }
}

void mbView_PartyFormation::OnClick_Ok_ChangeUnit() {
    if (m_TargetNum < 0 || m_TargetNum > 3) return;
    // The swap is tried on a copy, so the skill check sees the party as it would become while the
    // edited ids stay as they are.
    std::vector<int64_t> party(m_EditUnitId.begin(), m_EditUnitId.end());
    party[static_cast<size_t>(m_TargetNum)] = m_AfterTargetId;
    auto* w = mbWindowController::instance();
    if (!w) return;
    // The question is asked only if the check reports an overlap and the confirm window's template
    // exists; otherwise the change goes ahead at once.
    if (mbWindow_ConfirmPartySkill::ChackOverlapPartySkill(party, m_AfterTargetId) &&
        mbWindowController::GetTargetObj(WINDOW_CONFIRM_PARTY_SKILL, m_WindowsObj)) {
        Ref<GameObject> change = w->windowObj();
        OpenWin(WINDOW_CONFIRM_PARTY_SKILL, change);
        auto* window = w->windowObj().get();
        auto confirm = window ? window->getComponent<mbWindow_ConfirmPartySkill>() : nullptr;
        if (!confirm) return;
        confirm->SetDisplay(&party);
        // With automatic closing off, the two callbacks do the work: the first closes the window
        // and passes ChangeUnit on as the follow-up, the second opens the change window again by
        // its name.
        confirm->SetAutoClose(false);
        Ref<mbView_PartyFormation> self(this);
        confirm->setTapFunction(
            [self] {
                auto* view = self.get();
                auto* windows = mbWindowController::instance();
                if (!view || !windows) return;
                Ref<mbView_PartyFormation> again(view);
                windows->closeWindow([again] {
                    if (auto* v = again.get()) v->ChangeUnit();
                });
            },
            [self] {
                auto* view = self.get();
                auto* windows = mbWindowController::instance();
                if (!view || !windows) return;
                if (Ref<GameObject> back = windows->GetBackWin())
                    view->OpenWin(mbWindowController::windowName(*back), {});
            });
        return;
    }
    Ref<mbView_PartyFormation> self(this);
    w->closeWindow([self] {
        if (auto* view = self.get()) view->ChangeUnit();
    });
}

void mbView_PartyFormation::ChangeUnit() {
    // Back through the windows to return to, hiding each, until the grid is the current window.
    if (auto* w = mbWindowController::instance()) {
        // After a confirmation the way back runs from the confirm window over the change window to
        // the grid, and without one it is shorter. The loop handles both and also stops when no
        // window is left to return to.
        while (true) {
            auto* current = w->windowObj().get();
            if (current && mbWindowController::windowName(*current) == WINDOW_UNIT_LIST) break;
            if (current) current->setActive(false);
            Ref<GameObject> back = w->GetBackWin();
            if (!back) break;
            w->setWindowObj(back);
        }
    }
    OnClick_CloseUnitList();
    int slot = m_TargetNum;
    if (slot < 0 || slot > 3) return;
    if (auto* card = currentCard(slot)) {
        if (const cUnitData* unit = ownedUnit(m_AfterTargetId)) showUnitOnCard(*card, *unit, 8);
        card->SetNotUnit(false);
        // The old model has to go before the new one is loaded, or OneLoadedAction would find the
        // card taken and drop the new model.
        destroyModelOn(&card->gameObject());
    }
    // The id is written before the load starts, because OneLoadedAction looks for the unit in
    // these ids and discards a model whose unit is in no slot.
    m_EditUnitId[static_cast<size_t>(slot)] = m_AfterTargetId;
    SetTotalCost();
    startRoutine(LoadOne3D(m_AfterTargetId, slot));
    SetUnitInOutButton(slot, true);
}

// ---- owned items

void mbView_PartyFormation::onSuccessGetUserItemList(Network::cReply<Network::cItemInfoList> itemList) {
    // The list is kept as well as used, so that cells filled later by scrolling get their mark in
    // SetUnitIconParam. Only cards active now are updated here.
    m_ItemList = std::move(itemList);
    if (!m_ItemList) return;
    auto* grid = m_Scroll.get();
    auto* content = grid ? gridContent(grid) : nullptr;
    if (!content) return;
    for (Transform* child : content->transform().children())
        if (child->gameObject().activeSelf())
            if (auto card = child->gameObject().getComponent<mbUI_UnitInfo>())
                card->SetSpriteCautionMark(IsSpriteCautionMark(card->GetUnitId(), m_ItemList.get()));
}

// The failure is reported in the first text found in the current window, and only if that window
// is still active. The item list stays null, so cards filled later leave their caution mark alone.
void mbView_PartyFormation::onFailedGetUserItemList(int) {
    auto* w = mbWindowController::instance();
    if (!w) return;
    w->CloseLoading();
    if (auto* window = w->windowObj().get())
        if (window->activeSelf())
            if (auto text = window->getComponentInChildren<Text>(false))
                text->setText(GM::cLocalize::Get("UnitList_ItemListFailed"));
}

}  // namespace Braxo::View
