// The back key (Escape on the desktop), handled once a frame for the whole game: it closes the
// open window first, and otherwise applies the current view's rule: go back one view, ask whether
// to quit on the home view, or nothing. Screens switch the handling off and on around their own
// sequences.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "server/view_id.h"

namespace Braxo::View {

// What the back key's quit dialog asks of the home view: whether its opening presentation plays,
// and breaking off the mascot's talk before the dialog opens.
class iQuitDialogHost {
  public:
    virtual ~iQuitDialogHost() = default;
    virtual bool isEventPlaying() const = 0;
    virtual void breakTalk() = 0;
};

}  // namespace Braxo::View

namespace Braxo::Sys {

class mbBackButtonManager final : public Component {
    BRAXO_OBJECT(mbBackButtonManager, Component)
  public:
    enum class eRule { Back, Nothing, QuitDialog };

    bool m_enable = true;

    static mbBackButtonManager* s_instance;

    // A manager has run and its handling is on.
    static bool isEnable();
    static void enableBackButton(bool enable);
    static bool isEnableEventSystem();
    static void enableEventSystem(bool enable);
    // What the key does on a view when no window takes it.
    static eRule ruleOf(View::eView view);
    // The tutorial lies above this folder and names here how to ask whether it is showing: while
    // it is, the key does nothing.
    static void setTutorialShowing(std::function<bool()> showing);
    static bool hasTutorialShowing();

    void OnClick_QuitGame();
    void OnClick_QuitGameCancel();

    void onUpdate() override;
    void onDestroy() override;

    static void describe(Type<mbBackButtonManager>& type);

  private:
    bool windowStep();
    void viewContentStep();
    void viewStep();
    void openQuitDialog();
};

}  // namespace Braxo::Sys
