// The server's tables from assets/server: prices, starting goods, growth and settings, read once
// at start. A table is CSV with a header row; a settings table has the columns "key" and "value".
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Braxo::Local {

class Table {
  public:
    class Row {
      public:
        Row(const Table& table, size_t index) : m_Table(&table), m_Index(index) {}
        const std::string& text(std::string_view column) const;
        int64_t integer(std::string_view column) const;
        double real(std::string_view column) const;

      private:
        const Table* m_Table;
        size_t m_Index;
    };

    std::string name;
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> cells;

    size_t size() const { return cells.size(); }
    Row operator[](size_t index) const { return Row(*this, index); }
    // The first row whose column holds the value.
    std::optional<Row> find(std::string_view column, int64_t value) const;
    std::optional<Row> find(std::string_view column, std::string_view value) const;
    size_t column(std::string_view name) const;  // throws TableError when missing
};

struct TableError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Tables {
  public:
    // Reads every .csv file of the folder. Throws TableError naming the file and line.
    static Tables load(const std::filesystem::path& folder);

    const Table& table(std::string_view name) const;  // throws TableError when missing
    // A value of a key-value table.
    int64_t setting(std::string_view table, std::string_view key) const;
    const std::string& settingText(std::string_view table, std::string_view key) const;

  private:
    std::map<std::string, Table, std::less<>> m_Tables;
};

}  // namespace Braxo::Local
