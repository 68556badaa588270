// Leaves of the object layers whose shapes come from sphere and box colliders: enemies and boss
// bodies, the party's special areas, and the one-circle layers (monster gimmicks, trails,
// explosions, saws).
#include "battle/collision/collider_event.h"
#include "battle/collision/collision_info.h"
#include "battle/collision/leaf_shapes.h"
#include "battle/enemies/boss_action_main.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/enemies/monster_gimmick_action_base.h"
#include "battle/runtime/appear.h"
#include "engine/physics/collider.h"

namespace Braxo::Play {

namespace {

float objectFloorDistance(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

// The first pass counts the candidates, the second fills one leaf for each that is still alive.
// Health is checked in the second pass alone, so the returned number may be lower than the count
// the table was sized for.
int mbCollisionInfo::BuildEnemyLeaves(float dt) {
    const auto children = transform().children();
    int count = 0;
    for (Transform* child : children) {
        const GameObject& object = child->gameObject();
        if (mbAppear::EnteringAtOrBelow(object)) continue;
        if (!IsColliderEnebled(object)) continue;
        if (object.getComponent<mbEnemyActionBase>() || object.getComponent<mbBossActionMain>()) ++count;
    }
    if (count == 0) return 0;
    ClearLeaf(count, 1);
    int n = 0;
    for (Transform* child : children) {
        if (n >= count) break;
        GameObject& object = child->gameObject();
        if (mbAppear::EnteringAtOrBelow(object) || !IsColliderEnebled(object)) continue;
        auto enemy = object.getComponent<mbEnemyActionBase>();
        // The boss component is looked up only when there is no enemy component, so exactly one of
        // the two is set from here on, and the velocity below can be read from whichever exists.
        auto boss = enemy ? Ref<mbBossActionMain>() : object.getComponent<mbBossActionMain>();
        if (!enemy && !boss) continue;
        // Health below 1 counts as dead. The test stands before the leaf is taken, so dead enemies
        // leave no gap in the table.
        if (enemy && enemy->m_Health < 1) continue;
        if (boss && boss->health() < 1) continue;
        cCollisionLeaf& leaf = m_CollisionLeaf[static_cast<size_t>(n++)];
        leaf.m_Vel = enemy ? enemy->m_Velocity : boss->m_Velocity;
        int circles = 0;
        for (const auto& sphere : BodySpheres(object)) {
            // The list from BodySpheres is kept between frames, so the enabled state is asked here
            // each time, and a reference that has become empty is passed over.
            if (!sphere || !sphere->enabled()) continue;
            ensureCircles(leaf, circles + 1);
            leaf.m_Collider[static_cast<size_t>(circles++)] = cBulletCollider(
                FloorPos(sphere->worldCenter()), sphere->radius() * sphere->transform().lossyScale().x);
        }
        leaf.m_ObjIdx = static_cast<int32_t>(object.instanceId());
        leaf.m_PartIdx = 0;
        leaf.m_Hits = 0;
        leaf.m_ColliderType = COLLIDER_TYPE_SPHERE;
        leaf.m_ColliderNum = static_cast<int16_t>(circles);
        leaf.m_AABB = circleBounds(leaf.m_Collider, circles);
        // A body with no enabled sphere keeps its leaf with 0 circles. Its bounds are then left
        // unwidened, as there is no shape to move.
        if (circles > 0) widenByMotion(leaf.m_AABB, leaf.m_Vel, dt);
    }
    // Enemies that are gone let go of what was kept for them.
    if (m_BodySpheres.size() > 2 * static_cast<size_t>(count) + 32)
        std::erase_if(m_BodySpheres, [](const auto& kept) { return !kept.second.enemy; });
    return n;
}

// Keeps the sphere list per enemy so that the hierarchy is not searched each frame. The result
// refers to the map's own entry, so it must not be used after that entry is erased;
// BuildEnemyLeaves sweeps old entries only after its loop is done.
const std::vector<Ref<SphereCollider>>& mbCollisionInfo::BodySpheres(const GameObject& enemy) {
    KeptSpheres& kept = m_BodySpheres[&enemy];
    // The key is a bare address, which a later object may get again. The stored reference must
    // therefore still lead to this very object, and its tree stamp must match, before the list is
    // reused. A newly created entry holds an empty reference, fails the test and is filled below.
    if (kept.enemy.get() == &enemy && kept.stamp == enemy.treeStamp()) return kept.spheres;
    kept.enemy = Ref<GameObject>(const_cast<GameObject*>(&enemy));
    kept.stamp = enemy.treeStamp();
    kept.spheres.clear();
    // Spheres whose object carries mbColliderEvent are not part of the body and stay out of the
    // list.
    for (auto& sphere : enemy.getComponentsInChildren<SphereCollider>(false))
        if (sphere && !sphere->gameObject().getComponent<mbColliderEvent>()) kept.spheres.push_back(sphere);
    return kept.spheres;
}

// Turns each child with usable sphere or box colliders into one leaf, with one circle per
// collider. These leaves get zero velocity and bounds that are not widened, which is why no dt is
// needed.
int mbCollisionInfo::BuildSpecialLeaves() {
    const auto children = transform().children();
    int count = 0;
    for (Transform* child : children)
        if (IsColliderEnebled(child->gameObject())) ++count;
    if (count == 0) return 0;
    ClearLeaf(count, SPECIAL_COLLIDER_NUM);
    int n = 0;
    for (Transform* child : children) {
        if (n >= count) break;
        GameObject& object = child->gameObject();
        if (!IsColliderEnebled(object)) continue;
        // The index is not advanced yet. A child that turns out to have no usable collider leaves
        // n alone, and the next child fills the same slot.
        cCollisionLeaf& leaf = m_CollisionLeaf[static_cast<size_t>(n)];
        int circles = 0;
        for (const auto& collider : object.getComponentsInChildren<Collider>(false)) {
            if (!collider || !collider->enabled()) continue;
            const Transform& placement = collider->transform();
            // A local point on the rim along x: the radius for a sphere, half the x size for a
            // box. The z size of a box is not used, so a box of 4 by 2 becomes a circle of radius
            // 2 when unscaled and flat.
            Vector3 edge;
            if (auto* sphere = dynamic_cast<SphereCollider*>(collider.get())) {
                if (sphere->radius() <= 0) continue;
                edge = sphere->center() + Vector3(sphere->radius(), 0, 0);
            } else if (auto* box = dynamic_cast<BoxCollider*>(collider.get())) {
                edge = box->center() + Vector3(box->size().x * 0.5f, 0, 0);
            } else {
                continue;
            }
            const Vector3 centre = FloorPos(collider->worldCenter());
            // Measured between transformed points, so the collider's scale is already in the
            // radius.
            const float radius = objectFloorDistance(centre, FloorPos(placement.transformPoint(edge)));
            ensureCircles(leaf, circles + 1);
            leaf.m_Collider[static_cast<size_t>(circles++)] = cBulletCollider(centre, radius);
        }
        if (circles == 0) continue;
        leaf.m_ObjIdx = static_cast<int32_t>(object.instanceId());
        leaf.m_PartIdx = 0;
        leaf.m_Hits = 0;
        leaf.m_ColliderType = COLLIDER_TYPE_SPHERE;
        leaf.m_ColliderNum = static_cast<int16_t>(circles);
        leaf.m_Vel = Vector3();
        leaf.m_AABB = circleBounds(leaf.m_Collider, circles);
        ++n;
    }
    return n;
}

// Reduces each child to a single circle, whatever it is made of. Children with a monster gimmick
// component also bring its velocity and are dropped once its health is below 1; the others count
// as standing still.
int mbCollisionInfo::BuildOneCircleLeaves(float dt) {
    const auto children = transform().children();
    int count = 0;
    for (Transform* child : children)
        if (IsColliderEnebled(child->gameObject())) ++count;
    if (count == 0) return 0;
    ClearLeaf(count, 1);
    int n = 0;
    for (Transform* child : children) {
        if (n >= count) break;
        GameObject& object = child->gameObject();
        if (!IsColliderEnebled(object)) continue;
        auto gimmick = object.getComponent<mbMonsterGimmickActionBase>();
        if (gimmick && gimmick->m_Health < 1) continue;
        cCollisionLeaf& leaf = m_CollisionLeaf[static_cast<size_t>(n++)];
        leaf.m_Vel = gimmick ? gimmick->m_Velocity : Vector3();
        // These values stay when no usable sphere is found: a circle of radius 1 at the object's
        // own position.
        Vector3 centre = object.transform().position();
        float radius = 1;
        for (const auto& sphere : object.getComponentsInChildren<SphereCollider>(false)) {
            if (!sphere || !sphere->enabled() || sphere->gameObject().getComponent<mbColliderEvent>())
                continue;
            const Vector3 world = sphere->worldCenter();
            const Vector3 edge =
                sphere->transform().transformPoint(sphere->center() + Vector3(sphere->radius(), 0, 0));
            centre = FloorPos(world);
            // Taken as the full distance in space, before any projection to the floor, so a tilted
            // sphere keeps its radius.
            radius = (edge - world).magnitude();
            // The first usable sphere decides; further ones are ignored.
            break;
        }
        ensureCircles(leaf, 1);
        leaf.m_Collider[0] = cBulletCollider(centre, radius);
        leaf.m_ObjIdx = static_cast<int32_t>(object.instanceId());
        leaf.m_PartIdx = 0;
        leaf.m_Hits = 0;
        leaf.m_ColliderType = COLLIDER_TYPE_SPHERE;
        leaf.m_ColliderNum = 1;
        leaf.m_AABB = circleBounds(leaf.m_Collider, 1);
        widenByMotion(leaf.m_AABB, leaf.m_Vel, dt);
    }
    return n;
}

}  // namespace Braxo::Play
