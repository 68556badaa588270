// Hits of party shots on enemies, through the collision manager's frame: which targets a shot meets in
// the order it reaches them, what pierces, how long a target is spared after a hit, what shields and
// shells take off, and enemy bullets turned to coins. The leaves are laid by hand and the layer trees
// built from them, so that the frame's pair tests find exactly these contacts.
#include <gtest/gtest.h>

#include <vector>

#include "battle/bullets/bullet_bundle_01.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/collision_info.h"
#include "battle/collision/collision_man.h"
#include "battle/collision/info.h"
#include "battle/enemies/enemy_action001.h"
#include "battle/enemies/enemy_event.h"
#include "battle/enemies/monster_gimmick_action001.h"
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

}  // namespace
}  // namespace Braxo::Play
