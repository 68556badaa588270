// Chained chest (map gimmick 24): a mimic chest bound by chains that must be shot loose before it opens.
#pragma once

#include "battle/gimmicks/gimmick_action_007.h"

namespace Braxo::Play {

class mbGimmickAction024 : public mbGimmickAction007 {
    BRAXO_OBJECT(mbGimmickAction024, mbGimmickAction007)
  public:
    static constexpr float SHOOT_WAIT = 0.5f;

    float m_ShootTimer = 0;
    bool m_Shoot = false;

    void SetParams(const std::vector<float>& vals) override;
    void Damage(int64_t val, int updown, bool critical, int playIdx, eAttackType attackType) override;

    Routine ShootAction();

    static void describe(Type<mbGimmickAction024>& type);
};

}  // namespace Braxo::Play
