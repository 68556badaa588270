// The records of the four walking patterns: an empty one gives the stage editor's defaults, and a
// full one lands every value in its field.
#include <gtest/gtest.h>

#include <vector>

#include "battle/enemies/enemy_action001.h"
#include "battle/enemies/enemy_action002.h"
#include "battle/enemies/enemy_action003.h"
#include "battle/enemies/enemy_action004.h"

namespace Braxo::Play {
namespace {

// Calls SetParams on plain local objects, without a scene or registered types, and reads the
// public fields back. The first test covers what all four patterns fall back to when the record
// has no values; the second fixes the position of every value in the records of patterns 4 and 3.
TEST(WalkingPatternRecords, AnEmptyRecordGivesTheEditorDefaults) {
    mbEnemyAction001 a1;
    a1.SetParams({});
    EXPECT_EQ(a1.m_Angle, 0);
    EXPECT_EQ(a1.m_Speed, 1);
    EXPECT_EQ(a1.m_AttackTime, 2);
    // Only this pattern falls back to bullet pattern 1; the other three give -1.
    EXPECT_EQ(a1.m_BulletPatternIndex, std::vector<int32_t>{1});
    EXPECT_EQ(a1.m_MoveMotion, 0);
    EXPECT_FALSE(a1.m_LookAtPlayer);

    mbEnemyAction002 a2;
    a2.SetParams({});
    EXPECT_EQ(a2.m_TurningStart, 2);
    EXPECT_EQ(a2.m_TurningRate, 0);
    EXPECT_EQ(a2.m_TurningMaxAngle, 1);
    EXPECT_EQ(a2.m_TurningTime, 0);
    EXPECT_EQ(a2.m_Speed, 1);
    EXPECT_EQ(a2.m_AttackTime, 2);
    EXPECT_EQ(a2.m_BulletPatternIndex, std::vector<int32_t>{-1});

    mbEnemyAction003 a3;
    a3.SetParams({});
    EXPECT_EQ(a3.m_Speed, 1);
    EXPECT_EQ(a3.m_Criteria, 0);
    EXPECT_EQ(a3.m_StopTime, 0.5f);
    EXPECT_EQ(a3.m_PauseTime, 1);
    EXPECT_EQ(a3.m_ResumeSpeed, 1);
    EXPECT_EQ(a3.m_ResumeTime, 0.5f);
    EXPECT_EQ(a3.m_AttackTime, 1);
    EXPECT_EQ(a3.m_BulletPatternIndex, std::vector<int32_t>{-1});

    mbEnemyAction004 a4;
    a4.SetParams({});
    EXPECT_EQ(a4.m_TurnStartTime, 0.5f);
    EXPECT_EQ(a4.m_TurnTime, 2);
    EXPECT_FALSE(a4.m_AimToPlayer);
    EXPECT_EQ(a4.m_TurnAngle, 0);
    EXPECT_EQ(a4.m_Speed, 1);
    // Both acceleration phases fall back to the same three values.
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(a4.m_AcceleStartTime[k], 1);
        EXPECT_EQ(a4.m_AcceleTime[k], 1);
        EXPECT_EQ(a4.m_AcceleVal[k], -10);
    }
    EXPECT_EQ(a4.m_AttackTime, 1);
    EXPECT_EQ(a4.m_BulletPatternIndex, std::vector<int32_t>{-1});
}

TEST(WalkingPatternRecords, EveryValueLandsInItsField) {
    mbEnemyAction004 a4;
    // Sixteen values in the order of the checks below. Neighbouring values differ, so a shift by
    // one position shows up as a wrong field.
    a4.SetParams({30, 0.7f, 1.5f, 1, -45, 3, 0.2f, 0.4f, -1.5f, 0.6f, 0.8f, 2, 1.2f, 7.9f, 2, 1});
    EXPECT_EQ(a4.m_Angle, 30);
    EXPECT_EQ(a4.m_TurnStartTime, 0.7f);
    EXPECT_EQ(a4.m_TurnTime, 1.5f);
    // Flags travel as numbers in the record; here 1 reads as true.
    EXPECT_TRUE(a4.m_AimToPlayer);
    EXPECT_EQ(a4.m_TurnAngle, -45);
    EXPECT_EQ(a4.m_Speed, 3);
    // The phases are stored one after the other, three values each: phase k starts at position 6 +
    // 3 * k, counted from 0, so the second begins with the 0.6 at position 9.
    EXPECT_EQ(a4.m_AcceleStartTime[0], 0.2f);
    EXPECT_EQ(a4.m_AcceleTime[0], 0.4f);
    EXPECT_EQ(a4.m_AcceleVal[0], -1.5f);
    EXPECT_EQ(a4.m_AcceleStartTime[1], 0.6f);
    EXPECT_EQ(a4.m_AcceleTime[1], 0.8f);
    EXPECT_EQ(a4.m_AcceleVal[1], 2);
    EXPECT_EQ(a4.m_AttackTime, 1.2f);
    // Rounding would give 8 here.
    EXPECT_EQ(a4.m_BulletPatternIndex, std::vector<int32_t>{7});  // truncated
    EXPECT_EQ(a4.m_MoveMotion, 2);
    EXPECT_TRUE(a4.m_LookAtPlayer);

    mbEnemyAction003 a3;
    // Twelve values, with the speed first and the moving angle second, whereas pattern 4 begins
    // with the angle. Code that reads the angle straight from a record has to pick the position by
    // pattern.
    a3.SetParams({2, 90, 1, 0.3f, 0.9f, 180, 4, 0.6f, 1.1f, 3, 2, 4});
    EXPECT_EQ(a3.m_Speed, 2);
    EXPECT_EQ(a3.m_Angle, 90);
    EXPECT_EQ(a3.m_Criteria, 1);
    EXPECT_EQ(a3.m_StopTime, 0.3f);
    EXPECT_EQ(a3.m_PauseTime, 0.9f);
    EXPECT_EQ(a3.m_ResumeAngle, 180);
    EXPECT_EQ(a3.m_ResumeSpeed, 4);
    EXPECT_EQ(a3.m_ResumeTime, 0.6f);
    EXPECT_EQ(a3.m_AttackTime, 1.1f);
    EXPECT_EQ(a3.m_BulletPatternIndex, std::vector<int32_t>{3});
    EXPECT_EQ(a3.m_MoveMotion, 2);
    EXPECT_EQ(a3.m_StopMotion, 4);
}

}  // namespace
}  // namespace Braxo::Play
