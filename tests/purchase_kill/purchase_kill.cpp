// Actions that give the player something, killed in the middle on either side. The game and the
// local server run as two processes: the real braxo-localserver on a copy of a prepared state, and
// braxo-drive playing the real game on a copy of its save against it. The driver plays an action's
// script by taps; once the script marks the moment before the tap that sends the action, the game
// or the server is killed with SIGKILL after a seeded delay. Whatever the moment, the server's state
// is the one before the action or the one after it, whole, and so it is once the server and the
// game have started again and the game has signed in and reached the home. Every server of a run
// goes on from the clock of the state it was copied from, so that the run left whole and every
// kill meet the same day as the prepared account, whenever the wall clock's day turns.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/scratch_folder.h"
#include "kill_moments.h"
#include "server_process.h"
#include "state_snapshot.h"
#include "store.h"

namespace Braxo::Testing {
namespace {

namespace fs = std::filesystem;

// Kills of each action, half of the game and half of the server. The build under the sanitizers,
// which looks for what goes wrong in memory rather than for lost or doubled grants, plays a few of
// them only: the whole round there would take longer than the rest of its suite together.
// The three growth steps that the server decides share a hundred kills among them: each is one
// request in one transaction, like the compose of experience sprites that has a hundred of its own.
#ifdef BRAXO_KILL_FEW_MOMENTS
constexpr int kKillsAnAction = 6;
constexpr int kStaminaKills = 6;
constexpr int kGrowthStepKills = 6;
#else
constexpr int kKillsAnAction = 100;
constexpr int kStaminaKills = 50;
constexpr int kGrowthStepKills = 34;
#endif

// BRAXO_KILL_PART "I/N" plays only the I-th of N equal runs of an action's kills (from 0), so that
// the kills of one action can run side by side as several tests. The moments are drawn for all
// the kills whatever the part, so a kill's moment does not depend on how the round is split.
struct KillPart {
    int index = 0, count = 1;
};

KillPart killPart() {
    KillPart part;
    const char* text = std::getenv("BRAXO_KILL_PART");
    if (!text || !*text) return part;
    int index = 0, count = 0;
    char slash = 0;
    std::istringstream in(text);
    if (in >> index >> slash >> count && slash == '/' && count > 0 && index >= 0 && index < count) {
        part.index = index;
        part.count = count;
    }
    return part;
}

// What an account holds, table by table, as sorted lines of quoted values. Left out: what each
// sign-in renews (sessions, tokens, the replies kept for resends, the device's description), the
// lessons and the new units that the screens on the way mark as seen, and what follows the running clock (the
// stamina, the moment a challenge reward was received).
const SnapshotTables& snapshotTables() {
    static const SnapshotTables tables = {
        {"users", {"stamina", "stamina_since", "device_info", "notice_access", "tutorial_flag"}},
        {"units", {"is_new"}},
        {"parties", {}},
        {"items", {}},
        {"gifts", {}},
        {"unit_accessories", {}},
        {"gacha_draws", {}},
        {"shop_bought", {}},
        {"exchange_counts", {}},
        {"challenge_receipts", {"received"}},
        {"login_bonus", {}},
        {"stage_clears", {}},
        {"plays", {}},
    };
    return tables;
}

// How a snapshot takes the units. A summon draws from the server's clock, so that one killed and
// sent again at another second may draw another unit: for it only the number of units held counts
// (each unit once, and once more for every twin composed into it), and the rest must match whole.
enum class Units { Whole, Held };

Snapshot snapshotOf(Local::Store& store, Units units = Units::Whole) {
    return snapshotTablesOf(store, snapshotTables(), [&](Snapshot& snapshot) {
        if (units != Units::Held) return;
        snapshot["units"] = {
            "held " +
            std::to_string(
                store.integer("SELECT count(*) + coalesce(sum(compose_count), 0) FROM units").value_or(-1))};
    });
}

// The state as a starting server finds it, checked whole.
Snapshot reopen(const fs::path& folder, Units units = Units::Whole) {
    Local::Store store(folder / "state" / "state.sqlite");
    EXPECT_EQ(store.text("PRAGMA integrity_check").value_or(""), "ok");
    return snapshotOf(store, units);
}

// The lines that one snapshot holds more often than the other, table by table: a line doubled
// counts as well as a line changed.
std::string difference(const Snapshot& found, const Snapshot& expected) {
    std::map<std::string, std::map<std::string, int>> counts;
    for (const auto& [table, lines] : found)
        for (const auto& line : lines) ++counts[table][line];
    for (const auto& [table, lines] : expected)
        for (const auto& line : lines) --counts[table][line];
    std::string text;
    for (const auto& [table, lines] : counts)
        for (const auto& [line, count] : lines)
            if (count != 0)
                text += (count > 0 ? "+ " : "- ") + table + ": " + line +
                        (count > 1 || count < -1 ? " (x" + std::to_string(count < 0 ? -count : count) + ")"
                                                 : "") +
                        "\n";
    return text;
}

fs::path script(const std::string& name) {
    return fs::path(BRAXO_KILL_SCRIPTS) / (name + ".drive");
}

// The game, played by the driver from a script on the save folder, against the server.
pid_t startGame(const std::string& name, const fs::path& run, const std::string& server) {
    fs::create_directories(run / "out");
    ::unsetenv("BRAXO_GAME_SERVER");
    ::unsetenv("BRAXO_CONTENT_SERVER");
    // A killed driver leaves its temporary folders behind: they go with the run's.
    ::setenv("TMPDIR", run.c_str(), 1);
    return spawnProgram(BRAXO_DRIVE,
                        {script(name).string(), "--out", (run / "out").string(), "--server", server, "--save",
                         (run / "save").string()},
                        run / (name + ".out"));
}

// Plays a script to its end; true when it passed.
bool play(const std::string& name, const fs::path& run, const std::string& server) {
    pid_t pid = startGame(name, run, server);
    if (pid <= 0) return false;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The server's state with its clock, and the game's save.
void copyRun(const fs::path& from, const fs::path& to) {
    copyServerState(from, to);
    fs::copy(from / "save", to / "save", fs::copy_options::recursive);
}

bool waitForFile(const fs::path& file, pid_t pid, std::chrono::seconds longest) {
    auto until = std::chrono::steady_clock::now() + longest;
    while (std::chrono::steady_clock::now() < until) {
        if (fs::exists(file)) return true;
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) return fs::exists(file);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// One action, as the game plays it: its script and how its state before and after look.
struct Action {
    std::string name;
    Units units = Units::Whole;
    Snapshot before, after;
    int64_t span = 0;  // microseconds from the mark before the tap to the answer shown
};

class PurchaseKill : public ::testing::Test {
  protected:
    // The account every run starts from, made once for all the actions: the first run of the
    // game, then a clean stop.
    static void SetUpTestSuite() {
        s_Scratch = new ScratchFolder();
        s_Origin = *s_Scratch / "origin";
        fs::create_directories(s_Origin);
        ServerProcess server(s_Origin);
        if (!server.ready()) return;
        s_Ready = play("first", s_Origin, server.address());
        if (!s_Ready) std::cerr << readText(s_Origin / "first.out");
    }
    static void TearDownTestSuite() {
        delete s_Scratch;
        s_Scratch = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(s_Ready) << "the account to start from could not be made";
        m_Origin = s_Origin;
    }

    // The growth steps start from the first account given what they cost by the developer actions
    // of a server started for them, made once when the first of these tests asks for it.
    void startFromGrowthAccount() {
        if (!s_GrowthReady) {
            const fs::path growth = *s_Scratch / "growth-origin";
            fs::remove_all(growth);
            copyRun(s_Origin, growth);
            ServerProcess server(growth, true);
            ASSERT_TRUE(server.ready());
            ASSERT_TRUE(play("growth_first", growth, server.address()))
                << readText(growth / "growth_first.out");
            s_GrowthReady = true;
        }
        m_Origin = *s_Scratch / "growth-origin";
    }

    // The action played to its end on a copy: the states before and after it, and its span.
    void measure(Action& action) {
        const fs::path run = *s_Scratch / (action.name + "-reference");
        copyRun(m_Origin, run);
        action.before = reopen(run, action.units);
        {
            ServerProcess server(run);
            ASSERT_TRUE(server.ready());
            pid_t game = startGame(action.name, run, server.address());
            ASSERT_GT(game, 0);
            ASSERT_TRUE(waitForFile(run / "out" / "ready.png", game, std::chrono::seconds(120)))
                << readText(run / (action.name + ".out"));
            auto marked = std::chrono::steady_clock::now();
            ASSERT_TRUE(waitForFile(run / "out" / "done.png", game, std::chrono::seconds(120)))
                << readText(run / (action.name + ".out"));
            action.span = std::chrono::duration_cast<std::chrono::microseconds>(
                              std::chrono::steady_clock::now() - marked)
                              .count();
            int status = 0;
            ::waitpid(game, &status, 0);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << readText(run / (action.name + ".out"));
        }
        action.after = reopen(run, action.units);
        ASSERT_NE(action.before, action.after) << "the action changed nothing";
        fs::remove_all(run);
    }

    // Which of the two states a snapshot is; a mix fails the test. 0 before, 1 after, -1 neither.
    static int judge(const Snapshot& found, const Action& action, const std::string& when) {
        if (found == action.before) return 0;
        if (found == action.after) return 1;
        ADD_FAILURE() << when << ": neither the state before the " << action.name << " nor after it;\n"
                      << "against before:\n"
                      << difference(found, action.before) << "against after:\n"
                      << difference(found, action.after);
        return -1;
    }

    // One kill: the action's script up to its mark, then the game or the server killed after the
    // delay; the state found, and again once both have started again.
    void killOnce(const Action& action, int index, bool killServer, int64_t delay, int counts[2]) {
        const fs::path run = *s_Scratch / (action.name + "-" + std::to_string(index));
        copyRun(m_Origin, run);
        int found = -1;
        {
            ServerProcess server(run);
            ASSERT_TRUE(server.ready());
            const pid_t serverPid = server.pid();
            pid_t game = startGame(action.name, run, server.address());
            ASSERT_GT(game, 0);
            ASSERT_TRUE(waitForFile(run / "out" / "ready.png", game, std::chrono::seconds(120)))
                << readText(run / (action.name + ".out"));
            if (killServer) {
                {
                    auto killer = server.killAfter(delay);
                }
                EXPECT_TRUE(reapKilled(serverPid));
                // Without its server the game has nothing left to do that counts.
                ::kill(game, SIGKILL);
                reapKilled(game);
            } else {
                {
                    KillAfter killer(game, delay);
                }
                reapKilled(game);  // the script may have ended before the kill came
                // What the server was handling when the game went goes through first.
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
            }
        }
        found = judge(reopen(run, action.units), action, "after the kill");
        if (found >= 0) ++counts[found];

        // Both again: the game signs in and reaches the home, and finds the same.
        {
            ServerProcess server(run);
            ASSERT_TRUE(server.ready());
            EXPECT_TRUE(play("restart", run, server.address())) << readText(run / "restart.out");
        }
        const int again = judge(reopen(run, action.units), action, "after the restart");
        if (found == 1) EXPECT_EQ(again, 1) << "the restart undid the " << action.name;
        fs::remove_all(run);
    }

    void killAction(const std::string& name, int kills = kKillsAnAction, Units units = Units::Whole) {
        Action action;
        action.name = name;
        action.units = units;
        ASSERT_NO_FATAL_FAILURE(measure(action));
        KillMoments seeded;
        const KillPart part = killPart();
        const int first = kills * part.index / part.count, end = kills * (part.index + 1) / part.count;
        int byGame[2] = {0, 0}, byServer[2] = {0, 0};
        for (int i = 0; i < end; ++i) {
            const bool killServer = i % 2 == 1;
            // From the mark to a little past the answer: the tap lands a frame or two after the mark.
            // A part's first kill comes at the mark itself, so that however slow the machine, each
            // part sees the state before the action at least once.
            const int64_t seededDelay = seeded.next(action.span + action.span / 4);
            const int64_t delay = i == first ? 0 : seededDelay;
            if (i < first) continue;
            SCOPED_TRACE(name + " kill " + std::to_string(i) +
                         (killServer ? " of the server" : " of the game") + " after " +
                         std::to_string(delay) + " us (seed " + std::to_string(killSeed()) + ")");
            ASSERT_NO_FATAL_FAILURE(killOnce(action, i, killServer, delay, killServer ? byServer : byGame));
        }
        std::cout << name << ": " << end - first << " kills within " << action.span
                  << " us of the mark; the game killed: before " << byGame[0] << ", after " << byGame[1]
                  << "; the server killed: before " << byServer[0] << ", after " << byServer[1] << "\n";
        // Moments that all fell on one side would not have tested the action.
        EXPECT_GT(byGame[0] + byServer[0], 0);
        EXPECT_GT(byGame[1] + byServer[1], 0);
    }

    static inline ScratchFolder* s_Scratch = nullptr;
    static inline fs::path s_Origin;
    static inline bool s_Ready = false;
    static inline bool s_GrowthReady = false;
    fs::path m_Origin;
};

TEST_F(PurchaseKill, AGemPackBoughtWithMoneyKilledOnEitherSideIsCreditedOnceOrNotAtAll) {
    killAction("purchase");
}

TEST_F(PurchaseKill, AStaminaRefillForGemsKilledOnEitherSideIsPaidAndGivenWholeOrNotAtAll) {
    killAction("stamina", kStaminaKills);
}

TEST_F(PurchaseKill, AnAccessoryMadeKilledOnEitherSideSpendsItsMaterialsWholeOrNotAtAll) {
    killAction("compose");
}

TEST_F(PurchaseKill, AUnitComposeKilledOnEitherSideSpendsItsSpritesAndGivesItsExperienceWholeOrNotAtAll) {
    killAction("unit_compose");
}

TEST_F(PurchaseKill, AnOverLimitKilledOnEitherSideSpendsItsRunesAndRaisesTheCapWholeOrNotAtAll) {
    ASSERT_NO_FATAL_FAILURE(startFromGrowthAccount());
    killAction("over_limit", kGrowthStepKills);
}

TEST_F(PurchaseKill, AGradeUpKilledOnEitherSideSpendsItsMaterialsAndCoinsWholeOrNotAtAll) {
    ASSERT_NO_FATAL_FAILURE(startFromGrowthAccount());
    killAction("grade_up", kGrowthStepKills);
}

TEST_F(PurchaseKill, ARarityUpKilledOnEitherSideSpendsItsMaterialsAndCoinsWholeOrNotAtAll) {
    ASSERT_NO_FATAL_FAILURE(startFromGrowthAccount());
    killAction("rarity_up", kGrowthStepKills);
}

TEST_F(PurchaseKill, AnItemExchangeKilledOnEitherSideTakesAndGivesWholeOrNotAtAll) {
    killAction("exchange");
}

TEST_F(PurchaseKill, AFreeSummonKilledOnEitherSideGivesOneUnitOrNothing) {
    killAction("draw", kKillsAnAction, Units::Held);
}

TEST_F(PurchaseKill, AChallengeRewardKilledOnEitherSideIsReceivedWholeOrNotAtAll) {
    killAction("challenge");
}

}  // namespace
}  // namespace Braxo::Testing
