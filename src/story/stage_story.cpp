/*
 * Answers whether a stage has a story and whether to play it, preloads its bundle and records it
 * as done. Download and ShouldPlay remember the stage, SetDone can fall back on it, and Unload
 * forgets it.
 */
#include "story/stage_story.h"

#include "content/asset_names.h"
#include "content/resources.h"
#include "content/story_bundles.h"
#include "core/local_value.h"

namespace Braxo::Story {

namespace {
// The stage whose story was asked for last; -1 in SetDone stands for it.
int64_t s_LoadedStage = -1;
}  // namespace

bool cStageStory::HasStory(int64_t stageId) {
    return Sys::cStoryBundles::stageStoryId(stageId) >= 0;
}

bool cStageStory::IsExist(int64_t stageId) {
    return HasStory(stageId);
}

void cStageStory::Download(int64_t stageId) {
    int64_t story = Sys::cStoryBundles::stageStoryId(stageId);
    if (story < 0) return;
    s_LoadedStage = stageId;
    Sys::cResources::PreloadAssetBundles({Sys::cAssetNameManager::GetStageStoryAssetBundleName(story)});
}

// Remembers the stage even when the answer is no, whereas Download does so only for a stage with a
// story.
bool cStageStory::ShouldPlay(int64_t stageId) {
    s_LoadedStage = stageId;
    return Sys::cStoryBundles::shouldPlayStage(stageId);
}

void cStageStory::SetDone(int64_t stageId) {
    // After Unload the remembered stage is negative too, so SetDone(-1) then records nothing.
    if (stageId < 0) stageId = s_LoadedStage;
    if (stageId < 0) return;
    int64_t story = Sys::cStoryBundles::stageStoryId(stageId);
    if (story >= 0) Sys::cLocalValue::SetStageStory(story);
}

void cStageStory::Unload() {
    s_LoadedStage = -1;
}

}  // namespace Braxo::Story
