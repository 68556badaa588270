/*
 * Logs from the main thread and four workers, then compares what a hook received with what reached
 * the log file. The hook is removed before the last warning, so the two outputs differ by a known
 * amount. The workers are joined before that, which lets the test read the collected lines without
 * taking the mutex.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/base/log.h"

namespace Braxo {
namespace {

TEST(BaseLog, HooksFileAndThreads) {
    std::mutex mutex;
    std::vector<std::pair<LogLevel, std::string>> seen;
    int id = addLogHook([&](LogLevel level, std::string_view line) {
        std::lock_guard lock(mutex);
        seen.emplace_back(level, std::string(line));
        // The hook still holds its mutex here, and one thread cannot lock a std::mutex twice, so
        // this line must not come back to the hook.
        log(LogLevel::Info, "inside a hook");  // not seen by hooks again
    });
    std::string path = std::string(BRAXO_BINARY_DIR) + "/base_log_test.log";
    std::remove(path.c_str());
    ASSERT_TRUE(setLogFile(path));
    setLogToTerminal(false);

    logFormat(LogLevel::Error, "DateTimeParse:{0}", "bad");
    logVerbose("quiet");
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 100; ++i) logFormat(LogLevel::Debug, "thread {0} line {1}", t, i);
        });
    for (auto& th : threads) th.join();
    removeLogHook(id);
    logWarning("after removal");
    setLogFile("");
    setLogToTerminal(true);

    // One error, one verbose line and 4 * 100 thread lines; the warning comes after removal.
    ASSERT_EQ(seen.size(), 402u);
    EXPECT_EQ(seen[0], std::make_pair(LogLevel::Error, std::string("DateTimeParse:bad")));
    EXPECT_EQ(seen[1].first, LogLevel::Verbose);

    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string file = ss.str();
    EXPECT_NE(file.find("error: DateTimeParse:bad\n"), std::string::npos);
    EXPECT_NE(file.find("info: inside a hook\n"), std::string::npos);
    EXPECT_NE(file.find("warning: after removal\n"), std::string::npos);
    size_t lines = 0;
    for (char c : file) lines += c == '\n';
    EXPECT_EQ(lines, 402u + 402u + 1u);  // each hooked line also logged one from inside the hook

    EXPECT_FALSE(setLogFile("/nonexistent-dir/x/y.log"));
    EXPECT_STREQ(logLevelName(LogLevel::Warning), "warning");
}

}  // namespace
}  // namespace Braxo
