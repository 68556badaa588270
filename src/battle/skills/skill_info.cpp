/*
 * Registers the fields of the skill tag under their names and looks its parameters up by name,
 * scanning m_Params on each call.
 */
#include "battle/skills/skill_info.h"

namespace Braxo::Play {

void cSkillInfoOne::describe(Type<cSkillInfoOne>& type) {
    type.field("m_Name", &cSkillInfoOne::m_Name);
    type.field("m_Value", &cSkillInfoOne::m_Value);
}

void mbSkillInfo::describe(Type<mbSkillInfo>& type) {
    type.field("m_SkillName", &mbSkillInfo::m_SkillName);
    type.field("m_Params", &mbSkillInfo::m_Params);
    type.field("m_DamageCount", &mbSkillInfo::m_DamageCount);
    type.field("m_TargetName", &mbSkillInfo::m_TargetName);
    type.field("m_ActionSkill", &mbSkillInfo::m_ActionSkill);
    type.field("m_PlayerIndex", &mbSkillInfo::m_PlayerIndex);
    type.field("m_AttackType", &mbSkillInfo::m_AttackType);
}

float mbSkillInfo::GetParams(std::string_view keyName) const {
    // The first match wins, so with duplicate names later entries are never read. A missing name
    // and a stored 0 give the same result.
    for (auto& p : m_Params)
        if (p.m_Name == keyName) return p.m_Value;
    return 0;
}

// Writing all duplicates keeps GetParams in step.
void mbSkillInfo::SetParams(std::string_view keyName, float value) {
    for (auto& p : m_Params)
        if (p.m_Name == keyName) p.m_Value = value;
}

}  // namespace Braxo::Play
