// Laser launcher (map gimmick 8): after a delay fires a beam that sweeps through an angle, rests while
// it swings back, and fires again for as long as it exists. The beam's capsule hurts the unit.
#pragma once

#include "battle/gimmicks/gimmick_action_base.h"

namespace Braxo::Play {

class mbGimmickAction008 : public mbGimmickActionBase {
    BRAXO_OBJECT(mbGimmickAction008, mbGimmickActionBase)
  public:
    static constexpr float LAUNCH_ANIM_TIME = -0.5f;

    float m_StartTime = 1.5f;
    float m_LaunchAngle = 0;
    float m_LaserLength = 10;
    float m_TurningAngle = 20;
    float m_TurningTime = 4;
    float m_RestartTime = 2;
    bool m_LaserOn = false;  // the beam is live; the bullet-to-coin conversion clears it
    bool m_PlaySe = false;   // the firing loop plays (this class's own flag)
    bool m_ChargeSe = false;
    Ref<Animator> m_Anim;

    void SetParams(const std::vector<float>& vals) override;
    void HitPlayer(Ref<GameObject> obj) override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    void SetRotValue(float ang);
    Routine LaserAction();
    Routine ChargeSeAction(float wait1, float wait2);
    Routine AnimAction(float wait);

    static void describe(Type<mbGimmickAction008>& type);
};

}  // namespace Braxo::Play
