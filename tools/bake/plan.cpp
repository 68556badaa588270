/*
 * Walks the asset sources and decides what goes into each bundle, leaving pictures undrawn: each
 * output becomes an item with its logical paths, a recipe that stands for its content, and a
 * function that makes the bytes when called. Planner::run fixes the order: files first, then
 * atlases, which need the pictures that families set aside, then bundle dependencies, and last the
 * links, which need the paths, sprites and dependencies found before. The steps share the plan,
 * the rules and a table cache. A plan may be limited to one bundle, which skips the checks that
 * need the others.
 */
#include "bake/plan.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "bake/documents.h"
#include "bake/effect_rules.h"
#include "bake/error.h"
#include "bake/icon_atlases.h"
#include "bake/master_tables.h"
#include "bake/md5.h"
#include "bake/name_format.h"
#include "bake/picture.h"
#include "bake/rules.h"
#include "bake/schema.h"
#include "bake/sounds.h"
#include "bake/sources.h"
#include "bake/stage_rules.h"
#include "bake/table.h"
#include "bake/yaml_source.h"
#include "engine/base/text.h"

namespace Braxo::Bake {

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::ordered_json;

std::vector<std::uint8_t> planBytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// Only a dot after the last slash counts, so "a.b/c" comes back whole and "a/b.tar.gz" loses just
// ".gz".
std::string stem(const std::string& file) {
    std::size_t slash = file.rfind('/');
    std::size_t dot = file.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return file;
    return file.substr(0, dot);
}

std::string extensionOf(const std::string& file) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so a bare name is taken whole;
    // baseName relies on the same.
    std::string base = file.substr(file.rfind('/') + 1);
    std::size_t dot = base.rfind('.');
    return dot == std::string::npos ? std::string() : lowerAscii(base.substr(dot));
}

std::string baseName(const std::string& name) {
    return name.substr(name.rfind('/') + 1);
}

// The logical path of a source name: under "assets/", lower case, with the given extension.
std::string logicalPath(const std::string& name, const std::string& extension) {
    return lowerAscii("assets/" + name + extension);
}

// Recursive. The ordered JSON type keeps members in source order, so the text hashed into a recipe
// is stable, and reordering the keys of a document changes it.
Json toJson(const Node& node) {
    switch (node.type()) {
        case Node::Type::Null:
            return nullptr;
        case Node::Type::Bool:
            return node.asBool();
        case Node::Type::Int:
            return node.asInt();
        case Node::Type::Float:
            return node.asFloat();
        case Node::Type::String:
            return node.asString();
        case Node::Type::List: {
            Json list = Json::array();
            for (const Node& item : node.items()) list.push_back(toJson(item));
            return list;
        }
        case Node::Type::Map: {
            Json map = Json::object();
            for (const auto& [key, value] : node.members()) map[key] = toJson(value);
            return map;
        }
    }
    return nullptr;
}

// The ${name} parameters that an SVG template uses.
std::set<std::string> svgParameters(const std::string& svg) {
    std::set<std::string> out;
    static const std::regex reference("\\$\\{([A-Za-z_][A-Za-z0-9_]*)\\}");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), reference); it != std::sregex_iterator();
         ++it)
        out.insert((*it)[1].str());
    return out;
}

// A parameter whose value is null counts as one the user of the document must supply. planDocument
// uses this to leave such a document out of the bundle a rule would give it.
bool hasRequiredParameters(const Node& doc) {
    if (const Node* params = doc.find("params"); params && params->isMap())
        for (const auto& [key, value] : params->members())
            if (value.isNull()) return true;
    return false;
}

struct FileKind {
    AssetKind kind;
    const char* extension;  // logical extension; empty keeps the source's
    bool compress;
};

// An extension not listed is baked as raw bytes under its own name. PNG and Ogg files already hold
// compressed data, so they are marked not to be compressed again.
FileKind kindOfFile(const std::string& extension) {
    static const std::map<std::string, FileKind> kinds = {
        {".csv", {AssetKind::Table, ".txt", true}}, {".tsv", {AssetKind::Table, ".txt", true}},
        {".txt", {AssetKind::Text, "", true}},      {".json", {AssetKind::Data, "", true}},
        {".png", {AssetKind::Texture, "", false}},  {".wav", {AssetKind::Audio, "", true}},
        {".ogg", {AssetKind::Audio, "", false}},    {".ttf", {AssetKind::Font, "", true}},
        {".otf", {AssetKind::Font, "", true}},      {".glsl", {AssetKind::Shader, "", true}},
        {".vert", {AssetKind::Shader, "", true}},   {".frag", {AssetKind::Shader, "", true}},
    };
    auto it = kinds.find(extension);
    return it != kinds.end() ? it->second : FileKind{AssetKind::Raw, "", true};
}

