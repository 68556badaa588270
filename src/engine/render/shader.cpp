#include "engine/render/shader.h"

#include "engine/base/log.h"
#include "engine/render/gpu.h"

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
        r.builtins = true;
        detail::addBuiltinShaders();
    }
    return r;
}

const ShaderProgram* findProgram(std::string_view name) {
    for (auto& [n, p] : registry().programs)
        if (n == name) return &p;
    return nullptr;
}
}  // namespace

Shader::Shader() = default;

Shader::~Shader() {
    if (m_Program) detail::deleteProgramName(m_Program->program, m_Program->generation);
}

Ref<Shader> Shader::find(std::string_view name) {
    for (auto& s : registry().shaders)
        if (s->name() == name) return Ref<Shader>(s);
    return {};
}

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
            for (auto& s : registry().shaders)
                if (s->m_Options.program == n) s->rebuild();
            return;
        }
    programs.emplace_back(std::move(name), std::move(program));
}

bool Shader::hasProgram(std::string_view name) {
    return findProgram(name) != nullptr;
}

std::vector<Ref<Shader>> Shader::all() {
    std::vector<Ref<Shader>> out;
    for (auto& s : registry().shaders) out.emplace_back(s);
    return out;
}

const ShaderProperty* Shader::property(std::string_view name) const {
    for (auto& p : m_Properties)
        if (p.name == name) return &p;
    return nullptr;
}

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
    if (m_Program) detail::deleteProgramName(m_Program->program, m_Program->generation);
    m_Program.reset();
    m_Failed = false;
}

const detail::ProgramInfo* Shader::program() const {
    if (!detail::gpuReady() || m_Failed) return nullptr;
    if (m_Program && m_Program->generation == detail::gpuGeneration()) return m_Program.get();
    const ShaderProgram* source = findProgram(m_Options.program);
    if (!source) return nullptr;
    std::string error;
    uint32_t program = detail::buildProgram(source->vertex, source->fragment, error);
    if (!program) {
        m_Failed = true;
        detail::warnRender("shader \"" + name() + "\" does not build: " + error);
        return nullptr;
    }
    m_Program = std::make_unique<detail::ProgramInfo>();
    detail::describeProgram(program, *m_Program);
    return m_Program.get();
}

}  // namespace Braxo
