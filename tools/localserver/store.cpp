/*
 * Wraps one SQLite connection and turns its error codes into StoreError. Opening a Store checks
 * the file read-only, then opens it for writing, sets the connection up and brings the schema up
 * to date. Queries go through a Statement, which is prepared, bound, stepped and finalized within
 * one call of the Store helpers. A Transaction groups several such calls and undoes them unless it
 * is committed.
 */
#include "store.h"

#include <sqlite3.h>

#include <algorithm>

namespace Braxo::Local {
namespace {

// The message is the connection's latest error, so call this before anything else uses the
// connection.
[[noreturn]] void fail(sqlite3* db, std::string_view what) {
    throw StoreError(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "no database"));
}

// The problems SQLite's quick check finds in the file, read without writing a byte: empty when it
// is sound (or not there yet).
std::string problemsOf(const std::filesystem::path& file) {
    constexpr int kProblemsTold = 3;
    // With an error code these calls do not throw. A size that cannot be read comes back as the
    // largest value, not 0, so such a file still goes on to the check.
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored) || std::filesystem::file_size(file, ignored) == 0) return {};
    // Without a journal beside it the file holds the whole state, and read as one that nothing
    // else changes no journal is made for the reading either.
    std::filesystem::path journal = file;
    // Appends to the name without a separator: "state.db" gives "state.db-wal".
    journal += "-wal";
    std::string uri = "file:";
    for (char c : file.string()) {
        // The characters that a file name in this form must not hold as they are.
        if (c == '%' || c == '?' || c == '#') {
            constexpr char hex[] = "0123456789ABCDEF";
            // Percent-encodes the byte from its two halves: '#' is 0x23 and becomes "%23".
            uri += '%';
            uri += hex[static_cast<unsigned char>(c) >> 4];
            uri += hex[c & 0xF];
        } else {
            uri += c;
        }
    }
    // When the journal exists the flag must stay off, since SQLite would then read the main file
    // alone and miss changes held only in the journal.
    if (!std::filesystem::exists(journal, ignored)) uri += "?immutable=1";
    sqlite3* db = nullptr;
    std::string problems;
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
        problems = db ? sqlite3_errmsg(db) : "out of memory";
        // A failed open can still leave a handle that has to be closed; closing null does nothing.
        sqlite3_close(db);
        return problems;
    }
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) {
        problems = sqlite3_errmsg(db);
    } else {
        // Keeps the report on one line, with the problems parted by "; ".
        auto tell = [&](std::string text) {
            std::replace(text.begin(), text.end(), '\n', ' ');
            problems += (problems.empty() ? "" : "; ") + text;
        };
        int found = 0;
        int rc;
        while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
            const auto* line = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            std::string text = line ? line : "";
            if (text == "ok") break;
            // Counts every problem but tells the first three: five rows give three texts and "and
            // 2 more".
            if (found++ < kProblemsTold) tell(text);
        }
        if (found > kProblemsTold) tell("and " + std::to_string(found - kProblemsTold) + " more");
        // Leaving the loop at "ok" keeps SQLITE_ROW in rc, so that is no error here; any other
        // code means the check itself broke off.
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) tell(sqlite3_errmsg(db));
    }
    // The statement goes first, because sqlite3_close refuses a connection that still has one.
    sqlite3_finalize(check);
    sqlite3_close(db);
    return problems;
}

}  // namespace

Statement::Statement(sqlite3* db, std::string_view sql) : m_Db(db) {
    // The length is passed because a string_view need not end in a zero byte. Only the first
    // statement in the text is compiled.
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &m_Statement, nullptr) != SQLITE_OK)
        fail(db, "cannot prepare a statement");
}

Statement::~Statement() {
    sqlite3_finalize(m_Statement);
}

// Parameters count from 1, so ?1 is index 1, while result columns count from 0.
Statement& Statement::bindAt(int index, const Value& value) {
    int rc = SQLITE_OK;
    if (std::holds_alternative<std::nullptr_t>(value))
        rc = sqlite3_bind_null(m_Statement, index);
    else if (auto* i = std::get_if<int64_t>(&value))
        rc = sqlite3_bind_int64(m_Statement, index, *i);
    else if (auto* d = std::get_if<double>(&value))
        rc = sqlite3_bind_double(m_Statement, index, *d);
    else {
        const auto& s = std::get<std::string>(value);
        // SQLITE_TRANSIENT makes SQLite copy the text, so the value may be gone by the time the
        // statement is stepped.
        rc = sqlite3_bind_text(m_Statement, index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK) fail(m_Db, "cannot bind a value");
    return *this;
}

Statement& Statement::bind(std::initializer_list<Value> values) {
    int index = 1;
    for (const Value& value : values) bindAt(index++, value);
    return *this;
}

// True with a row ready to read, false at the end; anything else throws.
bool Statement::step() {
    int rc = sqlite3_step(m_Statement);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fail(m_Db, "a statement failed");
}

// Steps to the end and drops any rows, since a statement takes full effect only once it is done.
void Statement::run() {
    while (step()) {
    }
}

int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(m_Statement, column);
}