// Good for one run: run moves the plan out, and the rules' dependency lists grow while it works.
class Planner {
  public:
    // The bundle name is copied, but the schema is kept as a bare pointer and must outlive the
    // planner.
    Planner(const Sources& sources, const Schema* schema, const std::string* onlyBundle)
        : m_sources(sources),
          m_schema(schema),
          m_library(sources),
          m_rules(loadRules(sources.assets())),
          m_only(onlyBundle ? std::optional<std::string>(*onlyBundle) : std::nullopt) {}

    Plan run();

  private:
    void add(const std::string& bundle, const Where& where, PlannedItem item);
    void planFile(const std::string& file);
    void planDocument(const std::string& file);
    void planFamily(const std::string& file, const Node& doc);
    void planTable(const std::string& file, const BundleRule& rule);
    void planDrawnPicture(const std::string& name, const std::string& drawn, const std::string& bundle,
                          const Where& where, const std::string& path);
    void planPicture(const std::string& name, const std::string& svg, const std::string& recipe,
                     const std::string& bundle, double scale, const Where& where, const std::string& path);
    void planAtlases();
    void checkBundles();
    // A document's own `depends:`: bundles its bundle needs besides those the rules give.
    void addDependencies(const std::string& bundle, const Node& doc);
    PlannedItem documentItem(const Resolved& resolved, const std::string& bundle, const std::string& path,
                             const Where& where);
    void checkAssetLinks();
    const Table& table(const std::string& file, const Where& askedAt);

    bool wanted(const std::string& bundle) const { return !m_only || *m_only == bundle; }

    Sources m_sources;
    std::vector<std::string> m_files;
    const Schema* m_schema;
    DocumentLibrary m_library;
    Rules m_rules;
    Plan m_plan;
    // A std::map does not move its values when it grows, so references handed out by table() stay
    // valid while more tables are read.
    std::map<std::string, Table> m_tables;
    // The key joins bundle and path as "bundle|path", so two bundles may each hold the same
    // logical path.
    std::map<std::string, std::string> m_pathOwners;  // logical path -> source, to catch collisions
    std::optional<std::string> m_only;
    // Pictures of SVG families that go into atlases: the sprite's name, the SVG and its row.
    struct AtlasMember {
        std::string name, svg;
        Where where;
    };
    // Keyed by the address of a rule inside m_rules.atlases, so that list must not change between
    // planFamily, which fills this, and planAtlases, which looks rules up by address.
    std::map<const AtlasRule*, std::vector<AtlasMember>> m_drawnMembers;
    std::map<std::string, std::vector<AssetLink>> m_assetLinks;  // bundle -> links its trees make
    std::map<std::string, std::set<std::string>> m_parts;        // sheet path -> its sprites, lower case
};

Plan Planner::run() {
    m_files = m_sources.files();
    for (const std::string& file : m_files) planFile(file);
    planAtlases();
    checkBundles();
    // A plan for one bundle holds no paths for the bundles it depends on, so a good link into one
    // of them would look broken.
    if (!m_only) checkAssetLinks();
    return std::move(m_plan);
}

// The one way an item enters the plan, whichever planner made it, so the rules on bundle names and
// on paths made twice are kept here.
void Planner::add(const std::string& bundle, const Where& where, PlannedItem item) {
    if (bundle == kManifestBundle || bundle == kVersionFile)
        throw SourceError(where.file, where.line,
                          "bundle name '" + bundle + "' is taken by the manifest or version list");
    if (bundle.empty()) throw SourceError(where.file, where.line, "bundle name is empty");
    // The name checks above run for all bundles. An item of a bundle not asked for is dropped
    // here, before it claims any path.
    if (!wanted(bundle)) return;
    for (const std::string& path : item.paths) {
        std::string key = bundle + "|" + path;
        // emplace leaves an existing entry alone, so on a clash the error can name the source that
        // claimed the path first. A line of 0 stands for the whole file and is left off.
        auto [it, added] =
            m_pathOwners.emplace(key, where.file + (where.line ? ":" + std::to_string(where.line) : ""));
        if (!added)
            throw SourceError(where.file, where.line,
                              "'" + path + "' of bundle '" + bundle + "' is also made by " + it->second);
    }
    // The first item creates the bundle and lends it its location; later items only join the list.
    BundlePlan& plan = m_plan.bundles[bundle];
    if (plan.name.empty()) {
        plan.name = bundle;
        plan.where = where;
    }
    plan.items.push_back(std::move(item));
}

