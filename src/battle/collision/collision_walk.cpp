// The pair tests: two layers' trees walked together with an explicit stack, and the exact test of
// two leaves that gives a time of impact within the frame and a contact point.
#include "battle/collision/collision_man.h"
#include "battle/party/calc.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Braxo::Play {

namespace {

using NodeType = cCollisionNode::eType;

Vector3 lerp3(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}

// A point at parameter w along a moving capsule taken at time u, and its motion over the frame.
Vector3 movingPoint(const std::vector<cBulletCollider>& c, size_t base, float u, float w) {
    return lerp3(lerp3(c[base].m_Pos, c[base + 2].m_Pos, u), lerp3(c[base + 1].m_Pos, c[base + 3].m_Pos, u),
                 w);
}
Vector3 movingPointMotion(const std::vector<cBulletCollider>& c, size_t base, float w) {
    return lerp3(c[base + 2].m_Pos, c[base + 3].m_Pos, w) - lerp3(c[base].m_Pos, c[base + 1].m_Pos, w);
}

size_t circlesPerShape(int type) {
    return type == mbCollisionInfo::COLLIDER_TYPE_SPHERE    ? 1
           : type == mbCollisionInfo::COLLIDER_TYPE_CAPSULE ? 2
                                                            : 4;
}

}  // namespace

bool mbCollisionMan::StartWalk(GameObject* layer1, GameObject* layer2) {
    m_ci1 = layer1 ? layer1->getComponent<mbCollisionInfo>().get() : nullptr;
    m_ci2 = layer2 ? layer2->getComponent<mbCollisionInfo>().get() : nullptr;
    if (!m_ci1 || !m_ci2 || !m_ci1->HasTree() || !m_ci2->HasTree()) return false;
    return m_ci1->m_AABB.overlaps(m_ci2->m_AABB);
}

void mbCollisionMan::EnsureTrees() {
    m_ci1->EnsureTree();
    m_ci2->EnsureTree();
}

// The unit, its danger area and the party's other area layers are one leaf each, tested against
// layers of hundreds (the enemy bullets). Each walk below first tests that leaf against the other
// layer's leaves one by one; where that settles what the walk would find (no contact at all, or
// the one contact of a walk that records it), the other layer's tree is not built. Where the order
// of several contacts matters, or a contact sits too near a rectangle's edge to be sure of, the
// trees are built and walked as always.
void mbCollisionMan::CheckCollisionSub(GameObject* layer1, GameObject* layer2) {
    if (!StartWalk(layer1, layer2)) return;
    m_ScanContacts.clear();
    const OneLeafScan scan = ScanOneLeaf(0, std::numeric_limits<int>::max(), false, &m_ScanContacts);
    if (scan.usable && !scan.uncertain) {
        RecordInWalkOrder(m_ScanContacts, true);
        return;
    }
    EnsureTrees();
    BVHCollision(0, 0);
}

void mbCollisionMan::CheckCollisionSub2(GameObject* layer1, GameObject* layer2) {
    if (!StartWalk(layer1, layer2)) return;
    m_ScanContacts.clear();
    const OneLeafScan scan = ScanOneLeaf(3, std::numeric_limits<int>::max(), false, &m_ScanContacts);
    if (scan.usable && !scan.uncertain) {
        RecordInWalkOrder(m_ScanContacts, false);
        return;
    }
    EnsureTrees();
    BVHCollision2(0, 0);
}

// A walk of the one leaf's tree against the other meets the other layer's leaves depth first, left
// before right, which is the order they stand in below the root once the tree is built. Several
// contacts are put in that order by splitting only the nodes above them (LeafOrder), so the
// layer's tree is still left to be built when a walk needs all of it.
void mbCollisionMan::RecordInWalkOrder(std::vector<ScanContact>& contacts, bool timed) {
    if (contacts.size() >= 2) {
        mbCollisionInfo& many = m_ci1->TreeIsOneLeaf() ? *m_ci2 : *m_ci1;
        m_ScanLeaves.clear();
        for (const ScanContact& c : contacts) m_ScanLeaves.push_back(c.many);
        many.LeafOrder(m_ScanLeaves, m_ScanOrder);
        for (size_t i = 0; i < contacts.size(); ++i) contacts[i].many = m_ScanOrder[i];
        std::sort(contacts.begin(), contacts.end(),
                  [](const ScanContact& x, const ScanContact& y) { return x.many < y.many; });
    }
    const eCollisionLayer l1 = m_ci1->m_CollisionLayer, l2 = m_ci2->m_CollisionLayer;
    for (const ScanContact& c : contacts) {
        if (timed)
            SetHitInfo(c.time, l1, c.leaf1, l2, c.leaf2, c.pos);
        else
            SetHitInfo(0, l1, c.leaf1, l2, c.leaf2);
    }
}

