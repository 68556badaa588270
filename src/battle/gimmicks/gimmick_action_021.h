// Speed-up magic circle (map gimmick 21): hastens the unit while it stands inside.
#pragma once

#include "battle/gimmicks/gimmick_action_010.h"

namespace Braxo::Play {

class mbGimmickAction021 final : public mbGimmickAction010 {
    BRAXO_OBJECT(mbGimmickAction021, mbGimmickAction010)

  protected:
    Rules CircleRules() const override;
};

}  // namespace Braxo::Play
