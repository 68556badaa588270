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
    const float k = eye.y / height;
    return {eye.x + (world.x - eye.x) * k, 0, eye.z + (world.z - eye.z) * k};
}

bool isLaunchCollider(const GameObject& object) {
    static const TypeInfo* launchCollider = TypeInfo::find("Braxo.Play.mbLaunchCollider");
    if (!launchCollider) launchCollider = TypeInfo::find("Braxo.Play.mbLaunchCollider");
    return launchCollider && object.getComponent(*launchCollider);
}

Rect circleBounds(const std::vector<cBulletCollider>& circles, int n) {
    if (n <= 0) return {};
    float xmin = mbCollisionInfo::BIG_VAL, zmin = mbCollisionInfo::BIG_VAL;
    float xmax = -mbCollisionInfo::BIG_VAL, zmax = -mbCollisionInfo::BIG_VAL;
    for (int i = 0; i < n && i < static_cast<int>(circles.size()); ++i) {
        const cBulletCollider& c = circles[static_cast<size_t>(i)];
        xmin = std::min(xmin, c.m_Pos.x - c.m_Radius);
        zmin = std::min(zmin, c.m_Pos.z - c.m_Radius);
        xmax = std::max(xmax, c.m_Pos.x + c.m_Radius);
        zmax = std::max(zmax, c.m_Pos.z + c.m_Radius);
    }
    return Rect::minMax(xmin, zmin, xmax, zmax);
}

void widenByMotion(Rect& rect, Vector3 vel, float dt) {
    const float dx = vel.x * dt;
    const float dz = vel.z * dt;
    if (dx > 0)
        rect.width += dx;
    else {
        rect.x += dx;
        rect.width -= dx;
    }
    if (dz > 0)
        rect.height += dz;
    else {
        rect.y += dz;
        rect.height -= dz;
    }
}

void ensureCircles(cCollisionLeaf& leaf, int n) {
    if (static_cast<int>(leaf.m_Collider.size()) < n) leaf.m_Collider.resize(static_cast<size_t>(n));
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
