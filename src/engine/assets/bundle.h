// An opened bundle file: its name, the bundles it needs, and its entries by lower-case path.
// Opening checks every length and checksum, so a truncated or garbled file is refused with a
// message instead of being read.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_kind.h"

namespace Braxo {

struct BundleEntry {
    std::string path;  // lower case, folders joined by '/', with extension
    AssetKind kind = AssetKind::Raw;
    bool deflated = false;
    std::uint64_t offset = 0;      // from the start of the data block
    std::uint64_t storedSize = 0;  // bytes in the file
    std::uint64_t size = 0;        // bytes once inflated
    std::uint32_t checksum = 0;    // CRC-32 of the inflated bytes
};

class Bundle {
  public:
    // Takes the whole file. On failure returns nothing and says why in `error`.
    static std::optional<Bundle> open(std::vector<std::uint8_t> bytes, std::string& error);

    const std::string& name() const { return m_name; }
    const std::vector<std::string>& dependencies() const { return m_dependencies; }
    // Sorted by path.
    const std::vector<BundleEntry>& entries() const { return m_entries; }

    // Paths are matched without regard to ASCII letter case.
    const BundleEntry* find(std::string_view path) const;
    bool contains(std::string_view path) const { return find(path) != nullptr; }

    // The entry's bytes, inflated and checked against its checksum.
    std::optional<std::vector<std::uint8_t>> read(const BundleEntry& entry, std::string& error) const;
    std::optional<std::vector<std::uint8_t>> read(std::string_view path, std::string& error) const;

    // Whether both were opened from the same file, byte for byte.
    bool sameFile(const Bundle& other) const { return m_bytes == other.m_bytes; }

  private:
    Bundle() = default;

    std::vector<std::uint8_t> m_bytes;
    std::size_t m_dataStart = 0;
    std::string m_name;
    std::vector<std::string> m_dependencies;
    std::vector<BundleEntry> m_entries;
};

// CRC-32 (the zlib polynomial) of some bytes, as the bundle format uses it.
std::uint32_t bundleChecksum(std::span<const std::uint8_t> bytes);

}  // namespace Braxo
