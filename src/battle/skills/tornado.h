// The whirlwinds: a tornado up the field and two storms bouncing off its edges.
// Until the body is in place each class has the plain base's behaviour: a use adds or re-fires
// the component, which fires nothing, sets no busy time or cool-down, and goes by the lifetime
// rules of its class.
#pragma once

#include "battle/skills/player_skill_base.h"

namespace Braxo::Play {

class mbPlayerSkill025 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill025, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill025>&) {}
};

class mbPlayerSkill026 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill026, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill026>&) {}
};

}  // namespace Braxo::Play
