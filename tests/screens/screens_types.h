// The classes of the screens folder and of every folder below it made known to creation by name, as
// the game's start-up makes them known, for tests that load the baked windows and units. The
// developer tools' and the start-up's own classes are left out: no screen's content names them.
#pragma once

#include "battle/types.h"
#include "content/content_types.h"
#include "core/core_types.h"
#include "screens/types.h"
#include "server/register_types.h"
#include "story/types.h"

namespace Braxo::Testing {

inline void registerScreensAndBelowTypes() {
    registerEngineAndCoreTypes();
    registerContentTypes();
    Network::registerServerTypes();
    Play::registerBattleTypes();
    View::registerScreensTypes();
    Story::registerStoryTypes();
}

}  // namespace Braxo::Testing
