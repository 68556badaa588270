// The party editor's entry, its parties and costs, switching, saving and leaving.
#include "screens/units/view_party_formation.h"
#include "screens/units/unit_model_loader.h"

#include <cmath>

#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/localize.h"
#include "core/debug.h"
#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/back_button_manager.h"
#include "framework/common_dialog.h"
#include "framework/generic_shortcut.h"
#include "framework/grid_scroll_control.h"
#include "framework/view_controller.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "screens/quests/ui_widgets.h"
#include "screens/units/element_color.h"
#include "screens/units/grid_cells.h"
#include "screens/units/party_scroll.h"
#include "screens/units/unit_info.h"
#include "screens/units/unit_sort.h"
#include "screens/units/window_unit_detail.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/records/item_records.h"
#include "server/records/unit_records.h"
#include "server/user_records.h"
#include "story/ui_tutorial.h"

namespace Braxo::View {

using Network::cNetworkListenerManager;
using Network::cPartyInfo;
using Network::cUnitData;
using Sys::cGlobalValue;
using UI::mbUI_UnitInfo;

// Static, so replace mode outlives the view: OnEnter reads it to bring the button, the description
// and the drag layer back to the state they were left in.
bool mbView_PartyFormation::m_ReplaceUnitFlag = false;

// The strings are the registered names and are independent of the C++ names, odd spellings
// included. A member renamed here keeps its old key until the string is changed too.
void mbView_PartyFormation::describe(Type<mbView_PartyFormation>& type) {
    type.link("m_SortModeTxt", &mbView_PartyFormation::m_SortModeTxt);
    type.link("m_TotalCostTxt", &mbView_PartyFormation::m_TotalCostTxt);
    type.link("m_MaxCostTxt", &mbView_PartyFormation::m_MaxCostTxt);
    type.link("m_OkBtn", &mbView_PartyFormation::m_OkBtn);
    type.field("m_ArrowObj", &mbView_PartyFormation::m_ArrowObj);
    type.link("m_PartyNumberText", &mbView_PartyFormation::m_PartyNumberText);
    type.field("m_PartyParent", &mbView_PartyFormation::m_PartyParent);
    type.link("m_SwipeScroller", &mbView_PartyFormation::m_SwipeScroller);
    type.link("m_BeforeUnitInfo", &mbView_PartyFormation::m_BeforeUnitInfo);
    type.link("m_AfterUnitInfo", &mbView_PartyFormation::m_AfterUnitInfo);
    type.link("m_BeforeUnitCost", &mbView_PartyFormation::m_BeforeUnitCost);
    type.link("m_AfterUnitCost", &mbView_PartyFormation::m_AfterUnitCost);
    type.field("m_AfterUnitChangevalue", &mbView_PartyFormation::m_AfterUnitChangevalue);
    type.link("m_CostOverAnim", &mbView_PartyFormation::m_CostOverAnim);
    type.link("m_LongNameTextBGColor", &mbView_PartyFormation::m_LongNameTextBGColor);
    type.link("m_CostOverNoButton", &mbView_PartyFormation::m_CostOverNoButton);
    type.link("m_ReplaceButtonImg", &mbView_PartyFormation::m_ReplaceButtonImg);
    type.link("m_ReplaceDescriptionTextObj", &mbView_PartyFormation::m_ReplaceDescriptionTextObj);
    type.link("m_ReplaceContentsObj", &mbView_PartyFormation::m_ReplaceContentsObj);
    type.link("m_ReplaceDragUnit", &mbView_PartyFormation::m_ReplaceDragUnit);
    type.link("m_ReplaceActionUnit", &mbView_PartyFormation::m_ReplaceActionUnit);
    type.link("m_ReplaceResultUnit", &mbView_PartyFormation::m_ReplaceResultUnit);
    type.link("m_3DCharaContent", &mbView_PartyFormation::m_3DCharaContent);
    type.link("m_Edit3DCharaContent", &mbView_PartyFormation::m_Edit3DCharaContent);
    type.field("m_UnitPosition", &mbView_PartyFormation::m_UnitPosition);
    type.field("m_UnitScale", &mbView_PartyFormation::m_UnitScale);
    type.link("m_Scroll", &mbView_PartyFormation::m_Scroll);
    type.field("m_InOutBtnList", &mbView_PartyFormation::m_InOutBtnList);
    type.method("OnClick_OK", &mbView_PartyFormation::OnClick_OK);
    type.method("OnClick_Back", &mbView_PartyFormation::OnClick_Back);
    type.method("OnClick_SwitchParty", &mbView_PartyFormation::OnClick_SwitchParty);
    type.method("OnClick_OpenUnitDetail", &mbView_PartyFormation::OnClick_OpenUnitDetail);
    type.method("OnClick_CostOverYes", &mbView_PartyFormation::OnClick_CostOverYes);
    type.method("OnClick_Close", &mbView_PartyFormation::OnClick_Close);
    type.method("OnClick_Confirm_Yes", &mbView_PartyFormation::OnClick_Confirm_Yes);
    type.method("OnClick_Confirm_No", &mbView_PartyFormation::OnClick_Confirm_No);
    type.method("OnClick_UnitInOut", &mbView_PartyFormation::OnClick_UnitInOut);
    type.method("OnClick_CloseUnitList", &mbView_PartyFormation::OnClick_CloseUnitList);
    type.method("OnClick_OpenSortWindow", &mbView_PartyFormation::OnClick_OpenSortWindow);
    type.method("OnClick_Ok_ChangeUnit", &mbView_PartyFormation::OnClick_Ok_ChangeUnit);
    type.method("OnClick_CloseChangeUnit", &mbView_PartyFormation::OnClick_CloseChangeUnit);
    type.method("OnClick_ChangeUnit", &mbView_PartyFormation::OnClick_ChangeUnit);
    type.method("OnBeginDragEvent", &mbView_PartyFormation::OnBeginDragEvent);
    type.method("OnEndDragEvent", &mbView_PartyFormation::OnEndDragEvent);
    type.method("InUnitArea", &mbView_PartyFormation::InUnitArea);
    type.method("OutUnitArea", &mbView_PartyFormation::OutUnitArea);
}

// ---- the rules

int mbView_PartyFormation::PartyCost(const Slots& slots, const Network::cUserUnitList* units) {
    int sum = 0;
    for (int64_t id : slots) {
        // Ids of 0 and below are empty slots. A unit that is not in the list adds nothing, and
        // without a list the cost is 0.
        if (id <= 0 || !units) continue;
        if (const cUnitData* unit = units->getUnitInfo(id)) sum += unit->cost;
    }
    return sum;
}

mbView_PartyFormation::Slots mbView_PartyFormation::Packed(const Slots& slots) {
    // Moves the units to the front and keeps their order: {12, -1, 30, -1} becomes {12, 30, -1,
    // -1}. At most four ids come in, so the write position cannot run past the end.
    Slots out{-1, -1, -1, -1};
    size_t at = 0;
    for (int64_t id : slots)
        if (id >= 0) out[at++] = id;
    return out;
}

mbView_PartyFormation::Slots mbView_PartyFormation::SlotsOf(const cPartyInfo& party) {
    return {party.GetUnitId(0), party.GetUnitId(1), party.GetUnitId(2), party.GetUnitId(3)};
}

// ---- small helpers

const cUnitData* mbView_PartyFormation::ownedUnit(int64_t unitId) const {
    // Looks the unit up in the session's list at each call, so cards filled after a growth or a
    // refresh show the current data. The pointer belongs to that list and should not be kept.
    auto& units = cGlobalValue::instance().unitList;
    return units ? units->getUnitInfo(unitId) : nullptr;
}

int64_t mbView_PartyFormation::partyCostLimit() const {
    auto& user = cGlobalValue::instance().userInfo();
    // Without user information the limit is 0.
    return user ? user->party_cost : 0;
}

mbView_PartyFormation::Slots mbView_PartyFormation::savedCurrentParty() const {
    // The session's party id is a zero-based index into the party list. Without a list, or with an
    // id outside it, four empty slots are returned, so callers can compare and copy without a
    // check of their own.
    int id = cGlobalValue::instance().PartyId();
    if (!m_PartyList || id < 0 || id >= static_cast<int>(m_PartyList->party_list.size()))
        return {-1, -1, -1, -1};
    return SlotsOf(m_PartyList->party_list[static_cast<size_t>(id)]);
}

// The cards lie in reverse order under their page: slot 0 is child 3 and slot 3 is child 0. A page
// with fewer than four children gives null, which callers take as no card.
GameObject* mbView_PartyFormation::slotCardObject(int party, int slot) const {
    if (party < 0 || party >= static_cast<int>(m_PartyParent.size()) || slot < 0 || slot > 3) return nullptr;
    auto* page = m_PartyParent[static_cast<size_t>(party)].get();
    if (!page || page->transform().childCount() < 4) return nullptr;
    return &page->transform().child(static_cast<size_t>(3 - slot)).gameObject();
}

mbUI_UnitInfo* mbView_PartyFormation::slotCard(int party, int slot) const {
    auto* card = slotCardObject(party, slot);
    return card ? card->getComponent<mbUI_UnitInfo>().get() : nullptr;
}

mbUI_UnitInfo* mbView_PartyFormation::currentCard(int slot) const {
    return slotCard(cGlobalValue::instance().PartyId(), slot);
}

UI::mbUI_DragUnitIcon* mbView_PartyFormation::dragIcon(int slot) const {
    // The drag icons are stacked in the same reverse order as the cards, and there is one set of
    // four for whichever party is shown.
    auto* layer = m_ReplaceContentsObj.get();
    if (!layer || slot < 0 || slot > 3 || layer->transform().childCount() < 4) return nullptr;
    return layer->transform()
        .child(static_cast<size_t>(3 - slot))
        .gameObject()
        .getComponent<UI::mbUI_DragUnitIcon>()
        .get();
}

void mbView_PartyFormation::showUnitOnCard(mbUI_UnitInfo& card, const cUnitData& unit, int lineLength) {
    card.SetPartyFormationParam(&unit);
    card.SetCustomSkillCorrectValue();
    card.MakeLine(lineLength);
    if (auto* colours = m_LongNameTextBGColor.get())
        card.SetLongNameBg(colours->GetLongNameBGTextColor(static_cast<int>(unit.element)));
}

// Puts a unit on a card, or marks the card empty when the id is below 1. It also activates the
// card, so callers that fill pages other than the current one hide them again with
// HideExcludeCenter or by leaving the page out of view.
void mbView_PartyFormation::fillSlotCard(int party, int slot, int64_t unitId) {
    auto* card = slotCard(party, slot);
    if (!card) return;
    card->gameObject().setActive(true);
    if (unitId > 0)
        if (const cUnitData* unit = ownedUnit(unitId)) showUnitOnCard(*card, *unit, 8);
    card->gameObject().setActive(true);
    card->SetNotUnit(unitId < 1);
}

bool mbView_PartyFormation::windowIs(const char* name) const {
    auto* w = mbWindowController::instance();
    auto* window = w ? w->windowObj().get() : nullptr;
    return window && window->activeSelf() && mbWindowController::windowName(*window) == name;
}

void mbView_PartyFormation::logError(int errorCode) const {
    Sys::cDebug::LogError(Network::cErrorCode::GetErrorInfo(errorCode));
}

void mbView_PartyFormation::changeToUnitMenu() {
    // The callback runs after the change of view, so it holds a Ref and checks it instead of using
    // this directly.
    Ref<mbView_PartyFormation> self(this);
    changeView(
        eView::Unit,
        [self] {
            if (auto* view = self.get()) view->activeGenericShortcutDelegate();
        },
        true);
    if (m_Shortcut) ActiveGenericShortcutBottomFilter(false);
}

// ---- entering

void mbView_PartyFormation::OnEnter(OnEnterHandler handler) {
    mbView_Base::OnEnter(std::move(handler));
    // Entered with the growth window still open, the view returns here and keeps its lists, its
    // edit and its flags. Running the rest would reset m_EditUnitId and lose the edit in progress.
    if (auto* w = mbWindowController::instance())
        if (auto* window = w->windowObj().get())
            if (window->activeSelf() && window->getComponent<mbWindow_UnitDetail>()) return;
    Common::cUnitIcon::Download();
    auto& session = cGlobalValue::instance();
    // This is the session's own list, not a copy. Whatever AlignParty writes through it is at once
    // what the rest of the program sees, which is why a save needs a snapshot to go back to.
    m_PartyList = session.partyList;
    if (!m_PartyList) cNetworkListenerManager::getPartyList(this);
    // Cleared so that InitSet waits for a newly sorted list, either from SortUnit at once or from
    // the unit list's reply.
    m_UnitList = nullptr;
    if (session.unitList)
        SortUnit();
    else
        cNetworkListenerManager::getUserUnitList(this);
    CreateGenericShortcut(nullptr);
    if (m_Shortcut) ActiveGenericShortcutBottomFilter(true);
    ActiveArrow(true);
    m_IsOkBtn = false;
    // Placeholder until UpdateParty copies the saved party in.
    m_EditUnitId = {0, 0, 0, 0};
    m_UpdatePartyId = -1;
    // No party has this id, so the UpdateParty call in Init is not dropped as a repeat of the
    // party already being edited.
    m_EditPartyId = -1;
    Common::cIconManager::GetOnOFFButtonBg(m_ReplaceButtonImg.get(), m_ReplaceUnitFlag);
    if (auto* text = m_ReplaceDescriptionTextObj.get()) text->setActive(m_ReplaceUnitFlag);
    if (auto* layer = m_ReplaceContentsObj.get()) layer->setActive(m_ReplaceUnitFlag);
    // Paging is off in replace mode, where a drag moves a unit and must not turn the page as well.
    if (auto* pager = m_SwipeScroller.get())
        if (auto rect = pager->gameObject().getComponent<ScrollRect>()) rect->setEnabled(!m_ReplaceUnitFlag);
    for (auto* holder : {&m_ReplaceDragUnit, &m_ReplaceActionUnit, &m_ReplaceResultUnit})
        if (auto* h = holder->get()) h->setActive(false);
    startRoutine(InitSet());
    m_IsDragReplaceUnit = false;
    m_IsActionReplaceUnit = false;
}

// The sort window serves as the sorter here without being opened. The sorted result is read back
// from the session, and once it is there InitSet can go on.
void mbView_PartyFormation::SortUnit() {
    auto window = GetTargetWin(GM::cLocalize::Get("WindowName_UnitSort"));
    auto* sorter = window ? window->getComponent<mbWindow_UnitSort>().get() : nullptr;
    auto& session = cGlobalValue::instance();
    if (sorter && session.unitList) sorter->SortUnit(eView::PartyFormation, *session.unitList);
    m_UnitList = session.unitListPartySort;
}

Routine mbView_PartyFormation::InitSet() {
    // The three waits below may end in any order, since a wait whose data is already there falls
    // straight through. Init must come after them: it reads the party list without a null check.
    if (auto* w = mbWindowController::instance()) w->OpenLoading(&gameObject(), nullptr);
    while (!m_PartyList) co_await nextFrame();
    while (!m_UnitList) co_await nextFrame();
    while (!Common::cUnitIcon::Arrived()) co_await nextFrame();
    Init();
}

void mbView_PartyFormation::Init() {
    auto& session = cGlobalValue::instance();
    Ref<mbView_PartyFormation> self(this);
    if (auto* pager = m_SwipeScroller.get()) {
        pager->setCurrentIndex(session.PartyId());
        pager->HideExcludeCenter();
        // The pager may call back after the view is gone, so both callbacks go through a Ref.
        pager->setCallBackFunction([self](int id) {
            if (auto* view = self.get()) view->UpdateParty(id);
        });
        pager->setSwipeConditionFunction([self](int condition) {
            if (auto* view = self.get()) view->SwitchPartyCondition(condition);
        });
    }
    // Fills the pages of all parties, not just the current one, so that a neighbour is ready when
    // the pager slides to it.
    for (size_t i = 0; i < m_PartyParent.size(); ++i) {
        for (int k = 0; k < 4; ++k) {
            // A page without a party of its own gets empty slots.
            int64_t id = i < m_PartyList->party_list.size() ? m_PartyList->party_list[i].GetUnitId(k) : -1;
            fillSlotCard(static_cast<int>(i), k, id);
            // The single set of drag icons is tied to the cards of the current party. UpdateParty
            // ties it again after each change of party.
            if (static_cast<int>(i) == session.PartyId())
                if (auto* icon = dragIcon(k))
                    if (auto* card = slotCardObject(static_cast<int>(i), k))
                        icon->SetTapEvent(Ref<GameObject>(card));
        }
    }
    UpdateParty(session.PartyId());
    // Filling the cards has activated those of the other pages too, so they are hidden again.
    if (auto* pager = m_SwipeScroller.get()) pager->HideExcludeCenter();
    InitUnitInOutButton();
    // The loading window stays up until the unloading of assets is done, and startInDirection then
    // takes it down.
    startWaitUnloadAssets([self] {
        if (auto* view = self.get()) view->startInDirection();
    });
}

void mbView_PartyFormation::startInDirection() {
    if (auto* w = mbWindowController::instance()) w->CloseLoading();
    // While this view is shown, onUpdate handles the back key itself, with its check for an
    // unsaved edit. OnLeave gives the key back to the manager.
    Sys::mbBackButtonManager::enableBackButton(false);
    startCurrentViewDirection(true, false);
    startRoutine(CoTuto());
    startRoutine(LoadAll3D());
}

Routine mbView_PartyFormation::CoTuto() {
    co_await Story::mbUI_Tutorial::CoCreate(GM::eTutorialType::PartyFormationFirst, 1.0f, "", -1, false);
}

// ---- the current party

void mbView_PartyFormation::UpdateParty(int id) {
    // A call that arrives while a switch is under way only clears the flag. SwichParty makes the
    // call that counts, after the slide has ended.
    if (m_IsPushSwithParty) {
        m_IsPushSwithParty = false;
        return;
    }
    // The party being edited stays as it is: loading it again would overwrite the unsaved edit.
    if (id == m_EditPartyId) return;
    auto& session = cGlobalValue::instance();
    session.setPartyId(id);
    m_EditPartyId = session.PartyId();
    // Party ids start at 0 and the shown number at 1, so id 2 reads as party 3.
    if (auto* text = m_PartyNumberText.get())
        text->setText(format(GM::cLocalize::Get("PartyNumber"), session.PartyId() + 1));
    Slots saved = savedCurrentParty();
    for (int k = 0; k < 4; ++k) {
        // The edit starts as a copy of the saved slots. CheckEditParty later compares the two to
        // find out whether anything was changed.
        m_EditUnitId[static_cast<size_t>(k)] = saved[static_cast<size_t>(k)];
        SetUnitInOutButton(k, saved[static_cast<size_t>(k)] > 0);
        if (auto* icon = dragIcon(k))
            if (auto* card = slotCardObject(m_EditPartyId, k)) icon->SetTapEvent(Ref<GameObject>(card));
    }
    SetTotalCost();
}

void mbView_PartyFormation::SetUnitInOutButton(int num, bool isOutBtn) {
    // The button list may hold fewer entries than there are slots, and a slot without a button is
    // ignored.
    if (num < 0 || num >= static_cast<int>(m_InOutBtnList.size())) return;
    auto* button = m_InOutBtnList[static_cast<size_t>(num)].get();
    if (!button) return;
    if (auto image = button->gameObject().getComponent<Picture>())
        Common::cIconManager::PutUIAtlasSprite(image.get(), isOutBtn ? OUT_BUTTON_NAME : IN_BUTTON_NAME);
}

void mbView_PartyFormation::InitUnitInOutButton() {
    Slots saved = savedCurrentParty();
    for (int k = 0; k < 4; ++k) SetUnitInOutButton(k, saved[static_cast<size_t>(k)] >= 1);
}

void mbView_PartyFormation::ActiveArrow(bool enable) {
    for (auto& arrow : m_ArrowObj) {
        auto* object = arrow.get();
        if (!object) continue;
        for (auto& button : object->getComponentsInChildren<Button>(true)) button->setInteractable(enable);
    }
}

void mbView_PartyFormation::PoseAnim() {
    for (auto& page : m_PartyParent)
        if (auto* p = page.get()) cUnitModelLoader::PoseAll(*p);
}

// ---- cost

bool mbView_PartyFormation::IsCostOver(const Slots& list, bool setCost) {
    // With setCost false another set of slots, such as the saved party, can be tested without
    // disturbing m_TotalCost, which the cost text and the flashing rely on.
    int sum = PartyCost(list, cGlobalValue::instance().unitList.get());
    if (setCost) m_TotalCost = sum;
    return IsOverCost(sum, partyCostLimit());
}

void mbView_PartyFormation::setCostTextRed(bool red) {
    // The colour is remembered so that TextFlash sets it only when it changes, not in each frame.
    m_totalCostRed = red;
    if (auto* text = m_TotalCostTxt.get()) text->setColor(red ? Color{1, 0.25f, 0.25f, 1} : Color::white());
}

void mbView_PartyFormation::SetTotalCost() {
    m_TotalCost = 0;
    // The cost is that of the edit, not of the saved party, so the text and the OK button follow
    // each change before it is saved.
    bool over = IsCostOver(m_EditUnitId, true);
    if (auto* text = m_TotalCostTxt.get()) text->setText(std::to_string(m_TotalCost));
    if (auto* text = m_MaxCostTxt.get()) text->setText(format("{0}", partyCostLimit()));
    // May be called again while the text is flashing: TextFlash ends at once when an earlier run
    // is still marked as active.
    if (over) startRoutine(TextFlash());
    if (auto* ok = m_OkBtn.get()) ok->setInteractable(!over);
}

Routine mbView_PartyFormation::TextFlash() {
    // Holds the view for as long as the routine is suspended, since it goes on using the members
    // after each wait.
    auto self = std::static_pointer_cast<mbView_PartyFormation>(shared_from_this());
    double t0 = Engine::current().time().time();
    // The loop of the running flash reads the current cost and limit in each frame, so a second
    // run is not needed when the cost changes.
    if (self->m_IsCostOver) co_return;
    if (auto* anim = self->m_CostOverAnim.get()) anim->setTrigger("Over");
    co_await nextFrame();
    self->m_IsCostOver = true;
    self->m_TextFlashTime = 0.667f;
    auto shown = [&] {
        auto* anim = self->m_CostOverAnim.get();
        return !anim || anim->gameObject().activeInHierarchy();
    };
    // Ends when the cost is within the limit again or when the animated object is hidden. Without
    // such an object the cost alone decides.
    while (IsOverCost(self->m_TotalCost, self->partyCostLimit()) && shown()) {
        // Position within a period of 0.667 seconds, with red from 0.06 to 0.24. At 0.8 seconds
        // after the start the position is 0.133 and the text is red, at 0.5 seconds it is white.
        double p =
            std::fmod(Engine::current().time().time() - t0, static_cast<double>(self->m_TextFlashTime));
        bool red = p >= 0.06 && p <= 0.24;
        if (red != self->m_totalCostRed) self->setCostTextRed(red);
        co_await nextFrame();
    }
    self->m_IsCostOver = false;
    self->setCostTextRed(false);
    if (auto* anim = self->m_CostOverAnim.get()) anim->setTrigger("Wait");
}

// ---- checking an edit before switching or leaving

bool mbView_PartyFormation::CheckEditParty(bool isBack) {
    // Returns true when the view may be left or the party switched at once. Otherwise it opens a
    // window and returns false, and that window's buttons carry on from m_Back. Cost is tested
    // first, so a party over the limit never reaches the window that offers to save it.
    Slots saved = savedCurrentParty();
    if (IsOverCost(m_TotalCost, partyCostLimit())) {
        // Leaving without saving is offered only when the saved party is itself within the limit.
        // If that one is over as well, m_Back stays false and the player is kept in the editor to
        // lower the cost.
        m_Back = isBack && !IsCostOver(saved, false);
        OpenWin(WINDOW_ERROR, {});
        if (auto* w = mbWindowController::instance())
            if (auto* window = w->windowObj().get())
                if (auto notice = window->getComponentInChildren<mbUI_Notice>(true))
                    notice->setText(GM::cLocalize::Get(m_Back ? "PartyFormation_CostOverText2"
                                                              : "PartyFormation_CostOverText1"));
        if (auto* no = m_CostOverNoButton.get()) no->setActive(m_Back);
        return false;
    }
    // Slots are compared one by one, so the same units in another order count as a change: {5, 8,
    // -1, -1} differs from {8, 5, -1, -1}.
    if (m_EditUnitId != saved) {
        OpenWin(WINDOW_CONFIRM, {});
        m_Back = isBack;
        return false;
    }
    return true;
}

void mbView_PartyFormation::OnClick_CostOverYes() {
    // Depends on the last CheckEditParty: without m_Back the button merely closes the notice, with
    // it the edit is dropped and the view is left.
    if (!m_Back) {
        OnClick_Close();
        return;
    }
    if (auto* w = mbWindowController::instance()) w->closeWindow(nullptr);
    changeToUnitMenu();
}

void mbView_PartyFormation::OnClick_Close() {
    auto* w = mbWindowController::instance();
    if (!w) return;
    w->closeWindow(nullptr);
    // The window that stood behind becomes the current one, so that onUpdate and windowIs look at
    // the right window afterwards.
    w->setWindowObj(w->GetBackWin());
}

void mbView_PartyFormation::OnClick_Confirm_Yes() {
    auto* w = mbWindowController::instance();
    if (w) {
        w->closeWindow(nullptr);
        w->setWindowObj(nullptr);
    }
    // Has to come before AlignParty, which writes the edit into the shared list. Taken afterwards,
    // the snapshot would hold the new party and a refused save could not be undone.
    beginSave();
    AlignParty();
    if (m_Back) {
        // Tells onSuccessUpdatePartyList to leave the view when the answer comes.
        m_isChangeView = true;
        sendPartyList();
        if (w) w->OpenLoading(&gameObject(), nullptr);
        return;
    }
    // On a switch nothing is sent yet. The party's id is noted here, and SwichParty sends the list
    // once the slide has ended.
    m_UpdatePartyId = cGlobalValue::instance().PartyId();
    // A direction of -1 means the pager has none to give, and the direction of the last arrow
    // press is used instead.
    int direction = m_SwipeScroller ? m_SwipeScroller->GetDirection() : -1;
    // The switch passes CheckEditParty this time as far as changes go, because AlignParty has made
    // the edit equal to the saved party.
    OnClick_SwitchParty(direction == -1 ? m_SwitchIsRight : direction);
}

void mbView_PartyFormation::OnClick_Confirm_No() {
    auto* w = mbWindowController::instance();
    if (w) {
        w->closeWindow(nullptr);
        w->setWindowObj(w->GetBackWin());
    }
    // The edit has not been written to the party list, so leaving is enough to drop it. On a
    // refused switch the window just closes and the edit goes on.
    if (m_Back) changeToUnitMenu();
}

// ---- switching

void mbView_PartyFormation::OnClick_SwitchParty(int isRight) {
    // No switch during a replacement, a drag or another switch, as each of them works on the cards
    // of the current party.
    if (m_IsActionReplaceUnit || m_IsDragReplaceUnit || m_IsPushSwithParty) return;
    m_IsPushSwithParty = true;
    m_SwitchIsRight = isRight;
    auto* pager = m_SwipeScroller.get();
    if (CheckEditParty(false)) {
        if (pager) pager->setNextIndex(isRight != 0);
        auto& session = cGlobalValue::instance();
        int count = m_PartyList ? static_cast<int>(m_PartyList->party_list.size()) : 0;
        // The session's party id moves before the slide has ended. Until SwichParty calls
        // UpdateParty, m_EditPartyId and m_EditUnitId still belong to the party being left.
        session.setPartyId(WrapParty(session.PartyId() + (isRight != 0 ? 1 : -1), count));
        if (pager) pager->ShowCurrentAndNext();
        PoseAnim();
        startRoutine(SwichParty());
        return;
    }
    // The switch did not happen, so the flag is released here, where no SwichParty will do it.
    m_IsPushSwithParty = false;
    if (pager) pager->CanNotScroll();
    startRoutine(NoneSwichPartyAction());
}

void mbView_PartyFormation::SwitchPartyCondition(int condition) {
    if (m_IsActionReplaceUnit || m_IsDragReplaceUnit || m_IsPushSwithParty) {
        if (auto* pager = m_SwipeScroller.get()) pager->CanNotScroll();
        return;
    }
    m_IsPushSwithParty = true;
    auto* pager = m_SwipeScroller.get();
    if (CheckEditParty(false)) {
        if (pager) pager->setNextIndex(condition == 1);
        auto& session = cGlobalValue::instance();
        int count = m_PartyList ? static_cast<int>(m_PartyList->party_list.size()) : 0;
        // The condition is used as the step itself, 1 for the next party and -1 for the one
        // before. WrapParty brings the result back into the list.
        session.setPartyId(WrapParty(session.PartyId() + condition, count));
        startRoutine(SwichParty());
        return;
    }
    if (pager) pager->CanNotScroll();
}

Routine mbView_PartyFormation::SwichParty() {
    // Runs after an accepted switch: it waits for the slide, takes up the new party and then sends
    // the party left behind if it was changed. The shared pointer holds the view during the wait.
    auto self = std::static_pointer_cast<mbView_PartyFormation>(shared_from_this());
    while (self->m_SwipeScroller && !self->m_SwipeScroller->isSlide()) co_await nextFrame();
    // Must be cleared before the call below, or UpdateParty would return early and the old party's
    // edit would stay in place under the new party's id.
    self->m_IsPushSwithParty = false;
    self->UpdateParty(cGlobalValue::instance().PartyId());
    // A noted party was packed by AlignParty, so units may have moved to other slots. Its cards
    // are filled again and its models destroyed and loaded anew to match.
    if (self->m_UpdatePartyId >= 0 && self->m_PartyList &&
        self->m_UpdatePartyId < static_cast<int>(self->m_PartyList->party_list.size())) {
        const cPartyInfo& party = self->m_PartyList->party_list[static_cast<size_t>(self->m_UpdatePartyId)];
        for (int k = 0; k < 4; ++k) {
            self->fillSlotCard(self->m_UpdatePartyId, k, party.GetUnitId(k));
            self->destroyModelOn(self->slotCardObject(self->m_UpdatePartyId, k));
        }
        self->startRoutine(self->LoadOneParty3D(self->m_UpdatePartyId));
        // This save must not close the editor when it is answered, as the player is already on
        // another party.
        self->m_isChangeView = false;
        self->sendPartyList();
    }
    // The save is dealt with, and a later switch without changes must not send it again.
    self->m_UpdatePartyId = -1;
    if (auto* pager = self->m_SwipeScroller.get()) pager->HideExcludeCenter();
    self->PoseAnim();
    self->m_IsPushSwithParty = false;
}

Routine mbView_PartyFormation::NoneSwichPartyAction() {
    // After a refused switch the pager still slides back into place, and the models are posed
    // again once it rests.
    auto self = std::static_pointer_cast<mbView_PartyFormation>(shared_from_this());
    while (self->m_SwipeScroller && !self->m_SwipeScroller->isSlide()) co_await nextFrame();
    self->PoseAnim();
}

// ---- saving

void mbView_PartyFormation::AlignParty() {
    int id = cGlobalValue::instance().PartyId();
    if (!m_PartyList || id < 0 || id >= static_cast<int>(m_PartyList->party_list.size())) return;
    // A reference into the shared list: the changes below are visible to the session before the
    // server has answered.
    cPartyInfo& party = m_PartyList->party_list[static_cast<size_t>(id)];
    Slots packed = Packed(m_EditUnitId);
    for (int i = 0; i < 4; ++i) party.SetUnitId(i, packed[static_cast<size_t>(i)]);
    // Read back after packing, so that the edit equals the saved party slot for slot and
    // CheckEditParty finds no change.
    m_EditUnitId = SlotsOf(party);
}

void mbView_PartyFormation::OnClick_OK() {
    // The flag blocks a second press while the save is out. A refused or dropped save clears it,
    // and so does entering the view again.
    if (m_IsActionReplaceUnit || m_IsOkBtn) return;
    m_IsOkBtn = true;
    beginSave();
    AlignParty();
    m_isChangeView = true;
    sendPartyList();
}

mbView_PartyFormation::PartySlots mbView_PartyFormation::slotsOfAll(const Network::cPartyList& list) {
    // Copies the ids as plain values, so later edits of the list do not reach the snapshot.
    PartySlots all;
    for (const cPartyInfo& party : list.party_list) all.push_back(SlotsOf(party));
    return all;
}

void mbView_PartyFormation::beginSave() {
    // With a save still unanswered the list already holds changes the server has not confirmed.
    // The snapshot taken before the first save therefore stays in use until the queue is empty.
    if (!m_SavesOut.empty() || !m_PartyList) return;
    m_ServerParties = slotsOfAll(*m_PartyList);
    m_SavedList = m_PartyList;
}

void mbView_PartyFormation::sendPartyList() {
    if (!m_PartyList) return;
    // One snapshot is queued for each request, in sending order. The front one is matched with the
    // next answer, so each answer must remove exactly one.
    m_SavesOut.push_back(slotsOfAll(*m_PartyList));
    cNetworkListenerManager::updatePartyList(this, *m_PartyList);
}

void mbView_PartyFormation::saveTaken() {
    if (m_SavesOut.empty()) return;
    // What was sent with the answered request is now what the server holds, and it becomes the
    // state to fall back on.
    m_ServerParties = std::move(m_SavesOut.front());
    m_SavesOut.pop_front();
}

void mbView_PartyFormation::saveRefused() {
    // Example: the server holds A, and B and then C are sent. If B is refused, nothing is undone
    // while C is out. If C is then accepted, C stands; if it is refused too, the parties return to
    // A. Had B been accepted first, a refused C would lead back to B.
    if (!m_SavesOut.empty()) m_SavesOut.pop_front();
    // A later save still out sends the whole list again, this change with it: its answer decides.
    if (!m_SavesOut.empty()) return;
    keepServerParties();
    tellPartyNotSaved();
}

void mbView_PartyFormation::keepServerParties() {
    // Works on the list the save was taken from. m_PartyList cannot be used for this, as OnLeave
    // clears it and the answer may come later.
    if (!m_SavedList) return;
    auto& parties = m_SavedList->party_list;
    std::vector<int> changed;
    for (size_t i = 0; i < parties.size() && i < m_ServerParties.size(); ++i) {
        // Parties that already match are skipped, so their cards and models are not loaded again.
        if (SlotsOf(parties[i]) == m_ServerParties[i]) continue;
        for (int k = 0; k < 4; ++k) parties[i].SetUnitId(k, m_ServerParties[i][static_cast<size_t>(k)]);
        changed.push_back(static_cast<int>(i));
    }
    // A view that was left shows the session's list when it is entered again.
    if (!m_PartyList || m_PartyList != m_SavedList) return;
    const int current = cGlobalValue::instance().PartyId();
    for (int party : changed) {
        for (int k = 0; k < 4; ++k) {
            fillSlotCard(party, k, m_ServerParties[static_cast<size_t>(party)][static_cast<size_t>(k)]);
            destroyModelOn(slotCardObject(party, k));
        }
        startRoutine(LoadOneParty3D(party));
        // The edit is reset only for the party that is both current and loaded into the edit.
        // During a slide the session's id is already that of the next party, and the edit slots
        // still belong to the one before.
        if (party != current || party != m_EditPartyId) continue;
        m_EditUnitId = savedCurrentParty();
        for (int k = 0; k < 4; ++k) SetUnitInOutButton(k, m_EditUnitId[static_cast<size_t>(k)] > 0);
        SetTotalCost();
    }
    if (auto* pager = m_SwipeScroller.get()) pager->HideExcludeCenter();
}

// Said over whichever view is shown: the save may have been given up after the editor was left.
void mbView_PartyFormation::tellPartyNotSaved() {
    auto* views = mbViewController::instance();
    mbView_Base* host = m_PartyList && gameObject().activeInHierarchy()
                            ? this
                            : (views ? views->GetCurrentViewBase().get() : nullptr);
    auto* w = mbWindowController::instance();
    if (!host || !w) return;
    // An open window is remembered, set active again after the dialog opens and made current again
    // once the dialog has been tapped. A window that is already hidden is not brought back.
    Ref<GameObject> front = w->windowObj();
    if (front && !front->activeSelf()) front = {};
    host->OpenWin(WINDOW_COMMON, {});
    if (front) front->setActive(true);
    Ref<GameObject> opened = w->windowObj();
    auto dialog = opened ? opened->getComponent<mbWindow_CommonDialog>() : Ref<mbWindow_CommonDialog>();
    if (!dialog) return;
    // Placed last among its siblings so that the dialog lies over the window kept open beneath it.
    opened->transform().setAsLastSibling();
    dialog->setText(GM::cLocalize::Get("PartyFormation_NotSavedTitle"),
                    GM::cLocalize::Get("PartyFormation_NotSaved"));
    // Read, the window that stood before is the current one again.
    dialog->setTapFunction(
        [front] {
            if (auto* windows = mbWindowController::instance()) windows->setWindowObj(front);
        },
        std::string(), false);
}

void mbView_PartyFormation::onSuccessUpdatePartyList() {
    // Comes first because the save must be booked even when the view has been left, and
    // changeToUnitMenu below starts leaving it.
    saveTaken();
    if (auto* w = mbWindowController::instance()) w->CloseLoading();
    // A save sent on switching may be answered after the view was left.
    if (m_PartyList) cGlobalValue::instance().partyList = m_PartyList;
    // A save sent on a switch ends here and the editor stays open.
    if (!m_isChangeView) return;
    if (auto* w = mbWindowController::instance())
        if (auto* window = w->windowObj().get()) {
            if (window->activeSelf()) w->closeWindow(nullptr);
            w->setWindowObj(nullptr);
        }
    changeToUnitMenu();
}

// A refused save leaves the session's parties as the server has them, and OK usable, so that the
// party can be made and sent again.
void mbView_PartyFormation::onFailedUpdatePartyList(int errorCode) {
    if (auto* w = mbWindowController::instance()) w->CloseLoading();
    logError(errorCode);
    m_IsOkBtn = false;
    saveRefused();
}

// A save given up in the retry window: the same.
void mbView_PartyFormation::onRequestDropped(Network::eListenerType type) {
    // Other dropped requests have no snapshot in the queue. Handling them here would remove one
    // that belongs to a save still waiting for its answer.
    if (type != Network::eListenerType::SetPartyList) return;
    if (auto* w = mbWindowController::instance()) w->CloseLoading();
    m_IsOkBtn = false;
    saveRefused();
}

// ---- leaving

void mbView_PartyFormation::OnClick_Back() {
    if (m_IsActionReplaceUnit) return;
    if (CheckEditParty(true)) changeToUnitMenu();
}

void mbView_PartyFormation::onUpdate() {
    // While the growth window is open the view only watches for its end and handles no back key,
    // as the branch returns in each frame.
    if (m_IsOpenDetailWin) {
        auto* w = mbWindowController::instance();
        auto* window = w ? w->windowObj().get() : nullptr;
        bool closed = !window || !window->activeSelf();
        // The growth window's own dialog, hidden at the end of its closing, is still the current
        // window until its completion runs: while the growth window stands, it has not closed.
        const bool detailShown = m_DetailWin && m_DetailWin->activeInHierarchy();
        // Two ways out: no window is left and the party is shown again, or the unit list stands as
        // the current window. The value of closed tells BackFromUnitDetail which it is.
        if (!detailShown && (closed || windowIs(WINDOW_UNIT_LIST))) {
            BackFromUnitDetail(closed);
            if (auto* pager = m_SwipeScroller.get()) pager->HideExcludeCenter();
        }
        PoseAnim();
        return;
    }
    // During a tutorial the back key does nothing here, so its steps cannot be skipped by leaving.
    if (!Input::backDown() || Story::mbUI_Tutorial::IsEnableTutorial()) return;
    auto* w = mbWindowController::instance();
    auto* window = w ? w->windowObj().get() : nullptr;
    if (window && window->activeSelf()) {
        w->closeWindow(nullptr);
        Ref<GameObject> back = w->GetBackWin();
        if (back && !back->activeSelf()) {
            // OpenWin takes the name without its first 7 characters: from an object name of 18
            // characters the last 11 are passed on. A name of 7 or fewer is passed whole.
            std::string name = back->name().size() > 7 ? back->name().substr(7) : back->name();
            OpenWin(name, {});
        } else if (!back) {
            // No window is left, so the party itself is shown again. SetTotalCost comes after the
            // animated object is activated, because TextFlash stops while that object is hidden.
            setEnableView(true);
            PoseAnim();
            if (auto* anim = m_CostOverAnim.get()) anim->gameObject().setActive(true);
            SetTotalCost();
        }
        w->setWindowObj(back);
        return;
    }
    // CheckEditParty is asked first and may open its window even while a view direction is
    // running. The direction only holds back the change of view.
    if (CheckEditParty(true) && !isRunDirection()) {
        if (auto* views = mbViewController::instance()) {
            Ref<mbView_PartyFormation> self(this);
            views->BackView(true, true, [self] {
                if (auto* view = self.get()) view->activeGenericShortcutDelegate();
            });
        }
        if (m_Shortcut) ActiveGenericShortcutBottomFilter(false);
    }
}

void mbView_PartyFormation::OnLeave(OnLeaveHandler handler) {
    Common::cUnitIcon::Unload();
    mbView_Base::OnLeave(std::move(handler));
    if (m_IsOpenDetailWin) setEnableView(true);
    m_IsOpenDetailWin = false;
    m_DetailWin = {};
    setCostTextRed(false);
    // The current window is hidden and the back window forgotten, so that the next view does not
    // start with a window of this one.
    if (auto* w = mbWindowController::instance()) {
        if (auto* window = w->windowObj().get()) window->setActive(false);
        w->ClearBackWin();
        w->setWindowObj(nullptr);
    }
    for (size_t i = 0; i < m_PartyParent.size(); ++i)
        for (int k = 0; k < 4; ++k)
            if (auto* card = slotCardObject(static_cast<int>(i), k)) {
                if (card->transform().childCount() > 0)
                    card->transform().child(0).gameObject().setActive(false);
                // The models are destroyed on the cards of all pages, since Init filled every page
                // and not just the visible one.
                destroyModelOn(card);
            }
    // A null list marks the view as left: the success handler, keepServerParties and
    // tellPartyNotSaved all test it. The snapshots and m_SavedList are kept on purpose, as a save
    // may still be answered.
    m_PartyList = nullptr;
    m_IsPushSwithParty = false;
    m_IsCostOver = false;
    if (auto* grid = m_Scroll.get()) {
        resetGrid(*grid);
    }
    destroyModelOn(m_ReplaceDragUnit.get());
    // Models that were still on the staging objects belong to no card, so the loop over the cards
    // above does not reach them.
    for (auto* staging : {m_3DCharaContent.get(), m_Edit3DCharaContent.get()})
        if (staging)
            for (Transform* child : staging->transform().children())
                destroy(Ref<Object>(Ref<GameObject>(&child->gameObject())));
    Sys::mbBackButtonManager::enableBackButton(true);
    setEnableView(true);
}

// ---- the growth window of a party unit

void mbView_PartyFormation::OnClick_OpenUnitDetail(int num) {
    if (m_IsActionReplaceUnit || m_IsDragReplaceUnit) return;
    // A tap during a slide is ignored, as the slot number could then be taken for the wrong party.
    if (m_SwipeScroller && !m_SwipeScroller->isSlide()) return;
    // Empty slots hold ids below 1 and have no unit to open.
    if (num < 0 || num > 3 || m_EditUnitId[static_cast<size_t>(num)] < 1) return;
    std::string name = GM::cLocalize::Get("WindowName_UnitDetail");
    // The growth window comes with unit growth; without its template the tap does nothing.
    if (!mbWindowController::GetTargetObj(name, m_WindowsObj)) return;
    // Locked together with the arrows so that the party cannot change under the growth window.
    // BackFromUnitDetail unlocks them.
    for (auto& button : m_InOutBtnList)
        if (auto* b = button.get()) b->setInteractable(false);
    ActiveArrow(false);
    // The unit is set before the window opens, so that the window finds it when it starts up.
    mbWindow_UnitDetail::SetUnit(m_EditUnitId[static_cast<size_t>(num)]);
    OpenWin(name, {});
    m_DetailWin = {};
    if (auto* w = mbWindowController::instance())
        if (auto* window = w->windowObj().get())
            if (auto detail = window->getComponent<mbWindow_UnitDetail>()) {
                detail->SetShowPartyList({m_EditUnitId.begin(), m_EditUnitId.end()}, false);
                // Kept for onUpdate, which takes the growth window as open for as long as this
                // object is active.
                m_DetailWin = detail->object();
            }
    m_IsOpenDetailWin = true;
}

void mbView_PartyFormation::BackFromUnitDetail(bool isParty) {
    // With isParty true no window is left and the party is shown again. With false the unit list
    // is still open above it, so the cost, OK and the arrows are left alone until that closes.
    m_IsOpenDetailWin = false;
    m_DetailWin = {};
    Sys::mbBackButtonManager::enableBackButton(false);
    for (auto& button : m_InOutBtnList)
        if (auto* b = button.get()) b->setInteractable(true);
    UnitUpdate(!isParty);
    if (!isParty) return;
    if (auto* anim = m_CostOverAnim.get()) anim->gameObject().setActive(true);
    // Order matters: SetTotalCost recomputes the cost after the growth and disables OK again when
    // the party is over the limit.
    if (auto* ok = m_OkBtn.get()) ok->setInteractable(true);
    SetTotalCost();
    ActiveArrow(true);
}

void mbView_PartyFormation::UnitUpdate(bool isOpenList) {
    // Back on the unit list, the grid is sorted and filled again and so are the cards of all
    // parties. Back on the party, it is enough to refresh the units of the current edit.
    if (isOpenList) {
        refillSortedCards(
            m_Scroll.get(), m_UnitList, [this] { SortUnit(); },
            [this](UI::mbUI_UnitInfo& card, int index) { SetUnitIconParam(card, index); });
        if (m_PartyList)
            for (size_t i = 0; i < m_PartyList->party_list.size(); ++i)
                for (int k = 0; k < 4; ++k) {
                    int64_t id = m_PartyList->party_list[i].GetUnitId(k);
                    if (id > 0) fillSlotCard(static_cast<int>(i), k, id);
                }
    } else {
        for (int64_t id : m_EditUnitId)
            if (id > 0) UpdateOneUnitParam(id);
    }
    // Growth may have used up items, so the old counts are dropped before new ones are requested.
    m_ItemList = nullptr;
    cNetworkListenerManager::GetUserItemList(this);
}

void mbView_PartyFormation::UpdateOneUnitParam(int64_t targetUnitId) {
    const cUnitData* unit = ownedUnit(targetUnitId);
    if (!unit) return;
    // A unit may stand in several parties, so every page is searched, but the search of a page
    // stops at the first card that shows it. Cards outside the current party are refreshed and
    // left hidden.
    int current = cGlobalValue::instance().PartyId();
    for (size_t i = 0; i < m_PartyParent.size(); ++i)
        for (int k = 0; k < 4; ++k) {
            auto* card = slotCard(static_cast<int>(i), k);
            if (!card || card->GetUnitId() != targetUnitId) continue;
            card->SetPartyFormationParam(unit);
            card->SetCustomSkillCorrectValue();
            card->MakeLine(8);
            card->gameObject().setActive(static_cast<int>(i) == current);
            break;
        }
}

// ---- listeners

void mbView_PartyFormation::onSuccessGetUserUnitList(Network::cReply<Network::cUserUnitList>) {
    // The reply itself is not read: SortUnit works on the session's unit list, and the m_UnitList
    // it sets is what InitSet is waiting for.
    SortUnit();
}

void mbView_PartyFormation::onFailedGetUserUnitList(int errorCode) {
    if (auto* w = mbWindowController::instance()) w->CloseLoading();
    logError(errorCode);
}

void mbView_PartyFormation::onSuccessGetPartyList(Network::cReply<Network::cPartyList> partyList) {
    auto& session = cGlobalValue::instance();
    session.partyList = std::move(partyList);
    // Shares the session's list, just as OnEnter does, and ends the first wait in InitSet.
    m_PartyList = session.partyList;
}

void mbView_PartyFormation::onFailedGetPartyList(int errorCode) {
    if (auto* w = mbWindowController::instance()) w->CloseLoading();
    logError(errorCode);
}

void mbView_PartyFormation::onFailedLookNewUnit(int errorCode) {
    logError(errorCode);
}

void mbView_PartyFormation::onSuccessGetUserUnitInfo(Network::cReply<cUnitData> unitData) {
    // Merges the one unit into the session's list. Cards already filled do not change until they
    // are filled again.
    if (auto& units = cGlobalValue::instance().unitList; units && unitData)
        units->updateUnitInfo(unitData.get());
}

void mbView_PartyFormation::onFailedGetUserUnitInfo(int errorCode) {
    logError(errorCode);
}

}  // namespace Braxo::View
