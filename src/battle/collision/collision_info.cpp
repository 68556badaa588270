/*
 * Turns the children of one layer's container into flat leaf records each frame and arranges them
 * in a binary tree of rectangles. onUpdate reaches CheckCollisionInfo, which picks a leaf builder
 * by layer, stores the leaf count and marks a tree as waiting; the nodes are made later, when
 * EnsureTree finds that mark. The leaf table, index order and nodes are reused from frame to
 * frame, so old contents can lie behind the current counts. LeafOrder repeats the tree's splitting
 * on separate arrays and must stay in step with MakeBVTree.
 */
#include "battle/collision/collision_info.h"

#include "battle/collision/collider_event.h"
#include "battle/collision/leaf_shapes.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {
// An enabled collider at or below an active object, searched in the order of
// getComponentsInChildren but ending at the first one found.
bool enabledColliderAtOrBelow(const GameObject& object) {
    // The object's own flag is enough, since the caller has checked the ancestors. An inactive
    // child ends the search of its whole branch.
    if (!object.activeSelf()) return false;
    const TypeInfo& collider = typeOf<Collider>();
    for (const auto& c : object.components())
        if (!c->isDestroyed() && c->type().isA(collider) && c->enabled()) return true;
    for (const Transform* child : object.transform().children())
        if (enabledColliderAtOrBelow(child->gameObject())) return true;
    return false;
}
}  // namespace

void mbCollisionInfo::describe(Type<mbCollisionInfo>& type) {
    type.field("m_DeepDebugDisp", &mbCollisionInfo::m_DeepDebugDisp);
    type.field("m_DebugDisp", &mbCollisionInfo::m_DebugDisp);
    type.field("m_TreeDisp", &mbCollisionInfo::m_TreeDisp);
    type.field("m_CollisionLayer", &mbCollisionInfo::m_CollisionLayer);
}

void mbCollisionInfo::onStart() {
    m_IsBulletBase = isParticleLayer(m_CollisionLayer);
    m_c1 = battleCamera();
}

void mbCollisionInfo::onUpdate() {
    m_ChildCount = static_cast<int>(transform().childCount());
    if (m_ChildCount == 0) {
        m_LeafNum = 0;
        return;
    }
    CheckCollisionInfo(false);
}

Vector3 mbCollisionInfo::FloorPos(Vector3 world) const {
    return projectToFloor(m_c1.get(), world);
}

void mbCollisionInfo::CheckCollisionInfo(bool forceParticle) {
    m_ChildCount = static_cast<int>(transform().childCount());
    const float dt = gameTime().deltaTime();
    if (!m_c1) m_c1 = battleCamera();
    int leaves = 0;
    switch (m_CollisionLayer) {
        case eCollisionLayer::ENEMY_BULLET:
        case eCollisionLayer::BREAKABLE_BULLET:
        case eCollisionLayer::PLAYER_BULLET:
        case eCollisionLayer::ITEM:
        case eCollisionLayer::SHOCK_CHAIN:
        case eCollisionLayer::OGRE:
        case eCollisionLayer::PAIR_ANNIHILATION:
            leaves = BuildParticleLeaves(dt, forceParticle);
            break;
        case eCollisionLayer::ENEMY:
            leaves = BuildEnemyLeaves(dt);
            break;
        case eCollisionLayer::PLAYER:
            leaves = BuildPlayerLeaves(dt);
            break;
        case eCollisionLayer::PLAYER_SPECIAL:
        case eCollisionLayer::PLAYER_AREA:
        case eCollisionLayer::DESTROY_ENEMY_BULLET:
        case eCollisionLayer::KASLI_CHOICE:
        case eCollisionLayer::BARRAGE_GUARD:
            leaves = BuildSpecialLeaves();
            break;
        case eCollisionLayer::MAP_GIMMICK:
        case eCollisionLayer::DAMAGE_OBSTACLE:
        case eCollisionLayer::DAMAGE_FLOOR:
        case eCollisionLayer::TOMB_STONE:
        case eCollisionLayer::BURNING_FIRE:
            leaves = BuildGimmickLeaves(dt);
            break;
        case eCollisionLayer::MONSTER_GIMMICK:
        case eCollisionLayer::PAIN_TRAIL:
        case eCollisionLayer::ENERGY_EXPLOSION:
        case eCollisionLayer::ROTATING_SAW:
            leaves = BuildOneCircleLeaves(dt);
            break;
        case eCollisionLayer::ENEMY_LASER:
        case eCollisionLayer::PLAYER_LASER:
        case eCollisionLayer::PLAYER_SHIELD:
        case eCollisionLayer::PLAYER_LASER2:
            leaves = BuildLaserLeaves(dt);
            break;
        default:
            leaves = 0;
            break;
    }
    // An empty layer keeps its old tree (built or pending) and rectangle; callers look at m_LeafNum
    // first.
    m_LeafNum = leaves;
    // The nodes wait for EnsureTree. The guard also keeps LayerBounds from storing its reversed
    // starting limits as the layer rectangle when there are no leaves.
    if (leaves >= 1) PendTree(leaves);
}

