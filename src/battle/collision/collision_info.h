// The collision leaves and the bounding-volume tree of one collision layer, rebuilt every frame by the
// layer's container. A leaf is a flat record on the floor plane: up to a few circles (or capsules made
// of circle pairs), a rectangle that covers them over the frame's motion, and a velocity. The
// collision manager only reads leaves and trees; the engine's colliders serve here as shape data.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "battle/bullets/bullet_records.h"
#include "battle/collision/info.h"
#include "engine/scene/component.h"

namespace Braxo {
class Camera;
class Collider;
class SphereCollider;
}  // namespace Braxo

namespace Braxo::Play {

class mbBulletBase;

struct cCollisionLeaf {
    int32_t m_ObjIdx = 0;   // instance id of the bullet container or of the child object
    int32_t m_PartIdx = 0;  // particle index, capsule index of an obstacle, else 0
    int32_t m_Hits = 0;
    int16_t m_ColliderNum = 0;   // circles for SPHERE, capsules for CAPSULE and MCAPSULE
    int16_t m_ColliderType = 0;  // COLLIDER_TYPE_*
    Rect m_AABB;                 // x, z minimum; width in x, height in z
    std::vector<cBulletCollider> m_Collider;
    Vector3 m_Vel;  // world units per second
};

struct cCollisionNode {
    enum class eType : int32_t { LEAF = 0, NODE = 1 };
    eType m_Type = eType::LEAF;
    int32_t m_Num = 0;
    int32_t m_Idx = 0;
    int32_t m_LeftIdx = 0;
    int32_t m_RightIdx = 0;
    Rect m_AABB;
};

struct IndexValue {
    int32_t index = 0;
    float value = 0;
};

class mbCollisionInfo final : public Component {
    BRAXO_OBJECT(mbCollisionInfo, Component)
  public:
    static constexpr int COLLIDER_TYPE_SPHERE = 0;
    static constexpr int COLLIDER_TYPE_CAPSULE = 1;
    static constexpr int COLLIDER_TYPE_MCAPSULE = 2;
    static constexpr float BIG_VAL = 10000000;
    static constexpr float GIMMICK_GRID_SIZE = 4;
    static constexpr int CIRCLE_SEG = 36;
    static constexpr int SPECIAL_COLLIDER_NUM = 64;
    static constexpr int MAX_COLLIDER_NUM = 4;
    static constexpr int LASER_COLLIDER_NUM = 8;
    static constexpr int GIMMICK_COLLIDER_NUM = 8;
    static constexpr int MIN_OBJECTS_PER_LEAF = 1;
    static constexpr float PLAYER_RADIUS = 0.2f;
    static constexpr float FLOOR_Y = 0;

    bool m_DeepDebugDisp = false;
    bool m_DebugDisp = false;
    bool m_TreeDisp = false;
    eCollisionLayer m_CollisionLayer = eCollisionLayer::NONE;
    int m_ChildCount = 0;
    Rect m_AABB;
    bool m_IsBulletBase = false;
    int m_LeafNum = 0;  // leaves 0 to m_LeafNum - 1 are this frame's; later records are stale
    std::vector<cCollisionLeaf> m_CollisionLeaf;
    std::vector<int32_t> m_LeafIndex;
    std::vector<cCollisionNode> m_Nodes;
    int m_NodeIndex = 0;  // after a build, the nodes in use; 0 while no tree was ever built
    int m_NodeNum = 0;
    std::vector<IndexValue> m_Iv;
    std::vector<int32_t> m_StackBuff;
    // While a tree is built: the rectangle of the leaf at each place of m_LeafIndex, and of each m_Iv.
    std::vector<Rect> m_LeafBox, m_IvBox;
    // LeafOrder's tables: the leaf order as far as it is split, their rectangles, marks, ranges.
    std::vector<int> m_OrderIndex, m_OrderStack;
    std::vector<Rect> m_OrderBox;
    std::vector<uint8_t> m_OrderMark;
    Ref<Camera> m_c1;
    // The leaf count of the last rebuild that had leaves, and whether its tree is yet to be built.
    // Whoever saves and restores the tree fields keeps these two with them.
    int m_TreeLeafNum = 0;
    bool m_TreePending = false;

