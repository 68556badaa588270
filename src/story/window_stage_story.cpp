#include "story/window_stage_story.h"

#include <string>

#include "content/story_bundles.h"
#include "core/debug.h"

namespace Braxo::Story {

bool mbWindow_StageStory::s_playing = false;

Routine mbWindow_StageStory::ExecutePre(Ref<View::mbWindow_Base>, int64_t stageId, bool force) {
    if (!force && !Sys::cStoryBundles::shouldPlayPreStage(stageId)) co_return;
    // The story player comes with the story screens; until then an opening story is passed over.
    Sys::cDebug::LogWarning("the opening story of stage " + std::to_string(stageId) +
                            " is passed over: the story player is not part of this build");
}

}  // namespace Braxo::Story
