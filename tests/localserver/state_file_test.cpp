// A state file that SQLite reads as damaged: the server refuses to start on it, says which file and
// what is wrong, and leaves the file as it found it, so that nothing more is written into it.
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <random>

#include "server/error_code.h"
#include "server/user_actions.h"
#include "server_fixture.h"

namespace Braxo::Local::Testing {
namespace {

namespace A = Network::Actions;

class StateFileTest : public ServerTest {
  protected:
    std::filesystem::path file() const { return m_Folder.path() / "state" / "state.sqlite"; }

    std::string bytes() const {
        std::ifstream in(file(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void write(const std::string& content) const {
        std::ofstream out(file(), std::ios::binary | std::ios::trunc);
        out << content;
    }

    // The file opened as one that nothing else changes: no journal is made beside it.
    sqlite3* open() const {
        sqlite3* db = nullptr;
        std::string uri = "file:" + file().string() + "?immutable=1";
        sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        return db;
    }

    // What SQLite's own quick check says of the file: "ok" when sound.
    std::string quickCheck() const {
        std::string result;
        if (sqlite3* db = open()) {
            sqlite3_stmt* check = nullptr;
            if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
                sqlite3_step(check) == SQLITE_ROW)
                result = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            else
                result = sqlite3_errmsg(db);
            sqlite3_finalize(check);
            sqlite3_close(db);
        }
        return result;
    }

    int64_t rootPage(const char* table) const {
        sqlite3* db = open();
        int64_t page = 0;
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_schema WHERE name = ?1", -1, &query,
                               nullptr) == SQLITE_OK) {
            sqlite3_bind_text(query, 1, table, -1, SQLITE_STATIC);
            if (sqlite3_step(query) == SQLITE_ROW) page = sqlite3_column_int64(query, 0);
        }
        sqlite3_finalize(query);
        sqlite3_close(db);
        return page;
    }
};

TEST_F(StateFileTest, ADamagedFileIsRefusedByNameAndLeftAsItWas) {
    // A world with a few accounts in it, closed as the program's end closes it.
    for (const char* device : {"phone-1", "phone-2", "phone-3"}) client(device).signIn();
    stopServer();
    const std::string sound = bytes();
    const size_t pageSize = 4096;
    ASSERT_EQ(sound.size() % pageSize, 0u);
    const int64_t users = rootPage("users");
    ASSERT_GT(users, 1);

    std::mt19937 random(52);
    auto randomBytes = [&](size_t count) {
        std::string out(count, '\0');
        for (char& c : out) c = static_cast<char>(random() & 0xFF);
        return out;
    };
    struct Case {
        const char* what;
        size_t offset;
        size_t length;
        const char* problem;  // a word of what the server says is wrong
    };
    const Case cases[] = {
        {"a page of the accounts' table", static_cast<size_t>(users - 1) * pageSize, pageSize, "damaged"},
        {"the file's header", 0, 100, "damaged"},
        {"every byte", 0, sound.size(), "damaged"},
    };
    for (const Case& c : cases) {
        std::string damaged = sound;
        damaged.replace(c.offset, c.length, randomBytes(c.length));
        write(damaged);
        ASSERT_NE(quickCheck(), "ok") << c.what;

        Options options;
        options.data = m_Folder.path() / "state";
        options.content = m_Content;
        options.tables = m_Tables;
        options.protocolKey = kKey;
        options.log = [](std::string_view) {};
        std::string error;
        auto server = Server::start(options, error);
        EXPECT_FALSE(server) << c.what << ": started on a damaged state file";
        if (server) server->stop();
        EXPECT_NE(error.find(file().string()), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(c.problem), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(bytes(), damaged) << c.what << ": the file was written to";
        EXPECT_FALSE(std::filesystem::exists(file().string() + "-wal")) << c.what;
    }

    // The sound file serves again as it was.
    write(sound);
    start();
    EXPECT_EQ(client("phone-2").send(A::checkExistUser, Network::cSystemInfo{}).code,
              Network::cErrorCode::Error_TransferSameDevice);
}

}  // namespace
}  // namespace Braxo::Local::Testing
