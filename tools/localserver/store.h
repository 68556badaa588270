// The server's state in one SQLite file: statements with bound values only (no outside text ever
// becomes SQL), and transactions that roll back unless committed, so that an action that is
// refused or interrupted halfway changes nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Braxo::Local {

struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Value = std::variant<std::nullptr_t, int64_t, double, std::string>;

class Statement {
  public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binds the values to ?1, ?2, ... in order.
    Statement& bind(std::initializer_list<Value> values);
    Statement& bindAt(int index, const Value& value);
    // Steps once; true while a row is there to read.
    bool step();
    // Runs to the end.
    void run();

    int64_t integer(int column) const;
    double real(int column) const;
    std::string text(int column) const;
    bool isNull(int column) const;

  private:
    sqlite3* m_Db;
    sqlite3_stmt* m_Statement = nullptr;
};

class Store {
  public:
    // Opens (creating) the file and brings its schema up to date. Throws StoreError.
    explicit Store(const std::filesystem::path& file);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    Statement prepare(std::string_view sql) { return Statement(m_Db, sql); }
    void exec(std::string_view sql);
    int64_t lastInsertId() const;
    int changes() const;

    // The first column of the first row, or nothing.
    std::optional<int64_t> integer(std::string_view sql, std::initializer_list<Value> values = {});
    std::optional<std::string> text(std::string_view sql, std::initializer_list<Value> values = {});
    void run(std::string_view sql, std::initializer_list<Value> values = {});

    // A small key-value table for the server's own values.
    std::optional<std::string> meta(std::string_view key);
    void setMeta(std::string_view key, std::string_view value);

  private:
    friend class Transaction;
    sqlite3* m_Db = nullptr;
};

// Rolls back on destruction unless committed.
class Transaction {
  public:
    explicit Transaction(Store& store);
    ~Transaction();
    void commit();
    // Undoes what the transaction wrote; the destructor then does nothing.
    void rollback();

  private:
    Store& m_Store;
    bool m_Open = true;
};

// Brings the schema to the newest version; every change of the tables is one step in it.
void migrate(Store& store);

}  // namespace Braxo::Local
