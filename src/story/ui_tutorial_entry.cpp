// The entry of the tutorial overlay for the screens. The tutorial scripts and the overlay's
// pictures come with the story; a type whose script is missing is shown as an empty overlay and
// counts as played, which is all a type can do here.
#include "core/global_value.h"
#include "server/network_listener_manager.h"
#include "story/ui_tutorial.h"

namespace Braxo::Story {

bool mbUI_Tutorial::CheckClear(GM::eTutorialType type) {
    return Sys::cGlobalValue::instance().checkClearTutorial(type);
}

Routine mbUI_Tutorial::CoCreate(GM::eTutorialType Type, float Wait, std::string, int, bool Force) {
    if ((!Force && CheckClear(Type)) || IsEnableTutorial()) co_return;
    setEnableTutorial(true);
    co_await seconds(Wait);
    if (!Force) Network::cNetworkListenerManager::updateTutorialState(nullptr, Type);
    setEnableTutorial(false);
}

}  // namespace Braxo::Story
