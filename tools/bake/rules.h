// bundles.yaml at the root of the assets folder: which files go into which bundle, the sprite
// atlases, and the bundles the game will ask for (so that one never goes missing).
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/node.h"

namespace Braxo::Bake {

struct BundleRule {
    std::string bundle;
    std::vector<std::string> files;  // globs over paths relative to the assets folder
    std::string extension;           // logical extension in place of the kind's own, if set
    double scale = 1;                // for pictures
    Where where;
};

struct AtlasRule {
    std::string name;  // source name of the atlas; gives <name>.png and <name>.asset
    std::string bundle;
    std::vector<std::string> sprites;  // globs of SVG files
    int padding = 2;
    int maxSide = 2048;
    double scale = 1;
    Where where;

    // Whether one of its globs takes the file; a picture may go into several atlases.
    bool takes(const std::string& file) const;
};

struct Expectation {
    std::string pattern;  // a bundle name, or a pattern over the columns of `table`
    std::string table;
    Where where;
};

struct Rules {
    std::vector<BundleRule> bundles;
    std::map<std::string, std::vector<std::string>> depends;  // bundle -> bundles it needs
    std::map<std::string, Where> dependsWhere;
    std::vector<AtlasRule> atlases;
    std::vector<Expectation> expect;

    // The first rule whose globs match the file.
    const BundleRule* ruleFor(const std::string& file) const;
    const AtlasRule* atlasFor(const std::string& file) const;
};

inline constexpr const char* kRulesFile = "bundles.yaml";

// Reads bundles.yaml; an assets folder without one has no rules.
Rules loadRules(const std::filesystem::path& assets);

// '*' matches within a folder name, '?' one character of it, '**' any run of folders.
bool globMatch(std::string_view pattern, std::string_view path);

}  // namespace Braxo::Bake
