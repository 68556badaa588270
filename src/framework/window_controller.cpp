/*
 * Opens, toggles and closes windows around one current-window slot and a last-in, first-out stack
 * of windows to return to. Opening finds the template by name, reuses or creates its instance,
 * puts it in the slot and toggles it with its transition. Closing is a routine that waits for the
 * transition and then calls the caller's function; hiding or destroying the window is left to that
 * function or to the transition. Loading borrows the slot and gives it back, while the fade has an
 * object of its own and two end flags, which blackout transitions poll through an adapter
 * installed in onCreate.
 */
#include "framework/window_controller.h"

#include "content/resources.h"
#include "core/debug.h"
#include "core/text_util.h"
#include "engine/ui/canvas.h"
#include "framework/back_button_manager.h"
#include "framework/loading.h"
#include "framework/view_base.h"
#include "framework/view_controller.h"
#include "framework/view_direction.h"
#include "framework/window_base.h"

namespace Braxo::View {

namespace {
// Set by the first manager created and cleared when that one is destroyed; it is null before and
// after, so callers test it.
mbWindowController* s_WindowController = nullptr;
// In seconds, for windows that bring no transition component of their own.
constexpr float DEFAULT_WINDOW_TIME = 0.15f;
constexpr std::string_view COPY_MARK = "(Clone)";
}  // namespace

void mbWindowController::describe(Type<mbWindowController>&) {}

mbWindowController* mbWindowController::instance() {
    return s_WindowController;
}

namespace {

// The blackout transitions fade the screen through the window manager of the scene.
class WindowManagerFade final : public iScreenFade {
  public:
    void FadeIn(GameObject& under) override {
        if (auto* w = mbWindowController::instance()) w->FadeIn(&under);
    }
    void FadeOut(GameObject& under) override {
        if (auto* w = mbWindowController::instance()) w->FadeOut(&under);
    }
    bool IsFadeInEnd() const override {
        auto* w = mbWindowController::instance();
        // Without a manager no fade can finish, so it counts as ended and a waiting transition is
        // not held up.
        return !w || w->IsFadeInEnd();
    }
    bool IsFadeOutEnd() const override {
        auto* w = mbWindowController::instance();
        return !w || w->IsFadeOutEnd();
    }
};

// Lives as long as the program and looks the manager up on each call, so it never keeps a pointer
// to a destroyed one.
WindowManagerFade s_windowManagerFade;

}  // namespace

void mbWindowController::onCreate() {
    // A second manager removes its own object and leaves the first one's registration, slot and
    // stack untouched.
    if (s_WindowController && s_WindowController != this) {
        m_isCopy = true;
        destroy(object());
        return;
    }
    m_WindowObj = {};
    m_BackWin.clear();
    s_WindowController = this;
    setScreenFade(&s_windowManagerFade);
}

void mbWindowController::onDestroy() {
    // A rejected copy comes through here too and must not unregister the manager in charge.
    if (s_WindowController != this) return;
    s_WindowController = nullptr;
    if (screenFade() == &s_windowManagerFade) setScreenFade(nullptr);
}

void mbWindowController::onUpdate() {
    // Refills an empty slot from the return stack. The window only becomes current; it is not
    // shown here.
    if (!m_WindowObj) m_WindowObj = GetBackWin();
}

bool mbWindowController::isWindowOf(std::string_view objectName, std::string_view templateName) {
    // The whole name: "Confirm" must not take "ConfirmPartySkill" for itself.
    if (objectName == templateName) return true;
    // For the template "WINDOW_Confirm" (14 characters) a copy must have 14 + 7 = 21.
    // "WINDOW_ConfirmPartySkill" has 24 and fails on length alone.
    return objectName.size() == templateName.size() + COPY_MARK.size() &&
           objectName.starts_with(templateName) && objectName.ends_with(COPY_MARK);
}

std::string mbWindowController::windowName(const GameObject& window) {
    const std::string& name = window.name();
    // Only the prefix is cut: "WINDOW_Shop(Clone)" gives "Shop(Clone)".
    if (name.starts_with(TEMPLATE_PREFIX)) return name.substr(TEMPLATE_PREFIX.size());
    return name;
}

Ref<GameObject> mbWindowController::GetTargetObj(const std::string& str,
                                                 const std::vector<Ref<GameObject>>& winList) {
    for (const auto& entry : winList) {
        auto* prefab = entry.get();
        if (!prefab) {
            Sys::cDebug::LogError(str);
            continue;
        }
        const std::string& name = prefab->name();
        // "WINDOW_Fade" loses its first 7 characters and matches "Fade". The size test comes first
        // because substr throws when it starts past the end of a shorter name. The first match
        // wins.
        if (name.size() >= TEMPLATE_PREFIX.size() && name.substr(TEMPLATE_PREFIX.size()) == str) return entry;
    }
    return {};
}

// A window placed in its owner's template, a view's or another window's sub-window: its owner holds
// it as an entry and opens it again by that entry.
bool mbWindowController::isPlaced(const GameObject& window) {
    // Compares the objects themselves, not their names, so a copy bearing its template's name does
    // not count as placed.
    auto placedIn = [&window](const std::vector<Ref<GameObject>>& entries) {
        for (const auto& entry : entries)
            if (entry.get() == &window) return true;
        return false;
    };
    Transform* parent = window.transform().parent();
    if (!parent) return false;
    GameObject& owner = parent->gameObject();
    auto view = owner.getComponent<mbView_Base>();
    auto ownerWindow = owner.getComponent<mbWindow_Base>();
    return (view && placedIn(view->m_WindowsObj)) || (ownerWindow && placedIn(ownerWindow->m_WindowsObj));
}

void mbWindowController::putAway(const Ref<GameObject>& window) {
    GameObject* object = window.get();
    if (!object) return;
    // A placed window is only hidden; only a copy made from a template goes.
    if (isPlaced(*object)) {
        object->setActive(false);
        return;
    }
    destroy(window);
}

Ref<GameObject> mbWindowController::GetWindowObj(const GameObject& prefab, GameObject* trans) {
    if (trans) {
        Transform& t = trans->transform();
        // Only direct children are searched, and the first match is returned as it stands, shown
        // or hidden. That is why opening a window already on show ends up closing it in
        // ActiveWindow.
        for (size_t i = 0; i < t.childCount(); ++i) {
            GameObject& child = t.child(i).gameObject();
            if (&child == &prefab) return Ref<GameObject>(&child);  // a window placed in the view
            if (isWindowOf(child.name(), prefab.name())) return Ref<GameObject>(&child);
        }
    }
    Ref<GameObject> made = Sys::cPrefabUtil::Create(&prefab, trans, false);
    if (!made) return {};
    made->transform().setLocalPosition({0, 0, 0});
    made->transform().setLocalScale({1, 1, 1});
    // Only a fresh copy is marked; a placed or reused window keeps the flag it had.
    if (auto window = made->getComponent<mbWindow_Base>()) window->setIsInstantiated(true);
    return made;
}

void mbWindowController::OpenWindow(const std::string& winName, const std::vector<Ref<GameObject>>& winList,
                                    GameObject* trans, const Ref<GameObject>& backWin) {
    if (backWin) m_BackWin.push_back(backWin);
    // A current object without mbWindow_Base is hidden at once, with no transition; one that has
    // it stays shown beneath the new window.
    if (auto* current = m_WindowObj.get())
        if (!current->getComponent<mbWindow_Base>()) current->setActive(false);
    Ref<GameObject> prefab = GetTargetObj(winName, winList);
    if (!prefab) {
        Sys::cDebug::LogWarning("No window \"" + winName + "\" among the screen's windows to open");
        return;
    }
    m_WindowObj = GetWindowObj(*prefab, trans);
    // A new copy is hidden, so this toggle opens it.
    ActiveWindow(false);
    mbViewController::ChangeFont(m_WindowObj.get());
}

void mbWindowController::runTransition(GameObject& window, bool open) {
    // A window without a transition is given a scaling one, which stays on the object and is found
    // again at the next opening or closing.
    auto direction = window.getComponent<mbViewDirection>();
    if (!direction) {
        direction = window.addComponent<mbViewDirection>();
        direction->setDirectionParam(mbViewDirection::eDirectionType::Scale,
                                     mbViewDirection::eDirectionType::Scale, DEFAULT_WINDOW_TIME);
    }
    // With the automatic run switched off for this way, only the first look is set and no
    // transition is started here.
    if (direction->isRunAuto(open))
        direction->startDirection(open, !open, true);
    else
        direction->setDirectionFirstState(open);
}

void mbWindowController::ActiveWindow(bool withoutDirection) {
    auto* window = m_WindowObj.get();
    if (!window) return;
    bool open = !window->activeSelf();
    // An opening window is activated before its transition starts, since a transition counts as
    // running only while its object is shown. A window closing with a transition is left active
    // here so that the transition can play; without one it is hidden at once.
    if (open || withoutDirection) window->setActive(open);
    if (!withoutDirection) runTransition(*window, open);
}

void mbWindowController::closeWindow(dChangeViewFunction function) {
    // The window is copied now, so a later change of the current window does not redirect this
    // closing. The routine belongs to the manager and so does not depend on the closing window
    // staying alive.
    startRoutine(closeRoutine(m_WindowObj, std::move(function)));
}

void mbWindowController::closeWindowObject(const Ref<GameObject>& window, dChangeViewFunction function) {
    startRoutine(closeRoutine(window, std::move(function)));
}

// Both parameters are taken by value because the routine outlives the call; references could
// dangle after the first wait.
Routine mbWindowController::closeRoutine(Ref<GameObject> window, dChangeViewFunction function) {
    if (auto* w = window.get()) {
        if (w->activeSelf()) runTransition(*w, false);
        while (true) {
            // The window and its transition are fetched anew every frame, as either may disappear
            // during the wait.
            auto* current = window.get();
            if (!current) break;
            auto direction = current->getComponent<mbViewDirection>();
            if (!direction || !direction->isRunDirection()) break;
            co_await nextFrame();
        }
    }
    // Reached for an empty or vanished window as well, so the caller's follow-up step still
    // happens.
    if (function) function();
}

Ref<GameObject> mbWindowController::GetBackWin() {
    // Entries whose object is gone are dropped on the way: from A, B, C with C destroyed, B is
    // returned and A remains.
    while (!m_BackWin.empty()) {
        Ref<GameObject> last = m_BackWin.back();
        m_BackWin.pop_back();
        if (last) return last;
    }
    return {};
}

// ---- loading

void mbWindowController::keepInSight(GameObject& overlay) {
    Ref<CanvasGroup> group = overlay.getComponent<CanvasGroup>();
    if (!group) group = overlay.addComponent<CanvasGroup>();
    group->setIgnoreParentGroups(true);
}

void mbWindowController::OpenLoading(GameObject* trans, const Ref<GameObject>& backWindow) {
    if (m_loadingObj) {
        Sys::cDebug::LogWarning("WINDOW_Loading is already open.");
        return;
    }
    // Remembers whether the back button was on, so that closing does not turn on one that was
    // already off before loading.
    m_loadingBackButtonFlag = Sys::mbBackButtonManager::isEnable();
    if (m_loadingBackButtonFlag) Sys::mbBackButtonManager::enableBackButton(false);
    if (!m_loadingPrefab) m_loadingPrefab = Sys::cResources::Load<GameObject>(LOADING_PATH);
    if (!m_loadingPrefab) {
        Sys::cDebug::LogError(std::string("no loading window at ") + std::string(LOADING_PATH));
        return;
    }
    // OpenWindow puts the loading window in the current slot. The former window is put back
    // afterwards, so that a toggle or a close still acts on the screen's own window.
    Ref<GameObject> before = m_WindowObj;
    OpenWindow("Loading", {m_loadingPrefab}, trans, backWindow);
    m_loadingObj = m_WindowObj;
    if (m_loadingObj) {
        keepInSight(*m_loadingObj);
        m_loadingObj->transform().setAsLastSibling();
    }
    m_WindowObj = before;
}

void mbWindowController::CloseLoading() {
    if (m_loadingBackButtonFlag) Sys::mbBackButtonManager::enableBackButton(true);
    if (m_loadingObj) {
        // It goes at the end of the frame; under another name meanwhile, it is not found and shown
        // again as the loading window that a reply's handler opens in the same frame for its next
        // request, which would then go with it.
        m_loadingObj->setName(m_loadingObj->name() + " (closed)");
        destroy(m_loadingObj);
        // Emptied at once, so IsOpenLoading is false and a new loading window can open before the
        // old object is really gone.
        m_loadingObj = {};
    }
}

// ---- fade

void mbWindowController::OpenFade(GameObject* trans) {
    // Both fades share one object; while it exists it is used again, whatever parent is passed.
    if (m_FadeObj) return;
    if (!m_FadePrefab) m_FadePrefab = Sys::cResources::Load<GameObject>(FADE_PATH);
    if (!m_FadePrefab) {
        Sys::cDebug::LogError(std::string("no fade window at ") + std::string(FADE_PATH));
        return;
    }
    Ref<GameObject> prefab = GetTargetObj("Fade", {m_FadePrefab});
    if (!prefab) return;
    m_FadeObj = GetWindowObj(*prefab, trans);
    if (m_FadeObj) {
        m_FadeObj->transform().setAsLastSibling();
        m_FadeObj->setActive(true);
    }
}

void mbWindowController::FadeIn(GameObject* trans) {
    startRoutine(fadeInRoutine(Ref<GameObject>(trans)));
}

void mbWindowController::FadeOut(GameObject* trans) {
    startRoutine(fadeOutRoutine(Ref<GameObject>(trans)));
}

Routine mbWindowController::fadeInRoutine(Ref<GameObject> trans) {
    // Lowered first and raised on every way out, including a missing prefab or component; a
    // blackout transition polling it would otherwise wait forever.
    m_FadeInEnd = false;
    OpenFade(trans.get());
    if (!m_FadeObj) {
        m_FadeInEnd = true;
        co_return;
    }
    Ref<mbWindow_Fade> fade = m_FadeObj->getComponent<mbWindow_Fade>();
    if (!fade) {
        m_FadeInEnd = true;
        co_return;
    }
    fade->FadeIn();
    // Ends as well when the fade component is destroyed from elsewhere during the wait.
    co_await until([fade] { return !fade || fade->IsFadeInEnd(); });
    if (m_FadeObj) destroy(m_FadeObj);
    m_FadeObj = {};
    m_FadeInEnd = true;
}

Routine mbWindowController::fadeOutRoutine(Ref<GameObject> trans) {
    m_FadeOutEnd = false;
    OpenFade(trans.get());
    if (!m_FadeObj) {
        m_FadeOutEnd = true;
        co_return;
    }
    Ref<mbWindow_Fade> fade = m_FadeObj->getComponent<mbWindow_Fade>();
    if (!fade) {
        m_FadeOutEnd = true;
        co_return;
    }
    fade->FadeOut();
    co_await until([fade] { return !fade || fade->IsFadeOutEnd(); });
    // The end is reported a frame before the fade object is destroyed, so what waits for the flag
    // can act while the fade is still up. Fading in does the reverse: it requests the destruction
    // first and reports afterwards.
    m_FadeOutEnd = true;
    co_await nextFrame();
    if (m_FadeObj) destroy(m_FadeObj);
    m_FadeObj = {};
}

void mbWindowController::SetRendererEnable(bool enable) {
    // This and the two methods below pass the switch on to the view manager and do nothing when
    // there is none.
    if (auto* views = mbViewController::instance()) views->SetRendererEnable(enable);
}

void mbWindowController::SetRendererEnableSimpleDetail(bool enable) {
    if (auto* views = mbViewController::instance()) views->SetRendererEnableSimpleDetail(enable);
}

void mbWindowController::SetRendererEnableShortcut(bool enable) {
    if (auto* views = mbViewController::instance()) views->SetRendererEnableShortcut(enable);
}

}  // namespace Braxo::View
