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
    if (leaves >= 1) PendTree(leaves);
}

void mbCollisionInfo::PendTree(int leaves) {
    LayerBounds(leaves);
    m_TreeLeafNum = leaves;
    m_TreePending = true;
}

void mbCollisionInfo::BuildTree(int leaves) {
    LayerBounds(leaves);
    BuildNodes(leaves);
}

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
    m_NodeNum = leafNum + std::max(leafNum - 1, 1);
    if (static_cast<int>(m_Nodes.size()) < m_NodeNum)
        m_Nodes.assign(static_cast<size_t>(m_NodeNum), cCollisionNode());
    m_NodeIndex = 1;
    MakeBVTree(0, 0, leafNum);
}

void mbCollisionInfo::RunBounds::add(const Rect& r) {
    xmin = std::min(xmin, r.x);
    zmin = std::min(zmin, r.y);
    xmax = std::max(xmax, r.x + r.width);
    zmax = std::max(zmax, r.y + r.height);
    const float cx = r.x + r.width * 0.5f, cz = r.y + r.height * 0.5f;
    if (cx < cxmin) cxmin = cx;
    if (cx > cxmax) cxmax = cx;
    if (cz < czmin) czmin = cz;
    if (cz > czmax) czmax = cz;
}

mbCollisionInfo::RunBounds mbCollisionInfo::Gather(const std::vector<BuildEntry>& row, int first, int count) {
    RunBounds b;
    for (int i = first; i < first + count; ++i) b.add(row[static_cast<size_t>(i)].box);
    return b;
}

// Each node's run of leaves lies in one of two rows; its split writes the children's runs into the
// other row and works out their rectangles and centre ranges on the way, so that a node is one pass
// over its leaves. The nodes, their numbers and the leaf order are those of splitting the leaf
// order in place with the rectangles gathered afresh for every node.
void mbCollisionInfo::MakeBVTree(int nodeIndex, int leafIndex, int numObj) {
    if (numObj < 1) return;
    const size_t end = static_cast<size_t>(leafIndex + numObj);
    for (auto& row : m_BuildRows)
        if (row.size() < end) row.resize(end);
    for (int i = leafIndex; i < leafIndex + numObj; ++i) {
        const int leaf = m_LeafIndex[static_cast<size_t>(i)];
        m_BuildRows[0][static_cast<size_t>(i)] = {m_CollisionLeaf[static_cast<size_t>(leaf)].m_AABB, leaf};
    }
    m_BuildStack.clear();
    m_BuildStack.push_back({nodeIndex, leafIndex, numObj, 0, Gather(m_BuildRows[0], leafIndex, numObj)});
    while (!m_BuildStack.empty()) {
        const BuildTask task = m_BuildStack.back();
        m_BuildStack.pop_back();
        const int first = task.first, count = task.count;
        const std::vector<BuildEntry>& src = m_BuildRows[task.row];
        cCollisionNode& n = m_Nodes[static_cast<size_t>(task.node)];
        const RunBounds& b = task.bounds;
        n.m_AABB = Rect::minMax(b.xmin, b.zmin, b.xmax, b.zmax);
        if (count < MIN_OBJECTS_PER_LEAF + 1) {
            n.m_Type = cCollisionNode::eType::LEAF;
            n.m_Num = count;
            n.m_Idx = first;
            for (int i = first; i < first + count; ++i)
                m_LeafIndex[static_cast<size_t>(i)] = src[static_cast<size_t>(i)].leaf;
            continue;
        }
        n.m_Type = cCollisionNode::eType::NODE;
        const bool splitX = n.m_AABB.width > n.m_AABB.height;
        auto centre = [splitX](const Rect& r) {
            return splitX ? r.x + r.width * 0.5f : r.y + r.height * 0.5f;
        };
        const int left = m_NodeIndex++;
        const int right = m_NodeIndex++;
        n.m_LeftIdx = left;
        n.m_RightIdx = right;
        if (count == 2) {
            // The smaller centre first; equal centres keep their order.
            const BuildEntry& e0 = src[static_cast<size_t>(first)];
            const BuildEntry& e1 = src[static_cast<size_t>(first + 1)];
            float vmin = BIG_VAL, vmax = -BIG_VAL;
            int imin = 0, imax = 0;
            const float v[2] = {centre(e0.box), centre(e1.box)};
            for (int i = 0; i < 2; ++i) {
                if (v[i] < vmin) vmin = v[i], imin = i;
                if (v[i] > vmax) vmax = v[i], imax = i;
            }
            const bool swap = imin != imax && imin == 1;
            const BuildEntry& lo = swap ? e1 : e0;
            const BuildEntry& hi = swap ? e0 : e1;
            RunBounds lb, hb;
            lb.add(lo.box);
            hb.add(hi.box);
            m_BuildRows[1 - task.row][static_cast<size_t>(first)] = lo;
            m_BuildRows[1 - task.row][static_cast<size_t>(first + 1)] = hi;
            m_BuildStack.push_back({left, first, 1, 1 - task.row, lb});
            m_BuildStack.push_back({right, first + 1, 1, 1 - task.row, hb});
            continue;
        }
        std::vector<BuildEntry>& dst = m_BuildRows[1 - task.row];
        const float vmin = splitX ? b.cxmin : b.czmin, vmax = splitX ? b.cxmax : b.czmax;
        const float mid = (vmin + vmax) * 0.5f;
        RunBounds fb, bb;
        int front = first, back = first + count - 1;
        for (int i = first; i < first + count; ++i) {
            const BuildEntry& e = src[static_cast<size_t>(i)];
            if (centre(e.box) < mid) {
                dst[static_cast<size_t>(front++)] = e;
                fb.add(e.box);
            } else {
                dst[static_cast<size_t>(back--)] = e;
                bb.add(e.box);
            }
        }
        int split = front - first;
        if (split == 0 || split == count - 1) {
            split = count / 2;
            fb = Gather(dst, first, split);
            bb = Gather(dst, first + split, count - split);
        }
        m_BuildStack.push_back({left, first, split, 1 - task.row, fb});
        m_BuildStack.push_back({right, first + split, count - split, 1 - task.row, bb});
    }
}

}  // namespace Braxo::Play
