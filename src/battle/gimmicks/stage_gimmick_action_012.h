// Sealed bombs (stage gimmick 12): no bomb can be used; it only raises m_BombSealed, which other parts read.
#pragma once

#include "battle/gimmicks/stage_gimmick_action_base.h"

namespace Braxo::Play {

class mbStageGimmickAction012 : public mbStageGimmickActionBase {
    BRAXO_OBJECT(mbStageGimmickAction012, mbStageGimmickActionBase)
  public:
    void onStart() override;
    void onDestroy() override;
};

}  // namespace Braxo::Play
