// Turners of model and effect parts. mbRotate turns parts by the angle that unit, enemy, boss,
// gimmick or drone code writes into it (or hands it to an animator parameter for a lean);
// mbRotateY turns parts toward a yaw with proportional speed; mbRotAnim spins one object at
// constant rates; Eff_Rotational_Speed and Eff_RotationMove spin effects about the vertical axis.
#pragma once

#include <string>
#include <vector>

#include "battle/party/tuning_curve.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo {
class Animator;
}

namespace Braxo::Play {

class mbRotate final : public Component {
    BRAXO_OBJECT(mbRotate, Component)
  public:
    enum class eAxis : int32_t { X = 0, Y = 1, Z = 2 };
    static constexpr float TEST_SPEED = 45;    // degrees per second in test mode
    static constexpr float LEAN_DIVISOR = 60;  // a clamped angle over this is the lean parameter

    std::vector<Ref<GameObject>> m_RotTarget;
    float m_RotAngle = 0;
    float m_LastRotAngle = -1;
    cTuningCurve m_CurveX{{0, 0}, {1, 0}};  // local x over one turn
    cTuningCurve m_CurveY{{0, 0}, {1, 0}};
    cTuningCurve m_CurveZ{{0, 0}, {1, 0}};
    eAxis m_Axis = eAxis::Z;
    bool m_RotateTest = false;
    std::string m_TargetAnimator;
    bool m_UseTarget = false;
    Ref<Animator> m_Anim;
    bool m_TargetOk = false;
    float m_LastDirection = 0;

    // The fraction of a turn that an angle in degrees stands for, 0 to 1.
    static float TurnFraction(float angle);

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<mbRotate>& type);
};
BRAXO_ENUM(mbRotate::eAxis, X, Y, Z)

class mbRotateY final : public Component {
    BRAXO_OBJECT(mbRotateY, Component)
  public:
    std::vector<Ref<GameObject>> m_RotTarget;
    float m_RotYAngle = 0;
    float MAX_ROT_SPEED = 10;  // replaced every frame by the tuning table's turn speed

    // The yaw after one step from yaw `current` toward `target`, the short way round.
    static float StepYaw(float current, float target, float speed, float dt);

    void onUpdate() override;
    static void describe(Type<mbRotateY>& type);
};

class mbRotAnim final : public Component {
    BRAXO_OBJECT(mbRotAnim, Component)
  public:
    static constexpr float WRAP_PERIOD = 0.1f;

    Ref<GameObject> m_RotTarget;
    Vector3 m_RotSpeed;  // degrees per second per axis
    Vector3 m_Rotation;

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<mbRotAnim>& type);

  private:
    Routine WrapAction();
};

class Eff_Rotational_Speed final : public Component {
    BRAXO_OBJECT(Eff_Rotational_Speed, Component)
  public:
    float _time = 0;
    float _pow = 0;  // degrees per second

    void onUpdate() override;
    static void describe(Type<Eff_Rotational_Speed>& type);
};

class Eff_RotationMove final : public Component {
    BRAXO_OBJECT(Eff_RotationMove, Component)
  public:
    std::vector<Ref<GameObject>> _rotationObj;
    float _speed = 360;  // degrees per second
    bool m_TimeStopInvalid = false;

    void onUpdate() override;
    static void describe(Type<Eff_RotationMove>& type);
};

}  // namespace Braxo::Play
