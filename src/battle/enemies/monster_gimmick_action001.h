// Shields that orbit the host and soak its damage.
#pragma once

#include "battle/enemies/monster_gimmick_action_base.h"

namespace Braxo::Play {

class mbMonsterGimmickAction001 final : public mbMonsterGimmickActionBase {
    BRAXO_OBJECT(mbMonsterGimmickAction001, mbMonsterGimmickActionBase)
  public:
    static constexpr int SHIELD_ID = 0;
    static constexpr float RADIUS_RATE = 0.0347222238779068f;
    static constexpr float ROTATE_RATE = 115;
    int m_ShieldNum = 1;
    float m_Radius = 1;
    float m_Speed = 1;
    int m_ParentIndex = 0;
    int64_t m_LastHP = 1000;
    float m_OrbitAngle = 0;  // the shield's place on its orbit, degrees

    void SetParams(const std::vector<float>& vals) override;
    void Damage(int64_t val, int updown, bool critical) override;
    void onUpdate() override;

    static void describe(Type<mbMonsterGimmickAction001>&) {}
};

}  // namespace Braxo::Play
