/*
 * Forwards the public queries to the one physics world and fills in the small helpers of hits and
 * contacts. Each query fetches the world first; without one it answers with no hit or an empty
 * list instead of failing.
 */
#include "engine/physics/physics.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/world.h"

namespace Braxo {

void registerPhysicsTypes() {
    registerType<Body>();
    registerType<SphereCollider>();
    registerType<BoxCollider>();
    registerType<CapsuleCollider>();
}

Ref<GameObject> RaycastHit::object() const {
    auto* c = collider.get();
    return c ? c->object() : Ref<GameObject>();
}

Ref<GameObject> Contact::otherObject() const {
    auto* c = otherCollider.get();
    return c ? c->object() : Ref<GameObject>();
}

// With separation d, this side's surface lies at point + normal * d. For a point at x = 0, normal
// +x and separation -0.2, the reversed point is at x = -0.2 with normal -x, still -0.2 deep. An
// exit has no points, so only the sides are swapped.
Contact Contact::reversed() const {
    Contact out{otherCollider, collider, otherBody, body, {}};
    out.points.reserve(points.size());
    for (const ContactPoint& p : points)
        out.points.push_back({p.point + p.normal * p.separation, -p.normal, p.separation});
    return out;
}

std::optional<RaycastHit> Physics::raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                           uint32_t layerMask, TriggerHits triggers) {
    auto* world = detail::physicsWorld();
    if (!world) return std::nullopt;
    return detail::raycast(*world, origin, direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::sphereCast(Vector3 origin, float radius, Vector3 direction,
                                              float maxDistance, uint32_t layerMask, TriggerHits triggers) {
    auto* world = detail::physicsWorld();
    if (!world) return std::nullopt;
    return detail::sphereCast(*world, origin, radius, direction, maxDistance, layerMask, triggers);
}

std::vector<Ref<Collider>> Physics::overlapSphere(Vector3 center, float radius, uint32_t layerMask,
                                                  TriggerHits triggers) {
    auto* world = detail::physicsWorld();
    if (!world) return {};
    return detail::overlapSphere(*world, center, radius, layerMask, triggers);
}

std::vector<Ref<Collider>> Physics::overlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation,
                                               uint32_t layerMask, TriggerHits triggers) {
    auto* world = detail::physicsWorld();
    if (!world) return {};
    return detail::overlapBox(*world, center, halfExtents, rotation, layerMask, triggers);
}

bool Physics::checkSphere(Vector3 center, float radius, uint32_t layerMask, TriggerHits triggers) {
    // Runs the full overlap query and builds its list, so it costs as much as overlapSphere and
    // follows the same filters.
    return !overlapSphere(center, radius, layerMask, triggers).empty();
}

}  // namespace Braxo
