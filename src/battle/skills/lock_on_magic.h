// Lock-on and web magic: a marker that locks onto targets and lasers that hit the locks.
// Until the body is in place each class has the plain base's behaviour: a use adds or re-fires
// the component, which fires nothing, sets no busy time or cool-down, and goes by the lifetime
// rules of its class.
#pragma once

#include "battle/skills/player_skill_base.h"

namespace Braxo::Play {

class mbPlayerSkill029 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill029, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill029>&) {}
};

class mbPlayerSkill030 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill030, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill030>&) {}
};

}  // namespace Braxo::Play
