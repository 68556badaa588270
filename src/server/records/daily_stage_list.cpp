// The daily and time-limited stage checks of the quest screens.
#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "server/records/stage_records.h"
#include "server/server_time.h"

namespace Braxo::Network {

namespace {

constexpr int kHoursInDay = 24;
// Compared with the last three digits of a stage id; 4 itself is not above the limit.
constexpr int64_t kAboveUltra = 4;

// A moment that is exactly now no longer lies ahead.
bool lyingAhead(const std::string& dateTime) {
    return Sys::mbServerTimeManager::getRemainSeconds(dateTime) > 0;
}

// Bit n of the flags stands for day n: flags of 5 (binary 101) contain days 0 and 2. The range
// test comes first because shifting a 32-bit value by a negative amount or by 32 and more is
// undefined.
bool hasDay(int32_t flags, int dayOfWeek) {
    return dayOfWeek >= 0 && dayOfWeek < 32 && ((static_cast<uint32_t>(flags) >> dayOfWeek) & 1u) != 0;
}

// The whole number before the first ":" of a time text; none when it is no number.
std::optional<int> hourOf(const std::string& text) {
    // Without a ":" find gives npos, and substr then takes the whole text.
    const std::string_view head = std::string_view(text).substr(0, text.find(':'));
    // A full date-time ("yyyy-MM-dd HH:mm:ss") gives its hour after the space.
    const std::string_view hour =
        head.substr(head.find(' ') == std::string_view::npos ? 0 : head.find(' ') + 1);
    int value = 0;
    auto [end, error] = std::from_chars(hour.data(), hour.data() + hour.size(), value);
    // The number must fill the whole part: "09:30" gives 9, while "9h:30" and an empty text give
    // none.
    if (error != std::errc() || end != hour.data() + hour.size()) return std::nullopt;
    return value;
}

// Collects the groups of the entries that keep accepts, each group once and in order of first
// appearance. The order follows the list, not the group number.
template <class Entry>
std::vector<int64_t> groupsOf(const std::vector<Entry>& entries, auto&& keep) {
    std::vector<int64_t> groups;
    for (const auto& entry : entries) {
        if (!keep(entry)) continue;
        // Drops the last three digits, so stages 12001 and 12003 both belong to group 12.
        const int64_t group = entry.stage_id / 1000;
        if (std::find(groups.begin(), groups.end(), group) == groups.end()) groups.push_back(group);
    }
    return groups;
}

}  // namespace

// Taken from the server's clock, so a changed device clock does not shift the day.
int cDailyStageList::today() {
    return static_cast<int>(Sys::mbServerTimeManager::getCurrentDateTime().dayOfWeek());
}

bool cDailyStageList::enableOverUltra() const {
    // Stage 12005 leaves 5 and is enough for true; 12004 leaves 4 and is not.
    for (const auto& entry : daily_stage_list)
        if (entry.stage_id % 1000 > kAboveUltra) return true;
    return false;
}

bool cDailyStageList::checkEnableDayOfWeekQuest(int dayOfWeek) const {
    const int now = today();
    if (dayOfWeek == now || checkReleaseDayOfWeek(dayOfWeek)) return true;
    // Another day is also enabled when a single entry runs on both that day and today. With flags
    // of 6 (days 1 and 2), asking for day 1 on day 2 gives true.
    for (const auto& entry : daily_stage_list)
        if (hasDay(entry.day_of_week_flag, dayOfWeek) && hasDay(entry.day_of_week_flag, now)) return true;
    return false;
}

bool cDailyStageList::checkReleaseDayOfWeek(int dayOfWeek) const {
    // The negative test must precede the cast, which would turn -1 into a huge index.
    if (dayOfWeek < 0 || static_cast<size_t>(dayOfWeek) >= release_day_of_week.size()) return false;
    return lyingAhead(release_day_of_week[static_cast<size_t>(dayOfWeek)].end_date);
}

// The start hour is inside the window and the end hour is outside, so equal hours make an empty
// window.
bool cDailyStageList::hourWithin(int startHour, int endHour, int hour) {
    // A window over midnight is stretched past 24. From 22 to 2 the end becomes 26; hour 1 becomes
    // 25 and is inside, hour 23 stays as it is and is inside too.
    if (endHour < startHour) {
        endHour += kHoursInDay;
        if (hour < startHour) hour += kHoursInDay;
    }
    return startHour <= hour && hour < endHour;
}

// A window whose hours are no numbers is never open.
bool cDailyStageList::checkHourEnable(int listIndex) const {
    if (listIndex < 0 || static_cast<size_t>(listIndex) >= hour_stage_list.size()) return false;
    const auto& entry = hour_stage_list[static_cast<size_t>(listIndex)];
    const auto start = hourOf(entry.start_time);
    const auto end = hourOf(entry.end_time);
    if (!start || !end) return false;
    // Only whole hours are compared; the minutes of the window and of the current time play no
    // part.
    return hourWithin(*start, *end, Sys::mbServerTimeManager::getCurrentDateTime().hour());
}

// Looks at the end alone, not at the start or the hour window, which checkHourEnable tests. An
// unknown stage gives false.
bool cDailyStageList::checkEnableHourStage(int64_t stageId) const {
    const cHourStageInfo* entry = getGuerrillaStageInfo(stageId);
    return entry && lyingAhead(entry->end_time);
}

bool cDailyStageList::checkOpenDailyStage(int64_t stageId) const {
    for (size_t i = 0; i < daily_stage_list.size(); ++i)
        if (daily_stage_list[i].stage_id == stageId) return checkOpenDaily(static_cast<int>(i));
    return false;
}

bool cDailyStageList::checkOpenDaily(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= daily_stage_list.size()) return false;
    const auto& entry = daily_stage_list[static_cast<size_t>(index)];
    // Open once the start has passed and as long as the end has not; both are judged by server
    // time.
    return Sys::mbServerTimeManager::checkPassedTime(entry.start_date) &&
           !Sys::mbServerTimeManager::checkPassedTime(entry.end_date);
}

bool cDailyStageList::checkOpenDailyStageCategoryChapterOrder(int64_t group) const {
    // The first entry of the group in list order speaks for the whole group.
    for (size_t i = 0; i < daily_stage_list.size(); ++i)
        if (daily_stage_list[i].stage_id / 1000 == group) return checkOpenDaily(static_cast<int>(i));
    return false;
}

std::vector<int64_t> cDailyStageList::getOpenDailyStageList(int dayOfWeek) const {
    return groupsOf(daily_stage_list, [dayOfWeek](const cDailyStageInfo& entry) {
        return hasDay(entry.day_of_week_flag, dayOfWeek);
    });
}

std::vector<int64_t> cDailyStageList::getOpenGuerrillaStageList() const {
    return groupsOf(hour_stage_list, [](const cHourStageInfo& entry) { return lyingAhead(entry.end_time); });
}

std::vector<cStageSimpleInfo> cDailyStageList::getDailyStageInfoList(int64_t group) const {
    return getStageInfoList(group, daily_stage_list);
}

std::vector<cStageSimpleInfo> cDailyStageList::getGuerrillaStageInfoList(int64_t group) const {
    return getStageInfoList(group, hour_stage_list);
}

// The pointer leads into hour_stage_list, so it must not be kept across a change of that list;
// null means that no entry has this id.
const cHourStageInfo* cDailyStageList::getGuerrillaStageInfo(int64_t stageId) const {
    for (const auto& entry : hour_stage_list)
        if (entry.stage_id == stageId) return &entry;
    return nullptr;
}

}  // namespace Braxo::Network
