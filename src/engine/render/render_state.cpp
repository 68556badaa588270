/*
 * Sends render state, frame uniforms and material values to GL, leaving out what the cache shows
 * to be in effect already. setFrameUniforms stores the frame's values and raises a stamp;
 * useMaterial then picks and binds a program, uploads the frame values once per program and stamp,
 * and adds the material's own. g_Cache mirrors GL, so GL calls made elsewhere call for
 * resetStateCache before the next draw. The model matrix and a view-projection override go to the
 * program in use, so they come after useMaterial.
 */
#include "engine/render/render_state.h"

#include <GLES3/gl3.h>

#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace Braxo::detail {

namespace {
FrameUniforms g_Frame;
uint32_t g_FrameStamp = 1;

// While valid is false the blend, depth and cull fields are not compared, and the next
// applyRenderState sets them all. The pointers serve for comparison only and are never followed.
struct Cache {
    bool valid = false;
    BlendMode blend = BlendMode::Opaque;
    bool zWrite = true, zTest = true;
    CullMode cull = CullMode::Back;
    uint32_t program = 0;
    const Material* material = nullptr;
    const Shader* shader = nullptr;
    const Texture* mainTexture = nullptr;
    uint32_t stamp = 0;
};
Cache g_Cache;

// Which frame stamp each program last got its frame uniforms for.
std::unordered_map<uint32_t, uint32_t> g_ProgramStamps;

// A new map entry starts at 0 and g_FrameStamp at 1, so a program met for the first time gets its
// upload. The program must already be in use, because glUniform calls write to the current one. A
// negative location means that the program has no such uniform.
void setFrame(const ProgramInfo& p) {
    uint32_t& stamp = g_ProgramStamps[p.program];
    if (stamp == g_FrameStamp) return;
    stamp = g_FrameStamp;
    const FrameUniforms& f = g_Frame;
    if (p.viewProjection >= 0) glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, f.viewProjection.data());
    if (p.cameraPosition >= 0)
        glUniform3f(p.cameraPosition, f.cameraPosition.x, f.cameraPosition.y, f.cameraPosition.z);
    if (p.lightDirection >= 0)
        glUniform3f(p.lightDirection, f.lightDirection.x, f.lightDirection.y, f.lightDirection.z);
    if (p.lightColor >= 0)
        glUniform4f(p.lightColor, f.lightColor.r, f.lightColor.g, f.lightColor.b, f.lightColor.a);
    if (p.ambient >= 0) glUniform4f(p.ambient, f.ambient.r, f.ambient.g, f.ambient.b, f.ambient.a);
    if (p.fogColor >= 0) glUniform4f(p.fogColor, f.fogColor.r, f.fogColor.g, f.fogColor.b, f.fogColor.a);
    if (p.fogRange >= 0) glUniform4f(p.fogRange, f.fog.x, f.fog.y, f.fog.z, f.fog.w);
    if (p.time >= 0) glUniform1f(p.time, f.time);
}

// White is the answer for an undeclared property too; only a default spelled "black" gives black.
const Texture* fallbackTexture(const Shader& shader, const std::string& name) {
    if (auto* p = shader.property(name); p && p->texture == "black") return &Texture::black();
    return &Texture::white();
}
}  // namespace

void setFrameUniforms(const FrameUniforms& frame) {
    g_Frame = frame;
    // One increment makes the stored stamp of every program stale, without a walk over the map.
    ++g_FrameStamp;
    g_Cache.stamp = 0;
}

void resetStateCache() {
    g_Cache = Cache{};
    g_ProgramStamps.clear();
    ++g_FrameStamp;
}

void applyRenderState(const ShaderOptions& o) {
    Cache& c = g_Cache;
    if (!c.valid || c.blend != o.blend) {
        switch (o.blend) {
            case BlendMode::Opaque:
                glDisable(GL_BLEND);
                break;
            case BlendMode::Alpha:
                glEnable(GL_BLEND);
                // Alpha has its own factors so that coverage adds up: 0.5 drawn over 0.5 gives 0.5
                // + 0.5 * 0.5 = 0.75, where the colour factors would give 0.5.
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                break;
            case BlendMode::Additive:
                glEnable(GL_BLEND);
                // Source colour is added without scaling by its alpha, and the target's alpha
                // stays as it was.
                glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
                break;
            case BlendMode::Multiply:
                glEnable(GL_BLEND);
                glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
                break;
        }
        c.blend = o.blend;
    }
    if (!c.valid || c.zWrite != o.zWrite) {
        glDepthMask(o.zWrite ? GL_TRUE : GL_FALSE);
        c.zWrite = o.zWrite;
    }
    if (!c.valid || c.zTest != o.zTest) {
        if (o.zTest) {
            glEnable(GL_DEPTH_TEST);
            // Equal depth passes, so geometry drawn again at the same depth is not rejected.
            glDepthFunc(GL_LEQUAL);
        } else {
            glDisable(GL_DEPTH_TEST);
        }
        c.zTest = o.zTest;
    }
    if (!c.valid || c.cull != o.cull) {
        if (o.cull == CullMode::Off) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(o.cull == CullMode::Back ? GL_BACK : GL_FRONT);
        }
        c.cull = o.cull;
    }
    c.valid = true;
}

