/*
 * Scales a set of particle systems and a hit capsule and drives a fade-out animation from a
 * countdown. onCreate captures the start sizes and speeds first, because both scaling methods work
 * through that capture. onStart then picks the scale source: _effScale if it differs from 1,
 * otherwise the object's world scale. onUpdate can follow a changing scale, counts down the life
 * and fits the capsule.
 */
#include "battle/effects/tornado.h"

#include <algorithm>

#include "battle/effects/effect_kit.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"

namespace Braxo::Play {

// Compares signed values, so (-2, 1, 1) gives 1.
float Eff_Tornado::VecMax(Vector3 s) {
    return std::max(std::max(s.x, s.y), s.z);
}

void Eff_Tornado::onCreate() {
    // An authored list is kept as it is; only an empty one is filled from the systems under this
    // object.
    if (_particleSystem.empty()) _particleSystem = EffectKit::SystemsUnder(gameObject());
    m_Kit.Capture(_particleSystem);
    _size.clear();
    _speed.clear();
    for (size_t i = 0; i < m_Kit.size(); ++i) {
        _size.push_back(m_Kit.StartSize(i));
        _speed.push_back(m_Kit.StartSpeed(i));
    }
}

void Eff_Tornado::ScaleRun() {
    m_Kit.Apply(_scale * _ScaleControl);
}

void Eff_Tornado::ScaleRunB() {
    const float factor = _effScale * _ScaleControl;
    for (auto& system : _particleSystem)
        if (system) system->main().scalingMode = ScalingMode::Shape;
    m_Kit.Apply(factor);
    // The scale is replaced, not multiplied, so repeated calls do not add up.
    transform().setLocalScale(Vector3::one() * factor);
}

void Eff_Tornado::onStart() {
    if (_effScale != 1) {
        ScaleRunB();
    } else {
        _myScale = transform().lossyScale();
        _scale = VecMax(_myScale);
        ScaleRun();
    }
    auto animators = gameObject().getComponentsInChildren<Animator>(true);
    // Replaces a linked _animator too: the last one found counts, or none.
    _animator = animators.empty() ? Ref<Animator>() : animators.back();
}

void Eff_Tornado::onUpdate() {
    if (_scaleMove) {
        if (_effScale == 1) {
            _myScale = transform().lossyScale();
            _scale = VecMax(_myScale);
            // Rescales only on a change of the largest world scale component.
            if (_scale != _scaleOld) ScaleRun();
            _scaleOld = _scale;
        } else if (_scale != _scaleOld) {
            ScaleRunB();
        }
    }
    _lifeTime -= EffectKit::FrameTime();
    if (_lifeTime <= 0) _fadeOut = true;
    // _animeStop remembers the last trigger sent, so each is sent once per change. Clearing
    // _fadeOut brings Return only while life remains, since a spent life raises the flag again
    // each frame.
    if (_fadeOut && !_animeStop) {
        if (_animator) _animator->setTrigger("FadeOut");
        _animeStop = true;
    } else if (!_fadeOut && _animeStop) {
        if (_animator) _animator->setTrigger("Return");
        _animeStop = false;
    }
    if (CapsuleCollider* capsule = _capsuleCollider.get()) {
        // Follows _effScale alone: at 2 the centre is 1 up, the radius 1 and the height 4.
        capsule->setCenter(Vector3(0, 0.5f * _effScale, 0));
        capsule->setRadius(0.5f * _effScale);
        capsule->setHeight(2 * _effScale);
    }
}

void Eff_Tornado::describe(Type<Eff_Tornado>& type) {
    type.field("_effScale", &Eff_Tornado::_effScale);
    type.field("_particleSystem", &Eff_Tornado::_particleSystem);
    type.field("_scaleMove", &Eff_Tornado::_scaleMove);
    type.field("_ScaleControl", &Eff_Tornado::_ScaleControl);
    type.field("_size", &Eff_Tornado::_size);
    type.field("_speed", &Eff_Tornado::_speed);
    type.field("_myScale", &Eff_Tornado::_myScale);
    type.field("_scale", &Eff_Tornado::_scale);
    type.field("_scaleOld", &Eff_Tornado::_scaleOld);
    type.field("_lifeTime", &Eff_Tornado::_lifeTime);
    type.field("_fadeOut", &Eff_Tornado::_fadeOut);
    type.link("_capsuleCollider", &Eff_Tornado::_capsuleCollider);
    type.link("_animator", &Eff_Tornado::_animator);
    type.field("_animeStop", &Eff_Tornado::_animeStop);
}

}  // namespace Braxo::Play
