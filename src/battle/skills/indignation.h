// Indignation: the wizard keeps an aiming cursor ahead of the unit; each use drops a great meteor at
// the cursor's depth and the unit's x, and half a second later it explodes and a ring of piercing
// shots bursts out of the explosion in all directions.
#pragma once

#include "battle/skills/meteor.h"

namespace Braxo::Play {

class mbPlayerSkill039 final : public mbPlayerSkillCursorMeteor {
    BRAXO_OBJECT(mbPlayerSkill039, mbPlayerSkillCursorMeteor)
  public:
    static constexpr int SKILL_ID = 24;

    int BULLET_LAUNCH_BASE_ID1 = 62;  // the falling meteor
    int BOMB_LAUNCH_BASE_ID1 = 63;    // the explosion
    int MARKER_BASE_ID = 64;          // the aiming cursor
    int BULLET_LAUNCH_BASE_ID2 = 65;  // the burst
    float BOMB_TIME = 0.5f;

    static void describe(Type<mbPlayerSkill039>& type);

    // The angle between neighbouring shots of a burst of n (at least one shot).
    static float BurstStep(int n);

  protected:
    int CastEffect() const override { return SKILL_ID; }
    int CursorBase() const override { return MARKER_BASE_ID; }
    // The great meteor and, with its explosion, the ring of shots.
    Routine Fall(Vector3 p) override;

  private:
    void Burst(Vector3 p);
};

}  // namespace Braxo::Play
