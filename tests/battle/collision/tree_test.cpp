/*
 * Checks the collision layers' rectangle trees on the x-z plane: their shape after a build, and
 * the contacts that come from walking two of them against each other. A test writes leaves
 * straight into a layer's m_CollisionLeaf, builds or pends the tree with the leaf count, then
 * hands both layers to mbCollisionMan. The outcome is held against hand-worked numbers, a plain
 * second build in ReferenceTree, a loop over pairs of leaves, or the same walks over built trees.
 * Leaf rectangles must be filled in before a build, and circleLeaf sweeps them over 1/60 s, the
 * same step the tests give the manager as m_DeltaTime.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <tuple>

#include "battle/collision/collision_info.h"
#include "battle/collision/collision_man.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace Braxo::Play {
namespace {

using NodeType = cCollisionNode::eType;

// A moving sphere leaf at height 0. Its rectangle covers the circle at the start and at the end of
// one frame, so a contact along the way still has overlapping rectangles.
cCollisionLeaf circleLeaf(float x, float z, float r, Vector3 vel = {}) {
    cCollisionLeaf leaf;
    leaf.m_ColliderType = mbCollisionInfo::COLLIDER_TYPE_SPHERE;
    leaf.m_ColliderNum = 1;
    leaf.m_Collider = {cBulletCollider({x, 0, z}, r)};
    leaf.m_Vel = vel;
    // Velocity is per second, so this is the travel in one frame: 600 along x gives dx = 10. A
    // test that sets another m_DeltaTime would have rectangles that no longer fit the motion.
    const float dx = vel.x / 60, dz = vel.z / 60;
    // Rect's second axis holds z here. Taking min and max of both ends handles either direction: x
    // = 0, r = 0.5 and dx = -1 span -1.5 to 0.5.
    leaf.m_AABB = Rect::minMax(std::min(x, x + dx) - r, std::min(z, z + dz) - r, std::max(x, x + dx) + r,
                               std::max(z, z + dz) + r);
    return leaf;
}

// A capsule leaf with ends a and b of equal radius. It sets no velocity, so the rectangle covers
// the shape only where it stands. m_ColliderNum is 1 although m_Collider is given both ends.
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
    // The recursion goes left before right. As a node's left child owns the earlier part of its
    // run in m_LeafIndex, the result comes out in the order of that table.
    const cCollisionNode& n = info.m_Nodes[static_cast<size_t>(node)];
    if (n.m_Type == NodeType::LEAF) {
        std::vector<int> out;
        for (int i = 0; i < n.m_Num; ++i) out.push_back(info.m_LeafIndex[static_cast<size_t>(n.m_Idx + i)]);
        return out;
    }
    auto left = leavesUnder(info, n.m_LeftIdx);
    auto right = leavesUnder(info, n.m_RightIdx);
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

// Two layers and a manager, new for each test. Members are destroyed in reverse order, so the
// engine, declared first, outlives the objects made after it.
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
    EXPECT_EQ(a->m_Nodes[0].m_Type, NodeType::LEAF);
    EXPECT_EQ(a->m_Nodes[0].m_Num, 1);
    // Rect takes corner and size: the circle at (1, 2) with radius 0.5 starts at (0.5, 1.5) and is
    // 1 wide and 1 high.
    EXPECT_EQ(a->m_Nodes[0].m_AABB, Rect(0.5f, 1.5f, 1, 1));
}

TEST_F(TreeTest, AnOutlierDoesNotLeaveOneLeafAlone) {
    // Centres 0, 1, 2, 3 and 100: four fall below the midpoint, so the split is 5 / 2 = 2.
    for (float x : {0.0f, 1.0f, 2.0f, 3.0f, 100.0f}) a->m_CollisionLeaf.push_back(circleLeaf(x, 0, 0.1f));
    a->BuildTree(5);
    const cCollisionNode& root = a->m_Nodes[0];
    ASSERT_EQ(root.m_Type, NodeType::NODE);
    auto left = leavesUnder(*a, root.m_LeftIdx);
    auto right = leavesUnder(*a, root.m_RightIdx);
    // Sorted because only the membership of each half matters here, not the order inside it.
    std::sort(left.begin(), left.end());
    std::sort(right.begin(), right.end());
    EXPECT_EQ(left, (std::vector<int>{0, 1}));
    EXPECT_EQ(right, (std::vector<int>{2, 3, 4}));
}

TEST_F(TreeTest, EqualCentresKeepTheirOrder) {
    a->m_CollisionLeaf = {circleLeaf(0, 0, 1), circleLeaf(0, 0, 1)};
    a->BuildTree(2);
    // With equal centres neither leaf is the smaller one, so a pair must not be swapped.
    EXPECT_EQ(leavesUnder(*a, 0), (std::vector<int>{0, 1}));
}

// The build as it reads step by step: each node's rectangle gathered from its leaves through the
// leaf order, the split over a scratch list, children pushed left then right and built right first.
struct ReferenceTree {
    // Leaf numbers, permuted in place. Each node owns one contiguous run of it, and a split only
    // rearranges entries inside the parent's run.
    std::vector<int> order;
    std::vector<cCollisionNode> nodes;

    ReferenceTree(const std::vector<cCollisionLeaf>& leaves, int n) : order(static_cast<size_t>(n)) {
        for (int i = 0; i < n; ++i) order[static_cast<size_t>(i)] = i;
        // Room for the largest tree: n single-leaf nodes plus n - 1 inner ones. The table keeps
        // its size until the loop ends, which keeps the reference nd below valid.
        nodes.assign(static_cast<size_t>(n + std::max(n - 1, 1)), cCollisionNode());
        // Node 0 is the root, so children are numbered from 1.
        int next = 1;
        std::vector<std::array<int, 3>> stack{{0, 0, n}};
        while (!stack.empty()) {
            const auto [node, first, count] = stack.back();
            stack.pop_back();
            // Start values beyond the scenes' coordinates, so the first leaf replaces them all.
            // Leaves lying past 1e7 would not be gathered correctly.
            float xmin = 1e7f, zmin = 1e7f, xmax = -1e7f, zmax = -1e7f;
            for (int i = first; i < first + count; ++i) {
                const Rect& r = leaves[static_cast<size_t>(order[static_cast<size_t>(i)])].m_AABB;
                xmin = std::min(xmin, r.x), zmin = std::min(zmin, r.y);
                xmax = std::max(xmax, r.x + r.width), zmax = std::max(zmax, r.y + r.height);
            }
            cCollisionNode& nd = nodes[static_cast<size_t>(node)];
            nd.m_AABB = Rect::minMax(xmin, zmin, xmax, zmax);
            if (count < 2) {
                nd.m_Type = NodeType::LEAF, nd.m_Num = count, nd.m_Idx = first;
                continue;
            }
            nd.m_Type = NodeType::NODE;
            // The longer side decides the axis. The comparison is strict, so a square node, or one
            // whose leaves share a single point, splits along z.
            const bool splitX = nd.m_AABB.width > nd.m_AABB.height;
            // A copy of the run with its centres, needed because order is overwritten below while
            // these entries are still being read.
            std::vector<IndexValue> iv;
            for (int i = first; i < first + count; ++i) {
                const int leaf = order[static_cast<size_t>(i)];
                const Rect& r = leaves[static_cast<size_t>(leaf)].m_AABB;
                iv.push_back({leaf, splitX ? r.x + r.width * 0.5f : r.y + r.height * 0.5f});
            }
            // Strict comparisons keep the first of equal centres. imin and imax stay the same only
            // when no centre differs from the first.
            int imin = 0, imax = 0;
            for (int i = 1; i < count; ++i) {
                if (iv[static_cast<size_t>(i)].value < iv[static_cast<size_t>(imin)].value) imin = i;
                if (iv[static_cast<size_t>(i)].value > iv[static_cast<size_t>(imax)].value) imax = i;
            }
            int split = 1;
            if (count == 2) {
                if (imin != imax) {
                    order[static_cast<size_t>(first)] = iv[static_cast<size_t>(imin)].index;
                    order[static_cast<size_t>(first + 1)] = iv[static_cast<size_t>(imax)].index;
                }
            } else {
                // Centres below the midpoint fill the run from the front, the rest from the back,
                // so the upper part ends up reversed. Centres 0, 10, 2, 8 have midpoint 5 and
                // leave the order 0, 2, 3, 1 with split 2. A centre exactly on the midpoint goes
                // to the upper part.
                const float mid =
                    (iv[static_cast<size_t>(imin)].value + iv[static_cast<size_t>(imax)].value) * 0.5f;
                int front = first, back = first + count - 1;
                for (const IndexValue& e : iv)
                    order[static_cast<size_t>(e.value < mid ? front++ : back--)] = e.index;
                split = front - first;
                // Split 0 means no centre lies below the midpoint, as when all are equal; halving
                // then keeps both children non-empty. A lone leaf at the high end is halved too,
                // but a lone one at the low end stays alone: -100, 0, 1, 2 splits as 1 and 3.
                if (split == 0 || split == count - 1) split = count / 2;
            }
            // Siblings get consecutive numbers when their parent is split, before either is built.
            nd.m_LeftIdx = next++;
            nd.m_RightIdx = next++;
            // The push order fixes the numbering. With four leaves split 2 and 2, node 2 is popped
            // first and its children become 3 and 4, while those of node 1 become 5 and 6.
            // Swapping the pushes would give the same shape under other numbers and fail the
            // comparison.
            stack.push_back({nd.m_LeftIdx, first, split});
            stack.push_back({nd.m_RightIdx, first + split, count - split});
        }
        // Drops unused entries, so the size is the number of nodes made: 1 for one leaf, where two
        // were reserved.
        nodes.resize(static_cast<size_t>(next));
    }
};

// The layer's build gives the reference's tree node for node, on scenes with ties, clusters, empty
// rectangles and outliers, also when one table is rebuilt over and over with fewer leaves.
TEST_F(TreeTest, BuildMatchesTheStepByStepTree) {
    std::mt19937 rng(777);
    std::uniform_real_distribution<float> pos(-20, 20), radius(0.05f, 1.5f);
    for (int scene = 0; scene < 80; ++scene) {
        // The first ten scenes step through 1 to 10 leaves, where the special cases for one and
        // two leaves sit; later ones draw 1 to 700.
        const int n = scene < 10 ? 1 + scene : 1 + static_cast<int>(rng() % 700);
        std::vector<cCollisionLeaf> leaves;
        for (int i = 0; i < n; ++i) {
            // Kind 0 on the first leaf, and kind 3 outside each third scene, fall through to the
            // ordinary moving circle.
            const int kind = static_cast<int>(rng() % 8);
            if (kind == 0 && i > 0) {
                leaves.push_back(leaves[rng() % leaves.size()]);  // the same rectangle twice
            } else if (kind == 1) {
                leaves.push_back(circleLeaf(std::round(pos(rng)), 3, 0.5f));  // centres on a grid
            } else if (kind == 2) {
                cCollisionLeaf empty;
                empty.m_AABB = Rect();
                leaves.push_back(empty);
            } else if (kind == 3 && scene % 3 == 0) {
                // Up to 1000 units out along x, far from the cluster within 20, which forces
                // lopsided midpoints.
                leaves.push_back(circleLeaf(pos(rng) * 50, pos(rng), radius(rng)));
            } else {
                // Odd scenes are squeezed to a fifth along z, favouring splits along x.
                leaves.push_back(circleLeaf(pos(rng), pos(rng) * (scene % 2 ? 0.2f : 1), radius(rng),
                                            {pos(rng) * 30, 0, pos(rng) * 30}));
            }
        }
        // A table larger than the leaves in use, its tail stale, as the layers keep theirs.
        a->m_CollisionLeaf = leaves;
        // These large circles lie past the count given to BuildTree. If the build read them,
        // rectangles and order would differ from the reference, which sees only n leaves.
        for (int i = 0; i < 5; ++i) a->m_CollisionLeaf.push_back(circleLeaf(pos(rng), pos(rng), 9));
        a->BuildTree(n);
        const ReferenceTree want(leaves, n);
        // Checked first and fatally, since the loops below index both tables by the reference's
        // size.
        ASSERT_EQ(a->m_NodeIndex, static_cast<int>(want.nodes.size())) << "scene " << scene;
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(a->m_LeafIndex[static_cast<size_t>(i)], want.order[static_cast<size_t>(i)])
                << "scene " << scene << " place " << i;
        for (size_t i = 0; i < want.nodes.size(); ++i) {
            const cCollisionNode& got = a->m_Nodes[i];
            const cCollisionNode& ref = want.nodes[i];
            ASSERT_EQ(got.m_Type, ref.m_Type) << "scene " << scene << " node " << i;
            ASSERT_EQ(got.m_AABB, ref.m_AABB) << "scene " << scene << " node " << i;
            // Only the fields that belong to the node's type are compared.
            if (ref.m_Type == NodeType::LEAF) {
                ASSERT_EQ(got.m_Num, ref.m_Num);
                ASSERT_EQ(got.m_Idx, ref.m_Idx);
            } else {
                ASSERT_EQ(got.m_LeftIdx, ref.m_LeftIdx);
                ASSERT_EQ(got.m_RightIdx, ref.m_RightIdx);
            }
        }
    }
}

TEST_F(TreeTest, AnUntestedLayerGivesNothing) {
    // Layer A does have a leaf and a tree, so the empty result can only come from B's side.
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
        // Each seventh scene gives A a single leaf, so its root is itself a leaf.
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
                // The same rectangle test that a tree walk relies on. Without it the pair loop
                // could count contacts between leaves whose rectangles never meet.
                if (!l1.m_AABB.overlaps(l2.m_AABB)) continue;
                float t = 0;
                Vector3 p;
                // The time is a fraction of the frame, so 1 is its end and a contact there does
                // not count.
                if (man->TestLeaves(l1, l2, t, p, 0) && t < 1) brute.emplace_back(i, j, t);
            }
        // The walk meets pairs in its own order, so both lists are sorted. Times are then compared
        // exactly, and a pair reported twice would also fail.
        std::sort(tree.begin(), tree.end());
        std::sort(brute.begin(), brute.end());
        EXPECT_EQ(tree, brute) << "scene " << scene;
        if (!brute.empty()) ++scenesWithHits;
    }
    // Guards against scenes so sparse that two empty lists agree and the test proves nothing.
    EXPECT_GT(scenesWithHits, 20);
}

// A one-leaf layer against a layer whose tree waits: the four walks give what they give over built
// trees (the same hits in the same order, the same answers and counts, the same leaf hit counts),
// with the one leaf first and second. Most of them answer without building the waiting tree.
TEST_F(TreeTest, AOneLeafLayerAgainstAWaitingTreeGivesWhatTheBuiltTreesGive) {
    std::mt19937 rng(4242);
    std::uniform_real_distribution<float> pos(-20, 20), speed(-600, 600), radius(0.05f, 0.6f), big(0.2f, 9);
    man->m_DeltaTime = 1.0f / 60;
    a->m_CollisionLayer = eCollisionLayer::PLAYER;
    b->m_CollisionLayer = eCollisionLayer::ENEMY_BULLET;
    // The results of four walks over one scene. Equality is exact and includes the order of the
    // hits, which is not sorted here.
    struct Outcome {
        std::vector<std::tuple<int, int, float, float, float>> timed, contacts;
        bool simple = false;
        int count = 0;
        std::vector<int> hitsA, hitsB;
        bool operator==(const Outcome&) const = default;
    };
    int unbuilt = 0, withHits = 0, orderedUnbuilt = 0;
    for (int scene = 0; scene < 300; ++scene) {
        const int n = 1 + static_cast<int>(rng() % 300);
        const bool oneFirst = scene % 2 == 0;
        const bool edges = scene % 3 == 0;
        const float cx = pos(rng) * 0.5f, cz = pos(rng) * 0.5f, r1 = big(rng);
        // In edge scenes the one leaf stands still, so its rectangle hugs the circle and the
        // hairline overlaps below stay hairline.
        std::vector<cCollisionLeaf> one{
            circleLeaf(cx, cz, r1, edges ? Vector3() : Vector3(speed(rng) * 0.1f, 0, speed(rng) * 0.1f))};
        std::vector<cCollisionLeaf> many;
        for (int i = 0; i < n; ++i) {
            if (edges && i % 4 == 3) {
                // Circles that overlap the one leaf's by a hair on its left or right, their
                // rectangles inside its rectangle by as little.
                const float r = radius(rng),
                            hair = (rng() % 2 ? 1e-5f : 2e-6f) * (1 + static_cast<float>(rng() % 3));
                // With cx = 0, r1 = 2, r = 0.5 and hair = 1e-5, the left circle sits at -2.49999
                // and reaches 1e-5 past the edge at -2. Floats near 10 are about 1e-6 apart, so
                // such overlaps are only a few steps wide and show up any rounding difference.
                const float x = rng() % 2 ? cx - r1 - r + hair : cx + r1 + r - hair;
                many.push_back(circleLeaf(x, cz, r));
            } else {
                many.push_back(circleLeaf(pos(rng), pos(rng), radius(rng), {speed(rng), 0, speed(rng)}));
            }
        }
        auto& first = oneFirst ? a : b;
        auto& second = oneFirst ? b : a;
        first->m_CollisionLeaf = oneFirst ? one : many;
        second->m_CollisionLeaf = oneFirst ? many : one;
        const int nFirst = oneFirst ? 1 : n, nSecond = oneFirst ? n : 1;
        auto run = [&](bool pend) {
            Outcome out;
            // Runs before each of the four walks, because a walk may build a waiting tree and the
            // next must start from a waiting one again. Hit counts are zeroed so they do not add
            // up across walks.
            auto prepare = [&] {
                for (auto* info : {a.get(), b.get()})
                    for (auto& leaf : info->m_CollisionLeaf) leaf.m_Hits = 0;
                if (pend) {
                    first->PendTree(nFirst);
                    second->PendTree(nSecond);
                } else {
                    first->BuildTree(nFirst);
                    second->BuildTree(nSecond);
                }
                man->m_HitArray.clear();
            };
            auto records = [&] {
                std::vector<std::tuple<int, int, float, float, float>> r;
                for (const cHitInfo& h : man->m_HitArray)
                    r.emplace_back(h.m_Leaf1, h.m_Leaf2, h.m_Time, h.m_Pos.x, h.m_Pos.z);
                return r;
            };
            auto hits = [](const mbCollisionInfo& info) {
                std::vector<int> h;
                for (const auto& leaf : info.m_CollisionLeaf) h.push_back(leaf.m_Hits);
                return h;
            };
            auto walked = [&] {
                if (pend && (oneFirst ? b : a)->TreePending()) ++unbuilt;
            };
            prepare();
            man->CheckCollisionSub(layerA.get(), layerB.get());
            out.timed = records();
            if (pend && !out.timed.empty()) ++withHits;
            // Several contacts put in the walk's order with the tree still to be built.
            if (pend && out.timed.size() >= 2 && (oneFirst ? b : a)->TreePending()) ++orderedUnbuilt;
            walked();
            prepare();
            man->CheckCollisionSub2(layerA.get(), layerB.get());
            out.contacts = records();
            walked();
            prepare();
            out.simple = man->CheckCollisionSimple(layerA.get(), layerB.get());
            walked();
            prepare();
            out.count = man->CountCollisionSimple(layerA.get(), layerB.get());
            walked();
            // Since prepare zeroes the counts, these are the hits left by CountCollisionSimple
            // alone.
            out.hitsA = hits(*a);
            out.hitsB = hits(*b);
            return out;
        };
        const Outcome built = run(false);
        const Outcome waiting = run(true);
        ASSERT_TRUE(waiting == built)
            << "scene " << scene << ", " << n << " leaves, one leaf " << (oneFirst ? "first" : "second");
    }
    EXPECT_GT(unbuilt, 200);  // of 1,200 walks
    EXPECT_GT(withHits, 50);
    EXPECT_GT(orderedUnbuilt, 10);
}

TEST_F(TreeTest, OverlappingCirclesMeetAtTimeZeroAndADepartingOneNever) {
    man->m_DeltaTime = 1.0f / 60;
    // Starts at a value no contact gives, so the zero expected below must have been written by the
    // call.
    float t = -1;
    Vector3 p;
    EXPECT_TRUE(man->TestLeaves(circleLeaf(0, 0, 1), circleLeaf(1.5f, 0, 1), t, p, 0));
    // Centres 1.5 apart with radii adding up to 2 overlap from the start.
    EXPECT_EQ(t, 0);
    EXPECT_FALSE(man->TestLeaves(circleLeaf(0, 0, 1, {-60, 0, 0}), circleLeaf(2.5f, 0, 0.5f), t, p, 0));
    // A bullet crossing a still circle within the frame: the contact lies on the larger circle.
    EXPECT_TRUE(man->TestLeaves(circleLeaf(0, 0, 0.5f, {600, 0, 0}), circleLeaf(5, 0, 1), t, p, 0));
    // The gap is 5 - 1 - 0.5 = 3.5 and the bullet travels 600 / 60 = 10 in the frame, so they
    // touch at 0.35 of it.
    EXPECT_NEAR(t, 0.35f, 1e-4f);
    // The still circle's near edge: 5 - 1 = 4.
    EXPECT_NEAR(p.x, 4, 1e-4f);
}

}  // namespace
}  // namespace Braxo::Play
