// Surprise damage obstacle (map gimmick 16): keeps its record but only drifts with the map.
#pragma once

#include "battle/gimmicks/gimmick_action_base.h"

namespace Braxo::Play {

class mbGimmickAction016 : public mbGimmickActionBase {
    BRAXO_OBJECT(mbGimmickAction016, mbGimmickActionBase)
  public:
    float m_Radius = 1;  // contact range, kept for the record

    void SetParams(const std::vector<float>& vals) override;
    void onUpdate() override;

    static void describe(Type<mbGimmickAction016>& type);
};

}  // namespace Braxo::Play
