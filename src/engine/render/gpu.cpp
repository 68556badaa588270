/*
 * Builds GL programs from shader text, lists the uniforms they use, and deletes GL names only
 * while the context they came from is still attached. A ready flag and a generation counter, both
 * moved by setGpuReady, decide the last part: callers keep the generation next to a name and hand
 * both back for deletion. buildProgram gives the program that describeProgram then reads into a
 * ProgramInfo stamped with the present generation.
 */
#include "engine/render/gpu.h"

#include <GLES3/gl3.h>

namespace Braxo::detail {

namespace {
bool g_Ready = false;
// The first attach makes this 1, so a ProgramInfo still at its default generation of 0 does not
// pass for one of that context.
uint32_t g_Generation = 0;

GLuint compile(GLenum kind, std::string_view body, std::string& error) {
    // GLSL ES wants the version line before anything else, so `body` must not bring its own.
    // Fragment shaders have no default float precision, hence the line for it.
    std::string source = "#version 300 es\nprecision highp float;\nprecision mediump int;\n";
    source += body;
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof(log) - 1, nullptr, log);
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

bool current(uint32_t generation) {
    return g_Ready && generation == g_Generation;
}
}  // namespace

bool gpuReady() {
    return g_Ready;
}

void setGpuReady(bool ready) {
    // Only the step from not ready to ready counts: true, true, false, true gives generation 2,
    // and the repeated true leaves existing names valid.
    if (ready && !g_Ready) ++g_Generation;
    g_Ready = ready;
}

uint32_t gpuGeneration() {
    return g_Generation;
}

uint32_t buildProgram(std::string_view vertex, std::string_view fragment, std::string& error) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertex, error);
    if (!vs) return 0;
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Locations bound here take effect at the link, so these calls must come before it. Names the
    // program does not use are ignored.
    glBindAttribLocation(program, kAttribPosition, "a_Position");
    glBindAttribLocation(program, kAttribNormal, "a_Normal");
    glBindAttribLocation(program, kAttribUv, "a_Uv");
    glBindAttribLocation(program, kAttribColor, "a_Color");
    glBindAttribLocation(program, kAttribClip, "a_Clip");
    glBindAttribLocation(program, kAttribFlash, "a_Flash");
    glLinkProgram(program);
    // GL keeps an attached shader until its program is deleted, so these calls only give up our
    // hold on them, whether or not the link worked.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof(log) - 1, nullptr, log);
        error = std::string("link: ") + log;
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

void describeProgram(uint32_t program, ProgramInfo& info) {
    info.program = program;
    info.generation = g_Generation;
    info.uniforms.clear();
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[256] = {};
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, GLuint(i), sizeof(name) - 1, &length, &size, &type, name);
        std::string text(name, size_t(length));
        // GL reports an array as "name[0]". The slot keeps the bare name, while the location is
        // asked for with the name as reported.
        if (auto bracket = text.find('['); bracket != std::string::npos) text.resize(bracket);
        UniformSlot slot;
        slot.name = text;
        slot.location = glGetUniformLocation(program, name);
        slot.glType = type;
        slot.count = size;
        // "_MainTex_ST" becomes the transform of property "_MainTex"; a bare "_ST" is too short
        // and stays an ordinary uniform.
        slot.textureTransform = text.size() > 3 && text.compare(text.size() - 3, 3, "_ST") == 0;
        slot.property = PropertyId(slot.textureTransform ? text.substr(0, text.size() - 3) : text);
        if (text == "u_Model")
            info.model = slot.location;
        else if (text == "u_ViewProjection")
            info.viewProjection = slot.location;
        else if (text == "u_CameraPosition")
            info.cameraPosition = slot.location;
        else if (text == "u_LightDirection")
            info.lightDirection = slot.location;
        else if (text == "u_LightColor")
            info.lightColor = slot.location;
        else if (text == "u_Ambient")
            info.ambient = slot.location;
        else if (text == "u_FogColor")
            info.fogColor = slot.location;
        else if (text == "u_FogRange")
            info.fogRange = slot.location;
        else if (text == "u_Time")
            info.time = slot.location;
        info.uniforms.push_back(std::move(slot));
    }
}

void deleteTextureName(uint32_t name, uint32_t generation) {
    // A new context may give the same number to another object, so a name of an older generation
    // is dropped without a GL call.
    if (name && current(generation)) glDeleteTextures(1, &name);
}
void deleteBufferName(uint32_t name, uint32_t generation) {
    if (name && current(generation)) glDeleteBuffers(1, &name);
}
void deleteFramebufferName(uint32_t name, uint32_t generation) {
    if (name && current(generation)) glDeleteFramebuffers(1, &name);
}
void deleteRenderbufferName(uint32_t name, uint32_t generation) {
    if (name && current(generation)) glDeleteRenderbuffers(1, &name);
}
void deleteProgramName(uint32_t name, uint32_t generation) {
    if (name && current(generation)) glDeleteProgram(name);
}

}  // namespace Braxo::detail
