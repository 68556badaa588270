/*
 * Five independent components that turn objects in their own onUpdate. mbRotate and mbRotateY work
 * from an angle held in a member that others set, while the remaining three build up their own
 * from frame time. mbRotate relies on onStart having looked up the animator parameter before the
 * first update. mbRotAnim shares its stored angles between onUpdate, which adds to them, and a
 * routine that wraps them.
 */
#include "battle/effects/rotate.h"

#include <algorithm>
#include <cmath>

#include "battle/effects/effect_kit.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/player_man.h"
#include "engine/animation/animator.h"

namespace Braxo::Play {

// ---- driven turns

float mbRotate::TurnFraction(float angle) {
    // Negative angles are moved up by a turn so that the curves read forwards: 450 gives 0.25, and
    // -90 gives -0.25 + 1 = 0.75. A whole turn back, -360, gives 1, the end of the curve, where
    // 360 gives 0, its start.
    const float a = angle / 360;
    if (a > 0) return a - std::trunc(a);
    if (a < 0) return a + 1 - std::trunc(a);
    return 0;
}

void mbRotate::onStart() {
    // The parameter is checked once here. If it is missing, m_TargetOk stays false and onUpdate
    // turns the parts even when m_UseTarget is set.
    m_Anim = getComponentInChildren<Animator>(true);
    m_TargetOk = m_Anim && !m_TargetAnimator.empty() && m_Anim->hasParameter(m_TargetAnimator);
}

void mbRotate::onUpdate() {
    if (m_RotateTest) m_RotAngle += TEST_SPEED * EffectKit::FrameTime();
    const float f = TurnFraction(m_RotAngle);
    if (m_TargetOk && m_Anim) {
        if (m_UseTarget) {
            // The lean runs from -3 to 3: an angle of 90 gives 1.5, and anything beyond 180 counts
            // as 180. The return leaves the parts in the pose they last had.
            m_LastDirection = std::clamp(m_RotAngle, -180.0f, 180.0f) / LEAN_DIVISOR;
            m_Anim->setFloat(m_TargetAnimator, m_LastDirection);
            return;
        }
        // When the lean is switched off the parameter is set back to 0 once; after that it is left
        // alone.
        if (m_LastDirection != 0) {
            m_LastDirection = 0;
            m_Anim->setFloat(m_TargetAnimator, 0);
        }
    }
    // The start value of -1 for m_LastRotAngle lets an angle of 0 through on the first update, so
    // the parts get their pose even if nothing has turned yet.
    if (m_RotTarget.empty() || m_RotAngle == m_LastRotAngle) return;
    m_LastRotAngle = m_RotAngle;
    Quaternion turn = Quaternion::identity();
    switch (m_Axis) {
        case eAxis::X:
            turn = Quaternion::angleAxis(m_RotAngle, Vector3::right());
            break;
        case eAxis::Y:
            turn = Quaternion::angleAxis(m_RotAngle, Vector3::up());
            break;
        case eAxis::Z:
            turn = Quaternion::angleAxis(m_RotAngle, Vector3::forward());
            break;
    }
    // Position and rotation are replaced, not added to, so an offset a part needs has to be in the
    // curves. The default flat curves put it at its parent's origin.
    const Vector3 at{m_CurveX.Evaluate(f), m_CurveY.Evaluate(f), m_CurveZ.Evaluate(f)};
    for (auto& part : m_RotTarget) {
        if (!part) continue;
        part->transform().setLocalRotation(turn);
        part->transform().setLocalPosition(at);
    }
}

void mbRotate::describe(Type<mbRotate>& type) {
    type.field("m_RotTarget", &mbRotate::m_RotTarget);
    type.field("m_RotAngle", &mbRotate::m_RotAngle);
    type.field("m_LastRotAngle", &mbRotate::m_LastRotAngle);
    type.field("m_CurveX", &mbRotate::m_CurveX);
    type.field("m_CurveY", &mbRotate::m_CurveY);
    type.field("m_CurveZ", &mbRotate::m_CurveZ);
    type.field("m_Axis", &mbRotate::m_Axis);
    type.field("m_RotateTest", &mbRotate::m_RotateTest);
    type.field("m_TargetAnimator", &mbRotate::m_TargetAnimator);
    type.field("m_UseTarget", &mbRotate::m_UseTarget);
    type.link("m_Anim", &mbRotate::m_Anim);
    type.field("m_TargetOk", &mbRotate::m_TargetOk);
    type.field("m_LastDirection", &mbRotate::m_LastDirection);
}

// ---- yaw toward a heading

float mbRotateY::StepYaw(float current, float target, float speed, float dt) {
    // fmod keeps the sign, so -90 becomes 270 only after the added turn. From yaw 10 the
    // difference is then 260, which the next step shortens to -100. One correction is enough as
    // long as current lies between 0 and 360.
    float wrapped = std::fmod(target, 360.0f);
    if (wrapped < 0) wrapped += 360;
    float d = wrapped - current;
    if (d > 180)
        d -= 360;
    else if (d < -180)
        d += 360;
    // The step is a share of what is left, so the turn slows as it closes in: -100 at speed 10
    // over 0.02 s moves -20. speed * dt has to stay below 1, or the step passes the target.
    return current + d * speed * dt;
}

void mbRotateY::onUpdate() {
    auto party = mbPlayerMan::Instance();
    if (m_RotTarget.empty() || !party) return;
    if (party->etc()) MAX_ROT_SPEED = party->etc()->HUNTER_TURN_SPEED;
    const float dt = EffectKit::FrameTime();
    for (auto& part : m_RotTarget) {
        if (!part) continue;
        const float c = part->transform().localEulerAngles().y;
        // The rotation is rebuilt from yaw alone, so a tilt about x or z on the part is lost.
        part->transform().setLocalRotation(
            Quaternion::euler(0, StepYaw(c, m_RotYAngle, MAX_ROT_SPEED, dt), 0));
    }
}

void mbRotateY::describe(Type<mbRotateY>& type) {
    type.field("m_RotTarget", &mbRotateY::m_RotTarget);
    type.field("m_RotYAngle", &mbRotateY::m_RotYAngle);
    type.field("MAX_ROT_SPEED", &mbRotateY::MAX_ROT_SPEED);
}

// ---- constant spin

void mbRotAnim::onStart() {
    if (!m_RotTarget) return;
    // Starting from the object's present angles lets the spin go on from its placed pose without a
    // jump.
    m_Rotation = m_RotTarget->transform().localEulerAngles();
    startRoutine(WrapAction());
}

// Keeps the stored angles small, so that a long spin does not lose float precision. One pass takes
// off a single turn (725 becomes 365, then 5), so ten passes a second keep up with spins of up to
// 3600 degrees per second.
Routine mbRotAnim::WrapAction() {
    auto wrap = [](float v) {
        if (v >= 360) return v - 360;
        if (v < -360) return v + 360;
        return v;
    };
    for (;;) {
        m_Rotation = {wrap(m_Rotation.x), wrap(m_Rotation.y), wrap(m_Rotation.z)};
        co_await seconds(WRAP_PERIOD);
    }
}

void mbRotAnim::onUpdate() {
    if (!m_RotTarget) return;
    // The sum is kept here and not read back from the transform, because angles read from a
    // rotation can come back as a different but equal set.
    m_Rotation += m_RotSpeed * EffectKit::FrameTime();
    m_RotTarget->transform().setLocalEulerAngles(m_Rotation);
}

void mbRotAnim::describe(Type<mbRotAnim>& type) {
    type.link("m_RotTarget", &mbRotAnim::m_RotTarget);
    type.field("m_RotSpeed", &mbRotAnim::m_RotSpeed);
    type.field("m_Rotation", &mbRotAnim::m_Rotation);
}

// ---- effect spins

void Eff_Rotational_Speed::onUpdate() {
    _time += EffectKit::FrameTime();
    // The speed multiplies the whole elapsed time, so changing _pow midway jumps the angle: after
    // 2 s, going from 90 to 100 moves it from 180 to 200 at once. The rotation is set in world
    // space, so a turning parent does not add to it.
    transform().setRotation(Quaternion::euler(0, _time * _pow, 0));
}

void Eff_Rotational_Speed::describe(Type<Eff_Rotational_Speed>& type) {
    type.field("_time", &Eff_Rotational_Speed::_time);
    type.field("_pow", &Eff_Rotational_Speed::_pow);
}

void Eff_RotationMove::onUpdate() {
    const float d = m_TimeStopInvalid ? EffectKit::FrameTime() : EffectKit::StopAwareFrameTime();
    for (auto& obj : _rotationObj) {
        if (!obj) continue;
        // The turn is added to each object's own world angles, so objects that start at different
        // yaws keep their spacing. At 360 a frame of 0.02 s adds 7.2 degrees.
        obj->transform().setEulerAngles(obj->transform().eulerAngles() + Vector3(0, d * _speed, 0));
    }
}

void Eff_RotationMove::describe(Type<Eff_RotationMove>& type) {
    type.field("_rotationObj", &Eff_RotationMove::_rotationObj);
    type.field("_speed", &Eff_RotationMove::_speed);
    type.field("m_TimeStopInvalid", &Eff_RotationMove::m_TimeStopInvalid);
}

}  // namespace Braxo::Play
