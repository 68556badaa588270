/*
 * Keeps the named shader programs and the shaders built on them, and compiles variants when a draw
 * first needs them. addProgram must come before a define that names the program; rebuild then
 * merges the properties and drops earlier builds. Shader::program turns fog and zero-valued parts
 * into a key, reuses the build with that key or compiles one with matching defines. The registry
 * is shared by all of these and owns the shaders.
 */
#include "engine/render/shader.h"

#include "engine/base/log.h"
#include "engine/render/gpu.h"
#include "engine/render/material.h"
#include "engine/render/render_state.h"
#include "engine/render/texture.h"

namespace Braxo {

namespace detail {
void addBuiltinShaders();

void warnRender(std::string_view message) {
    logWarning(message);
}
}  // namespace detail

namespace {
struct Registry {
    std::vector<std::pair<std::string, ShaderProgram>> programs;
    std::vector<std::shared_ptr<Shader>> shaders;
    bool builtins = false;
};

Registry& registry() {
    static Registry r;
    if (!r.builtins) {
        // Set before the call, since adding programs and shaders comes back through registry() and
        // would otherwise start the built-ins over again.
        r.builtins = true;
        detail::addBuiltinShaders();
    }
    return r;
}

// Points into the programs vector, so the result must not be kept across an addProgram that may
// grow it.
const ShaderProgram* findProgram(std::string_view name) {
    for (auto& [n, p] : registry().programs)
        if (n == name) return &p;
    return nullptr;
}
}  // namespace

Shader::Shader() = default;

Shader::~Shader() {
    release();
}

void Shader::release() {
    // Failed builds hold no program. The generation goes along with the name because a GL name
    // means something only in the context that made it.
    for (Build& b : m_Builds)
        if (b.program) detail::deleteProgramName(b.program->program, b.program->generation);
    m_Builds.clear();
}

Ref<Shader> Shader::find(std::string_view name) {
    for (auto& s : registry().shaders)
        if (s->name() == name) return Ref<Shader>(s);
    return {};
}

// An unknown program is refused before an existing shader is touched. Defining a name again
// updates the same object, so handles to it stay good and see the new options.
Ref<Shader> Shader::define(std::string name, ShaderOptions options) {
    if (!findProgram(options.program)) {
        detail::warnRender("shader \"" + name + "\" asks for the unknown program \"" + options.program +
                           "\"");
        return {};
    }
    std::shared_ptr<Shader> shader;
    for (auto& s : registry().shaders)
        if (s->name() == name) shader = s;
    if (!shader) {
        shader = makeObject<Shader>();
        shader->setName(std::move(name));
        registry().shaders.push_back(shader);
    }
    shader->m_Options = std::move(options);
    shader->rebuild();
    return Ref<Shader>(shader);
}

void Shader::addProgram(std::string name, ShaderProgram program) {
    auto& programs = registry().programs;
    for (auto& [n, p] : programs)
        if (n == name) {
            p = std::move(program);
            // Shaders on the replaced program still hold its old properties and builds, so each is
            // rebuilt; a new name needs no such step.
            for (auto& s : registry().shaders)
                if (s->m_Options.program == n) s->rebuild();
            return;
        }
    programs.emplace_back(std::move(name), std::move(program));
}

const ShaderProperty* Shader::property(std::string_view name) const {
    for (auto& p : m_Properties)
        if (p.name == name) return &p;
    return nullptr;
}

// The shader's own properties replace the program's by name and in place, or go at the end: _A and
// _B from the program with _B and _C from the options give _A, the shader's _B, then _C. Releasing
// the builds also ends the ProgramInfo pointers that program() gave out.
void Shader::rebuild() {
    m_Properties.clear();
    if (auto* program = findProgram(m_Options.program)) m_Properties = program->properties;
    for (auto& own : m_Options.properties) {
        auto it = std::find_if(m_Properties.begin(), m_Properties.end(),
                               [&](const ShaderProperty& p) { return p.name == own.name; });
        if (it != m_Properties.end())
            *it = own;
        else
            m_Properties.push_back(own);
    }
    const ShaderProgram* program = findProgram(m_Options.program);
    m_ZeroParts = program ? program->zeroParts : std::vector<std::string>();
    m_Fog = program && program->fog;
    release();
}

const detail::ProgramInfo* Shader::program(const Material* material, bool fog,
                                           const Texture* mainTexture) const {
    if (!detail::gpuReady()) return nullptr;
    // Bit 0 stands for fog left out and bit i + 1 for part i being zero: fog off with parts 0 and
    // 2 zero gives 1 + 2 + 8 = 11. The 32 bits have room for 31 parts.
    uint32_t key = m_Fog && !fog ? 1 : 0;
    for (size_t i = 0; i < m_ZeroParts.size(); ++i) {
        const std::string& name = m_ZeroParts[i];
        const ShaderProperty* own = property(name);
        if (own && own->kind == PropertyKind::Texture) {
            // A texture part counts as zero when plain white would be bound, including when its
            // picture is not on the GPU yet.
            if (detail::boundTexture(*this, material, mainTexture, name) == &Texture::white()) key |= 2u << i;
            continue;
        }
        const float value = material ? material->getFloat(name) : (own ? own->value.x : 0);
        if (value == 0) key |= 2u << i;
    }
    auto build =
        std::find_if(m_Builds.begin(), m_Builds.end(), [key](const Build& b) { return b.key == key; });
    if (build != m_Builds.end()) {
        // A failure is remembered, so the warning comes once and not at every draw; rebuild clears
        // it for another try.
        if (build->failed) return nullptr;
        // A build from another GPU generation cannot be used now, so it is dropped and compiled
        // afresh.
        if (build->program->generation == detail::gpuGeneration()) return build->program.get();
        m_Builds.erase(build);
    }
    const ShaderProgram* source = findProgram(m_Options.program);
    if (!source) return nullptr;
    std::string defines;
    if (key & 1) defines += "#define FOG_OFF\n";
    for (size_t i = 0; i < m_ZeroParts.size(); ++i)
        if (key & (2u << i)) defines += "#define " + m_ZeroParts[i] + "_ZERO\n";
    std::string error;
    uint32_t program = detail::buildProgram(defines + source->vertex, defines + source->fragment, error);
    Build& made = m_Builds.emplace_back();
    made.key = key;
    if (!program) {
        made.failed = true;
        detail::warnRender("shader \"" + name() + "\" does not build: " + error);
        return nullptr;
    }
    // The info has its own allocation, so the pointer returned stays good when m_Builds grows.
    made.program = std::make_unique<detail::ProgramInfo>();
    detail::describeProgram(program, *made.program);
    return made.program.get();
}

}  // namespace Braxo
