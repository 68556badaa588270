// The engine's own programs and the shaders named after them.
#include "engine/render/shader.h"

#include <cstdio>
#include <string>

namespace Braxo::detail {

namespace {

constexpr const char* kMeshVertex = R"(
in vec3 a_Position;
in vec3 a_Normal;
in vec2 a_Uv;
in vec4 a_Color;
in vec4 a_Flash;
uniform mat4 u_Model;
uniform mat4 u_ViewProjection;
uniform vec4 _MainTex_ST;
out vec2 v_Uv;
out vec4 v_Color;
out vec3 v_Normal;
out vec3 v_World;
// One flash for all of a mesh's vertices, joined or not: taken from one corner rather than
// interpolated across each triangle.
flat out vec3 v_Flash;
void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
    v_World = world.xyz;
    v_Normal = mat3(u_Model) * a_Normal;
    v_Uv = a_Uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Color = a_Color;
    // A mesh's own buffers have no flash: the attribute then reads (0, 0, 0, 1).
    v_Flash = a_Flash.rgb;
    gl_Position = u_ViewProjection * world;
}
)";

// Distance fog; u_FogRange is (start, end, mode, density) with mode 0 off, 1 linear, 2 exponential,
// 3 exponential squared. fogKeep gives how much of the colour stays. The software renderer works
// out every branch for every pixel, so the program is built without the fog while it is off.
constexpr const char* kFog = R"(
uniform vec3 u_CameraPosition;
uniform vec4 u_FogColor;
uniform vec4 u_FogRange;
#ifdef FOG_OFF
float fogKeep(vec3 world) {
    return 1.0;
}
#else
float fogKeep(vec3 world) {
    float mode = u_FogRange.z;
    if (mode < 0.5) return 1.0;
    float d = distance(world, u_CameraPosition);
    if (mode < 1.5) return clamp((u_FogRange.y - d) / max(u_FogRange.y - u_FogRange.x, 0.0001), 0.0, 1.0);
    float k = u_FogRange.w * d;
    return clamp(mode < 2.5 ? exp(-k) : exp(-k * k), 0.0, 1.0);
}
#endif
)";

constexpr const char* kUnlitFragment = R"(
in vec2 v_Uv;
in vec4 v_Color;
in vec3 v_Normal;
in vec3 v_World;
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 o_Color;
void main() {
#ifdef _MainTex_ZERO
    vec4 c = _Color * v_Color;
#else
    vec4 c = texture(_MainTex, v_Uv) * _Color * v_Color;
#endif
    c.rgb = mix(u_FogColor.rgb, c.rgb, fogKeep(v_World));
    o_Color = c;
}
)";

// A picture on a backdrop (the faces of a dropped item's box): the backdrop "_BGTex" spans each face
// whole and shows as a border around the picture "_MainTex", which may be one cell of an atlas; a
// little light keeps the faces apart.
constexpr const char* kPictureOnBackdropVertex = R"(
in vec3 a_Position;
in vec3 a_Normal;
in vec2 a_Uv;
in vec4 a_Color;
uniform mat4 u_Model;
uniform mat4 u_ViewProjection;
out vec2 v_Uv;
out vec4 v_Color;
out vec3 v_Normal;
out vec3 v_World;
void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
    v_World = world.xyz;
    v_Normal = mat3(u_Model) * a_Normal;
    v_Uv = a_Uv;
    v_Color = a_Color;
    gl_Position = u_ViewProjection * world;
}
)";

