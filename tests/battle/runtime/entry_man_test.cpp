#include <gtest/gtest.h>

#include "battle/runtime/entry_man.h"
#include "battle/runtime/entry_table.h"
#include "battle/runtime/map_entry.h"
#include "core/global_value.h"
#include "runtime_fixture.h"
#include "server/records/stage_play_records.h"

namespace Braxo::Play::Testing {
namespace {

using eCategory = mbEntryTable::eCategory;

class EntryManTest : public RuntimeTest {
  protected:
    mbEntryMan& manager() {
        auto man = GameObject::create("Spawn")->addComponent<mbEntryMan>();
        step();
        return *man;
    }
};

TEST_F(EntryManTest, SlotsOfEnemiesAndBosses) {
    mbEntryMan& man = manager();
    EXPECT_EQ(man.m_EnemyCount1, 228);  // ids 0 to 227; 9999 is the one extra id
    EXPECT_EQ(man.m_EnemyOrgs.size(), 328u);
    EXPECT_EQ(man.GetEnemyIndex(5), 5);
    EXPECT_EQ(man.GetEnemyIndex(9999), 327);
    EXPECT_EQ(man.m_GimmickOrgs.size(), 157u);
    EXPECT_EQ(man.m_MonsterGimmickOrgs.size(), 27u);
    EXPECT_EQ(man.m_StageGimmickOrgs.size(), 13u);
    EXPECT_EQ(man.ENEMY_ACT_NUM, 7);
    EXPECT_EQ(man.GIMMICK_ACT_NUM, 30);
    EXPECT_EQ(man.MONSTER_GIMMICK_ACT_NUM, 11);
    EXPECT_EQ(man.GetBossId2Idx(GM::eBossId::None), 0);
    EXPECT_EQ(man.GetBossId2Idx(static_cast<GM::eBossId>(1)), 1);
    EXPECT_EQ(man.GetBossId2Idx(static_cast<GM::eBossId>(500)), -1);
    EXPECT_EQ(man.m_BossOrgs.size(), man.m_BossIds.size() - 1);
    EXPECT_EQ(mbEntryMan::Instance(), &man);
}

TEST(EntryMan, BorderPositionsAndCriteria) {
    mbEntryMan man;
    Bounds bounds;
    bounds.center = Vector3(0.5f, 0, -1);
    bounds.extents = Vector3(2, 1, 3);
    // e - c + 0.5 on both sides of an axis.
    EXPECT_EQ(man.GetBorderPos(bounds, mbEntryMan::RIGHT), Vector3(2, 0, 0));
    EXPECT_EQ(man.GetBorderPos(bounds, mbEntryMan::LEFT), Vector3(-2, 0, 0));
    EXPECT_EQ(man.GetBorderPos(bounds, mbEntryMan::FORWARD), Vector3(0, 0, 4.5f));
    EXPECT_EQ(man.GetBorderPos(bounds, mbEntryMan::LEFT_BACK), Vector3(-2, 0, -4.5f));
    EXPECT_EQ(man.GetBorderPos(bounds, mbEntryMan::NONE), Vector3());
    EXPECT_EQ(mbEntryMan::GetCriteria({}), 1);
    EXPECT_EQ(mbEntryMan::GetCriteria({3, 0}), 0);
    EXPECT_EQ(mbEntryMan::GetCriteria({3, 1.7f}), 1);
    EXPECT_EQ(mbEntryMan::GetCriteria({3, 4}), 1);
}

TEST_F(EntryManTest, TheBorderOffsetGoesBeyondTheScreenEdge) {
    battleCamera();
    mbEntryMan& man = manager();
    EXPECT_EQ(man.GetBorderOffset(mbEntryMan::NONE, 50), Vector3());
    Vector3 forward = man.GetBorderOffset(mbEntryMan::FORWARD, 102.4f);
    EXPECT_NEAR(forward.x, 0, 1e-3);
    EXPECT_GT(forward.z, 0);
    Vector3 left = man.GetBorderOffset(mbEntryMan::LEFT, 57.6f);
    EXPECT_LT(left.x, 0);
    EXPECT_NEAR(left.z, 0, 0.5f);
}

TEST_F(EntryManTest, ChestsDrawByWeight) {
    mbEntryMan& man = manager();
    auto& session = Sys::cGlobalValue::instance();
    auto saved = session.stageData;
    session.stageData = std::make_shared<Network::cStartStageResponse>();
    EXPECT_EQ(man.LotteryChest(mbEntryMan::eChestType::Small), -1);  // an empty list
    session.stageData->treasure_list.small_box.resize(3);
    session.stageData->treasure_list.small_box[1].drop_count = 5;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(man.LotteryChest(mbEntryMan::eChestType::Small), 1);
    EXPECT_EQ(man.LotteryChest(mbEntryMan::eChestType::Coin), -1);
    EXPECT_EQ(man.LotteryChest(mbEntryMan::eChestType::None), -1);
    EXPECT_EQ(man.GetTreasureInfo(mbEntryMan::eChestType::Large),
              &session.stageData->treasure_list.large_box);
    session.stageData = saved;
}

TEST_F(EntryManTest, MimicsBecomeEnemiesOfTheirSize) {
    mbEntryMan& man = manager();
    auto table = GameObject::create("Stage")->addComponent<mbEntryTable>();
    table->m_Table = {
        {eCategory::Enemy, 3}, {eCategory::Enemy, 72}, {eCategory::MapGimmick, 77}, {eCategory::Enemy, 79}};
    man.m_EntryTable = table;
    EXPECT_EQ(man.LotteryMimic(1), 1);
    EXPECT_EQ(man.LotteryMimic(2), 3);
    for (int i = 0; i < 10; ++i) EXPECT_NE(man.LotteryMimic(0), 0);
    EXPECT_EQ(man.LotteryMimic(3), -1);
}

TEST_F(EntryManTest, ABossRowWithoutItsTemplateCreatesNothing) {
    mbEntryMan& man = manager();
    auto table = GameObject::create("Stage")->addComponent<mbEntryTable>();
    table->m_Table = {{eCategory::SpecialCommand, 1}};
    man.m_EntryTable = table;
    EXPECT_FALSE(man.EntryBoss(1, 0, Vector3(), Quaternion::identity(), {}, {}, mbEntryMan::NONE, 0, 0));
    // Companion separators never address a fourth body.
    for (int i = 0; i < 5; ++i)
        man.EntryBoss(6, 0, Vector3(), Quaternion::identity(), {}, {}, mbEntryMan::NONE, 0, 0);
    EXPECT_EQ(man.m_BossIdx, 0);  // nothing was created, so nothing moved on
    EXPECT_TRUE(
        man.EntryGimmick(1, 0, Vector3(), Quaternion::identity(), {}, {}, mbEntryMan::NONE, 0, 0).empty());
}

TEST_F(EntryManTest, LoopingSoundsAreHeldPerId) {
    mbEntryMan& man = manager();
    using Sys::eSeId;
    const auto a = static_cast<eSeId>(338), b = static_cast<eSeId>(339);
    man.PlaySe(a);
    man.PlaySe(a);
    man.PlaySe(b);
    EXPECT_EQ(man.m_SeTblNum, 2);
    EXPECT_EQ(man.m_SeCount[0], 2);
    man.StopSe(a);
    EXPECT_EQ(man.m_SeTblNum, 2);
    man.StopSe(a);
    EXPECT_EQ(man.m_SeTblNum, 1);
    EXPECT_EQ(man.m_SeTbl[0], b);  // later entries move down
    man.StopSe(a);                 // nobody holds it: nothing
    EXPECT_EQ(man.m_SeTblNum, 1);
    for (int i = 0; i < 20; ++i) man.PlaySe(static_cast<eSeId>(400 + i));
    EXPECT_EQ(man.m_SeTblNum, 21);
    EXPECT_GE(man.m_SeTbl.size(), 21u);
}

TEST_F(EntryManTest, PlacingATimelineMapStartsFromItsOwnStartVelocity) {
    GameObject::create("Pos", &GameObject::create("Map")->transform());
    auto map = GameObject::create("Stage")->addComponent<mbMapEntry>();
    map->m_UseTimeLine = true;
    map->m_EndLine = 100;
    map->m_StartSpeed = Vector2(0, 10);
    map->_Start();
    mbEntryMan& man = manager();
    // The map turned during play; a jump back to a time replays from the start velocity.
    map->ChangeMoveDirection(3, 5, 0, 0);
    map->m_MapRoot->transform().setLocalPosition(Vector3(-30, 0, 7));
    man.SetMapTime(0);
    EXPECT_EQ(map->m_Speed, Vector3(0, 0, 10));
    EXPECT_EQ(map->m_MapRoot->transform().localPosition(), map->StartPos());
}

}  // namespace
}  // namespace Braxo::Play::Testing
