// How fast the count-down runs: a boss fight in a Normal stage runs it at double speed under the
// stage gimmick that hurries the clock; time-limit stages keep the plain rate.
#include <gtest/gtest.h>

#include "battle/bullets/bullet_man.h"
#include "battle/gimmicks/stage_gimmick_info.h"
#include "battle/runtime/entry_man.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {
namespace {

TEST(StageClock, TheHurryingStageGimmickDoublesTheBossCountDownOfANormalStage) {
    Engine engine;
    using ST = GM::eStageType;
    EXPECT_EQ(mbBulletMan::CountDownRate(ST::Normal), 1);
    auto entry = GameObject::create("Spawn")->addComponent<mbEntryMan>();
    engine.step();
    ASSERT_EQ(mbEntryMan::Instance(), entry.get());
    EXPECT_EQ(mbBulletMan::CountDownRate(ST::Normal), 1);
    entry->m_StageGimmickInfo->m_TimeCounterFaster = true;
    EXPECT_EQ(mbBulletMan::CountDownRate(ST::Normal), 2);
    EXPECT_EQ(mbBulletMan::CountDownRate(ST::TimeLimit), 1);
    EXPECT_EQ(mbBulletMan::CountDownRate(ST::TimeAttack), 1);
}

}  // namespace
}  // namespace Braxo::Play
