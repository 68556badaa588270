// Sealed shots (stage gimmick 13): the unit fires no shots; it only raises m_ShotSealed, which other parts
// read.
#pragma once

#include "battle/gimmicks/stage_gimmick_action_base.h"

namespace Braxo::Play {

class mbStageGimmickAction013 : public mbStageGimmickActionBase {
    BRAXO_OBJECT(mbStageGimmickAction013, mbStageGimmickActionBase)
  public:
    void onStart() override;
    void onDestroy() override;
};

}  // namespace Braxo::Play
