// Weapon weakening (stage gimmick 7): the party's shots are weaker; it only raises m_WeaponWeakening, which
// other parts read.
#pragma once

#include "battle/gimmicks/stage_gimmick_action_base.h"

namespace Braxo::Play {

class mbStageGimmickAction007 : public mbStageGimmickActionBase {
    BRAXO_OBJECT(mbStageGimmickAction007, mbStageGimmickActionBase)
  public:
    void onStart() override;
    void onDestroy() override;
};

}  // namespace Braxo::Play
