/*
 * Two routines that play over a view and finish only when the player is done, so a caller can
 * await one after the other. Both open a window through the window controller, read it back from
 * the controller's current window slot, bring it to the front, and wait frame by frame on its
 * state. The slot has to be emptied when such a window is destroyed.
 */
#include "screens/rankings/receipt_notices.h"

#include "core/debug.h"
#include "engine/scene/game_object.h"
#include "framework/back_button_manager.h"
#include "framework/common_dialog.h"
#include "framework/view_base.h"
#include "framework/window_controller.h"

namespace Braxo::View {

namespace {
constexpr const char* kNoticeWindow = "Common";
constexpr const char* kUnitWindow = "GetUnit";
constexpr float kPresentationDepth = -350;  // in front of the view's own objects
}  // namespace

// The arguments are taken by value because the routine lives across frames. Without a controller,
// a view or an opened window it ends at once and shows nothing.
Routine showReceiptNotice(Ref<mbView_Base> view, cReceiptNotice notice) {
    auto* windows = mbWindowController::instance();
    auto* host = view.get();
    if (!windows || !host) co_return;
    windows->OpenWindow(kNoticeWindow, host->m_WindowsObj, &host->gameObject(), {});
    Ref<GameObject> opened = windows->windowObj();
    if (!opened) co_return;
    opened->transform().setAsLastSibling();
    if (auto common = opened->getComponent<mbWindow_CommonDialog>()) {
        common->setText(notice.title, notice.text);
        Ref<GameObject> target = opened;
        common->setTapFunction(
            [target] {
                // The tap comes frames later, so the controller is looked up anew. Destroying the
                // target also ends the wait below, which watches the same object.
                if (auto* w = mbWindowController::instance()) w->setWindowObj({});
                destroy(target);
            },
            notice.buttonText, notice.backKeyCloses);
    }
    co_await nextFrame();
    while (opened && opened->activeInHierarchy()) co_await nextFrame();
    // Hidden without going: it goes now.
    if (opened) {
        if (windows->windowObj() == opened) windows->setWindowObj({});
        destroy(opened);
    }
    if (!notice.blockInputAfter) co_return;
    Sys::mbBackButtonManager::enableEventSystem(false);
    co_await nextFrame();
    Sys::mbBackButtonManager::enableEventSystem(true);
}

Routine presentGainedUnits(Ref<mbView_Base> view, Ref<GameObject> mask, cUnitPresentation presentation,
                           std::shared_ptr<bool> presented) {
    // Set before any early return, so that true means the whole presentation ran.
    if (presented) *presented = false;
    auto* windows = mbWindowController::instance();
    auto* host = view.get();
    // An empty list leaves here, before the mask is raised, so there is nothing to undo.
    if (!windows || !host || presentation.units.empty()) co_return;
    if (auto* m = mask.get()) {
        m->setActive(true);
        m->transform().setAsLastSibling();
    }
    windows->OpenWindow(kUnitWindow, host->m_WindowsObj, &host->gameObject(), {});
    Ref<GameObject> window = windows->windowObj();
    // The mask goes on every way out, so that a failed presentation leaves the screen usable.
    auto hideMask = [mask] {
        if (auto* m = mask.get()) m->setActive(false);
    };
    if (!window) {
        Sys::cDebug::LogError("failed create GetUnit window");
        hideMask();
        co_return;
    }
    auto get = window->getComponent<mbWindow_GetUnit>();
    if (!get) {
        Sys::cDebug::LogError("mbWindow_GetUnit script not found");
        windows->ActiveWindow(false);
        hideMask();
        co_return;
    }
    // Comes after the mask was made last sibling, which puts the window in front of it.
    window->transform().setAsLastSibling();
    Vector3 at = window->transform().localPosition();
    window->transform().setLocalPosition({at.x, at.y, kPresentationDepth});
    // One window serves all units in turn; the next is handed over once the current one reports
    // its end.
    for (const auto& unit : presentation.units) {
        get->SetGetUnitDirectionParam(unit, presentation.howToGet);
        while (get && !get->IsFinishDirection()) co_await nextFrame();
    }
    if (presentation.closeWithTransition) {
        // Shared with the callback, which may still run after this wait has ended because the
        // window went away.
        auto closed = std::make_shared<bool>(false);
        windows->setWindowObj(window);
        windows->closeWindow([closed] { *closed = true; });
        while (window && !*closed) co_await nextFrame();
    }
    destroy(window);
    // The window manager may have gone with the screens meanwhile.
    if (auto* w = mbWindowController::instance()) w->setWindowObj({});
    hideMask();
    if (presented) *presented = true;
    co_await nextFrame();
}

}  // namespace Braxo::View
