// The versioned local cache of downloaded bundles: bytes kept under the save folder by key (the
// address or name of a bundle) and version. One version is kept a key; storing another replaces it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Braxo {

class BundleCache {
  public:
    explicit BundleCache(std::filesystem::path folder);

    bool isCached(std::string_view key, std::uint32_t version) const;
    std::optional<std::string> load(std::string_view key, std::uint32_t version) const;
    // Written by temporary file and rename, so an entry is whole or absent. False when it could not
    // be written (logged).
    bool store(std::string_view key, std::uint32_t version, std::string_view bytes);
    // Forgets every entry. False when something could not be removed (logged).
    bool clear();

  private:
    std::filesystem::path entryFile(std::string_view key, std::uint32_t version) const;

    std::filesystem::path m_Folder;
};

}  // namespace Braxo
