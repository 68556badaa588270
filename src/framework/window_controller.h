// The single window manager of the game scene. Windows are opened by name from a template list the
// caller hands over ("WINDOW_" and the window's name), reused when they already lie under the
// parent, opened and closed with their transitions. It keeps one current window and a list of
// windows to return to, and owns the two windows any screen can put up: loading and fade.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Braxo::View {

class mbWindowController final : public Component {
    BRAXO_OBJECT(mbWindowController, Component)
  public:
    using dChangeViewFunction = std::function<void()>;

    static constexpr std::string_view TEMPLATE_PREFIX = "WINDOW_";
    static constexpr std::string_view LOADING_PATH = "Assets/Resources/View/Window/WINDOW_Loading";
    static constexpr std::string_view FADE_PATH = "Assets/Resources/View/Window/WINDOW_Fade";

    std::vector<Ref<GameObject>> m_BackWin;
    Ref<GameObject> m_WindowObj;
    Ref<GameObject> m_FadePrefab;
    Ref<GameObject> m_FadeObj;
    bool m_FadeInEnd = true;
    bool m_FadeOutEnd = true;
    Ref<GameObject> m_loadingPrefab;
    Ref<GameObject> m_loadingObj;
    bool m_loadingBackButtonFlag = false;

    // The window manager, or none outside the game scene.
    static mbWindowController* instance();

    // Opens the window `winName` of `winList` under `trans`; a window found already shown is
    // toggled closed. `backWin`, when given, is recorded as the window to return to.
    void OpenWindow(const std::string& winName, const std::vector<Ref<GameObject>>& winList,
                    GameObject* trans, const Ref<GameObject>& backWin);
    // Toggles the current window: opens it when hidden, closes it when shown.
    void ActiveWindow(bool withoutDirection);
    // The current window's close transition, its end, then `function`.
    void closeWindow(dChangeViewFunction function);
    // The same for a window that need not be the current one.
    void closeWindowObject(const Ref<GameObject>& window, dChangeViewFunction function);
    Ref<GameObject> windowObj() const { return m_WindowObj; }
    void setWindowObj(const Ref<GameObject>& window) { m_WindowObj = window; }
    Ref<GameObject> GetBackWin();
    void ClearBackWin() { m_BackWin.clear(); }
    // The template of that window name (the whole name after "WINDOW_"), or none.
    static Ref<GameObject> GetTargetObj(const std::string& str, const std::vector<Ref<GameObject>>& winList);
    // Closes a window for good: destroys it, unless it is a window placed in its view, which is the
    // view's own template and is only hidden, so that it can open again.
    static void putAway(const Ref<GameObject>& window);
    // Whether the window is one placed in its owner's template (a view's or a window's entry).
    static bool isPlaced(const GameObject& window);
    // The child of `trans` made from `prefab` (its name in full, or followed by a copy mark), or
    // a new hidden instance.
    static Ref<GameObject> GetWindowObj(const GameObject& prefab, GameObject* trans);
    // Whether `object`'s name is that of `templateName`'s window: the name itself, or the name
    // followed by a copy mark such as "(Clone)".
    static bool isWindowOf(std::string_view objectName, std::string_view templateName);
    // The window name of a window object: its name after "WINDOW_", or the name itself.
    static std::string windowName(const GameObject& window);

    // Keeps an overlay in sight whatever the screen it is opened over looks like: it stands outside
    // the canvas groups above it, so that a view or window still at the faded-out start of its
    // transition (one that waits for its data before fading in) does not hide it. The loading and
    // retry windows and the status bar are such overlays: the player must see what they wait for.
    static void keepInSight(GameObject& overlay);

    void OpenLoading(GameObject* trans, const Ref<GameObject>& backWindow);
    bool IsOpenLoading() const { return static_cast<bool>(m_loadingObj); }
    void CloseLoading();

    void FadeIn(GameObject* trans);
    void FadeOut(GameObject* trans);
    bool IsFadeInEnd() const { return m_FadeInEnd; }
    bool IsFadeOutEnd() const { return m_FadeOutEnd; }
    void OpenFade(GameObject* trans);

    void SetRendererEnable(bool enable);
    void SetRendererEnableSimpleDetail(bool enable);
    void SetRendererEnableShortcut(bool enable);

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

    static void describe(Type<mbWindowController>& type);

  private:
    Routine closeRoutine(Ref<GameObject> window, dChangeViewFunction function);
    Routine fadeInRoutine(Ref<GameObject> trans);
    Routine fadeOutRoutine(Ref<GameObject> trans);
    void runTransition(GameObject& window, bool open);
    bool m_isCopy = false;
};

}  // namespace Braxo::View
