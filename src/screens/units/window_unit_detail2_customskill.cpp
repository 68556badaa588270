// The custom-skill target choice of the unit detail window: the units that can take the skill (all
// owned units from the present box, the sortie party after a battle), the slot page of a tapped
// unit with one button a slot, and the slot window that sets the skill or opens a slot.
#include <algorithm>

#include "content/icon_classes.h"
#include "content/localize.h"
#include "core/debug.h"
#include "core/game_manager.h"
#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/back_button_manager.h"
#include "framework/view_base.h"
#include "framework/view_controller.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "screens/title_home/home_unit_image.h"
#include "screens/units/grid_cells.h"
#include "screens/units/unit_info.h"
#include "screens/units/unit_sort.h"
#include "screens/units/unit_sort_manager.h"
#include "screens/units/window_slot_compose.h"
#include "screens/units/window_unit_detail2.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/records/growth_records.h"
#include "server/records/sprite_records.h"

namespace Braxo::View {

using Network::cUnitData;

namespace {

mbWindowController* csWindows() {
    return mbWindowController::instance();
}

eView csCurrentView() {
    auto* views = mbViewController::instance();
    return views ? views->GetCurrentView() : eView::None;
}

// Borrowed pointer, not owned. It is null without a controller or when the current view has no
// base, so callers test it first.
mbView_Base* csCurrentViewBase() {
    auto* views = mbViewController::instance();
    return views ? views->GetViewBase(views->GetCurrentView()).get() : nullptr;
}

// An empty reference is skipped, so the template lists may hold unset entries without stopping the
// loops over them.
void csShow(const Ref<GameObject>& object, bool on) {
    if (auto* o = object.get()) o->setActive(on);
}

// The slot button's parts: the last text named with "Title", the last other text, the first image
// named with "Icon".
struct SlotParts {
    // Raw pointers into the button's own children, valid only while the button lives. A part the
    // button lacks stays null, so each use tests it.
    Text* title = nullptr;
    Text* text = nullptr;
    Picture* icon = nullptr;
};

SlotParts slotParts(GameObject& button) {
    SlotParts parts;
    for (auto& text : button.getComponentsInChildren<Text>(true)) {
        if (text->gameObject().name().find("Title") != std::string::npos)
            parts.title = text.get();
        else
            parts.text = text.get();
    }
    for (auto& image : button.getComponentsInChildren<Picture>(true))
        if (image->gameObject().name().find("Icon") != std::string::npos) {
            parts.icon = image.get();
            break;
        }
    return parts;
}

}  // namespace

// Chooses the mode, prepares the shortcut bar, then opens the window and starts its life. The mode
// is fixed before `OpenWindow` because it is class-wide and the window reads it instead of getting
// it as an argument.
void mbWindow_UnitDetail2::OpenDetailCustomSkill(mbWindow_Base* win, const Ref<GameObject>& back) {
    // Only the result view gives the party mode `CustomSkillR`; from any other view, or with no
    // view at all, the choice is among the owned units.
    m_OpenType = csCurrentView() == eView::Result ? eOpenType::CustomSkillR : eOpenType::CustomSkill;
    if (auto* view = csCurrentViewBase()) {
        if (m_OpenType == eOpenType::CustomSkill) {
            if (auto* views = mbViewController::instance()) views->SetRendererEnableShortcut(true);
            // The owned-unit list keeps the shortcut bar, with its bottom filter on; the slot page
            // turns both off again in `CustomSkillPage`. The party mode hides the bar at once, if
            // the view has one.
            view->ActiveGenericShortcutBottomFilter(true);
        } else if (view->GetShortcut()) {
            view->ActiveGenericShortcut(false);
            view->ActiveGenericShortcutBottomItem(false);
        }
    }
    // No unit is chosen yet. A unit left here by an earlier opening would otherwise still be the
    // class-wide one until the first tap on a card.
    m_Unit = nullptr;
    if (!win) return;
    win->OpenWindow(WINDOW_NAME, back);
    auto* w = csWindows();
    Ref<GameObject> opened = w ? w->windowObj() : Ref<GameObject>();
    auto window = opened ? opened->getComponent<mbWindow_UnitDetail2>() : nullptr;
    // Leaving here keeps the back-button manager on: it is turned off only once a window exists
    // that can read the key itself.
    if (!window) return;
    if (auto* host = Sys::mbGameManager::instance()) host->startRoutine(window->Execute(nullptr));
    // The window reads the back key itself while it lists units or shows a slot page.
    Sys::mbBackButtonManager::enableBackButton(false);
}

// Puts the window into its list state: swaps the buttons of the other modes for those of this one,
// picks the units by mode and fills the grid. The list must be chosen before `fillCustomGrid`,
// which reads `m_CustomUnitList` and `m_LocalSortMode`.
void mbWindow_UnitDetail2::SetCustomUnitList() {
    if (auto* text = m_UnitListTopText.get()) text->setText(GM::cLocalize::Get("CustomSkill_UnitListTitle"));
    csShow(m_GetUnitMask, false);
    csShow(m_MainCloseButton, true);
    for (const Ref<GameObject>& object : m_GetUnitButtonObjs) csShow(object, false);
    for (const Ref<GameObject>& object : m_CustomSkillOffObjList) csShow(object, false);
    // Runs after the off list, so an object named in both lists ends up shown.
    for (const Ref<GameObject>& object : m_CustomSkillOnObjList) csShow(object, true);
    openGetUnitList();
    auto& session = Sys::cGlobalValue::instance();
    if (m_OpenType == eOpenType::CustomSkill) {
        const eView view = csCurrentView();
        m_LocalSortMode = static_cast<int>(Sys::cUnitSortManager::instance().GetSortMode(view));
        auto* w = csWindows();
        Ref<GameObject> sortWin = GetTargetWin(GM::cLocalize::Get("WindowName_UnitSort"));
        auto sort = sortWin ? sortWin->getComponent<mbWindow_UnitSort>() : nullptr;
        if (sort && session.unitList) sort->SortUnit(view, *session.unitList);
        (void)w;
        // Read after `SortUnit`, so that the copy follows the sort mode of this view. The window
        // works on its own copy, and a session without a sorted list gives an empty grid.
        m_CustomUnitList =
            session.unitListPartySort ? session.unitListPartySort->unit_list : std::vector<cUnitData>{};
        // The remainder brings modes at or above `SORT_MODE_NUM` back to an existing label, and
        // the number is padded to three digits: a remainder of 4 asks for "UnitSort_Mode004".
        if (auto* text = m_SortModeText.get())
            text->setText(GM::cLocalize::Get(
                format("UnitSort_Mode{0:D3}", m_LocalSortMode % mbWindow_UnitSort::SORT_MODE_NUM)));
    } else {
        m_LocalSortMode = static_cast<int>(Sys::eSortMode::Level);
        m_CustomUnitList = GetPartyUnitList();
        // The party is listed in slot order and is not sorted here, so the label's whole parent is
        // hidden, not just the text.
        if (auto* text = m_SortModeText.get())
            if (Transform* parent = text->transform().parent()) parent->gameObject().setActive(false);
    }
    fillCustomGrid();
}

// Copies the units of the session's current party in slot order. Missing session lists or a party
// index out of range give an empty list.
std::vector<cUnitData> mbWindow_UnitDetail2::GetPartyUnitList() const {
    std::vector<cUnitData> list;
    auto& session = Sys::cGlobalValue::instance();
    if (!session.partyList || !session.unitList) return list;
    const int index = session.PartyId();
    const auto& parties = session.partyList->party_list;
    if (index < 0 || static_cast<size_t>(index) >= parties.size()) return list;
    for (int slot = 0; slot < MAX_PARTYUNIT; ++slot) {
        const int64_t id = parties[static_cast<size_t>(index)].GetUnitId(slot);
        // The first empty slot ends the party: slots 12, 0, 7, 0 yield unit 12 alone. An id with
        // no owned unit behind it is only skipped, and the later slots are still read.
        if (id < 1) break;
        if (const cUnitData* unit = session.unitList->getUnitInfo(id)) list.push_back(*unit);
    }
    return list;
}

// Fills the cards at the start of the list here and leaves the others to the scroll listener. It
// may run again after a sort, since it resets the grid first.
void mbWindow_UnitDetail2::fillCustomGrid() {
    auto* grid = m_UnitListScroll.get();
    if (!grid) return;
    // One listener for the window's life; a second would set each card twice. It reads the mode
    // and the list when it is called, so a new sort order needs no new registration, and the
    // exchange-card choice is served by the same one.
    if (m_ScrollListener == 0) {
        Ref<mbWindow_UnitDetail2> self(this);
        m_ScrollListener = grid->OnScroll.addListener([self](Ref<GameObject> cell, int number, int) {
            auto* window = self.get();
            if (!window) return;
            if (window->m_OpenType == eOpenType::GetUnit) {
                window->SetScrollItem(std::move(cell), number);
            } else if (window->m_OpenType == eOpenType::CustomSkill) {
                auto* card =
                    unitCardFor(cell.get(), number, static_cast<int>(window->m_CustomUnitList.size()));
                if (card)
                    window->setCustomCard(*card, number,
                                          mbWindow_UnitSort::CardSortIndex(window->m_LocalSortMode));
            }
        });
    }
    resetGrid(*grid);
    const int count = static_cast<int>(m_CustomUnitList.size());
    const int made = grid->SetCount(count);
    if (made < 1) return;
    grid->ScrollInit(false);
    // Scrolling is started only when the grid made fewer cells than there are units. With 100
    // units and 20 cells, the loop below sets units 0 to 19 and the listener sets the others as
    // cells come round.
    if (made < count) grid->SetScrollStart();
    const int stat = mbWindow_UnitSort::CardSortIndex(m_LocalSortMode);
    if (auto* content = gridContent(grid))
        for (size_t i = 0; i < content->transform().childCount() && static_cast<int>(i) < count; ++i)
            if (auto card = content->transform().child(i).gameObject().getComponent<UI::mbUI_UnitInfo>())
                setCustomCard(*card, static_cast<int>(i), stat);
}

// Sets a card completely each time, because a scrolled cell may still carry another unit's state.
// An index outside the list leaves the card untouched.
void mbWindow_UnitDetail2::setCustomCard(UI::mbUI_UnitInfo& card, int index, int stat) {
    if (index < 0 || index >= static_cast<int>(m_CustomUnitList.size())) return;
    const cUnitData& unit = m_CustomUnitList[static_cast<size_t>(index)];
    card.setUnitParameter(&unit);
    card.SwitchSortIcon(stat);
    card.setUnitDisable();
    card.SetMark(nullptr);
    Ref<mbWindow_UnitDetail2> self(this);
    // The closure holds a reference to the window, not a bare pointer, and checks it on each tap.
    // `SetUnit` comes before the routine starts because `CustomSkillPage` takes its unit from
    // `m_Unit`.
    auto open = [self](const cUnitData& u) {
        auto* window = self.get();
        if (!window || !window->isCustomListUp()) return;
        SetUnit(u);
        window->startRoutine(window->CustomSkillPage());
    };
    card.SetTapFunction(open, open);
    card.gameObject().setActive(true);
}

bool mbWindow_UnitDetail2::isCustomListUp() const {
    // The list counts as up while the detail page is hidden or absent. The second test refuses
    // taps once closing has been requested.
    return !(m_MainWindow && m_MainWindow->activeSelf()) && m_Result != eResult::Close;
}

void mbWindow_UnitDetail2::openCustomSort() {
    auto* w = csWindows();
    if (!w) return;
    // Taken before `OpenWindow`, which changes the current window: the same call afterwards
    // returns the sort window.
    Ref<GameObject> list = w->windowObj();
    OpenWindow(GM::cLocalize::Get("WindowName_UnitSort"), list);
    Ref<GameObject> opened = w->windowObj();
    auto sort = opened ? opened->getComponent<mbWindow_UnitSort>() : nullptr;
    if (!sort) return;
    // The owned units go with it, as in every list mode: its OK sorts them into the session.
    sort->SetUnitList(Sys::cGlobalValue::instance().unitList);
    Ref<mbWindow_UnitDetail2> self(this);
    sort->SetTapFunction(
        [self] {
            auto* window = self.get();
            if (!window) return;
            auto& session = Sys::cGlobalValue::instance();
            // The sort window leaves its choice in the sort manager and the session, so both the
            // mode and the list are fetched again before the grid is refilled.
            window->m_LocalSortMode =
                static_cast<int>(Sys::cUnitSortManager::instance().GetSortMode(csCurrentView()));
            window->m_CustomUnitList =
                session.unitListPartySort ? session.unitListPartySort->unit_list : std::vector<cUnitData>{};
            if (auto* text = window->m_SortModeText.get())
                text->setText(GM::cLocalize::Get(format(
                    "UnitSort_Mode{0:D3}", window->m_LocalSortMode % mbWindow_UnitSort::SORT_MODE_NUM)));
            if (auto* grid = window->m_UnitListScroll.get()) {
                grid->ScrollReset();
                grid->ScrollEnd();
            }
            window->fillCustomGrid();
        },
        [] {});
}

// Turns a tapped card into the slot page: asks for the slot data, waits under the loading window
// for the image and the answer, then fills and shows the page. The window may be destroyed during
// any wait, hence the `self` tests after each one.
Routine mbWindow_UnitDetail2::CustomSkillPage() {
    Ref<mbWindow_UnitDetail2> self(this);
    auto image = gameObject().getComponent<::mbUI_HomeUnitImage>();
    m_UnitImage = image ? Ref<::mbUI_HomeUnitImage>(image.get()) : Ref<::mbUI_HomeUnitImage>();
    if (!m_Unit) co_return;
    // Both are cleared before the request goes out. Otherwise the wait below could end on the data
    // or the failure of the unit opened before.
    m_SlotInfo = nullptr;
    m_SlotInfoFailed = false;
    Network::cNetworkListenerManager::getSlotSpriteComposeInfo(this, m_Unit->unit_id);
    if (!m_UnitImage) co_return;
    if (auto* w = csWindows()) w->OpenLoading(&gameObject(), {});
    m_UnitImage->setUnit(m_Unit->unit_id, true);
    while (self && m_UnitImage && m_UnitImage->IsLoading()) co_await nextFrame();
    while (self && !m_SlotInfo) {
        // A failed request leaves the list as it was, usable (the loading window put it aside).
        if (m_SlotInfoFailed) {
            if (auto* w = csWindows()) {
                w->CloseLoading();
                if (auto* list = w->windowObj().get()) list->setActive(true);
            }
            co_return;
        }
        co_await nextFrame();
    }
    if (!self || !m_Unit) co_return;
    if (auto* w = csWindows()) w->CloseLoading();
    // From here the slot page is up, so the shortcut bar that `OpenDetailCustomSkill` left to the
    // list is taken away.
    if (auto* view = csCurrentViewBase(); view && view->GetShortcut())
        view->ActiveGenericShortcutBottomFilter(false);
    if (auto* views = mbViewController::instance()) views->SetRendererEnableShortcut(false);
    SetName(static_cast<int>(m_Unit->unit_id));
    SetElement(m_Unit->element);
    SetRarity(static_cast<int32_t>(m_Unit->rarity));
    SetCustomSkill();
    // Shown only after the name, rarity and slots are set, so the previous unit's values never
    // appear. An active `m_MainWindow` also makes `isCustomListUp` false, which stops taps on the
    // cards.
    csShow(m_BGObject, true);
    csShow(m_MainWindow, true);
    // Makes this window the current one again, as `customSkillBackKey` and `OnClick_CustomSkill`
    // both work from the controller's current window.
    if (auto* w = csWindows()) w->setWindowObj(Ref<GameObject>(&gameObject()));
    if (auto direction = gameObject().getComponent<mbViewDirection>())
        direction->startDirection(true, false, true);
    isInitEnd = true;
}

void mbWindow_UnitDetail2::onSuccessGetSlotSpriteComposeInfo(
    Network::cReply<Network::cSlotSpriteComposeInfo> info) {
    // A stored reply is what ends the wait in `CustomSkillPage`.
    m_SlotInfo = info;
}

void mbWindow_UnitDetail2::onFailedGetSlotSpriteComposeInfo(int errorCode) {
    Sys::cDebug::LogError(Network::cErrorCode::GetErrorInfo(errorCode));
    // Tells a refused request from one still unanswered; with `m_SlotInfo` null in both cases the
    // page would wait for ever.
    m_SlotInfoFailed = true;
}

// Redraws each slot button from the unit, the slot data and the skill being set. It keeps no state
// of its own, so it can be called again after any of them changes.
void mbWindow_UnitDetail2::SetCustomSkill() {
    if (!m_Unit) return;
    const cUnitData& unit = *m_Unit;
    int64_t available = 0;
    const int rarity = unit.getRarity();
    // Each rarity is one bit of the sprite's flag: rarity 3 tests 1 << 3, which is 8, so a flag of
    // 24 fits rarities 3 and 4. The range test keeps the shift valid for an int. Without slot data
    // the count stays 0.
    if (m_SlotInfo && rarity >= 0 && rarity < 31)
        for (const auto& sprite : m_SlotInfo->sprite_list)
            if (sprite.has_count > 0 && (sprite.target_rarity_flag & (1 << rarity)) != 0)
                available += sprite.has_count;
    GameObject* holder = m_CustomSkillOnObjList.size() > 1 ? m_CustomSkillOnObjList[1].get() : nullptr;
    if (!holder) return;
    std::vector<GameObject*> buttons;
    // Only direct children with a button count, and their order gives the slot number.
    for (Transform* child : holder->transform().children())
        if (child->gameObject().getComponent<Button>()) buttons.push_back(&child->gameObject());
    for (size_t i = 0; i < buttons.size(); ++i) {
        GameObject& object = *buttons[i];
        // With a maximum of 3 and five buttons, slots 0 to 2 are shown and the last two are
        // hidden.
        const bool shown = static_cast<int>(i) < unit.max_custom_skill;
        object.setActive(shown);
        if (!shown) continue;
        auto button = object.getComponent<Button>();
        const SlotParts parts = slotParts(object);
        auto put = [](Text* text, const std::string& value) {
            if (text) text->setText(value);
        };
        if (i < unit.custom_skills.size()) {
            const auto& skill = unit.custom_skills[i];
            const bool held = skill.type != GM::eCustomSkillType::None;
            if (parts.icon) parts.icon->gameObject().setActive(held);
            // An opened slot, filled or empty, can be pressed only while a skill is waiting to be
            // set, the same condition `OnClick_CustomSkill` checks.
            if (button) button->setInteractable(m_TargetCustomSkill.has_value());
            if (held) {
                put(parts.title,
                    GM::cLocalize::Get(format("CustomSkillTypeName_{0:D4}", static_cast<int>(skill.type))));
                // The description gets the value twice, plain and times 100, so each text can use
                // the form it needs: a value of 2 is offered as 2 and as 200.
                put(parts.text, format(GM::cLocalize::Get(format("CustomSkillTypeDescription_{0:D4}",
                                                                 static_cast<int>(skill.type))),
                                       skill.value, skill.value * 100));
                if (parts.icon) {
                    parts.icon->setSprite(Common::cCustomSkillIcon::GetSprite(static_cast<int>(skill.grade)));
                    parts.icon->setMaterial(
                        Common::cCustomSkillIcon::GetMaterial(static_cast<int>(skill.grade)));
                }
            } else {
                put(parts.title, GM::cLocalize::Get("CustomSkill_StateNone"));
                put(parts.text, "");
            }
        } else {
            if (parts.icon) {
                parts.icon->gameObject().setActive(true);
                parts.icon->setSprite(Common::cUIAtlas::GetSprite("Info125"));
                parts.icon->setMaterial(Common::cUIAtlas::GetMaterial("Info125"));
            }
            if (available < 1) {
                if (button) button->setInteractable(false);
                put(parts.title, GM::cLocalize::Get("CustomSkill_StateSlotNotCompose"));
                put(parts.text, GM::cLocalize::Get("CustomSkill_StateSlotNotCompose2"));
            } else {
                if (button) button->setInteractable(true);
                put(parts.title, GM::cLocalize::Get("CustomSkill_StateSlotCompose"));
                put(parts.text, "");
                // Each unopened slot offered uses up one sprite of the count. With 1 available and
                // two unopened slots, the first can be pressed and the second shows that it cannot
                // be opened.
                --available;
            }
        }
    }
}

void mbWindow_UnitDetail2::OnClick_CustomSkill(int num) {
    if (!m_Unit || num < 0) return;
    // Slots below the size of `custom_skills` are already open: with two entries, 0 and 1 take a
    // skill while 2 asks to open a new slot.
    const bool opened = num < static_cast<int>(m_Unit->custom_skills.size());
    // An opened slot takes only the skill being set; with none there is nothing to do there.
    if (opened && !m_TargetCustomSkill) return;
    auto* w = csWindows();
    if (!w) return;
    OpenWindow(mbWindow_SlotCompose::WINDOW_NAME, w->windowObj());
    Ref<GameObject> front = w->windowObj();
    auto slot = front ? front->getComponent<mbWindow_SlotCompose>() : nullptr;
    if (!slot) return;
    // The slot window gets its own copy, so changes it makes do not reach `m_Unit` until they come
    // back through `UpdateCustomSkill`.
    auto unit = std::make_shared<cUnitData>(*m_Unit);
    if (opened) {
        slot->SetCustomSkillInfo(unit, *m_TargetCustomSkill, num, m_SlotInfo);
    } else {
        slot->SetSlotCompose(unit, m_SlotInfo);
    }
}

void mbWindow_UnitDetail2::UpdateCustomSkill(std::shared_ptr<cUnitData> unit,
                                             std::shared_ptr<Network::cSlotSpriteComposeInfo> slotInfo,
                                             bool isCustomSkill) {
    // The unit and slot data are replaced before the redraw, which reads both. A null unit keeps
    // the one shown, whereas null slot data is stored and leaves no unopened slot to press.
    if (unit) SetUnit(*unit);
    m_SlotInfo = std::move(slotInfo);
    // A skill that has been set is used up, so the opened slots can no longer be pressed. After
    // merely opening a slot the skill is kept and can go into the new one.
    if (isCustomSkill) m_TargetCustomSkill.reset();
    SetCustomSkill();
}

// The back key while the list or a slot page of these modes is up; true when it was theirs.
bool mbWindow_UnitDetail2::customSkillBackKey() {
    if (m_OpenType != eOpenType::CustomSkill && m_OpenType != eOpenType::CustomSkillR) return false;
    // Returns true even without a key press: in these modes the key belongs to this method, and
    // the caller must not handle it as well.
    if (!Input::backDown() || m_Result == eResult::Close) return true;
    auto* w = csWindows();
    // While loading is up the key is swallowed, so the page cannot be closed between the request
    // and its answer.
    if (!w || w->IsOpenLoading()) return true;
    Ref<GameObject> current = w->windowObj();
    const std::string name = current ? mbWindowController::windowName(*current) : std::string();
    if (current.get() == &gameObject() || name == WINDOW_UNITLIST) {
        // List and slot page share one window, so the active main page decides: the page is
        // closed, the list is left.
        if (m_MainWindow && m_MainWindow->activeSelf())
            OnClick_Close();
        else
            OnClick_UnitListBack();
    } else if (name == mbWindow_SlotCompose::WINDOW_NAME) {
        if (auto slot = current->getComponent<mbWindow_SlotCompose>()) slot->OnClick_Close();
    } else if (auto slot = current->getComponentInParent<mbWindow_SlotCompose>()) {
        // The current window here is not the slot window itself but lies inside it, so only that
        // inner step is taken back.
        slot->OnClick_Back();
    } else if (name == GM::cLocalize::Get("WindowName_UnitSort")) {
        // Leaves the sort window without its tap callback, so the list keeps its units and order
        // when it is opened again.
        w->ActiveWindow(false);
        OpenWindow(WINDOW_UNITLIST, {});
    }
    return true;
}

}  // namespace Braxo::View
