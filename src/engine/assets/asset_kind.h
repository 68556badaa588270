// What an entry of a bundle holds, so that a loader knows how to read its bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Braxo {

enum class AssetKind : std::uint8_t {
    Raw = 0,      // bytes for whoever asks
    Scene,        // JSON object tree of a scene
    Template,     // JSON object tree to instantiate
    Texture,      // PNG picture
    SpriteAtlas,  // JSON sprite rectangles over a texture of the same bundle
    Table,        // comma- or tab-separated text
    Text,         // UTF-8 text
    Audio,        // sound file
    Clip,         // JSON animation clip
    Particles,    // JSON particle system
    Shader,       // shader source text
    Font,         // font file
    Manifest,     // JSON list of bundles and their dependencies
    Data,         // JSON record
};

inline constexpr int kAssetKindCount = 14;

std::string_view assetKindName(AssetKind kind);
std::optional<AssetKind> assetKindFromByte(std::uint8_t value);

}  // namespace Braxo
