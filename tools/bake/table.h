// Comma- or tab-separated tables: a header row naming the columns, then one row a record.
// A cell in double quotes may hold separators, doubled quotes and line breaks.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Braxo::Bake {

struct Table {
    struct Row {
        int line = 0;  // where the row starts
        std::vector<std::string> cells;
    };

    std::string file;
    std::vector<std::string> header;
    std::vector<Row> rows;

    std::optional<std::size_t> column(std::string_view name) const;
    // The cell of a row in a named column; empty when the row is short.
    std::string cell(const Row& row, std::size_t column) const;
};

// Throws SourceError for an unterminated quote, an empty or repeated column name, or a row
// with more cells than the header.
Table parseTable(std::string_view text, const std::string& file, char separator);

// The separator of a table file by its extension: ',' for .csv, '\t' for .tsv.
char separatorOf(std::string_view path);

}  // namespace Braxo::Bake
