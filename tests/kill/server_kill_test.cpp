// A stage end killed in the middle, on either side. The real braxo-localserver, started on a copy
// of a state in which a play is running, is sent the end of that play, and at a seeded random
// moment either the server or the game that sends the end is killed with SIGKILL. Whatever the
// moment, the state found next is the one before the end or the one after it, whole: the play
// still running and nothing granted, or the play ended with its coins, items, experience, clear
// and progress all granted. A game that starts again and sends the same end once more finds it
// granted exactly once.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scratch_folder.h"
#include "kill_moments.h"
#include "server/actions/stage_actions.h"
#include "server/records/stage_play_records.h"
#include "server_fixture.h"
#include "server_process.h"
#include "stage_play.h"
#include "state_snapshot.h"
#include "store.h"

namespace Braxo::Testing {
namespace {

using Local::Testing::Client;
using Local::Testing::endOf;
namespace S = Network::Actions::Stage;

constexpr int64_t kStage = 1001001001;

// What an account holds, table by table, as sorted lines of quoted values. Left out: what each
// sign-in renews (sessions, tokens, stored replies) and what follows the running clock (the stamina
// counted since a moment, and the copy of the end's reply, which carries the stamina).
const SnapshotTables& snapshotTables() {
    static const SnapshotTables tables = {
        {"users", {"stamina", "stamina_since"}},
        {"units", {}},
        {"parties", {}},
        {"items", {}},
        {"plays", {}},
        {"stage_clears", {}},
        {"ended_plays", {"reply"}},
        {"adventure_progress", {}},
        {"gifts", {}},
        {"login_bonus", {}},
    };
    return tables;
}

Snapshot snapshotOf(Local::Store& store) {
    return snapshotTablesOf(store, snapshotTables());
}

std::string describe(const Snapshot& snapshot) {
    std::string text;
    for (const auto& [table, lines] : snapshot)
        for (const auto& line : lines) text += table + ": " + line + "\n";
    return text;
}

// Opens the state as a starting server does (the journal of an interrupted write is rolled back
// or replayed here), checks the file and takes its snapshot.
Snapshot reopen(const std::filesystem::path& folder) {
    Local::Store store(folder / "state.sqlite");
    EXPECT_EQ(store.text("PRAGMA integrity_check").value_or(""), "ok");
    return snapshotOf(store);
}

Network::cStartStageParameter startOf(int64_t user) {
    Network::cStartStageParameter request(user, kStage, 0, 0);
    request.party_id = 0;
    request.entry_enemy = std::vector<Network::cEntryInfo>{{3, 5}};
    return request;
}

// A won play that reports coins and the stage's material drop.
Network::cEndStageParameter endOfWin(int64_t user) {
    auto end = endOf(user, kStage, 0, 60, 120, 10, 25000, 0);
    Network::cItemInfo material;
    material.item_category = GM::eItemCategory::Material;
    material.item_id = 2;
    material.item_count = 2;
    end.drop_item = {material};
    return end;
}

// The state with a play running, and what it becomes once the end has gone through.
struct StageEnd {
    std::filesystem::path origin;  // a state folder with the play running
    std::string device = "kill-device";
    int64_t user = 0;
    Snapshot before, after;
    int64_t endTime = 0;  // how long the end takes, in microseconds
};

void prepareStageEnd(const std::filesystem::path& scratch, StageEnd& end) {
    end.origin = scratch / "origin";
    std::filesystem::create_directories(end.origin);
    {
        // The account, signed in, with a play of the first stage running; then a clean stop.
        ServerProcess server(end.origin);
        ASSERT_TRUE(server.ready());
        Client game(server.address(), end.device);
        end.user = game.signIn();
        ASSERT_GT(end.user, 0);
        ASSERT_EQ(game.send(S::startStage, startOf(end.user)).code, 0);
    }

    // The end played to its finish on a copy gives the state after it, and how long it takes.
    {
        const auto folder = scratch / "reference";
        copyServerState(end.origin, folder);
        ServerProcess server(folder);
        ASSERT_TRUE(server.ready());
        Client game(server.address(), end.device);
        ASSERT_EQ(game.signIn(), end.user);
        {
            Local::Store store(folder / "state" / "state.sqlite");
            end.before = snapshotOf(store);
        }
        auto sent = std::chrono::steady_clock::now();
        auto reply = game.send(S::endStage, endOfWin(end.user));
        end.endTime =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - sent)
                .count();
        ASSERT_EQ(reply.code, 0) << reply.payload;
    }
    end.after = reopen(scratch / "reference" / "state");
    ASSERT_NE(end.before, end.after);
    ASSERT_EQ(end.before["plays"].size(), 1u);
    ASSERT_TRUE(end.after["plays"].empty());
    ASSERT_EQ(end.after["stage_clears"].size(), 1u);
}

// Which of the two states a snapshot is; a mix fails the test.
void judge(const Snapshot& found, const StageEnd& end, int& foundBefore, int& foundAfter) {
    if (found == end.before)
        ++foundBefore;
    else if (found == end.after)
        ++foundAfter;
    else
        ADD_FAILURE() << "a mix of the states before and after the end:\n"
                      << describe(found) << "before:\n"
                      << describe(end.before) << "after:\n"
                      << describe(end.after);
}

TEST(ServerKill, AStageEndKilledAtAnyMomentLeavesTheStateBeforeOrAfterIt) {
    ScratchFolder scratch;
    StageEnd end;
    ASSERT_NO_FATAL_FAILURE(prepareStageEnd(scratch.path(), end));
    const auto& origin = end.origin;
    const std::string& device = end.device;
    const int64_t user = end.user;
    const int64_t endTime = end.endTime;

    // The kills fall anywhere from the moment the end is sent to well after its reply.
    KillMoments moments;
    int foundBefore = 0, foundAfter = 0, replied = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const auto folder = scratch / ("kill-" + std::to_string(kill));
        copyServerState(origin, folder);
        const int64_t delay = moments.next(endTime * 2);
        SCOPED_TRACE("kill " + std::to_string(kill) + " after " + std::to_string(delay) + " us (seed " +
                     std::to_string(killSeed()) + ")");
        {
            ServerProcess server(folder);
            ASSERT_TRUE(server.ready());
            Client game(server.address(), device);
            ASSERT_EQ(game.signIn(), user);
            pid_t pid = server.pid();
            {
                auto killer = server.killAfter(delay);
                auto reply = game.send(S::endStage, endOfWin(user));
                if (!reply.transportFailed) {
                    EXPECT_EQ(reply.code, 0) << reply.payload;
                    ++replied;
                }
            }
            EXPECT_TRUE(reapKilled(pid));
        }
        judge(reopen(folder / "state"), end, foundBefore, foundAfter);
        std::filesystem::remove_all(folder);
    }
    std::cout << "kills: " << kKills << ", state before the end: " << foundBefore
              << ", after it: " << foundAfter << ", of which the reply came first: " << replied
              << " (an end takes " << endTime << " us)\n";
    // Moments that all fell on one side would not have tested the end.
    EXPECT_GT(foundBefore, 0);
    EXPECT_GT(foundAfter, 0);
}

