// Comma-separated tables: quoted cells may hold separators, quotes (doubled) and line breaks; a
// line ends at CR, LF or CRLF; a leading byte-order mark is skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Braxo {

struct CsvOptions {
    char separator = ',';
    bool skipEmptyLines = true;
};

struct CsvTable {
    std::vector<std::vector<std::string>> rows;
    std::string error;  // empty when the whole text was read
    bool ok() const { return error.empty(); }
};

// A quoted cell left open at the end of the text is an error naming the line it began on; the rows
// before it are kept. Text between a closing quote and the next separator is kept in the cell.
CsvTable parseCsv(std::string_view text, const CsvOptions& options = {});

}  // namespace Braxo
