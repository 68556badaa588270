// Wind ball: the wizard's first skill slot sets a row of wind balls around the unit. Each is
// launched at its own place after its own delay, swells and hovers for a while, then shoots up the
// field with an acceleration and flies on until it reaches the wind wall, where it ends.
#pragma once

#include "battle/skills/player_skill_base.h"
#include "content/gm_enums.h"
#include "engine/base/math.h"

namespace Braxo::Play {

class mbBulletMan;
class mbPlayerActionBase;

// The flight of a ball: the depth it reaches by the end of its acceleration, counted from the unit's
// depth z (the formula mixes a speed and a distance; kept as the game has it), and its lifetime.
struct sWindBallFlight {
    float zReach;
    float lifeTime;
};
// startSpeed and endSpeed already floored at 0, accelTime at 0.01; shootTime is the ball's hover.
// An end speed of 0 that never reaches the wall lives its acceleration and its hover only.
sWindBallFlight WindBallFlight(float z, float startSpeed, float endSpeed, float accelTime, float shootTime,
                               float wall);

class mbPlayerSkill080 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill080, mbPlayerSkillBase)
  public:
    static constexpr int BULLET_LAUNCH_BASE_ID = 106;
    static constexpr int SKILL_ID = 24;
    static constexpr float LAUNCH_EFFECT_LIFE_TIME = 1.0f;

    Ref<mbBulletMan> m_Bman;
    Ref<mbPlayerActionBase> m_ActionBase;

    // One ball: its place on the floor with its delay in y, its launch base (local index), its
    // element, its swelling and the seconds from its launch until it shoots.
    Routine LaunchAction(Vector3 p1, int bi, GM::eElement atr, float scale1, float scale2, float shootTime);
    Routine SkillAction();
    static void describe(Type<mbPlayerSkill080>& type);

  protected:
    void FirstFrame() override;
};

}  // namespace Braxo::Play
