// The base of every window: it finds the view it lies under, opens sub-windows from its own
// template list, and returns (closes) with a default that brings back the window to return to or
// destroys the window tree.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Braxo::View {

class mbView_Base;
class mbWindowController;

class mbWindow_Base : public Component {
    BRAXO_OBJECT(mbWindow_Base, Component)
  public:
    Ref<mbView_Base> m_ParentViewBase;
    std::vector<Ref<GameObject>> m_WindowsObj;  // authored: the templates of its sub-windows
    bool m_isInstantiated = false;

    // True leaves the window open on the back key.
    virtual bool ShouldIgnoreBackButtonManager() { return false; }

    bool IsInstantiated() const { return m_isInstantiated; }
    void setIsInstantiated(bool v) { m_isInstantiated = v; }

    // The first view on the window or above it.
    void Init();
    // Opens a sub-window from this window's templates under `trans`, or under this window.
    void OpenWindow(const std::string& winName, const Ref<GameObject>& backWin, GameObject* trans = nullptr);
    void ActiveWindow();
    Ref<GameObject> GetTargetWin(const std::string& winName);
    bool CheckWindowList(const std::string& winName) const;
    Ref<GameObject> GetReturnBackWin();
    Ref<GameObject> windowObj() const;
    // Closes the current window, then runs `function`, or `returnDelegate` when none.
    void Return(std::function<void()> function = nullptr);
    // Brings back the window to return to and destroys this one; with none, destroys the window
    // tree up to the view.
    void returnDelegate();
    // The same, entering the parent view again before the tree goes.
    void returnEnterDelegate();
    // Shows again the window this one was opened from, if any, and closes this one.
    bool reopenBackWindow(mbWindowController& w);
    // The root of a window tree: the ancestor whose parent is the view ("VIEW..."), or the top.
    static GameObject* windowRoot(GameObject& from);
    // True while the window is there and shown. A routine that outlives its window (one on the
    // game manager) stops waiting for the window's answer once this is false.
    static bool Stands(const mbWindow_Base* window);

    void onStart() override;

    static void describe(Type<mbWindow_Base>& type);
};

}  // namespace Braxo::View
