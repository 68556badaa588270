// The bundle manifest: every bundle the content server holds, with the bundles it needs
// directly and in all, and a hash of its file. It travels as the single entry of the
// manifest bundle.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Braxo {

class Bundle;

struct ManifestBundle {
    std::string name;
    std::string hash;  // lower-case hexadecimal MD5 of the bundle file
    std::vector<std::string> dependencies;
    std::vector<std::string> allDependencies;  // direct and indirect, nearest first
};

class Manifest {
  public:
    static constexpr std::string_view kEntryPath = "bundlemanifest";

    // Reads the manifest entry of an opened manifest bundle.
    static std::optional<Manifest> read(const Bundle& bundle, std::string& error);
    // Reads the manifest's own text; every named dependency must be a bundle it lists.
    static std::optional<Manifest> parse(std::span<const std::uint8_t> text, std::string& error);

    // In the order of the file.
    const std::vector<ManifestBundle>& bundles() const { return m_bundles; }
    const ManifestBundle* find(std::string_view name) const;

  private:
    std::vector<ManifestBundle> m_bundles;
    std::map<std::string, std::size_t, std::less<>> m_index;
};

}  // namespace Braxo
