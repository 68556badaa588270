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
    // "第{0}名" for a tier of one place, "第{0}名～第{1}名" for a band.
    static std::string rankTierLabel(int64_t minValue, int64_t maxValue);
    // The event period from its two date texts, by a pattern of six numbers (year, month and day of
    // each end); empty when a date is unreadable.
    static std::string periodText(std::string_view pattern, std::string_view startDate,
                                  std::string_view endDate);
    // "{0}年{1}月{2}日" of the server's date today.
    static std::string todayText();
};

}  // namespace Braxo::View
