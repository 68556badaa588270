#include "battle/skills/player_skill_base.h"

namespace Braxo::Play {

void mbPlayerSkillBase::describe(Type<mbPlayerSkillBase>& type) {
    type.field("m_SkillBusyCount", &mbPlayerSkillBase::m_SkillBusyCount);
    type.field("m_AttackIndex", &mbPlayerSkillBase::m_AttackIndex);
}

}  // namespace Braxo::Play
