// The looks of action-skill bullets and cursors: effects whose size follows a skill value with a
// ready marker, the bomb cursor's marker, the sticky bolt that locks onto a target, the hunting
// drone's marker, the big shuriken and a burst sized once.
#pragma once

#include <vector>

#include "battle/effects/effect_kit.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo {
class Animator;
class Collider;
class ParticleSystem;
class SphereCollider;
}  // namespace Braxo

namespace Braxo::Play {

class Eff_ColorJoint;

// _effScale and the burst values have to be set before onStart, which derives the particle sizes
// and the burst from them; only the meshes are resized afterwards.
class Eff_MeteorLine final : public Component {
    BRAXO_OBJECT(Eff_MeteorLine, Component)
  public:
    float _effScale = 1;
    std::vector<Ref<ParticleSystem>> _particleSystem;
    std::vector<Ref<GameObject>> _meshObj;
    // Read together with _scaleObj: both set scales the object, neither scales the particles.
    bool _meteorObj = false;
    Ref<GameObject> _scaleObj;
    float _ScaleControl = 1;
    std::vector<Ref<Eff_ColorJoint>> _marker;
    bool _active = true;
    float _fadeOutTime = 0.5f;
    Ref<ParticleSystem> _burstParticleSystem;
    // Smallest _effScale at which the burst is set up; the particle count grows by _burstParticle
    // for each unit above it.
    float _burstScaleIncrease = 10;
    int32_t _burstParticle = 15;
    float _burstParticleStartSize = 6;
    std::vector<float> _size, _speed;
    // Rest scales by _meshObj index, with one standing in for a null entry.
    std::vector<Vector3> _meshScale;
    float _effScaleOld = 0;
    float _colorAtime = 0;

    void ScaleRun();
    void MeshScaleRun();
    void Marker();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    static void describe(Type<Eff_MeteorLine>& type);

  private:
    EffectKit::ParticleScaleKit m_Kit;
    // Forces the first mesh sizing in onUpdate even when _effScale has not changed.
    bool m_MeshesScaled = false;
};

// Holds nothing but a marker level; _active is polled each update, so changing it takes effect on
// the next one.
class EFf_AimBomb final : public Component {
    BRAXO_OBJECT(EFf_AimBomb, Component)
  public:
    std::vector<Ref<Eff_ColorJoint>> _marker;
    bool _active = true;
    float _fadeOutTime = 0.125f;
    float _effScaleOld = 0;
    float _colorAtime = 0;

    void Marker();
    void onUpdate() override;
    static void describe(Type<EFf_AimBomb>& type);
};

// Runs in one of two modes that share the clock and the fade: aimed at a world position, or held
// at a fixed angle and length.
class Eff_StickyVolt final : public Component {
    BRAXO_OBJECT(Eff_StickyVolt, Component)
  public:
    float _scale = 1;
    Vector3 _targetWoldPos{0, 0, 1};
    Vector3 _defaultPos;
    float _posSetTime = 10;
    // Selects the aimed mode, which reads _targetWoldPos every update and ignores _angle and
    // _length.
    bool _targetBootn = false;
    bool _hitPositionLock = false;
    float _angle = 0;
    // Used directly as the z scale, so 1 reaches as far as an aimed bolt does over 10 units.
    float _length = 1;
    Ref<GameObject> _posObj;
    std::vector<Ref<GameObject>> _patecleObj;
    float _fadeInTime = 1;
    Ref<Collider> _collider;
    bool _collOn = false;
    bool _fadeOut = false;
    float _fadeTime = 1;
    std::vector<Ref<Eff_ColorJoint>> _eff_colorJoint;
    std::vector<Ref<ParticleSystem>> _particleSystem;
    float _time = 0;
    Vector3 topLocalPos;
    bool _targetBootnOld = false;
    int32_t c = 0;
    float _fadeOutColorAlpha = 1;
    // Sizes after scaling, by _particleSystem index, with 0 for a null entry.
    std::vector<float> _startSize;
    bool _scaleOn = false;

    void TargetAttack();
    void particleFadeOut();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    static void describe(Type<Eff_StickyVolt>& type);

  private:
    void EnableCollider();
};

// _markActive and _attack are independent switches: the first drives the animator, the second the
// particles and the flashing colour.
class Eff_HuntingDeone final : public Component {
    BRAXO_OBJECT(Eff_HuntingDeone, Component)
  public:
    Ref<Animator> _animator;
    Ref<GameObject> _rotationObj;
    std::vector<Ref<ParticleSystem>> _particleSystem;
    Ref<Eff_ColorJoint> _eff_ColorJoint;
    // Seconds per half cycle of the flash; it is a divisor, so it must not be zero.
    float _flashSpeed = 1;
    bool _markActive = false;
    bool _attack = false;
    float _rotationSpeed = 360;
    bool _attackOld = false, _markActiveOld = false;
    float _attackTime = 0;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    static void describe(Type<Eff_HuntingDeone>& type);
};

class Eff_BigShuriken final : public Component {
    BRAXO_OBJECT(Eff_BigShuriken, Component)
  public:
    float _width = 1;
    float _speed = 1;
    // Acts as a diameter: the particles take it as their size and the sphere colliders take half
    // of it as their radius.
    float _scale = 1;
    Ref<GameObject> _scaleObj;
    std::vector<Ref<ParticleSystem>> _scaleParticleSystem;
    std::vector<Ref<ParticleSystem>> _afterimageParticleSystem;
    std::vector<Ref<SphereCollider>> _scaleSphereCollider;
    float _scaleOff = 0.0833333f;
    bool _pStop = false;
    float time = 0;

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<Eff_BigShuriken>& type);
};

class Eff_BurstScale final : public Component {
    BRAXO_OBJECT(Eff_BurstScale, Component)
  public:
    // A multiplier for particle size and speed, but a diameter for the collider: 3 triples the
    // particles and gives a radius of 1.5.
    float _scale = 1;
    std::vector<Ref<ParticleSystem>> _particleSystems;
    Ref<SphereCollider> _sphereCollider;

    void onStart() override;
    static void describe(Type<Eff_BurstScale>& type);
};

}  // namespace Braxo::Play
