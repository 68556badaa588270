/*
 * Turns an icon table into one atlas: planning checks the table and gathers each icon's picture,
 * and baking, a closure run later, rasterizes and packs them. Planning reads the atlas document,
 * derives the output paths, then takes each row's picture either from a filled-in SVG template or
 * from a drawn PNG. Along the way it builds a recipe string from the settings and picture hashes.
 * The closure owns copies of what planning found, so it needs neither the sources nor the table.
 * Its four bundle items refer to each other by path, so the names settled in planning tie them
 * together.
 */
#include "bake/icon_atlases.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "bake/documents.h"
#include "bake/error.h"
#include "bake/md5.h"
#include "bake/name_format.h"
#include "bake/picture.h"
#include "bake/sources.h"
#include "engine/base/text.h"

namespace Braxo::Bake {

namespace {

using Json = nlohmann::ordered_json;

// Cuts the extension only when the last dot comes after the last slash: "ui/units.asset" gives
// "ui/units", while "ui.v2/units" stays whole.
std::string stemOf(const std::string& path) {
    size_t dot = path.rfind('.');
    size_t slash = path.rfind('/');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash) ? path.substr(0, dot)
                                                                                   : path;
}

// A missing key and an empty text both come back as empty, so callers test for empty to apply a
// default or to demand the key.
std::string optionalText(const Node& doc, const char* key, const std::string& file) {
    const Node* value = doc.find(key);
    if (!value) return {};
    if (!value->isString()) throw SourceError(file, value->where().line, std::string(key) + " must be text");
    return value->asString();
}

// One table row. Either svg is filled from a template, or drawn is set and png holds the file's
// bytes, empty while that file does not exist. The row's place is kept for errors raised at bake
// time.
struct Icon {
    long long id = 0;
    std::string sprite;
    std::string svg;
    std::string drawn;  // the drawn picture that stands in for the template, when the atlas names one
    std::string png;
    Where where;
};

}  // namespace

// Gathers the visible characters inside text elements, skipping nested tags and whitespace: <text
// x="1"><tspan>A b</tspan></text> gives "Ab". Text made of blanks alone gives an empty result, and
// an unclosed element ends the search.
std::string lettersOf(const std::string& svg) {
    std::string letters;
    size_t at = 0;
    while ((at = svg.find("<text", at)) != std::string::npos) {
        size_t open = svg.find('>', at);
        size_t close = svg.find("</text>", at);
        if (open == std::string::npos || close == std::string::npos || close < open) break;
        bool inTag = false;
        for (size_t i = open + 1; i < close; ++i) {
            char c = svg[i];
            if (c == '<')
                inTag = true;
            else if (c == '>')
                inTag = false;
            else if (!inTag && c != ' ' && c != '\t' && c != '\n' && c != '\r')
                letters += c;
        }
        // The closing tag has a slash after its bracket, so the next search cannot match here and
        // moves on.
        at = close;
    }
    return letters;
}