void mbCollisionInfo::PendTree(int leaves) {
    LayerBounds(leaves);
    // Kept apart from m_LeafNum because a later empty frame sets that to 0 while the waiting tree
    // still covers the older leaves, whose count BuildNodes needs.
    m_TreeLeafNum = leaves;
    m_TreePending = true;
}

void mbCollisionInfo::BuildTree(int leaves) {
    LayerBounds(leaves);
    BuildNodes(leaves);
}

// Rect's y and height hold z values here. Leaves reaching from 1 to 3 and from 2 to 6 in x give a
// layer rectangle from 1 to 6. The limits start reversed so that the first leaf replaces both.
void mbCollisionInfo::LayerBounds(int leaves) {
    m_LeafNum = leaves;
    float xmin = BIG_VAL, zmin = BIG_VAL, xmax = -BIG_VAL, zmax = -BIG_VAL;
    for (int i = 0; i < leaves; ++i) {
        const Rect& r = m_CollisionLeaf[static_cast<size_t>(i)].m_AABB;
        xmin = std::min(xmin, r.x);
        zmin = std::min(zmin, r.y);
        xmax = std::max(xmax, r.x + r.width);
        zmax = std::max(zmax, r.y + r.height);
    }
    m_AABB = Rect::minMax(xmin, zmin, xmax, zmax);
}

// With 10 leaves present and a sum of 12, two leaves are added with lists of colliderNum circles
// and the ten keep theirs, whatever their length. Growing can move the table, so references to
// leaves do not survive this call.
void mbCollisionInfo::ClearLeaf(int sum, int colliderNum) {
    if (static_cast<int>(m_CollisionLeaf.size()) >= sum) return;
    // Grown, never replaced: the old leaves keep their circle lists.
    const size_t old = m_CollisionLeaf.size();
    m_CollisionLeaf.resize(static_cast<size_t>(sum));
    for (size_t i = old; i < m_CollisionLeaf.size(); ++i) {
        cCollisionLeaf& leaf = m_CollisionLeaf[i];
        leaf.m_Collider.assign(static_cast<size_t>(std::max(colliderNum, 1)), cBulletCollider());
        leaf.m_ColliderNum = 0;
        leaf.m_ColliderType = COLLIDER_TYPE_SPHERE;
        leaf.m_AABB = Rect();
    }
}

bool mbCollisionInfo::IsColliderEnebled(const GameObject& t1) {
    // Asked for every enemy twice a frame: the search ends at the first enabled collider.
    return t1.activeInHierarchy() && enabledColliderAtOrBelow(t1);
}

Ref<SphereCollider> mbCollisionInfo::GetSphereColliderForPlayer(const GameObject& t1, bool checkEnable) {
    for (const auto& sphere : t1.getComponentsInChildren<SphereCollider>(false)) {
        if (!sphere) continue;
        const GameObject& host = sphere->gameObject();
        if (host.getComponent<mbColliderEvent>() || isLaunchCollider(host)) continue;
        if (checkEnable && !sphere->enabled()) continue;
        return sphere;
    }
    return {};
}

void mbCollisionInfo::BuildNodes(int leafNum) {
    m_TreePending = false;
    m_TreeLeafNum = leafNum;
    if (static_cast<int>(m_LeafIndex.size()) < leafNum) m_LeafIndex.resize(static_cast<size_t>(leafNum));
    for (int i = 0; i < leafNum; ++i) m_LeafIndex[static_cast<size_t>(i)] = i;
    // A binary tree with one leaf per end node has 2n - 1 nodes: 5 leaves give 5 + 4 = 9. A single
    // leaf needs one node and gets 1 + 1 = 2.
    m_NodeNum = leafNum + std::max(leafNum - 1, 1);
    // The array must have its full size before MakeBVTree starts, because that method holds a
    // reference to a node while it numbers the children. Nodes past m_NodeIndex may come from an
    // earlier build.
    if (static_cast<int>(m_Nodes.size()) < m_NodeNum)
        m_Nodes.assign(static_cast<size_t>(m_NodeNum), cCollisionNode());
    m_NodeIndex = 1;
    MakeBVTree(0, 0, leafNum);
}

