/*
 * Gives a view its common behaviour: being shown and hidden, running its transitions, carrying a
 * shortcut bar and opening windows. View changes are passed on to mbViewController and windows to
 * mbWindowController; the view itself holds only its templates and references to what is running.
 * The shortcut calls act on the bar that CreateGenericShortcut stored, so that call comes first.
 * The transition component is looked up, or added, at its first use.
 */
#include "framework/view_base.h"

#include "content/resources.h"
#include "core/sound/se.h"
#include "core/sound/voice.h"
#include "core/text_util.h"
#include "engine/ui/text.h"
#include "framework/generic_shortcut.h"
#include "framework/view_controller.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"

namespace Braxo::View {

void mbView_Base::describe(Type<mbView_Base>& type) {
    type.field("m_ViewObj", &mbView_Base::m_ViewObj);
    type.field("m_SHORTCUT", &mbView_Base::m_SHORTCUT);
    type.field("m_WindowsObj", &mbView_Base::m_WindowsObj);
    type.field("m_viewDirection", &mbView_Base::m_viewDirection);
    type.method("BackView", &mbView_Base::BackView);
    type.method("activeGenericShortcutDelegate", &mbView_Base::activeGenericShortcutDelegate);
}

mbWindowController* mbView_Base::windows() {
    // Taken at first use for a view whose OnEnter has not run yet. The result is still null when
    // no manager exists, so callers check it.
    if (!m_WinController) m_WinController = Ref<mbWindowController>(mbWindowController::instance());
    return m_WinController.get();
}

void mbView_Base::OnEnter(OnEnterHandler handler) {
    setEnable(true);
    // Takes the manager again at each entry, so a reference kept from an earlier visit is
    // replaced.
    m_WinController = Ref<mbWindowController>(mbWindowController::instance());
    if (handler) handler();
}

void mbView_Base::OnLeave(OnLeaveHandler handler) {
    setEnable(false);
    Sys::cVoice::Unload();
    if (handler) handler();
}

void mbView_Base::startCurrentViewDirection(bool isInDirection, bool isAuto) {
    setDirectionScript();
    auto* direction = m_viewDirection.get();
    if (!direction) return;
    // With isAuto false the transition runs even if it is set not to run by itself. On the early
    // return m_runningDirection keeps its earlier value.
    if (isAuto && !direction->isRunAuto(isInDirection)) {
        direction->setDirectionFirstState(isInDirection);
        return;
    }
    m_runningDirection = m_viewDirection;
    direction->startDirection(isInDirection, false, true);
}

void mbView_Base::setEnable(bool enable) {
    gameObject().setActive(enable);
}

void mbView_Base::setEnableView(bool enable) {
    if (auto* content = m_ViewObj.get()) content->setActive(enable);
}

bool mbView_Base::enableView() const {
    auto* content = m_ViewObj.get();
    return content && content->activeSelf();
}

std::string mbView_Base::GetViewObjName() const {
    auto* content = m_ViewObj.get();
    return content ? content->name() : std::string();
}

void mbView_Base::changeView(eView scene, std::function<void()> function, bool isStack) {
    if (auto* views = mbViewController::instance())
        views->changeViewDirection(scene, std::move(function), isStack);
}

void mbView_Base::BackView() {
    if (auto* views = mbViewController::instance()) views->BackView(true, false, nullptr);
}

void mbView_Base::changeViewOpenWin(eView scene, const std::string& win) {
    auto* views = mbViewController::instance();
    if (!views) return;
    // The window opens in whatever view is current once Change returns. That is the new view when
    // the one being left calls its OnLeave handler at once, as mbView_Base does. If scene is
    // already current, Change does nothing and the window opens in the present view.
    views->Change(scene, true, std::string());
    if (auto next = views->GetCurrentViewBase()) next->OpenWin(win, {});
}

// ---- shortcut bar

void mbView_Base::CreateGenericShortcut(GameObject* parent) {
    auto* bar = m_SHORTCUT.get();
    if (!bar) return;
    Ref<GameObject> found;
    // Looks through the direct children only and gives an empty reference when none of them
    // matches the template's name.
    auto look = [&](GameObject& under) {
        Transform& t = under.transform();
        for (size_t i = 0; i < t.childCount(); ++i) {
            GameObject& child = t.child(i).gameObject();
            if (mbWindowController::isWindowOf(child.name(), bar->name())) return Ref<GameObject>(&child);
        }
        return Ref<GameObject>();
    };
    found = look(gameObject());
    // A bar under the given parent wins over one already under the view.
    if (parent)
        if (auto underParent = look(*parent)) found = underParent;
    // Reached only when neither place has a bar, so calling this again reuses the bar instead of
    // adding a second one.
    if (!found) {
        found = Sys::cPrefabUtil::Create(bar, parent ? parent : &gameObject(), false);
        if (!found) return;
        found->transform().setLocalPosition({0, 0, 0});
        found->transform().setLocalScale({1, 1, 1});
    }
    // The bar stays in sight while the view's content waits, faded out, for its data.
    mbWindowController::keepInSight(*found);
    found->setActive(true);
    m_Shortcut = found->getComponent<mbGenericShortcut>();
}

void mbView_Base::updateGenericShortcut() {
    if (auto* bar = m_Shortcut.get()) bar->UpdateUserInfo(true);
}

void mbView_Base::UpdateUserInfo(bool isUpdate) {
    if (auto* bar = m_Shortcut.get()) bar->UpdateUserInfo(isUpdate);
}

void mbView_Base::ActiveGenericShortcut(bool changeView) {
    if (auto* bar = m_Shortcut.get()) bar->ActiveShortcut(changeView);
}

void mbView_Base::activeGenericShortcutDelegate() {
    ActiveGenericShortcut(true);
}

void mbView_Base::ActiveGenericShortcutTopItem(bool topEnable) {
    if (auto* bar = m_Shortcut.get()) bar->SetTopItemEnable(topEnable);
}

void mbView_Base::ActiveGenericShortcutBottomItem(bool bottomEnable) {
    if (auto* bar = m_Shortcut.get()) bar->SetBottomItemEnable(bottomEnable);
}

void mbView_Base::ActiveGenericShortcutBottomFilter(bool filterEnable) {
    if (auto* bar = m_Shortcut.get()) bar->SetBottomFilterEnable(filterEnable);
}

void mbView_Base::UpdateGenericShortcutBottomButton() {
    if (auto* bar = m_Shortcut.get()) bar->UpdateBottomButton();
}

void mbView_Base::SetGenericShortcutAsLastSibling() {
    if (auto* bar = m_Shortcut.get()) bar->transform().setAsLastSibling();
}

Ref<GameObject> mbView_Base::GetShortcut() const {
    auto* bar = m_Shortcut.get();
    return bar ? bar->object() : Ref<GameObject>();
}

bool mbView_Base::ownsWindow(const GameObject& window) const {
    const GameObject* bar = m_Shortcut ? &m_Shortcut->gameObject() : nullptr;
    // Climbs from the window itself towards the root. The bar is tested before the view because it
    // can lie under the view: for view > bar > window the climb meets the bar first and gives
    // false, for view > window it gives true. Without a bar the first test never matches, and a
    // climb that runs out of parents gives false.
    for (const GameObject* at = &window; at;) {
        if (at == bar) return false;
        if (at == &gameObject()) return true;
        Transform* parent = at->transform().parent();
        at = parent ? &parent->gameObject() : nullptr;
    }
    return false;
}

void mbView_Base::DestroyShortcut() {
    if (auto* bar = m_Shortcut.get()) destroy(bar->object());
}

// ---- windows

void mbView_Base::OpenWin(const std::string& winName, const Ref<GameObject>& backWin) {
    if (auto* w = windows()) w->OpenWindow(winName, m_WindowsObj, &gameObject(), backWin);
}

void mbView_Base::ActiveWin(bool withoutDirection) {
    if (auto* w = windows()) w->ActiveWindow(withoutDirection);
}

Ref<GameObject> mbView_Base::GetTargetWin(const std::string& winName) {
    // Works in two steps: the name picks a template from this view's list, and the template leads
    // to the window under this view. A name without a template gives an empty reference.
    Ref<GameObject> prefab = mbWindowController::GetTargetObj(winName, m_WindowsObj);
    if (!prefab) return {};
    return mbWindowController::GetWindowObj(*prefab, &gameObject());
}

Ref<GameObject> mbView_Base::windowObj() const {
    auto* w = mbWindowController::instance();
    return w ? w->windowObj() : Ref<GameObject>();
}

Ref<GameObject> mbView_Base::GetBackWin() {
    auto* w = windows();
    return w ? w->GetBackWin() : Ref<GameObject>();
}

void mbView_Base::DeleteWin() {
    auto* w = windows();
    if (!w) return;
    Ref<GameObject> current = w->windowObj();
    if (!current) return;
    current->setActive(false);
    // The current window may be one that another screen placed in its template and closed without
    // letting go of it (a ranking board's stage picker): that one stays, or its screen could never
    // open it again. Only a copy made from a template goes.
    if (!mbWindowController::isPlaced(*current)) destroy(current, 1.0f);
    w->setWindowObj({});
}

void mbView_Base::SetWinText(const std::string& str) {
    Ref<GameObject> current = windowObj();
    if (!current) return;
    // Sets one text only, the first that the search finds in the current window.
    if (auto text = current->getComponentInChildren<Text>(false)) text->setText(str);
}

// ---- transitions

bool mbView_Base::isRunDirection() {
    // Asking whether a transition runs may itself add the transition component, since it goes
    // through setDirectionScript.
    setDirectionScript();
    auto* direction = m_viewDirection.get();
    return direction && direction->isRunDirection();
}

void mbView_Base::setDirectionScript() {
    if (m_viewDirection) return;
    // A component authored on the object is preferred, with its settings; a new one is added only
    // when there is none, so m_viewDirection is normally set after this call.
    m_viewDirection = getComponent<mbViewDirection>();
    if (!m_viewDirection) m_viewDirection = gameObject().addComponent<mbViewDirection>();
}

Routine mbView_Base::waitUnloadAssets(dRunFunction function) {
    while (Sys::cResources::IsUnloadingAssets()) co_await nextFrame();
    // Unloading is not looked at again during these frames; a run that begins within them does not
    // delay the function.
    for (int i = 0; i < 5; ++i) co_await nextFrame();
    if (function) function();
}

void mbView_Base::startWaitUnloadAssets(dRunFunction function) {
    startRoutine(waitUnloadAssets(std::move(function)));
}

// ---- the banner view

void mbView_Banner::describe(Type<mbView_Banner>& type) {
    type.method("OnClick_Back", &mbView_Banner::OnClick_Back);
}

void mbView_Banner::OnEnter(OnEnterHandler handler) {
    // The bar is made before the base's OnEnter runs the handler. The handler from
    // mbViewController sets the font of the texts under the view, so the bar's texts get it too.
    CreateGenericShortcut(nullptr);
    mbView_Base::OnEnter(std::move(handler));
}

void mbView_Banner::OnLeave(OnLeaveHandler handler) {
    mbView_Base::OnLeave(std::move(handler));
}

void mbView_Banner::OnClick_Back() {
    Sys::cSe::PlayBack();
    // The callback runs after the close transition, frames later, so it holds a reference and
    // checks it instead of using this.
    Ref<mbView_Banner> self(this);
    // The last argument pushes this view on the stack, so BackView from Home leads here again.
    changeView(
        eView::Home,
        [self] {
            if (auto* v = self.get()) v->activeGenericShortcutDelegate();
        },
        true);
}

}  // namespace Braxo::View
