/*
 * Loads YAML documents by name and resolves one into a plain tree with no parameters, bases or
 * templates left to look up. The library finds, checks and caches the files. The resolver binds
 * parameters, lays a document's body over that of the one it extends, then replaces template uses
 * by the template's tree, calling itself for every document it meets. One stack of open names
 * serves both kinds of nesting and stops circles. Nearly every error names the file and line that
 * caused it, which is why nodes carry their place with them.
 */
#include "bake/documents.h"

#include <array>
#include <fstream>
#include <sstream>

#include "bake/error.h"
#include "bake/sources.h"
#include "bake/yaml_source.h"

namespace Braxo::Bake {

namespace fs = std::filesystem;

namespace {

// Five kinds share this set, so the check in kindOf can't tell a scene's keys from a clip's;
// resolve reads the body from the one key that belongs to the kind.
const std::set<std::string> kDocumentKeys = {"kind",   "bundle",  "depends", "path", "extends",   "with",
                                             "params", "objects", "object",  "clip", "particles", "data"};
const std::set<std::string> kFamilyKeys = {"kind",    "template", "table", "name",    "bundle",
                                           "depends", "path",     "drawn", "pictures"};
const std::set<std::string> kSoundsKeys = {"kind", "table", "list", "clip", "bundle", "output"};
const std::set<std::string> kMasterKeys = {"kind", "class", "path", "bundle", "arrays", "records"};
const std::set<std::string> kIconAtlasKeys = {"kind",     "path",   "bundle",  "table",
                                              "template", "sprite", "texture", "material",
                                              "shader",   "scale",  "drawn",   "pictures"};

// One row per kind, found by the kind's number in documentKindInfo. A new kind needs its row at
// the matching position and a larger array size.
struct KindEntry {
    DocumentKindInfo info;
    const std::set<std::string>* keys;  // the top-level keys a document of the kind may have
};

// In the order of DocumentKind. Families, sound lists and icon atlases bake to what their members are.
const std::array<KindEntry, 9> kDocumentKinds = {{
    {{DocumentKind::Scene, "scene", "objects", ".scene", AssetKind::Scene}, &kDocumentKeys},
    {{DocumentKind::Template, "template", "object", ".prefab", AssetKind::Template}, &kDocumentKeys},
    {{DocumentKind::Clip, "clip", "clip", ".clip", AssetKind::Clip}, &kDocumentKeys},
    {{DocumentKind::Particles, "particles", "particles", ".particles", AssetKind::Particles}, &kDocumentKeys},
    {{DocumentKind::Data, "data", "data", ".asset", AssetKind::Data}, &kDocumentKeys},
    {{DocumentKind::Family, "family", "template", ".asset", AssetKind::Data}, &kFamilyKeys},
    {{DocumentKind::Sounds, "sounds", "template", ".asset", AssetKind::Data}, &kSoundsKeys},
    {{DocumentKind::Master, "master", "arrays", ".asset", AssetKind::Data}, &kMasterKeys},
    {{DocumentKind::IconAtlas, "icon_atlas", "template", ".asset", AssetKind::Data}, &kIconAtlasKeys},
}};

bool identifierChar(char c, bool first) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || (!first && c >= '0' && c <= '9');
}

// "$name" standing alone, or empty.
std::string wholeReference(const std::string& text) {
    // "$size" gives "size"; "$9", "$a b" and "$$" give an empty string and are left to
    // substituteText.
    if (text.size() < 2 || text[0] != '$' || !identifierChar(text[1], true)) return {};
    for (std::size_t i = 2; i < text.size(); ++i)
        if (!identifierChar(text[i], false)) return {};
    return text.substr(1);
}

// Returns a copy of the tree with references replaced. A string that is nothing but a reference
// takes on the value with its type, so a number stays a number and a map can be passed whole; a
// reference inside longer text becomes text. Map keys are left alone, and values put in are not
// searched again.
Node substitute(const Node& node, const std::map<std::string, Node>& values) {
    if (node.isString()) {
        // "-$name" standing alone is the number negated: the mirror image of a placement.
        const bool negated = node.asString().starts_with("-$");
        // The minus sign is cut off first, so "-$x" is looked up as "x".
        std::string name = wholeReference(negated ? node.asString().substr(1) : node.asString());
        if (!name.empty()) {
            auto it = values.find(name);
            if (it == values.end())
                throw SourceError(node.where().file, node.where().line, "unknown parameter '$" + name + "'");
            Node copy = it->second;
            // A parameter of 35 becomes -35 and one of 1.5 becomes -1.5; text, lists and maps have
            // no negative and are refused.
            if (negated) {
                if (copy.type() == Node::Type::Int)
                    copy = Node::integer(-copy.asInt(), node.where());
                else if (copy.type() == Node::Type::Float)
                    copy = Node::number(-copy.asFloat(), node.where());
                else
                    throw SourceError(node.where().file, node.where().line,
                                      "'-$" + name + "' needs a number, not " + std::string(copy.typeName()));
            }
            // The copy takes the place of the reference, so a later error points at the document
            // using the value and not at where the value was written.
            copy.setWhere(node.where());
            return copy;
        }
        // Text without a dollar sign goes back as the same node, with its place intact.
        if (node.asString().find('$') == std::string::npos) return node;
        return Node::string(substituteText(node.asString(), values, node.where()), node.where());
    }
    Node out = node;
    if (node.isList()) {
        for (auto& item : out.items()) item = substitute(item, values);
    } else if (node.isMap()) {
        for (auto& [key, value] : out.members()) value = substitute(value, values);
    }
    return out;
}

// The member that identifies an item of a list for merging, if every item has one.
const char* listKey(const Node& list) {
    // "name" is tried before "class", and a single item without the key rules it out for the whole
    // list. An empty list has no key, so laying one over a base list replaces it and thereby
    // clears it.
    for (const char* key : {"name", "class"}) {
        bool all = !list.items().empty();
        // The map test must come before find, which makes sense only on a map; the && stops at the
        // first thing amiss.
        for (const Node& item : list.items())
            all = all && item.isMap() && item.find(key) && item.find(key)->isScalar();
        if (all) return key;
    }
    return nullptr;
}

// Lays `over` on `base`: maps merge member by member, lists of named objects or of
// components merge by name or class, anything else is replaced.
Node merge(const Node& base, const Node& over) {
    // Members that the overlay doesn't mention stay as they are in the base, and new ones are
    // added.
    if (base.isMap() && over.isMap()) {
        Node out = base;
        for (const auto& [key, value] : over.members()) {
            const Node* old = out.find(key);
            out.set(key, old ? merge(*old, value) : value);
        }
        return out;
    }
    if (base.isList() && over.isList()) {
        const char* key = listKey(base);
        const char* overKey = listKey(over);
        // Both lists must be identified by the same key; a list of names laid over a list of
        // classes replaces it whole.
        if (key && overKey && std::string_view(key) == overKey) {
            Node out = base;
            for (const Node& item : over.items()) {
                std::string id = item.find(key)->text();
                bool merged = false;
                // Matches keep the base's position and the rest go to the end: Icon and Badge laid
                // over Title and Icon give Title, the merged Icon, Badge.
                for (Node& old : out.items()) {
                    if (old.find(key)->text() == id) {
                        old = merge(old, item);
                        merged = true;
                        break;
                    }
                }
                if (!merged) out.items().push_back(item);
            }
            return out;
        }
    }
    return over;
}

// Carries the state of one resolution through its recursive calls, so a fresh one is made for each
// resolveDocument call.
class Resolver {
  public:
    explicit Resolver(DocumentLibrary& library) : m_library(library) {}

