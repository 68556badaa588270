/*
 * Handles the buttons of the follower list and of its sort window. Opening the detail window
 * disables the view behind it, and OnClick_Close has to run to enable it again, while the sort
 * window opens without touching the view and closes itself through Return. Going back changes to
 * the unit menu.
 */
#include "screens/units/view_follower_list.h"

#include "core/debug.h"
#include "core/sound/se.h"
#include "framework/generic_shortcut.h"
#include "framework/window_controller.h"

namespace Braxo::View {

using Sys::cSe;

// Each string is the name a handler is registered under, and renaming the method does not change
// it.
void mbView_FollowerList::describe(Type<mbView_FollowerList>& type) {
    type.method("OnClick_Back", &mbView_FollowerList::OnClick_Back);
    type.method("OnClick_Icon", &mbView_FollowerList::OnClick_Icon);
    type.method("OnClick_Close", &mbView_FollowerList::OnClick_Close);
    type.method("OnClick_Sort", &mbView_FollowerList::OnClick_Sort);
    type.method("OnClick_Switch", &mbView_FollowerList::OnClick_Switch);
}

void mbView_FollowerList::OnEnter(OnEnterHandler handler) {
    CreateGenericShortcut(nullptr);
    mbView_Base::OnEnter(std::move(handler));
}

void mbView_FollowerList::OnLeave(OnLeaveHandler handler) {
    mbView_Base::OnLeave(std::move(handler));
}

void mbView_FollowerList::OnClick_Back() {
    cSe::PlayOneShot(Sys::eSeId::UI_PUB_back);
    changeView(eView::Unit, nullptr, true);
}

void mbView_FollowerList::OnClick_Icon() {
    cSe::PlayDecide();
    OpenWin(WINDOW_FOLLOWER_DETAIL, {});
    setEnableView(false);
    // The shortcut is hidden only when this view has one, as its creation in OnEnter may have left
    // m_Shortcut unset.
    if (m_Shortcut) ActiveGenericShortcut(false);
}

void mbView_FollowerList::OnClick_Close() {
    cSe::PlayOneShot(Sys::eSeId::UI_PUB_back);
    if (auto* w = mbWindowController::instance()) w->ActiveWindow(false);
    // Undoes the disabling done in OnClick_Icon, and runs even when there is no window controller.
    setEnableView(true);
    if (m_Shortcut) ActiveGenericShortcut(false);
}

void mbView_FollowerList::OnClick_Sort() {
    cSe::PlayDecide();
    OpenWin(WINDOW_FOLLOWER_SORT, {});
}

void mbView_FollowerList::OnClick_Switch() {
    cSe::PlayDecide();
}

void mbWindow_FollowerSort::describe(Type<mbWindow_FollowerSort>& type) {
    type.method("OnClick_Sort", &mbWindow_FollowerSort::OnClick_Sort);
    type.method("OnClick_OK", &mbWindow_FollowerSort::OnClick_OK);
    type.method("OnClick_Cancel", &mbWindow_FollowerSort::OnClick_Cancel);
}

void mbWindow_FollowerSort::OnClick_Sort() {
    cSe::PlayDecide();
    Sys::cDebug::Log("各種ソートボタン");
}

void mbWindow_FollowerSort::OnClick_OK() {
    cSe::PlayDecide();
    Sys::cDebug::Log("ソート処理");
    Return();
}

void mbWindow_FollowerSort::OnClick_Cancel() {
    cSe::PlayOneShot(Sys::eSeId::UI_PUB_back);
    Return();
}

}  // namespace Braxo::View
