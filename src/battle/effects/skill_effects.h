// Looks of particular unit skills: the two-bladed magic sword, the lock-on ring with its cursors and
// frames, mask bars whose fill is a moving mask texture (also the action-skill gauge), and a part
// hidden for the frame its effect is created.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/particles/particle.h"
#include "engine/scene/component.h"

namespace Braxo {
// Forward declarations are enough for the Ref and std::vector<Ref> members below; a source file
// that calls into one of these types has to include its full header.
class Animator;
class Material;
class ParticleSystem;
}  // namespace Braxo

namespace Braxo::Play {

class Eff_ColorJoint;
class Eff_MaterialColor;
class Eff_TwoPosTrail;
class Eff_WebMagicSub;
class mbEarthquake;

// The fields carry state from one onUpdate call to the next, and the three private helpers are for
// this class alone, which is final.
class Eff_MagicSword final : public Component {
    BRAXO_OBJECT(Eff_MagicSword, Component)
  public:
    Ref<GameObject> _rObj, _lObj;
    std::vector<Ref<ParticleSystem>> _fadeStartParticle;
    float _fadeStartParticleZpostion = 13;
    std::vector<Ref<ParticleSystem>> _fadeParticle;
    float _fadeParticleZpostion = 13;
    Ref<GameObject> _sordRObj, _sordLObj;
    float _sordScale = 1;
    float _scaleSpeed = 0.5f;
    float _rotationWait = 1;
    float _rotationSpeed = 1;
    float _fadeScaleTime = 0.25f;
    // Two keys, written as time and value: 1 at time 0 and 0 at time 1.
    ParticleCurve _rotationCurve{{{0, 1}, {1, 0}}};
    std::vector<Ref<Eff_TwoPosTrail>> _eff_TowPosTrail;
    Ref<mbEarthquake> _earthquake;
    bool _sordCloseSE = false;
    bool _localRot = false;
    float _time = 0;
    bool _scaleBool = false;
    bool _endParticleTStop = false;
    bool _fadeStartParticleStop = false;
    bool _fadeInEnd = false;
    bool _fadeInEndOld = false;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    static void describe(Type<Eff_MagicSword>& type);

  private:
    // A single flag for both settings, so the caller states the wanted state instead of toggling
    // it.
    void SetCapsules(bool on);
    void SetYaw(GameObject& blade, float yaw);
    // Const, so reading the angle cannot turn the blade; SetYaw takes its blade by non-const
    // reference for that reason.
    float Yaw(const GameObject& blade) const;
};

// The one class in this header with an onLateUpdate as well as an onUpdate, so its frame's work is
// split over two callbacks.
class Eff_LockOnMagic final : public Component {
    BRAXO_OBJECT(Eff_LockOnMagic, Component)
  public:
    // std::vector<bool> packs its elements as bits, so an element cannot be bound to a bool
    // reference or pointer.
    std::vector<bool> _lockOn;
    int32_t _lockOnCunt = 1;
    bool _active = true;
    float _fadeOutTime = 0.5f;
    Ref<Eff_ColorJoint> _marker;
    Ref<GameObject> _pocketRot;
    Ref<GameObject> _pieceObj;
    Ref<Eff_MaterialColor> _eff_MaterialColor;
    float _lockRotationSpeed = 180;
    Vector3 _playerOffsetPos{0, 2, 0.25f};
    float _scale = 2;
    float _radius = 3.5f;
    std::vector<Ref<Animator>> _CusorAnime;
    std::vector<Ref<GameObject>> obj;
    std::vector<Ref<Eff_WebMagicSub>> c;  // the pieces' web-magic parts, by slot
    float _colorAtime = 0;
    std::vector<Ref<Eff_ColorJoint>> _piececolor;
    std::vector<Ref<Eff_WebMagicSub>> _Eff_WebMagicSubl;
    Ref<GameObject> _playerPos;
    int32_t id = 0;
    float time = 0;
    bool _animeRun = false;
    std::vector<Ref<GameObject>> _cyberEffect;
    float time2 = 0;
    // Both counters start at 0, so they are equal until one of them is written.
    int32_t _animeCount = 0, _animeCountOld = 0;
    bool _animeCountRun = false;
    bool _animeRunB = false;
    bool _animeRunA = false;

