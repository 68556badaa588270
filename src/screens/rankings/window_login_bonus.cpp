#include "screens/rankings/window_login_bonus.h"

#include "core/debug.h"
#include "screens/title_home/home_manager.h"

namespace Braxo::View {

Routine mbWindow_LoginBonus::Execute(Ref<mbView_Base>) {
    if (cHomeManager::instance()->BonusState() != cHomeManager::eBonusState::Received) co_return;
    // The bonus window comes with the present and bonus screens; its days are not shown yet.
    Sys::cDebug::LogWarning(
        "login bonus days were received, but the login bonus window is not part of this build");
}

}  // namespace Braxo::View
