// The collision manager's whole frame of pair tests against a brute-force test of every leaf pair of
// every layer pair it should test. Random scenes over all the layers that take part: fast circles
// that cross each other within the frame, still and moving capsules, leaves of several circles,
// layers that are empty this frame but still hold the tree of an earlier one, an invincible unit
// and the special specs that switch pairs on and off.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>

#include "../bullets/bare_bullet_man.h"
#include "../party/party_fixture.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/collision_info.h"
#include "battle/collision/collision_man.h"
#include "battle/collision/info.h"

namespace Braxo::Play {
namespace {

using L = eCollisionLayer;
using Hit = std::tuple<int, int, int, int, float>;  // layer 1, leaf 1, layer 2, leaf 2, time

constexpr int SPHERE = mbCollisionInfo::COLLIDER_TYPE_SPHERE;
constexpr int CAPSULE = mbCollisionInfo::COLLIDER_TYPE_CAPSULE;
constexpr int MCAPSULE = mbCollisionInfo::COLLIDER_TYPE_MCAPSULE;

// The pairs as the frame must test them: first layer, whether it must hold leaves, second layers.
struct Group {
    L first;
    std::vector<L> second;
};
const std::vector<Group> kPairs = {
    {L::PLAYER,
     {L::ENEMY, L::ENEMY_BULLET, L::BREAKABLE_BULLET, L::ENEMY_LASER, L::OGRE, L::DAMAGE_FLOOR, L::PAIN_TRAIL,
      L::ENERGY_EXPLOSION, L::ROTATING_SAW, L::BURNING_FIRE}},
    {L::PLAYER_BULLET,
     {L::ENEMY, L::BREAKABLE_BULLET, L::MAP_GIMMICK, L::MONSTER_GIMMICK, L::TOMB_STONE, L::DAMAGE_OBSTACLE,
      L::BURNING_FIRE}},
    {L::PAIR_ANNIHILATION,
     {L::ENEMY, L::ENEMY_BULLET, L::BREAKABLE_BULLET, L::MAP_GIMMICK, L::MONSTER_GIMMICK, L::TOMB_STONE,
      L::DAMAGE_OBSTACLE, L::BURNING_FIRE}},
    {L::PLAYER_LASER,
     {L::ENEMY, L::BREAKABLE_BULLET, L::MAP_GIMMICK, L::MONSTER_GIMMICK, L::TOMB_STONE, L::DAMAGE_OBSTACLE,
      L::BURNING_FIRE}},
    {L::PLAYER_LASER2,
     {L::ENEMY, L::ENEMY_BULLET, L::BREAKABLE_BULLET, L::MAP_GIMMICK, L::MONSTER_GIMMICK, L::TOMB_STONE,
      L::DAMAGE_OBSTACLE, L::BURNING_FIRE}},
    {L::PLAYER_SHIELD, {L::ENEMY_BULLET, L::BREAKABLE_BULLET}},
    {L::MAP_GIMMICK, {L::ENEMY_BULLET, L::BREAKABLE_BULLET, L::ITEM}},
    {L::TOMB_STONE, {L::ENEMY_BULLET, L::BREAKABLE_BULLET, L::ITEM}},
    {L::PLAYER_SPECIAL,
     {L::ENEMY, L::BREAKABLE_BULLET, L::ENEMY_BULLET, L::MAP_GIMMICK, L::MONSTER_GIMMICK, L::TOMB_STONE,
      L::DAMAGE_OBSTACLE, L::BURNING_FIRE}},
    {L::SHOCK_CHAIN,
     {L::ENEMY, L::BREAKABLE_BULLET, L::MAP_GIMMICK, L::MONSTER_GIMMICK, L::TOMB_STONE, L::DAMAGE_OBSTACLE,
      L::BURNING_FIRE}},
    {L::ROTATING_SAW, {L::ENEMY, L::BREAKABLE_BULLET, L::MAP_GIMMICK, L::MONSTER_GIMMICK, L::TOMB_STONE}},
};

// The shape kind a layer's leaves take in play: particles as circles or moving capsules, lasers as
// capsules, obstacles as circles or capsules, the rest as circles.
std::vector<int> kindsOf(L layer) {
    switch (layer) {
        case L::ENEMY_BULLET:
        case L::BREAKABLE_BULLET:
        case L::PLAYER_BULLET:
        case L::ITEM:
        case L::SHOCK_CHAIN:
        case L::OGRE:
        case L::PAIR_ANNIHILATION:
            return {SPHERE, SPHERE, MCAPSULE};
        case L::ENEMY_LASER:
        case L::PLAYER_LASER:
        case L::PLAYER_SHIELD:
        case L::PLAYER_LASER2:
            return {CAPSULE, MCAPSULE, SPHERE};
        case L::MAP_GIMMICK:
        case L::DAMAGE_OBSTACLE:
        case L::TOMB_STONE:
            return {SPHERE, CAPSULE};
        default:
            return {SPHERE};
    }
}

class PairTable : public PartyFixture {
  protected:
    Ref<GameObject> bulletsObject = GameObject::create("Bullets");
    Ref<mbBulletMan> bullets = bulletsObject->addComponent<mbBulletMan>();
    Ref<GameObject> collisionObject = GameObject::create("Collision");
    Ref<mbCollisionMan> collision = collisionObject->addComponent<mbCollisionMan>();
    Ref<GameObject> unit = GameObject::create("Unit");
    Ref<mbInfo> unitInfo = unit->addComponent<mbInfo>();
    std::vector<Ref<mbCollisionInfo>> infos;
    std::mt19937 rng{20261229};
    float dt = 0;

