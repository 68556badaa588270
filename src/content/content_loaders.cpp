#include "content/content_loaders.h"

#include "engine/assets/asset_store.h"
#include "engine/assets/asset_types.h"
#include "engine/base/json.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace Braxo::Sys {

namespace {

std::shared_ptr<Object> loadTexture(std::span<const std::uint8_t> bytes, AssetLoadContext& context) {
    std::string error;
    std::shared_ptr<Texture> texture = Texture::fromPng(bytes, error);
    if (!texture) context.error(error);
    return texture;
}

// Sheets count their rectangles from the texture's top left; sprites from its bottom left.
AssetLoader withSpriteParts(AssetLoader sheetLoader) {
    return [sheetLoader](std::span<const std::uint8_t> bytes,
                         AssetLoadContext& context) -> std::shared_ptr<Object> {
        std::shared_ptr<Object> asset = sheetLoader(bytes, context);
        auto* sheet = dynamic_cast<SpriteSheetAsset*>(asset.get());
        if (!sheet) return asset;
        Ref<Texture> texture = sheet->texture().as<Texture>();
        if (!texture) return asset;
        const SpriteSheet& rects = sheet->sheet();
        for (const SpriteRect& rect : rects.sprites) {
            Rect area(float(rect.x), float(rects.height - rect.y - rect.height), float(rect.width),
                      float(rect.height));
            Vector4 border(float(rect.borderLeft), float(rect.borderBottom), float(rect.borderRight),
                           float(rect.borderTop));
            std::shared_ptr<Sprite> sprite =
                Sprite::create(texture, area, {rect.pivotX, rect.pivotY}, 100, border);
            sprite->setName(rect.name);
            context.addPart(rect.name, sprite);
        }
        return asset;
    };
}

// {"kind": "data", "data": {"shader": "Braxo/UI", "texture": "assets/.../page.png", "color": "#rrggbb"}}
std::shared_ptr<Object> readMaterial(std::span<const std::uint8_t> bytes, AssetLoadContext& context) {
    Json::ParseResult parsed =
        Json::parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!parsed.ok()) {
        context.error("not JSON: " + parsed.error);
        return nullptr;
    }
    const Json* body = parsed.value.find("data");
    if (!body) body = &parsed.value;
    std::string shader = "Braxo/UI";
    if (const Json* name = body->find("shader"); name && name->isString()) shader = name->asString();
    std::shared_ptr<Material> material = Material::create(shader);
    if (const Json* texture = body->find("texture"); texture && texture->isString())
        material->setTexture(context.load(texture->asString()).as<Texture>());
    return material;
}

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
    if (!hasAssetLoader(AssetKind::Texture)) registerAssetLoader(AssetKind::Texture, loadTexture);
    registerAssetLoader(AssetKind::SpriteAtlas, withSpriteParts(assetLoader(AssetKind::SpriteAtlas)));
    registerAssetLoader(AssetKind::Data, withMaterials(assetLoader(AssetKind::Data)));
}

}  // namespace Braxo::Sys
