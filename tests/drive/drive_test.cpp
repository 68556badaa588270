#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "drive_fixture.h"
#include "engine/scratch_folder.h"

namespace Braxo::Testing {
namespace {

using namespace std::chrono_literals;

class DriveTest : public ::testing::Test {
  protected:
    void SetUp() override { driveRecord() = {}; }

    Drive::Result drive(const std::string& script, Drive::LocalServerFactory server = {}) {
        report.str({});
        return driveFixture(script, report, out.path(), std::move(server));
    }

    ScratchFolder out;
    std::ostringstream report;
};

std::string at(Vector2 screen, int frame) {
    return std::to_string(static_cast<int>(screen.x)) + "," + std::to_string(static_cast<int>(screen.y)) +
           "@" + std::to_string(frame);
}

// A tap is a press on one frame and a lift on the next, at the object's screen centre; a drag
// carries the pad, frame by frame, onto the goal; a point is given from the top left as in PNGs.
TEST_F(DriveTest, TapsDragsAndPressesReachTheSceneThroughTheInputPath) {
    auto result = drive(
        "expect no /Pad/Touched\n"
        "tap /Pad\n"
        "expect /Pad/Touched\n"
        "drag Pad to Goal frames 10\n"
        "long-press /Pad 30\n"
        "tap @488,812\n");
    ASSERT_TRUE(result.passed) << result.message << "\n" << report.str();
    Vector2 pad = screenOf(kPadWorld), goal = screenOf(kGoalWorld);
    // Frames count from 1: the tap's press is the first frame the script steps.
    std::vector<std::string> expected = {
        "down " + at(pad, 1),   "up " + at(pad, 2),   "down " + at(pad, 3),   "up " + at(goal, 14),
        "down " + at(goal, 15), "up " + at(goal, 46), "down " + at(goal, 47), "up " + at(goal, 48),
    };
    EXPECT_EQ(driveRecord().events, expected);
    EXPECT_EQ(driveRecord().moves, 10 + 30);
}

// The UI's event system hears the driver's taps as a player's: on the label's text (rich tags
// read as shown) and on the button's path.
TEST_F(DriveTest, TapsReachUiButtonsByTextAndByPath) {
    auto result = drive(
        "wait-for \"Go now\"\n"
        "tap \"Go now\"\n"
        "tap /Canvas/Go\n"
        "expect no \"Go <b>now</b>\"\n");
    ASSERT_TRUE(result.passed) << result.message << "\n" << report.str();
    EXPECT_EQ(driveRecord().clicks, 2);
}

// What a player cannot see is not there for a script: a text under a canvas group at alpha 0, one
// outside its list's mask and one off the screen are neither found as texts nor touched, while
// their objects still stand in the tree; `expect seen` tells the button, whose pixels are its own,
// from a pane of clear glass.
TEST_F(DriveTest, WhatIsNotDrawnIsNeitherFoundNorTouched) {
    auto result = drive(
        "expect no \"Under a faded group\"\n"
        "expect no \"Outside the mask\"\n"
        "expect no \"Off the screen\"\n"
        "expect /Canvas/Faded/Hidden\n"
        "expect seen /Canvas/Go\n"
        "expect no seen /Canvas/Faded/Hidden\n"
        "expect no seen Glass\n"
        "expect no seen Nowhere\n");
    ASSERT_TRUE(result.passed) << result.message << "\n" << report.str();
    struct Case {
        const char* script;
        const char* why;
    };
    const Case cases[] = {
        {"tap /Canvas/Faded/Hidden",
         "/Canvas/Faded/Hidden is not drawn: the canvas group of /Canvas/Faded is at alpha 0"},
        {"tap \"Under a faded group\"",
         "on /Canvas/Faded/Hidden is not drawn: the canvas group of /Canvas/Faded"},
        {"tap /Canvas/List/Row", "is not drawn: it lies outside the mask of /Canvas/List"},
        {"tap Away", "/Canvas/Away is not drawn: it lies off the screen"},
        {"expect seen /Canvas/Faded/Hidden", "cannot be seen: /Canvas/Faded/Hidden is not drawn"},
        {"expect seen Glass", "is not seen: only 0 of the"},
        {"expect no seen /Canvas/Go", "/Canvas/Go is seen: "},
    };
    for (const Case& c : cases) {
        auto refused = drive(c.script);
        EXPECT_FALSE(refused.passed) << c.script;
        EXPECT_NE(refused.message.find(c.why), std::string::npos) << c.script << ": " << refused.message;
    }
}

// A wait that retries does its command again each time the game has been quiet for a second, and
// a `when` acts on its target once it has been in view for a second.
TEST_F(DriveTest, RetryingWaitsAndWhenCommandsActAsAPlayerWould) {
    auto result = drive(
        "when \"Go now\" tap \"Go now\"\n"
        "wait-for /Pad/Touched within 3s retrying tap /Pad\n"
        "settle\n"
        "expect input\n");
    ASSERT_TRUE(result.passed) << result.message << "\n" << report.str();
    EXPECT_GE(driveRecord().clicks, 1);
    EXPECT_EQ(driveRecord().events.size(), 2u);  // one tap on the pad was enough
    EXPECT_NE(report.str().find("retrying: wait-for /Pad/Touched"), std::string::npos) << report.str();

    auto stuck = drive("wait-for Nothing within 2s retrying tap /Pad\n");
    EXPECT_FALSE(stuck.passed);
    EXPECT_EQ(stuck.message, "fixture:1: waited 2 s for object named Nothing; it did not come");
}

// Each failure names the script line it happened at and what went wrong.
TEST_F(DriveTest, RunsFailOnWaitsThatRunOutUnexpectedErrorsAndShownKeys) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"wait 2\nwait-for Nowhere within 10",
         "fixture:2: waited 0.166667 s for object named Nowhere; it did not come"},
        {"wait-for no /Pad within 0.5s", "fixture:1: waited 0.5 s for no object /Pad; it stayed"},
        {"expect \"Start\"", "fixture:1: expected text \"Start\""},
        {"tap /Pad/Touched", "fixture:1: cannot touch object /Pad/Touched: there is no object /Pad/Touched"},
        {"wait 1\npress enter\nwait 1", "fixture:2: an error was logged: the bell rang out of turn"},
        {"expect-error \"rang\"\nwait 1",
         "fixture: line 1 expected an error with \"rang\", and none was logged"},
        {"press home",
         "fixture:1: a text key is shown in place of its text: \"Error_Title\" in the native alert"},
        {"press tab\nanswer \"Maybe\"",
         "fixture:2: the alert \"Sign-in failed\" has no button \"Maybe\" (it has "
         "\"Retry\", \"Quit\")"},
        {"answer \"OK\" within 3", "fixture:1: waited 0.05 s for the native alert; it did not come"},
        {"server fail checkLaunchInfo", "fixture:1: no local server"},
        {"tap /Pad\nfrobnicate /Pad", "fixture:2: unknown command \"frobnicate\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        auto result = drive(c.script);
        EXPECT_FALSE(result.passed);
        EXPECT_EQ(result.message, c.message);
    }
}

