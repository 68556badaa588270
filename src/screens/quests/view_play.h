// The play view, in the part the battle calls: the stories told inside a battle and the level
// correction of the endless floors.
#pragma once

#include "screens/framework/view_controller.h"

namespace Braxo::View {

class mbView_Play final : public mbView_Base {
    BRAXO_OBJECT(mbView_Play, mbView_Base)
  public:
    // Runs the stage story of the current stage with that index and ends when it is closed, then
    // reports it as played. A stage without a story ends at once.
    static Routine PlayStory(int storyIndex);
    // Endless floors only: raises every row of the stage's entry table by the session's level
    // correction once the spawn manager and its table exist, and rebuilds the table's parameters.
    Routine CorrectEnemyLevel();

    static void describe(Type<mbView_Play>&) {}
};

}  // namespace Braxo::View
