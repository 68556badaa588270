// Sealed action skill (stage gimmick 10): no action skill can be used; it only raises m_ActionSkillSealed,
// which other parts read.
#pragma once

#include "battle/gimmicks/stage_gimmick_action_base.h"

namespace Braxo::Play {

class mbStageGimmickAction010 : public mbStageGimmickActionBase {
    BRAXO_OBJECT(mbStageGimmickAction010, mbStageGimmickActionBase)
  public:
    void onStart() override;
    void onDestroy() override;
};

}  // namespace Braxo::Play
