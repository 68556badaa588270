// Enemy generator (map gimmick 11): keeps releasing small enemies of its own stage-script block while it
// is on screen, until it is destroyed or has released its quota.
#pragma once

#include "battle/gimmicks/gimmick_action_base.h"

namespace Braxo::Play {

class mbGimmickAction011 : public mbGimmickActionBase {
    BRAXO_OBJECT(mbGimmickAction011, mbGimmickActionBase)
  public:
    float m_WaitTime = 3;
    int m_GenIndex = 0;
    float m_GenInterval = 1;
    int m_ZakoZan = 1;  // releases left

    void SetParams(const std::vector<float>& vals) override;
    void Damage(int64_t val, int updown, bool critical, int playIdx, eAttackType attackType) override;
    void onUpdate() override;

    Routine GateAction();

    static void describe(Type<mbGimmickAction011>& type);
};

}  // namespace Braxo::Play
