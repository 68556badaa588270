// What the bake will make: every bundle with the entries that go into it, each entry with a
// recipe that changes whenever its bytes would, so that unchanged bundles need no work.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bake/bundle_writer.h"
#include "bake/node.h"
#include "bake/sources.h"

namespace Braxo::Bake {

class Schema;

// The bundle that ships inside the application instead of being served.
inline constexpr const char* kBootBundle = "boot";
inline constexpr const char* kManifestBundle = "Android";
inline constexpr const char* kVersionFile = "version";

struct PlannedItem {
    std::vector<std::string> paths;  // the logical paths it writes
    std::string recipe;              // everything its bytes depend on
    Where where;                     // its source
    std::function<std::vector<BundleItem>()> build;
};

struct BundlePlan {
    std::string name;
    std::vector<PlannedItem> items;
    std::vector<std::string> depends;
    Where where;  // first source that put something in it
};

struct Plan {
    std::map<std::string, BundlePlan> bundles;
};

// Reads every source and decides what goes where. Throws SourceError at the first mistake. With
// `onlyBundle`, only what goes into that bundle is planned, and bundles the game asks for are not
// checked: for tools that need one bundle of the sources.
Plan makePlan(const Sources& sources, const Schema* schema, const std::string* onlyBundle = nullptr);
Plan makePlan(const std::filesystem::path& assets, const Schema* schema);

// Every file the plan may read, relative to the folder that holds it, with '/' between folders.
std::vector<std::string> sourceFiles(const std::filesystem::path& assets);

}  // namespace Braxo::Bake