// Parses a table on its first request and returns the cached one afterwards. askedAt serves only
// to report a file that is not among the sources.
const Table& Planner::table(const std::string& file, const Where& askedAt) {
    if (auto it = m_tables.find(file); it != m_tables.end()) return it->second;
    if (!m_sources.contains(file)) throw SourceError(askedAt.file, askedAt.line, "no table '" + file + "'");
    Table parsed = parseTable(readFile(m_sources.locate(file)), file, separatorOf(file));
    return m_tables.emplace(file, std::move(parsed)).first->second;
}

// Sorts one source file to its planner. The order of the tests matters: YAML documents go first
// because they may choose their own bundle and need no rule, and pictures that belong to an atlas
// leave before a bundle rule could take them.
void Planner::planFile(const std::string& file) {
    std::string extension = extensionOf(file);
    if (extension == ".yaml" || extension == ".yml") {
        planDocument(file);
        return;
    }
    // planAtlases goes through m_files again and picks these up; planning them here too would bake
    // the picture twice.
    if ((extension == ".svg" || extension == ".png") && m_rules.atlasFor(file)) return;
    const BundleRule* rule = m_rules.ruleFor(file);
    // A file that no rule covers is left out without an error.
    if (!rule) return;
    Where where{file, 0};
    if (extension == ".csv" || extension == ".tsv") {
        planTable(file, *rule);
        return;
    }
    std::string content = readFile(m_sources.locate(file));
    if (extension == ".svg" && !svgParameters(content).empty()) return;  // a template for a family
    if (extension == ".svg") {
        planPicture(baseName(stem(file)), content, md5Hex(content), rule->bundle, rule->scale, where,
                    lowerAscii("assets/" + stem(file)));
        return;
    }
    // The parse is only a check; what goes into the bundle is the text as written.
    if (extension == ".json") {
        auto parsed = Json::parse(content, nullptr, false);
        if (parsed.is_discarded()) throw SourceError(file, 0, "not valid JSON");
    }
    FileKind kind = kindOfFile(extension);
    std::string logical = lowerAscii("assets/" + file);
    // The rule's extension replaces the source's own: "fx/Glow.glsl" with ".txt" becomes
    // "assets/fx/glow.txt".
    if (!rule->extension.empty())
        logical = lowerAscii("assets/" + stem(file) + rule->extension);
    else if (*kind.extension)
        logical = lowerAscii("assets/" + stem(file) + kind.extension);
    // The content is held by value in the function, so the baked bytes are the ones hashed here
    // even if the file changes in between.
    PlannedItem item{
        {logical}, md5Hex(content), where, [logical, kind, content] {
            return std::vector<BundleItem>{{logical, kind.kind, planBytesOf(content), kind.compress}};
        }};
    add(rule->bundle, where, std::move(item));
}

void Planner::planTable(const std::string& file, const BundleRule& rule) {
    const Table& parsed = table(file, {file, 0});  // a table that does not parse stops the bake
    // A text table keyed twice keeps only one of the texts, whichever the game reads first.
    if (parsed.header.size() > 0 && parsed.header[0] == "Key") {
        // Only a table whose first heading is exactly "Key" is checked. Rows with an empty key are
        // passed over and may repeat; for the others the map keeps the line where the key first
        // stood.
        std::map<std::string, int> seen;
        for (const auto& row : parsed.rows) {
            if (row.cells.empty() || row.cells[0].empty()) continue;
            auto [at, added] = seen.emplace(row.cells[0], row.line);
            if (!added)
                throw SourceError(
                    file, row.line,
                    "the key '" + row.cells[0] + "' is already on line " + std::to_string(at->second));
        }
    }
    // The parsed table serves the checks alone; the bundle gets the file's own text.
    std::string content = readFile(m_sources.locate(file));
    std::string logical =
        lowerAscii("assets/" + stem(file) + (rule.extension.empty() ? ".txt" : rule.extension));
    PlannedItem item{
        {logical}, md5Hex(content), {file, 0}, [logical, content] {
            return std::vector<BundleItem>{{logical, AssetKind::Table, planBytesOf(content), true}};
        }};
    add(rule.bundle, {file, 0}, std::move(item));
}

// Checks a resolved document and turns it into an item. Callers run this before add filters by
// bundle, so a mistake in another bundle's document still stops a plan for one bundle.
PlannedItem Planner::documentItem(const Resolved& resolved, const std::string& bundle,
                                  const std::string& path, const Where& where) {
    // Only templates and scenes go through checkObjects. It is handed this bundle's link list,
    // which checkAssetLinks reads once all paths are known.
    if (resolved.kind == DocumentKind::Template || resolved.kind == DocumentKind::Scene)
        checkObjects(resolved.body, resolved.kind == DocumentKind::Scene, m_schema, &m_assetLinks[bundle]);
    if (resolved.kind == DocumentKind::Template) {
        checkStageRules(resolved.body);
        checkEffectRules(resolved.body);
    }
    Json root = Json::object();
    root["kind"] = documentKindName(resolved.kind);
    root[bodyKey(resolved.kind)] = toJson(resolved.body);
    // The hash is taken over the resolved JSON and not over the source file, so an edit that
    // leaves the resolved document the same also leaves the recipe the same.
    std::string text = root.dump();
    AssetKind kind = documentKindInfo(resolved.kind).asset;
    return {{path}, md5Hex(text), where, [path, kind, text] {
                return std::vector<BundleItem>{{path, kind, planBytesOf(text), true}};
            }};
}