double Statement::real(int column) const {
    return sqlite3_column_double(m_Statement, column);
}

// The byte count is asked for after the text, so it measures the UTF-8 form, and zero bytes inside
// are kept. NULL reads as an empty string; use isNull to tell them apart.
std::string Statement::text(int column) const {
    const auto* bytes = sqlite3_column_text(m_Statement, column);
    if (!bytes) return {};
    return std::string(reinterpret_cast<const char*>(bytes),
                       static_cast<size_t>(sqlite3_column_bytes(m_Statement, column)));
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(m_Statement, column) == SQLITE_NULL;
}

Store::Store(const std::filesystem::path& file) {
    // A damaged file is not written to: what is still in it may be saved by hand, and an action run
    // on it would fail halfway or write beside what it cannot read.
    if (std::string problems = problemsOf(file); !problems.empty())
        throw StoreError("the state file " + file.string() + " is damaged (" + problems +
                         "); it is left as it was: mend it, or move it away to begin a new state");
    // FULLMUTEX serializes single calls on the connection, not sequences of them.
    if (sqlite3_open_v2(file.string().c_str(), &m_Db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        std::string message = "cannot open the state file " + file.string() + ": " +
                              (m_Db ? sqlite3_errmsg(m_Db) : "out of memory");
        sqlite3_close(m_Db);
        m_Db = nullptr;
        throw StoreError(message);
    }
    // Waits up to five seconds for another connection's lock before a statement fails as busy. Set
    // first, so that the statements below have it too.
    sqlite3_busy_timeout(m_Db, 5000);
    try {
        exec("PRAGMA journal_mode = WAL");
        exec("PRAGMA synchronous = NORMAL");
        // SQLite keeps this setting per connection and ignores it inside a transaction, so it is
        // set at each opening, outside one.
        exec("PRAGMA foreign_keys = ON");
        migrate(*this);
    } catch (const StoreError& e) {
        // The destructor does not run for a constructor that throws, so the connection is closed
        // here.
        sqlite3_close(m_Db);
        m_Db = nullptr;
        throw StoreError("the state file " + file.string() + ": " + e.what());
    }
}

Store::~Store() {
    sqlite3_close(m_Db);
}

void Store::exec(std::string_view sql) {
    // sqlite3_exec needs a terminated string; it runs every statement in the text.
    std::string text(sql);
    char* message = nullptr;
    if (sqlite3_exec(m_Db, text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::string error = message ? message : "unknown error";
        sqlite3_free(message);
        throw StoreError("a statement failed: " + error);
    }
}

int64_t Store::lastInsertId() const {
    return sqlite3_last_insert_rowid(m_Db);
}

int Store::changes() const {
    return sqlite3_changes(m_Db);
}

// Reads the first row only. No row and a NULL value both give nothing, so a caller cannot tell
// them apart.
std::optional<int64_t> Store::integer(std::string_view sql, std::initializer_list<Value> values) {
    Statement s = prepare(sql);
    s.bind(values);
    if (!s.step() || s.isNull(0)) return std::nullopt;
    return s.integer(0);
}

std::optional<std::string> Store::text(std::string_view sql, std::initializer_list<Value> values) {
    Statement s = prepare(sql);
    s.bind(values);
    if (!s.step() || s.isNull(0)) return std::nullopt;
    return s.text(0);
}

void Store::run(std::string_view sql, std::initializer_list<Value> values) {
    Statement s = prepare(sql);
    s.bind(values);
    s.run();
}

std::optional<std::string> Store::meta(std::string_view key) {
    return text("SELECT value FROM meta WHERE key = ?1", {std::string(key)});
}

void Store::setMeta(std::string_view key, std::string_view value) {
    run("INSERT INTO meta (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = "
        "excluded.value",
        {std::string(key), std::string(value)});
}

// Takes the write lock at once, so waiting or failing happens before any work is done. SQLite has
// no nested BEGIN: a second Transaction on the same store throws.
Transaction::Transaction(Store& store) : m_Store(store) {
    m_Store.exec("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    // Goes past Store::exec, which throws, as a destructor must not.
    if (m_Open) sqlite3_exec(m_Store.m_Db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    m_Store.exec("COMMIT");
    // Reached only when COMMIT succeeded; after a failed one the destructor still rolls back.
    m_Open = false;
}

// Does nothing after a commit or an earlier rollback.
void Transaction::rollback() {
    if (m_Open) sqlite3_exec(m_Store.m_Db, "ROLLBACK", nullptr, nullptr, nullptr);
    m_Open = false;
}

}  // namespace Braxo::Local
