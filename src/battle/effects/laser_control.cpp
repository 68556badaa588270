/*
 * Runs a laser from its warning sign to the end of its fade, and measures how far the beam
 * reaches. LateUpdateSub is the one place that advances the clock and moves through the phases;
 * onLateUpdate feeds it frame time, and SetLaserLength runs it for a new length. GetLength
 * supplies that length, either polled by StartAction or called from inside LateUpdateSub, and also
 * records the wall contact that HitAction turns into effects. The charge particles follow the sign
 * state through _signActive. The line component at the end works on its own and copies object
 * positions into a line renderer.
 */
#include "battle/effects/laser_control.h"

#include <algorithm>
#include <cmath>

#include "battle/collision/info.h"
#include "battle/effects/color_joint.h"
#include "battle/effects/effect_kit.h"
#include "battle/effects/material_color.h"
#include "battle/effects/two_pos_trail.h"
#include "battle/gimmicks/gimmick_action_011.h"
#include "battle/runtime/entry_man.h"
#include "core/sound/se.h"
#include "engine/animation/animator.h"
#include "engine/base/numbers.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/layers.h"

namespace Braxo::Play {

namespace {

// An unset reference is skipped, which is what makes the beam's parts optional: callers pass
// _laserLine, _laserRoot and the others without checking them first.
void setScale(const Ref<GameObject>& g, Vector3 s) {
    if (auto* o = g.get()) o->transform().setLocalScale(s);
}

void setScriptColor(const std::vector<Ref<Eff_ColorJoint>>& joints, Color c) {
    for (const auto& j : joints)
        if (auto* joint = j.get()) joint->_effScriptColor = c;
}

}  // namespace

// ---- Eff_LaserControl

void Eff_LaserControl::SetLaserLength(float length) {
    // This value lasts only if m_LaserLength or _collider is unset. With both linked, the refresh
    // below measures the length again and overwrites it.
    _length = length;
    LateUpdateSub(0);
}

void Eff_LaserControl::SetCapsule(bool on) {
    if (auto* c = _collider.get()) c->setEnabled(on);
}

void Eff_LaserControl::onStart() {
    SetUp();
}

void Eff_LaserControl::SetUp() {
    _start = true;
    // SetUp can be reached from onStart or, if a length arrives earlier, from LateUpdateSub. A
    // second pass would multiply the flash and muzzle scales by _scale again and record the zeroed
    // top scale as its original, so it stops here.
    if (_laserStartRun) return;
    const float w = std::min(_length, 1.0f);
    setScale(_laserLine, {w, w, _length});
    if (auto* top = _laserTop.get()) {
        // The original scale has to be saved before the part is zeroed, because SizeC later
        // restores the top from SizeCOld. The root and SizeAOld work the same way.
        SizeCOld = top->transform().localScale();
        top->transform().setLocalScale(Vector3::zero());
        top->transform().setLocalPosition(Vector3::zero());
    }
    if (auto* root = _laserRoot.get()) {
        SizeAOld = root->transform().localScale();
        sizeAStop = true;
        root->transform().setLocalScale(Vector3::zero());
    }
    // The cast goes through the number, so eDirecID and the engine's Axis must keep the same order
    // of X, Y and Z.
    if (auto* c = _collider.get()) c->setDirection(static_cast<Axis>(static_cast<int>(_direction)));
    if (auto* sign = _sign.get()) {
        _startSignScale = sign->transform().localScale();
        // The sign's original depth stands for 55 units, so a _length of 110 doubles its z scale.
        // _scale widens x only.
        sign->transform().setLocalScale(
            {_startSignScale.x * _scale, _startSignScale.y, _startSignScale.z * _length / kUnitLength});
        if (_timingB > 0) startRoutine(SignAction(_timingB));
    }
    if (auto* flash = _flash.get())
        flash->transform().setLocalScale(flash->transform().localScale() * _scale);
    if (auto* trail = _eff_TwoPosTrail.get()) trail->setEnabled(false);
    setScale(_laserTopParticle, Vector3::zero());
    if (auto* ps = _laserRootParticleSystem.get())
        _laserRootParticleStartSize = ps->main().startSize.constant();
    if (auto* p = _laserRootParticleObjrct.get()) {
        // The stored size already includes _scale, so the fade and the restart use it without
        // multiplying by _scale again.
        p->transform().setLocalScale(p->transform().localScale() * _scale);
        _laserRootParticleStartObjectSize = p->transform().localScale();
    }
    _laserStartRun = true;
}

void Eff_LaserControl::onLateUpdate() {
    float dt = EffectKit::FrameTime();
    // A time stop sets the step to 0 but does not skip the update, so the beam still follows a
    // changed length while its clock stands still.
    if (!m_TimeStopInvalid && EffectKit::TimeStopped()) dt = 0;
    LateUpdateSub(dt);
}

// The order of the steps matters. The length comes first because later steps divide by it or scale
// with it, the restart comes before the _effectend exit so that a finished laser can be revived,
// and the size corrections come after the phases whose scales they adjust.
void Eff_LaserControl::LateUpdateSub(float dt) {
    // 1. recast
    if (m_LaserLength && _collider) _length = m_LaserLength->GetLength(gameObject(), _collider->radius());
    // 2. warning animation
    const float span = _foretellLifeTime - LASER_SIGN_OFF_TIME;
    // With the defaults span is 1 + 0.3 = 1.3, so a _timingA of 0.5 plays the warning at speed
    // 2.6. The minimum of 0.125 limits the speed to 10.4 and keeps a _timingA of 0 from dividing
    // by zero.
    const float speed = span / std::max(_timingA, _foretellMinimumSpeed);
    if (auto* anim = _foretellAnimator.get()) {
        if (_timingA <= span) anim->setSpeed(speed);
        if (time >= _timingA - span / speed && !_foretellTrggerEnd) {
            anim->setTrigger("Start");
            _foretellTrggerEnd = true;
        }
    }
    // 3. flash
    if (!_flashingColorJoint.empty() &&
        time >= _timingA - (span - (_foretellLifeTime - _flashTiming)) / speed) {
        // The colour changes every _flashSpeed seconds. At 0.04, time 0.41 gives phase 0.25 and
        // the reduced alpha of 0.5, while time 0.45 gives 1.25 and plain white.
        const float phase = std::fmod(time / _flashSpeed, 2.0f);
        setScriptColor(_flashingColorJoint, phase <= 1 ? Color{1, 1, 1, 1 - _flashColor} : Color::white());
    }
    // 4, 5
    if (!_start) SetUp();
    if (!_timeStop) time += dt;
    // 6. restart
    if (_restart) {
        // Clearing _st lets the capsule be switched on again, and clearing _foretellTrggerEnd lets
        // the warning trigger fire again.
        _effectend = _foretellTrggerEnd = _timeStop = _restart = _st = false;
        time = _laserLineTime = _fadeOutTime = 0;
        _fadeOutTimeSub = 1;
        setScriptColor(_fadeOutColorScripts, Color::white());
        setScriptColor(_flashingColorJoint, Color::white());
        _signOff = false;
        if (auto* sign = _sign.get()) {
            sign->transform().setLocalScale(
                {_startSignScale.x * _scale, _startSignScale.y, _startSignScale.z * _length / kUnitLength});
            if (_timingB > 0) startRoutine(SignAction(_timingB));
        }
        setScale(_laserRootParticleObjrct, _laserRootParticleStartObjectSize);
        if (auto* ps = _laserRootParticleSystem.get()) {
            ps->main().startSize = ParticleRange(_laserRootParticleStartSize);
            ps->play();
        }
    }
    // 7
    if (_effectend) return;
    // 8. capsule
    if (auto* cap = _collider.get(); cap && _colSeeObj) {
        const Vector3 see = _colSeeObj->transform().localScale();
        // The clamp keeps the capsule within the beam's length. With _length 27.5 and a z scale of
        // 0.8, c becomes 0.5, so both the height and the centre offset are halved.
        const float c = clamp(see.z, 0.0f, _length / kUnitLength);
        cap->setHeight(c * _height);
        cap->setRadius(_radius * see.x * 0.5f);
        cap->setCenter({0, 0, _center.z * c});
    }
    // 9. phases
    const float w = std::min(_length, 1.0f);
    const float h = std::min(_length * 0.5f, 1.0f);
    const float full = _length / kUnitLength;
    if (time < _timingA) {
        setScale(_laserLine, Vector3::zero());
    } else {
        // Growth is measured in units of 55, so _timingASpeed is the time for 55 units, not for
        // the whole beam. This branch is entered again if the length later increases: a beam grown
        // to 0.5 continues from there when full rises to 1.
        if (_laserLineTime < full) {
            // a. growth. A beam that grows "at once" is full at once, however long it is.
            if (_timingASpeed <= 0.003f)
                _laserLineTime = std::max(1.0f, full);
            else
                _laserLineTime += dt / _timingASpeed;
            const float f = std::min(_laserLineTime * kUnitLength / _length * 5, 1.0f) * h;
            setScale(_laserRoot, {f, f + 1, f});
            setScale(_laserLine, {w, w, _TXZLaser ? _length : _laserLineTime});
            if (auto* top = _laserTop.get()) {
                top->transform().setLocalScale(Vector3::one() * (_laserLineTime * h));
                top->transform().setLocalPosition({0, 0, _laserLineTime * kUnitLength});
            }
            setScale(_laserTopParticle, Vector3::one() * _scale);
        } else if (Fading()) {
            // b. fade-out
            if (_fadeOutTiming <= 0 && !_signFadeOutTiming) {
                // The steady phase normally fills _fadeOutTime. With _fadeOutTiming at 0 or below
                // that phase never runs, so the width is set here, once, or each call would undo
                // the narrowing.
                _fadeOutTime = full;
                _signFadeOutTiming = true;
            }
            // The width factor compounds: each frame takes the fade level once, or squared.
            _fadeOutTimeSub -= dt / _fadeOut;
            // With full and _fadeOut at 1 and steps of 0.1, the width goes 0.9, 0.72, 0.504, so
            // the beam is thin well before the level reaches 0.
            _fadeOutTime *= _TXZLaser ? _fadeOutTimeSub * _fadeOutTimeSub : _fadeOutTimeSub;
            if (_fadeOutTime > 0) {
                const float F = _fadeOutTime;
                setScale(_laserLine, {w * F, w * F, full});
                if (auto* top = _laserTop.get()) {
                    top->transform().setLocalScale(Vector3::one() * (F * h));
                    top->transform().setLocalPosition({0, 0, _length});
                }
                const float g = std::min(F * 5, 1.0f) * h;
                setScale(_laserRoot, {g, 1, g});
            } else {
                setScale(_laserLine, {w, w, 0});
                if (auto* top = _laserTop.get()) {
                    top->transform().setLocalScale(Vector3::zero());
                    top->transform().setLocalPosition(Vector3::zero());
                }
                setScale(_laserRoot, Vector3::zero());
            }
            _timeStop = true;
            // Normally the capsule goes off on the first fading call. With _fadeColExtension it
            // stays on while the width is above half of _fadeOut, for example at 0.504 but not at
            // 0.302 when _fadeOut is 1.
            if (!(_fadeColExtension && _fadeOutTime > _fadeOut * 0.5f)) SetCapsule(false);
            // Alpha stays at 1 until the width drops below 0.5, then falls with it: a width of
            // 0.25 gives 0.5.
            if (_fadeOutAlpha)
                setScriptColor(_fadeOutColorScripts, {1, 1, 1, 1 - clamp(1 - 2 * _fadeOutTime, 0.0f, 1.0f)});
            setScale(_laserTopParticle, Vector3::zero());
            if (_fadeOutTimeSub <= 0) _effectend = true;
        } else {
            // c. steady
            if (!_eff_TwoPosTrailRun) {
                _eff_TwoPosTrailRun = true;
                if (auto* trail = _eff_TwoPosTrail.get()) trail->setEnabled(true);
            }
            setScale(_laserLine, {w, w, full});
            if (auto* top = _laserTop.get()) {
                top->transform().setLocalScale(Vector3::one() * h);
                top->transform().setLocalPosition({0, 0, _length});
            }
            setScale(_laserRoot, Vector3::one() * h);
            _signOff = true;
            // Refreshed on every steady call, so the fade starts from the latest length.
            _fadeOutTime = full;
        }
        if (_signOff) setScale(_sign, Vector3::zero());
        // Switches the capsule on once per run. Doing it on each call would undo the switch-off
        // made by the fade.
        if (!_st) {
            _st = true;
            SetCapsule(true);
        }
    }
    // 10. size corrections
    if (_laserTop) SizeC(_laserTop);
    if (_laserLine) SizeB(_laserLine);
    if (_laserRoot) SizeA(_laserRoot);
    // 11. muzzle particles
    if (Fading()) {
        // Size is computed from the stored start value, so it shrinks evenly instead of
        // compounding: a start size of 4 at level 0.75 gives 3.
        if (auto* ps = _laserRootParticleSystem.get()) {
            ps->main().startSize = ParticleRange(_laserRootParticleStartSize * _fadeOutTimeSub);
            if (_fadeOutTimeSub <= _laserRootParticleFadeOutTime) ps->stop();
        }
        setScale(_laserRootParticleObjrct, _laserRootParticleStartObjectSize * _fadeOutTimeSub);
    }
}

Ref<GameObject> Eff_LaserControl::SizeC(Ref<GameObject> g) {
    if (auto* o = g.get()) {
        const bool useOld = !Fading() && (time >= _foretellLifeTime || _foretellAnimator);
        const Vector3 base = useOld ? SizeCOld : o->transform().localScale();
        o->transform().setLocalScale(base * _scale);
    }
    return g;
}

// Multiplies x in place. This does not build up over frames because each pass that gets here has
// just rewritten the line's scale.
Ref<GameObject> Eff_LaserControl::SizeB(Ref<GameObject> g) {
    if (auto* o = g.get()) {
        Vector3 s = o->transform().localScale();
        s.x *= _scale;
        o->transform().setLocalScale(s);
    }
    return g;
}

// Outside the fade the root takes its recorded size times _scale, replacing what the phase wrote.
// During the fade the phase's shrinking scale is kept and only multiplied.
Ref<GameObject> Eff_LaserControl::SizeA(Ref<GameObject> g) {
    if (auto* o = g.get()) {
        Vector3 base;
        if (Fading()) {
            base = o->transform().localScale();
        } else if (sizeAStop) {
            base = SizeAOld;
        } else {
            base = o->transform().localScale();
            SizeAOld = base;
            sizeAStop = true;
        }
        o->transform().setLocalScale(base * _scale);
    }
    return g;
}

// Counts the wait in effect time, so a time stop holds the sign in place unless m_TimeStopInvalid
// is set.
Routine Eff_LaserControl::SignAction(float wait) {
    float t = wait;
    while (t > 0) {
        co_await nextFrame();
        t -= (!m_TimeStopInvalid && EffectKit::TimeStopped()) ? 0.0f : EffectKit::FrameTime();
    }
    setScale(_sign, Vector3::zero());
}

void Eff_LaserControl::describe(Type<Eff_LaserControl>& type) {
    using T = Eff_LaserControl;
    type.field("_foretellLifeTime", &T::_foretellLifeTime);
    type.field("_foretellMinimumSpeed", &T::_foretellMinimumSpeed);
    type.link("_foretellAnimator", &T::_foretellAnimator);
    type.field("_flashingColorJoint", &T::_flashingColorJoint);
    type.field("_flashTiming", &T::_flashTiming);
    type.field("_flashSpeed", &T::_flashSpeed);
    type.field("_flashColor", &T::_flashColor);
    type.field("_restart", &T::_restart);
    type.link("m_LaserLength", &T::m_LaserLength);
    type.field("m_TimeStopInvalid", &T::m_TimeStopInvalid);
    type.field("_laserStop", &T::_laserStop);
    type.field("_timingA", &T::_timingA);
    type.field("_timingASpeed", &T::_timingASpeed);
    type.field("_timingB", &T::_timingB);
    type.field("_fadeOutTiming", &T::_fadeOutTiming);
    type.field("_scale", &T::_scale);
    type.field("_length", &T::_length);
    type.field("_fadeOut", &T::_fadeOut);
    type.link("_laserTop", &T::_laserTop);
    type.link("_laserLine", &T::_laserLine);
    type.link("_laserRoot", &T::_laserRoot);
    type.link("_sign", &T::_sign);
    type.link("_flash", &T::_flash);
    type.link("_laserRootParticleObjrct", &T::_laserRootParticleObjrct);
    type.link("_laserRootParticleSystem", &T::_laserRootParticleSystem);
    type.field("_laserRootParticleFadeOutTime", &T::_laserRootParticleFadeOutTime);
    type.link("_laserTopParticle", &T::_laserTopParticle);
    type.field("_fadeOutAlpha", &T::_fadeOutAlpha);
    type.field("_fadeOutColorScripts", &T::_fadeOutColorScripts);
    type.link("_colSeeObj", &T::_colSeeObj);
    type.link("_eff_MaterialColor", &T::_eff_MaterialColor);
    type.link("_collider", &T::_collider);
    type.field("_center", &T::_center);
    type.field("_radius", &T::_radius);
    type.field("_height", &T::_height);
    type.field("_direction", &T::_direction);
    type.field("_fadeColExtension", &T::_fadeColExtension);
    type.field("_TXZLaser", &T::_TXZLaser);
    type.link("_eff_TwoPosTrail", &T::_eff_TwoPosTrail);
    type.field("Obstructed", &T::Obstructed);
}

// ---- mbLaserLength

bool mbLaserLength::CheckGate(const Ref<GameObject>& obj) {
    if (!obj) return false;
    auto root = mbInfo::GetRootObject(obj);
    if (!root) return false;
    // True means the object blocks the beam. A gimmick of this type anywhere under the hit
    // object's root makes it a gate.
    return !root->getComponentInChildren<mbGimmickAction011>(true);
}

float mbLaserLength::GetLength(const GameObject& obj, float radius) {
    const Vector3 origin = obj.transform().position();
    const Vector3 dir = obj.transform().forward();
    float length = m_MaxLength;
    const uint32_t mask = static_cast<uint32_t>(m_CollisionLayerMask);
    auto hit = Physics::sphereCast(origin, radius, dir, m_MaxLength, mask);
    if (hit && CheckGate(hit->object()) && radius > 0.01f) {
        Vector3 pos;
        for (int k = 0; k < 11 && hit; ++k) {
            length = hit->distance;
            pos = hit->point;
            if (hit->distance - radius < 0) break;
            // Casts again over a range shortened by one radius to look for something nearer. A hit
            // at 10 with radius 0.3 is followed by a cast of 9.7; if that finds no wall, 10
            // stands. The radius check above ensures that each round really gets shorter.
            hit = Physics::sphereCast(origin, radius, dir, hit->distance - radius, mask);
            if (!(hit && CheckGate(hit->object()))) break;
        }
        m_HitPos = pos;
        m_WallHit = true;
        return length;
    }
    m_HitPos = Vector3::zero();
    m_WallHit = false;
    return m_MaxLength;
}

void mbLaserLength::onStart() {
    startRoutine(StartAction());
    if (m_HitEffect) startRoutine(HitAction());
}

Routine mbLaserLength::StartAction() {
    if (!m_TargetObj) co_return;
    Ref<Collider> watched;
    if (m_WaitColliderEnable) {
        watched = m_TargetObj->getComponentInChildren<Collider>(true);
        while (watched && !watched->enabled()) co_await nextFrame();
    }
    m_Elc = m_TargetObj->getComponentInChildren<Eff_LaserControl>(true);
    uint32_t mask = 0;
    for (const auto& name : m_HitMask) mask |= Layers::mask({name});
    m_CollisionLayerMask = static_cast<int32_t>(mask);
    while (true) {
        if (watched && !watched->enabled()) {
            // Clearing the contact stops HitAction's effects, since nothing in this routine will
            // update it after the return.
            m_WallHit = false;
            co_return;
        }
        // An interval of 0 or less turns off casting here; the loop then only watches the
        // collider.
        if (m_Interval > 0) {
            if (auto own = getComponent<CapsuleCollider>()) m_LaserRadius = own->radius();
            if (!m_TargetObj) co_return;
            const float length = GetLength(*m_TargetObj, m_LaserRadius);
            if (m_Elc) m_Elc->SetLaserLength(length);
            co_await seconds(m_Interval);
        } else {
            co_await nextFrame();
        }
    }
}

Routine mbLaserLength::HitAction() {
    if (!mbEntryMan::Instance() || !m_TargetObj) co_return;
    GM::eElement element = GM::eElement::None;
    if (auto tint = m_TargetObj->getComponentInChildren<Eff_MaterialColor>(true))
        element = tint->_attributeID;
    while (true) {
        // Contact is checked every frame while there is none, so the first effect comes promptly;
        // m_HitInterval spaces only the repeats.
        if (m_WallHit) {
            if (auto* entry = mbEntryMan::Instance())
                entry->GenBundleEffect(m_HitPos, element, HIT_WALL_EFFECT_ID, 1);
            if (m_HitEffectSE) Sys::cSe::PlayOneShot(Sys::eSeId::MAP_PUB_block_hit);
            co_await seconds(m_HitInterval);
        } else {
            co_await nextFrame();
        }
    }
}

void mbLaserLength::describe(Type<mbLaserLength>& type) {
    using T = mbLaserLength;
    type.link("m_TargetObj", &T::m_TargetObj);
    type.field("m_MaxLength", &T::m_MaxLength);
    type.field("m_LaserRadius", &T::m_LaserRadius);
    type.field("m_Interval", &T::m_Interval);
    type.field("m_HitEffect", &T::m_HitEffect);
    type.field("m_HitEffectSE", &T::m_HitEffectSE);
    type.field("m_HitInterval", &T::m_HitInterval);
    type.field("m_WaitColliderEnable", &T::m_WaitColliderEnable);
    type.field("m_HitMask", &T::m_HitMask);
}

// ---- Eff_LaserCharge

void Eff_LaserCharge::onStart() {
    _particleSystem =
        _particleObjcts ? EffectKit::SystemsUnder(*_particleObjcts) : std::vector<Ref<ParticleSystem>>();
    for (const auto& s : _particleSystem)
        if (s) s->stop();
}

void Eff_LaserCharge::onUpdate() {
    auto* laser = _eff_laserControl.get();
    if (!laser) return;
    const bool active = laser->_signActive();
    if (active && !_playOld) {
        for (const auto& s : _particleSystem)
            if (auto* ps = s.get()) {
                // Activation comes before play() because the end of the previous charge
                // deactivated these objects.
                ps->gameObject().setActive(true);
                ps->play();
            }
        _playOld = true;
    } else if (!active && _playOld) {
        for (const auto& s : _particleSystem)
            if (auto* ps = s.get()) ps->gameObject().setActive(false);
        _playOld = false;
    }
}

void Eff_LaserCharge::describe(Type<Eff_LaserCharge>& type) {
    type.link("_eff_laserControl", &Eff_LaserCharge::_eff_laserControl);
    type.link("_particleObjcts", &Eff_LaserCharge::_particleObjcts);
}

// ---- Eff_LineRendererControl

void Eff_LineRendererControl::onStart() {
    id = static_cast<int32_t>(_point.size());
    if (_lineRenderer) _lineRenderer->setPositionCount(static_cast<size_t>(id));
}

void Eff_LineRendererControl::onUpdate() {
    auto* line = _lineRenderer.get();
    if (!line) return;
    // The count is fixed at start, so points added later are not drawn, and the second bound
    // guards against a list that has shrunk. An unset point leaves its line position untouched.
    for (int32_t k = 0; k < id && k < static_cast<int32_t>(_point.size()); ++k)
        if (auto* p = _point[static_cast<size_t>(k)].get())
            line->setPosition(static_cast<size_t>(k), p->transform().position());
}

void Eff_LineRendererControl::describe(Type<Eff_LineRendererControl>& type) {
    type.field("_point", &Eff_LineRendererControl::_point);
    type.link("_lineRenderer", &Eff_LineRendererControl::_lineRenderer);
}

}  // namespace Braxo::Play
