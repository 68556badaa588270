// Winged chest with steering (map gimmick 29): a mimic chest that flies straight, turns once and
// changes its speed twice on a schedule.
#pragma once

#include "battle/gimmicks/gimmick_action_007.h"

namespace Braxo::Play {

class mbGimmickAction029 : public mbGimmickAction007 {
    BRAXO_OBJECT(mbGimmickAction029, mbGimmickAction007)
  public:
    float m_TurnStartTime = 0;
    float m_TurnTime = 0;
    float m_TurnAngle = 0;
    std::vector<float> m_AcceleStartTime{0, 0};
    std::vector<float> m_AcceleTime{0, 0};
    std::vector<float> m_AcceleVal{0, 0};
    Vector3 m_LocalVelocity;

    void SetParams(const std::vector<float>& vals) override;
    void onUpdate() override;

    void Idle();
    Routine RotateAction();
    Routine AcceleAction();

    static void describe(Type<mbGimmickAction029>& type);
};

}  // namespace Braxo::Play
