/*
 * Splits text into rows of cells in one pass, character by character. The loop gathers a cell, a
 * separator moves it into the current row, and a line end or the end of the text moves the row
 * into the table. rowHasContent tells a blank line from a row whose cells are empty.
 */
#include "engine/base/csv.h"

namespace Braxo {

CsvTable parseCsv(std::string_view text, const CsvOptions& options) {
    CsvTable table;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const char sep = options.separator;
    std::vector<std::string> row;
    std::string cell;
    bool rowHasContent = false;  // a separator or a character seen on this row
    size_t line = 1;
    size_t i = 0;

    // With skipEmptyLines off, a blank line becomes a row with one empty cell. The clears put the
    // moved-from row and cell back into a known state.
    auto endRow = [&] {
        if (rowHasContent || !options.skipEmptyLines) {
            row.push_back(std::move(cell));
            table.rows.push_back(std::move(row));
        }
        row.clear();
        cell.clear();
        rowHasContent = false;
    };
    auto skipLineEnd = [&] {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        ++i;
        ++line;
    };

    while (i < text.size()) {
        char c = text[i];
        // A quote opens a quoted part only while the cell is empty; in ab"c it is an ordinary
        // character.
        if (c == '"' && cell.empty()) {
            // A quoted cell runs to the quote that is not doubled.
            size_t startLine = line;
            rowHasContent = true;
            ++i;
            bool closed = false;
            while (i < text.size()) {
                char q = text[i];
                if (q == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        cell += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                // A CRLF is counted once, at its LF; the cell keeps the line break as it was.
                if (q == '\n' || (q == '\r' && !(i + 1 < text.size() && text[i + 1] == '\n'))) ++line;
                cell += q;
                ++i;
            }
            if (!closed) {
                table.error = "line " + std::to_string(startLine) + ": a quoted cell is not closed";
                return table;
            }
            continue;
        }
        if (c == sep) {
            row.push_back(std::move(cell));
            cell.clear();
            rowHasContent = true;
            ++i;
        } else if (c == '\r' || c == '\n') {
            endRow();
            skipLineEnd();
        } else {
            cell += c;
            rowHasContent = true;
            ++i;
        }
    }
    // Takes in a last row without a line end; text that ends in a line break adds no extra row.
    if (rowHasContent) endRow();
    return table;
}

}  // namespace Braxo
