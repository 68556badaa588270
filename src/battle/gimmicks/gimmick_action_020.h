// Bit laser (map gimmick 20): keeps its record but only drifts with the map.
#pragma once

#include "battle/gimmicks/gimmick_action_base.h"

namespace Braxo::Play {

class mbGimmickAction020 : public mbGimmickActionBase {
    BRAXO_OBJECT(mbGimmickAction020, mbGimmickActionBase)
  public:
    float m_LaserLength = 1;
    float m_LaserAngle = 0;  // degrees

    void SetParams(const std::vector<float>& vals) override;
    void onUpdate() override;

    static void describe(Type<mbGimmickAction020>& type);
};

}  // namespace Braxo::Play
