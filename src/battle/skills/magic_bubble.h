// Magic bubble: bubbles that burst into shots.
// Until the body is in place each class has the plain base's behaviour: a use adds or re-fires
// the component, which fires nothing, sets no busy time or cool-down, and goes by the lifetime
// rules of its class.
#pragma once

#include "battle/skills/player_skill_base.h"

namespace Braxo::Play {

class mbPlayerSkill038 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill038, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill038>&) {}
};

}  // namespace Braxo::Play
