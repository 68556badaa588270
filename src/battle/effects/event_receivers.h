// Components that authored animations drive: sparks where two points come close, emitters played
// while a named state is current, rim flashes along a curve, emitter groups played by events, raised
// flags, and the rare-item decoration of a pickup.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/particles/particle.h"
#include "engine/scene/component.h"

namespace Braxo {
class Animator;
class Material;
class ParticleSystem;
class Renderer;
}  // namespace Braxo

namespace Braxo::Play {

// Gives a point its contact radius; Eff_DistanceSpark looks for this component on both objects of
// each pair.
class Eff_DistanceSparkSub final : public Component {
    BRAXO_OBJECT(Eff_DistanceSparkSub, Component)
  public:
    // Added to the partner's radius: two defaults of 1 touch at distance 2.
    float _radius = 1;
    static void describe(Type<Eff_DistanceSparkSub>& type);
};

struct TargetPositions {
    Ref<GameObject> _targetObjectPositionA, _targetObjectPositionB;
    static void describe(Type<TargetPositions>& type);
};

// Plays one shared emitter group where the two points of a pair come within reach of each other,
// for a limited time after an event.
class Eff_DistanceSpark final : public Component {
    BRAXO_OBJECT(Eff_DistanceSpark, Component)
  public:
    bool _dSEffectActive = false;
    std::vector<TargetPositions> _tagPos;
    // Both ends of each pair in turn, A before B; _targetDistanceSpark runs parallel to it.
    std::vector<Ref<GameObject>> _targetPosition;
    std::vector<Ref<Eff_DistanceSparkSub>> _targetDistanceSpark;
    Ref<GameObject> _particlesObjet;
    std::vector<Ref<ParticleSystem>> _particleSystem;
    float _lifeTime = 1;
    // One flag per pair, set while its present contact has already sparked.
    std::vector<bool> _sparlActrbStop;
    // The number of pairs counted in onStart, which bounds the update loop.
    int32_t id = 0;
    float _time = 0;
    bool _Active = false;

    // Only raises the request; the window opens at the next late update.
    void DSEffectActive() { _dSEffectActive = true; }

    void onStart() override;
    void onLateUpdate() override;
    static void describe(Type<Eff_DistanceSpark>& type);

  private:
    void Reset();
};

// One state name with the emitters that belong to it, and optionally a place to attach them.
struct EffectPlays {
    std::string _animaName;
    Ref<GameObject> _particlesObjct;
    Ref<GameObject> _attachPosition;
    Vector3 _offsetPosition;
    Vector3 _offsetRotation;
    // May be filled beforehand; onStart gathers emitters only when it is empty.
    std::vector<Ref<ParticleSystem>> _particleSystem;
    static void describe(Type<EffectPlays>& type);
};

class Eff_AnimationNameParticlePlay final : public Component {
    BRAXO_OBJECT(Eff_AnimationNameParticlePlay, Component)
  public:
    std::vector<EffectPlays> _effectPlays;
    Ref<Animator> _animator;
    std::string _animatorStateInfo;  // the state name last sampled on layer 0
    float time = 0;
    // Whether the counter was even at the last update, so that a read happens once per even
    // stretch.
    bool _timeCunt = false;
    // _nowPlay is what has been started, _iParticlePlay is whether the name matched in the latest
    // update; both run parallel to _effectPlays.
    std::vector<bool> _nowPlay, _iParticlePlay;
    int32_t id = 0;

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<Eff_AnimationNameParticlePlay>& type);
};

struct Flash {
    // Strength over time, by default falling from 1 at time 0 to 0 at time 1.
    ParticleCurve _flashCurve{{{0, 1}, {1, 0}}};
    static void describe(Type<Flash>& type);
};

// The running state of one Flash, kept at the same index as its authored curve.
struct FlashPrivate {
    float time = 0;
    float _flashPowerMax = 10;
    // Base values by renderer index; _startRimColorPower holds the reciprocal of the captured
    // _RimColorPower, not a copy.
    std::vector<float> _rimPower, _rimColorPower, _startRimPower, _startRimColorPower;
    // A pending request, which onUpdate turns into _activeRun while setting the time back to 0.
    bool _run = false;
    bool _activeRun = false;
    float _flashEndTime = 1;
    std::vector<Ref<Renderer>> rs;
    std::vector<Ref<Material>> mats;  // each renderer's own material
};

class Eff_ColorChangeEvent final : public Component {
    BRAXO_OBJECT(Eff_ColorChangeEvent, Component)
  public:
    std::vector<Flash> _flash;
    std::vector<FlashPrivate> _flashPrivate;
    // The flash chosen last, and the one that onUpdate advances.
    int32_t id = 0;
    bool aaa = false;

    void FlashActive(int i);

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<Eff_ColorChangeEvent>& type);
};

class Eff_EventPertilce final : public Component {
    BRAXO_OBJECT(Eff_EventPertilce, Component)
  public:
    Ref<GameObject> _EffectObjs;
    bool _attactPosOn = false;
    Ref<GameObject> _EffectObjs1;
    bool _attactPosOn1 = false;
    Ref<GameObject> _EffectObjs2;
    bool _attactPosOn2 = false;
    // Targets shared by the three groups; the event's ID selects one, and each group's own switch
    // decides whether it is used.
    std::vector<Ref<GameObject>> _attachObject;
    std::vector<Ref<ParticleSystem>> _ps, _ps1, _ps2;

    void ParticlePlay();
    void ParticlePlay1();
    void ParticlePlay2();
    void EffectActive(int ID);
    void EffectActive1(int ID);
    void EffectActive2(int ID);

    void onStart() override;
    static void describe(Type<Eff_EventPertilce>& type);

  private:
    void Active(const Ref<GameObject>& group, bool attach, std::vector<Ref<ParticleSystem>>& ps, int ID);
};

// Holds event flags for other components to poll. The list's size fixes which ids are accepted.
class Eff_EventTrigger final : public Component {
    BRAXO_OBJECT(Eff_EventTrigger, Component)
  public:
    std::vector<uint8_t> _triggerOn;  // flags raised by the event

    void EventTrigger(int id);
    static void describe(Type<Eff_EventTrigger>& type);
};

class Eff_ItemControl final : public Component {
    BRAXO_OBJECT(Eff_ItemControl, Component)
  public:
    bool _rareActive = false;
    bool _rareSE = false;
    float _landing = 1.4158f;
    Ref<GameObject> _rareObject;
    Ref<Eff_EventTrigger> eff_EventTrigger;
    // Set once the rare object has been switched either way.
    bool _rareActiveBoolStop = false;
    float _time = 0;

    void onUpdate() override;
    static void describe(Type<Eff_ItemControl>& type);
};

}  // namespace Braxo::Play
