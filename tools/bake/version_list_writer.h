// Writes the version list as the MS-NRBF stream that the game reads: a cVersionData root
// whose four members point to a string array and three Int32 arrays.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/version_list.h"

namespace Braxo::Bake {

// The code library the stream says defines cVersionData; readers ignore it.
inline constexpr std::string_view kVersionLibrary =
    "Braxo, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

std::vector<std::uint8_t> writeVersionList(std::span<const VersionRecord> records,
                                           std::string_view library = kVersionLibrary);

}  // namespace Braxo::Bake
