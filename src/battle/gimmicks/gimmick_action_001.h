// Obstacle (map gimmick 1): blocks the unit, enemies and bullets; passes its four pattern codes to
// the composite builder among its children.
#pragma once

#include "battle/gimmicks/gimmick_action_base.h"

namespace Braxo::Play {

class mbGimmickAction001 : public mbGimmickActionBase {
    BRAXO_OBJECT(mbGimmickAction001, mbGimmickActionBase)
  public:
    void SetParams(const std::vector<float>& vals) override;
    void onUpdate() override;
};

}  // namespace Braxo::Play
