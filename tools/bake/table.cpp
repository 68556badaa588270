/*
 * Splits the text into rows one character at a time, then takes the first row that is not blank as
 * the header and checks the others against it. Each row keeps the line it starts on, so errors can
 * point there. Rows shorter than the header are kept short; cell() fills the gap with empty text
 * for an index that column() found.
 */
#include "bake/table.h"

#include <set>

#include "bake/error.h"

namespace Braxo::Bake {

std::optional<std::size_t> Table::column(std::string_view name) const {
    for (std::size_t i = 0; i < header.size(); ++i)
        if (header[i] == name) return i;
    return std::nullopt;
}

std::string Table::cell(const Row& row, std::size_t column) const {
    return column < row.cells.size() ? row.cells[column] : std::string();
}

char separatorOf(std::string_view path) {
    // The ending is matched by case, so ".TSV" gives a comma like every other ending.
    return path.ends_with(".tsv") ? '\t' : ',';
}

Table parseTable(std::string_view text, const std::string& file, char separator) {
    Table table;
    table.file = file;
    std::vector<Table::Row> rows;
    int line = 1;
    std::size_t at = 0;
    while (at < text.size()) {
        Table::Row row;
        row.line = line;
        std::string cell;
        // Tells a blank line, which is dropped, from a line holding only "", which is a row with
        // one empty cell.
        bool any = false;
        while (at < text.size()) {
            char c = text[at];
            // A quote opens a quoted part only at the start of a cell; in 5" it is an ordinary
            // character.
            if (c == '"' && cell.empty()) {
                int opened = line;
                ++at;
                for (;;) {
                    if (at >= text.size()) throw SourceError(file, opened, "quoted cell is never closed");
                    char q = text[at++];
                    if (q == '"') {
                        // A doubled quote stands for one: "a""b" reads as a"b.
                        if (at < text.size() && text[at] == '"') {
                            cell += '"';
                            ++at;
                            continue;
                        }
                        break;
                    }
                    // Counted here so that the rows after a cell of several lines keep their right
                    // line numbers.
                    if (q == '\n') ++line;
                    cell += q;
                }
                any = true;
                continue;
            }
            if (c == separator) {
                row.cells.push_back(std::move(cell));
                cell.clear();
                any = true;
                ++at;
                continue;
            }
            if (c == '\n' || c == '\r') break;
            cell += c;
            any = true;
            ++at;
        }
        if (any) {
            // The last cell has no separator after it. A line "a," gives two cells, the second
            // empty.
            row.cells.push_back(std::move(cell));
            rows.push_back(std::move(row));
        }
        // Takes \r\n as one line end, and \r or \n alone as one too.
        if (at < text.size() && text[at] == '\r') ++at;
        if (at < text.size() && text[at] == '\n') ++at;
        ++line;
    }
    if (rows.empty()) throw SourceError(file, 0, "table has no header row");
    table.header = std::move(rows.front().cells);
    std::set<std::string> seen;
    for (const std::string& name : table.header) {
        if (name.empty()) throw SourceError(file, rows.front().line, "a column has no name");
        if (!seen.insert(name).second)
            throw SourceError(file, rows.front().line, "column '" + name + "' is named twice");
    }
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // A trailing separator adds a cell, so "1,2," fails under a header of two columns.
        if (rows[i].cells.size() > table.header.size())
            throw SourceError(file, rows[i].line,
                              "row has " + std::to_string(rows[i].cells.size()) +
                                  " cells but the header names " + std::to_string(table.header.size()) +
                                  " columns");
        table.rows.push_back(std::move(rows[i]));
    }
    return table;
}

}  // namespace Braxo::Bake
