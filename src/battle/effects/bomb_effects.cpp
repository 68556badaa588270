/*
 * Animates bomb visuals through independent components that take their settings from fields,
 * prepare scene objects in onCreate or onStart and then move them a little each frame. Timing runs
 * on EffectKit::FrameTime, so whatever slows that clock slows the effects too. Eff_hujo_messatu
 * and Eff_Invincible read the authored values in onCreate, before their first write, and scale
 * from that copy later. Each Ref is tested before use, so an effect with an unset object still
 * runs its other parts. Eff_BombFlash does not touch materials itself: it hands its colour to
 * Eff_ColorJoint, which multiplies it with the other sources.
 */
#include "battle/effects/bomb_effects.h"

#include <algorithm>
#include <cmath>

#include "battle/effects/color_joint.h"
#include "battle/hud/ui_man.h"
#include "engine/animation/animator.h"
#include "engine/base/numbers.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

// ---- Eff_Saint

void Eff_Saint::onCreate() {
    // Zero scale keeps the beam and its origin point unseen between creation and onStart, which
    // sets the real size.
    if (_laserScaleTransfom) _laserScaleTransfom->transform().setLocalScale(Vector3::zero());
    if (_pointScaleTransfom) _pointScaleTransfom->transform().setLocalScale(Vector3::zero());
}

void Eff_Saint::onStart() {
    // Only the width follows _scale, so a larger bomb gets a thicker beam of the same length. With
    // the defaults the width is 0.15 * 1 = 0.15.
    if (_laserScaleTransfom) _laserScaleTransfom->transform().setLocalScale({_scaleRevise * _scale, 1, 1});
    if (_pointScaleTransfom)
        _pointScaleTransfom->transform().setLocalScale(Vector3::one() * (_scaleRevise * _scale));
    if (_capsuleCollider) _capsuleCollider->setEnabled(false);
}

void Eff_Saint::onUpdate() {
    _lefiTime -= EffectKit::FrameTime();
    // The capsule is rebuilt each frame from the world scale of _colliderSeeScale, so the hit area
    // keeps pace with the animation. The centre sits at half the height, which holds one end at
    // the local origin while the beam grows along z: s.z = 0.2 gives centre 5 and height 10.
    if (auto* cap = _capsuleCollider.get(); cap && _colliderSeeScale) {
        const Vector3 s = _colliderSeeScale->transform().lossyScale();
        cap->setCenter({0, 0, 25 * s.z});
        cap->setRadius(5 * s.x);
        cap->setHeight(50 * s.z);
        // The beam hurts only once its animated width has grown past a sliver.
        if (s.x < 0.05f) {
            // _actirv remembers the last switch, so setEnabled is called only when the width
            // crosses 0.05 and not on every frame.
            if (_actirv) {
                cap->setEnabled(false);
                _actirv = false;
            }
        } else if (!_actirv) {
            cap->setEnabled(true);
            _actirv = true;
        }
    }
    // The beam is not removed here; running out of time only asks the animator to fade it, and the
    // capsule keeps following the width meanwhile.
    if (_lefiTime <= 0 && _animator) _animator->setTrigger("FadeOut");
}

void Eff_Saint::describe(Type<Eff_Saint>& type) {
    using T = Eff_Saint;
    type.field("_lefiTime", &T::_lefiTime);
    type.field("_scale", &T::_scale);
    type.link("_capsuleCollider", &T::_capsuleCollider);
    type.link("_laserScaleTransfom", &T::_laserScaleTransfom);
    type.link("_pointScaleTransfom", &T::_pointScaleTransfom);
    type.link("_animator", &T::_animator);
    type.link("_colliderSeeScale", &T::_colliderSeeScale);
    type.field("_scaleRevise", &T::_scaleRevise);
}

// ---- Eff_hujo_messatu

float Eff_hujo_messatu::VecMax(Vector3 v) {
    // The largest axis stands for the whole scale, so (1, 2, 1.5) gives 2.
    return std::max({v.x, v.y, v.z});
}

// A list filled in beforehand wins; only an empty one is replaced by the systems found under this
// object. Capture has to come before any Apply, because it must see the authored sizes and speeds
// and not scaled ones.
void Eff_hujo_messatu::onCreate() {
    if (_particleSystem.empty()) _particleSystem = EffectKit::SystemsUnder(gameObject());
    m_Kit.Capture(_particleSystem);
    _size.clear();
    _speed.clear();
    for (size_t i = 0; i < m_Kit.size(); ++i) {
        _size.push_back(m_Kit.StartSize(i));
        _speed.push_back(m_Kit.StartSpeed(i));
    }
}

