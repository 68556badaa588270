// Windmill (map gimmick 19): blows along a lane from itself along its local -z; the unit controller
// reads m_Hit and the forward direction to push and speed or slow the unit.
#pragma once

#include "battle/gimmicks/gimmick_action_base.h"

namespace Braxo::Play {

class mbGimmickAction019 : public mbGimmickActionBase {
    BRAXO_OBJECT(mbGimmickAction019, mbGimmickActionBase)
  public:
    float m_Radius = 2;  // half width of the lane
    float m_Range = 1;
    float m_WindAngle = 0;
    bool m_Hit = false;  // the unit is in the lane this frame

    void SetParams(const std::vector<float>& vals) override;
    void onStart() override;
    void onUpdate() override;

    Routine CheckAction();

    static void describe(Type<mbGimmickAction019>& type);
};

}  // namespace Braxo::Play