bool mbCollisionMan::CheckCollisionSimple(GameObject* layer1, GameObject* layer2) {
    if (!StartWalk(layer1, layer2)) return false;
    // The walk counts its first contact on that contact's first-layer leaf: which one that is, only
    // the walk can say unless the first layer is the one leaf.
    const bool firstIsOne = m_ci1->TreeIsOneLeaf();
    const OneLeafScan scan = ScanOneLeaf(3, 1, firstIsOne);
    if (scan.usable && !scan.uncertain && scan.contacts == 0) return false;
    if (scan.usable && firstIsOne && scan.contacts > 0) {
        m_ci1->m_CollisionLeaf[static_cast<size_t>(scan.leaf1)].m_Hits++;
        return true;
    }
    EnsureTrees();
    return BVHCollisionSimple(0, 0);
}

int mbCollisionMan::CountCollisionSimple(GameObject* layer1, GameObject* layer2) {
    if (!StartWalk(layer1, layer2)) return 0;
    // Each contact counts on its first-layer leaf: all on the one leaf when the first layer is it.
    if (m_ci1->TreeIsOneLeaf()) {
        const OneLeafScan scan = ScanOneLeaf(3, std::numeric_limits<int>::max(), false);
        if (scan.usable && !scan.uncertain) {
            if (scan.contacts > 0)
                m_ci1->m_CollisionLeaf[static_cast<size_t>(scan.leaf1)].m_Hits += scan.contacts;
            return scan.contacts;
        }
    }
    EnsureTrees();
    return BVHCollisionCount(0, 0);
}

namespace {

// How far a node's rectangle may fall short of a leaf below it: its far edges are worked out as
// minimum plus width, each rounded, so they can lie a rounding of the layer's largest coordinate
// inside the leaf's own. A few times that bound.
float roundingMargin(const mbCollisionInfo& layer) {
    float largest = 0;
    for (int j = 0; j < layer.m_TreeLeafNum; ++j) {
        const Rect& r = layer.m_CollisionLeaf[static_cast<size_t>(j)].m_AABB;
        largest = std::max(
            {largest, std::abs(r.x), std::abs(r.y), std::abs(r.x + r.width), std::abs(r.y + r.height)});
    }
    return 1e-6f * (1 + largest);
}

// The node rectangle overlaps the leaf rectangle with room to spare on every side, so that it
// overlaps every node above that leaf too.
bool surelyOverlaps(const Rect& node, const Rect& leaf, float margin) {
    if (!(leaf.width >= 0 && leaf.height >= 0)) return false;
    return leaf.x < node.xMax() && leaf.y < node.yMax() && leaf.x + leaf.width - margin > node.xMin() &&
           leaf.y + leaf.height - margin > node.yMin();
}

}  // namespace

