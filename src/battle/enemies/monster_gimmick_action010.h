// A tombstone left where the host died; it blocks bullets until broken.
#pragma once

#include "battle/enemies/monster_gimmick_action_base.h"

namespace Braxo::Play {

// Plays two roles with one class: a rider with a host waits in DeadAction for the host's health to
// reach 0, then makes a stone without a host, which drifts and loses health through Damage until
// it breaks.
class mbMonsterGimmickAction010 final : public mbMonsterGimmickActionBase {
    BRAXO_OBJECT(mbMonsterGimmickAction010, mbMonsterGimmickActionBase)
  public:
    static constexpr float RADIUS_RATE = 0.0347222238779068f;
    static constexpr float DEAD_WAIT = 2.0f;
    int m_ShieldNum = 1;
    float m_Speed = 1;
    int m_ParentIndex = 0;
    int64_t m_LastHP = 1000;

    void SetParams(const std::vector<float>& vals) override;
    void Damage(int64_t val, int updown, bool critical) override;
    void onUpdate() override;

    static void describe(Type<mbMonsterGimmickAction010>&) {}

  private:
    Routine DeadAction();
};

}  // namespace Braxo::Play