constexpr const char* kPictureOnBackdropFragment = R"(
in vec2 v_Uv;
in vec4 v_Color;
in vec3 v_Normal;
in vec3 v_World;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform sampler2D _BGTex;
uniform vec4 _Color;
uniform vec3 u_LightDirection;
out vec4 o_Color;
const float kBorder = 0.12;
void main() {
    vec4 back = texture(_BGTex, v_Uv);
    vec2 inner = (v_Uv - kBorder) / (1.0 - 2.0 * kBorder);
    vec4 picture = vec4(0.0);
    if (inner.x >= 0.0 && inner.x <= 1.0 && inner.y >= 0.0 && inner.y <= 1.0)
        picture = texture(_MainTex, inner * _MainTex_ST.xy + _MainTex_ST.zw);
    vec4 c = vec4(mix(back.rgb, picture.rgb, picture.a), max(back.a, picture.a)) * _Color * v_Color;
    float light = max(dot(normalize(v_Normal), normalize(-u_LightDirection)), 0.0);
    c.rgb *= 0.78 + 0.22 * light;
    c.rgb = mix(u_FogColor.rgb, c.rgb, fogKeep(v_World));
    o_Color = c;
}
)";

// Additive glow: the fog fades it out instead of tinting it.
constexpr const char* kAdditiveFragment = R"(
in vec2 v_Uv;
in vec4 v_Color;
in vec3 v_Normal;
in vec3 v_World;
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 o_Color;
void main() {
    vec4 c = texture(_MainTex, v_Uv) * _Color * v_Color;
    o_Color = vec4(c.rgb * c.a * fogKeep(v_World), c.a);
}
)";

// The toon light's bands, by the half-Lambert term: two tones with a narrow soft step, and a faint
// third band where the light is full. The figures' shading and the ground's share them.
constexpr const char* kToonBands = R"(
float toonLit(float halfLambert) {
    return smoothstep(0.5, 0.56, halfLambert);
}
float toonBright(float halfLambert) {
    return smoothstep(0.88, 0.92, halfLambert) * 0.08;
}
)";

// Toon shading: a hard-edged two-tone ramp of half-Lambert light, a cool tinted shade, a small
// highlight band, soft ambient and a rim of light on the silhouette. The rim and the glow are left
// out of the builds for materials that have them at 0 (the props have no rim), and the picture for
// materials without one (the figures).
constexpr const char* kToonFragment = R"(
in vec2 v_Uv;
in vec4 v_Color;
in vec3 v_Normal;
in vec3 v_World;
flat in vec3 v_Flash;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _ColorPower;
uniform vec4 _ShadowColor;
uniform vec4 _RimColor;
uniform float _RimPower;
uniform float _RimColorPower;
uniform vec4 _FlashColor;
uniform float _FlashPower;
uniform float _GlowPow;
uniform float _GlowAdd;
uniform vec3 u_LightDirection;
uniform vec4 u_LightColor;
uniform vec4 u_Ambient;
out vec4 o_Color;
void main() {
#ifdef _MainTex_ZERO
    const vec4 tex = vec4(1.0);
#else
    vec4 tex = texture(_MainTex, v_Uv);
#endif
    vec3 albedo = tex.rgb * _Color.rgb * v_Color.rgb;
    vec3 n = normalize(v_Normal);
    vec3 l = normalize(-u_LightDirection);
    float halfLambert = dot(n, l) * 0.5 + 0.5;
    float lit = toonLit(halfLambert);
    float bright = toonBright(halfLambert);
    vec3 shade = albedo * _ShadowColor.rgb;
    vec3 c = mix(shade, albedo, lit) * u_LightColor.rgb + albedo * (u_Ambient.rgb + bright);
#if !defined(_RimColorPower_ZERO) || !defined(_GlowAdd_ZERO)
    vec3 v = normalize(u_CameraPosition - v_World);
    float facing = clamp(dot(n, v), 0.0, 1.0);
    float rim = smoothstep(0.0, 1.0, pow(1.0 - facing, max(_RimPower, 0.01)));
#endif
#ifndef _RimColorPower_ZERO
    // Rim light along the silhouette, stronger on the lit side.
    c += _RimColor.rgb * rim * _RimColorPower * mix(0.4, 1.0, lit);
#endif
    // The flash comes from the material, or from the vertices where meshes were drawn together.
    c += albedo * _ColorPower + _FlashColor.rgb * _FlashPower + v_Flash;
#ifndef _GlowAdd_ZERO
    // A glow along the silhouette, off while _GlowAdd is 0 (the bomb-ready shine sets it).
    c += _RimColor.rgb * pow(rim, max(_GlowPow * 0.2, 0.01)) * _GlowAdd * 0.05;
#endif
    c = mix(u_FogColor.rgb, c, fogKeep(v_World));
    o_Color = vec4(c, tex.a * _Color.a * v_Color.a);
}
)";

