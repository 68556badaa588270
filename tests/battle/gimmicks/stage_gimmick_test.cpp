// Stage gimmicks made by the spawn manager: the mask bits and the flags each kind raises.
#include <gtest/gtest.h>

#include <vector>

#include "battle/gimmicks/stage_gimmick_action_001.h"
#include "battle/gimmicks/stage_gimmick_info.h"
#include "battle/gimmicks/types.h"
#include "battle/runtime/entry_man.h"
#include "engine/scene_fixture.h"

namespace Braxo::Play {
namespace {

// Gives each test its own entry manager: gimmicks are spawned through it by kind number, and their
// effects are read back from its m_StageGimmickInfo and m_StageGimmickFlag after a step.
class StageGimmicks : public Testing::SceneTest {
  protected:
    StageGimmicks() {
        registerGimmickTypes();
        eman = GameObject::create("EntryMan")->addComponent<mbEntryMan>();
        step();
    }
    // Runs before the base fixture's destructor, so the manager goes while the scene is still up.
    ~StageGimmicks() override { destroyImmediate(eman->object()); }

    Ref<mbEntryMan> eman;
};

TEST_F(StageGimmicks, EachKindRaisesItsFlagAndItsBit) {
    // Kind 11 is left out, so bit 11 must stay clear in the mask below.
    for (int kind = 6; kind <= 13; ++kind)
        if (kind != 11) eman->EntryStageGimmick(kind, {}, {});
    step();
    const cStageGimmickInfo& info = *eman->m_StageGimmickInfo;
    EXPECT_FLOAT_EQ(info.m_CurseOfDork, 3);
    EXPECT_TRUE(info.m_WeaponWeakening);
    EXPECT_TRUE(info.m_ItemTransparency);
    EXPECT_TRUE(info.m_TimeCounterFaster);
    EXPECT_TRUE(info.m_ActionSkillSealed);
    EXPECT_TRUE(info.m_BombSealed);
    EXPECT_TRUE(info.m_ShotSealed);
    EXPECT_FALSE(info.m_Stalker);
    EXPECT_FALSE(info.m_HeatWave);
    // Kind n owns bit n, so the seven kinds give 14272; comparing the whole mask also catches a
    // stray bit.
    EXPECT_EQ(eman->m_StageGimmickFlag,
              (1 << 6) | (1 << 7) | (1 << 8) | (1 << 9) | (1 << 10) | (1 << 12) | (1 << 13));
}

TEST_F(StageGimmicks, WaveTickDropsTheFraction) {
    eman->EntryStageGimmick(1, {}, {1500.7f});
    step();
    auto wave = findComponent<mbStageGimmickAction001>();
    ASSERT_TRUE(wave);
    // 1500.7 is cut to 1500, where rounding would give 1501.
    EXPECT_EQ(wave->m_Attack, 1500);
    EXPECT_EQ(wave->m_Element, GM::eElement::Flame);
    EXPECT_TRUE(eman->m_StageGimmickInfo->m_HeatWave);
    // Ticks keep their rhythm of 2 s, hurting or not.
    EXPECT_GT(wave->m_AttackTimer, 1.9f);
}

}  // namespace
}  // namespace Braxo::Play
