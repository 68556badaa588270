// The texts that the ranking events' selection and result screens share: clear times, dates of
// the event period and the rank tier labels.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Braxo::View {

struct cEventTexts {
    // A clear time or a difference of times: seconds with two decimals below a minute ("59.50",
    // "-1.50"), else minutes and seconds ("1:15.25"). The time is rounded to hundredths before the
    // minutes are split off, so 59.999 reads "1:00.00"; a negative time is a minus sign before the
    // text of its size.
    static std::string timeText(double seconds);
    // Always minutes and seconds, "0:59.50", rounded the same way.
    static std::string minuteSecondsText(double seconds);
    // The text of "Ranking_Place" for a tier of one place, of "Ranking_PlaceBand" for a band.
    static std::string rankTierLabel(int64_t minValue, int64_t maxValue);
    // The event period from its two date texts, by the text of a key that formats six numbers (year,
    // month and day of each end); empty when a date is unreadable.
    static std::string periodText(std::string_view patternKey, std::string_view startDate,
                                  std::string_view endDate);
    // The server's date today, by the text of "Year_Month_Day".
    static std::string todayText();
};

}  // namespace Braxo::View
