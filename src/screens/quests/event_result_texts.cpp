/*
 * Builds display texts from numbers and dates. Both time forms round once to whole hundredths and
 * work in integers from there, so a carry can never leave 60 in the seconds place.
 */
#include "screens/quests/event_result_texts.h"

#include <cmath>
#include <cstdlib>

#include "content/localize.h"
#include "engine/base/datetime.h"
#include "engine/base/format.h"
#include "server/records/record_dates.h"
#include "server/server_time.h"

namespace Braxo::View {

namespace {

constexpr int64_t kCentisPerMinute = 6000;

// Hundredths of a second, halves away from zero; a time that is no number counts as 0.
int64_t centisOf(double seconds) {
    if (!std::isfinite(seconds)) return 0;
    return static_cast<int64_t>(std::llround(std::fabs(seconds) * 100.0));
}

// D2 keeps the leading zero of the fraction: 5 hundredths read "0.05", not "0.5".
std::string secondsText(int64_t centis) {
    return format("{0}.{1:D2}", centis / 100, centis % 100);
}

// For 7525 hundredths: 1 minute, rest 1525, so "1:15.25".
std::string minutesText(int64_t centis) {
    const int64_t minutes = centis / kCentisPerMinute;
    const int64_t rest = centis - minutes * kCentisPerMinute;
    return format("{0}:{1:D2}.{2:D2}", minutes, rest / 100, rest % 100);
}

}  // namespace

std::string cEventTexts::timeText(double seconds) {
    const int64_t centis = centisOf(seconds);
    // The sign is added only if something is left after rounding: -0.004 reads "0.00", not
    // "-0.00".
    const std::string sign = seconds < 0 && centis > 0 ? "-" : "";
    // 5999 hundredths still read "59.99"; 6000 switch to "1:00.00".
    return sign + (centis < kCentisPerMinute ? secondsText(centis) : minutesText(centis));
}

std::string cEventTexts::minuteSecondsText(double seconds) {
    const int64_t centis = centisOf(seconds);
    return (seconds < 0 && centis > 0 ? "-" : "") + minutesText(centis);
}

std::string cEventTexts::rankTierLabel(int64_t minValue, int64_t maxValue) {
    // Equal ends mean a single place, so the text takes one number instead of two.
    if (minValue == maxValue) return format(GM::cLocalize::Get("Ranking_Place"), minValue);
    return format(GM::cLocalize::Get("Ranking_PlaceBand"), minValue, maxValue);
}

std::string cEventTexts::periodText(std::string_view patternKey, std::string_view startDate,
                                    std::string_view endDate) {
    auto start = Network::parseRecordDate(startDate);
    auto end = Network::parseRecordDate(endDate);
    // One unreadable date empties the whole text, so half a period is never shown.
    if (!start || !end) return {};
    return format(GM::cLocalize::Get(patternKey), start->year(), start->month(), start->day(), end->year(),
                  end->month(), end->day());
}

std::string cEventTexts::todayText() {
    const DateTime now = Sys::mbServerTimeManager::getCurrentDateTime();
    return format(GM::cLocalize::Get("Year_Month_Day"), now.year(), now.month(), now.day());
}

}  // namespace Braxo::View
