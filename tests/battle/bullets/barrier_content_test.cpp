// The sample game's barriers from the baked content: launched as their skills launch them, each
// rides on the unit with its shield piece at its reach, lays one hit circle on the shield layer
// there, and swallows the enemy bullets that reach that circle; the reflecting one fires back.
#include <gtest/gtest.h>

#include "battle/bullets/barrier_bundles.h"
#include "battle/collision/collision_man.h"
#include "battle/effects/barriers.h"
#include "battle/effects/follow.h"
#include "content_fixture.h"
#include "engine/particles/particle_system.h"

namespace Braxo::Play {
namespace {

using L = eCollisionLayer;
using ShotID = mbCollisionMan::ShotID;

class BarrierContent : public BattleContentFixture {
  protected:
    Ref<GameObject> unit;
    Ref<GameObject> collisionObject = GameObject::create("Collision");
    Ref<mbCollisionMan> collision;

    void SetUp() override {
        BattleContentFixture::SetUp();
        if (HasFatalFailure()) return;
        unit = GameObject::create("Player0001", &layer(L::PLAYER).transform());
        unit->transform().setPosition(Vector3(0, 0, -6));
        unit->addComponent<mbInfo>()->m_CollisionLayer = L::PLAYER;
        bman->m_PlayerObj = unit;
        man->m_PlayerInfo[0]->actionParam = {6, 120, 0, 0};
        collision = collisionObject->addComponent<mbCollisionMan>();
        collision->setEnabled(false);  // its frame runs when a test says so
        collision->m_BulletMan = bman;
        collision->m_PlayerMan = Ref<mbPlayerMan>(man);
        // The reserve of reflected shots and its drain, as the manager's start lays them.
        bman->m_LaunchShotReserve.assign(mbBulletMan::SHOT_RESERVE_NUM, cLaunchShotReserve());
        bman->startRoutine(bman->LaunchReflectPlayerBullet());
    }

    // The skill's launch of base `local` of the action-skill table at the unit.
    Ref<GameObject> launch(int local) {
        return bman->LaunchBullet(unit->transform().position(),
                                  bman->m_BaseIndex[mbBulletMan::PLAYER_SKILL_PAT] + local, 0, 0,
                                  mbBulletMan::eBulletType::PLAYER_SHOT, 0, 0, 3, 0, 0);
    }

    // The bullets of kind `id` in the containers under layer object `l`.
    int bulletsOfKind(L l, mbCollisionMan::ShotID id) {
        int n = 0;
        for (size_t i = 0; i < layer(l).transform().childCount(); ++i)
            if (auto bullets = layer(l).transform().child(i).gameObject().getComponent<mbBulletBase>())
                if (bullets->m_ID == static_cast<int>(id)) n += bullets->m_EmitNum;
        return n;
    }

