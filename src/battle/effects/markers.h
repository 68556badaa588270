// Small components that battle code leaves on objects or looks for: the opaque and transparent
// shaders of a fading character, an element value, a proxy's reference to a bullet particle, a
// target that has dropped its critical-hit coins, a target's hit count for the thorn skill, and an
// emitter that puts one particle out of each listed system on its first frame.
#pragma once

#include <vector>

#include "content/gm_enums.h"
#include "engine/render/shader.h"
#include "engine/scene/component.h"

namespace Braxo {
class ParticleSystem;
}

namespace Braxo::Play {

class mbShader final : public Component {
    BRAXO_OBJECT(mbShader, Component)
  public:
    Ref<Shader> m_Shader1;  // opaque
    Ref<Shader> m_Shader2;  // transparent variant
    static void describe(Type<mbShader>& type);
};

class mbElement final : public Component {
    BRAXO_OBJECT(mbElement, Component)
  public:
    GM::eElement m_Element = GM::eElement::None;
    static void describe(Type<mbElement>& type);
};

class mbRefer final : public Component {
    BRAXO_OBJECT(mbRefer, Component)
  public:
    Ref<GameObject> m_Target;  // the bullet container
    int32_t m_Index = 0;       // the particle
    static void describe(Type<mbRefer>& type);
};

class mbOlaWandorHave final : public Component {
    BRAXO_OBJECT(mbOlaWandorHave, Component)
  public:
    static void describe(Type<mbOlaWandorHave>&) {}
};

class mbGardenOfThorns final : public Component {
    BRAXO_OBJECT(mbGardenOfThorns, Component)
  public:
    int32_t m_HitCount = 0;
    static void describe(Type<mbGardenOfThorns>& type);
};

class mbEmit final : public Component {
    BRAXO_OBJECT(mbEmit, Component)
  public:
    std::vector<Ref<ParticleSystem>> m_Targets;

    void onStart() override;
    static void describe(Type<mbEmit>& type);
};

}  // namespace Braxo::Play
