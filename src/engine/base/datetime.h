// Calendar dates and times of day without a time zone, from the year 1 to 9999 in 100 ns ticks,
// and spans of time in the same ticks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Braxo {

class TimeSpan {
  public:
    static constexpr int64_t kTicksPerMillisecond = 10000;
    static constexpr int64_t kTicksPerSecond = kTicksPerMillisecond * 1000;
    static constexpr int64_t kTicksPerMinute = kTicksPerSecond * 60;
    static constexpr int64_t kTicksPerHour = kTicksPerMinute * 60;
    static constexpr int64_t kTicksPerDay = kTicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : m_Ticks(ticks) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : m_Ticks(days * kTicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute +
                  seconds * kTicksPerSecond + milliseconds * kTicksPerMillisecond) {}

    // Whole and fractional amounts, rounded to the nearest millisecond as spans usually are given;
    // out-of-range amounts saturate.
    static TimeSpan fromDays(double v);
    static TimeSpan fromHours(double v);
    static TimeSpan fromMinutes(double v);
    static TimeSpan fromSeconds(double v);
    static TimeSpan fromMilliseconds(double v);
    static constexpr TimeSpan zero() { return TimeSpan(0); }
    static constexpr TimeSpan maxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan minValue() { return TimeSpan(INT64_MIN); }

    constexpr int64_t ticks() const { return m_Ticks; }
    // Components, with the sign of the span.
    constexpr int days() const { return static_cast<int>(m_Ticks / kTicksPerDay); }
    constexpr int hours() const { return static_cast<int>(m_Ticks / kTicksPerHour % 24); }
    constexpr int minutes() const { return static_cast<int>(m_Ticks / kTicksPerMinute % 60); }
    constexpr int seconds() const { return static_cast<int>(m_Ticks / kTicksPerSecond % 60); }
    constexpr int milliseconds() const { return static_cast<int>(m_Ticks / kTicksPerMillisecond % 1000); }
    double totalDays() const { return static_cast<double>(m_Ticks) / kTicksPerDay; }
    double totalHours() const { return static_cast<double>(m_Ticks) / kTicksPerHour; }
    double totalSeconds() const { return static_cast<double>(m_Ticks) / kTicksPerSecond; }

    // Sums and differences saturate at the extremes instead of wrapping.
    TimeSpan operator+(TimeSpan o) const;
    TimeSpan operator-(TimeSpan o) const;
    TimeSpan operator-() const;
    TimeSpan& operator+=(TimeSpan o) { return *this = *this + o; }
    TimeSpan& operator-=(TimeSpan o) { return *this = *this - o; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // "[-][d.]hh:mm:ss[.fffffff]": days only when there are some, seven fraction digits only when
    // there is a fraction.
    std::string toString() const;
    // A custom pattern: d..dddddddd, h/hh, m/mm, s/ss, f..fffffff, F..FFFFFFF, quoted or
    // backslash-escaped literals. Unknown letters are copied.
    std::string format(std::string_view pattern) const;
    // "[-]d" (whole days) or "[-][d.]h:m[:s[.f]]" with hours below 24, minutes and seconds below
    // 60 and up to seven fraction digits; blanks around are allowed.
    static std::optional<TimeSpan> parse(std::string_view text);

  private:
    int64_t m_Ticks = 0;
};

enum class DayOfWeek : uint8_t { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
  public:
    static constexpr int64_t kMaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999
    static constexpr int64_t kUnixEpochTicks = 621355968000000000;

    constexpr DateTime() = default;  // 0001-01-01 00:00:00
    // Ticks outside the calendar are clamped into it.
    constexpr explicit DateTime(int64_t ticks)
        : m_Ticks(ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks)) {}

    // Nothing for a date or time that does not exist (month 13, 30 February, hour 24).
    static std::optional<DateTime> make(int year, int month, int day, int hour = 0, int minute = 0,
                                        int second = 0, int millisecond = 0);
    static constexpr DateTime minValue() { return DateTime(0); }
    static constexpr DateTime maxValue() { return DateTime(kMaxTicks); }
    // The device's wall clock, read as local time.
    static DateTime now();

    static bool isLeapYear(int year);
    static int daysInMonth(int year, int month);

    constexpr int64_t ticks() const { return m_Ticks; }
    int year() const;
    int month() const;
    int day() const;
    int dayOfYear() const;
    DayOfWeek dayOfWeek() const;
    int hour() const { return static_cast<int>(m_Ticks / TimeSpan::kTicksPerHour % 24); }
    int minute() const { return static_cast<int>(m_Ticks / TimeSpan::kTicksPerMinute % 60); }
    int second() const { return static_cast<int>(m_Ticks / TimeSpan::kTicksPerSecond % 60); }
    int millisecond() const { return static_cast<int>(m_Ticks / TimeSpan::kTicksPerMillisecond % 1000); }
    DateTime date() const { return DateTime(m_Ticks - m_Ticks % TimeSpan::kTicksPerDay); }
    TimeSpan timeOfDay() const { return TimeSpan(m_Ticks % TimeSpan::kTicksPerDay); }

    // Arithmetic clamps to the calendar's first and last tick.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    DateTime addDays(double days) const { return *this + TimeSpan::fromDays(days); }
    // Months and years keep the day, cut to the last day of a shorter month.
    DateTime addMonths(int months) const;
    DateTime addYears(int years) const { return addMonths(years * 12); }
    constexpr auto operator<=>(const DateTime&) const = default;

    // Seconds since 1970-01-01 00:00:00, the calendar read as UTC.
    int64_t toUnixSeconds() const;
    static DateTime fromUnixSeconds(int64_t seconds);

    // A custom pattern: yyyy/yy/y, MMMM/MMM/MM/M, dddd/ddd/dd/d, HH/H, hh/h, mm/m, ss/s,
    // f..fffffff, F..FFFFFFF, tt/t, quoted or backslash-escaped literals; everything else,
    // Japanese and Chinese characters included, is copied.
    std::string format(std::string_view pattern) const;
    // "yyyy-MM-dd HH:mm:ss", the stored form.
    std::string toString() const { return format("yyyy-MM-dd HH:mm:ss"); }

    // Exactly the given pattern of number fields and literals (yyyy, MM, M, dd, d, HH, H, mm, m,
    // ss, s, fff...): a doubled letter takes exactly two digits, a single one one or two.
    static std::optional<DateTime> parseExact(std::string_view text, std::string_view pattern);
    // The stored form "yyyy-MM-dd HH:mm:ss", strictly.
    static std::optional<DateTime> parse(std::string_view text) {
        return parseExact(text, "yyyy-MM-dd HH:mm:ss");
    }
    // Year, month and day with '-', '/' or '.' between them, or as "2024年5月3日", with or without
    // leading zeros, then optionally (after blanks or 'T') h:m[:s[.fraction]]; blanks around.
    static std::optional<DateTime> parseLenient(std::string_view text);

  private:
    int64_t m_Ticks = 0;
};

}  // namespace Braxo
