// The programs particle renderers draw with, and the shaders named after them.
#include <cstdio>
#include <string>

#include "engine/particles/particle_renderer.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace Braxo {

namespace {

// v_Local runs from -1 to 1 across the particle's whole quad, for the shapes drawn without a picture.
// The quad's right and upper corners come with 16 added to their texture coordinates
// (kParticleCornerMark). Every corner of a particle has its colour, so the colour is not
// interpolated across the quad. A program that draws nothing in the quad's outer parts gets a quad
// cut down to its reach (c_Reach, 1 for the whole quad), and v_Local then stops short of 1.
constexpr const char* kParticleVertex = R"(
in vec3 a_Position;
in vec3 a_Normal;
in vec2 a_Uv;
in vec4 a_Color;
uniform mat4 u_ViewProjection;
uniform vec4 _MainTex_ST;
out vec2 v_Uv;
out vec2 v_Local;
flat out vec4 v_Color;
void main() {
    vec2 corner = step(vec2(8.0), a_Uv);
    v_Uv = (a_Uv - corner * 16.0) * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Local = (corner * 2.0 - 1.0) * c_Reach;
    v_Color = a_Color;
    gl_Position = u_ViewProjection * vec4(a_Position, 1.0);
}
)";

// A soft dot or a picture in the particle's colour; the additive form gives its colour premultiplied.
constexpr const char* kPlainFragment = R"(
in vec2 v_Uv;
in vec2 v_Local;
flat in vec4 v_Color;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Soft;
out vec4 o_Color;
vec4 plainColor() {
    vec4 c = texture(_MainTex, v_Uv) * _Color * v_Color;
    if (_Soft > 0.5) {
        float fall = clamp(1.0 - length(v_Local), 0.0, 1.0);
        c.a *= fall * fall * (3.0 - 2.0 * fall);
    }
    return c;
}
)";
constexpr const char* kBlendedMain = "void main() { o_Color = plainColor(); }\n";
constexpr const char* kAdditiveMain =
    "void main() { vec4 c = plainColor(); o_Color = vec4(c.rgb * c.a, c.a); }\n";

// An enemy bullet reads at a glance on any ground: a white-hot core, a bright body in its colour
// and a dark rim around it. The picture, when given, cuts its outline.
constexpr const char* kBulletFragment = R"(
in vec2 v_Uv;
in vec2 v_Local;
flat in vec4 v_Color;
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 o_Color;
void main() {
    float d = length(v_Local);
    vec4 tint = v_Color * _Color;
    float cover = 1.0 - smoothstep(0.88, 1.0, d);
    float heat = 1.0 - smoothstep(0.0, 0.56, d);
    float rim = smoothstep(0.64, 0.8, d);
    vec3 c = mix(tint.rgb, vec3(1.0), heat * sqrt(heat));
    c = mix(c, tint.rgb * 0.12, rim);
    vec4 picture = texture(_MainTex, v_Uv);
    o_Color = vec4(c * picture.rgb, cover * tint.a * picture.a);
}
)";

// The shot's glow ends where length(v_Local.x * 2.4, v_Local.y) reaches 1, so nothing of it shows
// beyond 1 / 2.4 of the quad's half width on either side.
constexpr float kShotReach = 1.0f / 2.4f;

// A party shot in its element's colour (_Color), drawn out along its flight (the quad's up): a
// white-hot core in a body of the colour inside a dark rim, so that it reads on a bright field as
// well as on a dark one. Its particle colour is data: green is how solid the shot is yet, alpha its
// blink.
constexpr const char* kShotFragment = R"(
in vec2 v_Uv;
in vec2 v_Local;
flat in vec4 v_Color;
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 o_Color;
void main() {
    float glow = clamp(1.0 - length(vec2(v_Local.x * 2.4, v_Local.y)), 0.0, 1.0);
    glow *= glow;
    float core = smoothstep(0.35, 0.8, glow);
    float body = smoothstep(0.0, 0.12, glow);
    float rim = 1.0 - smoothstep(0.06, 0.22, glow);
    vec4 picture = texture(_MainTex, v_Uv);
    float strength = v_Color.g * v_Color.a * _Color.a * picture.a;
    vec3 c = mix(min(_Color.rgb * 1.2, vec3(1.0)), vec3(1.0), core) * picture.rgb;
    c = mix(c, _Color.rgb * 0.15, rim * 0.8);
    o_Color = vec4(c, strength * body);
}
)";

