/*
 * Registers the fields that bullet containers share and gives derived containers two small
 * helpers. UpdateBase moves on the container's own age, which is separate from the m_Age of each
 * cBulletWork record, and GetDeathVelocity works out the drift of one expiring bullet from its
 * record.
 */
#include "battle/bullets/bullet_base.h"

#include <cmath>

#include "engine/base/math.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

void mbBulletBase::describe(Type<mbBulletBase>& type) {
    type.field("m_ParticleScale", &mbBulletBase::m_ParticleScale);
    type.field("m_Colliders", &mbBulletBase::m_Colliders);
    type.field("m_Center", &mbBulletBase::m_Center);
    type.field("m_ClassLevel", &mbBulletBase::m_ClassLevel);
    type.field("m_ID", &mbBulletBase::m_ID);
    type.field("m_AttributeColor", &mbBulletBase::m_AttributeColor);
    type.field("m_SortingOrder", &mbBulletBase::m_SortingOrder);
    type.field("m_UseShriken", &mbBulletBase::m_UseShriken);
    type.field("m_IgnoreRotation", &mbBulletBase::m_IgnoreRotation);
    type.field("m_BlinkTime", &mbBulletBase::m_BlinkTime);
    type.field("m_BlinkVal1", &mbBulletBase::m_BlinkVal1);
    type.field("m_BlinkVal2", &mbBulletBase::m_BlinkVal2);
    type.field("m_Grow", &mbBulletBase::m_Grow);
    type.field("m_GrowSpeed", &mbBulletBase::m_GrowSpeed);
    type.field("m_Follow", &mbBulletBase::m_Follow);
    type.field("m_FadeOutSpeed", &mbBulletBase::m_FadeOutSpeed);
    type.field("m_DeathSpeed", &mbBulletBase::m_DeathSpeed);
    type.field("m_ShotType", &mbBulletBase::m_ShotType);
    type.field("m_Lifetime", &mbBulletBase::m_Lifetime);
}

// Only reads the record, so the particle keeps its old velocity until the caller writes the
// result. With m_Scale 2, m_DeathSpeed 5 and an angle of 90 degrees the drift is about (0, 0, 10).
// An index outside the records makes at() throw.
Vector3 mbBulletBase::GetDeathVelocity(int i) const {
    const cBulletWork& work = m_BulletWork.at(static_cast<size_t>(i));
    const float a = work.m_Angle * kDeg2Rad;
    const float speed = work.m_Scale * m_DeathSpeed;
    return {speed * std::cos(a), 0, speed * std::sin(a)};
}

void mbBulletBase::UpdateBase() {
    m_Age += gameTime().deltaTime();
}

}  // namespace Braxo::Play