    Resolved resolve(const std::string& name, const Node& args, const Where& site);

  private:
    void expandTemplates(Node& body, DocumentKind kind);
    void expandObject(Node& object);

    DocumentLibrary& m_library;
    // Names being resolved right now, outermost first; resolve adds and removes its own.
    std::vector<std::string> m_stack;
    // Every file read so far, nested documents included; it only grows.
    std::set<std::string> m_files;
};

// The order matters: parameters are bound first, the base is resolved with them, the own body goes
// on top, and templates are expanded last. The site is the place that asked for the document, used
// for errors the asker has to mend.
Resolved Resolver::resolve(const std::string& name, const Node& args, const Where& site) {
    // If A extends B and B extends A, the second call for A finds it still open and throws. Using
    // a template twice side by side is fine, because its name is taken off after the first use.
    for (const std::string& open : m_stack)
        if (open == name)
            throw SourceError(site.file, site.line, "'" + name + "' extends or contains itself");
    const Node& doc = m_library.document(name, site);
    m_files.insert(doc.where().file);
    DocumentKind kind = m_library.kindOf(doc);
    if (kind == DocumentKind::Family || kind == DocumentKind::Sounds || kind == DocumentKind::Master ||
        kind == DocumentKind::IconAtlas)
        throw SourceError(site.file, site.line,
                          "'" + name + "' is a family, not a document that can be used here");
    m_stack.push_back(name);

    std::map<std::string, Node> values;
    const Node* params = doc.find("params");
    if (params && !params->isMap())
        throw SourceError(params->where().file, params->where().line,
                          "params must be a map of names to defaults");
    // Arguments go in ahead of the defaults. One that the document doesn't declare is an error, so
    // a misspelt name can't pass unnoticed.
    if (args.isMap()) {
        for (const auto& [key, value] : args.members()) {
            if (!params || !params->find(key))
                throw SourceError(value.where().file, value.where().line,
                                  "'" + name + "' has no parameter '" + key + "'");
            values[key] = value;
        }
    }
    if (params) {
        for (const auto& [key, fallback] : params->members()) {
            if (values.contains(key)) continue;
            // A null default marks a parameter that must be given. An argument that is itself null
            // counts as given, as it is already among the values.
            if (fallback.isNull())
                throw SourceError(site.file, site.line, "missing parameter '" + key + "' of '" + name + "'");
            values[key] = fallback;
        }
    }

    Node body;
    bool haveBody = false;
    if (const Node* extends = doc.find("extends")) {
        if (!extends->isString())
            throw SourceError(extends->where().file, extends->where().line, "extends must name a document");
        const Node* with = doc.find("with");
        // The values handed to the base may use this document's own parameters, so they are filled
        // in here, before the base binds them.
        Node baseArgs = with ? substitute(*with, values) : Node::null(extends->where());
        if (with && !with->isMap())
            throw SourceError(with->where().file, with->where().line,
                              "with must be a map of parameter values");
        // The base comes back with its templates already expanded, so this document's body can
        // override objects inside them by name.
        Resolved base = resolve(extends->asString(), baseArgs, extends->where());
        if (base.kind != kind)
            throw SourceError(extends->where().file, extends->where().line,
                              "'" + name + "' is a " + documentKindName(kind) + " but extends '" +
                                  extends->asString() + "', a " + documentKindName(base.kind));
        body = std::move(base.body);
        haveBody = true;
    } else if (const Node* with = doc.find("with")) {
        throw SourceError(with->where().file, with->where().line, "with is given but nothing is extended");
    }
    // With a base, the own body may be left out; the document then differs from it by its
    // parameter values alone.
    if (const Node* own = doc.find(bodyKey(kind))) {
        Node mine = substitute(*own, values);
        body = haveBody ? merge(body, mine) : std::move(mine);
        haveBody = true;
    }
    if (!haveBody)
        throw SourceError(doc.where().file, doc.where().line,
                          "a " + std::string(documentKindName(kind)) + " needs '" + bodyKey(kind) + "'");
    // Must run before the name leaves the stack, or a template that contains itself would recurse
    // without end.
    expandTemplates(body, kind);
    // Not reached when something throws, which does no harm since the resolver is given up with
    // the failed call.
    m_stack.pop_back();
    // The file set is copied as it stands now; the outermost call returns last, so its result has
    // all of them.
    return {kind, std::move(body), m_files};
}

// A template's body is one object and a scene's a list of them. Other kinds have no objects and
// pass through unchanged.
void Resolver::expandTemplates(Node& body, DocumentKind kind) {
    if (kind == DocumentKind::Template) {
        expandObject(body);
    } else if (kind == DocumentKind::Scene) {
        if (!body.isList())
            throw SourceError(body.where().file, body.where().line, "objects must be a list of objects");
        for (Node& object : body.items()) expandObject(object);
    }
}

// An object given as `template: name` with `with:` values becomes that template's tree with
// the node's other members laid over it.
void Resolver::expandObject(Node& object) {
    if (!object.isMap())
        throw SourceError(object.where().file, object.where().line, "an object must be a map");
    if (const Node* use = object.find("template")) {
        if (!use->isString())
            throw SourceError(use->where().file, use->where().line, "template must name a template");
        const Node* with = object.find("with");
        // These values need no substitution here: they are part of a body in which resolve has
        // already replaced the references.
        Node args = with ? *with : Node::null(use->where());
        Resolved inner = resolve(use->asString(), args, use->where());
        if (inner.kind != DocumentKind::Template)
            throw SourceError(use->where().file, use->where().line,
                              "'" + use->asString() + "' is not a template");
        // Worked on as a copy because the object itself is overwritten below. Left in, "template"
        // and "with" would come back through the merge and be expanded a second time when another
        // document extends this one.
        Node over = object;
        over.erase("template");
        over.erase("with");
        object = merge(inner.body, over);
    } else if (object.find("with")) {
        const Node& with = *object.find("with");
        throw SourceError(with.where().file, with.where().line, "with is given but no template is used");
    }
    // Children are visited after the merge, so those added by the node that uses the template are
    // expanded as well. Children that came from the template are already plain, and the visit
    // changes nothing in them.
    if (Node* children = object.find("children")) {
        if (!children->isList())
            throw SourceError(children->where().file, children->where().line,
                              "children must be a list of objects");
        for (Node& child : children->items()) expandObject(child);
    }
}

}  // namespace

