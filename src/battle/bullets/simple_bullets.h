// Six simple containers that move falling things inside a band of x from -5 to 5 and read no launch
// base: three object forms (1, 2 and the single one) and three particle forms (3, 4 and 5).
#pragma once

#include "battle/bullets/bullet_base.h"

namespace Braxo::Play {

class mbBullet1 : public mbBulletBase {
    BRAXO_OBJECT(mbBullet1, mbBulletBase)
  public:
    float m_gravity = 9.8f;
    float m_vyMin = -20;
    float m_vx = 0;
    float m_vy = 0;

    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;

    static void describe(Type<mbBullet1>& type);

  protected:
    // One step of the fall along the axis `alongZ` picks (y, or z for the forms that fall on screen).
    void Fall(float dt, bool alongZ);
};

class mbBullet2 : public mbBullet1 {
    BRAXO_OBJECT(mbBullet2, mbBullet1)
  public:
    void onUpdate() override;

    static void describe(Type<mbBullet2>&) {}
};

class mbBulletSingle01 final : public mbBullet2 {
    BRAXO_OBJECT(mbBulletSingle01, mbBullet2)
  public:
    static void describe(Type<mbBulletSingle01>&) {}
};

class mbBullet3 final : public mbBulletBase {
    BRAXO_OBJECT(mbBullet3, mbBulletBase)
  public:
    float m_gravity = 9.8f;
    float m_vyMin = -20;
    bool m_Initilized = false;

    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbBullet3>& type);

  private:
    Routine InitAction();
};

class mbBullet4 final : public mbBulletBase {
    BRAXO_OBJECT(mbBullet4, mbBulletBase)
  public:
    float m_gravity = 9.8f;
    float m_vzMin = -20;
    bool m_Initilized = false;

    void onStart() override;

    static void describe(Type<mbBullet4>& type);

  private:
    Routine InitAction();
    Routine StepAction();
};

class mbBullet5 final : public mbBulletBase {
    BRAXO_OBJECT(mbBullet5, mbBulletBase)
  public:
    float m_gravity = 9.8f;
    float m_vzMin = -20;

    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbBullet5>& type);

  private:
    Routine InitAction();
    bool m_Ready = false;
};

}  // namespace Braxo::Play
