// braxo-localserver: stands in for the game server and the content server on the loopback
// interface. The API answers under /App/<controller>/<action>/ in the game's wire format, with the
// state in SQLite; the bundles are served under ZarvokAssetBundle-live/Android/<md5 name>.
// Tests link this library and start a server on a free port.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Braxo::Local {

struct Options {
    int port = 0;                   // 0 picks a free one
    std::filesystem::path data;     // the state lives here (created when missing)
    std::filesystem::path content;  // the baked served files, named by MD5
    std::filesystem::path tables;   // the server's tables (assets/server)
    std::string protocolKey;        // 16 characters
    bool developer = false;         // answer the developer actions
    // Seconds since 1970; the wall clock when empty.
    std::function<int64_t()> clock;
    // One line a request and the server's own notices; standard output when empty.
    std::function<void(std::string_view)> log;
};

// Refuse: the server goes away as the request comes, before the action runs: it stops listening
// at once and the connection ends without a byte, so that the client's next connection (its own
// resend included) is refused. Cut: the server goes down in the middle of the reply, as when its
// process ends: the action has run and kept its changes and part of the reply has gone out. After
// either, connections are refused until the server is brought up again.
enum class FaultKind { Fail, DropBefore, DropAfter, Stall, Garble, Cut, Refuse };

struct Fault {
    FaultKind kind = FaultKind::Fail;
    std::string target;  // an API action name, or a served file (its logical name or path)
    int after = 0;       // requests of the target let through before the fault starts
    int times = 1;
    std::optional<int> code;  // Fail: the error code; the server's choice when absent
};

// The tables and served files of this build.
std::filesystem::path defaultTables();
std::filesystem::path defaultContent();

class Server {
  public:
    // Opens the state and starts listening on 127.0.0.1; null with the reason on failure.
    static std::unique_ptr<Server> start(Options options, std::string& error);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    int port() const;
    // The base address of both services, "http://127.0.0.1:N/".
    std::string address() const;

    // False, with the reason, for a fault on nothing this server serves.
    bool inject(const Fault& fault, std::string& error);
    // Down: connections are refused; up: served again on the same port with the state kept.
    bool setDown(bool down, std::string* error = nullptr);
    // Requests held by a stall whose client has not given up yet.
    int heldRequests() const;
    // What each account holds, a line a thing, in an order that does not depend on how or when it
    // came: coins, gems, level, stamina, units, items, presents, stage clears, a play still on.
    // Two runs that granted the same give the same text.
    std::string ledger();
    // A value of the account settings in place of the table's, kept with the state.
    void setSetting(const std::string& key, int64_t value);
    // Stops serving and closes the state.
    void stop();

    struct Impl;

  private:
    explicit Server(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace Braxo::Local
