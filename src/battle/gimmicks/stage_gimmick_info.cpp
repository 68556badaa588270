/*
 * Registers the members of the condition record with the reflection type by name; the list is
 * written by hand, so a condition added to the struct needs a line here too.
 */
#include "battle/gimmicks/stage_gimmick_info.h"

namespace Braxo::Play {

void cStageGimmickInfo::describe(Type<cStageGimmickInfo>& type) {
    type.field("m_HeatWave", &cStageGimmickInfo::m_HeatWave);
    type.field("m_ColdWave", &cStageGimmickInfo::m_ColdWave);
    type.field("m_StrongAcidMist", &cStageGimmickInfo::m_StrongAcidMist);
    type.field("m_Fog", &cStageGimmickInfo::m_Fog);
    type.field("m_Darkness", &cStageGimmickInfo::m_Darkness);
    // The one number among flags: 0 means no curse, and the curse gimmick stores 3.
    type.field("m_CurseOfDork", &cStageGimmickInfo::m_CurseOfDork);
    type.field("m_WeaponWeakening", &cStageGimmickInfo::m_WeaponWeakening);
    type.field("m_ItemTransparency", &cStageGimmickInfo::m_ItemTransparency);
    type.field("m_TimeCounterFaster", &cStageGimmickInfo::m_TimeCounterFaster);
    type.field("m_ActionSkillSealed", &cStageGimmickInfo::m_ActionSkillSealed);
    type.field("m_Stalker", &cStageGimmickInfo::m_Stalker);
    type.field("m_BombSealed", &cStageGimmickInfo::m_BombSealed);
    type.field("m_ShotSealed", &cStageGimmickInfo::m_ShotSealed);
}

}  // namespace Braxo::Play
