// The developer view: a view that shows nothing of its own, and the two sequences that bring up and
// take down a view manager of its own, so that a window which normally lives in the game scene can
// run in another scene.
#pragma once

#include "engine/scene/routine.h"
#include "framework/view_base.h"

namespace Braxo::View {

class mbView_Debug final : public mbView_Base {
    BRAXO_OBJECT(mbView_Debug, mbView_Base)
  public:
    static constexpr const char* VIEW_CONTROLLER_PATH = "Assets/Resources/Debug/DebugViewController.prefab";

    // The view manager object that the create sequence made; none when it made none.
    static Ref<GameObject> m_VCObject;

    // Run to its end: the view manager that starts now enters the developer view; without one, it
    // is made from the built-in template, and the sequence ends once both managers are up.
    static Routine CreateDebugViewController();
    // Destroys what the create sequence made and gives the first view back to the title.
    static Routine DestroyDebugViewController();

    static void describe(Type<mbView_Debug>&) {}
};

}  // namespace Braxo::View
