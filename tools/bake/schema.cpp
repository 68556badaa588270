/*
 * Turns a JSON dump of classes into lookup maps, then walks parsed scenes and templates to check
 * them against those maps. The walk goes from an object to its components, then to their field
 * values and handlers, and last to its children. One Checker holds the state of a walk: the top
 * objects, and the chain of objects down to the current one, from which relative paths are
 * resolved. The first mistake ends the walk with a SourceError at the node concerned. Links that
 * resolve to no object are collected rather than refused.
 */
#include "bake/schema.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "bake/error.h"

namespace Braxo::Bake {

namespace {

using SchemaJson = nlohmann::json;

// Deeper chains of bases than this are taken as a cycle in a damaged schema.
constexpr int kMaxDepth = 64;

// Any other key of an object is an error, so a new key must be added here before a scene or
// template can use it.
const std::set<std::string> kObjectKeys = {"name",     "active", "layer",      "tag",     "position",
                                           "rotation", "scale",  "components", "children"};

// Never returns, so callers use a pointer right after testing it for null, with no else branch.
[[noreturn]] void schemaFault(const Node& at, const std::string& message) {
    throw SourceError(at.where().file, at.where().line, message);
}

// A missing key and a value that is not a string both give "", so one test for empty covers both
// cases in load().
std::string jsonText(const SchemaJson& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Whether the object or one below it is named `name`.
bool holdsNamed(const Node& object, const std::string& name) {
    // The object itself is tested before its children, so a top object can match as well as
    // anything below it.
    if (const Node* n = object.find("name"); n && n->isScalar() && n->text() == name) return true;
    if (const Node* children = object.find("children"); children && children->isList())
        for (const Node& child : children->items())
            if (holdsNamed(child, name)) return true;
    return false;
}

// The child of an object named `name`, or none.
const Node* childNamed(const Node& object, const std::string& name) {
    const Node* children = object.find("children");
    if (!children || !children->isList()) return nullptr;
    // The loop runs on after a match, so among children of the same name the last one is taken.
    // target() picks in the same way.
    const Node* found = nullptr;
    for (const Node& child : children->items())
        if (const Node* n = child.find("name"); n && n->isScalar() && n->text() == name) found = &child;
    return found;
}

// Lives for one checkObjects() call and points into the caller's nodes, which must outlive it. A
// null `schema` limits the check to shape and target paths; a null `assetLinks` means links are
// not collected.
struct Checker {
    const Schema* schema;
    std::vector<const Node*> tops;       // the template's root, or the scene's roots
    std::vector<const Node*> ancestors;  // objects from the root down to the current one
    std::vector<AssetLink>* assetLinks;

    // Whether a link's jsonText is a path to an object of the tree, as the game resolves it: "/Top/Child"
    // from the roots, else from the component's object, ".." going up and "." staying.
    bool isObjectPath(const std::string& path) const {
        // A copy, because ".." and child steps change the chain while `ancestors` must stay as it
        // is for the rest of the walk.
        std::vector<const Node*> chain = ancestors;
        std::size_t start = 0;
        if (path.starts_with('/')) {
            std::size_t slash = path.find('/', 1);
            // For "/Top/Child" the second slash is at 4, so this takes the 3 characters "Top" and
            // the walk goes on from index 5, at "Child". With no second slash the rest of the path
            // is the name.
            std::string top = path.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
            chain.clear();
            for (const Node* t : tops)
                if (const Node* n = t->find("name"); n && n->isScalar() && n->text() == top) chain = {t};
            if (chain.empty()) return false;
            if (slash == std::string::npos) return true;
            start = slash + 1;
        }
        // The bound includes path.size(), so "A/" runs once more with an empty part, which stays
        // in place. An empty path likewise ends at the starting object.
        while (start <= path.size()) {
            std::size_t slash = path.find('/', start);
            std::string part =
                path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            if (part == "..") {
                // A chain of one holds a top object, which has no parent to go up to. The roots of
                // a scene are not joined under a common one.
                if (chain.size() < 2) return false;
                chain.pop_back();
            } else if (!part.empty() && part != ".") {
                const Node* child = childNamed(*chain.back(), part);
                if (!child) return false;
                chain.push_back(child);
            }
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        return true;
    }

    // A link left unwritten goes to an object of the tree named like its field, as the game loads it.
    bool filledByName(const std::string& field) const {
        // The search covers the whole tree from each top object, not just the part below the
        // component whose field was left out.
        for (const Node* top : tops)
            if (holdsNamed(*top, field)) return true;
        return false;
    }

    void object(const Node& node);
    void component(const Node& component, const Node& owner);
    void value(const Node& value, const Node& owner);
    void handler(const Node& reference);
    void fieldValue(const Node& value, const SchemaField& field, const std::string& name);
    const Node* target(const std::string& path, const Node& at);
};

// Checks the object's own keys first, then its components, then its children by recursion, so
// faults come up in that order.
void Checker::object(const Node& node) {
    if (!node.isMap()) schemaFault(node, "an object must be a map");
    for (const auto& [key, value] : node.members())
        if (!kObjectKeys.contains(key)) schemaFault(value, "unknown object key '" + key + "'");
    if (const Node* name = node.find("name"); name && !name->isScalar())
        schemaFault(*name, "name must be text");
    if (const Node* active = node.find("active"); active && active->type() != Node::Type::Bool)
        schemaFault(*active, "active must be true or false");
    // Must come before the components are checked: target() and isObjectPath() take the last entry
    // as the object holding the component. The matching pop comes after the children, so a sibling
    // starts from its own parent's chain.
    ancestors.push_back(&node);
    if (const Node* components = node.find("components")) {
        if (!components->isList()) schemaFault(*components, "components must be a list");
        for (const Node& c : components->items()) component(c, node);
    }
    if (const Node* children = node.find("children")) {
        if (!children->isList()) schemaFault(*children, "children must be a list of objects");
        for (const Node& child : children->items()) object(child);
    }
    ancestors.pop_back();
}

// Works in two passes: the first goes over the keys that are written, the second over the fields
// of the class and its bases, to find required ones that are not.
void Checker::component(const Node& c, const Node& owner) {
    if (!c.isMap()) schemaFault(c, "a component must be a map with a 'class'");
    const Node* className = c.find("class");
    if (!className || !className->isString()) schemaFault(c, "a component needs 'class'");
    const std::string& name = className->asString();
    if (schema && !schema->find(name)) {
        // A class written without its namespace gets a hint: 'Spark' is answered with 'Game.Spark'
        // if the schema holds that name.
        auto hint = schema->qualified(name);
        schemaFault(*className,
                    "unknown class '" + name + "'" + (hint ? " (did you mean '" + *hint + "'?)" : ""));
    }
    for (const auto& [key, v] : c.members()) {
        if (key == "class") continue;
        // Accepted on a component of any class, so it is handled before the schema lookup, which
        // would refuse it unless the class had a field of that name.
        if (key == "enabled") {
            if (v.type() != Node::Type::Bool) schemaFault(v, "enabled must be true or false");
            continue;
        }
        if (schema) {
            const SchemaField* field = schema->field(name, key);
            if (!field) schemaFault(v, "class '" + name + "' has no field '" + key + "'");
            // The kind is checked before the value is considered as a link. A link with '#', such
            // as "a/b.png#c", is collected without a look at the tree, while one like "../Top" is
            // collected if no object is found there.
            fieldValue(v, *field, key);
            // A shader is linked by its name, which no tree or bundle holds.
            if (assetLinks && field->kind == "Link" && field->target != "Braxo.Shader" && v.isString() &&
                !v.asString().empty() &&
                (v.asString().find('#') != std::string::npos || !isObjectPath(v.asString())))
                assetLinks->push_back({v.asString(), v.where()});
        }
        // Runs with or without a schema, since handlers may sit at any depth in a value and their
        // keys and targets can be checked without one.
        value(v, owner);
    }
    if (!schema) return;
    const SchemaClass* k = schema->find(name);
    // Climbs from the class through its bases, so inherited required links count too. It ends at a
    // class with no base, because load() refuses an empty class name and find("") then gives null.
    for (int depth = 0; k && depth < kMaxDepth; ++depth, k = schema->find(k->base)) {
        for (const auto& [fieldName, field] : k->fields) {
            const Node* given = c.find(fieldName);
            // Leaving the field out and writing null differ. If a required `icon` is not written,
            // an object named "icon" anywhere in the tree satisfies it; `icon: null` fails even
            // when such an object exists.
            if (field.required && (!given || given->isNull()) && !(!given && filledByName(fieldName)))
                schemaFault(*className, "required link '" + fieldName + "' of '" + name + "' is left empty");
        }
    }
}

// Needs a schema, and component() calls it only when there is one. Kinds not listed here, "Link"
// among them, pass unchecked. A whole number is accepted for a Float or Double, but a fraction is
// refused for the Int and UInt kinds.
void Checker::fieldValue(const Node& v, const SchemaField& field, const std::string& name) {
    using T = Node::Type;
    const std::string& kind = field.kind;
    bool ok = true;
    if (kind == "Bool")
        ok = v.type() == T::Bool;
    else if (kind.starts_with("Int") || kind.starts_with("UInt"))
        ok = v.type() == T::Int;
    else if (kind == "Float" || kind == "Double")
        ok = v.type() == T::Int || v.type() == T::Float;
    else if (kind == "String")
        ok = v.isScalar();
    else if (kind == "Enum" && v.isString()) {
        // Null means the schema does not describe this enumeration; the value is then let through.
        const auto* values = schema->enumValues(field.enumName);
        if (values && !values->contains(v.asString()))
            schemaFault(
                v, "'" + v.asString() + "' is not a value of " + field.enumName + " (field '" + name + "')");
    }
    if (!ok) schemaFault(v, "field '" + name + "' is " + kind + " but is given " + std::string(v.typeName()));
}

void Checker::value(const Node& v, const Node& owner) {
    if (v.isMap()) {
        // The key "method" is what makes a map a handler. The search stops there, so a map inside
        // its `args` is not taken for another handler.
        if (v.find("method")) {
            handler(v);
            return;
        }
        for (const auto& [key, member] : v.members()) value(member, owner);
    } else if (v.isList()) {
        for (const Node& item : v.items()) value(item, owner);
    }
}

// "Child/Grandchild" from the owner, ".." for its parent, "/Root/Child" from the template's root or
// a scene's roots; an empty path is the owner itself.
const Node* Checker::target(const std::string& path, const Node& at) {
    // Follows the same steps as isObjectPath(), but throws with the part that failed, because a
    // handler's target has to be an object of the tree.
    std::vector<const Node*> chain = ancestors;  // ends with the object that holds the handler
    std::size_t start = 0;
    if (path.starts_with('/')) {
        std::size_t slash = path.find('/', 1);
        std::string top = path.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
        const Node* found = nullptr;
        for (const Node* candidate : tops)
            if (const Node* n = candidate->find("name"); n && n->text() == top) found = candidate;
        if (!found)
            schemaFault(at, "target '" + path + "' names no object ('" + top + "' is not at the top)");
        chain = {found};
        if (slash == std::string::npos) return found;
        start = slash + 1;
    }
    // An empty path skips the loop and gives the last entry of the chain, the object that holds
    // the handler. "A/" ends at A, as nothing follows the slash.
    while (start < path.size()) {
        std::size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part == "..") {
            // At a top object there is no parent left, so ".." is an error here.
            if (chain.size() < 2) schemaFault(at, "target '" + path + "' leaves the tree");
            chain.pop_back();
        } else if (!part.empty() && part != ".") {
            const Node* found = nullptr;
            if (const Node* children = chain.back()->find("children"))
                for (const Node& child : children->items())
                    if (const Node* n = child.find("name"); n && n->text() == part) found = &child;
            if (!found) schemaFault(at, "target '" + path + "' names no object ('" + part + "' is missing)");
            chain.push_back(found);
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return chain.back();
}

// Expects a map that has "method", which value() has tested, so the lookup is used without a null
// check.
void Checker::handler(const Node& reference) {
    const Node* method = reference.find("method");
    if (!method->isString()) schemaFault(*method, "method must name a method");
    for (const auto& [key, v] : reference.members())
        if (key != "method" && key != "target" && key != "args")
            schemaFault(v, "unknown handler key '" + key + "'");
    std::string path;
    if (const Node* t = reference.find("target")) {
        if (!t->isString()) schemaFault(*t, "target must be an object path");
        path = t->asString();
    }
    // Resolved before the schema test, so a wrong target path is reported even when there is no
    // schema to check the method against.
    const Node* object = target(path, reference);
    if (!schema) return;
    // One component with the method is enough, and it may inherit it from a base. An object
    // without components has nothing to match and ends in the error below.
    std::vector<std::string> classes;
    if (const Node* components = object->find("components"))
        for (const Node& c : components->items())
            if (const Node* k = c.find("class"); k && k->isString()) classes.push_back(k->asString());
    for (const std::string& k : classes)
        if (schema->hasMethod(k, method->asString())) return;
    schemaFault(*method, "no component of '" + (path.empty() ? std::string("this object") : path) +
                             "' has a handler '" + method->asString() + "'");
}

}  // namespace

Schema Schema::load(const std::filesystem::path& file, const std::string& shownName) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SourceError(shownName, 0, "schema file cannot be read");
    // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
    // test reports under the shown name.
    SchemaJson root = SchemaJson::parse(in, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("classes") || !root["classes"].is_array())
        throw SourceError(shownName, 0, "schema is not a JSON object with a 'classes' list");
    Schema schema;
    for (const SchemaJson& k : root["classes"]) {
        std::string name = k.is_object() ? jsonText(k, "name") : std::string();
        if (name.empty()) throw SourceError(shownName, 0, "a class of the schema has no name");
        // Creates the entry on first use. A name that comes twice shares one entry: the later base
        // replaces the earlier one, and fields and methods are merged.
        SchemaClass& out = schema.classes[name];
        out.base = jsonText(k, "base");
        if (k.contains("fields") && k["fields"].is_array())
            for (const SchemaJson& f : k["fields"]) {
                if (!f.is_object() || jsonText(f, "name").empty())
                    throw SourceError(shownName, 0, "a field of '" + name + "' has no name");
                SchemaField& field = out.fields[jsonText(f, "name")];
                field.kind = jsonText(f, "kind");
                field.enumName = jsonText(f, "enum");
                field.target = jsonText(f, "target");
                // Only a JSON true makes a field required; a missing key, a number or a string
                // counts as false.
                field.required =
                    f.contains("required") && f["required"].is_boolean() && f["required"].get<bool>();
            }
        if (k.contains("methods") && k["methods"].is_array())
            for (const SchemaJson& m : k["methods"])
                if (m.is_string()) out.methods.insert(m.get<std::string>());
    }
    if (root.contains("enums") && root["enums"].is_array())
        for (const SchemaJson& e : root["enums"]) {
            if (!e.is_object() || jsonText(e, "name").empty() || !e.contains("values") ||
                !e["values"].is_array())
                throw SourceError(shownName, 0, "an enumeration of the schema is malformed");
            // An enumeration listed twice gets the values of both lists.
            auto& values = schema.enums[jsonText(e, "name")];
            for (const SchemaJson& v : e["values"])
                if (v.is_string()) values.insert(v.get<std::string>());
        }
    return schema;
}

// Takes the full name exactly as the dump spells it. The pointer leads into `classes`, so it is
// good only as long as the schema and that entry exist.
const SchemaClass* Schema::find(const std::string& name) const {
    auto it = classes.find(name);
    return it == classes.end() ? nullptr : &it->second;
}

// The search starts at the class itself, so a field declared again in a derived class hides the
// one in its base. Null is also the answer when a base is not in the schema.
const SchemaField* Schema::field(const std::string& className, const std::string& name) const {
    std::string current = className;
    for (int depth = 0; depth < kMaxDepth && !current.empty(); ++depth) {
        const SchemaClass* k = find(current);
        if (!k) return nullptr;
        if (auto it = k->fields.find(name); it != k->fields.end()) return &it->second;
        current = k->base;
    }
    return nullptr;
}

// Climbs the bases as field() does; a class or base that the schema lacks gives false.
bool Schema::hasMethod(const std::string& className, const std::string& method) const {
    std::string current = className;
    for (int depth = 0; depth < kMaxDepth && !current.empty(); ++depth) {
        const SchemaClass* k = find(current);
        if (!k) return false;
        if (k->methods.contains(method)) return true;
        current = k->base;
    }
    return false;
}

// Null stands for an unknown enumeration, as distinct from a known one with no values.
const std::set<std::string>* Schema::enumValues(const std::string& name) const {
    auto it = enums.find(name);
    return it == enums.end() ? nullptr : &it->second;
}

std::optional<std::string> Schema::qualified(const std::string& shortName) const {
    // The dot keeps the match to a whole last part: "Button" fits "Ui.Button" but not
    // "Ui.IconButton". If several classes fit, the first in name order is returned.
    for (const auto& [name, k] : classes)
        if (name.ends_with("." + shortName)) return name;
    return std::nullopt;
}

// A template's body is its one top object, while a scene's body is a list of them.
void checkObjects(const Node& body, bool isScene, const Schema* schema, std::vector<AssetLink>* assetLinks) {
    Checker checker{schema, {}, {}, assetLinks};
    if (!isScene) {
        checker.tops.push_back(&body);
        checker.object(body);
        return;
    }
    // All roots are gathered before the first is checked, because a path such as "/Hud" or a link
    // filled by name may refer to a root that comes later in the list.
    for (const Node& object : body.items()) checker.tops.push_back(&object);
    for (const Node& object : body.items()) checker.object(object);
}

}  // namespace Braxo::Bake