// A text fits when its lines stand within its box: the button's label does, the notice loses a line.
TEST_F(DriveTest, ExpectFitsNamesTheTextThatSpillsOut) {
    auto fits = drive("expect fits /Canvas/Go\n");
    EXPECT_TRUE(fits.passed) << fits.message << "\n" << report.str();
    auto spills = drive("expect fits\n");
    EXPECT_FALSE(spills.passed);
    EXPECT_NE(spills.message.find("a text does not fit its box: /Canvas/Notice \"First line Second line\" "
                                  "loses 1 of its 2 lines"),
              std::string::npos)
        << spills.message;
}

// A text crowded onto the rim of its box fits the box but not its rim: the level written against
// its plate's edge, the caption against the backdrop drawn beside it. The caption under an icon,
// clear of it, and the count wholly on it read.
TEST_F(DriveTest, ExpectRimsNamesTheTextOnItsBoxsRim) {
    EXPECT_TRUE(drive("expect fits /Canvas/Plate\n").passed) << "its text fits its box";
    auto rim = drive("expect rims /Canvas/Plate\n");
    EXPECT_FALSE(rim.passed);
    EXPECT_NE(rim.message.find("a text lies on the rim of its box: /Canvas/Plate/Lv \"Lv 12\" runs onto the "
                               "rim of /Canvas/Plate"),
              std::string::npos)
        << rim.message;
    auto backdrop = drive("expect rims /Canvas/Column\n");
    EXPECT_NE(backdrop.message.find("/Canvas/Column/Who \"Who\" runs onto the rim of /Canvas/Column/Back"),
              std::string::npos)
        << backdrop.message;
    auto clear = drive("expect rims /Canvas/Shelf\n");
    EXPECT_TRUE(clear.passed) << clear.message;
}

TEST_F(DriveTest, DeclaredErrorsAndAnsweredAlertsPass) {
    auto result = drive(
        "expect-error \"rang out\"\n"
        "press enter\n"
        "press tab\n"
        "wait-for \"Try again?\"\n"
        "answer \"Quit\"\n"
        "expect no alert\n");
    ASSERT_TRUE(result.passed) << result.message << "\n" << report.str();
    EXPECT_EQ(driveRecord().answers, std::vector<int>{1});
    EXPECT_NE(report.str().find("alert \"Sign-in failed\": \"Try again?\" [Retry, Quit]"), std::string::npos);
}