// A field's ground: the toon light of a flat face under a picture of broad patches of light and
// shade. A flat face takes the same light all over, so the light is worked out at the corners
// instead of at every pixel, and the patches are laid over in the same pass instead of a blended
// layer of their own; they are mixed in steps of 1/255 as the colour buffer would blend them, so
// that the picture is the one the two layers gave.
constexpr const char* kGroundVertex = R"(
in vec3 a_Position;
in vec3 a_Normal;
in vec2 a_Uv;
in vec4 a_Color;
in vec4 a_Flash;
uniform mat4 u_Model;
uniform mat4 u_ViewProjection;
uniform vec4 _MainTex_ST;
uniform vec4 _PatchTex_ST;
uniform vec4 _Color;
uniform float _ColorPower;
uniform vec4 _ShadowColor;
uniform vec4 _FlashColor;
uniform float _FlashPower;
uniform vec3 u_LightDirection;
uniform vec4 u_LightColor;
uniform vec4 u_Ambient;
out vec2 v_Uv;
out vec2 v_PatchUv;
out vec3 v_Scale;
out vec3 v_Add;
out float v_Alpha;
out vec3 v_World;
void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
    v_World = world.xyz;
    v_Uv = a_Uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_PatchUv = a_Uv * _PatchTex_ST.xy + _PatchTex_ST.zw;
    vec3 n = normalize(mat3(u_Model) * a_Normal);
    float halfLambert = dot(n, normalize(-u_LightDirection)) * 0.5 + 0.5;
    float lit = toonLit(halfLambert);
    float bright = toonBright(halfLambert);
    vec3 light = mix(_ShadowColor.rgb, vec3(1.0), lit) * u_LightColor.rgb + u_Ambient.rgb + bright + _ColorPower;
    v_Scale = _Color.rgb * a_Color.rgb * light;
    v_Add = _FlashColor.rgb * _FlashPower + a_Flash.rgb;
    v_Alpha = _Color.a * a_Color.a;
    gl_Position = u_ViewProjection * world;
}
)";

constexpr const char* kGroundFragment = R"(
in vec2 v_Uv;
in vec2 v_PatchUv;
in vec3 v_Scale;
in vec3 v_Add;
in float v_Alpha;
in vec3 v_World;
uniform sampler2D _MainTex;
uniform sampler2D _PatchTex;
uniform vec4 _PatchColor;
out vec4 o_Color;
vec3 levels(vec3 c) {
    return floor(clamp(c, 0.0, 1.0) * 255.0 + 0.5);
}
void main() {
    vec4 tex = texture(_MainTex, v_Uv);
    float keep = fogKeep(v_World);
    vec3 ground = levels(mix(u_FogColor.rgb, tex.rgb * v_Scale + v_Add, keep));
    vec4 spot = texture(_PatchTex, v_PatchUv) * _PatchColor;
    vec3 over = levels(mix(u_FogColor.rgb, spot.rgb, keep));
    float a = floor(clamp(spot.a, 0.0, 1.0) * 255.0 + 0.5);
    vec3 c = min(floor(over * a / 255.0 + 0.5) + floor(ground * (255.0 - a) / 255.0 + 0.5), 255.0);
    o_Color = vec4(c / 255.0, spot.a + tex.a * v_Alpha * (1.0 - spot.a));
}
)";

// The width of the toon outline, as a fraction of the distance to the camera.
constexpr float kOutlineWidth = 0.0025f;

