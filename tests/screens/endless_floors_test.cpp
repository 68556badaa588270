// The endless-floor event screen: the start floor a climb takes before a checkpoint is chosen,
// the checkpoints and pages the windows offer, the checkpoint the result screen may stop at, and
// the set list built from the sets cleared.
#include "core/local_value.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "screens/quests/view_get_reward_event1.h"
#include "screens/quests/view_select_event1.h"
#include "screens_fixture.h"
#include "server/global_value.h"
#include "server/records/event_records.h"
#include "server/records/stage_play_records.h"

namespace Braxo::Testing {
namespace {

using View::mbView_SelectEvent1;

Network::cInfiniteEventInfo tower(std::vector<int64_t> checkPoints, std::vector<int64_t> clearedFloors,
                                  int64_t currentFloor = 0) {
    Network::cInfiniteEventInfo info;
    info.battle_count = 5;
    info.loop_floor_count = 10;
    info.max_lap_count = 2;
    info.current_floor = currentFloor;
    info.check_point_list = std::move(checkPoints);
    for (int64_t floor : clearedFloors) {
        Network::cInfiniteClearInfo set;
        set.stage_id = mbView_SelectEvent1::kFirstFloorStage + floor * mbView_SelectEvent1::kFloorStep;
        set.result_rank = GM::eResultRank::S;
        info.clear_info.push_back(set);
    }
    return info;
}

// The tower's highest floor is the last floor of the furthest set cleared; a climb not yet begun
// (floor 0) and one that has cleared the first set only still start from floor 1, not from a
// floor that does not exist.
TEST(EndlessFloors, TheDefaultStartFloorIsNeverBelowTheFirst) {
    struct Case {
        int64_t current;
        int battles;
        int64_t start;
    };
    for (const Case& c : {Case{0, 5, 1}, Case{3, 5, 1}, Case{5, 5, 1}, Case{10, 5, 5}, Case{20, 5, 15}})
        EXPECT_EQ(mbView_SelectEvent1::defaultStartFloor(c.current, c.battles), c.start) << c.current;
}

TEST(EndlessFloors, CheckpointsOfferTheFloorAboveAndPagesCountFromZero) {
    EXPECT_EQ(mbView_SelectEvent1::startFloorOf(1), 1);
    EXPECT_EQ(mbView_SelectEvent1::startFloorOf(10), 11);
    // The checkpoint before the last: the last one's next floor, unless that is past the top.
    EXPECT_EQ(mbView_SelectEvent1::checkPointBeforeLast(tower({1, 10, 20}, {}), 60), 21);
    EXPECT_EQ(mbView_SelectEvent1::checkPointBeforeLast(tower({1, 10, 20, 60}, {}), 60), 21);
    EXPECT_EQ(mbView_SelectEvent1::checkPointBeforeLast(tower({1}, {}), 60), 1);
    EXPECT_EQ(mbView_SelectEvent1::checkPointBeforeLast(tower({}, {}), 60), 1);
    struct Page {
        int count, perPage, last;
    };
    for (const Page& p : {Page{0, 8, -1}, Page{8, 8, 0}, Page{9, 8, 1}, Page{4, 4, 0}, Page{5, 4, 1}})
        EXPECT_EQ(mbView_SelectEvent1::lastPageOf(p.count, p.perPage), p.last) << p.count << "/" << p.perPage;
}

class EndlessScreen : public ScreensTest {
  protected:
    EndlessScreen() {
        object = GameObject::create("VIEW_SelectEvent1");
        view = object->addComponent<mbView_SelectEvent1>();
    }
    void hold(Network::cInfiniteEventInfo info) {
        view->m_InfiniteEventInfo = std::make_shared<Network::cInfiniteEventInfo>(std::move(info));
    }
    Ref<GameObject> object;
    Ref<mbView_SelectEvent1> view;
};

TEST_F(EndlessScreen, TheSetListHoldsTheNextSetAndTheSetsCleared) {
    hold(tower({1}, {}));
    EXPECT_EQ(view->getFloorId(), 0);
    EXPECT_EQ(view->GetSelectStageCount(), 1);  // nothing cleared: floor 1 alone
    EXPECT_EQ(view->GetMaxSelectPage(), 0);
    hold(tower({1, 10}, {1, 6, 11}, 15));
    EXPECT_EQ(view->getFloorId(), 11);
    EXPECT_EQ(view->GetSelectStageCount(), 4);  // the next set from floor 16, then 11, 6 and 1
    EXPECT_EQ(view->GetMaxSelectPage(), 0);
    hold(tower({1, 10, 20}, {1, 6, 11, 16}, 20));
    EXPECT_EQ(view->GetSelectStageCount(), 4);  // the top is reached: the cleared sets alone
    // The checkpoint at the top is no place to start from.
    EXPECT_EQ(view->GetCheckPointCount(), 2);
    hold(tower({1, 10}, {1, 6, 11, 16, 1}, 20));
    EXPECT_EQ(view->GetMaxSelectPage(), 1);
}

}  // namespace
}  // namespace Braxo::Testing

