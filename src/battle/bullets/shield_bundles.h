// Two shield containers of action skills. Each moves its shield particle and keeps a collision
// object named "shield" on it under the PLAYER_SHIELD layer, so that enemy bullets stop wherever the
// particle is. 16 flies forward and may change speed after a delay; 17 goes up the screen from the
// unit by a set distance and comes back, riding along with the unit.
#pragma once

#include "battle/bullets/bullet_base.h"

namespace Braxo::Play {

class mbBulletBundle16 final : public mbBulletBase {
    BRAXO_OBJECT(mbBulletBundle16, mbBulletBase)
  public:
    static constexpr float OUT_VAL_X_MINUS = -20;
    static constexpr float OUT_VAL_X_PLUS = 20;
    static constexpr float OUT_VAL_Z_PLUS = 26;
    static constexpr float OUT_VAL_Z_MINUS = -20;
    static constexpr float SHIELD_RADIUS_SCALE = 0.5f;

    bool m_Initilized = false;
    float baseScale = 0;
    float timeAcc = 0;
    float endSpeed = 0;
    float accelTime = 0;
    Ref<GameObject> m_ShieldObj;

    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbBulletBundle16>& type);

  private:
    Routine InitAction();
};

class mbBulletBundle17 final : public mbBulletBase {
    BRAXO_OBJECT(mbBulletBundle17, mbBulletBase)
  public:
    static constexpr float OUT_VAL_X_MINUS = -20;
    static constexpr float OUT_VAL_X_PLUS = 20;
    static constexpr float OUT_VAL_Z_PLUS = 26;
    static constexpr float OUT_VAL_Z_MINUS = -20;
    static constexpr float SHIELD_RADIUS = 0.5f;

    bool m_Initilized = false;
    Vector3 m_OffsetPos;
    Vector3 m_MovePos;
    Vector3 m_MoveSpeed;
    bool m_Dead = false;
    Ref<GameObject> m_ShieldObj;

    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbBulletBundle17>& type);

  private:
    Routine InitAction();
};

}  // namespace Braxo::Play
