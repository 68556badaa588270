// Dynamite (map gimmick 15): keeps its record but only drifts with the map.
#pragma once

#include "battle/gimmicks/gimmick_action_base.h"

namespace Braxo::Play {

class mbGimmickAction015 : public mbGimmickActionBase {
    BRAXO_OBJECT(mbGimmickAction015, mbGimmickActionBase)
  public:
    float m_Radius = 1;  // blast radius, kept for the record

    void SetParams(const std::vector<float>& vals) override;
    void onUpdate() override;

    static void describe(Type<mbGimmickAction015>& type);
};

}  // namespace Braxo::Play