    void SetUp() override {
        PartyFixture::SetUp();
        addUnit();
        prepareBareBulletMan(*bullets);
        bullets->m_PlayerObj = unit;
        collision->m_BulletMan = bullets;
        collision->m_PlayerMan = Ref<mbPlayerMan>(man);
        collision->setEnabled(false);  // its frame runs when a test says so
        for (int layer = 0; layer < COLLISION_LAYER_NUM; ++layer) {
            auto container = GameObject::create("Layer");
            auto info = container->addComponent<mbCollisionInfo>();
            info->m_CollisionLayer = static_cast<L>(layer);
            info->setEnabled(false);  // the leaves stand as laid here
            bullets->m_LayersObj[static_cast<size_t>(layer)] = container;
            infos.push_back(info);
        }
        engine.step();
        dt = gameTime().deltaTime();
        ASSERT_GT(dt, 0);
    }
    void TearDown() override {
        mbBulletMan::SetInstance(nullptr);
        PartyFixture::TearDown();
    }

    float uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }
    int below(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }

    // One leaf of the given kind with up to three shapes, its rectangle covering the frame's motion.
    cCollisionLeaf randomLeaf(int kind) {
        cCollisionLeaf leaf;
        leaf.m_ColliderType = static_cast<int16_t>(kind);
        leaf.m_ColliderNum = static_cast<int16_t>(1 + below(3));
        const Vector3 centre{uniform(-8, 8), 0, uniform(-8, 8)};
        const float r = uniform(0.1f, 1.2f);
        auto near = [&] { return centre + Vector3(uniform(-2, 2), 0, uniform(-2, 2)); };
        // Fast: up to 15 units a frame, far more than any radius, so contacts happen mid-frame.
        if (kind == SPHERE && below(4) != 0) leaf.m_Vel = {uniform(-900, 900), 0, uniform(-900, 900)};
        for (int s = 0; s < leaf.m_ColliderNum; ++s) {
            if (kind == SPHERE) {
                leaf.m_Collider.emplace_back(near(), r);
            } else {
                const Vector3 a = near(), b = near() + Vector3(uniform(-4, 4), 0, uniform(-4, 4));
                leaf.m_Collider.emplace_back(a, r);
                leaf.m_Collider.emplace_back(b, r);
                if (kind == MCAPSULE) {
                    const Vector3 move{uniform(-12, 12), 0, uniform(-12, 12)};
                    leaf.m_Collider.emplace_back(a + move, r);
                    leaf.m_Collider.emplace_back(b + move + Vector3(uniform(-1, 1), 0, uniform(-1, 1)), r);
                }
            }
        }
        float xmin = 1e9f, zmin = 1e9f, xmax = -1e9f, zmax = -1e9f;
        for (const cBulletCollider& c : leaf.m_Collider) {
            xmin = std::min(xmin, c.m_Pos.x - c.m_Radius);
            zmin = std::min(zmin, c.m_Pos.z - c.m_Radius);
            xmax = std::max(xmax, c.m_Pos.x + c.m_Radius);
            zmax = std::max(zmax, c.m_Pos.z + c.m_Radius);
        }
        const float dx = leaf.m_Vel.x * dt, dz = leaf.m_Vel.z * dt;
        (dx > 0 ? xmax : xmin) += dx;
        (dz > 0 ? zmax : zmin) += dz;
        leaf.m_AABB = Rect::minMax(xmin, zmin, xmax, zmax);
        return leaf;
    }

    // This frame's leaves of a layer; with n 0 the layer keeps whatever tree it had.
    void lay(L layer, int n) {
        mbCollisionInfo& info = *infos[static_cast<size_t>(layer)];
        info.m_LeafNum = 0;
        if (n == 0) return;
        const std::vector<int> kinds = kindsOf(layer);
        const int kind = kinds[static_cast<size_t>(below(static_cast<int>(kinds.size())))];
        info.m_CollisionLeaf.clear();
        for (int i = 0; i < n; ++i) info.m_CollisionLeaf.push_back(randomLeaf(kind));
        info.BuildTree(n);
    }

