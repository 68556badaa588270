// The story of a stage, from the version list: the stage's own when its bundle is listed, else
// the one of the stage at difficulty 0.
#pragma once

#include <cstdint>

namespace Braxo::Sys {

class cStoryBundles {
  public:
    // The stage id when its own story bundle is listed, else the stage with difficulty 0 when
    // that one's is, else -1.
    static int64_t preStageStoryId(int64_t stageId);
    static int64_t stageStoryId(int64_t stageId);
};

}  // namespace Braxo::Sys
