// Where the game keeps its files, and how it writes them so that a crash or a kill in the middle
// of a write leaves the old file or the new one, never a torn one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Braxo {

// $XDG_DATA_HOME/braxo, or ~/.local/share/braxo when that is not set. Not created here.
std::filesystem::path dataFolder();

// Writes bytes to a temporary file beside path, flushes it to the disk and renames it over path.
// Creates missing folders. On failure path is untouched, the temporary file is gone and error
// (when given) says why.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error = nullptr);

// The whole file, or nothing when it cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// Renames a damaged file to "<name>.damaged-N" (the first N from 1 that is free), so that nothing
// writes over what it held. The new path, or empty when it could not be moved.
std::filesystem::path setAsideDamaged(const std::filesystem::path& path);

// The name of the temporary file that writeFileAtomically uses for path.
std::filesystem::path temporaryFileFor(const std::filesystem::path& path);

}  // namespace Braxo
