/*
 * Runs a local server inside the driver's process and lets a script steer its faults, settings and
 * time. The factory at the end prepares the folder, log, key and clock, starts the server and
 * wraps it in a DrivenServer. The server reads its time through a callback on the same ScriptClock
 * that the wrapper moves, so a change shows at the server's next reading. Each change of the clock
 * also saves its distance from the wall clock, which the factory loads at the next start in that
 * folder.
 */
#include "drive_link.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <fstream>
#include <limits>
#include <memory>

#include "engine/device/files.h"
#include "secrets.h"
#include "server.h"

namespace Braxo::Local {
namespace {

constexpr const char* kClockFile = "clock_offset.txt";

int64_t wallSeconds() {
    using std::chrono::system_clock;
    return std::chrono::duration_cast<std::chrono::seconds>(system_clock::now().time_since_epoch()).count();
}

// The server's clock as the script sets it: the wall clock moved on by an offset, or held still.
struct ScriptClock {
    // Marks a clock that is not held; zero would not do, as it is a valid second.
    static constexpr int64_t kRunning = std::numeric_limits<int64_t>::min();
    std::atomic<int64_t> offset{0};
    std::atomic<int64_t> heldAt{kRunning};

    int64_t now() const {
        // Loaded once, so the value tested is the value returned even if another thread releases
        // the clock in between.
        int64_t held = heldAt.load();
        return held != kRunning ? held : wallSeconds() + offset.load();
    }
    // Moves the clock to the second `to`, held or running as it was.
    void moveTo(int64_t to) {
        // With the wall clock at 1000 and `to` at 1600 the offset becomes 600.
        offset = to - wallSeconds();
        if (heldAt.load() != kRunning) heldAt = to;
    }
};

class DrivenServer final : public Drive::LocalServer {
  public:
    DrivenServer(std::unique_ptr<Server> server, std::string key, std::filesystem::path folder,
                 std::shared_ptr<ScriptClock> clock)
        : m_Server(std::move(server)),
          m_Key(std::move(key)),
          m_Folder(std::move(folder)),
          m_Clock(std::move(clock)) {}

    std::map<std::string, std::string> gameSettings() const override {
        std::string address = m_Server->address();
        // The review server is this one too, so that a launch answered with "under review" goes on.
        return {{"game_server", address},
                {"game_server_review", address},
                {"content_server", address},
                {"protocol_key", m_Key}};
    }

    bool inject(const Drive::FaultRule& rule, std::string& error) override {
        Fault fault;
        switch (rule.kind) {
            case Drive::Fault::Fail:
                fault.kind = FaultKind::Fail;
                break;
            case Drive::Fault::DropBefore:
                fault.kind = FaultKind::DropBefore;
                break;
            case Drive::Fault::DropAfter:
                fault.kind = FaultKind::DropAfter;
                break;
            case Drive::Fault::Stall:
                fault.kind = FaultKind::Stall;
                break;
            case Drive::Fault::Garble:
                fault.kind = FaultKind::Garble;
                break;
            case Drive::Fault::Cut:
                fault.kind = FaultKind::Cut;
                break;
            case Drive::Fault::Refuse:
                fault.kind = FaultKind::Refuse;
                break;
        }
        // The rest of the rule passes unchanged; whether it is accepted, and the error text, come
        // from the server.
        fault.target = rule.action;
        fault.after = rule.after;
        fault.times = rule.times;
        fault.code = rule.code;
        return m_Server->inject(fault, error);
    }

