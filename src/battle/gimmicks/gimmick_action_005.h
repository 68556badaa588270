// Arrow launcher (map gimmick 5): sweeps a sensor cone back and forth; when the unit enters it the
// launcher warns, waits, fires a pattern in its current direction and recovers. It can be shot down.
#pragma once

#include "battle/gimmicks/gimmick_action_base.h"

namespace Braxo::Play {

class mbGimmickAction005 : public mbGimmickActionBase {
    BRAXO_OBJECT(mbGimmickAction005, mbGimmickActionBase)
  public:
    static constexpr float SENSOR_WAIT = 0.5f;  // seconds the sensor stays off after set-up

    float m_SensorDirection = 0;  // degrees, centre of the sweep
    float m_SensorLength = 10;    // world units
    float m_InnerAngle = 20;      // full opening of the cone, degrees
    float m_RotateAngle = 0;      // half-amplitude of the sweep, degrees
    float m_RotateTime = 10;      // seconds of one sweep there and back
    float m_AttackWait = 1;
    float m_RecoveryTime = 2;
    int m_BulletPatternIndex = 0;
    bool m_Hit = false;
    Ref<GameObject> m_ControlTrans;
    Ref<GameObject> m_SensorTrans;
    Ref<Camera> m_c1;
    bool m_SensorOk = false;

    void SetParams(const std::vector<float>& vals) override;
    void Damage(int64_t val, int updown, bool critical, int playIdx, eAttackType attackType) override;
    void onStart() override;
    void onUpdate() override;

    void SetRotValue(float ang);
    Routine SensorAction();
    Routine RotateAction();
    // One look of the sensor cone for the unit; sets m_Hit.
    void Sense();

    static void describe(Type<mbGimmickAction005>& type);
};

}  // namespace Braxo::Play
