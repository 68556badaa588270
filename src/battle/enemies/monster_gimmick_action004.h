// A trail of small damage floors dropped along the host's path.
#pragma once

#include "battle/enemies/monster_gimmick_action_base.h"

namespace Braxo::Play {

class mbMonsterGimmickAction004 final : public mbMonsterGimmickActionBase {
    BRAXO_OBJECT(mbMonsterGimmickAction004, mbMonsterGimmickActionBase)
  public:
    static constexpr float RADIUS_RATE = 0.0694444477558136f;
    float m_Radius = 1;
    float m_Speed = 1;
    int m_ParentIndex = 0;
    float m_IntervalLength = 1;
    Vector3 m_LaunchPos;

    void SetParams(const std::vector<float>& vals) override;
    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbMonsterGimmickAction004>&) {}
};

}  // namespace Braxo::Play
