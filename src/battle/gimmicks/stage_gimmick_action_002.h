// Cold wave (stage gimmick 2): Aqua damage to the unit every two seconds under a tinted screen.
#pragma once

#include "battle/gimmicks/stage_gimmick_action_base.h"

namespace Braxo::Play {

class mbStageGimmickAction002 : public mbStageGimmickActionBase {
    BRAXO_OBJECT(mbStageGimmickAction002, mbStageGimmickActionBase)
  public:
    static constexpr float ATTACK_INTERVAL = 2.0f;
    static constexpr GM::eElement ATTACK_ELEMENT = GM::eElement::Aqua;
    static constexpr int OBJ_ID = 1;

    void SetParams(const std::vector<float>& vals) override;
    void onStart() override;
    void onDestroy() override;
};

}  // namespace Braxo::Play