namespace Braxo::Testing {
namespace {

// The result screen shows nothing until the climb's result is handed to it; then the floor, and
// either the checkpoint content or the countdown to the next checkpoint, which leaving hides.
class EndlessResult : public ScreensTest {
  protected:
    EndlessResult() {
        object = GameObject::create("VIEW_GetRewardEvent1", &parent->transform());
        view = object->addComponent<View::mbView_GetRewardEvent1>();
        auto content = GameObject::create("Content", &object->transform());
        view->m_ViewObj = content;
        view->m_ReachFloor = {textOn(content, "Floor")};
        view->m_ReachCheckPointObj = GameObject::create("Reach", &content->transform());
        view->m_NotCheckPointObj = GameObject::create("NotReach", &content->transform());
        view->m_CountdownUnreachTxt = textOn(view->m_NotCheckPointObj, "Countdown");
        view->m_ReachCheckPointObj->setActive(false);
        view->m_NotCheckPointObj->setActive(false);
    }
    static Ref<Text> textOn(const Ref<GameObject>& parent, const std::string& name) {
        return GameObject::create(name, &parent->transform())->addComponent<Text>();
    }
    Network::cStageResultInfo result(int64_t floor, int64_t next, bool checkpoint) {
        Network::cStageResultInfo info;
        info.current_floor = floor;
        info.next_checkpoint_floor = next;
        info.max_floor = 10;  // a lap of ten floors; the tower has two laps
        if (checkpoint) info.infinite_try_reward = std::vector<Network::cItemInfo>(1);
        return info;
    }
    Ref<GameObject> object;
    Ref<View::mbView_GetRewardEvent1> view;
};

TEST_F(EndlessResult, WaitsForTheResultThenShowsTheMatchingContent) {
    Sys::cLocalization::table().load("Key,English\nEndless_CheckpointCountdown,{0} floors to go\n");
    Sys::cLocalization::setLanguage("English");
    auto& session = Sys::cGlobalValue::instance();
    session.infiniteTryMaxLap = 2;  // kept by the event screen
    view->OnEnter({});
    step(3);
    EXPECT_EQ(view->m_ReachFloor[0]->text(), "");
    view->SetStageResultInfo(result(17, 20, false));
    step(2);
    EXPECT_EQ(view->m_ReachFloor[0]->text(), "17");
    EXPECT_TRUE(view->m_NotCheckPointObj->activeSelf());
    EXPECT_FALSE(view->m_ReachCheckPointObj->activeSelf());
    EXPECT_EQ(view->m_CountdownUnreachTxt->text(), "3 floors to go");
    view->OnLeave({});
    EXPECT_FALSE(view->m_NotCheckPointObj->activeSelf());
    EXPECT_FALSE(view->m_StageResultInfo);

    view->OnEnter({});
    view->SetStageResultInfo(result(10, 20, true));
    step(2);
    EXPECT_TRUE(view->m_ReachCheckPointObj->activeSelf());
    EXPECT_FALSE(view->m_NotCheckPointObj->activeSelf());
    EXPECT_EQ(session.infiniteTryOneBefourCheckPoint, 11);
    EXPECT_EQ(session.infiniteTryMaxLoopFloor, 10);
    EXPECT_TRUE(Sys::cLocalValue::infiniteNewRecodeFlag());

    // The top of the second lap is the last floor: no restart floor above it.
    view->OnLeave({});
    view->OnEnter({});
    view->SetStageResultInfo(result(20, 0, true));
    step(2);
    EXPECT_EQ(session.infiniteTryOneBefourCheckPoint, 11);
}

}  // namespace
}  // namespace Braxo::Testing
