// Shaders by name: a GLSL program with the properties it reads, and the render state it draws with.
// The engine brings a few programs (unlit, toon-lit with rim light, sprite, UI, line); content gives
// them the names its materials use with Shader::define.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/type.h"

namespace Braxo {

class Material;
class Texture;
namespace detail {
struct ProgramInfo;
}

enum class BlendMode : uint8_t { Opaque, Alpha, Additive, Multiply };
BRAXO_ENUM(BlendMode, Opaque, Alpha, Additive, Multiply)
enum class CullMode : uint8_t { Back, Front, Off };
BRAXO_ENUM(CullMode, Back, Front, Off)
enum class PropertyKind : uint8_t { Float, Vector, Color, Texture };
BRAXO_ENUM(PropertyKind, Float, Vector, Color, Texture)

// Draw order of materials: lower queues draw first; from kTransparentQueue on, back to front.
inline constexpr int kBackgroundQueue = 1000;
inline constexpr int kGeometryQueue = 2000;
inline constexpr int kAlphaTestQueue = 2450;
inline constexpr int kTransparentQueue = 2500;
inline constexpr int kTransparentDefaultQueue = 3000;
inline constexpr int kOverlayQueue = 4000;

struct ShaderProperty {
    std::string name;
    PropertyKind kind = PropertyKind::Float;
    Vector4 value;                  // a float is x; a texture's scale and offset are (x, y) and (z, w)
    std::string texture = "white";  // a texture property's default: "white" or "black"
};

// GLSL ES 3.00 bodies without the version line. Vertex inputs are a_Position (vec3), a_Normal, a_Uv,
// a_Color and a_Clip; the engine sets u_Model, u_ViewProjection, u_CameraPosition, u_LightDirection,
// u_LightColor, u_Ambient, u_FogColor, u_FogRange (start, end, mode, density) and u_Time when a program
// declares them. A property named N is the uniform N; a texture N also gets N_ST (scale xy, offset zw).
struct ShaderProgram {
    ShaderProgram() = default;
    ShaderProgram(std::string vertex, std::string fragment, std::vector<ShaderProperty> properties,
                  std::vector<std::string> zeroParts = {}, bool fog = false)
        : vertex(std::move(vertex)),
          fragment(std::move(fragment)),
          properties(std::move(properties)),
          zeroParts(std::move(zeroParts)),
          fog(fog) {}

    std::string vertex;
    std::string fragment;
    std::vector<ShaderProperty> properties;
    // Parts of the program that add nothing while a float property is 0, or while a texture
    // property reads the plain white picture: a material with the property N of this list at 0 (or
    // white) draws with a build of the program that has "#define N_ZERO", so that the part can be
    // left out of it with #ifndef.
    std::vector<std::string> zeroParts;
    // Whether the program reads the fog: while the fog is off it draws with a build that has
    // "#define FOG_OFF".
    bool fog = false;
};

struct ShaderOptions {
    std::string program;  // the name of a program added with Shader::addProgram, or a built-in one
    BlendMode blend = BlendMode::Opaque;
    bool zWrite = true;
    bool zTest = true;
    CullMode cull = CullMode::Back;
    int queue = kGeometryQueue;
    // Meshes of opaque materials get a dark outline drawn first: the back faces pushed out along the
    // normals by "_Outline" (a fraction of the distance to the camera), in "_OutlineColor".
    bool outline = false;
    // Defaults that differ from the program's, and properties the program does not read but that
    // materials of this shader carry.
    std::vector<ShaderProperty> properties;
};

class Shader final : public Object {
    BRAXO_OBJECT(Shader, Object)
  public:
    Shader();
    ~Shader() override;

    // A shader by name, or none. The built-in ones are "Braxo/Unlit", "Braxo/Unlit Transparent",
    // "Braxo/Additive", "Braxo/Toon", "Braxo/Toon Transparent", "Braxo/Sprite", "Braxo/UI" and
    // "Braxo/Line".
    static Ref<Shader> find(std::string_view name);
    // Makes (or remakes in place) the shader of that name. None when the program is unknown.
    static Ref<Shader> define(std::string name, ShaderOptions options);
    static void addProgram(std::string name, ShaderProgram program);

    const ShaderOptions& options() const { return m_Options; }
    int renderQueue() const { return m_Options.queue; }
    // Every property with its default: the program's, then the shader's own.
    const std::vector<ShaderProperty>& properties() const { return m_Properties; }
    const ShaderProperty* property(std::string_view name) const;
    bool hasProperty(std::string_view name) const { return property(name) != nullptr; }

    // Engine-internal: the build of the program for a material (or the shader's defaults), the
    // picture that stands in for "_MainTex" when given, and the fog being on or off, built on first
    // use; null without a GL context or when it does not build (logged once).
    const detail::ProgramInfo* program(const Material* material = nullptr, bool fog = true,
                                       const Texture* mainTexture = nullptr) const;

    static void describe(Type<Shader>&) {}

  private:
    struct Build {
        uint32_t key = 0;  // bit 0 the fog off, bit 1 + i the program's zero part i
        std::unique_ptr<detail::ProgramInfo> program;
        bool failed = false;
    };
    void rebuild();
    void release();
    ShaderOptions m_Options;
    std::vector<ShaderProperty> m_Properties;
    std::vector<std::string> m_ZeroParts;
    bool m_Fog = false;
    mutable std::vector<Build> m_Builds;
};

namespace detail {
// Logs trouble the drawing code recovers from, as a warning.
void warnRender(std::string_view message);
}  // namespace detail

}  // namespace Braxo
