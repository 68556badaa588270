// The baked stage table as the battle merges it: every enemy volley names a template whose kind
// matches (launches pool and count containers by it), local base 20 is the particle break effect
// that the collision code launches, local base 58 the impact chain's ring, and patterns and child
// volleys point inside the tables. The break effect flashes where its bullet was and goes: drawn for
// good, it would stand on the field like the bullet it replaced, after a boss's fall and through the
// stage clear.
#include "battle/collision/collision_man.h"
#include "content_fixture.h"

namespace Braxo::Play {
namespace {

using BT = mbBulletMan::eBulletType;

class StageTable : public BattleContentFixture {};

TEST_F(StageTable, EnemyBasesNameTheirTemplatesAndBase20IsTheBreakEffect) {
    const int bases = bman->m_BaseIndex[0];
    ASSERT_GT(bases, 20);
    const int breakKind = bman->m_BulletLaunchBase[20]->m_Kind + mbBulletMan::GetKindHead(BT::EFFECT);
    ASSERT_TRUE(bman->m_BulletOrgs[static_cast<size_t>(breakKind)]);
    EXPECT_TRUE(bman->m_UseShriken[static_cast<size_t>(breakKind)]);
    EXPECT_FALSE(bman->m_BulletLaunchBase[20]->m_LaunchAimPlayer);
    // Base 58 is the impact chain's ring, a party shot.
    ASSERT_GT(bases, mbCollisionMan::IMPACT_CHAIN_LAUNCH_INDEX);
    EXPECT_EQ(bman->m_BulletLaunchBase[mbCollisionMan::IMPACT_CHAIN_LAUNCH_INDEX]->m_Kind,
              static_cast<int>(mbCollisionMan::ShotID::IMPACT_CHAIN));
    for (int i = 0; i < bases; ++i) {
        if (i == 20 || i == mbCollisionMan::IMPACT_CHAIN_LAUNCH_INDEX) continue;
        const cBulletLaunchBase& B = *bman->m_BulletLaunchBase[static_cast<size_t>(i)];
        ASSERT_GE(B.m_Kind, 0) << B.m_Name;
        ASSERT_LT(B.m_Kind, mbBulletMan::BULLET_KIND) << B.m_Name;
        const auto& org = bman->m_BulletOrgs[static_cast<size_t>(B.m_Kind)];
        ASSERT_TRUE(org) << B.m_Name;
        auto container = org->getComponentInChildren<mbBulletBase>(true);
        ASSERT_TRUE(container) << B.m_Name;
        EXPECT_EQ(container->m_ID, B.m_Kind) << B.m_Name;
        EXPECT_GT(B.m_BulletNum, 0) << B.m_Name;
        if (B.m_UseSpawn && B.m_SpawnId >= 0) {
            EXPECT_LT(B.m_SpawnId, bman->m_PatIndex[0])
                << B.m_Name << ": its child volley is a stage pattern";
        }
    }
    for (int p = 0; p < bman->m_PatIndex[0]; ++p) {
        const cBulletLaunchPattern& P = *bman->m_BulletLaunchPattern[static_cast<size_t>(p)];
        EXPECT_GE(P.m_LaunchNumber, 1) << P.m_Name;
        EXPECT_GT(P.m_LaunchInterval, 0) << P.m_Name;
        for (int b : P.m_BulletLaunchBaseTable) {
            EXPECT_GE(b, 0) << P.m_Name;
            EXPECT_LT(b, bases) << P.m_Name;
        }
    }
}

TEST_F(StageTable, TheBreakEffectOfACancelledBulletIsGoneWithinASecond) {
    // As the collision manager shows it for a small and a large bullet.
    for (float size : {mbCollisionMan::EFFECT_00_SIZE1, mbCollisionMan::EFFECT_00_SIZE2})
        ASSERT_TRUE(
            bman->LaunchBulletType2(Vector3(0, 0, 10), mbCollisionMan::EFFECT_00, 0, 0, BT::EFFECT, size));
    auto shown = [&] {
        int live = 0;
        for (auto& bursts : layer(eCollisionLayer::EFFECT).getComponentsInChildren<mbBulletBase>())
            for (size_t i = 0; i < bursts->m_Particles.size() && static_cast<int>(i) < bursts->m_EmitNum; ++i)
                if (bursts->m_Particles[i].remainingLifetime > 0 && bursts->m_Particles[i].startSize > 0)
                    ++live;
        return live;
    };
    engine.run(3);
    EXPECT_EQ(shown(), 2) << "the bursts flash where the bullets were";
    engine.run(60);
    EXPECT_EQ(shown(), 0) << "a second on, the bursts still stand where the bullets were";
}

}  // namespace
}  // namespace Braxo::Play
