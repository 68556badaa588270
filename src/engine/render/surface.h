// The material of the renderer on its object, written in content: a shader by name, a colour, a
// picture and named values. Particles, sprites and lines written in templates get their look this
// way (shapes have their own).
//
//   - class: Braxo.Surface
//     shader: "Braxo/Particle Bullet"
//     texture: assets/kit/effect/bullets.png
//     floats: [{name: _Soft, value: 1}]
//     textures: [{name: _BGTex, value: assets/play/bullet/item_back.png}]
//
// A named picture laid more than once across (its `tiling` other than [1, 1]) repeats.
//
// When it comes alive it gives the first renderer of its object that has no material a material of
// this look, shared with every surface that looks the same.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace Braxo {

struct SurfaceFloat {
    std::string name;
    float value = 0;
    static void describe(Type<SurfaceFloat>& type);
};

struct SurfaceColor {
    std::string name;
    Color value{1, 1, 1, 1};
    static void describe(Type<SurfaceColor>& type);
};

struct SurfaceTexture {
    std::string name;
    Ref<Texture> value;
    Vector2 tiling{1, 1};
    static void describe(Type<SurfaceTexture>& type);
};

class Surface final : public Component {
    BRAXO_OBJECT(Surface, Component)
  public:
    // The shared material of this look.
    std::shared_ptr<Material> sharedMaterial() const;

    void onCreate() override;

    static void describe(Type<Surface>& type);

    std::string m_Shader = "Braxo/Unlit";
    Color m_Color{1, 1, 1, 1};
    Ref<Texture> m_Texture;  // "_MainTex"
    Vector2 m_Tiling{1, 1};
    std::vector<SurfaceFloat> m_Floats;
    std::vector<SurfaceColor> m_Colors;
    std::vector<SurfaceTexture> m_Textures;  // other named pictures of the shader

  private:
    std::vector<std::shared_ptr<Texture>> m_KeptTextures;
};

}  // namespace Braxo
