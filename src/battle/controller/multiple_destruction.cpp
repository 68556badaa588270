/*
 * On start, hands the explosion's damage interval, owner and attack type to the mbSkillInfo beside
 * it and schedules its end. The sphere collider has its own timer, so hits can stop before the
 * object disappears.
 */
#include "battle/controller/multiple_destruction.h"

#include "battle/party/player_man.h"
#include "battle/party/wizard_eigenvalue.h"
#include "battle/skills/skill_info.h"
#include "engine/physics/collider.h"

namespace Braxo::Play {

void mbMultipleDestruction::describe(Type<mbMultipleDestruction>& type) {
    type.field("m_DeleteTime", &mbMultipleDestruction::m_DeleteTime);
}

void mbMultipleDestruction::onStart() {
    auto pm = mbPlayerMan::Instance();
    if (!pm) return;
    if (auto info = getComponent<mbSkillInfo>()) {
        float interval = pm->WIZARD ? pm->WIZARD->MULTIPLE_DESTRUCTION_INTERVAL : 0;
        // Slot 0 has to exist before it is written. An existing first entry is overwritten.
        if (info->m_Params.empty()) info->m_Params.emplace_back();
        info->m_Params[0].m_Name = "DamageInterval";
        info->m_Params[0].m_Value = interval;
        info->m_PlayerIndex = pm->m_PlayIndex;
        info->m_AttackType = eAttackType::MULTIPLE_DESTRUCTION;
    }
    if (auto sphere = getComponent<SphereCollider>())
        destroy(sphere, pm->WIZARD ? pm->WIZARD->MULTIPLE_DESTRUCTION_TIME : 0);
    // A delete time of zero or less schedules no removal of the object.
    if (m_DeleteTime > 0) destroy(object(), m_DeleteTime);
}

}  // namespace Braxo::Play
