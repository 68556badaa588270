// The meteors: a line of meteors ahead of the unit, and a single meteor on an aiming marker.
// Until the body is in place each class has the plain base's behaviour: a use adds or re-fires
// the component, which fires nothing, sets no busy time or cool-down, and goes by the lifetime
// rules of its class.
#pragma once

#include "battle/skills/player_skill_base.h"

namespace Braxo::Play {

class mbPlayerSkill021 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill021, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill021>&) {}
};

class mbPlayerSkill022 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill022, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill022>&) {}
};

}  // namespace Braxo::Play
