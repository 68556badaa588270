// Stop-and-go walker: stops, watches the unit, then sets off in a new direction.
#pragma once

#include "battle/enemies/enemy_action_base.h"

namespace Braxo::Play {

// Adds stop, pause and resume settings to the shared enemy component and declares one private
// routine next to the three lifecycle overrides; the initial values hold until other code assigns
// the fields, and the empty describe registers none of them.
class mbEnemyAction003 final : public mbEnemyActionBase {
    BRAXO_OBJECT(mbEnemyAction003, mbEnemyActionBase)
  public:
    static constexpr float TURNING_MAX_ANGLE1 = 20;
    static constexpr float TURNING_MAX_ANGLE2 = 40;
    float m_StopTime = 30;
    float m_PauseTime = 0;
    float m_ResumeAngle = 0;
    float m_ResumeSpeed = 10;
    float m_ResumeTime = 5;
    int m_StopMotion = 0;
    int m_Criteria = 0;
    bool m_IsPause = false;

    void SetParams(const std::vector<float>& vals) override;
    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbEnemyAction003>&) {}

  private:
    Routine MoveAction();
};

}  // namespace Braxo::Play
