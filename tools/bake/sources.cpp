/*
 * Merges several folders into one set of source files, keyed by their path within their own
 * folder. files() walks the roots with the assets folder first and stops at a path held twice,
 * while contains() and locate() probe the disk root by root without that check and without leaving
 * out hidden or build files. readFile() takes a path on disk, such as locate() returns.
 */
#include "bake/sources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "bake/error.h"
#include "bake/rules.h"

namespace Braxo::Bake {

namespace fs = std::filesystem;

namespace {

void listFolder(const fs::path& root, std::map<std::string, fs::path>& out, bool main) {
    if (!fs::is_directory(root)) return;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        std::string name = it->path().filename().string();
        if (name.starts_with(".")) {
            // Skipping the entry alone would still let the walk go down into a hidden folder.
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file()) continue;
        std::string file = fs::relative(it->path(), root).generic_string();
        // Compared with the whole relative path, so these names match only directly under the
        // root.
        if (file == "CMakeLists.txt" || file == "content.cmake" || file == kRulesFile) {
            if (main) continue;
            if (file == kRulesFile)
                throw SourceError(root.string() + "/" + file, 0, "bundle rules belong in the assets folder");
        }
        auto [at, added] = out.emplace(file, root);
        if (!added)
            throw SourceError(file, 0, "is both in " + at->second.string() + " and in " + root.string());
    }
}

}  // namespace

Sources::Sources(fs::path assets, std::vector<fs::path> also) {
    // The member's initialiser already holds one empty path, which would otherwise stay at the
    // front as the assets folder.
    m_Roots.clear();
    m_Roots.push_back(std::move(assets));
    for (fs::path& root : also) m_Roots.push_back(std::move(root));
}

std::vector<std::string> Sources::files() const {
    std::map<std::string, fs::path> all;
    for (size_t i = 0; i < m_Roots.size(); ++i) listFolder(m_Roots[i], all, i == 0);
    std::vector<std::string> out;
    out.reserve(all.size());
    for (const auto& [file, root] : all) out.push_back(file);
    return out;
}

bool Sources::contains(const std::string& file) const {
    return std::any_of(m_Roots.begin(), m_Roots.end(),
                       [&](const fs::path& root) { return fs::is_regular_file(root / file); });
}

fs::path Sources::locate(const std::string& file) const {
    for (const fs::path& root : m_Roots)
        if (fs::is_regular_file(root / file)) return root / file;
    // No folder holds the file here, so readFile() on this path gives empty text.
    return assets() / file;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace Braxo::Bake
