// The rolling-saw container: its blades spiral out from the unit on the field, circle it at a fixed
// radius for a few seconds with a looping sound, then fade; the container dies with the unit.
#pragma once

#include "battle/bullets/bullet_base.h"

namespace Braxo {
class AudioSource;
}

namespace Braxo::Play {

class mbBulletBundle08 final : public mbBulletBase {
    BRAXO_OBJECT(mbBulletBundle08, mbBulletBase)
  public:
    static constexpr float OUT_VAL_X_MINUS = -20;
    static constexpr float OUT_VAL_X_PLUS = 20;
    static constexpr float OUT_VAL_Z_PLUS = 26;
    static constexpr float OUT_VAL_Z_MINUS = -20;

    bool m_Initilized = false;
    Ref<AudioSource> m_audioSource;
    float m_AnglularVelocity = 45;  // degrees per second
    float m_RadiusAdd = 1;          // radius per radian of spin
    float m_CircleRadiusMax = 0.8f;
    float m_SawSpinTimeMax = 5;
    float m_sawSpinTime = 0;
    Ref<GameObject> m_playerTrans;
    Vector3 m_beforeCenterPos;

    void updateSawPosition(int i);

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    static void describe(Type<mbBulletBundle08>& type);

  private:
    Routine InitAction();
    void StopSound();
};

}  // namespace Braxo::Play
