// The version list "version": every downloadable bundle with its version and size, as a
// .NET binary serialisation (MS-NRBF) stream whose root is one Braxo.Sys.cVersionData.
// Only the records such a stream needs are read, each length checked against the bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Braxo {

inline constexpr std::string_view kVersionDataClass = "Braxo.Sys.cVersionData";

struct VersionRecord {
    std::string name;
    std::int32_t ver = 0;
    std::int32_t size = 0;  // bytes
    std::int32_t hash = 0;  // carried, never interpreted
};

// Reads the list in file order; entries whose name is null are left out. A stream that is
// damaged, or whose root is not a cVersionData with four parallel arrays, gives nothing and
// the reason in `error`.
std::optional<std::vector<VersionRecord>> readVersionList(std::span<const std::uint8_t> bytes,
                                                          std::string& error);

}  // namespace Braxo