// The outline pass of toon shading: back faces pushed out along the normals, so that a thin dark
// hull shows around the silhouette. The push grows with distance to keep the line's width on screen.
// A figure is made of rigid parts, each with a hull of its own, and a line much wider than the
// usual one (the bomb-ready shine's) would lie over the figure's neighbouring parts, the hat's over
// the shoulders and the body's over the arms. What a line has beyond the usual width is therefore
// also pushed away from the camera, three times as far, along the ray that passes through it: the
// same place on screen, but behind the figure's own parts, so the wide line shows around the figure
// rather than over it. Lines no wider than the usual one are left where they were.
constexpr const char* kOutlineVertexBody = R"(
in vec3 a_Position;
in vec3 a_Normal;
uniform mat4 u_Model;
uniform mat4 u_ViewProjection;
uniform vec3 u_CameraPosition;
uniform float _Outline;
out vec3 v_World;
void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
    vec3 n = normalize(mat3(u_Model) * a_Normal);
    vec3 ray = world.xyz - u_CameraPosition;
    float reach = length(ray);
    world.xyz += n * _Outline * reach;
    v_World = world.xyz;
    gl_Position = u_ViewProjection * world;
    float beyond = max(_Outline - OUTLINE_WIDTH, 0.0) * reach;
    if (beyond > 0.0) {
        vec4 behind = u_ViewProjection * vec4(world.xyz + ray * (3.0 * beyond / reach), 1.0);
        gl_Position.z = behind.z / behind.w * gl_Position.w;
    }
}
)";

std::string outlineVertex() {
    char width[32];
    std::snprintf(width, sizeof width, "%.9g", double(kOutlineWidth));
    return std::string("const float OUTLINE_WIDTH = ") + width + ";\n" + kOutlineVertexBody;
}

constexpr const char* kOutlineFragment = R"(
in vec3 v_World;
uniform vec4 _OutlineColor;
out vec4 o_Color;
void main() {
    o_Color = vec4(mix(u_FogColor.rgb, _OutlineColor.rgb, fogKeep(v_World)), 1.0);
}
)";

// Quads of the 2D batch: positions in canvas units, a clip rectangle (xmin, ymin, xmax, ymax) per
// vertex.
constexpr const char* kUiVertex = R"(
in vec3 a_Position;
in vec2 a_Uv;
in vec4 a_Color;
in vec4 a_Clip;
uniform mat4 u_ViewProjection;
out vec2 v_Uv;
out vec4 v_Color;
out vec2 v_Canvas;
flat out vec4 v_Clip;
void main() {
    v_Uv = a_Uv;
    v_Color = a_Color;
    v_Canvas = a_Position.xy;
    v_Clip = a_Clip;
    gl_Position = u_ViewProjection * vec4(a_Position.xy, 0.0, 1.0);
}
)";

constexpr const char* kUiFragment = R"(
in vec2 v_Uv;
in vec4 v_Color;
in vec2 v_Canvas;
flat in vec4 v_Clip;
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 o_Color;
void main() {
    if (v_Canvas.x < v_Clip.x || v_Canvas.y < v_Clip.y || v_Canvas.x >= v_Clip.z || v_Canvas.y >= v_Clip.w)
        discard;
    o_Color = texture(_MainTex, v_Uv) * v_Color * _Color;
}
)";

// A picture whose texture moves: its coordinates are scaled and offset by _Main_ST (scale x, scale
// y, offset x, offset y), and a repeating texture carries on past its edge.
constexpr const char* kUiScrollFragment = R"(
in vec2 v_Uv;
in vec4 v_Color;
in vec2 v_Canvas;
flat in vec4 v_Clip;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _Main_ST;
out vec4 o_Color;
void main() {
    if (v_Canvas.x < v_Clip.x || v_Canvas.y < v_Clip.y || v_Canvas.x >= v_Clip.z || v_Canvas.y >= v_Clip.w)
        discard;
    o_Color = texture(_MainTex, v_Uv * _Main_ST.xy + _Main_ST.zw) * v_Color * _Color;
}
)";

