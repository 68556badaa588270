/*
 * Loads a folder of CSV files into named tables and answers lookups by table, column and key,
 * throwing TableError for what is missing or malformed. Tables::load checks that every row is as
 * wide as its header, and the cell accessors rely on this when they index a row by a header
 * position. Numbers stay text until they are asked for, so a bad number shows up at the lookup,
 * not at load. Rows and returned references point into the loaded tables, which must outlive them.
 */
#include "tables.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/base/csv.h"

namespace Braxo::Local {
namespace {

int64_t toInteger(const std::string& text, const std::string& where) {
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole cell must be consumed: "12a" stops at the "a" and is refused, as are an empty
    // cell, a leading space and a value beyond 64 bits.
    if (error != std::errc() || end != text.data() + text.size())
        throw TableError(where + ": '" + text + "' is not a whole number");
    return value;
}

}  // namespace

size_t Table::column(std::string_view wanted) const {
    for (size_t i = 0; i < header.size(); ++i)
        if (header[i] == wanted) return i;
    throw TableError(name + " has no column '" + std::string(wanted) + "'");
}

// The row index is not checked here; find returns only indexes that exist.
const std::string& Table::Row::text(std::string_view column) const {
    return m_Table->cells[m_Index][m_Table->column(column)];
}

int64_t Table::Row::integer(std::string_view column) const {
    // Rows are counted from 1 without the header, so "row 1" is the second record of the file.
    return toInteger(text(column),
                     m_Table->name + " row " + std::to_string(m_Index + 1) + " " + std::string(column));
}

double Table::Row::real(std::string_view column) const {
    const std::string& cell = text(column);
    try {
        size_t used = 0;
        double value = std::stod(cell, &used);
        // Trailing text such as "1.5x" leaves used at 3 of 4 characters and falls through to the
        // same error as a cell that stod throws on.
        if (used == cell.size()) return value;
    } catch (const std::exception&) {
    }
    throw TableError(m_Table->name + " row " + std::to_string(m_Index + 1) + " " + std::string(column) +
                     ": '" + cell + "' is not a number");
}

std::optional<Table::Row> Table::find(std::string_view columnName, int64_t value) const {
    size_t c = column(columnName);
    for (size_t i = 0; i < cells.size(); ++i) {
        int64_t cell = 0;
        const std::string& text = cells[i][c];
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), cell);
        // A cell that is not a whole number is passed over instead of throwing, and "007" matches
        // 7, unlike in the text search.
        if (error == std::errc() && end == text.data() + text.size() && cell == value) return Row(*this, i);
    }
    return std::nullopt;
}

std::optional<Table::Row> Table::find(std::string_view columnName, std::string_view value) const {
    size_t c = column(columnName);
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i][c] == value) return Row(*this, i);
    return std::nullopt;
}

Tables Tables::load(const std::filesystem::path& folder) {
    Tables tables;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".csv") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        CsvTable csv = parseCsv(text.str());
        std::string file = entry.path().filename().string();
        if (!csv.ok()) throw TableError(file + ": " + csv.error);
        if (csv.rows.empty()) throw TableError(file + ": no header row");
        Table table;
        table.name = entry.path().stem().string();
        table.header = csv.rows.front();
        for (size_t i = 1; i < csv.rows.size(); ++i) {
            if (csv.rows[i].size() != table.header.size())
                throw TableError(file + ":" + std::to_string(i + 1) + ": " +
                                 std::to_string(csv.rows[i].size()) + " cells where the header has " +
                                 std::to_string(table.header.size()));
            table.cells.push_back(csv.rows[i]);
        }
        tables.m_Tables.emplace(table.name, std::move(table));
    }
    // A folder that cannot be opened yields no entries, so the loop is skipped and the error
    // surfaces here.
    if (error) throw TableError("cannot read the tables in " + folder.string() + ": " + error.message());
    return tables;
}

const Table& Tables::table(std::string_view name) const {
    auto it = m_Tables.find(name);
    if (it == m_Tables.end()) throw TableError("there is no table '" + std::string(name) + "'");
    return it->second;
}

const std::string& Tables::settingText(std::string_view tableName, std::string_view key) const {
    const Table& t = table(tableName);
    auto row = t.find("key", key);
    if (!row) throw TableError(t.name + " has no key '" + std::string(key) + "'");
    // The reference leads to the table's cell, not to the local row, so it stays valid after the
    // return.
    return row->text("value");
}

int64_t Tables::setting(std::string_view tableName, std::string_view key) const {
    return toInteger(settingText(tableName, key), std::string(tableName) + " " + std::string(key));
}

}  // namespace Braxo::Local
