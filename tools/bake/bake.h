// The bake: assets/ in, and in the output folder the boot set (boot.bundle), the served files
// under server/ named by the MD5 of their logical names (every bundle, the manifest "Android"
// and the version list "version"), and index.txt listing them. Only bundles whose recipe
// changed are rebuilt; the new output replaces the old one only when the whole bake succeeds.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Braxo::Bake {

struct BakeOptions {
    std::filesystem::path assets;
    std::filesystem::path out;
    std::optional<std::filesystem::path> schema;
    std::vector<std::filesystem::path> also = {};  // more source folders, laid beside the assets folder
};

struct BakeReport {
    bool upToDate = false;             // nothing changed since the last bake; nothing was touched
    std::vector<std::string> rebuilt;  // bundles made afresh
    std::vector<std::string> kept;     // bundles carried over unchanged
};

// Throws SourceError on a mistake in the sources, leaving the previous output as it was.
BakeReport bake(const BakeOptions& options);

// The server file name of a logical file name: its lower-case hexadecimal MD5.
std::string servedName(const std::string& logicalName);

}  // namespace Braxo::Bake
