// What the start of a stage prepares before the battle scene: the bundles that the stage's entries
// name, the tutorial atlases, and the units to load.
#pragma once

#include <vector>

namespace Braxo {
class GameObject;
}  // namespace Braxo

namespace Braxo::View {

class cStartStageManager {
  public:
    static constexpr int TUTORIAL_UNIT_ID = 68;  // joins every party before the first tutorial is cleared

    static void DownloadEntryAssetBundles(const GameObject& stageObj);
    static void DownloadTutorialAssetBundle();
    static std::vector<int> GetUnitListToLoad();
    static std::vector<int> GetDebugPlayerList();
};

}  // namespace Braxo::View
