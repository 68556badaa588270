/*
 * Fills a name pattern from a row's cells in one pass from left to right. formatName copies plain
 * characters and hands the text between braces to parseField, which splits off the optional width.
 * Without a width the cell's text goes in as it is; with one, the cell must be a whole number and
 * is padded with zeros.
 */
#include "bake/name_format.h"

#include <charconv>

#include "bake/error.h"

namespace Braxo::Bake {

namespace {

struct Field {
    std::string column;
    // -1 means that no width was written; written widths run from 1 to 20.
    int width = -1;
};

Field parseField(const std::string& inside, const Where& where) {
    Field field;
    std::size_t colon = inside.find(':');
    field.column = inside.substr(0, colon);
    if (colon != std::string::npos) {
        std::string format = inside.substr(colon + 1);
        int width = 0;
        // Parsing starts after the letter, so "D4" gives 4. "D", "D0" and "D4x" all fail the test
        // below.
        auto [end, status] =
            std::from_chars(format.data() + (format.empty() ? 0 : 1), format.data() + format.size(), width);
        if (format.empty() || (format[0] != 'D' && format[0] != 'd') || status != std::errc() ||
            end != format.data() + format.size() || width < 1 || width > 20)
            throw SourceError(where.file, where.line, "'{" + inside + "}' is not {column} or {column:Dn}");
        field.width = width;
    }
    return field;
}

}  // namespace

std::string formatName(const std::string& pattern, const std::map<std::string, std::string>& cells,
                       const Where& where) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '{') {
            out += pattern[i];
            continue;
        }
        std::size_t close = pattern.find('}', i);
        if (close == std::string::npos)
            throw SourceError(where.file, where.line, "'{' is never closed in '" + pattern + "'");
        Field field = parseField(pattern.substr(i + 1, close - i - 1), where);
        auto it = cells.find(field.column);
        if (it == cells.end())
            throw SourceError(where.file, where.line,
                              "no column '" + field.column + "' for '" + pattern + "'");
        if (field.width < 0) {
            out += it->second;
        } else {
            long long value = 0;
            const std::string& cell = it->second;
            auto [end, status] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
            if (status != std::errc() || end != cell.data() + cell.size())
                throw SourceError(where.file, where.line,
                                  "column '" + field.column + "' holds '" + cell + "', not a whole number");
            std::string digits = std::to_string(value < 0 ? -value : value);
            // The width counts digits without the sign and never cuts: with D4, -7 gives "-0007"
            // and 12345 stays whole.
            if (static_cast<int>(digits.size()) < field.width)
                digits.insert(0, field.width - digits.size(), '0');
            out += (value < 0 ? "-" : "") + digits;
        }
        // Continues from the closing brace, which the loop's own step then passes.
        i = close;
    }
    return out;
}

}  // namespace Braxo::Bake
