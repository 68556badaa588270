// YAML documents with `extends` and parameters, resolved into the plain trees that go into
// bundles. A document names its kind and may declare parameters with defaults (a default of
// ~ makes the parameter required), extend another document of its kind passing it values
// with `with`, and place other templates inside its tree as `template:` nodes.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bake/node.h"
#include "bake/sources.h"
#include "engine/assets/asset_kind.h"

namespace Braxo::Bake {

enum class DocumentKind { Scene, Template, Clip, Particles, Data, Family, Sounds, Master, IconAtlas };

// What each kind of document is called, keeps its tree under, and bakes to.
struct DocumentKindInfo {
    DocumentKind kind;
    const char* name;       // as `kind:` gives it
    const char* bodyKey;    // the key under which the document keeps its tree
    const char* extension;  // of the logical path of what it bakes to
    AssetKind asset;        // the bundle entry's kind
};
const DocumentKindInfo& documentKindInfo(DocumentKind kind);

inline const char* documentKindName(DocumentKind kind) {
    return documentKindInfo(kind).name;
}

// Every YAML source of one assets folder, loaded on first use.
class DocumentLibrary {
  public:
    explicit DocumentLibrary(std::filesystem::path root) : m_sources(std::move(root)) {}
    explicit DocumentLibrary(Sources sources) : m_sources(std::move(sources)) {}

    const Sources& sources() const { return m_sources; }
    // The document of a source name ("ui/button" for ui/button.yaml); throws SourceError at
    // `askedAt` when there is none.
    const Node& document(const std::string& name, const Where& askedAt);
    // The source file of a source name, if there is one.
    std::optional<std::string> fileOf(const std::string& name) const;
    DocumentKind kindOf(const Node& document) const;

  private:
    Sources m_sources;
    std::map<std::string, Node> m_documents;
};

struct Resolved {
    DocumentKind kind = DocumentKind::Template;
    Node body;                    // the tree under the kind's own key
    std::set<std::string> files;  // every source file that went into it
};

// Resolves a document with the given parameter values (a map, or null for none). `site` is
// where the document was asked for, for messages about missing parameters.
Resolved resolveDocument(DocumentLibrary& library, const std::string& name, const Node& args,
                         const Where& site);

inline const char* bodyKey(DocumentKind kind) {
    return documentKindInfo(kind).bodyKey;
}

// "${id}" and "$id" substitution in a text tree; exposed for pictures made from templates.
// Throws SourceError for a name not in `values`.
std::string substituteText(const std::string& text, const std::map<std::string, Node>& values,
                           const Where& where);

}  // namespace Braxo::Bake
