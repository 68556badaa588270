// The stage start's own request when the stage has no template: the start sends it, the quiet
// download of an endless floor's next stage does not, since a start there would begin the run again
// and clear its tally.
#include <memory>

#include "core/debug_setting.h"
#include "core/global_value.h"
#include "screens/framework/view_controller.h"
#include "screens/quests/start_stage_manager.h"
#include "server/client_fixture.h"
#include "server/records/unit_records.h"

namespace Braxo::Testing {
namespace {

using View::cStartStageManager;

class StageStart : public ClientTest {
  protected:
    Sys::eAssetBundleFrom from = Sys::cDebugSetting::assetBundleFrom();
    StageStart() {
        // Bundles come with the game, so the stage's missing template is known at once.
        Sys::cDebugSetting::setAssetBundleFrom(Sys::eAssetBundleFrom::INCLUSION);
        auto root = GameObject::create("ViewController");
        root->addComponent<View::mbViewController>();
        session().unitList = std::make_shared<Network::cUserUnitList>();
        session().partyList = std::make_shared<Network::cPartyList>();
        session().setStageId(4001001001);
        server().on("stage/start", [](const WireRequest&) {
            WireReply reply;
            reply.payload = R"({"stageId":4001001001,"battle_count":1})";
            return reply;
        });
    }

    ~StageStart() override { Sys::cDebugSetting::setAssetBundleFrom(from); }

    int startsSent() {
        int n = 0;
        for (const WireRequest& request : server().received()) n += request.action == "stage/start";
        return n;
    }
};

TEST_F(StageStart, AStageWithoutATemplateIsStartedOnlyByTheStart) {
    cStartStageManager::downloadStagePrefab([] {});
    ASSERT_FALSE(stepUntil([&] { return startsSent() > 0; }, 30));

    cStartStageManager::startStage([] {}, [](int) {});
    // The start is answered and ends with its success.
    EXPECT_TRUE(stepUntil([&] { return startsSent() == 1 && cStartStageManager::runningCount() == 0; }));
}

}  // namespace
}  // namespace Braxo::Testing
