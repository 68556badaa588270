// The folders a bake reads: the assets folder, and beside it any number of others whose files join
// it as if they lay there (pictures that a tool draws before the bake, a test's fixtures). A file
// path is relative to whichever folder holds it, with '/' between folders; no two folders may hold
// the same path. bundles.yaml is read from the assets folder only.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Braxo::Bake {

class Sources {
  public:
    Sources() = default;
    explicit Sources(std::filesystem::path assets, std::vector<std::filesystem::path> also = {});

    const std::filesystem::path& assets() const { return m_Roots.front(); }
    const std::vector<std::filesystem::path>& roots() const { return m_Roots; }

    // Every source file, sorted, without bundles.yaml, the build's own files and hidden ones. Throws
    // SourceError when two folders hold the same path.
    std::vector<std::string> files() const;
    bool contains(const std::string& file) const;
    // Where a file is on disk: in the folder that holds it, else under the assets folder.
    std::filesystem::path locate(const std::string& file) const;

  private:
    std::vector<std::filesystem::path> m_Roots{std::filesystem::path()};
};

// The whole of a file as it lies on disk; empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);

}  // namespace Braxo::Bake
