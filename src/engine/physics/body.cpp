/*
 * Enters a body into the physics world on enable, takes it out on disable or destroy, and turns
 * its layer names into a bit mask.
 */
#include "engine/physics/body.h"

#include "engine/physics/world.h"
#include "engine/scene/layers.h"

namespace Braxo {

uint32_t Body::collisionMask() const {
    uint32_t mask = 0;
    for (auto& name : m_CollidesWith)
        if (int layer = Layers::fromName(name); layer >= 0) mask |= 1u << layer;
    return mask;
}

void Body::onEnable() {
    if (auto* world = detail::physicsWorld()) detail::addBody(*world, *this);
}

void Body::onDisable() {
    if (auto* world = detail::physicsWorld(false)) detail::removeBody(*world, *this);
}

void Body::onDestroy() {
    if (auto* world = detail::physicsWorld(false)) detail::removeBody(*world, *this);
}

void Body::describe(Type<Body>& type) {
    type.field("velocity", &Body::m_Velocity);
    type.field("isKinematic", &Body::m_Kinematic);
    type.field("constraints", &Body::m_Constraints);
    type.field("collidesWith", &Body::m_CollidesWith);
}

}  // namespace Braxo