// Screen-wide veils drawn by a full-screen picture, whose texture coordinates run 0 to 1 across the
// screen. Fog thickens toward the top of the screen: clear below _DepthStart and whole from
// _DepthStart + _BlurThick on, in percent of the screen's height.
constexpr const char* kUiFogFragment = R"(
in vec2 v_Uv;
in vec4 v_Color;
in vec2 v_Canvas;
flat in vec4 v_Clip;
uniform vec4 _Color;
uniform float _DepthStart;
uniform float _BlurThick;
out vec4 o_Color;
void main() {
    float height = v_Uv.y * 100.0;
    float thick = clamp((height - _DepthStart) / max(_BlurThick, 0.0001), 0.0, 1.0);
    vec4 c = v_Color * _Color;
    o_Color = vec4(c.rgb, c.a * thick * thick * (3.0 - 2.0 * thick));
}
)";

// Darkness with holes of light: one round the unit (_HolePos, radius _HoleSize with a soft edge of
// _BlurThick) and eight more (_HolePos1 to _HolePos8: x, y, radius, soft edge; radius 0 is no hole).
// Distances are in screen widths of a portrait screen.
constexpr const char* kUiDarknessFragment = R"(
in vec2 v_Uv;
in vec4 v_Color;
in vec2 v_Canvas;
flat in vec4 v_Clip;
uniform vec4 _Color;
uniform vec4 _HolePos;
uniform float _HoleSize;
uniform float _BlurThick;
uniform vec4 _HolePos1;
uniform vec4 _HolePos2;
uniform vec4 _HolePos3;
uniform vec4 _HolePos4;
uniform vec4 _HolePos5;
uniform vec4 _HolePos6;
uniform vec4 _HolePos7;
uniform vec4 _HolePos8;
out vec4 o_Color;
const float kHeightInWidths = 1024.0 / 576.0;
float light(vec2 centre, float radius, float soft) {
    if (radius <= 0.0) return 0.0;
    vec2 d = (v_Uv - centre) * vec2(1.0, kHeightInWidths);
    return 1.0 - clamp((length(d) - radius) / max(soft, 0.0001), 0.0, 1.0);
}
void main() {
    float lit = light(_HolePos.xy, _HoleSize, _BlurThick);
    lit = max(lit, light(_HolePos1.xy, _HolePos1.z, _HolePos1.w));
    lit = max(lit, light(_HolePos2.xy, _HolePos2.z, _HolePos2.w));
    lit = max(lit, light(_HolePos3.xy, _HolePos3.z, _HolePos3.w));
    lit = max(lit, light(_HolePos4.xy, _HolePos4.z, _HolePos4.w));
    lit = max(lit, light(_HolePos5.xy, _HolePos5.z, _HolePos5.w));
    lit = max(lit, light(_HolePos6.xy, _HolePos6.z, _HolePos6.w));
    lit = max(lit, light(_HolePos7.xy, _HolePos7.z, _HolePos7.w));
    lit = max(lit, light(_HolePos8.xy, _HolePos8.z, _HolePos8.w));
    vec4 c = v_Color * _Color;
    o_Color = vec4(c.rgb, c.a * (1.0 - lit));
}
)";

// A bar whose filled share is the horizontal offset of its mask: with offset v the part of the bar
// from 1 - v to its right end shows, times the mask and decal pictures; _HandleTime runs a slow
// shimmer along it.
constexpr const char* kMaskBarFragment = R"(
in vec2 v_Uv;
in vec4 v_Color;
in vec3 v_Normal;
in vec3 v_World;
uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;
uniform sampler2D _DecalTex;
uniform vec4 _MaskTex_ST;
uniform vec4 _DecalTex_ST;
uniform vec4 _Color;
uniform float _HandleTime;
out vec4 o_Color;
void main() {
    vec4 c = texture(_MainTex, v_Uv) * _Color * v_Color;
    c *= texture(_DecalTex, v_Uv * _DecalTex_ST.xy + _DecalTex_ST.zw);
    float shown = step(1.0 - _MaskTex_ST.z, v_Uv.x + 0.0001);
    c.a *= shown * texture(_MaskTex, v_Uv * _MaskTex_ST.xy).a;
    c.rgb *= 1.0 + 0.2 * sin(_HandleTime * 60.0 + v_Uv.x * 9.0);
    o_Color = vec4(c.rgb * fogKeep(v_World), c.a);
}
)";

