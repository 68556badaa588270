// Stalker (stage gimmick 11): keeps an invincible stalker enemy hunting the unit, sent again from a
// random side some seconds after it leaves.
#pragma once

#include "battle/gimmicks/stage_gimmick_action_base.h"

namespace Braxo::Play {

class mbStageGimmickAction011 : public mbStageGimmickActionBase {
    BRAXO_OBJECT(mbStageGimmickAction011, mbStageGimmickActionBase)
  public:
    void SetParams(const std::vector<float>& vals) override;
    void onStart() override;
    void onDestroy() override;

    Routine EnemyAction();
};

}  // namespace Braxo::Play
