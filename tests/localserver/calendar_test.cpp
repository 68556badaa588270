// The events' calendar through the wire: which categories are open at the server's time, the daily
// quests by weekday with their release for gems, the time-limited quests by the hour, the endless
// floors with their checkpoints, and the ranked events' standing after a play. The sample calendar
// of assets/master/stagedata is what is played against.
#include <ctime>

#include "calendar.h"
#include "server/actions/event_actions.h"
#include "server/actions/stage_actions.h"
#include "server/error_code.h"
#include "server/records/event_records.h"
#include "server/user_actions.h"
#include "server_fixture.h"
#include "stage_play.h"
#include "store.h"

namespace Braxo::Local::Testing {
namespace {

namespace S = Network::Actions::Stage;
namespace E = Network::Actions::Event;
using GM::eStageCategory;
using Network::cErrorCode;

int64_t localTime(int year, int month, int day, int hour, int minute = 0) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&local));
}

// 2027-01-05 is a Tuesday (day 2).
constexpr int64_t kTuesdayStage = 2002001001;
constexpr int64_t kWednesdayStage = 2003001001;
constexpr int64_t kSaturdayStage = 2006001001;  // played on Saturdays and Sundays
constexpr int64_t kMorningStage = 3001001001;   // 08:00 to 11:00 and 18:00 to 21:00
constexpr int64_t kNewYearStage = 3002001001;   // all day, 2027-01-01 to 2027-01-07
constexpr int64_t kFirstFloor = 4001001001;

class CalendarTest : public ServerTest {
  protected:
    void at(int year, int month, int day, int hour, int minute = 0) {
        m_Now = localTime(year, month, day, hour, minute);
    }
    Store state() { return Store(m_Folder.path() / "state" / "state.sqlite"); }
    void setGems(int64_t user, int64_t gems) {
        state().run("UPDATE users SET free_gem = ?1, charge_gem = 0, stamina = 200 WHERE user_id = ?2",
                    {gems, user});
    }
    Network::cStartStageParameter startOf(int64_t user, int64_t stage) {
        Network::cStartStageParameter request(user, stage, 0, 0);
        request.party_id = 0;
        return request;
    }
    Network::cOpenStageCategoryList categories(Client& game, int64_t user) {
        Network::cGetStageInfoParameter request;
        request.user_id = user;
        return Client::read<Network::cOpenStageCategoryList>(game.send(S::getOpenStageCategory, request));
    }
    static std::vector<eStageCategory> kinds(const Network::cOpenStageCategoryList& list) {
        std::vector<eStageCategory> out;
        for (const auto& entry : list.category_list) out.push_back(entry.stage_category);
        return out;
    }
    Network::cDailyStageList daily(Client& game, int64_t user) {
        Network::cGetStageInfoParameter request;
        request.user_id = user;
        request.stage_category = eStageCategory::Daily;
        return Client::read<Network::cDailyStageList>(game.send(S::getDailyStageList, request));
    }
    Network::cStageResultInfo play(Client& game, int64_t user, int64_t stage, int64_t last,
                                   int64_t score = 100, int64_t point = 0, float time = 60) {
        auto started = game.send(S::startStage, startOf(user, stage));
        EXPECT_EQ(started.code, 0) << started.payload;
        auto ended = game.send(S::endStage, endOf(user, last, 0, time, 0, 0, score, point));
        EXPECT_EQ(ended.code, 0) << ended.payload;
        return Client::read<Network::cStageResultInfo>(ended);
    }
};

