// Helpers on effect, unit, enemy and map templates: an animation started by a switch, a map effect
// that fades after the boss's death, particle afterimages tinted by element, the slow field's size,
// and map objects that turn see-through while the unit stands behind them.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo {
class Animator;
class Camera;
class ClipPlayer;
class Material;
class ParticleSystem;
class SphereCollider;
}  // namespace Braxo

namespace Braxo::Play {

class Eff_CameraIn;
class Eff_ColorJoint;
class Eff_MaterialColor;

// onUpdate tests the mode flags in the order _playerColEff, _backAndForth, _forth, and only the
// first one set takes effect.
class Eff_AnimatorTrigger final : public Component {
    BRAXO_OBJECT(Eff_AnimatorTrigger, Component)
  public:
    bool _button = false;
    bool _playerColEff = false;
    bool _backAndForth = false;
    bool _forth = false;
    Ref<Animator> _animator;
    Ref<ClipPlayer> _animation;
    // In _forth mode this is set once and stays set; in _backAndForth mode releasing _button
    // clears it.
    bool _animStop = false;
    std::vector<Ref<Eff_ColorJoint>> _cs;
    // Seconds into the colour ramp, counted up while _button is set and down while it is not.
    float time = 0;
    std::vector<Color> _colEffColor;
    float colorT = 0;

    bool ObjctNameCheck(std::string s) const;

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<Eff_AnimatorTrigger>& type);
};

class Eff_BossMapEffectColtrol final : public Component {
    BRAXO_OBJECT(Eff_BossMapEffectColtrol, Component)
  public:
    // Set by the countdown and not cleared here, so the trigger is raised on every update from
    // then on.
    bool _button = false;
    float _buttonTime = 0;
    std::string _trigger = "FadeOut";
    std::string _bossDeat = "Death";
    Ref<Animator> _animator;
    Ref<GameObject> _seeObj;
    Ref<Animator> _bossAnimator;
    float time = 0;
    Ref<Eff_CameraIn> _camIn;
    bool _bossFindRun = false;
    bool timOn = false;
    // Counts only while _bossFindRun is set and no boss animator is known; a search runs when it
    // passes 1.
    float findTime = 0;

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<Eff_BossMapEffectColtrol>& type);
};

// _getParticle gives the alpha, _getScript picks the colour once at start, and _setParticle
// receives both. Without either particle system nothing is copied.
class Eff_BoundAfterimage final : public Component {
    BRAXO_OBJECT(Eff_BoundAfterimage, Component)
  public:
    Ref<ParticleSystem> _getParticle;
    Ref<Eff_MaterialColor> _getScript;
    std::vector<Color> _attributeColors;
    Ref<ParticleSystem> _setParticle;
    Color _attributeColor = Color::white();
    bool _colorStop = false;
    Color GetColor = Color::white();

    Eff_BoundAfterimage();
    void Awark() {}

    void onStart() override;
    void onLateUpdate() override;
    static void describe(Type<Eff_BoundAfterimage>& type);

  private:
    void CopyColor();
};

class Eff_SlowField final : public Component {
    BRAXO_OBJECT(Eff_SlowField, Component)
  public:
    // Read only in onStart, so later changes have no effect here.
    float _size = 1;
    Ref<GameObject> _object;
    Ref<SphereCollider> _collider;
    float _adjustmentScale = 0.06f;

    void onStart() override;
    static void describe(Type<Eff_SlowField>& type);
};

class mbAlphaControl final : public Component {
    BRAXO_OBJECT(mbAlphaControl, Component)
  public:
    std::string m_ColorProperty = "_Color";
    // In this object's local space, and paired by index with m_Radius; extra entries in the longer
    // list are ignored.
    std::vector<Vector3> m_Center;
    std::vector<float> m_Radius;
    float m_FadeOutSpeed = 5;
    float m_FadeInSpeed = 2;
    Ref<GameObject> m_TargetObj;
    std::vector<Ref<Material>> m_BaseMaterial;
    // Only materials that have m_ColorProperty are faded; others are passed over.
    std::vector<Ref<Material>> m_AlphaMaterial;
    // At 1 the base materials are in use; below 1 the alpha materials are.
    float m_Alpha = 1;
    float m_TargetAlpha = 1;
    float m_MinAlpha = 0.1f;
    Ref<Camera> m_c1;

    void onUpdate() override;
    static void describe(Type<mbAlphaControl>& type);
};

}  // namespace Braxo::Play
