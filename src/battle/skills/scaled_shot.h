// The scaled single shot of the third knight skill slot.
// Until the body is in place each class has the plain base's behaviour: a use adds or re-fires
// the component, which fires nothing, sets no busy time or cool-down, and goes by the lifetime
// rules of its class.
#pragma once

#include "battle/skills/player_skill_base.h"

namespace Braxo::Play {

class mbPlayerSkill062 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill062, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill062>&) {}
};

}  // namespace Braxo::Play
