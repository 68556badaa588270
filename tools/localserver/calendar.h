// The events' calendar on the server: which daily, time-limited and event stages are open at the
// server's time, from the schedule tables of the stage data (date, hours, punitive, daily), and until
// when. Every time here is seconds since 1970; table texts are local "yyyy-MM-dd HH:mm:ss".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "call.h"
#include "content/master/master_records.h"

namespace Braxo::Local {

inline constexpr int64_t kStageCategoryStep = 1000000000;  // stage id of category c: c × this + …
inline constexpr int64_t kStageChapterStep = 1000000;
inline constexpr int64_t kStageOrderStep = 1000;
inline constexpr int64_t kDaySeconds = 86400;

// A local date-time text of the tables or the client as seconds; nothing for text that is none.
std::optional<int64_t> readDateTime(const std::string& text);
// A date-time of the calendar tables: a local date-time text, or one counted in days from the
// season's first day, "season+3 23:59:59" ("season", "season-2 08:00:00"). The season begins at
// the midnight before the first time this server's state needed it, so that a world's events run
// their days or weeks from when it began and stay where they are across restarts.
std::optional<int64_t> readCalendarTime(const Call& call, const std::string& text);
// Fixes the season's first day at the midnight before `now`, unless it began already.
void beginSeason(Store& store, int64_t now);
// The same date-time as the client reads it; text that is neither form is kept as it is.
std::string calendarText(const Call& call, const std::string& text);
// "HH:mm:ss" (or "HH:mm") as seconds after midnight; nothing for text that is none.
std::optional<int64_t> readTimeOfDay(const std::string& text);

inline int64_t categoryOf(int64_t stageId) {
    return stageId / kStageCategoryStep;
}
inline int64_t chapterOf(int64_t stageId) {
    return stageId % kStageCategoryStep / kStageChapterStep;
}
inline int64_t orderOf(int64_t stageId) {
    return stageId % kStageChapterStep / kStageOrderStep;
}
// The id of an event (or of a daily day, a time-limited event): its category and chapter.
inline int64_t eventIdOf(int64_t stageId) {
    return stageId / kStageChapterStep * kStageChapterStep;
}

// One event's term: an event is a category and a chapter.
struct EventTerm {
    GM::eStageCategory category = GM::eStageCategory::None;
    int64_t chapter = 0;
    int64_t start = 0;
    int64_t end = 0;  // the first second it is over

    int64_t eventId() const {
        return static_cast<int64_t>(category) * kStageCategoryStep + chapter * kStageChapterStep;
    }
    bool openAt(int64_t now) const { return start <= now && now < end; }
};

// Every event of the date and punitive tables, in table order (an event once).
std::vector<EventTerm> eventTerms(const Call& call);
// The term of an event; none for one the tables do not schedule.
std::optional<EventTerm> eventTerm(const Call& call, int64_t eventId);
// The open events of a category, in table order.
std::vector<EventTerm> openEvents(const Call& call, GM::eStageCategory category);

// The opening of a time-limited stage that holds now, from one of its hours rows.
struct HourOpening {
    int64_t start = 0;
    int64_t end = 0;
    const GM::cStageHoursData* row = nullptr;
};
std::optional<HourOpening> hourOpening(const Call& call, int64_t stageId);

// The next local midnight after now.
int64_t nextMidnight(const Call& call);

// Today's day of the week on the server's clock, Sunday 0.
int dayOfWeek(const Call& call);
// The end of a day's release for gems, when one holds now.
std::optional<int64_t> dailyReleaseEnd(Call& call, int64_t user, int day);
// The days whose daily stages the user may play now: today, released days, and days that share a
// stage with today. Bit d for day d.
int openDailyDays(Call& call, int64_t user);
// The day flags of a daily stage (0 for a stage the daily table lacks).
int dailyFlags(const Call& call, int64_t stageId);

// Until when a stage outside the adventure is open to the user; none when it is not open now.
// Adventure stages have no term here.
std::optional<int64_t> stageOpenUntil(Call& call, int64_t user, const GM::cStageBaseData& stage);
// Refuses a stage outside the adventure that is not open now: a time-limited stage outside its
// hours with 52, anything else with 13.
void checkStageOpen(Call& call, int64_t user, const GM::cStageBaseData& stage);

}  // namespace Braxo::Local