// A restart boots the game again on the same save; every run starts from a fresh one, and a
// restart on a new save finds it empty.
TEST_F(DriveTest, RestartKeepsTheSaveAndEachRunStartsFresh) {
    ASSERT_TRUE(drive("tap /Pad\nrestart\nexpect no /Pad/Touched\nrestart").passed) << report.str();
    ASSERT_TRUE(drive("wait 1").passed) << report.str();
    ASSERT_TRUE(drive("restart\nrestart new-save\nrestart").passed) << report.str();
    EXPECT_EQ(driveRecord().boots, (std::vector<int>{0, 1, 2, 0, 0, 1, 0, 1}));
}

TEST_F(DriveTest, PicturesAndTreesShowTheGame) {
    auto result = drive("png first\ntree\ntree /Pad");
    ASSERT_TRUE(result.passed) << result.message;
    std::ifstream png(out / "first.png", std::ios::binary);
    char header[24] = {};
    png.read(header, sizeof header);
    ASSERT_TRUE(png) << "no picture";
    auto bigEndian = [&](int at) {
        return (uint8_t(header[at]) << 24) | (uint8_t(header[at + 1]) << 16) |
               (uint8_t(header[at + 2]) << 8) | uint8_t(header[at + 3]);
    };
    EXPECT_EQ(bigEndian(16), 576u);
    EXPECT_EQ(bigEndian(20), 1024u);
    EXPECT_NE(report.str().find("  Eye [Camera]\n"), std::string::npos) << report.str();
    EXPECT_NE(report.str().find("  Pad [TouchPad]\n    Touched (inactive)\n"), std::string::npos);
    EXPECT_NE(report.str().find("\nPad [TouchPad]\n  Touched (inactive)\n"), std::string::npos);
    EXPECT_NE(report.str().find("    Caption (inactive) [RectTransform, Text \"Menu_Title\"]\n"),
              std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(out / "fixture.braxo.log"));
}

// Stands in for the local server: tells the test what the driver asked of it.
struct ServerLog {
    std::vector<Drive::FaultRule> rules;
    std::vector<bool> downs;
    std::vector<int> timesOfDay;
    std::vector<Drive::CalendarDay> days;
    std::vector<bool> clockHolds;
    std::vector<int> weekdays;
    int held = 0;
};

class FakeServer final : public Drive::LocalServer {
  public:
    explicit FakeServer(std::shared_ptr<ServerLog> log) : m_Log(std::move(log)) {}
    std::map<std::string, std::string> gameSettings() const override {
        return {{"server_url", "http://fake"}};
    }
    bool inject(const Drive::FaultRule& rule, std::string& error) override {
        if (rule.action == "unknownAction") {
            error = "no such action";
            return false;
        }
        m_Log->rules.push_back(rule);
        return true;
    }
    void setDown(bool down) override { m_Log->downs.push_back(down); }
    int heldRequests() const override { return m_Log->held; }
    void advanceClock(int64_t) override {}
    void holdClock(bool held) override { m_Log->clockHolds.push_back(held); }
    void setTimeOfDay(int seconds) override { m_Log->timesOfDay.push_back(seconds); }
    void setDay(int year, int month, int day) override { m_Log->days.push_back({year, month, day}); }
    void setWeekday(int weekday) override { m_Log->weekdays.push_back(weekday); }
    std::string ledger() override { return "coins 5000\n"; }

  private:
    std::shared_ptr<ServerLog> m_Log;
};

Drive::LocalServerFactory fakeServer(std::shared_ptr<ServerLog> log) {
    return [log](const std::filesystem::path&, std::string&) { return std::make_unique<FakeServer>(log); };
}

TEST_F(DriveTest, ServerCommandsReachTheLocalServerAndItsSettingsTheGame) {
    auto log = std::make_shared<ServerLog>();
    auto result = drive(
        "server down\n"
        "server up\n"
        "server fail checkLaunchInfo code 49 times 2\n"
        "server stall login\n"
        "server garble android/version\n"
        "server drop-after getUserInfo\n"
        "server cut start\n"
        "server refuse end\n"
        "server drop-before unknownAction\n",
        fakeServer(log));
    EXPECT_EQ(result.message, "fixture:9: the local server refused the fault: no such action");
    EXPECT_EQ(log->downs, (std::vector<bool>{true, false}));
    ASSERT_EQ(log->rules.size(), 6u);
    EXPECT_EQ(log->rules[0].kind, Drive::Fault::Fail);
    EXPECT_EQ(log->rules[0].action, "checkLaunchInfo");
    EXPECT_EQ(log->rules[0].code, 49);
    EXPECT_EQ(log->rules[0].times, 2);
    EXPECT_EQ(log->rules[1].kind, Drive::Fault::Stall);
    EXPECT_EQ(log->rules[1].times, 1);
    EXPECT_FALSE(log->rules[1].code);
    EXPECT_EQ(log->rules[2].kind, Drive::Fault::Garble);
    EXPECT_EQ(log->rules[3].kind, Drive::Fault::DropAfter);
    EXPECT_EQ(log->rules[4].kind, Drive::Fault::Cut);
    EXPECT_EQ(log->rules[5].kind, Drive::Fault::Refuse);
    EXPECT_EQ(driveRecord().settingSeen, "http://fake");
}

