// The base of every full-screen view, and two small views built on it: a view with only a back
// button, and the base of the stage-select views. The view manager enters and leaves a view only
// through the virtual operations here; a view opens its windows by name from its own templates,
// shows the shortcut bar and changes to other views with the operations below.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "server/view_id.h"

namespace Braxo::Network {
struct cStageResultInfo;
}  // namespace Braxo::Network

namespace Braxo::View {

class mbGenericShortcut;
class mbViewDirection;
class mbWindowController;

class mbView_Base : public Component {
    BRAXO_OBJECT(mbView_Base, Component)
  public:
    using OnEnterHandler = std::function<void()>;
    using OnLeaveHandler = std::function<void()>;
    using dRunFunction = std::function<void()>;

    // Authored.
    Ref<GameObject> m_ViewObj;                  // the content object
    Ref<GameObject> m_SHORTCUT;                 // the shortcut-bar template
    std::vector<Ref<GameObject>> m_WindowsObj;  // the window templates this view opens by name

    Ref<mbGenericShortcut> m_Shortcut;
    Ref<mbWindowController> m_WinController;
    Ref<mbViewDirection> m_viewDirection;
    Ref<mbViewDirection> m_runningDirection;

    // The view is shown, the window manager taken; `handler` must reach the view manager once.
    virtual void OnEnter(OnEnterHandler handler);
    // The view is hidden and waiting voices unloaded; an override may call `handler` later.
    virtual void OnLeave(OnLeaveHandler handler);
    // Before the close transition of a change that has one.
    virtual void OnPreLeave() {}
    // The open (`isInDirection`) or close transition; with `isAuto`, a transition that is set not
    // to run by itself only takes its first state.
    virtual void startCurrentViewDirection(bool isInDirection, bool isAuto);
    // Asked first by the back key while a window is open; true when the view handled the key.
    virtual bool onTapBackButton() { return false; }

    // ---- shown state
    void setEnable(bool enable);      // the object that carries the view
    void setEnableView(bool enable);  // the content object
    bool enableView() const;
    std::string GetViewObjName() const;
    Ref<GameObject> GetShortcutObj() const { return m_SHORTCUT; }

    // ---- view changes
    // Close transition, change, then `function`.
    void changeView(eView scene, std::function<void()> function, bool isStack);
    // Pops the view stack and changes to the popped view at once, with no callback.
    void BackView();
    // Changes at once with pushing, then opens `win` from the new view's templates.
    void changeViewOpenWin(eView scene, const std::string& win);

    // ---- shortcut bar; each does nothing without a bar
    void CreateGenericShortcut(GameObject* parent);
    void updateGenericShortcut();
    void UpdateUserInfo(bool isUpdate);
    void ActiveGenericShortcut(bool changeView);
    void activeGenericShortcutDelegate();
    void ActiveGenericShortcutTopItem(bool topEnable);
    void ActiveGenericShortcutBottomItem(bool bottomEnable);
    void ActiveGenericShortcutBottomFilter(bool filterEnable);
    void UpdateGenericShortcutBottomButton();
    void SetGenericShortcutAsLastSibling();
    Ref<GameObject> GetShortcut() const;
    // Whether `window` is one of this view's own windows: it lies under the view, and not under the
    // shortcut bar, whose windows (the stamina and gem windows) are the bar's.
    bool ownsWindow(const GameObject& window) const;
    void DestroyShortcut();

    // ---- windows, through the window manager
    void OpenWin(const std::string& winName, const Ref<GameObject>& backWin);
    void ActiveWin(bool withoutDirection);
    Ref<GameObject> GetTargetWin(const std::string& winName);
    Ref<GameObject> windowObj() const;
    Ref<GameObject> GetBackWin();
    // Hides the current window and forgets it; an instantiated one goes a second later.
    void DeleteWin();
    void SetWinText(const std::string& str);

    // ---- transitions
    bool isRunDirection();
    void setDirectionScript();

    // Runs `function` five frames after the asset registry was last seen unloading.
    Routine waitUnloadAssets(dRunFunction function);
    void startWaitUnloadAssets(dRunFunction function);

    static void describe(Type<mbView_Base>& type);

  protected:
    mbWindowController* windows();
};

// A view with a back button to the home view.
class mbView_Banner : public mbView_Base {
    BRAXO_OBJECT(mbView_Banner, mbView_Base)
  public:
    void OnEnter(OnEnterHandler handler) override;
    void OnLeave(OnLeaveHandler handler) override;
    void OnClick_Back();
    static void describe(Type<mbView_Banner>& type);
};

// The base of the stage-select views.
class mbView_SelectStageBase : public mbView_Base {
    BRAXO_OBJECT(mbView_SelectStageBase, mbView_Base)
  public:
    // Fetches the stage list again.
    virtual void getStageList() {}
    // Takes the stage-end reply of the stage it returns from.
    virtual void updateClearInfo(const Network::cStageResultInfo& /*resultInfo*/) {}
    void updateShortcutInfo() { UpdateUserInfo(true); }
    static void describe(Type<mbView_SelectStageBase>&) {}
};

}  // namespace Braxo::View
