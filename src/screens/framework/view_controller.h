// The view manager of the game's screens and the base of its full-screen views. A view is a child
// object of the manager carrying a view component; changing the view shows that child and hides
// the others, and the views changed away from with stacking kept can be gone back to.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "server/view_id.h"

namespace Braxo::View {

class mbView_Base : public Component {
    BRAXO_OBJECT(mbView_Base, Component)
  public:
    eView m_ViewId = eView::None;
    std::string m_Option;  // the option text of the change that showed it

    static void describe(Type<mbView_Base>& type);
};

class mbViewController final : public Component {
    BRAXO_OBJECT(mbViewController, Component)
  public:
    // The view manager, or none when a scene runs without the screens.
    static mbViewController* instance();

    // Shows `view`; it is the current view when the call returns. With `isStack` the view shown
    // before can be gone back to.
    void Change(eView view, bool isStack, const std::string& option);
    // Goes back to the view before the current one; `onComplete` (may be none) runs afterwards.
    void BackView(bool enableChangeView, bool enableDirection, std::function<void()> onComplete);
    Ref<mbView_Base> GetCurrentViewBase() const { return m_Current; }

    static void describe(Type<mbViewController>& type);

  protected:
    void onCreate() override;
    void onDestroy() override;

  private:
    Ref<mbView_Base> findView(eView view) const;
    void show(const Ref<mbView_Base>& view);

    Ref<mbView_Base> m_Current;
    std::vector<eView> m_Stack;
};

}  // namespace Braxo::View
