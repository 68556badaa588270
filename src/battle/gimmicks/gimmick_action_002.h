// Damage obstacle (map gimmick 2): hurts the unit on contact and can be destroyed.
#pragma once

#include "battle/gimmicks/gimmick_action_base.h"

namespace Braxo::Play {

class mbGimmickAction002 : public mbGimmickActionBase {
    BRAXO_OBJECT(mbGimmickAction002, mbGimmickActionBase)
  public:
    void SetParams(const std::vector<float>& vals) override;
    void HitPlayer(Ref<GameObject> obj) override;
    void Damage(int64_t val, int updown, bool critical, int playIdx, eAttackType attackType) override;
    void onUpdate() override;
};

}  // namespace Braxo::Play
