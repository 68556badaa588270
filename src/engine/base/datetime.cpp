/*
 * Converts dates and spans between 64-bit tick counts, calendar fields and text. A tick is 100
 * nanoseconds, and a DateTime counts them from 0001-01-01, so calendar work goes through a day
 * number: daysFromCivil() and civilFromDays() are inverses, and the remainder of a day is the
 * time. Formatting walks a pattern in runs of equal letters, and the parsers move a shared
 * position through the text with readNumber() and readLiteral(). Parsed or given fields reach a
 * DateTime through make(), which checks their ranges, while sums of ticks saturate instead of
 * wrapping.
 */
#include "engine/base/datetime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

#include "engine/base/numbers.h"

namespace Braxo {

namespace {

// Days of the year before each month, for common and leap years. The thirteenth entry is the whole
// year, so that daysInMonth() can subtract neighbours for December too.
constexpr int kDaysBeforeMonth[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};
// 400 years hold 400 * 365 days plus 97 leap days. The shorter periods leave out the leap day that
// only some of them have, which civilFromDays() has to allow for.
constexpr int kDaysPer400Years = 146097;
constexpr int kDaysPer100Years = 36524;
constexpr int kDaysPer4Years = 1461;

const char* const kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
// Sunday comes first because dayOfWeek() is used as the index.
const char* const kDayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                  "Thursday", "Friday", "Saturday"};

// A sum can overflow only when both numbers have the same sign, so the sign of b alone tells which
// end was passed.
int64_t saturatingAdd(int64_t a, int64_t b) {
    int64_t r;
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? INT64_MAX : INT64_MIN;
    return r;
}

// Day 0 is 0001-01-01. The full years before this one give 365 days each plus their leap days, and
// the table gives the months. For 2000-03-01 that is 1999 * 365 + 499 - 19 + 4 = 730119, plus 60
// days for January and February, so 730179. The month is used as an index unchecked and must be 1
// to 12.
int64_t daysFromCivil(int year, int month, int day) {
    int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400 + kDaysBeforeMonth[DateTime::isLeapYear(year)][month - 1] +
           day - 1;
}

struct Civil {
    int year, month, day, dayOfYear;
};

// Takes off the largest periods first. Day 730179 holds 4 periods of 400 years, then 3 of 100, 24
// of 4 and 3 single years, with 60 days left: the year is 1600 + 300 + 96 + 3 + 1 = 2000, and day
// 60 of the leap table is 1 March. The day number must not be negative, as the divisions round
// towards zero.
Civil civilFromDays(int64_t days) {
    int64_t n = days;
    int64_t y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int64_t y100 = n / kDaysPer100Years;
    // The last day of a 400-year period would count as the start of a fifth century: 146096 /
    // 36524 is exactly 4. Holding it at 3 keeps that day as 31 December of the leap year.
    if (y100 == 4) y100 = 3;
    n -= y100 * kDaysPer100Years;
    int64_t y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int64_t y1 = n / 365;
    // The same for the last day of a leap year that ends a 4-year period: 1460 / 365 is 4, though
    // the day still belongs to the fourth year.
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    Civil c;
    c.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    c.dayOfYear = static_cast<int>(n) + 1;
    const int* table = kDaysBeforeMonth[DateTime::isLeapYear(c.year)];
    int m = 1;
    while (m < 12 && n >= table[m]) ++m;
    c.month = m;
    c.day = static_cast<int>(n - table[m - 1]) + 1;
    return c;
}

// Amounts of a unit rounded to whole milliseconds, saturating.
TimeSpan interval(double value, int64_t ticksPerUnit) {
    // NaN would pass both limit tests below and reach the integer cast, so it becomes a zero span
    // here.
    if (std::isnan(value)) return TimeSpan(0);
    double millis = value * (static_cast<double>(ticksPerUnit) / TimeSpan::kTicksPerMillisecond);
    // The cast below cuts towards zero, so adding half with the sign of the value rounds halves
    // away from zero: -2.5 ms becomes -3 ms.
    millis += millis >= 0 ? 0.5 : -0.5;
    // The limits are tested while the value is still a double, since casting one that is out of
    // range to an integer is undefined. Infinities end up at the largest or smallest span.
    constexpr double kLimit = static_cast<double>(INT64_MAX / TimeSpan::kTicksPerMillisecond);
    if (millis >= kLimit) return TimeSpan::maxValue();
    if (millis <= -kLimit) return TimeSpan::minValue();
    return TimeSpan(static_cast<int64_t>(millis) * TimeSpan::kTicksPerMillisecond);
}

// The width is a minimum: 5 at width 2 gives 05, and 2000 at width 3 stays 2000. A minus sign goes
// before the zeros and is not counted in the width.
void appendPadded(std::string& out, int64_t value, int width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) out += '-';
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

// The first `count` digits of a seven-digit fraction of a second; trimmed of trailing zeros when
// `trim` is set.
void appendFraction(std::string& out, int64_t fractionTicks, int count, bool trim) {
    std::string digits = std::to_string(fractionTicks);
    digits.insert(0, 7 - digits.size(), '0');
    digits.resize(count > 7 ? 7 : count);
    if (trim) {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        // When nothing is left after trimming, the point written just before goes as well, so a
        // whole second does not end in a bare point.
        if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
    }
    out += digits;
}

// Copies a quoted literal or an escaped character; returns false when `c` starts neither.
bool copyLiteral(std::string_view pattern, size_t& i, std::string& out) {
    char c = pattern[i];
    if (c == '\\') {
        if (i + 1 < pattern.size()) out += pattern[++i];
        return true;
    }
    if (c == '\'' || c == '"') {
        size_t close = pattern.find(c, i + 1);
        size_t end = close == std::string_view::npos ? pattern.size() : close;
        out.append(pattern.substr(i + 1, end - i - 1));
        i = end;
        return true;
    }
    return false;
}

int runLength(std::string_view pattern, size_t i) {
    size_t j = i;
    while (j < pattern.size() && pattern[j] == pattern[i]) ++j;
    return static_cast<int>(j - i);
}

bool isDateBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trimDateBlanks(std::string_view s) {
    while (!s.empty() && isDateBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isDateBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads between min and max digits at pos.
bool readNumber(std::string_view s, size_t& pos, int minDigits, int maxDigits, int64_t& value) {
    int count = 0;
    value = 0;
    while (pos < s.size() && count < maxDigits && isDigit(s[pos])) {
        value = value * 10 + (s[pos] - '0');
        ++pos;
        ++count;
    }
    return count >= minDigits;
}

// Moves pos only on a match, which lets callers test for optional parts. An empty literal matches
// anywhere.
bool readLiteral(std::string_view s, size_t& pos, std::string_view literal) {
    if (s.substr(pos).starts_with(literal)) {
        pos += literal.size();
        return true;
    }
    return false;
}

// Fraction digits as ticks: "5" is 5000000.
int64_t fractionTicks(int64_t digits, int count) {
    while (count < 7) {
        digits *= 10;
        ++count;
    }
    return digits;
}

}  // namespace

// ---- TimeSpan

TimeSpan TimeSpan::fromDays(double v) {
    return interval(v, kTicksPerDay);
}
TimeSpan TimeSpan::fromHours(double v) {
    return interval(v, kTicksPerHour);
}
TimeSpan TimeSpan::fromMinutes(double v) {
    return interval(v, kTicksPerMinute);
}
TimeSpan TimeSpan::fromSeconds(double v) {
    return interval(v, kTicksPerSecond);
}
TimeSpan TimeSpan::fromMilliseconds(double v) {
    return interval(v, kTicksPerMillisecond);
}

TimeSpan TimeSpan::operator+(TimeSpan o) const {
    return TimeSpan(saturatingAdd(m_Ticks, o.m_Ticks));
}
TimeSpan TimeSpan::operator-(TimeSpan o) const {
    // The smallest span has no positive counterpart, so it is subtracted as adding INT64_MAX and
    // then 1. For -1 tick this gives exactly INT64_MAX.
    return o.m_Ticks == INT64_MIN ? TimeSpan(saturatingAdd(saturatingAdd(m_Ticks, INT64_MAX), 1))
                                  : TimeSpan(saturatingAdd(m_Ticks, -o.m_Ticks));
}
TimeSpan TimeSpan::operator-() const {
    // The smallest span becomes the largest, one tick short of its true size, because the exact
    // result does not fit.
    return TimeSpan(m_Ticks == INT64_MIN ? INT64_MAX : -m_Ticks);
}

// Days appear only when there are some, and a fraction always has seven digits: a day, two hours,
// three minutes and 4.5 seconds give 1.02:03:04.5000000.
std::string TimeSpan::toString() const {
    std::string out;
    // The magnitude as unsigned, so that the minimum span prints too.
    uint64_t t = m_Ticks < 0 ? 0 - static_cast<uint64_t>(m_Ticks) : static_cast<uint64_t>(m_Ticks);
    if (m_Ticks < 0) out += '-';
    uint64_t d = t / kTicksPerDay;
    if (d != 0) out += std::to_string(d) + '.';
    appendPadded(out, static_cast<int64_t>(t / kTicksPerHour % 24), 2);
    out += ':';
    appendPadded(out, static_cast<int64_t>(t / kTicksPerMinute % 60), 2);
    out += ':';
    appendPadded(out, static_cast<int64_t>(t / kTicksPerSecond % 60), 2);
    uint64_t fraction = t % kTicksPerSecond;
    if (fraction != 0) {
        out += '.';
        appendFraction(out, static_cast<int64_t>(fraction), 7, false);
    }
    return out;
}

// Works on the size of the span and writes no sign: minus 90 minutes with h:mm gives 1:30. Hours,
// minutes and seconds are what is left over from the next larger unit, so whole days show only
// through d.
std::string TimeSpan::format(std::string_view pattern) const {
    uint64_t t = m_Ticks < 0 ? 0 - static_cast<uint64_t>(m_Ticks) : static_cast<uint64_t>(m_Ticks);
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (copyLiteral(pattern, i, out)) continue;
        char c = pattern[i];
        int n = runLength(pattern, i);
        switch (c) {
            case 'd':
                appendPadded(out, static_cast<int64_t>(t / kTicksPerDay), n > 8 ? 8 : n);
                break;
            case 'h':
                appendPadded(out, static_cast<int64_t>(t / kTicksPerHour % 24), n > 2 ? 2 : n);
                break;
            case 'm':
                appendPadded(out, static_cast<int64_t>(t / kTicksPerMinute % 60), n > 2 ? 2 : n);
                break;
            case 's':
                appendPadded(out, static_cast<int64_t>(t / kTicksPerSecond % 60), n > 2 ? 2 : n);
                break;
            case 'f':
            case 'F':
                appendFraction(out, static_cast<int64_t>(t % kTicksPerSecond), n, c == 'F');
                break;
            default:
                out.append(pattern.substr(i, n));
                break;
        }
        // The whole run was handled as one field; the loop's own step takes the last place.
        i += n - 1;
    }
    return out;
}

// Accepts a plain number of days, or [days.]hours:minutes[:seconds[.fraction]], each with an
// optional minus sign. The first number is days or hours depending on what follows it: 7 is seven
// days, 7:30 is seven and a half hours, and 7.12:00 is seven days and twelve hours.
std::optional<TimeSpan> TimeSpan::parse(std::string_view text) {
    std::string_view s = trimDateBlanks(text);
    size_t pos = 0;
    bool negative = readLiteral(s, pos, "-");
    int64_t first = 0;
    if (!readNumber(s, pos, 1, 8, first)) return std::nullopt;
    if (pos == s.size()) {
        // Eight digits can hold more days than the ticks have room for, so this is tested before
        // multiplying.
        if (first > INT64_MAX / kTicksPerDay) return std::nullopt;
        int64_t ticks = first * kTicksPerDay;
        return TimeSpan(negative ? -ticks : ticks);
    }
    int64_t days = 0, hours = first, minutes = 0, seconds = 0, fraction = 0;
    if (s[pos] == '.') {
        ++pos;
        days = first;
        if (!readNumber(s, pos, 1, 2, hours)) return std::nullopt;
    }
    if (!readLiteral(s, pos, ":") || !readNumber(s, pos, 1, 2, minutes)) return std::nullopt;
    if (readLiteral(s, pos, ":")) {
        if (!readNumber(s, pos, 1, 2, seconds)) return std::nullopt;
        if (readLiteral(s, pos, ".")) {
            size_t start = pos;
            if (!readNumber(s, pos, 1, 7, fraction)) return std::nullopt;
            fraction = fractionTicks(fraction, static_cast<int>(pos - start));
        }
    }
    // Hours do not carry over into days: 25:00 gives nothing and has to be written as 1.01:00.
    if (pos != s.size() || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    int64_t ticks = 0;
    if (__builtin_mul_overflow(days, kTicksPerDay, &ticks) ||
        __builtin_add_overflow(
            ticks, hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond + fraction,
            &ticks))
        return std::nullopt;
    return TimeSpan(negative ? -ticks : ticks);
}

// ---- DateTime

bool DateTime::isLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::daysInMonth(int year, int month) {
    // A month outside 1 to 12 has no days; the test also keeps the table lookups in range.
    if (month < 1 || month > 12) return 0;
    const int* table = kDaysBeforeMonth[isLeapYear(year)];
    return table[month] - table[month - 1];
}

std::optional<DateTime> DateTime::make(int year, int month, int day, int hour, int minute, int second,
                                       int millisecond) {
    // The month is tested before daysInMonth() is asked, and the year before either, so
    // daysFromCivil() later gets only values its table covers.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        return std::nullopt;
    int64_t ticks = daysFromCivil(year, month, day) * TimeSpan::kTicksPerDay +
                    hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
                    second * TimeSpan::kTicksPerSecond + millisecond * TimeSpan::kTicksPerMillisecond;
    return DateTime(ticks);
}

// Gives local wall-clock time. localtime_r() works in whole seconds, so the microseconds are added
// afterwards at ten ticks each.
DateTime DateTime::now() {
    using namespace std::chrono;
    auto since = system_clock::now().time_since_epoch();
    int64_t micros = duration_cast<microseconds>(since).count();
    std::time_t seconds = static_cast<std::time_t>(micros / 1000000);
    std::tm local{};
    localtime_r(&seconds, &local);
    auto d = make(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                  local.tm_sec > 59 ? 59 : local.tm_sec);
    // If the local fields do not form a date, the same moment in UTC is used instead.
    if (!d) return fromUnixSeconds(seconds);
    return DateTime(d->ticks() + (micros % 1000000) * 10);
}

int DateTime::year() const {
    return civilFromDays(m_Ticks / TimeSpan::kTicksPerDay).year;
}
int DateTime::month() const {
    return civilFromDays(m_Ticks / TimeSpan::kTicksPerDay).month;
}
int DateTime::day() const {
    return civilFromDays(m_Ticks / TimeSpan::kTicksPerDay).day;
}
int DateTime::dayOfYear() const {
    return civilFromDays(m_Ticks / TimeSpan::kTicksPerDay).dayOfYear;
}
DayOfWeek DateTime::dayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<DayOfWeek>((m_Ticks / TimeSpan::kTicksPerDay + 1) % 7);
}

DateTime DateTime::operator+(TimeSpan span) const {
    return DateTime(saturatingAdd(m_Ticks, span.ticks()));
}
DateTime DateTime::operator-(TimeSpan span) const {
    // Goes through the unary minus, which does not overflow for the smallest span.
    return *this + (-span);
}

// Counts months from year 0, so that crossing a year is plain division. 2024-01-31 plus one month
// is 2024 * 12 + 0 + 1 = 24289, which gives year 2024 and remainder 1, February; day 31 is then
// lowered to 29. The time of day is kept.
DateTime DateTime::addMonths(int months) const {
    Civil c = civilFromDays(m_Ticks / TimeSpan::kTicksPerDay);
    int64_t index = static_cast<int64_t>(c.year) * 12 + (c.month - 1) + months;
    // Index 12 is January of year 1 and 9999 * 12 + 11 is December 9999. A result outside these
    // becomes the earliest or latest date.
    if (index < 12) return minValue();
    if (index > 9999 * 12 + 11) return maxValue();
    int year = static_cast<int>(index / 12);
    int month = static_cast<int>(index % 12) + 1;
    int day = c.day < daysInMonth(year, month) ? c.day : daysInMonth(year, month);
    return DateTime(daysFromCivil(year, month, day) * TimeSpan::kTicksPerDay +
                    m_Ticks % TimeSpan::kTicksPerDay);
}

// No time zone is applied; the ticks are taken as they stand.
int64_t DateTime::toUnixSeconds() const {
    int64_t t = m_Ticks - kUnixEpochTicks;
    int64_t s = t / TimeSpan::kTicksPerSecond;
    // Division rounds towards zero, so moments before 1970 need a step down: half a second before
    // the epoch is -1, not 0.
    if (t % TimeSpan::kTicksPerSecond < 0) --s;
    return s;
}

DateTime DateTime::fromUnixSeconds(int64_t seconds) {
    constexpr int64_t kLow = -kUnixEpochTicks / TimeSpan::kTicksPerSecond;
    constexpr int64_t kHigh = (kMaxTicks - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
    // The range is tested before multiplying, so that a huge count of seconds cannot overflow.
    if (seconds < kLow) return minValue();
    if (seconds > kHigh) return maxValue();
    return DateTime(kUnixEpochTicks + seconds * TimeSpan::kTicksPerSecond);
}

// The length of a run picks the form: for 2000-03-01, "ddd d MMM yy" gives Wed 1 Mar 00. Names are
// the English ones in the tables, whatever the locale. Letters without a case, and signs such as /
// and :, are copied as they are; a field letter meant as text must be quoted or escaped.
std::string DateTime::format(std::string_view pattern) const {
    Civil c = civilFromDays(m_Ticks / TimeSpan::kTicksPerDay);
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (copyLiteral(pattern, i, out)) continue;
        char ch = pattern[i];
        int n = runLength(pattern, i);
        // Midnight and noon both show as 12 on the twelve-hour clock.
        int hour12 = hour() % 12 == 0 ? 12 : hour() % 12;
        switch (ch) {
            case 'y':
                if (n <= 2)
                    appendPadded(out, c.year % 100, n);
                else
                    appendPadded(out, c.year, n);
                break;
            case 'M':
                if (n <= 2)
                    appendPadded(out, c.month, n);
                else
                    out += n == 3 ? std::string(kMonthNames[c.month - 1], 3) : kMonthNames[c.month - 1];
                break;
            case 'd':
                if (n <= 2) {
                    appendPadded(out, c.day, n);
                } else {
                    const char* name = kDayNames[static_cast<int>(dayOfWeek())];
                    out += n == 3 ? std::string(name, 3) : name;
                }
                break;
            case 'H':
                appendPadded(out, hour(), n > 2 ? 2 : n);
                break;
            case 'h':
                appendPadded(out, hour12, n > 2 ? 2 : n);
                break;
            case 'm':
                appendPadded(out, minute(), n > 2 ? 2 : n);
                break;
            case 's':
                appendPadded(out, second(), n > 2 ? 2 : n);
                break;
            case 'f':
            case 'F':
                appendFraction(out, m_Ticks % TimeSpan::kTicksPerSecond, n, ch == 'F');
                break;
            case 't':
                out += hour() < 12 ? (n == 1 ? "A" : "AM") : (n == 1 ? "P" : "PM");
                break;
            default:
                out.append(pattern.substr(i, n));
                break;
        }
        i += n - 1;
    }
    return out;
}

// The text must fit the pattern from its first character to its last, without trimming. Fields the
// pattern leaves out keep the starting values below, so "HH:mm" gives a time on 0001-01-01.
std::optional<DateTime> DateTime::parseExact(std::string_view text, std::string_view pattern) {
    int64_t year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, fraction = 0;
    size_t pos = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        std::string literal;
        if (copyLiteral(pattern, i, literal)) {
            if (!readLiteral(text, pos, literal)) return std::nullopt;
            continue;
        }
        char ch = pattern[i];
        int n = runLength(pattern, i);
        int64_t* target = nullptr;
        // A single letter takes one or two digits, a longer run exactly as many as it has letters:
        // "d" reads 5 or 05, "dd" only 05. Years and fractions set their own counts below.
        int minDigits = n >= 2 ? n : 1, maxDigits = n >= 2 ? n : 2;
        switch (ch) {
            case 'y':
                target = &year;
                minDigits = maxDigits = 4;
                break;
            case 'M':
                target = &month;
                break;
            case 'd':
                target = &day;
                break;
            case 'H':
                target = &hour;
                break;
            case 'm':
                target = &minute;
                break;
            case 's':
                target = &second;
                break;
            case 'f':
                target = &fraction;
                minDigits = maxDigits = n > 7 ? 7 : n;
                break;
            default:
                break;
        }
        // Without a target the run is plain text and must appear in the input unchanged.
        if (!target) {
            if (!readLiteral(text, pos, pattern.substr(i, n))) return std::nullopt;
        } else {
            size_t start = pos;
            if (!readNumber(text, pos, minDigits, maxDigits, *target)) return std::nullopt;
            if (ch == 'f') fraction = fractionTicks(fraction, static_cast<int>(pos - start));
        }
        i += n - 1;
    }
    if (pos != text.size()) return std::nullopt;
    auto d = make(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day),
                  static_cast<int>(hour), static_cast<int>(minute), static_cast<int>(second));
    if (!d) return std::nullopt;
    // make() goes no finer than milliseconds, so the fraction is added as ticks.
    return DateTime(d->ticks() + fraction);
}

