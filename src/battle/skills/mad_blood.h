// Mad blood and its nightwalker slot variant.
// Until the body is in place each class has the plain base's behaviour: a use adds or re-fires
// the component, which fires nothing, sets no busy time or cool-down, and goes by the lifetime
// rules of its class.
#pragma once

#include "battle/skills/player_skill_base.h"

namespace Braxo::Play {

class mbPlayerSkill049 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill049, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill049>&) {}
};

class mbPlayerSkill110 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill110, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill110>&) {}
};

}  // namespace Braxo::Play