// Families, master data, icon atlases and sounds go to planners of their own and may make several
// items or choose their bundles; any other kind resolves to a single asset here.
void Planner::planDocument(const std::string& file) {
    std::string name = stem(file);
    const Node& doc = m_library.document(name, {file, 0});
    DocumentKind kind = m_library.kindOf(doc);
    if (kind == DocumentKind::Family) {
        planFamily(file, doc);
        return;
    }
    if (kind == DocumentKind::Master || kind == DocumentKind::IconAtlas) {
        auto tableOf = [this](const std::string& name, const Where& where) -> const Table& {
            return table(name, where);
        };
        if (kind == DocumentKind::Master) {
            PlannedMaster master = planMaster(file, doc, tableOf);
            add(master.bundle, master.item.where, std::move(master.item));
        } else {
            PlannedIconAtlas atlas = planIconAtlas(m_sources, file, doc, tableOf);
            add(atlas.bundle, atlas.item.where, std::move(atlas.item));
        }
        return;
    }
    if (kind == DocumentKind::Sounds) {
        const Node* tableName = doc.find("table");
        if (!tableName || !tableName->isString())
            throw SourceError(file, doc.where().line, "sounds need a 'table'");
        // With no rule an empty bundle name is passed on, and add refuses any sound that comes
        // back with one.
        const BundleRule* rule = m_rules.ruleFor(file);
        const Table& rows = table(tableName->asString(), {file, tableName->where().line});
        for (PlannedSound& sound :
             planSounds(m_sources, file, doc, rows, rule ? rule->bundle : std::string()))
            add(sound.bundle, sound.item.where, std::move(sound.item));
        return;
    }
    std::string bundle;
    Where where{file, doc.where().line};
    const BundleRule* rule = m_rules.ruleFor(file);
    // A document's own bundle wins over the rule's and is used even if a parameter has no value;
    // the parameter test guards only the rule's choice.
    if (const Node* own = doc.find("bundle")) {
        if (!own->isString()) throw SourceError(file, own->where().line, "bundle must name a bundle");
        bundle = own->asString();
        where.line = own->where().line;
    } else if (rule && !hasRequiredParameters(doc)) {
        bundle = rule->bundle;
    } else {
        return;  // only a base for others
    }
    addDependencies(bundle, doc);
    std::string path = logicalPath(
        name, rule && !rule->extension.empty() ? rule->extension : documentKindInfo(kind).extension);
    // A written path replaces the derived one whole, extension included.
    if (const Node* own = doc.find("path")) {
        if (!own->isString()) throw SourceError(file, own->where().line, "path must be a logical asset path");
        path = lowerAscii(own->asString());
    }
    // The arguments are null because no table row stands behind a document that is planned by
    // itself.
    Resolved resolved = resolveDocument(m_library, name, Node::null(where), where);
    add(bundle, where, documentItem(resolved, bundle, path, where));
}

namespace {

// A family's cell: a flow list or map (`[1, 2]`, `{m_Pos: [0, 0, 1]}`) for a parameter that takes
// one, else a scalar.
Node cellNode(const std::string& cell, const Where& where) {
    // The cell must not be empty, since front() is read at once; planFamily tests for that before
    // calling.
    if (cell.front() != '[' && cell.front() != '{') return Node::scalar(cell, where);
    try {
        return loadYaml(cell, where.file);
    } catch (const SourceError&) {
        // loadYaml was told only the file, so its own error could not name the table row; this one
        // does.
        throw SourceError(where.file, where.line, "not a flow list or map: " + cell);
    }
}

}  // namespace