mbCollisionMan::OneLeafScan mbCollisionMan::ScanOneLeaf(int flags, int enough, bool keepOnUncertain,
                                                        std::vector<ScanContact>* all) {
    OneLeafScan scan;
    mbCollisionInfo& a = *m_ci1;
    mbCollisionInfo& b = *m_ci2;
    const bool firstIsOne = a.TreeIsOneLeaf();
    if (firstIsOne == b.TreeIsOneLeaf()) return scan;
    mbCollisionInfo& one = firstIsOne ? a : b;
    mbCollisionInfo& many = firstIsOne ? b : a;
    if (!many.TreePending()) return scan;
    one.EnsureTree();
    scan.usable = true;
    const cCollisionNode& root = one.m_Nodes[0];
    const int oneIndex = one.m_LeafIndex[static_cast<size_t>(root.m_Idx)];
    const cCollisionLeaf& oneLeaf = one.m_CollisionLeaf[static_cast<size_t>(oneIndex)];
    float margin = -1;
    for (int j = 0; j < many.m_TreeLeafNum; ++j) {
        const cCollisionLeaf& other = many.m_CollisionLeaf[static_cast<size_t>(j)];
        const cCollisionLeaf& leaf1 = firstIsOne ? oneLeaf : other;
        const cCollisionLeaf& leaf2 = firstIsOne ? other : oneLeaf;
        if (!leaf1.m_AABB.overlaps(leaf2.m_AABB)) continue;
        float t = 0;
        Vector3 pos;
        if (!TestLeaves(leaf1, leaf2, t, pos, flags)) continue;
        if (flags == 0 && !(t < 1)) continue;  // the timed walk records only contacts before the end
        if (margin < 0) margin = roundingMargin(many);
        if (!surelyOverlaps(root.m_AABB, other.m_AABB, margin)) {
            scan.uncertain = true;
            if (!keepOnUncertain) return scan;
            continue;
        }
        if (scan.contacts++ == 0) {
            scan.leaf1 = firstIsOne ? oneIndex : j;
            scan.leaf2 = firstIsOne ? j : oneIndex;
            scan.time = t;
            scan.pos = pos;
        }
        if (all) all->push_back({firstIsOne ? oneIndex : j, firstIsOne ? j : oneIndex, j, t, pos});
        if (scan.contacts >= enough) return scan;
    }
    return scan;
}

void mbCollisionMan::SetHitInfo(float t, eCollisionLayer layer1, int leaf1, eCollisionLayer layer2, int leaf2,
                                Vector3 pos) {
    m_HitArray.emplace_back(t, layer1, leaf1, layer2, leaf2, pos);
    m_ci1->m_CollisionLeaf[static_cast<size_t>(leaf1)].m_Hits++;
    m_ci2->m_CollisionLeaf[static_cast<size_t>(leaf2)].m_Hits++;
}

// mode 0: timed hits; 1: contact-only hits; 2: stop at the first contact; 3: count contacts.
namespace {
template <class OnContact>
int walkTrees(mbCollisionMan& man, std::vector<std::pair<int32_t, int32_t>>& stack, int node1, int node2,
              int flags, OnContact&& onContact) {
    mbCollisionInfo& a = *man.m_ci1;
    mbCollisionInfo& b = *man.m_ci2;
    stack.clear();
    int contacts = 0;
    std::pair<int32_t, int32_t> current{node1, node2};
    for (;;) {
        const cCollisionNode& n1 = a.m_Nodes[static_cast<size_t>(current.first)];
        const cCollisionNode& n2 = b.m_Nodes[static_cast<size_t>(current.second)];
        man.m_AABBTestCount++;
        bool descended = false;
        if (n1.m_AABB.overlaps(n2.m_AABB)) {
            if (n1.m_Type == NodeType::NODE || n2.m_Type == NodeType::NODE) {
                bool first;
                if (n2.m_Type == NodeType::LEAF)
                    first = true;
                else if (n1.m_Type == NodeType::LEAF)
                    first = false;
                else
                    first = n1.m_AABB.width > n2.m_AABB.width || n1.m_AABB.height > n2.m_AABB.height;
                if (first) {
                    stack.emplace_back(n1.m_RightIdx, current.second);
                    current = {n1.m_LeftIdx, current.second};
                } else {
                    stack.emplace_back(current.first, n2.m_RightIdx);
                    current = {current.first, n2.m_LeftIdx};
                }
                descended = true;
            } else {
                for (int i = 0; i < n1.m_Num; ++i) {
                    const int l1 = a.m_LeafIndex[static_cast<size_t>(n1.m_Idx + i)];
                    const cCollisionLeaf& leaf1 = a.m_CollisionLeaf[static_cast<size_t>(l1)];
                    for (int j = 0; j < n2.m_Num; ++j) {
                        const int l2 = b.m_LeafIndex[static_cast<size_t>(n2.m_Idx + j)];
                        const cCollisionLeaf& leaf2 = b.m_CollisionLeaf[static_cast<size_t>(l2)];
                        man.m_AABBTestCount++;
                        if (!leaf1.m_AABB.overlaps(leaf2.m_AABB)) continue;
                        man.m_TestCount++;
                        float t = 0;
                        Vector3 pos;
                        if (!man.TestLeaves(leaf1, leaf2, t, pos, flags)) continue;
                        ++contacts;
                        if (!onContact(t, l1, l2, pos)) return contacts;
                    }
                }
            }
        }
        if (descended) continue;
        if (stack.empty()) break;
        current = stack.back();
        stack.pop_back();
    }
    return contacts;
}
}  // namespace