// Takes a year, month and day joined by -, / or ., or marked with 年 and 月, then an optional time.
// Blanks around the text are ignored, and month, day and hour may have one digit: 2024/3/5 7:08 is
// accepted.
std::optional<DateTime> DateTime::parseLenient(std::string_view text) {
    std::string_view s = trimDateBlanks(text);
    size_t pos = 0;
    int64_t year, month, day, hour = 0, minute = 0, second = 0, fraction = 0;
    if (!readNumber(s, pos, 1, 4, year)) return std::nullopt;
    bool kanji = readLiteral(s, pos, "年");
    char separator = 0;
    if (!kanji) {
        if (pos >= s.size() || (s[pos] != '-' && s[pos] != '/' && s[pos] != '.')) return std::nullopt;
        separator = s[pos++];
    }
    if (!readNumber(s, pos, 1, 2, month)) return std::nullopt;
    // The second separator must equal the first, so 2024/3-5 gives nothing. The view is given its
    // length because a single char has no terminating zero.
    if (kanji ? !readLiteral(s, pos, "月") : !readLiteral(s, pos, std::string_view(&separator, 1)))
        return std::nullopt;
    if (!readNumber(s, pos, 1, 2, day)) return std::nullopt;
    // The result is ignored on purpose, as the closing 日 may be left out.
    if (kanji) readLiteral(s, pos, "日");
    if (pos < s.size()) {
        size_t before = pos;
        while (pos < s.size() && isDateBlank(s[pos])) ++pos;
        // A time is set off by blanks or by a T directly after the date, not by both. Once it
        // starts, hours and minutes are required, while seconds and a fraction may follow.
        if (pos == before && !readLiteral(s, pos, "T")) return std::nullopt;
        if (!readNumber(s, pos, 1, 2, hour) || !readLiteral(s, pos, ":") || !readNumber(s, pos, 1, 2, minute))
            return std::nullopt;
        if (readLiteral(s, pos, ":")) {
            if (!readNumber(s, pos, 1, 2, second)) return std::nullopt;
            if (readLiteral(s, pos, ".")) {
                size_t start = pos;
                if (!readNumber(s, pos, 1, 7, fraction)) return std::nullopt;
                fraction = fractionTicks(fraction, static_cast<int>(pos - start));
            }
        }
        if (pos != s.size()) return std::nullopt;
    }
    auto d = make(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day),
                  static_cast<int>(hour), static_cast<int>(minute), static_cast<int>(second));
    if (!d) return std::nullopt;
    return DateTime(d->ticks() + fraction);
}

}  // namespace Braxo
