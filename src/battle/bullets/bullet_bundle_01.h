// The container of hostile bullets: every bullet advances in fixed steps of 1/60 s of battle time
// (straight flight, acceleration, timed turning with or without homing on the unit, child volleys),
// fades at the end of its life or off screen, flashes when a breakable bullet is hit, is drawn faint
// until solid, and stands still during a time stop.
#pragma once

#include "battle/bullets/bullet_base.h"

namespace Braxo::Play {

class mbBulletBundle01 final : public mbBulletBase {
    BRAXO_OBJECT(mbBulletBundle01, mbBulletBase)
  public:
    static constexpr float OUT_VAL_X_MINUS = -20;
    static constexpr float OUT_VAL_X_PLUS = 20;
    static constexpr float OUT_VAL_Z_PLUS = 30;
    static constexpr float OUT_VAL_Z_MINUS = -20;
    static constexpr float BULLET_RADIUS = 3;

    float SHOT_NON_ENTITY_ALPHA = 0.1f;
    bool m_Initilized = false;
    float R_BULLET_DAMAGE_TIME = 10;

    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbBulletBundle01>& type);

  private:
    Routine InitAction();
    // One fixed step at time t of bullet i; `ending` is the bullet's fading state, set by a lifetime end.
    void Step(int i, float t, bool& ending);
    void ChildVolley(int i, float t, Vector3 parentVel);
};

}  // namespace Braxo::Play