TEST_F(CalendarTest, TheCategoriesFollowTheClock) {
    at(2027, 1, 5, 9);
    Client game = client();
    const int64_t user = game.signIn();
    auto list = categories(game, user);
    // Both time-limited events are open in the morning; no category without a screen is sent.
    EXPECT_EQ(kinds(list), (std::vector<eStageCategory>{eStageCategory::Regular, eStageCategory::Daily,
                                                        eStageCategory::Hours, eStageCategory::Hours,
                                                        eStageCategory::InfiniteTry, eStageCategory::Punitive,
                                                        eStageCategory::Ranking, eStageCategory::TimeAttack,
                                                        eStageCategory::Ranking2, eStageCategory::GetPoint}));
    const auto& morning = list.category_list[2];
    EXPECT_EQ(morning.event_id, 3001000000);
    EXPECT_EQ(morning.limit_date, "2027-01-05 11:00:00");
    EXPECT_EQ(list.category_list[3].event_id, 3002000000);
    EXPECT_EQ(list.category_list[3].end_date, "2027-01-12 23:59:59");  // the season's seventh day
    // Open all day every day: its countdown runs to that end, not to tonight's midnight.
    EXPECT_EQ(list.category_list[3].limit_date, "2027-01-13 00:00:00");
    // Events are numbered by chapter; the boss event's banner is a stage banner.
    EXPECT_EQ(list.category_list[4].event_id, 1);
    EXPECT_EQ(list.category_list[5].banner_id, 5001000000);

    // At noon the morning event is closed; a week on the new-year event is over.
    at(2027, 1, 5, 12);
    EXPECT_EQ(categories(game, user).category_list[2].event_id, 3002000000);
    at(2027, 1, 13, 12);
    for (const auto& entry : categories(game, user).category_list)
        EXPECT_NE(entry.stage_category, eStageCategory::Hours);
}

TEST_F(CalendarTest, DailyStagesOpenOnTheirDaysAndOnReleasedDays) {
    at(2027, 1, 5, 9);
    Client game = client();
    const int64_t user = game.signIn();
    setGems(user, 25);
    auto list = daily(game, user);
    ASSERT_EQ(list.release_day_of_week.size(), 7u);
    // Today is open to midnight, no other day is released.
    EXPECT_EQ(list.release_day_of_week[2].end_date, "2027-01-06 00:00:00");
    EXPECT_EQ(list.release_day_of_week[3].end_date, "");
    EXPECT_TRUE(list.is_able_release);

    EXPECT_EQ(game.send(S::startStage, startOf(user, kWednesdayStage)).code, cErrorCode::Error_StageNotFound);
    ASSERT_EQ(game.send(S::startStage, startOf(user, kTuesdayStage)).code, 0);
    ASSERT_EQ(game.send(S::retireStage, startOf(user, kTuesdayStage)).code, 0);

    Network::cReleaseDailyStageParameter release;
    release.user_id = user;
    release.day_of_week = 2;  // today: nothing to release
    EXPECT_EQ(game.send(S::releaseDailyStage, release).code, cErrorCode::Error_NotAbleReleaseDaily);
    release.day_of_week = 7;
    EXPECT_EQ(game.send(S::releaseDailyStage, release).code, cErrorCode::Error_InvalidParams);
    release.day_of_week = 3;
    auto released = game.send(S::releaseDailyStage, release);
    ASSERT_EQ(released.code, 0) << released.payload;
    EXPECT_EQ(Client::read<Network::cDailyStageList>(released).release_day_of_week[3].end_date,
              "2027-01-06 00:00:00");
    ASSERT_EQ(game.send(S::startStage, startOf(user, kWednesdayStage)).code, 0);
    ASSERT_EQ(game.send(S::retireStage, startOf(user, kWednesdayStage)).code, 0);
    // 5 gems are left, short of the price of 20; nothing is taken.
    release.day_of_week = 4;
    EXPECT_EQ(game.send(S::releaseDailyStage, release).code, cErrorCode::Error_GemNotWorth);
    EXPECT_EQ(daily(game, user).release_day_of_week[4].end_date, "");

    // The release ends with the day; Wednesday is then simply today.
    at(2027, 1, 6, 0, 1);
    EXPECT_EQ(daily(game, user).release_day_of_week[3].start_date, "2027-01-06 00:00:00");
    at(2027, 1, 7, 9);
    EXPECT_EQ(game.send(S::startStage, startOf(user, kWednesdayStage)).code, cErrorCode::Error_StageNotFound);
}

TEST_F(CalendarTest, TheLastMinutesOfADayReleaseNothing) {
    at(2027, 1, 5, 23, 57);
    Client game = client();
    const int64_t user = game.signIn();
    setGems(user, 100);
    Network::cReleaseDailyStageParameter release;
    release.user_id = user;
    release.day_of_week = 3;
    auto reply = game.send(S::releaseDailyStage, release);
    ASSERT_EQ(reply.code, 0);
    auto list = Client::read<Network::cDailyStageList>(reply);
    EXPECT_FALSE(list.is_able_release);
    EXPECT_TRUE(list.daily_stage_list.empty());
    EXPECT_EQ(list.next_maintenance_timestamp, "2027-01-06 00:00:00");
    EXPECT_EQ(daily(game, user).release_day_of_week[3].end_date, "");
}

