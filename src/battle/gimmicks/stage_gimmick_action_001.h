// Heat wave (stage gimmick 1): Flame damage to the unit every two seconds under a tinted screen.
#pragma once

#include "battle/gimmicks/stage_gimmick_action_base.h"

namespace Braxo::Play {

class mbStageGimmickAction001 : public mbStageGimmickActionBase {
    BRAXO_OBJECT(mbStageGimmickAction001, mbStageGimmickActionBase)
  public:
    static constexpr float ATTACK_INTERVAL = 2.0f;
    static constexpr GM::eElement ATTACK_ELEMENT = GM::eElement::Flame;
    static constexpr int OBJ_ID = 0;

    void SetParams(const std::vector<float>& vals) override;
    void onStart() override;
    void onDestroy() override;
};

}  // namespace Braxo::Play
