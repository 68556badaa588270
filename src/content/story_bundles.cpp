#include "content/story_bundles.h"

#include "content/asset_names.h"
#include "content/version.h"
#include "core/debug_setting.h"
#include "core/game_setting.h"
#include "core/local_value.h"

namespace Braxo::Sys {

namespace {

constexpr int64_t kDifficultyUnit = 1000;

template <class NameOf>
int64_t storyIdOf(int64_t stageId, NameOf nameOf) {
    if (cVersion::IsExist(nameOf(stageId))) return stageId;
    int64_t story = stageId / kDifficultyUnit * kDifficultyUnit;
    if (cVersion::IsExist(nameOf(story))) return story;
    return -1;
}

bool settingAllows(bool seen) {
    switch (cGameSetting::storyEventSetting()) {
        case eStoryEventSetting::Always:
            return true;
        case eStoryEventSetting::OnlyFirst:
            return !seen;
        default:
            return false;
    }
}

}  // namespace

int64_t cStoryBundles::preStageStoryId(int64_t stageId) {
    return storyIdOf(stageId, cAssetNameManager::GetPreStageStoryAssetBundleName);
}

int64_t cStoryBundles::stageStoryId(int64_t stageId) {
    return storyIdOf(stageId, cAssetNameManager::GetStageStoryAssetBundleName);
}

bool cStoryBundles::shouldPlayPreStage(int64_t stageId) {
    if (cDebugSetting::isNoStory1()) return false;
    int64_t story = preStageStoryId(stageId);
    return story >= 0 && settingAllows(cLocalValue::IsPreStageStory(story));
}

bool cStoryBundles::shouldPlayStage(int64_t stageId) {
    if (cDebugSetting::isNoStory2()) return false;
    int64_t story = stageStoryId(stageId);
    return story >= 0 && settingAllows(cLocalValue::IsStageStory(story));
}

}  // namespace Braxo::Sys
