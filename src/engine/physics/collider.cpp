/*
 * Enters a collider into the physics world on enable, takes it out on disable or destroy, and
 * describes the fields of each shape.
 */
#include "engine/physics/collider.h"

#include "engine/physics/body.h"
#include "engine/physics/world.h"

namespace Braxo {

void Collider::onEnable() {
    if (auto* world = detail::physicsWorld()) detail::addCollider(*world, *this);
}

void Collider::onDisable() {
    // With no world there is nothing to leave, so a null result ends the call.
    if (auto* world = detail::physicsWorld(false)) detail::removeCollider(*world, *this);
}

void Collider::onDestroy() {
    if (auto* world = detail::physicsWorld(false)) detail::removeCollider(*world, *this);
}

// Holds the fields common to all shapes; each shape's own describe lists only what it adds.
void Collider::describe(Type<Collider>& type) {
    type.field("center", &Collider::m_Center);
    type.field("isTrigger", &Collider::m_IsTrigger);
}

void SphereCollider::describe(Type<SphereCollider>& type) {
    type.field("radius", &SphereCollider::m_Radius);
}

void BoxCollider::describe(Type<BoxCollider>& type) {
    type.field("size", &BoxCollider::m_Size);
}

void CapsuleCollider::describe(Type<CapsuleCollider>& type) {
    type.field("radius", &CapsuleCollider::m_Radius);
    type.field("height", &CapsuleCollider::m_Height);
    type.field("direction", &CapsuleCollider::m_Direction);
}

}  // namespace Braxo
