#include "app/upcalls.h"

#include "content/manager_steps.h"
#include "framework/screens_for_network.h"
#include "screens/start_up_names.h"
#include "server/start_up_names.h"
#include "story/start_up_names.h"

namespace Braxo {

// docs/architecture.md lists each of these with the hook it answers; tests/app checks that the
// start-up has answered every hook.
void nameUpcalls() {
    Sys::nameContentSteps();
    Sys::nameSessionForEnemies();
    View::nameScreensForNetwork();
    View::nameShownOnForUnitCopies();
    Story::nameStoryAtlasesClear();
    Story::nameTutorialForBackKey();
    View::namePlayViewForBattle();
    View::nameResultViewForBattle();
    View::nameStageStartForBattle();
    View::nameGemShopForShortcut();
}

}  // namespace Braxo
