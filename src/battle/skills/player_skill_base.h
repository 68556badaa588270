// The base of every action-skill component. A skill sits on the unit's parent object; while its busy
// count is above 0 the unit counts as skill-busy.
#pragma once

#include "engine/scene/component.h"

namespace Braxo::Play {

class mbUISkillIcon;

class mbPlayerSkillBase : public Component {
    BRAXO_OBJECT(mbPlayerSkillBase, Component)
  public:
    Ref<mbUISkillIcon> m_SkillIcon;  // the HUD icon whose gauge the skill drives
    float m_SkillBusyCount = 0;      // seconds the skill still counts as busy
    int m_AttackIndex = 0;           // an eAttackType: the kind of its hits

    // Starts the action of a skill that was placed in advance; the base does nothing.
    virtual void Launch() {}

    static void describe(Type<mbPlayerSkillBase>& type);
};

}  // namespace Braxo::Play
