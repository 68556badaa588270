#include "story/types.h"

#include "story/ui_tutorial.h"
#include "story/window_stage_story.h"

namespace Braxo::Story {

void registerStoryTypes() {
    registerType<mbUI_Tutorial>();
    registerType<mbWindow_StageStory>();
}

}  // namespace Braxo::Story
