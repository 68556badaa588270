// The party heals.
// Until the body is in place each class has the plain base's behaviour: a use adds or re-fires
// the component, which fires nothing, sets no busy time or cool-down, and goes by the lifetime
// rules of its class.
#pragma once

#include "battle/skills/player_skill_base.h"

namespace Braxo::Play {

class mbPlayerSkill040 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill040, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill040>&) {}
};

class mbPlayerSkill041 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill041, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill041>&) {}
};

class mbPlayerSkill042 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill042, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill042>&) {}
};

}  // namespace Braxo::Play