void mbCollisionMan::BVHCollision(int node1, int node2) {
    const eCollisionLayer l1 = m_ci1->m_CollisionLayer, l2 = m_ci2->m_CollisionLayer;
    walkTrees(*this, m_WalkStack, node1, node2, 0, [&](float t, int a, int b, Vector3 pos) {
        if (t < 1) SetHitInfo(t, l1, a, l2, b, pos);
        return true;
    });
}

void mbCollisionMan::BVHCollision2(int node1, int node2) {
    const eCollisionLayer l1 = m_ci1->m_CollisionLayer, l2 = m_ci2->m_CollisionLayer;
    walkTrees(*this, m_WalkStack, node1, node2, 3, [&](float, int a, int b, Vector3) {
        SetHitInfo(0, l1, a, l2, b);
        return true;
    });
}

bool mbCollisionMan::BVHCollisionSimple(int node1, int node2) {
    bool found = false;
    walkTrees(*this, m_WalkStack, node1, node2, 3, [&](float, int a, int, Vector3) {
        m_ci1->m_CollisionLeaf[static_cast<size_t>(a)].m_Hits++;
        found = true;
        return false;
    });
    return found;
}

int mbCollisionMan::BVHCollisionCount(int node1, int node2) {
    return walkTrees(*this, m_WalkStack, node1, node2, 3, [&](float, int a, int, Vector3) {
        m_ci1->m_CollisionLeaf[static_cast<size_t>(a)].m_Hits++;
        return true;
    });
}

// The pair is taken with the lower shape kind first; the time and point are not swapped back.
bool mbCollisionMan::TestLeaves(const cCollisionLeaf& leafA, const cCollisionLeaf& leafB, float& t,
                                Vector3& contactPos, int flags) {
    if (leafB.m_ColliderType < leafA.m_ColliderType) return TestLeavesSub(leafB, leafA, t, contactPos, flags);
    return TestLeavesSub(leafA, leafB, t, contactPos, flags);
}

