// The classes of the battle and of every folder below it made known to creation by name, and the
// answers of those folders to the hooks of the folders below them named, as the game's start-up
// does (app/upcalls.cpp), for tests that load the baked kit, unit and play bundles. The answers of
// the screens, which host the battle, are not there: the battle goes on without them.
#pragma once

#include "battle/types.h"
#include "content/content_types.h"
#include "content/manager_steps.h"
#include "core/core_types.h"
#include "framework/screens_for_network.h"
#include "framework/types.h"
#include "server/register_types.h"
#include "server/start_up_names.h"
#include "story/start_up_names.h"
#include "story/types.h"

namespace Braxo::Testing {

inline void registerBattleAndBelowTypes() {
    registerEngineAndCoreTypes();
    registerContentTypes();
    Network::registerServerTypes();
    View::registerFrameworkTypes();
    Story::registerStoryTypes();
    Play::registerBattleTypes();
    Sys::nameContentSteps();
    Sys::nameSessionForEnemies();
    View::nameScreensForNetwork();
    View::nameShownOnForUnitCopies();
    Story::nameStoryAtlasesClear();
    Story::nameTutorialForBackKey();
}

}  // namespace Braxo::Testing