// Plans one asset for each row of the family's table. A row takes one of three routes: a
// ready-drawn picture, an SVG filled with the row's values, which goes into an atlas or a texture
// of its own, or a document template resolved with the row as its arguments.
void Planner::planFamily(const std::string& file, const Node& doc) {
    auto field = [&](const char* key, bool required) -> std::string {
        const Node* value = doc.find(key);
        if (!value) {
            if (required)
                throw SourceError(file, doc.where().line, std::string("a family needs '") + key + "'");
            return {};
        }
        if (!value->isString())
            throw SourceError(file, value->where().line, std::string(key) + " must be text");
        return value->asString();
    };
    std::string templateName = field("template", true);
    std::string tableFile = field("table", true);
    std::string namePattern = field("name", true);
    std::string bundlePattern = field("bundle", false);
    std::string pathPattern = field("path", false);
    // A drawn picture ("kit/portraits/unit{id:D4}.png") that stands in for an SVG template's.
    std::string drawnPattern = field("drawn", false);
    bool pictures = false;
    if (const Node* p = doc.find("pictures")) {
        if (p->type() != Node::Type::Bool)
            throw SourceError(file, p->where().line, "pictures must be true or false");
        pictures = p->asBool();
    }
    // Cannot be null, because field("template", true) has already thrown if the key is absent.
    const Node& templateNode = *doc.find("template");
    if (bundlePattern.empty()) {
        const BundleRule* rule = m_rules.ruleFor(file);
        // A family with neither a bundle of its own nor a rule is skipped without an error. When
        // the rule supplies the bundle, its name is treated as a pattern too.
        if (!rule) return;
        bundlePattern = rule->bundle;
    }
    const Table& rows = table(tableFile, {file, doc.find("table")->where().line});

    // A template written as a pattern ("play/stages/stage{script}") is picked by each row.
    const bool perRow = templateName.find('{') != std::string::npos;
    std::set<std::string> parameters;
    std::string svg;
    // A document of this name wins over an SVG file of the same name. A template picked by row is
    // never taken for an SVG, so such a pattern has to lead to documents.
    bool isSvg = !perRow && !m_library.fileOf(templateName) && m_sources.contains(templateName + ".svg");
    auto parametersOf = [&](const std::string& name) {
        std::set<std::string> out;
        const Node& base = m_library.document(name, templateNode.where());
        if (const Node* params = base.find("params"); params && params->isMap())
            for (const auto& [key, value] : params->members()) out.insert(key);
        return out;
    };
    if (isSvg) {
        svg = readFile(m_sources.locate(templateName + ".svg"));
        parameters = svgParameters(svg);
    } else if (!perRow) {
        parameters = parametersOf(templateName);
    }

    for (const Table::Row& row : rows.rows) {
        Where where{tableFile, row.line};
        std::map<std::string, std::string> cells;
        for (std::size_t c = 0; c < rows.header.size(); ++c) cells[rows.header[c]] = rows.cell(row, c);
        const std::string rowTemplate = perRow ? formatName(templateName, cells, where) : templateName;
        if (perRow) parameters = parametersOf(rowTemplate);
        Node args = Node::map(where);
        // An empty cell is not passed on. A document template then sees the argument as absent,
        // while an SVG, which has no place for defaults, is refused below.
        for (std::size_t c = 0; c < rows.header.size(); ++c) {
            const std::string& column = rows.header[c];
            const std::string& cell = cells[column];
            // Tables are shared data: columns the template does not take are left alone.
            if (parameters.contains(column) && !cell.empty()) args.set(column, cellNode(cell, where));
        }
        // With the name "icons/unit{id:D4}", id 7 gives the member "icons/unit0007"; its default
        // path is then "assets/icons/unit0007" plus an extension, and a picture's sprite is called
        // "unit0007".
        std::string member = formatName(namePattern, cells, {file, doc.find("name")->where().line});
        std::string bundle = formatName(bundlePattern, cells, {file, doc.where().line});
        // Done for each row, because a bundle pattern can send rows to different bundles. Names
        // already listed are not added again.
        addDependencies(bundle, doc);
        if (isSvg) {
            std::map<std::string, Node> values;
            for (const auto& [key, value] : args.members()) values[key] = value;
            // This comes before the drawn route, so a row has to fill all of the SVG's parameters
            // even when a drawn picture takes its place.
            for (const std::string& parameter : parameters)
                if (!values.contains(parameter))
                    throw SourceError(where.file, where.line,
                                      "missing parameter '" + parameter + "' of '" + templateName + "'");
            // Drawn pictures leave the loop here, before the test for letters and the atlas
            // lookup, so neither applies to them.
            if (!drawnPattern.empty()) {
                std::string path = pathPattern.empty() ? lowerAscii("assets/" + member)
                                                       : lowerAscii(formatName(pathPattern, cells, where));
                planDrawnPicture(baseName(member), formatName(drawnPattern, cells, where), bundle, where,
                                 path);
                continue;
            }
            std::string picture = substituteText(svg, values, where);
            if (pictures) {
                std::string letters = lettersOf(picture);
                if (!letters.empty())
                    throw SourceError(where.file, where.line,
                                      "icon '" + baseName(member) + "' shows the letters '" + letters +
                                          "' in place of a picture");
            }
            // A member whose name an atlas takes goes into that atlas, as an SVG file there would.
            if (const AtlasRule* atlas = m_rules.atlasFor(member + ".svg")) {
                // From here the atlas rule decides the bundle, the path and the scale; the bundle
                // worked out for the row is not used.
                m_drawnMembers[atlas].push_back({baseName(member), picture, where});
                continue;
            }
            std::string path = pathPattern.empty() ? lowerAscii("assets/" + member)
                                                   : lowerAscii(formatName(pathPattern, cells, where));
            // The hash covers the filled picture, so editing one row changes the recipe of that
            // row's picture and not those of its neighbours.
            planPicture(baseName(member), picture, md5Hex(picture), bundle, 1, where, path);
            continue;
        }
        Resolved resolved = resolveDocument(m_library, rowTemplate, args, where);
        // For documents a path pattern must write the extension itself, unlike for pictures, where
        // ".png" and ".asset" are added to the path.
        std::string path = pathPattern.empty()
                               ? logicalPath(member, documentKindInfo(resolved.kind).extension)
                               : lowerAscii(formatName(pathPattern, cells, where));
        add(bundle, where, documentItem(resolved, bundle, path, where));
    }
}

