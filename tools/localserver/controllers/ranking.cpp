// The weekly ranking of the "user" controller: the last weeks' terms within the ranking table's
// spans (the running week first), and the board of one week: the week's rivals and, in the running
// week, every account by its standing, best first, with the rank and point reward bands. And the
// final boards of the ranked events that are over ("event" controller): the point ranking by its
// event, the time-attack and score rankings by each stage of the event.
#include <algorithm>
#include <ctime>

#include "accounts.h"
#include "calendar.h"
#include "engine/base/sort.h"
#include "event_board.h"
#include "router.h"
#include "server/account_records.h"
#include "server/actions/event_actions.h"
#include "server/records/event_records.h"
#include "server/records/ranking_records.h"
#include "server/user_actions.h"
#include "standing.h"
#include "units.h"

namespace Braxo::Local {
namespace {

namespace A = Network::Actions;

constexpr int64_t kWeekSeconds = 7 * 24 * 3600;
constexpr int kWeeksListed = 4;  // the running week and the three before it

struct WeekTerm {
    int64_t id = 0;     // the Monday as yyyymmdd
    int64_t start = 0;  // local midnight of the Monday
    int64_t rankingId = 0;
};

int64_t dateNumber(int64_t seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

// Local midnight of the Monday a week before the given one, whatever daylight saving does.
int64_t mondayBefore(int64_t monday) {
    std::time_t t = static_cast<std::time_t>(monday - kWeekSeconds + 12 * 3600);
    std::tm local{};
    localtime_r(&t, &local);
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    local.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&local));
}

// The weeks of the table's rankings up to the running one, newest first.
std::vector<WeekTerm> weekTerms(const Call& call) {
    std::vector<WeekTerm> weeks;
    int64_t monday = call.weekStart();
    for (int back = 0; back < kWeeksListed; ++back, monday = mondayBefore(monday)) {
        for (const auto& row : call.master.weeklyRankings.data) {
            auto from = readCalendarTime(call, row._startDate);
            auto to = readCalendarTime(call, row._endDate);
            if (!from || !to || monday < *from || monday > *to) continue;
            weeks.push_back({dateNumber(monday), monday, row.rankingId});
            break;
        }
    }
    return weeks;
}

std::vector<Network::cWeeklyRankingRewardInfo> rewardBands(const Call& call, int64_t rankingId,
                                                           GM::eWeeklyRankingRewardType type) {
    std::vector<Network::cWeeklyRankingRewardInfo> bands;
    for (const auto& row : call.master.weeklyRankings.reward) {
        if (row.rankingId != rankingId || row.type != type) continue;
        auto band = std::find_if(bands.begin(), bands.end(), [&](const auto& b) {
            return b.min_value == row.minValue && b.max_value == row.maxValue;
        });
        if (band == bands.end()) {
            bands.push_back({});
            band = bands.end() - 1;
            band->min_value = row.minValue;
            band->max_value = row.maxValue;
        }
        Network::cItemInfo item;
        item.item_category = row.item.category;
        item.item_id = row.item.id;
        item.item_count = row.item.count;
        band->item_list.push_back(item);
    }
    return bands;
}

// Every ranked entry of a week, best first with competition ranks.
std::vector<Network::cRankingUserInfo> weekEntries(Call& call, const WeekTerm& week, int64_t user) {
    std::vector<Network::cRankingUserInfo> entries;
    for (const WeeklyRival& rival : weeklyRivals(call, week.start)) {
        Network::cRankingUserInfo e;
        e.name = rival.name;
        e.avatar_id = rival.avatar;
        e.level = rival.level;
        e.point = rival.point;
        entries.push_back(std::move(e));
    }
    // The standings count in the running week only: earlier weeks kept no record of them.
    if (week.start == call.weekStart()) {
        Statement rows = call.store.prepare(
            "SELECT u.user_id, u.name, u.level, u.avatar_id, sum(c.high_score) FROM stage_clears c "
            "JOIN users u ON u.user_id = c.user_id WHERE u.deleted = 0 GROUP BY u.user_id");
        while (rows.step()) {
            if (rows.integer(4) <= 0) continue;
            Network::cRankingUserInfo e;
            e.is_current_user = rows.integer(0) == user;
            e.name = rows.text(1);
            e.level = static_cast<int32_t>(rows.integer(2));
            e.avatar_id = rows.integer(3);
            e.point = rows.integer(4);
            entries.push_back(std::move(e));
        }
    }
    stableSortBy(entries, [](const Network::cRankingUserInfo& a, const Network::cRankingUserInfo& b) {
        return a.point > b.point ? -1 : a.point < b.point ? 1 : 0;
    });
    std::vector<double> points;
    for (const auto& e : entries) points.push_back(static_cast<double>(e.point));
    const auto ranks = competitionRanks(points);
    for (size_t i = 0; i < entries.size(); ++i) entries[i].rank = ranks[i];
    dressLeadingAvatars(call, entries);
    return entries;
}

constexpr int kStageCategories = 11;  // the finished list has one entry a stage category, 0 to 10

// The board of a finished id: what it ranks by and the key its records are kept under.
std::optional<Board> finishedBoard(GM::eStageCategory category) {
    switch (category) {
        case GM::eStageCategory::Ranking:
            return Board::Point;
        case GM::eStageCategory::TimeAttack:
            return Board::Time;
        case GM::eStageCategory::Ranking2:
            return Board::Score;
        default:
            return std::nullopt;
    }
}

// The ids of the finished boards by category, each list oldest first: a point event by its event
// id, the time-attack and score events by each of their stages.
Network::cFinishedRankingList finishedList(const Call& call) {
    Network::cFinishedRankingList reply;
    reply.list.resize(kStageCategories);
    std::vector<EventTerm> over;
    for (const EventTerm& term : eventTerms(call))
        if (term.end <= call.now && finishedBoard(term.category)) over.push_back(term);
    stableSortBy(over, [](const EventTerm& a, const EventTerm& b) {
        return a.end < b.end ? -1 : a.end > b.end ? 1 : 0;
    });
    for (const EventTerm& term : over) {
        auto& ids = reply.list[static_cast<size_t>(term.category)].event_id;
        if (term.category == GM::eStageCategory::Ranking) {
            ids.push_back(term.eventId());
            continue;
        }
        for (const auto& stage : call.master.stages.stage)
            if (eventIdOf(stage.stageId) == term.eventId()) ids.push_back(stage.stageId);
    }
    return reply;
}

}  // namespace

