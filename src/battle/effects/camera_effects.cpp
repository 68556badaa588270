/*
 * Turns effects toward the main camera, fades a dimming cover and applies a fixed size. The
 * billboard builds three perpendicular axes each frame and has Mat2Quat turn them into a rotation,
 * unless no axis is locked, in which case it looks straight at the camera. The dimmer moves one
 * progress value up or down according to _dimOn and derives both the cover's alpha and its active
 * state from it.
 */
#include "battle/effects/camera_effects.h"

#include <cmath>

#include "battle/effects/effect_kit.h"
#include "engine/base/numbers.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Braxo::Play {

// ---- Eff_Billboard

Quaternion Eff_Billboard::Mat2Quat(Vector3 m1, Vector3 m2, Vector3 m3) {
    // Columns m1, m2, m3; the largest of the four candidates decides the form (the first on ties).
    const float m00 = m1.x, m10 = m1.y, m20 = m1.z;
    const float m01 = m2.x, m11 = m2.y, m21 = m2.z;
    const float m02 = m3.x, m12 = m3.y, m22 = m3.z;
    // For perpendicular unit axes these are four times the squares of x, y, z and w. They add up
    // to 4, so the largest is at least 1 and the division below stays well away from zero.
    const float c[4] = {1 + m00 - m11 - m22, 1 - m00 + m11 - m22, 1 - m00 - m11 + m22, 1 + m00 + m11 + m22};
    int k = 0;
    for (int i = 1; i < 4; ++i)
        if (c[i] > c[k]) k = i;
    if (c[k] < 0) return Quaternion::identity();
    // r is the chosen component itself, and s is one over four times it, which turns the sums and
    // differences into the other three. Unrotated axes give c = {0, 0, 0, 4}, so s = 0.25, r = 1
    // and the result is (0, 0, 0, 1).
    const float s = 0.5f / std::sqrt(c[k]);
    const float r = c[k] * s;
    switch (k) {
        case 0:
            return {r, (m01 + m10) * s, (m20 + m02) * s, (m21 - m12) * s};
        case 1:
            return {(m01 + m10) * s, r, (m12 + m21) * s, (m02 - m20) * s};
        case 2:
            return {(m20 + m02) * s, (m12 + m21) * s, r, (m10 - m01) * s};
        default:
            return {(m21 - m12) * s, (m02 - m20) * s, (m10 - m01) * s, r};
    }
}

void Eff_Billboard::onUpdate() {
    auto cam = Camera::main();
    if (!cam) return;
    const Vector3 camPos = cam->transform().position();
    const Vector3 own = transform().position();
    const Vector3 v = (camPos - own).normalized();
    if (m_LockAxis == eAxisId::AXIS_NONE) {
        const Vector3 e = Quaternion::lookRotation(camPos - own).eulerAngles();
        // The effect faces the camera, so their view directions are opposed and the camera's roll
        // has to be negated to look the same on screen.
        transform().setEulerAngles({e.x, e.y, -cam->transform().eulerAngles().z});
        return;
    }
    auto* parent = transform().parent();
    // The locked axis is taken from the parent, since this object's own rotation is overwritten
    // every frame. Without a parent the rotation stays as it is.
    if (!parent) return;
    Vector3 x, y, z;
    switch (m_LockAxis) {
        case eAxisId::AXIS_X: {
            const Vector3 r = parent->right();
            const Vector3 n = Vector3::cross(r, v).normalized();
            x = r;
            // Crossing twice leaves the part of the camera direction at right angles to the locked
            // axis, so local y turns toward the camera as far as the lock allows.
            y = Vector3::cross(n, r).normalized();
            z = n;
            break;
        }
        case eAxisId::AXIS_Y: {
            const Vector3 u = parent->up();
            x = Vector3::cross(u, v).normalized();
            y = u;
            // Here it is local z that turns toward the camera.
            z = Vector3::cross(x, u).normalized();
            break;
        }
        default: {
            const Vector3 f = parent->forward().normalized();
            // Local y faces the camera again: with forward (0, 0, 1) and the camera along (1, 0,
            // 0), x is (0, -1, 0) and y is (1, 0, 0).
            x = Vector3::cross(v, f).normalized();
            y = Vector3::cross(f, x).normalized();
            z = f;
            break;
        }
    }
    transform().setRotation(Mat2Quat(x, y, z));
}

void Eff_Billboard::describe(Type<Eff_Billboard>& type) {
    type.field("m_LockAxis", &Eff_Billboard::m_LockAxis);
}

// ---- Eff_CameraDimFade

void Eff_CameraDimFade::onStart() {
    if (_cameraRenderer) _material = _cameraRenderer->material();
}

void Eff_CameraDimFade::SetAlpha() {
    // The clamp absorbs the step by which _time can pass 0 or 1 before the next update settles it.
    // Half-way through, the default _alphaColor of 0.25 gives an alpha of 0.125.
    if (auto* m = _material.get()) m->setColor("_Color", {1, 1, 1, _alphaColor * clamp01(_time)});
}

void Eff_CameraDimFade::onUpdate() {
    // The unscaled clock lets the cover fade while game time is slowed or stopped.
    const float step = UnscaledTime ? EffectKit::UnscaledFrameTime() : EffectKit::FrameTime();
    if (_dimOn) {
        if (_time < 1)
            _time += step / _dimFadeInTime;
        else
            _time = 1;
        // The cover is switched on as soon as dimming starts, but off only when the fade-out has
        // reached zero, so the fade stays visible. _active limits setActive to the moments of
        // change.
        if (!_active) {
            if (_cameraObject) _cameraObject->setActive(true);
            _active = true;
        }
        SetAlpha();
    } else {
        if (_time > 0)
            _time -= step / _dimFadeOutTime;
        else
            _time = 0;
        SetAlpha();
        if (_active && _time <= 0) {
            if (_cameraObject) _cameraObject->setActive(false);
            _active = false;
        }
    }
}

void Eff_CameraDimFade::describe(Type<Eff_CameraDimFade>& type) {
    type.field("_dimOn", &Eff_CameraDimFade::_dimOn);
    type.field("_dimFadeInTime", &Eff_CameraDimFade::_dimFadeInTime);
    type.field("_dimFadeOutTime", &Eff_CameraDimFade::_dimFadeOutTime);
    type.field("_alphaColor", &Eff_CameraDimFade::_alphaColor);
    type.link("_cameraObject", &Eff_CameraDimFade::_cameraObject);
    type.link("_cameraRenderer", &Eff_CameraDimFade::_cameraRenderer);
    type.field("UnscaledTime", &Eff_CameraDimFade::UnscaledTime);
}

// ---- Eff_CameraIn, Eff_Change_Size

void Eff_CameraIn::describe(Type<Eff_CameraIn>& type) {
    type.field("_CameraIn", &Eff_CameraIn::_CameraIn);
}

// Replaces the authored local scale once; changing Scale afterwards has no effect.
void Eff_Change_Size::onStart() {
    transform().setLocalScale(Vector3::one() * Scale);
}

void Eff_Change_Size::describe(Type<Eff_Change_Size>& type) {
    type.field("Scale", &Eff_Change_Size::Scale);
}

}  // namespace Braxo::Play