    // One enemy bullet, hand-laid as a leaf at `at`, and one frame of the collision manager.
    Ref<mbBulletBase> enemyBulletAt(Vector3 at) {
        auto object = GameObject::create("Volley", &layer(L::ENEMY_BULLET).transform());
        auto bullets = object->addComponent<mbBulletBase>();
        bullets->m_BulletWork.resize(1);
        bullets->m_BulletWork[0].m_Life = 1;
        bullets->m_Particles.resize(1);
        bullets->m_Particles[0].position = at;
        auto info = layer(L::ENEMY_BULLET).getComponent<mbCollisionInfo>();
        info->setEnabled(false);
        cCollisionLeaf leaf;
        leaf.m_ObjIdx = int32_t(object->instanceId());
        leaf.m_ColliderNum = 1;
        leaf.m_Collider = {cBulletCollider(at, 0.2f)};
        leaf.m_AABB = Rect::minMax(at.x - 0.2f, at.z - 0.2f, at.x + 0.2f, at.z + 0.2f);
        info->m_CollisionLeaf = {leaf};
        info->BuildTree(1);
        return bullets;
    }
};

TEST_F(BarrierContent, EachBarrierRidesOnTheUnitAndSwallowsWhatReachesIt) {
    struct Case {
        const char* what;
        int local;  // its base in the action-skill table
        bool reflects;
        int pieces;  // barriers of one launch: the revolving shield's main piece has one on each side
    };
    const Case cases[] = {{"reflect shield", 7, true, 1},
                          {"drone barrier", 50, false, 1},
                          {"revolving shield", 51, false, 3},
                          {"search drone barrier", 105, false, 1}};
    for (const Case& c : cases) {
        auto made = launch(c.local);
        ASSERT_TRUE(made) << c.what;
        auto barrier = made->getComponent<mbBulletBase>();
        ASSERT_TRUE(barrier) << c.what;
        EXPECT_EQ(made->transform().parent(), &layer(L::PLAYER_SHIELD).transform()) << c.what;
        engine.run(3);
        unit->transform().setPosition(Vector3(2, 0, -4));
        engine.run(2);
        // It rides on the unit; its piece stands at the look's reach, and the shield layer's leaf is there
        // (as the layer gathered it this frame, before the piece turned on).
        EXPECT_NEAR((made->transform().position() - unit->transform().position()).magnitude(), 0, 1e-3f)
            << c.what;
        auto look = made->getComponentInChildren<Eff_PlayerBarrier>(true);
        ASSERT_TRUE(look) << c.what;
        auto hit = look->_colObj;
        ASSERT_TRUE(hit) << c.what;
        const Vector3 at = hit->transform().position();
        const float reach = Vector2(at.x - 2, at.z + 4).magnitude();
        EXPECT_GT(reach, 0.5f) << c.what << ": the piece stands off the unit";
        auto leaves = layer(L::PLAYER_SHIELD).getComponent<mbCollisionInfo>();
        ASSERT_EQ(leaves->m_LeafNum, c.pieces) << c.what;
        // The leaf of this barrier's piece: the one nearest to it.
        const cCollisionLeaf* nearest = nullptr;
        for (int i = 0; i < leaves->m_LeafNum; ++i) {
            const cCollisionLeaf& each = leaves->m_CollisionLeaf[static_cast<size_t>(i)];
            auto off = [&](const cCollisionLeaf& l) {
                return Vector2(l.m_Collider[0].m_Pos.x - at.x, l.m_Collider[0].m_Pos.z - at.z).magnitude();
            };
            if (each.m_ColliderNum >= 1 && (!nearest || off(each) < off(*nearest))) nearest = &each;
        }
        ASSERT_TRUE(nearest) << c.what;
        const cCollisionLeaf& leaf = *nearest;
        EXPECT_NEAR(Vector2(leaf.m_Collider[0].m_Pos.x - at.x, leaf.m_Collider[0].m_Pos.z - at.z).magnitude(),
                    0, 0.15f)
            << c.what;

        // An enemy bullet on the piece is swallowed; the reflecting barrier leaves its mark there, and
        // when the mark has shown, the shots it holds fly back.
        auto enemyBullets = enemyBulletAt(Vector3(leaf.m_Collider[0].m_Pos.x, 0, leaf.m_Collider[0].m_Pos.z));
        collision->CheckCollision();
        EXPECT_EQ(enemyBullets->m_BulletWork[0].m_Life, 0) << c.what;
        EXPECT_EQ(bulletsOfKind(L::EFFECT, ShotID::REFLECT_SHIELD_ABSORPTION), c.reflects ? 1 : 0) << c.what;
        EXPECT_EQ(bulletsOfKind(L::PLAYER_BULLET, ShotID::REFLECT_SHIELD_BULLET), 0) << c.what;
        engine.run(40);
        EXPECT_EQ(bulletsOfKind(L::PLAYER_BULLET, ShotID::REFLECT_SHIELD_BULLET), c.reflects ? 3 : 0)
            << c.what;
        clearField();
    }
}

}  // namespace
}  // namespace Braxo::Play
