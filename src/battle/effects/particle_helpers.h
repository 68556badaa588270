// Particle scale and material helpers: particle sizes that follow an effect's scale or a skill's size
// factor, a shader clock that holds during a time stop, raised draw orders, the unit model's shine
// and transparency materials, and fading particles while a watched object flashes from damage.
#pragma once

#include <memory>
#include <vector>

#include "battle/effects/effect_kit.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo {
class Material;
class ParticleSystem;
class Renderer;
}  // namespace Braxo

namespace Braxo::Play {

class Eff_TexAtlasOffset;

class Eff_ParticleScale final : public Component {
    BRAXO_OBJECT(Eff_ParticleScale, Component)
  public:
    float _effScale = 1;
    std::vector<Ref<ParticleSystem>> _particleSystem;
    bool _scaleMove = false;
    float _ScaleControl = 1;
    std::vector<float> _size, _speed;
    Vector3 _myScale{1, 1, 1};
    float _scale = 1, _scaleOld = 1;

    // Applies the fixed size factor at once.
    void ForceScale();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    static void describe(Type<Eff_ParticleScale>& type);

  private:
    void FollowRescale();
    EffectKit::ParticleScaleKit m_Kit;
};

struct MaterialSet {
    std::vector<Ref<Material>> _ms;
};

class Eff_ShaderHandleTime final : public Component {
    BRAXO_OBJECT(Eff_ShaderHandleTime, Component)
  public:
    bool _UV_Stop = false;
    std::vector<MaterialSet> _materialSet;
    std::vector<Ref<Renderer>> _meshRenderers;
    Ref<GameObject> _eff_TexAtlasOffsetObject;
    std::vector<Ref<Eff_TexAtlasOffset>> _eff_TexAtlasOffset;
    float _time = 0;

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<Eff_ShaderHandleTime>& type);
};

class Eff_priorityLayer final : public Component {
    BRAXO_OBJECT(Eff_priorityLayer, Component)
  public:
    int32_t _priorityLayer = 0;
    std::vector<Ref<Renderer>> _meshRenderer;

    void onStart() override;
    static void describe(Type<Eff_priorityLayer>& type);
};

// On the unit model: the bomb-ready shine (outline and rim pulse) and the transparency of a hidden
// unit, each by swapping every renderer's material.
class Eff_PlayerMaterialAction final : public Component {
    BRAXO_OBJECT(Eff_PlayerMaterialAction, Component)
  public:
    bool _bomShine = false;
    bool _transparentMode = false;
    bool _resurrectionShine = false;
    bool _lastTransparentMode = false;
    float _fadeTime = 1;
    float _resurrectionfadeTime = 5;
    Ref<Material> _changeBaseMaterial;
    Ref<Material> _transparentBaseMaterial;
    bool _changeOrder = false;
    int32_t _orderInLayer = 1;
    float _rimColorPower = 6;
    float _glowPow = 5, _glowAdd = 10;
    Color _putlineColor = Color::white();
    float _outlineWidth = 0.009f;
    std::vector<Ref<Renderer>> _rs;
    std::vector<Ref<Material>> _changeMaterial, _originalMaterial, _transparentMaterial;
    std::vector<int32_t> _sortingOrders;
    std::vector<float> _originalRimColorPower;
    bool _materialChangeIn = false;
    float _time = 0;
    int32_t _id = 0;
    float _materialSetTimer = 0;

    // The pulse of the shine at phase t (0 → 1 → 0 once a period).
    static float Pulse(float t);

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<Eff_PlayerMaterialAction>& type);

  private:
    std::vector<std::shared_ptr<Material>> m_Owned;  // the shine and transparent materials made here
    std::vector<bool> m_HasRim;
};

class Eff_SeeObjectDamageColor final : public Component {
    BRAXO_OBJECT(Eff_SeeObjectDamageColor, Component)
  public:
    Ref<GameObject> _seeObj;
    std::vector<Ref<GameObject>> _pa;
    Ref<Material> seem;

    void onStart() override;
    void onLateUpdate() override;
    static void describe(Type<Eff_SeeObjectDamageColor>& type);
};

}  // namespace Braxo::Play
