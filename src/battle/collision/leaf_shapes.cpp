/*
 * Supplies the geometry behind collision leaves and coin placement. projectToFloor slides a point
 * along the camera's line of sight onto y = 0, and both capsuleEnds overloads end in the one that
 * takes a placement, so a capsule can be measured at its own transform or at another one.
 */
#include "battle/collision/leaf_shapes.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace Braxo::Play {

Ref<Camera> battleCamera() {
    if (auto camera = Camera::main()) return camera;
    return Camera::find("Main Camera");
}

Vector3 projectToFloor(const Camera* camera, Vector3 world) {
    if (world.y == 0 || !camera) return world;
    const Vector3 eye = camera->transform().position();
    const float height = eye.y - world.y;
    if (height == 0) return world;
    // With the eye at (0, 10, 0) and the point at (3, 5, 0), k is 10 / 5 = 2 and the result is (6,
    // 0, 0).
    const float k = eye.y / height;
    return {eye.x + (world.x - eye.x) * k, 0, eye.z + (world.z - eye.z) * k};
}

bool isLaunchCollider(const GameObject& object) {
    static const TypeInfo* launchCollider = TypeInfo::find("Braxo.Play.mbLaunchCollider");
    // The static is set up only once, so a null result is looked up again on later calls.
    if (!launchCollider) launchCollider = TypeInfo::find("Braxo.Play.mbLaunchCollider");
    return launchCollider && object.getComponent(*launchCollider);
}

static Vector3 capsuleAxis(const CapsuleCollider& capsule) {
    switch (capsule.direction()) {
        case Axis::X:
            return {1, 0, 0};
        case Axis::Y:
            return {0, 1, 0};
        case Axis::Z:
            return {0, 0, 1};
    }
    return {0, 1, 0};
}

void capsuleEnds(const CapsuleCollider& capsule, const Transform& placement, Vector3& a, Vector3& b) {
    const Vector3 axis = capsuleAxis(capsule) * (capsule.height() * 0.5f - capsule.radius());
    a = placement.transformPoint(capsule.center() - axis);
    b = placement.transformPoint(capsule.center() + axis);
}

void capsuleEnds(const CapsuleCollider& capsule, Vector3& a, Vector3& b) {
    capsuleEnds(capsule, capsule.transform(), a, b);
}

}  // namespace Braxo::Play
