// The daily and time-limited stage checks, against the server clock: which days may be opened,
// releases, open periods, hourly windows and the stage groups the quest screens list.
#include <gtest/gtest.h>

#include "client_fixture.h"
#include "server/records/stage_records.h"
#include "server/server_time.h"

namespace Braxo::Network {
namespace {

using Sys::mbServerTimeManager;

// The days serve both as bit positions in day_of_week_flag, where Monday is 1 << 1 = 2 and
// Saturday 1 << 6 = 64, and as indexes into the release list.
constexpr int kMonday = 1;
constexpr int kTuesday = 2;
constexpr int kSaturday = 6;

// The default period spans every clock time used in these tests, so an entry is closed by its
// dates only where a test passes others.
cDailyStageInfo daily(int64_t stageId, int32_t dayFlags, std::string start = "2024-01-01 00:00:00",
                      std::string end = "2099-01-01 00:00:00") {
    cDailyStageInfo entry;
    entry.stage_id = stageId;
    entry.day_of_week_flag = dayFlags;
    entry.start_date = std::move(start);
    entry.end_date = std::move(end);
    return entry;
}

cHourStageInfo hourly(int64_t stageId, std::string start, std::string end) {
    cHourStageInfo entry;
    entry.stage_id = stageId;
    entry.start_time = std::move(start);
    entry.end_time = std::move(end);
    return entry;
}

// The server clock lives on the game manager, which the client fixture starts.
class DailyStageList : public Braxo::Testing::ClientTest {};

// A week of release entries, none released.
std::vector<cReleaseDailyQuestInfo> noReleases() {
    // Seven entries make every day from 0 to 6 a valid index. Their empty end dates are what "not
    // released" means.
    return std::vector<cReleaseDailyQuestInfo>(7);
}

TEST_F(DailyStageList, AStageOnTwoDaysMakesEachPlayableOnTheOtherWithoutARelease) {
    cDailyStageList list;
    // The flags are 2 + 64 = 66, one stage shared by Monday and Saturday. With no release in the
    // list, sharing a stage with today is the only thing that can open the other day. Tuesday
    // shares none and stays closed on both dates.
    list.daily_stage_list = {daily(2001001001, (1 << kMonday) | (1 << kSaturday))};
    list.release_day_of_week = noReleases();

    mbServerTimeManager::setCurrentServerTime("2024-06-01 12:00:00");  // a Saturday
    EXPECT_TRUE(list.checkEnableDayOfWeekQuest(kMonday));
    EXPECT_TRUE(list.checkEnableDayOfWeekQuest(kSaturday));
    EXPECT_FALSE(list.checkEnableDayOfWeekQuest(kTuesday));

    mbServerTimeManager::setCurrentServerTime("2024-06-03 12:00:00");  // a Monday
    EXPECT_TRUE(list.checkEnableDayOfWeekQuest(kSaturday));
    EXPECT_FALSE(list.checkEnableDayOfWeekQuest(kTuesday));
}

TEST_F(DailyStageList, ADayCountsAsReleasedWhileItsEndLiesAhead) {
    cDailyStageList list;
    list.release_day_of_week = noReleases();
    // The end itself no longer counts: at 12:00:00 there is one second left and Tuesday is
    // released, at 12:00:01 it is not. The clock stands on a Saturday and the stage list is empty,
    // so the release alone opens the day.
    list.release_day_of_week[kTuesday].end_date = "2024-06-01 12:00:01";

    mbServerTimeManager::setCurrentServerTime("2024-06-01 12:00:00");
    EXPECT_TRUE(list.checkReleaseDayOfWeek(kTuesday));
    EXPECT_TRUE(list.checkEnableDayOfWeekQuest(kTuesday));
    mbServerTimeManager::setCurrentServerTime("2024-06-01 12:00:01");
    EXPECT_FALSE(list.checkReleaseDayOfWeek(kTuesday));
    EXPECT_FALSE(list.checkReleaseDayOfWeek(kMonday));  // an empty end: not released
}

TEST_F(DailyStageList, HourWindowsMayCrossMidnightAndAnEmptyWindowIsNeverOpen) {
    struct Case {
        int start, end, hour;
        bool open;
    };
    // The start hour belongs to the window and the end hour does not. From 22 to 2 the hours 22,
    // 23, 0 and 1 are open, so a start later than the end means the window runs past midnight.
    // Equal hours give an empty window, not a full day.
    for (const Case& c : std::initializer_list<Case>{{22, 2, 22, true},
                                                     {22, 2, 23, true},
                                                     {22, 2, 0, true},
                                                     {22, 2, 1, true},
                                                     {22, 2, 2, false},
                                                     {22, 2, 21, false},
                                                     {10, 10, 10, false},
                                                     {9, 17, 9, true},
                                                     {9, 17, 17, false}})
        EXPECT_EQ(cDailyStageList::hourWithin(c.start, c.end, c.hour), c.open)
            << c.start << "-" << c.end << " at " << c.hour;

    cDailyStageList list;
    list.hour_stage_list = {hourly(3001001001, "2024-06-01 22:00:00", "2024-06-02 02:00:00"),
                            hourly(3001002001, "x:00", "2:00")};
    mbServerTimeManager::setCurrentServerTime("2024-06-01 23:30:00");
    // At 23:30 the hour 23 lies in the window from 22 to 2.
    EXPECT_TRUE(list.checkHourEnable(0));
    EXPECT_FALSE(list.checkHourEnable(1));  // an hour that is no number: never open
    // The argument is an index into the hourly list. With two entries, -1 and 2 lie outside it and
    // are answered with false instead of being read.
    EXPECT_FALSE(list.checkHourEnable(-1));
    EXPECT_FALSE(list.checkHourEnable(2));
}

TEST_F(DailyStageList, GroupsListEachStageOnceAndTheOpenPeriodComesFromTheGroupsFirstEntry) {
    cDailyStageList list;
    // Two difficulties of one group: the first closed, the second open.
    list.daily_stage_list = {daily(2001001001, 1 << kMonday, "2024-07-01 00:00:00"),
                             daily(2001001002, 1 << kMonday), daily(2001002001, 1 << kTuesday)};
    // Before the first entry's start on 1 July but within the default period of the others.
    mbServerTimeManager::setCurrentServerTime("2024-06-03 12:00:00");

    // A group is a stage id without its last three digits: 2001001001 and 2001001002 both give
    // 2001001, which is listed once.
    EXPECT_EQ(list.getOpenDailyStageList(kMonday), (std::vector<int64_t>{2001001}));
    EXPECT_EQ(list.getOpenDailyStageList(kTuesday), (std::vector<int64_t>{2001002}));
    // The group check follows the first entry, which is still closed, while the check by stage id
    // finds the second one open.
    EXPECT_FALSE(list.checkOpenDailyStageCategoryChapterOrder(2001001));
    EXPECT_TRUE(list.checkOpenDailyStage(2001001002));
    EXPECT_FALSE(list.checkOpenDailyStage(2001009001));  // no such stage
    ASSERT_EQ(list.getDailyStageInfoList(2001001).size(), 2u);
    EXPECT_EQ(list.getDailyStageInfoList(2001001)[1].stage_id, 2001001002);
    EXPECT_FALSE(list.enableOverUltra());
    // Stages ending in 001 and 002 do not switch this on; adding one that ends in 005 does.
    list.daily_stage_list.push_back(daily(2001003005, 1 << kMonday));
    EXPECT_TRUE(list.enableOverUltra());
}

TEST_F(DailyStageList, TimeLimitedStagesAreOpenUntilTheirEndAndAnEmptyListHasNone) {
    cDailyStageList list;
    mbServerTimeManager::setCurrentServerTime("2024-06-01 12:00:00");
    EXPECT_TRUE(list.getOpenGuerrillaStageList().empty());
    EXPECT_FALSE(list.checkEnableHourStage(3001001001));
    // An unknown stage gives null, so callers must test the result before using it.
    EXPECT_EQ(list.getGuerrillaStageInfo(3001001001), nullptr);

    // The first two share the group 3001001 and end one second after the clock, so they are still
    // open. The third ended at 11:00, which keeps its group out of the list.
    list.hour_stage_list = {hourly(3001001001, "2024-06-01 10:00:00", "2024-06-01 12:00:01"),
                            hourly(3001001002, "2024-06-01 10:00:00", "2024-06-01 12:00:01"),
                            hourly(3001002001, "2024-06-01 08:00:00", "2024-06-01 11:00:00")};
    EXPECT_EQ(list.getOpenGuerrillaStageList(), (std::vector<int64_t>{3001001}));
    EXPECT_TRUE(list.checkEnableHourStage(3001001002));
    EXPECT_FALSE(list.checkEnableHourStage(3001002001));
    EXPECT_EQ(list.getGuerrillaStageInfoList(3001001).size(), 2u);
}

}  // namespace
}  // namespace Braxo::Network
