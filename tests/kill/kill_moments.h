// What the kill tests share: the seeded moments at which a process is killed, a child process
// started from a program file and killed without warning, and a forked child that reports its
// progress through a pipe.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace Braxo::Testing {

// The number of kills each test makes, and where their moments come from: BRAXO_KILL_SEED, so that
// a failing run can be played again, or a fixed seed.
inline constexpr int kKills = 100;

inline uint32_t killSeed() {
    const char* text = std::getenv("BRAXO_KILL_SEED");
    return text && *text ? static_cast<uint32_t>(std::strtoul(text, nullptr, 10)) : 12u;
}

// A delay in microseconds, uniform in [0, longest].
class KillMoments {
  public:
    KillMoments() : m_Random(killSeed()) {}
    int64_t next(int64_t longest) { return std::uniform_int_distribution<int64_t>(0, longest)(m_Random); }

  private:
    std::mt19937 m_Random;
};

// Kills a process with SIGKILL after a delay, from a thread of its own, so that the caller can be
// in the middle of a request to it at that moment.
class KillAfter {
  public:
    KillAfter(pid_t pid, int64_t microseconds)
        : m_Thread([pid, microseconds] {
              std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
              if (pid > 0) ::kill(pid, SIGKILL);
          }) {}
    ~KillAfter() { m_Thread.join(); }

  private:
    std::thread m_Thread;
};

// Waits for a child to end; true when a SIGKILL ended it.
inline bool reapKilled(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Starts program with the arguments, its output going to the file; the child's id, or -1.
inline pid_t spawnProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                          const std::filesystem::path& output) {
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    pid_t pid = -1;
    int failed = ::posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return failed ? -1 : pid;
}

// A forked child that writes what it has done into a pipe, read here through `reports()`. The
// child runs `body` with the pipe's writing end and ends when it returns, if it has not before.
class ReportingChild {
  public:
    template <class Body>
    explicit ReportingChild(Body body) {
        int ends[2];
        if (::pipe(ends) != 0) return;
        m_Pid = ::fork();
        if (m_Pid == 0) {
            ::close(ends[0]);
            body(ends[1]);
            ::_exit(0);
        }
        ::close(ends[1]);
        if (m_Pid < 0)
            ::close(ends[0]);
        else
            m_Reports = ends[0];
    }
    ~ReportingChild() {
        if (m_Reports >= 0) ::close(m_Reports);
    }
    ReportingChild(const ReportingChild&) = delete;
    ReportingChild& operator=(const ReportingChild&) = delete;

    // -1 when the pipe or the fork failed.
    pid_t pid() const { return m_Pid; }
    int reports() const { return m_Reports; }

  private:
    pid_t m_Pid = -1;
    int m_Reports = -1;
};

inline std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace Braxo::Testing