TEST_F(CalendarTest, ADayThatSharesAStageWithTodayIsOpen) {
    at(2027, 1, 10, 9);  // a Sunday: the Saturday quests are played too
    Client game = client();
    const int64_t user = game.signIn();
    ASSERT_EQ(game.send(S::startStage, startOf(user, kSaturdayStage)).code, 0);
}

TEST_F(CalendarTest, TimeLimitedStagesOpenByTheHour) {
    at(2027, 1, 5, 10, 30);
    Client game = client();
    const int64_t user = game.signIn();
    Network::cGetStageInfoParameter request;
    request.user_id = user;
    request.stage_id = 3001000000;
    auto list = Client::read<Network::cDailyStageList>(game.send(S::getGuerrillaStageList, request));
    ASSERT_EQ(list.hour_stage_list.size(), 2u);  // two difficulties of one stage
    EXPECT_EQ(list.hour_stage_list[0].start_time, "2027-01-05 08:00:00");
    EXPECT_EQ(list.hour_stage_list[0].end_time, "2027-01-05 11:00:00");

    request.stage_id = kMorningStage;
    auto info = Client::read<Network::cStageInfo>(game.send(S::getStageInfo, request));
    EXPECT_EQ(info.limit_date, "2027-01-05 11:00:00");
    at(2027, 1, 5, 11);
    EXPECT_EQ(game.send(S::startStage, startOf(user, kMorningStage)).code,
              cErrorCode::Error_StageHourLimitOver);
    // Closed: the end that has passed comes back, so the result screen can tell.
    request.stage_id = kNewYearStage;
    at(2027, 1, 13, 1);
    EXPECT_EQ(Client::read<Network::cStageInfo>(game.send(S::getStageInfo, request)).limit_date,
              "2027-01-13 00:00:00");
    at(2027, 1, 5, 18, 30);
    EXPECT_EQ(game.send(S::startStage, startOf(user, kMorningStage)).code, 0);
}

TEST_F(CalendarTest, EndlessFloorsClimbBySetsAndRewardACheckpointOnce) {
    at(2027, 1, 5, 9);
    Client game = client();
    const int64_t user = game.signIn();
    setGems(user, 0);
    Network::cGetEventInfo ask(user, 0);
    auto info = Client::read<Network::cInfiniteEventInfo>(game.send(E::getInfiniteEventInfo, ask));
    EXPECT_EQ(info.current_floor, 0);
    EXPECT_EQ(info.battle_count, 5);
    EXPECT_EQ(info.loop_floor_count * info.max_lap_count, 20);
    EXPECT_EQ(info.check_point_list, (std::vector<int64_t>{1}));
    EXPECT_EQ(info.next_point, 10);

    auto started = game.send(S::startStage, startOf(user, kFirstFloor));
    ASSERT_EQ(started.code, 0);
    auto set = Client::read<Network::cStartStageResponse>(started);
    EXPECT_EQ(set.battle_count, 5);
    EXPECT_EQ(set.infinite_treasure_list.size(), 5u);
    // A floor outside the set is no end of this play.
    EXPECT_EQ(game.send(S::endStage, endOf(user, kFirstFloor + 5000, 0, 0, 0, 0, 100, 0)).code,
              cErrorCode::Error_InvalidParams);
    auto first = Client::read<Network::cStageResultInfo>(
        game.send(S::endStage, endOf(user, kFirstFloor + 4000, 0, 0, 0, 0, 100, 0)));
    EXPECT_EQ(first.current_floor, 5);
    EXPECT_EQ(first.next_checkpoint_floor, 10);
    // Short of a checkpoint the reward list is left out of the reply altogether.
    EXPECT_FALSE(first.infinite_try_reward.has_value());
    EXPECT_EQ(first.max_floor, info.loop_floor_count);  // the floors of a lap

    auto second = play(game, user, kFirstFloor + 5000, kFirstFloor + 9000);
    EXPECT_EQ(second.current_floor, 10);
    ASSERT_TRUE(second.infinite_try_reward.has_value());
    ASSERT_EQ(second.infinite_try_reward->size(), 2u);
    EXPECT_EQ(second.next_checkpoint_floor, 20);
    auto gems = Client::read<Network::cUserInfo>(
                    game.send(Network::Actions::getUserInfo, Network::cUserIdParam(user)))
                    .free_gem;
    EXPECT_EQ(gems, 30);
    // The same checkpoint again shows its reward but gives nothing more.
    play(game, user, kFirstFloor + 5000, kFirstFloor + 9000);
    EXPECT_EQ(Client::read<Network::cUserInfo>(
                  game.send(Network::Actions::getUserInfo, Network::cUserIdParam(user)))
                  .free_gem,
              30);

    info = Client::read<Network::cInfiniteEventInfo>(game.send(E::getInfiniteEventInfo, ask));
    EXPECT_EQ(info.current_floor, 10);
    EXPECT_EQ(info.check_point_list, (std::vector<int64_t>{1, 10}));
    ASSERT_EQ(info.clear_info.size(), 2u);
    EXPECT_EQ(info.clear_info.back().stage_id, kFirstFloor + 5000);
    auto rewards = Client::read<Network::cInfiniteEventRewardList>(
        game.send(E::getInfiniteTryAllRewards, Network::cGetEventInfo(user, -1)));
    ASSERT_EQ(rewards.reward_list.size(), 2u);
    EXPECT_EQ(rewards.reward_list[1].type % 1000, 20);
}