void Eff_hujo_messatu::ScaleRun() {
    m_Kit.Apply(_scale * _ScaleControl);
}

// Used when _scale itself sets the size. The scaling mode is switched to Shape before the kit
// applies the factor.
void Eff_hujo_messatu::ScaleRunB() {
    for (const auto& s : _particleSystem)
        if (auto* ps = s.get()) ps->main().scalingMode = ScalingMode::Shape;
    ScaleRun();
}

void Eff_hujo_messatu::onStart() {
    // With the default _defaultSaize of 0.1, a _scale of 2 gives a local scale of 0.2 on each
    // axis.
    if (_scaleObj) _scaleObj->transform().setLocalScale(Vector3::one() * (_scale * _defaultSaize));
    // A _scale of exactly 1 counts as "no size given": the scaling mode then stays as authored,
    // and onUpdate may take the size from the transform instead.
    if (_scale != 1) {
        ScaleRunB();
    } else {
        _myScale = transform().lossyScale();
        ScaleRun();
    }
}

void Eff_hujo_messatu::onUpdate() {
    const float dt = EffectKit::FrameTime();
    // The shake draws new random sizes without using dt, so it would go on trembling during a
    // pause if this return did not hold it still.
    if (auto* hud = mbUIMan::Instance(); hud && (hud->isTutorialPaused() || dt <= 0)) return;
    auto& random = Engine::current().random();
    // Each frame draws a fresh size instead of changing the last one, so the shake cannot drift
    // out of its range.
    if (_shakeA) _shakeA->transform().setLocalScale(Vector3::one() * random.range(_shakeAPow1, _shakeAPow2));
    if (_shakeB) _shakeB->transform().setLocalScale(Vector3::one() * random.range(_shakeBPow1, _shakeBPow2));
    // Particles are rescaled only when _scale differs from the value of the previous frame. If
    // _scale is 1, it is first replaced by the largest world scale axis: a transform scaled to (3,
    // 1, 1) turns it into 3 and triggers ScaleRun.
    if (_scaleMove) {
        if (_scale != 1) {
            if (_scale != _scaleOld) ScaleRunB();
        } else {
            _myScale = transform().lossyScale();
            _scale = VecMax(_myScale);
            if (_scale != _scaleOld) ScaleRun();
        }
    }
    _scaleOld = _scale;
}

void Eff_hujo_messatu::describe(Type<Eff_hujo_messatu>& type) {
    using T = Eff_hujo_messatu;
    type.field("_scale", &T::_scale);
    type.link("_scaleObj", &T::_scaleObj);
    type.link("_shakeA", &T::_shakeA);
    type.field("_shakeAPow1", &T::_shakeAPow1);
    type.field("_shakeAPow2", &T::_shakeAPow2);
    type.link("_shakeB", &T::_shakeB);
    type.field("_shakeBPow1", &T::_shakeBPow1);
    type.field("_shakeBPow2", &T::_shakeBPow2);
    type.field("_particleSystem", &T::_particleSystem);
    type.field("_scaleMove", &T::_scaleMove);
    type.field("_ScaleControl", &T::_ScaleControl);
    type.field("_defaultSaize", &T::_defaultSaize);
}

// ---- Eff_CrazyShuriken

void Eff_CrazyShuriken::ShurikenBullet() {
    // Turning 30 degrees before each single particle spreads a volley over the full circle.
    // Thirteen steps make 390 degrees, so the last particle shares the first one's direction and
    // the emitter ends 30 degrees further on.
    for (int i = 0; i < 13; ++i) {
        if (_transform) _transform->transform().rotate({0, 30, 0}, true);
        if (_particleSystem) _particleSystem->emit(1);
    }
}

// The end flag is read once per pass, after the wait, so a volley that has begun is finished. With
// the defaults, 1 second at 0.05 seconds per pass gives about 20 volleys, fewer if frames are
// longer than the wait.
Routine Eff_CrazyShuriken::loop() {
    while (!_attackEnd) {
        ShurikenBullet();
        co_await seconds(_bulletTime);
    }
}

