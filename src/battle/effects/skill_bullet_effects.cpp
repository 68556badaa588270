/*
 * Sizes, aims, moves and fades the objects, particles and colliders of skill effects from values
 * written into public fields. Three of the components collapse their root to zero scale in
 * onCreate and open it later, once their parts have been prepared. onStart turns the skill values
 * into particle sizes, collider sizes and remembered rest values; onUpdate then polls flags and
 * advances clocks by EffectKit::FrameTime. Copies of earlier values and one-shot flags turn that
 * polling into single events. Much is read just once, so a value has to be in place before the
 * call that consumes it.
 */
#include "battle/effects/skill_bullet_effects.h"

#include <cmath>

#include "battle/effects/color_joint.h"
#include "engine/animation/animator.h"
#include "engine/base/numbers.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"

namespace Braxo::Play {

// ---- Eff_MeteorLine

void Eff_MeteorLine::onCreate() {
    for (auto& s : _particleSystem)
        if (s) s->stop();
    _effScaleOld = _effScale;
    transform().setLocalScale(Vector3::zero());
}

// Hands the kit one combined factor: _ScaleControl 0.5 with _effScale 4 gives 2. onStart captures
// the particle systems before calling this, so that the kit has rest values to work from.
void Eff_MeteorLine::ScaleRun() {
    m_Kit.Apply(_ScaleControl * _effScale);
}

// Works from the rest scales saved in _meshScale, not from the current ones, so repeated calls do
// not compound. A rest scale of 2 with _ScaleControl 0.5 and _effScale 3 gives 3. The shorter list
// ends the loop, because _meshScale stays empty until onStart has run.
void Eff_MeteorLine::MeshScaleRun() {
    for (size_t i = 0; i < _meshObj.size() && i < _meshScale.size(); ++i)
        if (auto* o = _meshObj[i].get())
            o->transform().setLocalScale(_meshScale[i] * (_ScaleControl * _effScale));
}

void Eff_MeteorLine::onStart() {
    if (!_particleSystem.empty()) {
        m_Kit.Capture(_particleSystem);
        _size.clear();
        _speed.clear();
        for (size_t i = 0; i < m_Kit.size(); ++i) {
            _size.push_back(m_Kit.StartSize(i));
            _speed.push_back(m_Kit.StartSpeed(i));
        }
    }
    // The size goes to one place only. With _scaleObj and _meteorObj both set the object is
    // scaled, with neither set the particles are, and with just one of them this step scales
    // nothing.
    if (_scaleObj && _meteorObj)
        _scaleObj->transform().setLocalScale(Vector3::one() * _effScale);
    else if (!_scaleObj && !_meteorObj)
        ScaleRun();
    if (!_meshObj.empty()) {
        _meshScale.clear();
        for (const auto& o : _meshObj) {
            // The rest scale has to be read before the mesh is zeroed, or zero would be saved and
            // no later factor could enlarge it. A null entry saves one, which keeps both lists on
            // the same indexes.
            _meshScale.push_back(o ? o->transform().localScale() : Vector3::one());
            if (o) o->transform().setLocalScale(Vector3::zero());
        }
    }
    for (auto& s : _particleSystem)
        if (s) s->play();
    transform().setLocalScale(Vector3::one());
    // The extra burst is for large effects only; below the threshold the burst system keeps its
    // own settings.
    if (_effScale >= _burstScaleIncrease && _burstParticleSystem) {
        auto& e = _burstParticleSystem->emission();
        ParticleBurst burst;
        burst.time = 0;
        // With _burstParticle 15 and a threshold of 10, an _effScale of 10 gives 15 * 1 = 15
        // particles and 12 gives 15 * 3 = 45. The result passes through a 16-bit integer, so it
        // has to stay within 32767.
        const int count = static_cast<int16_t>(
            toInt(static_cast<float>(_burstParticle) * (_effScale + 1 - _burstScaleIncrease)));
        burst.minCount = burst.maxCount = count;
        e.bursts = {burst};
        _burstParticleSystem->main().startSize = ParticleRange(_burstParticleStartSize);
        // The start size is taken off the radius: _effScale 10 with a start size of 6 leaves 4.
        // The threshold therefore needs to lie above the start size for the radius to stay
        // positive.
        _burstParticleSystem->shape().radius = _effScale - _burstParticleStartSize;
    }
}

// Only the meshes follow a later change of _effScale here. The particle sizes, _scaleObj and the
// burst keep what onStart gave them.
void Eff_MeteorLine::onUpdate() {
    // The meshes start at zero; the first frame always gives them their size, even when the driver
    // wrote the template's own value.
    if (!_meshObj.empty() && (!m_MeshesScaled || _effScaleOld != _effScale)) {
        for (auto& o : _meshObj)
            if (o) o->transform().setLocalScale(Vector3::one());
        MeshScaleRun();
        m_MeshesScaled = true;
    }
    _effScaleOld = _effScale;
    if (!_marker.empty()) Marker();
}

void Eff_MeteorLine::Marker() {
    // The returned level is stored and becomes the input of the next frame, so the fade advances
    // only as long as _colorAtime is carried over.
    _colorAtime = EffectKit::MarkerLevel(_colorAtime, _active, EffectKit::FrameTime(), _fadeOutTime);
    EffectKit::MarkerColor(_marker, _colorAtime, 0.5f);
}

// Single references are registered with link, while plain values and vectors of references use
// field. Working state such as _meshScale, _effScaleOld and _colorAtime is left out, because
// onStart and onUpdate build it.
void Eff_MeteorLine::describe(Type<Eff_MeteorLine>& type) {
    using T = Eff_MeteorLine;
    type.field("_effScale", &T::_effScale);
    type.field("_particleSystem", &T::_particleSystem);
    type.field("_meshObj", &T::_meshObj);
    type.field("_meteorObj", &T::_meteorObj);
    type.link("_scaleObj", &T::_scaleObj);
    type.field("_ScaleControl", &T::_ScaleControl);
    type.field("_marker", &T::_marker);
    type.field("_active", &T::_active);
    type.field("_fadeOutTime", &T::_fadeOutTime);
    type.link("_burstParticleSystem", &T::_burstParticleSystem);
    type.field("_burstScaleIncrease", &T::_burstScaleIncrease);
    type.field("_burstParticle", &T::_burstParticle);
    type.field("_burstParticleStartSize", &T::_burstParticleStartSize);
}

// ---- EFf_AimBomb

void EFf_AimBomb::Marker() {
    // Steps the level in the same way as Eff_MeteorLine::Marker, but on this component's own level
    // and fade time, so the two markers fade independently.
    _colorAtime = EffectKit::MarkerLevel(_colorAtime, _active, EffectKit::FrameTime(), _fadeOutTime);
    EffectKit::MarkerColor(_marker, _colorAtime, 0.5f);
}

void EFf_AimBomb::onUpdate() {
    if (!_marker.empty()) Marker();
}

void EFf_AimBomb::describe(Type<EFf_AimBomb>& type) {
    type.field("_marker", &EFf_AimBomb::_marker);
    type.field("_active", &EFf_AimBomb::_active);
    type.field("_fadeOutTime", &EFf_AimBomb::_fadeOutTime);
}

// ---- Eff_StickyVolt

void Eff_StickyVolt::onCreate() {
    transform().setLocalScale(Vector3::zero());
}

// Applies _scale once, by multiplying the values already in the particle systems. A second run
// would multiply them again.
void Eff_StickyVolt::onStart() {
    _startSize.clear();
    for (auto& s : _particleSystem) {
        auto* ps = s.get();
        if (!ps) {
            // A placeholder keeps _startSize on the same indexes as _particleSystem, which
            // particleFadeOut relies on.
            _startSize.push_back(0);
            continue;
        }
        ps->main().startSize = ps->main().startSize.scaled(_scale);
        // Saved after the scaling, so the fade starts from the size really emitted: 2 with _scale
        // 1.5 saves 3.
        _startSize.push_back(ps->main().startSize.constant());
    }
    if (_collider) _collider->transform().setLocalScale(Vector3::one() * _scale);
}

// Acts once, however often onUpdate calls it. _collOn is set only when a collider exists, so one
// assigned later can still be switched on.
void Eff_StickyVolt::EnableCollider() {
    if (_collOn || !_collider) return;
    _collider->setEnabled(true);
    _collOn = true;
}

// Turns and stretches _posObj towards the target. onUpdate has to refresh topLocalPos first, since
// the direction is taken from there.
void Eff_StickyVolt::TargetAttack() {
    if (!_posObj) return;
    const Vector3 top = topLocalPos;
    // atan2 gives the angle from the x axis in radians, 57.29578 makes it degrees, and 90 minus
    // that is the yaw from the z axis. An offset of (1, 0, 1) gives 90 - 45 = 45, and (0, 0, 1)
    // gives 0.
    _posObj->transform().setRotation(Quaternion::euler(0, -std::atan2(top.z, top.x) * 57.29578f + 90, 0));
    const float d = (_targetWoldPos - _posObj->transform().position()).magnitude();
    // Ten units of distance make a z scale of 1, so a target 25 units away gives 2.5. The height
    // difference counts towards the distance but not towards the yaw.
    _posObj->transform().setLocalScale({1, 1, 0.1f * d});
}

// Changing the system's start size would affect new particles only, so the live ones are read out,
// resized and written back. Each system uses its saved size times the alpha: 3 at alpha 0.5 gives
// 1.5.
void Eff_StickyVolt::particleFadeOut() {
    for (size_t i = 0; i < _particleSystem.size(); ++i) {
        auto* ps = _particleSystem[i].get();
        if (!ps) continue;
        std::vector<Particle> all(ps->particleCount());
        const size_t n = ps->getParticles(all);
        const float size = (i < _startSize.size() ? _startSize[i] : 0) * _fadeOutColorAlpha;
        for (size_t k = 0; k < n; ++k) all[k].startSize = size;
        // Only the first n entries were filled by getParticles, so only those go back.
        ps->setParticles(std::span<const Particle>(all.data(), n));
    }
}

void Eff_StickyVolt::onUpdate() {
    const float dt = EffectKit::FrameTime();
    // The root opens in the same call that sets the first pose, not in onStart.
    if (!_scaleOn) {
        transform().setLocalScale(Vector3::one());
        _scaleOn = true;
    }
    // Without _posObj neither the clock nor the fade below advances.
    if (!_posObj) return;
    topLocalPos = _targetWoldPos - _posObj->transform().position();
    // A z near zero is replaced so that atan2 has a direction to work with. For a target right on
    // the pivot it then sees (0.02, 0) and yields yaw 0 instead of 90.
    if (topLocalPos.z > -0.01f && topLocalPos.z < 0.01f) topLocalPos.z = 0.02f;
    _time += dt;
    auto scaleParticles = [&](float s) {
        for (auto& o : _patecleObj)
            if (o) o->transform().setLocalScale(Vector3::one() * s);
    };
    if (_time <= _fadeInTime) {
        _posObj->transform().setEulerAngles({0, _angle, 0});
        // An aimed bolt skips the growth: it has full particle scale, full reach and its collider
        // from the first update. A fixed bolt gets its collider only after _fadeInTime.
        if (_targetBootn) {
            scaleParticles(1);
            TargetAttack();
            EnableCollider();
        } else {
            // A bolt without a growth time is grown at once, even on a paused first frame.
            const float p = _fadeInTime > 0 ? _time / _fadeInTime : 1.0f;
            // Halfway through the growth with _length 4, the scale is {0.5, 1, 2}: width and reach
            // grow together.
            _posObj->transform().setLocalScale({p, 1, p * _length});
            scaleParticles(p);
        }
    } else {
        if (_targetBootn) {
            TargetAttack();
        } else {
            _posObj->transform().setEulerAngles({0, _angle, 0});
            _posObj->transform().setLocalScale({1, 1, _length});
            scaleParticles(1);
        }
        if (!_patecleObj.empty() && _patecleObj[0] && _collider) {
            EnableCollider();
            // Once the growth time is over, the collider rides on the first particle object, so
            // that entry decides where the bolt hits.
            _collider->transform().setPosition(_patecleObj[0]->transform().position());
        }
    }
    if (_fadeOut) {
        // _fadeTime is the number of seconds from full to nothing: with 2, half a second takes
        // 0.25 off the alpha.
        _fadeOutColorAlpha -= dt / _fadeTime;
        particleFadeOut();
        for (auto& j : _eff_colorJoint)
            if (j) j->_stickyVoltColor = {1, 1, 1, std::max(_fadeOutColorAlpha, 0.0f)};
    }
}

void Eff_StickyVolt::describe(Type<Eff_StickyVolt>& type) {
    using T = Eff_StickyVolt;
    type.field("_scale", &T::_scale);
    type.field("_targetWoldPos", &T::_targetWoldPos);
    type.field("_defaultPos", &T::_defaultPos);
    type.field("_posSetTime", &T::_posSetTime);
    type.field("_targetBootn", &T::_targetBootn);
    type.field("_hitPositionLock", &T::_hitPositionLock);
    type.field("_angle", &T::_angle);
    type.field("_length", &T::_length);
    type.link("_posObj", &T::_posObj);
    type.field("_patecleObj", &T::_patecleObj);
    type.field("_fadeInTime", &T::_fadeInTime);
    type.link("_collider", &T::_collider);
    type.field("_fadeOut", &T::_fadeOut);
    type.field("_fadeTime", &T::_fadeTime);
    type.field("_eff_colorJoint", &T::_eff_colorJoint);
    type.field("_particleSystem", &T::_particleSystem);
}

// ---- Eff_HuntingDeone

void Eff_HuntingDeone::onCreate() {
    transform().setLocalScale(Vector3::zero());
}

void Eff_HuntingDeone::onStart() {
    transform().setLocalScale(Vector3::one());
    if (_eff_ColorJoint) _eff_ColorJoint->_effScriptColor = {1, 1, 1, 0};
    for (auto& s : _particleSystem)
        if (s) s->stop();
    // With an animator the root stays collapsed until _markActive opens it in onUpdate; without
    // one it is visible from here on.
    if (_animator) transform().setLocalScale(Vector3::zero());
}

void Eff_HuntingDeone::onUpdate() {
    const float dt = EffectKit::FrameTime();
    if (_rotationObj) _rotationObj->transform().rotate({0, _rotationSpeed * dt, 0}, true);
    if (_animator) {
        if (_markActive && !_markActiveOld) {
            transform().setLocalScale(Vector3::one());
            _animator->play("Eff_Ba_Ch_Sk_1005_HuntingDrone_Marker_01");
            _markActiveOld = true;
        } else if (!_markActive && _markActiveOld) {
            // The root keeps its full scale here, so the closing animation still has something to
            // show.
            _animator->setTrigger("END");
            _markActiveOld = false;
        }
    }
    if (_attack && !_attackOld) {
        for (auto& s : _particleSystem)
            if (s) s->play();
    } else if (!_attack && _attackOld) {
        for (auto& s : _particleSystem)
            if (s) s->stop();
    }
    if (auto* j = _eff_ColorJoint.get()) {
        if (_attack) {
            // A full off-and-on cycle takes 2 * _flashSpeed seconds, so a larger _flashSpeed
            // flashes more slowly. Converting the wrapped clock to an integer makes the alpha jump
            // instead of blend.
            _attackTime += dt / _flashSpeed;
            j->_effScriptColor = {1, 1, 1, static_cast<float>(toInt(std::fmod(_attackTime, 2.0f)))};
            _attackOld = true;
        } else {
            // Clearing the clock makes the next attack begin at the start of the cycle.
            _attackTime = 0;
            j->_effScriptColor = {1, 1, 1, 0};
            _attackOld = false;
        }
    }
}

void Eff_HuntingDeone::describe(Type<Eff_HuntingDeone>& type) {
    using T = Eff_HuntingDeone;
    type.link("_animator", &T::_animator);
    type.link("_rotationObj", &T::_rotationObj);
    type.field("_particleSystem", &T::_particleSystem);
    type.link("_eff_ColorJoint", &T::_eff_ColorJoint);
    type.field("_flashSpeed", &T::_flashSpeed);
    type.field("_markActive", &T::_markActive);
    type.field("_attack", &T::_attack);
    type.field("_rotationSpeed", &T::_rotationSpeed);
}

// ---- Eff_BigShuriken

void Eff_BigShuriken::onStart() {
    // Only x follows the width: _width 12 with _scaleOff 0.0833333 gives about 1.
    if (_scaleObj) _scaleObj->transform().setLocalScale({_width * _scaleOff, 1, 1});
    for (auto& c : _scaleSphereCollider)
        if (c) c->setRadius(_scale * 0.5f);
}

void Eff_BigShuriken::onUpdate() {
    // These values are taken once, in the first update. A later change of _speed still moves the
    // object but no longer alters the emission rate.
    if (!_pStop) {
        _pStop = true;
        for (auto& s : _scaleParticleSystem)
            if (s) s->main().startSize = ParticleRange(_scale);
        for (auto& s : _afterimageParticleSystem)
            if (s) s->emission().rateOverTime = _speed;
    }
    time += EffectKit::FrameTime();
    // The position is recomputed from the total time, not added up. At time 2, raising _speed from
    // 5 to 6 would move z from 10 to 12 at once.
    if (_scaleObj) _scaleObj->transform().setLocalPosition({0, 0, time * _speed});
}

void Eff_BigShuriken::describe(Type<Eff_BigShuriken>& type) {
    using T = Eff_BigShuriken;
    type.field("_width", &T::_width);
    type.field("_speed", &T::_speed);
    type.field("_scale", &T::_scale);
    type.link("_scaleObj", &T::_scaleObj);
    type.field("_scaleParticleSystem", &T::_scaleParticleSystem);
    type.field("_afterimageParticleSystem", &T::_afterimageParticleSystem);
    type.field("_scaleSphereCollider", &T::_scaleSphereCollider);
    type.field("_scaleOff", &T::_scaleOff);
}

// ---- Eff_BurstScale

void Eff_BurstScale::onStart() {
    if (_sphereCollider) _sphereCollider->setRadius(_scale * 0.5f);
    for (auto& s : _particleSystems)
        if (auto* ps = s.get()) {
            // Size and speed take the same factor, so the burst spreads in proportion: size 2 and
            // speed 3 at _scale 2 become 4 and 6. Running this twice would compound the factor.
            ps->main().startSize = ps->main().startSize.scaled(_scale);
            ps->main().startSpeed = ps->main().startSpeed.scaled(_scale);
        }
}

void Eff_BurstScale::describe(Type<Eff_BurstScale>& type) {
    type.field("_scale", &Eff_BurstScale::_scale);
    type.field("_particleSystems", &Eff_BurstScale::_particleSystems);
    type.link("_sphereCollider", &Eff_BurstScale::_sphereCollider);
}

}  // namespace Braxo::Play
