/*
 * Turns the manifest's JSON into a list of bundle records with an index by name. The work is done
 * in two passes: the first reads each record and registers its name, the second checks the
 * dependency names against the finished index, so a bundle may name one listed after it. The first
 * problem ends the parse with a message in `error` and no manifest, so callers never see a partly
 * filled one.
 */
#include "engine/assets/manifest.h"

#include <nlohmann/json.hpp>

#include <set>

#include "engine/assets/bundle.h"

namespace Braxo {

namespace {

using RawJson = nlohmann::json;

// A missing key is a failure too: a bundle with no dependencies must still write an empty list. On
// failure `out` may hold the names read so far.
bool readNames(const RawJson& record, const char* key, std::vector<std::string>& out) {
    auto it = record.find(key);
    if (it == record.end() || !it->is_array()) return false;
    for (const RawJson& name : *it) {
        if (!name.is_string()) return false;
        out.push_back(name.get<std::string>());
    }
    return true;
}

}  // namespace

std::optional<Manifest> Manifest::read(const Bundle& bundle, std::string& error) {
    auto bytes = bundle.read(kEntryPath, error);
    if (!bytes) return std::nullopt;
    return parse(*bytes, error);
}

std::optional<Manifest> Manifest::parse(std::span<const std::uint8_t> text, std::string& error) {
    // The last argument turns exceptions off; bad text comes back as a discarded value, tested
    // next.
    RawJson root = RawJson::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("bundles") ||
        !root["bundles"].is_array()) {
        error = "manifest is not a JSON object with a 'bundles' list";
        return std::nullopt;
    }
    Manifest manifest;
    auto& names = manifest.m_index;
    for (const RawJson& record : root["bundles"]) {
        ManifestBundle bundle;
        // The order matters: operator[] on a const JSON object needs the key to exist, so each
        // contains() guards the access after it.
        bool ok = record.is_object() && record.contains("name") && record["name"].is_string() &&
                  record.contains("hash") && record["hash"].is_string() &&
                  readNames(record, "dependencies", bundle.dependencies) &&
                  readNames(record, "all", bundle.allDependencies);
        if (!ok) {
            // The record number counts from zero, since it equals the number of records already
            // accepted.
            error = "manifest record " + std::to_string(manifest.m_bundles.size()) + " is malformed";
            return std::nullopt;
        }
        bundle.name = record["name"].get<std::string>();
        bundle.hash = record["hash"].get<std::string>();
        if (bundle.name.empty() || names.contains(bundle.name)) {
            error = "manifest lists bundle '" + bundle.name + "' twice or without a name";
            return std::nullopt;
        }
        // The index holds positions, not pointers, so it survives the growth of the vector and
        // copies of the manifest. It is filled before the push, while size() is still the new
        // record's position and its name has not been moved away.
        manifest.m_index.emplace(bundle.name, manifest.m_bundles.size());
        manifest.m_bundles.push_back(std::move(bundle));
    }
    for (const ManifestBundle& bundle : manifest.m_bundles) {
        std::set<std::string_view> all(bundle.allDependencies.begin(), bundle.allDependencies.end());
        for (const auto* list : {&bundle.dependencies, &bundle.allDependencies}) {
            for (const std::string& name : *list) {
                if (!names.contains(name) || name == bundle.name) {
                    error =
                        "manifest: bundle '" + bundle.name + "' needs '" + name + "', which it does not list";
                    return std::nullopt;
                }
            }
        }
        // With dependencies [B], an "all" of [B, C] passes and an "all" of [C] is refused.
        for (const std::string& name : bundle.dependencies) {
            if (!all.contains(name)) {
                error =
                    "manifest: bundle '" + bundle.name + "' lists '" + name + "' as direct but not in all";
                return std::nullopt;
            }
        }
    }
    return manifest;
}

// The result points into m_bundles, so it must not outlive the manifest.
const ManifestBundle* Manifest::find(std::string_view name) const {
    auto it = m_index.find(name);
    return it == m_index.end() ? nullptr : &m_bundles[it->second];
}

}  // namespace Braxo
