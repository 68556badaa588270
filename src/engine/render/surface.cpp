/*
 * Turns a described look (shader, colours, numbers and textures) into a material and hands it to a
 * renderer on the same object. Looks that print to the same key text share one material through a
 * cache. The cache holds only Refs, so a material lasts only as long as something else owns it.
 */
#include "engine/render/surface.h"

#include <cstdio>
#include <unordered_map>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace Braxo {

void SurfaceFloat::describe(Type<SurfaceFloat>& type) {
    type.field("name", &SurfaceFloat::name);
    type.field("value", &SurfaceFloat::value);
}

void SurfaceColor::describe(Type<SurfaceColor>& type) {
    type.field("name", &SurfaceColor::name);
    type.field("value", &SurfaceColor::value);
}

void SurfaceTexture::describe(Type<SurfaceTexture>& type) {
    type.field("name", &SurfaceTexture::name);
    type.link("value", &SurfaceTexture::value);
    type.field("tiling", &SurfaceTexture::tiling);
}

void Surface::describe(Type<Surface>& type) {
    type.field("shader", &Surface::m_Shader);
    type.field("color", &Surface::m_Color);
    type.link("texture", &Surface::m_Texture);
    type.field("tiling", &Surface::m_Tiling);
    type.field("floats", &Surface::m_Floats);
    type.field("colors", &Surface::m_Colors);
    type.field("textures", &Surface::m_Textures);
}

// Changing the returned material changes it for all its users. Anything that affects the look must
// also go into the key, or different surfaces would share a material.
std::shared_ptr<Material> Surface::sharedMaterial() const {
    static std::unordered_map<std::string, Ref<Material>> cache;
    char buffer[160];
    auto color = [&](Color c) {
        // Four significant digits decide equality: 0.12341 and 0.12344 both print as 0.1234 and
        // share the material made first.
        std::snprintf(buffer, sizeof buffer, "%.4g,%.4g,%.4g,%.4g", c.r, c.g, c.b, c.a);
        return std::string(buffer);
    };
    std::string key = m_Shader + "|" + color(m_Color);
    if (const Texture* texture = m_Texture.get()) {
        std::snprintf(buffer, sizeof buffer, "|%u|%.4g,%.4g", texture->instanceId(), m_Tiling.x, m_Tiling.y);
        key += buffer;
    }
    // Entries are keyed in list order, so the same values listed in another order make a separate
    // material.
    for (const SurfaceFloat& f : m_Floats) {
        std::snprintf(buffer, sizeof buffer, "|%.6g", f.value);
        key += "|" + f.name + buffer;
    }
    for (const SurfaceColor& c : m_Colors) key += "|" + c.name + "=" + color(c.value);
    for (const SurfaceTexture& t : m_Textures) {
        std::snprintf(buffer, sizeof buffer, "=%u|%.4g,%.4g", t.value ? t.value->instanceId() : 0u,
                      t.tiling.x, t.tiling.y);
        key += "|" + t.name + buffer;
    }
    auto found = cache.find(key);
    if (found != cache.end())
        if (std::shared_ptr<Material> live = found->second.lock()) return live;

    auto material = Material::create(m_Shader);
    material->setName("Surface");
    material->setColor("_Color", m_Color);
    if (Texture* texture = m_Texture.get()) {
        // Wrap mode belongs to the texture, so this reaches everything else that draws with it.
        if (m_Tiling.x != 1 || m_Tiling.y != 1) texture->setWrap(WrapMode::Repeat);
        material->setTexture("_MainTex", m_Texture);
        material->setTextureScale("_MainTex", m_Tiling);
    }
    for (const SurfaceFloat& f : m_Floats) material->setFloat(f.name, f.value);
    // Runs after the main colour, so an entry named "_Color" replaces it.
    for (const SurfaceColor& c : m_Colors) material->setColor(c.name, c.value);
    for (const SurfaceTexture& t : m_Textures) {
        Texture* texture = t.value.get();
        // An unset texture is keyed as 0 and skipped here, leaving that slot as the shader has it.
        if (!texture) continue;
        if (t.tiling.x != 1 || t.tiling.y != 1) texture->setWrap(WrapMode::Repeat);
        material->setTexture(t.name, t.value);
        material->setTextureScale(t.name, t.tiling);
    }
    // Also overwrites an entry whose material has died, since its key stays in the map.
    cache[key] = Ref<Material>(material);
    return material;
}

void Surface::onCreate() {
    // Holds the textures for as long as this component lives; unset ones add a null pointer, which
    // is harmless.
    m_KeptTextures.push_back(m_Texture.lock());
    for (const SurfaceTexture& t : m_Textures) m_KeptTextures.push_back(t.value.lock());
    for (const Ref<Renderer>& renderer : gameObject().getComponents<Renderer>()) {
        // Skips renderers that already have a material and stops after filling the first one
        // without, so one surface dresses at most one renderer.
        if (renderer->sharedMaterial()) continue;
        renderer->setSharedMaterial(Ref<Material>(sharedMaterial()));
        return;
    }
}

}  // namespace Braxo
