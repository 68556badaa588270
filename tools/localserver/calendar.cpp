/*
 * Works out from the schedule tables, the store and call.now which stages are open and until when.
 * readCalendarTime turns table texts into seconds, resolving season texts against the first day
 * kept in calendar_season. eventTerms, hourOpening and openDailyDays build the terms, windows and
 * weekdays from that; stageOpenUntil picks among them by category, and checkStageOpen turns an
 * empty result into a refusal. The tables give last seconds, so one is added to make ends
 * exclusive.
 */
#include "calendar.h"

#include <algorithm>
#include <cctype>
#include <ctime>

#include "router.h"

namespace Braxo::Local {
namespace {

// The patterns end in %c, read into rest: trailing characters give one conversion too many and a
// short text too few, and both are refused.
bool readFields(const std::string& text, const char* pattern, int* fields, int count) {
    int read = 0;
    char rest = 0;
    switch (count) {
        case 6:
            read = std::sscanf(text.c_str(), pattern, &fields[0], &fields[1], &fields[2], &fields[3],
                               &fields[4], &fields[5], &rest);
            break;
        case 3:
            read = std::sscanf(text.c_str(), pattern, &fields[0], &fields[1], &fields[2], &rest);
            break;
        default:
            return false;
    }
    return read == count;
}

// A tm_isdst of -1 lets mktime decide whether summer time holds on that date; a fixed 0 would
// shift summer times by an hour.
int64_t localSeconds(int year, int month, int day, int hour, int minute, int second) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&local));
}

int64_t midnightOf(int64_t seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    return localSeconds(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, 0, 0, 0);
}

// Keeps one entry per category and chapter, where it first appeared. Rows for days 1 to 3 and 10
// to 12 become one term from 1 to 12, the gap included.
void widen(std::vector<EventTerm>& terms, EventTerm term) {
    for (auto& known : terms)
        if (known.category == term.category && known.chapter == term.chapter) {
            known.start = std::min(known.start, term.start);
            known.end = std::max(known.end, term.end);
            return;
        }
    terms.push_back(term);
}

}  // namespace

std::optional<int64_t> readDateTime(const std::string& text) {
    int f[6] = {};
    if (!readFields(text, "%4d-%2d-%2d %2d:%2d:%2d%c", f, 6)) return std::nullopt;
    // sscanf checks only the shape, and mktime would carry an hour of 25 into the next day instead
    // of failing.
    if (f[0] < 1970 || f[0] > 9999 || f[1] < 1 || f[1] > 12 || f[2] < 1 || f[2] > 31 || f[3] < 0 ||
        f[3] > 23 || f[4] < 0 || f[4] > 59 || f[5] < 0 || f[5] > 59)
        return std::nullopt;
    return localSeconds(f[0], f[1], f[2], f[3], f[4], f[5]);
}

namespace {

constexpr std::string_view kSeason = "season";

// Even a read may write the season's row, if nothing began the season before; afterwards the
// stored start counts, not call.now.
int64_t seasonStart(const Call& call) {
    beginSeason(call.store, call.now);
    return call.store.integer("SELECT start FROM calendar_season WHERE id = 1")
        .value_or(midnightOf(call.now));
}

}  // namespace

void beginSeason(Store& store, int64_t now) {
    store.run("INSERT OR IGNORE INTO calendar_season (id, start) VALUES (1, ?1)", {midnightOf(now)});
}

