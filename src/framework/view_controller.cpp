/*
 * Switches between full-screen views and keeps the stack for going back. changeViewDirection and
 * changeViewByBanner start the close transition, wait for it and call Change, which can also be
 * called directly. Change lets the current view leave, and the handler given to OnLeave calls
 * enter, which updates the stack, finds or creates the view, opens it and starts settle. settle
 * keeps the event system off until the open transition ends, then unloads assets and clears
 * m_settling. The code also hides the screen behind full-screen windows, recording states to
 * restore, and switches multi-touch.
 */
#include "framework/view_controller.h"

#include "content/resources.h"
#include "core/debug.h"
#include "core/game_manager.h"
#include "core/misc.h"
#include "core/scene_parts.h"
#include "core/sound/sound.h"
#include "core/text_util.h"
#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "framework/retry_server_access.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"

namespace Braxo::View {

namespace {
mbViewController* s_Instance = nullptr;
constexpr std::string_view VIEW_PREFIX = "VIEW_";

void setEventSystem(bool on) {
    Sys::cEventSystemManager::Instance().setEnableEventSystem(on);
}

// A request that failed as its view was being left opened its retry window over that view, which is
// hidden now: the window goes over the view entered, where the player can answer it. Left hidden, its
// requests were neither sent again nor given up, and the screens waiting on them waited for good.
void keepRetryWindowOver(mbView_Base* left, mbView_Base& entered) {
    auto* windows = mbWindowController::instance();
    if (!left || !windows) return;
    Ref<GameObject> window = windows->windowObj();
    if (!window || !window->getComponent<mbWindow_RetryServerAccess>()) return;
    // Only a retry window that lies under the view being left is moved; one placed elsewhere is
    // not hidden with that view.
    if (!window->transform().isChildOf(left->gameObject().transform())) return;
    window->transform().setParent(&entered.gameObject().transform(), false);
    window->transform().setAsLastSibling();
}
}  // namespace

bool mbViewController::Debug = false;

// ---- hiding the screen behind a full-screen window

void cRendererEnableController::hide(GameObject* object, GameObject* bgCanvas, bool exceptions) {
    // Each component goes into its list together with its flag, because restore pairs them by
    // index. One that was already disabled is recorded as false and so stays disabled after
    // restore.
    if (object) {
        for (auto& r : object->getComponentsInChildren<Renderer>(false)) {
            m_renderers.push_back(r);
            m_IsRend.push_back(r->enabled());
            r->setEnabled(false);
        }
        for (auto& image : object->getComponentsInChildren<Picture>(false)) {
            const std::string& name = image->gameObject().name();
            // Skipped before being recorded, so with exceptions these two images stay as they are.
            if (exceptions && (name == "Image-T" || name == "Image-B")) continue;
            m_images.push_back(image);
            m_IsImage.push_back(image->enabled());
            image->setEnabled(false);
        }
        for (auto& text : object->getComponentsInChildren<Text>(false)) {
            m_texts.push_back(text);
            m_IsText.push_back(text->enabled());
            text->setEnabled(false);
        }
        for (auto& particles : object->getComponentsInChildren<ParticleSystem>(false)) {
            m_particles.push_back(particles);
            m_IsParticle.push_back(particles->emission().enabled);
            // Stops new particles only; the component is not disabled, which is why restore treats
            // particles in a loop of their own.
            particles->emission().enabled = false;
        }
    }
    if (!bgCanvas) return;
    for (auto& r : bgCanvas->getComponentsInChildren<Renderer>(false)) {
        m_bgRenderers.push_back(r);
        m_IsRendBg.push_back(r->enabled());
        r->setEnabled(false);
    }
    for (auto& image : bgCanvas->getComponentsInChildren<Picture>(false)) {
        m_bgImages.push_back(image);
        m_IsImageBg.push_back(image->enabled());
        const std::string& name = image->gameObject().name();
        // These two stay as they are but are recorded all the same, so restore also undoes a
        // change made to their enabled state in between.
        if (name != "Image-BG_cross8" && name != "Image-BG_Shadow") image->setEnabled(false);
    }
    for (auto& text : bgCanvas->getComponentsInChildren<Text>(false)) {
        m_bgTexts.push_back(text);
        m_IsTextBg.push_back(text->enabled());
        text->setEnabled(false);
    }
}

void cRendererEnableController::restore() {
    // Components destroyed since they were recorded are passed over, while their entries keep the
    // later indices in step.
    auto back = [](auto& list, const std::vector<bool>& flags) {
        for (size_t i = 0; i < list.size() && i < flags.size(); ++i)
            if (auto* c = list[i].get()) c->setEnabled(flags[i]);
    };
    back(m_bgRenderers, m_IsRendBg);
    back(m_renderers, m_IsRend);
    for (size_t i = 0; i < m_images.size() && i < m_IsImage.size(); ++i) {
        auto* image = m_images[i].get();
        if (!image) continue;
        const std::string& name = image->gameObject().name();
        if (name == "Image-T" || name == "Image-B") continue;
        image->setEnabled(m_IsImage[i]);
    }
    back(m_texts, m_IsText);
    for (size_t i = 0; i < m_particles.size() && i < m_IsParticle.size(); ++i)
        if (auto* p = m_particles[i].get()) p->emission().enabled = m_IsParticle[i];
    back(m_bgImages, m_IsImageBg);
    back(m_bgTexts, m_IsTextBg);
}

void cRendererEnableController::setEnable(GameObject* object, GameObject* bgCanvas, bool enable) {
    if (enable)
        restore();
    else
        hide(object, bgCanvas, true);
}

void cRendererEnableController::setEnable(GameObject* object, bool enable) {
    if (enable)
        restore();
    else
        hide(object, nullptr, false);
}

// ---- the manager

void mbViewController::describe(Type<mbViewController>& type) {
    type.field("m_viewParent", &mbViewController::m_viewParent);
    type.field("m_UiCamera", &mbViewController::m_UiCamera);
    type.field("m_InactiveOfPlay", &mbViewController::m_InactiveOfPlay);
    type.field("m_BgCanvas", &mbViewController::m_BgCanvas);
}

mbViewController* mbViewController::instance() {
    return s_Instance;
}

void mbViewController::onCreate() {
    // A second manager removes itself and leaves the first in charge. m_isCopy keeps its onStart
    // from entering a view, and the test in onDestroy keeps it from clearing the first one's
    // s_Instance.
    if (s_Instance && s_Instance != this) {
        m_isCopy = true;
        destroy(object());
        return;
    }
    m_currentView = eView::None;
    m_viewNode.clear();
    m_viewStack.clear();
    s_Instance = this;
}

void mbViewController::onDestroy() {
    if (s_Instance == this) s_Instance = nullptr;
}

void mbViewController::onStart() {
    if (m_isCopy) return;
    if (auto* parent = m_viewParent.get()) {
        // Includes inactive objects, so views placed hidden in the scene are found too.
        for (auto& view : parent->getComponentsInChildren<mbView_Base>(true)) {
            const std::string& name = view->gameObject().name();
            if (!name.starts_with(VIEW_PREFIX)) continue;
            // The rest of the name after the prefix must be an enum name: VIEW_Home gives Home,
            // which parses to eView::Home.
            auto id = parseEnum<eView>(std::string_view(name).substr(VIEW_PREFIX.size()));
            if (!id || *id == eView::None) {
                Sys::cDebug::LogError("not a view name: " + name);
                continue;
            }
            // If two objects carry the same view name, the later one takes the entry and both are
            // hidden.
            m_viewNode[*id] = view;
            view->setEnable(false);
        }
    }
    // Debug is read once here, so it has to be set before this runs. The current view is None, so
    // this enters directly and pushes nothing.
    Change(Debug ? eView::Debug : eView::Title, true, std::string());
    EnableTapSign(true);
}

Ref<mbView_Base> mbViewController::GetViewBase(eView view) const {
    auto it = m_viewNode.find(view);
    return it == m_viewNode.end() ? Ref<mbView_Base>() : it->second;
}

Ref<mbView_Base> mbViewController::GetCurrentViewBase() const {
    return GetViewBase(m_currentView);
}

void mbViewController::Change(eView view, bool isStack, const std::string& option) {
    // Stored before the test for the same view, so asking for the current view still replaces the
    // option.
    m_option = option;
    if (view == m_currentView) return;
    m_nextView = view;
    m_settling = true;
    auto current = GetCurrentViewBase();
    if (m_currentView == eView::None || !current) {
        enter(view, isStack);
        return;
    }
    Ref<mbViewController> self(this);
    // The view being left decides when enter runs, by calling this handler. Until then
    // m_currentView still names the old view, and m_settling tells that a change is under way.
    current->OnLeave([self, view, isStack] {
        if (auto* manager = self.get()) manager->enter(view, isStack);
    });
}

void mbViewController::enter(eView view, bool isStack) {
    // From Home with an empty stack, entering Quest with isStack leaves [Home], and BackView then
    // returns there. None is never pushed, which lets GetBackView use it to mean past the bottom.
    if (isStack && m_currentView != eView::None) m_viewStack.push_back(m_currentView);
    m_beforeView = m_currentView;
    m_currentView = view;
    Ref<mbView_Base> base = GetViewBase(view);
    if (!base) {
        // A view not placed in the scene is made from its template at its first entry, for example
        // View/VIEW_Quest, and kept in m_viewNode for later ones.
        Ref<GameObject> made =
            Sys::cPrefabUtil::Create(format("View/VIEW_{0}", enumName(view)), m_viewParent.get(), true);
        if (made) base = made->getComponent<mbView_Base>();
        if (!base) {
            Sys::cDebug::LogError("no view template for " + enumName(view));
            m_settling = false;
            return;
        }
        m_viewNode[view] = base;
    }
    // Done once the new view exists and before it opens. On the first entry there is no view
    // before it and nothing is moved.
    keepRetryWindowOver(GetViewBase(m_beforeView).get(), *base);
    Ref<mbView_Base> entered = base;
    base->OnEnter([entered] {
        if (auto* v = entered.get()) ChangeFont(&v->gameObject());
    });
    if (base) base->startCurrentViewDirection(true, true);
    // An older settle still waiting would turn the event system on and clear m_settling during the
    // new view's transition, so it is stopped first.
    m_settle.stop();
    m_settle = startRoutine(settle());
}

Routine mbViewController::settle() {
    m_settling = true;
    if (auto view = GetCurrentViewBase()) view->updateGenericShortcut();
    setEventSystem(false);
    while (isRunDirection()) co_await nextFrame();
    // One more frame passes after the transition before touches are taken again.
    co_await nextFrame();
    setEventSystem(true);
    Sys::cResources::UnloadUnusedAssets(true);
    m_settling = false;
}

void mbViewController::changeViewDirection(eView scene, dChangeViewFunction function, bool isStack) {
    // The transition has to start before the routine, which waits only while one is running; in
    // the other order the view could change without closing.
    startCloseDirection();
    startRoutine(changeRoutine(scene, std::string(), false, std::move(function), isStack));
}

void mbViewController::changeViewByBanner(eView scene, const std::string& option,
                                          dChangeViewFunction function) {
    startCloseDirection();
    startRoutine(changeRoutine(scene, option, true, std::move(function), true));
}

Routine mbViewController::changeRoutine(eView scene, std::string option, bool hasOption,
                                        dChangeViewFunction function, bool isStack) {
    m_settling = true;
    while (isRunDirection()) co_await nextFrame();
    // Must be read before Change, which can alter m_currentView. For the same view Change returns
    // early and no settle follows, so m_settling is cleared here instead.
    bool same = scene == m_currentView;
    Change(scene, isStack, hasOption ? option : std::string());
    if (same) m_settling = false;
    // Runs as soon as Change returns, which is before the new view is entered if the old one calls
    // its OnLeave handler later.
    if (function) function();
}

void mbViewController::BackView(bool enableChangeView, bool enableDirection, dChangeViewFunction function) {
    // An empty stack has nowhere to go back to: nothing happens.
    if (m_viewStack.empty()) return;
    eView top = m_viewStack.back();
    m_viewStack.pop_back();
    // With enableChangeView false only the stack changes; DropStackToQuest uses this to drop
    // entries without leaving the current view.
    if (!enableChangeView) return;
    // Both ways pass false for isStack, so the view being left is not pushed and going back
    // shortens the stack by one.
    if (enableDirection)
        changeViewDirection(top, std::move(function), false);
    else
        Change(top, false, std::string());
}

eView mbViewController::GetBackView(int i) const {
    // Counts from the top, starting at 1: for [Home, Quest], 1 gives Quest, 2 gives Home, and 0 or
    // 3 gives None.
    if (i < 1 || static_cast<size_t>(i) > m_viewStack.size()) return eView::None;
    return m_viewStack[m_viewStack.size() - static_cast<size_t>(i)];
}

std::optional<int> mbViewController::questDepth() const {
    // Gives the number of entries to pop. [Home, Quest, TestPlay] gives 2, so Quest itself goes as
    // well; [Home, TestPlay] gives 1, so Home stays. Both leave [Home]. The search ends at None
    // when neither view is on the stack.
    for (int n = 1;; ++n) {
        eView at = GetBackView(n);
        if (at == eView::None) return std::nullopt;
        if (at == eView::Quest) return n;
        if (at == eView::Home) return n - 1;
    }
}

bool mbViewController::DropStackToQuest() {
    std::optional<int> depth = questDepth();
    if (!depth) {
        Sys::cDebug::LogError("Play画面に遷移する際にHome,Questを経由していない");
        return false;
    }
    for (int i = 0; i < *depth; ++i) BackView(false, false, nullptr);
    return true;
}

void mbViewController::removeView(eView view) {
    auto it = m_viewNode.find(view);
    if (it == m_viewNode.end()) return;
    if (auto* v = it->second.get()) destroy(v->object());
    // With the entry gone, the next enter makes the view anew from its template.
    m_viewNode.erase(it);
}

void mbViewController::ChangeViewToTestPlay() {
    m_nextView = eView::TestPlay;
    m_option = std::string();
    // The current view is only hidden and its OnLeave is not called, so BackViewFromTestPlay can
    // show it again without OnEnter.
    if (auto current = GetCurrentViewBase()) current->setEnable(false);
    m_settling = true;
    enter(eView::TestPlay, true);
}

void mbViewController::BackViewFromTestPlay() {
    auto testPlay = GetCurrentViewBase();
    Ref<mbViewController> self(this);
    auto back = [self] {
        auto* manager = self.get();
        if (!manager || manager->m_viewStack.empty()) return;
        // The stack is popped by hand because Change would run the view's OnEnter again.
        // m_currentView is set first, since suppressSounds and settle both work on the current
        // view.
        manager->m_currentView = manager->m_viewStack.back();
        manager->m_viewStack.pop_back();
        manager->startRoutine(manager->suppressSounds());
        if (auto view = manager->GetCurrentViewBase()) view->setEnable(true);
        manager->m_settle.stop();
        manager->m_settle = manager->startRoutine(manager->settle());
    };
    if (testPlay)
        testPlay->OnLeave(back);
    else
        back();
}

// Holds the view's sound components disabled for one frame while the view is shown again. The
// references are checked after the wait because a component may have gone in that frame.
Routine mbViewController::suppressSounds() {
    std::vector<Ref<Sys::mbSoundSupportBase>> sounds;
    if (auto view = GetCurrentViewBase())
        sounds = view->gameObject().getComponentsInChildren<Sys::mbSoundSupportBase>(true);
    for (auto& s : sounds) s->setDisable(true);
    co_await nextFrame();
    for (auto& s : sounds)
        if (auto* sound = s.get()) sound->setDisable(false);
}

void mbViewController::startCloseDirection() {
    auto view = GetCurrentViewBase();
    if (!view) return;
    view->OnPreLeave();
    view->startCurrentViewDirection(false, true);
}

void mbViewController::startOpenDirection() {
    if (auto view = GetCurrentViewBase()) view->startCurrentViewDirection(true, true);
}

bool mbViewController::isRunDirection() const {
    auto view = GetCurrentViewBase();
    return view && view->isRunDirection();
}

void mbViewController::GoIntoPlay(bool f) {
    // No earlier state is recorded: leaving play activates all the listed objects, even one that
    // was inactive before.
    for (auto& object : m_InactiveOfPlay)
        if (auto* o = object.get()) o->setActive(!f);
    if (auto* canvas = m_BgCanvas.get()) canvas->gameObject().setActive(!f);
}

void mbViewController::hideWith(std::unique_ptr<cRendererEnableController>& holder, GameObject* object,
                                GameObject* bgCanvas, bool withExceptions, bool enable) {
    // The holder exists exactly while the screen is hidden, so showing a screen that was not
    // hidden does nothing.
    if (!holder && enable) return;
    // Hidden twice, the renderers keep the states they had before the first time: a second record
    // would hold them all as hidden, and showing them again would leave them so.
    if (!enable && holder) return;
    if (!enable) holder = std::make_unique<cRendererEnableController>();
    if (withExceptions)
        holder->setEnable(object, bgCanvas, enable);
    else
        holder->setEnable(object, enable);
    // Dropping the record after the restore lets the next hide take fresh states.
    if (enable) holder.reset();
}

void mbViewController::SetRendererEnable(bool enable) {
    GameObject* bg = m_BgCanvas ? &m_BgCanvas->gameObject() : nullptr;
    hideWith(m_rendererEnable, &gameObject(), bg, true, enable);
}

void mbViewController::SetRendererEnableSimpleDetail(bool enable) {
    GameObject* bg = m_BgCanvas ? &m_BgCanvas->gameObject() : nullptr;
    // Has its own record, apart from SetRendererEnable's. If both hide at once they must be undone
    // in reverse order: the second record holds the components as already disabled, and restoring
    // it last would hide them again.
    hideWith(m_rendererEnableSimpleDetail, &gameObject(), bg, true, enable);
    m_IsRendererEnableSimpleDetail = enable;
}

void mbViewController::SetRendererEnableShortcut(bool enable) {
    auto view = GetCurrentViewBase();
    Ref<GameObject> bar = view ? view->GetShortcut() : Ref<GameObject>();
    // Goes on without a bar if a record is held, so that the record can still be restored and
    // dropped.
    if (!bar && !m_shortcutRenderer) return;
    hideWith(m_shortcutRenderer, bar.get(), nullptr, false, enable);
}

bool mbViewController::enableMultiTouch() const {
    return Input::multiTouchEnabled();
}

void mbViewController::setEnableMultiTouch(bool value) {
    if (Input::multiTouchEnabled() == value) return;
    if (value) {
        Input::setMultiTouchEnabled(true);
        m_isRunDisableMultiTouch = false;
        return;
    }
    // Switching off waits for the fingers to lift, so multi-touch may still be on when this
    // returns.
    startRoutine(disableMultiTouch());
}

Routine mbViewController::disableMultiTouch() {
    setEventSystem(false);
    m_isRunDisableMultiTouch = true;
    while (true) {
        // With no finger down at the start, multi-touch goes off without a wait.
        if (Input::touchCount() == 0) {
            Input::setMultiTouchEnabled(false);
            setEventSystem(true);
            m_isRunDisableMultiTouch = false;
            co_return;
        }
        if (!m_isRunDisableMultiTouch) {
            setEventSystem(true);
            co_return;
        }
        // Repeated each frame because another routine, such as settle, may have turned the event
        // system on meanwhile.
        setEventSystem(false);
        co_await nextFrame();
    }
}

void mbViewController::EnableTapSign(bool f) {
    if (!f) {
        Sys::mbTapSign::setCamera({});
        return;
    }
    if (auto canvas = getComponent<Canvas>()) {
        Sys::mbTapSign::setCamera(canvas->worldCamera());
        // Puts the tap sign halfway between the camera and the canvas: a plane distance of 100
        // gives 50.
        Sys::mbTapSign::setZ(canvas->planeDistance() / 2);
    }
}

void mbViewController::SetActiveUICamera(bool f) {
    if (auto* camera = m_UiCamera.get()) camera->gameObject().setActive(f);
}

bool mbViewController::GetActiveUICamera() const {
    auto* camera = m_UiCamera.get();
    // Without a UI camera the answer is true, the same as for an active one.
    return !camera || camera->gameObject().activeSelf();
}

void mbViewController::ChangeFont(GameObject* com) {
    if (!com) return;
    Ref<Font> font = Sys::mbGameManager::optionFont();
    if (!font) return;
    // Hidden texts are included. Texts made after this call keep their own font until it runs
    // again, as it does when the view is next entered.
    for (auto& text : com->getComponentsInChildren<Text>(true)) text->setFont(font);
}

}  // namespace Braxo::View
