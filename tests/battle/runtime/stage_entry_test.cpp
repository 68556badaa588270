#include <gtest/gtest.h>

#include "battle/runtime/entry_man.h"
#include "battle/runtime/entry_table.h"
#include "battle/runtime/map_entry.h"
#include "battle/runtime/stage_entry.h"
#include "runtime_fixture.h"

namespace Braxo::Play::BattleTesting {
namespace {

using eCategory = mbEntryTable::eCategory;
using Block = mbStageEntry::cEntryInfo;
using Member = mbStageEntry::cEntryOne;

constexpr int CHANGE_DIRECTION_ACT = 4;

class StageEntryTest : public RuntimeTest {
  protected:
    // A stage whose only row is a change of the map's direction, so that a fired member shows in
    // the map's velocity.
    mbStageEntry& makeStage(bool timeline, std::vector<Block> blocks,
                            GM::eStageType type = GM::eStageType::Normal) {
        battleCamera();
        main = &battleInPlay(type);
        GameObject::create("Pos", &GameObject::create("Map")->transform());
        GameObject::create("Spawn")->addComponent<mbEntryMan>();
        auto stage = GameObject::create("Stage001001001001");
        map = stage->addComponent<mbMapEntry>();
        map->m_UseTimeLine = timeline;
        map->m_EndLine = 1000;
        map->m_ScrollSpeed = 10;
        map->m_StartSpeed = Vector2(0, 10);
        auto table = stage->addComponent<mbEntryTable>();
        table->m_Table = {{eCategory::SpecialCommand,
                           static_cast<int>(mbEntryTable::eSpecialCommandKind::ChangeMoveDirection)}};
        table->_Start();
        script = stage->addComponent<mbStageEntry>();
        script->m_Data = std::move(blocks);
        script->m_Size = static_cast<int32_t>(script->m_Data.size());
        map->_Start();
        script->_Start();
        map->m_LoadDone = true;
        return *script;
    }

    static Block turnAt(float line, int direction, float speed, float delay = 0, bool stock = false) {
        Member member;
        member.m_Act = CHANGE_DIRECTION_ACT;
        member.m_Params = {static_cast<float>(direction), speed, 0};
        member.m_DelayTime = delay;
        Block block;
        block.m_StartLine = line;
        block.m_Size = 1;
        block.m_One = {member};
        block.m_Stock = stock;
        return block;
    }