std::optional<int64_t> readCalendarTime(const Call& call, const std::string& text) {
    if (!text.starts_with(kSeason)) return readDateTime(text);
    const std::string rest = text.substr(kSeason.size());
    int days = 0;
    size_t at = 0;
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
        // Takes one to four digits: a sign alone leaves end at 1 and a fifth digit moves it to 6,
        // and both are refused.
        size_t end = 1;
        while (end < rest.size() && end <= 5 && std::isdigit(static_cast<unsigned char>(rest[end]))) ++end;
        if (end == 1 || end > 5) return std::nullopt;
        days = std::stoi(rest.substr(1, end - 1)) * (rest[0] == '-' ? -1 : 1);
        at = end;
    }
    int64_t timeOfDay = 0;
    if (at < rest.size()) {
        if (rest[at] != ' ') return std::nullopt;
        auto time = readTimeOfDay(rest.substr(at + 1));
        // readTimeOfDay lets 24:00:00 through, but here the time must lie within the named day.
        if (!time || *time >= kDaySeconds) return std::nullopt;
        timeOfDay = *time;
    }
    // Counted in calendar days, so that a change of summer time keeps the hour of the table.
    const int64_t day = midnightOf(seasonStart(call) + days * kDaySeconds + kDaySeconds / 2);
    // The half day added above aims at noon, so an hour gained or lost on the way cannot change
    // the date. For "season+3 23:59:59", 86399 is added to the midnight three dates after the
    // first day.
    return day + timeOfDay;
}

std::string calendarText(const Call& call, const std::string& text) {
    if (!text.starts_with(kSeason)) return text;
    auto at = readCalendarTime(call, text);
    return at ? call.timeText(*at) : text;
}

std::optional<int64_t> readTimeOfDay(const std::string& text) {
    int f[3] = {};
    if (!readFields(text, "%2d:%2d:%2d%c", f, 3)) return std::nullopt;
    // Hour 24 passes, so a closing of 24:00:00 reads as 86400, the end of the day.
    if (f[0] < 0 || f[0] > 24 || f[1] < 0 || f[1] > 59 || f[2] < 0 || f[2] > 59) return std::nullopt;
    return f[0] * 3600 + f[1] * 60 + f[2];
}

std::vector<EventTerm> eventTerms(const Call& call) {
    std::vector<EventTerm> terms;
    auto add = [&](int64_t id, const std::string& start, const std::string& end) {
        auto from = readCalendarTime(call, start);
        auto to = readCalendarTime(call, end);
        // A row with an unreadable date adds no term.
        if (!from || !to) return;
        EventTerm term;
        term.category = static_cast<GM::eStageCategory>(categoryOf(id));
        term.chapter = chapterOf(id);
        term.start = *from;
        // The tables give the last second of a term.
        term.end = *to + 1;
        widen(terms, term);
    };
    for (const auto& row : call.master.stages.date) add(row.stageId, row._startDate, row._endDate);
    for (const auto& row : call.master.stages.punitive) add(row.stageId, row._startDate, row._endDate);
    for (const auto& row : call.master.stages.hours) add(row.stageId, row._startDate, row._endDate);
    return terms;
}

std::optional<EventTerm> eventTerm(const Call& call, int64_t eventId) {
    // Both sides are reduced to category and chapter, so a full stage id works too: 2001003000 is
    // looked up as 2001000000.
    for (const auto& term : eventTerms(call))
        if (term.eventId() == eventIdOf(eventId)) return term;
    return std::nullopt;
}

std::vector<EventTerm> openEvents(const Call& call, GM::eStageCategory category) {
    std::vector<EventTerm> open;
    for (const auto& term : eventTerms(call))
        if (term.category == category && term.openAt(call.now)) open.push_back(term);
    return open;
}

std::optional<HourOpening> hourOpening(const Call& call, int64_t stageId) {
    const int64_t today = midnightOf(call.now);
    for (const auto& row : call.master.stages.hours) {
        if (row.stageId != stageId) continue;
        auto from = readCalendarTime(call, row._startDate);
        auto to = readCalendarTime(call, row._endDate);
        auto opens = readTimeOfDay(row._startTime);
        auto closes = readTimeOfDay(row._endTime);
        if (!from || !to || !opens || !closes || call.now < *from || call.now > *to) continue;
        // An opening that runs past midnight began yesterday when it holds in the small hours.
        for (int64_t day : {today, midnightOf(today - kDaySeconds / 2)}) {
            const int64_t start = day + *opens;
            // A closing at or before the opening falls on the next day: at 01:00, a window from
            // 22:00:00 to 02:00:00 began yesterday and ends today at 02:00.
            int64_t end = day + *closes + (*closes <= *opens ? kDaySeconds : 0);
            // A closing at 23:59:59 means the end of the day.
            if (*closes % 60 == 59) end += 1;
            // Open all day, every day: one opening to the end of the row's dates, not one a day, so
            // that its countdown agrees with the end date the quest shows.
            if (*opens == 0 && end == day + kDaySeconds) end = *to + 1;
            // A window that would outlast its row is cut at the end of the row's last second.
            end = std::min(end, *to + 1);
            if (start <= call.now && call.now < end) return HourOpening{start, end, &row};
        }
    }
    return std::nullopt;
}

