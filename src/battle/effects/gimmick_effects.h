// What map and monster gimmicks show: the fan-shaped warning area of a sensor, mines with their sign
// and blast, the break of a wall or grave, the score-drain statue's aura, a dying enemy's energy
// burst and the repeated shock wave around an enemy.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/particles/particle.h"
#include "engine/scene/component.h"

namespace Braxo {
// Forward declarations are enough because this header stores these classes only behind Ref and
// std::shared_ptr. A source file that calls into one of them has to include its full header.
class Animator;
class Material;
class Mesh;
class MeshHolder;
class ParticleSystem;
class Renderer;
}  // namespace Braxo

namespace Braxo::Play {

// Two shapes make up the picture, a fan and an outline, so much of the state comes in pairs whose
// second member ends in 2. Vertices and indices of one shape belong together: an index is valid
// only while it is below the vertex count of its own list, so replace both lists in the same step.
class Eff_AttackMarkArea final : public Component {
    BRAXO_OBJECT(Eff_AttackMarkArea, Component)
  public:
    bool _attackSine = false;
    bool _playerHit = false;
    bool _shotActive = false;
    Ref<MeshHolder> _meshObj, _meshObj2;
    Ref<GameObject> _posObj, _posObj2;
    float _depth = 1;
    float _angle = 45;
    float _fadeIn = 1;
    float _split = 10;
    Color _color = Color::white(), _color2 = Color::white();
    float _outLineWight = 0.1f;
    // Each shape starts as one triangle with all three corners at the origin. The indices 0, 1, 2
    // are therefore in range before the first rebuild, while the triangle covers no area.
    std::vector<Vector3> _vertices{{}, {}, {}};
    std::vector<int32_t> vid{0, 1, 2};
    std::vector<int32_t> vid2{0, 1, 2};
    std::vector<Vector3> _vertices2{{}, {}, {}};
    float _startColorA = 0, _startColorA2 = 0;
    float _time = 0;
    float _playerHitFlashingTime = 0;
    float _playerHitFlashingSpeed = 0.04f;
    float _loopFlashingTime = 0;
    float _loopFlashingSpeed = 0.125f;
    float _loopFlashColor = 0;

    // The two shapes of one frame's area, for radius r and angle a (radians) of the fan and size g,
    // b of the outline; also used by the tests.
    static int FanSegments(float split, float r, float a);
    // Being static, the builders have no component to read from: what they need comes in as
    // arguments and the result goes out through the two reference lists. The angle is in radians,
    // so a fan of 45 degrees takes about 0.785.
    static void BuildFan(float r, float a, int n, std::vector<Vector3>& vertices,
                         std::vector<int32_t>& indices);
    static void BuildOutline(float g, float b, float w, int m, std::vector<Vector3>& vertices,
                             std::vector<int32_t>& indices);

    void LoopFlashint();
    void Flashint();

    void onStart() override;
    void onUpdate() override;

    static void describe(Type<Eff_AttackMarkArea>& type);

  private:
    void Upload(const Ref<MeshHolder>& holder, const std::shared_ptr<Mesh>& mesh,
                const std::vector<Vector3>& v, const std::vector<int32_t>& idx, Color tip, Color rest);
    // Shared ownership keeps both meshes alive for as long as this component holds them, even if
    // another holder lets go first.
    std::shared_ptr<Mesh> _mesh, _mesh2;
};

// The mine and the hidden mine share everything but how the body shows.
class Eff_MineBase : public Component {
    BRAXO_OBJECT(Eff_MineBase, Component)
  public:
    float _explotionScale = 1;
    bool _contact = false;
    bool _explotion = false;
    float _explotionTime = 0;
    Ref<Animator> _animator;
    Ref<GameObject> _explotionScaleObject;
    Ref<GameObject> _mineObjct;
    Ref<GameObject> _mineGameObject;
    Ref<GameObject> _flahsObject;
    Ref<GameObject> _signObject;
    // Red at an alpha of 0.75, so the sign starts out slightly see-through.
    Color _signColor{1, 0, 0, 0.75f};
    float _playerHitFlashingSpeed = 0.04f;
    Ref<Material> _signMaterial;
    Color _signStartColor;
    float _playerHitFlashingTime = 0;
    Ref<GameObject> _signObjectTransform;
    Ref<GameObject> _explotioParticleObje;
    std::vector<Ref<ParticleSystem>> _explotioParticleSystem;
    bool _on1 = false, _on2 = false;