    void setDown(bool down) override { m_Server->setDown(down); }
    int heldRequests() const override { return m_Server->heldRequests(); }
    std::string ledger() override { return m_Server->ledger(); }
    void advanceClock(int64_t seconds) override {
        m_Clock->moveTo(m_Clock->now() + seconds);
        keepOffset();
    }
    void holdClock(bool held) override {
        // Releasing a running clock must stop here, or the kRunning marker would be taken for a
        // time below.
        if (held == (m_Clock->heldAt.load() != ScriptClock::kRunning)) return;
        if (held) {
            m_Clock->heldAt = m_Clock->now();
        } else {
            // The clock goes on from the held second instead of jumping: held at 5000 with the
            // wall clock at 5300, the offset becomes -300.
            m_Clock->offset = m_Clock->heldAt.load() - wallSeconds();
            m_Clock->heldAt = ScriptClock::kRunning;
        }
        keepOffset();
    }
    // Keeps the local date and replaces the time: 45000 seconds gives 12:30:00.
    void setTimeOfDay(int seconds) override {
        std::time_t now = static_cast<std::time_t>(m_Clock->now());
        std::tm local{};
        localtime_r(&now, &local);
        local.tm_hour = seconds / 3600;
        local.tm_min = seconds / 60 % 60;
        local.tm_sec = seconds % 60;
        // Leaves it to mktime to work out whether daylight saving applies at the new time.
        local.tm_isdst = -1;
        m_Clock->moveTo(static_cast<int64_t>(std::mktime(&local)));
        keepOffset();
    }

    bool setGemCap(int64_t gems, std::string&) override {
        m_Server->setSetting("gem_limit", gems);
        return true;
    }

    // Moves forward to the next such day, counting from Sunday as 0, and stays put if it is today.
    // From Friday (5) to Tuesday (2) is (2 - 5 + 7) % 7 = 4 days.
    void setWeekday(int weekday) override {
        std::time_t now = static_cast<std::time_t>(m_Clock->now());
        std::tm local{};
        localtime_r(&now, &local);
        setDay(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday + (weekday - local.tm_wday + 7) % 7);
    }

    // Keeps the time of day. The day may run past the end of the month, as setWeekday relies on:
    // mktime turns January 34 into February 3.
    void setDay(int year, int month, int day) override {
        std::time_t now = static_cast<std::time_t>(m_Clock->now());
        std::tm local{};
        localtime_r(&now, &local);
        local.tm_year = year - 1900;
        local.tm_mon = month - 1;
        local.tm_mday = day;
        local.tm_isdst = -1;
        m_Clock->moveTo(static_cast<int64_t>(std::mktime(&local)));
        keepOffset();
    }

  private:
    // Kept beside the state, so that a restarted server goes on from the same day; replaced whole,
    // so that a kill in the middle never leaves a server that lost its day.
    void keepOffset() {
        // Measured from now() rather than copied from `offset`, so a held clock saves the moment
        // it shows. The hold itself is not saved; a restarted server runs on.
        writeFileAtomically(m_Folder / kClockFile, std::to_string(m_Clock->now() - wallSeconds()));
    }

    std::unique_ptr<Server> m_Server;
    std::string m_Key;
    std::filesystem::path m_Folder;
    // Shared with the server's clock callback, so the clock lives as long as either holds it.
    std::shared_ptr<ScriptClock> m_Clock;
};

}  // namespace

Drive::LocalServerFactory driveServerFactory() {
    return
        [](const std::filesystem::path& folder, std::string& error) -> std::unique_ptr<Drive::LocalServer> {
            Options options;
            options.data = folder;
            options.content = defaultContent();
            options.tables = defaultTables();
            options.protocolKey = randomHex(8);
            // The driver's battle steps open the adventure through a developer action.
            options.developer = true;
            // Copied before `options` is moved into the server, because gameSettings must hand the
            // game the same key.
            std::string key = options.protocolKey;
            // The server's lines go with the game's log in the run's folder.
            std::error_code ignored;
            std::filesystem::create_directories(folder, ignored);
            // The callback owns the stream through a shared pointer, since a stream itself cannot
            // be copied along with the callback. Each line is flushed, so the log is current if
            // the process dies.
            auto logFile = std::make_shared<std::ofstream>(folder / "server.log", std::ios::app);
            options.log = [logFile](std::string_view line) { *logFile << line << std::endl; };
            // The wall clock, moved on by what the script asked for.
            int64_t kept = 0;
            // A missing or unreadable file leaves 0, which is plain wall time.
            std::ifstream(folder / kClockFile) >> kept;
            auto clock = std::make_shared<ScriptClock>();
            clock->offset = kept;
            options.clock = [clock] { return clock->now(); };
            auto server = Server::start(std::move(options), error);
            if (!server) return nullptr;
            return std::make_unique<DrivenServer>(std::move(server), key, folder, clock);
        };
}

}  // namespace Braxo::Local
