#include "screens/quests/start_stage_manager.h"

#include "content/asset_names.h"
#include "content/gm_enums.h"
#include "core/debug_setting.h"
#include "core/global_value.h"
#include "story/story_atlases.h"

namespace Braxo::View {

namespace {
constexpr int LOAD_MODE_DEBUG_PARAMS = 2;  // the developer parameter assets make the party
}  // namespace

void cStartStageManager::DownloadEntryAssetBundles(const GameObject& stageObj) {
    Sys::cAssetNameManager::DownloadEntryAssetBundles(stageObj);
}

void cStartStageManager::DownloadTutorialAssetBundle() {
    // Before the first tutorial is cleared the battle's tutorial steps draw the mascot through the
    // HUD, which brings its own pictures; afterwards the overlay's atlases are released.
    if (Sys::cGlobalValue::instance().checkClearTutorial(GM::eTutorialType::FirstPlay)) {
        Story::cZuzeAtlas::Unload();
        Story::cTutorialAtlas::Unload();
    }
}

std::vector<int> cStartStageManager::GetUnitListToLoad() {
    if (Sys::cDebugSetting::LoadModeParamId() == LOAD_MODE_DEBUG_PARAMS) return GetDebugPlayerList();
    auto& session = Sys::cGlobalValue::instance();
    std::vector<int> list = session.GetCurrentPartyUnitId().value_or(std::vector<int>{});
    if (!session.checkClearTutorial(GM::eTutorialType::FirstPlay)) list.push_back(TUTORIAL_UNIT_ID);
    return list;
}

std::vector<int> cStartStageManager::GetDebugPlayerList() {
    std::vector<int> list;
    for (int id : {Sys::cDebugSetting::KnightParamId(), Sys::cDebugSetting::HunterParamId(),
                   Sys::cDebugSetting::WizardParamId(), Sys::cDebugSetting::Unit4ParamId()})
        if (id > 0) list.push_back(id);
    return list;
}

}  // namespace Braxo::View
