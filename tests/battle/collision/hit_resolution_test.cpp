// Hits of party shots on enemies, through the collision manager's frame: which targets a shot meets in
// the order it reaches them, what pierces, how long a target is spared after a hit, what shields and
// shells take off; what walls, damage obstacles and tombstones let through or stop, and what the
// party's shields swallow. The leaves are laid by hand and the layer trees
// built from them, so that the frame's pair tests find exactly these contacts.
#include <gtest/gtest.h>

#include <vector>

#include "battle/bullets/bullet_bundle_01.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/collision_info.h"
#include "battle/collision/collision_man.h"
#include "battle/collision/info.h"
#include "battle/effects/barriers.h"
#include "battle/enemies/enemy_action001.h"
#include "battle/enemies/enemy_event.h"
#include "battle/enemies/monster_gimmick_action001.h"
#include "battle/gimmicks/gimmick_action_base.h"
#include "battle/party/party_fixture.h"

namespace Braxo::Play {
namespace {

using L = eCollisionLayer;
constexpr int64_t FULL_HEALTH = 1000000;

class HitResolution : public PartyFixture {
  protected:
    Ref<GameObject> bulletsObject = GameObject::create("Bullets");
    Ref<mbBulletMan> bullets = bulletsObject->addComponent<mbBulletMan>();
    Ref<GameObject> collisionObject = GameObject::create("Collision");
    Ref<mbCollisionMan> collision = collisionObject->addComponent<mbCollisionMan>();
    Ref<GameObject> shots = GameObject::create("PLAYER_BULLET");
    Ref<GameObject> enemies = GameObject::create("ENEMY");
    Ref<mbCollisionInfo> shotLeaves = shots->addComponent<mbCollisionInfo>();
    Ref<mbCollisionInfo> enemyLeaves = enemies->addComponent<mbCollisionInfo>();
    Ref<mbBulletBundle01> shot;

    void SetUp() override {
        PartyFixture::SetUp();
        addUnit(GM::eUnitClass::Knight, GM::eElement::Flame);
        bullets->m_LayersObj.assign(COLLISION_LAYER_NUM, Ref<GameObject>());
        bullets->m_LayersObj[size_t(L::PLAYER_BULLET)] = shots;
        bullets->m_LayersObj[size_t(L::ENEMY)] = enemies;
        bullets->m_BulletLaunchBase = {std::make_shared<cBulletLaunchBase>()};
        collision->m_BulletMan = bullets;
        collision->m_PlayerMan = Ref<mbPlayerMan>(man);
        collision->setEnabled(false);  // its frame runs when a test says so
        // The leaves stand as laid here; the layers do not gather their own.
        shotLeaves->setEnabled(false);
        enemyLeaves->setEnabled(false);
        shotLeaves->m_CollisionLayer = L::PLAYER_BULLET;
        enemyLeaves->m_CollisionLayer = L::ENEMY;

        auto shotObject = GameObject::create("Shot", &shots->transform());
        shot = shotObject->addComponent<mbBulletBundle01>();
        shot->m_ID = int(mbCollisionMan::ShotID::NORMAL_SHOT);
        shot->m_BaseIdx = 0;
        shot->m_BulletWork.resize(1);
        shot->m_Particles.resize(1);
        revive();
        engine.step();  // a frame has passed: the shot's sweep covers one frame of flight
    }

    cBulletLaunchBase& base() { return *bullets->m_BulletLaunchBase[0]; }
    cBulletWork& record() { return shot->m_BulletWork[0]; }
    void revive() {
        record().m_Life = 1;
        record().m_EntryTableIndex = 0;
        record().m_AttackIndex = int16_t(mbPlayerActionBase::eAttackType::SHOT);
        record().m_Power = 1;
    }

    // A small enemy of the given element standing on the shot's path at z.
    Ref<mbEnemyAction001> enemyAt(float z, GM::eElement element = GM::eElement::Breeze) {
        auto object = GameObject::create("Enemy", &enemies->transform());
        object->transform().setPosition({0, 0, z});
        object->addComponent<mbInfo>();
        auto enemy = object->addComponent<mbEnemyAction001>();
        enemy->m_Element = element;
        enemy->m_Life = enemy->m_Health = FULL_HEALTH;
        enemy->setEnabled(false);  // it stands still
        return enemy;
    }

