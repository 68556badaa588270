// The stage start's own request when the stage has no template: the start sends it, the quiet
// download of an endless floor's next stage does not, since a start there would begin the run again
// and clear its tally. And a restart from the result that fetched no stage info asks for it.
#include <memory>
#include <string>

#include "core/debug_setting.h"
#include "core/misc.h"
#include "engine/animation/animator.h"
#include "framework/view_controller.h"
#include "screens/quests/start_stage_manager.h"
#include "screens/quests/view_result.h"
#include "screens/quests/window_quest_sortie.h"
#include "server/client_fixture.h"
#include "server/global_value.h"
#include "server/records/stage_records.h"
#include "server/records/unit_records.h"
#include "server/user_records.h"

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

    int sent(const std::string& action) {
        int n = 0;
        for (const WireRequest& request : server().received()) n += request.action == action;
        return n;
    }
    int startsSent() { return sent("stage/start"); }
};

TEST_F(StageStart, AStageWithoutATemplateIsStartedOnlyByTheStart) {
    cStartStageManager::downloadStagePrefab([] {});
    ASSERT_FALSE(stepUntil([&] { return startsSent() > 0; }, 30));

    cStartStageManager::startStage([] {}, [](int) {});
    // The start is answered and ends with its success.
    EXPECT_TRUE(stepUntil([&] { return startsSent() == 1 && cStartStageManager::runningCount() == 0; }));
}

// The sortie window starts the stage it shows, whatever the session's play selection says by then:
// the quest list's time-limited quests put their event's id there, and a sortie window still open
// under them asked for a stage of that id, which does not exist.
TEST_F(StageStart, TheSortieWindowStartsTheStageItShows) {
    auto user = std::make_shared<Network::cUserInfo>();
    user->user_id = 1;
    // The window's own lists are answered (empty): without its units the window goes, and on a slow
    // machine their refusal would come before the tap.
    for (const char* action : {"unit/getUserAllUnitInfoList", "item/getUserItemList"})
        server().on(action, [](const WireRequest&) {
            WireReply reply;
            reply.payload = "{}";
            return reply;
        });
    session().setUserInfo(user);
    auto sortie = GameObject::create("WINDOW_QuestSortiePreparations")
                      ->addComponent<View::mbWindow_QuestSortiePreparations>();
    stepFrames(30, 50);
    sortie->m_stageId = 4001001001;
    sortie->m_StageInfo = std::make_shared<Network::cStageInfo>();
    sortie->m_StageInfo->limit_date = "9999-12-31 23:59:59";
    session().setStageId(4001000000);
    sortie->OnClick_Play();
    ASSERT_TRUE(stepUntil([&] { return startsSent() == 1; }));
    EXPECT_NE(server().received().back().json.find(R"("stage_id":4001001001)"), std::string::npos)
        << server().received().back().json;
    EXPECT_EQ(session().getStageId(), 4001001001);
    EXPECT_TRUE(stepUntil([&] { return cStartStageManager::runningCount() == 0; }));
    Sys::cEventSystemManager::Instance().setEnableEventSystem(true);
}

// An endless floor's result fetches no stage info at the hand-over; its restart waits for one, so it
// must ask for it.
TEST_F(StageStart, ARestartThatHasNoStageInfoAsksForIt) {
    auto result = GameObject::create("VIEW_Result")->addComponent<View::mbView_Result>();
    result->OnClick_Restart();
    EXPECT_TRUE(stepUntil([&] { return sent("stage/getStageInfo") == 1; }, 300));
}

}  // namespace
}  // namespace Braxo::Testing
