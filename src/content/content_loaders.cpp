/*
 * Teaches the asset store's data loader to read materials. A wrapper around the existing loader
 * sends paths ending in ".mat" to a JSON reader and passes every other entry on unchanged.
 * Installing it swaps the wrapper in for the loader it wraps, once per process.
 */
#include "content/content_loaders.h"

#include "engine/assets/asset_store.h"
#include "engine/assets/asset_types.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace Braxo::Sys {

namespace {

// {"kind": "data", "data": {"shader": "Braxo/UI", "texture": "assets/.../page.png", "color": "#rrggbb"}}
std::shared_ptr<Object> readMaterial(std::span<const std::uint8_t> bytes, AssetLoadContext& context) {
    Json::ParseResult parsed =
        Json::parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!parsed.ok()) {
        context.error("not JSON: " + parsed.error);
        return nullptr;
    }
    // Both forms are accepted: the fields under "data", or directly at the top level.
    const Json* body = parsed.value.find("data");
    if (!body) body = &parsed.value;
    std::string shader = "Braxo/UI";
    if (const Json* name = body->find("shader"); name && name->isString()) shader = name->asString();
    // A shader name that is not found falls back to "Braxo/UI", so a material is still made.
    std::shared_ptr<Material> material =
        Shader::find(shader) ? Material::create(shader) : Material::create("Braxo/UI");
    if (const Json* texture = body->find("texture"); texture && texture->isString())
        material->setTexture(context.load(texture->asString()).as<Texture>());
    if (const Json* color = body->find("color"); color && color->isString()) {
        // A bad colour is reported, but the material is kept with the colour it was created with.
        if (auto parsed = parseHtmlColor(color->asString()))
            material->setColor(*parsed);
        else
            context.error("not a colour: " + color->asString());
    }
    return material;
}

// The wrapped loader is captured by value, so the returned function does not depend on this call's
// argument.
AssetLoader withMaterials(AssetLoader dataLoader) {
    return [dataLoader](std::span<const std::uint8_t> bytes,
                        AssetLoadContext& context) -> std::shared_ptr<Object> {
        if (context.path().ends_with(".mat")) return readMaterial(bytes, context);
        return dataLoader(bytes, context);
    };
}

}  // namespace

void installContentLoaders() {
    static bool s_installed = false;
    if (s_installed) return;
    s_installed = true;
    // The current loader is fetched before the new one is registered, so the wrapper holds the
    // earlier loader and not itself.
    registerAssetLoader(AssetKind::Data, withMaterials(assetLoader(AssetKind::Data)));
}

}  // namespace Braxo::Sys