ShaderProperty color(std::string name, Vector4 v) {
    return {std::move(name), PropertyKind::Color, v, {}};
}
ShaderProperty number(std::string name, float v) {
    return {std::move(name), PropertyKind::Float, {v, 0, 0, 0}, {}};
}
ShaderProperty texture(std::string name, std::string fallback = "white") {
    return {std::move(name), PropertyKind::Texture, {1, 1, 0, 0}, std::move(fallback)};
}
ShaderProperty vector(std::string name, Vector4 v) {
    return {std::move(name), PropertyKind::Vector, v, {}};
}

}  // namespace

void addBuiltinShaders() {
    // A program whose fragment reads the fog.
    auto fogged = [](std::string vertex, const std::string& fragment, std::vector<ShaderProperty> properties,
                     std::vector<std::string> zeroParts = {}) {
        return ShaderProgram{std::move(vertex), kFog + fragment, std::move(properties), std::move(zeroParts),
                             true};
    };
    const std::vector<ShaderProperty> plain = {texture("_MainTex"), color("_Color", {1, 1, 1, 1})};
    // A texture in a program's zero parts is left out while it is the plain white picture.
    Shader::addProgram("unlit", fogged(kMeshVertex, kUnlitFragment, plain, {"_MainTex"}));
    Shader::addProgram("additive", fogged(kMeshVertex, kAdditiveFragment, plain));
    Shader::addProgram("picture_on_backdrop",
                       fogged(kPictureOnBackdropVertex, kPictureOnBackdropFragment,
                              {texture("_MainTex"), texture("_BGTex"), color("_Color", {1, 1, 1, 1})}));
    Shader::addProgram("mask_bar",
                       fogged(kMeshVertex, kMaskBarFragment,
                              {texture("_MainTex"), color("_Color", {1, 1, 1, 1}), texture("_MaskTex"),
                               texture("_DecalTex"), number("_HandleTime", 0)}));
    const std::vector<ShaderProperty> outlineProperties = {number("_Outline", kOutlineWidth),
                                                           color("_OutlineColor", {0.1f, 0.06f, 0.16f, 1})};
    // The shade of the toon light, which the ground shares with the figures.
    const ShaderProperty shadowColor = color("_ShadowColor", {0.52f, 0.46f, 0.78f, 1});
    std::vector<ShaderProperty> toonProperties = {texture("_MainTex"),
                                                  color("_Color", {1, 1, 1, 1}),
                                                  number("_ColorPower", 0),
                                                  shadowColor,
                                                  color("_RimColor", {1, 0.93f, 0.78f, 1}),
                                                  number("_RimPower", 3.5f),
                                                  number("_RimColorPower", 0.7f),
                                                  color("_FlashColor", {1, 1, 1, 1}),
                                                  number("_FlashPower", 0),
                                                  number("_GlowPow", 0),
                                                  number("_GlowAdd", 0)};
    toonProperties.insert(toonProperties.end(), outlineProperties.begin(), outlineProperties.end());
    Shader::addProgram("toon", fogged(kMeshVertex, std::string(kToonBands) + kToonFragment, toonProperties,
                                      {"_RimColorPower", "_GlowAdd", "_MainTex"}));
    Shader::addProgram("ground",
                       fogged(std::string(kToonBands) + kGroundVertex, kGroundFragment,
                              {texture("_MainTex"), color("_Color", {1, 1, 1, 1}), number("_ColorPower", 0),
                               shadowColor, color("_FlashColor", {1, 1, 1, 1}), number("_FlashPower", 0),
                               texture("_PatchTex"), color("_PatchColor", {1, 1, 1, 0})}));
    Shader::addProgram("toon_outline", fogged(outlineVertex(), kOutlineFragment, outlineProperties));
    Shader::addProgram("ui", {kUiVertex, kUiFragment, plain});
    Shader::addProgram("ui_scroll", {kUiVertex,
                                     kUiScrollFragment,
                                     {texture("_MainTex"), color("_Color", {1, 1, 1, 1}),
                                      vector("_Main_ST", {1, 1, 0, 0})}});
    Shader::addProgram("ui_fog", {kUiVertex,
                                  kUiFogFragment,
                                  {texture("_MainTex"), color("_Color", {1, 1, 1, 1}),
                                   number("_DepthStart", 55), number("_BlurThick", 22)}});
    std::vector<ShaderProperty> darkness = {texture("_MainTex"), color("_Color", {1, 1, 1, 1}),
                                            vector("_HolePos", {0.5f, 0.2f, 0, 0}), number("_HoleSize", 0.4f),
                                            number("_BlurThick", 0.3f)};
    for (int i = 1; i <= 8; ++i) darkness.push_back(vector("_HolePos" + std::to_string(i), {0, 0, 0, 0}));
    Shader::addProgram("ui_darkness", {kUiVertex, kUiDarknessFragment, darkness});

    ShaderOptions options;
    options.program = "unlit";
    Shader::define("Braxo/Unlit", options);
    options.program = "picture_on_backdrop";
    Shader::define("Braxo/Picture On Backdrop", options);
    options.program = "unlit";
    options.blend = BlendMode::Alpha;
    options.zWrite = false;
    options.queue = kTransparentDefaultQueue;
    Shader::define("Braxo/Unlit Transparent", options);
    options.cull = CullMode::Off;
    Shader::define("Braxo/Sprite", options);
    Shader::define("Braxo/Line", options);
    options.program = "additive";
    options.blend = BlendMode::Additive;
    Shader::define("Braxo/Additive", options);
    options.program = "mask_bar";
    options.blend = BlendMode::Alpha;
    Shader::define("Braxo/Mask Bar", options);

    ShaderOptions outline;
    outline.program = "toon_outline";
    outline.cull = CullMode::Front;
    Shader::define("Braxo/Toon Outline", outline);

    ShaderOptions toon;
    toon.program = "toon";
    toon.outline = true;
    Shader::define("Braxo/Toon", toon);
    // The figures' materials name the character shaders: the opaque one is this toon shader, and
    // its transparent twin the one below, which a fading figure switches to.
    Shader::define("Oskerby/Common/Chara/CharaVertexRimShader", toon);
    toon.outline = false;
    toon.blend = BlendMode::Alpha;
    toon.queue = kTransparentDefaultQueue;
    Shader::define("Braxo/Toon Transparent", toon);
    ShaderOptions ground;
    ground.program = "ground";
    // The ground lies under everything else, so it is drawn first (see the flushes in drawList).
    ground.queue = kBackgroundQueue;
    Shader::define("Braxo/Ground", ground);
    Shader::define("Oskerby/Common/Chara/CharaVertexRimTransparentShader", toon);

    ShaderOptions ui;
    ui.program = "ui";
    ui.blend = BlendMode::Alpha;
    ui.zWrite = false;
    ui.zTest = false;
    ui.cull = CullMode::Off;
    ui.queue = kTransparentDefaultQueue;
    Shader::define("Braxo/UI", ui);
    ui.program = "ui_scroll";
    Shader::define("Braxo/UI Scroll", ui);
    ui.program = "ui_fog";
    Shader::define("Braxo/UI Fog", ui);
    ui.program = "ui_darkness";
    Shader::define("Braxo/UI Darkness", ui);
}

}  // namespace Braxo::detail
