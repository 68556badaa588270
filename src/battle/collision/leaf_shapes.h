// Small helpers shared by the leaf builders of the layers: floor projection from the battle camera,
// rectangles of circle lists and their widening by the frame's motion.
#pragma once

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

// The x-z rectangle of the first n circles, by their radii.
Rect circleBounds(const std::vector<cBulletCollider>& circles, int n);
// Widens the side the leaf moves to by dt times the velocity on that axis.
void widenByMotion(Rect& rect, Vector3 vel, float dt);
// Ensures the list holds at least n circles.
void ensureCircles(cCollisionLeaf& leaf, int n);

// The world end centres of a capsule collider's two caps: local centre -/+ axis x (height/2 - radius).
void capsuleEnds(const CapsuleCollider& capsule, Vector3& a, Vector3& b);
// The same local end points placed by another transform.
void capsuleEnds(const CapsuleCollider& capsule, const Transform& placement, Vector3& a, Vector3& b);

}  // namespace Braxo::Play
