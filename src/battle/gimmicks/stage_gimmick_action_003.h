// Strong acid mist (stage gimmick 3): Breeze damage to the unit every two seconds under a tinted screen.
#pragma once

#include "battle/gimmicks/stage_gimmick_action_base.h"

namespace Braxo::Play {

class mbStageGimmickAction003 : public mbStageGimmickActionBase {
    BRAXO_OBJECT(mbStageGimmickAction003, mbStageGimmickActionBase)
  public:
    static constexpr float ATTACK_INTERVAL = 2.0f;
    static constexpr GM::eElement ATTACK_ELEMENT = GM::eElement::Breeze;
    static constexpr int OBJ_ID = 2;

    void SetParams(const std::vector<float>& vals) override;
    void onStart() override;
    void onDestroy() override;
};

}  // namespace Braxo::Play
