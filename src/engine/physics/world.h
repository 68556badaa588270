// The physics world of the running engine: the registry of enabled colliders and bodies, the
// collision library's world that holds the ones queries and bodies need, the step and its contacts.
// Internal to the physics folder.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/physics.h"

namespace Braxo {
class Body;
class Collider;
}  // namespace Braxo

namespace Braxo::detail {

class PhysicsWorld;

// The world of the current engine, made (and hooked into its physics stage) on first use unless
// `create` is false; nullptr when there is none.
PhysicsWorld* physicsWorld(bool create = true);

void addCollider(PhysicsWorld& world, Collider& collider);
void removeCollider(PhysicsWorld& world, const Collider& collider);
void addBody(PhysicsWorld& world, Body& body);
void removeBody(PhysicsWorld& world, const Body& body);

std::optional<RaycastHit> raycast(PhysicsWorld& world, Vector3 origin, Vector3 direction, float maxDistance,
                                  uint32_t mask, TriggerHits triggers);
std::optional<RaycastHit> sphereCast(PhysicsWorld& world, Vector3 origin, float radius, Vector3 direction,
                                     float maxDistance, uint32_t mask, TriggerHits triggers);
std::vector<Ref<Collider>> overlapSphere(PhysicsWorld& world, Vector3 center, float radius, uint32_t mask,
                                         TriggerHits triggers);
std::vector<Ref<Collider>> overlapBox(PhysicsWorld& world, Vector3 center, Vector3 halfExtents,
                                      Quaternion rotation, uint32_t mask, TriggerHits triggers);

}  // namespace Braxo::detail