void Eff_CrazyShuriken::onStart() {
    startRoutine(loop());
}

void Eff_CrazyShuriken::onUpdate() {
    const float dt = EffectKit::FrameTime();
    // This steady spin turns the same object as the volleys, so successive volleys start from
    // shifted angles.
    if (_transform) _transform->transform().rotate({0, _rotationSpeed * dt, 0}, true);
    _lifeTime -= dt;
    if (_lifeTime <= 0) _attackEnd = true;
}

void Eff_CrazyShuriken::describe(Type<Eff_CrazyShuriken>& type) {
    using T = Eff_CrazyShuriken;
    type.field("_lifeTime", &T::_lifeTime);
    type.field("_bulletTime", &T::_bulletTime);
    type.field("_rotationSpeed", &T::_rotationSpeed);
    type.link("_particleSystem", &T::_particleSystem);
    type.link("_transform", &T::_transform);
}

// ---- Eff_FireDance

void Eff_FireDance::onStart() {
    if (_particleSystem) _particleSystem->play();
}

void Eff_FireDance::onUpdate() {
    _dTime += EffectKit::FrameTime();
    auto* ps = _particleSystem.get();
    if (!ps) return;
    // _lifeTimeOld starts at 0, so the first update applies any nonzero _lifeTime. Later the block
    // runs only on a change, which keeps the random size from being drawn anew each frame.
    // Longer-lived flames are also larger: _lifeTime 1 multiplies the drawn size by 1.5, and 0.5
    // by 1.
    if (_lifeTime != _lifeTimeOld) {
        ps->main().startLifetime = ParticleRange(_lifeTime);
        ps->main().startSize = ParticleRange(Engine::current().random().range(_minStartSize, _maxStartSize) *
                                             (_lifeTime + 0.5f));
    }
    _lifeTimeOld = _lifeTime;
    if (_dTime >= _durationTime) ps->stop();
}

void Eff_FireDance::describe(Type<Eff_FireDance>& type) {
    using T = Eff_FireDance;
    type.field("_lifeTime", &T::_lifeTime);
    type.field("_durationTime", &T::_durationTime);
    type.link("_particleSystem", &T::_particleSystem);
    type.field("_maxStartSize", &T::_maxStartSize);
    type.field("_minStartSize", &T::_minStartSize);
}

// ---- Eff_Kessammusho

void Eff_Kessammusho::onStart() {
    for (const auto& s : _particleSystem)
        if (auto* ps = s.get()) {
            // Particles are to come from the emit calls in onUpdate, so the systems must not loop
            // or start by themselves.
            ps->main().looping = false;
            ps->main().playOnAwake = false;
        }
}

void Eff_Kessammusho::onUpdate() {
    if (time >= 1) return;
    const float dt = EffectKit::FrameTime();
    // time is a fraction of _bomtime and not seconds: with _bomtime 2, a frame of 0.02 adds 0.01.
    // At 1 the spray is over and onUpdate returns at once.
    time += dt / _bomtime;
    for (const auto& s : _particleSystem) {
        // One grain counter serves the whole list, because few frames are long enough to owe a
        // whole particle. At a rate of 20 and dt 0.02 each entry adds 0.4, so three systems bring
        // it to 0.4, 0.8 and 1.2; the third emits one particle and the counter restarts at 0,
        // dropping the 0.2.
        grain += _rateCurve.evaluate(std::min(time, 1.0f)) * dt;
        const int n = toInt(grain);
        if (auto* ps = s.get(); ps && n > 0) ps->emit(n);
        if (grain > 1) grain = 0;
    }
}

void Eff_Kessammusho::describe(Type<Eff_Kessammusho>& type) {
    type.field("_bomtime", &Eff_Kessammusho::_bomtime);
    type.field("_rateCurve", &Eff_Kessammusho::_rateCurve);
    type.field("_particleSystem", &Eff_Kessammusho::_particleSystem);
}

// ---- Eff_Invincible

void Eff_Invincible::onCreate() {
    _StartSize.clear();
    for (const auto& o : _meshObject) {
        // An unset entry still stores a scale, so that _StartSize and _meshObject keep matching
        // indexes in Run.
        _StartSize.push_back(o ? o->transform().localScale() : Vector3::one());
        if (o) o->transform().setLocalScale(Vector3::zero());
    }
}

