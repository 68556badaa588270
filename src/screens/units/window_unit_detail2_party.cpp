// The party change list of the unit detail window, for a member of the sortie party: the grid of
// owned units sorted as the party editor sorts them, the comparison of the member going out with
// the one coming in and the party cost before and after, the party-skill question, and the party
// update. Opened from an empty slot, the chosen unit is added instead. Removing the shown member
// sends the party without it.
#include <algorithm>
#include <cmath>

#include "content/icon_classes.h"
#include "content/localize.h"
#include "core/debug.h"
#include "core/debug_setting.h"
#include "core/game_manager.h"
#include "core/sound/voice.h"
#include "engine/base/format.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "framework/back_button_manager.h"
#include "framework/common_dialog.h"
#include "framework/generic_shortcut.h"
#include "framework/view_base.h"
#include "framework/view_controller.h"
#include "framework/window_controller.h"
#include "screens/units/confirm_party_skill.h"
#include "screens/units/grid_cells.h"
#include "screens/units/party_cost.h"
#include "screens/units/skill_util.h"
#include "screens/units/unit_info.h"
#include "screens/units/unit_sort.h"
#include "screens/units/unit_sort_manager.h"
#include "screens/units/window_unit_detail2.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/records/accessory_records.h"

namespace Braxo::View {

using Network::cUnitData;

namespace {

// FlashCostOver compares the current window with WINDOW_CHANGEUNIT by name, while the dialogs
// opened under these two names are told apart by component.
constexpr const char* WINDOW_COMMON_DIALOG = "Common";
constexpr const char* WINDOW_CONFIRM_PARTY_SKILL = "ConfirmPartySkill";
// Times on the engine clock. In each period of 0.667 the cost is red from 0.06 to 0.24, so for
// 0.18, a little over a quarter of it.
constexpr float COST_FLASH_PERIOD = 0.667f;
constexpr float COST_FLASH_FROM = 0.06f;
constexpr float COST_FLASH_TO = 0.24f;

mbWindowController* pcWindows() {
    return mbWindowController::instance();
}

mbView_Base* pcCurrentView() {
    auto* views = mbViewController::instance();
    return views ? views->GetViewBase(views->GetCurrentView()).get() : nullptr;
}

bool pcIsDetailWindow(const GameObject* window) {
    return window && window->getComponent<mbWindow_UnitDetail2>();
}

// A null window gives an empty name, which matches none of the window names compared here.
std::string pcName(const GameObject* window) {
    return window ? mbWindowController::windowName(*window) : std::string();
}

// The current party of the session, or none before the party list has come.
Network::cPartyInfo* pcParty() {
    auto& session = Sys::cGlobalValue::instance();
    if (!session.partyList) return nullptr;
    const int index = session.PartyId();
    auto& parties = session.partyList->party_list;
    if (index < 0 || static_cast<size_t>(index) >= parties.size()) return nullptr;
    return &parties[static_cast<size_t>(index)];
}

// A unit that the session does not own, or a session without its unit list, costs 0.
int pcCost(int64_t unitId) {
    auto& session = Sys::cGlobalValue::instance();
    const cUnitData* unit = session.unitList ? session.unitList->getUnitInfo(unitId) : nullptr;
    return unit ? unit->cost : 0;
}

// The bottom of the view's shortcut bar that the list shows over (its item menu only in the result
// view).
void pcShowListShortcut(bool on) {
    auto* view = pcCurrentView();
    if (!view) return;
    auto* views = mbViewController::instance();
    if (views && views->GetCurrentView() == eView::Result) view->ActiveGenericShortcutBottomItem(on);
    view->ActiveGenericShortcutBottomFilter(on);
}

}  // namespace

// The modes that share the party change list. Scrolling, sorting and going back all ask this
// first, so a new mode added here takes the party path in each of them.
bool mbWindow_UnitDetail2::isPartyListMode() {
    return m_OpenType == eOpenType::None || m_OpenType == eOpenType::Gacha ||
           m_OpenType == eOpenType::Quest || m_OpenType == eOpenType::Shop;
}

// Opens the window straight on the list, for an empty slot. m_Unit is cleared first, so that no
// unit shown earlier is taken for the member going out.
void mbWindow_UnitDetail2::OpenDetail(mbWindow_Base* win, const Ref<GameObject>& back, bool isOpenQuest) {
    m_OpenType = isOpenQuest ? eOpenType::Quest : eOpenType::Gacha;
    m_Unit = nullptr;
    if (!win) return;
    win->OpenWindow(WINDOW_NAME, back);
    auto* w = pcWindows();
    Ref<GameObject> opened = w ? w->windowObj() : Ref<GameObject>();
    auto detail = opened ? opened->getComponent<mbWindow_UnitDetail2>() : nullptr;
    if (detail)
        if (auto* host = Sys::mbGameManager::instance()) {
            // Marked before the window's first frame, so that it starts on the list and not on a page.
            detail->m_IsChangeUnit = true;
            host->startRoutine(detail->OpenUnitList(true));
        }
    if (m_OpenType == eOpenType::Quest) Sys::mbBackButtonManager::enableBackButton(false);
}

// Works out the four slots after the change without touching the party. Replacing 12 by 20 in {11,
// 12, 13, -1} gives {11, 20, 13, -1}; adding 20 to {11, 12, -1, -1} gives {11, 12, 20, -1}. A full
// party comes back unchanged when adding.
std::array<int64_t, 4> mbWindow_UnitDetail2::ChangedParty(const std::array<int64_t, 4>& slots, int64_t going,
                                                          int64_t coming, bool isSkipDetail) {
    std::array<int64_t, 4> next{-1, -1, -1, -1};
    for (size_t i = 0; i < slots.size(); ++i) {
        // Any id below 1 counts as empty. Stopping at the first one relies on the filled slots
        // coming first, the order PartyWithout leaves them in.
        if (isSkipDetail && slots[i] < 1) {
            // The first empty slot takes the unit; the slots after it stay empty.
            next[i] = coming;
            break;
        }
        next[i] = !isSkipDetail && slots[i] == going ? coming : slots[i];
    }
    return next;
}

// Takes the unit out and closes the gap, so members keep their order and empty slots end up last:
// {11, 12, 13, -1} without 12 becomes {11, 13, -1, -1}. An id not in the party removes nothing.
std::array<int64_t, 4> mbWindow_UnitDetail2::PartyWithout(const std::array<int64_t, 4>& slots,
                                                          int64_t unitId) {
    std::array<int64_t, 4> out = slots;
    for (int64_t& id : out)
        if (id == unitId) {
            id = -1;
            break;
        }
    std::array<int64_t, 4> kept{-1, -1, -1, -1};
    size_t at = 0;
    for (int64_t id : out)
        if (id >= 0) kept[at++] = id;
    return kept;
}

// ---- the list

void mbWindow_UnitDetail2::OnClick_OpenUnitList() {
    stopVoice(false);
    startRoutine(OpenUnitList(false));
}

// Opens the list in steps: unit icons, accessories, window, cards. The order matters, as the cards
// are filled with marks from m_AccList.
Routine mbWindow_UnitDetail2::OpenUnitList(bool isSkipDetail) {
    Ref<mbWindow_UnitDetail2> self(this);
    self->m_IsChangeUnit = true;
    self->m_IsSkipDetail = isSkipDetail;
    // Marks the time in which the list is on its way; it is cleared as the last step, once the
    // cards are set.
    self->m_UnitListOpening = true;
    while (!Common::cUnitIcon::Arrived()) co_await nextFrame();
    if (!self) co_return;
    // Both are reset before the request, because the wait below ends on either; a value left from
    // an earlier opening would end it before the answer.
    self->m_AccList = nullptr;
    self->m_AccListFailed = false;
    if (!Sys::cDebugSetting::isNoEquip()) {
        if (auto* w = pcWindows()) w->OpenLoading(&self->gameObject(), nullptr);
        Network::cNetworkListenerManager::GetAccessory(self.get(), Sys::cGlobalValue::instance().userId());
        // A refused accessory request goes on without the cards' accessory marks.
        while (self && !self->m_AccList && !self->m_AccListFailed) co_await nextFrame();
        if (!self) co_return;
    }
    if (m_OpenType == eOpenType::Quest) mbGenericShortcut::LookUnitList();
    auto* w = pcWindows();
    // From an empty slot there is no page to return to, so the list gets no back window. From a
    // page, that page's window is recorded as the way back.
    if (isSkipDetail) {
        Sys::mbBackButtonManager::enableBackButton(false);
        self->OpenWindow(WINDOW_UNITLIST, {});
    } else {
        self->OpenWindow(WINDOW_UNITLIST, w ? w->windowObj() : Ref<GameObject>());
    }
    if (auto* bg = self->m_BGObject.get()) bg->setActive(false);
    if (auto* page = self->m_MainWindow.get()) page->setActive(false);
    self->UpdateUnitList();
    if (auto* views = mbViewController::instance()) views->SetRendererEnableShortcut(true);
    pcShowListShortcut(true);
    self->m_UnitListOpening = false;
}

// Sorts the owned units by the mode kept for the current view, then shows the result. The label
// follows the same mode, so the two agree.
void mbWindow_UnitDetail2::UpdateUnitList() {
    const eView view =
        mbViewController::instance() ? mbViewController::instance()->GetCurrentView() : eView::None;
    const int mode = static_cast<int>(Sys::cUnitSortManager::instance().GetSortMode(view));
    if (auto* text = m_SortModeText.get())
        text->setText(
            GM::cLocalize::Get(format("UnitSort_Mode{0:D3}", mode % mbWindow_UnitSort::SORT_MODE_NUM)));
    auto& session = Sys::cGlobalValue::instance();
    if (Ref<GameObject> sortWindow = GetTargetWin(GM::cLocalize::Get("WindowName_UnitSort")))
        if (auto sort = sortWindow->getComponent<mbWindow_UnitSort>(); sort && session.unitList)
            sort->SortUnit(view, *session.unitList);
    // Read after SortUnit, since the grid shows whatever sorted list the session holds at this
    // point. With no sort window found, the list already there is used.
    m_UnitList = session.unitListPartySort;
    fillPartyGrid();
}

void mbWindow_UnitDetail2::fillPartyGrid() {
    auto* grid = m_UnitListScroll.get();
    if (!grid) return;
    // The same field guards the exchange list's registration, so a window carries one grid
    // listener whichever list is filled first.
    if (m_ScrollListener == 0) {
        Ref<mbWindow_UnitDetail2> self(this);
        m_ScrollListener = grid->OnScroll.addListener([self](Ref<GameObject> cell, int number, int) {
            if (auto* window = self.get()) window->SetScrollItem(std::move(cell), number);
        });
    }
    resetGrid(*grid);
    const int count = m_UnitList ? static_cast<int>(m_UnitList->unit_list.size()) : 0;
    // An empty list ends here, after resetGrid has cleared the old cards, and ScrollInit is not
    // called on a grid without cells.
    if (grid->SetCount(count) < 1) return;
    const int made = grid->ScrollInit(false);
    if (made < count) grid->SetScrollStart();
    if (auto* content = gridContent(grid))
        for (size_t i = 0; i < content->transform().childCount() && static_cast<int>(i) < count; ++i)
            if (auto card = content->transform().child(i).gameObject().getComponent<UI::mbUI_UnitInfo>())
                setPartyCard(*card, static_cast<int>(i));
}

// Fills one card from the sorted list. It serves the first fill and every cell scrolled in, so
// both show the same sort value, marks and grey state.
void mbWindow_UnitDetail2::setPartyCard(UI::mbUI_UnitInfo& card, int index) {
    if (!m_UnitList || index < 0 || index >= static_cast<int>(m_UnitList->unit_list.size())) return;
    const cUnitData& unit = m_UnitList->unit_list[static_cast<size_t>(index)];
    const eView view =
        mbViewController::instance() ? mbViewController::instance()->GetCurrentView() : eView::None;
    const int mode = static_cast<int>(Sys::cUnitSortManager::instance().GetSortMode(view));
    card.setUnitParameter(&unit);
    card.SwitchSortIcon(mbWindow_UnitSort::CardSortIndex(mode));
    card.setUnitDisable();
    // m_AccList may be null here, when the request was refused or equipment is switched off; the
    // card then gets no accessory data.
    card.SetMark(m_AccList.get());
    Ref<mbWindow_UnitDetail2> self(this);
    auto choose = [self](const cUnitData& u) {
        if (auto* window = self.get()) window->OnClick_SelectChangeUnit(u);
    };
    card.SetTapFunction(choose, choose);
    // A member of the party is greyed, and a long press still chooses it.
    card.IsLongTapGrayFunc(true);
    // Looked up for each card at the time it is filled, so the grey follows the party as it stands
    // now.
    const auto slots = UI::cPartyCost::CurrentSlots();
    card.SetGray(std::find(slots.begin(), slots.end(), unit.unit_id) != slots.end());
    card.gameObject().setActive(true);
}

// Cells outside the list, or without a unit card, are ignored; the count is taken anew because
// sorting may have replaced m_UnitList.
void mbWindow_UnitDetail2::setPartyScrollItem(Ref<GameObject> cell, int number) {
    if (m_OpenType == eOpenType::CustomSkillR) return;
    const int count = m_UnitList ? static_cast<int>(m_UnitList->unit_list.size()) : 0;
    auto* card = unitCardFor(cell.get(), number, count);
    if (!card) return;
    setPartyCard(*card, number);
}

// Here the sort window works on the session's unit list and leaves its result in
// unitListPartySort, so the callback fetches that list again and no mode or filter is copied back.
void mbWindow_UnitDetail2::openPartySort() {
    auto* w = pcWindows();
    if (!w) return;
    OpenWindow(GM::cLocalize::Get("WindowName_UnitSort"), w->windowObj());
    Ref<GameObject> opened = w->windowObj();
    auto sort = opened ? opened->getComponent<mbWindow_UnitSort>() : nullptr;
    if (!sort) return;
    sort->SetUnitList(Sys::cGlobalValue::instance().unitList);
    Ref<mbWindow_UnitDetail2> self(this);
    sort->SetTapFunction(
        [self] {
            auto* window = self.get();
            if (!window) return;
            window->m_UnitList = Sys::cGlobalValue::instance().unitListPartySort;
            const eView view =
                mbViewController::instance() ? mbViewController::instance()->GetCurrentView() : eView::None;
            const int mode = static_cast<int>(Sys::cUnitSortManager::instance().GetSortMode(view));
            if (auto* text = window->m_SortModeText.get())
                text->setText(GM::cLocalize::Get(
                    format("UnitSort_Mode{0:D3}", mode % mbWindow_UnitSort::SORT_MODE_NUM)));
            window->fillPartyGrid();
        },
        [] {});
}

// ---- the comparison

int mbWindow_UnitDetail2::GetTotalCost(bool isAfterCost, int targetCost) const {
    const int sum =
        UI::cPartyCost::Sum(UI::cPartyCost::CurrentSlots(), Sys::cGlobalValue::instance().unitList.get());
    if (!isAfterCost) return sum;
    const int shown = (m_IsSkipDetail || !m_Unit) ? 0 : pcCost(m_Unit->unit_id);
    return targetCost + sum - shown;
}

// Tells whether the chosen change breaks the cost limit. Exactly at the limit is still allowed:
// against 60, a sum of 60 passes and 61 does not.
bool mbWindow_UnitDetail2::CostOver() const {
    const auto slots = UI::cPartyCost::CurrentSlots();
    const int after = m_ChangeUnitAfter ? m_ChangeUnitAfter->cost : 0;
    const auto* units = Sys::cGlobalValue::instance().unitList.get();
    int sum = 0;
    // Adding puts the newcomer's cost on top of the full sum; replacing lets Sum count the new
    // cost in place of the outgoing member's.
    if (m_IsSkipDetail)
        sum = UI::cPartyCost::Sum(slots, units) + after;
    else
        sum = UI::cPartyCost::Sum(slots, units, m_Unit ? m_Unit->unit_id : 0, after);
    return UI::cPartyCost::Limit() < sum;
}

// Fills the comparison window for the tapped unit. The party is not changed here; the choice is
// kept in m_ChangeUnitAfter until OnClick_ChangeUnit.
void mbWindow_UnitDetail2::OnClick_SelectChangeUnit(const cUnitData& targetUnit) {
    // Stored as a copy, since later steps still need the unit when the list behind the card may
    // have been sorted again. CostOver reads it too, so it has to be set before that call.
    m_ChangeUnitAfter = std::make_shared<cUnitData>(targetUnit);
    const int limit = UI::cPartyCost::Limit();
    // These stay 0 when a slot is being filled, so the differences below then show the newcomer's
    // full values as gains.
    int64_t life = 0, attack = 0;
    float score = 0;
    int cost = 0;
    if (auto* before = m_ChangeUnitB.get()) before->gameObject().setActive(!m_IsSkipDetail);
    if (!m_IsSkipDetail && m_Unit) {
        if (auto* before = m_ChangeUnitB.get()) {
            before->SetPartyFormationParam(m_Unit.get());
            before->SetCustomSkillCorrectValue();
            before->MakeLine(11);
        }
        if (auto* text = m_ChangeUnitBeforeCost.get())
            text->setText(format("{0}/{1}", GetTotalCost(false, 0), limit));
        cost = m_Unit->cost;
        life = m_Unit->Life();
        attack = m_Unit->Attack();
        score = m_Unit->Scorepoint();
    } else if (auto* text = m_ChangeUnitBeforeCost.get()) {
        text->setText(format("{0}/{1}", GetTotalCost(false, 0), limit));
    }
    if (auto* after = m_ChangeUnitA.get()) {
        after->SetPartyFormationParam(&targetUnit);
        after->SetCustomSkillCorrectValue();
        after->MakeLine(11);
    }
    const int afterCost = GetTotalCost(true, targetUnit.cost);
    if (auto* text = m_ChangeUnitAfterCost.get()) text->setText(format("{0}/{1}", afterCost, limit));
    // Started before the comparison window opens; the routine waits one frame before its first
    // look at the current window.
    if (CostOver()) startRoutine(FlashCostOver(afterCost));

    auto difference = [this](size_t at, const std::string& key, const std::string& value) {
        // A layout with fewer difference texts than four is accepted; a missing one is left out.
        if (at < m_AfterUnitChangeValue.size())
            if (auto* text = m_AfterUnitChangeValue[at].get())
                text->setText(format(GM::cLocalize::Get(key), value));
    };
    const int64_t dLife = targetUnit.Life() - life;
    const int64_t dAttack = targetUnit.Attack() - attack;
    const float dScore = targetUnit.Scorepoint() - score;
    const int dCost = targetUnit.cost - cost;
    // A loss takes the red text and no change counts as a plus: life going from 1200 to 950 gives
    // -250 in red, equal life gives 0 with the plus text.
    difference(0, dLife < 0 ? "MinusNumberRed" : "PlusNumber", std::to_string(dLife));
    difference(1, dAttack < 0 ? "MinusNumberRed" : "PlusNumber", std::to_string(dAttack));
    difference(2, dScore < 0 ? "MinusNumberRed" : "PlusNumber", format("{0:F2}", dScore));
    // Cost reads the other way round, as a rise is the unwelcome side: from 12 to 15 is 3 with the
    // red plus text, from 15 to 12 is -3 with the plain minus text. A zero would take the minus
    // text too, but is hidden just below.
    difference(3, dCost < 1 ? "MinusNumber" : "PlusNumberRed", std::to_string(dCost));
    if (m_AfterUnitChangeValue.size() > 3)
        if (auto* text = m_AfterUnitChangeValue[3].get()) text->gameObject().setActive(dCost != 0);

    auto* w = pcWindows();
    OpenWindow(WINDOW_CHANGEUNIT, w ? w->windowObj() : Ref<GameObject>());
}

// Blinks the cost after the change while the comparison is the current window. The cost is passed
// in once, so a new choice needs a new call.
Routine mbWindow_UnitDetail2::FlashCostOver(int afterCost) {
    Ref<mbWindow_UnitDetail2> self(this);
    // Gives OnClick_SelectChangeUnit time to open the comparison; without this frame the name test
    // below would see the list and end at once.
    co_await nextFrame();
    const double start = Engine::current().time().time();
    bool red = false;
    for (;;) {
        if (!self) co_return;
        auto* w = pcWindows();
        Ref<GameObject> current = w ? w->windowObj() : Ref<GameObject>();
        // Any other window on top, the cost dialog included, ends the blinking. partyListBack
        // starts it again when that dialog closes.
        if (!current || pcName(current.get()) != WINDOW_CHANGEUNIT) co_return;
        // The place inside the current period. After 1.5 on the clock the remainder is 1.5 - 1.334
        // = 0.166, inside the lit span; after 0.7 it is 0.033, outside it.
        const float phase =
            static_cast<float>(std::fmod(Engine::current().time().time() - start, COST_FLASH_PERIOD));
        const int limit = UI::cPartyCost::Limit();
        const bool lit = phase >= COST_FLASH_FROM && phase <= COST_FLASH_TO;
        // The text is written when the state flips and not each frame; the flag remembers which of
        // the two forms is on show.
        if (lit && !red) {
            if (auto* text = self->m_ChangeUnitAfterCost.get())
                text->setText(format("<color=#FF0000FF>{0}</color>/{1}", afterCost, limit));
            red = true;
        } else if (!lit && red) {
            if (auto* text = self->m_ChangeUnitAfterCost.get())
                text->setText(format("{0}/{1}", afterCost, limit));
            red = false;
        }
        co_await nextFrame();
    }
}

// ---- the change

void mbWindow_UnitDetail2::OnClick_ChangeUnit() {
    if (!m_ChangeUnitAfter) return;
    auto* w = pcWindows();
    if (CostOver()) {
        Ref<GameObject> comparison = w ? w->windowObj() : Ref<GameObject>();
        OpenWindow(WINDOW_COMMON_DIALOG, comparison);
        // Shown again after the dialog has opened, so the comparison stays visible behind the
        // message.
        if (comparison) comparison->setActive(true);
        Ref<GameObject> opened = w ? w->windowObj() : Ref<GameObject>();
        if (auto dialog = opened ? opened->getComponent<mbWindow_CommonDialog>() : nullptr) {
            // Titled by the party's cost: the confirm button's label ("OK") read as a title.
            dialog->setText(GM::cLocalize::Get("PartyFormation_CostTitle"),
                            GM::cLocalize::Get("QuestSortiePreparations_CostOverText"));
            Ref<mbWindow_UnitDetail2> self(this);
            dialog->setTapFunction(
                [self] {
                    // With the dialog as current window, this leads partyListBack to destroy it
                    // and return to the comparison.
                    if (auto* window = self.get()) window->OnClick_UnitListBack();
                },
                std::string(), false);
        }
        return;
    }
    if (!pcParty()) return;
    const int64_t coming = m_ChangeUnitAfter->unit_id;
    const auto changed =
        ChangedParty(UI::cPartyCost::CurrentSlots(), m_IsSkipDetail ? 0 : (m_Unit ? m_Unit->unit_id : 0),
                     coming, m_IsSkipDetail);
    // Built before the question is asked and copied into its callback, so the party sent is
    // exactly the one the player was asked about.
    const std::vector<int64_t> next(changed.begin(), changed.end());
    if (mbWindow_ConfirmPartySkill::ChackOverlapPartySkill(next, coming)) {
        OpenWindow(WINDOW_CONFIRM_PARTY_SKILL, w ? w->windowObj() : Ref<GameObject>());
        Ref<GameObject> opened = w ? w->windowObj() : Ref<GameObject>();
        if (auto confirm = opened ? opened->getComponent<mbWindow_ConfirmPartySkill>() : nullptr) {
            confirm->SetDisplay(&next);
            // The window does not close itself on an answer; the two callbacks decide what happens
            // to it.
            confirm->SetAutoClose(false);
            Ref<mbWindow_UnitDetail2> self(this);
            Ref<GameObject> question = opened;
            confirm->setTapFunction(
                [self, next] {
                    if (auto* window = self.get()) window->commitParty(next);
                },
                [self, question] {
                    // The question placed in this window is its template too: the way back
                    // closes it, and only a copy made from a template of its own goes.
                    if (auto* asked = question.get())
                        if (auto base = asked->getComponent<mbWindow_Base>(); base && base->IsInstantiated())
                            destroy(question);
                    if (auto* window = self.get()) window->OnClick_UnitListBack();
                });
        }
        return;
    }
    commitParty(next);
}

// Writes the new slots into the session's party and sends the whole party list. The change is thus
// visible locally before the server answers, and keepPreviousParty undoes it on refusal.
void mbWindow_UnitDetail2::commitParty(const std::vector<int64_t>& next) {
    Network::cPartyInfo* party = pcParty();
    auto& session = Sys::cGlobalValue::instance();
    if (!party || !session.partyList) return;
    // Kept so that a refused update can put the party back as the server still has it.
    m_PreviousParty.clear();
    for (int i = 0; i < 4; ++i) m_PreviousParty.push_back(party->GetUnitId(i));
    for (int i = 0; i < 4 && i < static_cast<int>(next.size()); ++i)
        party->SetUnitId(i, next[static_cast<size_t>(i)]);
    if (auto* w = pcWindows()) {
        // The window in front is made current and visible again after the loading display opens,
        // because onSuccessUpdatePartyList and keepPreviousParty both read the current window to
        // decide how to go on.
        Ref<GameObject> front = w->windowObj();
        w->OpenLoading(&gameObject(), nullptr);
        w->setWindowObj(front);
        if (front) front->setActive(true);
    }
    Network::cNetworkListenerManager::updatePartyList(this, *session.partyList);
}

// Removes the shown member without a comparison or question, as taking a unit out needs no cost
// check. The old slots are kept first, for the same undo as in commitParty.
void mbWindow_UnitDetail2::OnClick_OutUnit() {
    stopVoice(false);
    Network::cPartyInfo* party = pcParty();
    auto& session = Sys::cGlobalValue::instance();
    if (!party || !session.partyList || !m_Unit) return;
    m_PreviousParty.clear();
    for (int i = 0; i < 4; ++i) m_PreviousParty.push_back(party->GetUnitId(i));
    const auto kept = PartyWithout(UI::cPartyCost::CurrentSlots(), m_Unit->unit_id);
    for (int i = 0; i < 4; ++i) party->SetUnitId(i, kept[static_cast<size_t>(i)]);
    if (auto* w = pcWindows()) w->OpenLoading(&gameObject(), nullptr);
    Network::cNetworkListenerManager::updatePartyList(this, *session.partyList);
}

// Ends a list that was opened from an empty slot. No page lies behind it, so the list's settings
// are undone and the whole window closes.
void mbWindow_UnitDetail2::closeDirectList() {
    pcShowListShortcut(false);
    if (auto* views = mbViewController::instance()) views->SetRendererEnableShortcut(false);
    m_IsChangeUnit = false;
    m_IsSkipDetail = false;
    Sys::mbBackButtonManager::enableBackButton(true);
    if (auto* views = mbViewController::instance()) {
        views->SetRendererEnableSimpleDetail(true);
        views->SetRendererEnableShortcut(true);
    }
    m_OpenType = eOpenType::None;
    UI::cSkillUtil::setUnit(nullptr);
    // The current window has to be this one again before Return(), since the list was in front
    // until now.
    if (auto* w = pcWindows()) w->setWindowObj(Ref<GameObject>(&gameObject()));
    Return();
}

// Clears the kept party first, as the server now holds the new one and there is nothing left to
// put back.
void mbWindow_UnitDetail2::onSuccessUpdatePartyList() {
    auto* w = pcWindows();
    if (w) w->CloseLoading();
    m_PreviousParty.clear();
    Ref<GameObject> current = w ? w->windowObj() : Ref<GameObject>();
    // The answer finds either the page in front, after a removal, or one of the list's windows,
    // after a change. The second case has to unwind the window stack before closing.
    if (w && !pcIsDetailWindow(current.get())) {
        Ref<GameObject> back = w->GetBackWin();
        if (m_IsSkipDetail) {
            // The list closes with the window (the bottom of the shortcut bar with it).
            closeDirectList();
            return;
        }
        while (back && !pcIsDetailWindow(back.get())) back = w->GetBackWin();
        pcShowListShortcut(false);
        if (auto* views = mbViewController::instance()) views->SetRendererEnableShortcut(false);
        w->setWindowObj(Ref<GameObject>(&gameObject()));
    }
    OnClick_Close();
}

void mbWindow_UnitDetail2::onFailedUpdatePartyList(int errorCode) {
    Sys::cDebug::Log(Network::cErrorCode::GetErrorInfo(errorCode));
    keepPreviousParty();
}

// Handles requests that end without a success or failure reply, doing for each kind what its
// waiting code needs, so that no loading display or wait is left standing.
void mbWindow_UnitDetail2::onRequestDropped(Network::eListenerType type) {
    using T = Network::eListenerType;
    switch (type) {
        case T::SetPartyList:
            keepPreviousParty();
            break;
        case T::GetAccessory:
            if (auto* w = pcWindows()) w->CloseLoading();
            // OpenUnitList waits on this flag or on the list; without it the routine would wait
            // without end.
            m_AccListFailed = true;
            break;
        case T::ExchangeCard:
            // Lets the player confirm the exchange again, as after a failed one.
            m_ExchangeSent = false;
            if (auto* w = pcWindows()) w->CloseLoading();
            break;
        case T::GetAbleExchangeList:
            if (auto* w = pcWindows()) w->CloseLoading();
            break;
        case T::GetSlotSpriteComposeInfo:
            m_SlotInfoFailed = true;
            break;
        default:
            break;
    }
}

// Shared by refused and dropped updates. The loading display is closed before the checks, so that
// it goes away even when there is nothing to restore.
void mbWindow_UnitDetail2::keepPreviousParty() {
    auto* w = pcWindows();
    if (w) w->CloseLoading();
    // The server kept the party it had: so does the session, or every later update would send the
    // refused one again; and the player hears that the change did not hold.
    Network::cPartyInfo* party = pcParty();
    // Four kept ids mean that an update was under way; an empty list means nothing was changed
    // here, and no message is due.
    const bool kept = party && m_PreviousParty.size() == 4;
    if (kept)
        for (int i = 0; i < 4; ++i) party->SetUnitId(i, m_PreviousParty[static_cast<size_t>(i)]);
    m_PreviousParty.clear();
    // The party is restored even if the window is no longer shown; just the message is left out
    // then.
    if (!kept || !gameObject().activeInHierarchy()) return;
    Ref<GameObject> front = w ? w->windowObj() : Ref<GameObject>();
    // A window that is already hidden must not be brought back by the message, so it is dropped
    // here.
    if (front && !front->activeSelf()) front = {};
    OpenWindow(WINDOW_COMMON_DIALOG, {});
    if (front) front->setActive(true);
    Ref<GameObject> opened = w ? w->windowObj() : Ref<GameObject>();
    if (auto dialog = opened ? opened->getComponent<mbWindow_CommonDialog>() : nullptr) {
        // The front window was shown again after the dialog opened, so the dialog is moved to the
        // last place among its siblings.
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
}

void mbWindow_UnitDetail2::onSuccessGetAccessory(Network::cReplyArray<Network::cAccessoryStatus> response) {
    // An empty reply is stored as an empty list and not as null, because OpenUnitList takes null
    // for an answer still to come.
    m_AccList = response ? response : std::make_shared<std::vector<Network::cAccessoryStatus>>();
    if (auto* w = pcWindows()) w->CloseLoading();
}

// The list still opens after a failure: the flag ends the wait in OpenUnitList, and m_AccList
// stays null.
void mbWindow_UnitDetail2::onFailedGetAccessory(int errorCode) {
    Sys::cDebug::Log(Network::cErrorCode::GetErrorInfo(errorCode));
    if (auto* w = pcWindows()) w->CloseLoading();
    m_AccListFailed = true;
}

void mbWindow_UnitDetail2::onFailedAccessoryCall(int errorCode) {
    Sys::cDebug::Log(Network::cErrorCode::GetErrorInfo(errorCode));
}

// ---- leaving the list

void mbWindow_UnitDetail2::partyListBack() {
    auto* w = pcWindows();
    if (!w) return;
    Ref<GameObject> current = w->windowObj();
    const std::string name = pcName(current.get());
    // A dialog is destroyed rather than hidden, and the window before it becomes current. This has
    // to come before the blinking is restarted, which runs only while the comparison is current.
    if (!current || current->getComponent<mbWindow_CommonDialog>()) {
        if (current) destroy(current);
        w->setWindowObj(w->GetBackWin());
        if (CostOver() && m_ChangeUnitAfter)
            startRoutine(FlashCostOver(GetTotalCost(true, m_ChangeUnitAfter->cost)));
        return;
    }
    // Just the list itself closes the window. From the comparison over it, the way back still
    // leads to the list.
    if (m_IsSkipDetail && name == WINDOW_UNITLIST) {
        closeDirectList();
        return;
    }
    // A window already closed (the party-skill question, once its own button closed it) stays so.
    if (current->activeSelf()) w->ActiveWindow(false);
    Ref<GameObject> back = w->GetBackWin();
    w->setWindowObj(back);
    if (!back) return;
    // Reopened by name, so that a list or comparison hidden on the way forward is shown again.
    if (!pcIsDetailWindow(back.get())) {
        OpenWindow(pcName(back.get()), {});
        return;
    }
    // Back on the page, everything OpenUnitList changed is turned round: the shortcut bar goes,
    // background and page return, the model's motion restarts and the change mode ends.
    pcShowListShortcut(false);
    if (auto* views = mbViewController::instance()) views->SetRendererEnableShortcut(false);
    w->setWindowObj(back);
    if (auto* bg = m_BGObject.get()) bg->setActive(true);
    if (auto* page = m_MainWindow.get()) page->setActive(true);
    Init3DCharaMotion();
    m_IsChangeUnit = false;
}

}  // namespace Braxo::View
