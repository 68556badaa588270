// One bundle of the asset sources baked in memory by the real bake, for programs that need a few
// templates of the kit without a whole content build.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Braxo::Shot {

struct BakedBundle {
    std::vector<std::uint8_t> bytes;  // the bundle file
    std::string digest;               // changes whenever the bytes would
};

// Throws the bake's SourceError on a mistake in the sources, and std::runtime_error when nothing
// goes into a bundle of that name.
BakedBundle bakeBundle(const std::filesystem::path& assets, const std::string& bundle);

}  // namespace Braxo::Shot