void addRankingActions(Router& router) {
    router.on(A::Event::getFinishedRankingList, Access::Session,
              [](Call& call, const Network::cUserIdParam& request) {
                  call.user(request.user_id);
                  return finishedList(call);
              });

    // A board that is not among the finished ones answers no rankers.
    router.on(A::Event::getFinishedRanking, Access::Session,
              [](Call& call, const Network::cGetEventInfo& request) {
                  const int64_t user = call.user(request.user_id);
                  Network::cFinishedRankingDetail detail;
                  detail.event_id = request.event_id;
                  detail.user_info = unrankedEntry(call, user);
                  const Network::cFinishedRankingList finished = finishedList(call);
                  if (!finished.isExist(request.event_id)) return detail;
                  auto board = finishedBoard(static_cast<GM::eStageCategory>(categoryOf(request.event_id)));
                  if (!board) return detail;
                  detail.user_info = ownEntry(call, request.event_id, 0, *board, user);
                  detail.ranking = boardRanking(call, request.event_id, 0, *board, user);
                  return detail;
              });

    router.on(A::getWeeklyRankingList, Access::Session, [](Call& call, const Network::cUserIdParam& request) {
        call.user(request.user_id);
        Network::cWeeklyRankingList list;
        for (const WeekTerm& week : weekTerms(call)) {
            Network::cWeeklyRankingInfo info;
            info.ranking_id = week.id;
            info.start_date = call.timeText(week.start);
            info.end_date = call.timeText(week.start + kWeekSeconds - 1);
            list.weekly_ranking_list.push_back(std::move(info));
        }
        return list;
    });

    // An unknown week answers no rankers, and the user unranked.
    router.on(
        A::getWeeklyRanking, Access::Session, [](Call& call, const Network::cGetWeeklyRankingInfo& request) {
            const int64_t user = call.user(request.user_id);
            Network::cWeeklyRankingDetail detail;
            detail.user_info = unrankedEntry(call, user);
            const auto weeks = weekTerms(call);
            auto week = std::find_if(weeks.begin(), weeks.end(),
                                     [&](const WeekTerm& w) { return w.id == request.ranking_id; });
            if (week == weeks.end()) return detail;
            auto entries = weekEntries(call, *week, user);
            for (const auto& e : entries)
                if (e.is_current_user) detail.user_info = e;
            if (!entries.empty()) detail.ranking = std::move(entries);
            detail.ranking_reward = rewardBands(call, week->rankingId, GM::eWeeklyRankingRewardType::Rank);
            detail.point_reward = rewardBands(call, week->rankingId, GM::eWeeklyRankingRewardType::Point);
            return detail;
        });
}

}  // namespace Braxo::Local
