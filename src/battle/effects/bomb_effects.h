// The looks of the bombs of the unit on the field and of the bomb barrier: a beam whose capsule
// follows its animated width, an aura, a spinning shuriken emitter, a flame, a spray, the
// invincibility barrier and the white flash band.
#pragma once

#include <vector>

#include "battle/effects/effect_kit.h"
#include "engine/base/math.h"
#include "engine/particles/particle.h"
#include "engine/scene/component.h"

namespace Braxo {
// Names are enough here, since the header only holds Refs to these types; the source file includes
// their definitions.
class Animator;
class CapsuleCollider;
class ParticleSystem;
}  // namespace Braxo

namespace Braxo::Play {

class Eff_ColorJoint;

class Eff_Saint final : public Component {
    BRAXO_OBJECT(Eff_Saint, Component)
  public:
    // Seconds until the fade-out trigger; counts down and goes on below zero.
    float _lefiTime = 1;
    float _scale = 1;
    Ref<CapsuleCollider> _capsuleCollider;
    Ref<GameObject> _laserScaleTransfom;
    Ref<GameObject> _pointScaleTransfom;
    Ref<Animator> _animator;
    // The object whose animated world scale sizes the capsule: x gives the radius, z the length.
    Ref<GameObject> _colliderSeeScale;
    bool _actirv = true;
    // Multiplied into _scale, so that a _scale of 1 means a width of 0.15.
    float _scaleRevise = 0.15f;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    static void describe(Type<Eff_Saint>& type);
};

class Eff_hujo_messatu final : public Component {
    BRAXO_OBJECT(Eff_hujo_messatu, Component)
  public:
    float _scale = 1;
    Ref<GameObject> _scaleObj;
    Ref<GameObject> _shakeA;
    // Bounds of the random uniform scale drawn for _shakeA in each frame that is not paused.
    float _shakeAPow1 = 1, _shakeAPow2 = 1.15f;
    Ref<GameObject> _shakeB;
    float _shakeBPow1 = 1, _shakeBPow2 = 1.062f;
    // May be left empty; onCreate then fills it with the systems under this object.
    std::vector<Ref<ParticleSystem>> _particleSystem;
    // Without this flag the size is applied once, in onStart, and later changes of _scale do not
    // reach the particles.
    bool _scaleMove = false;
    // Extra factor on the particles only; _scaleObj does not use it.
    float _ScaleControl = 1;
    std::vector<float> _size, _speed;
    Vector3 _myScale{1, 1, 1};
    float _scaleOld = 1;
    float _defaultSaize = 0.1f;

    void ScaleRun();
    void ScaleRunB();
    static float VecMax(Vector3 v);

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    static void describe(Type<Eff_hujo_messatu>& type);

  private:
    // Holds the particle values captured in onCreate, so it must be filled before ScaleRun is
    // called.
    EffectKit::ParticleScaleKit m_Kit;
};

class Eff_CrazyShuriken final : public Component {
    BRAXO_OBJECT(Eff_CrazyShuriken, Component)
  public:
    float _lifeTime = 1;
    // Seconds between volleys, each of which emits 13 particles.
    float _bulletTime = 0.05f;
    float _rotationSpeed = 360;
    Ref<ParticleSystem> _particleSystem;
    Ref<GameObject> _transform;
    // Set by onUpdate when _lifeTime runs out and read by loop, which then ends.
    bool _attackEnd = false;

    void ShurikenBullet();
    Routine loop();

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<Eff_CrazyShuriken>& type);
};

class Eff_FireDance final : public Component {
    BRAXO_OBJECT(Eff_FireDance, Component)
  public:
    // Lifetime given to the particles, in contrast to _durationTime, which limits how long the
    // system plays.
    float _lifeTime = 1;
    float _durationTime = 1;
    Ref<ParticleSystem> _particleSystem;
    float _maxStartSize = 0, _minStartSize = 0;
    float _lifeTimeOld = 0;
    float _dTime = 0;

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<Eff_FireDance>& type);
};

class Eff_Kessammusho final : public Component {
    BRAXO_OBJECT(Eff_Kessammusho, Component)
  public:
    float _bomtime = 1;
    // Particles per second over the normalised time from 0 to 1.
    ParticleCurve _rateCurve{{{0, 0}, {20, 0.5f}, {0, 1}}};
    std::vector<Ref<ParticleSystem>> _particleSystem;
    float time = 0;
    // Fraction of a particle still owed, shared by the systems in the list.
    float grain = 0;

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<Eff_Kessammusho>& type);
};

class Eff_Invincible final : public Component {
    BRAXO_OBJECT(Eff_Invincible, Component)
  public:
    // May be switched both ways at run time; the barrier then shrinks or grows from its current
    // size.
    bool _fadeOut = false;
    std::vector<Ref<GameObject>> _meshObject;
    float _fadeInWaitTime = 0;
    float _fadeInTime = 0.25f;
    float _fadeTime = 0.25f;
    // Share of full size, 0 hidden and 1 full.
    float _time = 0;
    std::vector<Vector3> _StartSize;
    // True once the fade-in is complete, which stops further scaling until a fade-out resets it.
    bool _fadeOutOld = false;
    bool _ptPlay = false;
    float _wTime = 0;

    void Run();

    void onCreate() override;
    void onLateUpdate() override;
    static void describe(Type<Eff_Invincible>& type);
};

class Eff_BombFlash final : public Component {
    BRAXO_OBJECT(Eff_BombFlash, Component)
  public:
    // Full width of the band including both caps; a negative value hides it.
    float _widght = 25;
    Ref<GameObject> _center, _left, _right;
    // Width kept for each cap and taken off both sides of the centre.
    float _widghtOffset = 3;
    Color _color = Color::white();
    float _fadeInTime = 0.125f;
    float _colorFadeAlpha = 1;
    // Joints that receive _color each late update as their _effScriptColor factor.
    std::vector<Ref<Eff_ColorJoint>> eff_colorJoint;
    float _time = 0;

    void onCreate() override;
    void onLateUpdate() override;
    static void describe(Type<Eff_BombFlash>& type);
};

}  // namespace Braxo::Play
