// The kill tests' server clock. The real server program's clock reads the moment it is started at
// and runs on from there; the runs made on copies of one state, however far apart in wall time,
// all meet the moment that state was left at, and a server started again after a kill goes on
// from where the killed one stopped. Otherwise a clean run and the kill runs of a round could fall
// on either side of a day's end or of a daily reset, and find states that neither run made.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "calendar.h"
#include "engine/scratch_folder.h"
#include "kill_moments.h"
#include "server/user_actions.h"
#include "server_fixture.h"
#include "server_process.h"

namespace Braxo::Testing {
namespace {

namespace fs = std::filesystem;
using Local::Testing::Client;

using SteadyTime = std::chrono::steady_clock::time_point;

// The server's time in the reply to a sign-in, which must be the moment `from` that its clock
// started at, on by no more than the whole seconds since `started`, rounded up.
int64_t answeredFrom(const ServerProcess& server, int64_t from, SteadyTime started) {
    Client game(server.address(), "clock-device");
    Network::cSystemInfo device;
    device.device_model = "desktop";
    auto reply = game.send(Network::Actions::login, device);
    EXPECT_EQ(reply.code, 0) << reply.payload;
    const int64_t at = Local::readDateTime(reply.timeStamp).value_or(-1);
    const int64_t since =
        std::chrono::ceil<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count();
    EXPECT_GE(at, from) << reply.timeStamp;
    EXPECT_LE(at, from + since) << reply.timeStamp;
    return at;
}

TEST(ServerClock, EveryRunOfAStateGoesOnFromTheMomentItWasLeftAt) {
    ScratchFolder scratch;
    const fs::path origin = scratch / "origin";
    fs::create_directories(origin);
    // A day far from the wall clock's.
    const int64_t start = Local::readDateTime("2030-06-15 03:59:50").value();
    keepServerClock(origin, start);
    int64_t made = 0;
    {
        const SteadyTime started = std::chrono::steady_clock::now();
        ServerProcess server(origin);
        ASSERT_TRUE(server.ready());
        answeredFrom(server, start, started);
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        made = answeredFrom(server, start, started);
    }
    EXPECT_GT(made, start);
    const int64_t left = serverClockOf(origin);
    EXPECT_GE(left, made);

    // Copies run one after the other, a second and more each, as a clean run and a kill run: each
    // starts where the state was left, and the killed one keeps where it had gone.
    int64_t killedAt = 0;
    for (int copy = 0; copy < 2; ++copy) {
        SCOPED_TRACE("copy " + std::to_string(copy));
        const fs::path folder = scratch / ("copy-" + std::to_string(copy));
        copyServerState(origin, folder);
        const SteadyTime started = std::chrono::steady_clock::now();
        ServerProcess server(folder);
        ASSERT_TRUE(server.ready());
        answeredFrom(server, left, started);
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        killedAt = answeredFrom(server, left, started);
        EXPECT_GT(killedAt, left);
        const pid_t pid = server.pid();
        {
            auto killer = server.killAfter(0);
        }
        EXPECT_TRUE(reapKilled(pid));
    }

    // Started again on the killed run's folder, the clock goes on from there, never back.
    const int64_t kept = serverClockOf(scratch / "copy-1");
    EXPECT_GE(kept, killedAt);
    const SteadyTime started = std::chrono::steady_clock::now();
    ServerProcess again(scratch / "copy-1");
    ASSERT_TRUE(again.ready());
    answeredFrom(again, kept, started);
}

// A moment the server cannot read stops it before it listens, rather than leaving it on the wall
// clock.
TEST(ServerClock, TheServerRefusesAClockItCannotRead) {
    ScratchFolder scratch;
    for (const char* clock :
         {"09:00", "2030-06-15", "2030-13-01 09:00:00", "2030-06-15 09:00:00 tomorrow", "now"}) {
        SCOPED_TRACE(clock);
        const fs::path out = scratch / "server.out";
        fs::remove(out);
        ::setenv("BRAXO_PROTOCOL_KEY", Local::Testing::kKey, 1);
        pid_t pid =
            spawnProgram(BRAXO_LOCALSERVER,
                         {"--port", "0", "--data", (scratch / "state").string(), "--clock", clock}, out);
        ASSERT_GT(pid, 0);
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0);
        const std::string said = readText(out);
        EXPECT_NE(said.find("not a local time"), std::string::npos) << said;
        EXPECT_EQ(said.find("listening"), std::string::npos) << said;
    }
}

}  // namespace
}  // namespace Braxo::Testing