// The server's clock starts at the same time of day whenever the run starts, and a script can set
// another.
TEST_F(DriveTest, TheServersTimeOfDayIsPinnedAtTheStartAndByTheScript) {
    auto log = std::make_shared<ServerLog>();
    auto result = drive(
        "server clock 23:50\nserver clock +1h\nserver clock hold\nserver clock 00:00:30\n"
        "server clock run\nserver clock 2028-02-29\nserver clock friday\nserver clock sunday\n",
        fakeServer(log));
    ASSERT_TRUE(result.passed) << result.message;
    EXPECT_EQ(log->clockHolds, (std::vector<bool>{true, false}));
    EXPECT_EQ(log->timesOfDay, (std::vector<int>{Drive::kServerTimeOfDay, 23 * 3600 + 50 * 60, 30}));
    EXPECT_EQ(log->days, (std::vector<Drive::CalendarDay>{{2028, 2, 29}}));
    EXPECT_EQ(log->weekdays, (std::vector<int>{5, 0}));
    // Days the calendar lacks are mistakes of the script.
    for (const char* day : {"2027-02-29", "2027-13-01", "2027-04-31", "1969-12-31", "2027-1-05"})
        EXPECT_FALSE(Drive::parseCalendarDay(day)) << day;
}

// The ledger is written beside the pictures and compared line by line.
TEST_F(DriveTest, LedgersAreWrittenAndComparedWithTheServers) {
    auto log = std::make_shared<ServerLog>();
    auto written = drive("ledger clean\nexpect-ledger clean.txt\n", fakeServer(log));
    ASSERT_TRUE(written.passed) << written.message;
    std::ofstream(out.path() / "other.txt") << "coins 4000\n";
    auto other = drive("expect-ledger other.txt\n", fakeServer(log));
    EXPECT_NE(other.message.find("lacks: coins 4000"), std::string::npos) << other.message;
    EXPECT_NE(other.message.find("has:   coins 5000"), std::string::npos) << other.message;
}

// A server that answers after a while, on a thread of its own.
class SlowServer {
  public:
    explicit SlowServer(std::chrono::milliseconds delay) {
        m_Server.Get("/slow", [delay](const httplib::Request&, httplib::Response& response) {
            std::this_thread::sleep_for(delay);
            response.set_content("late", "text/plain");
        });
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        while (!m_Server.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~SlowServer() {
        m_Server.stop();
        m_Thread.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_Port) + "/slow"; }

  private:
    httplib::Server m_Server;
    std::thread m_Thread;
    int m_Port = 0;
};

// While a request is out, game time runs no faster than real time, so the reply arrives after as
// much game time as it really took; a request the server holds on purpose is not waited for.
TEST_F(DriveTest, GameTimeWaitsForTheNetworkButNotForHeldRequests) {
    constexpr auto kDelay = 400ms;
    SlowServer server(kDelay);
    driveRecord().requestUrl = server.url();
    auto result = drive("press end\nwait 3s");
    ASSERT_TRUE(result.passed) << result.message;
    EXPECT_GE(driveRecord().transferDoneAt, 0.35);
    EXPECT_LT(driveRecord().transferDoneAt, 3.0);

    // Held: had the run waited for the reply it would take the server's whole delay; a busy or
    // instrumented machine still steps three seconds of game time well inside it.
    constexpr auto kHeldDelay = 6000ms;
    SlowServer holding(kHeldDelay);
    driveRecord().requestUrl = holding.url();
    driveRecord().transferDoneAt = -1;
    auto log = std::make_shared<ServerLog>();
    log->held = 1;
    auto started = std::chrono::steady_clock::now();
    result = drive("press end\nwait 3s", fakeServer(log));
    ASSERT_TRUE(result.passed) << result.message;
    EXPECT_LT(std::chrono::steady_clock::now() - started, kHeldDelay * 3 / 4);
    EXPECT_LT(driveRecord().transferDoneAt, 0);
}

}  // namespace
}  // namespace Braxo::Testing
