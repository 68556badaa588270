// Approaching wall (map gimmick 23): the saw wall without saw, attack or element.
#pragma once

#include "battle/gimmicks/gimmick_action_022.h"

namespace Braxo::Play {

class mbGimmickAction023 final : public mbGimmickAction022 {
    BRAXO_OBJECT(mbGimmickAction023, mbGimmickAction022)
  public:
    void SetParams(const std::vector<float>& vals) override;
    void HitPlayer(Ref<GameObject> obj) override;
};

}  // namespace Braxo::Play