const DocumentKindInfo& documentKindInfo(DocumentKind kind) {
    const KindEntry& entry = kDocumentKinds[static_cast<size_t>(kind)];
    // Catches a table and an enum that have drifted apart, which would otherwise hand out another
    // kind's name and extension.
    if (entry.info.kind != kind) throw std::logic_error("the table of document kinds is out of order");
    return entry.info;
}

std::optional<std::string> DocumentLibrary::fileOf(const std::string& name) const {
    // If both files exist, the .yaml one wins.
    for (const char* extension : {".yaml", ".yml"}) {
        if (m_sources.contains(name + extension)) return name + extension;
    }
    return std::nullopt;
}

// Reads each file once and answers later requests from the cache. resolve holds on to the returned
// reference while nested calls load more documents, so the cache must not move its elements when
// it grows.
const Node& DocumentLibrary::document(const std::string& name, const Where& askedAt) {
    if (auto it = m_documents.find(name); it != m_documents.end()) return it->second;
    auto file = fileOf(name);
    if (!file)
        throw SourceError(askedAt.file, askedAt.line,
                          "no document '" + name + "' (looked for " + name + ".yaml)");
    Node doc = loadYaml(readFile(m_sources.locate(*file)), *file);
    if (!doc.isMap()) throw SourceError(*file, 1, "a document must be a map with a 'kind'");
    // Called for its checks alone, so that a document with a bad kind or an unknown key never gets
    // into the cache.
    kindOf(doc);
    return m_documents.emplace(name, std::move(doc)).first->second;
}

