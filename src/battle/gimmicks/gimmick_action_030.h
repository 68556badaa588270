// Winged chest with stops (map gimmick 30): a mimic chest that cruises, slows to a stop, waits, speeds
// up again and turns, for a set number of cycles.
#pragma once

#include "battle/gimmicks/gimmick_action_007.h"

namespace Braxo::Play {

class mbGimmickAction030 : public mbGimmickAction007 {
    BRAXO_OBJECT(mbGimmickAction030, mbGimmickAction007)
  public:
    float m_TurnStartTime = 0;
    float m_TurnAngle = 0;
    float m_DecelerateStartTime = 0;
    float m_DecelerateTime = 0;
    float m_StopTime = 0;
    float m_AccelerateTime = 0;
    float m_Speed1 = 0;
    int m_TurnTimes = 1;
    Vector3 m_LocalVelocity;

    void SetParams(const std::vector<float>& vals) override;
    void onUpdate() override;

    void Idle();
    Routine RotateAction();
    Routine AcceleAction();

    static void describe(Type<mbGimmickAction030>& type);
};

}  // namespace Braxo::Play