TEST_F(CalendarTest, RankedEventsCountRanksAsCompetitionsDo) {
    at(2027, 1, 5, 9);
    Client first = client("device-1");
    const int64_t a = first.signIn();
    Client second = client("device-2");
    const int64_t b = second.signIn();
    setGems(a, 0);
    setGems(b, 0);
    constexpr int64_t kPoints = 6001001001, kScore = 9001001001, kTime = 7001001001;
    // The records top every rival of the sample event (assets/server/event_rivals.csv).
    auto one = play(first, a, kPoints, kPoints, 100, 5000);
    EXPECT_EQ(one.add_point, 5100);  // and the 100 points of a won level 1
    EXPECT_EQ(one.total_point_rank_info.rank, 1);
    EXPECT_EQ(one.total_point_rank_info.rank_delta, -1);  // old − new, with no rank before counted as 0
    EXPECT_TRUE(one.is_add_point_new_record);
    auto other = play(second, b, kPoints, kPoints, 100, 5000);
    EXPECT_EQ(other.total_point_rank_info.rank, 1);  // a tie shares the rank
    auto overtaking = play(second, b, kPoints, kPoints, 100, 100);
    EXPECT_EQ(overtaking.total_point_rank_info.point, 5300);
    EXPECT_FALSE(overtaking.is_add_point_new_record);
    auto behind = play(first, a, kPoints, kPoints, 100, 50);
    EXPECT_EQ(behind.total_point_rank_info.rank, 2);
    EXPECT_EQ(behind.total_point_rank_info.rank_delta, -1);  // old − new
    EXPECT_EQ(behind.total_point_rank_info.next_rank_delta, 50);

    EXPECT_EQ(play(first, a, kScore, kScore, 300000).total_score_ranking_info.rank, 1);
    auto better = play(second, b, kScore, kScore, 400000).total_score_ranking_info;
    EXPECT_EQ(better.rank, 1);
    EXPECT_EQ(play(first, a, kScore, kScore, 200000).total_score_ranking_info.next_rank_delta, 100000);

    EXPECT_EQ(play(first, a, kTime, kTime, 100, 0, 40.5f).total_time_rank_info.rank, 1);
    auto faster = play(second, b, kTime, kTime, 100, 0, 30.25f).total_time_rank_info;
    EXPECT_EQ(faster.rank, 1);
    auto slower = play(first, a, kTime, kTime, 100, 0, 50).total_time_rank_info;
    EXPECT_EQ(slower.rank, 2);
    EXPECT_FLOAT_EQ(slower.clear_time, 40.5f);  // the best time stands
    EXPECT_FLOAT_EQ(slower.next_rank_delta, 10.25f);
}

TEST_F(CalendarTest, DatesOfTheTablesAreReadStrictly) {
    EXPECT_EQ(readDateTime("2027-01-05 09:00:00"), localTime(2027, 1, 5, 9));
    for (const char* bad : {"", "2027-01-05", "2027-13-05 09:00:00", "2027-01-05 09:00:00x", "yesterday"})
        EXPECT_FALSE(readDateTime(bad)) << bad;
    EXPECT_EQ(readTimeOfDay("23:59:59"), 86399);
    EXPECT_FALSE(readTimeOfDay("9 o'clock"));
}

}  // namespace
}  // namespace Braxo::Local::Testing
