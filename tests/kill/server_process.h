// The real local server program, started for a kill test on a state folder of its own.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "kill_moments.h"
#include "server_fixture.h"

namespace Braxo::Testing {

// The real server program on a state folder, announcing its port in a file beside it.
class ServerProcess {
  public:
    // A developer server also answers the developer actions, with which a test prepares the state
    // it starts from.
    explicit ServerProcess(const std::filesystem::path& folder, bool developer = false) : m_Folder(folder) {
        ::setenv("BRAXO_PROTOCOL_KEY", Local::Testing::kKey, 1);
        auto announce = folder / "port";
        std::filesystem::remove(announce);
        std::vector<std::string> arguments = {
            "--port", "0", "--data", (folder / "state").string(), "--announce", announce.string()};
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
    ~ServerProcess() {
        if (m_Pid <= 0) return;
        ::kill(m_Pid, SIGTERM);
        reapKilled(m_Pid);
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
    pid_t m_Pid = -1;
    std::string m_Address;
};

}  // namespace Braxo::Testing
