/*
 * Measures what an object draws, and backs a camera away from a box until the box fits the view.
 * The box is reduced to its half sizes along the view's own axes, and the greater demand of height
 * and width sets the distance.
 */
#include "framing.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"

namespace Braxo::Shot {

Bounds drawnBounds(const GameObject& object) {
    Bounds box(object.transform().position(), {});
    // The first enabled renderer replaces the starting box; growing that box instead would drag
    // the object's position into it.
    bool any = false;
    for (const Ref<Renderer>& renderer : object.getComponentsInChildren<Renderer>()) {
        if (!renderer->enabled()) continue;
        if (any)
            box.encapsulate(renderer->worldBounds());
        else
            box = renderer->worldBounds();
        any = true;
    }
    return box;
}

void frame(Camera& camera, const Bounds& box, Vector3 direction, float margin) {
    const Vector3 forward = direction.normalized();
    const Quaternion rotation = Quaternion::lookRotation(forward, Vector3::up());
    const Vector3 right = rotation * Vector3::right(), up = rotation * Vector3::up();
    // The box's half sizes across and up the view, and its depth along it.
    const Vector3 e = box.extents;
    auto across = [&](Vector3 axis) {
        return std::abs(axis.x) * e.x + std::abs(axis.y) * e.y + std::abs(axis.z) * e.z;
    };
    const float halfWidth = across(right), halfHeight = across(up), halfDepth = across(forward);
    const float tanHalf = std::tan(camera.fieldOfView() * 0.5f * kPi / 180.0f);
    // A margin of 0.1 leaves 0.8 to fill; the floor avoids dividing by zero at a margin of 0.5.
    const float fill = std::max(0.05f, 1.0f - 2.0f * margin);
    // The half depth is added so that the near side of the box fits too, not just its middle.
    const float distance =
        std::max(halfHeight / (tanHalf * fill), halfWidth / (tanHalf * camera.aspect() * fill)) + halfDepth;
    camera.transform().setRotation(rotation);
    camera.transform().setPosition(box.center - forward * distance);
    camera.setNearClip(std::max(0.01f, distance - halfDepth * 3));
    camera.setFarClip(distance + halfDepth * 4 + 10);
}

}  // namespace Braxo::Shot
