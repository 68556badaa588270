/*
 * Reads the rules file in the assets folder into a Rules value, and answers which bundle rule or
 * atlas takes a given path. loadRules walks the parsed YAML with small checking helpers that throw
 * SourceError at the offending node, so the first mistake ends the load and no half-filled Rules
 * is returned. The lookups then try the loaded globs in the order they were written, so an earlier
 * entry wins over a later one.
 */
#include "bake/rules.h"

#include <fstream>
#include <set>
#include <sstream>

#include "bake/error.h"
#include "bake/yaml_source.h"

namespace Braxo::Bake {

namespace {

[[noreturn]] void fault(const Node& at, const std::string& message) {
    throw SourceError(at.where().file, at.where().line, message);
}

// Turns a misspelt key into an error at that key's value instead of a setting silently ignored.
void onlyKeys(const Node& map, const std::set<std::string>& keys) {
    if (!map.isMap()) fault(map, "expected a map");
    for (const auto& [key, value] : map.members())
        if (!keys.contains(key)) fault(value, "unknown key '" + key + "'");
}

// An optional key that is absent gives an empty string, while one written with a null value is an
// error. Any other scalar is accepted, so a number can serve as a name.
std::string text(const Node& map, const char* key, bool required) {
    const Node* value = map.find(key);
    if (!value) {
        if (required) fault(map, std::string("'") + key + "' is missing");
        return {};
    }
    if (!value->isScalar() || value->isNull()) fault(*value, std::string("'") + key + "' must be text");
    return value->text();
}

std::vector<std::string> texts(const Node& map, const char* key) {
    std::vector<std::string> out;
    const Node* value = map.find(key);
    if (!value) return out;
    // A lone string stands for a list of one.
    if (value->isString()) return {value->asString()};
    if (!value->isList()) fault(*value, std::string("'") + key + "' must be a list");
    for (const Node& item : value->items()) {
        if (!item.isScalar() || item.isNull())
            fault(item, std::string("items of '") + key + "' must be text");
        out.push_back(item.text());
    }
    return out;
}

// Both bounds are inclusive. The fallback is returned unchecked, so callers must pick one inside
// the range.
double number(const Node& map, const char* key, double fallback, double low, double high) {
    const Node* value = map.find(key);
    if (!value) return fallback;
    if (value->type() != Node::Type::Int && value->type() != Node::Type::Float)
        fault(*value, std::string("'") + key + "' must be a number");
    if (value->asFloat() < low || value->asFloat() > high)
        fault(*value, std::string("'") + key + "' is out of range");
    return value->asFloat();
}

const Node* list(const Node& root, const char* key) {
    const Node* value = root.find(key);
    if (value && !value->isList()) fault(*value, std::string("'") + key + "' must be a list");
    return value;
}

// Matches the whole path by recursion, each call consuming the front of the pattern. '**' crosses
// folders, while '*' and '?' stay within one.
bool match(std::string_view p, std::string_view s) {
    if (p.empty()) return s.empty();
    if (p.starts_with("**")) {
        std::string_view rest = p.substr(2);
        if (rest.empty()) return true;
        if (rest.starts_with("/")) rest.remove_prefix(1);
        for (std::size_t i = 0; i <= s.size(); ++i)
            if ((i == 0 || s[i - 1] == '/') && match(rest, s.substr(i))) return true;
        return false;
    }
    if (p.front() == '*') {
        for (std::size_t i = 0; i <= s.size(); ++i) {
            if (match(p.substr(1), s.substr(i))) return true;
            if (i < s.size() && s[i] == '/') break;
        }
        return false;
    }
    // Checked after the stars because they can match nothing; from here on a character is needed.
    if (s.empty()) return false;
    if (p.front() == '?') return s.front() != '/' && match(p.substr(1), s.substr(1));
    return p.front() == s.front() && match(p.substr(1), s.substr(1));
}

}  // namespace

bool globMatch(std::string_view pattern, std::string_view path) {
    return match(pattern, path);
}

// The pointer refers into `bundles`, so it holds only while that list is unchanged. Null means no
// rule takes the file.
const BundleRule* Rules::ruleFor(const std::string& file) const {
    for (const BundleRule& rule : bundles)
        for (const std::string& glob : rule.files)
            if (globMatch(glob, file)) return &rule;
    return nullptr;
}

bool AtlasRule::takes(const std::string& file) const {
    for (const std::string& glob : sprites)
        if (globMatch(glob, file)) return true;
    return false;
}

const AtlasRule* Rules::atlasFor(const std::string& file) const {
    for (const AtlasRule& atlas : atlases)
        for (const std::string& glob : atlas.sprites)
            if (globMatch(glob, file)) return &atlas;
    return nullptr;
}

Rules loadRules(const std::filesystem::path& assets) {
    Rules rules;
    std::ifstream in(assets / kRulesFile, std::ios::binary);
    // A rules file that can't be opened counts as no rules, as does an empty one below.
    if (!in) return rules;
    std::stringstream content;
    content << in.rdbuf();
    Node root = loadYaml(content.str(), kRulesFile);
    if (root.isNull()) return rules;
    onlyKeys(root, {"bundles", "atlases", "expect"});
    if (const Node* bundles = list(root, "bundles")) {
        for (const Node& item : bundles->items()) {
            onlyKeys(item, {"bundle", "files", "depends", "ext", "scale"});
            BundleRule rule;
            rule.bundle = text(item, "bundle", true);
            rule.files = texts(item, "files");
            rule.extension = text(item, "ext", false);
            rule.scale = number(item, "scale", 1, 0.01, 16);
            rule.where = item.where();
            // Keyed by bundle name, so several rules for one bundle add to the same dependencies.
            for (const std::string& dependency : texts(item, "depends")) {
                rules.depends[rule.bundle].push_back(dependency);
                rules.dependsWhere.emplace(rule.bundle, item.where());
            }
            rules.bundles.push_back(std::move(rule));
        }
    }
    if (const Node* atlases = list(root, "atlases")) {
        for (const Node& item : atlases->items()) {
            onlyKeys(item, {"name", "bundle", "sprites", "padding", "max", "scale"});
            AtlasRule atlas;
            atlas.name = text(item, "name", true);
            atlas.bundle = text(item, "bundle", true);
            atlas.sprites = texts(item, "sprites");
            // The range is checked before the cast, which drops any fraction: 2.9 becomes 2.
            atlas.padding = static_cast<int>(number(item, "padding", 2, 0, 64));
            atlas.maxSide = static_cast<int>(number(item, "max", 2048, 16, 8192));
            atlas.scale = number(item, "scale", 1, 0.01, 16);
            atlas.where = item.where();
            rules.atlases.push_back(std::move(atlas));
        }
    }
    if (const Node* expect = list(root, "expect")) {
        for (const Node& item : expect->items()) {
            Expectation e;
            e.where = item.where();
            // A plain scalar is short for an entry with only a name.
            if (item.isScalar()) {
                e.pattern = item.text();
            } else {
                onlyKeys(item, {"name", "table"});
                e.pattern = text(item, "name", true);
                e.table = text(item, "table", false);
            }
            rules.expect.push_back(std::move(e));
        }
    }
    return rules;
}

}  // namespace Braxo::Bake
