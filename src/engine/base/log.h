// The engine's log: five levels, one line a message. Every line goes to the log file once the app
// has named one; warnings and errors also reach standard error. Hooks see every line, so that tests
// can collect the errors a run logged. Safe to call from any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/format.h"

namespace Braxo {

enum class LogLevel : uint8_t { Verbose, Debug, Info, Warning, Error };

const char* logLevelName(LogLevel level);  // "verbose" ... "error"

void log(LogLevel level, std::string_view message);

template <class... Args>
void logFormat(LogLevel level, std::string_view fmt, const Args&... args) {
    log(level, format(fmt, args...));
}
inline void logVerbose(std::string_view m) {
    log(LogLevel::Verbose, m);
}
inline void logDebug(std::string_view m) {
    log(LogLevel::Debug, m);
}
inline void logInfo(std::string_view m) {
    log(LogLevel::Info, m);
}
inline void logWarning(std::string_view m) {
    log(LogLevel::Warning, m);
}
inline void logError(std::string_view m) {
    log(LogLevel::Error, m);
}

// Appends every later line to the file (created if missing). An empty path closes it. False, with a
// warning on standard error, when the file cannot be opened.
bool setLogFile(const std::string& path);
// Whether warnings and errors are copied to standard error (on by default).
void setLogToTerminal(bool on);

using LogHook = std::function<void(LogLevel, std::string_view)>;
// Hooks run in the thread that logs, outside the log's lock; a hook may log itself, but what it logs
// does not reach the hooks again.
int addLogHook(LogHook hook);
void removeLogHook(int id);

}  // namespace Braxo