    mbTestMain* main = nullptr;
    Ref<mbMapEntry> map;
    Ref<mbStageEntry> script;
};

TEST_F(StageEntryTest, TimelineBlocksFireInTheFrameTheLapTimePassesTheirLine) {
    makeStage(true, {turnAt(0.5f, 3, 5), turnAt(1, 1, 2, 0.5f)});
    seconds(0.45f);
    EXPECT_EQ(map->m_Speed, Vector3(0, 0, 10));
    seconds(0.1f);
    EXPECT_EQ(map->m_Speed, Vector3(5, 0, 0));
    EXPECT_EQ(script->m_LastIndex, 1);
    // The second block fires at 1 s and its member waits half a second more.
    seconds(0.5f);
    EXPECT_EQ(script->m_LastIndex, 2);
    EXPECT_EQ(map->m_Speed, Vector3(5, 0, 0));
    seconds(0.6f);
    EXPECT_EQ(map->m_Speed, Vector3(0, 0, -2));
}

TEST_F(StageEntryTest, NothingFiresOutsidePlay) {
    makeStage(true, {turnAt(0.1f, 3, 5)});
    main->m_status = mbTestMain::eStatus::Win;
    seconds(0.5f);
    EXPECT_EQ(script->m_LastIndex, 0);
    EXPECT_EQ(map->m_Speed, Vector3(0, 0, 10));
}

TEST_F(StageEntryTest, ScrollBlocksFireWhenTheirLineReachesTheBottomOfTheView) {
    makeStage(false, {turnAt(3, 3, 5), turnAt(3, 2, 4), turnAt(8, 0, 1)});
    seconds(0.25f);  // 2.5 units scrolled
    EXPECT_EQ(script->m_LastIndex, 0);
    seconds(0.1f);
    // Two blocks on one line fire in one frame, in script order.
    EXPECT_EQ(script->m_LastIndex, 2);
    EXPECT_EQ(map->m_Speed, Vector3(-4, 0, 0));
}

TEST_F(StageEntryTest, NormalWavesWaitForTheWaveBefore) {
    // A chain of three: the second fires only when the first has nothing waiting or alive.
    makeStage(true, {turnAt(0.1f, 3, 5), turnAt(50, 2, 4, 0, true), turnAt(60, 0, 7, 0, true)});
    seconds(0.3f);
    // Special commands do not hold a wave, so the chain runs through, a frame a block.
    EXPECT_EQ(map->m_Speed, Vector3(0, 0, 7));
}

TEST_F(StageEntryTest, StoppedEntriesLeaveNoPlaceholderInTheLiveGroup) {
    mbStageEntry& stage = makeStage(true, {}, GM::eStageType::TimeLimit);
    Member late;
    late.m_DelayTime = 5;
    stage.m_NextIsStock = true;
    stage.startRoutine(stage.waitEntryEnemy(Ref<mbEntryMan>(mbEntryMan::Instance()), late, Vector3(), nullptr,
                                            0, mbEntryMan::NONE, nullptr, 0));
    ASSERT_EQ(stage.m_EnemyGroupList.size(), 1u);
    EXPECT_EQ(stage.m_EnemyGroupList[0]->name(), "wait");
    step();
    EXPECT_TRUE(stage.EnemyRemain());
    stage.ClearStock();
    step();
    EXPECT_FALSE(stage.m_EnemyGroupList[0]);
    // Nothing left: asked every frame, it answers true for half a second from the first time it
    // found nothing, then false.
    int trueAnswers = 0;
    while (stage.EnemyRemain() && trueAnswers < 100) {
        ++trueAnswers;
        step();
    }
    EXPECT_NEAR(trueAnswers, 30, 1);
}

TEST_F(StageEntryTest, ABlockTheScrollHasYetToReachKeepsTheStageFromBeingWon) {
    // A time-limit stage before its first wave: nothing is alive or queued, but the wave is to come.
    mbStageEntry& stage = makeStage(false, {turnAt(100, 3, 5)}, GM::eStageType::TimeLimit);
    for (int frame = 0; frame < 60; ++frame) {
        EXPECT_TRUE(stage.EnemyRemain()) << "frame " << frame;
        step();
    }
}

TEST_F(StageEntryTest, AQueuedStockBlockKeepsTheStageFromBeingWon) {
    mbStageEntry& stage = makeStage(false, {turnAt(100, 3, 5, 0, true)}, GM::eStageType::TimeLimit);
    stage.EntryObject(0);
    EXPECT_EQ(stage.m_StockList, (std::vector<int32_t>{0}));
    EXPECT_TRUE(stage.EnemyRemain());
    seconds(1);
    // On a scrolling map the queue is taken as soon as the live group is empty.
    EXPECT_TRUE(stage.m_StockList.empty());
    EXPECT_EQ(map->m_Speed.x, 5);
}

TEST_F(StageEntryTest, ScaleAndEntryChildren) {
    auto obj = GameObject::create("Enemy");
    auto inner = GameObject::create("Body", &obj->transform());
    GameObject::create("scale", &inner->transform());
    EXPECT_EQ(mbStageEntry::GetScaleObject(obj), nullptr);  // direct children only
    auto scale = GameObject::create("scale", &obj->transform());
    GameObject::create("entry", &obj->transform());
    EXPECT_EQ(mbStageEntry::GetScaleObject(obj), &scale->transform());
    EXPECT_EQ(mbStageEntry::GetEntryObject(obj)->gameObject().name(), "entry");
    EXPECT_EQ(mbStageEntry::GetEntryObject(Ref<GameObject>()), nullptr);
}

}  // namespace
}  // namespace Braxo::Play::BattleTesting
