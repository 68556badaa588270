// Walker with a timed turn and two timed speed changes.
#pragma once

#include "battle/enemies/enemy_action_base.h"

namespace Braxo::Play {

// Turn and speed changes have separate timings and may overlap; index 0 of the three m_Accele
// arrays describes the first ramp and index 1 the second, whose start delay begins counting only
// once the first is over.
class mbEnemyAction004 final : public mbEnemyActionBase {
    BRAXO_OBJECT(mbEnemyAction004, mbEnemyActionBase)
  public:
    float m_TurnStartTime = 1;
    float m_TurnTime = 1;
    float m_TurnAngle = 0;
    float m_AcceleStartTime[2] = {1, 1};
    float m_AcceleTime[2] = {1, 1};
    float m_AcceleVal[2] = {-10, -10};
    bool m_AimToPlayer = false;
    bool m_RotateDone = false;

    void SetParams(const std::vector<float>& vals) override;
    void Idle();
    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbEnemyAction004>&) {}

  private:
    Routine RotateAction();
    Routine AcceleAction();
};

}  // namespace Braxo::Play
