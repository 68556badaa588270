/*
 * Turns an asset kind into a printable name and a stored byte back into a kind, refusing any value
 * past the last one.
 */
#include "engine/assets/asset_kind.h"

#include <array>

namespace Braxo {

namespace {

// Indexed by the enum's value, so the order must follow AssetKind: 4 gives "sprite-atlas".
constexpr std::array<std::string_view, kAssetKindCount> kNames = {
    "raw",   "scene", "template",  "texture", "sprite-atlas", "table",    "text",
    "audio", "clip",  "particles", "shader",  "font",         "manifest", "data",
};

}  // namespace

std::string_view assetKindName(AssetKind kind) {
    auto index = static_cast<std::size_t>(kind);
    return index < kNames.size() ? kNames[index] : std::string_view("unknown");
}

std::optional<AssetKind> assetKindFromByte(std::uint8_t value) {
    if (value >= kAssetKindCount) return std::nullopt;
    return static_cast<AssetKind>(value);
}

}  // namespace Braxo