    void onStart() override;
    void onUpdate() override;

    // Rebuilds the layer's leaves and rectangle; forceParticle reads every container's particles
    // afresh. The tree over the new leaves is built when a walk first needs it (EnsureTree).
    void CheckCollisionInfo(bool forceParticle);
    // Makes room for at least `sum` leaves; a new table gets lists of `colliderNum` circles.
    void ClearLeaf(int sum, int colliderNum);
    // Whether any collider on t1 or its active descendants is enabled.
    static bool IsColliderEnebled(const GameObject& t1);
    // The first sphere collider on t1's active descendants that is neither a physics body marker nor
    // a launch collider (and is enabled, with checkEnable).
    static Ref<SphereCollider> GetSphereColliderForPlayer(const GameObject& t1, bool checkEnable);

    // The tree over leaf indices m_LeafIndex[leafIndex .. leafIndex + numObj - 1], rooted at nodeIndex.
    void MakeBVTree(int nodeIndex, int leafIndex, int numObj);
    // The layer rectangle and the tree over the first leafNum leaves of the table, built at once.
    void BuildTree(int leafNum);
    // The layer rectangle over the first leafNum leaves, their tree left for EnsureTree.
    void PendTree(int leafNum);
    // Where each of `leaves` (distinct leaves of the waiting tree) will stand in the tree's leaf
    // order, the order of m_LeafIndex once it is built: only the nodes above them are split, on
    // tables of their own, and the tree stays to be built.
    void LeafOrder(const std::vector<int>& leaves, std::vector<int>& positions);
    // Builds the tree over the leaves of the last rebuild that had any, unless it stands already.
    // Walks call it once the layer rectangles overlap, so a layer that no walk reaches in a frame
    // (the enemy bullets far from the unit) builds no tree that frame. The tree is the one an
    // immediate build would have made: it depends on nothing but those leaves' rectangles.
    void EnsureTree() {
        if (m_TreePending) BuildNodes(m_TreeLeafNum);
    }
    // A tree stands, or waits to be built, over the leaves of some frame.
    bool HasTree() const { return m_NodeIndex > 0 || m_TreePending; }
    bool TreePending() const { return m_TreePending; }
    // The tree stands or waits over exactly one leaf.
    bool TreeIsOneLeaf() const {
        return m_TreePending ? m_TreeLeafNum == 1
                             : m_NodeIndex > 0 && m_Nodes[0].m_Type == cCollisionNode::eType::LEAF;
    }

    static void describe(Type<mbCollisionInfo>& type);

  private:
    int BuildParticleLeaves(float dt, bool forceParticle);
    int BuildEnemyLeaves(float dt);
    int BuildPlayerLeaves(float dt);
    int BuildSpecialLeaves();
    int BuildGimmickLeaves(float dt);
    int BuildOneCircleLeaves(float dt);
    int BuildLaserLeaves(float dt);
    // The sphere colliders of an enemy's body: those below it that do not mark a physics body.
    const std::vector<Ref<SphereCollider>>& BodySpheres(const GameObject& enemy);
    Vector3 FloorPos(Vector3 world) const;
    // The rectangle around boxes[first .. first + count - 1].
    static Rect CalcAABB(const std::vector<Rect>& boxes, int first, int count);
    // Splits a node's leaves index/boxes[first .. first + count - 1] (count of 2 or more) at the middle
    // of their centres along x (splitX) or z, in place, and gives the size of the first half.
    int SplitLeaves(std::vector<int32_t>& index, std::vector<Rect>& boxes, int first, int count, bool splitX);
    // m_LeafNum and the layer rectangle over the first `leaves` leaves.
    void LayerBounds(int leaves);
    void BuildNodes(int leafNum);

    // The bullet containers among the children, while the particle leaves are built.
    std::vector<std::pair<mbBulletBase*, int32_t>> m_ParticleContainers;

    // Each enemy's body spheres, searched again only when something below the enemy has changed.
    struct KeptSpheres {
        Ref<GameObject> enemy;
        uint64_t stamp = 0;
        std::vector<Ref<SphereCollider>> spheres;
    };
    std::unordered_map<const GameObject*, KeptSpheres> m_BodySpheres;
};

}  // namespace Braxo::Play
