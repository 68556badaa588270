// The local server killed in the middle of a stage end: the real braxo-localserver, started on a
// copy of a state in which a play is running, is sent the end of that play and killed with SIGKILL
// at a seeded random moment. Whatever the moment, the state found on the next start is the one
// before the end or the one after it, whole: the play still running and nothing granted, or the
// play ended with its coins, items, experience, clear and progress all granted.
#include <gtest/gtest.h>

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
#include "store.h"

namespace Braxo::Testing {
namespace {

using Local::Testing::Client;
using Local::Testing::endOf;
namespace S = Network::Actions::Stage;

constexpr int64_t kStage = 1001001001;

// What an account holds, table by table, as sorted lines of quoted values. Left out: what each
// sign-in renews (sessions, tokens, stored replies) and what follows the wall clock (the stamina
// counted since a moment, and the copy of the end's reply, which carries the stamina).
using Snapshot = std::map<std::string, std::vector<std::string>>;

const std::map<std::string, std::vector<std::string>>& snapshotTables() {
    static const std::map<std::string, std::vector<std::string>> tables = {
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
    Snapshot snapshot;
    for (const auto& [table, leftOut] : snapshotTables()) {
        std::string columns;
        Local::Statement names = store.prepare("SELECT name FROM pragma_table_info(?1) ORDER BY cid");
        names.bind({table});
        while (names.step()) {
            std::string name = names.text(0);
            if (std::find(leftOut.begin(), leftOut.end(), name) != leftOut.end()) continue;
            columns += (columns.empty() ? "quote(" : " || ',' || quote(") + name + ")";
        }
        Local::Statement rows = store.prepare("SELECT " + columns + " FROM " + table + " ORDER BY 1");
        auto& lines = snapshot[table];
        while (rows.step()) lines.push_back(rows.text(0));
    }
    return snapshot;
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

void copyState(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::create_directories(to);
    std::filesystem::copy(from / "state", to / "state", std::filesystem::copy_options::recursive);
}

TEST(ServerKill, AStageEndKilledAtAnyMomentLeavesTheStateBeforeOrAfterIt) {
    ScratchFolder scratch;
    const auto origin = scratch / "origin";
    std::filesystem::create_directories(origin);
    const std::string device = "kill-device";
    int64_t user = 0;
    {
        // The account, signed in, with a play of the first stage running; then a clean stop.
        ServerProcess server(origin);
        ASSERT_TRUE(server.ready());
        Client game(server.address(), device);
        user = game.signIn();
        ASSERT_GT(user, 0);
        ASSERT_EQ(game.send(S::startStage, startOf(user)).code, 0);
    }

    // The end played to its finish on a copy gives the state after it, and how long it takes.
    Snapshot before, after;
    int64_t endTime = 0;
    {
        const auto folder = scratch / "reference";
        copyState(origin, folder);
        ServerProcess server(folder);
        ASSERT_TRUE(server.ready());
        Client game(server.address(), device);
        ASSERT_EQ(game.signIn(), user);
        {
            Local::Store store(folder / "state" / "state.sqlite");
            before = snapshotOf(store);
        }
        auto sent = std::chrono::steady_clock::now();
        auto reply = game.send(S::endStage, endOfWin(user));
        endTime =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - sent)
                .count();
        ASSERT_EQ(reply.code, 0) << reply.payload;
    }
    after = reopen(scratch / "reference" / "state");
    ASSERT_NE(before, after);
    ASSERT_EQ(before["plays"].size(), 1u);
    ASSERT_TRUE(after["plays"].empty());
    ASSERT_EQ(after["stage_clears"].size(), 1u);

    // The kills fall anywhere from the moment the end is sent to well after its reply.
    KillMoments moments;
    int foundBefore = 0, foundAfter = 0, replied = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const auto folder = scratch / ("kill-" + std::to_string(kill));
        copyState(origin, folder);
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
        Snapshot found = reopen(folder / "state");
        if (found == before)
            ++foundBefore;
        else if (found == after)
            ++foundAfter;
        else
            ADD_FAILURE() << "a mix of the states before and after the end:\n"
                          << describe(found) << "before:\n"
                          << describe(before) << "after:\n"
                          << describe(after);
        std::filesystem::remove_all(folder);
    }
    std::cout << "kills: " << kKills << ", state before the end: " << foundBefore
              << ", after it: " << foundAfter << ", of which the reply came first: " << replied
              << " (an end takes " << endTime << " us)\n";
    // Moments that all fell on one side would not have tested the end.
    EXPECT_GT(foundBefore, 0);
    EXPECT_GT(foundAfter, 0);
}

}  // namespace
}  // namespace Braxo::Testing