    void Marker();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;
    static void describe(Type<Eff_LockOnMagic>& type);
};

// Has no onCreate or onStart of its own, so what it needs before the first onUpdate has to come
// from the defaults and from its fields being filled in.
class Eff_LockOnMagicCursor final : public Component {
    BRAXO_OBJECT(Eff_LockOnMagicCursor, Component)
  public:
    bool _fadeOut = false;
    Ref<Animator> _lockAnime;

    void onUpdate() override;
    static void describe(Type<Eff_LockOnMagicCursor>& type);
};

class Eff_LockOnMagicSub final : public Component {
    BRAXO_OBJECT(Eff_LockOnMagicSub, Component)
  public:
    bool _lockOn = false;
    bool _lockOnSub = true;
    float _width = 1, _height = 1;
    float _edge = 1;
    Vector2 _edgeVector{1, 1};
    Vector2 _onLockOffSize{0, 0};
    Vector3 _lockSeze;
    std::vector<Ref<GameObject>> _pieceObj;

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<Eff_LockOnMagicSub>& type);
};

// The shared shape of the two mask bars: the fill is the mask texture's offset.
class Eff_MaskBarBase : public Component {
    // A subclass changes the bar through the four protected hooks at the end of the class; neither
    // of the two bars below overrides onStart or onUpdate, so an edit to those two changes both
    // bars.
    BRAXO_OBJECT(Eff_MaskBarBase, Component)
  public:
    float _directVU = 0;
    bool _directUVActive = false;
    float _UVSpeed = 1;
    float _UVMmax = 1;
    bool _reset = false;
    bool _xUVAction = true;
    bool _yUVAction = false;
    std::vector<Ref<GameObject>> _barObject;
    Ref<Animator> _animator;
    float _time = 0;
    float _off = 0;
    std::vector<Ref<Material>> _m;
    bool _uvMoveActive = false;
    std::vector<Vector2> _materialStartOffset;
    int32_t id = 0;

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<Eff_MaskBarBase>& type);

  protected:
    // The base version only raises the flag. An override replaces this, so it has to raise
    // _uvMoveActive itself or call the base version if the flag is still wanted.
    virtual void StartClock() { _uvMoveActive = true; }
    // Sets the clock to 0 and leaves _uvMoveActive and _off as they are.
    virtual void RestartClock() { _time = 0; }
    // Empty by default, so a subclass without an end action need not override it.
    virtual void Finished() {}
    virtual void AfterFrame() {}
};

// Replaces both clock hooks and adds work in AfterFrame, but keeps the empty Finished.
class Eff_SamuraiShotControl final : public Eff_MaskBarBase {
    BRAXO_OBJECT(Eff_SamuraiShotControl, Eff_MaskBarBase)
  public:
    bool _enemyHit = false;
    bool _firstAction = false;
    float _firstRatio = 0.25f;
    float _enemyHitTime = 0;

    static void describe(Type<Eff_SamuraiShotControl>& type);

  protected:
    void StartClock() override;
    void RestartClock() override;
    void AfterFrame() override;
};

// Keeps the base clock unchanged; the one hook it replaces is Finished.
class Eff_SkillDelayTime final : public Eff_MaskBarBase {
    BRAXO_OBJECT(Eff_SkillDelayTime, Eff_MaskBarBase)
  public:
    // Sets the animator's speed to 1 and plays its current state.
    void AnimePlay();
    static void describe(Type<Eff_SkillDelayTime>& type);

  protected:
    void Finished() override { AnimePlay(); }
};

// Has no per-frame callback, so its own work is limited to onCreate and onStart.
class Eff_SkillStartEffect final : public Component {
    BRAXO_OBJECT(Eff_SkillStartEffect, Component)
  public:
    Ref<GameObject> _transformObg;

    void onCreate() override;
    void onStart() override;
    static void describe(Type<Eff_SkillStartEffect>& type);
};

}  // namespace Braxo::Play
