// The blast of a thrown skill bomb: it sits where it was put and, during the first part of its life,
// damages every target and every breakable bullet within a radius that grows along a curve, once per
// damage interval per target; then it removes itself.
#pragma once

#include "battle/bullets/bullet_base.h"

namespace Braxo::Play {

class mbBulletBundle09 final : public mbBulletBase {
    BRAXO_OBJECT(mbBulletBundle09, mbBulletBase)
  public:
    static constexpr float OUT_VAL_X_MINUS = -20;
    static constexpr float OUT_VAL_Z_MINUS = -20;

    bool m_Initilized = false;
    int m_AttackType = 3;  // an eAttackType; SKILL1
    int m_PlayIndex = 0;
    float m_LifeTime = 2;
    float m_CollisionLifeTime = 1.5f;
    ParticleCurve m_CollisionSize{{{0, 0}, {0.5f, 1}, {1, 1}}};
    float m_BombRadius = 0.8f;
    float _CollisionRadius = 0;
    float m_DamageInterval = 0.1f;

    void ExecuteRangeDamage(Vector3 p, float r);

    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbBulletBundle09>& type);

  private:
    Routine InitAction();
};

}  // namespace Braxo::Play