// Never returns null: a destroyed material texture is passed over for the shader's default, and
// white is the last resort. Shader::program asks here as well, so the variant it picks matches the
// picture that gets bound.
const Texture* boundTexture(const Shader& shader, const Material* material, const Texture* mainTexture,
                            PropertyId name) {
    const Texture* texture = nullptr;
    if (mainTexture && name == MaterialProperty::MainTex) texture = mainTexture;
    if (!texture && material)
        if (auto* v = material->value(name); v && v->texture && !v->texture->isDestroyed())
            texture = v->texture.get();
    if (!texture) texture = fallbackTexture(shader, name.name());
    // A picture not on the GPU reads as white.
    if (!texture->glTexture()) texture = &Texture::white();
    return texture;
}

const ProgramInfo* useMaterial(const Shader& shader, const Material* material, const Texture* mainTexture) {
    // The fog mode is a small whole number held as a float; 0.5 separates off (0) from the modes 1
    // to 3.
    const ProgramInfo* p = shader.program(material, g_Frame.fog.z >= 0.5f, mainTexture);
    if (!p) return nullptr;
    Cache& c = g_Cache;
    if (c.program != p->program) {
        glUseProgram(p->program);
        c.program = p->program;
        // Uniform values belong to a program, so the same material must be uploaded again after a
        // switch, as when another variant of its shader is chosen.
        c.material = nullptr;
    }
    // Runs before the early return below, so that a view-projection override is undone even when
    // the material has not changed.
    setFrame(*p);
    // A null material never takes this shortcut: c.material is also null right after a program
    // switch, and the two would match with nothing uploaded.
    if (c.material == material && c.shader == &shader && c.mainTexture == mainTexture &&
        c.stamp == g_FrameStamp && material)
        return p;
    c.material = material;
    c.shader = &shader;
    c.mainTexture = mainTexture;
    c.stamp = g_FrameStamp;

    int unit = 0;
    for (const UniformSlot& u : p->uniforms) {
        // Only names with a leading underscore are material properties; the others are set
        // elsewhere or left alone.
        if (u.name.empty() || u.name[0] != '_') continue;
        const bool st = u.textureTransform;
        if (u.glType == GL_SAMPLER_2D) {
            // Samplers take units in the order of the uniform list: the first gets 0, the second
            // 1.
            glActiveTexture(GLenum(GL_TEXTURE0 + unit));
            glBindTexture(GL_TEXTURE_2D,
                          boundTexture(shader, material, mainTexture, u.property)->glTexture());
            glUniform1i(u.location, unit);
            ++unit;
            continue;
        }
        Vector4 v;
        if (st) {
            const PropertyId base = u.property;
            // Packed as scale x, scale y, offset x, offset y; u.property is here the id of the
            // texture that the transform belongs to.
            v = material ? Vector4(material->textureScale(base).x, material->textureScale(base).y,
                                   material->textureOffset(base).x, material->textureOffset(base).y)
                         : Vector4(1, 1, 0, 0);
            if (!material)
                if (auto* prop = shader.property(base.name())) v = prop->value;
        } else if (material) {
            if (auto* own = material->value(u.property))
                v = own->value;
            else if (auto* prop = shader.property(u.name))
                v = prop->value;
        } else if (auto* prop = shader.property(u.name)) {
            v = prop->value;
        }
        switch (u.glType) {
            case GL_FLOAT:
                glUniform1f(u.location, v.x);
                break;
            case GL_FLOAT_VEC2:
                glUniform2f(u.location, v.x, v.y);
                break;
            case GL_FLOAT_VEC3:
                glUniform3f(u.location, v.x, v.y, v.z);
                break;
            case GL_FLOAT_VEC4:
                glUniform4f(u.location, v.x, v.y, v.z, v.w);
                break;
            case GL_INT:
                glUniform1i(u.location, int(v.x));
                break;
            default:
                break;
        }
    }
    // Leaves unit 0 active, so that later texture calls do not land on the last sampler's unit.
    glActiveTexture(GL_TEXTURE0);
    return p;
}

void overrideViewProjection(const ProgramInfo& program, const Matrix4x4& viewProjection) {
    if (program.viewProjection >= 0)
        glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, viewProjection.data());
    // g_FrameStamp has moved past 0, so this marks the program as stale and setFrame uploads the
    // camera's matrix at its next use.
    g_ProgramStamps[program.program] = 0;
}

void setModelMatrix(const ProgramInfo& program, const Matrix4x4& model) {
    if (program.model >= 0) glUniformMatrix4fv(program.model, 1, GL_FALSE, model.data());
}

}  // namespace Braxo::detail
