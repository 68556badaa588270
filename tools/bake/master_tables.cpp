/*
 * Turns a master document and its tables into one data asset: table rows become JSON records,
 * gathered under a data object that also names the class. planMaster drives the work, asking the
 * caller's tableOf for each table and passing rows to recordOf, which sends each filled cell
 * through cellValue. All of it is read and serialised while planning, so the item's function only
 * hands back finished bytes, and the same bytes are hashed into the recipe. A bad cell is thrown
 * as a SourceError at its table row.
 */
#include "bake/master_tables.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <regex>

#include "bake/error.h"
#include "bake/md5.h"
#include "bake/skill_rules.h"
#include "engine/base/text.h"

namespace Braxo::Bake {

namespace {

using Json = nlohmann::ordered_json;

// ramp(first, last, count[, power]): whole numbers from first to last, eased by the power.
std::optional<Json> ramp(const std::string& cell, const Where& where) {
    // The groups are first, last, count and the optional power. Only first and last may carry a
    // minus, and no number may use an exponent.
    static const std::regex form(
        R"(^\s*ramp\(\s*(-?[0-9.]+)\s*,\s*(-?[0-9.]+)\s*,\s*([0-9]+)\s*(?:,\s*([0-9.]+)\s*)?\)\s*$)");
    std::smatch m;
    if (!std::regex_match(cell, m, form)) {
        // A cell that contains "ramp(" but does not fit the form is refused, so a mistyped ramp
        // cannot end up in the data as text.
        if (cell.find("ramp(") != std::string::npos)
            throw SourceError(where.file, where.line, "bad ramp: " + cell);
        return std::nullopt;
    }
    double first = std::stod(m[1]), last = std::stod(m[2]);
    long count = std::stol(m[3]);
    double power = m[4].matched ? std::stod(m[4]) : 1.0;
    if (count < 1 || count > 100000)
        throw SourceError(where.file, where.line, "a ramp needs 1 to 100000 values");
    Json list = Json::array();
    for (long i = 0; i < count; ++i) {
        // A single value takes t = 0, which avoids dividing by zero. Otherwise ramp(0, 100, 5, 2)
        // steps t through 0, 0.25, 0.5, 0.75 and 1, and the rounded list is 0, 6, 25, 56, 100.
        double t = count == 1 ? 0.0 : static_cast<double>(i) / static_cast<double>(count - 1);
        list.push_back(static_cast<std::int64_t>(std::llround(first + (last - first) * std::pow(t, power))));
    }
    return list;
}

// The order of the tests settles the type: "12" becomes an integer, "12.0" a double, and "12a"
// falls through to text.
Json cellValue(const std::string& cell, const Where& where) {
    if (auto list = ramp(cell, where)) return *list;
    if (!cell.empty() && (cell.front() == '[' || cell.front() == '{')) {
        Json parsed = Json::parse(cell, nullptr, false);
        if (parsed.is_discarded()) throw SourceError(where.file, where.line, "not JSON: " + cell);
        return parsed;
    }
    if (cell == "true") return true;
    if (cell == "false") return false;
    static const std::regex integer(R"(^-?[0-9]+$)");
    static const std::regex number(R"(^-?([0-9]+\.[0-9]*|\.[0-9]+|[0-9]+)([eE][-+]?[0-9]+)?$)");
    if (std::regex_match(cell, integer)) {
        // The pattern sets no limit on length, so a whole number beyond 64 bits is reported at its
        // row instead of falling through to a rounded double.
        try {
            return static_cast<std::int64_t>(std::stoll(cell));
        } catch (const std::out_of_range&) {
            throw SourceError(where.file, where.line, "number out of range: " + cell);
        }
    }
    if (std::regex_match(cell, number)) return std::stod(cell);
    return cell;
}

// One row as a record: "a.b" columns fill nested records.
Json recordOf(const Table& table, const Table::Row& row) {
    Json record = Json::object();
    Where where{table.file, row.line};
    for (size_t c = 0; c < table.header.size(); ++c) {
        const std::string& column = table.header[c];
        if (column.empty() || column.front() == '#') continue;
        std::string cell = table.cell(row, c);
        // Skipped before the column's path is opened, so a row whose "item." cells are all empty
        // gets no "item" object.
        if (cell.empty()) continue;
        Json* at = &record;
        size_t start = 0;
        // For "item.count" the loop steps into "item" and leaves start at 5, so "count" is the
        // member that takes the value.
        for (size_t dot = column.find('.'); dot != std::string::npos; dot = column.find('.', start)) {
            std::string part = column.substr(start, dot - start);
            if (!(*at)[part].is_object()) (*at)[part] = Json::object();
            at = &(*at)[part];
            start = dot + 1;
        }
        (*at)[column.substr(start)] = cellValue(cell, where);
    }
    return record;
}

// The error points at the value's own line when it is not text, and at the document when the key
// is absent.
std::string tableText(const Node& doc, const char* key, const std::string& file) {
    const Node* value = doc.find(key);
    if (!value || !value->isString())
        throw SourceError(file, value ? value->where().line : doc.where().line,
                          std::string("master data needs '") + key + "' as text");
    return value->asString();
}

}  // namespace

std::string masterCellJson(const std::string& cell, const Where& where) {
    return cellValue(cell, where).dump();
}

PlannedMaster planMaster(const std::string& file, const Node& doc,
                         const std::function<const Table&(const std::string&, const Where&)>& tableOf) {
    std::string className = tableText(doc, "class", file);
    std::string path = lowerAscii(tableText(doc, "path", file));
    std::string bundle = tableText(doc, "bundle", file);
    Json data = Json::object();
    data["class"] = className;
    std::string recipe = className + "|" + path;
    // A missing key is allowed. An empty table gives an empty list under "arrays", but is an error
    // under "records".
    auto each = [&](const char* key, bool single) {
        const Node* map = doc.find(key);
        if (!map) return;
        if (!map->isMap())
            throw SourceError(file, map->where().line, std::string(key) + " must map fields to tables");
        for (const auto& [field, tableNode] : map->members()) {
            if (!tableNode.isString())
                throw SourceError(file, tableNode.where().line, "'" + field + "' must name a table");
            const Table& table = tableOf(tableNode.asString(), {file, tableNode.where().line});
            if (className == ACTION_SKILL_DATA_CLASS) checkActionSkillParams(table);
            if (single) {
                if (table.rows.empty()) throw SourceError(table.file, 1, "'" + field + "' needs one row");
                data[field] = recordOf(table, table.rows.front());
            } else {
                Json list = Json::array();
                for (const Table::Row& row : table.rows) list.push_back(recordOf(table, row));
                data[field] = std::move(list);
            }
        }
    };
    // Records come second, so a field named in both maps ends up as the single record.
    each("arrays", false);
    each("records", true);
    Json root = Json::object();
    root["kind"] = "data";
    root["data"] = std::move(data);
    std::string bytes = root.dump();
    Where where{file, doc.where().line};
    PlannedItem item{
        {path}, recipe + "|" + md5Hex(bytes), where, [path, bytes] {
            return std::vector<BundleItem>{
                {path, AssetKind::Data, std::vector<std::uint8_t>(bytes.begin(), bytes.end()), true}};
        }};
    return {bundle, std::move(item)};
}

}  // namespace Braxo::Bake
