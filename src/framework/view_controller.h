// The single manager of full-screen views in the game scene. Every change of screen goes through
// it: the first view, changes with and without a close transition, the back navigation over the
// view stack and the test play laid over the current view. Around a change it blocks input until
// the new view has settled and then unloads what nothing references; it also owns a few
// screen-wide switches: hiding the screen behind a full-screen window, multi-touch, the tap marks,
// the UI camera, the option font, and what disappears while a battle runs.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/view_base.h"
#include "server/view_id.h"

namespace Braxo {
class Camera;
class Canvas;
class Graphic;
class Renderer;
class ParticleSystem;
class Text;
class Picture;
}  // namespace Braxo

namespace Braxo::View {

// Remembers which display parts it switched off so that it can give them back.
class cRendererEnableController {
  public:
    // Hide (false) or restore (true) the parts of `object`'s tree and of the background canvas's.
    // Hiding leaves images named "Image-T" and "Image-B" alone, and keeps the background images
    // "Image-BG_cross8" and "Image-BG_Shadow" on.
    void setEnable(GameObject* object, GameObject* bgCanvas, bool enable);
    // The same for one tree, without exceptions (the shortcut bar).
    void setEnable(GameObject* object, bool enable);

    std::vector<Ref<Picture>> m_images;
    std::vector<bool> m_IsImage;
    std::vector<Ref<Text>> m_texts;
    std::vector<bool> m_IsText;
    std::vector<Ref<Renderer>> m_bgRenderers;
    std::vector<bool> m_IsRendBg;
    std::vector<Ref<Renderer>> m_renderers;
    std::vector<bool> m_IsRend;
    std::vector<Ref<ParticleSystem>> m_particles;
    std::vector<bool> m_IsParticle;
    std::vector<Ref<Picture>> m_bgImages;
    std::vector<bool> m_IsImageBg;
    std::vector<Ref<Text>> m_bgTexts;
    std::vector<bool> m_IsTextBg;

  private:
    void hide(GameObject* object, GameObject* bgCanvas, bool exceptions);
    void restore();
};

class mbViewController final : public Component {
    BRAXO_OBJECT(mbViewController, Component)
  public:
    using dChangeViewFunction = std::function<void()>;

    // Authored.
    Ref<GameObject> m_viewParent;
    Ref<Camera> m_UiCamera;
    std::vector<Ref<GameObject>> m_InactiveOfPlay;
    Ref<Canvas> m_BgCanvas;

    static bool Debug;  // the first view is Debug instead of Title

    // The view manager, or none when a scene runs without the screens.
    static mbViewController* instance();

    void Change(eView view, bool isStack, const std::string& option);
    void Change(eView view, bool isStack) { Change(view, isStack, std::string()); }
    void changeViewDirection(eView scene, dChangeViewFunction function, bool isStack);
    void changeViewByBanner(eView scene, const std::string& option, dChangeViewFunction function);
    // Pops the top of the view stack; with `enableChangeView` changes to it. An empty stack does
    // nothing.
    void BackView(bool enableChangeView, bool enableDirection, dChangeViewFunction function);
    // `i` places down the stack (1 = the top); None when the stack is shorter.
    eView GetBackView(int i) const;
    eView GetCurrentView() const { return m_currentView; }
    Ref<mbView_Base> GetCurrentViewBase() const;
    Ref<mbView_Base> GetViewBase(eView view) const;
    eView beforeView() const { return m_beforeView; }
    eView nextView() const { return m_nextView; }
    const std::string& option() const { return m_option; }
    const std::vector<eView>& viewStack() const { return m_viewStack; }
    // The way back from a play to the quest menu: drops the entries down to and including the
    // nearest Quest of the stack, or those above the nearest Home, without changing view. A stack
    // that holds neither is logged and left as it is (false).
    bool DropStackToQuest();
    bool HasQuestOnStack() const { return questDepth().has_value(); }
    void removeView(eView view);

    void ChangeViewToTestPlay();
    void BackViewFromTestPlay();

    void startCloseDirection();
    void startOpenDirection();
    bool isRunDirection() const;
    // A change of view is under way: from its request (or the start of its close transition) until
    // the entered view has settled and input is on again.
    bool isChanging() const { return m_settling; }

    // Battle mode: hides (true) or shows the objects that must not show during a battle and the
    // background canvas.
    void GoIntoPlay(bool f);
    Ref<Canvas> getBgCanvas() const { return m_BgCanvas; }

    void SetRendererEnable(bool enable);
    void SetRendererEnableShortcut(bool enable);
    void SetRendererEnableSimpleDetail(bool enable);
    bool GetRendererEnableSimpleDetail() const { return m_IsRendererEnableSimpleDetail; }

    bool enableMultiTouch() const;
    // Off waits, with input blocked, until no finger touches.
    void setEnableMultiTouch(bool value);

    void EnableTapSign(bool f);
    void SetActiveUICamera(bool f);
    bool GetActiveUICamera() const;
    // Every text under `com`, hidden ones too, takes the option font (nothing without one).
    static void ChangeFont(GameObject* com);

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    static void describe(Type<mbViewController>& type);

  private:
    // How many entries DropStackToQuest drops from the top; none when there is no way back.
    std::optional<int> questDepth() const;
    void enter(eView view, bool isStack);
    Routine settle();
    Routine changeRoutine(eView scene, std::string option, bool hasOption, dChangeViewFunction function,
                          bool isStack);
    Routine disableMultiTouch();
    Routine suppressSounds();
    void hideWith(std::unique_ptr<cRendererEnableController>& holder, GameObject* object,
                  GameObject* bgCanvas, bool withExceptions, bool enable);

    eView m_currentView = eView::None;
    std::vector<eView> m_viewStack;
    std::map<eView, Ref<mbView_Base>> m_viewNode;
    eView m_beforeView = eView::None;
    eView m_nextView = eView::None;
    std::string m_option;
    std::unique_ptr<cRendererEnableController> m_rendererEnable;
    std::unique_ptr<cRendererEnableController> m_shortcutRenderer;
    std::unique_ptr<cRendererEnableController> m_rendererEnableSimpleDetail;
    bool m_IsRendererEnableSimpleDetail = true;
    bool m_isRunDisableMultiTouch = false;
    bool m_settling = false;
    bool m_isCopy = false;
    RoutineHandle m_settle;
};

}  // namespace Braxo::View
