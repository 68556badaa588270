// The walkers of every stage script, baked by the real bake: one that enters at a side edge of the
// screen sets off onto the screen. One heading out is never drawn and leaves after a second.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/enemies/enemy_action_base.h"
#include "battle/runtime/entry_table.h"
#include "battle/runtime/stage_entry.h"
#include "battle/types.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/asset_types.h"
#include "engine/log_capture.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "kit_bundle.h"
#include "offscreen.h"

namespace Braxo::Play {
namespace {

// One stage of every script: scripts are shared by the difficulties of a stage.
std::vector<std::string> stageScripts() {
    std::ifstream in(BRAXO_SOURCE_DIR "/assets/play/stages/stages.tsv");
    std::set<std::string> scripts;
    std::vector<std::string> stages;
    std::string line;
    std::getline(in, line);  // the header
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string stage, script;
        if (fields >> stage >> script && scripts.insert(script).second) stages.push_back(stage);
    }
    return stages;
}

TEST(StageHeadings, WalkersEnteringAtASideEdgeSetOffOntoTheScreen) {
    Testing::LogCapture log;
    registerAssetTypes();
    registerRenderTypes();
    registerPhysicsTypes();
    registerBattleTypes();
    Shot::OffscreenWorld world;
    AssetStore store;
    std::string error;
    const std::vector<std::string> scripts = stageScripts();
    ASSERT_GE(scripts.size(), 12u);
    int checked = 0;
    for (const std::string& stageId : scripts) {
        SCOPED_TRACE(stageId);
        const std::string name = "stage" + stageId;
        Ref<LoadedBundle> bundle =
            store.open(Shot::bakeBundle(BRAXO_SOURCE_DIR "/assets", name).bytes, error);
        ASSERT_TRUE(bundle) << name << ": " << error;
        Ref<GameObject> stage;
        for (const std::string& path : bundle->assetPaths())
            if (path.ends_with(".prefab")) stage = bundle->load<GameObject>(path);
        ASSERT_TRUE(stage);
        auto entry = stage->getComponentInChildren<mbStageEntry>(true);
        auto table = stage->getComponentInChildren<mbEntryTable>(true);
        ASSERT_TRUE(entry && table);
        for (const auto& block : entry->m_Data)
            for (const auto& one : block.m_One) {
                if (table->GetCategory(one.m_Index) != mbEntryTable::eCategory::Enemy) continue;
                if (one.m_Act < 1 || one.m_Act > 4) continue;
                if (std::abs(one.m_X) != mbStageEntry::I_SCREEN_HALF_WIDTH) continue;
                // The moving angle is the first value, the stop-and-go walker's the second.
                const size_t at = one.m_Act == 3 ? 1 : 0;
                ASSERT_GT(one.m_Params.size(), at);
                const Vector3 heading = mbEnemyActionBase::GetVelocity(one.m_Params[at], 1);
                EXPECT_LT(heading.x * static_cast<float>(one.m_X), 0)
                    << block.m_Name << ": pattern " << one.m_Act << " at x " << one.m_X << ", angle "
                    << one.m_Params[at];
                ++checked;
            }
    }
    EXPECT_GE(checked, 6);  // the flankers of the first two stages at least
}

}  // namespace
}  // namespace Braxo::Play
