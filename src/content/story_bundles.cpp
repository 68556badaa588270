/*
 * Finds which story id a stage uses, by checking bundle names built from the exact id and then
 * from its rounded id.
 */
#include "content/story_bundles.h"

#include "content/asset_names.h"
#include "content/version.h"

namespace Braxo::Sys {

namespace {

constexpr int64_t kDifficultyUnit = 1000;

template <class NameOf>
int64_t storyIdOf(int64_t stageId, NameOf nameOf) {
    if (cVersion::IsExist(nameOf(stageId))) return stageId;
    // Integer division clears the last three digits, so 12003 becomes 12000.
    int64_t story = stageId / kDifficultyUnit * kDifficultyUnit;
    if (cVersion::IsExist(nameOf(story))) return story;
    return -1;
}

}  // namespace

int64_t cStoryBundles::preStageStoryId(int64_t stageId) {
    return storyIdOf(stageId, cAssetNameManager::GetPreStageStoryAssetBundleName);
}

int64_t cStoryBundles::stageStoryId(int64_t stageId) {
    return storyIdOf(stageId, cAssetNameManager::GetStageStoryAssetBundleName);
}

}  // namespace Braxo::Sys
