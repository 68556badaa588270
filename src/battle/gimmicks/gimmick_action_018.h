// Forced-move floor (map gimmick 18): a floor marker that only drifts with the map.
#pragma once

#include "battle/gimmicks/gimmick_action_base.h"

namespace Braxo::Play {

class mbGimmickAction018 : public mbGimmickActionBase {
    BRAXO_OBJECT(mbGimmickAction018, mbGimmickActionBase)
  public:
    void onUpdate() override;
};

}  // namespace Braxo::Play
