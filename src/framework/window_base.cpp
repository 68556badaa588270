/*
 * Passes a window's requests to the one mbWindowController, whose current-window slot and return
 * stack are the state these methods share. Closing takes two steps: Return has the controller play
 * the closing transition, then a callback, returnDelegate by default, settles what comes back and
 * what is hidden or destroyed. The callback acts on the controller's state as it is by then, so it
 * checks again which window is current.
 */
#include "framework/window_base.h"

#include "framework/view_base.h"
#include "framework/view_controller.h"
#include "framework/window_controller.h"

namespace Braxo::View {

void mbWindow_Base::describe(Type<mbWindow_Base>& type) {
    type.field("m_WindowsObj", &mbWindow_Base::m_WindowsObj);
    type.method("ActiveWindow", &mbWindow_Base::ActiveWindow);
    type.method("returnDelegate", &mbWindow_Base::returnDelegate);
}

void mbWindow_Base::onStart() {
    Init();
}

void mbWindow_Base::Init() {
    m_ParentViewBase = getComponentInParent<mbView_Base>();
}

void mbWindow_Base::OpenWindow(const std::string& winName, const Ref<GameObject>& backWin,
                               GameObject* trans) {
    if (auto* w = mbWindowController::instance())
        w->OpenWindow(winName, m_WindowsObj, trans ? trans : &gameObject(), backWin);
}

// Toggles, with a transition, whatever window the controller holds as current, which need not be
// this one.
void mbWindow_Base::ActiveWindow() {
    if (auto* w = mbWindowController::instance()) w->ActiveWindow(false);
}

// May create an object: when no child of this window matches the template, a new hidden copy is
// made. The current window stays as it was.
Ref<GameObject> mbWindow_Base::GetTargetWin(const std::string& winName) {
    Ref<GameObject> prefab = mbWindowController::GetTargetObj(winName, m_WindowsObj);
    if (!prefab) return {};
    return mbWindowController::GetWindowObj(*prefab, &gameObject());
}

bool mbWindow_Base::CheckWindowList(const std::string& winName) const {
    return static_cast<bool>(mbWindowController::GetTargetObj(winName, m_WindowsObj));
}

// Takes the entry off the return stack, so a second call gives an older window or none.
Ref<GameObject> mbWindow_Base::GetReturnBackWin() {
    auto* w = mbWindowController::instance();
    return w ? w->GetBackWin() : Ref<GameObject>();
}

Ref<GameObject> mbWindow_Base::windowObj() const {
    auto* w = mbWindowController::instance();
    return w ? w->windowObj() : Ref<GameObject>();
}

void mbWindow_Base::Return(std::function<void()> function) {
    auto* w = mbWindowController::instance();
    if (!w) return;
    if (!function) {
        // The callback runs once the transition has ended, when this window may already be
        // destroyed; the Ref can be tested then, a captured `this` could not.
        Ref<mbWindow_Base> self(this);
        function = [self] {
            if (auto* window = self.get()) window->returnDelegate();
        };
    }
    w->closeWindow(std::move(function));
}

bool mbWindow_Base::Stands(const mbWindow_Base* window) {
    return window && window->gameObject().activeInHierarchy();
}

// With VIEW_Home > WINDOW_Shop > Panel, starting from Panel gives WINDOW_Shop. The name of `from`
// itself is not tested, only those of its ancestors.
GameObject* mbWindow_Base::windowRoot(GameObject& from) {
    GameObject* at = &from;
    while (Transform* parent = at->transform().parent()) {
        if (parent->gameObject().name().starts_with("VIEW")) return at;
        at = &parent->gameObject();
    }
    return at;
}

bool mbWindow_Base::reopenBackWindow(mbWindowController& w) {
    Ref<GameObject> back = w.GetBackWin();
    if (!back) return false;
    // The returning window becomes current before this one is put away, and is shown directly,
    // without a transition.
    w.setWindowObj(back);
    back->setActive(true);
    mbWindowController::putAway(object());
    return true;
}

void mbWindow_Base::returnDelegate() {
    auto* w = mbWindowController::instance();
    if (!w || reopenBackWindow(*w)) return;
    Ref<GameObject> current = w->windowObj();
    if (!current) return;
    GameObject* root = windowRoot(*current);
    // A window that opened while this one was closing (the first download's progress, opened as
    // the terms close) is the current window now: only this window's own tree goes.
    if (GameObject* own = windowRoot(gameObject()); own != root && own->name().starts_with("WINDOW_")) {
        // The controller's slot is left alone here, so the newer window stays current.
        mbWindowController::putAway(Ref<GameObject>(own));
        return;
    }
    if (root->name() == "WINDOW_WebView") {
        // The web page closes through its own close, which its window component answers.
        root->sendMessage("OnClickClose");
        return;
    }
    mbWindowController::putAway(Ref<GameObject>(root));
    // A placed window is only hidden by putAway and would otherwise remain current.
    w->setWindowObj({});
}

void mbWindow_Base::returnEnterDelegate() {
    auto* w = mbWindowController::instance();
    if (!w || reopenBackWindow(*w)) return;
    Ref<GameObject> current = w->windowObj();
    if (!current) return;
    // Only the screen still shown comes back: a window that closes after its view was left (a
    // try-out entered meanwhile, a change of view) must not show that view over the current one.
    auto* views = mbViewController::instance();
    auto* view = m_ParentViewBase.get();
    if (view && (!views || views->GetCurrentViewBase().get() == view)) {
        Ref<mbView_Base> parent = m_ParentViewBase;
        // The callback holds the view and not this window, whose tree is put away just below and
        // may be gone when it runs.
        view->OnEnter([parent] {
            if (auto* v = parent.get()) v->setEnableView(true);
        });
    }
    mbWindowController::putAway(Ref<GameObject>(windowRoot(*current)));
    w->setWindowObj({});
}

}  // namespace Braxo::View