// A picture bakes to a texture <path>.png and its sprite sheet <path>.asset with one sprite.
void Planner::planPicture(const std::string& name, const std::string& svg, const std::string& recipe,
                          const std::string& bundle, double scale, const Where& where,
                          const std::string& path) {
    std::string texture = path + ".png", sheet = path + ".asset";
    // Lets checkAssetLinks test the part after "#" in a link to this sheet. Names are kept in
    // lower case because the link is lowered before the lookup.
    m_parts[sheet] = {lowerAscii(name)};
    std::string file = where.file;
    // The scale belongs to the recipe because the same SVG at another scale gives other pixels.
    // Drawing waits inside the function, so planning stays cheap and an unchanged picture need not
    // be drawn.
    PlannedItem item{{texture, sheet}, recipe + "|" + std::to_string(scale), where, [=] {
                         Picture picture = rasterSvg(svg, file, scale);
                         picture.name = name;
                         Atlas atlas = lonePicture(picture, texture);
                         return std::vector<BundleItem>{
                             {texture, AssetKind::Texture, encodePng(atlas.pixels), false},
                             {sheet, AssetKind::SpriteAtlas, planBytesOf(sheetJson(atlas.sheet)), true}};
                     }};
    add(bundle, where, std::move(item));
}

// The drawn pictures are made by a tool that plans the same sources before they exist, so a missing
// one is an error only when its bundle is baked.
void Planner::planDrawnPicture(const std::string& name, const std::string& drawn, const std::string& bundle,
                               const Where& where, const std::string& path) {
    std::string texture = path + ".png", sheet = path + ".asset";
    m_parts[sheet] = {lowerAscii(name)};
    std::string file = where.file;
    // Whether the picture exists is settled while planning. A missing one gets the recipe
    // "png|none", so the recipe changes as soon as the file appears.
    const bool present = m_sources.contains(drawn);
    std::string png = present ? readFile(m_sources.locate(drawn)) : std::string();
    PlannedItem item{{texture, sheet}, present ? "png|" + md5Hex(png) : "png|none", where, [=] {
                         if (!present)
                             throw SourceError(where.file, where.line, "no picture '" + drawn + "'");
                         Picture picture = readPngPicture(png, file);
                         picture.name = name;
                         Atlas atlas = lonePicture(picture, texture);
                         return std::vector<BundleItem>{
                             {texture, AssetKind::Texture, encodePng(atlas.pixels), false},
                             {sheet, AssetKind::SpriteAtlas, planBytesOf(sheetJson(atlas.sheet)), true}};
                     }};
    add(bundle, where, std::move(item));
}

