/*
 * Keeps a material's property values as overrides on top of its shader's defaults. Names become
 * numbers through one table shared by the program, and setters write through slot(), which makes
 * an entry the first time a property is set. Reads try that entry, then the shader's default, then
 * a fallback. Entries are appended and never removed or reordered here, so a position stays good
 * while an address may not; watched materials report that through one common counter.
 */
#include "engine/render/material.h"

#include <deque>
#include <unordered_map>

namespace Braxo {

namespace {
// Every property name seen, by number. The names sit in a deque so that the keys of the index,
// which point into them, stay good as it grows.
struct PropertyNames {
    // Position is the number, so "_MainTex" is 2. Reordering the list moves values to other places
    // in m_KnownAt.
    std::deque<std::string> names{"", "_Color", "_MainTex", "_FlashColor", "_FlashPower", "_Outline"};
    std::unordered_map<std::string_view, uint32_t> index;
    PropertyNames() {
        for (uint32_t i = 0; i < names.size(); ++i) index.emplace(names[i], i);
    }
};

// Built on first use, so a PropertyId made during static initialisation in another file finds the
// table ready.
PropertyNames& propertyNames() {
    static PropertyNames table;
    return table;
}

// One counter for all watched materials: a change in one makes holders of addresses into the
// others look again too.
uint64_t g_WatchedChanges = 0;
}  // namespace

PropertyId::PropertyId(std::string_view name) {
    PropertyNames& table = propertyNames();
    if (auto at = table.index.find(name); at != table.index.end()) {
        m_Index = at->second;
        return;
    }
    // The number is read before the name is added, so the first name outside the starting six gets
    // 6.
    m_Index = uint32_t(table.names.size());
    // The key must view the string stored in the deque, not the argument, whose characters may be
    // gone after the call.
    table.index.emplace(table.names.emplace_back(name), m_Index);
}

const std::string& PropertyId::name() const {
    return propertyNames().names[m_Index];
}

Material::~Material() {
    if (m_Watched) ++g_WatchedChanges;
}

uint64_t Material::watchedChanges() {
    return g_WatchedChanges;
}

std::shared_ptr<Material> Material::create(Ref<Shader> shader) {
    auto material = makeObject<Material>();
    material->m_Shader = shader ? shader : Shader::find("Braxo/Unlit");
    if (auto s = material->m_Shader.get()) material->setName(s->name());
    return material;
}

std::shared_ptr<Material> Material::create(std::string_view shaderName) {
    Ref<Shader> shader = Shader::find(shaderName);
    if (!shader)
        detail::warnRender("material asks for the unknown shader \"" + std::string(shaderName) + "\"");
    // An unknown name leaves the reference empty, and the other overload then falls back to the
    // unlit shader.
    return create(shader);
}

std::shared_ptr<Material> Material::copy(const Material& other) {
    auto material = makeObject<Material>();
    material->setName(other.name());
    material->m_Shader = other.m_Shader;
    material->m_Queue = other.m_Queue;
    material->m_Values = other.m_Values;
    // Holds positions, not addresses, so it fits the copied values as it is; the two must be
    // copied together.
    material->m_KnownAt = other.m_KnownAt;
    return material;
}

void Material::setShader(Ref<Shader> shader) {
    if (m_Watched) ++g_WatchedChanges;
    m_Shader = std::move(shader);
}

int Material::renderQueue() const {
    // Zero counts as a queue that was set; only negative numbers defer to the shader.
    if (m_Queue >= 0) return m_Queue;
    if (auto s = m_Shader.get()) return s->renderQueue();
    return kGeometryQueue;
}

bool Material::hasProperty(PropertyId name) const {
    auto s = m_Shader.get();
    return s && s->hasProperty(name.name());
}

int Material::find(PropertyId name) const {
    if (name.index() < PropertyId::kKnown) return m_KnownAt[name.index()];
    for (size_t i = 0; i < m_Values.size(); ++i)
        if (m_Values[i].id == name) return int(i);
    return -1;
}

// The pointer lasts until the next new property is added, which may move the vector.
const Material::PropertyValue* Material::value(PropertyId name) const {
    const int at = find(name);
    return at >= 0 ? &m_Values[size_t(at)] : nullptr;
}

// The kind matters only when the entry is made: an existing one is returned with the kind it
// already has.
Material::PropertyValue& Material::slot(PropertyId name, PropertyKind kind) {
    if (const int at = find(name); at >= 0) return m_Values[size_t(at)];
    PropertyValue v;
    v.name = name.name();
    v.id = name;
    v.kind = kind;
    // Scale 1 and offset 0, so setting just a texture leaves its coordinates unchanged.
    if (kind == PropertyKind::Texture) v.value = {1, 1, 0, 0};
    if (auto s = m_Shader.get())
        if (auto* p = s->property(v.name); p && p->kind == kind) v.value = p->value;
    // Must run before the push: the size now is the position the value will take.
    if (name.index() < PropertyId::kKnown) m_KnownAt[name.index()] = int16_t(m_Values.size());
    if (m_Watched) ++g_WatchedChanges;
    m_Values.push_back(std::move(v));
    return m_Values.back();
}

Vector4 Material::read(PropertyId name, Vector4 fallback) const {
    if (auto* v = value(name)) return v->value;
    if (auto s = m_Shader.get())
        if (auto* p = s->property(name.name())) return p->value;
    return fallback;
}

Color Material::color(PropertyId name) const {
    Vector4 v = read(name, {0, 0, 0, 0});
    return {v.x, v.y, v.z, v.w};
}

void Material::setColor(PropertyId name, Color value) {
    slot(name, PropertyKind::Color).value = {value.r, value.g, value.b, value.a};
}

float Material::getFloat(PropertyId name) const {
    return read(name, {}).x;
}

void Material::setFloat(PropertyId name, float value) {
    slot(name, PropertyKind::Float).value = {value, 0, 0, 0};
}

Vector4 Material::vector(PropertyId name) const {
    return read(name, {});
}

void Material::setVector(PropertyId name, Vector4 value) {
    slot(name, PropertyKind::Vector).value = value;
}

Ref<Texture> Material::texture(PropertyId name) const {
    if (auto* v = value(name)) return Ref<Texture>(v->texture);
    return {};
}

void Material::setTexture(PropertyId name, const Ref<Texture>& texture) {
    slot(name, PropertyKind::Texture).texture = texture.lock();
}

Vector2 Material::textureScale(PropertyId name) const {
    Vector4 v = read(name, {1, 1, 0, 0});
    return {v.x, v.y};
}

// Writes x and y only; the offset in z and w keeps its value or the shader's default.
void Material::setTextureScale(PropertyId name, Vector2 scale) {
    auto& v = slot(name, PropertyKind::Texture).value;
    v.x = scale.x;
    v.y = scale.y;
}

Vector2 Material::textureOffset(PropertyId name) const {
    Vector4 v = read(name, {1, 1, 0, 0});
    return {v.z, v.w};
}

void Material::setTextureOffset(PropertyId name, Vector2 offset) {
    auto& v = slot(name, PropertyKind::Texture).value;
    v.z = offset.x;
    v.w = offset.y;
}

void Material::copyPropertiesFrom(const Material& other, bool all) {
    const Shader* shader = m_Shader.get();
    // Defaults of the other shader count as its values too.
    if (const Shader* theirs = other.m_Shader.get())
        for (auto& p : theirs->properties()) {
            if (!all && !(shader && shader->hasProperty(p.name))) continue;
            const PropertyId id(p.name);
            // A value set on the other material wins over its shader's default and is copied by
            // the second loop.
            if (other.value(id)) continue;
            PropertyValue& v = slot(id, p.kind);
            // slot() leaves the kind of an existing entry alone, so it is overwritten here. The
            // texture is dropped as well, or one set earlier would outlive the copied default.
            v.kind = p.kind;
            v.value = p.value;
            v.texture.reset();
        }
    for (auto& theirs : other.m_Values) {
        if (!all && !(shader && shader->hasProperty(theirs.name))) continue;
        PropertyValue& v = slot(theirs.id, theirs.kind);
        v = theirs;
    }
}

}  // namespace Braxo