    int count(L layer) const { return infos[static_cast<size_t>(layer)]->m_LeafNum; }
    const cCollisionLeaf& leaf(L layer, int i) const {
        return infos[static_cast<size_t>(layer)]->m_CollisionLeaf[static_cast<size_t>(i)];
    }
};

TEST_F(PairTable, TheFramesHitsEqualEveryPairTestedByHand) {
    int scenesWithHits = 0, staleLayersSkipped = 0, hitsSeen = 0, unitHits = 0;
    for (int scene = 0; scene < 80; ++scene) {
        for (int layer = 1; layer < COLLISION_LAYER_NUM; ++layer) {
            // A quarter of the layers stand empty this frame, over a tree an earlier frame built.
            const bool empty = below(4) == 0;
            if (empty && infos[static_cast<size_t>(layer)]->HasTree()) ++staleLayersSkipped;
            lay(static_cast<L>(layer), empty ? 0 : 1 + below(layer == int(L::PLAYER) ? 2 : 10));
        }
        const bool invincible = below(5) == 0;
        unitInfo->m_Invincible = invincible ? 1.0f : 0.0f;
        const bool noExplosion = below(2) == 0, obstacleSpec = below(2) == 0;
        man->m_PlayerInfo[0]->specialSpec = noExplosion    ? GM::eSpecialSpec::EnergyExplosionInvalid
                                            : obstacleSpec ? GM::eSpecialSpec::DamageObstacleInvalid
                                                           : GM::eSpecialSpec::None;
        const bool obstacle = !noExplosion && obstacleSpec;
        ASSERT_EQ(man->Invincible(), invincible);

        collision->CheckCollision();

        std::vector<Hit> frame, brute;
        for (const cHitInfo& h : collision->m_HitArray)
            frame.emplace_back(int(h.m_Layer1), h.m_Leaf1, int(h.m_Layer2), h.m_Leaf2, h.m_Time);
        for (const Group& g : kPairs) {
            if (count(g.first) == 0) continue;  // nothing of an empty layer is tested, old tree or not
            if (g.first == L::PLAYER && invincible) continue;
            for (L second : g.second) {
                if (count(second) == 0) continue;
                if (g.first == L::PLAYER && second == L::ENERGY_EXPLOSION && noExplosion) continue;
                if ((g.first == L::PLAYER_SPECIAL || g.first == L::SHOCK_CHAIN) &&
                    second == L::DAMAGE_OBSTACLE && !obstacle)
                    continue;
                for (int i = 0; i < count(g.first); ++i)
                    for (int j = 0; j < count(second); ++j) {
                        float t = -1;
                        Vector3 p;
                        if (collision->TestLeaves(leaf(g.first, i), leaf(second, j), t, p, 0) && t < 1)
                            brute.emplace_back(int(g.first), i, int(second), j, t);
                    }
            }
        }
        std::sort(frame.begin(), frame.end());
        std::sort(brute.begin(), brute.end());
        ASSERT_EQ(frame, brute) << "scene " << scene;

        // The resolution order: the sorted copy holds the same hits, earliest first.
        ASSERT_EQ(collision->m_HitInfo.size(), collision->m_HitArray.size());
        for (size_t k = 1; k < collision->m_HitInfo.size(); ++k)
            ASSERT_LE(collision->m_HitInfo[k - 1].m_Time, collision->m_HitInfo[k].m_Time);

        if (!brute.empty()) ++scenesWithHits;
        hitsSeen += static_cast<int>(brute.size());
        for (const Hit& h : brute) unitHits += std::get<0>(h) == int(L::PLAYER);
    }
    // The scenes are busy enough to say something.
    EXPECT_GT(scenesWithHits, 60);
    EXPECT_GT(hitsSeen, 1000);
    EXPECT_GT(unitHits, 10);
    EXPECT_GT(staleLayersSkipped, 100);
}

// The contact-only walks of the area checks find and count exactly the touching pairs.
TEST_F(PairTable, AreaWalksFindAndCountEveryTouchingPair) {
    int touching = 0;
    for (int scene = 0; scene < 60; ++scene) {
        lay(L::BARRAGE_GUARD, 1 + below(3));
        lay(L::ENEMY_BULLET, 1 + below(30));
        const auto& guard = *infos[size_t(L::BARRAGE_GUARD)];
        int expected = 0;
        for (int i = 0; i < guard.m_LeafNum; ++i)
            for (int j = 0; j < count(L::ENEMY_BULLET); ++j) {
                float t = 0;
                Vector3 p;
                expected +=
                    collision->TestLeaves(leaf(L::BARRAGE_GUARD, i), leaf(L::ENEMY_BULLET, j), t, p, 3);
            }
        GameObject* a = bullets->m_LayersObj[size_t(L::BARRAGE_GUARD)].get();
        GameObject* b = bullets->m_LayersObj[size_t(L::ENEMY_BULLET)].get();
        EXPECT_EQ(collision->CountCollisionSimple(a, b), expected) << "scene " << scene;
        EXPECT_EQ(collision->CheckCollisionSimple(a, b), expected > 0) << "scene " << scene;
        touching += expected;
    }
    EXPECT_GT(touching, 30);
}

}  // namespace
}  // namespace Braxo::Play
