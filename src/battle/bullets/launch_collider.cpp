/*
 * Enter and stay events both feed CountContacts, which adds to m_HitCount and rearms m_HitWait.
 * The exit event and the countdown in onUpdate bring the count back to zero. Trigger colliders are
 * ignored throughout.
 */
#include "battle/bullets/launch_collider.h"

#include "battle/collision/info.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

void mbLaunchCollider::describe(Type<mbLaunchCollider>&) {}

Ref<mbInfo> mbLaunchCollider::GetInfo(const GameObject* obj) {
    auto root = mbInfo::GetRootObject(obj);
    return root ? root->getComponent<mbInfo>() : Ref<mbInfo>();
}

void mbLaunchCollider::onStart() {
    m_HitCount = 0;
}

void mbLaunchCollider::CountContacts(const Contact& contact) {
    if (contact.collider && contact.collider->isTrigger()) return;
    if (contact.otherCollider && contact.otherCollider->isTrigger()) return;
    auto other = contact.otherObject();
    // Adds one per contact point, and stay events add again, so m_HitCount is a tally and not a
    // number of touching objects: one touch with three points gives 3.
    for (size_t i = 0; i < contact.points.size(); ++i) {
        auto info = GetInfo(other.get());
        if (info && info->m_CollisionLayer == eCollisionLayer::MAP_GIMMICK && !info->m_LikeGate) ++m_HitCount;
    }
    if (m_HitCount > 0) m_HitWait = HIT_TIMER;
}

void mbLaunchCollider::onContactEnter(const Contact& contact) {
    CountContacts(contact);
}
void mbLaunchCollider::onContactStay(const Contact& contact) {
    CountContacts(contact);
}
void mbLaunchCollider::onContactExit(const Contact& contact) {
    if (contact.collider && contact.collider->isTrigger()) return;
    // Clears everything, even if another gimmick still touches; its next stay event starts the
    // count again.
    m_HitCount = 0;
}

void mbLaunchCollider::onUpdate() {
    if (m_HitWait <= 0) return;
    m_HitWait -= gameTime().deltaTime();
    if (m_HitWait <= 0) {
        m_HitCount = 0;
        m_HitWait = 0;
    }
}

}  // namespace Braxo::Play
