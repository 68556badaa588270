// Straight walker: walks along its angle, avoiding obstacles.
#pragma once

#include "battle/enemies/enemy_action_base.h"

namespace Braxo::Play {

class mbEnemyAction001 final : public mbEnemyActionBase {
    BRAXO_OBJECT(mbEnemyAction001, mbEnemyActionBase)
  public:
    void SetParams(const std::vector<float>& vals) override;
    void Extrude(Transform* t1) override;
    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbEnemyAction001>&) {}
};

}  // namespace Braxo::Play