    // The shot at z = 0 flying up at 120 units a second, and a circle of radius 0.5 for each enemy;
    // then one frame of the manager.
    void frame() {
        cCollisionLeaf leaf;
        leaf.m_ObjIdx = int32_t(shot->gameObject().instanceId());
        leaf.m_ColliderType = mbCollisionInfo::COLLIDER_TYPE_SPHERE;
        leaf.m_ColliderNum = 1;
        leaf.m_Collider = {cBulletCollider({0, 0, 0}, 0.2f)};
        leaf.m_Vel = {0, 0, 120};
        leaf.m_AABB = Rect::minMax(-0.2f, -0.2f, 0.2f, 2.2f);
        shotLeaves->m_CollisionLeaf = {leaf};
        shotLeaves->m_LeafNum = 1;
        shotLeaves->BuildTree(1);
        shotLeaves->m_AABB = leaf.m_AABB;
        enemyLeaves->m_CollisionLeaf.clear();
        for (Transform* child : enemies->transform().children()) {
            const float z = child->position().z;
            cCollisionLeaf e;
            e.m_ObjIdx = int32_t(child->gameObject().instanceId());
            e.m_ColliderType = mbCollisionInfo::COLLIDER_TYPE_SPHERE;
            e.m_ColliderNum = 1;
            e.m_Collider = {cBulletCollider({0, 0, z}, 0.5f)};
            e.m_AABB = Rect::minMax(-0.5f, z - 0.5f, 0.5f, z + 0.5f);
            enemyLeaves->m_CollisionLeaf.push_back(e);
        }
        enemyLeaves->m_LeafNum = int(enemyLeaves->m_CollisionLeaf.size());
        enemyLeaves->BuildTree(enemyLeaves->m_LeafNum);
        enemyLeaves->m_AABB = Rect::minMax(-0.5f, -10, 0.5f, 10);
        collision->CheckCollision();
    }
    static int64_t taken(const mbEnemyAction001& e) { return FULL_HEALTH - e.m_Health; }
};

TEST_F(HitResolution, AShotEndsOnTheFirstEnemyItReachesAndAPiercingOneGoesOn) {
    // Enemies at z 1.5 and 1 (listed far first): the near one is reached first.
    auto far = enemyAt(1.5f), nearer = enemyAt(1);
    frame();
    EXPECT_GT(taken(*nearer), 0);
    EXPECT_EQ(taken(*far), 0) << "the shot was spent on the first";
    EXPECT_EQ(record().m_Life, 0);

    far->m_Health = nearer->m_Health = FULL_HEALTH;
    revive();
    base().m_PierceSwitch = true;
    frame();
    EXPECT_GT(taken(*nearer), 0);
    EXPECT_EQ(taken(*far), taken(*nearer)) << "the same shot, the same element, the same damage";
    EXPECT_EQ(record().m_Life, 1);
}

TEST_F(HitResolution, APiercingShotSparesATargetForItsHitInterval) {
    base().m_PierceSwitch = true;
    base().m_HitFrequency = 0.2f;
    auto enemy = enemyAt(1);
    frame();
    const int64_t once = taken(*enemy);
    ASSERT_GT(once, 0);
    struct Step {
        int frames;
        int64_t expected;
    };
    // The interval counts down in battle time; at 60 frames a second it has run out after 12 frames.
    for (Step s : std::vector<Step>{{1, once}, {10, once}, {2, 2 * once}}) {
        for (int i = 0; i < s.frames; ++i) engine.step();
        frame();
        EXPECT_EQ(taken(*enemy), s.expected) << "after " << s.frames << " more frames";
    }
}

TEST_F(HitResolution, ShieldsAndShellsTakeTheirShare) {
    auto plain = enemyAt(1);
    frame();
    const int64_t full = taken(*plain);
    ASSERT_GT(full, 2);
    destroyImmediate(Ref<GameObject>(&plain->gameObject()));

    struct Case {
        float shieldRate;  // 1: no shield
        bool shell;
        int64_t expected;
        bool shotEnds;
    };
    const Case cases[] = {
        {0.5f, false, int64_t(float(full) * 0.5f), true},
        {0.0f, false, 0, true},  // a shield that stops everything: the no-damage spark
        {1.0f, true, 0, true},   // a shelled enemy: the blocked sound, nothing taken
    };
    for (const Case& c : cases) {
        revive();
        auto enemy = enemyAt(1);
        if (c.shieldRate != 1) {
            auto shieldObject = GameObject::create("Shield");
            auto gimmick = shieldObject->addComponent<mbMonsterGimmickAction001>();
            gimmick->m_Health = 10;
            gimmick->m_DamageRate = c.shieldRate;
            gimmick->setEnabled(false);
            enemy->m_Shields.push_back(shieldObject);
        }
        if (c.shell) {
            auto events = enemy->gameObject().addComponent<mbEnemyEvent>();
            events->m_ActiveObjs.push_back(GameObject::create("Invincible", &enemy->transform()));
        }
        frame();
        EXPECT_EQ(taken(*enemy), c.expected) << "shield " << c.shieldRate << ", shell " << c.shell;
        EXPECT_EQ(record().m_Life == 0, c.shotEnds);
        destroyImmediate(Ref<GameObject>(&enemy->gameObject()));
    }
}

TEST_F(HitResolution, AnOutOfElementShotDealsLessThanAnInElementOne) {
    // Flame against Breeze is the strong side, against Aqua the weak side.
    auto strong = enemyAt(1, GM::eElement::Breeze);
    frame();
    const int64_t up = taken(*strong);
    destroyImmediate(Ref<GameObject>(&strong->gameObject()));
    revive();
    auto weak = enemyAt(1, GM::eElement::Aqua);
    frame();
    EXPECT_GT(up, taken(*weak));
    EXPECT_GT(taken(*weak), 0);
}

// A map gimmick or monster gimmick that counts the damage it is dealt.
class CountingGimmick final : public mbGimmickActionBase {
    BRAXO_OBJECT(CountingGimmick, mbGimmickActionBase)
  public:
    static void describe(Type<CountingGimmick>&) {}
    int hits = 0;
    void Damage(int64_t, int, bool, int, eAttackType) override { ++hits; }
};
class CountingTombStone final : public mbMonsterGimmickActionBase {
    BRAXO_OBJECT(CountingTombStone, mbMonsterGimmickActionBase)
  public:
    static void describe(Type<CountingTombStone>&) {}
    int hits = 0;
    void Damage(int64_t, int, bool) override { ++hits; }
};

// A shot against what stands on the map, one row a case: whether it flies on and whether the target
// is dealt damage.
class ShotsOnTheMap : public HitResolution {
  protected:
    Ref<GameObject> layer(L which) {
        auto& slot = bullets->m_LayersObj[size_t(which)];
        if (!slot) {
            slot = GameObject::create("Layer");
            auto info = slot->addComponent<mbCollisionInfo>();
            info->m_CollisionLayer = which;
            info->setEnabled(false);
        }
        return slot;
    }
    // One frame with the shot and a single target of radius 0.5 at z 1 on the given layer.
    void frameAgainst(L which) {
        GameObject& container = *layer(which);
        auto info = container.getComponent<mbCollisionInfo>();
        info->m_CollisionLeaf.clear();
        for (Transform* child : container.transform().children()) {
            cCollisionLeaf e;
            e.m_ObjIdx = int32_t(child->gameObject().instanceId());
            e.m_ColliderType = mbCollisionInfo::COLLIDER_TYPE_SPHERE;
            e.m_ColliderNum = 1;
            e.m_Collider = {cBulletCollider({0, 0, 1}, 0.5f)};
            e.m_AABB = Rect::minMax(-0.5f, 0.5f, 0.5f, 1.5f);
            info->m_CollisionLeaf.push_back(e);
        }
        info->BuildTree(int(info->m_CollisionLeaf.size()));
        frame();  // no enemies: only this layer is met
    }
};

TEST_F(ShotsOnTheMap, WhatFliesOnAndWhatIsDamaged) {
    using S = mbCollisionMan::ShotID;
    collision->m_PenetrateTable.assign(size_t(S::MAX_ID), false);
    collision->m_PenetrateEnemyTable.assign(size_t(S::MAX_ID), false);
    collision->m_PenetrateTable[size_t(S::THROW)] = true;
    collision->m_PenetrateEnemyTable[size_t(S::SHINING_SPEAR)] = true;
    struct Case {
        const char* what;
        S id;
        bool pierceSwitch;
        L target;
        int type;  // the map gimmick's action type; for a tombstone, the monster gimmick's
        bool solidWall;
        bool fliesOn;
        bool damaged;
    };
    const Case cases[] = {
        {"a shot ends on an obstacle and hurts it", S::NORMAL_SHOT, false, L::MAP_GIMMICK, 1, false, false,
         true},
        {"the pierce switch is nothing to a wall", S::NORMAL_SHOT, true, L::MAP_GIMMICK, 1, false, false,
         true},
        {"a shuriken passes an obstacle", S::SHURIKEN, false, L::MAP_GIMMICK, 1, false, true, true},
        {"but not a solid wall", S::SHURIKEN, false, L::MAP_GIMMICK, 1, true, false, true},
        {"a pierce-all shot passes even that", S::THROW, false, L::MAP_GIMMICK, 1, true, true, true},
        {"shooting disturbance passes obstacles", S::SHOOT_DISTURBANCE, false, L::MAP_GIMMICK, 2, false, true,
         true},
        {"but ends on other gimmicks", S::SHOOT_DISTURBANCE, false, L::MAP_GIMMICK, 6, false, false, true},
        {"a reflected bullet ignores walls", S::REFLECT_BULLET, false, L::MAP_GIMMICK, 1, false, true, false},
        {"a bound shot ignores walls", S::BOUND, false, L::MAP_GIMMICK, 1, false, true, false},
        {"a damage obstacle stops a shot, unhurt", S::NORMAL_SHOT, false, L::DAMAGE_OBSTACLE, 2, false, false,
         false},
        {"an obstacle-proof shot flies on", S::SHURIKEN, false, L::DAMAGE_OBSTACLE, 2, false, true, false},
        {"a reflected bullet ignores it", S::REFLECT_BULLET, false, L::DAMAGE_OBSTACLE, 2, false, true,
         false},
        {"a tombstone stops a shot and is hurt", S::NORMAL_SHOT, false, L::TOMB_STONE, 10, false, false,
         true},
        {"a piercing shot goes through it", S::NORMAL_SHOT, true, L::TOMB_STONE, 10, false, true, true},
        {"an enemy-only piercer ends there", S::SHINING_SPEAR, true, L::TOMB_STONE, 10, false, false, true},
        {"a reflected bullet ignores it", S::REFLECT_BULLET, false, L::TOMB_STONE, 10, false, true, false},
        {"a monster gimmick that is no tombstone is passed", S::NORMAL_SHOT, false, L::TOMB_STONE, 1, false,
         true, false},
    };
    for (const Case& c : cases) {
        revive();
        shot->m_ID = int(c.id);
        base().m_PierceSwitch = c.pierceSwitch;
        auto object = GameObject::create("Target", &layer(c.target)->transform());
        object->addComponent<mbInfo>()->m_NonPenetrableWall = c.solidWall;
        int* hits = nullptr;
        if (c.target == L::TOMB_STONE) {
            auto stone = object->addComponent<CountingTombStone>();
            stone->m_ActionTypeId = c.type;
            stone->setEnabled(false);
            hits = &stone->hits;
        } else {
            auto gimmick = object->addComponent<CountingGimmick>();
            gimmick->m_ActionTypeId = c.type;
            gimmick->setEnabled(false);
            hits = &gimmick->hits;
        }
        frameAgainst(c.target);
        EXPECT_EQ(record().m_Life != 0, c.fliesOn) << c.what;
        EXPECT_EQ(*hits > 0, c.damaged) << c.what;
        destroyImmediate(object);
    }
}

// The party's shield swallows every enemy bullet that reaches it, tells its barrier look so, and
// stays as it was; a spent shield particle swallows nothing.
TEST_F(ShotsOnTheMap, AShieldSwallowsEveryBulletThatReachesIt) {
    auto shieldLayer = layer(L::PLAYER_SHIELD);
    auto enemyBullets = layer(L::ENEMY_BULLET);
    auto shieldObject = GameObject::create("Shield", &shieldLayer->transform());
    auto shield = shieldObject->addComponent<mbBulletBundle01>();
    shield->m_BulletWork.resize(1);
    shield->m_BulletWork[0].m_Life = 1;
    auto look = GameObject::create("Look", &shieldObject->transform())->addComponent<Eff_PlayerBarrier>();
    look->setEnabled(false);
    auto volleyObject = GameObject::create("Volley", &enemyBullets->transform());
    auto volley = volleyObject->addComponent<mbBulletBundle01>();
    volley->m_BulletWork.resize(2);
    volley->m_Particles.resize(2);

    auto lay = [](GameObject& container, std::vector<cCollisionLeaf> leaves) {
        auto info = container.getComponent<mbCollisionInfo>();
        info->m_CollisionLeaf = std::move(leaves);
        info->BuildTree(int(info->m_CollisionLeaf.size()));
    };
    auto circle = [](const GameObject& owner, int part, Vector3 at, float r) {
        cCollisionLeaf leaf;
        leaf.m_ObjIdx = int32_t(owner.instanceId());
        leaf.m_PartIdx = part;
        leaf.m_ColliderNum = 1;
        leaf.m_Collider = {cBulletCollider(at, r)};
        leaf.m_AABB = Rect::minMax(at.x - r, at.z - r, at.x + r, at.z + r);
        return leaf;
    };
    for (bool spent : {false, true}) {
        shield->m_BulletWork[0].m_Life = spent ? 0 : 1;
        look->_takeInTrigger = false;
        for (cBulletWork& w : volley->m_BulletWork) w.m_Life = 1;
        lay(*shieldLayer, {circle(*shieldObject, 0, {0, 0, 0}, 1.5f)});
        lay(*enemyBullets,
            {circle(*volleyObject, 0, {1, 0, 0}, 0.2f), circle(*volleyObject, 1, {0, 0, -1}, 0.2f)});
        collision->CheckCollision();
        for (const cBulletWork& w : volley->m_BulletWork) EXPECT_EQ(w.m_Life, spent ? 1 : 0) << spent;
        EXPECT_EQ(look->_takeInTrigger, !spent);
        EXPECT_EQ(shield->m_BulletWork[0].m_Life, spent ? 0 : 1);
    }
}

}  // namespace
}  // namespace Braxo::Play