    Routine BlastAction();

    void onStart() override;
    void onUpdate() override;

    static void describe(Type<Eff_MineBase>& type);

  protected:
    // Answers whether the mine's body is concealed. The default is false, so a new kind of mine
    // counts as visible until it overrides this.
    virtual bool Hidden() const { return false; }
};

// Keeps the inherited Hidden() answer of false and registers no fields of its own; the state it
// uses sits in the base.
class Eff_MineMapGimmick final : public Eff_MineBase {
    BRAXO_OBJECT(Eff_MineMapGimmick, Eff_MineBase)
  public:
    static void describe(Type<Eff_MineMapGimmick>&) {}
};

// Differs from the plain mine only in its Hidden() answer, so a change to the shared fields or to
// BlastAction reaches both kinds.
class Eff_StealthMineMapGimmick final : public Eff_MineBase {
    BRAXO_OBJECT(Eff_StealthMineMapGimmick, Eff_MineBase)
  public:
    static void describe(Type<Eff_StealthMineMapGimmick>&) {}

  protected:
    bool Hidden() const override { return true; }
};

class Eff_GraVeMapGimmick final : public Component {
    BRAXO_OBJECT(Eff_GraVeMapGimmick, Component)
  public:
    bool _fadeOut = false;
    std::vector<Ref<Renderer>> _rendererObj;
    std::vector<Ref<ParticleSystem>> _particleSystem;
    bool _pStop = false;

    void onUpdate() override;
    static void describe(Type<Eff_GraVeMapGimmick>& type);
};

class Eff_FalseGod final : public Component {
    BRAXO_OBJECT(Eff_FalseGod, Component)
  public:
    bool _activeOn = false;
    // Starts equal to _activeOn, so comparing the two shows no change until _activeOn is first
    // switched.
    bool _activeOnOld = false;
    float _radiusScale = 1;
    float _adjustment = 2.5f;
    Ref<Animator> _animator;
    Ref<Animator> _notScaleAnimator;

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<Eff_FalseGod>& type);
};

class Eff_EnergyBurst final : public Component {
    BRAXO_OBJECT(Eff_EnergyBurst, Component)
  public:
    float _effScale = 1;
    std::vector<Ref<GameObject>> _vibrationObj;
    // The keys fall from 1 to 0 at the midpoint and climb back to 1 at the end. First and last
    // value match, so the curve can be repeated without a jump at the seam.
    ParticleCurve _cutve1{{{0, 1}, {0.5f, 0}, {1, 1}}};
    float _vibrationSpeed1 = 12;
    ParticleCurve _cutve2{{{0, 1}, {0.5f, 0}, {1, 1}}};
    float _vibrationSpeed2 = 12;
    float _vibrationEndTime = 1;
    // Held as plain Component, so only the common component interface is reachable here without a
    // cast.
    Ref<Component> _mbEarthquake;
    float _mbEarthquakeActiveTime = 1;
    float time = 0;

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<Eff_EnergyBurst>& type);
};

class Eff_KnockBack final : public Component {
    BRAXO_OBJECT(Eff_KnockBack, Component)
  public:
    float _repeatTime = 2;
    float _effScale = 1;
    bool _start = false;
    bool _finalEnd = false;
    Ref<GameObject> _object;
    // At the defaults this life of 0.55 is over before a _repeatTime of 2 has run out.
    float _objLifeTime = 0.55f;
    float _reoeatTimeMemo = 0;

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<Eff_KnockBack>& type);
};

}  // namespace Braxo::Play
