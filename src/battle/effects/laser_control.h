// Every laser of the battle: a warning sign along the future beam, an optional warning animation and
// colour flash, the beam growing out of its muzzle, the steady beam and a narrowing fade-out. While
// the beam is out its capsule shape follows the drawn beam; the collision code reads that capsule as
// the laser's hit shape. A local depth scale of 1 of the beam body stands for 55 units of length.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo {
class Animator;
class CapsuleCollider;
class LineRenderer;
class ParticleSystem;
}  // namespace Braxo

namespace Braxo::Play {

class Eff_ColorJoint;
class Eff_MaterialColor;
class Eff_TwoPosTrail;
class mbLaserLength;

class Eff_LaserControl final : public Component {
    BRAXO_OBJECT(Eff_LaserControl, Component)
  public:
    enum class eDirecID { X_Axis = 0, Y_Axis = 1, Z_Axis = 2 };
    static constexpr float kUnitLength = 55;

    float _foretellLifeTime = 1;
    float LASER_SIGN_OFF_TIME = -0.3f;
    float _foretellMinimumSpeed = 0.125f;
    Ref<Animator> _foretellAnimator;
    bool _foretellTrggerEnd = false;
    std::vector<Ref<Eff_ColorJoint>> _flashingColorJoint;
    float _flashTiming = 0.5f;
    float _flashSpeed = 0.04f;
    float _flashColor = 0.5f;
    bool _restart = false;
    Ref<mbLaserLength> m_LaserLength;
    bool m_TimeStopInvalid = false;
    bool _laserStop = false;
    float _timingA = 1;
    float _timingASpeed = 1;
    float _timingB = 0;
    float _fadeOutTiming = 2;
    float _scale = 1;
    float _length = 55;
    float _fadeOut = 1;
    Ref<GameObject> _laserTop, _laserLine, _laserRoot, _sign, _flash;
    Ref<GameObject> _laserRootParticleObjrct;
    Ref<ParticleSystem> _laserRootParticleSystem;
    float _laserRootParticleFadeOutTime = 0.5f;
    float _laserRootParticleStartSize = 0;
    Vector3 _laserRootParticleStartObjectSize;
    Ref<GameObject> _laserTopParticle;
    bool _fadeOutAlpha = false;
    std::vector<Ref<Eff_ColorJoint>> _fadeOutColorScripts;
    Ref<GameObject> _colSeeObj;
    float time = 0;
    Ref<Eff_MaterialColor> _eff_MaterialColor;
    bool _timeStop = false;
    bool _st = false;
    Ref<CapsuleCollider> _collider;
    Vector3 _center;
    float _radius = 0;
    float _height = 0;
    eDirecID _direction = eDirecID::Z_Axis;
    bool _fadeColExtension = false;
    bool _TXZLaser = false;
    Ref<Eff_TwoPosTrail> _eff_TwoPosTrail;
    float _colSizeZ = 0, _colSizeX = 0, _colOffZ = 0;
    float _laserLineTime = 0;
    float _fadeOutTime = 0;
    float _fadeOutTimeSub = 1;
    bool _signOff = false;
    bool _signFadeOutTiming = false;
    bool _scaleBStop = false;
    bool _start = false;
    bool _eff_TwoPosTrailRun = false;
    bool Obstructed = false;
    Vector3 _startSignScale;
    Vector3 SizeAOld;
    bool sizeAStop = false;
    Vector3 SizeCOld;
    bool _effectend = false;
    bool _laserStartRun = false;

    float LaserLength() const { return _length; }
    // Stores the length and refreshes at once with a time step of 0.
    void SetLaserLength(float length);
    bool _signActive() const { return !_signOff; }

    void LateUpdateSub(float deltaTime);
    Routine SignAction(float wait);
    Ref<GameObject> SizeA(Ref<GameObject> g);
    Ref<GameObject> SizeB(Ref<GameObject> g);
    Ref<GameObject> SizeC(Ref<GameObject> g);

    void onStart() override;
    void onLateUpdate() override;

    static void describe(Type<Eff_LaserControl>& type);

  private:
    void SetUp();
    void SetCapsule(bool on);
    bool Fading() const { return time >= _fadeOutTiming || _laserStop; }
};
BRAXO_ENUM(Eff_LaserControl::eDirecID, X_Axis, Y_Axis, Z_Axis)

// Cuts a beam short where it meets a wall, lets it pass through gates, and shows a wall-hit effect
// with a sound while the beam touches a wall.
class mbLaserLength final : public Component {
    BRAXO_OBJECT(mbLaserLength, Component)
  public:
    static constexpr int HIT_WALL_EFFECT_ID = 3;

    Ref<GameObject> m_TargetObj;
    float m_MaxLength = 50;
    float m_LaserRadius = 0.3f;
    float m_Interval = 0.1f;
    bool m_HitEffect = true;
    bool m_HitEffectSE = true;
    float m_HitInterval = 0.2f;
    bool m_WaitColliderEnable = true;
    std::vector<std::string> m_HitMask{"MapGimmick", "Obstacle"};
    Vector3 m_HitPos;
    Ref<Eff_LaserControl> m_Elc;
    int32_t m_CollisionLayerMask = 0;
    bool m_WallHit = false;

    float GetLength(const GameObject& obj, float radius);
    static bool CheckGate(const Ref<GameObject>& obj);
    Routine StartAction();
    Routine HitAction();

    void onStart() override;

    static void describe(Type<mbLaserLength>& type);
};

// Plays charge particles from the laser's start until its beam has reached full length.
class Eff_LaserCharge final : public Component {
    BRAXO_OBJECT(Eff_LaserCharge, Component)
  public:
    Ref<Eff_LaserControl> _eff_laserControl;
    Ref<GameObject> _particleObjcts;
    std::vector<Ref<ParticleSystem>> _particleSystem;
    bool _playOld = false;

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<Eff_LaserCharge>& type);
};

// Draws a line through the world positions of a list of objects.
class Eff_LineRendererControl final : public Component {
    BRAXO_OBJECT(Eff_LineRendererControl, Component)
  public:
    std::vector<Ref<GameObject>> _point;
    Ref<LineRenderer> _lineRenderer;
    std::vector<Vector3> v;
    int32_t id = 0;

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<Eff_LineRendererControl>& type);
};

}  // namespace Braxo::Play