// Makes one item for each atlas rule, from the picture files the rule takes and from the family
// pictures that planFamily set aside for it.
void Planner::planAtlases() {
    for (const AtlasRule& rule : m_rules.atlases) {
        if (!wanted(rule.bundle)) continue;
        std::vector<std::string> members;
        std::set<std::string> names;
        // The recipe covers what shapes the atlas: padding, size limit, scale, and the name and
        // hash of each member. Adding, renaming or editing one picture therefore changes it.
        std::string recipe = std::to_string(rule.padding) + "|" + std::to_string(rule.maxSide) + "|" +
                             std::to_string(rule.scale);
        for (const std::string& file : m_files) {
            const std::string extension = extensionOf(file);
            if ((extension != ".svg" && extension != ".png") || !rule.takes(file)) continue;
            // Sprites go by base name, so "a/gem.svg" and "b/gem.png" clash within one atlas.
            // Family pictures are tested against the same set below.
            if (!names.insert(baseName(stem(file))).second)
                throw SourceError(
                    file, 0, "atlas '" + rule.name + "' already has a sprite '" + baseName(stem(file)) + "'");
            members.push_back(file);
            recipe += "|" + file + "=" + md5Hex(readFile(m_sources.locate(file)));
        }
        // Gives an empty list for a rule that no family feeds. It is a copy, which the function
        // below can own.
        std::vector<AtlasMember> drawn = m_drawnMembers[&rule];
        for (const AtlasMember& member : drawn) {
            if (!names.insert(member.name).second)
                throw SourceError(member.where.file, member.where.line,
                                  "atlas '" + rule.name + "' already has a sprite '" + member.name + "'");
            recipe += "|" + member.name + "=" + md5Hex(member.svg);
        }
        if (members.empty() && drawn.empty())
            throw SourceError(rule.where.file, rule.where.line,
                              "atlas '" + rule.name + "' matches no picture");
        std::string texture = lowerAscii("assets/" + rule.name + ".png"),
                    sheet = lowerAscii("assets/" + rule.name + ".asset");
        for (const std::string& sprite : names) m_parts[sheet].insert(lowerAscii(sprite));
        // Under [=] a use of m_sources would reach through this, and the planner no longer exists
        // once makePlan has returned; the local copy is captured by value instead.
        Sources sources = m_sources;
        AtlasRule copy = rule;
        PlannedItem item{{texture, sheet}, recipe, rule.where, [=] {
                             std::vector<Picture> pictures;
                             for (const std::string& file : members) {
                                 // Picture files are read again at this point, so the plan carries
                                 // only their names and hashes, not their bytes.
                                 std::string bytes = readFile(sources.locate(file));
                                 if (extensionOf(file) == ".png")
                                     pictures.push_back(readPngPicture(bytes, file));
                                 else
                                     pictures.push_back(rasterSvg(bytes, file, copy.scale));
                                 pictures.back().name = baseName(stem(file));
                             }
                             for (const AtlasMember& member : drawn) {
                                 pictures.push_back(rasterSvg(member.svg, member.where.file, copy.scale));
                                 pictures.back().name = member.name;
                             }
                             Atlas atlas = packAtlas(pictures, copy.padding, copy.maxSide, texture,
                                                     copy.where.file, copy.where.line);
                             return std::vector<BundleItem>{
                                 {texture, AssetKind::Texture, encodePng(atlas.pixels), false},
                                 {sheet, AssetKind::SpriteAtlas, planBytesOf(sheetJson(atlas.sheet)), true}};
                         }};
        add(rule.bundle, rule.where, std::move(item));
    }
}

void Planner::addDependencies(const std::string& bundle, const Node& doc) {
    const Node* depends = doc.find("depends");
    if (!depends) return;
    if (!depends->isList())
        throw SourceError(doc.where().file, depends->where().line, "depends must be a list of bundle names");
    for (const Node& item : depends->items()) {
        if (!item.isString())
            throw SourceError(doc.where().file, item.where().line, "depends must be a list of bundle names");
        // Merged into the rules' own lists, so checkBundles treats dependencies from documents and
        // from rules alike.
        auto& list = m_rules.depends[bundle];
        if (std::find(list.begin(), list.end(), item.asString()) == list.end())
            list.push_back(item.asString());
        // checkBundles looks this location up with at(), so a bundle with dependencies must have
        // one. emplace keeps a location that is already there, so errors point at the first place
        // that listed any.
        m_rules.dependsWhere.emplace(bundle, Where{doc.where().file, depends->where().line});
    }
}

// Every link that names no object must name an asset of its bundle or of one the bundle needs, as
// the game resolves it; a part ("#name") of an atlas must be one of its sprites.
void Planner::checkAssetLinks() {
    for (const auto& [bundle, links] : m_assetLinks) {
        if (links.empty()) continue;
        std::set<std::string> paths, seen;
        std::vector<std::string> open{bundle};
        // Follows dependencies of dependencies as well. A bundle reached by two routes is expanded
        // once, and a name that is not planned adds no paths.
        while (!open.empty()) {
            std::string name = open.back();
            open.pop_back();
            if (!seen.insert(name).second || !m_plan.bundles.contains(name)) continue;
            const BundlePlan& plan = m_plan.bundles.at(name);
            for (const PlannedItem& item : plan.items) paths.insert(item.paths.begin(), item.paths.end());
            open.insert(open.end(), plan.depends.begin(), plan.depends.end());
        }
        for (const AssetLink& link : links) {
            // "Assets/UI/Icons.asset#Gem" splits into the entry "assets/ui/icons.asset" and the
            // sprite "gem"; without a "#" the whole link is the entry.
            const std::size_t hash = link.written.find('#');
            const std::string entry = lowerAscii(link.written.substr(0, hash));
            if (!paths.contains(entry))
                throw SourceError(link.where.file, link.where.line,
                                  "link '" + link.written +
                                      "' names neither an object of the tree nor an asset of '" + bundle +
                                      "' or of a bundle it needs");
            if (hash == std::string::npos) continue;
            // Part names are tested only for sheets recorded in m_parts; a part of any other asset
            // passes once its path is found.
            auto parts = m_parts.find(entry);
            if (parts != m_parts.end() && !parts->second.contains(lowerAscii(link.written.substr(hash + 1))))
                throw SourceError(link.where.file, link.where.line,
                                  "link '" + link.written + "': '" + entry + "' has no sprite '" +
                                      link.written.substr(hash + 1) + "'");
        }
    }
}

