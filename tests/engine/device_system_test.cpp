#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <fstream>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/device/files.h"
#include "engine/device/system.h"
#include "log_capture.h"
#include "scratch_folder.h"

namespace Braxo {
namespace {

TEST(OpenAddress, OnlyWebAndMailAddresses) {
    struct Case {
        const char* address;
        bool openable;
    };
    const Case cases[] = {
        {"https://example.org/page?a=1&b=2", true},
        {"http://127.0.0.1:8080/", true},
        {"HTTPS://EXAMPLE.ORG/", true},
        {"mailto:help@example.org?subject=Hi%20there&body=x", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"--help", false},
        {"ftp://example.org/", false},
        {"httpx://example.org/", false},
        {"https:", false},
        {"", false},
        {"https://example.org/\nsecond line", false},
        {" https://example.org/", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isOpenableAddress(c.address), c.openable) << c.address;
}

// The opener gets the address as its one argument, untouched by any shell.
TEST(OpenAddress, StartsTheOpenerWithTheAddressAsItsArgument) {
    Testing::ScratchFolder folder;
    auto script = folder / "opener";
    auto record = folder / "opened";
    std::ofstream(script) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << record.string() << "'\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    setAddressOpener(script.string());

    const std::string address = "https://example.org/a b;$(touch x)'\"&c=`d`";
    ASSERT_TRUE(openAddress(address));
    const std::string expected = "1|" + address;
    for (int i = 0; i < 300 && readWholeFile(record).value_or("") != expected; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(readWholeFile(record).value_or(""), expected);
    EXPECT_FALSE(std::filesystem::exists(folder / "x"));

    Testing::LogCapture log;
    EXPECT_FALSE(openAddress("file:///etc/passwd"));
    setAddressOpener((folder / "no-such-program").string());
    EXPECT_FALSE(openAddress("https://example.org/"));
    EXPECT_TRUE(log.contains("Refused")) << log.text();
    EXPECT_TRUE(log.contains("no-such-program")) << log.text();
    setAddressOpener("xdg-open");
}

// The answer tells whether the opener took the address: a program that ends with a failure (no
// mail program for a mailto: address) answers false, as do a refused address and a missing opener.
TEST(OpenAddress, TheAnswerSaysWhetherTheOpenerTookTheAddress) {
    Testing::ScratchFolder folder;
    Testing::LogCapture log;
    struct Case {
        std::string opener, address;
        bool taken;
    };
    const Case cases[] = {
        {"true", "mailto:help@example.org?subject=Hi", true},
        {"false", "mailto:help@example.org?subject=Hi", false},
        {"true", "file:///etc/passwd", false},
        {(folder / "no-such-program").string(), "mailto:help@example.org", false},
    };
    for (const Case& c : cases) {
        setAddressOpener(c.opener);
        std::shared_future<bool> answer = openAddressAnswered(c.address);
        ASSERT_EQ(answer.wait_for(std::chrono::seconds(10)), std::future_status::ready) << c.opener;
        EXPECT_EQ(answer.get(), c.taken) << c.opener << " " << c.address;
    }
    setAddressOpener("xdg-open");
}

TEST(Alerts, WithNoDisplayTheDefaultButtonAnswersOnTheNextPoll) {
    Alerts alerts;
    std::vector<int> answers;
    alerts.show({"Server connection error", "Please try again", {"retry"}},
                [&](int button) { answers.push_back(button); });
    alerts.show({"Title", "Two buttons", {"Yes", "No"}}, [&](int button) {
        answers.push_back(10 + button);
        // An answer that asks again is answered a frame later, not in the same poll.
        alerts.show({"Again", "", {"OK"}}, [&](int again) { answers.push_back(20 + again); });
    });
    EXPECT_TRUE(answers.empty());
    Testing::LogCapture log;
    alerts.poll();
    EXPECT_EQ(answers, (std::vector<int>{0, 10}));
    alerts.poll();
    EXPECT_EQ(answers, (std::vector<int>{0, 10, 20}));
    EXPECT_TRUE(log.contains("Please try again")) << log.text();
}

TEST(Alerts, AFailingAnswerIsLoggedAndTheOthersGoOn) {
    Alerts alerts;
    bool secondAnswered = false;
    alerts.show({"First", "", {"OK"}}, [](int) { throw std::runtime_error("no such receiver"); });
    alerts.show({"Second", "", {"OK"}}, [&](int) { secondAnswered = true; });
    Testing::LogCapture log;
    alerts.poll();
    EXPECT_TRUE(secondAnswered);
    EXPECT_TRUE(log.contains("error: An alert's answer failed: no such receiver")) << log.text();
}

// A box waits for the player on a thread of its own: the frames go on beneath it, the answer comes
// from a later poll, and the next alert shows only once the first is answered.
TEST(Alerts, ABoxWaitsForThePlayerWhileTheFramesGoOn) {
    struct Shown {
        std::string title;
        std::promise<int> pressed;
    };
    std::mutex lock;
    std::deque<std::shared_ptr<Shown>> shown;
    Alerts alerts;
    alerts.setBox([&](const Alert& alert) {
        auto box = std::make_shared<Shown>();
        box->title = alert.title;
        auto pressed = box->pressed.get_future();
        {
            std::lock_guard held(lock);
            shown.push_back(box);
        }
        return pressed.get();
    });
    auto boxesShown = [&] {
        std::lock_guard held(lock);
        return shown.size();
    };
    auto box = [&](std::size_t i) {
        std::lock_guard held(lock);
        return shown.at(i);
    };
    std::vector<int> answers;
    alerts.show({"Purchase", "Buy?", {"Buy", "Cancel"}}, [&](int button) { answers.push_back(button); });
    alerts.show({"Connection error", "Retry?", {"Retry"}},
                [&](int button) { answers.push_back(10 + button); });
    auto pollUntil = [&](auto done) {
        for (int frame = 0; frame < 3000 && !done(); ++frame) {
            alerts.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    };

    ASSERT_TRUE(pollUntil([&] { return boxesShown() == 1; }));
    for (int frame = 0; frame < 10; ++frame) alerts.poll();
    EXPECT_TRUE(alerts.showing());
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(boxesShown(), 1u);
    EXPECT_FALSE(alerts.answer(0));  // the box has it

    box(0)->pressed.set_value(1);
    ASSERT_TRUE(pollUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, (std::vector<int>{1}));
    ASSERT_TRUE(pollUntil([&] { return boxesShown() == 2; }));
    EXPECT_EQ(box(1)->title, "Connection error");

    // A box that could not be shown is answered with its default, and says so.
    Testing::LogCapture log;
    box(1)->pressed.set_value(-1);
    ASSERT_TRUE(pollUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (std::vector<int>{1, 10}));
    EXPECT_FALSE(alerts.showing());
    EXPECT_TRUE(log.contains("Could not show an alert")) << log.text();
}

TEST(Alerts, ABoxClosedWithoutAButtonCountsAsItsLast) {
    EXPECT_EQ(closedAlertButton({"Purchase", "Buy?", {"Buy", "Cancel"}}), 1);
    EXPECT_EQ(closedAlertButton({"Server connection error", "Please try again", {"retry"}}), 0);
    EXPECT_EQ(closedAlertButton({"Empty", "", {}}), 0);
}

TEST(Alerts, HeldAlertsWaitForAnAnswer) {
    Alerts alerts;
    alerts.hold(true);
    int answer = -1;
    alerts.show({"Title", "Message", {"Yes", "No"}}, [&](int button) { answer = button; });
    alerts.poll();
    ASSERT_NE(alerts.waiting(), nullptr);
    EXPECT_EQ(alerts.waiting()->buttons[1], "No");
    EXPECT_FALSE(alerts.answer(2));
    EXPECT_EQ(answer, -1);
    EXPECT_TRUE(alerts.answer(1));
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(alerts.waiting(), nullptr);
    EXPECT_FALSE(alerts.answer(0));
}

TEST(DeviceFacts, IdIsStablePerSave) {
    Testing::ScratchFolder first, second;
    std::string id = deviceId(first.path());
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(deviceId(first.path()), id);
    EXPECT_NE(deviceId(second.path()), id);
    std::ofstream(first / "device-id") << "not an id";
    EXPECT_NE(deviceId(first.path()), id);
}

// A device-id file that a crash, an editor or another system damaged: white space round the id is
// read past; a file with no id is set aside, never written over, and the id the save last signed in
// with (kept in its preferences) comes back in its place, so that the account is not lost.
TEST(DeviceFacts, ADamagedIdFileGivesBackTheRememberedId) {
    const std::string kept = "0123456789abcdef0123456789abcdef";
    struct Case {
        const char* what;
        std::optional<std::string> file;  // none: no file
        std::string remembered;
        bool setAside;
        std::string id;  // empty: a new id
    };
    const Case cases[] = {
        {"the id with CRLF", kept + "\r\n", "", false, kept},
        {"the id in spaces", "  " + kept + " \n\n", "", false, kept},
        {"an empty file", std::string(), kept, true, kept},
        {"random bytes", std::string("\x9c\x00\xffz\x01garbage", 13), kept, true, kept},
        {"a missing file", std::nullopt, kept, false, kept},
        {"a missing file, nothing remembered", std::nullopt, "", false, ""},
        {"an empty file, nothing remembered", std::string(), "", true, ""},
        {"a missing file, a remembered text that is no id", std::nullopt, "not an id", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Testing::ScratchFolder save;
        Testing::LogCapture quiet;
        if (c.file) std::ofstream(save / "device-id", std::ios::binary) << *c.file;
        const std::string id = deviceId(save.path(), c.remembered);
        if (c.id.empty()) {
            EXPECT_EQ(id.size(), 32u);
            EXPECT_NE(id, kept);
        } else {
            EXPECT_EQ(id, c.id);
        }
        EXPECT_EQ(deviceId(save.path()), id) << "the id is kept for the next start";
        const auto copy = save / "device-id.damaged-1";
        EXPECT_EQ(std::filesystem::exists(copy), c.setAside);
        if (c.setAside) EXPECT_EQ(readWholeFile(copy), c.file);
    }
}

TEST(DeviceFacts, MemoryClasses) {
    EXPECT_EQ(memoryClass(512), MemoryClass::Low);
    EXPECT_EQ(memoryClass(513), MemoryClass::Medium);
    EXPECT_EQ(memoryClass(1024), MemoryClass::Medium);
    EXPECT_EQ(memoryClass(1025), MemoryClass::High);
    EXPECT_GT(deviceInfo().memoryMegabytes, 0);
    EXPECT_FALSE(deviceInfo().operatingSystem.empty());
}

}  // namespace
}  // namespace Braxo