Rect mbCollisionInfo::CalcAABB(const std::vector<Rect>& boxes, int first, int count) {
    float xmin = BIG_VAL, zmin = BIG_VAL, xmax = -BIG_VAL, zmax = -BIG_VAL;
    for (int i = first; i < first + count; ++i) {
        const Rect& r = boxes[static_cast<size_t>(i)];
        xmin = std::min(xmin, r.x);
        zmin = std::min(zmin, r.y);
        xmax = std::max(xmax, r.x + r.width);
        zmax = std::max(zmax, r.y + r.height);
    }
    return Rect::minMax(xmin, zmin, xmax, zmax);
}

// Reads from copies in m_Iv and m_IvBox, since index and boxes are overwritten in place and
// together. The line lies midway between the smallest and largest centre, not at the median:
// centres 3, 9, 1, 5 give 5, so 3 and 1 fill places 0 and 1 from the front, 9 and 5 fill places 3
// and 2 from the back, and the result is 2.
int mbCollisionInfo::SplitLeaves(std::vector<int32_t>& index, std::vector<Rect>& boxes, int first, int count,
                                 bool splitX) {
    if (static_cast<int>(m_Iv.size()) < count) m_Iv.resize(static_cast<size_t>(count));
    if (static_cast<int>(m_IvBox.size()) < count) m_IvBox.resize(static_cast<size_t>(count));
    float vmin = BIG_VAL, vmax = -BIG_VAL;
    int imin = 0, imax = 0;
    for (int i = 0; i < count; ++i) {
        const Rect& r = boxes[static_cast<size_t>(first + i)];
        const float v = splitX ? r.x + r.width * 0.5f : r.y + r.height * 0.5f;
        m_Iv[static_cast<size_t>(i)] = {index[static_cast<size_t>(first + i)], v};
        m_IvBox[static_cast<size_t>(i)] = r;
        if (v < vmin) {
            vmin = v;
            imin = i;
        }
        if (v > vmax) {
            vmax = v;
            imax = i;
        }
    }
    // Two leaves are put in ascending order of centre. With equal centres imin and imax both stay
    // 0, and copying would then write one leaf twice and lose the other.
    if (count == 2) {
        if (imin != imax) {
            index[static_cast<size_t>(first)] = m_Iv[static_cast<size_t>(imin)].index;
            index[static_cast<size_t>(first + 1)] = m_Iv[static_cast<size_t>(imax)].index;
            boxes[static_cast<size_t>(first)] = m_IvBox[static_cast<size_t>(imin)];
            boxes[static_cast<size_t>(first + 1)] = m_IvBox[static_cast<size_t>(imax)];
        }
        return 1;
    }
    const float mid = (vmin + vmax) * 0.5f;
    int front = first, back = first + count - 1;
    for (int i = 0; i < count; ++i) {
        const IndexValue& iv = m_Iv[static_cast<size_t>(i)];
        const int to = iv.value < mid ? front++ : back--;
        index[static_cast<size_t>(to)] = iv.index;
        boxes[static_cast<size_t>(to)] = m_IvBox[static_cast<size_t>(i)];
    }
    const int split = front - first;
    // With all centres equal split is 0, and passing that on would give one child the whole range
    // again without end. A split of count - 1 is evened out too: centres 1, 2, 3, 20 have their
    // line at 10.5, three go to the front, and the answer becomes 4 / 2 = 2.
    return split == 0 || split == count - 1 ? count / 2 : split;
}

