// The samurai's three-step thrust: three thrusts in a row from where the unit stands at each, a
// pause apart, each flying the same range whatever its speed.
#pragma once

#include "battle/skills/wind_blades.h"

namespace Braxo::Play {

class mbPlayerSkill045 final : public mbPlayerSkillSamurai {
    BRAXO_OBJECT(mbPlayerSkill045, mbPlayerSkillSamurai)
  public:
    static constexpr int BULLET_LAUNCH_BASE_ID = 91;
    static constexpr int BULLET_NUM = 3;

    Routine LaunchAction() override;
    static void describe(Type<mbPlayerSkill045>&) {}
};

}  // namespace Braxo::Play
