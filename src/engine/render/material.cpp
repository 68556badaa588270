#include "engine/render/material.h"

namespace Braxo {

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
    return create(shader);
}

std::shared_ptr<Material> Material::copy(const Material& other) {
    auto material = makeObject<Material>();
    material->setName(other.name());
    material->m_Shader = other.m_Shader;
    material->m_Queue = other.m_Queue;
    material->m_Values = other.m_Values;
    return material;
}

void Material::setShader(Ref<Shader> shader) {
    m_Shader = std::move(shader);
}

int Material::renderQueue() const {
    if (m_Queue >= 0) return m_Queue;
    if (auto s = m_Shader.get()) return s->renderQueue();
    return kGeometryQueue;
}

bool Material::hasProperty(std::string_view name) const {
    auto s = m_Shader.get();
    return s && s->hasProperty(name);
}

const Material::PropertyValue* Material::value(std::string_view name) const {
    for (auto& v : m_Values)
        if (v.name == name) return &v;
    return nullptr;
}

Material::PropertyValue& Material::slot(std::string_view name, PropertyKind kind) {
    for (auto& v : m_Values)
        if (v.name == name) return v;
    PropertyValue v;
    v.name = std::string(name);
    v.kind = kind;
    if (kind == PropertyKind::Texture) v.value = {1, 1, 0, 0};
    if (auto s = m_Shader.get())
        if (auto* p = s->property(name); p && p->kind == kind) v.value = p->value;
    m_Values.push_back(std::move(v));
    return m_Values.back();
}

Vector4 Material::read(std::string_view name, PropertyKind kind, Vector4 fallback) const {
    if (auto* v = value(name)) return v->value;
    if (auto s = m_Shader.get())
        if (auto* p = s->property(name)) return p->value;
    (void)kind;
    return fallback;
}

Color Material::color(std::string_view name) const {
    Vector4 v = read(name, PropertyKind::Color, {0, 0, 0, 0});
    return {v.x, v.y, v.z, v.w};
}

void Material::setColor(std::string_view name, Color value) {
    slot(name, PropertyKind::Color).value = {value.r, value.g, value.b, value.a};
}

float Material::getFloat(std::string_view name) const {
    return read(name, PropertyKind::Float, {}).x;
}

void Material::setFloat(std::string_view name, float value) {
    slot(name, PropertyKind::Float).value = {value, 0, 0, 0};
}

Vector4 Material::vector(std::string_view name) const {
    return read(name, PropertyKind::Vector, {});
}

void Material::setVector(std::string_view name, Vector4 value) {
    slot(name, PropertyKind::Vector).value = value;
}

Ref<Texture> Material::texture(std::string_view name) const {
    if (auto* v = value(name)) return Ref<Texture>(v->texture);
    return {};
}

void Material::setTexture(std::string_view name, const Ref<Texture>& texture) {
    slot(name, PropertyKind::Texture).texture = texture.lock();
}

Vector2 Material::textureScale(std::string_view name) const {
    Vector4 v = read(name, PropertyKind::Texture, {1, 1, 0, 0});
    return {v.x, v.y};
}

void Material::setTextureScale(std::string_view name, Vector2 scale) {
    auto& v = slot(name, PropertyKind::Texture).value;
    v.x = scale.x;
    v.y = scale.y;
}

Vector2 Material::textureOffset(std::string_view name) const {
    Vector4 v = read(name, PropertyKind::Texture, {1, 1, 0, 0});
    return {v.z, v.w};
}

void Material::setTextureOffset(std::string_view name, Vector2 offset) {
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
            if (other.value(p.name)) continue;
            PropertyValue& v = slot(p.name, p.kind);
            v.kind = p.kind;
            v.value = p.value;
            v.texture.reset();
        }
    for (auto& theirs : other.m_Values) {
        if (!all && !(shader && shader->hasProperty(theirs.name))) continue;
        PropertyValue& v = slot(theirs.name, theirs.kind);
        v = theirs;
    }
}

}  // namespace Braxo