// Scales from the stored start size and not from the current one, so repeated calls do not
// compound. The lower bound matters in the fade-out, which calls this before it clamps _time.
void Eff_Invincible::Run() {
    for (size_t i = 0; i < _meshObject.size() && i < _StartSize.size(); ++i)
        if (auto* o = _meshObject[i].get())
            o->transform().setLocalScale(_StartSize[i] * std::max(_time, 0.0f));
}

void Eff_Invincible::onLateUpdate() {
    const float dt = EffectKit::FrameTime();
    // The phases are tested in order: waiting, fading out, fading in. A fade-out asked for during
    // the wait therefore takes effect only after it.
    if (_wTime < _fadeInWaitTime) {
        _time = 0;
        _wTime += dt;
        Run();
    } else if (_fadeOut) {
        _time -= dt / _fadeTime;
        Run();
        _time = std::max(_time, 0.0f);
        // Clearing this mark lets the fade-in run again if _fadeOut is switched off, and it goes
        // on from the current _time instead of jumping to 0.
        _fadeOutOld = false;
        _ptPlay = false;
    } else if (!_fadeOutOld) {
        _ptPlay = true;
        _time += dt / _fadeInTime;
        Run();
        if (_time >= 1) {
            _time = 1;
            _fadeOutOld = true;
        }
    }
}

void Eff_Invincible::describe(Type<Eff_Invincible>& type) {
    using T = Eff_Invincible;
    type.field("_fadeOut", &T::_fadeOut);
    type.field("_meshObject", &T::_meshObject);
    type.field("_fadeInWaitTime", &T::_fadeInWaitTime);
    type.field("_fadeInTime", &T::_fadeInTime);
    type.field("_fadeTime", &T::_fadeTime);
}

// ---- Eff_BombFlash

void Eff_BombFlash::onCreate() {
    // Zero alpha hides the flash until the first late update hands over the real colour.
    for (auto& j : eff_colorJoint)
        if (j) j->_effScriptColor = {1, 1, 1, 0};
}

void Eff_BombFlash::onLateUpdate() {
    const float w = _widght, o = _widghtOffset;
    auto place = [](const Ref<GameObject>& g, Vector3 p, Vector3 s) {
        if (auto* obj = g.get()) {
            obj->transform().setLocalPosition(p);
            obj->transform().setLocalScale(s);
        }
    };
    auto scale = [](const Ref<GameObject>& g, Vector3 s) {
        if (auto* obj = g.get()) obj->transform().setLocalScale(s);
    };
    // The band is a stretched centre with a cap at each side. Width 25 and offset 3 give a centre
    // of 19 and caps at -9.5 and 9.5, right at its edges. Below twice the offset the centre
    // vanishes and the caps shrink at the origin: width 3 gives 0.5. At width 6 both formulas
    // agree, so the band does not jump.
    if (w < 0) {
        place(_left, Vector3::zero(), Vector3::zero());
        place(_right, Vector3::zero(), Vector3::zero());
        scale(_center, Vector3::zero());
    } else if (w < 2 * o) {
        scale(_center, {0, 1, 1});
        // This branch needs 0 <= w < 2 * o, so o is above zero here and the division holds.
        place(_left, Vector3::zero(), {w / o * 0.5f, 1, 1});
        place(_right, Vector3::zero(), {w / o * 0.5f, 1, 1});
    } else {
        scale(_center, {w - 2 * o, 1, 1});
        place(_left, {-(w / 2 - o), 0, 0}, Vector3::one());
        place(_right, {w / 2 - o, 0, 0}, Vector3::one());
    }
    for (auto& j : eff_colorJoint)
        if (j) j->_effScriptColor = _color;
}

// Single references are registered with link; plain values and vectors of references go through
// field.
void Eff_BombFlash::describe(Type<Eff_BombFlash>& type) {
    using T = Eff_BombFlash;
    type.field("_widght", &T::_widght);
    type.link("_center", &T::_center);
    type.link("_left", &T::_left);
    type.link("_right", &T::_right);
    type.field("_widghtOffset", &T::_widghtOffset);
    type.field("_color", &T::_color);
    type.field("_fadeInTime", &T::_fadeInTime);
    type.field("_colorFadeAlpha", &T::_colorFadeAlpha);
    type.field("eff_colorJoint", &T::eff_colorJoint);
}

}  // namespace Braxo::Play
