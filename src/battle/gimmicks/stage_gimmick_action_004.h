// Fog (stage gimmick 4): covers the far part of the screen; the party's fog spec pushes it back.
#pragma once

#include "battle/gimmicks/stage_gimmick_action_base.h"

namespace Braxo::Play {

class mbStageGimmickAction004 : public mbStageGimmickActionBase {
    BRAXO_OBJECT(mbStageGimmickAction004, mbStageGimmickActionBase)
  public:
    static constexpr int OBJ_ID = FOG_ID;

    void SetParams(const std::vector<float>& vals) override;
    void onStart() override;
};

}  // namespace Braxo::Play
