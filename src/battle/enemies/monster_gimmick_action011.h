// A mine left where the host died; it bursts into a bullet pattern when the unit comes near.
#pragma once

#include "battle/enemies/monster_gimmick_action_base.h"

namespace Braxo::Play {

class mbMonsterGimmickAction011 final : public mbMonsterGimmickActionBase {
    BRAXO_OBJECT(mbMonsterGimmickAction011, mbMonsterGimmickActionBase)
  public:
    static constexpr float RADIUS_RATE = 0.0347222238779068f;
    static constexpr float ROTATE_RATE = 115;
    int m_ShieldNum = 1;
    float m_Speed = 1;
    int m_ParentIndex = 0;
    int64_t m_LastHP = 1000;
    float m_SensorRadius = 1;
    float m_BombTimer = 0;
    int64_t m_BlastAttack = 0;

    void SetParams(const std::vector<float>& vals) override;
    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbMonsterGimmickAction011>& type);

  private:
    Routine DeadAction();
    Routine BombAction();
    bool m_Hosted = false;  // a rider that still watches its host
};

}  // namespace Braxo::Play
