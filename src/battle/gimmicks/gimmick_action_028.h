// Ice wall block (map gimmick 28): one block of a wall laid out by a bit pattern; blocks everything,
// takes damage by a rate per attacking element and fades away when broken.
#pragma once

#include "battle/gimmicks/gimmick_action_base.h"

namespace Braxo::Play {

class mbGimmickAction028 : public mbGimmickActionBase {
    BRAXO_OBJECT(mbGimmickAction028, mbGimmickActionBase)
  public:
    void SetParams(const std::vector<float>& vals) override;
    void Damage(int64_t val, int updown, bool critical, int playIdx, eAttackType attackType) override;
    void onUpdate() override;
};

}  // namespace Braxo::Play
