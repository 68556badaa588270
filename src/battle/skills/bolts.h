// The sticky and branch bolts: bolts that lock their side bolts onto nearby targets.
// Until the body is in place each class has the plain base's behaviour: a use adds or re-fires
// the component, which fires nothing, sets no busy time or cool-down, and goes by the lifetime
// rules of its class.
#pragma once

#include "battle/skills/player_skill_base.h"

namespace Braxo::Play {

class mbPlayerSkill027 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill027, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill027>&) {}
};

class mbPlayerSkill028 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill028, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill028>&) {}
};

}  // namespace Braxo::Play
