// The server clock: set by replies, running on unscaled frame time, frozen by a pause or resume
// outside battle and let run again by the next reply; date checks and the remaining-time texts.
#include "server/server_time.h"
#include "content/localization.h"
#include "engine/assets/asset_types.h"
#include "server/network_screens.h"
#include "server/quiet_screens.h"
#include "server/session_fixture.h"

namespace Braxo::Testing {
namespace {

using Sys::mbServerTimeManager;

// The screens as the clock sees them: whether a battle is shown.
class Screens final : public QuietScreens {
  public:
    // The tests set this directly; 0 stands for a screen outside battle and 3 for the battle.
    int view = 0;
    int currentView() const override { return view; }
};

// The screens are registered by address, so they must outlive the registration: the destructor's
// body clears the pointer before the member is destroyed and before the base class lets the
// session go. Each test starts one second before noon, which puts the noon limits one step away.
class ServerTime : public SessionStateTest {
  protected:
    ServerTime() {
        Network::setNetworkScreens(&screens);
        mbServerTimeManager::setCurrentServerTime("2024-05-04 11:59:59");  // a Saturday
    }
    ~ServerTime() override { Network::setNetworkScreens(nullptr); }
    mbServerTimeManager& clock() { return mbServerTimeManager::instance(); }

    Screens screens;
};

// Sixty frames make one second, so 11:59:59 becomes 12:00:00 even at time scale 0. The scale is
// put back to 1 before the checks.
TEST_F(ServerTime, RepliesSetTheClockAndFramesMoveItOnInUnscaledTime) {
    // The day text has no leading zeros, unlike toString, so the two forms cannot be compared as
    // strings.
    EXPECT_EQ(mbServerTimeManager::getCurrentDay(), "2024-5-4");
    gameTime().setTimeScale(0);
    step(60);
    gameTime().setTimeScale(1);
    EXPECT_EQ(mbServerTimeManager::getCurrentDateTime().toString(), "2024-05-04 12:00:00");
    mbServerTimeManager::setCurrentServerTime("2024-5-6 9:05:00");  // no leading zeros
    EXPECT_EQ(mbServerTimeManager::getCurrentDateTime().toString(), "2024-05-06 09:05:00");
}

// Resuming does not unfreeze the clock, since the time spent paused is unknown to it; only a new
// server time does. The 120 frames during the pause and the 60 after it therefore count for
// nothing, and the final 60 add one second to 13:00:00.
TEST_F(ServerTime, APauseFreezesItAndTheNextReplyLetsItRunAgain) {
    clock().onApplicationPause(true);
    EXPECT_TRUE(clock().isFrozen());
    step(120);
    EXPECT_EQ(mbServerTimeManager::getCurrentDateTime().toString(), "2024-05-04 11:59:59");
    clock().onApplicationPause(false);  // no user signed in: no refresh is asked for
    step(60);
    EXPECT_TRUE(clock().isFrozen());
    mbServerTimeManager::setCurrentServerTime("2024-05-04 13:00:00");
    EXPECT_FALSE(clock().isFrozen());
    step(60);
    EXPECT_EQ(mbServerTimeManager::getCurrentDateTime().toString(), "2024-05-04 13:00:01");
}

TEST_F(ServerTime, DuringABattleAPauseChangesNothing) {
    screens.view = 3;
    clock().onApplicationPause(true);
    EXPECT_FALSE(clock().isFrozen());
}

TEST_F(ServerTime, DateChecks) {
    EXPECT_TRUE(mbServerTimeManager::checkDayOfWeek(6));
    // Day numbers wrap by the week: 13 - 7 = 6, Saturday again. A negative number matches no day.
    EXPECT_TRUE(mbServerTimeManager::checkDayOfWeek(13));
    EXPECT_FALSE(mbServerTimeManager::checkDayOfWeek(-1));
    // The flag holds one bit per day with Sunday lowest: 0x41 sets bits 0 and 6 and so includes
    // Saturday, while 0x01 means Sunday alone.
    EXPECT_TRUE(mbServerTimeManager::checkDayOfWeekFlag(0x41));
    EXPECT_FALSE(mbServerTimeManager::checkDayOfWeekFlag(0x01));
    // One second is left before noon. At noon exactly this check turns false while checkPassedTime
    // turns true, so the limit itself counts as passed.
    EXPECT_TRUE(mbServerTimeManager::checkRemainHourTime("12:00:00"));
    mbServerTimeManager::setCurrentServerTime("2024-05-04 12:00:00");
    EXPECT_FALSE(mbServerTimeManager::checkRemainHourTime("12:00:00"));
    EXPECT_TRUE(mbServerTimeManager::checkPassedTime("2024-05-04 12:00:00"));
    // Text that is no date never counts as passed, and an empty one leaves 0 seconds.
    EXPECT_FALSE(mbServerTimeManager::checkPassedTime("not a date"));
    EXPECT_EQ(mbServerTimeManager::getRemainSeconds("2024-05-05 12:00:00"), 86400);
    EXPECT_EQ(mbServerTimeManager::getRemainSeconds(""), 0);
    EXPECT_EQ(mbServerTimeManager::getRemainSeconds(mbServerTimeManager::getDateTime() + 5), 5);
}

TEST_F(ServerTime, RemainingTimeTextsUseStrictBounds) {
    const std::string csv =
        "Key,English\nTimeLimitOver,Over\nRemainDays,{0} days\nRemainHours,{0} hours\nRemainMinutes,{0} min\n"
        "RemainSeconds,{0} s\n";
    Sys::cLocalization::LoadCSV(makeObject<TextAsset>(std::vector<uint8_t>(csv.begin(), csv.end())));
    Sys::cLocalization::setLanguage("English");
    // Only the largest unit is shown, rounded down: 90061 is one day, one hour, one minute and one
    // second. A unit is used only above its own length, so exactly 86400 reads as 24 hours and
    // 3600 as 60 minutes.
    EXPECT_EQ(mbServerTimeManager::getRemainTimeTextBySec(90061), "1 days");
    EXPECT_EQ(mbServerTimeManager::getRemainTimeTextBySec(86400), "24 hours");
    EXPECT_EQ(mbServerTimeManager::getRemainTimeTextBySec(3600), "60 min");
    EXPECT_EQ(mbServerTimeManager::getRemainTimeTextBySec(60), "60 s");
    EXPECT_EQ(mbServerTimeManager::getRemainTimeTextBySec(1), "1 s");
    EXPECT_EQ(mbServerTimeManager::getRemainTimeTextBySec(0), "Over");
    // The table above has no TermLimitOver row, so the key itself comes back as the text.
    EXPECT_EQ(mbServerTimeManager::getRemainTermTextBySec(-5), "TermLimitOver");

    // By a moment of the clock's own count: what is left from now.
    const int64_t now = mbServerTimeManager::getLongDateTime();
    EXPECT_EQ(now, mbServerTimeManager::getDateTime());
    // No frame is stepped after now was read, so exactly 120 seconds are left, which gives 2
    // minutes.
    EXPECT_EQ(mbServerTimeManager::getRemainTimeText(now + 120), "2 min");
    EXPECT_EQ(mbServerTimeManager::getRemainTimeText(now - 1), "Over");
    EXPECT_EQ(mbServerTimeManager::getRemainTermText(now), "TermLimitOver");
}

}  // namespace
}  // namespace Braxo::Testing
