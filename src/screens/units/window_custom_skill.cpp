/*
 * Lists the custom skills in the static CustomSkillList, and lets the player set one on a unit or
 * exchange them all for items. The Execute routine owns the closing: other methods only set
 * m_Execute to Close, and it then plays the return, calls m_ReceiveFunc and destroys the window.
 * Setting a skill goes through the second detail window, after which the rows are built again. An
 * exchange goes through a confirmation to one of two requests, chosen by the current view, and its
 * success empties the list. m_Sending holds back a second request while one is under way, and
 * m_TopClosed records that the list page was closed for a sub-window.
 */
#include "screens/units/window_custom_skill.h"

#include "content/icon_classes.h"
#include "content/localize.h"
#include "core/debug.h"
#include "core/game_manager.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/item_simple_info.h"
#include "framework/view_base.h"
#include "framework/view_controller.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "screens/units/window_unit_detail2.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"

namespace Braxo::View {

// Shared by all instances and not tied to a window's life. It has to be filled before onStart
// runs, because an empty list makes the window close itself.
std::vector<Network::cCustomSkillComposeInfo> mbWindow_CustomSkill::CustomSkillList;

namespace {

constexpr const char* WINDOW_CONFIRMEXCHANGE = "ConfirmExchange";
constexpr const char* WINDOW_RESULT = "Result";

// Without a view controller this gives None, which matches neither Present nor Result, so the
// exchange sends no request.
eView csView() {
    auto* views = mbViewController::instance();
    return views ? views->GetCurrentView() : eView::None;
}

void csClear(GameObject* parent) {
    if (!parent) return;
    for (Transform* child : parent->transform().children()) destroy(Ref<GameObject>(&child->gameObject()));
}

}  // namespace

void mbWindow_CustomSkill::describe(Type<mbWindow_CustomSkill>& type) {
    type.link("m_TopWindow", &mbWindow_CustomSkill::m_TopWindow);
    type.link("m_CustomSkillBaseObj", &mbWindow_CustomSkill::m_CustomSkillBaseObj);
    type.link("m_ButtonParent", &mbWindow_CustomSkill::m_ButtonParent);
    type.link("m_Scroll", &mbWindow_CustomSkill::m_Scroll);
    type.link("m_CancelButtonObj", &mbWindow_CustomSkill::m_CancelButtonObj);
    type.link("m_ExchangeRuneBaseObj", &mbWindow_CustomSkill::m_ExchangeRuneBaseObj);
    type.link("m_ExchangeRuneParent", &mbWindow_CustomSkill::m_ExchangeRuneParent);
    type.link("m_ExchangeResultParent", &mbWindow_CustomSkill::m_ExchangeResultParent);
    type.method("OnClick_AllExchangeRune", &mbWindow_CustomSkill::OnClick_AllExchangeRune);
    type.method("OnClick_DecideExchangeRune", &mbWindow_CustomSkill::OnClick_DecideExchangeRune);
    type.method("OnClick_Cancel", &mbWindow_CustomSkill::OnClick_Cancel);
    type.method("OnClick_Back", &mbWindow_CustomSkill::OnClick_Back);
}

void mbWindow_CustomSkill::onStart() {
    mbWindow_Base::onStart();
    Common::cCustomSkillIcon::Download();
    // Asked for only when the session has no party list yet; the answer goes straight into the
    // session.
    if (!Sys::cGlobalValue::instance().partyList) Network::cNetworkListenerManager::getPartyList(this);
    if (auto* cancel = m_CancelButtonObj.get()) cancel->setActive(csView() == eView::Present);
    // The close request of an empty list must outlive the list's own build.
    m_Execute = eExecute::None;
    SetSkillList();
    // Runs on the game manager and not on this window, because the routine destroys the window at
    // its end.
    if (auto* host = Sys::mbGameManager::instance()) host->startRoutine(Execute());
}

// Runs at the start and again after each visit to the detail window. If the last skill was set
// there, the list is now empty and this asks for the close in place of building rows.
void mbWindow_CustomSkill::SetSkillList() {
    if (CustomSkillList.empty()) {
        m_Execute = eExecute::Close;
        return;
    }
    auto* parent = m_ButtonParent.get();
    auto* row = m_CustomSkillBaseObj.get();
    if (!parent || !row) return;
    csClear(parent);
    for (size_t i = 0; i < CustomSkillList.size(); ++i) {
        const auto& skill = CustomSkillList[i];
        Ref<GameObject> made = instantiate(*row, &parent->transform(), false);
        if (!made) continue;
        made->transform().setLocalPosition({0, 0, 0});
        made->transform().setLocalScale({1, 1, 1});
        Ref<mbWindow_CustomSkill> self(this);
        // The row keeps an index, not the skill, so it is right only for the list it was built
        // from; the rows must be rebuilt whenever the list changes.
        const int index = static_cast<int>(i);
        if (auto button = made->getComponentInChildren<Button>(true)) {
            button->onClick().removeAllListeners();
            button->onClick().addListener([self, index] {
                if (auto* window = self.get()) window->OnClick_Setting(index);
            });
            button->setInteractable(true);
        }
        const std::string name = GM::cLocalize::GetCustomSkillTypeName(skill.type);
        // The text can use either form of the value: for 0.25, {0} gives 0.25 and {1} gives 25.
        const std::string info =
            format(GM::cLocalize::GetCustomSkillTypeDescription(static_cast<int>(skill.type)), skill.value,
                   skill.value * 100);
        // Texts are told apart by object name: one containing "Name" takes the skill's name, and
        // the others take the description. Renaming those objects in the row changes what they
        // show.
        for (auto& text : made->getComponentsInChildren<Text>(true))
            text->setText(text->gameObject().name().find("Name") != std::string::npos ? name : info);
        // Pictures on a button's own object are passed over; the first other one takes the grade
        // icon and the loop stops there.
        for (auto& image : made->getComponentsInChildren<Picture>(true)) {
            if (image->gameObject().getComponent<Button>()) continue;
            image->setSprite(Common::cCustomSkillIcon::GetSprite(static_cast<int>(skill.grade)));
            image->setMaterial(Common::cCustomSkillIcon::GetMaterial(Common::cIconAtlas::INVALID_ID));
            break;
        }
        made->setActive(true);
    }
    if (auto* scroll = m_Scroll.get())
        if (auto rect = scroll->getComponent<ScrollRect>()) {
            // Three rows stay fixed; from the fourth on the list scrolls. Each rebuild puts it
            // back to the top.
            rect->setVertical(CustomSkillList.size() > 3);
            rect->setVerticalNormalizedPosition(1);
        }
}

Routine mbWindow_CustomSkill::Execute() {
    // The window may be destroyed during a wait, so the Ref is tested again after each one.
    Ref<mbWindow_CustomSkill> self(this);
    while (self && self->m_Execute != eExecute::Close) co_await nextFrame();
    if (!self) co_return;
    // Shared with the callback, so the flag stays valid for whichever of the two lives longer.
    auto done = std::make_shared<bool>(false);
    self->Return([done] { *done = true; });
    while (self && !*done) co_await nextFrame();
    // A copy is called, so the function survives its own call even if the receiver destroys the
    // window; that is also why the window is tested once more before it is destroyed. After
    // OnClick_Cancel the function is empty and nobody is told.
    std::function<void()> receive = self ? self->m_ReceiveFunc : nullptr;
    if (receive) receive();
    if (self) destroy(Ref<GameObject>(&self->gameObject()));
}

void mbWindow_CustomSkill::OnClick_Setting(int num) {
    if (num < 0 || num >= static_cast<int>(CustomSkillList.size())) return;
    if (auto* views = mbViewController::instance()) {
        if (csView() != eView::Result) views->SetRendererEnableShortcut(false);
        views->SetRendererEnableSimpleDetail(false);
    }
    // The target skill must be set before the detail window opens, as the opening call does not
    // carry it.
    mbWindow_UnitDetail2::SetTargetCustomSkill(CustomSkillList[static_cast<size_t>(num)]);
    mbWindow_UnitDetail2::OpenDetailCustomSkill(this, Ref<GameObject>(&gameObject()));
    auto* w = mbWindowController::instance();
    // The current window is read after the detail window has been opened, so that the routine
    // watches that one. With no window to watch, the wait ends at once.
    startRoutine(WaitCloseUnitDetail2(w ? w->windowObj() : Ref<GameObject>()));
}

// The list is built again once the detail window has gone: a skill set there left the list.
Routine mbWindow_CustomSkill::WaitCloseUnitDetail2(Ref<GameObject> detail) {
    Ref<mbWindow_CustomSkill> self(this);
    while (detail && detail->activeSelf()) co_await nextFrame();
    if (!self) co_return;
    // Makes this window the current one again, which OnClick_Back and onUpdate both go by.
    if (auto* w = mbWindowController::instance()) w->setWindowObj(Ref<GameObject>(&gameObject()));
    SetSkillList();
}

void mbWindow_CustomSkill::OnClick_AllExchangeRune() {
    if (auto* top = m_TopWindow.get())
        if (auto direction = top->getComponent<mbViewDirection>()) {
            direction->startDirection(false, false, true);
            // Set only when a closing direction was really started. The page object may still be
            // active afterwards, so its active state alone cannot tell that it was closed.
            m_TopClosed = true;
        }
    auto* w = mbWindowController::instance();
    OpenWindow(WINDOW_CONFIRMEXCHANGE, w ? w->windowObj() : Ref<GameObject>());
    SetExchangeRuneList();
}

// Fills the confirmation and the result lists in one go. The result has to be prepared now,
// because a successful exchange empties CustomSkillList and the totals could not be worked out any
// more.
void mbWindow_CustomSkill::SetExchangeRuneList() {
    csClear(m_ExchangeRuneParent.get());
    csClear(m_ExchangeResultParent.get());
    std::vector<Network::cItemInfoLightness> items;
    for (const auto& skill : CustomSkillList) {
        const auto& item = skill.unuse_item;
        bool added = false;
        // Equal items are added up: two skills giving 2 and 3 of the same item make one row of 5.
        // The category must match too, so the same id in another category keeps its own row.
        for (auto& held : items)
            if (held.item_category == item.item_category && held.item_id == item.item_id) {
                held.item_count += item.item_count;
                added = true;
            }
        if (!added) items.push_back(item);
    }
    auto* row = m_ExchangeRuneBaseObj.get();
    if (!row) return;
    for (const auto& item : items)
        for (GameObject* parent : {m_ExchangeRuneParent.get(), m_ExchangeResultParent.get()}) {
            if (!parent) continue;
            Ref<GameObject> made = instantiate(*row, &parent->transform(), false);
            if (!made) continue;
            if (auto panel = made->getComponentInChildren<UI::mbUI_ItemSimpleInfo>(true)) {
                panel->setItemParameter(item.item_id, item.item_count, item.item_category, GM::eRarity::None);
                panel->setIcon();
            }
            // The text is read after the panel has been filled, so whatever it shows by then stays
            // behind the item's name.
            if (auto text = made->getComponentInChildren<Text>(true))
                text->setText(format("{0} {1}",
                                     GM::cLocalize::GetConsumeItemName(static_cast<int>(item.item_id)),
                                     text->text()));
            made->setActive(true);
        }
}

// The Present view converts the skills of one gift, named by its id, while the Result view removes
// the unused ones and sends no id. In other views nothing is sent and m_Sending stays false, so
// the button is not locked.
void mbWindow_CustomSkill::OnClick_DecideExchangeRune() {
    if (m_Sending) return;
    auto* w = mbWindowController::instance();
    if (csView() == eView::Present) {
        m_Sending = true;
        if (w) w->OpenLoading(&gameObject(), nullptr);
        Network::cNetworkListenerManager::convertCustomSkillToItem(this, mbWindow_UnitDetail2::GetGiftId());
    } else if (csView() == eView::Result) {
        m_Sending = true;
        if (w) w->OpenLoading(&gameObject(), nullptr);
        Network::cNetworkListenerManager::removeUnuseCustomSkill(this);
    }
}

// Both kinds of exchange end in the same handlers, so the windows behave alike whichever request
// was sent.
void mbWindow_CustomSkill::onSuccessRemoveUnuseCustomSkill(
    Network::cReply<Network::cResultRemoveUnuseCustomSkill>) {
    onSuccessConvertCustomSkillToItem();
}

void mbWindow_CustomSkill::onFailedRemoveUnuseCustomSkill(int errorCode) {
    onFailedConvertCustomSkillToItem(errorCode);
}

// The result rows already exist from SetExchangeRuneList. With the list emptied here, OnClick_Back
// closes the whole window in place of returning to a page without skills.
void mbWindow_CustomSkill::onSuccessConvertCustomSkillToItem() {
    m_Sending = false;
    auto* w = mbWindowController::instance();
    if (w) w->CloseLoading();
    // The skills are runes now: none is left to give.
    CustomSkillList.clear();
    OpenWindow(WINDOW_RESULT, w ? w->windowObj() : Ref<GameObject>());
}

void mbWindow_CustomSkill::onFailedConvertCustomSkillToItem(int errorCode) {
    settleUnexchanged();
    Sys::cDebug::Log(Network::cErrorCode::GetErrorInfo(errorCode));
}

// An exchange given up in the retry window leaves the skills as they were, as a failed one does.
void mbWindow_CustomSkill::onRequestDropped(Network::eListenerType type) {
    using T = Network::eListenerType;
    // Other dropped requests, such as the one for the party list, must not unlock the button or
    // close the loading window of an exchange still under way.
    if (type == T::ConvertCustomSkillToItem || type == T::RemoveUnuseCustomSkill) settleUnexchanged();
}

void mbWindow_CustomSkill::settleUnexchanged() {
    m_Sending = false;
    if (auto* w = mbWindowController::instance()) {
        w->CloseLoading();
        // The loading window put the confirmation away as it opened: it stays open, for the
        // player to try again or go back.
        if (auto* confirm = w->windowObj().get(); confirm && confirm != &gameObject())
            confirm->setActive(true);
    }
}

void mbWindow_CustomSkill::onSuccessGetPartyList(Network::cReply<Network::cPartyList> partyList) {
    // An empty reply leaves the session's party list as it is.
    if (partyList) Sys::cGlobalValue::instance().partyList = partyList;
}

void mbWindow_CustomSkill::onFailedGetPartyList(int errorCode) {
    Sys::cDebug::Log(Network::cErrorCode::GetErrorInfo(errorCode));
}

void mbWindow_CustomSkill::OnClick_Cancel() {
    // The receiver is dropped before the close is asked for, so Execute ends without calling it.
    m_ReceiveFunc = nullptr;
    m_Execute = eExecute::Close;
}

// Goes one step back. With no skills left, or no window to go back to, it asks Execute to close;
// another window is opened again by name; and if the step leads to this window, its list page is
// shown again.
void mbWindow_CustomSkill::OnClick_Back() {
    if (CustomSkillList.empty()) {
        m_Execute = eExecute::Close;
        return;
    }
    auto* w = mbWindowController::instance();
    if (!w) return;
    if (auto* current = w->windowObj().get(); current && current->activeSelf()) w->ActiveWindow(false);
    Ref<GameObject> back = w->GetBackWin();
    if (!back) {
        m_Execute = eExecute::Close;
        return;
    }
    if (back.get() != &gameObject()) {
        OpenWindow(mbWindowController::windowName(*back), {});
        return;
    }
    w->setWindowObj(back);
    showTop();
}

void mbWindow_CustomSkill::showTop() {
    auto* top = m_TopWindow.get();
    // Nothing to do while the page is active and not marked as closed, so repeated calls do not
    // replay its opening. The mark is cleared before the direction starts, or onUpdate would start
    // it again on the next frame.
    if (!top || (top->activeSelf() && !m_TopClosed)) return;
    m_TopClosed = false;
    top->setActive(true);
    if (auto direction = top->getComponent<mbViewDirection>()) direction->startDirection(true, false, true);
}

// A sub-window closed by the back key hands the window back with its list page still closed.
void mbWindow_CustomSkill::onUpdate() {
    if (!m_TopClosed) return;
    auto* w = mbWindowController::instance();
    // While the confirmation or the result is the current window this does not match, and the page
    // stays closed behind it.
    if (w && w->windowObj().get() == &gameObject()) showTop();
}

}  // namespace Braxo::View