// One kill of the game in the middle of its end, on a server started on the folder.
void killGameInEnd(const std::filesystem::path& folder, const StageEnd& end, int64_t delay, int& foundBefore,
                   int& foundAfter, int& replied) {
    ServerProcess server(folder);
    ASSERT_TRUE(server.ready());

    // The game: it reports once signed in and once the end's reply has come.
    ReportingChild game([&](int reported) {
        Client client(server.address(), end.device);
        if (client.signIn() != end.user) ::_exit(2);
        char step = 1;
        if (::write(reported, &step, 1) != 1) ::_exit(3);
        auto reply = client.send(S::endStage, endOfWin(end.user));
        step = reply.transportFailed || reply.code != 0 ? 3 : 2;
        if (::write(reported, &step, 1) != 1) ::_exit(3);
    });
    const pid_t pid = game.pid();
    ASSERT_GE(pid, 0);
    char step = 0;
    ASSERT_EQ(::read(game.reports(), &step, 1), 1) << "the game did not sign in";
    ASSERT_EQ(step, 1);
    {
        KillAfter killer(pid, delay);
    }
    reapKilled(pid);  // the game may have finished before the kill came
    bool answered = false;
    while (::read(game.reports(), &step, 1) == 1) {
        EXPECT_NE(step, 3) << "the end was refused or not answered";
        answered = step == 2;
    }
    if (answered) ++replied;

    // What the server holds now, read beside it as it runs.
    Snapshot found;
    {
        Local::Store store(folder / "state" / "state.sqlite");
        EXPECT_EQ(store.text("PRAGMA integrity_check").value_or(""), "ok");
        found = snapshotOf(store);
    }
    int wasAfter = foundAfter;
    judge(found, end, foundBefore, foundAfter);
    if (answered) EXPECT_GT(foundAfter, wasAfter) << "the end was answered but not kept";

    // The game again, with the same end: granted once, whichever state it found.
    Client again(server.address(), end.device);
    ASSERT_EQ(again.signIn(), end.user);
    auto reply = again.send(S::endStage, endOfWin(end.user));
    EXPECT_EQ(reply.code, 0) << reply.payload;
    {
        Local::Store store(folder / "state" / "state.sqlite");
        Snapshot resent = snapshotOf(store);
        EXPECT_TRUE(resent == end.after) << "after the end sent again:\n"
                                         << describe(resent) << "expected:\n"
                                         << describe(end.after);
    }
}

// The game's side: a game process signs in and sends the end, and is killed at a seeded random
// moment of it, while the server goes on. The server holds the state before or after the end,
// whole, and the game started again, sending the same end, finds it granted once.
TEST(StageEndKill, AGameKilledWhileItEndsAStageLeavesTheStateBeforeOrAfterIt) {
    ScratchFolder scratch;
    StageEnd end;
    ASSERT_NO_FATAL_FAILURE(prepareStageEnd(scratch.path(), end));

    KillMoments moments;
    int foundBefore = 0, foundAfter = 0, replied = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const auto folder = scratch / ("game-kill-" + std::to_string(kill));
        copyServerState(end.origin, folder);
        // Once its reply is in, the game has nothing of the end left to do.
        const int64_t delay = moments.next(end.endTime);
        SCOPED_TRACE("kill " + std::to_string(kill) + " after " + std::to_string(delay) + " us (seed " +
                     std::to_string(killSeed()) + ")");
        ASSERT_NO_FATAL_FAILURE(killGameInEnd(folder, end, delay, foundBefore, foundAfter, replied));
        std::filesystem::remove_all(folder);
    }
    std::cout << "game kills: " << kKills << ", state before the end: " << foundBefore
              << ", after it: " << foundAfter << ", of which the reply came first: " << replied
              << " (an end takes " << end.endTime << " us)\n";
    EXPECT_GT(foundBefore, 0);
    EXPECT_GT(foundAfter, 0);
}

}  // namespace
}  // namespace Braxo::Testing
