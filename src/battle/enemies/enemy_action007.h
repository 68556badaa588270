// The stalker: homes in on the unit, holds it for a few seconds and vanishes; it never gives rewards.
#pragma once

#include "battle/enemies/enemy_action_base.h"

namespace Braxo::Play {

class mbEnemyAction007 final : public mbEnemyActionBase {
    BRAXO_OBJECT(mbEnemyAction007, mbEnemyActionBase)
  public:
    static constexpr float CENTER_X_MIN = -7, CENTER_X_MAX = 7, CENTER_Z_MIN = -8, CENTER_Z_MAX = 14;
    static constexpr float HIT_RADIUS = 1;
    static constexpr float DEAD_WAIT = 1;
    float m_TurningMaxAngle = 0;
    Vector3 m_StalkerOffset;

    void SetParams(const std::vector<float>& vals) override;
    void onLateUpdate() override;
    void onDestroy() override;
    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbEnemyAction007>&) {}

  private:
    Routine MoveAction();
    bool m_Holding = false;
};

}  // namespace Braxo::Play
