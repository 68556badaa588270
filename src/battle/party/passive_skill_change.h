// A row of the passive-skill icon substitution list: the HUD draws `m_IconSkill`'s icon for `m_Skill`.
#pragma once

#include "content/gm_enums.h"
#include "engine/reflect/type.h"

namespace Braxo::Play {

class cPassiveSkillChange {
  public:
    GM::ePassiveSkill m_Skill = GM::ePassiveSkill::None;
    GM::ePassiveSkill m_IconSkill = GM::ePassiveSkill::None;

    cPassiveSkillChange() = default;
    cPassiveSkillChange(GM::ePassiveSkill skill, GM::ePassiveSkill icon)
        : m_Skill(skill), m_IconSkill(icon) {}

    static void describe(Type<cPassiveSkillChange>& type) {
        type.field("m_Skill", &cPassiveSkillChange::m_Skill);
        type.field("m_IconSkill", &cPassiveSkillChange::m_IconSkill);
    }
};

}  // namespace Braxo::Play
