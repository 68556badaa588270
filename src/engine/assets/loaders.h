// The engine's own kind loaders. Not for use outside engine/assets/.
#pragma once

#include <array>

#include "engine/assets/asset_store.h"

namespace Braxo::detail {

std::shared_ptr<Object> loadTextAsset(std::span<const std::uint8_t> bytes, AssetLoadContext& context);
std::shared_ptr<Object> loadDataAsset(std::span<const std::uint8_t> bytes, AssetLoadContext& context);
std::shared_ptr<Object> loadSpriteSheet(std::span<const std::uint8_t> bytes, AssetLoadContext& context);
std::shared_ptr<Object> loadManifest(std::span<const std::uint8_t> bytes, AssetLoadContext& context);
std::shared_ptr<Object> loadTemplate(std::span<const std::uint8_t> bytes, AssetLoadContext& context);
std::shared_ptr<Object> loadScene(std::span<const std::uint8_t> bytes, AssetLoadContext& context);

// The table every kind starts with.
std::array<AssetLoader, kAssetKindCount> defaultAssetLoaders();

}  // namespace Braxo::detail
