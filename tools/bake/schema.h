// The game's classes as its reflection describes them (class names, fields with their kinds,
// bindable methods, enumerations), read from a JSON dump. Scenes and templates are checked
// against it: every component class, field and handler they name must exist.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bake/node.h"

namespace Braxo::Bake {

struct SchemaField {
    std::string kind;  // the reflection's field kind: "Float", "Link", "Enum"...
    bool required = false;
    std::string enumName;
    std::string target;  // a link's class
};

struct SchemaClass {
    std::string base;
    std::map<std::string, SchemaField> fields;
    std::set<std::string> methods;
};

class Schema {
  public:
    // Throws SourceError naming the file when it is not a schema.
    static Schema load(const std::filesystem::path& file, const std::string& shownName);

    const SchemaClass* find(const std::string& name) const;
    // The field or method of a class or one of its bases.
    const SchemaField* field(const std::string& className, const std::string& field) const;
    bool hasMethod(const std::string& className, const std::string& method) const;
    const std::set<std::string>* enumValues(const std::string& name) const;
    // A class whose unqualified name is `shortName`, for hints.
    std::optional<std::string> qualified(const std::string& shortName) const;

    std::map<std::string, SchemaClass> classes;
    std::map<std::string, std::set<std::string>> enums;
};

// A link that names no object of its tree, so must name an asset ("path" or "path#part").
struct AssetLink {
    std::string written;
    Where where;
};

// Checks a resolved template (`object`) or scene (`objects`): the keys of each object, the
// classes and fields of its components, required links, and `method:` handlers against the
// components of the object they target. Without a schema only the shape is checked. Links that
// name no object of the tree go to `assetLinks`, for the planner to find among the bundles.
void checkObjects(const Node& body, bool isScene, const Schema* schema,
                  std::vector<AssetLink>* assetLinks = nullptr);

}  // namespace Braxo::Bake
