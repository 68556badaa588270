// The story window of a stage's opening and in-stage stories, as far as the screens start it.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace Braxo::View {
class mbWindow_Base;
}

namespace Braxo::Story {

class mbWindow_StageStory {
  public:
    // Plays the stage's opening story in the window holder when it should play (or `force`), and
    // ends when it is done; ends at once when there is none to play.
    static Routine ExecutePre(Ref<View::mbWindow_Base> holder, int64_t stageId, bool force);
    // A story is playing.
    static bool IsPalying() { return s_playing; }

  private:
    static bool s_playing;
};

}  // namespace Braxo::Story
