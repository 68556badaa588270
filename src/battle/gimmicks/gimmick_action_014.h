// Breakable obstacle (map gimmick 14): blocks like an obstacle and pays score and coins when shot down.
#pragma once

#include "battle/gimmicks/gimmick_action_base.h"

namespace Braxo::Play {

class mbGimmickAction014 : public mbGimmickActionBase {
    BRAXO_OBJECT(mbGimmickAction014, mbGimmickActionBase)
  public:
    void SetParams(const std::vector<float>& vals) override;
    void Damage(int64_t val, int updown, bool critical, int playIdx, eAttackType attackType) override;
    void onUpdate() override;
};

}  // namespace Braxo::Play
