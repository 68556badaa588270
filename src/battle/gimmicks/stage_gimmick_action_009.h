// Faster time count (stage gimmick 9): the stage timer runs at double speed; it only raises
// m_TimeCounterFaster, which other parts read.
#pragma once

#include "battle/gimmicks/stage_gimmick_action_base.h"

namespace Braxo::Play {

class mbStageGimmickAction009 : public mbStageGimmickActionBase {
    BRAXO_OBJECT(mbStageGimmickAction009, mbStageGimmickActionBase)
  public:
    void onStart() override;
    void onDestroy() override;
};

}  // namespace Braxo::Play