// Copies the collected dependencies into the planned bundles, then looks for cycles, then for
// bundles the rules expect. A plan for one bundle stops after the first step.
void Planner::checkBundles() {
    for (const auto& [bundle, dependencies] : m_rules.depends) {
        const Where& where = m_rules.dependsWhere.at(bundle);
        // Dependencies of a bundle that nothing goes into are dropped without an error.
        if (!m_plan.bundles.contains(bundle)) continue;
        for (const std::string& dependency : dependencies) {
            // In a plan for one bundle the others are absent by design, so a missing dependency is
            // an error only in a full plan.
            if (!m_only && !m_plan.bundles.contains(dependency))
                throw SourceError(
                    where.file, where.line,
                    "bundle '" + bundle + "' depends on '" + dependency + "', which nothing goes into");
            if (dependency == kBootBundle || bundle == kBootBundle)
                throw SourceError(where.file, where.line, "the boot set neither depends nor is depended on");
            auto& list = m_plan.bundles[bundle].depends;
            if (std::find(list.begin(), list.end(), dependency) == list.end()) list.push_back(dependency);
        }
    }
    if (m_only) return;  // the other bundles are not planned
    // A dependency cycle would make the game wait for itself.
    std::map<std::string, int> state;
    // A state of 0 means not visited, 1 still on the current path and 2 finished. Meeting a 1
    // closes a cycle: if a needs b and b needs a, visiting a marks it 1, then visiting b finds a
    // at 1 and throws where b's dependencies are listed. For a longer ring the message names only
    // the link that closes it.
    std::function<void(const std::string&)> visit = [&](const std::string& name) {
        state[name] = 1;
        // operator[] adds no entry here, because a dependency that is not planned has been refused
        // above; the map that the loop below walks stays unchanged.
        for (const std::string& next : m_plan.bundles[name].depends) {
            if (state[next] == 1) {
                const Where& where = m_rules.dependsWhere.at(name);
                throw SourceError(where.file, where.line,
                                  "bundles '" + name + "' and '" + next + "' depend on each other");
            }
            if (state[next] == 0) visit(next);
        }
        state[name] = 2;
    };
    for (const auto& [name, plan] : m_plan.bundles)
        if (state[name] == 0) visit(name);

    for (const Expectation& e : m_rules.expect) {
        auto require = [&](const std::string& name, const std::string& reason) {
            if (!m_plan.bundles.contains(name))
                throw SourceError(
                    e.where.file, e.where.line,
                    "bundle '" + name + "' is asked for" + reason + " but nothing goes into it");
        };
        // Without a table the pattern is a bundle name as it stands. With one, each row asks for
        // its own bundle: "unit{id:D4}" with ids 7 and 12 needs both "unit0007" and "unit0012".
        if (e.table.empty()) {
            require(e.pattern, "");
            continue;
        }
        const Table& rows = table(e.table, e.where);
        for (const Table::Row& row : rows.rows) {
            std::map<std::string, std::string> cells;
            for (std::size_t c = 0; c < rows.header.size(); ++c) cells[rows.header[c]] = rows.cell(row, c);
            require(formatName(e.pattern, cells, e.where), " by " + e.table + ":" + std::to_string(row.line));
        }
    }
}

}  // namespace

std::vector<std::string> sourceFiles(const fs::path& assets) {
    return Sources(assets).files();
}

// A null onlyBundle plans all bundles. The planner is a temporary, so the functions inside the
// returned items must own what they use.
Plan makePlan(const Sources& sources, const Schema* schema, const std::string* onlyBundle) {
    return Planner(sources, schema, onlyBundle).run();
}

Plan makePlan(const fs::path& assets, const Schema* schema) {
    return makePlan(Sources(assets), schema);
}

}  // namespace Braxo::Bake
