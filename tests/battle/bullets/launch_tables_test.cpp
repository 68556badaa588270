/*
 * Checks how bullet kinds are numbered and how the launch tables are joined. MergeTables lays ten
 * tables of bases and patterns end to end in the bullet manager, notes where each ends, shifts the
 * indices inside the patterns to match and closes both lists with eight reserve entries. The
 * fixture builds tables of chosen sizes, so the expected offsets can be added up by hand. The
 * remaining tests cover kind ranges, paths, item ids and the records a flying bullet carries.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_data.h"
#include "battle/bullets/bullet_man.h"
#include "battle/bullets/bullet_records.h"
#include "battle/bullets/bullet_work.h"
#include "battle/runtime/map_entry.h"
#include "battle/runtime/rudu_test_map_params.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {
namespace {

using BT = mbBulletMan::eBulletType;

// Kinds are one run of numbers: 13 enemy bullets, 636 player shots, 8 effects, 24 items and one
// enemy. The cases sit on the ends of these ranges, so a kind added to one range moves the
// boundaries after it.
TEST(BulletKinds, TypeOfAbsoluteKind) {
    const std::pair<int, BT> cases[] = {{-1, BT::NONE},        {0, BT::ENEMY_BULLET},  {12, BT::ENEMY_BULLET},
                                        {13, BT::PLAYER_SHOT}, {648, BT::PLAYER_SHOT}, {649, BT::EFFECT},
                                        {656, BT::EFFECT},     {657, BT::ITEM},        {680, BT::ITEM},
                                        {681, BT::ENEMY},      {682, BT::NONE}};
    for (auto [kind, type] : cases) EXPECT_EQ(mbBulletMan::GetKind(kind), type) << kind;
    EXPECT_EQ(mbBulletMan::GetKindHead(BT::NONE), 0);
    EXPECT_EQ(mbBulletMan::GetKindHead(BT::ENEMY_BULLET), 0);
    EXPECT_EQ(mbBulletMan::GetKindHead(BT::PLAYER_SHOT), 13);
    EXPECT_EQ(mbBulletMan::GetKindHead(BT::EFFECT), 649);
    EXPECT_EQ(mbBulletMan::GetKindHead(BT::ITEM), 657);
    EXPECT_EQ(mbBulletMan::GetKindHead(BT::ENEMY), 681);
    EXPECT_EQ(mbBulletMan::GetKindHead(static_cast<BT>(6)), 0);
}

// The number in a path restarts in each range, and player shots are cut further into folders: kind
// 253 is shot 240, the last in the plain folder, and 254 opens Bullet1000 as Shot1000.
TEST(BulletKinds, TemplatePaths) {
    EXPECT_EQ(mbBulletMan::KindPath(5), "Play/Bullet/EnemyBullet005");
    EXPECT_EQ(mbBulletMan::KindPath(253), "Play/Bullet/Shot240");
    EXPECT_EQ(mbBulletMan::KindPath(254), "Play/Bullet1000/Shot1000");
    EXPECT_EQ(mbBulletMan::KindPath(13 + 343 + 5), "Play/Bullet2000/Shot2005");
    EXPECT_EQ(mbBulletMan::KindPath(648), "Play/Bullet6000/Shot6031");
    EXPECT_EQ(mbBulletMan::KindPath(652), "Play/Bullet/Effect003");
    EXPECT_EQ(mbBulletMan::KindPath(680), "Play/Bullet/Item023");
    EXPECT_EQ(mbBulletMan::KindPath(681), "Play/Bullet/Enemy000");
    EXPECT_EQ(mbBulletMan::KindPath(682), "");
}

// The ids do not map in a straight line: 20 gives 5, 21 to 23 give 0 to 2, and from 24 on the
// cases follow id minus 18.
TEST(BulletKinds, ItemLaunchIds) {
    const std::pair<int, int> cases[] = {{19, -1}, {20, 5},  {21, 0},  {22, 1},  {23, 2},  {24, 6},
                                         {27, 9},  {30, 12}, {31, 13}, {32, 14}, {33, 15}, {34, 16}};
    for (auto [idx, kind] : cases) EXPECT_EQ(mbBulletMan::GetItemIdx(idx), kind) << idx;
}

class BulletManTest : public ::testing::Test {
  protected:
    Engine engine;
    Ref<GameObject> host = GameObject::create("BulletMan");
    Ref<mbBulletMan> man = host->addComponent<mbBulletMan>();

    // Data objects with the given numbers of bases and of patterns.
    std::vector<Ref<GameObject>> tables;
    std::vector<const mbBulletData*> makeSources(std::array<int, 10> bases, std::array<int, 10> patterns) {
        std::vector<const mbBulletData*> out;
        for (size_t k = 0; k < 10; ++k) {
            auto obj = GameObject::create("Data");
            auto data = obj->addComponent<mbBulletData>();
            for (int i = 0; i < bases[k]; ++i)
                data->m_BulletLaunchBase.push_back(std::make_shared<cBulletLaunchBase>());
            for (int i = 0; i < patterns[k]; ++i)
                data->m_BulletLaunchPattern.push_back(std::make_shared<cBulletLaunchPattern>());
            tables.push_back(obj);
            out.push_back(data.get());
        }
        return out;
    }
};

TEST_F(BulletManTest, MergeOffsetsAndReserve) {
    auto sources = makeSources({3, 0, 2, 1, 1, 1, 1, 4, 2, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    man->MergeTables(sources);
    // Each entry is the running total after its table, so entry k is also the start of table k +
    // 1. Table 1 has no bases and repeats the 3; table 2 then begins at base 3.
    EXPECT_EQ(man->m_BaseIndex, (std::vector<int>{3, 3, 5, 6, 7, 8, 9, 13, 15, 15}));
    EXPECT_EQ(man->m_PatIndex, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    ASSERT_EQ(man->m_BulletLaunchBase.size(), 23u);
    ASSERT_EQ(man->m_BulletLaunchPattern.size(), 18u);
    // Bases are shared with the tables, patterns are copies.
    EXPECT_EQ(man->m_BulletLaunchBase[3], sources[2]->m_BulletLaunchBase[0]);
    man->m_BulletLaunchBase[3]->m_LaunchSpeed = 42;
    EXPECT_EQ(sources[2]->m_BulletLaunchBase[0]->m_LaunchSpeed, 42);

    // The reserve starts where the last table ends, here at base 15 and pattern 10, so a reserve
    // index needs that offset added.
    const auto& shadow = *man->m_BulletLaunchBase[15 + mbBulletMan::SHADOW_RESERVE_BASE_IDX];
    EXPECT_EQ(shadow.m_Kind, 3);
    EXPECT_EQ(shadow.m_LaunchSpeed, 0);
    EXPECT_EQ(shadow.m_LifeTime, 9999);
    EXPECT_TRUE(shadow.m_GuidanceSwitch);
    EXPECT_FALSE(shadow.m_LaunchAimPlayer);
    const auto& pattern = *man->m_BulletLaunchPattern[10 + mbBulletMan::SHADOW_RESERVE_PAT_IDX];
    EXPECT_EQ(pattern.m_BulletLaunchBaseTable, (std::vector<int>{15 + 3}));
    EXPECT_EQ(pattern.m_LaunchNumber, 1);
    for (int r = 4; r <= 7; ++r) EXPECT_EQ(man->m_BulletLaunchBase[static_cast<size_t>(15 + r)]->m_Kind, r);
    // Reserve entries 0 and 1 keep the constructor defaults.
    EXPECT_EQ(man->m_BulletLaunchBase[15 + 1]->m_LaunchSpeed, 10);
}

TEST_F(BulletManTest, MergedPatternsTakeTheirTableOffsets) {
    auto sources = makeSources({2, 2, 2, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 3, 1, 1, 1, 1, 1, 1, 1});
    auto& src = *const_cast<mbBulletData*>(sources[2])->m_BulletLaunchPattern[0];
    src.m_BulletLaunchBaseTable = {0, 1};
    src.m_AddPattern = {cBulletLaunchPatternAdd{2, 1, 2}};
    src.m_RangeIndex = {2, 3};
    sources[2]->m_BulletLaunchPattern[1]->m_BulletLaunchBaseTable.clear();
    man->MergeTables(sources);

    // Tables 0 and 1 hold 4 bases and 2 patterns, so d is 4 and c is 2: base indices 0 and 1
    // become 4 and 5, and the added shot kind 2 becomes 4. Speed and range indices stay as they
    // are.
    const int d = man->m_BaseIndex[1];
    const int c = man->m_PatIndex[1];
    const auto& merged = *man->m_BulletLaunchPattern[static_cast<size_t>(c)];
    EXPECT_EQ(merged.m_BulletLaunchBaseTable, (std::vector<int>{d, d + 1}));
    ASSERT_EQ(merged.m_AddPattern.size(), 1u);
    EXPECT_EQ(merged.m_AddPattern[0].m_ShotKind, c + 2);
    EXPECT_EQ(merged.m_AddPattern[0].m_SpeedIndex, 2);
    EXPECT_EQ(merged.m_RangeIndex, (std::vector<int>{2, 3}));
    EXPECT_TRUE(man->m_BulletLaunchPattern[static_cast<size_t>(c + 1)]->m_BulletLaunchBaseTable.empty());
    // The table's own pattern is left as it was, and changing the merged copy does not reach it.
    EXPECT_EQ(src.m_BulletLaunchBaseTable, (std::vector<int>{0, 1}));
    man->m_BulletLaunchPattern[static_cast<size_t>(c)]->m_BulletLaunchBaseTable.push_back(9);
    EXPECT_EQ(src.m_BulletLaunchBaseTable.size(), 2u);
}

// One missing table stops the merge for all ten: the nine good ones are left out too, and only the
// manager's own base and the reserves remain.
TEST_F(BulletManTest, MissingTableKeepsOwnEntriesAndMarksTheFailure) {
    man->m_BulletLaunchBase = {std::make_shared<cBulletLaunchBase>()};
    auto sources = makeSources({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    sources[0] = nullptr;
    man->MergeTables(sources);
    EXPECT_EQ(man->m_BaseIndex[0], -1);
    EXPECT_EQ(man->m_PatIndex[0], -1);
    // Even after a failure the last entry tells where the reserve begins: after the one own base,
    // and at 0 for patterns.
    EXPECT_EQ(man->m_BaseIndex[9], 1);
    EXPECT_EQ(man->m_PatIndex[9], 0);
    EXPECT_EQ(man->m_BulletLaunchBase.size(), 9u);
    EXPECT_EQ(man->m_BulletLaunchPattern.size(), 8u);
}

TEST_F(BulletManTest, TheStageEditorsTestMapTableBecomesTheMapsTable) {
    Debug::cRuduTestMapParams handOver;
    handOver.m_bulletLaunchBase = {std::make_shared<cBulletLaunchBase>(),
                                   std::make_shared<cBulletLaunchBase>()};
    handOver.m_bulletLaunchBase[1]->m_LaunchSpeed = 3;
    handOver.m_bulletLaunchPattern = {std::make_shared<cBulletLaunchPattern>()};
    // Without a map the tables are not used.
    man->TakeTestMapTables(handOver);
    auto map = GameObject::create("Stage")->addComponent<mbMapEntry>();
    map->_Start();
    ASSERT_EQ(mbMapEntry::Instance(), map.get());
    EXPECT_FALSE(map->getComponent<mbBulletData>());
    man->TakeTestMapTables(handOver);
    auto data = map->getComponent<mbBulletData>();
    ASSERT_TRUE(data);
    ASSERT_EQ(data->m_BulletLaunchBase.size(), 2u);
    EXPECT_EQ(data->m_BulletLaunchBase[1]->m_LaunchSpeed, 3);
    EXPECT_EQ(data->m_BulletLaunchPattern.size(), 1u);
    // A map with a table of its own has it replaced.
    handOver.m_bulletLaunchBase.pop_back();
    man->TakeTestMapTables(handOver);
    // data was fetched before this second hand-over and now shows one base, so the component is
    // refilled in place and references to it stay good.
    EXPECT_EQ(map->gameObject().getComponents<mbBulletData>().size(), 1u);
    EXPECT_EQ(data->m_BulletLaunchBase.size(), 1u);
}

TEST_F(BulletManTest, SerialGroupsCloseAtMultiplesOf256) {
    // Passing false closes the group by rounding the serial number up to a multiple of 256: 300
    // becomes 512, while 512 already lies on a boundary and stays.
    man->m_SerialNo = 300;
    man->DoOneGroup(false);
    EXPECT_EQ(man->m_SerialNo, 512u);
    man->DoOneGroup(false);
    EXPECT_EQ(man->m_SerialNo, 512u);
    man->DoOneGroup(true);
    man->m_SerialNo = 513;
    // Without an argument the call only asks whether a group is open, and the number stays at 513
    // until false closes the group at 768.
    EXPECT_TRUE(man->DoOneGroup());
    EXPECT_EQ(man->m_SerialNo, 513u);
    man->DoOneGroup(false);
    EXPECT_EQ(man->m_SerialNo, 768u);
    EXPECT_FALSE(man->DoOneGroup());
}

TEST(BulletRecords, WorkRecordAngleAndGroup) {
    EXPECT_EQ(cBulletWork(0, 1, 1, 370, false, 1, 0, 0, 0, 1, 1, 1).m_Angle, 10);
    // At most one turn is taken off, so 730 keeps 370, and negative angles pass unchanged. Readers
    // of m_Angle must not count on 0 to 360.
    EXPECT_EQ(cBulletWork(0, 1, 1, 730, false, 1, 0, 0, 0, 1, 1, 1).m_Angle, 370);
    EXPECT_EQ(cBulletWork(0, 1, 1, -30, false, 1, 0, 0, 0, 1, 1, 1).m_Angle, -30);
    cBulletWork w(7, 2, 1.5f, 90, true, 3, 1, 0, 0, 2, 0.5f, 12);
    EXPECT_EQ(w.m_Power, 0.5f);
    EXPECT_EQ(w.m_Power0, 0.5f);
    EXPECT_TRUE(w.m_TargetLost);
    // The group is the serial number without its low 8 bits, which fits the multiples of 256 that
    // DoOneGroup rounds to.
    w.m_SerialNo = 0x305;
    EXPECT_EQ(w.Group(), 0x300u);
}

TEST(BulletRecords, ValIdxOrdersByValue) {
    std::vector<cValIdx> v{{3, 0}, {1, 1}, {2, 2}};
    std::sort(v.begin(), v.end());
    EXPECT_EQ(v[0].value, 1);
    EXPECT_EQ(v[2].value, 3);
    EXPECT_EQ(v[0].CompareTo(nullptr), 1);
    EXPECT_EQ(v[0].CompareTo(&v[1]), -1);
}

TEST(BulletRecords, DeathVelocityAlongTheBulletsDirection) {
    Engine engine;
    auto obj = GameObject::create("Bullets");
    auto base = obj->addComponent<mbBulletBase>();
    base->m_DeathSpeed = 5;
    // At 90 degrees the direction is +z, and the death speed 5 times the record's 2 gives 10. The
    // cosine of 90 degrees is not exactly 0 in floating point, hence the tolerance on x.
    base->m_BulletWork.assign(1, cBulletWork(0, 1, 2, 90, false, 1, 0, 0, 0, 1, 1, 1));
    const Vector3 v = base->GetDeathVelocity(0);
    EXPECT_NEAR(v.x, 0, 1e-5);
    EXPECT_EQ(v.y, 0);
    EXPECT_NEAR(v.z, 10, 1e-5);
}

}  // namespace
}  // namespace Braxo::Play
