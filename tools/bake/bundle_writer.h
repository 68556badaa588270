// Writes a bundle file in the layout the engine's reader checks.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_kind.h"

namespace Braxo::Bake {

struct BundleItem {
    std::string path;  // lower-case logical path
    AssetKind kind = AssetKind::Raw;
    std::vector<std::uint8_t> bytes;
    bool compress = true;  // deflated when that makes it smaller
};

// Entries are written sorted by path; paths must be distinct.
std::vector<std::uint8_t> writeBundle(std::string_view name, std::span<const std::string> dependencies,
                                      std::vector<BundleItem> items);

}  // namespace Braxo::Bake
