// Element tinting of one effect tree: the element colour multiplies the authored start colour of the
// tree's particle systems (or a material made for the element is swapped in), the meshes fade in and
// out through their colour joints, particle size and speed follow the parent's world scale, draw
// orders stay relative to a base order, and pooled effects burst again on request.
#pragma once

#include <vector>

#include "content/gm_enums.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo {
class ParticleSystem;
class Renderer;
class Material;
}  // namespace Braxo

namespace Braxo::Play {

class Eff_ColorJoint;

// The six per-element material slots of a particle or mesh object: none (also Nothing), flame, aqua,
// breeze, light, dark.
#define BRAXO_ELEMENT_MATERIALS                                                       \
    Ref<Material> _none_attributeMaterial;                                            \
    Ref<Material> _flame_attributeMaterial;                                           \
    Ref<Material> _aqua_attributeMaterial;                                            \
    Ref<Material> _breeze_attributeMaterial;                                          \
    Ref<Material> _light_attributeMaterial;                                           \
    Ref<Material> _dark_attributeMaterial;                                            \
    /* the material of an element's slot; none outside 0 to 6 or for an empty slot */ \
    Ref<Material> ForElement(int element) const;                                      \
    static void describe(Type<Self>& type);

// One particle object of the tree.
struct SeriaParticlObj {
    using Self = SeriaParticlObj;
    BRAXO_ELEMENT_MATERIALS
    Ref<GameObject> _effMeshObj;
    Ref<ParticleSystem> _effParticle;
    Ref<Renderer> _effRenderer;
    bool _notAttributeColor = false;  // tint with white instead of the element colour
    int32_t _smallOrderInLayer = 0;
};

// One mesh object of the tree.
struct MeshObj {
    using Self = MeshObj;
    BRAXO_ELEMENT_MATERIALS
    Ref<GameObject> _effMeshObj;
    Ref<Renderer> _effRenderer;
    Color _fadeInColor = Color::white();
    bool _notAttributeColor = false;
    int32_t _smallOrderInLayer = 0;
    Ref<Eff_ColorJoint> _eff_ColorJoint;
};

class Eff_MaterialColor final : public Component {
    BRAXO_OBJECT(Eff_MaterialColor, Component)
  public:
    GM::eElement _attributeID = GM::eElement::None;
    int32_t _orderInLayer = 0;
    std::vector<Color> _attributeColors;
    Color _attributeColor = Color::white();
    bool _EffStop = false;
    bool _EffHitPlay = false;
    float _EffAutoStopTime = 0;
    std::vector<SeriaParticlObj> _effParticleStartColorObj;
    std::vector<MeshObj> _effMeshObjs;
    float _meshFadeInTime = 0;
    float _meshFadeOutTime = 0;

    // Run-time state.
    bool _P_sys_there = false, _Mesh_there = false;
    float M_FDin_time = 0, M_FDout_time = 0;
    float C_Size = 0;
    std::vector<Color> psColor;
    float _AS_Time = 0;
    float _mesh_fade_in_Clamp = 0, _mesh_fade_out_Clamp = 0;
    std::vector<int32_t> _burstsCount;
    std::vector<float> _startPintSize, _startPintSpeed;
    Ref<GameObject> _topObject;
    Ref<Component> _eneBar, _gimmickObjA, _gimmickObjB;
    Color _lastAttributeColor = Color::black();
    float _startSize = 1, _startSizeOld = 1;
    std::vector<Ref<Eff_ColorJoint>> _fadeInmC, _fadeOutmC;
    std::vector<Ref<ParticleSystem>> _Emp;
    std::vector<Color> _psc;
    std::vector<Ref<Renderer>> _meshObjsRe;
    std::vector<int32_t> _startOrderInLayer;
    bool _notAttPSysColorChange = false;

    Eff_MaterialColor();

    // Runs the colour set-up again (after a change of element on a running effect).
    void RunAwakeActively();
    // The same, only once the creation step has run.
    void RunAwakeActively2();
    // One burst from every particle object at `scale` times the base size and speed.
    void Emit(float scale, bool forceColor);
    // One burst with explicit start speed, start size and count for each particle object.
    void Emit(const std::vector<float>& info);

    // The six default element colours, and the colour of an element id: None (0), Nothing (6) and
    // anything outside the list take entry 0.
    static std::vector<Color> DefaultAttributeColors();
    static Color AttributeColor(const std::vector<Color>& colors, int element);

    // The colour lookup: `_attributeColor` = the list entry of the element, entry 0 outside it.
    void ColorLookup();
    bool ParticleMaterialCheck(size_t i) const;
    bool MeshMaterialCheck(size_t i) const;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;

    static void describe(Type<Eff_MaterialColor>& type);

  private:
    void StartColorGet();
    void Awake1();
    Color Tint(bool notAttributeColor) const;
    // World x scale of the parent; 1 for an effect without a parent.
    float TopScale() const;
    Ref<Eff_ColorJoint> MeshJoint(size_t i);
    bool m_Created = false;
    std::vector<Ref<Eff_ColorJoint>> m_MeshJoints;  // resolved once: the mesh list does not change
    bool m_MeshJointsResolved = false;
};

}  // namespace Braxo::Play