int64_t nextMidnight(const Call& call) {
    // An hour past a day's length lands in the next day whatever daylight saving does.
    return midnightOf(midnightOf(call.now) + kDaySeconds + 3600);
}

int dayOfWeek(const Call& call) {
    std::time_t t = static_cast<std::time_t>(call.now);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_wday;
}

std::optional<int64_t> dailyReleaseEnd(Call& call, int64_t user, int day) {
    auto end = call.store.integer(
        "SELECT end_time FROM daily_releases WHERE user_id = ?1 AND day_of_week = ?2 AND start_time <= ?3 "
        "AND "
        "end_time > ?3",
        {user, static_cast<int64_t>(day), call.now});
    return end;
}

int dailyFlags(const Call& call, int64_t stageId) {
    for (const auto& row : call.master.stages.daily)
        if (row.stageId == stageId) return static_cast<int>(row.dayOfWeekFlag);
    return 0;
}

int openDailyDays(Call& call, int64_t user) {
    const int today = dayOfWeek(call);
    int days = 1 << today;
    for (int day = 0; day < 7; ++day)
        if (dailyReleaseEnd(call, user, day)) days |= 1 << day;
    // A stage playable today opens its other days too: on Wednesday, value 8, a row with flags 72
    // also opens Saturday. Released days do not spread this way.
    for (const auto& row : call.master.stages.daily) {
        const int flags = static_cast<int>(row.dayOfWeekFlag);
        if (flags & (1 << today)) days |= flags;
    }
    return days;
}

std::optional<int64_t> stageOpenUntil(Call& call, int64_t user, const GM::cStageBaseData& stage) {
    using C = GM::eStageCategory;
    switch (stage.category) {
        case C::Regular:
            return std::nullopt;
        case C::Daily: {
            // Looks up chapter 0 of the daily category. If such a term exists it must hold now;
            // without one, daily stages have no date limit.
            auto term = eventTerm(call, static_cast<int64_t>(C::Daily) * kStageCategoryStep);
            if (term && !term->openAt(call.now)) return std::nullopt;
            const int flags = dailyFlags(call, stage.stageId);
            // A stage missing from the daily table has flags 0, which match no day and keep it
            // closed.
            if (!(flags & openDailyDays(call, user))) return std::nullopt;
            // Open for the rest of today; a day released for gems until its release ends.
            int64_t until = nextMidnight(call);
            if (term) until = std::min(until, term->end);
            return until;
        }
        case C::Hours: {
            auto opening = hourOpening(call, stage.stageId);
            if (!opening) return std::nullopt;
            return opening->end;
        }
        // Here a term is required, so an event the tables do not schedule is closed.
        default: {
            auto term = eventTerm(call, stage.stageId);
            if (!term || !term->openAt(call.now)) return std::nullopt;
            return term->end;
        }
    }
}

void checkStageOpen(Call& call, int64_t user, const GM::cStageBaseData& stage) {
    // Must come first: stageOpenUntil also gives nothing for an adventure stage, which would then
    // be refused as not found.
    if (stage.category == GM::eStageCategory::Regular) return;
    if (stageOpenUntil(call, user, stage)) return;
    refuse(stage.category == GM::eStageCategory::Hours ? Network::cErrorCode::Error_StageHourLimitOver
                                                       : Network::cErrorCode::Error_StageNotFound);
}

}  // namespace Braxo::Local
