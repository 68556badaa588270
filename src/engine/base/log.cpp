/*
 * Keeps one process-wide log state behind a mutex: the open file, the terminal switch and the
 * registered hooks. A log call writes to the file and standard error under the lock and copies the
 * hook pointers, then runs the hooks after releasing it, so a hook can log, add or remove hooks
 * without deadlock. A per-thread flag stops messages logged by a hook from reaching the hooks
 * again.
 */
#include "engine/base/log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <mutex>
#include <vector>

namespace Braxo {

namespace {

struct Hook {
    int id;
    // Shared, so a log call that has already copied the pointer can still run a hook that another
    // thread removes meanwhile.
    std::shared_ptr<LogHook> call;
};

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    bool terminal = true;
    std::vector<Hook> hooks;
    int nextId = 1;
};

LogState& state() {
    static LogState s;
    return s;
}

thread_local bool t_InHook = false;

std::string timestamp() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    int millis = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min, local.tm_sec, millis);
    return buf;
}

}  // namespace

const char* logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Verbose:
            return "verbose";
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void log(LogLevel level, std::string_view message) {
    LogState& s = state();
    std::vector<std::shared_ptr<LogHook>> hooks;
    {
        std::lock_guard lock(s.mutex);
        if (s.file) {
            std::string line = timestamp() + " " + logLevelName(level) + ": ";
            line.append(message);
            line += '\n';
            std::fwrite(line.data(), 1, line.size(), s.file);
            std::fflush(s.file);
        }
        // The comparison relies on LogLevel being declared in rising severity.
        if (s.terminal && level >= LogLevel::Warning) {
            std::string line = std::string(logLevelName(level)) + ": ";
            line.append(message);
            line += '\n';
            std::fwrite(line.data(), 1, line.size(), stderr);
        }
        // A nested call from a hook finds the flag set, collects nothing and returns below before
        // its own guard exists; otherwise that guard would clear the flag while the outer hooks
        // still run.
        if (!t_InHook)
            for (const Hook& h : s.hooks) hooks.push_back(h.call);
    }
    if (hooks.empty()) return;
    struct InHook {
        InHook() { t_InHook = true; }
        ~InHook() { t_InHook = false; }
    } guard;
    for (const auto& hook : hooks) (*hook)(level, message);
}

bool setLogFile(const std::string& path) {
    LogState& s = state();
    std::FILE* opened = nullptr;
    if (!path.empty()) {
        opened = std::fopen(path.c_str(), "a");
        if (!opened) {
            std::fprintf(stderr, "warning: cannot open the log file %s\n", path.c_str());
            return false;
        }
    }
    // The new file is already open at this point, so a failed open leaves the old one in use.
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = opened;
    return true;
}

void setLogToTerminal(bool on) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.terminal = on;
}

int addLogHook(LogHook hook) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // Ids count up from 1, so a stale id does not match a later hook.
    int id = s.nextId++;
    s.hooks.push_back({id, std::make_shared<LogHook>(std::move(hook))});
    return id;
}

void removeLogHook(int id) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.hooks, [id](const Hook& h) { return h.id == id; });
}

}  // namespace Braxo
