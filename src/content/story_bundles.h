// Whether a stage's opening or in-stage story exists and should play, from the version list,
// the story switches and the user's story setting; what the first download asks before it
// fetches a story.
#pragma once

#include <cstdint>

namespace Braxo::Sys {

class cStoryBundles {
  public:
    // The stage id when its own story bundle is listed, else the stage with difficulty 0 when
    // that one's is, else -1.
    static int64_t preStageStoryId(int64_t stageId);
    static int64_t stageStoryId(int64_t stageId);
    static bool shouldPlayPreStage(int64_t stageId);
    static bool shouldPlayStage(int64_t stageId);
};

}  // namespace Braxo::Sys
