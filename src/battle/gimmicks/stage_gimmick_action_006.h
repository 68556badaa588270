// Curse (stage gimmick 6): the action skill charges three times slower.
#pragma once

#include "battle/gimmicks/stage_gimmick_action_base.h"

namespace Braxo::Play {

class mbStageGimmickAction006 : public mbStageGimmickActionBase {
    BRAXO_OBJECT(mbStageGimmickAction006, mbStageGimmickActionBase)
  public:
    static constexpr float COOLDOWN_CURSE = 3.0f;

    void onStart() override;
    void onDestroy() override;
};

}  // namespace Braxo::Play
