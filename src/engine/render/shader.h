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
    std::string vertex;
    std::string fragment;
    std::vector<ShaderProperty> properties;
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
    static bool hasProgram(std::string_view name);
    static std::vector<Ref<Shader>> all();

    const ShaderOptions& options() const { return m_Options; }
    int renderQueue() const { return m_Options.queue; }
    // Every property with its default: the program's, then the shader's own.
    const std::vector<ShaderProperty>& properties() const { return m_Properties; }
    const ShaderProperty* property(std::string_view name) const;
    bool hasProperty(std::string_view name) const { return property(name) != nullptr; }

    // Engine-internal: the linked program, built on first use; null without a GL context or when it
    // does not build (logged once).
    const detail::ProgramInfo* program() const;

    static void describe(Type<Shader>&) {}

  private:
    void rebuild();
    ShaderOptions m_Options;
    std::vector<ShaderProperty> m_Properties;
    mutable std::unique_ptr<detail::ProgramInfo> m_Program;
    mutable bool m_Failed = false;
};

namespace detail {
// Logs trouble the drawing code recovers from, as a warning.
void warnRender(std::string_view message);
}  // namespace detail

}  // namespace Braxo
