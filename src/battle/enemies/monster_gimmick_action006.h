// A knock-back vortex around the host that throws the unit away from it.
#pragma once

#include "battle/enemies/monster_gimmick_action_base.h"

namespace Braxo::Play {

class mbMonsterGimmickAction006 final : public mbMonsterGimmickActionBase {
    BRAXO_OBJECT(mbMonsterGimmickAction006, mbMonsterGimmickActionBase)
  public:
    static constexpr int OBJ_ID = 5;
    static constexpr float RADIUS_RATE = 0.03680555522441864f;
    float m_Radius = 1;
    float m_Interval = 1;
    int m_ParentIndex = 0;
    float m_MoveLength = 1;

    void SetParams(const std::vector<float>& vals) override;
    void onStart() override;

    static void describe(Type<mbMonsterGimmickAction006>&) {}
};

}  // namespace Braxo::Play
