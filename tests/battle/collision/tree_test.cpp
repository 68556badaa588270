#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "battle/collision/collision_info.h"
#include "battle/collision/collision_man.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace Braxo::Play {
namespace {

using Type = cCollisionNode::eType;

cCollisionLeaf circleLeaf(float x, float z, float r, Vector3 vel = {}) {
    cCollisionLeaf leaf;
    leaf.m_ColliderType = mbCollisionInfo::COLLIDER_TYPE_SPHERE;
    leaf.m_ColliderNum = 1;
    leaf.m_Collider = {cBulletCollider({x, 0, z}, r)};
    leaf.m_Vel = vel;
    const float dx = vel.x / 60, dz = vel.z / 60;
    leaf.m_AABB = Rect::minMax(std::min(x, x + dx) - r, std::min(z, z + dz) - r, std::max(x, x + dx) + r,
                               std::max(z, z + dz) + r);
    return leaf;
}

cCollisionLeaf capsuleLeaf(Vector3 a, Vector3 b, float r) {
    cCollisionLeaf leaf;
    leaf.m_ColliderType = mbCollisionInfo::COLLIDER_TYPE_CAPSULE;
    leaf.m_ColliderNum = 1;
    leaf.m_Collider = {cBulletCollider(a, r), cBulletCollider(b, r)};
    leaf.m_AABB = Rect::minMax(std::min(a.x, b.x) - r, std::min(a.z, b.z) - r, std::max(a.x, b.x) + r,
                               std::max(a.z, b.z) + r);
    return leaf;
}

// Leaves of one run of the tree under a node, by their numbers.
std::vector<int> leavesUnder(const mbCollisionInfo& info, int node) {
    const cCollisionNode& n = info.m_Nodes[static_cast<size_t>(node)];
    if (n.m_Type == Type::LEAF) {
        std::vector<int> out;
        for (int i = 0; i < n.m_Num; ++i) out.push_back(info.m_LeafIndex[static_cast<size_t>(n.m_Idx + i)]);
        return out;
    }
    auto left = leavesUnder(info, n.m_LeftIdx);
    auto right = leavesUnder(info, n.m_RightIdx);
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

class TreeTest : public ::testing::Test {
  protected:
    Engine engine;
    Ref<GameObject> layerA = GameObject::create("A");
    Ref<GameObject> layerB = GameObject::create("B");
    Ref<mbCollisionInfo> a = layerA->addComponent<mbCollisionInfo>();
    Ref<mbCollisionInfo> b = layerB->addComponent<mbCollisionInfo>();
    Ref<GameObject> manObject = GameObject::create("CollisionMan");
    Ref<mbCollisionMan> man = manObject->addComponent<mbCollisionMan>();
};

TEST_F(TreeTest, OneLeafMakesALeafRoot) {
    a->m_CollisionLeaf = {circleLeaf(1, 2, 0.5f)};
    a->BuildTree(1);
    EXPECT_EQ(a->m_Nodes[0].m_Type, Type::LEAF);
    EXPECT_EQ(a->m_Nodes[0].m_Num, 1);
    EXPECT_EQ(a->m_Nodes[0].m_AABB, Rect(0.5f, 1.5f, 1, 1));
}

TEST_F(TreeTest, AnOutlierDoesNotLeaveOneLeafAlone) {
    // Centres 0, 1, 2, 3 and 100: four fall below the midpoint, so the split is 5 / 2 = 2.
    for (float x : {0.0f, 1.0f, 2.0f, 3.0f, 100.0f}) a->m_CollisionLeaf.push_back(circleLeaf(x, 0, 0.1f));
    a->BuildTree(5);
    const cCollisionNode& root = a->m_Nodes[0];
    ASSERT_EQ(root.m_Type, Type::NODE);
    auto left = leavesUnder(*a, root.m_LeftIdx);
    auto right = leavesUnder(*a, root.m_RightIdx);
    std::sort(left.begin(), left.end());
    std::sort(right.begin(), right.end());
    EXPECT_EQ(left, (std::vector<int>{0, 1}));
    EXPECT_EQ(right, (std::vector<int>{2, 3, 4}));
}

TEST_F(TreeTest, EqualCentresKeepTheirOrder) {
    a->m_CollisionLeaf = {circleLeaf(0, 0, 1), circleLeaf(0, 0, 1)};
    a->BuildTree(2);
    EXPECT_EQ(leavesUnder(*a, 0), (std::vector<int>{0, 1}));
}

TEST_F(TreeTest, AnUntestedLayerGivesNothing) {
    a->m_CollisionLeaf = {circleLeaf(0, 0, 1)};
    a->BuildTree(1);
    man->m_DeltaTime = 1.0f / 60;
    man->CheckCollisionSub(layerA.get(), layerB.get());  // B never built a tree
    EXPECT_TRUE(man->m_HitArray.empty());
    EXPECT_FALSE(man->CheckCollisionSimple(layerA.get(), layerB.get()));
}

// The tree walk finds exactly the contacts of testing every pair of leaves, with the same times.
TEST_F(TreeTest, TreeHitsEqualBruteForceOnRandomScenes) {
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> pos(-20, 20), speed(-900, 900), radius(0.1f, 1.5f);
    man->m_DeltaTime = 1.0f / 60;
    int scenesWithHits = 0;
    for (int scene = 0; scene < 60; ++scene) {
        const int nA = scene % 7 == 0 ? 1 : 1 + static_cast<int>(rng() % 40);
        const int nB = 1 + static_cast<int>(rng() % 40);
        a->m_CollisionLeaf.clear();
        b->m_CollisionLeaf.clear();
        for (int i = 0; i < nA; ++i)
            a->m_CollisionLeaf.push_back(
                circleLeaf(pos(rng), pos(rng), radius(rng), {speed(rng), 0, speed(rng)}));
        for (int i = 0; i < nB; ++i) {
            if (rng() % 3 == 0) {
                const Vector3 p{pos(rng), 0, pos(rng)};
                b->m_CollisionLeaf.push_back(
                    capsuleLeaf(p, p + Vector3(pos(rng) * 0.3f, 0, pos(rng) * 0.3f), radius(rng)));
            } else {
                b->m_CollisionLeaf.push_back(
                    circleLeaf(pos(rng), pos(rng), radius(rng), {speed(rng), 0, speed(rng)}));
            }
        }
        a->m_CollisionLayer = eCollisionLayer::PLAYER_BULLET;
        b->m_CollisionLayer = eCollisionLayer::ENEMY;
        a->BuildTree(nA);
        b->BuildTree(nB);
        man->m_HitArray.clear();
        man->CheckCollisionSub(layerA.get(), layerB.get());
        std::vector<std::tuple<int, int, float>> tree, brute;
        for (const cHitInfo& hit : man->m_HitArray) tree.emplace_back(hit.m_Leaf1, hit.m_Leaf2, hit.m_Time);
        for (int i = 0; i < nA; ++i)
            for (int j = 0; j < nB; ++j) {
                const auto& l1 = a->m_CollisionLeaf[static_cast<size_t>(i)];
                const auto& l2 = b->m_CollisionLeaf[static_cast<size_t>(j)];
                if (!l1.m_AABB.overlaps(l2.m_AABB)) continue;
                float t = 0;
                Vector3 p;
                if (man->TestLeaves(l1, l2, t, p, 0) && t < 1) brute.emplace_back(i, j, t);
            }
        std::sort(tree.begin(), tree.end());
        std::sort(brute.begin(), brute.end());
        EXPECT_EQ(tree, brute) << "scene " << scene;
        if (!brute.empty()) ++scenesWithHits;
    }
    EXPECT_GT(scenesWithHits, 20);
}

TEST_F(TreeTest, OverlappingCirclesMeetAtTimeZeroAndADepartingOneNever) {
    man->m_DeltaTime = 1.0f / 60;
    float t = -1;
    Vector3 p;
    EXPECT_TRUE(man->TestLeaves(circleLeaf(0, 0, 1), circleLeaf(1.5f, 0, 1), t, p, 0));
    EXPECT_EQ(t, 0);
    EXPECT_FALSE(man->TestLeaves(circleLeaf(0, 0, 1, {-60, 0, 0}), circleLeaf(2.5f, 0, 0.5f), t, p, 0));
    // A bullet crossing a still circle within the frame: the contact lies on the larger circle.
    EXPECT_TRUE(man->TestLeaves(circleLeaf(0, 0, 0.5f, {600, 0, 0}), circleLeaf(5, 0, 1), t, p, 0));
    EXPECT_NEAR(t, 0.35f, 1e-4f);
    EXPECT_NEAR(p.x, 4, 1e-4f);
}

}  // namespace
}  // namespace Braxo::Play
