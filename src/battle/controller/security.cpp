/*
 * Builds a sphere collider that follows m_TargetObj and switches it off after m_DamageTimer
 * seconds, or sooner once its mbSkillInfo counts damage. Radius and target are read in onStart, so
 * they must be set before it runs.
 */
#include "battle/controller/security.h"

#include "battle/controller/battle_access.h"
#include "battle/effects/follow.h"
#include "battle/skills/skill_info.h"
#include "engine/physics/collider.h"

namespace Braxo::Play {

using namespace ControllerDetail;

void mbSecurity::describe(Type<mbSecurity>& type) {
    type.field("m_Radius", &mbSecurity::m_Radius);
    type.link("m_TargetObj", &mbSecurity::m_TargetObj);
    type.field("m_DamageTimer", &mbSecurity::m_DamageTimer);
}

void mbSecurity::onStart() {
    m_SphereCollider = gameObject().addComponent<SphereCollider>();
    m_SphereCollider->setRadius(m_Radius);
    // The sphere rides on the unit's shot collider.
    auto follow = gameObject().addComponent<mbFollow>();
    follow->m_TargetObj = m_TargetObj;
    m_SkillInfo = gameObject().addComponent<mbSkillInfo>();
    startRoutine(SecurityAction());
}

Routine mbSecurity::SecurityAction() {
    float t = m_DamageTimer;
    while (t > 0) {
        t -= frameTime();
        co_await nextFrame();
        if (m_SkillInfo && m_SkillInfo->m_DamageCount > 0) t = 0;
    }
    // One more frame passes before the collider goes off, even after an early end. The component
    // and its object stay.
    co_await nextFrame();
    if (m_SphereCollider) m_SphereCollider->setEnabled(false);
}

}  // namespace Braxo::Play
