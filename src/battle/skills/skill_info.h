// The named values, owner and hit count that skill and bomb objects carry for the collision code.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/controller/player_action_base.h"
#include "content/gm_enums.h"
#include "engine/scene/component.h"

namespace Braxo::Play {

struct cSkillInfoOne {
    std::string m_Name;
    float m_Value = 0;

    static void describe(Type<cSkillInfoOne>& type);
};

class mbSkillInfo : public Component {
    BRAXO_OBJECT(mbSkillInfo, Component)
  public:
    std::string m_SkillName;  // the object's label in its template
    std::vector<cSkillInfoOne> m_Params;
    int m_DamageCount = 0;     // hits the object has dealt
    std::string m_TargetName;  // a transform under the unit object that the object follows
    GM::eActionSkill m_ActionSkill = GM::eActionSkill::None;
    int m_PlayerIndex = 0;  // the party index of the unit that owns it
    eAttackType m_AttackType = eAttackType::SKILL1;

    // The value of the first parameter of that name; 0 when there is none.
    float GetParams(std::string_view keyName) const;
    // Sets every parameter of that name; adds none.
    void SetParams(std::string_view keyName, float value);
    void AddDamage() { ++m_DamageCount; }
    void onStart() override { m_DamageCount = 0; }

    static void describe(Type<mbSkillInfo>& type);
};

}  // namespace Braxo::Play
