/*
 * Turns a press of the back key into at most one pass through the window and view steps. onUpdate
 * decides whether the press counts, then windowStep offers it to the shown window. If that takes
 * it, viewContentStep may bring the view's content back; otherwise viewStep applies the rule of
 * the current view. The static switches act on the one manager held in s_instance, and the quit
 * dialog opened by viewStep calls back into the OnClick methods.
 */
#include "framework/back_button_manager.h"

#include "content/localize.h"
#include "core/misc.h"
#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "framework/common_dialog.h"
#include "framework/view_controller.h"
#include "framework/window_base.h"
#include "framework/window_controller.h"

namespace Braxo::Sys {

// Set by the first manager to update, not at creation. Until then isEnable gives false and
// enableBackButton changes nothing.
mbBackButtonManager* mbBackButtonManager::s_instance = nullptr;

namespace {

// A static inside the function is built on first use, so the query can be installed at any point
// of start-up, whatever the order of static initialisation.
std::function<bool()>& tutorialShowing() {
    static std::function<bool()> showing;
    return showing;
}

}  // namespace

void mbBackButtonManager::setTutorialShowing(std::function<bool()> showing) {
    tutorialShowing() = std::move(showing);
}

// Tells whether a query has been installed, not whether the tutorial is showing now.
bool mbBackButtonManager::hasTutorialShowing() {
    return static_cast<bool>(tutorialShowing());
}

// The names are what calls bound by name look up, so they must keep matching the templates that
// use them.
void mbBackButtonManager::describe(Type<mbBackButtonManager>& type) {
    type.method("OnClick_QuitGame", &mbBackButtonManager::OnClick_QuitGame);
    type.method("OnClick_QuitGameCancel", &mbBackButtonManager::OnClick_QuitGameCancel);
}

bool mbBackButtonManager::isEnable() {
    return s_instance && s_instance->m_enable;
}

void mbBackButtonManager::enableBackButton(bool enable) {
    if (s_instance) s_instance->m_enable = enable;
}

bool mbBackButtonManager::isEnableEventSystem() {
    return cEventSystemManager::Instance().enableEventSystem();
}

void mbBackButtonManager::enableEventSystem(bool enable) {
    cEventSystemManager::Instance().setEnableEventSystem(enable);
}

namespace {

// The window manager's current window, when it shows. A window closed by its toggle stays current,
// hidden, and the key must not bring it back: it counts as no window at all.
Ref<GameObject> shownWindow() {
    auto* windows = View::mbWindowController::instance();
    Ref<GameObject> current = windows ? windows->windowObj() : Ref<GameObject>();
    if (current && !current->activeInHierarchy()) return {};
    return current;
}

}  // namespace

mbBackButtonManager::eRule mbBackButtonManager::ruleOf(View::eView view) {
    using View::eView;
    switch (view) {
        case eView::Home:
            return eRule::QuitDialog;
        case eView::Play:
        case eView::Result:
        case eView::GetRewardEvent1:
        case eView::GetRewardEvent2:
        case eView::GetRewardEvent3:
        case eView::GetRewardEvent4:
        case eView::GetRewardEventScore:
        case eView::Title:
            return eRule::Nothing;
        // A view that is not listed goes back, so a new view that must ignore the key needs its
        // own case above.
        default:
            return eRule::Back;
    }
}

void mbBackButtonManager::onDestroy() {
    // Only the manager in charge clears the pointer. Another living manager then takes over at its
    // next update.
    if (s_instance == this) s_instance = nullptr;
}

void mbBackButtonManager::onUpdate() {
    if (!s_instance) s_instance = this;
    // A second manager stops here, so that one press is not handled twice.
    if (s_instance != this) return;
    const auto& tutorial = tutorialShowing();
    if (!isEnableEventSystem() || !m_enable || (tutorial && tutorial()) || !Input::backDown()) return;
    // A change of view under way takes no key, even in a frame where some other transition's end
    // has switched input on: going back then would start a second change over the first.
    if (auto* views = View::mbViewController::instance(); views && views->isChanging()) return;
    if (windowStep())
        viewContentStep();
    else
        viewStep();
}

// Returns true when the press is used up, even if no window closes; false passes it on to the
// view's rule.
bool mbBackButtonManager::windowStep() {
    auto* windows = View::mbWindowController::instance();
    if (!windows) return false;
    Ref<GameObject> current = shownWindow();
    if (!current) return false;
    auto* views = View::mbViewController::instance();
    if (auto view = views ? views->GetCurrentViewBase() : Ref<View::mbView_Base>())
        if (view->onTapBackButton()) return true;
    auto window = current->getComponent<View::mbWindow_Base>();
    if (!window || !window->IsInstantiated()) {
        // A window without the base component, or not marked as instantiated, is closed by hand:
        // it is hidden, the one from GetBackWin becomes current, and that one is shown if it
        // exists.
        windows->ActiveWindow(false);
        Ref<GameObject> back = windows->GetBackWin();
        windows->setWindowObj(back);
        if (back) back->setActive(true);
        return true;
    }
    // A window that opts out still uses up the press, so the view beneath it does not go back.
    if (!window->ShouldIgnoreBackButtonManager()) window->Return(nullptr);
    return true;
}

void mbBackButtonManager::viewContentStep() {
    auto* views = View::mbViewController::instance();
    auto view = views ? views->GetCurrentViewBase() : Ref<View::mbView_Base>();
    // Nothing is needed when the view's content is already on.
    if (!view || view->enableView()) return;
    if (view->GetViewObjName() == "VIEW-SelectEventGetPoint") {
        // The point-collection content stays hidden under its sortie preparation window.
        auto& root = view->gameObject().transform();
        for (size_t i = 0; i < root.childCount(); ++i) {
            GameObject& child = root.child(i).gameObject();
            if (child.name() == "WINDOW_QuestSortiePreparations" && child.activeSelf()) return;
        }
    }
    view->setEnableView(true);
}

void mbBackButtonManager::viewStep() {
    auto* views = View::mbViewController::instance();
    if (!views) return;
    switch (ruleOf(views->GetCurrentView())) {
        case eRule::Nothing:
            return;
        case eRule::Back: {
            // Taken before the change begins, so the callback works on the view being left, not on
            // the one returned to. That view may be gone by the time the callback runs, hence the
            // check inside it.
            Ref<View::mbView_Base> view = views->GetCurrentViewBase();
            views->BackView(true, true, [view] {
                if (auto* v = view.get()) v->activeGenericShortcutDelegate();
            });
            return;
        }
        case eRule::QuitDialog:
            openQuitDialog();
            return;
    }
}

void mbBackButtonManager::openQuitDialog() {
    auto* views = View::mbViewController::instance();
    auto* windows = View::mbWindowController::instance();
    // A window already showing keeps the quit dialog from opening over it.
    if (!views || !windows || shownWindow()) return;
    Ref<View::mbView_Base> home = views->GetCurrentViewBase();
    if (!home) return;
    if (auto* quiet = dynamic_cast<View::iQuitDialogHost*>(home.get())) {
        if (quiet->isEventPlaying()) return;
        quiet->breakTalk();
    }
    home->OpenWin("Common", {});
    // The dialog is reached through the controller's current window, so OpenWin must have made it
    // current by the time it returns.
    Ref<GameObject> window = windows->windowObj();
    if (!window) return;
    window->transform().setAsLastSibling();
    auto dialog = window->getComponent<View::mbWindow_CommonDialog>();
    if (!dialog) return;
    dialog->setText(GM::cLocalize::Get("GameQuit_Title"), GM::cLocalize::Get("GameQuit_Text"));
    Ref<mbBackButtonManager> self(this);
    // The last argument keeps the dialog from watching the back key itself. The press already
    // reaches it through windowStep, and a second watcher would answer the same press again.
    dialog->setTapFunction(
        [self] {
            if (auto* m = self.get()) m->OnClick_QuitGame();
        },
        [self] {
            if (auto* m = self.get()) m->OnClick_QuitGameCancel();
        },
        GM::cLocalize::Get("RecoveryStamina_ButtonOK"), GM::cLocalize::Get("RecoveryStamina_ButtonCancel"),
        false);
}

void mbBackButtonManager::OnClick_QuitGame() {
    if (Engine::exists()) Engine::current().quit();
    // quit() is followed by the same bookkeeping as a cancel, which also runs when no engine
    // exists.
    OnClick_QuitGameCancel();
}

// Leaves the controller without a current window. The window that GetBackWin returns is not shown,
// so the next press falls to the view's rule.
void mbBackButtonManager::OnClick_QuitGameCancel() {
    auto* windows = View::mbWindowController::instance();
    if (!windows) return;
    windows->GetBackWin();
    windows->setWindowObj({});
}

}  // namespace Braxo::Sys