PlannedIconAtlas planIconAtlas(const Sources& sources, const std::string& file, const Node& doc,
                               const std::function<const Table&(const std::string&, const Where&)>& tableOf) {
    std::string path = lowerAscii(optionalText(doc, "path", file));
    std::string bundle = optionalText(doc, "bundle", file);
    std::string tableFile = optionalText(doc, "table", file);
    if (path.empty() || bundle.empty() || tableFile.empty())
        throw SourceError(file, doc.where().line, "an icon atlas needs 'path', 'bundle' and 'table'");
    std::string defaultTemplate = optionalText(doc, "template", file);
    std::string spritePattern = optionalText(doc, "sprite", file);
    // A drawn picture a row ("kit/icons/unit{id:D4}.png") that stands in for the template.
    std::string drawnPattern = optionalText(doc, "drawn", file);
    // With no texture or material given, a path of "ui/units.asset" yields "ui/units.png" and
    // "ui/units_0.mat". The sheet would then be "ui/units.asset" too, clashing with the atlas
    // itself, so it becomes "ui/units_sheet.asset".
    std::string stem = stemOf(path);
    std::string texture = lowerAscii(optionalText(doc, "texture", file));
    if (texture.empty()) texture = stem + ".png";
    std::string sheet = stemOf(texture) + ".asset";
    if (sheet == path) sheet = stemOf(texture) + "_sheet.asset";
    std::string material = lowerAscii(optionalText(doc, "material", file));
    if (material.empty()) material = stem + "_0.mat";
    std::string shader = optionalText(doc, "shader", file);
    if (shader.empty()) shader = "Braxo/UI";
    double scale = 1;
    if (const Node* s = doc.find("scale")) scale = s->asFloat();
    // An atlas of pictures (skills, items): an icon that writes letters stands in for a picture that
    // was never drawn, and stops the bake.
    bool pictures = false;
    if (const Node* p = doc.find("pictures")) {
        if (p->type() != Node::Type::Bool)
            throw SourceError(file, p->where().line, "pictures must be true or false");
        pictures = p->asBool();
    }

    // The check above refused an empty table name, so the key is there and can be dereferenced.
    const Table& rows = tableOf(tableFile, {file, doc.find("table")->where().line});
    std::optional<size_t> idColumn = rows.column("id");
    if (!idColumn) throw SourceError(rows.file, 1, "an icon table needs an 'id' column");
    std::vector<Icon> icons;
    // Rows are appended in table order, before the sort, so moving a row changes the recipe even
    // though the sorted icons are the same.
    std::string recipe = path + "|" + texture + "|" + material + "|" + shader + "|" + std::to_string(scale);
    std::map<std::string, std::string> templates;
    for (const Table::Row& row : rows.rows) {
        Where where{rows.file, row.line};
        std::map<std::string, std::string> cells;
        std::map<std::string, Node> values;
        for (size_t c = 0; c < rows.header.size(); ++c) {
            cells[rows.header[c]] = rows.cell(row, c);
            values[rows.header[c]] = Node::string(rows.cell(row, c), where);
        }
        Icon icon;
        icon.where = where;
        // Text that does not start with a number and a number too large for the type both throw,
        // and both are reported at the row.
        try {
            icon.id = std::stoll(cells["id"]);
        } catch (const std::exception&) {
            throw SourceError(where.file, where.line, "id '" + cells["id"] + "' is not a number");
        }
        // The atlas's pattern wins over the row's own cell. A table without a sprite column yields
        // an empty name here, which the next check refuses.
        icon.sprite = !spritePattern.empty() ? formatName(spritePattern, cells, where) : cells["sprite"];
        if (icon.sprite.empty()) throw SourceError(where.file, where.line, "the icon has no sprite name");
        if (!drawnPattern.empty()) {
            // Drawn by a tool that plans these sources before the pictures exist: a missing one is an
            // error only when the atlas is baked.
            icon.drawn = formatName(drawnPattern, cells, where);
            if (sources.contains(icon.drawn)) icon.png = readFile(sources.locate(icon.drawn));
            // A picture not yet drawn is hashed as empty bytes, so the recipe changes once the
            // file appears.
            recipe += "|" + std::to_string(icon.id) + ":" + icon.sprite + ":" + md5Hex(icon.png);
            icons.push_back(std::move(icon));
            continue;
        }
        std::string templateName =
            cells.contains("template") && !cells["template"].empty() ? cells["template"] : defaultTemplate;
        if (templateName.empty()) throw SourceError(where.file, where.line, "the icon has no template");
        // Each template file is read once, however many rows share it.
        auto it = templates.find(templateName);
        if (it == templates.end()) {
            std::string svgFile = templateName + ".svg";
            if (!sources.contains(svgFile))
                throw SourceError(where.file, where.line, "no picture '" + svgFile + "'");
            it = templates.emplace(templateName, readFile(sources.locate(svgFile))).first;
        }
        // Every column can be used as a placeholder, and the letters check below runs on the
        // filled-in text, so letters that come from a cell count too.
        icon.svg = substituteText(it->second, values, where);
        if (pictures) {
            std::string letters = lettersOf(icon.svg);
            if (!letters.empty())
                throw SourceError(
                    where.file, where.line,
                    "icon '" + icon.sprite + "' shows the letters '" + letters + "' in place of a picture");
        }
        recipe += "|" + std::to_string(icon.id) + ":" + icon.sprite + ":" + md5Hex(icon.svg);
        icons.push_back(std::move(icon));
    }
    // Look-ups search the ids in order, so the atlas lists them sorted and once each.
    std::sort(icons.begin(), icons.end(), [](const Icon& a, const Icon& b) {
        return a.id != b.id ? a.id < b.id : a.where.line < b.where.line;
    });
    for (size_t i = 1; i < icons.size(); ++i)
        if (icons[i].id == icons[i - 1].id)
            throw SourceError(icons[i].where.file, icons[i].where.line,
                              "icon id " + std::to_string(icons[i].id) + " is listed twice");

    Where where{file, doc.where().line};
    PlannedItem item{
        {path, texture, sheet, material}, recipe, where, [=] {
            std::vector<Picture> pictures;
            for (const Icon& icon : icons) {
                if (!icon.drawn.empty() && icon.png.empty())
                    throw SourceError(icon.where.file, icon.where.line, "no picture '" + icon.drawn + "'");
                pictures.push_back(icon.drawn.empty() ? rasterSvg(icon.svg, icon.where.file, scale)
                                                      : readPngPicture(icon.png, icon.where.file));
                // The list below refers to sprites as sheet path, "#" and this name, such as
                // "ui/units_sheet.asset#unit0007", so both must use the same text.
                pictures.back().name = icon.sprite;
            }
            Atlas atlas = packAtlas(pictures, 2, 4096, texture, file, where.line);
            Json mat = {{"kind", "data"}, {"data", {{"shader", shader}, {"texture", texture}}}};
            Json list = Json::array();
            // Icons were sorted before the closure copied them, so this list comes out in
            // ascending id order.
            for (const Icon& icon : icons)
                list.push_back({{"id", icon.id}, {"mat", material}, {"sp", sheet + "#" + icon.sprite}});
            Json data = {{"kind", "data"},
                         {"data", {{"class", kIconAtlasClass}, {"count", 1}, {"icon", list}}}};
            auto bytes = [](const std::string& s) { return std::vector<std::uint8_t>(s.begin(), s.end()); };
            return std::vector<BundleItem>{
                {texture, AssetKind::Texture, encodePng(atlas.pixels), false},
                {sheet, AssetKind::SpriteAtlas, bytes(sheetJson(atlas.sheet)), true},
                {material, AssetKind::Data, bytes(mat.dump()), true},
                {path, AssetKind::Data, bytes(data.dump()), true}};
        }};
    return {bundle, std::move(item)};
}

}  // namespace Braxo::Bake
