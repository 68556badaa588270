/*
 * Turns bundle bytes into textures and sprite atlases. registerRenderLoaders hands one loader per
 * asset kind to the store; a loader that cannot go on reports why through its context and returns
 * null. The atlas loader fetches its texture through that same context, then registers its sprites
 * both in the atlas and as named parts of the asset.
 */
#include "engine/render/render_loaders.h"

#include "engine/assets/asset_store.h"
#include "engine/assets/sprite_sheet.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace Braxo {

namespace {

std::shared_ptr<Object> loadTexture(std::span<const std::uint8_t> bytes, AssetLoadContext& context) {
    std::string error;
    std::shared_ptr<Texture> texture = Texture::fromPng(bytes, error);
    if (!texture) {
        context.error("not a picture: " + error);
        return nullptr;
    }
    return texture;
}

std::shared_ptr<Object> loadAtlas(std::span<const std::uint8_t> bytes, AssetLoadContext& context) {
    std::string error;
    std::optional<SpriteSheet> sheet = SpriteSheet::parse(bytes, error);
    if (!sheet) {
        context.error(error);
        return nullptr;
    }
    // The load can give nothing or an asset of another kind; the one check after the cast catches
    // both.
    Ref<Texture> texture = context.load(sheet->texture).as<Texture>();
    if (!texture) {
        context.error("its texture '" + sheet->texture + "' is not a picture of this bundle");
        return nullptr;
    }
    if (texture->width() != sheet->width || texture->height() != sheet->height)
        context.error("its texture is " + std::to_string(texture->width()) + " x " +
                      std::to_string(texture->height()) + " pixels, the sheet says " +
                      std::to_string(sheet->width) + " x " + std::to_string(sheet->height));
    auto atlas = SpriteAtlas::create(texture);
    for (const SpriteRect& s : sheet->sprites) {
        // The border vector runs left, bottom, right, top.
        Ref<Sprite> sprite = atlas->add(
            s.name, s.x, s.y, s.width, s.height, {s.pivotX, s.pivotY},
            Vector4(float(s.borderLeft), float(s.borderBottom), float(s.borderRight), float(s.borderTop)));
        // An empty handle from add registers no part.
        if (std::shared_ptr<Sprite> kept = sprite.lock()) context.addPart(s.name, kept);
    }
    return atlas;
}

}  // namespace

void registerRenderLoaders() {
    registerAssetLoader(AssetKind::Texture, loadTexture);
    registerAssetLoader(AssetKind::SpriteAtlas, loadAtlas);
}

}  // namespace Braxo
