// Cleave boomerang: the shuriken sweep mirrored. Pairs of blades are thrown one pair after another
// from points on a circle around the unit, the two of a pair symmetric to its forward direction, so
// that the two halves of the sweep close in on each other and cross in front of the unit. The
// unit's own value sets the width of the fan.
#pragma once

#include "battle/skills/shuriken.h"

namespace Braxo::Play {

class mbPlayerSkill056 final : public mbPlayerSkillSweep {
    BRAXO_OBJECT(mbPlayerSkill056, mbPlayerSkillSweep)
  public:
    static constexpr int BULLET_LAUNCH_BASE_ID = 87;
    static constexpr int SKILL_ID = 22;
    static void describe(Type<mbPlayerSkill056>&) {}

  protected:
    sSweepTuning Tuning() const override;
    int LaunchBase() const override { return BULLET_LAUNCH_BASE_ID; }
    int CastEffect() const override { return SKILL_ID; }
    bool Mirrored() const override { return true; }
};

}  // namespace Braxo::Play
