// The classes of the screens folder and of every folder below it made known to creation by name, and
// every answer to a lower folder's hook named, as the game's start-up does (app/upcalls.cpp), for
// tests that load the baked windows and units. The developer tools' and the start-up's own classes
// are left out: no screen's content names them.
#pragma once

#include "battle/battle_types.h"
#include "screens/start_up_names.h"
#include "screens/types.h"

namespace Braxo::Testing {

inline void registerScreensAndBelowTypes() {
    registerBattleAndBelowTypes();
    View::registerScreensTypes();
    View::namePlayViewForBattle();
    View::nameResultViewForBattle();
    View::nameStageStartForBattle();
    View::nameGemShopForShortcut();
}

}  // namespace Braxo::Testing
