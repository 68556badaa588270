/*
 * Runs a view manager in a scene that lacks one; the static object reference links the two
 * sequences, so a manager that already existed is not destroyed.
 */
#include "framework/view_debug.h"

#include "content/resources.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "framework/view_controller.h"
#include "framework/window_controller.h"

namespace Braxo::View {

Ref<GameObject> mbView_Debug::m_VCObject;

Routine mbView_Debug::CreateDebugViewController() {
    // Set before the manager is made, because the flag decides which view it enters first.
    mbViewController::Debug = true;
    if (mbViewController::instance()) co_return;
    if (auto prefab = Sys::cResources::Load<GameObject>(VIEW_CONTROLLER_PATH))
        m_VCObject = instantiate(*prefab);
    co_await until([] { return mbViewController::instance() != nullptr; });
    co_await until([] { return mbWindowController::instance() != nullptr; });
}

Routine mbView_Debug::DestroyDebugViewController() {
    if (m_VCObject) destroy(m_VCObject);
    mbViewController::Debug = false;
    co_return;
}

}  // namespace Braxo::View
