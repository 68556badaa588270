// The stories told around a stage's battle: whether one is to be played, and that it was seen.
#pragma once

#include <cstdint>

namespace Braxo::Story {

class cStageStory {
  public:
    // False when the stage has no story or the user's story setting says never; true when it says
    // always; when it says only the first time, true while the story is not marked as seen.
    static bool ShouldPlay(int64_t stageId);
    // Marks that stage's story as seen (-1: the stage of the loaded story), when it has one.
    static void SetDone(int64_t stageId);
    static void Unload();
    // Whether a stage has a story.
    static bool HasStory(int64_t stageId);
    // The stage has a story to play (none while the developer switch turns stories off).
    static bool IsExist(int64_t stageId);
    // Queues the stage's story bundle.
    static void Download(int64_t stageId);
};

}  // namespace Braxo::Story
