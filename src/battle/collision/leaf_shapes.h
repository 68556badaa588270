// Small helpers shared by the leaf builders of the layers: floor projection from the battle camera,
// rectangles of circle lists and their widening by the frame's motion.
#pragma once

#include <algorithm>
#include <vector>

#include "battle/collision/collision_info.h"

namespace Braxo {
class Camera;
class Collider;
class CapsuleCollider;
}  // namespace Braxo

namespace Braxo::Play {

// The battle's main camera: the scene camera tagged or named as the main one.
Ref<Camera> battleCamera();
// The point itself when its y is 0, else where the line from the camera through it meets y = 0.
Vector3 projectToFloor(const Camera* camera, Vector3 world);
// Whether the object carries the bullet subsystem's launch collider.
bool isLaunchCollider(const GameObject& object);

// The x-z rectangle of the first n circles, by their radii. Inline: it runs for every bullet leaf.
inline Rect circleBounds(const std::vector<cBulletCollider>& circles, int n) {
    if (n <= 0) return {};
    float xmin = mbCollisionInfo::BIG_VAL, zmin = mbCollisionInfo::BIG_VAL;
    float xmax = -mbCollisionInfo::BIG_VAL, zmax = -mbCollisionInfo::BIG_VAL;
    const int count = std::min(n, static_cast<int>(circles.size()));
    for (int i = 0; i < count; ++i) {
        const cBulletCollider& c = circles[static_cast<size_t>(i)];
        xmin = std::min(xmin, c.m_Pos.x - c.m_Radius);
        zmin = std::min(zmin, c.m_Pos.z - c.m_Radius);
        xmax = std::max(xmax, c.m_Pos.x + c.m_Radius);
        zmax = std::max(zmax, c.m_Pos.z + c.m_Radius);
    }
    return Rect::minMax(xmin, zmin, xmax, zmax);
}
// Widens the side the leaf moves to by dt times the velocity on that axis.
inline void widenByMotion(Rect& rect, Vector3 vel, float dt) {
    const float dx = vel.x * dt;
    const float dz = vel.z * dt;
    if (dx > 0) {
        rect.width += dx;
    } else {
        rect.x += dx;
        rect.width -= dx;
    }
    if (dz > 0) {
        rect.height += dz;
    } else {
        rect.y += dz;
        rect.height -= dz;
    }
}
// Ensures the list holds at least n circles.
inline void ensureCircles(cCollisionLeaf& leaf, int n) {
    if (static_cast<int>(leaf.m_Collider.size()) < n) leaf.m_Collider.resize(static_cast<size_t>(n));
}

// The world end centres of a capsule collider's two caps: local centre -/+ axis x (height/2 - radius).
void capsuleEnds(const CapsuleCollider& capsule, Vector3& a, Vector3& b);
// The same local end points placed by another transform.
void capsuleEnds(const CapsuleCollider& capsule, const Transform& placement, Vector3& a, Vector3& b);

}  // namespace Braxo::Play
