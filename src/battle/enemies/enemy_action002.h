// Homing walker: walks straight, then turns toward the unit for a while.
#pragma once

#include "battle/enemies/enemy_action_base.h"

namespace Braxo::Play {

class mbEnemyAction002 final : public mbEnemyActionBase {
    BRAXO_OBJECT(mbEnemyAction002, mbEnemyActionBase)
  public:
    float m_TurningStart = 2;
    float m_TurningRate = 0;
    float m_TurningMaxAngle = 0;
    float m_TurningTime = 0;
    int m_MoveMotion2 = 0;

    void SetParams(const std::vector<float>& vals) override;
    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbEnemyAction002>&) {}

  private:
    Routine MoveAction();
};

}  // namespace Braxo::Play
