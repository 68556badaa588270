// The real local server program, started for a kill test on a state folder of its own, on a clock
// that the test holds rather than the wall clock's.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "kill_moments.h"
#include "server_fixture.h"

namespace Braxo::Testing {

// The server's clock of a state folder: the moment, in seconds since 1970, that the last server on
// it had reached when it went, kept in the file "clock" beside the state. A state made on one day
// and copied for the runs of a test meets the same day in every run, whenever the runs come: each
// copy goes on from the moment its state was left at, and a server started again on a folder goes
// on from where the one before it stopped, never back. A folder without one starts on the day the
// test program started, at BRAXO_KILL_CLOCK ("HH:MM" or "HH:MM:SS"), or at nine in the morning, far
// from a day's end and from the small hours at which the server's daily counts start again.
inline int64_t serverClockOf(const std::filesystem::path& folder) {
    int64_t moment = 0;
    if (std::ifstream(folder / "clock") >> moment) return moment;
    static const int64_t start = [] {
        int hour = 9, minute = 0, second = 0;
        if (const char* text = std::getenv("BRAXO_KILL_CLOCK"); text && *text) {
            char rest = 0;
            bool read = std::sscanf(text, "%2d:%2d:%2d%c", &hour, &minute, &second, &rest) == 3;
            if (!read) {
                second = 0;
                read = std::sscanf(text, "%2d:%2d%c", &hour, &minute, &rest) == 2;
            }
            if (!read || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
                ADD_FAILURE() << "BRAXO_KILL_CLOCK is not a time of day HH:MM[:SS]: " << text;
                hour = 9, minute = second = 0;
            }
        }
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        local.tm_hour = hour;
        local.tm_min = minute;
        local.tm_sec = second;
        local.tm_isdst = -1;
        return static_cast<int64_t>(std::mktime(&local));
    }();
    return start;
}

inline void keepServerClock(const std::filesystem::path& folder, int64_t moment) {
    std::ofstream(folder / "clock") << moment << "\n";
}

// The moment as the server program's --clock takes it.
inline std::string clockText(int64_t moment) {
    std::time_t t = static_cast<std::time_t>(moment);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// A copy of a folder's server state, with its clock.
inline void copyServerState(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::create_directories(to);
    std::filesystem::copy(from / "state", to / "state", std::filesystem::copy_options::recursive);
    if (std::filesystem::exists(from / "clock")) std::filesystem::copy_file(from / "clock", to / "clock");
}

// The real server program on a state folder, announcing its port in a file beside it.
class ServerProcess {
  public:
    // A developer server also answers the developer actions, with which a test prepares the state
    // it starts from.
    explicit ServerProcess(const std::filesystem::path& folder, bool developer = false)
        : m_Folder(folder), m_Clock(serverClockOf(folder)), m_Started(std::chrono::steady_clock::now()) {
        ::setenv("BRAXO_PROTOCOL_KEY", Local::Testing::kKey, 1);
        auto announce = folder / "port";
        std::filesystem::remove(announce);
        std::vector<std::string> arguments = {
            "--port", "0", "--data", (folder / "state").string(), "--announce", announce.string()};
        arguments.insert(arguments.end(), {"--clock", clockText(m_Clock)});
        if (developer) arguments.push_back("--developer");
        m_Pid = spawnProgram(BRAXO_LOCALSERVER, arguments, folder / "server.out");
        EXPECT_GT(m_Pid, 0) << "cannot start " << BRAXO_LOCALSERVER;
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (m_Pid > 0 && std::chrono::steady_clock::now() < until) {
            std::string port = readText(announce);
            if (!port.empty() && port.back() == '\n') {
                m_Address = "http://127.0.0.1:" + port.substr(0, port.size() - 1) + "/";
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ADD_FAILURE() << "the server did not start: " << readText(folder / "server.out");
    }
    // The moment kept is the whole seconds since the start rounded up, on from the moment the
    // server started at: never earlier than the last its clock read, however and whenever it went.
    ~ServerProcess() {
        if (m_Pid > 0) {
            ::kill(m_Pid, SIGTERM);
            reapKilled(m_Pid);
        }
        const auto lived = std::chrono::steady_clock::now() - m_Started;
        keepServerClock(m_Folder, m_Clock + std::chrono::ceil<std::chrono::seconds>(lived).count());
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    pid_t pid() const { return m_Pid; }
    const std::string& address() const { return m_Address; }
    bool ready() const { return !m_Address.empty(); }
    // Kills it without warning after the delay, while the caller sends it something.
    KillAfter killAfter(int64_t microseconds) {
        pid_t pid = m_Pid;
        m_Pid = -1;
        return KillAfter(pid, microseconds);
    }

  private:
    std::filesystem::path m_Folder;
    int64_t m_Clock = 0;  // the moment its clock read as it started
    std::chrono::steady_clock::time_point m_Started;
    pid_t m_Pid = -1;
    std::string m_Address;
};

}  // namespace Braxo::Testing