DocumentKind DocumentLibrary::kindOf(const Node& doc) const {
    const Node* kind = doc.find("kind");
    const std::string& file = doc.where().file;
    if (!kind || !kind->isString()) throw SourceError(file, doc.where().line, "a document needs 'kind'");
    const KindEntry* found = nullptr;
    for (const KindEntry& k : kDocumentKinds)
        if (kind->asString() == k.info.name) found = &k;
    if (!found) {
        // Lists the kinds for the message with commas and an "or" before the last: "scene,
        // template, ... master or icon_atlas".
        std::string known;
        for (const KindEntry& k : kDocumentKinds)
            known += std::string(known.empty()                  ? ""
                                 : &k == &kDocumentKinds.back() ? " or "
                                                                : ", ") +
                     k.info.name;
        throw SourceError(file, kind->where().line,
                          "unknown kind '" + kind->asString() + "' (" + known + ")");
    }
    // Refusing keys outside the kind's set turns a misspelt key into an error with its line, where
    // it would otherwise have no effect.
    for (const auto& [key, value] : doc.members())
        if (!found->keys->contains(key))
            throw SourceError(file, value.where().line, "unknown key '" + key + "'");
    return found->info.kind;
}

Resolved resolveDocument(DocumentLibrary& library, const std::string& name, const Node& args,
                         const Where& site) {
    return Resolver(library).resolve(name, args, site);
}

// Here a name needs braces: with n as 3, "$$5 ${n}" gives "$5 3", while "icon_$n" stays as it is.
std::string substituteText(const std::string& text, const std::map<std::string, Node>& values,
                           const Where& where) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '$') {
            out += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '$') {
            out += '$';
            // Steps over the second sign so that it can't open a reference: "$${n}" comes out as
            // "${n}".
            ++i;
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '{') {
            std::size_t close = text.find('}', i + 2);
            if (close == std::string::npos) throw SourceError(where.file, where.line, "'${' is never closed");
            std::string name = text.substr(i + 2, close - i - 2);
            auto it = values.find(name);
            if (it == values.end())
                throw SourceError(where.file, where.line, "unknown parameter '${" + name + "}'");
            // A list or map has no single text to put in the middle of a string; it can be passed
            // only by a reference standing alone.
            if (!it->second.isScalar())
                throw SourceError(where.file, where.line,
                                  "parameter '" + name + "' is not text and cannot be embedded");
            out += it->second.text();
            // Goes on after the brace, so dollar signs within the inserted value are not read as
            // references.
            i = close;
            continue;
        }
        out += '$';
    }
    return out;
}

}  // namespace Braxo::Bake
