/*
 * Runs the opening and closing steps of modal windows as free functions that keep no state of
 * their own. What they share is the window controller's current window object: closing can set it
 * before and after the transition, the refusal notice finds its dialog through it, and the wait
 * polls it once a frame. The routines hold windows as Ref and test them after each waited frame,
 * because a window can be destroyed meanwhile.
 */
#include "screens/shop/modal_steps.h"

#include <memory>

#include "core/game_manager.h"
#include "engine/ui/text.h"
#include "framework/common_dialog.h"
#include "framework/generic_shortcut.h"
#include "framework/view_base.h"
#include "framework/window_controller.h"
#include "server/global_value.h"
#include "server/user_records.h"

namespace Braxo::View {

RoutineHandle startOnGameManager(Routine routine, Component* fallback) {
    if (auto* manager = Sys::mbGameManager::instance()) return manager->startRoutine(std::move(routine));
    if (fallback) return fallback->startRoutine(std::move(routine));
    return {};
}

Routine closeAndDestroy(Ref<mbWindow_Base> window, bool makeCurrent, Ref<GameObject> returnTo,
                        std::function<void()> closed) {
    auto* w = window.get();
    if (!w) co_return;
    auto* windows = mbWindowController::instance();
    if (makeCurrent) {
        if (!windows) co_return;
        windows->setWindowObj(w->object());
    }
    // Shared with the callback, which may still run after this routine has ended because the
    // window went away.
    auto done = std::make_shared<bool>(false);
    w->Return([done, closed] {
        if (closed) closed();
        *done = true;
    });
    while (window && !*done) co_await nextFrame();
    if (!window) co_return;
    if (returnTo && windows) windows->setWindowObj(returnTo);
    destroy(window->object());
}

void openRefusalNotice(mbWindow_Base& window, const std::string& title, const std::string& text) {
    window.OpenWindow("Common", window.object());
    auto* windows = mbWindowController::instance();
    // The dialog is found as the current window, so this relies on OpenWindow having made it
    // current by the time it returns; otherwise no text is set.
    Ref<GameObject> current = windows ? windows->windowObj() : Ref<GameObject>();
    auto dialog = current ? current->getComponent<mbWindow_CommonDialog>() : Ref<mbWindow_CommonDialog>();
    if (!dialog) return;
    dialog->setText(title, text);
    dialog->setTapFunction(
        [] {
            auto* w = mbWindowController::instance();
            if (!w) return;
            Ref<GameObject> back = w->GetBackWin();
            w->setWindowObj(back);
            if (auto* b = back.get()) b->setActive(true);
        },
        std::string(), false);
}

Routine waitUntilCurrent(Ref<mbWindow_Base> window) {
    auto* windows = mbWindowController::instance();
    while (window && (!windows || windows->windowObj().get() != &window->gameObject())) co_await nextFrame();
}

Ref<mbGenericShortcut> findShortcut(const char* name, mbView_Base* view) {
    Ref<mbGenericShortcut> bar;
    if (auto named = GameObject::find(name)) bar = named->getComponent<mbGenericShortcut>();
    // Also reached when the named object exists but carries no shortcut component.
    if (!bar && view) bar = view->m_Shortcut;
    return bar;
}

bool showPossessions(Text* coinText, int64_t& coinOld, Text* gemText, int64_t& gemOld) {
    auto& session = Sys::cGlobalValue::instance();
    int64_t coins = session.userInfo() ? session.userInfo()->coin : 0;
    int64_t gems = session.gem();
    bool changed = false;
    // A balance equal to the old value writes nothing: 0 coins against a coinOld of 0 leaves the
    // text untouched, so a first write needs a start value no balance has, such as -1.
    if (coinText && coins != coinOld) {
        coinText->setText(std::to_string(coins));
        coinOld = coins;
        changed = true;
    }
    if (gemText && gems != gemOld) {
        gemText->setText(std::to_string(gems));
        gemOld = gems;
        changed = true;
    }
    return changed;
}

}  // namespace Braxo::View