bool mbCollisionMan::TestLeavesSub(const cCollisionLeaf& l0, const cCollisionLeaf& l1, float& t,
                                   Vector3& contactPos, int flags) {
    if (l0.m_ColliderNum <= 0) return false;
    constexpr int SPHERE = mbCollisionInfo::COLLIDER_TYPE_SPHERE;
    constexpr int CAPSULE = mbCollisionInfo::COLLIDER_TYPE_CAPSULE;
    float best = 100, bestSecond = 100;
    Vector3 p0, d0rec, p1, d1rec;
    float r0 = 1, r1 = 1;
    bool circle0 = false, circle1 = false;  // recorded at the frame's start, with the whole frame's motion
    const Vector3 d0 = l0.m_Vel * m_DeltaTime;
    const Vector3 d1 = l1.m_Vel * m_DeltaTime;
    const size_t k0 = circlesPerShape(l0.m_ColliderType), k1 = circlesPerShape(l1.m_ColliderType);
    const auto& c0 = l0.m_Collider;
    const auto& c1 = l1.m_Collider;
    for (int o = 0; o < l0.m_ColliderNum; ++o) {
        const size_t b0 = static_cast<size_t>(o) * k0;
        if (b0 + k0 > c0.size()) break;
        for (int c = 0; c < l1.m_ColliderNum; ++c) {
            const size_t b1 = static_cast<size_t>(c) * k1;
            if (b1 + k1 > c1.size()) break;
            const float ra = c0[b0].m_Radius, rb = c1[b1].m_Radius;
            float tt = 0, u = 0, s0 = 0, s1 = 0;
            bool hit = false, take = false;
            if (l0.m_ColliderType == SPHERE && l1.m_ColliderType == SPHERE) {
                hit = cCalc::TestMovingSpheres(c0[b0], c1[b1], d0, d1, tt) && tt <= 1;
                take = hit && tt < best;
                if (take) {
                    p0 = c0[b0].m_Pos, d0rec = d0, p1 = c1[b1].m_Pos, d1rec = d1;
                    circle0 = circle1 = true;
                }
            } else if (l0.m_ColliderType == SPHERE && l1.m_ColliderType == CAPSULE) {
                const Vector3 path[2] = {c0[b0].m_Pos, c0[b0].m_Pos + d0};
                const Vector3 cap[2] = {c1[b1].m_Pos, c1[b1 + 1].m_Pos};
                hit = cCalc::TestMSphereCapsule(path, cap, ra, rb, tt, u) && tt <= 1;
                take = hit && (tt < best || (tt == best && u < bestSecond));
                if (take) {
                    bestSecond = u;
                    p0 = c0[b0].m_Pos, d0rec = d0, p1 = lerp3(cap[0], cap[1], u), d1rec = {};
                    circle0 = true, circle1 = false;
                }
            } else if (l0.m_ColliderType == CAPSULE && l1.m_ColliderType == CAPSULE) {
                const Vector3 capA[2] = {c0[b0].m_Pos, c0[b0 + 1].m_Pos};
                const Vector3 capB[2] = {c1[b1].m_Pos, c1[b1 + 1].m_Pos};
                hit = cCalc::TestCapsules(capA, capB, ra, rb, tt, s1) && tt <= 1;
                take = hit && (tt < best || s1 < bestSecond);
                if (take) {
                    bestSecond = s1;
                    p0 = lerp3(capA[0], capA[1], tt), p1 = lerp3(capB[0], capB[1], s1);
                    d0rec = d1rec = {};
                    circle0 = circle1 = false;
                }
            } else if (l0.m_ColliderType == SPHERE) {
                const Vector3 path[2] = {c0[b0].m_Pos, c0[b0].m_Pos + d0};
                const Vector3 cap[4] = {c1[b1].m_Pos, c1[b1 + 1].m_Pos, c1[b1 + 2].m_Pos, c1[b1 + 3].m_Pos};
                float w = 0;
                hit = cCalc::TestMSphereMCapsule(path, cap, ra, rb, tt, u, w) && tt <= 1;
                take = hit && (tt < best || (tt == best && u < bestSecond));
                if (take) {
                    bestSecond = u;
                    p0 = c0[b0].m_Pos, d0rec = d0;
                    p1 = movingPoint(c1, b1, u, w), d1rec = movingPointMotion(c1, b1, w);
                    circle0 = true, circle1 = false;
                }
            } else {
                Vector3 capA[4];
                if (l0.m_ColliderType == CAPSULE)
                    capA[0] = capA[2] = c0[b0].m_Pos, capA[1] = capA[3] = c0[b0 + 1].m_Pos;
                else
                    for (size_t i = 0; i < 4; ++i) capA[i] = c0[b0 + i].m_Pos;
                const Vector3 capB[4] = {c1[b1].m_Pos, c1[b1 + 1].m_Pos, c1[b1 + 2].m_Pos, c1[b1 + 3].m_Pos};
                float t1 = 0;
                hit = cCalc::TestMCapsules(capA, capB, ra, rb, tt, t1, s0, s1) && tt <= 1;
                take = hit && tt < best;
                if (take) {
                    if (l0.m_ColliderType == CAPSULE) {
                        p0 = lerp3(capA[0], capA[1], s0), d0rec = {};
                    } else {
                        p0 = movingPoint(c0, b0, tt, s0), d0rec = movingPointMotion(c0, b0, s0);
                    }
                    p1 = movingPoint(c1, b1, t1, s1), d1rec = movingPointMotion(c1, b1, s1);
                    circle0 = circle1 = false;
                }
            }
            if (hit && (flags & 1)) {
                t = tt;
                return true;
            }
            if (take) {
                best = tt;
                r0 = ra, r1 = rb;
            }
        }
    }
    if (best > 1) return false;
    t = best;
    if (flags & 2) return true;
    // Circle centres are advanced to the moment of impact; capsule points were taken there already.
    const Vector3 a = circle0 ? p0 + d0rec * best : p0;
    const Vector3 b = circle1 ? p1 + d1rec * best : p1;
    const Vector3 ab{b.x - a.x, 0, b.z - a.z};
    const float dist = ab.magnitude();
    if (dist <= 0) {
        contactPos = r0 > r1 ? a : b;
    } else if (r0 > r1) {
        contactPos = a + (b - a) * (r0 / dist);
    } else {
        contactPos = b + (a - b) * (r1 / dist);
    }
    return true;
}

}  // namespace Braxo::Play