// Uses an explicit stack instead of recursion. Both children are numbered at the split, and the
// right one, pushed last, is handled first: 3 leaves split into 1 and 2 give root 0, children 1
// and 2, and below node 2 the nodes 3 and 4. m_LeafIndex and m_NodeIndex must be set beforehand,
// as BuildNodes does.
void mbCollisionInfo::MakeBVTree(int nodeIndex, int leafIndex, int numObj) {
    if (numObj < 1) return;
    if (static_cast<int>(m_StackBuff.size()) < 3 * numObj)
        m_StackBuff.resize(static_cast<size_t>(3 * numObj));
    // Each leaf's rectangle rides beside its index as the split reorders them, so that every node
    // reads its leaves' rectangles in a row instead of from the leaf table.
    if (m_LeafBox.size() < m_LeafIndex.size()) m_LeafBox.resize(m_LeafIndex.size());
    for (int i = leafIndex; i < leafIndex + numObj; ++i)
        m_LeafBox[static_cast<size_t>(i)] =
            m_CollisionLeaf[static_cast<size_t>(m_LeafIndex[static_cast<size_t>(i)])].m_AABB;
    int top = 0;
    int node = nodeIndex, first = leafIndex, count = numObj;
    for (;;) {
        cCollisionNode& n = m_Nodes[static_cast<size_t>(node)];
        n.m_AABB = CalcAABB(m_LeafBox, first, count);
        if (count < MIN_OBJECTS_PER_LEAF + 1) {
            // m_Idx is a place in m_LeafIndex, not a leaf number. The child indices of a LEAF,
            // like m_Num and m_Idx of a NODE, may be left from an earlier build, so m_Type has to
            // be read first.
            n.m_Type = cCollisionNode::eType::LEAF;
            n.m_Num = count;
            n.m_Idx = first;
        } else {
            n.m_Type = cCollisionNode::eType::NODE;
            // Splits across the longer side, and along z when both are equal. The reordering stays
            // within the range, so a start and a count describe each child: first 4, count 5 and
            // split 2 give places 4 to 5 and 6 to 8.
            const int split =
                SplitLeaves(m_LeafIndex, m_LeafBox, first, count, n.m_AABB.width > n.m_AABB.height);
            const int left = m_NodeIndex++;
            const int right = m_NodeIndex++;
            n.m_LeftIdx = left;
            n.m_RightIdx = right;
            auto push = [&](int a, int b, int c) {
                if (top + 3 > static_cast<int>(m_StackBuff.size()))
                    m_StackBuff.resize(m_StackBuff.size() * 2 + 3);
                m_StackBuff[static_cast<size_t>(top++)] = a;
                m_StackBuff[static_cast<size_t>(top++)] = b;
                m_StackBuff[static_cast<size_t>(top++)] = c;
            };
            push(left, first, split);
            push(right, first + split, count - split);
        }
        if (top == 0) break;
        count = m_StackBuff[static_cast<size_t>(--top)];
        first = m_StackBuff[static_cast<size_t>(--top)];
        node = m_StackBuff[static_cast<size_t>(--top)];
    }
}

// Each entry of leaves must be below m_TreeLeafNum, as it indexes the mark table directly.
// SplitLeaves still uses the shared m_Iv and m_IvBox, but it refills them on each call, so the
// later build is not affected.
void mbCollisionInfo::LeafOrder(const std::vector<int>& leaves, std::vector<int>& positions) {
    const size_t total = static_cast<size_t>(std::max(m_TreeLeafNum, 0));
    m_OrderIndex.resize(total);
    m_OrderBox.resize(total);
    m_OrderMark.assign(total, 0);
    for (size_t i = 0; i < total; ++i) {
        m_OrderIndex[i] = static_cast<int>(i);
        m_OrderBox[i] = m_CollisionLeaf[i].m_AABB;
    }
    for (int leaf : leaves) m_OrderMark[static_cast<size_t>(leaf)] = 1;
    auto marked = [&](int first, int count) {
        for (int i = first; i < first + count; ++i)
            if (m_OrderMark[static_cast<size_t>(m_OrderIndex[static_cast<size_t>(i)])]) return true;
        return false;
    };
    // The same splits as MakeBVTree, node for node, on the nodes that hold one of the leaves.
    m_OrderStack.clear();
    int first = 0, count = static_cast<int>(total);
    for (;;) {
        // Ranges can be handled in any order, since a split touches its own entries alone. A half
        // without a marked leaf is dropped unsplit and its entries are not in final order; a
        // marked leaf's place is final once its range is down to one.
        if (count >= MIN_OBJECTS_PER_LEAF + 1) {
            const Rect box = CalcAABB(m_OrderBox, first, count);
            const int split = SplitLeaves(m_OrderIndex, m_OrderBox, first, count, box.width > box.height);
            if (marked(first, split)) {
                m_OrderStack.push_back(first);
                m_OrderStack.push_back(split);
            }
            if (marked(first + split, count - split)) {
                m_OrderStack.push_back(first + split);
                m_OrderStack.push_back(count - split);
            }
        }
        if (m_OrderStack.empty()) break;
        count = m_OrderStack.back();
        m_OrderStack.pop_back();
        first = m_OrderStack.back();
        m_OrderStack.pop_back();
    }
    positions.assign(leaves.size(), 0);
    for (size_t i = 0; i < total; ++i) {
        const int leaf = m_OrderIndex[i];
        if (!m_OrderMark[static_cast<size_t>(leaf)]) continue;
        for (size_t q = 0; q < leaves.size(); ++q)
            if (leaves[q] == leaf) positions[q] = static_cast<int>(i);
    }
}

}  // namespace Braxo::Play
