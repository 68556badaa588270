// The chest mimic: hops across the screen in a fixed number of jumps, firing after each, then leaves.
#pragma once

#include "battle/enemies/enemy_action_base.h"

namespace Braxo::Play {

class mbEnemyAction005 final : public mbEnemyActionBase {
    BRAXO_OBJECT(mbEnemyAction005, mbEnemyActionBase)
  public:
    static constexpr float X_MIN = 0.2f, X_MAX = 0.5f, X_STEP = 0.3f;
    static constexpr float Y_MIN = 0.3f, Y_MAX = 0.6f, Y_STEP = 0.3f;
    float m_WaitAfterAttack = 0;
    float m_MoveNum = 0;
    bool m_RotateDone = false;

    void SetParams(const std::vector<float>& vals) override;
    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbEnemyAction005>&) {}

  private:
    Routine AttackAction();
};

}  // namespace Braxo::Play