// A glyph of a number: the particle itself is tiny; its colour says how large the glyph is on
// screen (green and blue x 16 glyph units across and up) and which palette colour it takes (red x 8).
// The particle's centre arrives in a_Normal, its corner in a_Position.
constexpr const char* kNumberVertex = R"(
in vec3 a_Position;
in vec3 a_Normal;
in vec2 a_Uv;
in vec4 a_Color;
uniform mat4 u_ViewProjection;
uniform vec4 _MainTex_ST;
uniform float _GlyphSize;
uniform vec4 _Color0;
uniform vec4 _Color1;
uniform vec4 _Color2;
uniform vec4 _Color3;
uniform vec4 _Color4;
uniform vec4 _Color5;
uniform vec4 _Color6;
uniform vec4 _Color7;
out vec2 v_Uv;
out vec4 v_Tint;
void main() {
    v_Uv = (a_Uv - step(vec2(8.0), a_Uv) * 16.0) * _MainTex_ST.xy + _MainTex_ST.zw;
    int id = int(floor(a_Color.r * 8.0 + 0.5));
    vec4 tint = id <= 0 ? _Color0 : id == 1 ? _Color1 : id == 2 ? _Color2 : id == 3 ? _Color3
              : id == 4 ? _Color4 : id == 5 ? _Color5 : id == 6 ? _Color6 : _Color7;
    v_Tint = vec4(tint.rgb, tint.a * a_Color.a);
    vec4 centre = u_ViewProjection * vec4(a_Normal, 1.0);
    vec4 corner = u_ViewProjection * vec4(a_Position, 1.0);
    // The corner's offset on screen for the particle's own size, brought to the glyph's size.
    float side = max(length(a_Position - a_Normal) * 1.41421356, 1e-6);
    vec2 offset = (corner.xy / corner.w - centre.xy / centre.w) / side;
    vec2 glyph = vec2(a_Color.g, a_Color.b) * 16.0 * _GlyphSize;
    gl_Position = vec4((centre.xy / centre.w + offset * glyph) * centre.w, centre.z, centre.w);
}
)";

constexpr const char* kNumberFragment = R"(
in vec2 v_Uv;
in vec4 v_Tint;
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 o_Color;
void main() {
    vec4 picture = texture(_MainTex, v_Uv);
    o_Color = vec4(picture.rgb * v_Tint.rgb * _Color.rgb, picture.a * v_Tint.a * _Color.a);
}
)";

// The particle vertex program for a reach across (x) and along (y) the quad.
std::string particleVertex(Vector2 reach) {
    char line[96];
    std::snprintf(line, sizeof line, "const vec2 c_Reach = vec2(%.9g, %.9g);\n", double(reach.x),
                  double(reach.y));
    return line + std::string(kParticleVertex);
}

ShaderProperty color(std::string name, Vector4 v) {
    return {std::move(name), PropertyKind::Color, v, {}};
}
ShaderProperty number(std::string name, float v) {
    return {std::move(name), PropertyKind::Float, {v, 0, 0, 0}, {}};
}
ShaderProperty picture() {
    return {"_MainTex", PropertyKind::Texture, {1, 1, 0, 0}, "white"};
}

void define(const char* name, const char* program, BlendMode blend, bool zTest = true) {
    ShaderOptions options;
    options.program = program;
    options.blend = blend;
    options.zWrite = false;
    options.zTest = zTest;
    options.cull = CullMode::Off;
    options.queue = kTransparentDefaultQueue;
    Shader::define(name, options);
}

}  // namespace

Vector2 detail::particleReach(const Material& material) {
    const Shader* shader = material.shader().get();
    if (shader && shader->options().program == "particle shot") return {kShotReach, 1};
    return {1, 1};
}

void addParticleShaders() {
    static const bool added = [] {
        const Vector4 white{1, 1, 1, 1};
        const std::vector<ShaderProperty> plain = {picture(), color("_Color", white), number("_Soft", 1)};
        Shader::addProgram("particle",
                           {particleVertex({1, 1}), std::string(kPlainFragment) + kBlendedMain, plain});
        Shader::addProgram("particle additive",
                           {particleVertex({1, 1}), std::string(kPlainFragment) + kAdditiveMain, plain});
        Shader::addProgram("particle bullet",
                           {particleVertex({1, 1}), kBulletFragment, {picture(), color("_Color", white)}});
        Shader::addProgram(
            "particle shot",
            {particleVertex({kShotReach, 1}), kShotFragment, {picture(), color("_Color", white)}});
        // Score colours: white, gold, flame, aqua, breeze, light, dark, pale.
        Shader::addProgram(
            "particle number",
            {kNumberVertex,
             kNumberFragment,
             {picture(), color("_Color", white), number("_GlyphSize", 1), color("_Color0", white),
              color("_Color1", {1, 0.82f, 0.3f, 1}), color("_Color2", {1, 0.42f, 0.3f, 1}),
              color("_Color3", {0.36f, 0.7f, 1, 1}), color("_Color4", {0.45f, 0.95f, 0.5f, 1}),
              color("_Color5", {1, 0.97f, 0.6f, 1}), color("_Color6", {0.78f, 0.5f, 1, 1}),
              color("_Color7", {0.8f, 0.85f, 0.95f, 1})}});
        define("Braxo/Particle", "particle", BlendMode::Alpha);
        define("Braxo/Particle Additive", "particle additive", BlendMode::Additive);
        // Hostile bullets fly on the floor: tested against it, the lower half of each would sink
        // into the ground, so they are drawn over whatever lies beneath them.
        define("Braxo/Particle Bullet", "particle bullet", BlendMode::Alpha, false);
        define("Braxo/Particle Shot", "particle shot", BlendMode::Alpha);
        define("Braxo/Particle Number", "particle number", BlendMode::Alpha);
        return true;
    }();
    (void)added;
}

}  // namespace Braxo
