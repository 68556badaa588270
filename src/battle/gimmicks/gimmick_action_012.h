// Goddess statue (map gimmick 12): bursts out coins when the party hits it; never destroyed.
#pragma once

#include "battle/gimmicks/gimmick_action_base.h"

namespace Braxo::Play {

class mbGimmickAction012 : public mbGimmickActionBase {
    BRAXO_OBJECT(mbGimmickAction012, mbGimmickActionBase)
  public:
    static constexpr float OVER_TIME = 1.0f;

    float m_CoinInterval = 0.2f;
    bool m_CoinActionBusy = false;
    bool m_ViewIn = false;
    float m_OutTime2 = 0;

    void SetParams(const std::vector<float>& vals) override;
    void Damage(int64_t val, int updown, bool critical, int playIdx, eAttackType attackType) override;
    void onStart() override;
    void onUpdate() override;

    Routine CoinAction();

    static void describe(Type<mbGimmickAction012>& type);
};

}  // namespace Braxo::Play
